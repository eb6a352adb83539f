// Number fields and number grids: masks, alignment at the decimal separator, selection, pi multiples.
#include "core/edit_masks.h"

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"
#include "platform/string_grid.h"

#include <QLineEdit>
#include <QTableWidgetItem>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace kv {

namespace {

// Every blank removed; unlike StripBlanks, a lone sign stays, so that the readers refuse it.
QString WithoutBlanks(QString text) {
  // Removes the plain space character alone; a tab or a no-break space stays in the text.
  text.remove(u' ');
  return text;
}

QString TrimBlanks(const QString& text) {
  // In a text of blanks only, from runs to the end and the second loop stops at once, so the
  // result is empty.
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from);
}

// Calls change(grid, col, row) for every cell of every grid from its first row and column on.
void ForGridCells(const QList<int>& FirstRows, const QList<int>& FirstCols, const QList<StringGrid*>& Grids,
                  const std::function<void(StringGrid*, int, int)>& change) {
  for (qsizetype k = 0; k < Grids.size(); ++k) {
    StringGrid* grid = Grids[k];
    if (grid == nullptr || k >= FirstRows.size() || k >= FirstCols.size()) continue;
    if (FirstRows[k] < 0 || FirstCols[k] < 0) continue;
    // A first row or column at or beyond the grid's count simply changes nothing.
    for (int row = FirstRows[k]; row < grid->RowCount(); ++row)
      for (int col = FirstCols[k]; col < grid->ColCount(); ++col) change(grid, col, row);
  }
}

void ResetGridCells(const QList<int>& FirstRows, const QList<int>& FirstCols, const QList<StringGrid*>& Grids,
                    const char* decimals) {
  // Seven characters stand before the separator, which puts it at index 7. AlignNumberText later
  // keeps that column and moves the 0 up against it.
  const QString text = QStringLiteral("   0   ") + DecimalSeparatorChar() + QLatin1String(decimals);
  ForGridCells(FirstRows, FirstCols, Grids,
               [&text](StringGrid* grid, int col, int row) { grid->SetCells(col, row, text); });
}

// The digit places of an edit mask on both sides of its separator, and whether it has room for a
// sign.
struct NumberMaskPlaces {
  int integers = 0;
  int decimals = 0;
  bool sign = false;
};

// "#99999,99999;1; " gives 6 integer places, 5 decimals and a sign: the "#" counts as an integer
// place, because a minus sign or a digit can stand there.
NumberMaskPlaces PlacesOf(const QString& Mask) {
  NumberMaskPlaces places;
  bool separatorSeen = false;
  bool first = true;
  // What follows the first ";" are options of the mask, whose characters must not be counted as
  // places.
  for (qsizetype i = 0; i < Mask.size() && Mask[i] != u';'; ++i) {
    const QChar c = Mask[i];
    // A backslash makes the next character a literal, so both are passed over: an escaped "0" or
    // "," is neither a place nor the separator.
    if (c == u'\\') {
      ++i;
      continue;
    }
    if (c == u'0' || c == u'9' || c == u'#') {
      // A "#" further on is an ordinary place; a sign fits only in front of the number.
      if (first && c == u'#') places.sign = true;
      first = false;
      ++(separatorSeen ? places.decimals : places.integers);
    } else if (!separatorSeen && (c == u',' || c == u'.')) {
      separatorSeen = true;
    }
  }
  return places;
}

bool HoldsDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The alignment itself; a text without a digit becomes 0 with every decimal place filled.
QString AlignOrZero(const QString& T) {
  const QChar separator = DecimalSeparatorChar();
  // T shows which column the separator must keep. For "12   ,5   " it is column 5; the stripped
  // "12,5" has it at 2, so three blanks go in front, and the places up to T's length are filled: "
  // 12,5000".
  const qsizetype c = T.indexOf(separator);
  if (c < 0) return T;
  QString D = TrimNumberText(StripBlanks(T));
  const qsizetype d = D.indexOf(separator);
  if (d < 0) return T;
  if (c > d) D.prepend(Blanks(quint16(std::min<qsizetype>(c - d, std::numeric_limits<quint16>::max()))));
  // Runs to the length of T, not of D, since stripping took the empty places at the end away.
  for (qsizetype i = c + 1; i < T.size(); ++i) {
    if (i >= D.size())
      D += u'0';
    else if (D[i] == u' ')
      D[i] = u'0';
  }
  // Without digits in front of the separator the place before it becomes 0: "    ,5" turns into "
  // 0,5". A separator in the first column has no such place.
  if (c >= 1 && c - 1 < D.size() && D[c - 1] == u' ') D[c - 1] = u'0';
  return D;
}

}  // namespace

