#include "algebra/equations/nonlinear_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

using Vec = std::array<Extended, 3>;

const QString kNoResults = QStringLiteral("No results were found");
const QString kNoSolution = QStringLiteral("No solution found");
// The search starts only from -10 ... 10: a solution farther out may exist (U*V = 10^6, U = V).
const QString kNoSolutionFromStarts = QStringLiteral("No solution found from the start values -10 ... 10");

// A letter standing alone, not part of a name such as EXP.
bool HasLetter(const QString& text, QChar letter) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != letter) continue;
    const bool before = i > 0 && text[i - 1].isLetter();
    const bool after = i + 1 < text.size() && text[i + 1].isLetter();
    if (!before && !after) return true;
  }
  return false;
}

bool Finite(const Vec& x, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(x[std::size_t(i)])) return false;
  return true;
}

Extended Norm(const Vec& x, int n) {
  Extended sum = 0;
  for (int i = 0; i < n; ++i) sum += x[std::size_t(i)] * x[std::size_t(i)];
  return std::sqrt(sum);
}

Extended MaxAbs(const Vec& x, int n) {
  Extended m = 0;
  for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(x[std::size_t(i)]));
  return m;
}

using Matrix = std::array<std::array<Extended, 3>, 3>;

// Solves J d = b by elimination with partial pivoting; false when J is singular.
bool SolveLinear(int n, Matrix j, Vec b, Vec& d) {
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(j[std::size_t(r)][std::size_t(c)]) > std::fabs(j[std::size_t(pivot)][std::size_t(c)])) pivot = r;
    if (!(std::fabs(j[std::size_t(pivot)][std::size_t(c)]) > 1E-300L)) return false;
    std::swap(j[std::size_t(c)], j[std::size_t(pivot)]);
    std::swap(b[std::size_t(c)], b[std::size_t(pivot)]);
    for (int r = c + 1; r < n; ++r) {
      const Extended f = j[std::size_t(r)][std::size_t(c)] / j[std::size_t(c)][std::size_t(c)];
      for (int k = c; k < n; ++k) j[std::size_t(r)][std::size_t(k)] -= f * j[std::size_t(c)][std::size_t(k)];
      b[std::size_t(r)] -= f * b[std::size_t(c)];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    Extended sum = b[std::size_t(r)];
    for (int k = r + 1; k < n; ++k) sum -= j[std::size_t(r)][std::size_t(k)] * d[std::size_t(k)];
    d[std::size_t(r)] = sum / j[std::size_t(r)][std::size_t(r)];
  }
  return Finite(d, n);
}

bool Evaluate(int n, const SystemEquations& equations, const Vec& x, Vec& f) {
  f = Vec{};
  return equations(x, f) && Finite(f, n);
}

using DVec = std::array<double, 3>;
using DMatrix = std::array<std::array<double, 3>, 3>;

double StartEntry(int i, int j, double u, double v, double w) {
  switch (i * 10 + j) {
    case 11: return 3;
    case 12: return w * std::sin(v * w);
    case 13: return v * std::sin(v * w);
    case 21: return 2 * u;
    case 22: return -162 * (v + 0.1);
    case 23: return std::cos(w);
    case 31: return -v * std::exp(-u * v);
    case 32: return -u * std::exp(-u * v);
    case 33: return 20;
    default: return 0;
  }
}

bool FiniteDouble(const DVec& x, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(x[std::size_t(i)])) return false;
  return true;
}

// out := -A·q.
DVec MinusTimesDouble(const DMatrix& a, const DVec& q, int n) {
  DVec out{};
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    for (int j = 0; j < n; ++j) sum += a[std::size_t(i)][std::size_t(j)] * q[std::size_t(j)];
    out[std::size_t(i)] = -sum;
  }
  return out;
}

