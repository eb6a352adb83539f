// Demonstrations 38 to 40: the binomial, Poisson and hypergeometric distributions as bar charts over
// the x axis, with the polyline through the bar tops, value labels, ticks and a title.
#pragma once

#include <QString>
#include <vector>

#include "core/canvas.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/view_transform.h"

namespace kv {

enum class DistributionKind { Binomial, Poisson, Hypergeometric };

inline constexpr int kHypergeometricPopulation = 200;  // N
inline constexpr int kPoissonLastValue = 100;

struct DistributionParameters {
  double p = 0.2;  // binomial probability
  int n = 5;       // binomial and hypergeometric sample size
  double mu = 0.2;  // Poisson mean
};

// P(X = k) and the running sums P(X <= k), k = 0 .. K (K: n, or 100 for Poisson); for the
// hypergeometric distribution M = n - 1 of the 200 are marked.
struct DistributionLists {
  std::vector<double> probabilities, sums;
};
DistributionLists DistributionValues(DistributionKind kind, const DistributionParameters& parameters);

// The label of a bar's value: fixed with 4 decimals; empty for a value that reads 0, "1" for a running
// sum that reads 1.
QString DistributionLabel(double value, bool runningSum);

// A bar's value label: its text centred on column x with its top at row `top`.
struct BarValueLabel {
  int x = 0, top = 0;
  QString text;
};
// Draws the labels after the bars and lines, each on a cell of `background`, so no line drawn before
// runs through one; a label that would cover an earlier one (small values side by side) moves up a row.
void DrawBarValueLabels(Canvas& canvas, const std::vector<BarValueLabel>& labels, TColor background);

void DrawDistributionDemonstration(DistributionKind kind);
// The view the graph opens on for these parameters: the bars more than a pixel high and the y axis
// (unless the bars stand far from it) with a unit to spare, and a quarter of the height free above the
// highest bar (1 for running sums); the edges are chosen so that the scale's tenths are round values.
ViewEdges DistributionDataView(DistributionKind kind, const DistributionParameters& parameters, bool runningSum,
                               double barStart);
void InstallDistributionDemonstrations();

}  // namespace kv
