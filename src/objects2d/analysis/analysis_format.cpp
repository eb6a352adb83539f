#include "objects2d/analysis/analysis_format.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace kv {

QString PointText(Extended x, Extended y) {
  return QLatin1Char('(') + TableNumberText(x) + QLatin1Char('/') + TableNumberText(y) + QLatin1Char(')');
}

Extended SegmentLength(Extended xA, Extended yA, Extended xB, Extended yB) {
  return std::sqrt((yA - yB) * (yA - yB) + (xA - xB) * (xA - xB));
}

Extended Inclination(Extended xA, Extended yA, Extended xB, Extended yB) {
  if (xA == xB) return 90;
  return std::atan((yA - yB) / (xA - xB)) * 180 / std::numbers::pi_v<Extended>;
}

AnalysisLine& AnalysisLine::operator<<(const QString& text) {
  text_ += text;
  return *this;
}

AnalysisLine& AnalysisLine::operator<<(const char* text) {
  text_ += QString::fromUtf8(text);
  return *this;
}

AnalysisLine& AnalysisLine::Number(Extended value, const QString& text) {
  if (!std::isfinite(value)) finite_ = false;
  text_ += text;
  return *this;
}

AnalysisLine& AnalysisLine::operator<<(Extended value) { return Number(value, TableNumberText(value)); }

AnalysisLine& AnalysisLine::operator<<(AnalysisWhole number) {
  return Number(number.value, FixedText(number.value, 0, 12));
}

AnalysisLine& AnalysisLine::operator<<(AnalysisPoint point) {
  Number(point.x, {});
  return Number(point.y, PointText(point.x, point.y));
}

void AnalysisLines::Add(const AnalysisLine& line) {
  if (line.Finite()) lines_ << line.Text();
}

}  // namespace kv
