#include "analysis/series_cases.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "analysis/number_sequences.h"
#include "calculus/root_scan.h"
#include "core/extended_register.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/numerics/root_search.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

bool Whole(Extended n) { return std::isfinite(n) && n == std::trunc(n); }

// A computed count within 1e-9 of a whole number is that number: 2 * 0.6 / (0.1 + 0.3) comes out
// 2.99999999999999986 in binary arithmetic. Counts from inputs with three decimals that are not whole
// lie 5e-9 or more from one.
Extended SnapCount(Extended n) {
  const Extended whole = std::nearbyint(n);
  return std::isfinite(n) && std::fabs(n - whole) <= 1e-9L ? whole : n;
}

long long& ScanEvaluations() {
  static long long count = 0;
  return count;
}

}  // namespace

Extended SeriesPower(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (Whole(exponent) && std::fabs(exponent) < 2147483648.0L) {
    long long e = static_cast<long long>(std::fabs(exponent));
    Extended result = 1, factor = base;
    while (e > 0) {
      if (e & 1) result *= factor;
      factor *= factor;
      e >>= 1;
    }
    return exponent < 0 ? 1 / result : result;
  }
  if (base == 0) return exponent > 0 ? 0 : kNaN;
  if (base < 0) return kNaN;
  return std::exp(exponent * std::log(base));
}

SeriesObjective FormulaSeriesObjective(const QString& term) {
  return [term](Extended x, bool& undefined) {
    BracketCountValid = 0;
    const Extended y = EvaluateFormulaPrecise(term, 0, x);
    undefined = FormulaError;
    return y;
  };
}

long long LastSeriesScanEvaluations() { return ScanEvaluations(); }

namespace {

constexpr Extended kScanStep = 0.1L;
// Room for the ends: 2,002 of them, rounding of the sums included.
constexpr std::size_t kScanEndsRoom = 2100;

// The ends of the scan's subintervals: -100 + h, each then the one before plus h, up to the first
// beyond 100; returns their count. Out of line so that the running end stays in a register (in the
// scan's own body the compiler keeps it in memory, and each step waits for the store of the one before).
[[gnu::noinline]] std::size_t ScanEnds(Extended* ends) {
  Extended end = Extended(-100) + kScanStep;
  std::size_t n = 0;
  ends[n++] = end;
  while (end <= 100 && n < kScanEndsRoom) {
    end = end + kScanStep;
    ends[n++] = end;
  }
  return n;
}

// The scan over [-100, 100] with `evaluate(x, undefined)`, counted; the evaluator is a template argument
// so that the formula's own one is called directly at each step. `evaluateEnds(x, values, undefined)`
// gives the values at all ends of the subintervals first (the formula engine takes them as one block).
template <class Evaluate, class EvaluateEnds>
QStringList ScanRoots(const Evaluate& evaluate, const EvaluateEnds& evaluateEnds) {
  long long& count = ScanEvaluations();
  count = 0;
  const auto value = [&](Extended x, bool& undefined) {
    ++count;
    undefined = false;
    return evaluate(x, undefined);
  };
  const RootFunction f = [&](Extended x) {
    bool undefined = false;
    const Extended y = value(x, undefined);
    if (undefined) FormulaError = true;
    return y;
  };
  RootSearchOptions options;
  options.convergeOnBestValue = true;
  options.evaluateRoot = false;

  // The ends: each is the one before plus the step (a subinterval's left end is computed as the
  // previous right end was), up to the first beyond 100.
  std::vector<Extended> ends(kScanEndsRoom);
  ends.resize(ScanEnds(ends.data()));
  std::vector<Extended> endValues(ends.size());
  std::vector<std::uint8_t> endUndefined(ends.size());
  evaluateEnds(std::span<const Extended>(ends), std::span<Extended>(endValues), std::span<std::uint8_t>(endUndefined));
  count += static_cast<long long>(ends.size());

  QStringList roots;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const Extended left = ends[i], right = ends[i + 1];
    const Extended fLeft = endValues[i], fRight = endValues[i + 1];
    const bool leftUndefined = endUndefined[i] != 0, rightUndefined = endUndefined[i + 1] != 0;
    // The search itself would refuse these at once.
    if (leftUndefined || rightUndefined || (fLeft > 0 && fRight > 0) || (fLeft < 0 && fRight < 0)) continue;
    const RootSearchResult found = FindRootBrentFromEnds(f, left, fLeft, leftUndefined, right, fRight, rightUndefined,
                                                         1e-10L, 50, {}, options);
    if (found.status != kRootFound || found.iterations < 1) continue;
    const Extended r = found.root;
    bool undefined = false;
    const Extended y = value(r, undefined);
    // A pole or a jump changes the sign as well; a zero is where |f| falls to 0, however steeply.
    if (BehaviourBeside(f, r, kScanStep) != NearbyBehaviour::Vanishes) continue;
    const QString t = FormatFixed5(r).trimmed();
    if (t == QLatin1String("0") && !(std::fabs(y) < 1e-7L)) continue;
    bool listed = false;
    for (const QString& entry : roots) listed = listed || entry.trimmed() == t;
    if (!listed) roots << ShortText(r, 15);
  }
  return roots;
}

}  // namespace