// Gauss-Jordan elimination with partial pivoting beside an identity matrix; false when a pivot is
// at most 1E-20 in magnitude (A singular).
bool InvertDouble(int n, DMatrix& a) {
  DMatrix inverse{};
  for (int i = 0; i < n; ++i) inverse[std::size_t(i)][std::size_t(i)] = 1;
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[std::size_t(r)][std::size_t(c)]) > std::fabs(a[std::size_t(pivot)][std::size_t(c)])) pivot = r;
    if (!(std::fabs(a[std::size_t(pivot)][std::size_t(c)]) > 1E-20)) return false;
    std::swap(a[std::size_t(c)], a[std::size_t(pivot)]);
    std::swap(inverse[std::size_t(c)], inverse[std::size_t(pivot)]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[std::size_t(r)][std::size_t(c)] / a[std::size_t(c)][std::size_t(c)];
      for (int k = 0; k < n; ++k) {
        a[std::size_t(r)][std::size_t(k)] -= f * a[std::size_t(c)][std::size_t(k)];
        inverse[std::size_t(r)][std::size_t(k)] -= f * inverse[std::size_t(c)][std::size_t(k)];
      }
    }
  }
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < n; ++k) inverse[std::size_t(r)][std::size_t(k)] /= a[std::size_t(r)][std::size_t(r)];
  a = inverse;
  return FiniteDouble(a[0], n) && FiniteDouble(a[1], n) && FiniteDouble(a[2], n);
}

// The equation values at x, each rounded to a 64-bit float.
bool EvaluateDouble(int n, const SystemEquations& equations, const DVec& x, DVec& f) {
  Vec values{};
  if (!equations(Vec{x[0], x[1], x[2]}, values)) return false;
  for (int i = 0; i < 3; ++i) f[std::size_t(i)] = double(values[std::size_t(i)]);
  return FiniteDouble(f, n);
}

// The cell centres of a grid over [-10, 10] in each of the n unknowns where the sum of the squared
// equation values is a local minimum, at most kGridCandidates of the smallest, in grid order. Centres
// keep off 0, where Jacobians such as that of V^2 are singular.
constexpr int kGridCandidates = 100;
std::vector<Vec> GridMinima(int n, const SystemEquations& equations) {
  const int side = n == 1 ? 2000 : n == 2 ? 200 : 40;
  int count = 1;
  for (int i = 0; i < n; ++i) count *= side;
  auto point = [&](int index) {
    Vec x{};
    for (int i = n - 1; i >= 0; --i, index /= side) x[std::size_t(i)] = -10 + Extended(20) * (index % side + 0.5L) / side;
    return x;
  };
  std::vector<Extended> value(std::size_t(count), std::numeric_limits<Extended>::infinity());
  for (int index = 0; index < count; ++index) {
    Vec f{};
    if (!Evaluate(n, equations, point(index), f)) continue;
    Extended sum = 0;
    for (int k = 0; k < n; ++k) sum += f[std::size_t(k)] * f[std::size_t(k)];
    if (std::isfinite(sum)) value[std::size_t(index)] = sum;
  }
  std::vector<int> minima;
  for (int index = 0; index < count; ++index) {
    const Extended here = value[std::size_t(index)];
    if (!std::isfinite(here)) continue;
    bool minimum = true;
    // The neighbours differ by -1, 0 or 1 in each coordinate; of a flat stretch only its first point counts.
    for (int offset = 0, neighbours = n == 1 ? 3 : n == 2 ? 9 : 27; offset < neighbours && minimum; ++offset) {
      int other = 0, rest = index, code = offset, scale = 1;
      bool inside = true, self = true;
      for (int i = 0; i < n; ++i, rest /= side, code /= 3, scale *= side) {
        const int c = rest % side + code % 3 - 1;
        if (c < 0 || c >= side) inside = false;
        if (code % 3 != 1) self = false;
        other += c * scale;
      }
      if (!inside || self) continue;
      const Extended there = value[std::size_t(other)];
      if (there < here || (there == here && other < index)) minimum = false;
    }
    if (minimum) minima.push_back(index);
  }
  if (int(minima.size()) > kGridCandidates) {
    std::nth_element(minima.begin(), minima.begin() + kGridCandidates, minima.end(),
                     [&value](int a, int b) { return value[std::size_t(a)] < value[std::size_t(b)]; });
    minima.resize(std::size_t(kGridCandidates));
    std::sort(minima.begin(), minima.end());
  }
  std::vector<Vec> points;
  for (const int index : minima) points.push_back(point(index));
  return points;
}

}  // namespace

Extended BroydenStartEntry(int i, int j, Extended u, Extended v, Extended w) {
  return StartEntry(i, j, double(u), double(v), double(w));
}

