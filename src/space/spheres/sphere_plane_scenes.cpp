#include "space/spheres/sphere_plane_scenes.h"

#include <optional>

#include "core/install_once.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/line_plane_builders.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/solid_mesh_renderer.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "graph3d/wireframe_renderer.h"
#include "space/cube_clipping.h"
#include "space/space_state.h"
#include "space/spheres/sphere_state.h"

namespace kv {

namespace {

const QString kPlaneWindow = kSpherePlaneWindow.ObjectName();

bool PlaneWindowOpen() { return TopicOpen(kPlaneWindow); }

bool PlaneBox(const char* box) { return SceneTopicChecked(kPlaneWindow, QString::fromLatin1(box)); }

// The six plane fields n1, n2, n3, r1x, r1y, r1z; nothing when one is no number.
std::optional<std::array<double, 6>> PlaneFieldValues() {
  std::array<double, 6> v{};
  for (int i = 0; i < 6; ++i) {
    const std::optional<double> x =
        NumberFromText(StripBlanks(Topics().Text(kPlaneWindow, QStringLiteral("Ed_Eb_Norm_%1").arg(i + 1))));
    if (!x) return std::nullopt;
    v[std::size_t(i)] = *x;
  }
  return v;
}

PlaneBuildInput SpherePlaneInput() {
  PlaneBuildInput in;
  for (std::size_t i = 0; i < 4; ++i) in.Corners[i] = {PlaneCornerX[i], PlaneCornerY[i], PlaneCornerZ[i]};
  if (const auto v = PlaneFieldValues(); v && NotAllZero({(*v)[0], (*v)[1], (*v)[2]})) {
    in.PlaneKnown = true;
    in.Normal = {(*v)[0], (*v)[1], (*v)[2]};
    in.CoordNormal = in.Normal;
    in.CoordD = (*v)[0] * (*v)[3] + (*v)[1] * (*v)[4] + (*v)[2] * (*v)[5];
  }
  return in;
}

// The points by the window's three boxes: A to D, the foot of the perpendicular, P.
void DrawSpherePlanePoints(Canvas& c) {
  if (PlaneBox("Chb_Kugel_Pkt")) DrawPointMarks(c, 4, ObjectColour[3], SpherePointSegs, High(SpherePointSegs));
  if (PlaneBox("Chb_Punkt")) DrawPointMarks(c, 5, ObjectColour[4], PointMarkSegs, 1);
  if (PlaneBox("Chb_Punkt_Dist"))
    DrawPointMarks(c, 1, ObjectColour[5], SpherePlanePointSegs, High(SpherePlanePointSegs));
}

bool SphereFilled() { return PlaneBox("Chb_Fuellen"); }

void DrawSpherePlane(Canvas& c) {
  if (SphereFilled()) {
    DrawSolidScene(c, ObjectColour[1], SphereSegs, High(SphereSegs));
    return;
  }
  DrawLinesAndPlanes(c, 5, ObjectColour[2], PlaneSegs, High(PlaneSegs));
  DrawSceneSegments(c, ObjectColour[1], SphereSegs, High(SphereSegs));
  DrawSpherePlanePoints(c);
}

// The filled sphere, the plane over it, the sphere's lines and the points.
void FillSpherePlane(Canvas& c) {
  DrawSolidMesh(c, ObjectColour[1], SphereSegs, High(SphereSegs), 10);
  DrawLinesAndPlanes(c, 5, ObjectColour[2], PlaneSegs, High(PlaneSegs));
  DrawSceneSegments(c, FillLineColour, SphereSegs, High(SphereSegs));
  DrawSpherePlanePoints(c);
}

SceneRow SpherePlaneSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildSphere(box, SphereOfPlaneWindow());
    BuildPlane(box, SpherePlaneInput());
    if (PlaneBox("Chb_Kugel_Pkt")) BuildSpherePoints(box, SphereFourPoints, true);
    if (PlaneBox("Chb_Punkt")) BuildPointMark(box);
    if (PlaneBox("Chb_Punkt_Dist")) BuildSpherePlanePoint(box);
  };
  row.Draw = DrawSpherePlane;
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(PlaneSegs);
    arrays.Add(SphereSegs);
    if (PlaneBox("Chb_Kugel_Pkt")) arrays.Add(SpherePointSegs);
    if (PlaneBox("Chb_Punkt")) arrays.Add(PointMarkSegs, 1);
    if (PlaneBox("Chb_Punkt_Dist")) arrays.Add(SpherePlanePointSegs);
  };
  row.GeneralCycle = DrawSpherePlane;
  row.CycleFilledSolid = SphereFilled;
  return row;
}

}  // namespace

SphereParams SphereOfPlaneWindow() {
  if (!PlaneWindowOpen()) return {};
  return {SpherePlaneCentre[0], SpherePlaneCentre[1], SpherePlaneCentre[2], SpherePlaneRadius};
}

void ReclipSpherePlane() {
  if (!PlaneWindowOpen()) return;
  if (const auto v = PlaneFieldValues())
    ClipPlaneToCube({(*v)[0], (*v)[3]}, {(*v)[1], (*v)[4]}, {(*v)[2], (*v)[5]});
}

void InstallSpherePlaneScenes() {
  if (!FirstRowsInstall(QStringLiteral("sphere plane scenes"))) return;
  RegisterSceneRow(103, SpherePlaneSceneRow());
  RegisterLegendCheck({6, [](LegendWriter& w) {
                         if (!PlaneWindowOpen()) return LegendStep::Continue;
                         const auto v = PlaneFieldValues();
                         if (v && NotAllZero({(*v)[0], (*v)[1], (*v)[2]})) DrawDetailBlock(w, DetailKind::dkPlaneSphere);
                         return LegendStep::Continue;
                       }});
  RegisterFillRow({2, PlaneWindowOpen, [](Canvas& c, TColor, std::span<TSegment3D>, int) { FillSpherePlane(c); }, false});
  RegisterRangeClipRow(ReclipSpherePlane);
}

}  // namespace kv
