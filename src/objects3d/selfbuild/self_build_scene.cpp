#include "objects3d/selfbuild/self_build_scene.h"

#include <cmath>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

bool LinesShown() { return Topics().Checked(kSelfBuildWindow.ObjectName(), QStringLiteral("Rb_Linien")); }

// The number of entry i, column c: from SelfBuildValues when it is parallel to the lists, else converted.
double Value(const TextColumn& list, int i, int c, bool parallel) {
  if (parallel) return SelfBuildValues[std::size_t(i)][std::size_t(c)];
  // The graph command has refused lists with an entry that is no number before any scene is built.
  return NumberFromText(list.value(i)).value_or(0.0);
}

void DrawSelfBuild(Canvas& c) {
  if (LinesShown()) {
    DrawSceneSegments(c, ObjectColour[1], SelfBuildSegs, High(SelfBuildSegs));
  } else {
    PointMarkTexts texts{SelfBuildX1.List(), SelfBuildY1.List(), SelfBuildZ1.List()};
    DrawPointMarks(c, 0, ObjectColour[1], SelfBuildSegs, High(SelfBuildSegs), texts);
  }
}

SceneRow SelfBuildSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) { BuildSelfBuildScene(box); };
  row.Draw = DrawSelfBuild;
  row.GeneralCycle = DrawSelfBuild;
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(SelfBuildSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(SelfBuildSegs); };
  return row;
}

}  // namespace

void BuildSelfBuildScene(PaintBox& Box, bool lines) {
  BeginSceneBuild();
  const int n = int(SelfBuildX1.size());
  SizeSceneArray(SelfBuildSegs, n + 1);
  RangeInput = RangeSaved;
  CubeHalfSize = std::fabs(RangeSaved);
  CoordRange = std::fabs(RangeSaved);
  const double k = PointScale;
  const bool parallel = SelfBuildValues.size() == std::size_t(n);
  for (int i = 0; i < n; ++i) {
    const Point3D a = SceneFromTopic(Value(SelfBuildX1, i, 0, parallel), Value(SelfBuildY1, i, 1, parallel),
                                     Value(SelfBuildZ1, i, 2, parallel), k);
    const Point3D b = lines ? SceneFromTopic(Value(SelfBuildX2, i, 3, parallel), Value(SelfBuildY2, i, 4, parallel),
                                             Value(SelfBuildZ2, i, 5, parallel), k)
                            : a;
    TSegment3D& s = SelfBuildSegs[std::size_t(i)];
    s.X1 = a.X;
    s.Y1 = a.Y;
    s.Z1 = a.Z;
    s.X2 = b.X;
    s.Y2 = b.Y;
    s.Z2 = b.Z;
  }
  FinishSceneBuild(SelfBuildSegs, High(SelfBuildSegs), Box);
}

void BuildSelfBuildScene(PaintBox& Box) { BuildSelfBuildScene(Box, LinesShown()); }

void InstallSelfBuildScenes() {
  RegisterSceneRow(107, SelfBuildSceneRow());
  RegisterSceneRow(108, SelfBuildSceneRow());
}

}  // namespace kv
