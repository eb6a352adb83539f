// Speed of the 3D engine at 1920 x 1080: an explicit surface z = f(x, y) on a grid of 101 x 101 nodes
// (20,200 segments, 10,000 quadrilaterals) inside the frame in mode 3 (filled walls, grid, scale
// texts) with the axes. Times one redraw as lines, one redraw with the faces filled, one rotation step
// of every array and one motion cycle, each beside a naive drawing with one QPainter call per segment
// or face that projects in double without clipping; prints ms per case and the ratios ours/naive.
// Also times the viewer's cycle picture of the rotation paraboloid, one motion cycle of the solids of
// revolution (scene 100) at "Very fine", and the build of an explicit surface of scene 101 on 101 x 101
// nodes beside the bare evaluation of its heights and beside the build that writes every row value into
// the formula text and evaluates node by node, and the redraw of that scene; and the build of the
// torus of scene 306 at "Fine" beside the bare evaluation of its three components over the same nodes;
// and one repaint of the filled surface view at N = 80, and the implicit function lattice at "Very fine"
// beside the build that writes every row value into the formula text.
// and one redraw of the polyhedron scene 112, filled and as a lattice model.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench_reference.h"
#include "core/canvas_helpers.h"
#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/topic_forms.h"
#include "graph3d/caption_painter.h"
#include "graph3d/curved_solid_builder.h"
#include "graph3d/detail_blocks.h"
#include "graph3d/explicit_surfaces.h"
#include "graph3d/filled_surface_grid.h"
#include "graph3d/frame_builders.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/implicit_lattice.h"
#include "graph3d/object_renderers.h"
#include "graph3d/parametric_surfaces.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/solid_mesh_renderer.h"
#include "graph3d/solids_of_revolution.h"
#include "graph3d/surface_plot.h"
#include "graph3d/topic_query.h"
#include "graph3d/viewer_model.h"
#include "graph3d/wireframe_renderer.h"
#include "polyhedra/polyhedron_scene.h"

namespace {

using namespace kv;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kNodes = 101;
constexpr int kBenchScene = 9001;
const QString kSurface = "SIN(X)*COS(K)";

PaintBox box{kWidth, kHeight};
QImage picture(kWidth, kHeight, QImage::Format_RGB32);
bool filledFaces = false;
FaceSense visibleSense = FaceSense::Positive;

// Record of the segment from node (i, j) to node (i, j + 1).
int RowRecord(int i, int j) { return i * (kNodes - 1) + j; }

void BuildSurface(PaintBox& paintBox) {
  BeginSceneBuild();
  const double range = 3;
  const double k = 2 / range;
  SizeSceneArray(SurfaceFineSegs, 2 * kNodes * (kNodes - 1) + 1);
  std::vector<double> z(std::size_t(kNodes * kNodes));
  const auto at = [](int i) { return -3 + 6.0 * i / (kNodes - 1); };
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j) z[std::size_t(i * kNodes + j)] = double(EvaluateFormula(kSurface, at(j), at(i)));
  // Topic (X, Y, Z) enters the scene as (Y, Z, -X) times k.
  const auto node = [&](int i, int j) {
    return std::array<double, 3>{at(j) * k, z[std::size_t(i * kNodes + j)] * k, -at(i) * k};
  };
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j + 1 < kNodes; ++j) {
      const auto a = node(i, j), b = node(i, j + 1);
      AddSegment(SurfaceFineSegs, a[0], a[1], a[2], b[0], b[1], b[2]);
    }
  for (int j = 0; j < kNodes; ++j)
    for (int i = 0; i + 1 < kNodes; ++i) {
      const auto a = node(i, j), b = node(i + 1, j);
      AddSegment(SurfaceFineSegs, a[0], a[1], a[2], b[0], b[1], b[2]);
    }
  FinishSceneBuild(SurfaceFineSegs, High(SurfaceFineSegs), paintBox);
}

std::array<Point3D, 4> FaceCorners(int i, int j) {
  const TSegment3D& a = SurfaceFineSegs[std::size_t(RowRecord(i, j))];
  const TSegment3D& b = SurfaceFineSegs[std::size_t(RowRecord(i + 1, j))];
  return {FirstEnd(a), SecondEnd(a), SecondEnd(b), FirstEnd(b)};
}

void DrawSurface(Canvas& c) {
  if (!filledFaces) {
    DrawSceneSegments(c, ObjectColour[1], SurfaceFineSegs, High(SurfaceFineSegs));
    return;
  }
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Pen.Color = FillLineColour;
  for (int i = 0; i + 1 < kNodes; ++i)
    for (int j = 0; j + 1 < kNodes; ++j)
      if (!DrawFacingFace(c, FaceCorners(i, j), visibleSense, FillColour)) return;
}

std::array<std::span<TSegment3D>, 4> PictureArrays() {
  return {BackWallSegs, CubeFrameSegs, AxisSegs, SurfaceFineSegs};
}
std::array<int, 4> PictureHighs() {
  return {High(BackWallSegs), High(CubeFrameSegs), High(AxisSegs), High(SurfaceFineSegs)};
}

