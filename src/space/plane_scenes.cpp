#include "space/plane_scenes.h"

#include <optional>

#include "core/install_once.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "space/cube_clipping.h"
#include "space/plane_forms.h"
#include "space/plane_legend.h"
#include "space/space_state.h"

namespace kv {

namespace {

std::array<double, 3> Plain(const Vector3& v) { return {double(v[0]), double(v[1]), double(v[2])}; }

void DrawPlaneScene(Canvas& c) { DrawLinesAndPlanes(c, 5, ObjectColour[1], PlaneSegs, High(PlaneSegs)); }

void DrawThreePointScene(Canvas& c) {
  DrawPlaneScene(c);
  DrawPointMarks(c, 2, ObjectColour[1], PlanePointSegs, 3);
}

SceneRow PlaneSceneRow(bool threePoints) {
  SceneRow row;
  row.Build = [threePoints](PaintBox& box) {
    BuildPlane(box, PlaneSceneInput());
    if (threePoints) BuildPlanePoints(box);
  };
  row.Draw = threePoints ? DrawThreePointScene : DrawPlaneScene;
  row.GeneralMotion = [threePoints](MotionArrays& arrays) {
    arrays.Add(PlaneSegs);
    if (threePoints) arrays.Add(PlanePointSegs, 3);
  };
  row.GeneralCycle = row.Draw;
  return row;
}

// Six numbers of a dialog's fields from Ed_<first> on; nothing when one is no number.
std::optional<std::array<double, 6>> SixFields(const char* form, int first) {
  std::array<double, 6> v{};
  for (int i = 0; i < 6; ++i) {
    const std::optional<double> n =
        NumberFromText(StripBlanks(Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_%1").arg(first + i))));
    if (!n) return std::nullopt;
    v[std::size_t(i)] = *n;
  }
  return v;
}

void ClipOneLine(bool twoPoint, const std::array<double, 6>& a) {
  const double x[] = {a[0], a[3]}, y[] = {a[1], a[4]}, z[] = {a[2], a[5]};
  ClipLinesToCube(twoPoint, twoPoint, 1, x, y, z);
}

}  // namespace

PlaneBuildInput PlaneSceneInput() {
  PlaneBuildInput in;
  for (std::size_t i = 0; i < 4; ++i) in.Corners[i] = {PlaneCornerX[i], PlaneCornerY[i], PlaneCornerZ[i]};
  if (const std::optional<PlaneOfForm> p = PlaneOfWindow()) {
    in.PlaneKnown = true;
    in.Normal = Plain(p->shownNormal);
    for (std::size_t i = 0; i < 3; ++i) in.Points[i] = Plain(p->points[i]);
    in.CoordNormal = Plain(p->n);
    in.CoordD = double(p->d);
  }
  return in;
}

void ReclipPlaneWindows() {
  const bool open = TopicOpen(kPlanePointDirectionWindow.ObjectName()) || TopicOpen(kPlaneThreePointWindow.ObjectName()) ||
                    TopicOpen(kPlaneNormalFormWindow.ObjectName()) || TopicOpen(kPlaneCoordinateFormWindow.ObjectName());
  if (!open) return;
  if (const std::optional<PlaneOfForm> p = PlaneOfWindow()) {
    const Vector3& n = p->clipNormal;
    ClipPlaneToCube({double(n[0]), double(p->r1[0])}, {double(n[1]), double(p->r1[1])},
                    {double(n[2]), double(p->r1[2])});
  }
  if (TopicOpen(kSpaceTwoPointLineDialog.ObjectName()))
    if (const auto line = SixFields(kSpaceTwoPointLineDialog.objectName, 4)) ClipOneLine(true, *line);
  if (TopicOpen(kLinePlaneDialog.ObjectName()))
    if (const auto line = SixFields(kLinePlaneDialog.objectName, 1)) ClipOneLine(false, *line);
}

void InstallPlaneScenes() {
  if (!FirstRowsInstall(QStringLiteral("plane scenes"))) return;
  RegisterSceneRow(13, PlaneSceneRow(false));
  RegisterSceneRow(17, PlaneSceneRow(true));
  RegisterSceneRow(21, PlaneSceneRow(false));
  RegisterSceneRow(25, PlaneSceneRow(false));
  RegisterRangeClipRow(ReclipPlaneWindows);
  RegisterPlaneLegend();
}

}  // namespace kv
