#include "analysis/number_sequences.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/extended_register.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr int kMarkerLength = 6;

QString WithX(QString text) { return text.replace(QLatin1Char('K'), QLatin1Char('X')); }

}  // namespace

namespace {

QString SubstitutePreviousTermText(const QString& text, const QString& marker, const QString& number) {
  const QString wanted = marker.trimmed();
  QString result;
  result.reserve(text.size() + 16);
  qsizetype i = 0;
  while (i < text.size()) {
    if (QStringView(text).mid(i, kMarkerLength) == wanted) {
      result += number;
      i += kMarkerLength;
    } else {
      result += text[i++];
    }
  }
  return result;
}

}  // namespace

QString SubstitutePreviousTerm(const QString& text, const QString& marker, Extended value) {
  return SubstitutePreviousTermText(text, marker, ShortText(value, 15));
}

bool ContainsMarker(const QString& text, const QString& marker) {
  for (qsizetype i = 0; i + kMarkerLength <= text.size(); ++i)
    if (QStringView(text).mid(i, kMarkerLength) == marker) return true;
  return false;
}

QString CheckedSequenceTerm(const QString& formula, bool recursive) {
  const QString trimmed = formula.trimmed();
  const QStringList x{QStringLiteral("X")};
  if (!recursive) {
    const QString term = WithX(trimmed);
    return FormulaSyntaxOk(x, term) && !term.isEmpty() ? term : QString();
  }
  if (!ContainsMarker(trimmed, kPreviousTermMarker)) return {};
  if (!FormulaSyntaxOk(x, WithX(SubstitutePreviousTerm(trimmed, kPreviousTermMarker, 111)))) return {};
  return WithX(trimmed);
}

QString PreviousTermAsK(const QString& term) {
  const QString withK = SubstitutePreviousTermText(term, kPreviousTermMarkerX, QStringLiteral("K"));
  return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, withK) ? withK : QString();
}

SequenceErrorBound FormulaSequenceErrorBound() {
  return [](const QString& term, Extended k, Extended x, Extended value, Extended kError) {
    return FormulaErrorBound(term, k, x, value, kError);
  };
}

SequenceEvaluator FormulaSequenceEvaluator() {
  return [](const QString& term, Extended k, Extended x, bool& undefined) {
    const Extended y = EvaluateFormula(term, k, x);
    undefined = FormulaError;
    return y;
  };
}

namespace {

constexpr Extended kExponentFormFrom = 1E10L;
// The unit of the list's last decimal.
constexpr Extended kListedUnit = 1E-4L;

// Longer fixed texts would push the following columns of the list past their tab stops. Digits the error
// leaves uncertain are left off.
// A running sum whose terms cancelled (1/(K-6) over 1 … 11) is left with rounding of no certain digit; it
// still rounds to 0 at the list's decimals where it and its error stay below half their unit.
void AppendListedNumber(QString& text, Extended x, Extended error, bool sum = false) {
  const int certain = CertainDigits(x, error, 15);
  if (!std::isfinite(x)) {
    if (std::isnan(x)) AppendFixedText(text, x, 4, 15);
    else AppendShortText(text, x, 10);
  } else if (!std::isfinite(error) || (x != 0 && certain == 0)) {
    if (sum && std::isfinite(error) && std::fabs(x) + error < kListedUnit / 2) AppendFixedText(text, 0, 4, 15);
    else text.append(QStringLiteral("not certain"));
  } else if (std::fabs(x) >= kExponentFormFrom) {
    AppendShortText(text, x, std::min(10, certain));
  } else if (certain >= 15 && std::fabs(x) >= 0.1L) {
    AppendFixedText(text, x, 4, 15);
  } else {
    text.append(KeepSignificantDigits(x, CertainFixedText(x, error, 4, 15), 4, std::min(6, certain)));
  }
}

// The error of a number as it was read from a text: none where it has few binary digits (0.5, 2).
Extended ReadingError(Extended x) {
  int exponent;
  const Extended mantissa = std::ldexp(std::frexp(x, &exponent), 48);
  return mantissa == std::trunc(mantissa) ? 0 : std::fabs(x) * (LDBL_EPSILON / 2);
}

// The bound of a running sum after adding a term: both errors and the sum's own rounding.
Extended SumError(Extended sumError, Extended termError, Extended sum) {
  return sumError + termError + std::fabs(sum) * (LDBL_EPSILON / 2);
}

}  // namespace

QString SequenceRowText(const SequenceRow& row) {
  const QChar tab = u'\t';
  if (!row.defined) return IntegerText(row.k) + tab + QStringLiteral("not defined");
  QString text;
  text.reserve(48);
  AppendInteger(text, row.k);
  text.append(tab);
  AppendListedNumber(text, row.value, row.error);
  text.append(tab);
  AppendListedNumber(text, row.sum, row.sumError, true);
  return text;
}

QString SequencePointXText(const SequencePoint& point) { return IntegerText(point.k); }

QString SequencePointYText(const SequencePoint& point) {
  if (!point.bounded || !std::isfinite(point.value)) return ShortText(point.value, 15);
  if (point.value == 0)
    return point.error < kListedUnit / 2 ? ShortText(point.value, 15) : QString::fromLatin1(kPointNotCertainText);
  for (int n = CertainDigits(point.value, point.error, 15); n >= 1; --n) {
    const QString text = ShortText(point.value, n);
    if (Vouched(text, point.value, point.error)) return text;
  }
  return QString::fromLatin1(kPointNotCertainText);
}