void ResetView();

void SetUpScene() {
  RadianMode = 1;
  SceneRow row;
  row.Build = BuildSurface;
  row.Draw = DrawSurface;
  RegisterSceneRow(kBenchScene, row);
  SceneCode = kBenchScene;
  FrameMode = 3;
  FrameVisible = 1;
  ShowAxes = 1;
  ShowScaleText = 1;
  CoordRange = 3;
  BackgroundColour = {0, 0x400000, 0x000000};
  FrameColour = FrameColour2 = clSilver;
  FrameFillColour = clGray;
  AxisColour = clAqua;
  TextColour = clWhite;
  ObjectColour = {0, clYellow, clRed, clLime, clBlue, clFuchsia, clTeal};
  FillColour = clRed;
  FillLineColour = clYellow;
  AngleStepDivisor = 1;
  ResetView();
}

// Every case starts from the same picture: built afresh, then turned to a view from above and aside.
void ResetView() {
  BuildScenePicture(box, true);
  // A view from above and aside, as after a few motion steps.
  const auto arrays = PictureArrays();
  const auto highs = PictureHighs();
  for (int i = 0; i < 12; ++i) RotatePicture(arrays, highs, -1, 0, 0);
  for (int i = 0; i < 10; ++i) RotatePicture(arrays, highs, 0, 1, 0);
  // The faces are drawn from the side the viewer sees of the middle one.
  const auto middle = FaceCorners(kNodes / 2, kNodes / 2);
  qint32 x[3], y[3];
  for (int k = 0; k < 3; ++k) ProjectPoint(middle[std::size_t(k)].X, middle[std::size_t(k)].Y, middle[std::size_t(k)].Z, x[k], y[k]);
  visibleSense = SignedArea(x[0], y[0], x[1], y[1], x[2], y[2]) > 0 ? FaceSense::Positive : FaceSense::Negative;
}

// The naive picture: the same content with one QPainter call per segment or face, projected in double.
QPointF NaiveProject(double x, double y, double z) {
  const double d = EyeDistance;
  return {x * d / (d + z) + ScreenCentreX, -y * d / (d + z) + ScreenCentreY};
}

void NaiveLines(QPainter& p, std::span<const TSegment3D> segs, int high, TColor colour) {
  p.setPen(ToQColor(colour));
  for (int i = 0; i < high; ++i) {
    const TSegment3D& s = segs[std::size_t(i)];
    p.drawLine(NaiveProject(s.X1, s.Y1, s.Z1), NaiveProject(s.X2, s.Y2, s.Z2));
  }
}

void NaiveRedraw() {
  GradientFill(picture, BackgroundColour[1], BackgroundColour[2]);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(ToQColor(FrameColour2));
  p.setBrush(ToQColor(FrameFillColour));
  for (int w = 0; w < 3; ++w) {
    const TSegment3D& a = BackWallSegs[std::size_t(123 + 2 * w)];
    const TSegment3D& b = BackWallSegs[std::size_t(124 + 2 * w)];
    const QPointF q[4] = {NaiveProject(a.X1, a.Y1, a.Z1), NaiveProject(a.X2, a.Y2, a.Z2),
                          NaiveProject(b.X1, b.Y1, b.Z1), NaiveProject(b.X2, b.Y2, b.Z2)};
    p.drawPolygon(q, 4);
  }
  NaiveLines(p, BackWallSegs, 123, FrameColour2);
  p.setPen(ToQColor(TextColour));
  for (int i = 0; i < 123; ++i) {
    const bool text = i == 39 || i == 122 || (i <= 58 && i % 2 == 0);
    if (!text) continue;
    const TSegment3D& s = BackWallSegs[std::size_t(i)];
    p.drawText(NaiveProject(s.X2, s.Y2, s.Z2) + QPointF(10, 0), FixedText(CoordRange, 2, 12));
  }
  NaiveLines(p, AxisSegs, High(AxisSegs), AxisColour);
  if (!filledFaces) {
    NaiveLines(p, SurfaceFineSegs, High(SurfaceFineSegs), ObjectColour[1]);
    return;
  }
  p.setPen(ToQColor(FillLineColour));
  p.setBrush(ToQColor(FillColour));
  for (int i = 0; i + 1 < kNodes; ++i)
    for (int j = 0; j + 1 < kNodes; ++j) {
      const auto corners = FaceCorners(i, j);
      QPointF q[4];
      for (int k = 0; k < 4; ++k) q[k] = NaiveProject(corners[std::size_t(k)].X, corners[std::size_t(k)].Y, corners[std::size_t(k)].Z);
      const double area = (q[1].x() - q[0].x()) * (q[0].y() - q[2].y()) - (q[0].y() - q[1].y()) * (q[2].x() - q[0].x());
      if ((visibleSense == FaceSense::Positive) == (area > 0) && area != 0) p.drawPolygon(q, 4);
    }
}

