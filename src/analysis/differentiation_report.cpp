#include "analysis/differentiation_report.h"

#include <QListWidget>

#include "analysis/analysis_run.h"
#include "calculus/differentiation_window.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"

namespace kv {

void RegisterDifferentiationValuesReport() {
  PrintModeRow print;
  print.mode = kDifferentiationValuesPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form111) return;
    ReportAnalysisBoxes(Form111->Lb_Nullstellen, Form111->Lb_Hochpunkte, Form111->Lb_Wendepunkte);
  };
  print.rowCount = RowsOf(ReportList2);
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Differentiation");
    }
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Zeros"));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Extrema"));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Inflection points"));
    if (ReportItem* heading = form.Label(QStringLiteral("QRLabel8"))) heading->left = 450;
    if (ReportItem* function = form.Label(QStringLiteral("QRLabel31"))) function->font.setPointSize(12);
    TForm111* w = Form111.data();
    form.SetCaption(QStringLiteral("QRLabel31"), QStringLiteral("f(x) = ") + (w ? w->Ed_Formel->text().trimmed() : QString()));
    form.SetCaption(QStringLiteral("QRLabel34"),
                    QStringLiteral("Analysed range: ") + (w ? TrimDecimals(w->Ed_Von->Text().trimmed()) : QString()) +
                        QStringLiteral(" <= x <= ") + (w ? TrimDecimals(w->Ed_Bis->Text().trimmed()) : QString()));
    if (ReportItem* cell = form.Label(QStringLiteral("QRLabel5"))) cell->left = 442;
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31",
                           "QRLabel34"},
                          true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList2);
  print.c2 = ListCell(ReportList3);
  print.c3 = ListCell(ReportList4);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
