// The page head that the reports of integral results share.
#include "frames/integral_results_report.h"

#include "reports/table_reports.h"

namespace kv {

// A band or label that the form does not find is passed over and the others are still set.
void IntegralResultsPageHeader(TForm21& form) {
  if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 50;
  if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
    label->alignToBand = true;
    label->alignment = ReportAlignment::Center;
    label->caption = QStringLiteral("Integrals");
  }
  // A caption put into this label before the call is lost; a report with a heading of its own has
  // to set it afterwards.
  if (ReportItem* heading = form.Label(QStringLiteral("QRLabel6"))) heading->caption.clear();
  form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel31",
                         "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                        false);
  form.SetLabelsEnabled({"QRLabel2", "QRLabel6"}, true);
}

}  // namespace kv