QString SequencePartialSumText(Extended sum, Extended error) {
  if (!std::isfinite(sum)) return FixedText(sum, 4, 12);
  const int certain = CertainDigits(sum, error, 12);
  // Terms that cancelled leave rounding that still reads 0 at four decimals, as in the list.
  if (sum != 0 && certain == 0 && std::isfinite(error) && std::fabs(sum) + error < kListedUnit / 2)
    return FixedText(0, 4, 12);
  if (!std::isfinite(error) || (sum != 0 && certain == 0)) return QStringLiteral("not certain");
  if (certain >= 12 && std::fabs(sum) >= 0.1L) {
    const QString text = FixedText(sum, 4, 12);
    if (Vouched(text, sum, error)) return text;
  }
  // Fewer decimals or significant digits until the text stands for every value within the error.
  for (Extended coarser = error; coarser < std::fabs(sum) + 1; coarser *= 10) {
    const QString text = KeepSignificantDigits(sum, CertainFixedText(sum, coarser, 4, 12), 4,
                                               std::min(6, CertainDigits(sum, coarser, 12)));
    if (text == QLatin1String("not certain")) break;
    if (Vouched(text, sum, error)) return text;
  }
  return QStringLiteral("not certain");
}

int SequenceLimitIndex(int max) { return max >= 1000 ? max + 1000 : 1000; }

namespace {

constexpr int kSequenceBlock = 256;

// The sum run on from `sum` over the values. Out of line on purpose: in a loop of its own the sum stays
// in a register, where inside a run's loop the compiler keeps it in memory and each step waits for the
// store of the step before.
[[gnu::noinline]] Extended RunningSum(Extended sum, const Extended* values, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) sum += values[j];
  return sum;
}

// A listing's running sum and the bound of its error.
struct RunningTotals {
  Extended sum, sumError;
};

// The rows of the values from `totals` on: each defined row gets its value, the running sum, the value's
// error (errors[j], or `factor` times the value where kRelative) and the sum's (as SumError); an undefined
// value is 0 and its row is left as it was. One pass that reads each number once and stores each once:
// a load or store of an extended number costs several cycles. Out of line for the same reason as
// RunningSum.
template <bool kRelative>
[[gnu::noinline]] RunningTotals ListRows(RunningTotals totals, const Extended* values, const Extended* errors,
                                         Extended factor, const std::uint8_t* undefined, std::size_t n,
                                         SequenceRow* rows) {
  Extended sum = totals.sum, sumError = totals.sumError;
  for (std::size_t j = 0; j < n; ++j) {
    const Extended value = values[j];
    sum += value;
    if (undefined[j]) continue;
    const Extended error = kRelative ? factor * std::fabs(value) : errors[j];
    sumError = SumError(sumError, error, sum);
    SequenceRow& row = rows[j];
    std::memcpy(&row.value, &values[j], sizeof(Extended));
    row.sum = sum;
    row.error = error;
    row.sumError = sumError;
  }
  return {sum, sumError};
}

// What the terms far out say about the limit.
struct LimitVerdict {
  enum Kind { Convergent, Divergent, Undecided, NotCertain } kind = Divergent;
  Extended limit = 0;
  Extended error = 0;  // of the terms the limit was taken from
  // How far the true limit may lie from `limit`: the terms' errors, the swing at the last sample and what
  // is not known of the rest still to come (NaN where nothing is known).
  Extended uncertainty = __builtin_nanl("");
};

// The largest error of the terms judged that still lets them settle: below a quarter of the change the
// judge takes as settled, it cannot hide one as large, and leaves the limit's two decimals certain.
constexpr Extended kSettledErrorMost = 0.00025L;

// A term at a decade index K (the limit run's last index L, then 10·L, 100·L, …) and how far the terms
// around it spread (the largest less the smallest of a few hundred indices beside it), with the bounds of
// the value's error and of how much the errors can widen the spread.
struct DecadeSample {
  Extended value = 0, spread = 0;
  Extended error = 0, spreadError = 0;
  // A recursive term's last step before the sample, and the factor by which its steps fell per index over
  // the last stretch before it (0 where not known).
  Extended step = 0, stepFactor = 0;
};

// How many steps before a recursive sample its steps' factor is measured over.
constexpr int kStepFactorStretch = 1000;

// Whether a sample beyond the first can tell about the limit: its value is settled to within its error, or its
// spread is beyond what its errors make up. Where rounding has left neither (SQRT((K*10^8)^2+1)-K*10^8 at
// 10^9), the sampling ends before it.
bool Telling(const DecadeSample& s) { return s.error <= kSettledErrorMost || s.spread - s.spreadError > 0.005L; }

// The indices beside a sample an explicit term is also taken at: neighbours, and steps of many sizes, so
// that an alternating or periodic term shows its swing whatever its period up to some ten thousands.
constexpr std::array<int, 15> kSpreadOffsets = {1, 2, 3, 5, 7, 11, 17, 31, 61, 127, 251, 509, 1021, 4093, 16381};
// An explicit term is sampled at L, 7.3·L, 7.3²·L, …: a factor that is no power of ten, so that a term
// periodic in K (a sine of K degrees repeats after 360) is not met at the same phase each time.
constexpr double kSampleFactor = 7.3;