void RotationStep() {
  const auto arrays = PictureArrays();
  const auto highs = PictureHighs();
  RotatePicture(arrays, highs, 0, 1, 0);
}

void BM_Redraw_Wireframe(benchmark::State& state) {
  ResetView();
  filledFaces = false;
  for (auto _ : state) DrawScenePicture(picture);
}
BENCHMARK(BM_Redraw_Wireframe)->Unit(benchmark::kMillisecond);

void BM_Redraw_Filled(benchmark::State& state) {
  ResetView();
  filledFaces = true;
  for (auto _ : state) DrawScenePicture(picture);
  filledFaces = false;
}
BENCHMARK(BM_Redraw_Filled)->Unit(benchmark::kMillisecond);

void BM_RotationStep(benchmark::State& state) {
  ResetView();
  for (auto _ : state) RotationStep();
}
BENCHMARK(BM_RotationStep)->Unit(benchmark::kMillisecond);

void BM_MotionCycle(benchmark::State& state) {
  ResetView();
  filledFaces = false;
  for (auto _ : state) {
    RotationStep();
    DrawScenePicture(picture);
  }
}
BENCHMARK(BM_MotionCycle)->Unit(benchmark::kMillisecond);

void BM_Naive_Wireframe(benchmark::State& state) {
  ResetView();
  filledFaces = false;
  for (auto _ : state) NaiveRedraw();
}
BENCHMARK(BM_Naive_Wireframe)->Unit(benchmark::kMillisecond);

void BM_Naive_Filled(benchmark::State& state) {
  ResetView();
  filledFaces = true;
  for (auto _ : state) NaiveRedraw();
  filledFaces = false;
}
BENCHMARK(BM_Naive_Filled)->Unit(benchmark::kMillisecond);

// The rotation paraboloid as the viewer opens it (its fallback display settings, the bars at 0, 150
// and 6), turned a little as after some motion cycles.
void SetUpParaboloid() {
  ReadRotationParaboloidSettings(nullptr, true);
  HandOverRotationParaboloid();
  PanelBar1Position = 0;
  PanelBar2Position = 150;
  PanelBar3Position = 6;
  BuildScenePicture(box, true);
  MotionCode = 3;
  for (int i = 0; i < 20; ++i) ApplyMotionStep(false);
  MotionCode = 0;
}

// Back to the surface scene of the other cases.
void TearDownParaboloid() { SetUpScene(); }

void BM_CyclePicture_Scene114(benchmark::State& state) {
  SetUpParaboloid();
  for (auto _ : state) DrawCyclePicture(picture, false);
  TearDownParaboloid();
}
BENCHMARK(BM_CyclePicture_Scene114)->Unit(benchmark::kMillisecond);

// The integral window as scene 100 reads it: both functions about the x-axis, range 3.
class IntegralWindowAnswers final : public TopicQuery {
 public:
  bool Open(const QString& form) const override { return form == QLatin1String("Form90"); }
  bool Checked(const QString&, const QString& control) const override {
    return control == QLatin1String(both ? "Rb_3" : "Rb_1");
  }
  QString Text(const QString&, const QString& control) const override {
    if (control == QLatin1String("Ed_X_Von")) return QStringLiteral("-3");
    return QStringLiteral("3");
  }
  int ItemIndex(const QString&, const QString&) const override { return -1; }
  int Page(const QString&, const QString&) const override { return -1; }
  bool both = true;
};
IntegralWindowAnswers integralWindow;

// Scene 100 at "Very fine" in frame mode 3 with the axes: both solids as wire frames, or the first one
// filled; turned a little as after some motion cycles.
void SetUpSolidsOfRevolution(bool filled) {
  integralWindow.both = !filled;
  SetTopicQuery(&integralWindow);
  SceneCode = kSolidsOfRevolutionScene;
  IntegralFunctionForm = 1;
  IntegralResolution = 4;
  IntegralBothFunctions = filled ? 0 : 1;
  FillSolids = filled ? 1 : 0;
  IntegralTerm1 = "1+SIN(X)/2";
  IntegralTerm2 = "2+COS(X)/3";
  PanelBar3Position = 100;
  StretchFactorX = StretchFactorY = 1;
  BuildScenePicture(box, true);
  MotionCode = 3;
  for (int i = 0; i < 20; ++i) ApplyMotionStep(true);
}

void TearDownSolidsOfRevolution() {
  MotionCode = 0;
  FillSolids = 0;
  SetTopicQuery(nullptr);
  SetUpScene();
}

// One cycle of the surface branch: the motion step, then the cycle picture.
void SolidsCycle() {
  ApplyMotionStep(true);
  DrawCyclePicture(picture, true);
}

void BM_Scene100_Cycle(benchmark::State& state) {
  SetUpSolidsOfRevolution(state.range(0) != 0);
  for (auto _ : state) SolidsCycle();
  TearDownSolidsOfRevolution();
}
BENCHMARK(BM_Scene100_Cycle)->Arg(0)->Arg(1)->ArgName("filled")->Unit(benchmark::kMillisecond);

