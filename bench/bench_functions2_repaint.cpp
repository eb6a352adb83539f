// Speed of one full repaint of the graph window for "Mathematical functions II" with all 24 curves of
// f = SIN(X)^2+1 and g = COS(X)-SIN(X+2)^2 (the functions, derivatives, inverses, curvatures, mirror
// images, f(f(x)), primitives and the four combinations) at the sizes of a 1920 x 1080 screen and the
// plot step 1. Prints the milliseconds per repaint; the goal is below 25 ms.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_reference.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "graph_scene.h"
#include "plotting/two_functions_window.h"

namespace {

using namespace kv;

const QString kF = QStringLiteral("SIN(X)^2+1");
const QString kG = QStringLiteral("COS(X)-SIN(X+2)^2");

void SetUpScene() {
  SetUpGraphScene(1);
  for (int slot = 1; slot <= 24; ++slot) SectionStyles[1].Colours[size_t(slot)] = TColor(0x0A0000 * slot + 0x40 * slot);
  RegisterFunctionsIIWindow();
  Form10 = new TForm10;  // the painter reads the open window; it is never shown nor created as a topic

  const CurveHandOver curves = HandOverCurves(kF, kG, [](const char*) { return true; });
  FunctionTerms = curves.terms;
  CurveOperations = curves.operations;
  SlotNumbers = curves.slotNumbers;
  FunctionTermsHandedOver = 1;
  GInverseSelected = curves.gInverse;
  StepWidth = 1;
}

}  // namespace

// The sorted milliseconds of `runs` repaints.
std::vector<double> Repaints(int runs) {
  PaintContent();  // compiles the terms
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    PaintContent();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms;
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpScene();
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
  const std::vector<double> ms = Repaints(runs);
  const QStringList terms = FunctionTerms;
  FunctionTerms.clear();  // the frame alone: scale frame, axes, layers
  FunctionTermsHandedOver = 0;
  const std::vector<double> frame = Repaints(runs);
  FunctionTerms = terms;
  FunctionTermsHandedOver = 1;
  std::printf("Mathematical functions II, %lld curves, PlotStep 1, %d x %d pixels (curve box %d x %d)\n",
              static_cast<long long>(terms.size()), LayerWidth, LayerHeight, DrawWidth, DrawHeight);
  std::printf("ms per repaint: median %.3f, fastest %.3f, slowest %.3f (%d repaints; goal below 25)\n",
              ms[ms.size() / 2], ms.front(), ms.back(), runs);
  std::printf("of which the frame alone: median %.3f, fastest %.3f; the 24 curves: %.3f\n", frame[frame.size() / 2],
              frame.front(), ms[ms.size() / 2] - frame[frame.size() / 2]);
  // The reference: one plain pass of the screen's layer with one line per curve and column step.
  const double reference = bench::ReferencePaintMilliseconds(QSize(LayerWidth, LayerHeight), PaintBoxSurface.format(),
                                                             int(terms.size()) * DrawWidth / StepWidth, runs);
  std::printf("reference paint (%lld x %d plain lines): %.3f ms, ratio %.2f\n", static_cast<long long>(terms.size()),
              DrawWidth / StepWidth, reference, ms[ms.size() / 2] / reference);
  // 25 ms over the reference's 25.8 ms on 2026-12-19.
  bench::PrintGoal("functions2_24_curves", ms[ms.size() / 2], reference, 25 / 25.8);
  if (const QByteArray out = qgetenv("KV_BENCH_PICTURE"); !out.isEmpty()) PaintBoxSurface.save(QString::fromLocal8Bit(out));
  delete Form10.data();
  return 0;
}