// The verdict from the terms at the samples. A spread beside one of the last two samples beyond 0.005
// (an alternating or periodic term, one that grows) or a term that is not finite: divergent. The change
// from one sample to the next below 0.0005, with the rest of a geometric fall of those changes below
// 0.002 (or known to 0.0015 where they fall by a steady factor): the limit, that rest added. Changes that
// do not shrink: divergent (K, LN(K)). Changes that shrink slowly (1/LN(K), K^-0.1): undecided, since the
// digits shown would still move. Not certain where the errors could make up the spread or the changes
// that do not shrink, or exceed kSettledErrorMost beside a limit.
LimitVerdict JudgeDecades(const std::vector<DecadeSample>& samples) {
  LimitVerdict verdict;
  const std::size_t n = samples.size();
  if (n == 0) return verdict;
  for (const DecadeSample& s : samples)
    if (!std::isfinite(s.value) || !std::isfinite(s.spread)) return verdict;
  for (std::size_t i = n >= 2 ? n - 2 : 0; i < n; ++i) {
    if (samples[i].spread > 0.005L) {
      if (!(samples[i].spread - samples[i].spreadError > 0.005L)) verdict.kind = LimitVerdict::NotCertain;
      return verdict;
    }
  }
  // A swing beyond its errors that does not fade from one sample to the next (1+0.000001*(-1)^K) leaves no
  // limit however small it is: one that keeps its size diverges, one that shrinks slowly is undecided.
  if (n >= 2) {
    const DecadeSample &a = samples[n - 2], &b = samples[n - 1];
    const bool seen = a.spread > 2 * a.spreadError && b.spread > 2 * b.spreadError;
    if (seen && b.spread > a.spread / 2) {
      verdict.kind = b.spread >= a.spread * (1 - 1E-6L) ? LimitVerdict::Divergent : LimitVerdict::Undecided;
      return verdict;
    }
  }
  Extended error = 0;  // of the last four samples, the most the changes below rest on
  for (std::size_t i = n >= 4 ? n - 4 : 0; i < n; ++i)
    error = std::isnan(samples[i].error) ? samples[i].error : std::max(error, samples[i].error);
  verdict.kind = LimitVerdict::Undecided;
  if (n < 2) return verdict;
  const Extended last = samples[n - 1].value - samples[n - 2].value;
  const bool before = n >= 3;
  const Extended previous = before ? samples[n - 2].value - samples[n - 3].value : 0;
  const Extended ratio = before && previous != 0 ? last / previous : 0;
  const Extended rest = ratio > 0 && ratio < 1 ? last * ratio / (1 - ratio) : 0;
  // The changes' ratio at the samples before, and how much of the rest is not known from it: where the
  // changes fall by a steady factor, the rest's share of how much that factor moved; else all of it.
  const Extended earlier = n >= 4 ? samples[n - 3].value - samples[n - 4].value : 0;
  const Extended ratioBefore = earlier != 0 ? previous / earlier : 0;
  const Extended restUnknown = ratio > 0 && ratio < 1 && ratioBefore > 0
                                   ? std::fabs(rest) * std::max(std::fabs(ratio - ratioBefore) / (1 - ratio), Extended(1E-6L))
                                   : std::max(std::fabs(rest), std::fabs(last));
  const auto converge = [&] {
    verdict.kind = error <= kSettledErrorMost ? LimitVerdict::Convergent : LimitVerdict::NotCertain;
    verdict.limit = samples[n - 1].value + rest;
    verdict.error = error;
    verdict.uncertainty = error + samples[n - 1].spread + restUnknown;
  };
  if (std::fabs(last) <= 0.0005L) {
    if (std::fabs(rest) <= 0.002L) converge();
    return verdict;
  }
  // A recursive term whose steps fall by one steady factor q < 1 at both of the last samples
  // (A(K-1)*0.999999, still far from its limit after the last sample): the rest of its geometric steps is
  // known to within its share of how much that factor moved.
  // Where the last sample's steps have vanished in its rounding, the rest the sample before predicts is to
  // have been reached (A(K-1)*0.999+1).
  const Extended q = samples[n - 1].stepFactor, qBefore = samples[n - 2].stepFactor;
  const auto settle = [&](Extended limit, Extended unknown) {
    verdict.kind = error <= kSettledErrorMost ? LimitVerdict::Convergent : LimitVerdict::NotCertain;
    verdict.limit = limit;
    verdict.error = error;
    verdict.uncertainty = error + samples[n - 1].spread + unknown;
    return verdict;
  };
  if (qBefore > 0 && qBefore < 1) {
    if (q > 0 && q < 1) {
      const Extended stepRest = samples[n - 1].step * q / (1 - q);
      const Extended uncertainty = std::fabs(stepRest) * std::fabs(q - qBefore) / (1 - q);
      if (uncertainty <= 0.0015L && std::isfinite(stepRest))
        return settle(samples[n - 1].value + stepRest, std::max(uncertainty, std::fabs(stepRest) * 1E-6L));
    } else if (samples[n - 1].step == 0 && samples[n - 1].spread == 0) {
      const Extended predicted = samples[n - 2].value + samples[n - 2].step * qBefore / (1 - qBefore);
      const Extended miss = std::fabs(predicted - samples[n - 1].value);
      if (miss <= 0.0005L) return settle(samples[n - 1].value, miss);
    }
  }
  // (The sample indices are rounded to whole numbers: a change as large as the one before to within a
  // millionth does not shrink, as LN(K)'s ln 7.3.)
  if (before && std::fabs(last) >= std::fabs(previous) * (1 - 1E-6L)) {
    // The changes do not shrink even where their errors are taken against them.
    const Extended lastLeast = std::fabs(last) - samples[n - 1].error - samples[n - 2].error;
    const Extended previousMost = std::fabs(previous) + samples[n - 2].error + samples[n - 3].error;
    verdict.kind = lastLeast >= previousMost * (1 - 1E-6L) ? LimitVerdict::Divergent : LimitVerdict::NotCertain;
    return verdict;
  }
  // A larger rest is taken where the changes fall by a steady factor (1000000/K): the rest is then
  // known to within its share of how much that factor moved.
  if (ratio > 0 && ratio <= 0.5L && n >= 4) {
    const Extended uncertainty = std::fabs(rest) * std::fabs(ratio - ratioBefore) / (1 - ratio);
    if (std::fabs(rest) <= 0.002L || uncertainty <= 0.0015L) converge();
  }
  return verdict;
}

