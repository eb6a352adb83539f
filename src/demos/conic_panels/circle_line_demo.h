// The circle demonstration: a circle with a point and its tangents, a second circle, a straight line,
// or all of them, dragged with the mouse; the figure comes from the circle window's shared steps, the
// legend with the equations and results is written here.
#pragma once

#include <QList>
#include <QString>

#include "geometry/circle_line_point.h"
#include "graph2d/demonstration_table.h"

namespace kv {

// What the panel asks for.
enum class CircleDemoMode { CirclePoint, CircleCircle, LineTwoPoints, LineSlope, ShowAll };

struct CircleDemoSetup {
  CircleDemoMode mode = CircleDemoMode::CirclePoint;
  double r1 = 4, r2 = 2;
  double slope = 0, intercept = 0;  // the straight line of the slope form
  DemoCircleInput input;
};
// The setup from the demonstration points and the panel's mode and bars (panel start values without it).
CircleDemoSetup CircleDemoSetupFromPanel();

// One legend row: a text at (60, y), with a key left of it drawn in slot `entry` of the circle section.
struct CircleDemoLegendRow {
  enum class Key { None, Circle, Line };
  int row = 0;
  int y = 0;
  Key key = Key::None;
  int entry = 0;  // 0: a black text without a key
  bool solid = false;
  QString text;
};
// The legend for a setup and the results of its calculation (read after the calculation: the failed
// flags of the circle cut decide the chordale row).
QList<CircleDemoLegendRow> CircleLegendRows(const CircleDemoSetup& setup, const DemoCircleResult& result);

void RegisterCircleDemonstration();

}  // namespace kv
