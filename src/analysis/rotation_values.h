// The value table of a solid of revolution about the x-axis: the radius |f(x)| at the positions of an
// interval, or the coordinates of the circle that the point of the curve at one position describes,
// by angle of rotation in degrees or in radians.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/row_texts.h"
#include "core/types.h"

namespace kv {

enum class RotationValueKind : quint8 { Radius = 1, Degrees = 2, Radians = 3 };

struct RotationValueInput {
  RotationValueKind kind = RotationValueKind::Radius;
  Extended from = -5, to = 5;  // the positions (radius) or the angles (radians)
  Extended step = 0.1L;        // degrees for the local values in degrees
  Extended position = 1;       // the analysed position x of the local values
  bool stepIsOneDegree = false;  // the degree list's entry "1": the angles end before 180 degrees
};

// The value of the function at x; nothing where it is undefined.
using RotationEvaluator = std::function<std::optional<Extended>(Extended x)>;
// Asked once per row before the row is evaluated (the dialog processes its messages there; the radius
// table asks for a block of rows at a time, then evaluates them); true stops the calculation, keeping
// the rows before. The table filled so far may be read meanwhile.
using RotationPoll = std::function<bool()>;

// A row of the table: the radius |y| at the position x (y undefined or not), or the circle point
// (r·cos φ, r·sin φ) at the angle φ = x with r = y, in degrees or in radians.
// A plain aggregate without member defaults, so that a table can make many rows at once zeroed in
// whole (a zeroed row is a radius row).
struct RotationRow {
  enum Kind : quint8 { Radius, Undefined, Degrees, Radians };
  Extended x, y;
  Kind kind;
  bool comma;
  Extended error;  // how far y may lie from the function's exact value
  // A radius row of a formula leaves its error to be bounded when its text is first made (most rows of a
  // long table are never shown): the formula, kept by the table's store; null where `error` holds it.
  const QString* term;
};

// The texts of a row: its line, and its entries of the print lists; a value shows only the decimals its
// error leaves certain, or "not certain".
QString RotationLineText(const RotationRow& row);
QString RotationPositionText(const RotationRow& row);
QString RotationValueText(const RotationRow& row);
QString RotationZValueText(const RotationRow& row);

struct RotationValueTable {
  RowTexts<RotationRow> lines;      // the rows of the list: blank, position or angle, tab, values separated by tabs
  RowTexts<RotationRow> positions;  // the print lists
  RowTexts<RotationRow> values;
  RowTexts<RotationRow> zValues;
  bool refused = false;         // more than 10000 rows asked for (radius)
  bool aborted = false;
  bool undefinedAtPosition = false;  // the local values: the function has no value at the position
  QString radiusText;                // the local values: |f(x)| with 5 decimals
};

inline constexpr int kRotationValueRowLimit = 10000;
inline constexpr char kRotationUndefinedLine[] = "Function not defined at pos. x ";

// The number of rows beyond the first of the radius table: (to - from) / step rounded half to even.
Extended RotationRadiusRowCount(Extended from, Extended to, Extended step);

// The text of a value in the table: fixed, 6 decimals, at most 10 significant digits (FixedText).
QString SixDecimals(Extended value);

// Fills `table` (emptied first) for the input.
void FillRotationValues(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                        RotationValueTable& table);
// The value of the formula `term` at x (the position and the formula's X), nothing where the formula
// engine reports an error.
RotationEvaluator FormulaRotationEvaluator(const QString& term);
// FillRotationValues with FormulaRotationEvaluator(term); the radius table evaluates the formula a block
// of rows at a time (the values are those of single evaluations).
void FillRotationFormulaValues(const RotationValueInput& input, const QString& term, const RotationPoll& poll,
                               RotationValueTable& table);

}  // namespace kv