// The verdict of the limit run alone: divergent where the last step exceeds 0.01 or the term is
// undefined or not finite, else the term as the limit; not certain where the errors of the last two terms
// (`error`, `previousError`) could make up that step, or exceed kSettledErrorMost beside a limit.
LimitVerdict LastStepVerdict(Extended diff, Extended value, bool undefined, Extended error, Extended previousError) {
  LimitVerdict verdict;
  if (undefined || !std::isfinite(value)) return verdict;
  if (std::fabs(diff) > 0.01L) {
    if (!(std::fabs(diff) - error - previousError > 0.01L)) verdict.kind = LimitVerdict::NotCertain;
    return verdict;
  }
  const bool settled = error <= kSettledErrorMost && previousError <= kSettledErrorMost;
  verdict.kind = settled ? LimitVerdict::Convergent : LimitVerdict::NotCertain;
  verdict.limit = value;
  verdict.error = std::max(error, previousError);
  verdict.uncertainty = verdict.error + std::fabs(diff);
  return verdict;
}

// The limit written at the limit run's last index from the verdict, and the partial sum's text where it
// was asked for (its error is not known yet: the listing run's bounds give it).
void WriteLimit(const SequenceInput& in, Extended partial, const LimitVerdict& verdict, SequenceResult& out) {
  out.limitWritten = true;
  out.partialText = in.partial ? SequencePartialSumText(partial, __builtin_infl()) : QString();
  out.convergent = verdict.kind == LimitVerdict::Convergent;
  switch (verdict.kind) {
    case LimitVerdict::Convergent: {
      // Two decimals, fewer where the terms' errors reach across the rounding of the last one. A limit that
      // two decimals would leave with less than two significant digits and that is told apart from 0 keeps
      // four (0.000002+1/K); one that cannot be told from 0 is 0 to the two decimals, if they hold.
      out.limitText = QString::fromLatin1(kLimitNotCertainText);
      const Extended unknown = verdict.uncertainty, limit = verdict.limit;
      if (std::fabs(limit) < 0.095L) {
        if (!(unknown >= 0)) {
          // Nothing is known of the rest: not certain.
        } else if (std::fabs(limit) > unknown) {
          const QString text = ShortText(limit, 4);
          if (CertainDigits(limit, unknown, 4) >= 4 && Vouched(text, limit, unknown)) out.limitText = text;
        } else {
          const QString text = FixedText(limit, 2, 15);
          if (Vouched(text, limit, std::max(verdict.error, unknown))) out.limitText = text;
        }
        if (out.limitText == QLatin1String(kLimitNotCertainText)) out.convergent = false;
        break;
      }
      for (int decimals = 2; decimals >= 0; --decimals) {
        const QString text = FixedText(verdict.limit, decimals, 15);
        if (Vouched(text, verdict.limit, verdict.error)) {
          out.limitText = text;
          break;
        }
      }
      if (out.limitText == QLatin1String(kLimitNotCertainText)) out.convergent = false;
      break;
    }
    case LimitVerdict::Divergent: out.limitText = QStringLiteral("divergent"); break;
    case LimitVerdict::Undecided: out.limitText = QString::fromLatin1(kLimitUndecidedText); break;
    case LimitVerdict::NotCertain: out.limitText = QString::fromLatin1(kLimitNotCertainText); break;
  }
}

// The largest sample index an explicit term is judged at (with the indices beside it still a 32-bit
// number), and a recursive one (its terms are taken one after the other).
constexpr long long kLastDecadeIndex = 2000000000;
constexpr long long kRecursiveDecadeIndex = 100000;

// The bounds of the errors of the values of an explicit term at the indices first … first + n - 1.
using PointBounds = std::function<void(int first, std::size_t n, const Extended* values, Extended* errors)>;

// Bounds the points not yet bounded, a stretch of consecutive indices at a time.
void BoundPoints(std::vector<SequencePoint>& points, const PointBounds& bounds) {
  std::array<Extended, kSequenceBlock> values, errors;
  for (std::size_t i = 0; i < points.size();) {
    if (points[i].bounded) {
      ++i;
      continue;
    }
    const int first = points[i].k;
    std::size_t n = 0;
    while (i + n < points.size() && n < kSequenceBlock && !points[i + n].bounded &&
           points[i + n].k == first + int(n)) {
      values[n] = points[i + n].value;
      ++n;
    }
    bounds(first, n, values.data(), errors.data());
    for (std::size_t j = 0; j < n; ++j) {
      points[i + j].error = errors[j];
      points[i + j].bounded = true;
    }
    i += n;
  }
}

