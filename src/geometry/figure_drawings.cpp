#include "geometry/figure_drawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "frames/topic_window_frame.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"

#include <QCheckBox>

namespace kv {

namespace {

constexpr Extended kFigureDegree = std::numbers::pi_v<Extended> / 180.0L;

// The number a field holds for the painter; no number throws, which ends the pass.
double FigureNumber(const QString& text) {
  const std::optional<double> value = NumberFromText(text);
  if (!value) throw std::runtime_error("a figure field holds no number");
  return *value;
}

// Slot `slot` of style section `section`: entry slot + 1.
void SetFigureSlotPen(Canvas& canvas, int section, int slot) {
  const TSectionStyle& style = SectionStyles[std::size_t(section)];
  const std::size_t entry = std::size_t(slot + 1);
  canvas.Pen.Color = style.Colours[entry];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[entry], 3));
  canvas.Pen.Width = style.Bold[entry] ? 2 : 1;
}

int FigurePixel(double v) { return NearestClamped(v); }

}  // namespace

bool ReadFigureField(MaskEdit* field, std::optional<double>& value) {
  value.reset();
  if (!NumberFieldFilled(field)) return true;
  value = ReadFieldNumber(field);
  return value.has_value();
}

CirclePartPixels CirclePartPlaces(double radius, double alphaDegrees) {
  CirclePartPixels p;
  const double mx = FigurePixel(OriginX), my = FigurePixel(OriginY) + ScreenOffsetY;
  p.m = QPointF(mx, my);
  const Extended rx = radius / ScaleX, ry = radius / ScaleY;
  const Extended half = Extended(alphaDegrees) / 2.0L * kFigureDegree;
  const Extended hx = std::sin(half) * radius / ScaleX;
  const Extended hy = std::sin(90.0L * kFigureDegree - half) * radius / ScaleY;
  p.box = QRectF(QPointF(double(mx - rx), double(my - ry)), QPointF(double(mx + rx), double(my + ry)));
  p.a = QPointF(double(mx - hx), double(my - hy));
  p.b = QPointF(double(mx + hx), double(my - hy));
  return p;
}

QRectF EllipseBox(double a, double b) {
  const double mx = FigurePixel(OriginX), my = FigurePixel(OriginY) + ScreenOffsetY;
  return QRectF(QPointF(mx - a / ScaleX, my - b / ScaleY), QPointF(mx + a / ScaleX, my + b / ScaleY));
}

