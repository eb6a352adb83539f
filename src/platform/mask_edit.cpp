// A line edit with an edit mask: fixed-length texts with literals, typed over place by place.
#include "platform/mask_edit.h"

#include <QAction>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QValidator>
#include <algorithm>

namespace kv {

// QLineEdit runs every change it makes itself (paste, cut, drop, input methods, clear) through its
// validator before it shows it, so the validator is where such changes are brought back to the mask.
class MaskEdit::Reconciler : public QValidator {
 public:
  explicit Reconciler(MaskEdit* owner) : QValidator(owner), owner_(owner) {}

  State validate(QString& input, int& pos) const override {
    owner_->Reconcile(input, pos);
    return Acceptable;
  }

 private:
  MaskEdit* owner_;
};

namespace {

// The number a field's text holds, read with either separator; nothing for a text without one.
std::optional<double> ShownNumber(QString text) {
  text.remove(u' ');
  text.replace(u',', u'.');
  bool ok = false;
  const double v = QLocale::c().toDouble(text, &ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

// A text the program puts in ends a refused typing unless it shows the same number: aligning the
// typed text (leaving the field) keeps the refusal.
class MaskEdit::RefusalKeeper {
 public:
  explicit RefusalKeeper(MaskEdit* owner) : owner_(owner), before_(ShownNumber(owner->Text())) {}
  ~RefusalKeeper() {
    if (owner_->refusedTyping_.isEmpty()) return;
    const std::optional<double> after = ShownNumber(owner_->Text());
    if (!before_ || !after || *before_ != *after) owner_->refusedTyping_.clear();
  }
  RefusalKeeper(const RefusalKeeper&) = delete;
  RefusalKeeper& operator=(const RefusalKeeper&) = delete;

 private:
  MaskEdit* owner_;
  std::optional<double> before_;
};

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent), reconciler_(new Reconciler(this)) {
  // Changes to a held text that do not come through a key (the context menu's paste, cut and delete, the
  // program's clear): an emptied field gets its mask back at once.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (held_ && !holding_) HeldTextChanged(QLineEdit::text().trimmed().isEmpty());
  });
}

// The validator must not reach this object's members while the line edit is taken down.
MaskEdit::~MaskEdit() { setValidator(nullptr); }

void MaskEdit::SetEditMask(const QString& mask) {
  if (mask == mask_) return;
  const bool wasHeld = held_;
  bool holdsData = !IsMasked() || wasHeld;
  for (qsizetype i = 0; i < shown_.size() && !holdsData; ++i) holdsData = !IsLiteral(i) && shown_[i] != blank_;
  // An empty field stays empty: the old mask's literals are no text for the new one.
  const QString content = holdsData ? Text() : QString();
  const QString refused = refusedTyping_;
  held_ = false;
  const std::optional<double> shown = ShownNumber(content);
  mask_ = mask;
  places_.clear();
  saveLiterals_ = true;
  blank_ = u'_';
  int letterCase = 0;
  qsizetype i = 0;
  for (; i < mask.size() && mask[i] != u';'; ++i) {
    const QChar c = mask[i];
    const bool nextIsOther =
        i + 1 < mask.size() &&
        ((c == u'>' && mask[i + 1] == u'<') || (c == u'<' && mask[i + 1] == u'>'));
    switch (c.unicode()) {
      case u'\\':
        if (i + 1 < mask.size()) places_.push_back({mask[++i], true, 0});
        break;
      case u'!':
        break;
      case u'>':
      case u'<':
        letterCase = nextIsOther ? 0 : (c == u'>' ? 1 : -1);
        if (nextIsOther) ++i;
        break;
      case u'0': case u'9': case u'#': case u'L': case u'l': case u'A': case u'a': case u'C': case u'c':
        places_.push_back({c, false, letterCase});
        break;
      default:
        places_.push_back({c, true, 0});
    }
  }
  if (i < mask.size()) {
    const QString fields = mask.mid(i + 1);
    if (fields.startsWith(u'0')) saveLiterals_ = false;
    const qsizetype second = fields.indexOf(u';');
    if (second >= 0 && second + 1 < fields.size() && fields[second + 1].isPrint())
      blank_ = fields[second + 1];
  }
  if (IsMasked()) {
    shown_ = EmptyCells();
    setValidator(reconciler_);
  } else {
    shown_.clear();
    setValidator(nullptr);
  }
  if (wasHeld && HoldsTyping()) {
    HoldTyped(content, false);
    return;
  }
  refusedTyping_.clear();
  PlaceText(content);
  if (!refused.isEmpty() && shown && ShownNumber(Text()) == shown) refusedTyping_ = refused;
}

QString MaskEdit::Text() const {
  if (!IsMasked() || held_) return QLineEdit::text();
  return CellsText(shown_);
}

QString MaskEdit::CellsText(const QString& cells) const {
  QString out;
  out.reserve(cells.size());
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (IsLiteral(i)) {
      if (saveLiterals_) out += cells[i];
    } else {
      out += cells[i] == blank_ ? QChar(u' ') : cells[i];
    }
  }
  return out;
}

