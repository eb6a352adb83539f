// The computing of the value-table window: how many rows a range has, the value of each row, the texts
// of the cells and rows, the check of polar formulas and the table of the fifteen special functions.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

// The most rows a table may have (more: message 185).
constexpr long long kMaxValueTableRows = 10000;

// The last row index of a range: (to - from) / step rounded to the nearest whole number, halves to
// the even one; the rows are 0 .. count. Negative when to lies below from; nothing for a step of 0 or a
// range that is no number.
std::optional<long long> ValueTableCount(Extended from, Extended to, Extended step);

// The running value of row i: from + i * step, computed from the range (never by adding the step
// repeatedly) in whole units of their last decimal, so that it is the decimal place itself; a value below
// 1e-10 in magnitude is exactly 0.
Extended ValueTableX(Extended from, Extended step, long long i);

// A cell: fixed notation with at most 10 significant digits and `decimals` decimals (exponent notation
// for a number with more integer digits), in the locale's separator.
QString ValueTableNumber(Extended v, int decimals = 6);
// A computed value: as ValueTableNumber, with no more decimals than its ten significant digits reach, so
// that no padded 0 stands for a digit the value holds (499983.3336, not 499983.333600).
QString ValueTableValue(Extended v, int decimals = 6);
// ValueTableValue(v) for v, the formula at K and X, with no more decimals than its evaluation vouches for
// (digits that cancel leave fewer); "not certain" where not even its first digit is certain.
QString CertainValueTableValue(const QString& formula, Extended k, Extended x, Extended v);
// "not defined", the text of a value the formula does not define.
QString NotDefinedText();
// A list row: a blank, then the cells separated by tabs.
QString ValueTableRow(const QStringList& cells);

// One row of the f(x) tab: x, f(x) and the first derivative from both sides (FormulaSlope: "not defined"
// at a kink, a jump or an infinite slope) (only
// when asked for), each "not defined" where f is undefined.
struct FunctionTableRow {
  QString x, value, derivative;
};
FunctionTableRow FunctionTableValues(const QString& formula, Extended x, bool withDerivative);

// The check of a polar formula: no K, and with every W and X read as K a formula of K.
bool PolarTableFormulaOk(const QString& formula);

// The fifteen special functions of the special tab, in list order.
struct SpecialFunctionEntry {
  QString caption;        // "Beta - Function"
  bool needsPositive;     // defined for x > 0 only
  bool usesOrder;         // reads the order n (or, for Beta, the parameter) from the order field
  QString overflowText;   // " infinitely" or "near infinitely"
  QString zeroText;       // the value text at x = 0 when needsPositive
  std::function<double(int n, double x)> compute;
};
const std::array<SpecialFunctionEntry, 15>& SpecialFunctionTable();

// The value cell of entry `entry` at x: 8 decimals, the overflow text for values of 1e20 and more
// in magnitude and for values that are no number, the zero text at x = 0 for the functions of x > 0;
// nothing (no row) below 0 for those.
std::optional<QString> SpecialFunctionValueText(int entry, int n, double x);

}  // namespace kv
