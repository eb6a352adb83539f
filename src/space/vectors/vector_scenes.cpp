// The viewer's scenes of the vector chain: the arrows from the origin (1) or from a start point (2), and
// the auxiliary boxes while the window's "Show auxiliary lines" is checked.
#include <algorithm>
#include <span>

#include "core/install_once.h"
#include "core/window_keys.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_query.h"
#include "graph3d/vector_builders.h"
#include "space/vectors/vector_addition_window.h"

namespace kv {

namespace {

bool AuxiliaryLines() { return SceneTopicChecked(kSpaceVectorAdditionWindow.ObjectName(), QStringLiteral("Chb_Rahmen")); }

// The arrow renderer walks 4N + 4 records of what it is given; the plain chain of a start point holds
// 101 records, and no more of it are given, however many points the chain has.
constexpr std::size_t kOriginChainRecords = 101;

void DrawChain(Canvas& c, SegmentArray& arrows) {
  if (!TopicOpen(kSpaceVectorAdditionWindow.ObjectName())) return;
  const int points = int(ChainPointsX.size());
  std::span<TSegment3D> walked(arrows);
  if (&arrows == &VectorChainOriginSegs) walked = walked.first(std::min(walked.size(), kOriginChainRecords));
  DrawVectorArrows(c, ObjectColour[1], walked, int(walked.size()) - 1, points);
  if (AuxiliaryLines())
    DrawVectorAuxLines(c, ObjectColour[1], VectorAuxSegs, High(VectorAuxSegs), ChainPointsX, ChainPointsY,
                       ChainPointsZ);
}

SceneRow ChainRow(void (*build)(PaintBox&), SegmentArray& arrows) {
  SceneRow row;
  row.Build = [build](PaintBox& box) {
    build(box);
    if (AuxiliaryLines()) BuildVectorAuxLines(box);
  };
  row.Draw = [&arrows](Canvas& c) { DrawChain(c, arrows); };
  row.GeneralMotion = [&arrows](MotionArrays& moved) {
    moved.Add(arrows);
    if (AuxiliaryLines()) moved.Add(VectorAuxSegs);
  };
  row.GeneralCycle = [&arrows](Canvas& c) { DrawChain(c, arrows); };
  return row;
}

}  // namespace

void InstallVectorChainScenes() {
  if (!FirstRowsInstall(QStringLiteral("vector chain scenes"))) return;
  RegisterSceneRow(1, ChainRow(BuildVectorChain, VectorChainSegs));
  RegisterSceneRow(2, ChainRow(BuildVectorChainOrigin, VectorChainOriginSegs));
}

}  // namespace kv
