#include "analysis/number_sequences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/extended_register.h"
#include "core/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr int kMarkerLength = 6;

QString WithX(QString text) { return text.replace(QLatin1Char('K'), QLatin1Char('X')); }

}  // namespace

QString SubstitutePreviousTerm(const QString& text, const QString& marker, Extended value) {
  const QString wanted = marker.trimmed();
  const QString number = ShortText(value, 15);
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

SequenceEvaluator FormulaSequenceEvaluator() {
  return [](const QString& term, Extended x, bool& undefined) {
    const Extended y = EvaluateFormula(term, x, x);
    undefined = FormulaError;
    return y;
  };
}

namespace {

constexpr Extended kExponentFormFrom = 1E10L;

// Longer fixed texts would push the following columns of the list past their tab stops.
void AppendListedNumber(QString& text, Extended x) {
  if (std::fabs(x) >= kExponentFormFrom)
    AppendShortText(text, x, 10);
  else
    AppendFixedText(text, x, 4, 15);
}

}  // namespace

QString SequenceRowText(const SequenceRow& row) {
  const QChar tab = u'\t';
  if (!row.defined) return IntegerText(row.k) + tab + QStringLiteral("not defined");
  QString text;
  text.reserve(48);
  AppendInteger(text, row.k);
  text.append(tab);
  AppendListedNumber(text, row.value);
  text.append(tab);
  AppendListedNumber(text, row.sum);
  return text;
}

QString SequencePointXText(const SequencePoint& point) { return IntegerText(point.k); }
QString SequencePointYText(const SequencePoint& point) { return ShortText(point.value, 15); }

int SequenceLimitIndex(int max) { return max >= 1000 ? max + 1000 : 1000; }

namespace {

constexpr int kSequenceBlock = 256;

// The sums run on from `sum` over the values, each written to `sums` when given; returns the last. Out
// of line on purpose: in a loop of its own the sum stays in a register, where inside a run's loop the
// compiler keeps it in memory and each step waits for the store of the step before.
[[gnu::noinline]] Extended RunningSum(Extended sum, const Extended* values, std::size_t n, Extended* sums) {
  if (sums) {
    for (std::size_t j = 0; j < n; ++j) sums[j] = sum += values[j];
  } else {
    for (std::size_t j = 0; j < n; ++j) sum += values[j];
  }
  return sum;
}

// The limit judged at the limit run's last index, where the term is `value` and the last step `diff`:
// divergent where the step exceeds 0.01 or the term is undefined or not finite; and the partial sum's
// text where it was asked for.
void WriteLimit(const SequenceInput& in, Extended partial, Extended diff, Extended value, bool undefined,
                SequenceResult& out) {
  out.limitWritten = true;
  out.partialText = in.partial ? FixedText(partial, 4, 12) : QString();
  if (std::fabs(diff) > 0.01L || undefined || !std::isfinite(value)) {
    out.limitText = QStringLiteral("divergent");
    out.convergent = false;
  } else {
    out.limitText = FixedText(value, 2, 15);
  }
}

// Fills the values of an explicit term at the indices first … first + n - 1 (0 where it is undefined);
// returns how many it filled, fewer when the evaluation failed at the next one (`fault` then holds the
// failure).
struct EngineBlocks {
  const QString& term;
  std::size_t operator()(int first, std::size_t n, Extended* values, std::uint8_t* undefined,
                         std::exception_ptr&) const {
    std::array<Extended, kSequenceBlock> x;
    for (std::size_t i = 0; i < n; ++i) x[i] = Extended(first) + Extended(i);
    EvaluateCurveFormulaMany(term, std::span<const Extended>(x.data(), n), std::span<Extended>(values, n),
                             std::span<std::uint8_t>(undefined, n));
    return n;
  }
};

struct EvaluatorBlocks {
  const QString& term;
  const SequenceEvaluator& evaluate;
  std::size_t operator()(int first, std::size_t n, Extended* values, std::uint8_t* undefined,
                         std::exception_ptr& fault) const {
    for (std::size_t i = 0; i < n; ++i) {
      try {
        bool u = false;
        const Extended v = evaluate(term, InRegister(Extended(first) + Extended(i)), u);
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
template <class Fill>
bool ExplicitLimitRun(const SequenceInput& in, const Fill& fill, const SequencePoll& poll, SequenceResult& out) {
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
    const bool comma = DecimalComma;
    // The indices of the block inside from … to.
    const long lo = std::max<long>(0, long(in.from) - first), hi = std::min<long>(long(n), long(in.to) - first + 1);
    if (lo < hi) partial = RunningSum(partial, values.data() + lo, std::size_t(hi - lo), nullptr);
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
    WriteLimit(in, partial, end > in.start ? value - previous : Extended(0), value, lastUndefined, out);
    previous = value;
  }
  out.previousTerm = previous;
  if (fault) std::rethrow_exception(fault);
  return !stopped;
}

// The listing run of an explicit term, a block at a time, the running sums taken before the rows are
// stored.
template <class Fill>
void ExplicitListingRun(const SequenceInput& in, const Fill& fill, SequenceResult& out) {
  const auto rows = std::make_shared<std::vector<SequenceRow>>();
  rows->reserve(std::size_t(std::max(0, in.max - in.start + 1)));
  out.rows = RowTexts<SequenceRow>(rows, SequenceRowText);
  std::array<Extended, kSequenceBlock> values, sums;
  std::array<std::uint8_t, kSequenceBlock> undefined;
  Extended sum = 0;
  std::exception_ptr fault;
  for (long long first = in.start; first <= in.max && !fault; first += kSequenceBlock) {
    const std::size_t n = fill(int(first), std::size_t(std::min<long long>(kSequenceBlock, in.max - first + 1)),
                               values.data(), undefined.data(), fault);
    const bool comma = DecimalComma;
    // An undefined value is 0 and leaves the sum as it was.
    sum = RunningSum(sum, values.data(), n, sums.data());
    const std::size_t at = rows->size();
    rows->resize(at + n);
    for (std::size_t j = 0; j < n; ++j) {
      SequenceRow& row = (*rows)[at + j];
      row.k = int(first + static_cast<long long>(j));
      row.comma = comma;
      row.defined = !undefined[j];
      if (row.defined) {
        std::memcpy(&row.value, &values[j], sizeof(Extended));
        std::memcpy(&row.sum, &sums[j], sizeof(Extended));
      }
    }
  }
  if (fault) std::rethrow_exception(fault);
}

// The limit run of a recursive term, step by step: each step's text holds the previous value.
bool RecursiveLimitRun(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll,
                       SequenceResult& out) {
  const int last = out.lastIndex;
  const auto points = std::make_shared<std::vector<SequencePoint>>();
  points->reserve(std::size_t(std::max(0, last - in.start + 1)));
  out.xTexts = RowTexts<SequencePoint>(points, SequencePointXText);
  out.yTexts = RowTexts<SequencePoint>(points, SequencePointYText);
  Extended previous = 0, value = 0, partial = 0, diff = 0;
  bool undefined = false;
  for (int k = in.start; k <= last; ++k) {
    if (poll && poll()) return false;
    // The first listed term uses the start value, as does the evaluation at the start index.
    previous = k > in.start + 1 ? value : in.startValue;
    const QString substituted =
        SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, k > in.start ? previous : in.startValue);
    value = evaluate(substituted, InRegister(Extended(k)), undefined);
    if (undefined) value = 0;
    const bool listed = k > in.start;
    if (listed && in.from <= k && k <= in.to) partial += value;
    if (listed) diff = value - previous;
    if (!undefined && listed) {
      SequencePoint& point = points->emplace_back();
      point.k = k;
      point.comma = DecimalComma;
      point.value = value;
    }
    if (k == last) {
      previous = value;
      WriteLimit(in, partial, diff, value, undefined, out);
    }
    out.previousTerm = previous;
  }
  return true;
}

// The listing run of a recursive term: the start index gives the first previous value and is not listed.
void RecursiveListingRun(const SequenceInput& in, const SequenceEvaluator& evaluate, SequenceResult& out) {
  out.previousTerm = in.startValue;
  Extended sum = 0;
  bool undefined = false;
  const auto rows = std::make_shared<std::vector<SequenceRow>>();
  rows->reserve(std::size_t(std::max(0, in.max - in.start + 1)));
  out.rows = RowTexts<SequenceRow>(rows, SequenceRowText);
  for (int k = in.start; k <= in.max; ++k) {
    const QString substituted = SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, out.previousTerm);
    Extended value = evaluate(substituted, InRegister(Extended(k)), undefined);
    if (undefined) value = 0;
    if (k == in.start) continue;
    out.previousTerm = value;
    SequenceRow& row = rows->emplace_back();
    row.k = k;
    row.comma = DecimalComma;
    row.defined = !undefined;
    if (!undefined) {
      sum += value;
      row.value = value;
      row.sum = sum;
    }
  }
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
    listing(out);
  } catch (...) {
    out.faulted = true;
  }
  return out;
}

// The run of a recursive term, or of an explicit one through `fill`.
template <class Fill>
SequenceResult RunWith(const SequenceInput& in, const SequenceEvaluator& evaluate, const Fill& fill,
                       const SequencePoll& poll) {
  if (in.recursive)
    return Run(
        in, [&](SequenceResult& out) { return RecursiveLimitRun(in, evaluate, poll, out); },
        [&](SequenceResult& out) { RecursiveListingRun(in, evaluate, out); });
  return Run(
      in, [&](SequenceResult& out) { return ExplicitLimitRun(in, fill, poll, out); },
      [&](SequenceResult& out) { ExplicitListingRun(in, fill, out); });
}

}  // namespace

SequenceResult RunSequence(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll) {
  return RunWith(in, evaluate, EvaluatorBlocks{in.term, evaluate}, poll);
}

SequenceResult RunSequence(const SequenceInput& in, const SequencePoll& poll) {
  const SequenceEvaluator evaluate = FormulaSequenceEvaluator();
  return RunWith(in, evaluate, EngineBlocks{in.term}, poll);
}

}  // namespace kv