// Scene 112 with the Archimedean window's "Truncated Icosidodecahedron" (120 vertices, 62 faces) in
// frame mode 3 with the axes, filled or as a lattice model with hidden lines and vertex numbers; the
// window is a stand-in with the three check boxes the painter reads.
std::unique_ptr<QWidget> polyhedronWindow;

void SetUpPolyhedronScene(bool lattice) {
  polyhedronWindow = std::make_unique<QWidget>();
  const auto box3 = [](const char* name, bool on) {
    auto* check = new QCheckBox(polyhedronWindow.get());
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(on);
  };
  box3("Chb_Fuellen", !lattice);
  box3("Chb_Kanten", true);
  box3("Chb_Text", lattice);
  RegisterGraphTopicForm(QStringLiteral("TForm314"), [] { return polyhedronWindow.get(); });
  SceneCode = kPolyhedronScene;
  SelectedSolidIndex = 12;
  PanelBar1Position = 100;
  FillSolids = 1;
  BuildScenePicture(box, true);
  MotionCode = 3;
  for (int i = 0; i < 20; ++i) ApplyMotionStep(false);
  MotionCode = 0;
}

void TearDownPolyhedronScene() {
  RegisterGraphTopicForm(QStringLiteral("TForm314"), FormLookup());
  polyhedronWindow.reset();
  FillSolids = 0;
  SetUpScene();
}

void BM_Redraw_Scene112(benchmark::State& state) {
  SetUpPolyhedronScene(state.range(0) != 0);
  for (auto _ : state) DrawScenePicture(picture);
  TearDownPolyhedronScene();
}
BENCHMARK(BM_Redraw_Scene112)->Arg(0)->Arg(1)->ArgName("lattice")->Unit(benchmark::kMillisecond);

double MillisecondsPer(const std::function<void()>& run, int times) {
  ResetView();
  run();
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < times; ++i) run();
  return double(timer.nsecsElapsed()) / 1e6 / times;
}
// ---- Scene 101: an explicit surface with 100 intervals per side ------------------------------------

const QString kExplicitTerm = "(12*COS((X^2+Y^2)/4)/(3+X^2+Y^2))+Y/3";
constexpr int kExplicitN = 100;
constexpr int kExplicitFirstLength = 2 * kExplicitN * (kExplicitN + 1) + 1;
SegmentArray explicitSegs;

ExplicitSurfaceInput ExplicitInput() {
  ExplicitSurfaceInput in;
  in.Formula = kExplicitTerm;
  in.RangeText = "5";
  return in;
}

void BuildExplicit(SegmentArray& segs) {
  SurfaceRange = 5;
  CoordRange = 5;
  BuildSurfaceGrid(kExplicitN, kExplicitFirstLength, QString(), ExplicitInput(), segs, box);
}

void BM_Build_ExplicitSurface100(benchmark::State& state) {
  for (auto _ : state) BuildExplicit(explicitSegs);
  state.counters["records"] = double(explicitSegs.size());
}
BENCHMARK(BM_Build_ExplicitSurface100)->Unit(benchmark::kMillisecond);

// The heights alone: one many-points evaluation per row.
void EvaluateExplicitRows() {
  static const QString term = "(12*COS(((K)^2+Y^2)/4)/(3+(K)^2+Y^2))+Y/3";
  std::vector<Extended> v(kExplicitN + 1), h(kExplicitN + 1);
  std::vector<std::uint8_t> undefined(kExplicitN + 1);
  const Extended d = Extended(10) / kExplicitN + 0.001L;
  for (int j = 0; j <= kExplicitN; ++j) v[std::size_t(j)] = -5 + j * d;
  for (int i = 0; i <= kExplicitN; ++i) {
    EvaluateFormulaMany(term, -5 + i * d, v, h, undefined);
    benchmark::DoNotOptimize(h.data());
  }
}

void BM_Evaluate_ExplicitSurface100(benchmark::State& state) {
  RadianMode = 1;
  for (auto _ : state) EvaluateExplicitRows();
}
BENCHMARK(BM_Evaluate_ExplicitSurface100)->Unit(benchmark::kMillisecond);

// Each row value written into the formula as text and every node evaluated by itself.
void NaiveExplicit() {
  SegmentArray segs;
  segs.reserve(std::size_t(kExplicitFirstLength));
  const Extended d = Extended(10) / kExplicitN + 0.001L;
  const double k = 2.0 / 5;
  std::vector<Extended> previous(kExplicitN + 1);
  for (int i = 0; i <= kExplicitN; ++i) {
    const Extended u = -5 + i * d;
    QString row = kExplicitTerm;
    for (;;) {
      const QString next = SubstituteVariableOnce("X", row, ShortText(u, 15));
      if (next == row) break;
      row = next;
    }
    Extended left = 0;
    for (int j = 0; j <= kExplicitN; ++j) {
      const Extended v = -5 + j * d;
      const Extended h = EvaluateFormula(row, 0, v);
      if (j > 0) segs.push_back({double((u)*k), double(left * k), double((v - d) * k), double(u * k), double(h * k), double(v * k)});
      if (i > 0) segs.push_back({double((u - d) * k), double(previous[std::size_t(j)] * k), double(v * k), double(u * k), double(h * k), double(v * k)});
      previous[std::size_t(j)] = h;
      left = h;
    }
  }
  benchmark::DoNotOptimize(segs.data());
}

