#include "demos/blocks/figure_demo_legends.h"

#include <QCheckBox>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "demos/demo_drawing.h"
#include "demos/quadrilateral_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"

namespace kv {

namespace {

constexpr int kQuadrilateralLegendBlock = 5;
constexpr int kTriangleLegendBlock = 6;
constexpr int kTriangleLegendSection = 23;
constexpr int kQuadrilateralLegendSection = 24;
// The object layer is shown 45 pixels further right than the legend layer.
constexpr int kObjectLayerShift = -45;

bool figureLegendOn = false;

void FigureLegendText(Canvas& canvas, int row, const QString& text) {
  WriteLegendText(canvas, row, text, kObjectLayerShift);
  if (DemoTextObserver()) DemoTextObserver()(kLegendTextX + kObjectLayerShift, LegendTextY(row), text);
}

// Row 0: the outline triangle in a solid pen of colour 1 and the figure's name in that colour.
void FigureLegendHead(Canvas& canvas, int section, const QString& text) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  SetLegendSlotStyle(canvas, section, 1, true);
  DrawLegendTriangleKey(canvas, kObjectLayerShift);
  FigureLegendText(canvas, 0, text);
  SetLegendSlotStyle(canvas, section, 1);
}

void FigureLegendRow(Canvas& canvas, int row, int section, int entry, const QString& text) {
  SetLegendSlotStyle(canvas, section, entry);
  DrawLegendLineKey(canvas, row, kObjectLayerShift);
  FigureLegendText(canvas, row, text);
}

void PaintQuadrilateralLegend(Canvas& canvas) {
  FigureLegendHead(canvas, kQuadrilateralLegendSection, QStringLiteral("Quadrilateral"));
  if (PanelChecked(Form246.data(), "Chb_Diag"))
    FigureLegendRow(canvas, 1, kQuadrilateralLegendSection, 2, QStringLiteral("Diagonals"));
}

void PaintTriangleLegend(Canvas& canvas) {
  FigureLegendHead(canvas, kTriangleLegendSection, QStringLiteral("Triangle"));
  struct Row {
    const char* box;
    const char* text;
    int slot;
  };
  // The boxes draw what these texts say: "Chb_SH" the medians, "Chb_Mittel" the perpendicular bisectors.
  const Row rows[] = {{"Chb_WH", "Angle bisectors", 3}, {"Chb_SH", "Medians", 2},
                      {"Chb_Kreise", "Circumcircle", 4},  {"Chb_Hoehen", "Altitudes", 5},
                      {"Chb_Mittel", "Perpendicular bisectors", 6}, {"Chb_Inkreis", "Incircle", 4},
                      {"Chb_Ankreise", "Excircles", 7}};
  int row = 1;
  for (const Row& r : rows)
    if (PanelChecked(Form245.data(), r.box))
      FigureLegendRow(canvas, row++, kTriangleLegendSection, r.slot, QString::fromUtf8(r.text));
}

}  // namespace

bool FigureLegendPainting() { return figureLegendOn; }

void PaintFigureLegendOnObjectLayer(Canvas& canvas) {
  struct Scope {
    Scope() { figureLegendOn = true; }
    ~Scope() { figureLegendOn = false; }
  } scope;
  PaintLegend(canvas);
}

void InstallFigureDemoLegends() {
  RegisterLegendBlock({kQuadrilateralLegendBlock,
                       [] { return figureLegendOn && TopicGraphMode && CurrentDemonstrationIs(kDemoQuadrilateralGraphically); }, PaintQuadrilateralLegend});
  RegisterLegendBlock(
      {kTriangleLegendBlock, [] { return figureLegendOn && TopicGraphMode && CurrentDemonstrationIs(kDemoTriangleGraphically); }, PaintTriangleLegend});
}

}  // namespace kv
