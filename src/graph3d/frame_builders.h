// The builders of the fixed geometry around every 3D scene: the twelve cube edges, the three back walls
// with their grid, and the axes with ticks, arrow heads and letters; and the frame every builder runs
// around its records.
#pragma once

#include <QString>

#include "core/types.h"
#include "graph3d/graph3d_state.h"

namespace kv {

// Start of every builder: SegmentCursor 0, SceneScale 80 and EyeDistance 1000.
void BeginSceneBuild();
// End of every builder for one of its arrays: the angle tables, the scale by SceneScale (records
// 0..High-1), the screen centre from the paint box, ScenePaintBox and its pen colour clLime.
void FinishSceneBuild(std::span<TSegment3D> Segs, int High, PaintBox& Box);
// Empties a dynamic array and gives it `Length` zero records.
void SizeSceneArray(SegmentArray& Segs, int Length);

// A range or unit of a scene caption with three decimals (padded or not), or with the significant digits of
// a value too small for them: the range 0.001 has 1 unit = 0.00005, not 0.000.
QString SceneCaptionNumber(Extended x, bool padded = true);

// A topic point (X, Y, Z) in scene space: (k·Y, k·Z, −k·X).
Point3D SceneFromTopic(double X, double Y, double Z, double k);
// CubeScale from CubeHalfSize (2 for a half-size of 0), and PointScale from it, divided by √2 while
// ShrinkForRotation is set.
void ApplyScaleRules();

// The three records of an arrow head from the start S to the tip T, both given unscaled in scene order
// (Y, Z, −X of their topic coordinates); Scale is the builder's factor, Fraction places the head's
// base on the shaft. The barb ends lie at the base's height, at the base's distance d from the tip in
// the topic X/Y plane, at the angles θ ± 15° with θ from the arcsine of the base's X offset over d.
void AddArrowSegments(SegmentArray& Segs, double S1, double S2, double S3, double T1, double T2, double T3,
                      double Scale, double Fraction);

void BuildCubeFrame(PaintBox& Box);
void BuildCoordinateBox(PaintBox& Box);
void BuildAxes(PaintBox& Box);
void BuildAxesIntegral(PaintBox& Box);

}  // namespace kv
