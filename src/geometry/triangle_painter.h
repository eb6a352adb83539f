// The triangle of the triangle windows in the graph window: the outline, its fill and letters, and
// the constructions the window's boxes switch on (altitudes, medians, angle bisectors, incircle,
// perpendicular bisectors, circumcircle, excircles with their auxiliary lines), each in its slot of
// the window's style section. Also the start positions of the three vertices.
#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/topic_forms.h"
#include "geometry/triangle_results.h"

namespace kv {

// How the painter reads one triangle window.
struct TriangleTopicSource {
  QString windowClass;  // TForm69
  FormLookup current;   // the open window, or null
  int rank = 0;         // windows are read in rank order; a later open one gives the pens
  int section = 0;      // its style section
  int fillEntry = 0;    // its entry of FillColours
  bool rightAngled = false;         // only the altitude from C is drawn
  std::function<bool()> pointsMode;  // the vertices were typed: letters A, B, C instead of a, b, c
  // V0, V1, V2 as the window keeps them: B, C, A (by elements) or A, B, C (by points).
  std::function<std::array<TrianglePoint, 3>()> windowVertices;
  // A, B, C for the start positions; nothing when a coordinate is no number.
  std::function<std::optional<std::array<TrianglePoint, 3>>()> startVertices;
};
// Registers a window's row (replacing one of the same class), the painter section of the triangle
// and the start-position step of its vertices.
void RegisterTriangleTopicSource(TriangleTopicSource source);

// The foot of the perpendicular from p onto the line through q and r.
QPointF PerpendicularFoot(QPointF p, QPointF q, QPointF r);

// The start positions of the vertices (the triangle step of PlaceConstructionPoints).
void PlaceTriangleVertices();

// Draws the triangle and its constructions on GraphCanvas() while TriangleGraph is set.
void PaintTriangleTopic();

}  // namespace kv
