#include "algebra/equations/polynomial_roots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/exact_rationals.h"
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

// ---- The exact roots: the typed coefficients as rationals ---------------------------------------------
// A multiple root (X − 100)³ or X³·(0.001X + 99999.999) is torn apart by the rounding of any formula (the
// copies scatter by the cube root of the rounding, into a complex pair); the square-free factors of the
// typed polynomial have simple roots only, and Sturm's count tells exactly how many of them are real.

using Cx = std::complex<Extended>;
using RationalPoly = std::vector<mpq_class>;  // lowest power first, no zero leading coefficient

void TrimPoly(RationalPoly& p) {
  while (!p.empty() && sgn(p.back()) == 0) p.pop_back();
}

RationalPoly PolyDerivative(const RationalPoly& p) {
  RationalPoly d;
  for (std::size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * mpq_class(static_cast<long>(i)));
  TrimPoly(d);
  return d;
}

// a = q·b + r with deg r < deg b; b not 0.
void DividePoly(const RationalPoly& a, const RationalPoly& b, RationalPoly& q, RationalPoly& r) {
  r = a;
  q.assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 0, mpq_class(0));
  while (r.size() >= b.size() && !r.empty()) {
    const std::size_t shift = r.size() - b.size();
    const mpq_class f = r.back() / b.back();
    q[shift] = f;
    for (std::size_t i = 0; i < b.size(); ++i) r[shift + i] -= f * b[i];
    r.pop_back();
    TrimPoly(r);
  }
  TrimPoly(q);
}

RationalPoly MonicPoly(RationalPoly p) {
  if (p.empty()) return p;
  const mpq_class lead = p.back();
  for (mpq_class& c : p) c /= lead;
  return p;
}

RationalPoly PolyGcd(RationalPoly a, RationalPoly b) {
  while (!b.empty()) {
    RationalPoly q, r;
    DividePoly(a, b, q, r);
    a = std::move(b);
    b = std::move(r);
  }
  return MonicPoly(a);
}

RationalPoly PolyQuotient(const RationalPoly& a, const RationalPoly& b) {
  RationalPoly q, r;
  DividePoly(a, b, q, r);
  return q;
}

RationalPoly PolyDifference(RationalPoly a, const RationalPoly& b) {
  if (a.size() < b.size()) a.resize(b.size(), mpq_class(0));
  for (std::size_t i = 0; i < b.size(); ++i) a[i] -= b[i];
  TrimPoly(a);
  return a;
}

struct SquareFreeFactor {
  RationalPoly poly;  // monic, of degree 1 or more, with simple roots
  int multiplicity = 1;
};

// Yun's decomposition f = lead · ∏ factor^multiplicity.
std::vector<SquareFreeFactor> SquareFreeFactors(const RationalPoly& f) {
  std::vector<SquareFreeFactor> factors;
  const RationalPoly d = PolyDerivative(f);
  const RationalPoly a = PolyGcd(f, d);
  RationalPoly b = PolyQuotient(f, a);
  RationalPoly c = PolyQuotient(d, a);
  for (int i = 1; b.size() > 1 && i <= 8; ++i) {
    const RationalPoly dd = PolyDifference(c, PolyDerivative(b));
    const RationalPoly g = dd.empty() ? MonicPoly(b) : PolyGcd(b, dd);
    if (g.size() > 1) factors.push_back({g, i});
    c = dd.empty() ? RationalPoly{} : PolyQuotient(dd, g);
    b = PolyQuotient(b, g);
  }
  return factors;
}

// The number of distinct real roots (Sturm's sequence between −∞ and +∞).
int DistinctRealRoots(const RationalPoly& p) {
  std::vector<RationalPoly> chain{p, PolyDerivative(p)};
  while (chain.back().size() > 1) {
    RationalPoly q, r;
    DividePoly(chain[chain.size() - 2], chain.back(), q, r);
    if (r.empty()) break;
    for (mpq_class& c : r) c = -c;
    chain.push_back(r);
  }
  const auto changes = [&chain](bool minusInfinity) {
    int count = 0, last = 0;
    for (const RationalPoly& s : chain) {
      if (s.empty()) continue;
      int sign = sgn(s.back());
      if (minusInfinity && (s.size() - 1) % 2 == 1) sign = -sign;
      if (last != 0 && sign != last) ++count;
      last = sign;
    }
    return count;
  };
  return changes(true) - changes(false);
}

Cx PolyValue(const std::vector<Cx>& c, Cx z, Cx* slope) {
  Cx v = 0, d = 0;
  for (std::size_t i = c.size(); i-- > 0;) {
    d = d * z + v;
    v = v * z + c[i];
  }
  if (slope) *slope = d;
  return v;
}