bool MaskEdit::NumberMask() const {
  if (!IsMasked()) return false;
  int separators = 0;
  for (const Place& p : places_) {
    if (p.literal) {
      if (p.ch.isDigit()) continue;  // a fixed digit, as the 0 of a mask "\0,999"
      if ((p.ch != u',' && p.ch != u'.') || ++separators > 1) return false;
    } else if (p.ch != u'0' && p.ch != u'9' && p.ch != u'#') {
      return false;
    }
  }
  return true;
}

bool MaskEdit::SignedMask() const {
  return NumberMask() && std::any_of(places_.begin(), places_.end(), [](const Place& p) { return !p.literal && p.ch == u'#'; });
}

bool MaskEdit::SetText(const QString& text) {
  if (held_) {
    if (QString(text).remove(u' ') == QLineEdit::text()) return true;
    LeaveHeld();
  }
  const RefusalKeeper keeper(this);
  if (!IsMasked()) {
    QLineEdit::setText(text);
    return true;
  }
  const std::optional<QString> cells = Fitted(text);
  if (!cells) return false;
  Show(*cells, qsizetype(places_.size()), false);
  return true;
}

// Either decimal separator stands for the mask's, as number texts take either.
bool MaskEdit::HoldsLiteral(qsizetype i, QChar c) const {
  if (!IsLiteral(i)) return false;
  const QChar literal = places_[std::size_t(i)].ch;
  const auto separator = [](QChar x) { return x == u',' || x == u'.'; };
  return literal == c || (separator(literal) && separator(c));
}

std::optional<QString> MaskEdit::Fitted(const QString& text) const {
  const auto blank = [this](QChar c) { return c == u' ' || c == blank_ || !c.isPrint(); };
  const auto holds = [this](qsizetype i, QChar c) { return HoldsLiteral(i, c); };
  const qsizetype n = qsizetype(places_.size());
  const qsizetype editable =
      std::count_if(places_.begin(), places_.end(), [](const Place& p) { return !p.literal; });
  QString cells = EmptyCells();
  if (text.size() == (saveLiterals_ ? n : editable)) {
    bool literalsInPlace = true;
    qsizetype k = 0;
    for (qsizetype i = 0; i < n && literalsInPlace; ++i) {
      if (IsLiteral(i)) {
        if (saveLiterals_) literalsInPlace = holds(i, text[k++]);
        continue;
      }
      cells[i] = blank(text[k]) ? blank_ : text[k];
      ++k;
    }
    if (literalsInPlace) return cells;
    cells = EmptyCells();
  }
  qsizetype pos = 0;
  bool started = false;
  for (const QChar c : text) {
    if (pos < n && holds(pos, c)) {
      ++pos;
      started = true;
      continue;
    }
    const qsizetype place = SkipLiterals(pos);
    // A character carried over a literal would land in the next group (a digit among the decimals).
    const bool carried = started && place > pos;
    if (blank(c)) {
      if (place < n) cells[place] = blank_;
      pos = std::min(place + 1, n);
      started = true;
      continue;
    }
    if (place < n && Accepts(place, c)) {
      if (carried) return std::nullopt;
      cells[place] = Cased(place, c);
      pos = place + 1;
      started = true;
      continue;
    }
    qsizetype literal = pos;
    while (literal < n && !holds(literal, c)) ++literal;
    if (literal < n) {
      pos = literal + 1;
      started = true;
      continue;
    }
    if (place >= n || carried) return std::nullopt;
    cells[place] = Cased(place, c);
    pos = place + 1;
    started = true;
  }
  return cells;
}

