#include "algebra/equations/polynomial_roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

Extended MonicCubicValue(Extended c2, Extended c1, Extended c0, Extended x) { return x * x * x + c2 * x * x + c1 * x + c0; }

bool IsPositiveValue(Extended v) { return v > 0; }

}  // namespace

QuadraticRoots SolveQuadratic(Extended p, Extended q) {
  const Extended d = p * p - 4 * q;
  const Extended m = -p / 2;
  QuadraticRoots r;
  if (d < 0) {
    r.root1 = r.root2 = m;
    r.imag = std::sqrt(-d) / 2;
  } else if (d == 0) {
    r.root1 = r.root2 = m;
  } else {
    // The root of the larger magnitude from the formula, the other as q over it: m ∓ s cancels to a
    // few digits when |q| is small beside p² (x² − 10000x + 0.001 has the root 1E-7).
    const Extended s = std::sqrt(d) / 2;
    if (m >= 0) {
      r.root1 = m + s;
      r.root2 = q / r.root1;
    } else {
      r.root2 = m - s;
      r.root1 = q / r.root2;
    }
  }
  return r;
}

Extended CubicBisectionRoot(Extended c2, Extended c1, Extended c0, Extended bound) {
  if (c0 == 0) return 0;
  const Extended m = std::max({std::fabs(c0), std::fabs(c1), std::fabs(c2), std::fabs(bound)});
  Extended lo = c0 < 0 ? 0 : -m - 1;
  Extended hi = c0 < 0 ? m + 1 : 0;
  Extended fLo = MonicCubicValue(c2, c1, c0, lo);
  if (fLo == 0) return lo;
  if (MonicCubicValue(c2, c1, c0, hi) == 0) return hi;
  // Each step halves the bracket; the loop ends once no number lies between its ends.
  for (int step = 0; step < 20000; ++step) {
    const Extended mid = (lo + hi) / 2;
    if (mid == lo || mid == hi) return mid;
    const Extended fMid = MonicCubicValue(c2, c1, c0, mid);
    if (fMid == 0) return mid;
    if (IsPositiveValue(fLo) == IsPositiveValue(fMid)) {
      lo = mid;
      fLo = fMid;
    } else {
      hi = mid;
    }
  }
  return (lo + hi) / 2;
}

CubicRoots SolveCubic(Extended c2, Extended c1, Extended c0, Extended bound) {
  CubicRoots r;
  r.real = CubicBisectionRoot(c2, c1, c0, bound);
  r.rest = SolveQuadratic(c2 + r.real, c2 * r.real + c1 + r.real * r.real);
  return r;
}

QuarticRoots SolveQuartic(Extended B, Extended C, Extended D, Extended E) {
  const Extended p = C - 3 * B * B / 8;
  const Extended q = D - B * C / 2 + B * B * B / 8;
  const Extended r = E - B * D / 4 + B * B * C / 16 - 3 * B * B * B * B / 256;
  const Extended k2 = p / 2, k1 = (p * p - 4 * r) / 16, k0 = -q * q / 64;
  Extended z;
  if (q == 0 && k1 < 0)
    z = SolveQuadratic(k2, k1).root1;
  else
    z = CubicBisectionRoot(k2, k1, k0, 0);
  const Extended m = std::sqrt(z);
  Extended P, Q;
  if (m == 0) {
    P = p;
    Q = std::sqrt(p * p - 4 * r);
  } else {
    P = p + 4 * z;
    Q = q / (2 * m);
  }
  QuarticRoots roots;
  roots.second34 = SolveQuadratic(2 * m, (P - Q) / 2);
  roots.first12 = SolveQuadratic(-2 * m, (P + Q) / 2);
  for (QuadraticRoots* pair : {&roots.first12, &roots.second34}) {
    pair->root1 -= B / 4;
    pair->root2 -= B / 4;
  }
  return roots;
}

