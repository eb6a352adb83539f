// Speed of the symbolic calculations through the helper kv-symbolic: one derivative call, and the
// six Taylor polynomials of "SIN(X)*COS(X-1)" at 0 as the Taylor series window calculates them
// (Example 1 numerically). Prints the milliseconds; the goals are 60 and 400.
#include <QApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench_reference.h"
#include "calculus/symbolic_library.h"
#include "calculus/taylor_series_window.h"
#include "core/decimal_separator.h"
#include "core/window_helpers.h"

namespace {

using namespace kv;

using bench::Milliseconds;

// `reference` is the start of as many do-nothing programs as the calculation starts helpers.
void Report(const char* what, const char* name, std::vector<double> ms, int goal, double reference, double ratioGoal) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.1f ms, fastest %.1f, slowest %.1f (%zu runs; goal at most %d), program starts %.1f ms, "
              "ratio %.2f\n",
              what, ms[ms.size() / 2], ms.front(), ms.back(), ms.size(), goal, reference, ms[ms.size() / 2] / reference);
  bench::PrintGoal(name, ms[ms.size() / 2], reference, ratioGoal);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("KALVENOR_SYMBOLIC")) qputenv("KALVENOR_SYMBOLIC", KV_SYMBOLIC_HELPER);
  QApplication app(argc, argv);
  DecimalComma = false;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  std::vector<double> derivative;
  SymbolicAnswer answer;
  for (int i = 0; i < runs; ++i)
    derivative.push_back(Milliseconds([&] { answer = SymbolicCalculate(QStringLiteral("diff(ATAN(X),x)")); }));
  if (answer.status != SymbolicStatus::Ok) {
    std::fprintf(stderr, "The helper %s gave no answer.\n", qPrintable(SymbolicHelperPath()));
    return 1;
  }
  std::printf("diff(ATAN(X),x) = %s\n", qPrintable(answer.text));

  CreateFormOnce(Form240);
  Form240->show();
  QCoreApplication::processEvents();
  std::vector<double> taylor;
  for (int i = 0; i < runs; ++i) taylor.push_back(Milliseconds([] { Form240->Beispiel1numerisch1Click(); }));
  std::printf("%s\n", qPrintable(Form240->Memo1->toPlainText().section(QLatin1Char('\n'), -1)));

  const double start = bench::ProcessStartMilliseconds(runs);
  // 60 ms over one start's 0.74 ms, 400 ms over six starts' 4.45 ms, on 2026-12-19.
  Report("One derivative call", "derivative_call", derivative, 60, start, 60 / 0.74);
  Report("Six Taylor polynomials of SIN(X)*COS(X-1)", "taylor_six", taylor, 400, 6 * start, 400 / 4.45);
  delete Form240.data();
  return 0;
}
