// The printed table of the vector-addition window: one row per added vector with its three components,
// and the resultant's angles, component sums and absolute value above the headings.
#include <QLabel>
#include <QListWidget>

#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "space/vectors/vector_addition_window.h"

namespace kv {

namespace {

// The list holds three origin lines, then per vector "+" and its three components; the rows start after
// the origin's lines and the first "+".
void FillVectorRows(TForm21&) {
  if (!Form57) return;
  const QListWidget* list = Form57->Lb_Werte;
  QStringList* columns[3] = {&ReportList2, &ReportList3, &ReportList4};
  int counter = 0;
  for (int i = 4; i < list->count(); ++i) {
    ++counter;
    if (counter == 4) {
      counter = 0;
      continue;
    }
    columns[counter - 1]->append(list->item(i)->text().trimmed());
  }
}

struct HeaderLabel {
  const char* label;
  const char* caption;
  QLabel* TForm57::*value;  // null: the caption alone
};

const HeaderLabel kHeader[] = {
    {"QRLabel124", "Vectorial addition", nullptr},
    {"QRLabel129", "Angle of the res. vector alpha: ", &TForm57::Lbl_Res_Alpha},
    {"QRLabel131", "Angle of the res. vector beta: ", &TForm57::Lbl_Res_Beta},
    {"QRLabel133", "Angle of the res. vector gamma: ", &TForm57::Lbl_Res_Gamma},
    {"QRLabel125", "Num. Sum Xcom: ", &TForm57::Lbl_X_Wert},
    {"QRLabel127", "Num. Sum Ycom: ", &TForm57::Lbl_Y_Wert},
    {"QRLabel139", "Num. Sum Zcom: ", &TForm57::Lbl_Z_Wert},
    {"QRLabel140", "Abs. value of resulting vector: ", &TForm57::Lbl_Res},
    {"QRLabel141", "X-Values", nullptr},
    {"QRLabel142", "Y-Values", nullptr},
    {"QRLabel143", "Z-Values", nullptr},
};

void VectorPageHeader(TForm21& form) {
  if (ReportBand* band = form.Band(QStringLiteral("QRBand4"))) band->height = 227;
  for (const HeaderLabel& h : kHeader) {
    QString caption = QString::fromLatin1(h.caption);
    if (h.value && Form57) caption += (Form57.data()->*h.value)->text();
    form.SetCaption(QString::fromLatin1(h.label), caption);
  }
  // Three angle lines do not fit side by side on the band: the angles stand in a column on the left,
  // the sums in one beside them, the absolute value under both.
  const struct {
    const char* label;
    int left, top;
  } places[] = {{"QRLabel129", 8, 56},   {"QRLabel131", 8, 88},    {"QRLabel133", 8, 120}, {"QRLabel125", 400, 56},
                {"QRLabel127", 400, 88}, {"QRLabel139", 400, 120}, {"QRLabel140", 8, 160}};
  for (const auto& place : places) form.MoveLabel(QString::fromLatin1(place.label), place.left, place.top);
  if (ReportItem* title = form.Label(QStringLiteral("QRLabel124"))) {
    title->alignToBand = true;
    title->alignment = ReportAlignment::Center;
  }
  QStringList on, off;
  for (int n : {124, 129, 131, 133, 125, 127, 139, 140, 134, 135, 136, 141, 142, 143}) on << QStringLiteral("QRLabel%1").arg(n);
  for (int n : {130, 132, 126, 128, 145, 137, 144, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155})
    off << QStringLiteral("QRLabel%1").arg(n);
  form.SetLabelsEnabled(off, false);
  form.SetLabelsEnabled(on, true);
}

}  // namespace

void RegisterVectorAdditionSheet() {
  PrintModeRow row;
  row.mode = kVectorChainPrintMode;
  row.report = ReportKind::Rep_3;
  row.fill = FillVectorRows;
  row.rowCount = RowsOf(ReportList2);
  row.pageHeader = VectorPageHeader;
  row.c1 = ListCell(ReportList2);
  row.c2 = ListCell(ReportList3);
  row.c3 = ListCell(ReportList4);
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
