#include "polyhedra/polyhedron_scene.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/object_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"
#include "polyhedra/platonic_solids.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedron_faces.h"
#include "polyhedra/polyhedron_vertices.h"
#include "polyhedra/space_lattices.h"

namespace kv {

namespace {

bool PolyhedronWindowOpen() {
  return TopicFormExists(kArchimedeanSolidsWindow.ClassName()) || TopicFormExists(kSpecialPolyhedraWindow.ClassName());
}

void DrawPolyhedronScene(Canvas& c) {
  DrawSolidScene(c, ObjectColour[1], PolyhedronVertexSegs, High(PolyhedronVertexSegs));
}

bool SpaceGridWindowOpen() { return TopicFormExists(kSpaceLatticeWindow.ClassName()); }

void DrawSpaceGridScene(Canvas& c) { DrawSolidScene(c, ObjectColour[1], LatticeSegs, High(LatticeSegs)); }

void InstallSpaceGridScene() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    BuildLattice(box, SelectedSolidIndex, LatticeListingOnly != 0, PanelBar1Position);
  };
  row.Draw = DrawSpaceGridScene;
  row.SolidFrame = SpaceGridWindowOpen;
  row.AxesAfter = SpaceGridWindowOpen;
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(LatticeSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(LatticeSegs); };
  row.GeneralCycle = DrawSpaceGridScene;
  row.CycleFilledSolid = [] { return true; };
  RegisterSceneRow(kSpaceGridScene, std::move(row));
}

// What the regular polyhedra window chooses: with "Fill polyhedron" the one solid of its radio group,
// otherwise each solid whose box under "Show together:" is checked.
bool RegularSolidFilled() { return Topics().Checked(kRegularPolyhedraWindow.ObjectName(), QStringLiteral("Chb_Fuellen")); }

std::vector<int> ChosenRegularSolids() {
  std::vector<int> kinds;
  if (RegularSolidFilled()) {
    const int kind = Topics().ItemIndex(kRegularPolyhedraWindow.ObjectName(), QStringLiteral("Rg_Auswahl"));
    if (kind >= 0 && kind < kPlatonicSolidCount) kinds.push_back(kind);
    return kinds;
  }
  for (int kind = 0; kind < kPlatonicSolidCount; ++kind)
    if (Topics().Checked(kRegularPolyhedraWindow.ObjectName(), QStringLiteral("Chb_%1").arg(kind + 1))) kinds.push_back(kind);
  return kinds;
}

void DrawRegularSolids(Canvas& c) {
  const bool filled = RegularSolidFilled();
  for (int kind : ChosenRegularSolids()) {
    SegmentArray& segs = PlatonicSegs(kind);
    const TColor colour = ObjectColour[std::size_t(kind + 1)];
    if (filled)
      DrawSolidScene(c, colour, segs, High(segs));
    else
      DrawSegmentList(c, colour, segs, High(segs));
  }
}

void AddRegularSolids(MotionArrays& arrays) {
  for (int kind : ChosenRegularSolids()) arrays.Add(PlatonicSegs(kind));
}

void InstallRegularPolyhedronScene() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    for (int kind : ChosenRegularSolids()) BuildPlatonicSolid(box, kind);
  };
  row.Draw = DrawRegularSolids;
  row.SolidFrame = RegularSolidFilled;
  row.AxesAfter = RegularSolidFilled;
  row.GeneralMotion = AddRegularSolids;
  row.GeneralRelative = AddRegularSolids;
  row.GeneralCycle = DrawRegularSolids;
  row.CycleFilledSolid = RegularSolidFilled;
  row.CycleWithoutPlainPass = RegularSolidFilled;
  RegisterSceneRow(kRegularPolyhedronScene, std::move(row));
}

}  // namespace

void InstallPolyhedronScenes() {
  InstallSpaceGridScene();
  InstallRegularPolyhedronScene();
  SceneRow row;
  row.Build = [](PaintBox& box) { BuildPolyhedronVertices(box); };
  row.Draw = DrawPolyhedronScene;
  row.SolidFrame = PolyhedronWindowOpen;
  row.AxesAfter = PolyhedronWindowOpen;
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(PolyhedronVertexSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(PolyhedronVertexSegs); };
  row.GeneralCycle = DrawPolyhedronScene;
  row.CycleFilledSolid = [] { return true; };
  RegisterSceneRow(kPolyhedronScene, std::move(row));
  const auto paint = [](Canvas& c, TColor colour, std::span<TSegment3D> segs, int high) {
    PaintPolyhedronFaces(c, colour, segs, high);
  };
  RegisterFillRow({7, [] { return TopicFormExists(kSpecialPolyhedraWindow.ClassName()); }, paint});
  RegisterFillRow({9, [] { return TopicFormExists(kArchimedeanSolidsWindow.ClassName()); }, paint});
}

}  // namespace kv
