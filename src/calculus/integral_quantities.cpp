#include "calculus/integral_quantities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "core/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr int kMaxDoublings = 16;    // the step count grows to 16 times the count asked for at most
constexpr std::size_t kChunk = 4096;  // nodes evaluated between two polls

// 5-point Gauss-Legendre on [-1, 1].
constexpr std::array<Extended, 5> kGaussX = {-0.906179845938663992797626878299392965L,
                                             -0.538469310105683091036314420700208805L, 0.0L,
                                             0.538469310105683091036314420700208805L,
                                             0.906179845938663992797626878299392965L};
constexpr std::array<Extended, 5> kGaussW = {0.236926885056189087514264040719917363L,
                                             0.478628670499366468041291514835638192L,
                                             0.568888888888888888888888888888888889L,
                                             0.478628670499366468041291514835638192L,
                                             0.236926885056189087514264040719917363L};

Extended Tolerance(int decimals) { return 0.25L * std::pow(10.0L, -decimals); }

// The nodes a + i h, i = 0 .. m, computed fresh so that no rounding accumulates.
struct Grid {
  Extended a = 0, h = 0;
  int m = 0;
  std::vector<Extended> x;
  Grid(Extended from, Extended to, int steps) : a(from), h(std::fabs(to - from) / steps), m(steps), x(std::size_t(steps) + 1) {
    for (int i = 0; i <= m; ++i) x[std::size_t(i)] = a + i * h;
    x.back() = a + m * h;
  }
};

// The values of one formula, polled between chunks; false when the poll stopped it.
bool Evaluate(const FormulaValues& values, const QString& formula, std::span<const Extended> x,
              std::span<Extended> y, std::span<std::uint8_t> undefined, const CalculationPoll& poll) {
  for (std::size_t start = 0; start < x.size(); start += kChunk) {
    if (poll && poll()) return false;
    const std::size_t count = std::min(kChunk, x.size() - start);
    values(formula, x.subspan(start, count), y.subspan(start, count), undefined.subspan(start, count));
  }
  return true;
}

// A formula's values and centred slopes at the nodes.
struct TermNodes {
  std::vector<Extended> y, d;
  std::vector<std::uint8_t> undefined;
};

bool EvaluateTerm(const FormulaValues& values, const QString& formula, const Grid& grid, TermNodes& out,
                  const CalculationPoll& poll) {
  const std::size_t count = grid.x.size();
  out.y.assign(count, 0);
  out.d.assign(count, 0);
  out.undefined.assign(count, 0);
  std::vector<Extended> shifted(count), above(count), below(count);
  std::vector<std::uint8_t> scratch(count);
  if (!Evaluate(values, formula, grid.x, out.y, out.undefined, poll)) return false;
  for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] + kDerivativeStep;
  if (!Evaluate(values, formula, shifted, above, scratch, poll)) return false;
  for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] - kDerivativeStep;
  if (!Evaluate(values, formula, shifted, below, scratch, poll)) return false;
  for (std::size_t i = 0; i < count; ++i) out.d[i] = (above[i] - below[i]) / (2 * kDerivativeStep);
  return true;
}

// One formula at one point, through the same evaluator.
struct PointTerm {
  const FormulaValues* values;
  QString formula;
  Extended Value(Extended x) const {
    Extended y = 0;
    std::uint8_t undefined = 0;
    (*values)(formula, std::span<const Extended>(&x, 1), std::span<Extended>(&y, 1),
              std::span<std::uint8_t>(&undefined, 1));
    return y;
  }
  Extended Slope(Extended x) const { return (Value(x + kDerivativeStep) - Value(x - kDerivativeStep)) / (2 * kDerivativeStep); }
};

// Weight 1, 4, 2, ..., 4, 1 of node i of m.
int SimpsonWeight(int i, int m) { return i == 0 || i == m ? 1 : (i % 2 ? 4 : 2); }

