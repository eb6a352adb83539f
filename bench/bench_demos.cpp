// Speed of one drag step of a demonstration point at 1920 x 1080: the point follows the mouse, the
// demonstration's rule constrains it, and MausOperation runs the demonstration painter and composes the
// layers. Prints the milliseconds of one step of Thales's theorem and of the regular polygon with 200
// corners, filled and with its circle (goal: at most 8 ms on one core each), and of one redraw of the
// histogram of 100,000 measured values at the limit of 10,000 classes (goal: at most 30 ms), and of one
// drag step of the triangle with every line, circle, the excircle construction lines and the value
// column (goal: at most 16 ms); and of one redraw of the integral with variable range (two functions,
// column step 1, the range over the whole view), of the upper and lower sums of SIN(X)*X with 100
// strips and of the parametric curve family (goal: at most 16 ms each).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QElapsedTimer>
#include <cstdio>

#include "calculus/upper_lower_sums_window.h"
#include "core/display_settings.h"
#include "core/topic_forms.h"
#include "demos/blocks/histogram_demo.h"
#include "demos/blocks/polygon_demo.h"
#include "demos/blocks/triangle_demo.h"
#include "demos/demo_modules.h"
#include "demos/functions/integration_panel.h"
#include "demos/polygon_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/content_painter.h"
#include "platform/mask_edit.h"
#include "plotting/curve_families_window.h"
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include "bench_reference.h"
#include "demos/demo_points.h"
#include "demos/vectors/vector_panels.h"
#include "demos/vectors/vector_topics.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "objects2d/object_modules.h"

namespace {

using namespace kv;

void SetUpLayers() {
  ScaleX = 40.0 / 1920;
  ScaleY = 20.0 / 1080;
  OriginX = 960;
  OriginY = 540;
  ScreenOffsetY = 5;
  SetView({-20, 20, -10, 10});
  GraphBackColor = clWhite;
  PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 1920, 1080);
  LayerWidth = 1920;
  LayerHeight = 1080;
  for (QImage* layer : {&ObjectLayer, &ContentLayer, &SavedLayer, &CompositeLayer})
    SizeLayer(*layer, 1920, 1080, clWhite);
  SizePaintBoxSurface(QSize(1920, 1080), clWhite);
  TopicGraphMode = 1;
  DemoActive = 1;
  ShowGraphText = 1;
}

void SetUpThales() {
  SetUpLayers();
  DemoNumber = 1;
  DemoPointCount = 1;
  DemoPointX[1] = 2;
  GrabbedDemoPoint = 1;
}

void SetUpPolygon() {
  SetUpLayers();
  DemoNumber = kDemoPolygons;
  DemoPointCount = 1;
  DemoPointX[1] = DemoPointY[1] = 0;
  GrabbedDemoPoint = 1;
  if (!Form279) Form279 = new TForm279();
  Form279->Scr_Ecken->setValue(200);
  Form279->Chb_Fuellen->setChecked(true);
  Form279->Chb_Kreise->setChecked(true);
}

void SetUpTriangle() {
  SetUpLayers();
  DemoNumber = kDemoTriangleGraphically;
  DemoPointCount = 3;
  const double corners[][2] = {{-9, -8}, {4, 4}, {-8, 8}};
  for (size_t k = 0; k < 3; ++k) {
    DemoPointX[k + 1] = corners[k][0];
    DemoPointY[k + 1] = corners[k][1];
  }
  GrabbedDemoPoint = 3;
  if (!Form245) Form245 = new TForm245();
  for (QCheckBox* box : {Form245->Chb_SH, Form245->Chb_WH, Form245->Chb_Kreise, Form245->Chb_Hoehen,
                         Form245->Chb_Mittel, Form245->Chb_Inkreis, Form245->Chb_Ankreise, Form245->Chb_HL,
                         Form245->Chb_Koord, Form245->Chb_Punkte, Form245->Chb_Fuell, Form245->Chb_Werte})
    box->setChecked(true);
}

int triangleStep = 0;

// C moves to and fro over the top of the view; the triangle turns obtuse and back.
void TriangleDragStep() {
  const int x = 960 + 45 + ((triangleStep++ % 40) - 20) * 12;
  const int y = 200;
  DemoPointPixels[3] = QPoint(x - 45, y);
  DemoPointX[3] = (x - 45) * ScaleX + ViewXL;
  DemoPointY[3] = ViewYO - (y - 5) * ScaleY;
  MausOperation(nullptr);
}

QWidget* statistics = nullptr;

