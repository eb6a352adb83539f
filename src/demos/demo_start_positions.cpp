#include "demos/demo_start_positions.h"

#include <QAction>
#include <algorithm>

#include "core/canvas.h"
#include "demos/demo_points.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/start_positions.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

const QList<QPointF> kDefaults = {{0.5, 0}, {-3.5, 1}, {4, 4}, {-4, -3}, {5, 1}};

}  // namespace

void PlaceDemonstrationPoints() {
  if (!TopicGraphMode) return;
  for (int k = 0; k < int(kDefaults.size()); ++k) {
    DemoPointX[size_t(k + 1)] = kDefaults[k].x();
    DemoPointY[size_t(k + 1)] = kDefaults[k].y();
  }
  if (const DemonstrationRecord* row = CurrentDemonstration(); row && row->startsWithPoints) {
    const QList<QPointF>& points =
        ExampleRunning && !row->exampleStartPoints.isEmpty() ? row->exampleStartPoints : row->startPoints;
    for (int k = 0; k < int(points.size()) && k < kDemoPointLimit; ++k) {
      DemoPointX[size_t(k + 1)] = points[k].x();
      DemoPointY[size_t(k + 1)] = points[k].y();
    }
    if (row->startPointCount >= 0) DemoPointCount = quint8(row->startPointCount);
  }
  if (DemoNumber == kDemoPiecewiseFunctions) DemoPointCount = quint8(2 * std::min<int>(int(FunctionTerms.size()), 5));
  if (DemoNumber == kDemoEllipse) {
    FigureRefWidth = 16;
    FigureRefHeight = 12;
    FigureWidth = FigureHeight = FigureShiftX = FigureShiftY = 0;
  }
  for (int k = 1; k <= std::min<int>(DemoPointCount, kDemoPointLimit); ++k)
    DemoPointPixels[size_t(k)] = StartPositionPixel(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
  if (Form2)
    if (QAction* pickers = Form2->Item(QStringLiteral("M_AlleAnfasser"))) pickers->setVisible(DemoPointCount > 0);
}

void InstallDemoStartPositions() {
  AddStartPositionStep({1, QStringLiteral("PenMode"), [] { GraphCanvas().Pen.Mode = PenMode::Copy; }});
  AddStartPositionStep({3, QStringLiteral("DemonstrationPoints"), PlaceDemonstrationPoints});
}

}  // namespace kv