// Simpson over the nodes 0 .. m with step h; a dropped node adds nothing.
Extended Simpson(std::span<const Extended> g, const std::vector<std::uint8_t>& dropped, int m, Extended h, int stride = 1) {
  Extended sum = 0;
  for (int i = 0; i <= m; ++i) {
    const std::size_t node = std::size_t(i) * std::size_t(stride);
    if (!dropped[node]) sum += SimpsonWeight(i, m) * g[node];
  }
  return h * sum / 3;
}

// Simpson on all nodes and on every second node agree to the tolerance for every integrand. An odd half
// count compares the part that both rules cover.
bool Converged(const std::vector<std::vector<Extended>>& integrands, const std::vector<std::uint8_t>& dropped, int m,
               Extended h, Extended tolerance) {
  const int covered = m / 4 * 4;
  if (covered < 4) return false;
  for (const std::vector<Extended>& g : integrands) {
    const Extended all = Simpson(g, dropped, covered, h);
    const Extended half = Simpson(g, dropped, covered / 2, 2 * h, 2);
    if (!std::isfinite(all) || !std::isfinite(half)) return true;  // shown as OVERFLOW whatever the count
    if (std::fabs(all - half) > tolerance) return false;
  }
  return true;
}

// The integral of |G| over [a, b] by 5-point Gauss-Legendre.
Extended GaussAbs(const std::function<Extended(Extended)>& G, Extended a, Extended b) {
  const Extended half = (b - a) / 2, middle = (a + b) / 2;
  Extended sum = 0;
  for (std::size_t k = 0; k < kGaussX.size(); ++k) sum += kGaussW[k] * std::fabs(G(middle + half * kGaussX[k]));
  return half * sum;
}

// The integral of |G| over the nodes: Simpson on double strips where G keeps its sign (or a node was
// dropped), Gauss-Legendre on the pieces between the zeros elsewhere.
Extended AbsIntegral(std::span<const Extended> g, const std::function<Extended(Extended)>& G,
                     const std::vector<std::uint8_t>& dropped, const Grid& grid) {
  const Extended h = grid.h;
  Extended sum = 0;
  for (int k = 0; k + 2 <= grid.m; k += 2) {
    const std::size_t i = std::size_t(k);
    const bool anyDropped = dropped[i] || dropped[i + 1] || dropped[i + 2];
    const bool nonNegative = g[i] >= 0 && g[i + 1] >= 0 && g[i + 2] >= 0;
    const bool nonPositive = g[i] <= 0 && g[i + 1] <= 0 && g[i + 2] <= 0;
    if (anyDropped || nonNegative || nonPositive) {
      Extended part = 0;
      for (std::size_t j = i; j <= i + 2; ++j)
        if (!dropped[j]) part += (j == i + 1 ? 4 : 1) * std::fabs(g[j]);
      sum += h * part / 3;
      continue;
    }
    for (std::size_t j = i; j < i + 2; ++j) {
      const Extended x0 = grid.x[j], x1 = grid.x[j + 1];
      if (g[j] * g[j + 1] < 0) {
        const Extended r = RefineZero(G, x0, g[j], x1, g[j + 1]);
        sum += GaussAbs(G, x0, r) + GaussAbs(G, r, x1);
      } else {
        sum += GaussAbs(G, x0, x1);
      }
    }
  }
  return sum;
}

void MarkJumps(std::span<const Extended> values, std::vector<std::uint8_t>& dropped) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (JumpNode(values, i)) dropped[i] = 1;
}

bool ChangesSign(std::span<const Extended> values) {
  bool below = false, above = false;
  for (Extended v : values) {
    below = below || v < 0;
    above = above || v > 0;
  }
  return below && above;
}

int EvenSteps(int steps) {
  if (steps % 2) --steps;
  return std::max(steps, 2);
}

QString FixedValue(Extended v) { return FixedText(v, 3, 15); }

CalculationStepHook& StepHook() {
  static CalculationStepHook hook;
  return hook;
}

}  // namespace

CalculationStepHook SetCalculationStepHook(CalculationStepHook hook) {
  CalculationStepHook old = std::move(StepHook());
  StepHook() = std::move(hook);
  return old;
}