void BM_Naive_ExplicitSurface100(benchmark::State& state) {
  RadianMode = 1;
  for (auto _ : state) NaiveExplicit();
}
BENCHMARK(BM_Naive_ExplicitSurface100)->Unit(benchmark::kMillisecond);

// The redraw of scene 101 from that array (as the coarse surface array), frame mode 3 with the axes.
void SetUpScene101() {
  BuildExplicit(SurfaceCoarseSegs);
  SceneCode = 101;
  SurfaceResolution = 1;
  TwoSurfaces = 0;
  const std::span<TSegment3D> arrays[] = {BackWallSegs, CubeFrameSegs, AxisSegs, SurfaceCoarseSegs};
  const int highs[] = {High(BackWallSegs), High(CubeFrameSegs), High(AxisSegs), High(SurfaceCoarseSegs)};
  for (int i = 0; i < 12; ++i) RotatePicture(arrays, highs, -1, 0, 0);
  for (int i = 0; i < 10; ++i) RotatePicture(arrays, highs, 0, 1, 0);
}

void BM_Redraw_Scene101(benchmark::State& state) {
  SetUpScene101();
  for (auto _ : state) DrawScenePicture(picture);
  SetUpScene();
}
BENCHMARK(BM_Redraw_Scene101)->Unit(benchmark::kMillisecond);

// ---- Scene 306: the torus of the parametric-surface window at "Fine" --------------------------------

ParamSurfaceInput FineTorus() {
  ParamSurfaceInput in;
  in.TermX = "(3+COS(X))*COS(Y)";
  in.TermY = "(3+COS(X))*SIN(Y)";
  in.TermZ = "2*SIN(X)";
  in.RangeU = in.RangeV = in.Extent = 4;
  in.N = ParamSurfaceIntervals(3);
  return in;
}

void BM_Build_ParamSurfaceFine(benchmark::State& state) {
  const ParamSurfaceInput in = FineTorus();
  for (auto _ : state) BuildParamSurface(in, box);
  state.counters["records"] = double(ParamSurfaceSegs.size());
}
BENCHMARK(BM_Build_ParamSurfaceFine)->Unit(benchmark::kMillisecond);

// The three components alone over the same nodes: one many-points evaluation per row and term.
void BM_Evaluate_ParamSurfaceFine(benchmark::State& state) {
  RadianMode = 1;
  const int n = ParamSurfaceIntervals(3);
  const QString terms[] = {"(3+COS(X))*COS(K)", "(3+COS(X))*SIN(K)", "2*SIN(X)"};
  std::vector<Extended> u(std::size_t(n) + 1), values(std::size_t(n) + 1);
  std::vector<std::uint8_t> undefined(std::size_t(n) + 1);
  const Extended d = Extended(8) / n + 0.001L;
  for (int j = 0; j <= n; ++j) u[std::size_t(j)] = -4 + j * d;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i)
      for (const QString& term : terms) {
        EvaluateFormulaMany(term, -4 + i * d, u, values, undefined);
        benchmark::DoNotOptimize(values.data());
      }
  }
}
BENCHMARK(BM_Evaluate_ParamSurfaceFine)->Unit(benchmark::kMillisecond);


// The curved solids of the solids window at 1920 x 1080: one rotation step of the mesh and its filled
// picture, beside a naive fill with one drawPolygon per face (corners projected in double, a new
// polygon each time) over the same number of ring faces; and the build of the records alone.
struct CurvedCase {
  const char* name;
  CurvedSolidSelection selection;
  int kind;
};
const CurvedCase kCurvedCases[] = {
    {"torus", {false, 8, 0, 5}, 8},        {"sphere", {false, 0, 0, 5}, 0},
    {"cone", {false, 6, 0, 5}, 6},         {"hollow cylinder", {false, 5, 0, 5}, 5},
    {"prism n = 100", {true, 0, 0, 100}, 12},
};
SegmentArray curvedSegs;

void SetUpCurved(const CurvedCase& c) {
  EyeDistance = 1000;
  ScreenCentreX = kWidth / 2;
  ScreenCentreY = kHeight / 2;
  FillColour = 255;
  FillLineColour = 0;
  FillCurvedSolid(curvedSegs, c.selection, 2, 160);
  ScaleScene(curvedSegs, High(curvedSegs), 80 * 3);
}