namespace {

// The equation's coefficients, highest power first (a x⁴ + b x³ + c x² + d x + e).
using Coefficients = std::array<Extended, 5>;

Extended PolynomialValue(const Coefficients& k, Extended x) {
  return (((k[0] * x + k[1]) * x + k[2]) * x + k[3]) * x + k[4];
}

Extended PolynomialSlope(const Coefficients& k, Extended x) {
  return ((4 * k[0] * x + 3 * k[1]) * x + 2 * k[2]) * x + k[3];
}

// Newton steps on the equation itself, while they make its value smaller: a root of degree 3 or 4 comes
// from a deflated or resolvent quadratic and carries the rounding of the larger roots.
Extended PolishedRoot(const Coefficients& k, Extended x) {
  Extended value = PolynomialValue(k, x);
  for (int step = 0; step < 8 && value != 0; ++step) {
    const Extended slope = PolynomialSlope(k, x);
    if (slope == 0 || !std::isfinite(slope)) break;
    const Extended next = x - value / slope;
    const Extended nextValue = PolynomialValue(k, next);
    if (!(std::fabs(nextValue) < std::fabs(value))) break;
    x = next;
    value = nextValue;
  }
  return x;
}

// A small root that fixed decimals would show as 0 is a root of its own where the equation changes sign
// within a millionth of it on either side; otherwise it may be the rounding of a root at 0.
bool SimpleRootNearZero(const Coefficients& k, Extended x) {
  const Extended below = PolynomialValue(k, x * (1 - 1e-6L)), above = PolynomialValue(k, x * (1 + 1e-6L));
  return (below < 0 && above > 0) || (below > 0 && above < 0);
}

// Adds the lines of a pair numbered `first` and `first` + 1. An imaginary part that shows as 0 at five
// decimals and is small beside the pair's real part and beside `scale`, the largest magnitude among all
// roots, is the rounding of a double real root; a pair of small roots keeps its imaginary part
// (x² + 1E-10 has the roots ±j·0.00001).
void AddRootPair(PolynomialSolution& s, int first, const QuadraticRoots& pair, const Coefficients& k, Extended scale);

Extended LargestMagnitude(std::initializer_list<QuadraticRoots> pairs, Extended real = 0) {
  Extended m = std::fabs(real);
  for (const QuadraticRoots& pair : pairs)
    m = std::max({m, std::hypot(pair.root1, pair.imag), std::hypot(pair.root2, pair.imag)});
  return m;
}

void AddRealRoot(PolynomialSolution& s, int number, Extended x, const Coefficients& k) {
  x += 0.0L;  // no "-0"
  // A root of the quadratic is exact to its own digits however small (it is q over the other root). A
  // root of degree 3 or 4 that five decimals show as 0 is polished on the equation and keeps its digits
  // where the equation changes sign across it; the other roots stay as the method gives them, so that
  // the copies of a multiple root keep their balance.
  bool significant = s.degree == 2;
  // Below 0.01 five decimals hold fewer than four significant digits.
  if (!significant && x != 0 && std::fabs(x) < 0.01L) {
    const Extended polished = PolishedRoot(k, x) + 0.0L;
    if (polished != 0 && SimpleRootNearZero(k, polished)) {
      x = polished;
      significant = true;
    }
  }
  s.lines << QStringLiteral("X%1 := ").arg(number) + (significant ? Fixed5SignificantText(x) : FormatFixed5(x));
  s.realRootValues << ShortText(x, 15);
  s.realRootNumbers << QString::number(s.lines.size());
  s.roots.emplace_back(x, 0);
}

void AddRootPair(PolynomialSolution& s, int first, const QuadraticRoots& pair, const Coefficients& k, Extended scale) {
  const bool rounding = FormatFixed5(pair.imag) == u"0" && pair.imag <= 1e-4L * std::fabs(pair.root1) + 1e-7L * scale;
  if (pair.imag == 0 || rounding) {
    AddRealRoot(s, first, pair.root1, k);
    AddRealRoot(s, first + 1, pair.root2, k);
    return;
  }
  const Extended re = pair.root1 + 0.0L;
  // The quadratic's pair -b/2a ± j·√(−D)/2a is exact to its digits however small; the pairs of degree 3
  // and 4 keep the method's five decimals. A real part far below the imaginary one is the rounding of 0.
  const bool realIsRounding = std::fabs(re) <= 1e-12L * pair.imag;
  const QString reText = realIsRounding ? QStringLiteral("0") : s.degree == 2 ? Fixed5SignificantText(re) : FormatFixed5(re);
  const QString imagText = s.degree == 2 ? Fixed5SignificantText(pair.imag) : FormatFixed5(pair.imag);
  s.lines << QStringLiteral("X%1 := ").arg(first) + reText + QStringLiteral(" + j ") + imagText;
  s.lines << QStringLiteral("X%1 := ").arg(first + 1) + reText + QStringLiteral(" - j ") + imagText;
  s.roots.emplace_back(re, pair.imag);
  s.roots.emplace_back(re, -pair.imag);
}

}  // namespace

PolynomialSolution SolveEquation(const std::array<double, 5>& k) {
  const Extended a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
  const Coefficients equation{a, b, c, d, e};
  PolynomialSolution s;
  if (a != 0) {
    s.degree = 4;
    const QuarticRoots r = SolveQuartic(b / a, c / a, d / a, e / a);
    const Extended scale = LargestMagnitude({r.first12, r.second34});
    AddRootPair(s, 1, r.first12, equation, scale);
    AddRootPair(s, 3, r.second34, equation, scale);
  } else if (b != 0) {
    s.degree = 3;
    const CubicRoots r = SolveCubic(c / b, d / b, e / b, b);
    AddRealRoot(s, 1, r.real, equation);
    AddRootPair(s, 2, r.rest, equation, LargestMagnitude({r.rest}, r.real));
  } else if (c != 0) {
    s.degree = 2;
    const QuadraticRoots r = SolveQuadratic(d / c, e / c);
    AddRootPair(s, 1, r, equation, LargestMagnitude({r}));
  }
  return s;
}

QString PolynomialText(const std::array<QString, 5>& texts) {
  static const char* const kSuffix[5] = {"*X^4", "*X^3", "*X^2", "*X", ""};
  QString text;
  for (int i = 0; i < 5; ++i) {
    const QString t = texts[std::size_t(i)].trimmed();
    // Only the equation's text: a blank coefficient is 0, as Calculate reads it, and drops out.
    const double v = NumberFromText(t).value_or(0);
    if (v == 0) continue;
    if (v > 0 && i > 0) text += QLatin1Char('+');
    text += TrimDecimals(t) + QLatin1String(kSuffix[i]);
  }
  if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
  return text;
}

}  // namespace kv
