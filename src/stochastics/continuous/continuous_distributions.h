// The continuous distributions of the window "Continuous distributions" and of the normal distribution
// window: densities, distribution functions and quantiles, the rows of the density and quantile tables
// and the formula texts. No widgets.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kv {

enum class ContinuousKind : int { Maxwell = 0, Exponential, Weibull, Gaussian, ChiSquare, StudentT, F };

// The parameters of a distribution: Maxwell σ in a; exponential λ in a; Weibull a, b; Gaussian the
// variance σ² in a; chi square and Student-t the degrees of freedom n in a; F the degrees a and b.
struct ContinuousParameters {
  double a = 1;
  double b = 1;
};

// The density at x; +infinity where it has a pole (Weibull b < 1 and F a = 1 at x = 0), 0 outside the
// support. The Gaussian is centred at 0.
double Density(ContinuousKind kind, const ContinuousParameters& p, double x);
// P(X <= x).
double Cdf(ContinuousKind kind, const ContinuousParameters& p, double x);
// The x with Cdf(x) = probability (0 < probability < 1), by a bracketed search to 1e-12.
double Quantile(ContinuousKind kind, const ContinuousParameters& p, double probability);

// Regularized incomplete gamma P(a, x) and beta I_x(a, b).
double RegularizedGammaP(double a, double x);
double RegularizedBeta(double a, double b, double x);
// Φ(z) of the standard normal distribution.
double StandardNormalCdf(double z);

// The abscissae of a table, in whole thousandths: from + i·step for i = 0, 1, … while below `to`
// (`includeEnd`: up to and with the last one not beyond `to`).
std::vector<double> TableAbscissae(double from, double to, double step, bool includeEnd = false);
// The number of rows TableAbscissae gives, without making them.
long long TableRowCount(double from, double to, double step, bool includeEnd = false);

// The catalogue message that refuses a range (85 to ≤ from, 84 step 0, 86 step beyond the range, 185
// more than kMaxTableRows rows), or none.
inline constexpr long long kMaxTableRows = 10000;
std::optional<int> RangeRefusal(double from, double to, double step, bool includeEnd = false);

// FixedSignificantText(value, decimals, precision) of a table value; a value below the normal range of a
// double (1E-320) with the digits it holds (5E-323, not 5.43472E-323).
QString TailValueText(double value, int decimals, int precision);

// The value text of a density table row on the page of `kind` (the decimals of the page; "Overflow" at
// a pole).
QString DensityValueText(ContinuousKind kind, const ContinuousParameters& p, double x);
// One density table row: " " + x + tab + value.
QString DensityRow(ContinuousKind kind, const ContinuousParameters& p, double x);

// The probabilities of mistake of the quantile tables: 0.999, 0.998, …, 0.001.
inline constexpr int kQuantileRows = 999;
double MistakeProbability(int row);
// The quantile of row `row`: two-sided for the Gaussian (standard normal whatever the variance) and the
// Student-t, one-sided for chi square and F; its list line " " + α + tab + quantile.
double MistakeQuantile(ContinuousKind kind, const ContinuousParameters& p, int row);
QString QuantileRow(ContinuousKind kind, const ContinuousParameters& p, int row);

// The density formula text of a page (the text of the formula label and of the graph legend). `a` and
// `b` are the field texts, blanks removed, of the parameters `values`; F has none.
QString FormulaText(ContinuousKind kind, const ContinuousParameters& values, const QString& a, const QString& b = {});

// The parameter corrections of a page before a table: the corrected values and whether a field changes.
struct CorrectedParameters {
  ContinuousParameters values;
  bool aChanged = false;
  bool bChanged = false;
};
// `a`, `b`: the values of the fields, none when a field is empty.
CorrectedParameters CorrectParameters(ContinuousKind kind, std::optional<double> a, std::optional<double> b);

// The normal distribution N(mean, variance).
double NormalDensity(double mean, double variance, double x);
double NormalCdf(double mean, double variance, double x);

}  // namespace kv
