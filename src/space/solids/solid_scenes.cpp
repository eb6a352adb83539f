// The scene row of the solids window's 3D picture and its row of the fill dispatch.
#include "space/solids/solid_scenes.h"

#include "core/install_once.h"
#include "core/window_keys.h"
#include "graph3d/curved_solid_builder.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/scene_table.h"
#include "graph3d/solid_mesh_renderer.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

bool FillVolume() { return SceneTopicChecked(kCurvedSolidsWindow.ObjectName(), QStringLiteral("Chb_Fuellen")); }

void DrawCurvedSolidMesh(Canvas& c) {
  const int kind = CurvedSolidMeshKind(CurvedSolidSelectionOfWindow());
  if (kind < 0) return;
  DrawSolidMesh(c, ObjectColour[1], SolidSegs, High(SolidSegs), kind);
}

void DrawCurvedSolid(Canvas& c) {
  if (FillVolume())
    DrawCurvedSolidMesh(c);
  else
    DrawSceneSegments(c, ObjectColour[1], SolidSegs, High(SolidSegs));
}

SceneRow CurvedSolidRow() {
  SceneRow row;
  row.Build = BuildCurvedSolid;
  row.Draw = DrawCurvedSolid;
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(SolidSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(SolidSegs); };
  row.GeneralCycle = [](Canvas& c) {
    if (FillVolume())
      DrawSolidScene(c, ObjectColour[1], SolidSegs, High(SolidSegs));
    else
      DrawSceneSegments(c, ObjectColour[1], SolidSegs, High(SolidSegs));
  };
  return row;
}

}  // namespace

void InstallCurvedSolidScenes() {
  if (!FirstRowsInstall(QStringLiteral("curved solid scenes"))) return;
  RegisterSceneRow(109, CurvedSolidRow());
  RegisterFillRow({5, [] { return TopicOpen(kCurvedSolidsWindow.ObjectName()); },
                   [](Canvas& c, TColor, std::span<TSegment3D>, int) { DrawCurvedSolidMesh(c); }, false});
}

}  // namespace kv
