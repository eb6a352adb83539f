#include "graph2d/function_marks.h"

#include <QList>
#include <QSize>
#include <cmath>
#include <utility>

#include "core/shared_state.h"
#include "graph2d/Unit2.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kMarksOrder = 12;
const QString kFunctionsI = QStringLiteral("TForm1");

QList<MarkingWindowRow>& MarkingWindows() {
  static QList<MarkingWindowRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

PointInscriptionSource& InscriptionSource() {
  static PointInscriptionSource source;
  [[maybe_unused]] static const bool enrolled = EnrolTable(source);
  return source;
}

// The curve box's size: what the marks span.
QSize CurveBox() {
  if (Form2 && Form2->Pb_PaintBox2) return Form2->Pb_PaintBox2->size();
  return PaintBox2Rect.size();
}

const std::array<double, 4>*& PointCoordsSource() {
  static const std::array<double, 4>* coords = nullptr;
  [[maybe_unused]] static const bool enrolled = EnrolTable(coords);
  return coords;
}

// The dashed black pen of the marks (width 1); the colour is put back by RestorePen.
void DashedPen(Canvas& c) {
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.Pen.Style = GdiPenStyle::Dash;
}
void RestorePen(Canvas& c, TColor kept) {
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Color = kept;
}
void HatchBrush(Canvas& c) {
  c.Brush.Color = clGreen;
  c.Brush.Style = GdiBrushStyle::BDiagonal;
}
void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

bool RowWanted(const MarkingWindowRow& row, bool vertical) {
  if (!TopicFormExists(row.windowClass)) return false;
  if (vertical) return !row.verticalNow || row.verticalNow();
  return row.horizontal;
}

}  // namespace

void AddMarkingWindow(MarkingWindowRow row) {
  for (MarkingWindowRow& existing : MarkingWindows()) {
    if (existing.windowClass.compare(row.windowClass, Qt::CaseInsensitive) == 0) {
      existing = std::move(row);
      return;
    }
  }
  MarkingWindows().append(std::move(row));
}

bool VerticalMarksWanted() {
  for (const MarkingWindowRow& row : MarkingWindows()) {
    if (RowWanted(row, true)) return true;
  }
  return false;
}

bool HorizontalMarksWanted() {
  for (const MarkingWindowRow& row : MarkingWindows()) {
    if (RowWanted(row, false)) return true;
  }
  return false;
}

void DrawVerticalMarks(Canvas& c, int height) {
  const TColor kept = c.Pen.Color;
  DashedPen(c);
  if (MarkLineX1) {
    const int x = WorldToPixelX(MarkLineX1Value);
    Line(c, x, ScreenOffsetY, x, height);
  }
  if (MarkLineX2) {
    const int x = WorldToPixelX(MarkLineX2Value);
    Line(c, x, ScreenOffsetY, x, height);
  }
  if (MarkRangeX) {
    HatchBrush(c);
    const int from = WorldToPixelX(MarkRangeXFrom);
    const int to = WorldToPixelX(MarkRangeXTo);
    const QPoint corners[] = {{from, 5}, {from, height}, {to, height}, {to, 5}};
    c.Polygon(corners);
  }
  RestorePen(c, kept);
}

void DrawHorizontalMarks(Canvas& c, int width) {
  const TColor kept = c.Pen.Color;
  DashedPen(c);
  if (MarkLineY1) {
    const int y = WorldToPixelY(MarkLineY1Value);
    Line(c, 0, y, width, y);
  }
  if (MarkLineY2) {
    const int y = WorldToPixelY(MarkLineY2Value);
    Line(c, 0, y, width, y);
  }
  if (MarkRangeY) {
    HatchBrush(c);
    const int from = WorldToPixelY(MarkRangeYFrom);
    const int to = WorldToPixelY(MarkRangeYTo);
    const QPoint corners[] = {{width, from}, {0, from}, {0, to}, {width, to}};
    c.Polygon(corners);
  }
  RestorePen(c, kept);
}

void SetFunctionPointCoords(const std::array<double, 4>* coords) { PointCoordsSource() = coords; }

std::optional<QPointF> CheckedFunctionPoint(int point) {
  const std::array<double, 4>* coords = PointCoordsSource();
  if ((point != 1 && point != 2) || !coords) return std::nullopt;
  if (!TopicChecked(kFunctionsI, QStringLiteral("Chb_P%1").arg(point))) return std::nullopt;
  const double x = (*coords)[size_t(2 * point - 2)];
  const double y = (*coords)[size_t(2 * point - 1)];
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return QPointF(x, y);
}

void SetPointInscriptionSource(PointInscriptionSource source) { InscriptionSource() = std::move(source); }

QString PointInscription(int point) {
  if (InscriptionSource()) return InscriptionSource()(point);
  return QStringLiteral("P%1").arg(point);
}

void DrawFunctionPoints(Canvas& c) {
  for (int point = 1; point <= 2; ++point) {
    const std::optional<QPointF> at = CheckedFunctionPoint(point);
    if (!at) continue;
    const TColor kept = c.Pen.Color;
    c.Pen.Color = clBlue;
    c.Brush.Style = GdiBrushStyle::Clear;
    const int x0 = WorldToPixelX(at->x()) - 3;
    const int y0 = WorldToPixelY(at->y()) + 3;
    c.Ellipse(x0, y0, x0 + 5, y0 - 5);
    c.Font.setBold(true);
    c.FontColor = clBlue;
    c.TransparentText = true;
    c.TextOut(x0 + 9, y0 - 9, PointInscription(point));
    c.Font.setBold(false);
    c.FontColor = clBlack;
    c.Pen.Color = kept;
  }
}

void InstallFunctionMarks() {
  AddMarkingWindow({kFunctionsI, true, {}});

  PainterSection vertical;
  vertical.order = kMarksOrder;
  vertical.name = QStringLiteral("vertical marks");
  vertical.condition = [](const PaintCall& call) { return call.term == 0 && VerticalMarksWanted(); };
  vertical.run = [](PaintCall&) { DrawVerticalMarks(GraphCanvas(), CurveBox().height()); };
  AddPainterSection(vertical);

  PainterSection horizontal;
  horizontal.order = kMarksOrder;
  horizontal.name = QStringLiteral("horizontal marks");
  horizontal.condition = [](const PaintCall&) { return HorizontalMarksWanted(); };
  horizontal.run = [](PaintCall&) { DrawHorizontalMarks(GraphCanvas(), CurveBox().width()); };
  AddPainterSection(horizontal);

  PainterSection points;
  points.order = kMarksOrder;
  points.name = QStringLiteral("points P1 and P2");
  points.condition = [](const PaintCall&) { return TopicFormExists(kFunctionsI); };
  points.run = [](PaintCall&) { DrawFunctionPoints(GraphCanvas()); };
  AddPainterSection(points);
}

}  // namespace kv
