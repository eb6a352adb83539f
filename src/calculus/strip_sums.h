// Strips of numerical integration: the least and the greatest value of a function on each strip (the
// upper and lower sums of "Upper and lower sums", their strips in the graph and the rectangle tables of
// "Integration methods"), the rectangle, trapezoid and Simpson rules of "Integration methods" with
// their result lines, and its tables for 2 to 2000 steps.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "calculus/integral_quantities.h"
#include "core/types.h"

namespace kv {

// ---- Strip bounds --------------------------------------------------------------------------------

// The infimum and the supremum of f on one strip: its end values and any extremum inside (found on a
// 16-point sub-grid and refined on the centred slope), over the points where f is defined (0 and 0 when it
// is defined at none). `leftDefined`: f is defined at the left end. Where a sub-point is undefined, or the
// largest |f| of the sub-grid stands steeply above a neighbour, the strip is searched for a point towards
// which |f| grows without bound: the bound on that side is then unbounded (lower and upper keep the
// values of the sub-grid).
struct StripBound {
  Extended lower = 0, upper = 0;
  Extended left = 0;  // the value at the left end
  bool leftDefined = true;
  bool undefinedPoint = false;  // f is undefined at a point of the sub-grid
  bool noValue = false;         // f is undefined at every point of the sub-grid
  bool undefinedPart = false;   // not that, but at two neighbouring points of it or more
  bool lowerUnbounded = false, upperUnbounded = false;
  // The bound comes from values approaching a gap whose limit the rounding of f hides beyond the seventh
  // digit ((E^X-1-X)/X^2 beside 0 over a narrow strip).
  bool lowerUncertain = false, upperUncertain = false;
};

// The n strips of width |b − a| / n from a; n below 1 counts as 1.
std::vector<StripBound> StripBounds(const QString& formula, Extended a, Extended b, int n,
                                    const FormulaValues& values = {});

// The rectangles of one strip in the sums picture, as rectangle(secondFill, height): the upper or the lower
// sum alone, or both, the one farther from the axis first and the nearer in the second fill (a strip across
// the axis gets both in the first). The strip's shown sums are added to the totals first.
template <class Rectangle>
void StripRectangles(const StripBound& s, bool upperOnly, bool lowerOnly, Extended& upperTotal,
                     Extended& lowerTotal, const Rectangle& rectangle) {
  if (!lowerOnly) upperTotal += s.upper;
  if (!upperOnly) lowerTotal += s.lower;
  if (upperOnly) return rectangle(false, s.upper);
  if (lowerOnly) return rectangle(false, s.lower);
  if (s.lower >= 0) {
    rectangle(false, s.upper);
    rectangle(true, s.lower);
  } else if (s.upper <= 0) {
    rectangle(false, s.lower);
    rectangle(true, s.upper);
  } else {
    rectangle(false, s.upper);
    rectangle(false, s.lower);
  }
}

// ---- Upper and lower sums ------------------------------------------------------------------------

struct StripSums {
  Extended upper = 0, lower = 0;  // O and U
  bool upperUnbounded = false, lowerUnbounded = false;
  bool upperUncertain = false, lowerUncertain = false;  // a strip's bound is (StripBound)
  QList<int> undefinedStrips, unboundedStrips;  // the strips (from 1 on the left) where f is undefined at a
                                                // point, where f is unbounded
  QList<int> noValueStrips;  // the strips where f has no value at all
  QList<int> partStrips;     // the strips where f is undefined on a part (StripBound::undefinedPart)
  // Not empty where f is undefined on a stretch of the range (UndefinedStretchNote): O, U, M and D then read
  // kIntegralNotDefinedText, as they do where a strip has no value at all.
  QString undefinedNote;
  Extended Mean() const { return (upper + lower) / 2; }
  Extended Difference() const { return upper - lower; }
};
StripSums UpperLowerSums(const QString& formula, Extended a, Extended b, int n);

// Behind a sum whose digits a gap's limit leaves uncertain (StripBound::lowerUncertain).
inline constexpr char kSumNotCertainNote[] = "   (not certain to the digits shown)";
// An unbounded sum, and a mean of an upper sum +∞ and a lower sum −∞.
inline constexpr char kUnboundedSumText[] = "UNBOUNDED (infinite)";
inline constexpr char kUndefinedMeanText[] = "UNDEFINED";

// The lines of the sums list (values with 6 decimals after a tab, or the texts above), followed by a line
// naming the stretch where f is undefined, one each naming the strips where it is undefined at a point only,
// on a part of the strip, at every point (no value at all), and one naming those where it is unbounded, when
// there are any; and the four lines of the demonstration ("Upper sum O: " and the value, no leading blank, no tab).
QStringList StripSumListLines(const StripSums& sums);
QStringList StripSumResultTexts(const StripSums& sums);

// The line of the numerical integration: the oriented area with 3 decimals, or "OVERFLOW" from 120000 (a
// divergent or unsettled area as IntegralValueText reads it).
// Given its error (not negative), a small settled area keeps the significant digits that error leaves.
QString OrientedAreaLine(Extended area, IntegralState state = IntegralState::Settled, Extended error = -1);
// The lines of the numerical integration: OrientedAreaLine, or where f is undefined on a stretch of the
// integration range the line with kIntegralNotDefinedText and the note (UndefinedStretchNote) below it.
QStringList OrientedAreaLines(Extended area, IntegralState state, const QString& undefinedNote, Extended error = -1);

// The oriented area of the upper and lower sums' window: SimpsonIntegral to 3 decimals, and a small settled
// area taken again to a quarter unit of the tenth decimal so that it keeps its digits; `error` receives
// 0.25E-10 then, else -1 (OrientedAreaLines' unknown error).
SimpsonResult OrientedArea(const QString& formula, Extended from, Extended to, int steps, Extended& error,
                           const CalculationPoll& poll = {});

// ---- Integration methods, page I -----------------------------------------------------------------

// Simpson, rectangles (left ends) and trapezoid with exactly n steps; spikes beside poles add nothing. A
// node where f is undefined has no value to add: the methods that read it give none (the first such node
// is kept, and whether the left ends reach one).
struct MethodValues {
  Extended simpson = 0, rectangle = 0, trapezoid = 0;
  Extended size = 0;                      // the integral of |f| by the nodes' values, for rounding noise
  std::optional<Extended> undefinedNode;  // the first node where f is undefined
  bool rectangleUndefined = false;        // that node, or another, is a left end
};
std::optional<MethodValues> PageOneMethods(const QString& formula, Extended a, Extended b, int n,
                                           const CalculationPoll& poll = {});

// |v − reference| / |reference| · 100.
Extended RelativeError(Extended v, Extended reference);

// The reference of the relative errors: the integral of f over [a, b] by the rule of the explicit
// integrals, asked for 10 significant digits of `rough` (the integral to 4 decimals), so that the errors'
// 5 decimals in percent are right (beside an infinite value at an end it stops at about 9).
AreaIntegral MethodsReference(const QString& formula, Extended a, Extended b, Extended rough,
                              const CalculationPoll& poll = {});

// The check run's lines: the range and step count, an empty line, " Integral: " and the value (read as
// IntegralValueText reads a state other than settled); a small settled value, taken to a quarter unit of
// the tenth decimal, keeps the significant digits that leaves.
QStringList CheckRunLines(const QString& fromText, const QString& toText, int stepCount, Extended integral,
                          IntegralState state = IntegralState::Settled);
// The three method lines, each after a line " ", with their relative errors (none beside a divergent
// reference); a method that reads a node where f is undefined says so in place of its value.
QStringList MethodResultLines(const MethodValues& values, Extended reference,
                              IntegralState referenceState = IntegralState::Settled);

// ---- Integration methods, page II ----------------------------------------------------------------

// The items of the method boxes, in their order.
enum class TableMethod { UpperRectangles = 0, LowerRectangles = 1, Trapezoid = 2, Simpson = 3 };
inline constexpr std::array<int, 10> kMethodTableSteps = {2, 4, 10, 20, 50, 100, 200, 500, 1000, 2000};

Extended TableMethodValue(TableMethod method, const QString& formula, Extended a, Extended b, int n);
// The value text of a table line: 6 decimals, "Overflow" from 10000000. Given the integral of |f| (`size`),
// a small value keeps six significant digits unless it is rounding noise against that size.
QString TableValueText(Extended v, Extended size = 0);
// The step text of the table file: the count padded with blanks to four characters.
QString TableStepText(int n);

// One table: for each step count the line count + tab + value text, and the same as step and value
// texts; every value reads kIntegralNotDefinedText where f is undefined on a stretch of [a, b].
struct MethodTable {
  QStringList lines, stepTexts, valueTexts;
};
MethodTable MethodTableFor(TableMethod method, const QString& formula, Extended a, Extended b);

}  // namespace kv
