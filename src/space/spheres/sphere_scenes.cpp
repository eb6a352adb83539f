#include "space/spheres/sphere_scenes.h"

#include "core/install_once.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/scene_table.h"
#include "graph3d/solid_mesh_renderer.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"
#include "space/spheres/sphere_state.h"

namespace kv {

namespace {

bool SpheresWindowOpen() { return TopicOpen(kSphereSphereWindow.ObjectName()); }

bool SpheresFilled() { return SceneTopicChecked(kSphereSphereWindow.ObjectName(), QStringLiteral("Chb_Fuellen")); }

void DrawTwoSpheres(Canvas& c) {
  if (SpheresFilled()) {
    DrawSolidScene(c, ObjectColour[1], SphereSegs, High(SphereSegs));
    DrawSolidScene(c, ObjectColour[2], SecondSphereSegs, High(SecondSphereSegs));
    DrawSceneSegments(c, FillLineColour, SphereSegs, High(SphereSegs));
    DrawSceneSegments(c, FillLineColour2, SecondSphereSegs, High(SecondSphereSegs));
  } else {
    DrawSceneSegments(c, ObjectColour[1], SphereSegs, High(SphereSegs));
    DrawSceneSegments(c, ObjectColour[2], SecondSphereSegs, High(SecondSphereSegs));
  }
}

// The larger sphere first, so the smaller one is painted over it; equal radii: the second first.
void FillTwoSpheres(Canvas& c) {
  const auto first = [&c] { DrawSolidMesh(c, ObjectColour[1], SphereSegs, High(SphereSegs), 10); };
  const auto second = [&c] { DrawSolidMesh(c, ObjectColour[2], SecondSphereSegs, High(SecondSphereSegs), 11); };
  if (SphereSphereRadius1 > SphereSphereRadius2) {
    first();
    second();
  } else {
    second();
    first();
  }
}

SceneRow SphereSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildSphere(box, FirstSphereOfWindow());
    BuildSecondSphere(box, SecondSphereOfWindow());
  };
  row.Draw = DrawTwoSpheres;
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(SphereSegs);
    arrays.Add(SecondSphereSegs);
  };
  row.GeneralCycle = DrawTwoSpheres;
  return row;
}

}  // namespace

SphereParams FirstSphereOfWindow() {
  if (!SpheresWindowOpen()) return {};
  return {SphereSphereCentre1[0], SphereSphereCentre1[1], SphereSphereCentre1[2], SphereSphereRadius1};
}

SphereParams SecondSphereOfWindow() {
  if (!SpheresWindowOpen()) return {};
  return {SphereSphereCentre2[0], SphereSphereCentre2[1], SphereSphereCentre2[2], SphereSphereRadius2};
}

void InstallSphereSphereScenes() {
  if (!FirstRowsInstall(QStringLiteral("sphere sphere scenes"))) return;
  RegisterSceneRow(105, SphereSceneRow());
  RegisterLegendCheck({7, [](LegendWriter& w) {
                         if (SpheresWindowOpen()) DrawDetailBlock(w, DetailKind::dkSpheres);
                         return LegendStep::Continue;
                       }});
  RegisterFillRow({4, SpheresWindowOpen,
                   [](Canvas& c, TColor, std::span<TSegment3D>, int) { FillTwoSpheres(c); }, false});
}

}  // namespace kv
