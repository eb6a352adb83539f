// Number fields and number grids: masks for the locale's decimal separator, re-aligning typed numbers
// so that the separator keeps its column and every decimal place is filled, selecting a field's text on
// a click, filling, aligning and transposing grid cells, and putting a multiple of pi into a field.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

// The number text T with its separator in the same column and every place after it filled: blanks
// taken out, leading zeros trimmed (TrimNumberText), blanks put back in front, blanks and missing places
// after the separator and a blank just before it become "0". A text without the locale's separator is
// given back unchanged (fields with integer or fraction masks are never aligned), and so is one without a
// digit (emptied, a lone sign or separator), so that the command reading it reports it instead of a 0.
QString AlignNumberText(const QString& T);

// Value as a number field with Mask (its part before ";", the separator "," or ".") holds it: rounded
// half to even to the mask's decimals, a negative zero made 0. Nothing when Value is not finite or the
// rounded value has more integer digits than the places before the separator; a minus sign takes one
// of them and needs a "#" as the first place.
std::optional<double> MaskFieldValue(const QString& Mask, double Value);
// The text a field with Mask is given for a value MaskFieldValue gave: at most the mask's decimals, no
// trailing zeros, the locale's separator.
QString MaskFieldText(const QString& Mask, double Value);

// Mask for every edit: Mask itself with a decimal comma, else with its first "," turned into "."; a Mask
// of blanks only gives the empty mask in either locale.
void SetDecimalEditMasks(const QList<MaskEdit*>& Edits, const QString& Mask);

// Whether Edit holds nothing the user typed: blanks only, or with a mask the separator alone. A lone sign,
// or a separator typed into a field without a mask, is a text to refuse, not an empty field.
bool NumberFieldBlank(const MaskEdit* Edit);

// Aligns every edit's text (AlignNumberText).
void AlignMaskEditTexts(const QList<MaskEdit*>& Edits);
// The same, except that an edit without a digit shows 0 with the mask's decimals: for fields the program
// itself has emptied or left unfilled.
void AlignMaskEditTextsOrZero(const QList<MaskEdit*>& Edits);
// The same, skipping edits whose text is empty.
void AlignFilledMaskEditTexts(const QList<MaskEdit*>& Edits);
// As AlignFilledMaskEditTexts, but a blank edit (NumberFieldBlank) counts as 0; an edit that then reads "0" +
// separator + "000" between blanks loses its mask and its text. Another edit without a digit stays as typed.
void AlignMaskEditTextsBlankZero(const QList<MaskEdit*>& Edits);

// Writes Value into a masked field rounded to the mask's decimals and aligned. A value whose integer
// part (with its sign) does not fit the mask's places before the separator is written in full and the
// field loses its mask; so does a value that is not 0 and that the mask's decimals would keep with fewer
// than four significant digits (KeepsFourSignificantDigits): it is written as ShortText(Value, 6). Scale
// is the magnitude of the inputs Value comes from: a Value within their rounding noise
// (WithinRoundingNoise, 1E-12·Scale) is the mask's 0; Scale 0 keeps the digits of every value. A field
// without a mask gets the value's general text. A value that is not finite is not written: the result
// is then false.
bool SetMaskedNumber(MaskEdit* Edit, Extended Value, Extended Scale = 1);
// Puts Text, the rounded text of Value, into Edit. A text the field's mask has no place for is not cut:
// Value is written in full (ShortText) and the field loses its mask. Nothing is written for a Value that
// is not finite: the result is then false.
bool SetNumberTextOrWhole(MaskEdit* Edit, const QString& Text, Extended Value);
// Puts Text into Edit; a text the mask has no place for is written as it stands and the field loses its
// mask, instead of the field keeping what it held.
void SetTextOrUnmasked(MaskEdit* Edit, const QString& Text);

// A field whose text a command refused: it gets the focus with its whole text selected.
void FocusRefusedField(QLineEdit* Edit);
// True while FocusRefusedField gives Edit the focus, so that handlers of entering a field (a mask set on
// entry) leave the refused text as it is.
bool FocusingRefusedField(const QObject* Edit);
// How a reader takes a field or cell that holds nothing the user typed (NumberFieldBlank, or a cell of
// blanks, or of blanks and the separator alone): refused as any text without a number, or read as 0
// where the window says beside the field that an empty one counts as 0. A lone sign is always refused.
enum class BlankField { Refuse, Zero };