void RunCalculationStepHook() {
  // A copy, so the hook may replace itself while it runs.
  const CalculationStepHook hook = StepHook();
  if (hook) hook();
}

FormulaValues StandardFormulaValues() {
  return [](const QString& formula, std::span<const Extended> x, std::span<Extended> y,
            std::span<std::uint8_t> undefined) {
    const bool errorBefore = FormulaError;
    EvaluateFormulaMany(formula, 0, x, y, undefined);
    FormulaError = errorBefore;
  };
}

Extended RefineZero(const std::function<Extended(Extended)>& f, Extended a, Extended fa, Extended b, Extended fb,
                    Extended tolerance) {
  if (fa == 0) return a;
  if (fb == 0) return b;
  if ((fa > 0) == (fb > 0)) return std::fabs(fa) < std::fabs(fb) ? a : b;
  Extended c = a, fc = fa, d = b - a, e = d;
  for (int iteration = 0; iteration < 200; ++iteration) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const Extended tol = 2 * std::numeric_limits<Extended>::epsilon() * std::fabs(b) + tolerance / 2;
    const Extended m = (c - b) / 2;
    if (std::fabs(m) <= tol || fb == 0) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      const Extended s = fb / fa;
      Extended p, q;
      if (a == c) {
        p = 2 * m * s;
        q = 1 - s;
      } else {
        const Extended qa = fa / fc, r = fb / fc;
        p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = m;
      }
    } else {
      d = e = m;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
    fb = f(b);
    if (!std::isfinite(fb)) return b;
  }
  return b;
}

bool JumpNode(std::span<const Extended> values, std::size_t i) {
  if (i >= values.size() || values.size() < 2) return false;
  const Extended v = std::fabs(values[i]);
  if (i > 0 && !(v > 1000 * std::fabs(values[i - 1]))) return false;
  if (i + 1 < values.size() && !(v > 1000 * std::fabs(values[i + 1]))) return false;
  return true;
}

SimpsonResult SimpsonIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                              const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  SimpsonResult result;
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(decimals);
  for (int m = n;; m *= 2) {
    const Grid grid(from, to, m);
    std::vector<Extended> y(grid.x.size());
    std::vector<std::uint8_t> undefined(grid.x.size());
    if (!Evaluate(values, formula, grid.x, y, undefined, poll)) {
      result.aborted = true;
      return result;
    }
    if (m == n) {
      result.undefinedCount = int(std::count(undefined.begin(), undefined.end(), std::uint8_t(1)));
      for (std::size_t i = 0; i < y.size(); ++i) {
        result.negative = result.negative || y[i] < 0;
        if (i > 0) result.signChange = result.signChange || (y[i - 1] < 0 && y[i] > 0) || (y[i - 1] > 0 && y[i] < 0);
      }
    }
    std::vector<std::uint8_t> dropped(grid.x.size());
    MarkJumps(y, dropped);
    result.value = Simpson(y, dropped, m, grid.h);
    result.steps = m;
    if (m >= kMaxDoublings * n || Converged({y}, dropped, m, grid.h, tolerance)) break;
  }
  return result;
}

// ---- Functions of x ------------------------------------------------------------------------------