QStringList ScanSeriesRoots(const SeriesObjective& objective) {
  return ScanRoots(objective, [&objective](std::span<const Extended> x, std::span<Extended> values,
                                           std::span<std::uint8_t> undefined) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      bool u = false;
      values[i] = objective(x[i], u);
      undefined[i] = u;
    }
  });
}

QStringList ScanSeriesFormulaRoots(const QString& term) {
  return ScanRoots(
      [&term](Extended x, bool& undefined) {
        BracketCountValid = 0;
        const Extended y = EvaluateFormulaPrecise(term, 0, InRegister(x));
        undefined = FormulaError;
        return y;
      },
      [&term](std::span<const Extended> x, std::span<Extended> values, std::span<std::uint8_t> undefined) {
        BracketCountValid = 0;
        EvaluateFormulaMany(term, 0, x, values, undefined, FormulaVariant::Precise);
      });
}

QString SeriesRootTerm(int computedByScan, const SeriesGiven& given) {
  const QString& a = given.texts[kSeriesA1];
  const QString& an = given.texts[kSeriesAn];
  const QString& n = given.texts[kSeriesN];
  const QString& s = given.texts[kSeriesSn];
  const QString& q = given.texts[kSeriesDQ];
  if (computedByScan == kSeriesN)
    return s + "/((" + q + "^X-1)/(" + q + "-1))" + "*(" + q + "^(X-1))-" + an;
  if (given.values[kSeriesA1]) return a + "*((X^" + n + "-1)/(X-1))-" + s;
  return an + "/(X^(" + n + "-1))" + "*((X^" + n + "-1)/(X-1))-" + s;
}

