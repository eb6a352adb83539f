#include "graph2d/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "core/display_settings.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/fonts.h"

namespace kv {

const QFont& GraphFont() {
  static QString name;
  static int size = -1;
  static QFont font;
  const QString wantName = GraphFontName.isEmpty() ? QStringLiteral("Arial") : GraphFontName;
  const int wantSize = GraphFontSize > 0 ? GraphFontSize : 8;
  if (wantName != name || wantSize != size) {
    name = wantName;
    size = wantSize;
    font = ProgramFont(name, (size * 96 + 36) / 72);
  }
  return font;
}

std::array<QPoint, 3> ArrowHeadPoints;
std::array<QPoint, 10000> PolygonPoints;
quint8 PolygonCirclesShown = 0;

namespace {

constexpr int kPolygonSection = 17;
constexpr int kMaxPolygonCorners = 9999;

// One lasting canvas and what its painter was started on.
struct CanvasSlot {
  std::unique_ptr<Canvas> canvas;
  const uchar* bits = nullptr;
  QSize size;
};

enum SlotId { kComposite, kSaved, kBox1, kBox2, kSlotCount };
std::array<CanvasSlot, kSlotCount> canvasSlots;

QImage* SlotImage(int id) {
  switch (id) {
    case kComposite:
      return &CompositeLayer;
    case kSaved:
      return &SavedLayer;
    default:
      return &PaintBoxSurface;
  }
}

Canvas& SlotCanvas(int id, QPoint origin) {
  CanvasSlot& slot = canvasSlots[id];
  QImage* image = SlotImage(id);
  if (!slot.canvas || slot.canvas->Origin() != origin) {
    auto fresh = std::make_unique<Canvas>(image, origin);
    if (slot.canvas) {
      fresh->Pen = slot.canvas->Pen;
      fresh->Brush = slot.canvas->Brush;
      fresh->Font = slot.canvas->Font;
      fresh->FontColor = slot.canvas->FontColor;
      fresh->TransparentText = slot.canvas->TransparentText;
      fresh->MoveTo(slot.canvas->PenPos().x(), slot.canvas->PenPos().y());
    }
    slot.canvas = std::move(fresh);
  }
  // A replaced or resized image must not be painted by the old painter.
  if (image->constBits() != slot.bits || image->size() != slot.size) {
    slot.canvas->End();
    slot.bits = image->constBits();
    slot.size = image->size();
  }
  for (int other = 0; other < kSlotCount; ++other) {
    if (other != id && SlotImage(other) == image && canvasSlots[other].canvas)
      canvasSlots[other].canvas->End();
  }
  return *slot.canvas;
}

GdiPenStyle PenStyleOf(int style) {
  return style >= 0 && style <= 5 ? GdiPenStyle(style) : GdiPenStyle::Solid;
}

// The standard transform; Pfeil2 leaves ScreenOffsetY out.
QPoint WorldPixel(Extended x, Extended y, bool withOffset) {
  const int px = NearestClamped(x / ScaleX + OriginX);
  const Extended v = OriginY - y / ScaleY;
  const int offset = withOffset ? ScreenOffsetY : 0;
  const int py = std::isnan(v) ? offset : NearestClamped(std::rint(v) + offset);
  return QPoint(px, py);
}

// A tip clamped to the edge of the int range keeps its head inside the range.
QPoint Shifted(QPoint p, int dx, int dy) {
  const auto clamped = [](qint64 v) { return int(std::clamp<qint64>(v, -2147483647, 2147483647)); };
  return QPoint(clamped(qint64(p.x()) + dx), clamped(qint64(p.y()) + dy));
}

// sin and cos of one angle by one argument reduction: the very values of std::sin and std::cos.
void SinCos(Extended angle, Extended& sine, Extended& cosine) { sincosl(angle, &sine, &cosine); }

// The half opening of an arrow's head for its half width and barb length, kept for the last pair asked.
Extended HeadOpening(Extended halfWidth, Extended length) {
  thread_local Extended lastHalfWidth = -1, lastLength = -1, lastOpening = 0;
  if (halfWidth != lastHalfWidth || length != lastLength) {
    // A half width beyond the barb length opens the head to a right angle instead of failing.
    lastOpening = length > 0 ? std::asin(std::min(halfWidth / length, 1.0L)) : 0.0L;
    lastHalfWidth = halfWidth;
    lastLength = length;
  }
  return lastOpening;
}

// The arrow's points are whole pixels already inside the range NearestClamped keeps.
void ArrowMoveTo(Canvas& canvas, int X, int Y) { canvas.MoveTo(X, Y); }
void ArrowLineTo(Canvas& canvas, int X, int Y) { canvas.LineTo(X, Y); }

void DrawArrow(bool withOffset, bool DoubleHead, bool BarEnds, Canvas& canvas, double X1, double X2,
               double Y1, double Y2, quint8 HalfWidth, quint8 Length, TColor FillColour, TColor PenColour,
               quint8 PenWidth, bool Fill, bool DrawHeadLines, int PenStyle) {
  const int passes = (DoubleHead || BarEnds) ? 2 : 1;
  const Extended offset = withOffset ? ScreenOffsetY : 0;
  for (int pass = 0; pass < passes; ++pass) {
    if (pass == 1) {
      std::swap(X1, X2);
      std::swap(Y1, Y2);
    }
    const Extended L = BarEnds ? HalfWidth : Length;
    canvas.Pen.Color = PenColour;
    canvas.Pen.Width = PenWidth;
    canvas.Pen.Style = PenStyleOf(PenStyle);
    if (pass == 0) {
      const QPoint from = WorldPixel(X1, Y1, withOffset);
      const QPoint to = WorldPixel(X2, Y2, withOffset);
      ArrowMoveTo(canvas, from.x(), from.y());
      ArrowLineTo(canvas, to.x(), to.y());
    }
    const Extended sx1 = Extended(X1) / ScaleX + OriginX, sy1 = Extended(Y1) / ScaleY + OriginY + offset;
    const Extended sx2 = Extended(X2) / ScaleX + OriginX, sy2 = Extended(Y2) / ScaleY + OriginY + offset;
    const Extended d = std::hypot(sx2 - sx1, sy2 - sy1);
    Extended alpha = 0;
    if (d > 0 && std::isfinite(d)) alpha = std::asin(std::clamp((sy2 - sy1) / d, -1.0L, 1.0L));
    const Extended beta = HeadOpening(HalfWidth, L);
    const bool forward = X1 <= X2;

    const QPoint P0 = WorldPixel(X2, Y2, withOffset);
    ArrowHeadPoints[0] = P0;
    ArrowMoveTo(canvas, P0.x(), P0.y());

    Extended gamma1 = alpha - beta;
    if (!forward) gamma1 = -gamma1;
    Extended sin1 = 0, cos1 = 0;
    SinCos(gamma1, sin1, cos1);
    const int dx1 = NearestClamped(L * cos1), dy1 = NearestClamped(L * sin1);
    const QPoint P1 = forward ? Shifted(P0, -dx1, dy1) : Shifted(P0, dx1, -dy1);
    ArrowHeadPoints[1] = P1;
    if (DrawHeadLines) ArrowLineTo(canvas, P1.x(), P1.y());

    Extended gamma2 = alpha + beta;
    if (!forward) gamma2 = -gamma2;
    Extended sin2 = 0, cos2 = 0;
    SinCos(gamma2, sin2, cos2);
    const int dx2 = NearestClamped(-L * cos2), dy2 = NearestClamped(L * sin2);
    const QPoint P2 = forward ? Shifted(P0, dx2, dy2) : Shifted(P0, -dx2, -dy2);
    ArrowHeadPoints[2] = P2;
    if (DrawHeadLines) {
      ArrowMoveTo(canvas, P0.x(), P0.y());
      ArrowLineTo(canvas, P2.x(), P2.y());
    }

    if (Fill) {
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.Brush.Color = FillColour;
      canvas.Polygon(ArrowHeadPoints);
      canvas.Brush.Style = GdiBrushStyle::Clear;
    }
    canvas.Pen.Color = clGreen;
    canvas.Pen.Width = 1;
  }
}

// Pen from element `element` of the polygon topic's style section.
void PolygonPen(Canvas& canvas, int element) {
  const TSectionStyle& style = SectionStyles[kPolygonSection];
  canvas.Pen.Color = style.Colours[element];
  canvas.Pen.Style = PenStyleOf(style.Styles[element]);
  canvas.Pen.Width = style.Bold[element] ? 2 : 1;
}

}  // namespace

Canvas& CompositeCanvas() { return SlotCanvas(kComposite, QPoint()); }
Canvas& SavedLayerCanvas() { return SlotCanvas(kSaved, QPoint()); }
Canvas& PaintBox1Canvas() { return SlotCanvas(kBox1, QPoint()); }
Canvas& PaintBox2Canvas() {
  Canvas& canvas = SlotCanvas(kBox2, PaintBox2Origin());
  // A paint box's canvas ends at the box's edges.
  const QRect box(QPoint(0, 0), PaintBox2Rect.size());
  if (canvas.ClipRect() != box) canvas.SetClipRect(box);
  return canvas;
}
Canvas& GraphCanvas() { return DemoActive ? SavedLayerCanvas() : PaintBox2Canvas(); }

void EndGraphCanvases() {
  for (CanvasSlot& slot : canvasSlots) {
    if (slot.canvas) slot.canvas->End();
  }
}

void ResetGraphCanvases() {
  for (CanvasSlot& slot : canvasSlots) slot = CanvasSlot();
}

void DrawClippedLine(Canvas& canvas, TColor Colour, int PenStyle, quint8 PenWidth, Extended Slope,
                     Extended Intercept, Extended X, Extended Y) {
  canvas.Pen.Color = Colour;
  canvas.Pen.Style = PenStyleOf(PenStyle);
  canvas.Pen.Width = PenWidth;
  // A coordinate that is no pixel ends the drawing; what was drawn stays.
  auto pixel = [](Extended x, Extended y, QPoint& out) {
    const Extended px = x / ScaleX + OriginX;
    const Extended py = OriginY - y / ScaleY;
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > kPixelLimit ||
        std::fabs(py) > kPixelLimit - ScreenOffsetY) {
      return false;
    }
    out = QPoint(int(std::nearbyint(px)), int(std::nearbyint(py)) + ScreenOffsetY);
    return true;
  };
  auto segment = [&](Extended x1, Extended y1, Extended x2, Extended y2) {
    QPoint a, b;
    if (!pixel(x1, y1, a) || !pixel(x2, y2, b)) return false;
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
    return true;
  };
  if (Slope == 0) {
    segment(ViewXR, Y, ViewXL, Y);
    return;
  }
  const double xTop = double((ViewYO - Intercept) / Slope);
  const double xBottom = double((ViewYU - Intercept) / Slope);
  const double yRight = double(Slope * ViewXR + Intercept);
  const double yLeft = double(Slope * ViewXL + Intercept);
  const bool topInside = ViewXL <= xTop && xTop <= ViewXR;
  const bool bottomInside = ViewXL <= xBottom && xBottom <= ViewXR;
  if (Slope > 0) {
    if (topInside && !segment(X, Y, xTop, ViewYO)) return;
    if (xTop > ViewXR && !segment(X, Y, ViewXR, yRight)) return;
    if (bottomInside && !segment(X, Y, xBottom, ViewYU)) return;
    if (xBottom < ViewXL) segment(X, Y, ViewXL, yLeft);
  } else {
    if (topInside && !segment(X, Y, xTop, ViewYO)) return;
    if (xTop < ViewXL && !segment(X, Y, ViewXL, yLeft)) return;
    if (bottomInside && !segment(X, Y, xBottom, ViewYU)) return;
    if (xBottom > ViewXR) segment(X, Y, ViewXR, yRight);
  }
}