void MaskEdit::PlaceText(const QString& text) {
  if (held_) {
    if (QString(text).remove(u' ') == QLineEdit::text()) return;
    LeaveHeld();
  }
  const RefusalKeeper keeper(this);
  if (!IsMasked()) {
    QLineEdit::setText(text);
    return;
  }
  const auto clean = [this](QChar c) { return c == u' ' || !c.isPrint() ? blank_ : c; };
  const qsizetype n = qsizetype(places_.size());
  const qsizetype editable =
      std::count_if(places_.begin(), places_.end(), [](const Place& p) { return !p.literal; });
  QString cells = EmptyCells();
  if (saveLiterals_ && text.size() == n) {
    for (qsizetype i = 0; i < n; ++i)
      if (!IsLiteral(i)) cells[i] = clean(text[i]);
  } else if (!saveLiterals_ && text.size() == editable) {
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i)
      if (!IsLiteral(i)) cells[i] = clean(text[k++]);
  } else {
    qsizetype pos = 0;
    for (const QChar c : text) pos = Put(cells, pos, c, false);
  }
  Show(cells, n, false);
}

QChar MaskEdit::Cased(qsizetype i, QChar c) const {
  const int letterCase = places_[std::size_t(i)].letterCase;
  return letterCase > 0 ? c.toUpper() : letterCase < 0 ? c.toLower() : c;
}

bool MaskEdit::Accepts(qsizetype i, QChar c) const {
  switch (places_[std::size_t(i)].ch.unicode()) {
    case u'0':
    case u'9':
      return c >= u'0' && c <= u'9';
    case u'#':
      return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
    case u'L':
    case u'l':
      return c.isLetter();
    case u'A':
    case u'a':
      return c.isLetterOrNumber();
    default:
      return c.isPrint();
  }
}

QString MaskEdit::EmptyCells() const {
  QString cells;
  cells.reserve(qsizetype(places_.size()));
  for (const Place& p : places_) cells += p.literal ? p.ch : blank_;
  return cells;
}

qsizetype MaskEdit::SkipLiterals(qsizetype pos) const {
  const qsizetype n = qsizetype(places_.size());
  pos = std::max<qsizetype>(pos, 0);
  while (pos < n && IsLiteral(pos)) ++pos;
  return std::min(pos, n);
}

qsizetype MaskEdit::Put(QString& cells, qsizetype pos, QChar c, bool strict, bool* accepted) const {
  const qsizetype n = qsizetype(places_.size());
  pos = std::max<qsizetype>(pos, 0);
  if (pos >= n) return n;
  const auto done = [accepted](qsizetype next) {
    if (accepted != nullptr) *accepted = true;
    return next;
  };
  if (HoldsLiteral(pos, c)) return done(pos + 1);
  const qsizetype place = SkipLiterals(pos);
  const bool blank = c == u' ' || c == blank_;
  if (place < n && (blank || Accepts(place, c))) {
    cells[place] = blank ? blank_ : Cased(place, c);
    return done(place + 1);
  }
  for (qsizetype k = pos; k < n; ++k)
    if (HoldsLiteral(k, c)) return done(k + 1);
  if (!strict && place < n && c.isPrint()) {
    cells[place] = Cased(place, c);
    return done(place + 1);
  }
  return pos;
}

void MaskEdit::BlankRange(QString& cells, qsizetype from, qsizetype to) const {
  to = std::min(to, qsizetype(places_.size()));
  for (qsizetype i = std::max<qsizetype>(from, 0); i < to; ++i)
    if (!IsLiteral(i)) cells[i] = blank_;
}

qsizetype MaskEdit::SeparatorIndex() const {
  for (qsizetype i = 0; i < qsizetype(places_.size()); ++i)
    if (IsLiteral(i) && (places_[std::size_t(i)].ch == u',' || places_[std::size_t(i)].ch == u'.')) return i;
  return -1;
}

