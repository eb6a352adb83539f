#include "analysis/rotation_values.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/extended_register.h"
#include "core/formula.h"
#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kRotationPi = std::numbers::pi_v<Extended>;

}  // namespace

QString SixDecimals(Extended value) { return FixedText(value, 6, 10); }

QString RotationPositionText(const RotationRow& row) {
  if (row.kind == RotationRow::Degrees) return FixedText(row.x * 180 / kRotationPi, 0) + QChar(0xB0);
  return SixDecimals(row.x);
}

QString RotationValueText(const RotationRow& row) {
  if (row.kind == RotationRow::Undefined) return QStringLiteral("not defined");
  if (row.kind == RotationRow::Radius) return SixDecimals(std::fabs(row.y));
  return SixDecimals(row.y * std::cos(row.x));
}

QString RotationZValueText(const RotationRow& row) { return SixDecimals(row.y * std::sin(row.x)); }

QString RotationLineText(const RotationRow& row) {
  const QString position = RotationPositionText(row);
  const QString value = RotationValueText(row);
  if (row.kind == RotationRow::Radius || row.kind == RotationRow::Undefined) {
    QString line;
    line.reserve(position.size() + value.size() + 2);
    line.append(u' ');
    line.append(position);
    line.append(u'\t');
    line.append(value);
    return line;
  }
  return u' ' + position + u'\t' + value + u'\t' + RotationZValueText(row);
}

namespace {

// The evaluator is a template argument, so that the formula's own evaluation is called directly at each row.
template <class Evaluate>
void FillRadius(const RotationValueInput& input, const Evaluate& evaluate, const RotationPoll& poll,
                RotationValueTable& table) {
  const Extended count = RotationRadiusRowCount(input.from, input.to, input.step);
  if (!(count <= kRotationValueRowLimit)) {
    table.refused = true;
    return;
  }
  const long n = static_cast<long>(count);
  const auto rows = std::make_shared<std::vector<RotationRow>>();
  rows->reserve(std::size_t(n + 1));
  table.lines = RowTexts<RotationRow>(rows, RotationLineText);
  table.positions = RowTexts<RotationRow>(rows, RotationPositionText);
  table.values = RowTexts<RotationRow>(rows, RotationValueText);
  Extended x = input.from;
  for (long i = 0; i <= n; ++i) {
    if (poll && poll()) {
      table.aborted = true;
      return;
    }
    if (i > 0) x += input.step;
    // Written in place (the store is reserved); the text of a position snapped to 0 is the text it had before.
    RotationRow& row = rows->emplace_back();
    row.x = x;
    row.comma = DecimalComma;
    try {
      if (x > -1e-10L && x < 1e-10L) x = 0;
      bool defined = true;
      row.y = evaluate(InRegister(x), defined);
      if (!defined) {
        row.y = 0;
        row.kind = RotationRow::Undefined;
      }
    } catch (...) {
      // a failure inside one row skips that row
      rows->pop_back();
    }
  }
}

void FillLocalValues(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                     RotationValueTable& table) {
  const bool degrees = input.kind == RotationValueKind::Degrees;
  const std::optional<Extended> r = evaluate(input.position);
  if (!r) {
    table.undefinedAtPosition = true;
    table.lines = QStringList{QString::fromLatin1(kRotationUndefinedLine)};
    return;
  }
  table.radiusText = FixedText(std::fabs(*r), 5);
  Extended phi = degrees ? -kRotationPi : input.from;
  const Extended end = degrees ? (input.stepIsOneDegree ? kRotationPi : kRotationPi + 0.05L) : input.to;
  const Extended step = degrees ? input.step * kRotationPi / 180 : input.step;
  if (!(step > 0)) return;
  // The rounding of the sum of the steps must not add a row at the end angle itself.
  const Extended last = end - step * 1e-9L;
  const auto rows = std::make_shared<std::vector<RotationRow>>();
  table.lines = RowTexts<RotationRow>(rows, RotationLineText);
  table.positions = RowTexts<RotationRow>(rows, RotationPositionText);
  table.values = RowTexts<RotationRow>(rows, RotationValueText);
  table.zValues = RowTexts<RotationRow>(rows, RotationZValueText);
  while (phi < last) {
    if (poll && poll()) {
      table.aborted = true;
      return;
    }
    rows->push_back({phi, *r, degrees ? RotationRow::Degrees : RotationRow::Radians, DecimalComma});
    phi += step;
  }
}

}  // namespace

Extended RotationRadiusRowCount(Extended from, Extended to, Extended step) {
  return std::nearbyint((to - from) / step);
}

void FillRotationValues(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                        RotationValueTable& table) {
  table = RotationValueTable();
  if (input.kind == RotationValueKind::Radius) {
    FillRadius(
        input,
        [&evaluate](Extended x, bool& defined) {
          const std::optional<Extended> y = evaluate(x);
          defined = y.has_value();
          return y.value_or(0);
        },
        poll, table);
  } else {
    FillLocalValues(input, evaluate, poll, table);
  }
}

void FillRotationFormulaValues(const RotationValueInput& input, const QString& term, const RotationPoll& poll,
                               RotationValueTable& table) {
  if (input.kind != RotationValueKind::Radius)
    return FillRotationValues(input, FormulaRotationEvaluator(term), poll, table);
  table = RotationValueTable();
  FillRadius(
      input,
      [&term](Extended x, bool& defined) {
        const Extended y = EvaluateFormula(term, x, x);
        defined = !FormulaError;
        return y;
      },
      poll, table);
}

RotationEvaluator FormulaRotationEvaluator(const QString& term) {
  return [term](Extended x) -> std::optional<Extended> {
    const Extended y = EvaluateFormula(term, x, x);
    if (FormulaError) return std::nullopt;
    return y;
  };
}

}  // namespace kv
