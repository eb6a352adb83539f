#include "reports/figure_listings.h"

#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"

namespace kv {

void RegisterFigureListing(int mode, std::function<QString()> title, std::function<QStringList()> entries,
                           int bandHeight) {
  PrintModeRow print;
  print.mode = mode;
  print.report = ReportKind::Rep_1;
  print.fill = [entries, bandHeight](TForm21& form) {
    if (bandHeight > 0)
      if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = bandHeight;
    if (entries) ReportList1 += entries();
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [title](TForm21& form) {
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = title ? title() : QString();
    }
    if (ReportItem* heading = form.Label(QStringLiteral("QRLabel6"))) heading->caption.clear();
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel31",
                           "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2", "QRLabel6"}, true);
  };
  print.c1 = ListCell(ReportList1);
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
