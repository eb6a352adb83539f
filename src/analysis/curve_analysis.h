// The curve analysis of a polynomial of degree at most 5 over a range: zeros, extrema and inflection
// points found by three scans for sign changes (of the function and its first and second derivatives,
// formed from the coefficients), each refined with Brent's search and classified with further samples.
// A polynomial has no poles, so a steep root is a zero, an extremum or an inflection point like any other;
// an extremum where the value is 0 to rounding level is a zero of even order as well.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/types.h"
#include "graph2d/function_marks.h"  // AnalysisPointLists

namespace kv {

// The windows that run the analysis differ in a few rules (objective, "None" lines).
enum class CurveAnalysisMember {
  Interpolation,  // Newton interpolation: the zeros are remembered
  Polynomial,     // Polynomials I: a shifted objective
};

// The fineness options "Coarse", "Medium", "Fine", "Very fine" (0 … 3).
Extended AnalysisScanStep(int fineness);

// Six coefficients, x^5 first.
using Coefficients6 = std::array<Extended, 6>;
Extended PolynomialValue6(const Coefficients6& c, Extended x);

struct CurveAnalysisInput {
  CurveAnalysisMember member = CurveAnalysisMember::Interpolation;
  Coefficients6 numerator{};  // the polynomial (Polynomials I divides by the constant 1, so this is all)
  Extended centre = 0;        // the coefficients are those of powers of x - centre
  Extended from = 0, to = 0;
  int fineness = 0;
  // Asked every 4096 subintervals; true ends the run with what was found so far.
  std::function<bool()> stop;
};

struct CurveAnalysisResult {
  QStringList zeros, extrema, inflection;  // the lines of the three result boxes
  AnalysisPointLists points;               // the points the graph marks
  QStringList zeroAbscissas;               // the zeros listed (interpolation member)
  bool stopped = false;                    // ended by `stop`: no "None …" lines were added
  long long subintervals = 0;              // searched, over the three passes
};

CurveAnalysisResult AnalyseCurve(const CurveAnalysisInput& input);

// How often the scan asks its stop question.
inline constexpr long long kAnalysisPollInterval = 4096;

}  // namespace kv
