// The scene rows and range re-clipping of the line windows, and the scene rows of a point with a line
// or a plane.
#include <optional>

#include "core/install_once.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/line_plane_builders.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "space/cube_clipping.h"
#include "space/line_intersection.h"
#include "space/line_legend.h"
#include "space/line_window.h"
#include "space/plane_scenes.h"
#include "space/space_state.h"

namespace kv {

namespace {

void DrawLineScene(Canvas& c) {
  DrawLinesAndPlanes(c, 0, ObjectColour[1], LineSegs, High(LineSegs));
  DrawPointMarks(c, 2, ObjectColour[2], LinePointSegs, 2);
}

SceneRow LineSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildLine(box, SpaceClippedLines());
    BuildLinePoints(box);
  };
  row.Draw = DrawLineScene;
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(LineSegs);
    arrays.Add(LinePointSegs, 2);
  };
  row.GeneralCycle = DrawLineScene;
  return row;
}

// A point and a straight line: the line with the perpendicular from P, its two points and P.
void DrawPointLineScene(Canvas& c) {
  DrawLinesAndPlanes(c, 0, ObjectColour[1], LineSegs, High(LineSegs));
  DrawPointMarks(c, 2, ObjectColour[1], LinePointSegs, 2);
  DrawPointMarks(c, 1, ObjectColour[2], PointMarkSegs, 1);
}

SceneRow PointLineSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildLine(box, SpaceClippedLines());
    BuildLinePoints(box);
    BuildPointMark(box);
  };
  row.Draw = DrawPointLineScene;
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(LineSegs);
    arrays.Add(LinePointSegs, 2);
    arrays.Add(PointMarkSegs, 1);
  };
  row.GeneralCycle = DrawPointLineScene;
  return row;
}

// A point and a plane: the plane with the perpendicular from P, for three points the points, and P.
void DrawPointPlaneScene(Canvas& c, bool threePoints) {
  DrawLinesAndPlanes(c, 5, ObjectColour[1], PlaneSegs, High(PlaneSegs));
  if (threePoints) DrawPointMarks(c, 2, ObjectColour[1], PlanePointSegs, 3);
  DrawPointMarks(c, 1, ObjectColour[2], PointMarkSegs, 1);
}

SceneRow PointPlaneSceneRow(bool threePoints) {
  SceneRow row;
  row.Build = [threePoints](PaintBox& box) {
    BuildPlane(box, PlaneSceneInput());
    if (threePoints) BuildPlanePoints(box);
    BuildPointMark(box);
  };
  row.Draw = [threePoints](Canvas& c) { DrawPointPlaneScene(c, threePoints); };
  row.GeneralMotion = [threePoints](MotionArrays& arrays) {
    arrays.Add(PlaneSegs);
    if (threePoints) arrays.Add(PlanePointSegs, 3);
    arrays.Add(PointMarkSegs, 1);
  };
  row.GeneralCycle = row.Draw;
  return row;
}

// Six numbers of a window's fields (trimmed); nothing when one is no number.
std::optional<std::array<double, 6>> FieldNumbers(const char* form, int first) {
  std::array<double, 6> v{};
  for (int i = 0; i < 6; ++i) {
    const QString text =
        Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_%1").arg(first + i)).trimmed();
    const std::optional<double> n = NumberFromText(StripBlanks(text));
    if (!n) return std::nullopt;
    v[std::size_t(i)] = *n;
  }
  return v;
}

// Clips one or two lines, each given by six numbers (point and direction or two points).
void Clip(bool twoPoint, int count, const std::array<double, 6>& a, const std::array<double, 6>& b = {}) {
  const double x[] = {a[0], a[3], b[0], b[3]};
  const double y[] = {a[1], a[4], b[1], b[4]};
  const double z[] = {a[2], a[5], b[2], b[5]};
  ClipLinesToCube(twoPoint, twoPoint, count, x, y, z);
}

// The two lines of a two-line scene by the fields of their windows, each as base point and direction:
// the first line of the line window, the second of the second-line dialog.
struct SceneLines {
  Vector3 b1, d1, b2, d2;
};

std::optional<SceneLines> TwoLinesOfScene(int code) {
  const bool firstTwoPoint = code == 11 || code == 12, secondTwoPoint = code == 8 || code == 11;
  const auto first = FieldNumbers(firstTwoPoint ? kLineTwoPointWindow.objectName : kLinePointDirectionWindow.objectName, firstTwoPoint ? 4 : 1);
  const auto second = FieldNumbers(secondTwoPoint ? kSpaceTwoPointLineDialog.objectName : kSecondLineDialog.objectName, secondTwoPoint ? 4 : 1);
  if (!first || !second) return std::nullopt;
  const auto line = [](const std::array<double, 6>& v, bool twoPoint, Vector3& base, Vector3& direction) {
    base = {v[0], v[1], v[2]};
    direction = {v[3], v[4], v[5]};
    if (twoPoint) direction = Minus(direction, base);
  };
  SceneLines l;
  line(*first, firstTwoPoint, l.b1, l.d1);
  line(*second, secondTwoPoint, l.b2, l.d2);
  return l;
}

// The clipped second line: both lines of one form in one call, the mixed scenes hold it alone in the
// point-direction store.
const CubeLineStore* SecondLineStore(int code) {
  if (code == 7) return &CubeSecondLineEnd;
  if (code == 11) return &CubeSecondLineEnd2P;
  return &CubeLineEnd;
}