void CurvedCycle(const CurvedCase& c) {
  const std::span<TSegment3D> arrays[] = {curvedSegs};
  const int highs[] = {High(curvedSegs)};
  RotatePicture(arrays, highs, 1, 1, 0);
  picture.fill(Qt::black);
  Canvas canvas(&picture);
  SolidMeshOptions options;
  options.prismVertices = c.selection.vertices;
  DrawSolidMesh(canvas, 0, curvedSegs, High(curvedSegs), c.kind, options);
}

void NaiveCurvedCycle(const CurvedCase& c) {
  const std::span<TSegment3D> arrays[] = {curvedSegs};
  const int highs[] = {High(curvedSegs)};
  RotatePicture(arrays, highs, 1, 1, 0);
  picture.fill(Qt::black);
  QPainter p(&picture);
  p.setPen(Qt::black);
  p.setBrush(Qt::red);
  const int n = SolidMeshRecordCount(c.kind, c.selection.vertices);
  for (int i = 25; i < n && i + 1 < int(curvedSegs.size()); ++i) {
    const TSegment3D& a = curvedSegs[std::size_t(i)];
    const TSegment3D& b = curvedSegs[std::size_t(i - 24)];
    QPolygonF face;
    face << NaiveProject(a.X1, a.Y1, a.Z1) << NaiveProject(a.X2, a.Y2, a.Z2) << NaiveProject(b.X2, b.Y2, b.Z2)
         << NaiveProject(b.X1, b.Y1, b.Z1);
    p.drawPolygon(face);
  }
  for (int i = 0; i < n && i < int(curvedSegs.size()); ++i) {
    const TSegment3D& s = curvedSegs[std::size_t(i)];
    p.drawLine(NaiveProject(s.X1, s.Y1, s.Z1), NaiveProject(s.X2, s.Y2, s.Z2));
  }
}

void BM_CurvedSolid(benchmark::State& state) {
  const CurvedCase& c = kCurvedCases[std::size_t(state.range(0))];
  SetUpCurved(c);
  for (auto _ : state) CurvedCycle(c);
  state.SetLabel(c.name);
}
BENCHMARK(BM_CurvedSolid)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BuildCurvedSolid(benchmark::State& state) {
  for (auto _ : state) FillCurvedSolid(curvedSegs, kCurvedCases[0].selection, 2, 160);
}
BENCHMARK(BM_BuildCurvedSolid)->Unit(benchmark::kMicrosecond);

// The bare arithmetic of a curved solid's 1200 records: both ends of each on a torus, from cos and sin.
double BareCurvedRecords() {
  volatile double sink = 0;
  return bench::MedianMilliseconds(99, [&] {
    double s = 0;
    for (int i = 0; i < 1200; ++i) {
      for (const int end : {0, 1}) {
        const double u = (i + end) * 0.0052, v = (i * 7 + end) * 0.031;
        s += (2 + std::cos(v)) * std::cos(u) + (2 + std::cos(v)) * std::sin(u) + std::sin(v);
      }
    }
    sink = s;
  });
}

// `reference` is the reference paint of the picture; the cycle goal is 16 ms over it.
void PrintCurvedSolids(int times, double reference) {
  std::printf("  curved solids (goal: cycle <= 16 ms, build <= 1 ms):\n");
  for (const CurvedCase& c : kCurvedCases) {
    SetUpCurved(c);
    const double ours = MillisecondsPer([&] { CurvedCycle(c); }, times);
    SetUpCurved(c);
    const double naive = MillisecondsPer([&] { NaiveCurvedCycle(c); }, times);
    std::printf("    %-16s cycle %7.2f ms   naive %7.2f ms   ratio %.2f\n", c.name, ours, naive, ours / naive);
    const std::string name = "curved_cycle_" + QString::fromLatin1(c.name).replace(u' ', u'_').replace(u'=', u'_').toStdString();
    bench::PrintGoal(name.c_str(), ours, reference, 16 / 9.78);
  }
  const double build = MillisecondsPer([] { FillCurvedSolid(curvedSegs, kCurvedCases[0].selection, 2, 160); }, times);
  const double bare = BareCurvedRecords();
  std::printf("    build of the torus's records: %7.3f ms, bare records %7.3f ms\n", build, bare);
  // 1 ms over the bare records' 0.067 ms on 2026-12-19.
  bench::PrintGoal("curved_build_torus", build, bare, 1 / 0.067);
}

}  // namespace

// The details window of two planes as the legend of a two-plane picture reads it: every legend label
// of both planes holds a text of typical length.
class TwoPlaneLegendAnswers final : public TopicQuery {
 public:
  bool Open(const QString& form) const override {
    return form == QLatin1String("Form58") || form == QLatin1String("Form65");
  }
  bool Checked(const QString&, const QString&) const override { return false; }
  QString Text(const QString&, const QString& control) const override {
    if (control.startsWith(QLatin1String("Lbl_Formel"))) return QStringLiteral("2 * X -1 * Y + 12 * Z  = 73");
    if (control.startsWith(QLatin1String("Lbl_S"))) return QStringLiteral("(36.5/0/0)");
    if (control.startsWith(QLatin1String("Lbl_R"))) return QStringLiteral("X - 12");
    if (control.startsWith(QLatin1String("Lbl_Ursprung"))) return QStringLiteral("d = 5.98039");
    return QStringLiteral("-0.33333");
  }
  int ItemIndex(const QString&, const QString&) const override { return -1; }
  int Page(const QString&, const QString&) const override { return -1; }
};

