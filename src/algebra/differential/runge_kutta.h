// The classical Runge-Kutta method of order 4, for the initial value problems of the differential
// equation windows, and the texts of their result rows. The rows keep their fixed places; each row
// interval is taken with the method's steps and then with twice as many, and so on, until two results
// agree to a thousandth of the 12th significant digit of the largest size the solution has had (so that
// the digits of later rows hold too); a tiny value is refined against its own size, so that a solution
// that passes through tiny values and grows again keeps its digits (a value small only by cancellation,
// below what the equation's decay can reach in the row, against the size it came from). A row that needs
// many of those steps, a fast oscillation and a stiff decay whose tiny values keep their digits are taken
// with the adaptive extrapolated midpoint rule; a stiff row, where those steps would be unstable, and a
// row they do not settle with adaptive, extrapolated linearly implicit Euler steps.
//
// The integrators know nothing of windows: the right-hand side is a callable that reports whether its
// value is defined, and every result row goes to a sink that returns false to stop the integration.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "core/types.h"

namespace kv {

// What one evaluation of a right-hand side gave.
enum class SlopeStatus { Ok, Undefined, Overflow };

// How an integration ended. Refused: the counts were out of range and nothing was computed.
// Undefined: the right-hand side had no value (or no finite one at a row's start).
// Unbounded: the solution grows without bound before the next row (the steps shrink to nothing while
// it grows); Unsettled: no refinement agreed to the shown digits.
// OutOfRange: the solution, finite, grows beyond what the numbers hold (about 1E4000); Unresolved: it
// grows or oscillates faster than steps of a representable size follow; TooMany: the calculation
// needed more evaluations than one Calculate may take (some ten seconds).
// A solution beyond ±1E20 is no end: its rows show " infinitely +" / " infinitely -".
enum class DEOutcome {
  Done, Stopped, Undefined, Overflow, Refused, Unbounded, Unsettled, OutOfRange, Unresolved, TooMany
};

// The evaluations of the right-hand side one calculation may take before it ends with TooMany (40
// million, some ten seconds); returns the budget it replaces. Tests lower it, so that a calculation that
// runs out costs them little.
long long SetDEEvaluationBudget(long long budget);

struct DEResult {
  DEOutcome outcome = DEOutcome::Done;
  Extended at = 0;  // the x where an undefined value, an overflow, a blow-up or doubt ended the integration
  int rows = 0;     // rows handed to the sink
};

// Largest order, equation count and point count the higher-order and system integrators take.
inline constexpr int kMaxDEOrder = 9;
inline constexpr int kMaxDEPoints = 2048;

// f(x, y) for y' = f(x, y).
using FirstOrderSlope = std::function<SlopeStatus(Extended x, Extended y, Extended& slope)>;
// The right-hand side that gets the whole state z: the highest derivative (higher order) or the
// derivative of equation k (systems).
using StateSlope = std::function<SlopeStatus(Extended x, std::span<const Extended> z, Extended& slope)>;
using SystemSlope =
    std::function<SlopeStatus(int equation, Extended x, std::span<const Extended> z, Extended& slope)>;
// Receives row x and the state there; false stops the integration.
using DERowSink = std::function<bool(Extended x, std::span<const Extended> z)>;
// Called now and then inside a long row interval with the x reached; false stops the integration.
using DEPoll = std::function<bool(Extended x)>;

// While a sink receives a row: the state of the second, independent integration at the same x (each row
// is taken twice); their difference is the row's error estimate. Where they agree more closely than the
// row was refined to, a state that far from the first instead. Empty outside a sink call.
std::span<const Extended> DERowCheck();

// y' = f(x, y), y(a) = y0 on [a, b] with rows h = (b - a)/n apart: the n + 1 rows x = a, a + h, ..., b
// (one step a row interval, refined).
// n must be at least 1.
DEResult RungeKuttaFirstOrder(Extended a, Extended b, int n, Extended y0, const FirstOrderSlope& f,
                              const DERowSink& sink, const DEPoll& poll = {});

// y^(order) = f(x, y, y', ..., y^(order-1)) with the start vector z0 (order values) on [a, b]: N rows
// at x = a + i(b - a)/(N - 1), M classical steps between two rows (refined). N = 1 gives the single row x = a.
// Refused unless 1 <= order <= 9, M >= 1 and 1 <= N <= 2048.
DEResult RungeKuttaHigherOrder(int order, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                               const StateSlope& f, const DERowSink& sink, const DEPoll& poll = {});

// z_k' = f(k, x, z), k < n, with the same rows and sub-steps. Refused unless 1 <= n <= 9, M >= 1 and
// 1 <= N <= 2048.
DEResult RungeKuttaSystem(int n, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                          const SystemSlope& f, const DERowSink& sink, const DEPoll& poll = {});

// The texts of the result rows.
namespace DERowTexts {
// Fixed point with 12 significant digits and 5 decimals, the decimals beyond the 12 digits left off
// (no padded zeros; exponent form beyond 12 integer digits).
QString Fixed(Extended v);
// The shown value: " infinitely +" above 1E20 or for a value that is no number, " infinitely -"
// below -1E20, else Fixed(v). A value that is not 0 but below 0.01, where the five decimals hold fewer
// than four significant digits, keeps the significant digits on which it and `check`, the row's second
// integration, agree (up to six: 0.000544789, not 0.00054; 2.2E-13 where e^(100 sin x) is that small),
// and Fixed(v) where they agree on none or no check is given.
QString Shown(Extended v, Extended check = Extended(__builtin_nanl("")));
// " x<tab>y" of a first-order row; the rows' x is Fixed(x), with its significant digits below 0.01.
QString FirstOrderRow(Extended x, Extended y, Extended yCheck = Extended(__builtin_nanl("")));
// " x<tab>y<tab>y'" of a second-order row; the last column stays empty unless withDerivative.
QString SecondOrderRow(Extended x, Extended y, Extended dy, bool withDerivative, std::span<const Extended> check = {});
// "x<tab>y1[<tab>y2[<tab>y3]]" of a system row with `count` shown components.
QString SystemRow(Extended x, std::span<const Extended> y, int count, std::span<const Extended> check = {});
// The line that ends a list where the right-hand side had no value.
QString NotDefinedLine(Extended x);
// The lines that end a list where the solution grows without bound before x, or is not certain there.
QString UnboundedLine(Extended x);
QString UnsettledLine(Extended x);
// The lines that end a list where the solution leaves the number range before x, or changes too fast
// for the steps.
QString OutOfRangeLine(Extended x);
QString UnresolvedLine(Extended x);
// The line that ends a list where the calculation needed too many steps before x.
QString TooManyLine(Extended x);
// The line that stands at the end of the list while a long row interval is being calculated.
QString ProgressLine(Extended x);
}  // namespace DERowTexts

}  // namespace kv
