#include "reports/formula_list_report.h"

#include <utility>

#include "reports/table_reports.h"

namespace kv {

QString ExplicitFormulaListTitle() { return QStringLiteral("Saved formulae in explicit form"); }

PrintModeRow SavedFormulaListMode(int mode, ListBoxSource box, std::function<QString()> title) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_1;
  row.rowCount = RowsOfListBox(box);
  row.pageHeader = [title = std::move(title)](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 40;
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = title ? title() : QString();
    }
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8",
                           "QRLabel9", "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2"}, true);
  };
  row.c1 = FormulaListCell(std::move(box));
  return row;
}

void RegisterSavedFormulaListMode(int mode, ListBoxSource box, std::function<QString()> title) {
  RegisterPrintMode(SavedFormulaListMode(mode, std::move(box), std::move(title)));
}

}  // namespace kv
