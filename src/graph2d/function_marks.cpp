/*
 * Draws marking lines, hatched ranges, the points P1 and P2 and the symbols of a curve analysis on
 * top of the graph. InstallFunctionMarks registers three painter sections; each has a condition
 * that asks whether a window wanting the mark is open, and a run step that converts the shared
 * world values to pixels and draws them. Windows, point coordinates and inscriptions come in
 * through setters that fill function-local tables. DrawAnalysisPointMarks stands apart: it is
 * handed its lists and options by the caller and uses no table.
 */
#include "graph2d/function_marks.h"

#include <QList>
#include <QSize>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// Shared by the vertical, horizontal and point sections.
constexpr int kMarksOrder = 12;
const QString kFunctionsI = kFunctionsWindow.ClassName();

// Built on first use, so a row can be added even during static initialisation of another source
// file. The second static enrols the table exactly once, after it has been constructed.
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
  // The open graph window's paint box comes first; PaintBox2Rect stands in while there is no
  // window or no box.
  if (Form2 && Form2->Pb_PaintBox2) return Form2->Pb_PaintBox2->size();
  return PaintBox2Rect.size();
}

// Returns a reference to the pointer itself, so that SetFunctionPointCoords can assign through the
// call. Just the address is stored: the array must stay alive while it is set here, and values
// changed in it later show at the next drawing.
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
// Neither colour nor style of the brush is put back after the marks; the point drawers below
// therefore choose the clear style themselves before their first circle.
void HatchBrush(Canvas& c) {
  c.Brush.Color = clGreen;
  c.Brush.Style = GdiBrushStyle::BDiagonal;
}
void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The window test comes first, so verticalNow is called only while its window exists and may rely
// on that.
bool RowWanted(const MarkingWindowRow& row, bool vertical) {
  if (!TopicFormExists(row.windowClass)) return false;
  if (vertical) return !row.verticalNow || row.verticalNow();
  return row.horizontal;
}

}  // namespace

