/*
 * Sets captions, alignment and visibility of the head labels of a TForm21; a title label or band
 * whose lookup gives null is skipped.
 */
#include "reports/report_titles.h"

#include "reports/report_engine.h"
#include "reports/table_reports.h"

namespace kv {

void SetCentredReportTitle(TForm21& form, const char* label, const QString& title, int bandHeight) {
  if (bandHeight > 0)
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = bandHeight;
  if (ReportItem* item = form.Label(QString::fromLatin1(label))) {
    item->alignToBand = true;
    // alignToBand places the item on the band; this centres the text inside the item.
    item->alignment = ReportAlignment::Center;
    item->caption = title;
  }
}

void SetResultListReportHeader(TForm21& form, const QString& title) {
  SetCentredReportTitle(form, "QRLabel1", title, 50);
  // The label stays enabled below, so only its text disappears.
  if (ReportItem* heading = form.Label(QStringLiteral("QRLabel6"))) heading->caption.clear();
  form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel31",
                         "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                        false);
  form.SetLabelsEnabled({"QRLabel2", "QRLabel6"}, true);
}

}  // namespace kv