std::optional<ExplicitIntegrals> CalculateExplicitIntegrals(const QString& f1In, const QString& f2In, Extended from,
                                                            Extended to, int steps, const CalculationPoll& poll,
                                                            const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  ExplicitIntegrals r;
  r.twoFunctions = !f1In.trimmed().isEmpty() && !f2In.trimmed().isEmpty();
  const QString f1 = r.twoFunctions || !f1In.trimmed().isEmpty() ? f1In.trimmed() : f2In.trimmed();
  const QString f2 = f2In.trimmed();
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(3);
  const PointTerm p1{&values, f1}, p2{&values, f2};

  TermNodes t1, t2;
  std::vector<std::uint8_t> dropped;
  std::vector<std::vector<Extended>> smooth;
  Grid grid(from, to, n);
  for (int m = n;; m *= 2) {
    grid = Grid(from, to, m);
    if (!EvaluateTerm(values, f1, grid, t1, poll)) return std::nullopt;
    if (r.twoFunctions && !EvaluateTerm(values, f2, grid, t2, poll)) return std::nullopt;
    const std::size_t count = grid.x.size();
    dropped.assign(count, 0);
    MarkJumps(t1.y, dropped);
    if (r.twoFunctions) MarkJumps(t2.y, dropped);
    smooth.assign(7, std::vector<Extended>(count));
    for (std::size_t i = 0; i < count; ++i) {
      const Extended x = grid.x[i];
      const Extended y1 = t1.y[i], d1 = t1.d[i];
      if (!r.twoFunctions) {
        smooth[0][i] = y1;
        smooth[1][i] = kPi * y1 * y1;
        smooth[2][i] = kPi * x * x * d1;
        smooth[3][i] = std::sqrt(1 + d1 * d1);
        smooth[4][i] = 2 * kPi * y1 * smooth[3][i];
        smooth[5][i] = y1 * y1 / 2;
        smooth[6][i] = x * y1;
      } else {
        const Extended y2 = t2.y[i], d2 = t2.d[i];
        smooth[0][i] = y1 - y2;
        smooth[1][i] = kPi * (y2 * y2 - y1 * y1);
        smooth[2][i] = kPi * x * x * (d1 - d2);
        smooth[3][i] = std::sqrt(1 + d1 * d1);
        smooth[4][i] = std::sqrt(1 + d2 * d2);
        smooth[5][i] = y1 * y1 / 2 - y2 * y2 / 2;
        smooth[6][i] = x * y1 - x * y2;
      }
    }
    r.steps = m;
    if (m >= kMaxDoublings * n || Converged(smooth, dropped, m, grid.h, tolerance)) break;
  }
  if (poll && poll()) return std::nullopt;

  const auto S = [&](int k) { return Simpson(smooth[std::size_t(k)], dropped, grid.m, grid.h); };
  bool signChange = ChangesSign(t1.y);
  if (!r.twoFunctions) {
    r.areaOriented = S(0);
    r.areaAbsolute = AbsIntegral(smooth[0], [&](Extended x) { return p1.Value(x); }, dropped, grid);
    r.volumeX = S(1);
    r.volumeY = AbsIntegral(smooth[2], [&](Extended x) { return kPi * x * x * p1.Slope(x); }, dropped, grid);
    r.length1 = S(3);
    r.surface = AbsIntegral(
        smooth[4],
        [&](Extended x) {
          const Extended d = p1.Slope(x);
          return 2 * kPi * p1.Value(x) * std::sqrt(1 + d * d);
        },
        dropped, grid);
    r.momentX = S(5);
    r.momentY = S(6);
  } else {
    signChange = signChange || ChangesSign(t2.y);
    r.areaOriented = S(0);
    r.areaAbsolute = AbsIntegral(smooth[0], [&](Extended x) { return p1.Value(x) - p2.Value(x); }, dropped, grid);
    r.volumeX = AbsIntegral(
        smooth[1],
        [&](Extended x) {
          const Extended a = p1.Value(x), b = p2.Value(x);
          return kPi * (b * b - a * a);
        },
        dropped, grid);
    r.volumeY = AbsIntegral(smooth[2], [&](Extended x) { return kPi * x * x * (p1.Slope(x) - p2.Slope(x)); }, dropped,
                            grid);
    r.length1 = S(3);
    r.length2 = S(4);
    r.momentX = S(5);
    r.momentY = S(6);
  }
  const Extended xs = r.momentY / r.areaOriented, ys = r.momentX / r.areaOriented;
  r.centreShown = !signChange && r.areaOriented != 0 && std::isfinite(xs) && std::isfinite(ys);
  if (r.centreShown) {
    r.centreX = xs;
    r.centreY = ys;
  }
  return r;
}

