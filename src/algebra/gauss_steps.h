// The step record of the Gaussian algorithm: a real system of order 2 to 8 brought to the trapezoidal
// form with unit diagonal, one matrix per eliminated column, and the columns of its printed table.
#pragma once

#include <QStringList>
#include <array>

#include "core/numerics/linear_system.h"
#include "core/types.h"
#include "reports/listing_sources.h"

namespace kv {

constexpr int MaxGaussOrder = 8;

using GaussExtendedMatrix =
    std::array<std::array<Extended, MaxLinearSystemSize + 1>, MaxLinearSystemSize + 1>;
using GaussExtendedVector = std::array<Extended, MaxLinearSystemSize + 1>;

// The window's work area and its record.
extern GaussExtendedMatrix GaussMatrix;
extern GaussExtendedVector GaussRightSide;
extern quint8 GaussOrder;
extern QStringList GaussStepLines;

// The record of GaussMatrix and GaussRightSide of order n: step 1 the matrix as given, steps 2..n after
// each eliminated column (the first row with a non-zero entry taken as pivot row), step n + 1 every row
// divided by its diagonal element. Each step is a rule, "Step s", a rule, then per row a matrix line
// (a tab and the value of each entry, a tab, " => " and the constant) and an empty line. False when a
// column has no non-zero entry left: the record then ends before that step.
// The steps run on exact fractions of the numbers (a double's as the decimal it holds), each entry
// rounded once for its line.
bool BuildGaussSteps(int n, GaussExtendedMatrix a, GaussExtendedVector b, QStringList& lines);

// The printed table of a record: a rule line gives a row with `rule` in column 2 (and, above each step
// title, a row "Step " + number); any other line is cut at its tabs into column 1, columns 2..9 and
// the remainder in column 10, which is emptied when it holds "Step".
void FillGaussPrintColumns(const QStringList& lines, const QString& rule, ListingColumns& columns);

void ResetGaussState();

}  // namespace kv
