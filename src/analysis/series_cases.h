// Finite arithmetic and geometric series: the cases that find two of a(1), a(n), n, d or q and s(n)
// from the three others, the root scan for the geometric relations without a closed form, the term
// formula a(k) = … and the table of terms with their running sums.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/types.h"

namespace kv {

enum class SeriesKind : quint8 { Arithmetic, Geometric };

// The five quantities, in the order of the window's fields.
enum SeriesQuantity : int { kSeriesA1 = 0, kSeriesAn, kSeriesN, kSeriesDQ, kSeriesSn, kSeriesQuantities };

struct SeriesGiven {
  std::array<std::optional<Extended>, kSeriesQuantities> values;  // empty: the field is empty
  std::array<QString, kSeriesQuantities> texts;                   // blank-free field texts (root objectives)
};

enum class SeriesStatus : quint8 {
  Solved,
  NoCase,         // not exactly the three quantities of a case: message 95 with "3"
  Refused,        // message 101
  NoExactResult,  // a fault in a quadratic case: message 104
  CountTooHigh,   // n above 100 for a root-search case: message 213
};

struct SeriesSolution {
  SeriesStatus status = SeriesStatus::NoCase;
  std::array<Extended, kSeriesQuantities> values{};  // all five after Solved
  std::array<int, 2> computed{-1, -1};               // the case's two computed quantities
  bool quadratic = false;                            // the case counts by the quadratic rules (refusal 104)
  std::optional<Extended> secondCount;               // a second whole count of a quadratic case
  std::vector<Extended> otherQuotients;              // the quotients besides the one taken that solve the case
  QStringList roots;                                 // the root scan's list, when one ran
  // Bounds of how far a(1) and d or q lie from the values the given ones define (the rounding of the
  // case's arithmetic and of a root the scan found); 0 for a given one.
  Extended a1Error = 0, dqError = 0;
};

// Power as the run-time library computes it: an integral exponent by repeated multiplication,
// otherwise through the logarithm (a negative base then gives NaN).
Extended SeriesPower(Extended base, Extended exponent);

// The root objective of a root-search case and the scan over [-100, 100] in steps of 0.1: the roots
// found, in ascending order, as shortest decimal texts. A sign change counts when |f| falls to 0
// beside it (BehaviourBeside), however steep the objective is there; poles and jumps do not.
using SeriesObjective = std::function<Extended(Extended x, bool& undefined)>;
SeriesObjective FormulaSeriesObjective(const QString& term);
QStringList ScanSeriesRoots(const SeriesObjective& objective);
// The same scan over FormulaSeriesObjective(term); the ends of the subintervals are evaluated as one block.
QStringList ScanSeriesFormulaRoots(const QString& term);
// How many objective evaluations the last scan made (benchmarks).
long long LastSeriesScanEvaluations();

// The objective texts of the three root-search cases, joined from the blank-free field texts.
QString SeriesRootTerm(int computedByScan, const SeriesGiven& given);

// Without `objectiveFor` the scans run over FormulaSeriesObjective.
SeriesSolution SolveSeries(SeriesKind kind, const SeriesGiven& given,
                           const std::function<SeriesObjective(const QString&)>& objectiveFor = {});

// "a(k) = …" in K from a1 and the difference or quotient, with FormatResultNumber texts; a quotient keeps
// the digits that make its power to the count's term agree with the series' to five digits (1.0000002,
// not 1, for the quotient of a(1) 1, n 100, s(n) 100.001).
QString SeriesTermFormula(SeriesKind kind, Extended a1, Extended dq, Extended count = 1);
// The same term with a1 and the difference or quotient to 18 digits, for the table and the graph: the
// shown term's rounded quotient drifts (3*0.80274^5 is 0.99999, the sixth term of 3, 1 is 1).
QString SeriesValueFormula(SeriesKind kind, Extended a1, Extended dq);

// The table build over the term formula in X.
using SeriesEvaluator = std::function<Extended(const QString& term, Extended k, bool& undefined)>;
using SeriesPoll = std::function<bool()>;
SeriesEvaluator FormulaSeriesEvaluator();

struct SeriesTableInput {
  QString term;  // the formula with X for K
  // The series the term stands for, with the bounds of the errors of a(1) and d or q, that the listed
  // values carry (without a kind, the term's values count as exact).
  std::optional<SeriesKind> kind;
  Extended a1 = 0, dq = 0, a1Error = 0, dqError = 0;
  int lines = 100;
  int from = 1, to = 100;
  bool partial = false;
};

struct SeriesTable {
  bool stopped = false;  // rows holds "Calculation aborted" alone
  bool faulted = false;
  QStringList rows;
  QStringList xTexts, yTexts;  // the graph points
  QString partialText;
  bool partialShown = false;
};

// The rows "k", tab, the term, tab, the running sum (FormatResultNumber texts); the partial sum the same;
// the points' values as shortest texts. Each number keeps only the digits its error leaves certain (the
// term's evaluation, the errors of a(1) and d or q, the rounding of the sums), or reads "not certain"; a
// point without a certain digit is "not certain" and the graph leaves it out.
SeriesTable BuildSeriesTable(const SeriesTableInput& in, const SeriesEvaluator& evaluate, const SeriesPoll& poll);
// FormatResultNumber(true, x) where it stands for every value within `error` of x, else fewer decimals
// or significant digits; "not certain" where not even one is certain.
QString SeriesResultText(Extended x, Extended error);

}  // namespace kv