void AddMarkingWindow(MarkingWindowRow row) {
  for (MarkingWindowRow& existing : MarkingWindows()) {
    // Class names differing only in case count as the same window. Overwriting in place keeps the
    // row's position in the table.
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
    // The outline runs down one edge and up the other, so a range whose ends are swapped encloses
    // the same strip.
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
  // Any other point number stops here, before it can be turned into an index outside the four
  // coordinates.
  if ((point != 1 && point != 2) || !coords) return std::nullopt;
  if (!TopicChecked(kFunctionsI, QStringLiteral("Chb_P%1").arg(point))) return std::nullopt;
  // Coordinates lie in pairs: point 1 reads entries 0 and 1, point 2 reads 2*2-2 = 2 and 2*2-1 =
  // 3.
  const double x = (*coords)[size_t(2 * point - 2)];
  const double y = (*coords)[size_t(2 * point - 1)];
  // An infinite or NaN coordinate counts as no point, so the pixel conversion gets finite values
  // from here.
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
    // For a point at pixel (100, 50) this gives x0 = 97 and y0 = 53: the circle's box spans 97 to
    // 102 and 48 to 53, and the inscription is placed at (106, 44), right of it.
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

// Names each list by hand: a list added to the struct has to be added here too, or it would carry
// old results into the next analysis.
void AnalysisPointLists::Clear() {
  for (QStringList* list : {&zerosX, &zerosY, &maximaX, &maximaY, &minimaX, &minimaY, &extremaX, &extremaY,
                            &inflectionX, &inflectionY, &polesX})
    list->clear();
}

namespace {

struct AnalysisPoint {
  Extended x = 0, y = 0;
};

// The points of two parallel lists whose texts both read as numbers.
QList<AnalysisPoint> PointsOf(const QStringList& xs, const QStringList& ys) {
  QList<AnalysisPoint> points;
  // Surplus entries of the longer list have no partner and are ignored.
  const qsizetype count = std::min(xs.size(), ys.size());
  for (qsizetype i = 0; i < count; ++i) {
    const std::optional<double> x = NumberFromText(xs[i]), y = NumberFromText(ys[i]);
    // A pair with one unreadable text is dropped whole, so x and y never shift against each other;
    // the result can be shorter than the lists.
    if (x && y) points.append({*x, *y});
  }
  return points;
}

bool OnZero(const AnalysisPoint& p, const QList<AnalysisPoint>& zeros, int decimals) {
  const QString x = UnpaddedFixedText(p.x, decimals, 10), y = UnpaddedFixedText(p.y, decimals, 10);
  for (const AnalysisPoint& z : zeros) {
    if (FixedText(z.x, decimals, 10) == x && FixedText(z.y, decimals, 10) == y) return true;
  }
  return false;
}

// Handed to the pixel conversion for circles and labels; the pole lines call it without this
// argument.
constexpr int kEllipseLimit = 32767;

// At pixel (100, 50) the corners are (98, 53) and (103, 48): the same five pixel box as for P1 and
// P2, one pixel further right.
void AnalysisCircle(Canvas& c, const AnalysisPoint& p) {
  const int x = WorldToPixelX(p.x, kEllipseLimit), y = WorldToPixelY(p.y, kEllipseLimit);
  c.Ellipse(x - 2, y + 3, x + 3, y - 2);
}

// The text is placed at the lower left corner of the circle's box. Font weight and colour are
// reset after each label, so callers need not do it.
void AnalysisLabel(Canvas& c, const AnalysisPoint& p, const QString& text) {
  c.Font.setBold(true);
  c.FontColor = clBlue;
  c.TransparentText = true;
  c.TextOut(WorldToPixelX(p.x, kEllipseLimit) - 2, WorldToPixelY(p.y, kEllipseLimit) + 3, text);
  c.Font.setBold(false);
  c.FontColor = clBlack;
}

}  // namespace

void DrawAnalysisPointMarks(Canvas& c, const AnalysisPointLists& lists, const AnalysisMarkOptions& options) {
  const TColor kept = c.Pen.Color;
  if (options.points) {
    c.Brush.Style = GdiBrushStyle::Clear;
    c.Pen.Color = clBlue;
    // Converted once and kept, because the maximum, minimum and inflection labels below are
    // compared with these points.
    const QList<AnalysisPoint> zeros = PointsOf(lists.zerosX, lists.zerosY);
    for (const AnalysisPoint& z : zeros) {
      // The limit itself is excluded, and the negated tests skip NaN as well. A zero left out here
      // stays in `zeros`, so an extremum lying on it still gets the combined label.
      if (!(std::fabs(z.x) < 10000) || !(std::fabs(z.y) < 10000)) continue;
      AnalysisCircle(c, z);
      if (options.labels) AnalysisLabel(c, z, QStringLiteral("Z"));
    }
    // Maxima and minima supply labels only; their circles come from the extrema lists drawn next,
    // which also appear when labels are off.
    if (options.labels) {
      for (const AnalysisPoint& p : PointsOf(lists.maximaX, lists.maximaY))
        AnalysisLabel(c, p, OnZero(p, zeros, 4) ? options.maximumOnZero : QStringLiteral("Max"));
      for (const AnalysisPoint& p : PointsOf(lists.minimaX, lists.minimaY))
        AnalysisLabel(c, p, OnZero(p, zeros, 4) ? QStringLiteral("Z/Min") : QStringLiteral("Min"));
    }
    for (const AnalysisPoint& p : PointsOf(lists.extremaX, lists.extremaY)) AnalysisCircle(c, p);
    for (const AnalysisPoint& p : PointsOf(lists.inflectionX, lists.inflectionY)) {
      AnalysisCircle(c, p);
      if (options.labels) AnalysisLabel(c, p, OnZero(p, zeros, 3) ? QStringLiteral("Z/IP") : QStringLiteral("IP"));
    }
    c.Pen.Color = kept;
  }
  if (options.poles) {
    // The whole pen is replaced, which is why the colour saved at the top is needed a second time
    // below. This part runs independently of options.points.
    c.Pen = options.polePen;
    c.Brush.Style = GdiBrushStyle::Clear;
    for (const QString& text : lists.polesX) {
      const std::optional<double> x = NumberFromText(text);
      // A pole text that is not a number is passed over; the other poles are still drawn.
      if (!x) continue;
      Line(c, WorldToPixelX(*x), 5, WorldToPixelX(*x), options.height);
    }
    c.Pen.Style = GdiPenStyle::Solid;
    c.Pen.Color = kept;
  }
}

void InstallFunctionMarks() {
  // The window hands over y marks too, and the empty function means no extra condition for its x
  // marks.
  AddMarkingWindow({kFunctionsI, true, {}});

  PainterSection vertical;
  vertical.order = kMarksOrder;
  vertical.name = QStringLiteral("vertical marks");
  vertical.condition = [](const PaintCall& call) { return call.term == 0 && VerticalMarksWanted(); };
  // Canvas and box size are asked for at paint time, not at installation, so the marks follow a
  // graph window that is opened or resized later.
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
  // Tests the window alone; check boxes and coordinates are examined per point in
  // CheckedFunctionPoint.
  points.condition = [](const PaintCall&) { return TopicFormExists(kFunctionsI); };
  points.run = [](PaintCall&) { DrawFunctionPoints(GraphCanvas()); };
  AddPainterSection(points);
}

}  // namespace kv
