// A line edit with an edit mask in the notation the program's masks are written in ("#99999,999;1; "):
// a fixed-length text with literal characters at their places and editable places typed over.
//
// Mask characters: '0' a required digit, '9' an optional digit, '#' an optional digit or sign, 'L'/'l'
// a letter, 'A'/'a' a letter or digit, 'C'/'c' any character; '>' and '<' turn what follows to upper or
// lower case ("<>" ends the conversion), '!' is accepted and takes no place, '\' makes the next character
// a literal, every other character is a literal. After the first ';' a '0' keeps the literals out of
// Text(); after the second ';' comes the blank character that marks an empty place ('_' when missing).
// Required places are not enforced when the field is left.
//
// Typing overwrites places and skips literals; a typed literal character moves past the next place that
// holds it ("," and "." stand for each other, so either decimal separator typed reaches the mask's);
// Backspace and Delete blank places. Every other way of changing the text (paste, cut, drag
// and drop, input methods, QLineEdit's own setters) is reconciled so that the text keeps the mask's length.
// With the empty mask the widget is a plain QLineEdit.
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>
#include <vector>

class QKeyEvent;

namespace kv {

class MaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit MaskEdit(QWidget* parent = nullptr);
  ~MaskEdit() override;

  QString EditMask() const { return mask_; }
  // Keeps the current content: a text of the new mask's length is taken place for place (the mask's
  // literals win), another one is filled in from the left, characters without a place left out.
  // Setting the mask that is set changes nothing.
  void SetEditMask(const QString& mask);
  bool IsMasked() const { return !places_.empty(); }

  // With a mask: the mask's length, literals at their places (left out when the mask says so) and a
  // blank where nothing was typed. Without one: the plain text.
  QString Text() const;
  // Puts a text that fits the mask's layout in place and gives true. One of the mask's length (without
  // the literals when Text() leaves them out) with the mask's literals at their places is taken place
  // for place; any other is filled in from the left, a literal character moving on past the place that
  // holds it ("," and "." stand for each other there). A text fits unless a character other than a
  // blank finds no place left, or would have to be carried over a literal into the places after it (a
  // seventh integer digit of "#99999,999" among the decimals); such a text changes nothing and gives
  // false.
  bool SetText(const QString& text);
  // Puts in as much of a text as the mask holds, as SetEditMask keeps a content: a text of the mask's
  // length place for place (the mask's literals win), any other filled in from the left with the
  // characters that find no place left out. For values shown cut to the mask's places.
  void PlaceText(const QString& text);
  // What was typed since a key that the mask has no place for and that makes another number of the
  // text, without blanks. In a number mask every key that finds no place counts (a sign, a separator, an
  // exponent or another letter, a digit beyond the places before or after the separator): the field then
  // shows the text as typed, without its mask, until the user mends it so that it fits (the mask comes
  // back) or the program writes another text. In other masks only an exponent letter counts, and the
  // mask keeps showing its places. Empty when there was none, or once the text is typed over whole,
  // deleted from, or written by the program as another number (aligning it keeps it). While it is not
  // empty, the field shows another number than the one typed or none, and the readers refuse it.
  QString RefusedTyping() const { return refusedTyping_; }
  // Which key began RefusedTyping(); None while it is empty.
  enum class TypingRefusal { None, Exponent, Sign, Separator, Letter, Digits, Decimals };
  TypingRefusal RefusedTypingRule() const { return refusedTyping_.isEmpty() ? TypingRefusal::None : refusalRule_; }
  // Whether the field shows a typed text its number mask has no place for (see RefusedTyping).
  bool ShowsTypedText() const { return held_; }
  // The places of a number mask: digits before and after the separator, and whether it has one.
  int IntegerPlaces() const;
  int DecimalPlaces() const;
  bool HasSeparator() const;
  // Whether the mask is one of a number: digit places ('0', '9', '#'), fixed digits, and at most one
  // other literal, the decimal separator.
  bool NumberMask() const;
  // Whether a number mask shows a refused typed text as typed (ShowsTypedText): every number mask except
  // those with required digit places ('0'), the dates, whose digits run on over their points.
  bool HoldsTyping() const;
  // Whether a number mask has a place for a sign ('#').
  bool SignedMask() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The context menu's Paste and a dropped text go in as typed keys do, so what the mask has no place
  // for is refused the same way.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class Reconciler;
  friend class Reconciler;
  class RefusalKeeper;
  friend class RefusalKeeper;

