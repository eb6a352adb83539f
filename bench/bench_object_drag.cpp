// Speed of one drag step of a grip: DragGrip and MausOperation (the object pass, the pickers and the
// composition of the layers) at 1920 x 1080 over 300 objects of every kind. Prints the milliseconds of
// one step; while no drag rule is installed the step is the composition with a grip held.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>

#include "bench_reference.h"
#include "core/display_settings.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/object_modules.h"

namespace {

using namespace kv;

void SetByName(ObjectRecord& r, const char* name, double value, qint64 i = 0) {
  if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::Float64 && i < qint64(f->count))
    r.SetDoubleAt(f->offset + quint32(8 * i), value);
}

// An object of `kind` about (x, y) with its grips where its dialog would put them.
void Add(Kind kind, double x, double y) {
  const qint32 n = Store(kind).Append();
  ObjectList << ObjectKey(kind, n);
  ObjectRecord& r = Objects(kind)[size_t(n)];
  r.Set(Field<qint32>{0}, qint32(0x0000FF));
  r.SetByteAt(r.Layout().isOriginal, 1);
  if (r.Type() != RecordType::TTextLine && r.Type() != RecordType::TTextField) r.SetByteAt(5, 1);
  for (const char* name : {"X1", "CentreX", "X", "TextX"}) SetByName(r, name, x);
  for (const char* name : {"Y1", "CentreY", "Y", "TextY"}) SetByName(r, name, y);
  SetByName(r, "X2", x + 0.8);
  SetByName(r, "Y2", y + 0.4);
  SetByName(r, "Radius", 0.4);
  SetByName(r, "SemiAxisA", 0.5);
  SetByName(r, "SemiAxisB", 0.3);
  SetByName(r, "EdgeCount", 6);
  SetByName(r, "Angle", 90);
  const GripVocabulary& v = Capabilities(kind).grips;
  if (v.HasCentre()) {
    r.Set(v.centre.x, x);
    r.Set(v.centre.y, y);
  }
  if (v.countRule == GripCount::PointCount) r.Set(v.countField, 20);
  if (v.countRule == GripCount::LastSegment) r.Set(v.countField, 19);
  const int count = v.OuterCount(r);
  for (int i = 0; i < count && v.outer.HasWorld(); ++i) {
    const double a = 6.283185307179586 * i / std::max(count, 1);
    v.SetOuterWorld(r, i, QPointF(x + 0.4 * std::cos(a), y + 0.4 * std::sin(a)));
    if (v.HasEnds()) {
      r.Set(v.ends.x, x + 0.4 * std::cos(a + 0.3), i);
      r.Set(v.ends.y, y + 0.4 * std::sin(a + 0.3), i);
    }
  }
}

void FillConstruction() {
  ClearObjectStores();
  for (int i = 0; ObjectCount() < 300; ++i)
    Add(KindAt(i % kKindCount), -9.5 + (i % 20), -4.5 + (i / 20) % 10 * 0.9);
  ScaleX = 20.0 / 1920;
  ScaleY = 10.0 / 1080;
  OriginX = 960;
  OriginY = 540;
  SetView({-10, 10, -5, 5});
  GraphBackColor = clWhite;
  PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 1920, 1080);
  LayerWidth = 1920;
  LayerHeight = 1080;
  for (QImage* layer : {&ObjectLayer, &ContentLayer, &SavedLayer, &CompositeLayer})
    SizeLayer(*layer, 1920, 1080, clWhite);
  SizePaintBoxSurface(QSize(1920, 1080), clWhite);
  ShowMousePickers = AllPickersShown = PickerRectangle = 1;
  TrapRadius = 5;
  TopicGraphMode = 1;
  RefreshAllGrips();
  // The first circle's centre grip is held.
  ClearGripSelection();
  GrabbedCentreByKind[size_t(KindIndex(Kind::KRE))] = 0;
  SelectedObjectByKind[size_t(KindIndex(Kind::KRE))] = 0;
}

int step = 0;

void DragStep() {
  const QPoint centre = Capabilities(Kind::KRE).grips.centre.pixel.Get(Objects(Kind::KRE)[0], 0);
  const int dx = (step++ % 2) ? 3 : -3;
  if (GripDrag().DragGrip) GripDrag().DragGrip(centre.x() + kMouseOffsetX + dx, centre.y() + dx);
  MausOperation(nullptr);
}

void BM_ObjectDragStep(benchmark::State& state) {
  FillConstruction();
  for (auto _ : state) DragStep();
}
BENCHMARK(BM_ObjectDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallObjectModules();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  FillConstruction();
  DragStep();
  QElapsedTimer timer;
  timer.start();
  constexpr int kTimes = 30;
  for (int i = 0; i < kTimes; ++i) DragStep();
  const double step = double(timer.nsecsElapsed()) / 1e6 / kTimes;
  std::printf("\ndrag step over %d objects of every kind at 1920 x 1080 (%s): %.2f ms (goal: under 16 ms)\n",
              ObjectCount(), GripDrag().DragGrip ? "DragGrip and MausOperation" : "MausOperation with a grip held",
              step);
  // The reference: the layer filled, with about the construction's count of plain lines.
  const double reference = bench::ReferencePaintMilliseconds(ObjectLayer.size(), ObjectLayer.format(), 5000);
  std::printf("reference paint of 5000 plain lines: %.2f ms\n", reference);
  // 16 ms over the reference's 2.39 ms on 2026-12-19.
  bench::PrintGoal("drag_step_300_objects", step, reference, 16 / 2.39);
  // Where the time goes: the same step without the pickers, then without the objects either.
  auto time = [&](const char* what) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kTimes; ++i) DragStep();
    std::printf("  %s: %.2f ms\n", what, double(t.nsecsElapsed()) / 1e6 / kTimes);
  };
  GraphSteps().DrawPickers = {};
  time("without the pickers");
  GraphSteps().RedrawObjects = {};
  time("the composition of the layers alone");
  return 0;
}