QString IntegralValueText(Extended v, Extended limit) {
  if (!std::isfinite(v) || std::fabs(v) >= limit) return QStringLiteral("OVERFLOW");
  return FixedValue(v);
}

QStringList ExplicitResultLines(const ExplicitIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const auto line = [&tab](const QString& label, Extended v, Extended limit) {
    return label + tab + IntegralValueText(v, limit);
  };
  QStringList lines;
  lines << QStringLiteral(" Integration from x1 = ") + fromText + QStringLiteral("   to   x2 = ") + toText << QString()
        << rule;
  const bool areaOverflow = !std::isfinite(r.areaAbsolute) || std::fabs(r.areaAbsolute) >= 120000;
  if (areaOverflow)
    lines << (r.twoFunctions ? QStringLiteral(" Absolute content of the area A(a): ")
                             : QStringLiteral(" Absolute content of the area A(a):")) +
                 tab + QStringLiteral("OVERFLOW");
  else
    lines << line(r.twoFunctions ? QStringLiteral(" Absolute content of the area  A(a): ")
                                 : QStringLiteral(" Absolute content of the area A(a): "),
                  r.areaAbsolute, 120000);
  lines << line(QStringLiteral(" Oriented content of the area A(o): "), r.areaOriented, 120000);
  lines << rule << QString();
  lines << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX, 100000)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY, 100000) << QString();
  if (!r.twoFunctions) {
    lines << line(QStringLiteral(" Length of curve of function s: "), r.length1, 100000) << QString()
          << line(QStringLiteral(" Surface area of bodies A(x): "), r.surface, 100000) << QString();
  } else {
    lines << line(QStringLiteral(" Length of curve of function f1(x) s1: "), r.length1, 100000)
          << line(QStringLiteral(" Length of curve of function f2(x) s2: "), r.length2, 100000) << QString();
  }
  lines << line(QStringLiteral(" First moment of mass M(x): "), r.momentX, 100000)
        << line(QStringLiteral(" First moment of mass M(y): "), r.momentY, 100000) << QString();
  if (r.centreShown) {
    if (std::fabs(r.centreX) >= 100000 || std::fabs(r.centreY) >= 100000)
      lines << (r.twoFunctions ? QStringLiteral(" Centre of mass : S") : QStringLiteral(" Centre of mass S : ")) + tab +
                   QStringLiteral("OVERFLOW");
    else
      lines << QStringLiteral(" Centre of mass S : ") + tab + QStringLiteral("(") + FixedValue(r.centreX) +
                   QStringLiteral("/") + FixedValue(r.centreY) + QStringLiteral(")");
  }
  return lines;
}

// ---- Polar curves --------------------------------------------------------------------------------

