#include "algebra/equations/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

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

// Adds the lines of a pair numbered `first` and `first` + 1. An imaginary part that shows as 0 at five
// decimals makes it a double real root.
void AddRootPair(PolynomialSolution& s, int first, const QuadraticRoots& pair);

void AddRealRoot(PolynomialSolution& s, int number, Extended x) {
  x += 0.0L;  // no "-0"
  // A root of the quadratic is exact to its own digits however small (it is q over the other root); the
  // roots of degree 3 and 4 carry the rounding of the larger ones, and a small one there may be it.
  s.lines << QStringLiteral("X%1 :=  ").arg(number) + (s.degree == 2 ? FormatFixed5OrSignificant(x) : FormatFixed5(x));
  s.realRootValues << ShortText(x, 15);
  s.realRootNumbers << QString::number(s.lines.size());
  s.roots.emplace_back(x, 0);
}

void AddRootPair(PolynomialSolution& s, int first, const QuadraticRoots& pair) {
  const QString imag = FormatFixed5(pair.imag);
  if (pair.imag == 0 || imag == u"0") {
    AddRealRoot(s, first, pair.root1);
    AddRealRoot(s, first + 1, pair.root2);
    return;
  }
  const Extended re = pair.root1 + 0.0L;
  s.lines << QStringLiteral("X%1 :=  ").arg(first) + FormatFixed5(re) + QStringLiteral("  + j ") + imag;
  s.lines << QStringLiteral("X%1 :=  ").arg(first + 1) + FormatFixed5(re) + QStringLiteral("  - j ") + imag;
  s.roots.emplace_back(re, pair.imag);
  s.roots.emplace_back(re, -pair.imag);
}

}  // namespace

PolynomialSolution SolveEquation(const std::array<double, 5>& k) {
  const Extended a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
  PolynomialSolution s;
  if (a != 0) {
    s.degree = 4;
    const QuarticRoots r = SolveQuartic(b / a, c / a, d / a, e / a);
    AddRootPair(s, 1, r.first12);
    AddRootPair(s, 3, r.second34);
  } else if (b != 0) {
    s.degree = 3;
    const CubicRoots r = SolveCubic(c / b, d / b, e / b, b);
    AddRealRoot(s, 1, r.real);
    AddRootPair(s, 2, r.rest);
  } else if (c != 0) {
    s.degree = 2;
    AddRootPair(s, 1, SolveQuadratic(d / c, e / c));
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