// When Edit shows another number than the one typed, or a typed text without its mask
// (MaskEdit::RefusedTyping: a key its mask has no place for): the message that names what was typed, the
// field (FieldCaption) and its rule, FocusRefusedField, and true. For readers of a field with a rule of
// their own; ReadFieldNumber asks it first.
bool RefuseTypedNumber(MaskEdit* Edit);
// "'<Typed>' does not fit the field <caption>: it takes <Rule>." ("this field" when it has no caption).
QString FieldRuleText(const QString& Typed, const QWidget* Field, const QString& Rule);
// That message for Edit, then FocusRefusedField.
void RefuseFieldText(QLineEdit* Edit, const QString& Typed, const QString& Rule);
// The number in Edit's text as the reader takes it, without a message: nothing for a text without one
// and for a field that shows another number than the one typed. For handlers of leaving a field that
// correct a value, leaving what is no number to the command that reads the field.
std::optional<Extended> TypedFieldNumber(const MaskEdit* Edit);
// The number in Edit's text, blanks removed. When the text holds none: the invalid-number message and
// FocusRefusedField, and nothing.
std::optional<double> ReadFieldNumber(MaskEdit* Edit, BlankField Blank = BlankField::Refuse);
// The whole number in Edit's text, read as ReadFieldExtended; a number with a fraction or beyond 18 digits
// is refused with the message that names the field and its rule (FieldRuleText), and nothing.
std::optional<qint64> ReadFieldWhole(MaskEdit* Edit, BlankField Blank = BlankField::Refuse);
// The same in extended precision.
std::optional<Extended> ReadFieldExtended(MaskEdit* Edit, BlankField Blank = BlankField::Refuse);
// The numbers of the fields in order, each read as ReadFieldExtended; nothing at the first refused one.
std::optional<QList<Extended>> ReadFieldNumbers(const QList<MaskEdit*>& Edits, BlankField Blank = BlankField::Refuse);
// The words a window shows where it names a field or grid that it reads with BlankField::Zero.
inline constexpr char kEmptyFieldCountsAsZero[] = "An empty field counts as 0.";
inline constexpr char kEmptyCellCountsAsZero[] = "An empty cell counts as 0.";
// The number in the grid cell (Col, Row), blanks removed. When it holds none: the invalid-number message,
// and the cell becomes the grid's current cell, selected, with the focus in the grid; nothing.
std::optional<Extended> ReadCellNumber(StringGrid* Grid, int Col, int Row,
                                       BlankField Blank = BlankField::Refuse);

// Click and enter handlers of number fields: select the whole text when Sender is a mask edit;
// SelectAllNumberEdit first gives an emptied field the mask "999999,9999;1; " for the locale.
void SelectAllMaskEdit(QObject* Sender);
void SelectAllNumberEdit(QObject* Sender);

// For every grid k, the cells from row FirstRows[k] and column FirstCols[k] to the last row and column:
// aligned, or set to "   0   ,000000" or (ResetGridNumbers3) "   0   ,000" with the locale's separator.
// A grid without both first values, or with a negative one, is left alone.
void AlignGridNumbers(const QList<int>& FirstRows, const QList<int>& FirstCols,
                      const QList<StringGrid*>& Grids);
void ResetGridNumbers(const QList<int>& FirstRows, const QList<int>& FirstCols,
                      const QList<StringGrid*>& Grids);
void ResetGridNumbers3(const QList<int>& FirstRows, const QList<int>& FirstCols,
                       const QList<StringGrid*>& Grids);

// Transposes the square part of the grid below the first row and right of the first column; of a grid
// that is not square, the largest square part.
void TransposeGridCells(StringGrid* Grid);

// The pop-up menu handler of a field with the items NPi1 to NPi5 ("-2*Pi", "-Pi", "0", "Pi", "2*Pi"):
// gives Edit the mask "#99999,99999;1; " and the value chosen by Sender's object name, then aligns it.
// Another name keeps the field's value.
void SetPiMultipleValue(MaskEdit* Edit, QObject* Sender);

}  // namespace kv
