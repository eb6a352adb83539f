#include "demos/demo_drawing.h"

#include <QCheckBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/numerics/numeric.h"
#include "core/shared_state.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

int DemoSx(double x) { return WorldToPixelX(x); }
int DemoSy(double y) { return WorldToPixelY(y); }

void DemoLine(Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(DemoSx(x1), DemoSy(y1));
  canvas.LineTo(DemoSx(x2), DemoSy(y2));
}

void PointMarker(Canvas& canvas, int sx, int sy, TColor colour) {
  // A point far off the picture (its pixel clamped to the int range) has no marker to draw.
  if (std::abs(sx) > 100000000 || std::abs(sy) > 100000000) return;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Ellipse(sx - 4, sy - 4, sx + 4, sy + 4);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawSector(Canvas& canvas, double cx, double cy, double r, double dx1, double dy1, double dx2, double dy2,
                TColor colour) {
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Pie(DemoSx(cx - r), DemoSy(cy + r), DemoSx(cx + r), DemoSy(cy - r), DemoSx(cx + r * dx1),
             DemoSy(cy + r * dy1), DemoSx(cx + r * dx2), DemoSy(cy + r * dy2));
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawChordFigure(Canvas& canvas, double cx, double cy, double r, double dx1, double dy1, double dx2,
                     double dy2) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Chord(DemoSx(cx - r), DemoSy(cy + r), DemoSx(cx + r), DemoSy(cy - r), DemoSx(cx + r * dx1),
               DemoSy(cy + r * dy1), DemoSx(cx + r * dx2), DemoSy(cy + r * dy2));
}

QString PointCoordinateLabel(const QString& letter, double x, double y) {
  return letter + " (" + TableNumberText(x) + " / " + TableNumberText(y) + ")";
}

QString PointValueText(const QString& letter, double x, double y) {
  return "Point " + PointCoordinateLabel(letter, x, y);
}

QString ComputedPointCoordinateLabel(const QString& letter, double x, double y) {
  return letter + " (" + FixedSignificantText(x, 3, 10) + " / " + FixedSignificantText(y, 3, 10) + ")";
}

QString ComputedPointValueText(const QString& letter, double x, double y) {
  return "Point " + ComputedPointCoordinateLabel(letter, x, y);
}

QRect LegendRows::Write(int x, int y, const QString& text) {
  canvas_.Brush.Style = GdiBrushStyle::Clear;
  const QRect cell(x, y, canvas_.TextWidth(text), canvas_.TextHeight());
  QRect written;
  if (!text.isEmpty()) {
    const QRect block = cell.adjusted(-kDemoTextMargin, -kDemoTextMargin, kDemoTextMargin, kDemoTextMargin);
    // The lines drawn before leave the rows above and below the letters; beside them a curve may pass close.
    canvas_.ClearCellForText(cell.adjusted(0, -kDemoTextMargin, 0, kDemoTextMargin));
    written = canvas_.TextOut(x, y, text);
    canvas_.NoteWrittenText(block);
    // A line passing between two rows would show in the few pixels between their blocks.
    constexpr int kNarrowGap = 6;
    const int gap = block.top() - last_.bottom() - 1;
    if (!last_.isEmpty() && gap > 0 && gap <= kNarrowGap && block.left() <= last_.right() &&
        last_.left() <= block.right()) {
      const QRect strip(QPoint(std::max(block.left(), last_.left()), last_.bottom() + 1),
                        QPoint(std::min(block.right(), last_.right()), block.top() - 1));
      canvas_.ClearCellForText(strip);
      canvas_.NoteWrittenText(strip);
    }
    last_ = block;
  }
  if (DemoTextObserver()) DemoTextObserver()(x, y, text);
  return written;
}

ValueLines::ValueLines(Canvas& canvas, int x)
    : canvas_(canvas), x_(x), shown_(ShowGraphText != 0), wasBold_(canvas.Font.bold()), rows_(canvas) {
  if (shown_) canvas_.Font.setBold(true);
}

ValueLines::~ValueLines() { canvas_.Font.setBold(wasBold_); }

void ValueLines::At(int y, const QString& text) {
  if (shown_) rows_.Write(x_, y, text);
}

QRect ValueLinesArea(Canvas& canvas, const QList<ValueLine>& lines, int x) {
  QRect area;
  if (!ShowGraphText) return area;
  const bool wasBold = canvas.Font.bold();
  canvas.Font.setBold(true);
  for (const ValueLine& line : lines) area |= QRect(x, line.y, canvas.TextWidth(line.text), canvas.TextHeight());
  canvas.Font.setBold(wasBold);
  return area;
}

void LineBesideValues(Canvas& canvas, double y, const QRect& area) {
  constexpr int kGap = 8;
  const int row = DemoSy(y), left = DemoSx(ViewXL), right = DemoSx(ViewXR);
  const bool beside = !area.isEmpty() && row >= area.top() - kGap && row <= area.bottom() + kGap;
  canvas.MoveTo(beside ? std::max(left, area.right() + kGap) : left, row);
  canvas.LineTo(right, row);
}

void ChartText(Canvas& canvas, int x, int y, const QString& text) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.TextOut(x, y, text);
  if (DemoTextObserver()) DemoTextObserver()(x, y, text);
}