// The method's state is held in 64-bit floats. Which solution a start reaches, if any, depends on
// the last bits of this arithmetic and of the equations' values.
std::optional<Vec> BroydenStart(int n, const SystemEquations& equations, Extended start) {
  DVec x = {double(start), double(start), double(start)};
  DMatrix a{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[std::size_t(i)][std::size_t(j)] = StartEntry(i + 1, j + 1, x[0], x[1], x[2]);
  DVec v{};
  if (!EvaluateDouble(n, equations, x, v)) return std::nullopt;
  if (!InvertDouble(n, a)) return std::nullopt;
  DVec s = MinusTimesDouble(a, v, n);
  for (int i = 0; i < n; ++i) x[std::size_t(i)] += s[std::size_t(i)];
  for (int k = 2; k < kBroydenIterations; ++k) {
    const DVec w = v;
    if (!EvaluateDouble(n, equations, x, v)) return std::nullopt;
    DVec y{};
    for (int i = 0; i < n; ++i) y[std::size_t(i)] = v[std::size_t(i)] - w[std::size_t(i)];
    const DVec z = MinusTimesDouble(a, y, n);
    double p = 0;
    for (int i = 0; i < n; ++i) p -= s[std::size_t(i)] * z[std::size_t(i)];
    if (p == 0 || !std::isfinite(p)) return std::nullopt;
    DVec ut{};
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) ut[std::size_t(j)] += s[std::size_t(i)] * a[std::size_t(i)][std::size_t(j)];
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        a[std::size_t(i)][std::size_t(j)] += (s[std::size_t(i)] + z[std::size_t(i)]) * ut[std::size_t(j)] / p;
    s = MinusTimesDouble(a, v, n);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += s[std::size_t(i)] * s[std::size_t(i)];
    const double norm = std::sqrt(sum);
    for (int i = 0; i < n; ++i) x[std::size_t(i)] += s[std::size_t(i)];
    if (!FiniteDouble(x, n) || !std::isfinite(norm)) return std::nullopt;
    if (norm <= kBroydenStepTolerance) return Vec{x[0], x[1], x[2]};
  }
  return std::nullopt;
}

namespace {

// The Newton step from x with the Jacobian by central differences; nothing where an equation is
// undefined or the Jacobian singular.
std::optional<Vec> NewtonStep(int n, const SystemEquations& equations, const Vec& x, const Vec& f) {
  Matrix jac{};
  for (int j = 0; j < n; ++j) {
    const Extended h = 1E-6L * std::max<Extended>(1, std::fabs(x[std::size_t(j)]));
    Vec plus = x, minus = x, fp{}, fm{};
    plus[std::size_t(j)] += h;
    minus[std::size_t(j)] -= h;
    if (!Evaluate(n, equations, plus, fp) || !Evaluate(n, equations, minus, fm)) return std::nullopt;
    for (int i = 0; i < n; ++i) jac[std::size_t(i)][std::size_t(j)] = (fp[std::size_t(i)] - fm[std::size_t(i)]) / (2 * h);
  }
  Vec b{}, d{};
  for (int i = 0; i < n; ++i) b[std::size_t(i)] = -f[std::size_t(i)];
  if (!SolveLinear(n, jac, b, d)) return std::nullopt;
  return d;
}

}  // namespace

Vec PolishSolution(int n, const SystemEquations& equations, Vec x) {
  Vec f{};
  if (!Evaluate(n, equations, x, f)) return x;
  Vec best = x;
  Extended bestResidual = MaxAbs(f, n);
  for (int step = 0; step < 30 && bestResidual > 0; ++step) {
    const std::optional<Vec> d = NewtonStep(n, equations, x, f);
    if (!d) return best;
    for (int i = 0; i < n; ++i) x[std::size_t(i)] += (*d)[std::size_t(i)];
    if (!Evaluate(n, equations, x, f)) return best;
    const Extended residual = MaxAbs(f, n);
    if (residual < bestResidual) {
      best = x;
      bestResidual = residual;
    }
    if (Norm(*d, n) <= 1E-12L * std::max<Extended>(1, Norm(x, n))) break;
  }
  return best;
}