// Fills the values of an explicit term at the indices first … first + n - 1 (0 where it is undefined);
// returns how many it filled, fewer when the evaluation failed at the next one (`fault` then holds the
// failure).
struct EngineBlocks {
  // The engine gives the same values at every call: the listing takes those of the limit run.
  static constexpr bool kValuesKept = true;
  const QString& term;
  std::size_t operator()(int first, std::size_t n, Extended* values, std::uint8_t* undefined,
                         std::exception_ptr&) const {
    std::array<Extended, kSequenceBlock> x;
    for (std::size_t i = 0; i < n; ++i) x[i] = Extended(first) + Extended(i);
    EvaluateCurveFormulaMany(term, std::span<const Extended>(x.data(), n), std::span<Extended>(values, n),
                             std::span<std::uint8_t>(undefined, n));
    return n;
  }
  // One relative bound of the errors of the values at every index first … last, where the term's steps
  // cannot cancel digits.
  std::optional<Extended> RelativeBound(long long first, long long last) const {
    return FormulaRelativeErrorBound(term, Extended(first), Extended(last), true);
  }
  // The bounds of the errors of the values at first … first + n - 1.
  void Bounds(int first, std::size_t n, const Extended* values, Extended* errors) const {
    std::array<Extended, kSequenceBlock> x;
    for (std::size_t i = 0; i < n; ++i) x[i] = Extended(first) + Extended(i);
    CurveFormulaErrorBounds(term, std::span<const Extended>(x.data(), n), std::span<const Extended>(values, n),
                            std::span<Extended>(errors, n));
  }
  // Bounds that keep what they need after the run.
  PointBounds Detached() const {
    return [term = term](int first, std::size_t n, const Extended* values, Extended* errors) {
      EngineBlocks{term}.Bounds(first, n, values, errors);
    };
  }
};

struct EvaluatorBlocks {
  static constexpr bool kValuesKept = false;
  const QString& term;
  const SequenceEvaluator& evaluate;
  const SequenceErrorBound& bound;
  std::optional<Extended> RelativeBound(long long, long long) const { return std::nullopt; }
  void Bounds(int first, std::size_t n, const Extended* values, Extended* errors) const {
    for (std::size_t i = 0; i < n; ++i) {
      const Extended x = Extended(first) + Extended(i);
      errors[i] = bound ? bound(term, x, x, values[i], 0) : 0;
    }
  }
  PointBounds Detached() const {
    return [term = term, evaluate = evaluate, bound = bound](int first, std::size_t n, const Extended* values,
                                                             Extended* errors) {
      EvaluatorBlocks{term, evaluate, bound}.Bounds(first, n, values, errors);
    };
  }
  std::size_t operator()(int first, std::size_t n, Extended* values, std::uint8_t* undefined,
                         std::exception_ptr& fault) const {
    for (std::size_t i = 0; i < n; ++i) {
      try {
        bool u = false;
        const Extended x = InRegister(Extended(first) + Extended(i));
        const Extended v = evaluate(term, x, x, u);
        values[i] = u ? 0 : v;
        undefined[i] = u;
      } catch (...) {
        fault = std::current_exception();
        return i;
      }
    }
    return n;
  }
};

// The limit run of an explicit term, a block of indices at a time: the poll is asked once per index
// before the block is evaluated, then the block's share of the partial sum is taken and its points are
// stored. Only the last two values decide the limit.
// The values of the listed indices start … max as the limit run takes them, for the listing run.
struct ListedValues {
  std::vector<Extended> values;
  std::vector<std::uint8_t> undefined;
};

template <class Fill>
bool ExplicitLimitRun(const SequenceInput& in, const Fill& fill, const SequencePoll& poll, SequenceResult& out,
                      ListedValues& listed) {
  const int last = out.lastIndex;
  const auto points = std::make_shared<std::vector<SequencePoint>>();
  points->reserve(std::size_t(std::max(0, last - in.start + 1)));
  out.xTexts = RowTexts<SequencePoint>(points, SequencePointXText);
  out.yTexts = RowTexts<SequencePoint>(points, SequencePointYText);
  std::array<Extended, kSequenceBlock> values;
  std::array<std::uint8_t, kSequenceBlock> undefined;
  Extended previous = 0, value = 0, partial = 0;
  long long end = in.start - 1LL;  // the last index taken
  bool lastUndefined = false, stopped = false;
  std::exception_ptr fault;
  // The block's first index is wide: the step past the last block must not overflow.
  for (long long first = in.start; first <= last && !stopped && !fault; first += kSequenceBlock) {
    std::size_t n = std::size_t(std::min<long long>(kSequenceBlock, last - first + 1));
    if (poll) {
      for (std::size_t j = 0; j < n; ++j) {
        if (poll()) {
          n = j;
          stopped = true;
          break;
        }
      }
    }
    n = fill(int(first), n, values.data(), undefined.data(), fault);
    if (n == 0) break;
    if (Fill::kValuesKept && first <= in.max) {
      const std::size_t take = std::min<std::size_t>(n, std::size_t(in.max - first + 1));
      listed.values.insert(listed.values.end(), values.begin(), values.begin() + long(take));
      listed.undefined.insert(listed.undefined.end(), undefined.begin(), undefined.begin() + long(take));
    }
    const bool comma = DecimalComma;
    // The indices of the block inside from … to.
    const long lo = std::max<long>(0, long(in.from) - first), hi = std::min<long>(long(n), long(in.to) - first + 1);
    if (lo < hi) partial = RunningSum(partial, values.data() + lo, std::size_t(hi - lo));
    // Zeroed in whole, then filled; the numbers are copied as bytes (a store of an extended number from
    // the x87 registers takes several cycles).
    const std::size_t defined = n - std::size_t(std::count(undefined.begin(), undefined.begin() + long(n), 1));
    std::size_t at = points->size();
    points->resize(at + defined);
    for (std::size_t j = 0; j < n; ++j) {
      if (undefined[j]) continue;
      SequencePoint& point = (*points)[at++];
      point.k = int(first + static_cast<long long>(j));
      point.comma = comma;
      std::memcpy(&point.value, &values[j], sizeof(Extended));
    }
    previous = n > 1 ? values[n - 2] : value;
    value = values[n - 1];
    lastUndefined = undefined[n - 1] != 0;
    end = first + static_cast<long long>(n) - 1;
  }
  // Before the second index there is no previous value.
  if (end <= in.start) previous = 0;
  if (end == last && end >= in.start) {
    const Extended step = end > in.start ? value - previous : Extended(0);
    // The bound of the error of the term at `k`.
    // A term whose steps cannot cancel out to the last sample has one relative bound for all of them.
    const std::optional<Extended> relative = fill.RelativeBound(in.start, kLastDecadeIndex);
    const auto errorAt = [&fill, &relative](long long k, Extended term) {
      if (relative) return *relative * std::fabs(term);
      Extended error = 0;
      fill.Bounds(int(k), 1, &term, &error);
      return error;
    };
    const Extended error = lastUndefined ? Extended(0) : errorAt(end, value);
    const Extended previousError = end > in.start ? errorAt(end - 1, previous) : Extended(0);
    LimitVerdict verdict = LastStepVerdict(step, value, lastUndefined, error, previousError);
    if (!lastUndefined && std::isfinite(value)) {
      // The terms at the samples beyond the last index, each with the terms beside it; a sample where the
      // term is undefined (a power that underflows, a logarithm that ends) ends the sampling.
      std::vector<DecadeSample> samples{{value, std::fabs(step), error, error + previousError}};
      for (long long k = std::llround(kSampleFactor * last); k <= kLastDecadeIndex;
           k = std::llround(kSampleFactor * double(k))) {
        std::array<Extended, kSpreadOffsets.size() + 1> terms{};
        std::array<std::uint8_t, kSpreadOffsets.size() + 1> termUndefined{};
        std::exception_ptr sampleFault;
        bool defined = fill(int(k), 1, terms.data(), termUndefined.data(), sampleFault) == 1 && !termUndefined[0];
        for (std::size_t j = 0; j < kSpreadOffsets.size() && defined; ++j)
          defined = fill(int(k + kSpreadOffsets[j]), 1, terms.data() + j + 1, termUndefined.data() + j + 1,
                         sampleFault) == 1 &&
                    !termUndefined[j + 1];
        if (!defined) break;
        const auto [low, high] = std::minmax_element(terms.begin(), terms.end());
        // The index of a term of the sample.
        const auto indexOf = [k](std::ptrdiff_t j) { return j == 0 ? k : k + kSpreadOffsets[std::size_t(j - 1)]; };
        const Extended lowError = errorAt(indexOf(low - terms.begin()), *low);
        const Extended highError = errorAt(indexOf(high - terms.begin()), *high);
        const DecadeSample sample{terms[0], *high - *low, errorAt(k, terms[0]), lowError + highError};
        if (!Telling(sample)) break;
        samples.push_back(sample);
      }
      if (samples.size() >= 2) verdict = JudgeDecades(samples);
    }
    WriteLimit(in, partial, verdict, out);
    previous = value;
  }
  out.previousTerm = previous;
  out.boundPoints = [points, bounds = fill.Detached()] { BoundPoints(*points, bounds); };
  if (fault) std::rethrow_exception(fault);
  return !stopped;
}