void BuildTwoLines(PaintBox& box) {
  const int code = SceneCode;
  BuildFirstLine(box, SpaceClippedLines());
  std::array<double, 3> f1{}, f2{};
  if (const std::optional<SceneLines> l = TwoLinesOfScene(code)) {
    const auto [foot1, foot2] = CommonPerpendicularFeet(l->b1, l->d1, l->b2, l->d2);
    f1 = {double(foot1[0]), double(foot1[1]), double(foot1[2])};
    f2 = {double(foot2[0]), double(foot2[1]), double(foot2[2])};
  }
  BuildSecondLine(box, SecondLineStore(code), f1, f2);
  BuildFirstLinePoints(box);
  BuildSecondLinePoints(box);
  if (LinesIntersect) BuildPointMark(box);
}

// Both lines, their points (scene 8 with the colours exchanged) and the intersection point.
void DrawTwoLines(Canvas& c) {
  DrawLinesAndPlanes(c, 1, ObjectColour[1], FirstLineSegs, High(FirstLineSegs));
  DrawLinesAndPlanes(c, 2, ObjectColour[3], SecondLineSegs, High(SecondLineSegs));
  const bool exchanged = SceneCode == 8;
  DrawPointMarks(c, 2, ObjectColour[2], exchanged ? SecondLinePointSegs : FirstLinePointSegs, 2);
  DrawPointMarks(c, 2, ObjectColour[4], exchanged ? FirstLinePointSegs : SecondLinePointSegs, 2);
  if (LinesIntersect) DrawPointMarks(c, 3, 0xFFFFFF, PointMarkSegs, 1);
}

SceneRow TwoLinesSceneRow() {
  SceneRow row;
  row.Build = BuildTwoLines;
  row.Draw = DrawTwoLines;
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(FirstLineSegs);
    arrays.Add(SecondLineSegs);
    arrays.Add(FirstLinePointSegs, 2);
    arrays.Add(SecondLinePointSegs, 2);
    if (LinesIntersect) arrays.Add(PointMarkSegs, 1);
  };
  row.GeneralCycle = DrawTwoLines;
  return row;
}

// A plane and a straight line: the plane, the line and, when they meet, the intersection point.
void DrawPlaneLineScene(Canvas& c) {
  DrawLinesAndPlanes(c, 5, ObjectColour[1], PlaneSegs, High(PlaneSegs));
  DrawLinesAndPlanes(c, 0, ObjectColour[2], LineSegs, High(LineSegs));
  if (!LinePlaneParallel) DrawPointMarks(c, 3, ObjectColour[3], PointMarkSegs, 1);
}

SceneRow PlaneLineSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildPlane(box, PlaneSceneInput());
    BuildLine(box, SpaceClippedLines());
    if (!LinePlaneParallel) BuildPointMark(box);
  };
  row.Draw = DrawPlaneLineScene;
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(PlaneSegs);
    arrays.Add(LineSegs);
    if (!LinePlaneParallel) arrays.Add(PointMarkSegs, 1);
  };
  row.GeneralCycle = DrawPlaneLineScene;
  return row;
}

void ReclipLineWindows() {
  if (TopicOpen(kLineTwoPointWindow.ObjectName())) {
    if (const auto own = FieldNumbers(kLineTwoPointWindow.objectName, 4)) {
      Clip(true, 1, *own);
      if (TopicOpen(kSecondLineDialog.ObjectName()))
        if (const auto second = FieldNumbers(kSecondLineDialog.objectName, 1)) Clip(false, 1, *second, *own);
      if (TopicOpen(kSpaceTwoPointLineDialog.ObjectName()))
        if (const auto second = FieldNumbers(kSpaceTwoPointLineDialog.objectName, 4)) Clip(true, 2, *own, *second);
    }
  }
  if (TopicOpen(kLinePointDirectionWindow.ObjectName())) {
    if (const auto own = FieldNumbers(kLinePointDirectionWindow.objectName, 1)) {
      Clip(false, 1, *own);
      if (TopicOpen(kSecondLineDialog.ObjectName()))
        if (const auto second = FieldNumbers(kSecondLineDialog.objectName, 1)) Clip(false, 2, *own, *second);
      if (TopicOpen(kSpaceTwoPointLineDialog.ObjectName()))
        if (const auto second = FieldNumbers(kSpaceTwoPointLineDialog.objectName, 4)) Clip(true, 1, *second, *own);
    }
  }
}

}  // namespace

void InstallLineScenes() {
  if (!FirstRowsInstall(QStringLiteral("line scenes"))) return;
  RegisterSceneRow(5, LineSceneRow());
  RegisterSceneRow(9, LineSceneRow());
  RegisterSceneRow(6, PointLineSceneRow());
  RegisterSceneRow(10, PointLineSceneRow());
  RegisterSceneRow(14, PointPlaneSceneRow(false));
  RegisterSceneRow(18, PointPlaneSceneRow(true));
  RegisterSceneRow(22, PointPlaneSceneRow(false));
  RegisterSceneRow(26, PointPlaneSceneRow(false));
  for (int code : {7, 8, 11, 12}) RegisterSceneRow(code, TwoLinesSceneRow());
  for (int code : {151, 152, 201, 202, 241, 242, 281, 282}) RegisterSceneRow(code, PlaneLineSceneRow());
  for (int code : {161, 162, 191, 192, 231, 232, 271, 272}) RegisterSceneRow(code, PlaneLineSceneRow());
  RegisterRangeClipRow(ReclipLineWindows);
  RegisterLineLegend();
}

}  // namespace kv