namespace {

enum class CaseOutcome : quint8 { Accepted, Refused, Fault };

struct CaseRow {
  std::array<int, 3> given;
  std::array<int, 2> computed;
  bool quadratic = false;
  // Computes the two quantities into v; Accepted only when the acceptance rule holds.
  std::function<CaseOutcome(std::array<Extended, kSeriesQuantities>& v, SeriesSolution& s)> compute;
};

CaseOutcome Finite(const std::array<Extended, kSeriesQuantities>& v, const std::array<int, 2>& computed, bool accepted) {
  for (int q : computed)
    if (!std::isfinite(v[std::size_t(q)])) return CaseOutcome::Fault;
  return accepted ? CaseOutcome::Accepted : CaseOutcome::Refused;
}

// The two quadratic cases: n² + E·n + F = 0, `other` computing the second quantity from a count.
CaseOutcome QuadraticCount(Extended E, Extended F, std::array<Extended, kSeriesQuantities>& v, SeriesSolution& s,
                           int otherQuantity, const std::function<Extended(Extended n)>& other) {
  const Extended root = std::sqrt(E * E / 4 - F);
  const Extended n1 = SnapCount(-E / 2 + root), n2 = SnapCount(-E / 2 - root);
  if (!std::isfinite(n1) || !std::isfinite(n2)) return CaseOutcome::Fault;
  const bool whole1 = Whole(n1), whole2 = Whole(n2);
  if ((!whole1 && !whole2) || (n1 < 0 && n2 < 0)) return CaseOutcome::Refused;
  Extended n = 0;
  if (whole1 && !whole2) {
    if (n1 < 0) return CaseOutcome::Refused;
    n = n1;
  } else if (whole2 && !whole1) {
    if (n2 < 0) return CaseOutcome::Refused;
    n = n2;
  } else if (n1 >= 0 && n2 < 0) {
    n = n1;
  } else if (n2 >= 0 && n1 < 0) {
    n = n2;
  } else {
    n = n1;
    s.secondCount = n2;
  }
  v[kSeriesN] = n;
  v[std::size_t(otherQuantity)] = other(n);
  if (!std::isfinite(v[std::size_t(otherQuantity)])) return CaseOutcome::Fault;
  return CaseOutcome::Accepted;
}

using Values = std::array<Extended, kSeriesQuantities>;

std::vector<CaseRow> ArithmeticCases() {
  std::vector<CaseRow> rows;
  const auto add = [&rows](std::array<int, 3> given, std::array<int, 2> computed, bool quadratic, auto compute) {
    rows.push_back({given, computed, quadratic, compute});
  };
  add({kSeriesA1, kSeriesN, kSeriesAn}, {kSeriesSn, kSeriesDQ}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesSn] = (v[kSeriesA1] + v[kSeriesAn]) * v[kSeriesN] / 2;
    v[kSeriesDQ] = (v[kSeriesAn] - v[kSeriesA1]) / (v[kSeriesN] - 1);
    return Finite(v, {kSeriesSn, kSeriesDQ}, v[kSeriesN] != 0);
  });
  add({kSeriesA1, kSeriesN, kSeriesSn}, {kSeriesAn, kSeriesDQ}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesAn] = 2 * v[kSeriesSn] / v[kSeriesN] - v[kSeriesA1];
    v[kSeriesDQ] = (v[kSeriesAn] - v[kSeriesA1]) / (v[kSeriesN] - 1);
    return Finite(v, {kSeriesAn, kSeriesDQ}, v[kSeriesN] != 0);
  });
  add({kSeriesA1, kSeriesN, kSeriesDQ}, {kSeriesSn, kSeriesAn}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesSn] = (2 * v[kSeriesA1] + (v[kSeriesN] - 1) * v[kSeriesDQ]) * v[kSeriesN] / 2;
    v[kSeriesAn] = 2 * v[kSeriesSn] / v[kSeriesN] - v[kSeriesA1];
    return Finite(v, {kSeriesSn, kSeriesAn}, v[kSeriesN] != 0);
  });
  add({kSeriesA1, kSeriesAn, kSeriesSn}, {kSeriesN, kSeriesDQ}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesN] = SnapCount(2 * v[kSeriesSn] / (v[kSeriesA1] + v[kSeriesAn]));
    v[kSeriesDQ] = (v[kSeriesAn] - v[kSeriesA1]) / (v[kSeriesN] - 1);
    return Finite(v, {kSeriesN, kSeriesDQ}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
  });
  add({kSeriesA1, kSeriesAn, kSeriesDQ}, {kSeriesN, kSeriesSn}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesN] = SnapCount((v[kSeriesAn] - v[kSeriesA1]) / v[kSeriesDQ] + 1);
    v[kSeriesSn] = (v[kSeriesA1] + v[kSeriesAn]) * v[kSeriesN] / 2;
    return Finite(v, {kSeriesN, kSeriesSn}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
  });
  add({kSeriesA1, kSeriesSn, kSeriesDQ}, {kSeriesN, kSeriesAn}, true, [](Values& v, SeriesSolution& s) {
    const Extended d = v[kSeriesDQ], a1 = v[kSeriesA1];
    // With the difference 0 every term is a1: the count is s(n) / a1 (the quadratic divides by d).
    if (d == 0) {
      v[kSeriesN] = SnapCount(v[kSeriesSn] / a1);
      v[kSeriesAn] = a1;
      return Finite(v, {kSeriesN, kSeriesAn}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
    }
    return QuadraticCount(2 * a1 / d - 1, -2 * v[kSeriesSn] / d, v, s, kSeriesAn,
                          [d, a1](Extended n) { return (n - 1) * d + a1; });
  });
  add({kSeriesN, kSeriesAn, kSeriesSn}, {kSeriesA1, kSeriesDQ}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesA1] = 2 * v[kSeriesSn] / v[kSeriesN] - v[kSeriesAn];
    v[kSeriesDQ] = (v[kSeriesAn] - v[kSeriesA1]) / (v[kSeriesN] - 1);
    return Finite(v, {kSeriesA1, kSeriesDQ}, v[kSeriesN] != 0);
  });
  add({kSeriesN, kSeriesAn, kSeriesDQ}, {kSeriesA1, kSeriesSn}, false, [](Values& v, SeriesSolution&) {
    v[kSeriesA1] = v[kSeriesAn] - (v[kSeriesN] - 1) * v[kSeriesDQ];
    v[kSeriesSn] = (v[kSeriesA1] + v[kSeriesAn]) * v[kSeriesN] / 2;
    return Finite(v, {kSeriesA1, kSeriesSn}, v[kSeriesN] != 0);
  });
  add({kSeriesAn, kSeriesSn, kSeriesDQ}, {kSeriesA1, kSeriesN}, true, [](Values& v, SeriesSolution& s) {
    const Extended d = v[kSeriesDQ], an = v[kSeriesAn];
    if (d == 0) {
      v[kSeriesN] = SnapCount(v[kSeriesSn] / an);
      v[kSeriesA1] = an;
      return Finite(v, {kSeriesA1, kSeriesN}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
    }
    return QuadraticCount(-(2 * an / d + 1), 2 * v[kSeriesSn] / d, v, s, kSeriesA1,
                          [d, an](Extended n) { return an - (n - 1) * d; });
  });
  add({kSeriesN, kSeriesSn, kSeriesDQ}, {kSeriesA1, kSeriesAn}, false, [](Values& v, SeriesSolution&) {
    const Extended n = v[kSeriesN];
    v[kSeriesA1] = (v[kSeriesSn] - (n * n / 2 - n / 2) * v[kSeriesDQ]) / n;
    v[kSeriesAn] = (n - 1) * v[kSeriesDQ] + v[kSeriesA1];
    return Finite(v, {kSeriesA1, kSeriesAn}, n != 0);
  });
  return rows;
}