void Pfeil(bool DoubleHead, bool BarEnds, Canvas& canvas, double X1, double X2, double Y1, double Y2,
           quint8 HalfWidth, quint8 Length, TColor FillColour, TColor PenColour, quint8 PenWidth, bool Fill,
           bool DrawHeadLines, int PenStyle) {
  DrawArrow(true, DoubleHead, BarEnds, canvas, X1, X2, Y1, Y2, HalfWidth, Length, FillColour, PenColour,
            PenWidth, Fill, DrawHeadLines, PenStyle);
}

void Pfeil2(bool DoubleHead, bool BarEnds, Canvas& canvas, double X1, double X2, double Y1, double Y2,
            quint8 HalfWidth, quint8 Length, TColor FillColour, TColor PenColour, quint8 PenWidth, bool Fill,
            bool DrawHeadLines, int PenStyle) {
  DrawArrow(false, DoubleHead, BarEnds, canvas, X1, X2, Y1, Y2, HalfWidth, Length, FillColour, PenColour,
            PenWidth, Fill, DrawHeadLines, PenStyle);
}

void MovetoLn(Extended X, Extended Y) { GraphCanvas().MoveTo(NearestClamped(X), NearestClamped(Y)); }

void LinetoLn(Extended X, Extended Y) { GraphCanvas().LineTo(NearestClamped(X), NearestClamped(Y)); }

