#include "algebra/equation_results.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

QStringList UnknownResultLines(std::span<const Extended> values, bool approximate) {
  QStringList lines;
  const QString relation = approximate ? QStringLiteral("  ~  ") : QStringLiteral("  =  ");
  // The unknowns come from an elimination in doubles: one below their rounding against the largest is 0,
  // and a small one that is not keeps its significant digits.
  Extended largest = 0;
  for (const Extended v : values)
    if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) lines << QStringLiteral(" ");
    const Extended v = values[k] == 0 || std::fabs(values[k]) <= 16 * DBL_EPSILON * largest ? 0 : values[k];
    lines << QStringLiteral(" X %1").arg(k + 1) + relation +
                 QStringLiteral("%1").arg(DecimalToPoint(FixedSignificantText(v, 6)), 8);
  }
  return lines;
}

void FillEquationPrintColumns(const EquationPrintInput& in, ListingColumns& columns) {
  for (QStringList& column : columns) column.clear();
  auto addRow = [&columns](const std::array<QString, 10>& row) {
    for (size_t c = 0; c < columns.size(); ++c) columns[c] << row[c];
  };
  auto addText = [&addRow](const QString& text) {
    std::array<QString, 10> row;
    row[0] = text;
    addRow(row);
  };
  addText(in.orderLine);
  addText(QString());
  addText(in.title);
  for (qsizetype r = 0; r < in.coefficientRows.size(); ++r) {
    std::array<QString, 10> row;
    const QStringList& cells = in.coefficientRows[r];
    for (qsizetype c = 0; c < cells.size() && c < 8; ++c) row[size_t(c)] = cells[c];
    row[8] = in.relation;
    row[9] = in.constants.value(r);
    addRow(row);
  }
  addText(QStringLiteral("RESULTS"));
  for (const QString& line : in.results)
    if (!line.trimmed().isEmpty()) addText(line);
}

}  // namespace kv