// Starting points of the simultaneous iteration on the circles of the Newton polygon: a root of each
// magnitude the coefficients call for (1E8 beside 0.02).
std::vector<Cx> AberthStart(const std::vector<Extended>& c) {
  const std::size_t n = c.size() - 1;
  std::vector<std::size_t> hull;
  for (std::size_t i = 0; i <= n; ++i) {
    if (c[i] == 0) continue;
    const Extended y = std::log(std::fabs(c[i]));
    while (hull.size() >= 2) {
      const std::size_t a = hull[hull.size() - 2], b = hull.back();
      const Extended ya = std::log(std::fabs(c[a])), yb = std::log(std::fabs(c[b]));
      if ((yb - ya) * Extended(i - a) <= (y - ya) * Extended(b - a)) hull.pop_back();
      else break;
    }
    hull.push_back(i);
  }
  std::vector<Cx> z;
  const Extended pi = std::acos(Extended(-1));
  for (std::size_t h = 1; h < hull.size(); ++h) {
    const std::size_t a = hull[h - 1], b = hull[h], count = b - a;
    const Extended radius = std::pow(std::fabs(c[a] / c[b]), 1 / Extended(count));
    for (std::size_t k = 0; k < count; ++k)
      z.push_back(std::polar(radius, 2 * pi * Extended(k) / Extended(count) + 0.4L + Extended(h)));
  }
  return z;
}

// The roots of a monic polynomial with simple roots and c[0] ≠ 0, by Aberth's iteration in extended
// precision; each root as exact as its own Newton step leaves it.
std::vector<Cx> AberthRoots(const RationalPoly& p) {
  std::vector<Extended> real;
  for (const mpq_class& q : p) real.push_back(ExtendedOfRational(q));
  std::vector<Cx> c(real.begin(), real.end());
  std::vector<Cx> z = AberthStart(real);
  const std::size_t n = z.size();
  for (int step = 0; step < 500; ++step) {
    bool moved = false;
    for (std::size_t k = 0; k < n; ++k) {
      Cx slope;
      const Cx value = PolyValue(c, z[k], &slope);
      if (value == Cx(0)) continue;
      const Cx ratio = value / slope;
      Cx sum = 0;
      for (std::size_t j = 0; j < n; ++j)
        if (j != k) sum += Cx(1) / (z[k] - z[j]);
      const Cx w = ratio / (Cx(1) - ratio * sum);
      if (!std::isfinite(w.real()) || !std::isfinite(w.imag())) continue;
      z[k] -= w;
      if (std::abs(w) > 4 * std::numeric_limits<Extended>::epsilon() * std::abs(z[k])) moved = true;
    }
    if (!moved) break;
  }
  return z;
}

// The roots of one square-free factor, the real ones with imaginary part 0, the others in conjugate
// pairs (the positive imaginary part first).
std::vector<Cx> FactorRoots(RationalPoly p) {
  std::vector<Cx> roots;
  if (sgn(p[0]) == 0) {  // the root 0, simple in a square-free factor
    roots.emplace_back(0, 0);
    p.erase(p.begin());
  }
  if (p.size() == 2) {
    roots.emplace_back(ExtendedOfRational(-p[0] / p[1]), 0);
  } else if (p.size() == 3) {
    // Monic x² + b·x + c: the sign of the exact discriminant decides; the larger root from the formula,
    // the other as c over it.
    const mpq_class disc = p[1] * p[1] - 4 * p[0];
    const Extended b = ExtendedOfRational(p[1]);
    const Extended c0 = ExtendedOfRational(p[0]);
    const Extended root = std::sqrt(std::fabs(ExtendedOfRational(disc))) / 2;
    if (sgn(disc) < 0) {
      roots.emplace_back(-b / 2, root);
      roots.emplace_back(-b / 2, -root);
    } else {
      const Extended big = b > 0 ? -b / 2 - root : -b / 2 + root;
      roots.emplace_back(big, 0);
      roots.emplace_back(big == 0 ? Extended(0) : c0 / big, 0);
    }
  } else if (p.size() > 3) {
    std::vector<Cx> z = AberthRoots(p);
    const int realCount = DistinctRealRoots(p);
    std::sort(z.begin(), z.end(), [](const Cx& a, const Cx& b) {
      return std::fabs(a.imag()) / (std::abs(a) + 1e-4000L) < std::fabs(b.imag()) / (std::abs(b) + 1e-4000L);
    });
    for (int i = 0; i < realCount && i < int(z.size()); ++i) roots.emplace_back(z[std::size_t(i)].real(), 0);
    std::vector<Cx> rest(z.begin() + std::min<std::ptrdiff_t>(realCount, std::ptrdiff_t(z.size())), z.end());
    while (rest.size() >= 2) {
      // The root of the largest imaginary part beside the one nearest its conjugate.
      std::size_t best = 1;
      for (std::size_t j = 2; j < rest.size(); ++j)
        if (std::abs(rest[j] - std::conj(rest[0])) < std::abs(rest[best] - std::conj(rest[0]))) best = j;
      const Extended re = (rest[0].real() + rest[best].real()) / 2;
      const Extended im = (std::fabs(rest[0].imag()) + std::fabs(rest[best].imag())) / 2;
      roots.emplace_back(re, im);
      roots.emplace_back(re, -im);
      rest.erase(rest.begin() + std::ptrdiff_t(best));
      rest.erase(rest.begin());
    }
    for (const Cx& r : rest) roots.emplace_back(r.real(), 0);
  }
  return roots;
}