void EllipseZeichnen(Canvas& canvas, Extended X1, Extended Y1, Extended X2, Extended Y2) {
  canvas.Ellipse(NearestClamped(X1, 32767), NearestClamped(Y1, 32767), NearestClamped(X2, 32767),
                 NearestClamped(Y2, 32767));
}

void DrawRegularPolygonFigure(bool Fill, double CentreX, double CentreY, double Corners, double Radius) {
  if (!std::isfinite(Corners) || !std::isfinite(Radius)) return;
  const Extended nearest = std::nearbyint(Extended(Corners));
  if (nearest < 3 || nearest > kMaxPolygonCorners) return;
  const int n = int(nearest);
  const Extended step = 360.0L / Corners;
  const Extended r = Radius;
  const bool topicOpen = TopicFormExists(kEllipsePolygonWindow.ClassName());
  const int Cx = NearestClamped(CentreX / ScaleX + OriginX);
  const int Cy = NearestClamped(OriginY - CentreY / ScaleY) + ScreenOffsetY;
  constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180.0L;

  // Visits the corners in order; `corner` gets the exact point and its rounded form.
  auto forEachCorner = [&](auto&& corner) {
    for (int j = 1; j <= 2 * n; ++j) {
      if ((j % 2 == 0) != (n % 2 == 0)) continue;
      const Extended theta = (j - 1) * step / 2.0L * kDegree;
      const Extended h = r * std::sin(theta) / ScaleX;
      const Extended l = r * std::cos(theta) / ScaleY;
      corner(Cx + h, Cy - l, QPoint(Cx + NearestClamped(h), Cy - NearestClamped(l)));
    }
  };
  // Moves to each corner, joins it to the previous one and closes the figure; `before` runs first at
  // every corner, `collect` gets each corner.
  auto walk = [&](auto&& before, auto&& collect) {
    QPoint first, previous;
    int index = 0;
    forEachCorner([&](Extended x, Extended y, QPoint rounded) {
      before(x, y);
      MovetoLn(x, y);
      if (index > 0) LinetoLn(previous.x(), previous.y());
      if (index == 0) first = rounded;
      collect(index, rounded);
      previous = rounded;
      ++index;
    });
    MovetoLn(previous.x(), previous.y());
    LinetoLn(first.x(), first.y());
  };

  Canvas& canvas = GraphCanvas();
  if (Fill) {
    canvas.Pen.Mode = PenMode::NotXor;
    if (topicOpen) PolygonPen(canvas, 2);
    walk([](Extended, Extended) {}, [](int index, QPoint p) { PolygonPoints[index] = p; });
    PolygonPoints[n] = PolygonPoints[0];
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    if (topicOpen) canvas.Brush.Color = FillColours[3];
    canvas.Polygon(std::span<const QPoint>(PolygonPoints.data(), n));
    canvas.Brush.Style = GdiBrushStyle::Clear;
  }

  canvas.Pen.Mode = PenMode::Copy;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  if (topicOpen) PolygonPen(canvas, 3);
  if (PolygonCirclesShown) {
    auto circle = [&](Extended radius) {
      EllipseZeichnen(canvas, NearestClamped(Cx + radius / ScaleX), NearestClamped(Cy - radius / ScaleY),
                      NearestClamped(Cx - radius / ScaleX), NearestClamped(Cy + radius / ScaleY));
    };
    circle(r);
    circle(r * std::cos(180.0L / n * kDegree));
  }
  if (topicOpen) PolygonPen(canvas, 2);
  MovetoLn(Cx, Cy);
  walk(
      [&](Extended x, Extended y) {
        MovetoLn(Cx, Cy);
        if (PolygonCirclesShown) LinetoLn(x, y);
      },
      [](int, QPoint) {});
}

