// The analysis of a function over a range: three scans for the roots of f, f' and f'', which give its
// zeros and poles, extrema and inflection points as list entries and point lists, and the analysis of
// one point (slope, tangent, curvature, centre of curvature).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "calculus/root_scan.h"
#include "core/numerics/difference_quotients.h"
#include "core/numerics/root_search.h"
#include "core/types.h"
#include "graph2d/function_marks.h"

namespace kv {

// The analysed function F; it reports a point where it is undefined through FormulaError.
using AnalysedFunction = RootFunction;

// F of a formula of x (evaluated in full precision).
AnalysedFunction FormulaFunction(const QString& formula);

// The function each scan searches: F itself (order 0), its first (1) or second (2) derivative as
// centred difference quotients, with steps 1e-6·max(1, |x|) and 1e-4·max(1, |x|)^(1/4). Undefined where
// an evaluation is.
Extended DerivativeSearchValue(const AnalysedFunction& f, int order, Extended x);

// f is even (odd) when f(-x) equals f(x) (-f(x)) to 1e-9 relative at every scan point of the range;
// a point where both are undefined is skipped, one where only one of them is makes f asymmetrical.
enum class SymmetryKind { Asymmetrical = 0, Even = 1, Odd = 2 };
// "Asymmetrical", "Even", "Odd".
QString SymmetryText(SymmetryKind kind);

// How a window lists what the scans find.
struct DerivativeScanOptions {
  // The differentiation window lists poles among the zeros; the rational functions window apart.
  bool polesWithZeros = true;
  bool symmetry = true;  // judge whether f is even or odd
  // The differentiation window never lists a minimum found by the curvature at
  // 9.31321e-11 ≤ x ≤ 9.31323e-11.
  bool skipMinimumArtefact = true;
  // Places where f has no value though it has one on both sides (the holes of a fraction whose common
  // factors were divided out): no zero, extremum or inflection point is listed there.
  std::vector<Extended> gaps;
  std::function<void(int order)> scanStarts;  // told before the scan of f (0), f' (1) and f'' (2)
};

struct DerivativeScanResult {
  QStringList zeroEntries;        // "   ( x / 0 )", and " Pole: x" when poles are listed with the zeros
  QStringList poleEntries;        // " Pole: x" when they are listed apart
  QStringList extremumEntries;    // "   Max  ( x / y )", "   Min  ( x / y )"
  QStringList inflectionEntries;  // "   ( x / y )"
  AnalysisPointLists points;
  QStringList zerosPolesX;  // the x of every zero entry (zeros and poles listed with them), in order
  SymmetryKind symmetry = SymmetryKind::Asymmetrical;
  int scansDone = 0;       // 3 when the three scans ran to their end
  bool Completed() const { return scansDone == 3; }
};

// The three scans of f, f' and f'' over from … to with the step h (Brent's search on every interval):
// a root beside which |F| grows without bound is a pole, one of f where |F| falls to 0 a zero (a jump
// is neither; see ScanZeros, which also finds the zeros where f touches 0), one of f' an extremum when F has a
// maximum or minimum shape there, one of f'' an inflection point when the curvature changes its sign.
// Every point is listed once; a pole is dropped when a zero or pole of the same x to 3 decimals is
// listed. A pole found by the scan of f' or f'' is placed where |F| is greatest within a few steps of
// their difference quotients, and dropped when a pole is listed within them. `poll` is asked before every interval; true stops the scans (the result keeps what they found).
DerivativeScanResult ScanDerivatives(const AnalysedFunction& f, Extended from, Extended to, Extended h,
                                     const DerivativeScanOptions& options = {}, const ScanPoll& poll = {});

// The list lines of empty results.
inline constexpr char kNoZerosText[] = "No zeros were found ";
inline constexpr char kNoExtremaText[] = "No extrema were found";
inline constexpr char kNoInflectionsText[] = "No inflection points were found ";
inline constexpr char kCalculationAbortedText[] = "Calculation aborted";
inline constexpr char kNotDefinedText[] = "not defined";
inline constexpr char kNotCertainText[] = "not certain";
// Behind a zero whose place the rounding of f leaves uncertain within the shown digits.
inline constexpr char kUncertainZeroNote[] = "   (not certain to the digits shown)";

// The analysis of one point x0 of F: the texts of its slope, tangent, curvature, kind of curvature and
// centre of curvature, from extrapolated difference quotients (EstimateDerivative). Where the quotients
// settle on no slope (an infinite slope, a cusp, a kink whose sides differ) slope and curvature read
// kNotDefinedText and the rest stays empty; where they settle on no curvature, the curvature reads it.
struct PointAnalysis {
  // Numbers are Fixed5SignificantText with no more digits than their estimated errors leave certain; a
  // value within its error reads 0.
  QString slope;          // f'(x0)
  QString tangent;        // "Y = m*X+n", "Y = m*X", "Y = n", "Y = 0"
  QString curvature;      // k = f'' / (1 + f'^2)^1.5
  QString curvatureKind;  // "concave" (k < 0), "convex" (k > 0), empty for a curvature of 0
  QString centre;         // "M ( xm / ym )", a single blank for a curvature of 0
};
// positionError: how far x0 may lie from the point meant (a found zero, extremum or inflection point): a
// slope that moving x0 that far takes to 0 reads 0, as at an extremum found to that accuracy.
// bound (optional): the error bound of f's values (FormulaValueErrorBound); where the quotients lie within
// it, slope and curvature read "not certain".
PointAnalysis AnalysePointOf(const AnalysedFunction& f, Extended x0, Extended positionError = 0,
                             const ValueErrorBound& bound = {});

// A pole's x as the point analysis shows it: FormatFixed5, or x rounded to four decimals where that has
// decimals.
QString PoleCoordinateText(Extended x);

}  // namespace kv
