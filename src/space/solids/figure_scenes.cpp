#include "space/solids/figure_scenes.h"

#include "core/install_once.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/figure_builders.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/line_plane_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"
#include "space/solids/solid_state.h"

namespace kv {

namespace {

const QString kFigureWindow = kTrianglePyramidWindow.ObjectName();

bool FigureFillAreas() { return SceneTopicChecked(kFigureWindow, QStringLiteral("Chb_Fuellen")); }

SegmentArray& FigureSceneArray(int code) {
  switch (code) {
    case 4: return PyramidSegs;
    case 300: return SegmentSceneSegs;
    case 301:
    case 302: return ParallelepipedSegs;
    default: return TriangleSegs;
  }
}

// The unfilled pyramid takes the second object colour, every other figure the first.
TColor FigureUnfilledColour(int code) { return code == 4 ? ObjectColour[2] : ObjectColour[1]; }

SceneRow FigureRow(int code) {
  SceneRow row;
  row.Build = code == 4 ? BuildPyramid : BuildTriangleScene;
  row.Draw = [code](Canvas& c) {
    SegmentArray& segs = FigureSceneArray(code);
    DrawTrianglePyramid(c, FigureUnfilledColour(code), segs, High(segs));
  };
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [code](MotionArrays& arrays) { arrays.Add(FigureSceneArray(code)); };
  row.CycleFilledSolid = FigureFillAreas;
  row.GeneralCycle = [code](Canvas& c) {
    SegmentArray& segs = FigureSceneArray(code);
    if (code != 300 && FigureFillAreas())
      DrawSolidScene(c, ObjectColour[1], segs, High(segs));
    else
      DrawTrianglePyramid(c, FigureUnfilledColour(code), segs, High(segs));
  };
  return row;
}

void DrawFilledFigure(Canvas& c) {
  const int code = SceneCode;
  if (code == 3 || code == 4 || code == 301 || code == 302) {
    SegmentArray& segs = FigureSceneArray(code);
    DrawTrianglePyramid(c, FigureUnfilledColour(code), segs, High(segs));
  }
}

LegendStep WriteFigureLegend(LegendWriter& w) {
  if (!TopicOpen(kFigureWindow)) return LegendStep::Continue;
  Canvas& c = w.canvas();
  c.FontColor = clWhite;
  for (int i = 0; i < SolidLegendLines.size(); ++i) SceneTextOut(c, 10, 25 + 15 * i, SolidLegendLines[i]);
  return LegendStep::Continue;
}

}  // namespace

void InstallSpaceFigureScenes() {
  if (!FirstRowsInstall(QStringLiteral("space figure scenes"))) return;
  for (int code : {3, 4, 300, 301, 302}) RegisterSceneRow(code, FigureRow(code));
  RegisterFillRow({6, [] { return TopicOpen(kFigureWindow); },
                   [](Canvas& c, TColor, std::span<TSegment3D>, int) { DrawFilledFigure(c); }, false});
  RegisterLegendCheck({8, WriteFigureLegend});
}

}  // namespace kv