namespace {

// Two solutions are one when they read the same to three decimals and lie within a thousandth of their
// own size (or 1E-8, the rounding a multiple root leaves) of each other: the copies of a multiple root,
// not ±0.0001 of U² = 0.00000001.
bool SameSolution(int n, const Vec& a, const Vec& b) {
  for (int i = 0; i < n; ++i) {
    const Extended x = a[std::size_t(i)], y = b[std::size_t(i)];
    if (SystemValueText(x, 3) != SystemValueText(y, 3)) return false;
    if (std::fabs(x - y) > std::max(1E-3L * std::max(std::fabs(x), std::fabs(y)), 1E-8L)) return false;
  }
  return true;
}

// Per equation, the largest size it takes at x and a step of a thousandth of each unknown around x: the
// scale of its terms near x. A point beside x where an equation is undefined is left out.
Vec LocalSizes(int n, const SystemEquations& equations, const Vec& x, const Vec& r) {
  Vec size{};
  for (int i = 0; i < n; ++i) size[std::size_t(i)] = std::fabs(r[std::size_t(i)]);
  for (int j = 0; j < n; ++j) {
    const Extended h = 1E-3L * std::max<Extended>(1, std::fabs(x[std::size_t(j)]));
    for (const Extended step : {h, -h}) {
      Vec beside = x, f{};
      beside[std::size_t(j)] += step;
      if (!Evaluate(n, equations, beside, f)) continue;
      for (int i = 0; i < n; ++i) size[std::size_t(i)] = std::max(size[std::size_t(i)], std::fabs(f[std::size_t(i)]));
    }
  }
  return size;
}

// Whether the residual r at x is what the rounding of a root leaves: against the scale of the equations
// near x, not against a fixed 1E-4 (U² + V² = 1 with V = 1.000001 comes within 2E-6 of 0 at (0; 1) but
// has no real solution).
bool ResidualOfARoot(int n, const SystemEquations& equations, const Vec& x, const Vec& r) {
  return MaxAbs(r, n) <= 1E-9L * MaxAbs(LocalSizes(n, equations, x, r), n);
}

// The value of unknown i of a solution with 4 decimals; a small one that those decimals would cut to
// fewer than four digits keeps four significant digits (0.007071, -1E-9) where one more Newton step
// moves it by less than its fourth digit. At a multiple root the steps stay of the value's own size
// (v ≈ 2E-10 of W + V² = 0): those digits are rounding and the 4 decimals stand, as they do for values
// below 1E-12 of the solution's size.
QString SolutionValueText(int n, const SystemEquations& equations, const Vec& x, int i) {
  const Extended value = x[std::size_t(i)];
  if (value == 0 || std::fabs(value) >= 0.1L) return SystemValueText(value, 4);
  if (std::fabs(value) <= 1E-12L * std::max<Extended>(1, MaxAbs(x, n))) return SystemValueText(value, 4);
  Vec f{};
  if (!Evaluate(n, equations, x, f)) return SystemValueText(value, 4);
  const std::optional<Vec> d = NewtonStep(n, equations, x, f);
  if (!d || !(std::fabs((*d)[std::size_t(i)]) <= 1E-5L * std::fabs(value))) return SystemValueText(value, 4);
  // Where the residual is 0 by rounding, the step says nothing: what the rounding of the equations' values
  // moves the solution by must stay below the fourth digit too (at the tangent point of U² + V² = 1 and
  // V = 1 any u within 3E-10 of 0 gives 0, and -1.279E-10 is no digit of the root).
  const Vec size = LocalSizes(n, equations, x, f);
  Vec rounding{};
  for (int k = 0; k < n; ++k) rounding[std::size_t(k)] = 1E-18L * std::max<Extended>(1, size[std::size_t(k)]);
  const std::optional<Vec> spread = NewtonStep(n, equations, x, rounding);
  if (!spread || !(std::fabs((*spread)[std::size_t(i)]) <= 1E-5L * std::fabs(value))) return SystemValueText(value, 4);
  return ShortText(value, 4);
}

}  // namespace

