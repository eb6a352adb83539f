#include "reports/point_table_report.h"

#include <QListWidget>
#include <QRadioButton>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

QStringList PointTableLines(const QString& window, const QString& list) {
  QStringList lines;
  if (const QListWidget* box = TopicControl<QListWidget>(window, list))
    for (int i = 0; i < box->count(); ++i) lines << box->item(i)->text();
  return lines;
}

QString PointTableSelectedEntry(const QString& window, const QString& list) {
  const QListWidget* box = TopicControl<QListWidget>(window, list);
  return box && box->currentItem() ? box->currentItem()->text() : QString();
}

CellRule PointTableColumn(const QStringList& list) {
  return [&list](int row) -> std::optional<QString> { return CellText(list.value(row)); };
}

}  // namespace

PrintModeRow PointTableMode(int mode, std::function<QStringList()> points, std::function<QString()> title) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_1;
  row.fill = [points = std::move(points)](TForm21&) {
    if (points) ReportList1 << points();
    for (const QString& line : ReportList1) {
      const QStringList cut = TabCut(line, 4);
      ReportList2 << cut.value(0);
      ReportList3 << cut.value(1);
      ReportList4 << cut.value(2);
      ReportList5 << cut.value(3);
    }
  };
  row.rowCount = RowsOf(ReportList2);
  row.pageHeader = [title = std::move(title)](TForm21& form) {
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = title ? title() : QString();
      label->enabled = true;
    }
    const int lefts[4] = {0, 192, 376, 560};
    const char* const cells[4] = {"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel10"};
    for (int i = 0; i < 4; ++i)
      if (ReportItem* cell = form.Label(QString::fromLatin1(cells[i]))) {
        cell->enabled = true;
        cell->left = lefts[i];
        cell->alignToBand = false;
        cell->alignment = ReportAlignment::Left;
        cell->font = ReportFont(QStringLiteral("Courier New"), 10, true);
      }
    form.SetLabelsEnabled({"QRLabel31", "QRLabel34", "QRLabel6", "QRLabel32", "QRLabel33", "QRLabel35", "QRLabel8",
                           "QRLabel9", "QRLabel7"},
                          false);
  };
  row.c1 = PointTableColumn(ReportList2);
  row.c2 = PointTableColumn(ReportList3);
  row.c3 = PointTableColumn(ReportList4);
  row.c4 = PointTableColumn(ReportList5);
  return row;
}

void RegisterPointTableReports() {
  const QString archimedean = kArchimedeanSolidsWindow.ClassName(), special = kSpecialPolyhedraWindow.ClassName(),
                grid = kSpaceLatticeWindow.ClassName();
  RegisterPrintMode(PointTableMode(
      kArchimedeanPointsPrintMode, [=] { return PointTableLines(archimedean, QStringLiteral("ListBox3")); },
      [=] { return PointTableSelectedEntry(archimedean, QStringLiteral("ListBox1")); }));
  RegisterPrintMode(PointTableMode(
      kSpecialPolyhedronPointsPrintMode, [=] { return PointTableLines(special, QStringLiteral("ListBox3")); },
      [=] {
        QString title;
        if (TopicChecked(special, QStringLiteral("RadioButton1"))) title = PointTableSelectedEntry(special, QStringLiteral("ListBox1"));
        if (TopicChecked(special, QStringLiteral("RadioButton2"))) title = PointTableSelectedEntry(special, QStringLiteral("ListBox2"));
        return title;
      }));
  RegisterPrintMode(PointTableMode(
      kSpaceGridPointsPrintMode, [=] { return PointTableLines(grid, QStringLiteral("ListBox2")); },
      [=] { return QStringLiteral("Space grid structures - ") + PointTableSelectedEntry(grid, QStringLiteral("ListBox1")); }));
}

}  // namespace kv
