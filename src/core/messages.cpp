#include "core/messages.h"
#include "core/edit_masks.h"
#include "platform/mask_edit.h"

#include "core/message_templates.h"
#include "core/number_text.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>

namespace kv {

const QStringList& MessageCatalogue() {
  static const QStringList catalogue = [] {
    QStringList list;
    list.reserve(kCatalogueSize);
    for (const char16_t* templ : MessageTemplates()) list << (templ ? QString::fromUtf16(templ) : QString());
    return list;
  }();
  return catalogue;
}

void BuildMessageCatalogue() { (void)MessageCatalogue(); }

QString CatalogueTemplate(int index) {
  return index >= 0 && index < MessageCatalogue().size() ? MessageCatalogue()[index] : QString();
}

namespace {

// "%s is defined incorrectly %s !"
constexpr int kFormulaDefinedIncorrectly = 74;

// Cuts `text` at every "%" followed by `code`.
QStringList CutAt(const QString& text, QChar code) {
  QStringList pieces;
  qsizetype from = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'%' && text[i + 1] == code) {
      pieces << text.mid(from, i - from);
      from = i + 2;
      ++i;
    }
  }
  pieces << text.mid(from);
  return pieces;
}

// The templates hold their line breaks as "\n\r", "\r\n" or a lone character; each of them is one
// line break of the message, drawn by the box as "\n".
QString OneBreakPerLineEnd(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      out += c;
      continue;
    }
    if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) ++i;
    out += u'\n';
  }
  return out;
}

}  // namespace

void SplitMessageTemplate(QStringList& parts, const QString& templ) {
  QString joined;
  for (const QString& piece : CutAt(OneBreakPerLineEnd(templ), u'f')) joined += u'\n' + piece;
  parts << CutAt(joined, u's');
}

QString ComposeCatalogMessage(const QString& templ, const QStringList& args) {
  QStringList parts;
  SplitMessageTemplate(parts, templ);
  QString text;
  for (qsizetype k = 0; k + 1 < parts.size(); ++k) {
    const QString arg = args.value(k);
    text += parts[k];
    // An empty part between two blanks ("%s is defined incorrectly %s !" with nothing to add) leaves one.
    if (arg.isEmpty() && text.endsWith(u' ') && parts[k + 1].startsWith(u' ')) text.chop(1);
    text += arg;
  }
  return text + parts.last();
}

void ShowCatalogMessage(int index, const QStringList& args, MessageType type) {
  const std::optional<FormulaVariant> tooLong = TakeFormulaTooLongRefusal();
  if (index == kFormulaDefinedIncorrectly && tooLong) return ShowFormulaTooLongMessage(args.value(0), *tooLong);
  const QString templ = CatalogueTemplate(index);
  if (templ.isEmpty()) return;
  ShowMessageBox({ComposeCatalogMessage(templ, args), type, MbOK, index});
}

int AskCatalogMessage(int index, const QStringList& args, MessageType type, unsigned buttons) {
  TakeFormulaTooLongRefusal();
  const QString templ = CatalogueTemplate(index);
  if (templ.isEmpty()) return MrNone;
  return ShowMessageBox({ComposeCatalogMessage(templ, args), type, buttons, index});
}

void ShowPlainMessage(const QString& text, MessageType type) {
  TakeFormulaTooLongRefusal();
  ShowMessageBox({text, type, MbOK, -1});
}

namespace {

// The caption a label gives the field it stands before: its plain text without accelerators, when it
// ends in ':' or '=' ("x1 =", "Radius:"); empty otherwise.
QString CaptionOfLabel(const QLabel* label) {
  if (label == nullptr) return QString();
  QString text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                     : label->text();
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text = text.simplified();
  if (!text.endsWith(u':') && !text.endsWith(u'=')) return QString();
  text.chop(1);
  return text.trimmed();
}

// The layout inside `layout` that holds `widget` as its own item, and the item's index there.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget, int& index) {
  if (layout == nullptr) return nullptr;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) {
      index = i;
      return layout;
    }
    if (QLayout* inner = HoldingLayout(item->layout(), widget, index)) return inner;
  }
  return nullptr;
}

// The label laid out directly before `field`: left of it in its grid row or its row of widgets, or the
// label of its form row.
const QLabel* LabelBefore(const QWidget* field) {
  const QWidget* parent = field->parentWidget();
  if (parent == nullptr) return nullptr;
  int index = -1;
  QLayout* layout = HoldingLayout(parent->layout(), field, index);
  if (auto* form = qobject_cast<QFormLayout*>(layout)) return qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(field)));
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    return before ? qobject_cast<const QLabel*>(before->widget()) : nullptr;
  }
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
    if (box->direction() != QBoxLayout::LeftToRight || index < 1) return nullptr;
    return qobject_cast<const QLabel*>(box->itemAt(index - 1)->widget());
  }
  return nullptr;
}