void SetUpHistogram() {
  SetUpLayers();
  ScaleX = 100000.0 / 1920;  // the values 0 .. 100000 across the window
  ScaleY = 20.0 / 1080;
  OriginX = 0;
  OriginY = 1000;
  DemoNumber = kDemoMeasuredValues;
  DemoPointCount = 0;
  if (!statistics) {
    statistics = new QWidget;
    RegisterGraphTopicForm("TForm11", [] { return statistics; });
  }
  MeasuredValues = {};
  for (int k = 0; k < 100000; ++k) MeasuredValues.values << k;
  MeasuredValues.minimum = 0;
  MeasuredValues.maximum = 99999;
  HistogramMean = 50000;
  HistogramStdDev = 28867;
  HistogramGraph = 1;
}

void SetUpIntegralRange() {
  SetUpLayers();
  OriginTopY = ViewYO;
  DrawWidth = 1920;
  DemoNumber = 72;
  DemoPointCount = 2;
  DemoPointX[1] = -20;
  DemoPointX[2] = 20;
  IntegralGraph = 1;
  FunctionTermsHandedOver = 1;
  FunctionTerms = {"SIN(X)*X", "X^2/10-3"};
  if (!Form323) Form323 = new TForm323();
  Form323->Spin_Aufloes->setValue(1);
}

void SetUpSums() {
  SetUpLayers();
  DemoNumber = kDemoUpperLowerSums;
  FunctionTermsHandedOver = 0;
  FunctionTerms.clear();
  CurrentFunctionTerm = "SIN(X)*X";
  SumsStripCount = 100;
  SlotNumbers = {"0", "1", "2"};
  if (!Form32) {
    RegisterSumsWindow();
    Form32 = new TForm32();
  }
  Form32->Rb_Beide->setChecked(true);
  Form32->Ed_Oben->setText("SIN(X)*X");
  Form32->Ed_Darst_Von->SetText("-10");
  Form32->Ed_Darst_Bis->SetText("10");
}

void SetUpFamily() {
  SetUpLayers();
  DemoNumber = 67;
  if (!Form25) Form25 = new TForm25();
  Form25->Rb_Param->setChecked(true);
  Form25->Ed_X->setText("P*COS(K)");
  Form25->Ed_Y->setText("SIN(K)+P");
}

int step = 0;

void DragStep() {
  const int x = 960 + 45 + ((step++ % 40) - 20) * 8;
  const int y = 300;
  DemoPointPixels[1] = QPoint(x - 45, y);
  if (const DemoPointRule* rule = FindDemoPointRule(DemoNumber); rule && rule->move) rule->move(1, x, y);
  DemoPointX[1] = (x - 45) * ScaleX + ViewXL;
  MausOperation(nullptr);
}

void BM_ThalesDragStep(benchmark::State& state) {
  SetUpThales();
  for (auto _ : state) DragStep();
}
BENCHMARK(BM_ThalesDragStep)->Unit(benchmark::kMillisecond);

void BM_PolygonDragStep(benchmark::State& state) {
  SetUpPolygon();
  for (auto _ : state) DragStep();
}
BENCHMARK(BM_PolygonDragStep)->Unit(benchmark::kMillisecond);

void BM_HistogramRedraw(benchmark::State& state) {
  SetUpHistogram();
  for (auto _ : state) MausOperation(nullptr);
}
BENCHMARK(BM_HistogramRedraw)->Unit(benchmark::kMillisecond);

void BM_TriangleDragStep(benchmark::State& state) {
  SetUpTriangle();
  for (auto _ : state) TriangleDragStep();
}
BENCHMARK(BM_TriangleDragStep)->Unit(benchmark::kMillisecond);

// The vector and slope topics: one paint of each at 1920 x 1080 (three work bitmaps, the scale, the frame,
// the diagram and the two copies).
void SetUpVectorTopics() {
  SetUpLayers();
  EqualScaling = 1;
  ShowScaleValues = 1;
  if (!Form244) Form244 = new TForm244();
  if (!Form247) Form247 = new TForm247();
  if (!Form248) Form248 = new TForm248();
  if (!Form251) Form251 = new TForm251();
  Form244->Scr_Tangens->setValue(135);
}

void PaintVectorTopic(quint8& flag, QObject* sender) {
  TangentCotangentMode = LineSlopeMode = StraightLinesVectorsMode = LinearCombinationMode = 0;
  flag = 1;
  PaintPanelPicture(sender, QSize(1920, 1080), QSize(1860, 1000), 40);
}

void VectorTopicsStep() {
  PaintVectorTopic(TangentCotangentMode, Form244->Scr_Tangens);
  PaintVectorTopic(LineSlopeMode, Form247->Scr_Dreieck);
  PaintVectorTopic(StraightLinesVectorsMode, Form248->Scr_Ort);
  PaintVectorTopic(LinearCombinationMode, Form251->Scr_Faktor_S);
}