bool MaskEdit::HoldsTyping() const {
  return NumberMask() && std::none_of(places_.begin(), places_.end(), [](const Place& p) { return !p.literal && p.ch == u'0'; });
}

bool MaskEdit::HasSeparator() const { return NumberMask() && SeparatorIndex() >= 0; }

int MaskEdit::IntegerPlaces() const {
  const qsizetype separator = SeparatorIndex();
  const qsizetype end = separator < 0 ? qsizetype(places_.size()) : separator;
  int count = 0;
  for (qsizetype i = 0; i < end; ++i) count += IsLiteral(i) ? 0 : 1;
  return count;
}

int MaskEdit::DecimalPlaces() const {
  const qsizetype separator = SeparatorIndex();
  int count = 0;
  if (separator < 0) return 0;
  for (qsizetype i = separator + 1; i < qsizetype(places_.size()); ++i) count += IsLiteral(i) ? 0 : 1;
  return count;
}

MaskEdit::Typing MaskEdit::TypeNumber(QString cells, qsizetype pos, const QString& typed, bool afterSkip) const {
  const qsizetype n = qsizetype(places_.size());
  const qsizetype separator = SeparatorIndex();
  const bool signPlace = SignedMask();
  const auto anyTyped = [&] {
    for (qsizetype i = 0; i < n; ++i)
      if (!IsLiteral(i) && cells[i] != blank_) return true;
    return false;
  };
  Typing t;
  for (qsizetype k = 0; k < typed.size(); ++k) {
    const QChar c = typed[k];
    // A plus sign in front of a number leaves it as it is.
    if (c == u'+' && !signPlace && !anyTyped()) continue;
    // The separator typed where the cursor went past it on its own.
    if (k == 0 && afterSkip && (c == u',' || c == u'.') && separator >= 0 && pos == separator + 1) continue;
    // A digit typed on once the places before the separator are filled would become a decimal.
    const bool filledBefore = separator > 0 && !IsLiteral(separator - 1) && cells[separator - 1] != blank_;
    const bool carried = c.isDigit() && filledBefore && (pos == separator || (k == 0 && afterSkip && pos == separator + 1));
    bool placed = false;
    if (!carried) pos = Put(cells, pos, c, true, &placed);
    if (placed) continue;
    t.dropped = k;
    t.carried = carried;
    if (carried)
      t.rule = TypingRefusal::Digits;
    else if (c == u'e' || c == u'E')
      t.rule = TypingRefusal::Exponent;
    else if (c == u'-' || c == u'+')
      t.rule = TypingRefusal::Sign;
    else if (c == u',' || c == u'.')
      t.rule = TypingRefusal::Separator;
    else if (c.isDigit())
      t.rule = separator >= 0 && pos > separator ? TypingRefusal::Decimals : TypingRefusal::Digits;
    else
      t.rule = TypingRefusal::Letter;
    break;
  }
  t.cells = cells;
  t.pos = pos;
  return t;
}

QString MaskEdit::TypedPart(const QString& cells, qsizetype from, qsizetype to, bool keepSeparator) const {
  const qsizetype n = qsizetype(places_.size());
  const qsizetype separator = SeparatorIndex();
  bool any = false, decimals = false;
  for (qsizetype i = 0; i < n; ++i) {
    if (IsLiteral(i) || cells[i] == blank_) continue;
    any = true;
    if (separator >= 0 && i > separator) decimals = true;
  }
  // The mask's fixed digits are no typing; a separator typed alone is.
  if (!any) return keepSeparator && separator >= from && separator < to ? QString(cells[separator]) : QString();
  QString out;
  for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min(to, n); ++i) {
    if (IsLiteral(i)) {
      if (i != separator || decimals || keepSeparator) out += cells[i];
    } else if (cells[i] != blank_ && cells[i] != u' ') {
      out += cells[i];
    }
  }
  return out;
}

void MaskEdit::LeaveHeld() {
  held_ = false;
  setMaxLength(maskedMaxLength_);
  refusedTyping_.clear();
  shown_ = EmptyCells();
  setValidator(reconciler_);
}