// The listing run of an explicit term, a block at a time, the running sums taken before the rows are
// stored.
template <class Fill>
std::shared_ptr<const std::vector<SequenceRow>> ExplicitListingRun(const SequenceInput& in, const Fill& fill,
                                                                   SequenceResult& out, const ListedValues& listed) {
  const auto rows = std::make_shared<std::vector<SequenceRow>>();
  rows->reserve(std::size_t(std::max(0, in.max - in.start + 1)));
  out.rows = RowTexts<SequenceRow>(rows, SequenceRowText);
  std::array<Extended, kSequenceBlock> blockValues, errors;
  std::array<std::uint8_t, kSequenceBlock> blockUndefined;
  RunningTotals totals{0, 0};
  std::exception_ptr fault;
  // A term whose steps cannot cancel has one relative bound for all its values: no bound is run per row.
  const std::optional<Extended> relative = fill.RelativeBound(in.start, in.max);
  const Extended factor = relative.value_or(0);
  // The values the limit run took, where it took all of them; else they are taken again.
  const bool taken = Fill::kValuesKept && listed.values.size() == std::size_t(std::max(0, in.max - in.start + 1));
  for (long long first = in.start; first <= in.max && !fault; first += kSequenceBlock) {
    std::size_t n = std::size_t(std::min<long long>(kSequenceBlock, in.max - first + 1));
    const Extended* values = taken ? listed.values.data() + (first - in.start) : blockValues.data();
    const std::uint8_t* undefined = taken ? listed.undefined.data() + (first - in.start) : blockUndefined.data();
    if (!taken) n = fill(int(first), n, blockValues.data(), blockUndefined.data(), fault);
    const bool comma = DecimalComma;
    const std::size_t at = rows->size();
    rows->resize(at + n);
    for (std::size_t j = 0; j < n; ++j) {
      SequenceRow& row = (*rows)[at + j];
      row.k = int(first + static_cast<long long>(j));
      row.comma = comma;
      row.defined = !undefined[j];
    }
    if (relative) {
      totals = ListRows<true>(totals, values, nullptr, factor, undefined, n, rows->data() + at);
    } else {
      fill.Bounds(int(first), n, values, errors.data());
      totals = ListRows<false>(totals, values, errors.data(), 0, undefined, n, rows->data() + at);
    }
  }
  if (fault) std::rethrow_exception(fault);
  return rows;
}

