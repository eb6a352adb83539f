#include "analysis/rotation_values.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/number_text.h"

namespace kv {

namespace {

constexpr Extended kRotationPi = std::numbers::pi_v<Extended>;

}  // namespace

QString SixDecimals(Extended value) { return FixedText(value, 6, 10); }

namespace {

void FillRadius(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                RotationValueTable& table) {
  const Extended count = RotationRadiusRowCount(input.from, input.to, input.step);
  if (!(count <= kRotationValueRowLimit)) {
    table.refused = true;
    return;
  }
  const long n = static_cast<long>(count);
  table.positions.reserve(n + 1);
  table.values.reserve(n + 1);
  table.lines.reserve(n + 1);
  Extended x = input.from;
  for (long i = 0; i <= n; ++i) {
    if (poll && poll()) {
      table.aborted = true;
      return;
    }
    if (i > 0) x += input.step;
    try {
      // The text of a position snapped to 0 is the text it had before.
      const QString position = SixDecimals(x);
      if (x > -1e-10L && x < 1e-10L) x = 0;
      const std::optional<Extended> y = evaluate(x);
      const QString value = y ? SixDecimals(std::fabs(*y)) : QStringLiteral("not defined");
      QString line;
      line.reserve(position.size() + value.size() + 2);
      line.append(u' ');
      line.append(position);
      line.append(u'\t');
      line.append(value);
      table.positions.append(position);
      table.values.append(value);
      table.lines.append(std::move(line));
    } catch (...) {
      // a failure inside one row skips that row
    }
  }
}

void FillLocalValues(const RotationValueInput& input, const RotationEvaluator& evaluate, const RotationPoll& poll,
                     RotationValueTable& table) {
  const bool degrees = input.kind == RotationValueKind::Degrees;
  const std::optional<Extended> r = evaluate(input.position);
  if (!r) {
    table.undefinedAtPosition = true;
    table.lines << QString::fromLatin1(kRotationUndefinedLine);
    return;
  }
  table.radiusText = FixedText(std::fabs(*r), 5);
  Extended phi = degrees ? -kRotationPi : input.from;
  const Extended end = degrees ? (input.stepIsOneDegree ? kRotationPi : kRotationPi + 0.05L) : input.to;
  const Extended step = degrees ? input.step * kRotationPi / 180 : input.step;
  if (!(step > 0)) return;
  // The rounding of the sum of the steps must not add a row at the end angle itself.
  const Extended last = end - step * 1e-9L;
  while (phi < last) {
    if (poll && poll()) {
      table.aborted = true;
      return;
    }
    const QString angle = degrees ? FixedText(phi * 180 / kRotationPi, 0) + QChar(0xB0) : SixDecimals(phi);
    const QString y = SixDecimals(*r * std::cos(phi));
    const QString z = SixDecimals(*r * std::sin(phi));
    table.positions << angle;
    table.values << y;
    table.zValues << z;
    table.lines << u' ' + angle + u'\t' + y + u'\t' + z;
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
  if (input.kind == RotationValueKind::Radius)
    FillRadius(input, evaluate, poll, table);
  else
    FillLocalValues(input, evaluate, poll, table);
}

}  // namespace kv
