#include "reports/affine_map_reports.h"

#include <QListWidget>
#include <utility>

#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

const QString kProtocolTitle = QStringLiteral("Affine maps - Multiple transformation");
const QString kHyphenRow = QString(70, QLatin1Char('-'));

QStringList ListLines(const ListBoxSource& source) {
  QStringList lines;
  if (const QListWidget* list = source ? source() : nullptr)
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

void Heading(TForm21& form, const char* label, const QString& caption) {
  const QString name = QString::fromLatin1(label);
  form.SetCaption(name, caption);
  form.SetLabelFont(name, QStringLiteral("Arial"), 10, true, true);
}

}  // namespace

std::array<QString, 3> SheetVertexLines(const std::array<QString, 24>& points, int count) {
  std::array<QString, 3> lines;
  for (int i = 0; i < std::min(count, 12); ++i) {
    const QString vertex = QStringLiteral("P%1 (").arg(i + 1) + points[std::size_t(i)].trimmed() +
                           QLatin1Char('/') + points[std::size_t(12 + i)].trimmed() + QLatin1Char(')');
    lines[std::size_t(i / 4)] += QStringLiteral("  ") + vertex;
  }
  return lines;
}

QList<QStringList> AffineProtocolRows(const QStringList& lines, int columns) {
  QList<QStringList> rows;
  int rules = 0;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    if (line.contains(QLatin1Char('='))) {
      if (++rules % 2 == 0) {
        QStringList row{kHyphenRow};
        for (int k = 1; k < columns; ++k) row << QStringLiteral(" ");
        rows << row;
      }
      continue;
    }
    rows << (columns == 1 ? QStringList{line} : TabCut(line, columns));
  }
  return rows;
}

PrintModeRow AffineSheetMode(AffineSheetSource source) {
  PrintModeRow row;
  row.mode = kAffineSheetPrintMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [source = std::move(source)](TForm21& form) {
    BeginSheet(form, QStringLiteral("Affine map"));
    const std::optional<AffineSheetFields> fields = source ? source() : std::nullopt;
    if (!fields || fields->output.isEmpty()) return;
    Heading(form, "QRLabel108", QStringLiteral("Coordinates:"));
    const auto vertices = SheetVertexLines(fields->points, fields->count);
    form.SetCaption(QStringLiteral("QRLabel74"), vertices[0]);
    form.SetCaption(QStringLiteral("QRLabel75"), vertices[1]);
    form.SetCaption(QStringLiteral("QRLabel17"), vertices[2]);
    Heading(form, "QRLabel18", QStringLiteral("Standard transformation: "));
    form.SetCaption(QStringLiteral("QRLabel36"), fields->standardMap);
    Heading(form, "QRLabel19", QStringLiteral("Transformation:"));
    form.SetCaption(QStringLiteral("QRLabel122"), QStringLiteral("Matrix"));
    form.SetCaption(QStringLiteral("QRLabel123"), QStringLiteral("Vector"));
    // the labels of a11, a12, a21, a22, b1, b2: the matrix rows with the vector entry to their right
    const char* entries[] = {"QRLabel94", "QRLabel95", "QRLabel58", "QRLabel12", "QRLabel96", "QRLabel15"};
    for (int k = 0; k < 6; ++k)
      form.SetCaption(QString::fromLatin1(entries[k]), fields->map[std::size_t(k)].trimmed());
    Heading(form, "QRLabel20", QStringLiteral("Point coordinates:"));
    const char* outputs[] = {"QRLabel22", "QRLabel51", "QRLabel101", "QRLabel66", "QRLabel67", "QRLabel68",
                             "QRLabel69", "QRLabel70", "QRLabel71", "QRLabel72", "QRLabel73", "QRLabel115"};
    for (int i = 0; i < 12; ++i)
      form.SetCaption(QString::fromLatin1(outputs[i]), i < fields->output.size() ? fields->output[i] : QString());
    QStringList enabled = {"QRLabel108", "QRLabel74", "QRLabel75", "QRLabel17", "QRLabel18",
                           "QRLabel36",  "QRLabel19", "QRLabel122", "QRLabel123"};
    for (const char* e : entries) enabled << QString::fromLatin1(e);
    enabled << QStringLiteral("QRLabel20");
    for (const char* o : outputs) enabled << QString::fromLatin1(o);
    form.SetLabelsEnabled(enabled, true);
  };
  return row;
}

PrintModeRow AffineProtocolMode(int mode, ListBoxSource list) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_1;
  const bool table = mode == kAffineTransformationsPrintMode;
  row.fill = [list = std::move(list), table](TForm21&) {
    const QStringList lines = ListLines(list);
    if (table) ReportList1 = lines;
    for (const QStringList& r : AffineProtocolRows(lines, table ? 3 : 1)) {
      if (table) {
        ReportList2 << r[0];
        ReportList3 << r[1];
        ReportList4 << r[2];
      } else {
        ReportList1 << r[0];
      }
    }
  };
  row.rowCount = RowsOf(table ? ReportList2 : ReportList1);
  row.pageHeader = [](TForm21& form) {
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = false;
      label->left = 0;
      label->alignment = ReportAlignment::Left;
      label->caption = kProtocolTitle;
    }
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                           "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel1", "QRLabel2"}, true);
  };
  if (table)
    row.c1 = JoinedCell({&ReportList2, &ReportList3, &ReportList4});
  else
    row.c1 = ListCell(ReportList1);
  return row;
}

void RegisterAffineMapReports(AffineSheetSource sheet, ListBoxSource transformations, ListBoxSource coordinates) {
  RegisterPrintMode(AffineSheetMode(std::move(sheet)));
  RegisterPrintMode(AffineProtocolMode(kAffineTransformationsPrintMode, std::move(transformations)));
  RegisterPrintMode(AffineProtocolMode(kAffineCoordinatesPrintMode, std::move(coordinates)));
}

}  // namespace kv
