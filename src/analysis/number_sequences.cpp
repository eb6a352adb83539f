#include "analysis/number_sequences.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <utility>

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

QString SequenceRowText(const SequenceRow& row) {
  const QChar tab = u'\t';
  if (!row.defined) return IntegerText(row.k) + tab + QStringLiteral("not defined");
  QString text;
  text.reserve(48);
  AppendInteger(text, row.k);
  text.append(tab);
  AppendFixedText(text, row.value, 4, 15);
  text.append(tab);
  AppendFixedText(text, row.sum, 4, 15);
  return text;
}

QString SequencePointXText(const SequencePoint& point) { return IntegerText(point.k); }
QString SequencePointYText(const SequencePoint& point) { return ShortText(point.value, 15); }

int SequenceLimitIndex(int max) { return max >= 1000 ? max + 1000 : 1000; }

namespace {

// The limit run: the points, the partial sum and the limit judged at the last index.
bool LimitRun(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll,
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
    const Extended x = k;
    QString substituted;
    if (!in.recursive) {
      if (k > in.start) previous = value;
    } else {
      // The first listed term uses the start value, as does the evaluation at the start index.
      previous = k > in.start + 1 ? value : in.startValue;
      substituted = SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, k > in.start ? previous : in.startValue);
    }
    value = evaluate(in.recursive ? substituted : in.term, InRegister(x), undefined);
    if (undefined) value = 0;
    const bool listed = !in.recursive || k > in.start;
    if (listed && in.from <= k && k <= in.to) partial += value;
    if (k > in.start) diff = value - previous;
    if (!undefined && listed) {
      // Written in place: a copy of the number through the stack costs as much as the evaluation.
      SequencePoint& point = points->emplace_back();
      point.k = k;
      point.comma = DecimalComma;
      point.value = value;
    }
    if (k == last) {
      previous = value;
      out.limitWritten = true;
      out.partialText = in.partial ? FixedText(partial, 4, 12) : QString();
      if (std::fabs(diff) > 0.01L || undefined || !std::isfinite(value)) {
        out.limitText = QStringLiteral("divergent");
        out.convergent = false;
      } else {
        out.limitText = FixedText(value, 2, 15);
      }
    }
    out.previousTerm = previous;
  }
  return true;
}

void ListingRun(const SequenceInput& in, const SequenceEvaluator& evaluate, SequenceResult& out) {
  if (in.recursive) out.previousTerm = in.startValue;
  Extended sum = 0;
  bool undefined = false;
  const auto rows = std::make_shared<std::vector<SequenceRow>>();
  rows->reserve(std::size_t(std::max(0, in.max - in.start + 1)));
  out.rows = RowTexts<SequenceRow>(rows, SequenceRowText);
  for (int k = in.start; k <= in.max; ++k) {
    const Extended x = k;
    const QString substituted =
        in.recursive ? SubstitutePreviousTerm(in.term, kPreviousTermMarkerX, out.previousTerm) : QString();
    Extended value = evaluate(in.recursive ? substituted : in.term, InRegister(x), undefined);
    if (undefined) value = 0;
    if (in.recursive && k > in.start) out.previousTerm = value;
    if (in.recursive && k == in.start) continue;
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

}  // namespace

SequenceResult RunSequence(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll) {
  SequenceResult out;
  out.lastIndex = SequenceLimitIndex(in.max);
  try {
    if (!LimitRun(in, evaluate, poll, out)) {
      out.stopped = true;
      out.rows = QStringList{QStringLiteral("Calculation aborted")};
      return out;
    }
  } catch (...) {
    out.faulted = true;
  }
  try {
    ListingRun(in, evaluate, out);
  } catch (...) {
    out.faulted = true;
  }
  return out;
}

}  // namespace kv