std::optional<double> MaskFieldValue(const QString& Mask, double Value) {
  const NumberMaskPlaces places = PlacesOf(Mask);
  if (!std::isfinite(Value)) return std::nullopt;
  const double scale = std::pow(10.0, places.decimals);
  // nearbyint follows the current rounding mode, by default half to even: with two decimals 0.125
  // becomes 12.5, then 12, and gives 0.12.
  const double rounded = std::nearbyint(Value * scale) / scale + 0.0;  // + 0.0: no negative zero
  const int digits = places.integers - (rounded < 0 ? 1 : 0);
  // The second finiteness test is needed because Value * scale can overflow for a finite Value.
  if (!std::isfinite(rounded) || (rounded < 0 && !places.sign) || digits < 0) return std::nullopt;
  // Testing the rounded value matters: 99.996 in "99,99" rounds to 100, which needs a third place
  // and is refused.
  if (!(std::fabs(rounded) < std::pow(10.0, digits))) return std::nullopt;
  return rounded;
}

QString MaskFieldText(const QString& Mask, double Value) {
  // Does not check whether the value fits; that is MaskFieldValue's part, to be called first.
  return TrimDecimals(FixedText(Value, PlacesOf(Mask).decimals));
}

QString AlignNumberText(const QString& T) { return HoldsDigit(T) ? AlignOrZero(T) : T; }

void SetDecimalEditMasks(const QList<MaskEdit*>& Edits, const QString& Mask) {
  QString mask = Mask;
  if (TrimBlanks(Mask).isEmpty()) {
    mask.clear();
  } else if (!DecimalComma) {
    const qsizetype comma = mask.indexOf(u',');
    if (comma >= 0) mask[comma] = u'.';
  }
  for (MaskEdit* edit : Edits)
    if (edit != nullptr) edit->SetEditMask(mask);
}

bool SetMaskedNumber(MaskEdit* Edit, Extended Value, Extended Scale) {
  if (Edit == nullptr || !std::isfinite(Value)) return false;
  // Cut at the ";" so that the option characters are not counted as places below.
  const QString mask = Edit->EditMask().section(u';', 0, 0);
  if (mask.isEmpty()) {
    Edit->SetText(ShortText(Value));
    return true;
  }
  const qsizetype separator = mask.indexOf(DecimalSeparatorChar());
  const auto isPlace = [](QChar c) { return c == u'9' || c == u'0' || c == u'#'; };
  const qsizetype whole = separator < 0 ? mask.size() : separator;
  const int integerPlaces = int(std::count_if(mask.begin(), mask.begin() + whole, isPlace));
  const int decimals = separator < 0 ? 0 : int(std::count_if(mask.begin() + separator + 1, mask.end(), isPlace));
  // The length is judged on the rounded text: 999.96 with one decimal becomes 1000.0 and no longer
  // fits three integer places.
  const QString text = FixedText(Value, decimals);
  const qsizetype point = text.indexOf(DecimalSeparatorChar());
  const qsizetype integerChars = point < 0 ? text.size() : point;
  const bool signFits = !text.startsWith(u'-') || mask.startsWith(u'#');
  // integerChars includes a minus sign, as integerPlaces includes the "#": "-12345" fits the six
  // places of "#99999", "-123456" does not.
  if (integerChars > integerPlaces || !signFits) {
    // The mask has to go before the text is written, since the text has no room in it.
    Edit->SetEditMask(QString());
    Edit->SetText(ShortText(Value));
    return true;
  }
  // With five decimals 0.00123456 would show as 0.00123, three significant digits, so it is
  // written without the mask. A value within the noise of its inputs is exempt and stays a masked
  // 0.
  if (!KeepsFourSignificantDigits(Value, decimals) && !WithinRoundingNoise(Value, Scale)) {
    Edit->SetEditMask(QString());
    Edit->SetText(ShortText(Value, 6));
    return true;
  }
  Edit->SetText(text);
  // The text is read back because the field now returns it in the mask's layout, which gives the
  // column to align to. Aligning the plain text would find its separator already in place and
  // shift nothing.
  Edit->SetText(AlignNumberText(Edit->Text()));
  return true;
}

void SetTextOrUnmasked(MaskEdit* Edit, const QString& Text) {
  // SetText reports false when the mask has no place for the text; the rest then runs without a
  // mask.
  if (Edit == nullptr || Edit->SetText(Text)) return;
  Edit->SetEditMask(QString());
  Edit->SetText(Text);
}

