// The vector demonstrations: the vectorial relation of a point dividing a segment (26), the addition
// of a chain of plane vectors (73) and the resultant of two vectors from the origin (75).
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "graph2d/demonstration_table.h"

namespace kv {

// One value text of a block: its top at y in the value column.
struct VectorTextLine {
  int y = 0;
  QString text;
  friend bool operator==(const VectorTextLine&, const VectorTextLine&) = default;
};

// The six value lines of 26 (y = 20, 40, ..., 120): the position vectors of A, B and T seen from O,
// the vectors AT and BT along the x axis and the ratio AT : TB.
QStringList RelationTexts(QPointF a, QPointF t, QPointF b, QPointF o);
// Whether the arrow A→T is lifted 0.1 units above the axis: T not strictly between A and B.
bool RelationArrowRaised(QPointF a, QPointF t, QPointF b);

// The direction angle of the vector from p to q in degrees, from above 0 up to 360 (right is 360,
// up 90, left 180); 0 for the zero vector.
double VectorDirectionAngle(QPointF p, QPointF q);
// The value lines of 73 for the chain P1 → P2 → ... → Pn: per vector its angle and length, then for
// more than two points the resultant P1 → Pn and the key lines "Vector:" and "Resultant:".
std::vector<VectorTextLine> ChainLines(std::span<const QPointF> points);
// The value lines of 75 (y = 60 ... 160): P1, P2, S = P1 + P2 and the three lengths.
std::vector<VectorTextLine> ResultantTexts(QPointF p1, QPointF p2);

// The blocks of 26, 73 and 75.
void RegisterVectorDemonstrations();

}  // namespace kv