void MaskEdit::HoldTyped(const QString& text, bool edited) {
  QString typed;
  for (const QChar c : text)
    if (c != u' ' && c.isPrint()) typed += c;
  const Typing fit = TypeNumber(EmptyCells(), 0, typed);
  if (fit.dropped < 0) {
    if (held_) LeaveHeld();
    refusedTyping_.clear();
    Show(fit.cells, SkipLiterals(fit.pos), edited);
    return;
  }
  if (!held_) maskedMaxLength_ = maxLength();
  held_ = true;
  holding_ = true;
  setMaxLength(32767);
  setValidator(nullptr);
  QLineEdit::setText(typed);
  holding_ = false;
  refusedTyping_ = typed;
  refusalRule_ = fit.rule;
  if (edited) emit textEdited(typed);
}

void MaskEdit::HeldTextChanged(bool remask) {
  const QString typed = QLineEdit::text().remove(u' ');
  const Typing fit = TypeNumber(EmptyCells(), 0, typed);
  if (fit.dropped >= 0) {
    refusedTyping_ = typed;
    refusalRule_ = fit.rule;
  } else if (remask) {
    LeaveHeld();
    Show(fit.cells, SkipLiterals(fit.pos), false);
  } else {
    refusedTyping_.clear();
  }
}

bool MaskEdit::TypeText(const QString& typed) {
  QString cells = shown_;
  qsizetype pos = cursorPosition();
  if (hasSelectedText()) {
    pos = selectionStart();
    if (pos == 0 && selectionEnd() >= shown_.size()) refusedTyping_.clear();
    BlankRange(cells, pos, selectionEnd());
  }
  if (HoldsTyping()) {
    const bool afterSkip = !hasSelectedText() && pos == skippedTo_;
    const Typing t = TypeNumber(cells, pos, typed, afterSkip);
    if (t.dropped < 0) {
      const qsizetype cursor = SkipLiterals(t.pos);
      Show(t.cells, cursor, true);
      skippedTo_ = cursor != t.pos ? cursor : -1;
      return true;
    }
    // The field shows what was typed, the refused key where it was typed, until it is mended.
    const qsizetype n = qsizetype(places_.size());
    // The separator the cursor went past on its own was not typed.
    const bool skippedSeparator = afterSkip && t.dropped == 0 && t.pos == SeparatorIndex() + 1;
    const bool keepSeparator = !t.carried && !skippedSeparator;
    HoldTyped(TypedPart(t.cells, 0, t.pos, keepSeparator) + typed.mid(t.dropped) + TypedPart(t.cells, t.pos, n, false), true);
    return true;
  }
  // What stays of the text once the selection is typed over; nothing when no place holds a character
  // (the mask's fixed digits are no typing).
  bool typedBefore = false;
  for (qsizetype i = 0; i < cells.size() && !typedBefore; ++i) typedBefore = !IsLiteral(i) && cells[i] != blank_;
  QString before = typedBefore ? CellsText(cells) : QString();
  before.remove(u' ');
  before.remove(blank_);
  // The mask's separator stands in the text before any decimal is typed.
  if (before.endsWith(u'.') || before.endsWith(u',')) before.chop(1);
  bool accepted = false;
  TypingRefusal refusal = TypingRefusal::None;
  const bool numberMask = NumberMask();
  const bool wholeNumberMask = numberMask && SeparatorIndex() < 0;
  for (const QChar c : typed) {
    bool placed = false;
    pos = Put(cells, pos, c, true, &placed);
    accepted = accepted || placed;
    if (placed || refusal != TypingRefusal::None) continue;
    // A dropped key would make another number of the digits around it: an exponent letter joins its
    // exponent to them (1E3 would read 13), a minus sign leaves the number positive, a separator joins
    // the decimals to the whole number (2.5 would read 25).
    if (c == u'e' || c == u'E')
      refusal = TypingRefusal::Exponent;
    else if (c == u'-' && numberMask)
      refusal = TypingRefusal::Sign;
    else if ((c == u',' || c == u'.') && wholeNumberMask)
      refusal = TypingRefusal::Separator;
  }
  if (!refusedTyping_.isEmpty()) {
    refusedTyping_ += QString(typed).remove(u' ');
  } else if (refusal != TypingRefusal::None) {
    refusedTyping_ = before + QString(typed).remove(u' ');
    refusalRule_ = refusal;
  }
  // A refused key still takes the place of the selection, so that the next key does not type over it
  // whole and drop the refusal.
  if (!accepted && refusal == TypingRefusal::None) return false;
  Show(cells, SkipLiterals(pos), true);
  return true;
}

