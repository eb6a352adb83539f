// The texts of the results dialog of the equation windows and the rows of its printed table.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "core/types.h"
#include "reports/listing_sources.h"

namespace kv {

// " X k  =  value" (or "  ~  " for `approximate`) for k = 1..n, the value with 6 decimals and "." in
// at least 8 characters (below 0.001 with 6 significant digits, 1.23457E-6; below 1E-12 of the largest
// unknown, 0); a line of one blank between two entries.
// `uncertainty` bounds the rounding of the values relative to the largest of them: where it reaches the
// sixth decimal, a value keeps only the significant digits it leaves certain, and its line reads "~".
QStringList UnknownResultLines(std::span<const Extended> values, bool approximate, Extended uncertainty = 0);

// The printed table of the results dialog: the order line, an empty row, the system's title, one row
// per coefficient row (at most 8 coefficient cells, `relation` in column 9, the constant in column
// 10), "RESULTS" and the result lines that are not blank.
struct EquationPrintInput {
  QString orderLine;
  QString title;
  QList<QStringList> coefficientRows;
  QStringList constants;
  QString relation;
  QStringList results;
};
void FillEquationPrintColumns(const EquationPrintInput& input, ListingColumns& columns);

}  // namespace kv