bool SetNumberTextOrWhole(MaskEdit* Edit, const QString& Text, Extended Value) {
  if (Edit == nullptr || !std::isfinite(Value)) return false;
  if (Edit->SetText(Text)) return true;
  Edit->SetEditMask(QString());
  Edit->SetText(ShortText(Value));
  return true;
}

namespace {
// A field that shows a refused typed text keeps it as typed until the user mends it.
bool Alignable(const MaskEdit* edit) { return edit != nullptr && !edit->ShowsTypedText(); }
}  // namespace

void AlignMaskEditTexts(const QList<MaskEdit*>& Edits) {
  for (MaskEdit* edit : Edits)
    if (Alignable(edit)) edit->SetText(AlignNumberText(edit->Text()));
}

void AlignMaskEditTextsOrZero(const QList<MaskEdit*>& Edits) {
  for (MaskEdit* edit : Edits)
    if (Alignable(edit)) edit->SetText(AlignOrZero(edit->Text()));
}

void AlignFilledMaskEditTexts(const QList<MaskEdit*>& Edits) {
  for (MaskEdit* edit : Edits)
    if (Alignable(edit) && !edit->Text().isEmpty()) edit->SetText(AlignNumberText(edit->Text()));
}

bool NumberFieldBlank(const MaskEdit* Edit) {
  if (Edit == nullptr) return true;
  const QString text = WithoutBlanks(Edit->Text());
  // A masked field still returns its separator when nothing was typed. Without a mask a lone
  // separator must have been typed, so it does not count as blank.
  return text.isEmpty() || (Edit->IsMasked() && (text == u"." || text == u","));
}

void AlignMaskEditTextsBlankZero(const QList<MaskEdit*>& Edits) {
  // Three decimals are fixed here: a field whose mask has another number of them shows its 0 and
  // keeps its mask.
  const QString zero = QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000");
  for (MaskEdit* edit : Edits) {
    if (!Alignable(edit) || edit->Text().isEmpty()) continue;
    // Leaves a lone sign as typed, so that the reader of the field can refuse it; AlignOrZero
    // would turn it into 0.
    if (!NumberFieldBlank(edit) && !HoldsDigit(edit->Text())) continue;
    edit->SetText(AlignOrZero(edit->Text()));
    // Judged after aligning, so a typed 0 is emptied just like a blank field. SelectAllNumberEdit
    // gives an emptied field a mask again.
    if (TrimBlanks(edit->Text()) == zero) {
      edit->SetEditMask(QString());
      edit->SetText(QString());
    }
  }
}

namespace {
// Set only while FocusRefusedField calls setFocus, and compared but never dereferenced.
const QObject* refusedFieldFocusing = nullptr;
}  // namespace

void FocusRefusedField(QLineEdit* Edit) {
  if (Edit == nullptr) return;
  // Set before setFocus, because handlers of entering the field can run inside that call. The
  // selection comes after it, so that such a handler cannot undo it.
  refusedFieldFocusing = Edit;
  Edit->setFocus(Qt::OtherFocusReason);
  refusedFieldFocusing = nullptr;
  Edit->selectAll();
}

bool FocusingRefusedField(const QObject* Edit) { return Edit != nullptr && Edit == refusedFieldFocusing; }

QString FieldRuleText(const QString& Typed, const QWidget* Field, const QString& Rule) {
  const QString caption = FieldCaption(Field);
  const QString field = caption.isEmpty() ? QStringLiteral("this field") : QStringLiteral("the field ") + caption;
  // One arg call with three texts replaces the markers in a single pass. Chained calls would also
  // replace a "%2" that the user had typed.
  return QStringLiteral("'%1' does not fit %2: it takes %3.").arg(Typed, field, Rule);
}

void RefuseFieldText(QLineEdit* Edit, const QString& Typed, const QString& Rule) {
  // The message comes first, so that the field is the last to ask for the focus.
  ShowPlainMessage(FieldRuleText(Typed, Edit, Rule), MsgError);
  FocusRefusedField(Edit);
}