void PaintCirclePart(bool segment) {
  if (!Form76) throw std::runtime_error("the circle parts window is closed");
  const TForm76& form = *Form76;
  // The sector's fields lose every blank, the segment's only those around the number.
  const double alpha = segment ? FigureNumber(form.Ed_Winkel_Seg->Text().trimmed())
                               : FigureNumber(StripBlanks(form.Ed_Winkel_Ausschn->Text()));
  const double radius = segment ? FigureNumber(form.Ed_Radius_Seg->Text().trimmed())
                                : FigureNumber(StripBlanks(form.Ed_Radius_Ausschn->Text()));
  const CirclePartPixels p = CirclePartPlaces(radius, alpha);
  const int x1 = FigurePixel(p.box.right()), y1 = FigurePixel(p.box.top()), x2 = FigurePixel(p.box.left()), y2 = FigurePixel(p.box.bottom());
  const int ax = FigurePixel(p.a.x()), ay = FigurePixel(p.a.y()), bx = FigurePixel(p.b.x()), by = FigurePixel(p.b.y());
  const bool fill = form.Chb_Color->isChecked();
  const TColor fillColour = FillColours[std::size_t(kCirclePartsFill)];
  Canvas& canvas = GraphCanvas();
  canvas.Pen.Mode = PenMode::Copy;
  const auto brush = [&canvas, fillColour](bool solid) {
    canvas.Brush.Style = solid ? GdiBrushStyle::Solid : GdiBrushStyle::Clear;
    if (solid) canvas.Brush.Color = fillColour;
  };
  if (!segment) {
    if (alpha >= 360) {
      if (fill) {
        brush(true);  // the pass's current pen
      } else {
        brush(false);
        SetFigureSlotPen(canvas, kCirclePartsSection, 1);
      }
      canvas.Ellipse(x1, y1, x2, y2);
    } else if (fill) {
      brush(true);
      SetFigureSlotPen(canvas, kCirclePartsSection, 1);
      canvas.Pie(x1, y1, x2, y2, bx, by, ax, ay);
      brush(false);
      SetFigureSlotPen(canvas, kCirclePartsSection, 0);
      canvas.Arc(x1, y1, x2, y2, ax, ay, bx, by);
    } else {
      brush(false);
      SetFigureSlotPen(canvas, kCirclePartsSection, 0);
      canvas.Arc(x1, y1, x2, y2, ax, ay, bx, by);
      SetFigureSlotPen(canvas, kCirclePartsSection, 1);
      canvas.Pie(x1, y1, x2, y2, bx, by, ax, ay);
    }
    if (form.Chb_Linien->isChecked()) {
      SetFigureSlotPen(canvas, kCirclePartsSection, 2);
      MovetoLn(p.a.x(), p.a.y());
      LinetoLn(p.b.x(), p.b.y());
    }
  } else {
    brush(fill);
    SetFigureSlotPen(canvas, kCirclePartsSection, 1);
    canvas.Chord(x1, y1, x2, y2, bx, by, ax, ay);
    brush(false);
    SetFigureSlotPen(canvas, kCirclePartsSection, 0);
    canvas.Arc(x1, y1, x2, y2, ax, ay, bx, by);
    if (form.Chb_Linien->isChecked()) {
      SetFigureSlotPen(canvas, kCirclePartsSection, 2);
      MovetoLn(p.m.x(), p.m.y());
      LinetoLn(p.b.x(), p.b.y());
      MovetoLn(p.m.x(), p.m.y());
      LinetoLn(p.a.x(), p.a.y());
    }
  }
  if (form.Chb_Text->isChecked()) {
    canvas.FontColor = clBlack;
    canvas.Font.setBold(true);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.TextOut(ax - 10, ay - 15, QStringLiteral("A"));
    canvas.TextOut(bx, by - 15, QStringLiteral("B"));
    canvas.TextOut(FigurePixel(p.m.x()) + 5, FigurePixel(p.m.y()) + 5, QStringLiteral("M"));
  }
}

void PaintEllipseFigure() {
  if (!Form70) throw std::runtime_error("the ellipse window is closed");
  const double a = FigureNumber(Form70->Ed_Halb_A->Text().trimmed());
  const double b = FigureNumber(Form70->Ed_Halb_B->Text().trimmed());
  Canvas& canvas = GraphCanvas();
  canvas.Pen.Mode = PenMode::Copy;
  SetFigureSlotPen(canvas, kEllipsePolygonSection, 0);
  if (Form70->Chb_Color->isChecked()) {
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Brush.Color = FillColours[std::size_t(kEllipseFill)];
  } else {
    canvas.Brush.Style = GdiBrushStyle::Clear;
  }
  const QRectF box = EllipseBox(a, b);
  EllipseZeichnen(canvas, box.right(), box.top(), box.left(), box.bottom());
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void PaintRegularPolygonFigure() {
  if (!Form70) throw std::runtime_error("the ellipse window is closed");
  const double n = FigureNumber(Form70->Ed_Ecken_n->Text().trimmed());
  const double radius = FigureNumber(Form70->Ed_Ru->Text().trimmed());
  DrawRegularPolygonFigure(Form70->Chb_Fuell->isChecked(), 0, 0, n, radius);
}

void RegisterFigureDrawingSections() {
  const auto add = [](int order, const char* name, quint8& flag, std::function<void()> draw) {
    PainterSection section;
    section.order = order;
    section.name = QString::fromLatin1(name);
    section.outcome = SectionOutcome::Ends;
    section.condition = [&flag](const PaintCall&) { return flag != 0; };
    section.run = [draw = std::move(draw)](PaintCall&) { draw(); };
    AddPainterSection(std::move(section));
  };
  add(15, "CircularSectionGraph", CircularSectionGraph, [] { PaintCirclePart(false); });
  add(16, "CircularSegmentGraph", CircularSegmentGraph, [] { PaintCirclePart(true); });
  add(17, "EllipseGraph", EllipseGraph, [] { PaintEllipseFigure(); });
  add(18, "RegularPolygonGraph", RegularPolygonGraph, [] { PaintRegularPolygonFigure(); });
}

}  // namespace kv
