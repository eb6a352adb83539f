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

#include "calculus/Unit240.h"
#include "calculus/symbolic_library.h"
#include "core/decimal_separator.h"
#include "core/window_helpers.h"

namespace {

using namespace kv;

double Milliseconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(const char* what, std::vector<double> ms, int goal) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.1f ms, fastest %.1f, slowest %.1f (%zu runs; goal at most %d)\n", what, ms[ms.size() / 2],
              ms.front(), ms.back(), ms.size(), goal);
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

  Report("One derivative call", derivative, 60);
  Report("Six Taylor polynomials of SIN(X)*COS(X-1)", taylor, 400);
  delete Form240.data();
  return 0;
}
