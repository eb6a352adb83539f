/*
 * Computes images of a figure of up to twelve points under affine maps, singly or as a chain of up
 * to ten composed steps, and converts figures to and from their file lines. A single map goes from
 * field values through AffineMapFromFields into MapAffinePoints, and the caller supplies and keeps
 * the arrays. The chain instead works on the globals: PerformAffineStep composes two maps, moves
 * the current figure and records each result, while AffineStepBack and AffineStepForward move only
 * ShownStep through that record. Matrices are stored by columns (a11, a21, a12, a22), whereas
 * fields and printed rows run by rows, so values must be reordered between the two.
 */
#include "algebra/affine_maps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"

namespace kv {

// In the chain these hold the current figure, not the starting one: each step overwrites them with
// its image.
AffinePoints AffinePointX{}, AffinePointY{};
AffinePoints AffineImageX{}, AffineImageY{};
std::array<double, 4> AffineMatrix{};
std::array<double, 2> AffineVector{};
quint8 AffinePointCount = 4;
bool AffineCalculationOk = false;
bool AffineGraphActive = false;
bool AffineGraphSingleMap = false;
quint8 MultipleExampleNumber = 0;

quint8 PerformedSteps = 0;
std::array<double, 6> MatrixT1{}, MatrixT2{};
std::array<double, 6> ProductT1T2{};
AffinePoints OriginalPointX{}, OriginalPointY{};
// Only entries below PerformedSteps, and in them only the first AffinePointCount points, belong to
// the present chain; the rest may be left from an earlier one.
std::array<AffinePoints, kAffineStepMax> StepImageX{}, StepImageY{};

namespace {

// The constant exists so that its initialisation registers the reset at program start. New state
// in these globals needs a line here too, with the same start value as its definition.
const bool kAffineResetRegistered = RegisterStateReset([] {
  AffinePointX = AffinePointY = AffineImageX = AffineImageY = {};
  AffineMatrix = {};
  AffineVector = {};
  AffinePointCount = 4;
  AffineCalculationOk = false;
  AffineGraphActive = false;
  AffineGraphSingleMap = false;
  MultipleExampleNumber = 0;
  PerformedSteps = 0;
  ShownStep = 0;
  MatrixT1 = MatrixT2 = ProductT1T2 = {};
  OriginalPointX = OriginalPointY = {};
  StepImageX = StepImageY = {};
});

const QString kRuleLine = QString(74, QLatin1Char('='));

std::optional<double> PlainNumber(const QString& text) {
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// The last entry holds angles in degrees and gives a rotation only when AffineMapFromFields runs
// in rotation mode; read as plain matrix entries, its 45s would be a scaling and shear.
const std::array<AffinePreset, 11>& AffinePresets() {
  static const std::array<AffinePreset, 11> presets = {{
      {QStringLiteral("Translation in x direction"), {"1", "0", "0", "1", "2", "0"}},
      {QStringLiteral("Translation in y direction"), {"1", "0", "0", "1", "0", "2"}},
      {QStringLiteral("Translation in x/y direction"), {"1", "0", "0", "1", "1", "1"}},
      {QStringLiteral("Identical transformation"), {"1", "0", "0", "1", "0", "0"}},
      {QStringLiteral("Scaling in x direction"), {"3", "0", "0", "1", "0", "0"}},
      {QStringLiteral("Scaling in y direction"), {"1", "0", "0", "3", "0", "0"}},
      {QStringLiteral("Scaling in x/y direction"), {"2", "0", "0", "3", "0", "0"}},
      {QStringLiteral("Reflection at x-axis"), {"1", "0", "0", "-1", "0", "0"}},
      {QStringLiteral("Reflection at y-axis"), {"-1", "0", "0", "1", "0", "0"}},
      {QStringLiteral("Reflection at origin"), {"-1", "0", "0", "-1", "0", "0"}},
      {QStringLiteral("Rotation about origin (45\u00B0)"), {"45", "-45", "45", "45", "0", "0"}},
  }};
  return presets;
}

// Compares values rather than texts, so another spelling of the same number still matches. An
// unreadable field or a preset index out of range counts as no match.
bool AffineFieldsHoldPreset(const std::array<QString, 6>& fields, int preset) {
  if (preset < 0 || preset >= int(AffinePresets().size())) return false;
  const auto& given = AffinePresets()[std::size_t(preset)].fields;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::optional<double> typed = NumberFromText(fields[k]), standard = NumberFromText(given[k]);
    if (!typed || !standard || *typed != *standard) return false;
  }
  return true;
}

// Each angle is converted on its own, so the sign of a rotation sits in the fields: 45, -45, 45,
// 45 gives a12 = -0.707 and a21 = 0.707, which takes (1, 0) to (0.707, 0.707), a counterclockwise
// turn.
AffineMapValues AffineMapFromFields(const std::array<double, 6>& f, bool rotationMode) {
  AffineMapValues map;
  double a11 = f[0], a12 = f[1], a21 = f[2], a22 = f[3];
  if (rotationMode) {
    const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    a11 = std::cos(rad(f[0]));
    a12 = std::sin(rad(f[1]));
    a21 = std::sin(rad(f[2]));
    a22 = std::cos(rad(f[3]));
  }
  // Here the row order of the fields turns into column order; a12 and a21 change places.
  map.matrix = {a11, a21, a12, a22};
  map.vector = {f[4], f[5]};
  return map;
}

// Equality is exact, without tolerance. If B and D coincide among four points the result is 1, the
// earlier one; a count of 0 or 1 finds nothing.
std::optional<int> RepeatedAffinePoint(const AffinePoints& x, const AffinePoints& y, int count) {
  for (int i = 0; i < kAffinePointMax; ++i)
    for (int j = i + 1; j < kAffinePointMax && j < count; ++j)
      if (x[std::size_t(i)] == x[std::size_t(j)] && y[std::size_t(i)] == y[std::size_t(j)]) return i;
  return std::nullopt;
}

void MapAffinePoints(const AffineMapValues& map, const AffinePoints& x, const AffinePoints& y,
                     AffinePoints& imageX, AffinePoints& imageY) {
  const auto& m = map.matrix;
  for (std::size_t i = 0; i < std::size_t(kAffinePointMax); ++i) {
    // Both coordinates are read before either image is written, so the image arrays may be the
    // same as the point arrays.
    const double xi = x[i], yi = y[i];
    imageX[i] = m[0] * xi + m[2] * yi + map.vector[0];
    imageY[i] = m[1] * xi + m[3] * yi + map.vector[1];
  }
}

QString AffinePointLetter(int index) { return QString(QChar(u'A' + index)); }

namespace {

QString ImageCoordinateText(double v, double termSize = 0) {
  return SignificantTextOr(CoordinateNumberText(v), v, 3, termSize);
}

}  // namespace

// Adds absolute values so that cancellation stays visible: with first row 1, -1, no shift and the
// point (3, 3), the image x is 0 but its terms have size 6. The larger of the two coordinates'
// sizes serves for both.
double AffineTermSize(const AffineMapValues& map, double x, double y) {
  const auto& m = map.matrix;
  return std::max(std::fabs(m[0] * x) + std::fabs(m[2] * y) + std::fabs(map.vector[0]),
                  std::fabs(m[1] * x) + std::fabs(m[3] * y) + std::fabs(map.vector[1]));
}

QString AffinePointLine(int index, double x, double y, double imageX, double imageY, double termSize,
                        const QString& imageMark) {
  const QString letter = AffinePointLetter(index);
  return QStringLiteral("Point ") + letter + QStringLiteral(" (") + CoordinateNumberText(x) + QLatin1Char('/') +
         CoordinateNumberText(y) + QStringLiteral(")") + QStringLiteral(" -> Point ") + letter + imageMark +
         QStringLiteral(" (") + ImageCoordinateText(imageX, termSize) + QLatin1Char('/') + ImageCoordinateText(imageY, termSize) +
         QLatin1Char(')');
}

QString AffineRepeatedPointArgument(double x, double y) {
  return QLatin1Char('[') + CoordinateNumberText(x) + QStringLiteral(" / ") + CoordinateNumberText(y) +
         QLatin1Char(']');
}

// The order matters. With T1 a shift by 2 in x and T2 a scaling by 3 in x, r[0] = 3 and r[4] = 2,
// so x = 1 goes to 5; exchanged, r[4] = 3·2 = 6 and x = 1 goes to 9.
std::array<double, 6> ComposeAffineMaps(const std::array<double, 6>& t1, const std::array<double, 6>& t2) {
  // storage: [0] a11, [1] a21, [2] a12, [3] a22, [4] b1, [5] b2
  std::array<double, 6> r{};
  r[0] = t1[0] * t2[0] + t1[2] * t2[1];
  r[1] = t1[1] * t2[0] + t1[3] * t2[1];
  r[2] = t1[0] * t2[2] + t1[2] * t2[3];
  r[3] = t1[1] * t2[2] + t1[3] * t2[3];
  r[4] = t1[0] * t2[4] + t1[2] * t2[5] + t1[4];
  r[5] = t1[1] * t2[4] + t1[3] * t2[5] + t1[5];
  return r;
}

std::array<double, 6> AffineMapFromRows(const std::array<double, 6>& rows) {
  // rows a11 a12 b1 a21 a22 b2 -> storage a11 a21 a12 a22 b1 b2
  return {rows[0], rows[3], rows[1], rows[4], rows[2], rows[5]};
}

void PerformAffineStep(const AffineRowTexts& t1Rows, const std::array<double, 6>& t1,
                       const AffineRowTexts& t2Rows, const std::array<double, 6>& t2,
                       QStringList& transformations, QStringList& coordinates) {
  // After ten steps the call changes nothing and appends nothing. This also keeps the index n - 1
  // below within StepImageX and StepImageY.
  if (!AffineStepAllowed()) return;
  const int n = ++PerformedSteps;
  ShownStep = quint8(n);
  MatrixT1 = t1;
  MatrixT2 = t2;
  ProductT1T2 = ComposeAffineMaps(t1, t2);
  const auto& r = ProductT1T2;
  const QChar tab = QLatin1Char('\t');
  const auto row = [&](const AffineRowTexts& t, int first) {
    return t[std::size_t(first)].trimmed() + tab + t[std::size_t(first + 1)].trimmed() + tab +
           t[std::size_t(first + 2)].trimmed();
  };
  // Each entry of the product against the size of the products it sums (a rotation by 90° twice leaves
  // 1.2E-16 where 0 belongs).
  const double linear1 = std::fabs(t1[0]) + std::fabs(t1[1]) + std::fabs(t1[2]) + std::fabs(t1[3]);
  const auto productText = [&](int i) {
    // Rounds the index down to the start of its column in T2, so 3 gives 2 and 5 gives 4.
    const auto k = std::size_t(i), column = k - k % 2;
    const double size =
        linear1 * (std::fabs(t2[column]) + std::fabs(t2[column + 1])) + std::fabs(t1[4]) + std::fabs(t1[5]);
    return ImageCoordinateText(r[k], size);
  };
  const QString number = IntegerText(n);
  // T1 and T2 appear as the texts typed, the product as computed values. Its rows take indices 0,
  // 2, 4 and 1, 3, 5 because storage runs by columns.
  transformations << QStringLiteral("Transformation T1/") + number << QString() << row(t1Rows, 0)
                  << row(t1Rows, 3) << QString() << QStringLiteral("Transformation T2/") + number << QString()
                  << row(t2Rows, 0) << row(t2Rows, 3) << QString()
                  << QStringLiteral("Resulting transformation ") + number << QString()
                  << productText(0) + tab + productText(2) + tab + productText(4)
                  << productText(1) + tab + productText(3) + tab + productText(5)
                  << QString() << kRuleLine << kRuleLine << QString();

  if (n > 1) coordinates << kRuleLine << kRuleLine << QString();
  coordinates << QStringLiteral("Coordinates after combination ") + number << QString();
  // Must come before the loop below, which overwrites the figure with its image.
  if (n == 1) {
    OriginalPointX = AffinePointX;
    OriginalPointY = AffinePointY;
  }
  AffineMapValues map;
  map.matrix = {r[0], r[1], r[2], r[3]};
  map.vector = {r[4], r[5]};
  MapAffinePoints(map, AffinePointX, AffinePointY, AffineImageX, AffineImageY);
  for (int i = 0; i < AffinePointCount && i < kAffinePointMax; ++i) {
    const auto k = std::size_t(i);
    coordinates << AffinePointLine(i, AffinePointX[k], AffinePointY[k], AffineImageX[k], AffineImageY[k],
                                   AffineTermSize(map, AffinePointX[k], AffinePointY[k]));
    // The image becomes the figure for the next step, so steps accumulate: a shift by 2 performed
    // twice takes x = 1 to 3, then 5. The list line above needs the old point and therefore comes
    // first.
    AffinePointX[k] = AffineImageX[k];
    AffinePointY[k] = AffineImageY[k];
    StepImageX[std::size_t(n - 1)][k] = AffineImageX[k];
    StepImageY[std::size_t(n - 1)][k] = AffineImageY[k];
  }
  coordinates << QString();
}

// After three steps, going back shows step 2 with both buttons enabled, then step 1 with only
// forward enabled. The recorded images are not touched.
AffineStepButtons AffineStepBack() {
  if (ShownStep > 0) --ShownStep;
  if (ShownStep <= 1) return {false, true};
  return {true, true};
}

// Stops at PerformedSteps, where only back stays enabled.
AffineStepButtons AffineStepForward() {
  if (ShownStep < PerformedSteps) ++ShownStep;
  if (ShownStep > 1 && ShownStep < PerformedSteps) return {true, true};
  return {true, false};
}

// Resets just the counters. The figure stays where the last step left it, and the next step
// performed is number 1 again and saves that figure as the original.
void ClearAffineSteps() {
  PerformedSteps = 0;
  ShownStep = 0;
}

std::optional<double> AffineFieldValue(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value * 1000) / 1000 + 0.0;  // + 0.0: no negative zero
  // The range is tested after rounding, so 999999.9994 passes as 999999.999. Written as a negated
  // condition, it would refuse a NaN as well.
  if (!(rounded >= kAffineFieldLowest && rounded <= kAffineFieldHighest)) return std::nullopt;
  return rounded;
}

std::optional<QStringList> AffineFileText(const std::array<double, 24>& points, int count, int* badPoint) {
  QStringList lines;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto v = AffineFieldValue(points[k]);
    if (!v) {
      // Indices from 12 on are y coordinates: 13 means the y of point B. On success the variable
      // is left as it was.
      if (badPoint) *badPoint = int(k);
      return std::nullopt;
    }
    lines << StripBlanks(ShortText(*v, 15));
  }
  lines << QString::number(count);
  return lines;
}

std::optional<AffineFigure> ParseAffineFile(const QStringList& lines) {
  // Blank lines are dropped from the end only down to the 25th; a blank count line therefore stays
  // and fails at toInt.
  qsizetype used = lines.size();
  while (used > kAffineFileLines && lines[used - 1].trimmed().isEmpty()) --used;
  if (used != kAffineFileLines) return std::nullopt;
  AffineFigure figure;
  for (int i = 0; i < 24; ++i) {
    const auto number = PlainNumber(lines[i]);
    const auto v = number ? AffineFieldValue(*number) : std::nullopt;
    if (!v) return std::nullopt;
    figure.points[std::size_t(i)] = ShortText(*v, 15);
  }
  bool ok = false;
  // toInt takes whole numbers only, so a count written as 4.0 rejects the file.
  const int count = lines[24].trimmed().toInt(&ok);
  if (!ok || count < 1 || count > kAffinePointMax) return std::nullopt;
  figure.count = count;
  return figure;
}

}  // namespace kv
