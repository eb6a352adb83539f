#include "graph3d/parametric_surfaces.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph3d/caption_painter.h"
#include "graph3d/cube_clip.h"
#include "graph3d/frame_builders.h"
#include "graph3d/grid_step.h"
#include "graph3d/scene_table.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace param_surface_detail {

constexpr int kParamSurfaceScene = 306;
const QString kForm = kParametricSurfaceWindow.ObjectName();

// The term with its stand-alone Y written as K, so that the row's v value goes in as the parameter.
QString WithRowParameter(const QString& term) {
  QString current = term;
  for (;;) {
    const QString next = SubstituteVariableOnce(QStringLiteral("Y"), current, QStringLiteral("K"));
    if (next == current) return current;
    current = next;
  }
}

// One row of nodes: the three coordinates as evaluated, and the nodes as points with whether each is
// defined.
struct NodeRow {
  std::vector<Extended> x, y, z;
  std::vector<std::uint8_t> ux, uy, uz;
  std::vector<ClipPoint> points;
  std::vector<std::uint8_t> defined;
  explicit NodeRow(std::size_t n) : x(n), y(n), z(n), ux(n), uy(n), uz(n), points(n), defined(n) {}
  void Finish() {
    for (std::size_t j = 0; j < points.size(); ++j) {
      const ClipPoint p{double(x[j]), double(y[j]), double(z[j])};
      points[j] = p;
      defined[j] = !ux[j] && !uy[j] && !uz[j] && std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
    }
  }
};

// Whether the piece from p0 to p1 spans a pole or a gap of the surface rather than following it: its
// middle m is undefined, or on some axis lies beyond both ends where an end or m is out of the cube (1/U
// between two grid lines; 1/(U-0.24), whose piece would climb to the top face where the surface falls).
bool BridgesGap(const ClipPoint& p0, const ClipPoint& p1, const ClipPoint& m, bool defined, double S, double L) {
  if (!defined) return true;
  const auto out = [S, L](double c) { return !(std::fabs(c * S) <= L); };
  for (int axis = 0; axis < 3; ++axis) {
    const double a = clip_detail::Coord(p0, axis), b = clip_detail::Coord(p1, axis), c = clip_detail::Coord(m, axis);
    if (c >= std::min(a, b) && c <= std::max(a, b)) continue;
    if (out(a) || out(b) || out(c)) return true;
  }
  return false;
}

}  // namespace param_surface_detail

int ParamSurfaceIntervals(int Resolution) {
  switch (Resolution) {
    case 2: return 31;
    case 3: return 41;
    default: return 21;
  }
}

Extended ParamSurfaceValueAsEntered(Extended V) {
  QString text = ShortText(V, 15);
  if (text.contains(QStringLiteral("E-"))) return 0;
  text.replace(DecimalSeparatorChar(), u'.');
  const QByteArray bytes = text.toLatin1();
  char* end = nullptr;
  const long double value = std::strtold(bytes.constData(), &end);
  return (end && *end == '\0') ? Extended(value) : V;
}