void MaskEdit::Show(const QString& cells, qsizetype cursor, bool edited) {
  shown_ = cells;
  QLineEdit::setText(cells);
  setCursorPosition(int(cursor));
  if (edited) emit textEdited(cells);
}

void MaskEdit::Reconcile(QString& input, int& cursor) {
  if (!IsMasked() || input == shown_) return;
  const QString old = shown_;
  const qsizetype limit = std::min(old.size(), input.size());
  qsizetype prefix = 0;
  while (prefix < limit && old[prefix] == input[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < limit - prefix && old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
    ++suffix;
  QString cells = old;
  BlankRange(cells, prefix, old.size() - suffix);
  const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
  qsizetype pos = prefix;
  for (const QChar c : inserted) pos = Put(cells, pos, c, true);
  shown_ = cells;
  input = cells;
  cursor = int(inserted.isEmpty() ? pos : SkipLiterals(pos));
}

void MaskEdit::focusOutEvent(QFocusEvent* event) {
  if (held_ && refusedTyping_.isEmpty()) HeldTextChanged(true);
  QLineEdit::focusOutEvent(event);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
  if (!IsMasked() || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (held_) {
    QLineEdit::keyPressEvent(event);
    HeldTextChanged(true);
    return;
  }
  event->accept();
  if (event->matches(QKeySequence::Paste)) {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) TypeText(clipboard->text());
    return;
  }
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) return;
  const bool cut = event->matches(QKeySequence::Cut);
  const int key = event->key();
  if (cut || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    refusedTyping_.clear();
    QString cells = shown_;
    if (hasSelectedText()) {
      if (cut) copy();
      const qsizetype from = selectionStart();
      BlankRange(cells, from, selectionEnd());
      Show(cells, from, true);
    } else if (key == Qt::Key_Backspace) {
      qsizetype p = cursorPosition() - 1;
      while (p >= 0 && IsLiteral(p)) --p;
      if (p >= 0) {
        cells[p] = blank_;
        Show(cells, p, true);
      }
    } else if (key == Qt::Key_Delete && !cut) {
      const qsizetype p = SkipLiterals(cursorPosition());
      if (p < qsizetype(places_.size())) {
        cells[p] = blank_;
        Show(cells, p, true);
      }
    }
    return;
  }
  const QString typed = event->text();
  const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  if (!command && !typed.isEmpty() && typed[0].isPrint()) {
    TypeText(typed);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (IsMasked() && !held_ && !isReadOnly()) {
    // The standard menu's Paste is known by the shortcut its text shows.
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* item : menu->actions()) {
      if (pasteKeys.isEmpty() || item->text().section(u'\t', 1) != pasteKeys) continue;
      // The item's own slot would put the clipboard in through the validator, which fits it to the mask.
      item->disconnect();
      connect(item, &QAction::triggered, this, [this] {
        if (const QClipboard* clipboard = QGuiApplication::clipboard()) TypeText(clipboard->text());
      });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void MaskEdit::dropEvent(QDropEvent* event) {
  if (!IsMasked() || held_ || isReadOnly() || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  TypeText(event->mimeData()->text());
  event->acceptProposedAction();
}

int FieldWidthForTexts(const QLineEdit* field, const QStringList& texts) {
  if (!field) return 0;
  const QFontMetrics metrics(field->font());
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // As QLineEdit sizes itself: its inner margin of 2 on each side, the text margins, then the style's frame;
  // one pixel more for the cursor behind the last character.
  const QMargins margins = field->textMargins() + field->contentsMargins();
  const int inner = widest + 1 + 2 * 2 + margins.left() + margins.right();
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, metrics.height()), field).width();
}

}  // namespace kv