  struct Place {
    QChar ch;             // the literal, or the mask character of an editable place
    bool literal = true;
    int letterCase = 0;   // 1 upper, -1 lower, 0 as typed
  };

  bool IsLiteral(qsizetype i) const { return places_[std::size_t(i)].literal; }
  bool Accepts(qsizetype i, QChar c) const;
  // The literal at `i` is `c`; "," and "." stand for each other.
  bool HoldsLiteral(qsizetype i, QChar c) const;
  QChar Cased(qsizetype i, QChar c) const;
  QString EmptyCells() const;
  // The text as Text() gives it for these cells.
  QString CellsText(const QString& cells) const;
  qsizetype SkipLiterals(qsizetype pos) const;
  // Puts one character into `cells` at or after `pos` and returns the position after it; `pos` itself
  // when the character has no place. `strict` refuses characters the place does not allow.
  qsizetype Put(QString& cells, qsizetype pos, QChar c, bool strict, bool* accepted = nullptr) const;
  // The places SetText gives `text`, or nothing when it does not fit.
  std::optional<QString> Fitted(const QString& text) const;
  void BlankRange(QString& cells, qsizetype from, qsizetype to) const;
  bool TypeText(const QString& typed);
  // Typing `typed` into a number mask's `cells` at `pos`, strictly: the cells and position after it, and
  // the index in `typed` of the first key that found no place (-1 when none) with its kind.
  struct Typing {
    QString cells;
    qsizetype pos = 0;
    qsizetype dropped = -1;
    TypingRefusal rule = TypingRefusal::None;
    bool carried = false;  // the dropped key was a digit carried over the separator
  };
  // `afterSkip`: the cursor was moved past the separator when the last place before it was typed.
  Typing TypeNumber(QString cells, qsizetype pos, const QString& typed, bool afterSkip = false) const;
  // What the user sees of `cells` from `from` to `to` as typed text: blanks left out, and the separator
  // too when no decimal is typed and not keepSeparator; nothing when no place holds a character.
  QString TypedPart(const QString& cells, qsizetype from, qsizetype to, bool keepSeparator) const;
  qsizetype SeparatorIndex() const;
  // Shows `text` as typed, without the mask (ShowsTypedText), or, when it fits the mask, in its places.
  void HoldTyped(const QString& text, bool edited);
  // After the held text changed: the mask comes back when it fits, else the refusal follows the text.
  void HeldTextChanged(bool remask);
  void LeaveHeld();
  void Show(const QString& cells, qsizetype cursor, bool edited);
  void Reconcile(QString& input, int& cursor);

  QString mask_;
  std::vector<Place> places_;
  bool saveLiterals_ = true;
  QChar blank_ = u'_';
  QString shown_;  // the text as last put in place by this class
  Reconciler* reconciler_ = nullptr;
  QString refusedTyping_;
  TypingRefusal refusalRule_ = TypingRefusal::None;
  bool held_ = false;
  bool holding_ = false;  // while this class changes the held text itself
  qsizetype skippedTo_ = -1;  // where typing last moved the cursor past a literal
  int maskedMaxLength_ = 32767;  // the line edit's length limit, lifted while a typed text is held
};

// The width `field` needs to show each of `texts` whole in its font, with its frame and text margins.
int FieldWidthForTexts(const QLineEdit* field, const QStringList& texts);

}  // namespace kv
