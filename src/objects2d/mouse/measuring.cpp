/*
 * Measures distances on the graph, from two mouse clicks or two entered points, and draws dots,
 * extension lines, an arrow and the length. The marks live in an image of their own.
 * DrawKeptMeasurements, chained behind RedrawObjects, copies that image onto the object layer
 * during a refresh started by measuring and discards it on any other redraw.
 * InstallMeasuringCommands connects the commands, the mouse release and this redraw step.
 */
#include "objects2d/mouse/measuring.h"

#include <QAction>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "core/canvas.h"
#include "core/canvas_helpers.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/object_trap.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/fonts.h"

namespace kv {

// Paint-box pixels of the first click, kept until the second.
qint32 MeasureFirstX = 0, MeasureFirstY = 0;
// World coordinates for the dimension drawn from entered points; mouse clicks leave them alone.
double MeasureP1X = 0, MeasureP1Y = 0, MeasureP2X = 0, MeasureP2Y = 0;
quint8 MeasureCancelled = 0;

namespace {

constexpr double kMeasurePi = std::numbers::pi;
constexpr TColor kMeasureRed = 255;

// The marks drawn since the last rebuild that was not a measuring click's.
QImage& MeasureMarksImage() {
  static QImage marks;
  return marks;
}
// Set only while RefreshAfterMeasuring rebuilds the picture.
bool keepingMeasureMarks = false;

void ResetMeasuring() {
  MeasureFirstX = MeasureFirstY = 0;
  MeasureP1X = MeasureP1Y = MeasureP2X = MeasureP2Y = 0;
  MeasureCancelled = 0;
  MeasureMarksImage() = QImage();
  keepingMeasureMarks = false;
}
const bool measuringReset = RegisterStateReset(ResetMeasuring);

int MeasureNearest(double v) {
  // Converting NaN, infinity or a value outside the int range to int is undefined, hence the zero
  // and the clamp.
  if (!std::isfinite(v)) return 0;
  return int(std::clamp<double>(std::nearbyint(v), -2147483647.0, 2147483647.0));
}

bool MeasureRaised() {
  return TopicFormExists(kParametricPolarWindow.ClassName()) || TopicFormExists(kMidpointConicWindow.ClassName()) ||
         TopicFormExists(kAxisParallelConicWindow.ClassName());
}

QPoint MeasureLayerPixels(QPointF world) {
  // The screen offset is added after rounding, so it does not affect which way a half goes.
  return {MeasureNearest(world.x() / ScaleX + OriginX), MeasureNearest(OriginY - world.y() / ScaleY) + ScreenOffsetY};
}

// Takes the paint box's offsets of 45 and 5 off first. With ScaleX 0.02 and ViewXL -6, X = 345
// gives 300 * 0.02 - 6 = 0.
QPointF MeasureWorldOfPaintBox(int X, int Y) { return {(X - 45) * ScaleX + ViewXL, ViewYO - (Y - 5) * ScaleY}; }

// The marks layer at the object layer's size, kept while measuring clicks follow one another.
QImage& MeasureMarksLayer() {
  QImage& marks = MeasureMarksImage();
  // A changed size or pixel ratio starts an empty image, and the earlier marks are lost. The fill
  // is needed because a new QImage holds undefined pixels.
  if (marks.size() != ObjectLayer.size() || marks.devicePixelRatio() != ObjectLayer.devicePixelRatio()) {
    marks = QImage(ObjectLayer.size(), QImage::Format_ARGB32_Premultiplied);
    marks.setDevicePixelRatio(ObjectLayer.devicePixelRatio());
    marks.fill(Qt::transparent);
  }
  return marks;
}

void MeasureDot(Canvas& canvas, QRect box) {
  canvas.Pen = CanvasPen{};
  canvas.Brush = CanvasBrush{kMeasureRed, GdiBrushStyle::Solid};
  // The callers build the box from two corner points, so right() and bottom() return the second
  // corner unchanged.
  canvas.Ellipse(box.left(), box.top(), box.right(), box.bottom());
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawDimensionLines(const DimensionGeometry& g, const QString& text) {
  {
    // The canvas is closed before the QPainter below opens, as an image takes one active painter
    // at a time.
    Canvas canvas(&MeasureMarksLayer());
    canvas.Pen = CanvasPen{0, GdiPenStyle::Solid, 1};
    canvas.MoveTo(g.s1.x(), g.s1.y());
    canvas.LineTo(g.end1.x(), g.end1.y());
    canvas.MoveTo(g.s2.x(), g.s2.y());
    canvas.LineTo(g.end2.x(), g.end2.y());
    // The arrow takes world coordinates, unlike the pixel lines above.
    Pfeil(true, false, canvas, g.q1.x(), g.q2.x(), g.q1.y(), g.q2.y(), 3, 10, kMeasureRed, 0, 1, true, true, 0);
    canvas.End();
  }
  QPainter painter(&MeasureMarksLayer());
  painter.setPen(Qt::black);
  painter.setFont(ProgramFont(QStringLiteral("Verdana"), 10, true));
  DrawRotatedText(painter, g.text.x(), g.text.y(), g.angle, 10, true, text);
}

int MeasureTextWidth(const QString& text) {
  Canvas canvas(&MeasureMarksLayer());
  return canvas.TextWidth(text);
}

void RefreshAfterMeasuring() {
  // The flag has to be up before the rebuild, or DrawKeptMeasurements would discard the marks just
  // drawn.
  keepingMeasureMarks = true;
  if (Form2) {
    MausOperation(Form2->Pb_PaintBox2);
    PresentLayers();
  }
  keepingMeasureMarks = false;
}

void SetMeasuringCaption(const char* caption) {
  if (Form2)
    if (QAction* item = Form2->Item(QStringLiteral("M_MessenmitMaus"))) item->setText(QString::fromLatin1(caption));
}

void M_MessenClick() {
  if (MeasuringActive) {
    // The rebuild that follows runs with the keep flag down, so switching measuring off also
    // removes its marks.
    EndMeasuring();
    if (Form2) {
      MausOperation(Form2->Pb_PaintBox2);
      PresentLayers();
    }
    return;
  }
  MeasuringActive = 1;
  SetMeasuringCaption("Deactivate measuring with mouse");
}

void M_MessenmitEingabenClick() {
  const bool panelShown = ShowDemoPanels(false);
  // Preset to cancelled: nothing is drawn unless the flag is cleared while the window is shown.
  MeasureCancelled = 1;
  if (ObjectManagementWindowRegistered(kMeasurePointsDialog.ClassName())) {
    ShowObjectManagementWindow(kMeasurePointsDialog.ClassName());
    if (!MeasureCancelled) {
      DrawDimension({MeasureP1X, MeasureP1Y}, {MeasureP2X, MeasureP2Y});
      RefreshAfterMeasuring();
    }
  }
  if (panelShown) ShowDemoPanels(true);
}

}  // namespace

QString MeasuredDistanceText(double distance) { return FixedSignificantText(distance, 3, 12, 4); }

bool DimensionOf(QPointF p1, QPointF p2, bool raised, DimensionGeometry* g, int textWidth) {
  const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
  const double d = std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
  // Coinciding points have no direction. The negated test also catches NaN, and g is left
  // untouched on failure.
  if (!(d > 0) || !std::isfinite(d)) return false;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const double c = std::clamp((x1 - x2) / d, -1.0, 1.0);
  // The direction from p2 to p1 as a full turn: acos covers the upper half, and the lower half is
  // mirrored.
  const double theta = y1 >= y2 ? std::acos(c) : 2 * kMeasurePi - std::acos(c);
  double alpha = theta - kMeasurePi / 2;
  // Keeps the dimension on the same side whichever point comes first: (0, 0), (3, 0) and the
  // reverse both give alpha = pi / 2, so the lines go up.
  if (x1 > x2) alpha += kMeasurePi;
  g->distance = d;
  g->alpha = alpha;
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  const int lift = raised ? 1 : 5;
  // The extension line is 20 pixels long and the arrow sits at 15, so the line overshoots it by 5.
  // Pixel y grows downwards, hence the minus.
  auto end = [&](QPoint s, QPoint* to, QPointF* q) {
    *to = QPoint(MeasureNearest(s.x() + 20 * ca), MeasureNearest(s.y() - 20 * sa));
    const double qx = s.x() + 15 * ca, qy = s.y() - 15 * sa;
    *q = QPointF(qx * ScaleX + ViewXL, ViewYO - ScaleY * (qy - lift));
  };
  g->s1 = MeasureLayerPixels(p1);
  g->s2 = MeasureLayerPixels(p2);
  end(g->s1, &g->end1, &g->q1);
  end(g->s2, &g->end2, &g->q2);
  // The text width is brought to world units, so that half of it can be taken off the arrow's
  // midpoint to centre the text.
  const double w = textWidth * ScaleX;
  const double tx = MeasureNearest(((g->q1.x() + g->q2.x() - w) / 2) / ScaleX + OriginX) + 10 * ca;
  const double ty = MeasureNearest(OriginY - ((g->q1.y() + g->q2.y()) / 2) / ScaleY) + ScreenOffsetY - 10 * sa;
  g->text = QPoint(MeasureNearest(tx), MeasureNearest(ty - 15));
  // A horizontal distance has alpha = pi / 2 and so upright text at 0 degrees.
  g->angle = MeasureNearest((alpha - kMeasurePi / 2) * 180 / kMeasurePi);
  return true;
}

void DrawDimension(QPointF p1, QPointF p2) {
  {
    Canvas canvas(&MeasureMarksLayer());
    for (QPointF p : {p1, p2}) {
      const QPoint s = MeasureLayerPixels(p);
      MeasureDot(canvas, QRect(QPoint(s.x() - 3, s.y() - 3), QPoint(s.x() + 3, s.y() + 3)));
    }
  }
  DimensionGeometry g;
  // The distance is needed ahead of DimensionOf, because the width of its text goes into the
  // geometry.
  const double d = std::hypot(p1.x() - p2.x(), p1.y() - p2.y());
  if (DimensionOf(p1, p2, MeasureRaised(), &g, MeasureTextWidth(MeasuredDistanceText(d))))
    DrawDimensionLines(g, MeasuredDistanceText(g.distance));
}

bool TakeMeasuringClick(Qt::MouseButton button, int X, int Y) {
  if (button != Qt::LeftButton || !MeasuringActive) return false;
  MeasureClickCount += 1;
  if (MeasureClickCount == 1) {
    MeasureFirstX = X;
    MeasureFirstY = Y;
  }
  const bool raised = MeasureRaised();
  {
    Canvas canvas(&MeasureMarksLayer());
    // Without a raised window the dot is centred on the click at (X - 45, Y); with one it sits 4
    // pixels higher.
    const int top = raised ? Y - 7 : Y - 3;
    MeasureDot(canvas, QRect(QPoint(X - 48, top), QPoint(X - 42, top + 6)));
  }
  if (MeasureClickCount >= 2) {
    // The next click starts a new measurement.
    MeasureClickCount = 0;
    // Both clicks are converted now, with the scale in force at the second one.
    const QPointF p1 = MeasureWorldOfPaintBox(MeasureFirstX, MeasureFirstY), p2 = MeasureWorldOfPaintBox(X, Y);
    DimensionGeometry g;
    const double d = std::hypot(p1.x() - p2.x(), p1.y() - p2.y());
    // Two clicks at one point leave their markers and no dimension.
    if (DimensionOf(p1, p2, raised, &g, MeasureTextWidth(MeasuredDistanceText(d))))
      DrawDimensionLines(g, MeasuredDistanceText(g.distance));
  }
  RefreshAfterMeasuring();
  EndRubberBand();
  // The first click also counts as taken, though it draws only a dot.
  return true;
}

void EndMeasuring() {
  MeasuringActive = 0;
  SetMeasuringCaption("Activate measuring with mouse");
}

void DrawKeptMeasurements() {
  if (!keepingMeasureMarks) {
    MeasureMarksImage() = QImage();
    return;
  }
  if (MeasureMarksImage().isNull() || ObjectLayer.isNull()) return;
  // The graph's canvases are ended before another painter opens on the same layer.
  EndGraphCanvases();
  QPainter painter(&ObjectLayer);
  painter.drawImage(QPointF(0, 0), MeasureMarksImage());
}

const QImage& MeasurementMarks() { return MeasureMarksImage(); }

void InstallMeasuringCommands() {
  RegisterGraphCommand(QStringLiteral("M_MessenClick"), [](QObject*) { M_MessenClick(); });
  RegisterGraphCommand(
      QStringLiteral("M_MessenmitEingabenClick"), [](QObject*) { M_MessenmitEingabenClick(); },
      [] { return ObjectManagementWindowRegistered(kMeasurePointsDialog.ClassName()); });
  Release().measuringClick = [](int x, int y) { return TakeMeasuringClick(Qt::LeftButton, x, y); };
  GraphSteps().EndMeasuring = EndMeasuring;
  // The earlier step is copied before the slot is replaced, so the new step can call it without
  // calling itself. It runs first, so the marks lie over the objects; a step assigned later
  // without such chaining would drop them.
  std::function<void()> redraw = GraphSteps().RedrawObjects;
  GraphSteps().RedrawObjects = [redraw] {
    if (redraw) redraw();
    DrawKeptMeasurements();
  };
}

}  // namespace kv