// One step of a recursive term: the term at index k after `previous`, which enters whole through K where
// the term allows it, else as its text.
struct RecursiveStep {
  RecursiveStep(const SequenceInput& input, const SequenceEvaluator& evaluator, const SequenceErrorBound& errorBound)
      : in(input), evaluate(evaluator), bound(errorBound), withK(PreviousTermAsK(input.term)) {}
  Extended operator()(Extended previous, long long k, bool& undefined) const {
    const Extended x = InRegister(Extended(k));
    if (!withK.isEmpty()) return evaluate(withK, previous, x, undefined);
    return evaluate(SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, previous), x, x, undefined);
  }
  // The error of `value`, the step after `previous` that lies within previousError of its exact value.
  Extended Error(Extended previous, Extended previousError, long long k, Extended value) const {
    const Extended x = Extended(k);
    if (!bound) return 0;
    if (!withK.isEmpty()) {
      const Extended own = bound(withK, previous, x, value, 0);
      if (previousError == 0 || !(own >= 0)) return own;
      if (!std::isfinite(previousError)) return __builtin_infl();
      // The previous term's error moves this one as the term moves over that error (the bound of each
      // step alone would multiply the errors of every K it holds, 3.9·A·(1-A) by 3.9 at each step).
      const Extended h = std::max(previousError, std::fabs(previous) * 1E-10L + LDBL_MIN);
      bool upUndefined = false, downUndefined = false;
      const Extended up = evaluate(withK, previous + h, x, upUndefined);
      const Extended down = evaluate(withK, previous - h, x, downUndefined);
      if (upUndefined || downUndefined || !std::isfinite(up) || !std::isfinite(down)) return __builtin_infl();
      return own + std::max(std::fabs(up - value), std::fabs(down - value)) * (previousError / h);
    }
    // A text of the previous term rounds it: how much that moves the term is not known.
    if (previousError > 0) return __builtin_infl();
    return bound(SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, previous), x, x, value, 0);
  }
  const SequenceInput& in;
  const SequenceEvaluator& evaluate;
  const SequenceErrorBound& bound;
  const QString withK;
};

// The limit run of a recursive term, step by step.
bool RecursiveLimitRun(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll,
                       const SequenceErrorBound& bound, SequenceResult& out) {
  const RecursiveStep step(in, evaluate, bound);
  // The error after a step from `from`, whose error is `fromError`, to `to` (none is bound once one has none).
  const auto errorOf = [&step](Extended from, Extended fromError, long long k, Extended to, bool u) {
    return u || !std::isfinite(fromError) ? __builtin_infl() : step.Error(from, fromError, k, to);
  };
  const int last = out.lastIndex;
  const auto points = std::make_shared<std::vector<SequencePoint>>();
  points->reserve(std::size_t(std::max(0, last - in.start + 1)));
  out.xTexts = RowTexts<SequencePoint>(points, SequencePointXText);
  out.yTexts = RowTexts<SequencePoint>(points, SequencePointYText);
  Extended previous = 0, value = 0, partial = 0, diff = 0;
  // The errors of the value and of the one before, as the listing run carries them.
  Extended error = ReadingError(in.startValue), previousError = error;
  bool undefined = false, broken = false;
  for (int k = in.start; k <= last; ++k) {
    if (poll && poll()) return false;
    // The first listed term uses the start value, as does the evaluation at the start index.
    previous = k > in.start + 1 ? value : in.startValue;
    value = broken ? 0 : step(k > in.start ? previous : in.startValue, k, undefined);
    if (broken) undefined = true;
    if (undefined) value = 0;
    const bool listed = k > in.start;
    // A term without a value leaves every later one without one (they were computed on from 0).
    broken = broken || (listed && undefined);
    if (listed) {
      previousError = error;
      error = errorOf(previous, previousError, k, value, undefined);
    }
    if (listed && in.from <= k && k <= in.to) partial += value;
    if (listed) diff = value - previous;
    if (!undefined && listed) {
      SequencePoint& point = points->emplace_back();
      point.k = k;
      point.comma = DecimalComma;
      point.bounded = true;
      point.value = value;
      point.error = error;
    }
    if (k == last) {
      previous = value;
      LimitVerdict verdict = LastStepVerdict(diff, value, undefined, error, previousError);
      // The verdict is checked at ten and a hundred times the last index, as far as the recursion can go
      // on in a moment: the harmonic sum's steps of 0.001 at 1000 do not settle, A(K-1)*0.999+1 steps by
      // 0.37 there on its way to 1000.
      if (listed && !undefined && std::isfinite(value)) {
        std::vector<DecadeSample> samples{{value, std::fabs(diff), error, error + previousError}};
        Extended term = value, termError = error;
        bool defined = true;
        for (long long decade = 10LL * last; decade <= kRecursiveDecadeIndex && defined; decade *= 10) {
          Extended low = term, high = term, spreadError = termError, earlyStep = 0, lastStep = 0;
          bool up = false, down = false;  // the directions of the steps in the spread's stretch
          for (long long j = decade / 10 + 1; j <= decade && defined; ++j) {
            if (poll && poll()) return false;
            bool u = false;
            const Extended before = term;
            term = step(before, j, u);
            termError = errorOf(before, termError, j, term, u);
            defined = !u && std::isfinite(term);
            if (j == decade - kStepFactorStretch) earlyStep = term - before;
            if (j == decade) lastStep = term - before;
            // The spread of the last terms before the decade.
            if (decade - j < 512) {
              low = std::min(low, term);
              high = std::max(high, term);
              spreadError = std::max(spreadError, termError);
              up = up || term > before;
              down = down || term < before;
            } else {
              low = high = term;
              spreadError = termError;
            }
          }
          const Extended fall = earlyStep != 0 ? lastStep / earlyStep : 0;
          const Extended factor = fall > 0 ? std::pow(fall, Extended(1) / kStepFactorStretch) : 0;
          // Terms that only rise or only fall there drift rather than swing: the changes from sample to
          // sample judge them.
          const DecadeSample sample{term, up && down ? high - low : 0, termError, 2 * spreadError, lastStep, factor};
          if (!defined || !Telling(sample)) break;
          samples.push_back(sample);
        }
        if (samples.size() >= 2) verdict = JudgeDecades(samples);
      }
      WriteLimit(in, partial, verdict, out);
    }
    out.previousTerm = previous;
  }
  return true;
}