DemoTextWatch& DemoTextObserver() {
  static DemoTextWatch observer;
  return observer;
}

bool PanelChecked(const QWidget* panel, const char* box) {
  if (!panel) return false;
  const auto* check = panel->findChild<QCheckBox*>(QLatin1StringView(box));
  return check && check->isChecked();
}

PointLabelMode PointLabels(const QWidget* panel) {
  if (!PanelChecked(panel, "Chb_Punkte")) return PointLabelMode::None;
  return PanelChecked(panel, "Chb_Koord") ? PointLabelMode::Coordinates : PointLabelMode::Letters;
}

void LabelAt(Canvas& canvas, int sx, int sy, int dx, int dy, const QString& text) {
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  // The label of a point at the top or bottom edge of the view is moved inside it, not cut by the edge.
  const int top = std::min(DemoSy(ViewYO), DemoSy(ViewYU)), bottom = std::max(DemoSy(ViewYO), DemoSy(ViewYU));
  const int y = sy < top || sy > bottom ? sy + dy : std::max(std::min(sy + dy, bottom - canvas.TextHeight()), top + 1);
  canvas.TextOut(sx + dx, y, text);
  canvas.Font.setBold(bold);
  if (DemoTextObserver()) DemoTextObserver()(sx + dx, y, text);
}

void LabelOnCell(Canvas& canvas, int sx, int sy, int dx, int dy, const QString& text) {
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  const int top = std::min(DemoSy(ViewYO), DemoSy(ViewYU)), bottom = std::max(DemoSy(ViewYO), DemoSy(ViewYU));
  const int y = sy < top || sy > bottom ? sy + dy : std::max(std::min(sy + dy, bottom - canvas.TextHeight()), top + 1);
  const QRect cell(sx + dx, y, canvas.TextWidth(text), canvas.TextHeight());
  const QRect block = cell.adjusted(-kDemoTextMargin, -kDemoTextMargin, kDemoTextMargin, kDemoTextMargin);
  const CanvasBrush brush = canvas.Brush;
  // The labels written before keep their letters where the new cell reaches them.
  canvas.KeepingTexts(block, [&] {
    canvas.Brush = {GraphBackColor, GdiBrushStyle::Solid};
    canvas.FillRect(block);
  });
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.TextOut(cell.left(), y, text);
  canvas.NoteWrittenText(block);
  canvas.Brush = brush;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Font.setBold(bold);
  if (DemoTextObserver()) DemoTextObserver()(sx + dx, y, text);
}

void SemicircleTriangleLabels(Canvas& canvas, const QWidget* panel, double r, double x0, double h, int cDy, int fDy) {
  const int ax = DemoSx(-r), bx = DemoSx(r), cx = DemoSx(x0), axisY = DemoSy(0), cy = DemoSy(h);
  switch (PointLabels(panel)) {
    case PointLabelMode::None: break;
    case PointLabelMode::Letters:
      LabelAt(canvas, cx, cy, 10, -10, "C");
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      LabelAt(canvas, cx, axisY, 10, -15, "F");
      break;
    case PointLabelMode::Coordinates:
      LabelAt(canvas, ax, axisY, -15, -15, "A");
      LabelAt(canvas, bx, axisY, 10, -15, "B");
      LabelAt(canvas, cx, cy, 10, cDy, ComputedPointCoordinateLabel("C", x0, h));
      LabelAt(canvas, cx, axisY, 10, fDy, PointCoordinateLabel("F", x0, 0));
      break;
  }
}