std::optional<PolarIntegrals> CalculatePolarIntegrals(const QString& formula, Extended from, Extended to, int steps,
                                                      const CalculationPoll& poll, const FormulaValues& valuesIn) {
  const FormulaValues values = valuesIn ? valuesIn : StandardFormulaValues();
  PolarIntegrals r;
  const int n = EvenSteps(steps);
  const Extended tolerance = Tolerance(3);
  const QString f = formula.trimmed();
  const PointTerm radius{&values, f};
  // x and y of the curve at w, with their centred slopes.
  struct Point {
    Extended x, y, dx, dy;
  };
  const auto at = [&radius](Extended w) {
    const auto xy = [&radius](Extended v, Extended& x, Extended& y) {
      const Extended rv = radius.Value(v);
      x = rv * std::cos(v);
      y = rv * std::sin(v);
    };
    Point p{};
    Extended xa, ya, xb, yb;
    xy(w, p.x, p.y);
    xy(w + kDerivativeStep, xa, ya);
    xy(w - kDerivativeStep, xb, yb);
    p.dx = (xa - xb) / (2 * kDerivativeStep);
    p.dy = (ya - yb) / (2 * kDerivativeStep);
    return p;
  };

  TermNodes t;
  std::vector<Extended> xs, ys;
  std::vector<std::uint8_t> dropped;
  std::vector<std::vector<Extended>> smooth;
  Grid grid(from, to, n);
  for (int m = n;; m *= 2) {
    grid = Grid(from, to, m);
    const std::size_t count = grid.x.size();
    std::vector<Extended> ra(count), rb(count), shifted(count);
    std::vector<std::uint8_t> scratch(count);
    t.y.assign(count, 0);
    t.undefined.assign(count, 0);
    if (!Evaluate(values, f, grid.x, t.y, t.undefined, poll)) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] + kDerivativeStep;
    if (!Evaluate(values, f, shifted, ra, scratch, poll)) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) shifted[i] = grid.x[i] - kDerivativeStep;
    if (!Evaluate(values, f, shifted, rb, scratch, poll)) return std::nullopt;
    xs.assign(count, 0);
    ys.assign(count, 0);
    smooth.assign(5, std::vector<Extended>(count));
    for (std::size_t i = 0; i < count; ++i) {
      const Extended w = grid.x[i], wa = w + kDerivativeStep, wb = w - kDerivativeStep;
      xs[i] = t.y[i] * std::cos(w);
      ys[i] = t.y[i] * std::sin(w);
      const Extended dx = (ra[i] * std::cos(wa) - rb[i] * std::cos(wb)) / (2 * kDerivativeStep);
      const Extended dy = (ra[i] * std::sin(wa) - rb[i] * std::sin(wb)) / (2 * kDerivativeStep);
      const Extended speed = std::sqrt(dx * dx + dy * dy);
      smooth[0][i] = (xs[i] * xs[i] + ys[i] * ys[i]) / 2;
      smooth[1][i] = kPi * ys[i] * ys[i] * dx;
      smooth[2][i] = kPi * xs[i] * xs[i] * dy;
      smooth[3][i] = speed;
      smooth[4][i] = 2 * kPi * ys[i] * speed;
    }
    dropped.assign(count, 0);
    MarkJumps(xs, dropped);
    MarkJumps(ys, dropped);
    r.steps = m;
    if (m >= kMaxDoublings * n || Converged(smooth, dropped, m, grid.h, tolerance)) break;
  }
  if (poll && poll()) return std::nullopt;
  r.area = Simpson(smooth[0], dropped, grid.m, grid.h);
  r.volumeX = AbsIntegral(
      smooth[1],
      [&](Extended w) {
        const Point p = at(w);
        return kPi * p.y * p.y * p.dx;
      },
      dropped, grid);
  r.volumeY = AbsIntegral(
      smooth[2],
      [&](Extended w) {
        const Point p = at(w);
        return kPi * p.x * p.x * p.dy;
      },
      dropped, grid);
  r.length = Simpson(smooth[3], dropped, grid.m, grid.h);
  r.surface = AbsIntegral(
      smooth[4],
      [&](Extended w) {
        const Point p = at(w);
        return 2 * kPi * p.y * std::sqrt(p.dx * p.dx + p.dy * p.dy);
      },
      dropped, grid);
  return r;
}

QStringList PolarResultLines(const PolarIntegrals& r, const QString& fromText, const QString& toText) {
  const QString rule(171, QLatin1Char('-'));
  const QString tab(QLatin1Char('\t'));
  const auto line = [&tab](const QString& label, Extended v) { return label + tab + IntegralValueText(v, 100000); };
  QStringList lines;
  lines << QStringLiteral(" Integration from w1 = ") + fromText + QStringLiteral(" to w2 = ") + toText << QString()
        << rule << line(QStringLiteral(" Area A: "), r.area) << rule << QString()
        << line(QStringLiteral(" Vol. of rotation around x-axis V(x): "), r.volumeX)
        << line(QStringLiteral(" Vol. of rotation around y-axis V(y): "), r.volumeY) << QString()
        << line(QStringLiteral(" Length of curve of function s: "), r.length) << QString()
        << line(QStringLiteral(" Surface area A(x): "), r.surface) << QString();
  return lines;
}

}  // namespace kv