int CompositeTopOnSurface() {
  if (TopicFormExists(kHypothesisTestWindow.ClassName()) && HypothesisTestGraph)
    return PaintBox1Rect.top() - 20 - CompositeOffsetY;
  return 4;
}

void PresentLayers(bool andIntoContent, bool clearContentFirst) {
  EndGraphCanvases();
  const QRect box1 = PaintBox1Rect;
  const QRect box2 = PaintBox2Rect;
  const bool hypothesisGraph = TopicFormExists(kHypothesisTestWindow.ClassName()) && HypothesisTestGraph;
  const bool demoLayers = !TopicFormExists(kHypothesisTestWindow.ClassName()) && DemoActive;
  if (clearContentFirst && (hypothesisGraph || demoLayers || !andIntoContent)) ClearLayer(ContentLayer, GraphBackColor);
  if (hypothesisGraph) {
    // The picture goes back where the frame was shown from, so that CompositeLayer holds it as drawn.
    CopyLayer(CompositeLayer, QPoint(0, -4), PaintBoxSurface, QPoint(0, CompositeTopOnSurface() - 4),
              QSize(box1.width(), box1.height() + 4));
  } else if (demoLayers) {
    if (TopicFormExists(kParametricPolarWindow.ClassName())) {
      ContentLayer = SavedLayer.copy();
      AndLayer(ContentLayer, QPoint(-45, 0), CompositeLayer, QPoint(), CompositeLayer.size());
      AndLayer(ContentLayer, QPoint(), ObjectLayer, QPoint(), ObjectLayer.size());
      // The leftmost 45 columns, left of the curve box, hold the y scale and the start of the x scale:
      // they come from CompositeLayer, where the axes were drawn.
      CopyLayer(PaintBoxSurface, QPoint(0, 4), CompositeLayer, QPoint(), QSize(45, box1.height()));
      CopyLayer(PaintBoxSurface, QPoint(45, 4), ContentLayer, QPoint(),
                QSize(box1.width() - 45, box1.height()));
      CopyLayer(CompositeLayer, QPoint(45, 0), ContentLayer, QPoint(), box1.size());
    } else {
      AndLayer(CompositeLayer, QPoint(box2.left() - CompositeOffsetX, box2.top() - CompositeOffsetY - 28),
               SavedLayer, QPoint(), box2.size());
      ShowCompositeOnSurface(4);
    }
  } else if (andIntoContent) {
    CopyLayerThenAnd(CompositeLayer, QPoint(0, box1.top() - CompositeOffsetY - 28), PaintBoxSurface, QPoint(),
                     QSize(box1.width(), box1.height() - CompositeOffsetY + 4), ContentLayer,
                     clearContentFirst ? std::optional<TColor>(GraphBackColor) : std::nullopt);
    andIntoContent = false;
  } else {
    CopyLayer(CompositeLayer, QPoint(0, box1.top() - CompositeOffsetY - 28), PaintBoxSurface, QPoint(),
              QSize(box1.width(), box1.height() - CompositeOffsetY + 4));
  }
  if (andIntoContent) AndLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(0, 0), CompositeLayer.size());
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

}  // namespace kv