std::optional<double> LawOfCosinesAngle(double opposite, double side1, double side2) {
  const double denominator = 2 * side1 * side2;
  if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
  const double q = (side1 * side1 + side2 * side2 - opposite * opposite) / denominator;
  if (!std::isfinite(q)) return std::nullopt;
  // atan2 of four times the area (Heron's product with the sides sorted, each difference formed first)
  // over 2·side1·side2·cos: the arc cosine of q loses an angle near 0° or 180°.
  Extended x = opposite, y = side1, z = side2;
  if (x < y) std::swap(x, y);
  if (y < z) std::swap(y, z);
  if (x < y) std::swap(x, y);
  const Extended product = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
  const Extended along = Extended(side1) * side1 + Extended(side2) * side2 - Extended(opposite) * opposite;
  return double(std::atan2(product > 0 ? std::sqrt(product) : 0.0L, along) * 180 / std::numbers::pi_v<Extended>);
}

std::optional<double> CornerAngle(QPointF at, QPointF p, QPointF q) {
  const Extended ux = Extended(p.x()) - at.x(), uy = Extended(p.y()) - at.y();
  const Extended vx = Extended(q.x()) - at.x(), vy = Extended(q.y()) - at.y();
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return std::nullopt;
  const Extended degrees = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi_v<Extended>;
  if (!std::isfinite(degrees)) return std::nullopt;
  return double(degrees);
}

bool TriangleCornerAngles(QPointF A, QPointF B, QPointF C, DemoAngleValues& angles) {
  const std::optional<double> alpha = CornerAngle(A, B, C), beta = CornerAngle(B, C, A), gamma = CornerAngle(C, A, B);
  if (!alpha || !beta || !gamma) return false;
  angles = {*alpha, *beta, *gamma};
  return true;
}

QString MeasureText(double x) { return FixedSignificantText(x, 3, 12); }

std::vector<double> ThousandthsKeepingTheirSum(const std::vector<double>& values) {
  std::vector<double> units;
  double exact = 0, total = 0;
  for (const double v : values) {
    if (!std::isfinite(v)) return values;
    units.push_back(std::nearbyint(v * 1000));
    exact += v * 1000;
    total += units.back();
  }
  const double miss = std::nearbyint(exact) - total;
  const double step = miss > 0 ? 1 : -1;
  std::vector<size_t> order(values.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  // Farthest from its nearest thousandth in the direction of the miss first.
  std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) {
    return (values[i] * 1000 - units[i]) * step > (values[j] * 1000 - units[j]) * step;
  });
  for (size_t k = 0; k < order.size() && k < size_t(std::fabs(miss)); ++k) units[order[k]] += step;
  std::vector<double> shown;
  for (const double u : units) shown.push_back(u / 1000);
  return shown;
}

QStringList PartsAndSumTexts(const std::vector<double>& parts, double sum) {
  std::vector<double> values = parts;
  values.push_back(sum);
  const auto each = [&values] {
    QStringList texts;
    for (const double v : values) texts << MeasureText(v);
    return texts;
  };
  Extended largest = 0;
  for (const double v : values) {
    if (!std::isfinite(v)) return each();
    largest = std::max(largest, Extended(std::fabs(v)));
  }
  int decimals = 3;
  for (const double v : values)
    if (!WithinRoundingNoise(v, largest))
      while (decimals < 18 && !KeepsFourSignificantDigits(v, decimals)) ++decimals;
  const Extended unit = std::pow(10.0L, Extended(decimals));
  if (largest * unit >= 1e15L) return each();
  std::vector<Extended> units;
  Extended total = 0;
  for (const double v : parts) {
    units.push_back(std::nearbyint(v * unit));
    total += units.back();
  }
  const Extended shownSum = std::nearbyint(sum * unit), miss = shownSum - total;
  if (std::fabs(miss) > Extended(parts.size())) return each();
  const Extended step = miss > 0 ? 1 : -1;
  std::vector<size_t> order(parts.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  // Farthest from its nearest unit in the direction of the miss first.
  std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) {
    return (parts[i] * unit - units[i]) * step > (parts[j] * unit - units[j]) * step;
  });
  for (size_t k = 0; k < size_t(std::fabs(miss)); ++k) units[order[k]] += step;
  units.push_back(shownSum);
  QStringList texts;
  for (const Extended u : units) texts << UnpaddedFixedText(u / unit, decimals, 15);
  return texts;
}

DemoAngleValues& DemoAngles() {
  static DemoAngleValues angles;
  return angles;
}

void ResetDemoAngles() { DemoAngles() = {}; }

namespace {
[[maybe_unused]] const bool anglesResetRegistered = RegisterStateReset([] { ResetDemoAngles(); });
}  // namespace

}  // namespace kv
