// The builders of the fixed geometry around every 3D scene: the twelve cube edges, the three back walls
// with their grid, and the axes with ticks, arrow heads and letters; and the frame every builder runs
// around its records.
#pragma once

#include "graph3d/graph3d_state.h"

namespace kv {

// Start of every builder: SegmentCursor 0, SceneScale 80 and EyeDistance 1000.
void BeginSceneBuild();
// End of every builder for one of its arrays: the angle tables, the scale by SceneScale (records
// 0..High-1), the screen centre from the paint box, ScenePaintBox and its pen colour clLime.
void FinishSceneBuild(std::span<TSegment3D> Segs, int High, PaintBox& Box);
// Empties a dynamic array and gives it `Length` zero records.
void SizeSceneArray(SegmentArray& Segs, int Length);

void BuildCubeFrame(PaintBox& Box);
void BuildCoordinateBox(PaintBox& Box);
void BuildAxes(PaintBox& Box);
void BuildAxesIntegral(PaintBox& Box);

}  // namespace kv
