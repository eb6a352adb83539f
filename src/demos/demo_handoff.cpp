#include "demos/demo_handoff.h"

#include "demos/demo_points.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/start_positions.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kHandOffOrder = 30;

// The demonstration road: the content layer from the composed picture, then the demonstration redraw.
void DemonstrationRoad() {
  if (HandOffConvertsPoints(DemoNumber)) ConvertDemonstrationPoints();
  if (AxesInFront) DrawCoordinateAxes();
  // The picture is presented (which settles the layers the pass left to clear); then the composed
  // picture (grid, axes and content) as the paint box shows it becomes the content layer, over which
  // the demonstration redraw composes its figure.
  PresentingSequence();
  CopyLayer(ContentLayer, QPoint(0, 0), PaintBoxSurface, PaintBox2Origin(), ContentLayer.size());
  MausOperation(Form2 ? Form2->Pb_PaintBox2 : nullptr);
  PresentLayers();
}

}  // namespace

bool HandOffConvertsPoints(int number) {
  const DemonstrationRecord* record = FindDemonstration(number);
  return record && record->handOffConvertsPoints;
}

void ConvertDemonstrationPoints() {
  for (int k = 1; k <= std::min<int>(DemoPointCount, kDemoPointLimit); ++k)
    DemoPointPixels[size_t(k)] = StartPositionPixel(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
}

void InstallDemonstrationHandOff() {
  PainterSection functions;
  functions.order = kHandOffOrder;
  functions.name = QStringLiteral("DemonstrationPointsFollow");
  functions.outcome = SectionOutcome::Continues;
  functions.condition = [](const PaintCall&) { return DemonstrationRunning() && TopicGraphMode && FunctionPlotMode; };
  functions.run = [](PaintCall&) { ConvertDemonstrationPoints(); };
  AddPainterSection(std::move(functions));

  PainterSection road;
  road.order = kHandOffOrder;
  road.name = QStringLiteral("DemonstrationRoad");
  road.outcome = SectionOutcome::Ends;
  road.standardEnding = false;
  road.condition = [](const PaintCall&) { return DemonstrationRunning() && TopicGraphMode && !FunctionPlotMode; };
  road.run = [](PaintCall&) { DemonstrationRoad(); };
  AddPainterSection(std::move(road));
}

}  // namespace kv
