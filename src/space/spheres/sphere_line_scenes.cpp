#include "space/spheres/sphere_line_scenes.h"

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

const QString kLineWindow = kSphereLineWindow.ObjectName();

bool LineWindowOpen() { return TopicOpen(kLineWindow); }

bool LineWindowChecked(const char* box) { return SceneTopicChecked(kLineWindow, QString::fromLatin1(box)); }

void DrawSphereLineScene(Canvas& c) {
  if (LineWindowChecked("Chb_Fuellen")) {
    DrawSolidScene(c, ObjectColour[1], SphereSegs, High(SphereSegs));
    DrawSceneSegments(c, ObjectColour[2], LineSegs, High(LineSegs));
    return;
  }
  if (SphereLineValid) DrawPointMarks(c, 2, ObjectColour[2], LinePointSegs, 2);
  DrawSceneSegments(c, ObjectColour[2], LineSegs, High(LineSegs));
  DrawSceneSegments(c, ObjectColour[1], SphereSegs, High(SphereSegs));
  if (LineWindowChecked("Chb_Punkte")) DrawPointMarks(c, 4, ObjectColour[3], SpherePointSegs, High(SpherePointSegs));
}

// The filled sphere with its mesh lines, the intersection points and the four points over it.
void FillSphereLine(Canvas& c) {
  DrawSolidMesh(c, ObjectColour[1], SphereSegs, High(SphereSegs), 10);
  if (SphereLineValid) DrawPointMarks(c, 2, ObjectColour[2], LinePointSegs, 2);
  if (LineWindowChecked("Chb_Punkte")) DrawPointMarks(c, 4, ObjectColour[3], SpherePointSegs, High(SpherePointSegs));
}

SceneRow SphereLineSceneRow() {
  SceneRow row;
  row.Build = [](PaintBox& box) {
    if (SphereLineValid) BuildLinePoints(box);
    BuildLine(box, SpaceClippedLines());
    BuildSphere(box, SphereOfLineWindow());
    if (LineWindowChecked("Chb_Punkte")) BuildSpherePoints(box, SphereFourPoints, false);
  };
  row.Draw = DrawSphereLineScene;
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [](MotionArrays& arrays) {
    arrays.Add(LineSegs);
    if (SphereLineValid) arrays.Add(LinePointSegs, 2);
    arrays.Add(SphereSegs);
    if (LineWindowChecked("Chb_Punkte")) arrays.Add(SpherePointSegs);
  };
  row.GeneralCycle = DrawSphereLineScene;
  return row;
}

// The line of the window's checked form, as two of its points; none when a field is no number.
std::optional<std::array<double, 6>> LineOfWindow() {
  const bool twoPoint = LineWindowChecked("Chb_2P");
  if (!twoPoint && !LineWindowChecked("Chb_PR")) return std::nullopt;
  static const char* const kTwoPoint[6] = {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ", "Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"};
  std::array<double, 6> v{};
  for (int i = 0; i < 6; ++i) {
    const QString field = twoPoint ? QString::fromLatin1(kTwoPoint[i]) : QStringLiteral("Ed_Eb_Norm_%1").arg(i + 1);
    const std::optional<double> n = NumberFromText(StripBlanks(Topics().Text(kLineWindow, field)));
    if (!n) return std::nullopt;
    v[std::size_t(i)] = *n;
  }
  if (!twoPoint)
    for (int i = 0; i < 3; ++i) v[std::size_t(i + 3)] += v[std::size_t(i)];
  return v;
}

void ReclipSphereLine() {
  if (!LineWindowOpen()) return;
  const std::optional<std::array<double, 6>> line = LineOfWindow();
  if (!line) return;
  const auto& a = *line;
  const double x[] = {a[0], a[3]}, y[] = {a[1], a[4]}, z[] = {a[2], a[5]};
  ClipLinesToCube(true, true, 1, x, y, z);
}

}  // namespace

SphereParams SphereOfLineWindow() {
  if (!LineWindowOpen()) return {};
  return {SphereLineCentre[0], SphereLineCentre[1], SphereLineCentre[2], SphereLineRadius};
}

void InstallSphereLineScenes() {
  if (!FirstRowsInstall(QStringLiteral("sphere line scenes"))) return;
  RegisterSceneRow(104, SphereLineSceneRow());
  RegisterLegendCheck({5, [](LegendWriter& w) {
                         if (LineWindowOpen()) DrawDetailBlock(w, DetailKind::dkLineSphere);
                         return LegendStep::Continue;
                       }});
  RegisterFillRow({3, LineWindowOpen, [](Canvas& c, TColor, std::span<TSegment3D>, int) { FillSphereLine(c); }, false});
  RegisterRangeClipRow(ReclipSphereLine);
}

}  // namespace kv