// The caption the labels give `field`: a buddy label's, else the label before it.
QString LabelCaption(const QWidget* field, const QWidget* top) {
  for (const QLabel* label : top->findChildren<const QLabel*>())
    if (label->buddy() == field) {
      if (const QString caption = CaptionOfLabel(label); !caption.isEmpty()) return caption;
    }
  return CaptionOfLabel(LabelBefore(field));
}

// The titles of the group boxes and tab pages around `field`, the nearest first, without accelerators.
QStringList GroupTitles(const QWidget* field) {
  QStringList titles;
  for (const QWidget* w = field->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    QString title;
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) title = box->title();
    const QWidget* stack = w->parentWidget();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr))
      if (const int page = tabs->indexOf(const_cast<QWidget*>(w)); page >= 0) title = tabs->tabText(page);
    title = title.remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified();
    if (!title.isEmpty()) titles << title;
  }
  return titles;
}

}  // namespace

QString FieldCaption(const QWidget* field) {
  if (field == nullptr) return QString();
  if (!field->accessibleName().isEmpty()) return field->accessibleName();
  const QWidget* top = field->window();
  if (top == nullptr) return QString();
  const QString caption = LabelCaption(field, top);
  if (caption.isEmpty()) return caption;
  // A label that several fields of the window share ("x =" in each point's box) is told apart by the
  // nearest box or page title that the other field does not have.
  const QStringList groups = GroupTitles(field);
  if (groups.isEmpty()) return caption;
  for (const QLineEdit* other : top->findChildren<const QLineEdit*>()) {
    if (other == field || !other->accessibleName().isEmpty() || LabelCaption(other, top) != caption) continue;
    const QStringList otherGroups = GroupTitles(other);
    for (const QString& group : groups)
      if (!otherGroups.contains(group)) return group + u' ' + caption;
  }
  return caption;
}

QString TypedNumberText(const QString& shown) {
  // A masked field shows its empty places as blanks around the typed part and up to the separator, and
  // its separator where nothing was typed after it: the separator with only blanks after it is the mask's.
  QString typed = shown.trimmed();
  qsizetype separator = typed.indexOf(QRegularExpression(QStringLiteral("[.,]")));
  while (separator > 0 && typed[separator - 1] == u' ') typed.remove(--separator, 1);
  const qsizetype shownSeparator = shown.indexOf(QRegularExpression(QStringLiteral("[.,]")));
  if (separator >= 0 && separator == typed.size() - 1 && shownSeparator >= 0 && shownSeparator + 1 < shown.size() &&
      shown.mid(shownSeparator + 1).trimmed().isEmpty())
    typed.chop(1);
  return typed;
}

QString InvalidNumberText(const QString& typed, const QString& field) {
  const QString what = typed.isEmpty() ? QStringLiteral("an empty field") : u'\'' + typed + u'\'';
  QString text = what + QStringLiteral(" is not a valid floating point value");
  if (field.isEmpty()) {
    text[0] = text[0].toUpper();
    return text;
  }
  return field + QStringLiteral(": ") + text;
}

void ShowInvalidNumberMessage(const QString& text) {
  ShowPlainMessage(InvalidNumberText(TypedNumberText(text), QString()), MsgError);
}

void ShowInvalidNumberMessage(const QString& text, QLineEdit* field) {
  ShowPlainMessage(InvalidNumberText(TypedNumberText(text), FieldCaption(field)), MsgError);
  FocusRefusedField(field);
}

void ShowInvalidNumberMessage(QLineEdit* field) {
  if (field == nullptr) return;
  const auto* masked = qobject_cast<const MaskEdit*>(field);
  ShowInvalidNumberMessage(masked != nullptr ? masked->Text() : field->text(), field);
}

void ShowFormulaTooLongMessage(const QString& Name, FormulaVariant Evaluator) {
  const QString name = Name.trimmed().isEmpty() ? QStringLiteral("a formula") : Name.trimmed();
  ShowPlainMessage(QStringLiteral("The formula is too long: %1 may hold at most %2 numbers, names and operators "
                                  "between two brackets !")
                       .arg(name, ShortText(FormulaTokenCapacity(Evaluator))),
                   MsgError);
}

}  // namespace kv
