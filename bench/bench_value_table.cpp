// Speed of the value tables: "SIN(X)" from 0 to 10 with the step 0.001 and the derivative (10001 rows)
// in an offscreen "Value tables" window, the space curve 2*COS(K), 2*SIN(K), K/3 from -500 to 500 at
// step 0.1 (10001 rows) and the surface X^2+Y^2-1 over -50..50 at step 1 (10201 rows) in the 3D value
// dialogs, each until the last row is shown. Prints the milliseconds; the goal is below 1000 each.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench_reference.h"
#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "plotting/value_tables_window.h"
#include "surfaces/curve_values_view.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/surface_values_view.h"
#include "surfaces/surface_windows.h"

namespace {

using namespace kv;

double TimedToLastRow(QListWidget* list, const std::function<void()>& calculate) {
  list->clear();
  QCoreApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  calculate();
  list->scrollToBottom();
  list->setCurrentRow(list->count() - 1);
  list->repaint();
  QCoreApplication::processEvents();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `reference` is the bare formula evaluations of the table's rows; `ratioGoal` the goal of 1000 ms over it.
void Report(const char* what, const char* name, int rows, std::vector<double> ms, double reference,
            double ratioGoal) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s: %d rows\n", what, rows);
  std::printf("ms to the last row shown: median %.1f, fastest %.1f, slowest %.1f (%d runs; goal below 1000)\n",
              ms[ms.size() / 2], ms.front(), ms.back(), int(ms.size()));
  std::printf("bare evaluations of the rows: %.2f ms, ratio %.1f\n", reference, ms[ms.size() / 2] / reference);
  bench::PrintGoal(name, ms[ms.size() / 2], reference, ratioGoal);
  std::fflush(stdout);
}

// The two 3D value dialogs over their windows; the windows read their formula files from the program
// folder, which gets empty ones.
void CurveAndSurfaceDialogs(int runs) {
  QTemporaryDir home;
  ProgramDir = home.path();
  QDir(ProgramDir).mkpath(QStringLiteral("Formulas"));
  QDir(ProgramDir).mkpath(QStringLiteral("Files"));
  for (const char* file : {"Formulas/fornorm.fxx", "Files/forxy.fdd"}) {
    QFile empty(ProgramDir + u'/' + QString::fromLatin1(file));
    if (!empty.open(QIODevice::WriteOnly)) return;
  }
  RegisterSurfaceWindows({});
  CreateFormOnce(Form118);
  Form118->Ed_X->setText(QStringLiteral("2*COS(K)"));
  Form118->Ed_Y->setText(QStringLiteral("2*SIN(K)"));
  Form118->Ed_z->setText(QStringLiteral("K/3"));
  CreateFormOnce(Form183, Form118);
  Form183->show();
  Form183->Ed_Von_X->SetText(QStringLiteral("-500"));
  Form183->Ed_Bis_X->SetText(QStringLiteral("500"));
  Form183->Cb_Schrittweite->setCurrentIndex(2);  // 0.1
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i)
    ms.push_back(TimedToLastRow(Form183->Lb_Werte_Param, [] { Form183->Btn_BerechnenClick(); }));
  // The three components at every row.
  const double curveReference = bench::BareEvaluationsMilliseconds(QStringLiteral("2*COS(X)"), 10001, runs) +
                                bench::BareEvaluationsMilliseconds(QStringLiteral("2*SIN(X)"), 10001, runs) +
                                bench::BareEvaluationsMilliseconds(QStringLiteral("X/3"), 10001, runs);
  // 1000 ms over the bare evaluations' 1.11 ms on 2026-12-19.
  Report("Curve values 2*COS(K), 2*SIN(K), K/3, -500 to 500 step 0.1", "curve_values_10001",
         Form183->Lb_Werte_Param->count(), ms, curveReference, 1000 / 1.11);
  delete Form118.data();

  CreateFormOnce(Form110);
  Form110->Ed_Formel->setText(QStringLiteral("X^2+Y^2-1"));
  CreateFormOnce(Form182, Form110);
  Form182->show();
  for (MaskEdit* f : {Form182->Ed_Von_X, Form182->Ed_Von_Y}) f->SetText(QStringLiteral("-50"));
  for (MaskEdit* f : {Form182->Ed_Bis_X, Form182->Ed_Bis_Y}) f->SetText(QStringLiteral("50"));
  // Step 1 is not in the list: the dialog reads the text of its step box.
  Form182->Cb_Schrittweite->addItem(QStringLiteral("1"));
  Form182->Cb_Schrittweite->setCurrentIndex(Form182->Cb_Schrittweite->count() - 1);
  ms.clear();
  for (int i = 0; i < runs; ++i) ms.push_back(TimedToLastRow(Form182->Lb_Werte, [] { Form182->Btn_BerechnenClick(); }));
  const double surfaceReference = bench::BareEvaluationsMilliseconds(QStringLiteral("X^2+X^2-1"), 10201, runs);
  // 1000 ms over the bare evaluations' 0.21 ms on 2026-12-19.
  Report("Surface values X^2+Y^2-1, -50 to 50 step 1", "surface_values_10201", Form182->Lb_Werte->count(), ms,
         surfaceReference, 1000 / 0.21);
  delete Form110.data();
}

double OneTable() {
  QListWidget* list = Form67->lists_[0];
  list->clear();
  QCoreApplication::processEvents();
  const auto start = std::chrono::steady_clock::now();
  Form67->Btn_OkClick();
  list->scrollToBottom();
  list->setCurrentRow(list->count() - 1);
  list->repaint();
  QCoreApplication::processEvents();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalComma = false;
  CreateFormOnce(Form67);
  Form67->show();
  QCoreApplication::processEvents();
  Form67->SetActivePage(0);
  Form67->Ed_Formel->setText(QStringLiteral("SIN(X)"));
  Form67->NumberEdit(QStringLiteral("Ed_Von"))->SetText(QStringLiteral("0"));
  Form67->NumberEdit(QStringLiteral("Ed_Bis"))->SetText(QStringLiteral("10"));
  Form67->stepLists_[0]->setCurrentIndex(8);  // 0.001
  Form67->Chb_Ableit_1->setChecked(true);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) ms.push_back(OneTable());
  // The function and both sides of its difference quotient at every row.
  const double tableReference = bench::BareEvaluationsMilliseconds(QStringLiteral("SIN(X)"), 3 * 10001, runs);
  // 1000 ms over the bare evaluations' 1.57 ms on 2026-12-19.
  Report("Value table SIN(X), 0 to 10 step 0.001 with the derivative", "value_table_sin_10001",
         Form67->lists_[0]->count(), ms, tableReference, 1000 / 1.57);
  delete Form67.data();
  std::fflush(stdout);
  CurveAndSurfaceDialogs(runs);
  return 0;
}
