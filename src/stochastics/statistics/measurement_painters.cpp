#include "stochastics/statistics/measurement_painters.h"

#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "reports/listing_sources.h"
#include "stochastics/statistics/measurement_series_window.h"

namespace kv {

namespace {

constexpr TColor kBlue = 16711680;
constexpr TColor kRed = 255;

int RoundPixel(double v) { return int(std::nearbyint(v)); }

bool PaintSeries(Canvas& canvas, const QStringList& xs, const QStringList& ys, TColor colour) {
  canvas.Brush.Color = colour;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Color = 0;
  canvas.Pen.Style = GdiPenStyle::Solid;
  for (qsizetype i = 0; i < xs.size() && i < ys.size(); ++i) {
    const auto x = NumberFromText(xs[i]);
    const auto y = NumberFromText(ys[i]);
    if (!x || !y) return false;
    if (*x < ViewXL || *x > ViewXR || *y < ViewYU || *y > ViewYO) continue;
    const int px = RoundPixel(*x / ScaleX + OriginX + 1);
    const int py = RoundPixel(OriginY - *y / ScaleY + ScreenOffsetY);
    canvas.Ellipse(px - 3, py + 3, px + 2, py - 2);
  }
  return true;
}

double Sx(double x) { return x / ScaleX + OriginX; }
double Sy(double y) { return OriginY - y / ScaleY; }

void SetSlotPen(Canvas& canvas, int slot) {
  const TSectionStyle& style = SectionStyles[size_t(kDefinedPairsSection)];
  const size_t i = size_t(slot + 1);
  canvas.Pen.Color = style.Colours[i];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[i], 3));
  canvas.Pen.Width = style.Bold[i] ? 2 : 1;
}

void Arrow(Canvas& canvas, double x1, double y1, double x2, double y2) {
  const TSectionStyle& style = SectionStyles[size_t(kDefinedPairsSection)];
  const TColor colour = style.Colours[2];
  Pfeil(false, false, canvas, x1, x2, y1, y2, 5, 15, colour, colour, style.Bold[2] ? 2 : 1, true, true,
        std::min<int>(style.Styles[2], 3));
}

}  // namespace

bool PaintDefinedPairs(Canvas& canvas, const QStringList& xs, const QStringList& ys, const QStringList& numbers,
                       double mean, const DefinedPairsView& view) {
  const int mode = view.mode;
  const bool fromMean = mode == kPairsColumnsFromMean || mode == kPairsArrowsFromMean || mode == kPairsBarsFromMean;
  if (fromMean && view.meanLine) {
    SetSlotPen(canvas, 0);
    const int row = RoundPixel(Sy(mean)) + 5;
    canvas.MoveTo(0, row);
    canvas.LineTo(view.width, row);
  }
  const bool bars = mode == kPairsBars || mode == kPairsBarsFromMean;
  double previousX = 0, previousY = 0;
  for (qsizetype i = 0; i < xs.size() && i < ys.size(); ++i) {
    const auto xv = NumberFromText(xs[i]);
    const auto yv = NumberFromText(ys[i]);
    if (!xv || !yv) return false;
    const double x = *xv, y = *yv;
    QPoint last;
    if (!bars) {
      const TColor fill = FillColours[31];
      canvas.Brush.Color = fill;
      canvas.Pen.Color = fill;
      canvas.Brush.Style = GdiBrushStyle::Solid;
      const int px = RoundPixel(Sx(x)) + 1;
      const int py = RoundPixel(Sy(y) + 5);
      canvas.Ellipse(px - 3, py + 3, px + 2, py - 2);
      canvas.Brush.Style = GdiBrushStyle::Clear;
      last = QPoint(px - 3, py + 3);
    }
    if (mode == kPairsConnected && i > 0) {
      SetSlotPen(canvas, 0);
      canvas.MoveTo(RoundPixel(Sx(previousX)), RoundPixel(Sy(previousY) + 5));
      last = QPoint(RoundPixel(Sx(x)), RoundPixel(Sy(y) + 5));
      canvas.LineTo(last.x(), last.y());
    }
    if (mode == kPairsArrows) Arrow(canvas, x, 0, x, y);
    if (mode == kPairsPointsWithArrows && i > 0) Arrow(canvas, previousX, previousY, x, y);
    if (mode == kPairsPositionVectors) Arrow(canvas, 0, 0, x, y);
    if (mode == kPairsArrowsFromMean) Arrow(canvas, x, mean, x, y);
    if (mode == kPairsColumns || mode == kPairsColumnsFromMean) {
      SetSlotPen(canvas, 0);
      const double base = mode == kPairsColumns ? 0 : mean;
      const int column = RoundPixel(Sx(x));
      canvas.MoveTo(column, RoundPixel(Sy(base)) + 5);
      last = QPoint(column, RoundPixel(Sy(y)) + 5);
      canvas.LineTo(last.x(), last.y());
    }
    if (!bars && view.designations) {
      canvas.Brush.Style = GdiBrushStyle::Clear;
      canvas.FontColor = FillColours[31];
      canvas.Font.setBold(true);
      canvas.TextOut(last.x() + 6, last.y() - 6, QStringLiteral("P") + numbers.value(i));
    }
    if (bars) {
      canvas.Pen.Color = 0;
      canvas.Pen.Style = GdiPenStyle::Solid;
      canvas.Pen.Width = 1;
      canvas.Brush.Color = FillColours[32];
      canvas.Brush.Style = GdiBrushStyle::Solid;
      const double base = mode == kPairsBars ? 0 : mean;
      const int column = RoundPixel(Sx(x));
      canvas.Rectangle(column - 2, RoundPixel(Sy(base)) + 5, column + 2, RoundPixel(Sy(y)) + 5);
    }
    previousX = x;
    previousY = y;
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return true;
}

bool PaintMeasurementSeries(Canvas& canvas, const QStringList& x1, const QStringList& y1, const QStringList& x2,
                            const QStringList& y2) {
  const bool drawn = PaintSeries(canvas, x1, y1, kBlue) && PaintSeries(canvas, x2, y2, kRed);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return drawn;
}

void RegisterMeasurementSeriesSection() {
  PainterSection section;
  section.order = 2;
  section.name = QStringLiteral("MeasurementSeries");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return !Form179.isNull(); };
  section.run = [](PaintCall& call) {
    if (!PaintMeasurementSeries(GraphCanvas(), Series1XValues, Series1YValues, Series2XValues, Series2YValues))
      call.leaveNow = true;
  };
  AddPainterSection(std::move(section));
}

}  // namespace kv