void BM_VectorTopicPaints(benchmark::State& state) {
  SetUpVectorTopics();
  for (auto _ : state) VectorTopicsStep();
}
BENCHMARK(BM_VectorTopicPaints)->Unit(benchmark::kMillisecond);
void BM_IntegralRangeRedraw(benchmark::State& state) {
  SetUpIntegralRange();
  for (auto _ : state) MausOperation(nullptr);
}
BENCHMARK(BM_IntegralRangeRedraw)->Unit(benchmark::kMillisecond);

void BM_SumsRedraw(benchmark::State& state) {
  SetUpSums();
  for (auto _ : state) MausOperation(nullptr);
}
BENCHMARK(BM_SumsRedraw)->Unit(benchmark::kMillisecond);

void BM_FamilyRedraw(benchmark::State& state) {
  SetUpFamily();
  for (auto _ : state) MausOperation(nullptr);
}
BENCHMARK(BM_FamilyRedraw)->Unit(benchmark::kMillisecond);

double Milliseconds(void (*setUp)(), void (*step)(), int times) {
  setUp();
  step();
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < times; ++i) step();
  return double(timer.nsecsElapsed()) / 1e6 / times;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallObjectModules();
  InstallDemonstrations();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  // Each step beside a reference paint of the layers' size and format with about as many plain
  // lines as the step draws; the goals are the milliseconds goals over the references of 2026-12-19.
  const auto reference = [](int lines) {
    return bench::ReferencePaintMilliseconds(QSize(1920, 1080), kLayerFormat, lines);
  };
  const auto report = [](const char* text, const char* name, double ms, double ref, double goal) {
    std::printf(text, ms);
    std::printf("  reference paint %.2f ms, ratio %.2f\n", ref, ms / ref);
    bench::PrintGoal(name, ms, ref, goal);
  };
  std::printf("\n");
  // 8 ms over 0.28 ms.
  report("Thales's theorem, drag step at 1920 x 1080 (move, rule, painter, composition): %.2f ms (goal: 8 ms)\n",
         "thales_drag_step", Milliseconds(SetUpThales, DragStep, 40), reference(100), 8 / 0.28);
  // 8 ms over 0.43 ms.
  report("Regular polygon, 200 corners, filled, with its circle, drag step at 1920 x 1080: %.2f ms (goal: 8 ms)\n",
         "polygon_200_drag_step", Milliseconds(SetUpPolygon, DragStep, 40), reference(400), 8 / 0.43);
  // 30 ms over 14.8 ms: three lines per class.
  report("Histogram, 100000 values, 10000-class limit, one redraw: %.2f ms (goal: 30 ms)\n", "histogram_redraw",
         Milliseconds(SetUpHistogram, [] { MausOperation(nullptr); }, 10), reference(3 * 10000),
         30 / 14.8);
  // 16 ms over 0.31 ms.
  report("Triangle with every element and the values, drag step at 1920 x 1080: %.2f ms (goal: 16 ms)\n",
         "triangle_drag_step", Milliseconds(SetUpTriangle, TriangleDragStep, 40), reference(200), 16 / 0.31);
  // 16 ms over 0.36 ms.
  report("Vector and slope topics, one panel paint of each of the four at 1920 x 1080: %.2f ms per paint (goal: 16 ms)\n",
         "vector_topics_paint", Milliseconds(SetUpVectorTopics, VectorTopicsStep, 10) / 4, reference(200),
         16 / 0.36);
  // 16 ms over 3.29 ms: two curves at every column and the range's column lines.
  report("Integral with variable range, two functions, column step 1, one redraw: %.2f ms (goal: 16 ms)\n",
         "integral_range_redraw", Milliseconds(SetUpIntegralRange, [] { MausOperation(nullptr); }, 10),
         reference(3 * 1920), 16 / 3.29);
  // 16 ms over 1.56 ms: the curve and four lines per strip of both sums.
  report("Upper and lower sums of SIN(X)*X, 100 strips, one redraw: %.2f ms (goal: 16 ms)\n", "sums_redraw",
         Milliseconds(SetUpSums, [] { MausOperation(nullptr); }, 10), reference(1920 + 8 * 100), 16 / 1.56);
  // 16 ms over 9.71 ms: about ten curves across the view.
  report("Parametric curve family, one redraw: %.2f ms (goal: 16 ms)\n", "family_redraw",
         Milliseconds(SetUpFamily, [] { MausOperation(nullptr); }, 10), reference(10 * 1920), 16 / 9.71);
  delete Form323.data();
  delete Form32.data();
  delete Form25.data();
  delete Form245.data();
  delete Form279.data();
  for (QWidget* panel : std::initializer_list<QWidget*>{Form244, Form247, Form248, Form251}) delete panel;
  return 0;
}
