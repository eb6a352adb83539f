#include "graph3d/scene_table.h"

#include <QHash>

#include "core/canvas_helpers.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/explicit_surfaces.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/frame_builders.h"
#include "graph3d/implicit_lattice.h"
#include "graph3d/object_renderers.h"
#include "graph3d/parametric_surfaces.h"
#include "graph3d/quadric_surfaces.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/segment_store.h"
#include "graph3d/solids_of_revolution.h"
#include "graph3d/space_curves.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

QHash<int, SceneRow>& SceneRows() {
  static QHash<int, SceneRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

bool RowAsks(const std::function<bool()>& test) { return test && test(); }

void DrawSceneFrame(Canvas& c) {
  if (!FrameVisible) return;
  if (FrameMode == 1 || FrameMode == 3) {
    WallsPass = FrameMode == 3;
    DrawSceneSegments(c, FrameColour, BackWallSegs, High(BackWallSegs));
    WallsPass = 0;
  } else if (FrameMode == 2) {
    DrawSceneSegments(c, FrameColour, CubeFrameSegs, High(CubeFrameSegs));
  }
}

void DrawSolidSceneFrame(Canvas& c) {
  FrameDrawPhase = 0;
  if (FrameVisible) {
    if (FrameMode == 1 || FrameMode == 3) {
      WallsPass = 1;
      DrawSolidScene(c, FrameMode == 1 ? FrameColour : FrameColour2, BackWallSegs, High(BackWallSegs));
      WallsPass = 0;
    } else if (FrameMode == 2) {
      DrawSolidScene(c, FrameColour, CubeFrameSegs, High(CubeFrameSegs));
    }
  }
  FrameDrawPhase = 1;
}

void DrawSceneAxes(Canvas& c) {
  if (ShowAxes) DrawSceneSegments(c, AxisColour, AxisSegs, High(AxisSegs));
}

}  // namespace

void DrawMainAxes(Canvas& c, int w, int h) {
  const int cx = HalfRounded(w), cy = HalfRounded(h);
  c.Pen.Color = clRed;
  c.Pen.Style = GdiPenStyle::Solid;
  c.FontColor = clRed;
  c.Brush.Style = GdiBrushStyle::Clear;
  const auto line = [&](int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  line(0, cy, w, cy);
  SceneTextOut(c, 10, cy - 25, "-Y");
  SceneTextOut(c, w - 25, cy - 25, "Y");
  line(0, cy, 10, cy + 5);
  line(0, cy, 10, cy - 5);
  line(w, cy, w - 10, cy + 5);
  line(w, cy, w - 10, cy - 5);
  line(cx, 0, cx, 2 * cy);
  line(cx, 0, cx + 5, 10);
  line(cx, 0, cx - 5, 10);
  line(cx, h, cx - 5, h - 10);
  line(cx, h, cx + 5, h - 10);
  SceneTextOut(c, cx + 10, h - 25, "-Z");
  SceneTextOut(c, cx + 10, 10, "Z");
}

void RegisterSceneRow(int Code, SceneRow Row) { SceneRows()[Code] = std::move(Row); }

const SceneRow& SceneRowOf(int Code) {
  static const SceneRow none;
  const auto found = SceneRows().constFind(Code);
  return found == SceneRows().constEnd() ? none : *found;
}

void BuildScenePicture(PaintBox& Box, bool RebuildScene) {
  const SceneRow& row = SceneRowOf(SceneCode);
  BuildCoordinateBox(Box);
  BuildCubeFrame(Box);
  if (row.IntegralAxes)
    BuildAxesIntegral(Box);
  else
    BuildAxes(Box);
  if (row.Build && (RebuildScene || row.AlwaysBuild)) row.Build(Box);
}

void PrepareSceneCanvas(Canvas& c) {
  c.Font = QFont(QStringLiteral("MS Sans Serif"));
  SetFontPoints(c.Font, 8);
  c.TransparentText = true;
}

void DrawScenePicture(QImage& Bitmap, bool FirstPicture, bool StartView) {
  if (Bitmap.isNull()) return;
  const SceneRow row = SceneRowOf(SceneCode);
  Bitmap.fill(Qt::white);
  GradientFill(Bitmap, BackgroundColour[1], BackgroundColour[2]);
  Canvas c(&Bitmap);
  PrepareSceneCanvas(c);
  DropPendingScaleTexts();
  if (RowAsks(row.SolidFrame)) DrawSolidSceneFrame(c);
  if (!row.OwnFrame) DrawSceneFrame(c);
  if (FirstPicture && row.FirstPicture) row.FirstPicture(StartView);
  // A scene that changes its frame in the first picture draws the frame after the change.
  if (row.OwnFrame) DrawSceneFrame(c);
  FrameDrawPhase = 0;
  DrawSceneAxes(c);
  FrameDrawPhase = 1;
  if (row.Draw) row.Draw(c);
  if (RowAsks(row.AxesAfter)) DrawSceneAxes(c);
  if (ShowMainAxes) DrawMainAxes(c, Bitmap.width(), Bitmap.height());
  WritePendingScaleTexts(c);
}

void InstallGraph3dEngine() {
  InstallIntegralFillRow();
  InstallRotationParaboloid();
  InstallSolidsOfRevolution();
  InstallExplicitSurfaceScene();
  InstallImplicitFunctionScene();
  InstallParamSurfaceScene();
  InstallParamCurveScene();
  InstallQuadricScene();
  RegisterFillRow({10, [] { return TopicOpen(kSpaceLatticeWindow.objectName); },
                   [](Canvas& c, TColor, std::span<TSegment3D>, int) {
                     DrawLattice(c, ObjectColour[1], LatticeSegs, High(LatticeSegs));
                   }});
  // The regular polyhedra window: the solid chosen in its radio group, by its own array.
  RegisterFillRow({11, [] { return TopicOpen(kRegularPolyhedraWindow.objectName); }, [](Canvas& c, TColor colour, std::span<TSegment3D>, int) {
                     const int kind = Topics().ItemIndex(kRegularPolyhedraWindow.ObjectName(), QStringLiteral("Rg_Auswahl"));
                     SegmentArray* const arrays[5] = {&TetrahedronSegs, &OctahedronSegs, &HexahedronSegs,
                                                      &IcosahedronSegs, &DodecahedronSegs};
                     if (kind < 0 || kind > 4) return;
                     SegmentArray& segs = *arrays[kind];
                     DrawRegularPolyhedron(c, colour, segs, High(segs), kind);
                   }});
}

}  // namespace kv