bool RefuseTypedNumber(MaskEdit* Edit) {
  const QString typed = Edit != nullptr ? Edit->RefusedTyping() : QString();
  // Also covers a null Edit, whose typed text is empty; below this line Edit is not null.
  if (typed.isEmpty()) return false;
  // The field shows another number than the one typed, or the typed text without its mask.
  const QString separator = QString(DecimalSeparatorChar());
  QString rule;
  switch (Edit->RefusedTypingRule()) {
    case MaskEdit::TypingRefusal::Sign:
      rule = Edit->SignedMask() ? QStringLiteral("a sign only in front of the number") : QStringLiteral("numbers without a sign");
      break;
    case MaskEdit::TypingRefusal::Separator:
      rule = Edit->HasSeparator() ? QStringLiteral("numbers with one decimal separator '%1'").arg(separator)
                                  : QStringLiteral("whole numbers only");
      break;
    case MaskEdit::TypingRefusal::Letter:
      rule = QStringLiteral("numbers only");
      break;
    case MaskEdit::TypingRefusal::Digits: {
      // The minus sign takes one of the integer places.
      const int places = Edit->IntegerPlaces();
      // For "#99999" the rule reads "at most 6 digits", followed by ", 5 when negative".
      const QString negative = typed.trimmed().startsWith(u'-') ? QStringLiteral(", %1 when negative").arg(places - 1) : QString();
      // The first arg fills the lowest marker, %1, with the places; the second call then fills %2
      // and %3 together.
      rule = Edit->HasSeparator()
                 ? QStringLiteral("numbers with at most %1 digits before the decimal separator '%2'%3").arg(places).arg(separator, negative)
                 : QStringLiteral("whole numbers of at most %1 digits%2").arg(places).arg(negative);
      break;
    }
    case MaskEdit::TypingRefusal::Decimals:
      rule = Edit->DecimalPlaces() == 1 ? QStringLiteral("numbers with at most 1 decimal")
                                        : QStringLiteral("numbers with at most %1 decimals").arg(Edit->DecimalPlaces());
      break;
    default:
      rule = QStringLiteral("numbers without an exponent");
  }
  RefuseFieldText(Edit, typed, rule);
  // True means that the user has been told: the caller should stop without a message of its own.
  return true;
}

namespace {

std::optional<Extended> FieldTextNumber(const MaskEdit* Edit) {
  QString text = WithoutBlanks(Edit->Text());
  // A field without a mask takes either decimal separator, as a masked field's typing does; a text
  // with more than one stays refused.
  if (!Edit->IsMasked() && text.count(u',') + text.count(u'.') == 1) {
    for (QChar& c : text)
      if (c == u',' || c == u'.') c = DecimalSeparatorChar();
  }
  return ExtendedFromText(text);
}

}  // namespace

std::optional<Extended> TypedFieldNumber(const MaskEdit* Edit) {
  // Says nothing to the user, unlike ReadFieldExtended; a refused typing is ruled out first
  // because the text may show a different number.
  if (Edit == nullptr || !Edit->RefusedTyping().isEmpty()) return std::nullopt;
  return FieldTextNumber(Edit);
}

std::optional<Extended> ReadFieldExtended(MaskEdit* Edit, BlankField Blank) {
  // Must come before the text is read, or the number shown would be taken for the one typed. With
  // BlankField::Refuse Edit must not be null; with Zero a null Edit counts as blank and reads as
  // 0.
  if (RefuseTypedNumber(Edit)) return std::nullopt;
  if (Blank == BlankField::Zero && NumberFieldBlank(Edit)) return Extended(0);
  const std::optional<Extended> v = FieldTextNumber(Edit);
  // The message names the field and quotes what was typed without the mask's empty places.
  if (!v) ShowInvalidNumberMessage(Edit->Text(), Edit);
  return v;
}

std::optional<QList<Extended>> ReadFieldNumbers(const QList<MaskEdit*>& Edits, BlankField Blank) {
  QList<Extended> values;
  for (MaskEdit* edit : Edits) {
    // Stopping at the first refusal means one message at most, and the values read so far are
    // dropped.
    const std::optional<Extended> v = ReadFieldExtended(edit, Blank);
    if (!v) return std::nullopt;
    values << *v;
  }
  return values;
}

std::optional<qint64> ReadFieldWhole(MaskEdit* Edit, BlankField Blank) {
  const std::optional<Extended> v = ReadFieldExtended(Edit, Blank);
  if (!v) return std::nullopt;
  // 2^63: the first whole number a qint64 cannot hold.
  constexpr Extended kBeyond = 9223372036854775808.0L;
  QString rule;
  // The fraction is tested first, so 2.5 is told "whole numbers only" whatever its size.
  if (std::nearbyint(*v) != *v)
    rule = QStringLiteral("whole numbers only");
  else if (!(std::fabs(*v) < kBeyond))
    rule = QStringLiteral("whole numbers of at most 18 digits");
  // The cast is defined only for a value below the bound; 2^63 itself would already overflow,
  // hence the strict comparison above.
  if (rule.isEmpty()) return static_cast<qint64>(*v);
  RefuseFieldText(Edit, TypedNumberText(Edit->Text()), rule);
  return std::nullopt;
}

