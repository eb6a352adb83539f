#include "analysis/rotation_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr Extended kRotationPi = std::numbers::pi_v<Extended>;

}  // namespace

QString SixDecimals(Extended value) { return FixedText(value, 6, 10); }

QString RotationPositionText(const RotationRow& row) {
  if (row.kind == RotationRow::Degrees) return FixedText(row.x * 180 / kRotationPi, 0) + QChar(0xB0);
  return SixDecimals(row.x);
}

namespace {

// A value with the decimals its error leaves certain; an exact one as SixDecimals writes it.
QString CertainSixDecimals(Extended value, Extended error) {
  return error == 0 ? SixDecimals(value) : CertainFixedText(value, error, 6, 10);
}

// A position within 1E-10 of 0 is evaluated at 0 (its text keeps the position it had).
Extended EvaluatedPosition(Extended x) { return x > -1e-10L && x < 1e-10L ? 0 : x; }

Extended RowError(const RotationRow& row) {
  return row.term ? FormulaErrorBound(*row.term, EvaluatedPosition(row.x), EvaluatedPosition(row.x), row.y) : row.error;
}

}  // namespace

QString RotationValueText(const RotationRow& row) {
  if (row.kind == RotationRow::Undefined) return QStringLiteral("not defined");
  if (row.kind == RotationRow::Radius) return CertainSixDecimals(std::fabs(row.y), RowError(row));
  const Extended c = std::cos(row.x);
  return CertainSixDecimals(row.y * c, row.error * std::fabs(c));
}

QString RotationZValueText(const RotationRow& row) {
  const Extended s = std::sin(row.x);
  return CertainSixDecimals(row.y * s, row.error * std::fabs(s));
}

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

// Where a row's value stands: defined, undefined (the formula has no value there) or failed (the
// evaluator threw; the row is left out).
enum RadiusState : std::uint8_t { kRadiusDefined = 0, kRadiusUndefined = 1, kRadiusFailed = 2 };
constexpr long kRadiusBlock = 256;

// `fillValues(x, values, states)` gives the values of a block of positions; the formula engine evaluates
// a block at once, at about a third of the cost of as many single evaluations.
// The rows of a radius table and the formula whose errors they bound when their texts are made.
struct RadiusStore {
  std::vector<RotationRow> rows;
  QString term;
};

// `term`: the formula of `fillValues`, whose rows' errors are bounded later; empty where `fillValues`
// gives the errors.
template <class FillValues>
void FillRadius(const RotationValueInput& input, FillValues&& fillValues, const RotationPoll& poll,
                RotationValueTable& table, const QString& term = QString()) {
  const Extended count = RotationRadiusRowCount(input.from, input.to, input.step);
  if (!(count <= kRotationValueRowLimit)) {
    table.refused = true;
    return;
  }
  const long n = static_cast<long>(count);
  const auto store = std::make_shared<RadiusStore>();
  store->term = term;
  const QString* lateTerm = term.isEmpty() ? nullptr : &store->term;
  const std::shared_ptr<std::vector<RotationRow>> rows(store, &store->rows);
  rows->reserve(std::size_t(n + 1));
  table.lines = RowTexts<RotationRow>(rows, RotationLineText);
  table.positions = RowTexts<RotationRow>(rows, RotationPositionText);
  table.values = RowTexts<RotationRow>(rows, RotationValueText);
  std::array<Extended, kRadiusBlock> positions{}, points{}, values{}, errors{};
  std::array<std::uint8_t, kRadiusBlock> states{};
  Extended x = input.from;
  for (long first = 0; first <= n; first += kRadiusBlock) {
    const std::size_t m = std::size_t(std::min(kRadiusBlock, n - first + 1));
    for (std::size_t j = 0; j < m; ++j) {
      if (first + long(j) > 0) x += input.step;
      // A position snapped to 0 keeps the text it had before, and the steps go on from 0.
      positions[j] = x;
      x = EvaluatedPosition(x);
      points[j] = x;
    }
    std::size_t taken = m;
    if (poll) {
      for (std::size_t j = 0; j < m; ++j) {
        if (poll()) {
          taken = j;
          table.aborted = true;
          break;
        }
      }
    }
    fillValues(std::span<const Extended>(points.data(), taken), std::span<Extended>(values.data(), taken),
               std::span<std::uint8_t>(states.data(), taken), std::span<Extended>(errors.data(), taken));
    // Zeroed in whole, then filled; the numbers are copied as bytes (a store of an extended number from
    // the x87 registers takes several cycles).
    const std::size_t failed = std::size_t(std::count(states.begin(), states.begin() + long(taken), kRadiusFailed));
    std::size_t at = rows->size();
    rows->resize(at + taken - failed);
    const bool comma = DecimalComma;
    for (std::size_t j = 0; j < taken; ++j) {
      if (states[j] == kRadiusFailed) continue;
      RotationRow& row = (*rows)[at++];
      std::memcpy(&row.x, &positions[j], sizeof(Extended));
      row.comma = comma;
      if (states[j] == kRadiusUndefined) row.kind = RotationRow::Undefined;
      else {
        std::memcpy(&row.y, &values[j], sizeof(Extended));
        if (lateTerm) row.term = lateTerm;
        else std::memcpy(&row.error, &errors[j], sizeof(Extended));
      }
    }
    if (table.aborted) return;
  }
}

