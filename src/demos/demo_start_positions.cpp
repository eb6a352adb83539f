#include "demos/demo_start_positions.h"

#include <QAction>
#include <algorithm>

#include "core/canvas.h"
#include "demos/demo_points.h"
#include "graph2d/graph_window.h"
#include "graph2d/graph_state.h"
#include "graph2d/start_positions.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr int kPiecewiseStartDemo = 71;
constexpr int kEllipseDemo = 13;

const QList<QPointF> kDefaults = {{0.5, 0}, {-3.5, 1}, {4, 4}, {-4, -3}, {5, 1}};

const DemoStartRow* FindRow(int number) {
  for (const DemoStartRow& row : DemoStartRows())
    if (number >= row.first && number <= row.last) return &row;
  return nullptr;
}

}  // namespace

const QList<DemoStartRow>& DemoStartRows() {
  static const QList<DemoStartRow> rows = {
      {1, 7, 1, {{2, 0}}, {}},
      {8, 8, 3, {}, {}},
      {9, 9, 1, {{0, 8}}, {}},
      {11, 11, 1, {{0, 0}}, {}},
      {12, 12, 1, {{0, 8}}, {}},
      {13, 13, 4, {{-8, 0}, {0, 6}, {8, 0}, {0, -6}}, {}},
      {20, 20, 1, {{5, 5}}, {}},
      {26, 26, 4, {{-5, 0}, {0, 0}, {5, 0}, {6, 10}}, {}},
      {27, 27, 4, {{0, 2}, {2, 5}, {-4, 4}, {-3, -3}}, {}},
      {30, 30, 2, {{-2, 0}, {0, 5}}, {}},
      {31, 31, 1, {{4, 4}}, {}},
      {32, 32, 2, {{-4, 4}, {5, 6}}, {}},
      {45, 45, 3, {{-9, -8}, {4, 4}, {-8, 8}}, {}},
      {46, 46, 4, {{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}}, {}},
      {47, 47, 2, {{0, 0}, {5, 2}, {-4, 4}, {-3, -3}, {1, 5}}, {}},
      {50, 50, 4, {{0, 0}, {2, 2}, {-4, 4}, {-3, -3}}, {}},
      {51, 51, 3, {{0, 0}, {2, 2}, {-4, 4}}, {}},
      {58, 58, 4, {{-9, 4}, {-1, 2}, {2, 0}, {4, -1}, {5, 0}, {8, 0}}, {}},
      {59, 59, 4, {{0, 5}, {-4, 0}, {-4, -3}, {4, 4}}, {}},
      {60, 60, 3, {{0, 5}, {-4, 0}, {-2, -3}}, {}},
      {61, 61, 4, {{0, 5}, {-4, 0}, {0, 0}, {2, 2}}, {}},
      {63, 63, 1, {{0.5, 3.2}}, {}},
      {68, 68, 1, {{0, 0}}, {{6.37, 0}}},
      {69, 69, 4, {{0, 0}, {2, 2}, {8, 2}, {2, 6}}, {}},
      {71, 71, 0,
       {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}},
       {{-10, 0}, {6, 0}, {-4, 0}, {2, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}}},
      {72, 72, 2, {{-2, 0}, {3, 0}}, {{-5, 0}, {5, 0}}},
      {73, 73, 3, {{-10, -4}, {2, -1.5}, {7, 6}}, {}},
      {75, 75, 2, {{3, 9}, {-9, -7}}, {}},
  };
  return rows;
}

void PlaceDemonstrationPoints() {
  if (!TopicGraphMode) return;
  for (int k = 0; k < int(kDefaults.size()); ++k) {
    DemoPointX[size_t(k + 1)] = kDefaults[k].x();
    DemoPointY[size_t(k + 1)] = kDefaults[k].y();
  }
  if (const DemoStartRow* row = FindRow(DemoNumber)) {
    const QList<QPointF>& points = ExampleRunning && !row->examplePoints.isEmpty() ? row->examplePoints : row->points;
    for (int k = 0; k < int(points.size()) && k < kDemoPointLimit; ++k) {
      DemoPointX[size_t(k + 1)] = points[k].x();
      DemoPointY[size_t(k + 1)] = points[k].y();
    }
    if (row->count >= 0) DemoPointCount = quint8(row->count);
  }
  if (DemoNumber == kPiecewiseStartDemo) DemoPointCount = quint8(2 * std::min<int>(int(FunctionTerms.size()), 5));
  if (DemoNumber == kEllipseDemo) {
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
