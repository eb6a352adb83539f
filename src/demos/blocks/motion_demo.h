// Demonstration 69, motions in the plane: a polygon and its image under the motion the panel chooses,
// with the defining points, auxiliary lines, labels and value texts.
#pragma once

#include <QPointF>
#include <span>
#include <vector>

#include "demos/panels/plane_motions_panel.h"
#include "graph2d/demonstration_table.h"

namespace kv {

// The bar positions: an angle in degrees or a factor or translation times 100.
struct MotionParameters {
  int p1 = 90, p2 = 150, p3 = 150;
};

// The image of every vertex; rotation and similarity also give each vertex turned alone and its
// distance from the centre.
struct MotionImage {
  std::vector<QPointF> images, turned;
  std::vector<double> radii;
};
// `defining` holds the kind's defining points (MotionDefiningCount of them); in the translation with
// stretching the centre is the first vertex.
MotionImage MapMotion(MotionKind kind, const MotionParameters& p, std::span<const QPointF> defining,
                      std::span<const QPointF> vertices);

// Whether the axis of slope a and the direction of slope b count as parallel (10000 stands for a
// vertical pair); the parallel stretching draws no image then.
bool AxesParallel(double a, double b);

// The block of 69.
void RegisterMotionDemonstration();

}  // namespace kv
