#include "algebra/equation_results.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

QStringList UnknownResultLines(std::span<const Extended> values, bool approximate, Extended uncertainty) {
  QStringList lines;
  // The unknowns come from an elimination in doubles: one below their rounding against the largest is 0,
  // and a small one that is not keeps its significant digits.
  Extended largest = 0;
  for (const Extended v : values)
    if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) lines << QStringLiteral(" ");
    const Extended v = values[k] == 0 || std::fabs(values[k]) <= 16 * DBL_EPSILON * largest ? 0 : values[k];
    QString text = FixedSignificantText(v, 6);
    bool certain = true;
    const Extended error = uncertainty * largest;
    if (v != 0 && error > 5e-7L) {
      // Six decimals would show digits the rounding of a nearly singular system has reached.
      const int digits = std::clamp(int(std::floor(std::log10(std::fabs(v) / (2 * error)))), 1, 18);
      text = ShortText(v, digits);
      certain = false;
    }
    const QString relation = approximate || !certain ? QStringLiteral("  ~  ") : QStringLiteral("  =  ");
    lines << QStringLiteral(" X %1").arg(k + 1) + relation + QStringLiteral("%1").arg(DecimalToPoint(text), 8);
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