// One frame's captions of the two-plane scene (29) with the blocks of both planes.
void TwoPlaneCaptions(QImage& image) {
  Canvas c(&image);
  c.Font = QFont(QStringLiteral("MS Sans Serif"));
  DrawLegend(c);
  c.Font.setBold(true);
  LegendWriter w(c);
  DrawDetailBlock(w, DetailKind::dkTwoPlanes);
}

double TwoPlaneCaptionMilliseconds(int times) {
  static const TwoPlaneLegendAnswers answers;
  SetTopicQuery(&answers);
  RegisterDetailBlocks();
  const qint32 scene = SceneCode;
  const quint8 values = ShowValues;
  SceneCode = 29;
  ShowValues = 1;
  QImage image(1920, 1080, QImage::Format_RGB32);
  image.fill(Qt::black);
  TwoPlaneCaptions(image);
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < times; ++i) TwoPlaneCaptions(image);
  const double ms = double(timer.nsecsElapsed()) / 1e6 / times;
  SceneCode = scene;
  ShowValues = values;
  SetTopicQuery(nullptr);
  return ms;
}

// ---- The filled surface view and the implicit function lattice ------------------------------------

// One repaint of the surface plot as a tick of the automatic rotation causes it: N = 80 (6,241 cells)
// with mesh, box "With faces" and the three axes.
void BM_SurfacePlot_Redraw80(benchmark::State& state) {
  SurfacePlot plot;
  plot.resize(kWidth, kHeight);
  const FilledGrid grid = ComputeFilledGrid({"X^2/2+Y^2/2-1", 3, 3, 80, false});
  plot.SetGridSize(grid.N, grid.N);
  for (int i = 1; i <= grid.N; ++i)
    for (int j = 1; j <= grid.N; ++j) plot.SetElem(i, j, grid.Value(i, j));
  plot.SetRangeHigh(SurfacePlot::Axis::Z, double(grid.ZExtent));
  plot.SetRangeLow(SurfacePlot::Axis::Z, -double(grid.ZExtent));
  plot.Change([](SurfacePlotSettings& s) {
    s.BoxStyle = BoundBoxStyle::bbFaces;
    s.CentX = kWidth / 2;
    s.CentY = kHeight / 2;
  });
  plot.OnBeforeRenderPolygon = [&grid](int c, int r, bool& handled, QColor&) { handled = grid.Marked(c + 1, r + 1); };
  QImage target(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    plot.Change([](SurfacePlotSettings& s) { s.ViewAngleZ -= 1; });
    plot.Render(target);
  }
}
BENCHMARK(BM_SurfacePlot_Redraw80)->Unit(benchmark::kMillisecond);

void SetUpImplicitVeryFine() {
  ImplicitFunctionTerm = "X*X+Y*Y-4";
  ImplicitRange = 5;
  ImplicitResolution = 4;
  ImplicitOneSided = 0;
}

void BM_Build_ImplicitVeryFine(benchmark::State& state) {
  SetUpImplicitVeryFine();
  for (auto _ : state) BuildImplicitSurface(box);
}
BENCHMARK(BM_Build_ImplicitVeryFine)->Unit(benchmark::kMillisecond);