// The listing run of a recursive term: the start index gives the first previous value and is not listed.
std::shared_ptr<const std::vector<SequenceRow>> RecursiveListingRun(const SequenceInput& in,
                                                                    const SequenceEvaluator& evaluate,
                                                                    const SequenceErrorBound& bound, SequenceResult& out) {
  const RecursiveStep step(in, evaluate, bound);
  out.previousTerm = in.startValue;
  Extended previousError = ReadingError(in.startValue);
  Extended sum = 0, sumError = 0;
  bool undefined = false;
  const auto rows = std::make_shared<std::vector<SequenceRow>>();
  rows->reserve(std::size_t(std::max(0, in.max - in.start + 1)));
  out.rows = RowTexts<SequenceRow>(rows, SequenceRowText);
  // A term without a value leaves every later one without one: they were computed on from 0.
  bool broken = false;
  for (int k = in.start; k <= in.max; ++k) {
    Extended value = broken ? 0 : step(out.previousTerm, k, undefined);
    if (broken) undefined = true;
    if (undefined) value = 0;
    if (k == in.start) continue;
    broken = broken || undefined;
    const Extended error = undefined ? __builtin_infl() : step.Error(out.previousTerm, previousError, k, value);
    out.previousTerm = value;
    previousError = error;
    SequenceRow& row = rows->emplace_back();
    row.k = k;
    row.comma = DecimalComma;
    row.defined = !undefined;
    if (!undefined) {
      sum += value;
      sumError = SumError(sumError, error, sum);
      row.value = value;
      row.sum = sum;
      row.error = error;
      row.sumError = sumError;
    }
  }
  return rows;
}

// The partial sum's text from the listed rows, with the bound of its error; not certain where the rows
// do not reach the end of its range (a fault ended the listing, or the range goes beyond it).
QString PartialSumOverRows(const SequenceInput& in, int lastIndex, const std::vector<SequenceRow>& rows) {
  const int to = std::min(in.to, lastIndex);
  Extended sum = 0, error = 0;
  const bool contiguous = !rows.empty() && std::size_t(rows.back().k - rows.front().k) == rows.size() - 1;
  if (contiguous && in.from <= rows.front().k) {
    // The range starts with the listing: its sum and bound are the listing's running ones at the last
    // defined row up to `to`, which added the same values in the same order.
    const long long lastRow = static_cast<long long>(rows.size()) - 1;
    for (long long i = std::min<long long>(to - rows.front().k, lastRow); i >= 0; --i) {
      if (!rows[std::size_t(i)].defined) continue;
      sum = rows[std::size_t(i)].sum;
      error = rows[std::size_t(i)].sumError;
      break;
    }
  } else {
    for (const SequenceRow& row : rows) {
      if (row.k < in.from || row.k > to || !row.defined) continue;
      sum += row.value;
      error = SumError(error, row.error, sum);
    }
  }
  const bool empty = to < in.from || rows.empty() || to < rows.front().k;
  if (!empty && (rows.empty() || rows.back().k < to)) error = __builtin_infl();
  return SequencePartialSumText(sum, error);
}

// Runs the limit run and then the listing run; `limit(out)` returns false when the poll stopped it.
template <class Limit, class Listing>
SequenceResult Run(const SequenceInput& in, Limit&& limit, Listing&& listing) {
  SequenceResult out;
  out.lastIndex = SequenceLimitIndex(in.max);
  try {
    if (!limit(out)) {
      out.stopped = true;
      out.rows = QStringList{QStringLiteral("Calculation aborted")};
      return out;
    }
  } catch (...) {
    out.faulted = true;
  }
  try {
    const std::shared_ptr<const std::vector<SequenceRow>> rows = listing(out);
    if (out.limitWritten && in.partial) out.partialText = PartialSumOverRows(in, out.lastIndex, *rows);
  } catch (...) {
    out.faulted = true;
  }
  return out;
}

// The run of a recursive term, or of an explicit one through `fill`.
template <class Fill>
SequenceResult RunWith(const SequenceInput& in, const SequenceEvaluator& evaluate, const Fill& fill,
                       const SequencePoll& poll, const SequenceErrorBound& bound) {
  if (in.recursive)
    return Run(
        in, [&](SequenceResult& out) { return RecursiveLimitRun(in, evaluate, poll, bound, out); },
        [&](SequenceResult& out) { return RecursiveListingRun(in, evaluate, bound, out); });
  ListedValues listed;
  if (Fill::kValuesKept) {
    listed.values.reserve(std::size_t(std::max(0, in.max - in.start + 1)));
    listed.undefined.reserve(listed.values.capacity());
  }
  return Run(
      in, [&](SequenceResult& out) { return ExplicitLimitRun(in, fill, poll, out, listed); },
      [&](SequenceResult& out) { return ExplicitListingRun(in, fill, out, listed); });
}

}  // namespace

SequenceResult RunSequence(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll,
                           const SequenceErrorBound& bound) {
  return RunWith(in, evaluate, EvaluatorBlocks{in.term, evaluate, bound}, poll, bound);
}

SequenceResult RunSequence(const SequenceInput& in, const SequencePoll& poll) {
  const SequenceEvaluator evaluate = FormulaSequenceEvaluator();
  return RunWith(in, evaluate, EngineBlocks{in.term}, poll, FormulaSequenceErrorBound());
}

}  // namespace kv
