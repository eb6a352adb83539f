#include "reports/number_table_report.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

#include "reports/table_reports.h"

namespace kv {

namespace {

std::array<QStringList*, 4> PartLists() { return {&ReportList2, &ReportList3, &ReportList4, &ReportList5}; }

CellRule NumberTableCell(std::function<int()> parts, int column) {
  return [parts = std::move(parts), column](int row) -> std::optional<QString> {
    const int cut = parts ? parts() : 1;
    const QStringList* list = cut < 2 ? (column == 1 ? &ReportList1 : nullptr)
                                      : (column <= cut && column <= 4 ? PartLists()[std::size_t(column - 1)]
                                                                      : nullptr);
    if (!list) return std::nullopt;
    return CellText(list->value(row));
  };
}

}  // namespace

void FillNumberTableLists(const QStringList& lines, int parts) {
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    ReportList1 << trimmed;
    if (parts < 2) continue;
    const QStringList cut = TabCut(trimmed, parts);
    for (int i = 0; i < parts && i < 4; ++i) *PartLists()[std::size_t(i)] << cut.value(i);
  }
}

void FillWrappedNumberTableLists(const QStringList& lines, int width) {
  width = std::max(1, width);
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    ReportList1 << trimmed;
    const QStringList cut = TabCut(trimmed, 2);
    const QString& value = cut[1];
    ReportList2 << cut[0];
    ReportList3 << value.left(width);
    for (qsizetype from = width; from < value.size(); from += width) {
      ReportList2 << QString();
      ReportList3 << value.mid(from, width);
    }
  }
}

int NumberTableCellDigits(TForm21& form, const QString& label) {
  const ReportItem* item = form.Label(label);
  if (!item) return 1;
  const int room = form.Rep_1.setup.BandWidth() - item->left;
  const QFontMetricsF metrics(item->font);
  // Measured as the report engine measures a growing label.
  const auto fits = [&](int digits) {
    const QString text = CellText(QString(digits, u'0'));
    return std::ceil(metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text).width()) <=
           room;
  };
  int digits = 1;
  while (fits(digits + 1)) ++digits;
  return digits;
}

void ApplyNumberTableHeader(TForm21& form, const NumberTableHeader& header) {
  for (const char* band : {"QRBand1", "QRBand2"})
    if (ReportBand* b = form.Band(QString::fromLatin1(band)))
      for (ReportItem& item : b->items)
        if (item.kind == ReportItemKind::Label && item.name != QLatin1String("QRLabel1"))
          item.enabled = header.shown.contains(item.name);
  if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
    title->alignToBand = true;
    title->alignment = ReportAlignment::Center;
    title->caption = header.title;
    title->enabled = true;
  }
  for (const auto& [label, caption] : header.captions) form.SetCaption(label, caption);
  if (header.more) header.more(form);
}

QStringList NumberTableColumnLabels(int columns) {
  static const QStringList labels = {"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel10"};
  return labels.mid(0, std::clamp(columns, 0, 4));
}

PrintModeRow NumberTableMode(int mode, std::function<int()> parts, std::function<void()> fill,
                             std::function<NumberTableHeader()> header) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_1;
  row.fill = [fill = std::move(fill)](TForm21&) {
    if (fill) fill();
  };
  row.rowCount = [parts] { return int((parts && parts() >= 2 ? ReportList2 : ReportList1).size()); };
  row.pageHeader = [header = std::move(header)](TForm21& form) {
    if (header) ApplyNumberTableHeader(form, header());
  };
  row.c1 = NumberTableCell(parts, 1);
  row.c2 = NumberTableCell(parts, 2);
  row.c3 = NumberTableCell(parts, 3);
  row.c4 = NumberTableCell(parts, 4);
  return row;
}

}  // namespace kv
