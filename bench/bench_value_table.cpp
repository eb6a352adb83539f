// Speed of the value tables: "SIN(X)" from 0 to 10 with the step 0.001 and the derivative (10001 rows)
// in an offscreen "Value tables" window, until the last row is shown. Prints the milliseconds; the goal
// is below 1000.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/decimal_separator.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "plotting/Unit67.h"

namespace {

using namespace kv;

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
  std::sort(ms.begin(), ms.end());
  std::printf("Value table SIN(X), 0 to 10 step 0.001 with the derivative: %d rows\n", Form67->lists_[0]->count());
  std::printf("ms to the last row shown: median %.1f, fastest %.1f, slowest %.1f (%d runs; goal below 1000)\n",
              ms[ms.size() / 2], ms.front(), ms.back(), runs);
  delete Form67.data();
  return 0;
}