void FillLocalValues(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                     const std::function<Extended(Extended x, Extended value)>& bound, RotationValueTable& table) {
  const bool degrees = input.kind == RotationValueKind::Degrees;
  const std::optional<Extended> r = evaluate(input.position);
  if (!r) {
    table.undefinedAtPosition = true;
    table.lines = QStringList{QString::fromLatin1(kRotationUndefinedLine)};
    return;
  }
  const Extended error = bound ? bound(input.position, *r) : 0;
  table.radiusText = error == 0 ? FixedText(std::fabs(*r), 5) : CertainFixedText(std::fabs(*r), error, 5);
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
    rows->push_back({phi, *r, degrees ? RotationRow::Degrees : RotationRow::Radians, DecimalComma, error, nullptr});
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
        [&evaluate](std::span<const Extended> x, std::span<Extended> values, std::span<std::uint8_t> states,
                    std::span<Extended> errors) {
          std::fill(errors.begin(), errors.end(), Extended(0));
          for (std::size_t j = 0; j < x.size(); ++j) {
            try {
              const std::optional<Extended> y = evaluate(x[j]);
              values[j] = y.value_or(0);
              states[j] = y ? kRadiusDefined : kRadiusUndefined;
            } catch (...) {
              // a failure inside one row skips that row
              states[j] = kRadiusFailed;
            }
          }
        },
        poll, table);
  } else {
    FillLocalValues(input, evaluate, poll, {}, table);
  }
}

void FillRotationFormulaValues(const RotationValueInput& input, const QString& term, const RotationPoll& poll,
                               RotationValueTable& table) {
  table = RotationValueTable();
  if (input.kind != RotationValueKind::Radius)
    return FillLocalValues(input, FormulaRotationEvaluator(term), poll,
                           [&term](Extended x, Extended value) { return FormulaErrorBound(term, x, x, value); }, table);
  FillRadius(
      input,
      [&term](std::span<const Extended> x, std::span<Extended> values, std::span<std::uint8_t> states,
              std::span<Extended> errors) {
        EvaluateCurveFormulaMany(term, x, values, states);
        std::fill(errors.begin(), errors.end(), Extended(0));
      },
      poll, table, term.trimmed().isEmpty() ? QString() : term);
}

RotationEvaluator FormulaRotationEvaluator(const QString& term) {
  return [term](Extended x) -> std::optional<Extended> {
    const Extended y = EvaluateFormula(term, x, x);
    if (FormulaError) return std::nullopt;
    return y;
  };
}

}  // namespace kv