ParamSurfaceStats BuildParamSurface(const ParamSurfaceInput& Input, PaintBox& Box) {
  ParamSurfaceStats stats;
  BeginSceneBuild();
  const int N = Input.N > 0 ? Input.N : 21;
  const Extended U = Input.RangeU, V = Input.RangeV;
  CubeHalfSize = double(U > V ? U : V);
  ApplyScaleRules();
  const double L = ShrinkForRotation ? std::numbers::sqrt2 : 2.0;
  const double S = PointScale;
  BracketCountValid = 0;
  RadianMode = 1;
  stats.StepV = WidenedGridStep(2 * V, N);
  stats.StepU = WidenedGridStep(2 * U, N);

  SegmentArray& segs = ParamSurfaceSegs;
  // Room for every piece and the spare record; every record below the cursor is written whole.
  const std::size_t room = std::size_t(2 * N * (N + 1) + 1);
  if (segs.size() < room) segs.resize(room);
  int cursor = 0;
  ClipState clip;
  const auto store = [&](const ClipPoint& a, const ClipPoint& b) {
    segs[std::size_t(cursor++)] = TSegment3D{a.Y * S, a.Z * S, -a.X * S, b.Y * S, b.Z * S, -b.X * S};
  };
  const auto piece = [&](const ClipPoint& a, const ClipPoint& b) {
    ++stats.Pieces;
    ClipPieceToCube(a, b, S, L, Input.Extent, clip, store);
  };

  const std::size_t n = std::size_t(N) + 1;
  std::vector<Extended> us(n);
  us[0] = -U;
  for (std::size_t j = 1; j < n; ++j) us[j] = us[j - 1] + stats.StepU;
  stats.LastU = us[n - 1];
  const QString tx = param_surface_detail::WithRowParameter(Input.TermX), ty = param_surface_detail::WithRowParameter(Input.TermY),
                tz = param_surface_detail::WithRowParameter(Input.TermZ);
  // The columns halfway between: middle[j] lies between us[j - 1] and us[j].
  std::vector<Extended> middle(n);
  middle[0] = us[0];
  for (std::size_t j = 1; j < n; ++j) middle[j] = (us[j - 1] + us[j]) / 2;
  param_surface_detail::NodeRow previous(n), current(n), along(n), across(n);
  const auto evaluate = [&](Extended row, std::span<const Extended> columns, param_surface_detail::NodeRow& r) {
    const Extended k = ParamSurfaceValueAsEntered(row);
    EvaluateFormulaMany(tx, k, columns, r.x, r.ux);
    EvaluateFormulaMany(ty, k, columns, r.y, r.uy);
    EvaluateFormulaMany(tz, k, columns, r.z, r.uz);
    r.Finish();
  };
  Extended v = -V;
  for (int i = 0; i < N; ++i) {
    if (i > 0) v += stats.StepV;
    evaluate(v, us, current);
    evaluate(v, middle, along);
    if (i > 0) evaluate(v - stats.StepV / 2, us, across);
    for (std::size_t j = 0; j < n; ++j) {
      // A piece with an undefined end is not drawn: the line breaks there; so is a piece across a pole.
      if (!current.defined[j]) continue;
      if (j > 0 && current.defined[j - 1] &&
          !param_surface_detail::BridgesGap(current.points[j - 1], current.points[j], along.points[j],
                                            along.defined[j], S, L))
        piece(current.points[j - 1], current.points[j]);
      if (i > 0 && j > 0 && j + 1 < n && previous.defined[j] &&
          !param_surface_detail::BridgesGap(previous.points[j], current.points[j], across.points[j],
                                            across.defined[j], S, L))
        piece(previous.points[j], current.points[j]);
    }
    std::swap(previous, current);
  }
  SegmentCursor = cursor;
  stats.Segments = cursor;
  segs.resize(std::size_t(cursor) + 1);
  segs.back() = TSegment3D{};
  FinishSceneBuild(segs, High(segs), Box);
  return stats;
}

// ---- The scene row ---------------------------------------------------------------------------------

namespace param_surface_detail {

int SelectedResolution() {
  if (SceneTopicChecked(kForm, QStringLiteral("Rb_3"))) return 3;
  if (SceneTopicChecked(kForm, QStringLiteral("Rb_2"))) return 2;
  return 1;
}

void BuildScene(PaintBox& box) {
  ParamSurfaceInput in;
  in.TermX = ParamSurfaceTermX;
  in.TermY = ParamSurfaceTermY;
  in.TermZ = ParamSurfaceTermZ;
  in.RangeU = ParamSurfaceRangeU;
  in.RangeV = ParamSurfaceRangeV;
  in.Extent = ParamSurfaceExtent;
  in.N = ParamSurfaceIntervals(SelectedResolution());
  BuildParamSurface(in, box);
}

void DrawScene(Canvas& c) { DrawSceneSegments(c, ObjectColour[1], ParamSurfaceSegs, High(ParamSurfaceSegs)); }

void AddMotionArrays(MotionArrays& arrays) { arrays.Add(ParamSurfaceSegs); }

LegendStep WriteLegend(LegendWriter& w) {
  if (!TopicOpen(kForm)) return LegendStep::Continue;
  const auto text = [](const char* control) { return LabelText(Topics().Text(kForm, QString::fromLatin1(control))); };
  w.Aligned({{210, "X = X(U,V) = " + text("Ed_X"), ObjectColour[1]},
             {225, "Y = Y(U,V) = " + text("Ed_Y"), ObjectColour[1]},
             {240, "Z = Z(U,V) = " + text("Ed_z"), ObjectColour[1]}});
  return LegendStep::Continue;
}

}  // namespace param_surface_detail

void InstallParamSurfaceScene() {
  SceneRow row;
  namespace d = param_surface_detail;
  row.Build = d::BuildScene;
  row.Draw = d::DrawScene;
  row.SurfaceMotion = d::AddMotionArrays;
  row.SurfaceRelative = d::AddMotionArrays;
  row.SurfaceCycle = d::DrawScene;
  RegisterSceneRow(d::kParamSurfaceScene, std::move(row));
  RegisterLegendCheck({11, d::WriteLegend});
}

}  // namespace kv
