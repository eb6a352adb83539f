// Speed of a map of the whole construction: 500 objects of every kind (25 regular polygons of 99
// vertices, 25 series of 101 points) translated, rotated or point-reflected with "Keep original object",
// then one object repaint at 1920 x 1080. Prints the milliseconds of each map step and of the
// translation and repaint together.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench_reference.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/object_modules.h"
#include "objects2d/transformations/apply_map.h"

namespace {

using namespace kv;

// Appends one record to the store of its kind, enters its key in ObjectList and gives it the same
// basic look and size whatever the kind. The callers finish with the returned reference before
// they add the next object.
ObjectRecord& Add(Kind kind, double x, double y) {
  const qint32 n = Store(kind).Append();
  ObjectList << ObjectKey(kind, n);
  ObjectRecord& r = Objects(kind)[size_t(n)];
  r.Set(Field<qint32>{0}, qint32(0x0000FF));
  r.SetByteAt(r.Layout().isOriginal, 1);
  const RecordType type = r.Type();
  if (type != RecordType::TTextLine && type != RecordType::TTextField) r.SetByteAt(5, 1);
  // A field the kind lacks, or one that holds no Float64, is passed over silently, so one list of
  // names serves every kind. Of an array field only the first element is written.
  auto set = [&](const char* name, double value) {
    if (const FieldInfo* f = FindField(type, name); f && f->type == FieldType::Float64) r.SetDoubleAt(f->offset, value);
  };
  for (const char* name : {"X1", "CentreX", "X", "CentreGripX"}) set(name, x);
  for (const char* name : {"Y1", "CentreY", "Y", "CentreGripY"}) set(name, y);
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

// Builds the same construction on every call: stores, selection, view and layer are all set anew.
// Each measured map starts from here, because the previous one leaves its copies among the
// objects.
void FillConstruction() {
  ClearObjectStores();
  int placed = 0;
  double x = 0, y = 0;
  // A grid of 18 columns and 9 rows, one unit apart: object 0 lies at (-9, -4.5), object 19 at
  // (-8, -3.5). After 162 places it starts over, so 500 objects lie about three deep.
  auto spot = [&] {
    x = -9 + (placed % 18);
    y = -4.5 + (placed / 18) % 9;
    ++placed;
  };
  for (int i = 0; i < 25; ++i) {
    spot();
    // Replaces the 6 edges that Add enters wherever the field exists.
    Add(Kind::VIE, x, y).Set(TVieleck::EdgeCount, 99.0);
  }
  for (int i = 0; i < 25; ++i) {
    spot();
    const Kind kinds[5] = {Kind::PUF, Kind::POL, Kind::PLY, Kind::LFO, Kind::PFO};
    const Kind kind = kinds[i % 5];
    ObjectRecord& r = Add(kind, x, y);
    // These two kinds keep a start and an end for each element, the other three a single point;
    // field names and the closing count both depend on it.
    const bool segments = kind == Kind::LFO || kind == Kind::PFO;
    for (int k = 0; k < 101; ++k) {
      const double px = x + 0.01 * k, py = y + 0.3 * std::sin(k * 0.3);
      if (segments) {
        // Elements of an array field are 8 bytes apart, so k = 100 is written 800 bytes after the
        // field's start. A kind added to the list above must have the fields named in its branch,
        // as the lookup's result is used directly.
        r.SetDoubleAt(FindField(r.Type(), "StartX")->offset + quint32(8 * k), px);
        r.SetDoubleAt(FindField(r.Type(), "StartY")->offset + quint32(8 * k), py);
        r.SetDoubleAt(FindField(r.Type(), "EndX")->offset + quint32(8 * k), px + 0.05);
        r.SetDoubleAt(FindField(r.Type(), "EndY")->offset + quint32(8 * k), py + 0.05);
      } else {
        r.SetDoubleAt(FindField(r.Type(), "PointX")->offset + quint32(8 * k), px);
        r.SetDoubleAt(FindField(r.Type(), "PointY")->offset + quint32(8 * k), py);
      }
    }
    // The same 101 elements are recorded in two ways: segments by the index of the last one, 100,
    // and points by their number, 101.
    r.Set(Field<qint32>{FindField(r.Type(), segments ? "LastIndex" : "PointCount")->offset}, segments ? 100 : 101);
  }
  // The 50 large objects count towards the 500, so this loop only fills up the rest, taking the
  // kinds in turn.
  for (int i = 0; ObjectCount() < 500; ++i) {
    spot();
    Add(KindAt(i % kKindCount), x, y);
  }
  // The selection is two parallel lists, entry i of both belonging to one object: the kind's code
  // and the text after the key's dash, "12" for a key ending in "-12". Without clearing, a second
  // call would append to the first one's entries.
  SelectedKinds.clear();
  SelectedIndices.clear();
  for (const QString& key : ObjectList) {
    SelectedKinds << KeyKindCode(key);
    SelectedIndices << key.mid(key.indexOf(u'-') + 1);
  }
  LabelsVisible = 1;
  AuxLinesVisible = 1;
  // Scale, origin and view limits describe one window and must change together: 960 pixels from
  // the origin to the edge times 20 / 1920 give 10 units, and 540 times 10 / 1080 give 5.
  ScaleX = 20.0 / 1920;
  ScaleY = 10.0 / 1080;
  OriginX = 960;
  OriginY = 540;
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -5;
  ViewYO = 5;
  PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 1920, 1080);
  // A new white image for every construction, since Repaint below draws over whatever the layer
  // holds.
  ObjectLayer = QImage(1920, 1080, QImage::Format_RGB32);
  ObjectLayer.fill(Qt::white);
}

// Maps the whole selection with the originals kept, which the last argument asks for. Every call
// therefore needs a fresh FillConstruction before it, or the number of objects would differ
// between runs.
void Apply(const MapStep& step = TranslationStep(0.25, -0.5)) {
  NewObjectStyle style;
  ApplyMapToSelection(step, style, true);
}

// The kinds that only translate are left and counted: the rotation maps the rest.
const MapStep kRotation = RotationStep({0.5, -0.25}, 37.5);
const MapStep kPointReflection = PointReflectionStep({0.5, -0.25});
// The two points must differ, as they fix the mirror line.
const MapStep kLineReflection = *LineReflectionStep({0.5, -0.25}, {2, 1.5});
const MapStep kStretching = StretchingStep({0.5, -0.25}, -1.5);
const MapStep kSimilarity = SimilarityStep({0.5, -0.25}, 37.5, 1.5);
const MapStep kShearX = ShearStep(PlaneMap::ShearX, 0.5);

void Repaint() {
  Canvas canvas(&ObjectLayer);
  LabelCollector labels;
  DrawAllObjects(canvas, labels);
}

void BM_TranslateAllKept(benchmark::State& state) {
  for (auto _ : state) {
    // Rebuilding the construction is needed before each map but is not part of the measurement, so
    // the clock stands still meanwhile.
    state.PauseTiming();
    FillConstruction();
    state.ResumeTiming();
    Apply();
  }
}
BENCHMARK(BM_TranslateAllKept)->Unit(benchmark::kMillisecond);

// The step comes as a pointer because registration happens before main and the run much later; the
// constants above live for the whole program.
void BM_MapAllKept(benchmark::State& state, const MapStep* step) {
  for (auto _ : state) {
    state.PauseTiming();
    FillConstruction();
    state.ResumeTiming();
    Apply(*step);
  }
}
BENCHMARK_CAPTURE(BM_MapAllKept, rotation, &kRotation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapAllKept, point_reflection, &kPointReflection)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapAllKept, line_reflection, &kLineReflection)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapAllKept, stretching, &kStretching)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapAllKept, similarity, &kSimilarity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapAllKept, shear_x, &kShearX)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin when constructed; with this one
  // no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallObjectModules();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  constexpr int kTimes = 20;
  qint64 applyNs = 0, bothNs = 0;
  for (int i = 0; i < kTimes; ++i) {
    FillConstruction();
    QElapsedTimer timer;
    timer.start();
    Apply();
    // The timer is not restarted between the two readings, so the second includes the first: a map
    // of 8 ms and a repaint of 12 ms add 8 to applyNs and 20 to bothNs.
    applyNs += timer.nsecsElapsed();
    Repaint();
    bothNs += timer.nsecsElapsed();
  }
  // The picture of the last translation's repaint, to compare the output of two builds byte for byte.
  if (const QByteArray path = qgetenv("KV_BENCH_PICTURE"); !path.isEmpty()) ObjectLayer.save(QString::fromLocal8Bit(path));
  // The references: the construction's objects kept and copied (25 polygons of 99 vertices, 25 series of
  // 101 points, four points for each other object), each copy a new record of its points mapped by a
  // 2 x 2 matrix and a shift under a new key, and the layer filled with a plain line per point of the
  // 1,000 objects.
  constexpr int kPoints = 25 * 99 + 25 * 101 + 450 * 4;
  // Coordinates alternate x, y, hence twice the points: 198 values for a polygon, 202 for a
  // series, 8 for any other object.
  std::vector<std::vector<double>> originals;
  for (int i = 0; i < 500; ++i) {
    originals.emplace_back(2 * (i < 25 ? 99 : i < 50 ? 101 : 4));
    for (std::size_t k = 0; k < originals.back().size(); ++k) originals.back()[k] = double((i + k) % 97) / 7;
  }
  volatile double sink = 0;
  const double mapped = bench::MedianMilliseconds(kTimes, [&] {
    std::vector<std::vector<double>> copies;
    QStringList keys;
    for (const std::vector<double>& points : originals) {
      std::vector<double>& copy = copies.emplace_back(points.size());
      for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        // A rotation, as 0.8² + 0.6² = 1, followed by the shift: (1, 0) becomes (1.05, 0.1).
        copy[i] = 0.8 * points[i] - 0.6 * points[i + 1] + 0.25;
        copy[i + 1] = 0.6 * points[i] + 0.8 * points[i + 1] - 0.5;
      }
      keys << QStringLiteral("K-%1").arg(copies.size());
    }
    // Writing to a volatile keeps the compiler from dropping the copies as unused.
    sink = copies.back().back() + keys.size();
  });
  // Twice 6,800 points, for originals and copies: 13,600 lines.
  const double paint = bench::ReferencePaintMilliseconds(ObjectLayer.size(), ObjectLayer.format(), 2 * kPoints);
  std::printf("references: %d points kept and copied %.3f ms, paint of %d plain lines %.2f ms\n", kPoints, mapped, 2 * kPoints,
              paint);
  // std::pair deduces const char* from each literal, so names of different lengths still form one
  // list.
  for (const auto& [name, step] : {std::pair{"rotation", &kRotation}, std::pair{"point reflection", &kPointReflection},
                                   std::pair{"line reflection", &kLineReflection},
                                   std::pair{"stretching", &kStretching},
                                   std::pair{"similarity", &kSimilarity}, std::pair{"x shear", &kShearX}}) {
    qint64 ns = 0;
    for (int i = 0; i < kTimes; ++i) {
      FillConstruction();
      QElapsedTimer timer;
      timer.start();
      Apply(*step);
      ns += timer.nsecsElapsed();
    }
    std::printf("\n%s of 500 objects of every kind with \"Keep original object\": %.2f ms (goal: under 10 ms)\n", name,
                double(ns) / 1e6 / kTimes);
    // 10 ms over the copied points' 0.22 ms on 2026-12-19.
    const std::string goal = QString::fromLatin1(name).replace(u' ', u'_').toStdString() + "_500_objects";
    // The goal is a ratio of about 45 to the reference timed in this same run, so it moves with
    // the machine: a reference of 0.44 ms would correspond to 20 ms.
    bench::PrintGoal(goal.c_str(), double(ns) / 1e6 / kTimes, mapped, 10 / 0.22);
  }
  std::printf("\ntranslation of 500 objects of every kind with \"Keep original object\": %.2f ms (goal: under 10 ms); "
              "with the repaint of all %d objects at 1920 x 1080: %.2f ms (goal: under 30 ms)\n",
              double(applyNs) / 1e6 / kTimes, ObjectCount(), double(bothNs) / 1e6 / kTimes);
  // 10 ms over 0.22 ms; 30 ms over the copied points and the paint, 12.6 ms.
  bench::PrintGoal("translation_500_objects", double(applyNs) / 1e6 / kTimes, mapped, 10 / 0.22);
  bench::PrintGoal("translation_and_repaint", double(bothNs) / 1e6 / kTimes, mapped + paint, 30 / 12.6);
  return 0;
}