// The result of a root scan: none, the one root, or the second of several.
std::optional<Extended> ScanResult(const QStringList& roots) {
  if (roots.isEmpty()) return std::nullopt;
  const std::optional<double> r = NumberFromText(roots.size() == 1 ? roots[0] : roots[1]);
  if (!r) return std::nullopt;
  return Extended(*r);
}

// The sum of n terms from a1 with the quotient q; a1 * n at q = 1, where the closed form is 0 / 0.
Extended GeometricSum(Extended a1, Extended q, Extended n) {
  if (q == 1) return a1 * n;
  return (SeriesPower(q, n) - 1) / (q - 1) * a1;
}

// The whole count m >= 0 with q^m = ratio, for a quotient q other than 0, 1 and -1 (a negative q gives
// ratios of both signs); NaN when there is none.
Extended PowerCount(Extended ratio, Extended q) {
  const Extended m = SnapCount(std::log(std::fabs(ratio)) / std::log(std::fabs(q)));
  if (!Whole(m) || m < 0 || !(std::fabs(SeriesPower(q, m) - ratio) <= 1e-9L * std::fabs(ratio))) return kNaN;
  const bool negative = q < 0 && std::fmod(m, 2) != 0;
  return (ratio < 0) == negative ? m : kNaN;
}

// The roots of the scan, with q = 1 among them where the objective's limit there is 0: the closed
// form is 0 / 0 at q = 1, which the scan cannot see (a(1) 1, n 3, s(n) 3 is solved by q = 1 and q = -2).
void AddQuotientOne(QStringList& roots, Extended limit, Extended scale) {
  if (!(std::fabs(limit) <= 1e-13L * std::max<Extended>(scale, 1e-300L))) return;
  QStringList kept;
  bool placed = false;
  for (const QString& root : roots) {
    const Extended r = NumberFromText(root).value_or(0);
    if (std::fabs(r - 1) <= 1e-6L) continue;
    if (!placed && r > 1) {
      kept << QStringLiteral("1");
      placed = true;
    }
    kept << root;
  }
  if (!placed) kept << QStringLiteral("1");
  roots = kept;
}

// The quotients that solve the case besides the one taken, as "q = …" texts.
void NoteOtherQuotients(SeriesSolution& s, const QStringList& roots, Extended taken) {
  for (const QString& root : roots) {
    const Extended r = NumberFromText(root).value_or(0);
    if (std::fabs(r - taken) > 1e-9L) s.otherQuotients.push_back(r);
  }
}