QStringList SystemSolutionRows(int n, const SystemEquations& equations) {
  QStringList rows;
  std::vector<Vec> found;
  auto add = [&](const Vec& x) {
    Vec r{};
    if (!Evaluate(n, equations, x, r) || !(MaxAbs(r, n) < kSystemResidualLimit)) return;
    if (!ResidualOfARoot(n, equations, x, r)) return;
    for (const Vec& earlier : found)
      if (SameSolution(n, earlier, x)) return;
    found.push_back(x);
    QStringList shown;
    for (int i = 0; i < n; ++i) shown << SolutionValueText(n, equations, x, i);
    rows << shown.join(QLatin1Char('\t'));
  };
  for (int start = -10; start <= 10; ++start) {
    const std::optional<Vec> converged = BroydenStart(n, equations, Extended(start));
    if (converged) add(PolishSolution(n, equations, *converged));
  }
  // Where the starts land depends on the last bits of the arithmetic; the solutions inside the range
  // of the starts are found from the grid's minima whatever that arithmetic.
  for (const Vec& near : GridMinima(n, equations)) {
    const Vec x = PolishSolution(n, equations, near);
    if (MaxAbs(x, n) <= 10) add(x);
  }
  return rows;
}

QString SystemValueText(Extended x, int decimals) {
  QString text = FixedText(x, decimals, 10);
  if (text.startsWith(QLatin1Char('-'))) {
    bool zero = true;
    for (const QChar c : text.mid(1))
      if (c.isDigit() && c != QLatin1Char('0')) zero = false;
    if (zero) text.remove(0, 1);
  }
  return text;
}

NonlinearSystemResult SolveNonlinearSystem(const QString& f1, const QString& f2, const QString& f3) {
  NonlinearSystemResult result;
  const std::array<QString, 3> fields = {f1.trimmed(), f2.trimmed(), f3.trimmed()};
  for (const QString& f : fields) {
    if (f.isEmpty()) continue;
    QString check = f;
    for (const char* letter : {"U", "V", "W"}) check.replace(QLatin1String(letter), QLatin1String("X"));
    if (!FormulaSyntaxOk({QStringLiteral("X")}, check)) {
      result.message = 74;
      return result;
    }
  }
  int filled = 0;
  for (const QString& f : fields) filled += f.isEmpty() ? 0 : 1;
  if (filled == 1 && fields[0].isEmpty()) {
    result.message = 193;
    return result;
  }
  RadianMode = 1;
  // Constant equations: one that is not 0 has no solution, one that is 0 says nothing.
  QStringList equations;
  for (const QString& f : fields) {
    if (f.isEmpty()) continue;
    const bool constant = !HasLetter(f, u'U') && !HasLetter(f, u'V') && !HasLetter(f, u'W') && !HasLetter(f, u'X');
    if (!constant) {
      equations << f;
      continue;
    }
    const LetterFormula c(f, QStringLiteral("X"));
    const Extended at[] = {0};
    Extended value = 0;
    if (c.Evaluate(at, value) != LetterStatus::Ok || value != 0) {
      result.rows = {kNoResults};
      return result;
    }
  }
  const int n = int(equations.size());
  auto uses = [&equations](QChar letter) {
    for (const QString& f : equations)
      if (HasLetter(f, letter)) return true;
    return false;
  };
  const bool u = uses(u'U') || uses(u'X'), v = uses(u'V'), w = uses(u'W');
  if (n == 1 && int(u) + int(v) + int(w) > 1) result.message = 216;
  if (n == 2 && (w || !fields[2].isEmpty())) result.message = 216;
  if (n == 3 && !(u && v && w)) result.message = 216;
  if (result.message) return result;
  if (n == 0) {
    result.rows = {kNoSolution};
    return result;
  }

  std::array<LetterFormula, 3> compiled;
  for (int k = 0; k < n; ++k) compiled[std::size_t(k)] = LetterFormula(equations[k], QStringLiteral("XUVW"));
  const SystemEquations solveFor = [&compiled, n](const Vec& x, Vec& f) {
    // A single equation has one unknown, whichever letter names it.
    const Extended values[] = {x[0], x[0], n == 1 ? x[0] : x[1], n == 1 ? x[0] : x[2]};
    for (int k = 0; k < n; ++k)
      if (compiled[std::size_t(k)].Evaluate(values, f[std::size_t(k)]) != LetterStatus::Ok) return false;
    return true;
  };

  result.rows = SystemSolutionRows(n, solveFor);
  if (result.rows.isEmpty()) result.rows = {kNoSolutionFromStarts};
  return result;
}

}  // namespace kv
