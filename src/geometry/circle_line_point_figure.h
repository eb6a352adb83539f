// The figure of circle, straight line and point: the graph window's painter of the window "Circle -
// Straight line - Point", the figure of the circle demonstration, and the window's legend block. Both
// figures draw from the kept values of the calculation; the pens are the slots of style section 27.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/canvas.h"
#include "geometry/circle_line_point.h"

namespace kv {

inline constexpr int kCircleLinePointSection = 27;

// What the painter reads of the window besides the kept values.
struct CircleFigureOptions {
  bool chordale = false;     // "Radical axis"
  bool circle2 = false;      // "2nd circle"
  bool points = true;        // "Points"
  bool inscription = true;   // "Point inscription"
  bool threePoints = false;  // "3 point form"
  std::array<QString, 6> threePointTexts;  // Ed_AX, Ed_AY, Ed_BX, Ed_BY, Ed_CX, Ed_CY
  QString circleCutCaption;                // Lbl_SP_KK
};
// The figure of the window on the paint box canvas.
void PaintCircleLinePointTopic(Canvas& canvas, const CircleFigureOptions& options);

// The figure of the circle demonstration on its layer. "Fill circle(s)" and "Point coordinates" are read
// from its panel (checked while the panel is missing, as at its start).
void DrawCircleLinePointDemo(Canvas& canvas, const DemoCircleInput& input, const DemoCircleResult& result);

// ---- Legend block ---------------------------------------------------------------------------------------

struct CircleLegendInput {
  bool circle2 = false, values = false, lineDirection = false, lineTwoPoints = false, point = false,
       chordale = false, threePoints = false;
  std::array<QString, kCircleFieldCount> texts;
  QString tangent1, tangent2, touch1, touch2, circleCut, lineCut;  // the result labels' captions
};

enum class LegendKey : quint8 { None, Circle, Line };
struct CircleLegendRow {
  int row = 0;
  int y = 0;
  LegendKey key = LegendKey::None;
  int entry = 0;       // slot of section 27; 0: black text
  bool solid = false;  // the slot's colour and width with a solid pen
  QStringList pieces;  // one text, or the parameter form in three pieces (the middle one is "λ *")
};
QList<CircleLegendRow> CircleLinePointLegendRows(const CircleLegendInput& input);
void PaintCircleLinePointLegend(Canvas& canvas, const CircleLegendInput& input);

}  // namespace kv
