// Demonstration 41: the histogram of the measured values of "Statistical analysis of measured values"
// with a class width the user changes, the mean and the standard deviation marked under the axis.
#pragma once

#include <QList>

#include "graph2d/demonstration_table.h"

namespace kv {

inline constexpr int kMostHistogramClasses = 10000;

struct HistogramClassList {
  double width = 0;          // the width used
  QList<double> bounds;      // upper class bounds
  QList<int> counts;
};
// Classes of `width` from minimum - width / 2 on, up to the first whose upper bound exceeds the maximum;
// a value on a bound counts in the class above it. `values` are ascending. A width that would give more
// than 10000 classes is raised to the smallest multiple of 0.01 that gives at most 10000. No values (or
// bounds that are not numbers): no classes.
HistogramClassList HistogramClasses(const QList<double>& values, double minimum, double maximum, double width);

void DrawHistogramDemonstration();
void InstallHistogramDemonstration();

}  // namespace kv