// The same lattice with a row term by text for each row and one evaluation per node.
void BM_Naive_ImplicitVeryFine(benchmark::State& state) {
  SetUpImplicitVeryFine();
  for (auto _ : state) BuildImplicitSurfaceNaive(box);
}
BENCHMARK(BM_Naive_ImplicitVeryFine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The engine's rows go in once, as at the program's start.
  InstallGraph3dEngine();
  InstallPolyhedronScenes();
  SetUpScene();
  benchmark::Initialize(&argc, argv);
  bench::RecordingReporter<> reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // The reference of every picture: the canvas filled, with the surface's count of plain lines.
  const double reference = bench::ReferencePaintMilliseconds(picture.size(), picture.format(), 2 * kNodes * (kNodes - 1));
  std::printf("\nreference paint at %d x %d, %d plain lines: %.2f ms\n", kWidth, kHeight, 2 * kNodes * (kNodes - 1),
              reference);
  // The 16 ms (2 ms for the captions) goals over the reference's 9.78 ms on 2026-12-19.
  reporter.Goal("BM_SurfacePlot_Redraw80", "filled_surface_n80", reference, 16 / 9.78);
  constexpr int kTimes = 40;
  const auto wire = [] { filledFaces = false; DrawScenePicture(picture); };
  const auto filled = [] { filledFaces = true; DrawScenePicture(picture); };
  const auto naiveWire = [] { filledFaces = false; NaiveRedraw(); };
  const auto naiveFilled = [] { filledFaces = true; NaiveRedraw(); };
  const double w = MillisecondsPer(wire, kTimes), f = MillisecondsPer(filled, kTimes);
  const double nw = MillisecondsPer(naiveWire, kTimes), nf = MillisecondsPer(naiveFilled, kTimes);
  const double r = MillisecondsPer(RotationStep, kTimes * 10);
  const double m = MillisecondsPer([&] { RotationStep(); wire(); }, kTimes);
  std::printf("\n3D engine at %d x %d, %d segments, %d faces (goals: redraws and motion cycle <= 16 ms, ratios <= 1)\n",
              kWidth, kHeight, 2 * kNodes * (kNodes - 1), (kNodes - 1) * (kNodes - 1));
  std::printf("  redraw, wireframe:   %7.2f ms   naive %7.2f ms   ratio %.2f\n", w, nw, w / nw);
  std::printf("  redraw, filled:      %7.2f ms   naive %7.2f ms   ratio %.2f\n", f, nf, f / nf);
  std::printf("  rotation step:       %7.3f ms\n", r);
  std::printf("  motion cycle:        %7.2f ms\n", m);
  bench::PrintGoal("redraw_wireframe", w, reference, 16 / 9.78);
  bench::PrintGoal("redraw_filled", f, reference, 16 / 9.78);
  bench::PrintGoal("motion_cycle", m, reference, 16 / 9.78);
  bench::PrintGoal("wireframe_vs_naive", w, nw, 1);
  bench::PrintGoal("filled_vs_naive", f, nf, 1);
  SetUpParaboloid();
  QElapsedTimer cycleTimer;
  DrawCyclePicture(picture, false);
  cycleTimer.start();
  for (int i = 0; i < kTimes; ++i) DrawCyclePicture(picture, false);
  const double c = double(cycleTimer.nsecsElapsed()) / 1e6 / kTimes;
  std::printf("  cycle picture, rotation paraboloid (scene 114): %7.2f ms (goal <= 16 ms)\n", c);
  bench::PrintGoal("cycle_picture_scene114", c, reference, 16 / 9.78);
  TearDownParaboloid();
  for (const bool filledSolid : {false, true}) {
    SetUpSolidsOfRevolution(filledSolid);
    SolidsCycle();
    QElapsedTimer solidsTimer;
    solidsTimer.start();
    for (int i = 0; i < kTimes; ++i) SolidsCycle();
    const double t = double(solidsTimer.nsecsElapsed()) / 1e6 / kTimes;
    if (const QByteArray dump = qgetenv("KV_BENCH_SOLID"); !dump.isEmpty() && filledSolid) picture.save(QString(dump));
    std::printf("  motion cycle, solids of revolution (scene 100), %s: %7.2f ms (goal <= 16 ms)\n",
                filledSolid ? "one solid filled " : "two wire frames  ", t);
    bench::PrintGoal(filledSolid ? "solids_scene100_one_filled" : "solids_scene100_wire", t, reference, 16 / 9.78);
    TearDownSolidsOfRevolution();
  }
  const double build = MillisecondsPer([] { BuildExplicit(explicitSegs); }, kTimes);
  const double evaluate = MillisecondsPer(EvaluateExplicitRows, kTimes);
  const double naive = MillisecondsPer(NaiveExplicit, kTimes / 4);
  SetUpScene101();
  QElapsedTimer redrawTimer;
  DrawScenePicture(picture);
  redrawTimer.start();
  for (int i = 0; i < kTimes; ++i) DrawScenePicture(picture);
  const double redraw = double(redrawTimer.nsecsElapsed()) / 1e6 / kTimes;
  SetUpScene();
  std::printf("  explicit surface, 101 x 101 nodes: build %7.2f ms   evaluation alone %7.2f ms   ratio %.2f (goal <= 2)"
              "   text substitution %7.2f ms\n",
              build, evaluate, build / evaluate, naive);
  std::printf("  redraw, scene 101:   %7.2f ms (goal <= 16 ms)\n", redraw);
  bench::PrintGoal("explicit_surface_build", build, evaluate, 2);
  bench::PrintGoal("redraw_scene101", redraw, reference, 16 / 9.78);
  PrintCurvedSolids(kTimes, reference);
  const double captions = TwoPlaneCaptionMilliseconds(kTimes * 5);
  std::printf("  captions, scene 29 with both plane blocks, 1920 x 1080: %7.3f ms (goal <= 2 ms)\n", captions);
  bench::PrintGoal("captions_scene29", captions, reference, 2 / 9.78);
  if (const QByteArray dump = qgetenv("KV_BENCH_PICTURE"); !dump.isEmpty()) {
    filled();
    picture.save(QString(dump));
  }
  return 0;
}
