// The scene rows of the two-plane windows: both planes, and their line when they meet.
#include "core/install_once.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/line_plane_builders.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "space/intersections/two_plane_legend.h"
#include "space/intersections/two_plane_window.h"
#include "space/space_state.h"

namespace kv {

namespace {

std::array<std::array<double, 3>, 4> SecondCorners() {
  std::array<std::array<double, 3>, 4> c{};
  for (std::size_t i = 0; i < 4; ++i) c[i] = {SecondPlaneCornerX[i], SecondPlaneCornerY[i], SecondPlaneCornerZ[i]};
  return c;
}

void DrawTwoPlaneScene(Canvas& c) {
  if (PlanesIntersect) DrawLinesAndPlanes(c, 0, ObjectColour[3], LineSegs, High(LineSegs));
  DrawLinesAndPlanes(c, 3, ObjectColour[1], PlaneSegs, High(PlaneSegs));
  DrawLinesAndPlanes(c, 4, ObjectColour[2], SecondPlaneSegs, High(SecondPlaneSegs));
}

SceneRow TwoPlaneSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    PlaneBuildInput first;
    for (std::size_t i = 0; i < 4; ++i) first.Corners[i] = {PlaneCornerX[i], PlaneCornerY[i], PlaneCornerZ[i]};
    BuildPlane(box, first);
    BuildSecondPlane(box, SecondCorners());
    if (PlanesIntersect) BuildLine(box, SpaceClippedLines());
  };
  row.Draw = DrawTwoPlaneScene;
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(PlaneSegs);
    arrays.Add(SecondPlaneSegs, High(SecondPlaneSegs));
    if (PlanesIntersect) arrays.Add(LineSegs);
  };
  row.GeneralCycle = DrawTwoPlaneScene;
  return row;
}

}  // namespace

void InstallTwoPlaneScenes() {
  if (!FirstRowsInstall(QStringLiteral("two plane scenes"))) return;
  for (int code : {29, 30, 31, 32, 33, 34}) RegisterSceneRow(code, TwoPlaneSceneRow());
  RegisterTwoPlaneLegend();
}

}  // namespace kv