// Every root of the typed polynomial (highest power first), each as often as its multiplicity.
std::vector<Cx> ExactRoots(const std::array<double, 5>& k) {
  RationalPoly f;
  for (std::size_t i = 5; i-- > 0;) f.push_back(RationalOfDouble(k[i]));
  TrimPoly(f);
  std::vector<Cx> roots;
  for (const SquareFreeFactor& factor : SquareFreeFactors(f))
    for (const Cx& r : FactorRoots(factor.poly))
      for (int m = 0; m < factor.multiplicity; ++m) roots.push_back(r);
  return roots;
}

// The exact roots in the order of the formula's roots: each formula root takes the nearest exact one
// still free, and the two roots of a pair stand together, the positive imaginary part first.
std::vector<Cx> InFormulaOrder(const std::vector<Cx>& formula, std::vector<Cx> exact) {
  const std::size_t n = formula.size();
  if (exact.size() != n) return exact;
  std::vector<Cx> ordered(n);
  std::vector<bool> taken(n, false), placed(n, false);
  for (std::size_t round = 0; round < n; ++round) {
    std::size_t bestI = n, bestJ = n;
    Extended best = std::numeric_limits<Extended>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
      if (placed[i]) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (taken[j]) continue;
        Extended d = std::abs(formula[i] - exact[j]);
        if (!std::isfinite(d)) d = std::numeric_limits<Extended>::max();
        if (bestI == n || d < best) {
          best = d;
          bestI = i;
          bestJ = j;
        }
      }
    }
    ordered[bestI] = exact[bestJ];
    placed[bestI] = true;
    taken[bestJ] = true;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (ordered[i].imag() == 0) continue;
    std::size_t partner = i + 1;
    for (std::size_t j = i + 1; j < n; ++j)
      if (ordered[j] == std::conj(ordered[i])) {
        partner = j;
        break;
      }
    if (partner >= n) continue;
    const Cx moved = ordered[partner];
    ordered.erase(ordered.begin() + std::ptrdiff_t(partner));
    ordered.insert(ordered.begin() + std::ptrdiff_t(i + 1), moved);
    if (ordered[i].imag() < 0) std::swap(ordered[i], ordered[i + 1]);
    ++i;
  }
  return ordered;
}

void AddFormulaPair(std::vector<Cx>& roots, const QuadraticRoots& pair) {
  if (pair.imag == 0) {
    roots.emplace_back(pair.root1, 0);
    roots.emplace_back(pair.root2, 0);
  } else {
    roots.emplace_back(pair.root1, pair.imag);
    roots.emplace_back(pair.root1, -pair.imag);
  }
}

void AddRealRoot(PolynomialSolution& s, int number, Extended x) {
  x += 0.0L;  // no "-0"
  s.lines << QStringLiteral("X%1 := ").arg(number) + Fixed5SignificantText(x);
  s.realRootValues << ShortText(x, 15);
  s.realRootNumbers << QString::number(s.lines.size());
  s.roots.emplace_back(x, 0);
}

void AddRootPair(PolynomialSolution& s, int first, Extended re, Extended imag) {
  re += 0.0L;
  // A real part far below the imaginary one is the rounding of 0.
  const bool realIsRounding = std::fabs(re) <= 1e-12L * imag;
  const QString reText = realIsRounding ? QStringLiteral("0") : Fixed5SignificantText(re);
  const QString imagText = Fixed5SignificantText(imag);
  s.lines << QStringLiteral("X%1 := ").arg(first) + reText + QStringLiteral(" + j ") + imagText;
  s.lines << QStringLiteral("X%1 := ").arg(first + 1) + reText + QStringLiteral(" - j ") + imagText;
  s.roots.emplace_back(realIsRounding ? Extended(0) : re, imag);
  s.roots.emplace_back(realIsRounding ? Extended(0) : re, -imag);
}

}  // namespace

PolynomialSolution SolveEquation(const std::array<double, 5>& k) {
  const Extended a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
  PolynomialSolution s;
  // The formula's roots give the order of the lines; the values are the exact polynomial's.
  std::vector<Cx> formula;
  if (a != 0) {
    s.degree = 4;
    const QuarticRoots r = SolveQuartic(b / a, c / a, d / a, e / a);
    AddFormulaPair(formula, r.first12);
    AddFormulaPair(formula, r.second34);
  } else if (b != 0) {
    s.degree = 3;
    const CubicRoots r = SolveCubic(c / b, d / b, e / b, b);
    formula.emplace_back(r.real, 0);
    AddFormulaPair(formula, r.rest);
  } else if (c != 0) {
    s.degree = 2;
    AddFormulaPair(formula, SolveQuadratic(d / c, e / c));
  } else {
    return s;
  }
  const std::vector<Cx> roots = InFormulaOrder(formula, ExactRoots(k));
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const int number = int(i) + 1;
    if (roots[i].imag() == 0) {
      AddRealRoot(s, number, roots[i].real());
    } else if (i + 1 < roots.size()) {
      AddRootPair(s, number, roots[i].real(), std::fabs(roots[i].imag()));
      ++i;
    }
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
