#include "geometry/sections/section_graphs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/start_positions.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// The shape of the pyramid section drawn last, which the legend names; a line that misses the pyramid
// keeps the name of the usual section.
QString& DrawnPyramidShape() {
  static QString shape = QStringLiteral("Trapezoid");
  return shape;
}

bool SectionTopicRuns() { return ConeSectionGraph || PyramidSectionGraph; }

int TopicStyle() { return PyramidSectionGraph ? kPyramidSectionStyle : kConeSectionStyle; }

void SetSlotPen(Canvas& canvas, int section, int slot) {
  const TSectionStyle& style = SectionStyles[size_t(section)];
  const size_t i = size_t(std::clamp(slot, 1, 24));
  canvas.Pen.Color = style.Colours[i];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[i], 3));
  canvas.Pen.Width = style.Bold[i] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
}

void UpdatePaintBox() {
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

QLabel* PanelLabel(const char* name) {
  if (!Form2 || !Form2->Pan_Trigon) return nullptr;
  return Form2->Pan_Trigon->findChild<QLabel*>(QString::fromLatin1(name));
}

void DrawPlan(const SectionPlan& plan, int section, TColor fill) {
  Canvas& canvas = GraphCanvas();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Mode = PenMode::Copy;
  for (const SectionStep& s : plan.steps) {
    switch (s.kind) {
      case SectionStepKind::Pen:
        SetSlotPen(canvas, section, s.pen);
        break;
      case SectionStepKind::SolidStyle:
        canvas.Pen.Style = GdiPenStyle::Solid;
        break;
      case SectionStepKind::MoveTo:
        MovetoLn(s.at.x(), s.at.y());
        break;
      case SectionStepKind::LineTo:
        LinetoLn(s.at.x(), s.at.y());
        break;
      case SectionStepKind::Marker:
      case SectionStepKind::Ellipse:
        canvas.Brush.Style = GdiBrushStyle::Clear;
        canvas.Ellipse(s.box.left(), s.box.top(), s.box.right(), s.box.bottom());
        break;
      case SectionStepKind::Arc:
        canvas.Arc(s.box.left(), s.box.top(), s.box.right(), s.box.bottom(), s.from.x(), s.from.y(), s.to.x(),
                   s.to.y());
        break;
      case SectionStepKind::FilledPolygon:
      case SectionStepKind::FilledEllipse:
        canvas.Brush.Color = fill;
        canvas.Brush.Style = GdiBrushStyle::Solid;
        if (s.kind == SectionStepKind::FilledPolygon)
          canvas.Polygon(std::span<const QPoint>(s.corners.constData(), size_t(s.corners.size())));
        else
          canvas.Ellipse(s.box.left(), s.box.top(), s.box.right(), s.box.bottom());
        canvas.Brush.Style = GdiBrushStyle::Clear;
        break;
    }
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

}  // namespace

SectionView CurrentSectionView() { return SectionView{ScaleX, ScaleY, OriginX, OriginY}; }

bool SectionFillChecked() {
  const QCheckBox* fill =
      Form2 && Form2->Pan_Trigon ? Form2->Pan_Trigon->findChild<QCheckBox*>(QStringLiteral("Chb_Fuell")) : nullptr;
  return !fill || fill->isChecked();
}

void PlaceSectionPoints() {
  if (!SectionTopicRuns()) return;
  ConstructionPointX[1] = 0.5;
  ConstructionPointY[1] = 0;
  ConstructionPointX[2] = -3.5;
  ConstructionPointY[2] = 1;
  for (size_t k = 1; k <= 2; ++k) SectionPointPixels[k] = StartPositionPixel(ConstructionPointX[k], ConstructionPointY[k]);
  ConstructionPointCount = 2;
  UpdatePaintBox();
}

SectionOverlay CurrentSectionOverlay() {
  SectionOverlay overlay;
  if (!SectionTopicRuns()) return overlay;
  overlay.shown = true;
  const TSectionStyle& style = SectionStyles[size_t(TopicStyle())];
  overlay.colour = style.Colours[2];
  overlay.style = GdiPenStyle(std::min<int>(style.Styles[2], 3));
  overlay.width = style.Bold[2] ? 2 : 1;
  const int count = std::min<int>(ConstructionPointCount, 2);
  const int r = TrapRadius;
  for (int k = 1; k <= count; ++k) {
    const QPoint p = SectionPointPixels[size_t(k)];
    overlay.markers << QRect(QPoint(p.x() - r, p.y() - r), QPoint(p.x() + r, p.y() + r));
  }
  for (int i = std::max(count, 1); i <= 2; ++i) SectionPointPixels[size_t(i)] = SectionPointPixels[size_t(count)];
  overlay.line = QLine(SectionPointPixels[1], SectionPointPixels[2]);
  return overlay;
}

void PaintSectionOverlay(QPainter& painter) {
  const SectionOverlay overlay = CurrentSectionOverlay();
  if (!overlay.shown) return;
  painter.save();
  GdiPrepare(painter);
  painter.translate(PaintBox2Origin());
  painter.setPen(MakeGdiPen(ToQColor(overlay.colour), overlay.width, overlay.style));
  painter.setBrush(Qt::NoBrush);
  for (const QRect& m : overlay.markers) GdiRectangle(painter, m.left(), m.top(), m.right(), m.bottom());
  GdiLine(painter, overlay.line.x1(), overlay.line.y1(), overlay.line.x2(), overlay.line.y2());
  painter.restore();
}

QList<SectionLegendRow> SectionLegendRows(bool pyramid, bool filled, const QString& pyramidShape) {
  using K = SectionLegendRow::Key;
  QList<SectionLegendRow> rows;
  if (pyramid) {
    const QString section = QStringLiteral("Section(%1)").arg(pyramidShape);
    rows << SectionLegendRow{1, filled ? K::Square : K::Line, QStringLiteral("Pyramid"), filled}
         << SectionLegendRow{3, K::Line, QStringLiteral("Auxiliary lines"), false}
         << SectionLegendRow{4, K::Line, section, false}
         << SectionLegendRow{5, K::Line, section, false};
  } else {
    rows << SectionLegendRow{1, filled ? K::Triangle : K::Line, QStringLiteral("Cone"), filled}
         << SectionLegendRow{3, K::Line, QStringLiteral("Auxiliary lines"), false}
         << SectionLegendRow{4, K::Line, QStringLiteral("Ellipse"), false}
         << SectionLegendRow{5, K::Line, QStringLiteral("Ellipse segment"), false}
         << SectionLegendRow{6, K::Line, QStringLiteral("Hyperbola / Parabola"), false};
  }
  return rows;
}

void PaintSectionLegend(Canvas& canvas, bool pyramid, bool filled) {
  const int section = pyramid ? kPyramidSectionStyle : kConeSectionStyle;
  const TColor fill = FillColours[size_t(pyramid ? kPyramidFillEntry : kConeFillEntry)];
  const QList<SectionLegendRow> rows = SectionLegendRows(pyramid, filled, DrawnPyramidShape());
  for (qsizetype n = 0; n < rows.size(); ++n) {
    const SectionLegendRow& row = rows[n];
    SetLegendSlotStyle(canvas, section, row.slot);
    switch (row.key) {
      case SectionLegendRow::Key::Line:
        DrawLegendLineKey(canvas, int(n));
        break;
      case SectionLegendRow::Key::Triangle:
        canvas.Brush.Color = fill;
        canvas.Brush.Style = GdiBrushStyle::Solid;
        DrawLegendTriangleKey(canvas);
        canvas.Brush.Style = GdiBrushStyle::Clear;
        break;
      case SectionLegendRow::Key::Square:
        canvas.Pen.Style = GdiPenStyle::Solid;
        canvas.Pen.Width = 1;
        DrawLegendSquareKey(canvas, true, fill);
        break;
    }
    if (row.blackText) canvas.FontColor = clBlack;
    WriteLegendText(canvas, int(n), row.text);
  }
}

bool PaintSectionTopic() {
  if (!SectionTopicRuns()) return false;
  const bool pyramid = PyramidSectionGraph;
  const SectionPoint p0{ConstructionPointX[1], ConstructionPointY[1]}, p1{ConstructionPointX[2], ConstructionPointY[2]};
  const SectionPlan plan = pyramid ? PyramidSectionPlan(p0, p1, CurrentSectionView(), SectionFillChecked())
                                   : ConeSectionPlan(p0, p1, CurrentSectionView(), SectionFillChecked());
  SectionPointPixels[1] = plan.pixelP0;
  SectionPointPixels[2] = plan.pixelP1;
  DrawPlan(plan, pyramid ? kPyramidSectionStyle : kConeSectionStyle,
           FillColours[size_t(pyramid ? kPyramidFillEntry : kConeFillEntry)]);
  if (pyramid) DrawnPyramidShape() = plan.typeText.isEmpty() ? QStringLiteral("Trapezoid") : plan.typeText;
  if (QLabel* type = PanelLabel("Lbl_Art")) type->setText(plan.typeText);
  if (QLabel* angle = PanelLabel("Lbl_Schnitt_Winkel")) angle->setText(plan.angleText);
  if (QLabel* cone = PanelLabel("Lbl_Keg_Winkel"); cone && !plan.coneAngleText.isEmpty())
    cone->setText(plan.coneAngleText);
  UpdatePaintBox();
  return true;
}

void RegisterSectionGraphs() {
  for (const bool pyramid : {true, false}) {
    PainterSection section;
    section.order = pyramid ? 31 : 32;
    section.name = pyramid ? QStringLiteral("PyramidSectionGraph") : QStringLiteral("ConeSectionGraph");
    section.outcome = SectionOutcome::Ends;
    section.condition = [pyramid](const PaintCall&) { return pyramid ? PyramidSectionGraph != 0 : ConeSectionGraph != 0; };
    section.run = [](PaintCall&) { PaintSectionTopic(); };
    AddPainterSection(std::move(section));
  }
  AddStartPositionStep({2, QStringLiteral("SectionPoints"), PlaceSectionPoints});
  GraphSteps().PaintBoxOverlay = PaintSectionOverlay;
  RegisterLegendBlock({2, [] { return ConeSectionGraph != 0; },
                       [](Canvas& canvas) { PaintSectionLegend(canvas, false, SectionFillChecked()); }});
  RegisterLegendBlock({3, [] { return PyramidSectionGraph != 0; },
                       [](Canvas& canvas) { PaintSectionLegend(canvas, true, SectionFillChecked()); }});
}

}  // namespace kv