std::optional<double> ReadFieldNumber(MaskEdit* Edit, BlankField Blank) {
  const std::optional<Extended> v = ReadFieldExtended(Edit, Blank);
  if (!v) return std::nullopt;
  return static_cast<double>(*v);
}

std::optional<Extended> ReadCellNumber(StringGrid* Grid, int Col, int Row, BlankField Blank) {
  const QString text = WithoutBlanks(Grid->Cells(Col, Row));
  // A cell has no mask, so blanks around either separator are judged by the text alone.
  if (Blank == BlankField::Zero && (text.isEmpty() || text == u"." || text == u",")) return Extended(0);
  const std::optional<Extended> v = ExtendedFromText(text);
  if (!v) {
    ShowInvalidNumberMessage(text);
    Grid->setFocus(Qt::OtherFocusReason);
    // setCurrentCell takes the row first, whereas Cells and SetCells take the column first.
    Grid->setCurrentCell(Row, Col);
    // A cell that was never filled can have no item, in which case the current cell alone marks
    // it.
    if (QTableWidgetItem* item = Grid->item(Row, Col)) item->setSelected(true);
  }
  return v;
}

void SelectAllMaskEdit(QObject* Sender) {
  if (auto* edit = qobject_cast<MaskEdit*>(Sender)) edit->selectAll();
}

void SelectAllNumberEdit(QObject* Sender) {
  auto* edit = qobject_cast<MaskEdit*>(Sender);
  if (edit == nullptr) return;
  // The mask is set before selecting, so that the selection covers the text as the mask lays it
  // out.
  if (edit->Text().isEmpty()) SetDecimalEditMasks({edit}, QStringLiteral("999999,9999;1; "));
  edit->selectAll();
}

void AlignGridNumbers(const QList<int>& FirstRows, const QList<int>& FirstCols,
                      const QList<StringGrid*>& Grids) {
  ForGridCells(FirstRows, FirstCols, Grids, [](StringGrid* grid, int col, int row) {
    grid->SetCells(col, row, AlignNumberText(grid->Cells(col, row)));
  });
}

void ResetGridNumbers(const QList<int>& FirstRows, const QList<int>& FirstCols,
                      const QList<StringGrid*>& Grids) {
  ResetGridCells(FirstRows, FirstCols, Grids, "000000");
}

void ResetGridNumbers3(const QList<int>& FirstRows, const QList<int>& FirstCols,
                       const QList<StringGrid*>& Grids) {
  ResetGridCells(FirstRows, FirstCols, Grids, "000");
}

void TransposeGridCells(StringGrid* Grid) {
  if (Grid == nullptr) return;
  // Limited to the square part so that no cell is swapped with one outside the grid and lost.
  const int size = std::min(Grid->ColCount(), Grid->RowCount());
  // Starting at 1 leaves the first row and column as they are, and j > i visits each pair once; a
  // second visit would swap it back. With 4 columns and 3 rows size is 3, so just (1,2) and (2,1)
  // change places.
  for (int i = 1; i < size; ++i) {
    for (int j = i + 1; j < size; ++j) {
      const QString cell = Grid->Cells(i, j);
      Grid->SetCells(i, j, Grid->Cells(j, i));
      Grid->SetCells(j, i, cell);
    }
  }
}

void SetPiMultipleValue(MaskEdit* Edit, QObject* Sender) {
  if (Edit == nullptr) return;
  // Set before the value, so that the text enters the new mask; its five decimals match those of
  // the values below.
  SetDecimalEditMasks({Edit}, QStringLiteral("#99999,99999;1; "));
  static const struct {
    const char* name;
    const char* value;
  } kValues[] = {
      {"NPi1", "-6.28319"}, {"NPi2", "-3.14159"}, {"NPi3", "0"}, {"NPi4", "3.14159"}, {"NPi5", "6.28319"}};
  // Without a Sender the name is empty and matches no entry: the field still gets the mask and is
  // aligned, but no new value.
  const QString name = Sender != nullptr ? Sender->objectName() : QString();
  for (const auto& entry : kValues)
    if (name == QLatin1String(entry.name)) Edit->SetText(DecimalToLocale(QString::fromLatin1(entry.value)));
  AlignMaskEditTexts({Edit});
}

}  // namespace kv