std::vector<CaseRow> GeometricCases(const SeriesGiven& given, const std::function<SeriesObjective(const QString&)>& objectiveFor) {
  std::vector<CaseRow> rows;
  const auto add = [&rows](std::array<int, 3> g, std::array<int, 2> computed, auto compute) {
    rows.push_back({g, computed, false, compute});
  };
  const auto P = SeriesPower;
  const auto scan = [&given, &objectiveFor](int quantity, SeriesSolution& s) {
    const QString term = SeriesRootTerm(quantity, given);
    s.roots = objectiveFor ? ScanSeriesRoots(objectiveFor(term)) : ScanSeriesFormulaRoots(term);
    return ScanResult(s.roots);
  };
  add({kSeriesA1, kSeriesN, kSeriesAn}, {kSeriesDQ, kSeriesSn}, [P](Values& v, SeriesSolution& s) {
    // q^(n-1) = a(n)/a(1): an odd power has the real root of a negative ratio, an even one both signs.
    const Extended ratio = v[kSeriesAn] / v[kSeriesA1], m = v[kSeriesN] - 1;
    const bool odd = Whole(m) && std::fmod(m, 2) != 0;
    Extended q = P(ratio, 1 / m);
    if (ratio < 0 && odd) q = -P(-ratio, 1 / m);
    if (ratio > 0 && Whole(m) && m > 0 && !odd && q != 0) s.otherQuotients.push_back(-q);
    v[kSeriesDQ] = q;
    v[kSeriesSn] = GeometricSum(v[kSeriesA1], q, v[kSeriesN]);
    return Finite(v, {kSeriesDQ, kSeriesSn}, v[kSeriesN] != 0);
  });
  add({kSeriesA1, kSeriesN, kSeriesSn}, {kSeriesDQ, kSeriesAn}, [P, scan](Values& v, SeriesSolution& s) {
    if (v[kSeriesN] == 0) return CaseOutcome::Refused;
    scan(kSeriesDQ, s);
    const Extended sum = v[kSeriesA1] * v[kSeriesN];
    AddQuotientOne(s.roots, sum - v[kSeriesSn], std::fabs(v[kSeriesSn]) + std::fabs(sum));
    const std::optional<Extended> q = ScanResult(s.roots);
    if (!q) return CaseOutcome::Refused;
    NoteOtherQuotients(s, s.roots, *q);
    v[kSeriesDQ] = *q;
    v[kSeriesAn] = v[kSeriesA1] * P(*q, v[kSeriesN] - 1);
    return Finite(v, {kSeriesDQ, kSeriesAn}, true);
  });
  add({kSeriesA1, kSeriesN, kSeriesDQ}, {kSeriesSn, kSeriesAn}, [P](Values& v, SeriesSolution&) {
    const Extended q = v[kSeriesDQ];
    v[kSeriesSn] = GeometricSum(v[kSeriesA1], q, v[kSeriesN]);
    v[kSeriesAn] = v[kSeriesA1] * P(q, v[kSeriesN] - 1);
    return Finite(v, {kSeriesSn, kSeriesAn}, v[kSeriesN] != 0);
  });
  add({kSeriesA1, kSeriesAn, kSeriesSn}, {kSeriesDQ, kSeriesN}, [](Values& v, SeriesSolution&) {
    const Extended q = (v[kSeriesA1] - v[kSeriesSn]) / (v[kSeriesAn] - v[kSeriesSn]);
    v[kSeriesDQ] = q;
    // q = 1: n equal terms; otherwise q^(n-1) = a(n)/a(1), for a negative q as well.
    v[kSeriesN] = q == 1 ? SnapCount(v[kSeriesSn] / v[kSeriesA1]) : PowerCount(v[kSeriesAn] / v[kSeriesA1], q) + 1;
    return Finite(v, {kSeriesDQ, kSeriesN}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
  });
  add({kSeriesA1, kSeriesAn, kSeriesDQ}, {kSeriesN, kSeriesSn}, [](Values& v, SeriesSolution&) {
    const Extended q = v[kSeriesDQ];
    // At q = 1 (and -1) every count has a(n) = a(1), or none has: no count follows.
    v[kSeriesN] = std::fabs(q) == 1 ? kNaN : PowerCount(v[kSeriesAn] / v[kSeriesA1], q) + 1;
    v[kSeriesSn] = GeometricSum(v[kSeriesA1], q, v[kSeriesN]);
    return Finite(v, {kSeriesN, kSeriesSn}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
  });
  add({kSeriesA1, kSeriesSn, kSeriesDQ}, {kSeriesN, kSeriesAn}, [P](Values& v, SeriesSolution&) {
    const Extended q = v[kSeriesDQ];
    // q^n = s(n)/a(1) * (q - 1) + 1; at q = 1 the n terms are equal. a(n) need not be whole
    // (1.5 + 4.5 = 6 with q = 3).
    if (q == 1)
      v[kSeriesN] = SnapCount(v[kSeriesSn] / v[kSeriesA1]);
    else
      v[kSeriesN] = q == -1 ? kNaN : PowerCount(v[kSeriesSn] / v[kSeriesA1] * (q - 1) + 1, q);
    v[kSeriesAn] = v[kSeriesA1] * P(q, v[kSeriesN] - 1);
    return Finite(v, {kSeriesN, kSeriesAn}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
  });
  add({kSeriesN, kSeriesAn, kSeriesSn}, {kSeriesA1, kSeriesDQ}, [P, scan](Values& v, SeriesSolution& s) {
    if (v[kSeriesN] == 0) return CaseOutcome::Refused;
    scan(kSeriesDQ, s);
    const Extended sum = v[kSeriesAn] * v[kSeriesN];
    AddQuotientOne(s.roots, sum - v[kSeriesSn], std::fabs(v[kSeriesSn]) + std::fabs(sum));
    const std::optional<Extended> q = ScanResult(s.roots);
    if (!q) return CaseOutcome::Refused;
    NoteOtherQuotients(s, s.roots, *q);
    v[kSeriesDQ] = *q;
    v[kSeriesA1] = v[kSeriesAn] / P(*q, v[kSeriesN] - 1);
    return Finite(v, {kSeriesA1, kSeriesDQ}, true);
  });
  add({kSeriesN, kSeriesAn, kSeriesDQ}, {kSeriesA1, kSeriesSn}, [P](Values& v, SeriesSolution&) {
    const Extended q = v[kSeriesDQ];
    v[kSeriesA1] = v[kSeriesAn] / P(q, v[kSeriesN] - 1);
    v[kSeriesSn] = GeometricSum(v[kSeriesA1], q, v[kSeriesN]);
    return Finite(v, {kSeriesA1, kSeriesSn}, v[kSeriesN] != 0);
  });
  add({kSeriesAn, kSeriesSn, kSeriesDQ}, {kSeriesA1, kSeriesN}, [P, scan](Values& v, SeriesSolution& s) {
    if (v[kSeriesDQ] == 1) {  // n equal terms: the objective is 0 / 0 for every count
      v[kSeriesN] = SnapCount(v[kSeriesSn] / v[kSeriesAn]);
      v[kSeriesA1] = v[kSeriesAn];
      return Finite(v, {kSeriesA1, kSeriesN}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
    }
    const Extended q = v[kSeriesDQ];
    if (q < 0 && q != -1) {
      // q^X has no real value between the whole counts, so the scan finds none: q^(n-1) follows from
      // s(n) (q - 1) / a(n) = q - q^(1-n) (a(n) -8, s(n) -5, q -2: n = 4).
      v[kSeriesN] = PowerCount(1 / (q - v[kSeriesSn] * (q - 1) / v[kSeriesAn]), q) + 1;
      v[kSeriesA1] = v[kSeriesAn] / P(q, v[kSeriesN] - 1);
      return Finite(v, {kSeriesA1, kSeriesN}, Whole(v[kSeriesN]) && v[kSeriesN] > 0);
    }
    const std::optional<Extended> found = scan(kSeriesN, s);
    if (!found || *found == 0) return CaseOutcome::Refused;
    const Extended n = SnapCount(*found);
    v[kSeriesN] = n;
    v[kSeriesA1] = v[kSeriesAn] / P(v[kSeriesDQ], n - 1);
    // The count is taken when its shown text has no decimals, or "000" as its first three.
    const QString text = FormatResultNumber(true, n);
    const qsizetype separator = text.indexOf(QChar(u'.')) >= 0 ? text.indexOf(QChar(u'.')) : text.indexOf(QChar(u','));
    const bool whole = separator < 0 || text.mid(separator + 1, 3) == QLatin1String("000");
    return Finite(v, {kSeriesA1, kSeriesN}, whole);
  });
  add({kSeriesN, kSeriesSn, kSeriesDQ}, {kSeriesA1, kSeriesAn}, [P](Values& v, SeriesSolution&) {
    const Extended q = v[kSeriesDQ];
    v[kSeriesA1] = v[kSeriesSn] / GeometricSum(1, q, v[kSeriesN]);
    v[kSeriesAn] = v[kSeriesA1] * P(q, v[kSeriesN] - 1);
    return Finite(v, {kSeriesA1, kSeriesAn}, v[kSeriesN] != 0);
  });
  return rows;
}

// How far a root r of the root objective `term` can lie from the exact root: twice a Newton step from r,
// with the bound of the objective's own error at r; infinite where the slope there is not known.
Extended RootError(const QString& term, Extended r, const std::function<SeriesObjective(const QString&)>& objectiveFor) {
  const SeriesObjective f = objectiveFor ? objectiveFor(term) : FormulaSeriesObjective(term);
  bool undefined = false, up = false, down = false;
  const Extended y = f(r, undefined);
  // q = 1 is taken where the objective's closed form is 0 / 0 and its limit there is 0: exact.
  if (undefined) return r == 1 ? Extended(0) : std::numeric_limits<Extended>::infinity();
  const Extended own = objectiveFor ? Extended(0) : FormulaErrorBound(term, 0, r, y);
  if (y == 0 && own == 0) return 0;
  const Extended h = std::max<Extended>(std::fabs(r) * 1E-7L, 1E-12L);
  const Extended slope = (f(r + h, up) - f(r - h, down)) / (2 * h);
  if (up || down || !std::isfinite(slope) || slope == 0 || !std::isfinite(own))
    return std::numeric_limits<Extended>::infinity();
  return 2 * (std::fabs(y) + own) / std::fabs(slope);
}

// The bounds of the errors of a computed a(1) and d or q. A case in closed form is computed again with each
// given value moved by the rounding of one step (how far its arithmetic carries such an error), plus its
// own rounding; a root the scan found is checked by a Newton step, and a(1) taken from it carries its error.
void BoundComputedErrors(SeriesKind kind, const SeriesGiven& given, const CaseRow& row,
                         const std::function<SeriesObjective(const QString&)>& objectiveFor, SeriesSolution& s) {
  const auto computed = [&row](int q) { return row.computed[0] == q || row.computed[1] == q; };
  const Values& v = s.values;
  const auto own = [](Extended x, Extended steps) { return std::fabs(x) * steps * LDBL_EPSILON; };
  if (s.roots.isEmpty()) {
    Extended a1 = computed(kSeriesA1) ? own(v[kSeriesA1], 8) : 0, dq = computed(kSeriesDQ) ? own(v[kSeriesDQ], 8) : 0;
    for (int g : row.given) {
      if (g == kSeriesN) continue;  // a count is whole, its text exact
      for (const Extended sign : {Extended(1), Extended(-1)}) {
        Values moved{};
        for (int q = 0; q < kSeriesQuantities; ++q) moved[std::size_t(q)] = given.values[std::size_t(q)].value_or(0);
        moved[std::size_t(g)] += sign * std::fabs(moved[std::size_t(g)]) * LDBL_EPSILON;
        SeriesSolution scratch;
        if (row.compute(moved, scratch) != CaseOutcome::Accepted) continue;
        if (computed(kSeriesA1)) a1 += 2 * std::fabs(moved[kSeriesA1] - v[kSeriesA1]);
        if (computed(kSeriesDQ)) dq += 2 * std::fabs(moved[kSeriesDQ] - v[kSeriesDQ]);
      }
    }
    s.a1Error = a1;
    s.dqError = dq;
    return;
  }
  if (kind != SeriesKind::Geometric) return;
  const Extended q = v[kSeriesDQ], n = v[kSeriesN];
  if (computed(kSeriesDQ)) s.dqError = RootError(SeriesRootTerm(kSeriesDQ, given), q, objectiveFor);
  // a(1) = a(n) / q^(n-1): the error of q moves it n - 1 times.
  if (computed(kSeriesA1))
    s.a1Error = std::fabs(v[kSeriesA1]) * ((n - 1) * s.dqError / std::fabs(q) + (std::fabs(n) + 8) * LDBL_EPSILON);
}

}  // namespace

SeriesSolution SolveSeries(SeriesKind kind, const SeriesGiven& given,
                           const std::function<SeriesObjective(const QString&)>& objectiveFor) {
  SeriesSolution s;
  const auto present = [&given](int q) { return given.values[std::size_t(q)].has_value(); };
  if (kind == SeriesKind::Geometric) {
    const bool a1nsn = present(kSeriesA1) && present(kSeriesN) && present(kSeriesSn) && !present(kSeriesDQ) &&
                       !present(kSeriesAn);
    const bool nansn = present(kSeriesN) && present(kSeriesAn) && present(kSeriesSn) && !present(kSeriesA1) &&
                       !present(kSeriesDQ);
    if ((a1nsn || nansn) && *given.values[kSeriesN] > 100) {
      s.status = SeriesStatus::CountTooHigh;
      return s;
    }
  }
  const std::vector<CaseRow> rows = kind == SeriesKind::Arithmetic ? ArithmeticCases() : GeometricCases(given, objectiveFor);
  for (const CaseRow& row : rows) {
    int count = 0;
    bool match = true;
    for (int q = 0; q < kSeriesQuantities; ++q) {
      const bool inCase = q == row.given[0] || q == row.given[1] || q == row.given[2];
      if (inCase != present(q)) match = false;
      count += present(q) ? 1 : 0;
    }
    if (!match || count != 3) continue;
    Values v{};
    for (int q = 0; q < kSeriesQuantities; ++q) v[std::size_t(q)] = given.values[std::size_t(q)].value_or(0);
    s.computed = row.computed;
    s.quadratic = row.quadratic;
    const CaseOutcome outcome = row.compute(v, s);
    s.values = v;
    if (outcome == CaseOutcome::Accepted) {
      s.status = SeriesStatus::Solved;
      BoundComputedErrors(kind, given, row, objectiveFor, s);
    } else {
      s.secondCount.reset();
      s.otherQuotients.clear();
      s.status = outcome == CaseOutcome::Fault && row.quadratic ? SeriesStatus::NoExactResult : SeriesStatus::Refused;
    }
    return s;
  }
  s.status = SeriesStatus::NoCase;
  return s;
}

namespace {

QString TermFormula(SeriesKind kind, Extended a1, Extended dq, QString (*number)(Extended)) {
  if (kind == SeriesKind::Arithmetic)
    return number(a1 - dq) + (dq >= 0 ? QStringLiteral("+") : QString()) + number(dq) + QStringLiteral("*K");
  if (dq >= 0) return number(a1) + "*" + number(dq) + "^" + "(K-1)";
  return number(a1) + "*(" + number(dq) + ")^" + "(K-1)";
}

QString ShownNumber(Extended x) { return FormatResultNumber(true, x); }

// 18 significant digits a formula reads back: plain decimals, or a power of ten where a plain text would
// lose digits (the formulas take no exponent form: E is Euler's number).
QString FormulaNumber(Extended x) {
  const Extended a = std::fabs(x);
  if (a == 0 || !std::isfinite(x)) return ShortText(x);
  if (a >= 1E-4L && a < 1E15L) {
    QString t = FixedText(x, 18, 18);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(DecimalSeparatorChar())) t.chop(1);
    return t;
  }
  const QString s = ShortText(x, 18);
  const qsizetype e = s.indexOf(u'E');
  if (e < 0) return s;
  return QStringLiteral("(") + s.left(e) + QStringLiteral("*10^(") + s.mid(e + 1) + QStringLiteral("))");
}

}  // namespace

QString SeriesTermFormula(SeriesKind kind, Extended a1, Extended dq, Extended count) {
  if (!std::isfinite(dq) || !std::isfinite(a1)) return TermFormula(kind, a1, dq, ShownNumber);
  if (kind == SeriesKind::Arithmetic) {
    // A difference or constant that is not 0 keeps four significant digits (0.00000 would make the terms
    // constant), unless it is rounding noise beside the others.
    const Extended scale = std::fabs(a1) + std::fabs(dq);
    const QString c = ResultNumberOrSignificantText(a1 - dq, scale), d = ResultNumberOrSignificantText(dq, scale);
    return c + (dq >= 0 ? QStringLiteral("+") : QString()) + d + QStringLiteral("*K");
  }
  // The quotient's text with the digits its power to the count's term needs, and never ±1 for another one.
  const Extended power = std::max<Extended>(1, std::fabs(count) - 1);
  const auto agrees = [&](const QString& text) {
    const std::optional<Extended> read = ExtendedFromText(text);
    return read && std::fabs(std::pow(*read / dq, power) - 1) <= 5E-5L && (std::fabs(*read) != 1 || *read == dq);
  };
  QString q = ShownNumber(dq);
  for (int digits = 6; digits <= 15 && !agrees(q); ++digits) q = ShortText(dq, digits);
  return ShownNumber(a1) + (dq >= 0 ? "*" + q : "*(" + q + ")") + "^(K-1)";
}

QString SeriesValueFormula(SeriesKind kind, Extended a1, Extended dq) { return TermFormula(kind, a1, dq, FormulaNumber); }

SeriesEvaluator FormulaSeriesEvaluator() {
  return [](const QString& term, Extended k, bool& undefined) {
    const Extended y = EvaluateFormula(term, 0, k);
    undefined = FormulaError;
    return y;
  };
}

QString SeriesResultText(Extended x, Extended error) {
  const QString shown = FormatResultNumber(true, x);
  if (!std::isfinite(x) || Vouched(shown, x, error)) return shown;
  const QString notCertain = QStringLiteral("not certain");
  if (!std::isfinite(error) || (x != 0 && CertainDigits(x, error, 18) == 0)) return notCertain;
  for (int decimals = 4; decimals >= 0; --decimals) {
    const QString text = TrimDecimals(FixedText(x, decimals, 18));
    if (Vouched(text, x, error)) return text;
  }
  for (int digits = std::min(17, CertainDigits(x, error, 18)); digits >= 1; --digits) {
    const QString text = ShortText(x, digits);
    if (Vouched(text, x, error)) return text;
  }
  return notCertain;
}

SeriesTable BuildSeriesTable(const SeriesTableInput& in, const SeriesEvaluator& evaluate, const SeriesPoll& poll) {
  SeriesTable out;
  const int last = in.lines < 1000 ? 1000 : in.lines + 1000;
  const QChar tab = u'\t';
  // The bound of the error of the term y at k: its evaluation, and the errors of a(1) and d or q it carries.
  const auto errorAt = [&in](int k, Extended y) -> Extended {
    if (!in.kind) return 0;
    Extended error = FormulaErrorBound(in.term, 0, k, y);
    if (*in.kind == SeriesKind::Arithmetic) return error + in.a1Error + std::fabs(Extended(k - 1)) * in.dqError;
    if (in.a1Error > 0) error += std::fabs(y) * in.a1Error / std::fabs(in.a1);
    if (in.dqError > 0) error += std::fabs(y) * std::fabs(Extended(k - 1)) * in.dqError / std::fabs(in.dq);
    return error;
  };
  // The bound after adding a term to a running sum: both errors and the sum's own rounding.
  const auto sumError = [](Extended before, Extended termError, Extended sum) {
    return before + termError + std::fabs(sum) * (LDBL_EPSILON / 2);
  };
  try {
    Extended partial = 0, partialError = 0;
    for (int k = 1; k <= last; ++k) {
      if (poll && poll()) {
        out.stopped = true;
        out.rows = QStringList{QStringLiteral("Calculation aborted")};
        out.partialText.clear();
        out.partialShown = false;
        return out;
      }
      bool undefined = false;
      Extended y = evaluate(in.term, k, undefined);
      if (undefined) y = 0;
      const bool summed = in.from <= k && k <= in.to;
      // (Only a partial sum that is shown needs the bounds of its terms.)
      const bool bounded = (summed && in.partial) || (!undefined && y < 100000);
      const bool point = !undefined && y < 100000;
      const Extended error = undefined || !bounded ? Extended(0) : errorAt(k, y);
      if (summed) {
        partial += y;
        partialError = sumError(partialError, error, partial);
      }
      if (point) {
        out.xTexts << IntegerText(k);
        out.yTexts << SequencePointYText(SequencePoint{k, DecimalComma, true, y, error});
      }
      if (k == last) {
        out.partialShown = in.partial;
        out.partialText = in.partial ? SeriesResultText(partial, partialError) : QString();
      }
    }
  } catch (...) {
    out.faulted = true;
  }
  try {
    Extended sum = 0, error = 0;
    for (int k = 1; k <= in.lines; ++k) {
      bool undefined = false;
      const Extended y = evaluate(in.term, k, undefined);
      if (undefined) {
        out.rows << IntegerText(k) + tab + QStringLiteral("Not defined");
        continue;
      }
      sum += y;
      if (y >= 1e10L) {
        out.rows << IntegerText(k) + tab + QStringLiteral("Not defined") + tab + QStringLiteral("Not defined");
        break;
      }
      const Extended termError = errorAt(k, y);
      error = sumError(error, termError, sum);
      out.rows << IntegerText(k) + tab + SeriesResultText(y, termError) + tab + SeriesResultText(sum, error);
    }
  } catch (...) {
    out.faulted = true;
  }
  return out;
}

}  // namespace kv
