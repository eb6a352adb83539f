// Speed of a full object repaint: DrawAllObjects and DrawReferencePoints at 1920 x 1080 with labels and
// auxiliary lines on, over 300 objects of every kind (20 regular polygons of 99 vertices, 20 series of
// 101 points, 50 mapped objects). Prints the milliseconds of one repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdio>

#include "bench_reference.h"
#include "core/display_settings.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/object_modules.h"

namespace {

using namespace kv;

ObjectRecord& Add(Kind kind, double x, double y) {
  const qint32 n = Store(kind).Append();
  ObjectList << ObjectKey(kind, n);
  ObjectRecord& r = Objects(kind)[size_t(n)];
  r.Set(Field<qint32>{0}, qint32(0x0000FF));
  r.SetByteAt(r.Layout().isOriginal, 1);
  const RecordType type = r.Type();
  if (type != RecordType::TTextLine && type != RecordType::TTextField) r.SetByteAt(5, 1);
  // A few fields each kind draws from, by name where the kind has them.
  auto set = [&](const char* name, double value, qint64 i = 0) {
    if (const FieldInfo* f = FindField(type, name); f && f->type == FieldType::Float64) {
      if (i < qint64(f->count)) r.SetDoubleAt(f->offset + quint32(8 * i), value);
    }
  };
  for (const char* name : {"X1", "CentreX", "X", "TextX"}) set(name, x);
  for (const char* name : {"Y1", "CentreY", "Y", "TextY"}) set(name, y);
  set("X2", x + 1);
  set("Y2", y + 0.5);
  set("X3", x + 0.5);
  set("Y3", y + 1);
  set("Radius", 0.6);
  set("HalfAxisA", 0.8);
  set("HalfAxisB", 0.4);
  set("Angle", 90);
  set("ArcX1", x - 0.4);
  set("ArcY1", y + 0.4);
  set("ArcX2", x + 0.4);
  set("ArcY2", y + 0.4);
  set("PointSize", 3);
  set("Diameter", 3);
  set("EdgeCount", 6);
  return r;
}

void FillConstruction() {
  ClearObjectStores();
  int placed = 0;
  auto spot = [&](double* x, double* y) {
    *x = -9 + (placed % 18);
    *y = -4.5 + (placed / 18) % 9;
    ++placed;
  };
  double x = 0, y = 0;
  for (int i = 0; i < 20; ++i) {
    spot(&x, &y);
    Add(Kind::VIE, x, y).Set(TVieleck::EdgeCount, 99.0);
  }
  for (int i = 0; i < 20; ++i) {
    spot(&x, &y);
    const Kind kinds[4] = {Kind::PUF, Kind::POL, Kind::PLY, Kind::LFO};
    const Kind kind = kinds[i % 4];
    ObjectRecord& r = Add(kind, x, y);
    for (int k = 0; k < 101; ++k) {
      const double px = x + 0.01 * k, py = y + 0.3 * std::sin(k * 0.3);
      if (kind == Kind::LFO) {
        r.Set(TLinienfolge::StartX, px, k);
        r.Set(TLinienfolge::StartY, py, k);
        r.Set(TLinienfolge::EndX, px + 0.05, k);
        r.Set(TLinienfolge::EndY, py + 0.05, k);
      } else {
        const FieldInfo* fx = FindField(r.Type(), "PointX");
        const FieldInfo* fy = FindField(r.Type(), "PointY");
        r.SetDoubleAt(fx->offset + quint32(8 * k), px);
        r.SetDoubleAt(fy->offset + quint32(8 * k), py);
      }
    }
    if (kind == Kind::LFO)
      r.Set(TLinienfolge::LastIndex, 100);
    else
      r.Set(Field<qint32>{quint32(FindField(r.Type(), "PointCount")->offset)}, 101);
  }
  // 50 images of as many sources, under the five maps.
  const Kind mapped[5] = {Kind::GSE, Kind::KRE, Kind::DRE, Kind::PKT, Kind::ELL};
  for (int i = 0; i < 50; ++i) {
    const Kind kind = mapped[i % 5];
    spot(&x, &y);
    Add(kind, x, y);
    const qint32 source = High(kind);
    ObjectRecord& image = Add(kind, x + 0.5, y - 0.5);
    const RecordLayout& layout = image.Layout();
    image.Set(Field<qint32>{quint32(layout.relation)}, source);
    image.SetByteAt(layout.relation + 4, quint8(1 + i % 5));
    image.SetByteAt(layout.showAuxLines, 1);
    image.SetByteAt(layout.isOriginal, 0);
    image.SetDoubleAt(quint32(layout.referencePoints), x);
    image.SetDoubleAt(quint32(layout.referencePoints) + 8, y - 1);
    image.SetDoubleAt(quint32(layout.referencePoints) + 32, x + 1);
    image.SetDoubleAt(quint32(layout.referencePoints) + 40, y + 1);
    image.SetByteAt(layout.referenceFlags + (i % 5 == 1 ? 0 : 2), 1);
  }
  for (int i = 0; ObjectCount() < 300; ++i) {
    spot(&x, &y);
    Add(KindAt(i % kKindCount), x, y);
  }
  LabelsVisible = 1;
  AuxLinesVisible = 1;
  ReferencePointsVisible = true;
  ScaleX = 20.0 / 1920;
  ScaleY = 10.0 / 1080;
  OriginX = 960;
  OriginY = 540;
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -5;
  ViewYO = 5;
  PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 1920, 1080);
  ObjectLayer = QImage(1920, 1080, QImage::Format_RGB32);
  ObjectLayer.fill(Qt::white);
}

// On the layer cleared, as the composition clears it before each object pass: no labels of the last repaint.
void Repaint() {
  ClearLayer(ObjectLayer, 0xFFFFFF);
  Canvas canvas(&ObjectLayer);
  LabelCollector labels;
  DrawAllObjects(canvas, labels);
  DrawReferencePoints(canvas, labels);
}

void BM_ObjectRepaint(benchmark::State& state) {
  FillConstruction();
  for (auto _ : state) Repaint();
}
BENCHMARK(BM_ObjectRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallObjectModules();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  FillConstruction();
  // The repaint and its reference (the layer filled, with about the construction's count of plain lines:
  // 99-vertex polygons, 101-point series, the other kinds and their auxiliary lines) in turns, median of each.
  const bench::Medians times =
      bench::InterleavedMedians(17, Repaint, bench::ReferencePaint(ObjectLayer.size(), ObjectLayer.format(), 5000));
  std::printf("\nrepaint of %d objects of every kind at 1920 x 1080, labels and auxiliary lines on: %.2f ms "
              "(goal: under 8 ms)\n",
              ObjectCount(), times.figure);
  std::printf("reference paint of 5000 plain lines: %.2f ms\n", times.reference);
  // 8 ms over the reference's 2.35 ms on 2026-12-19.
  bench::PrintGoal("repaint_300_objects", times.figure, times.reference, 8 / 2.35);
  // The picture, to compare the output of two builds byte for byte.
  if (const QByteArray path = qgetenv("KV_BENCH_PICTURE"); !path.isEmpty()) ObjectLayer.save(QString::fromLocal8Bit(path));
  return 0;
}
