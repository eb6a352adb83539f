// Speed of one full repaint of the graph window at the sizes of a 1920 x 1080 screen for two windows on
// how functions are built: "Harmonic synthesis" with SIN(X*(2*K-1))/(2*K-1) summed from 0 to 100 in the
// mode "Single function No." with 5 (five sums of about 100 terms each; goal below 100 ms), and the
// curve family P*SIN(X) for p from -10 to 10 in steps of 0.5 (41 curves; goal below 25 ms).
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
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
#include "platform/mask_edit.h"
#include "plotting/curve_families.h"
#include "plotting/curve_families_window.h"
#include "plotting/harmonic_synthesis.h"
#include "plotting/harmonic_synthesis_window.h"

namespace {

using namespace kv;

void SetUpFrame(int section) {
  SetUpGraphScene(section);
  SlotNumbers = {QStringLiteral("0")};
  FunctionTermsHandedOver = 1;
  StepWidth = 1;
}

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

// Prints the repaints of the handed-over terms and of the frame alone (scale frame, axes, layers).
void Report(const char* what, const char* name, int runs, double goal, double ratioGoal) {
  const std::vector<double> ms = Repaints(runs);
  const QStringList terms = FunctionTerms;
  FunctionTerms.clear();
  FunctionTermsHandedOver = 0;
  const std::vector<double> frame = Repaints(runs);
  FunctionTerms = terms;
  FunctionTermsHandedOver = 1;
  std::printf("%s: %lld curves, %d x %d pixels (curve box %d x %d)\n", what,
              static_cast<long long>(FunctionTerms.size()), LayerWidth, LayerHeight, DrawWidth, DrawHeight);
  std::printf("  ms per repaint: median %.3f, fastest %.3f, slowest %.3f (%d repaints; goal below %.0f)\n",
              ms[ms.size() / 2], ms.front(), ms.back(), runs, goal);
  std::printf("  of which the frame alone: median %.3f; the curves: %.3f\n", frame[frame.size() / 2],
              ms[ms.size() / 2] - frame[frame.size() / 2]);
  // The reference: one plain pass of the screen's layer with one line per curve and column step.
  const double reference = bench::ReferencePaintMilliseconds(
      QSize(LayerWidth, LayerHeight), PaintBoxSurface.format(), int(terms.size()) * DrawWidth / StepWidth, runs);
  std::printf("  reference paint (%lld x %d plain lines): %.3f ms, ratio %.2f\n", static_cast<long long>(terms.size()),
              DrawWidth / StepWidth, reference, ms[ms.size() / 2] / reference);
  bench::PrintGoal(name, ms[ms.size() / 2], reference, ratioGoal);
  PaintContent();  // the picture of the curves for KV_BENCH_PICTURE
}

// Harmonic synthesis, the last five partial sums of 0 to 100.
void RunSynthesis(int runs) {
  SetUpFrame(52);
  RegisterSynthesisWindow();
  Form241 = new TForm241;  // the painter reads the open window; it is never shown
  const QString term = QStringLiteral("SIN(X*(2*K-1))/(2*K-1)");
  Form241->Ed_Formel->setText(term);
  Form241->Ed_Von->SetText(QStringLiteral("0"));
  Form241->Ed_Bis->SetText(QStringLiteral("100"));
  Form241->Rb_Einzel->setChecked(true);
  Form241->Sp_Anz->setValue(5);
  FunctionTerms.clear();
  for (const QString& sum : LastPartialSumSlots(SynthesisPartialSums(term, 0, 100))) FunctionTerms << sum;
  // 100 ms over the reference's 5.00 ms on 2026-12-19.
  Report("Harmonic synthesis, S(100) to S(96)", "synthesis_5_sums", runs, 100, 100 / 5.00);
  if (const QByteArray out = qgetenv("KV_BENCH_PICTURE"); !out.isEmpty())
    PaintBoxSurface.save(QString::fromLocal8Bit(out) + QStringLiteral("-synthesis.png"));
  delete Form241.data();
}

// The curve family P*SIN(X), multi-coloured.
void RunFamily(int runs) {
  SetUpFrame(4);
  RegisterCurveFamilyWindow();
  Form25 = new TForm25;
  Form25->Ed_Formel->setText(QStringLiteral("P*SIN(X)"));
  Form25->Chb_Farbig->setChecked(true);
  FunctionTerms.clear();
  const QString base = SubstituteFamilyPi(QStringLiteral("P*SIN(X)"));
  for (const Extended p : FamilyParameterValues(-10, 10, 0.5)) FunctionTerms << SubstituteFamilyParameter(base, p);
  // 25 ms over the reference's 42.5 ms on 2026-12-19.
  Report("Curve family P*SIN(X), -10 <= p <= 10, step 0.5", "family_41_curves", runs, 25, 25 / 42.5);
  if (const QByteArray out = qgetenv("KV_BENCH_PICTURE"); !out.isEmpty())
    PaintBoxSurface.save(QString::fromLocal8Bit(out) + QStringLiteral("-family.png"));
  delete Form25.data();
}

}  // namespace

// Arguments: the number of repaints (20), and "synthesis" or "family" to run that one alone.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
  const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  if (only.isEmpty() || only == "synthesis") RunSynthesis(runs);
  if (only.isEmpty() || only == "family") RunFamily(runs);
  return 0;
}
