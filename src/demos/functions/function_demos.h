// The function demonstrations: two parabolas or straight lines (27), the parameters of sine and
// cosine (28) and of the logarithm (29), the bell-shaped curve (57), the polynomial through points
// (58) and the logistic equation as cobweb (63) and as sequence (64); with the plain computations
// their pictures and texts are made of.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/types.h"
#include "graph2d/demonstration_table.h"

namespace kv {

// A value of the demonstrations' texts: FixedText(v, decimals, 12), except that a value below 1 whose
// fixed decimals would keep fewer than four of its significant digits is shown with six (0.0377124,
// 0.00000265825); a value within the rounding noise of terms of magnitude `scale` stays fixed.
QString DemoValueText(double v, int decimals, double scale = 0);

// y = A·x² + B·x + C.
struct QuadraticCoeffs {
  double A = 0, B = 0, C = 0;
};
// The parabola y = s·(x − P.x)² + P.y with vertex P and stretch s.
QuadraticCoeffs ParabolaFromVertex(double s, QPointF P);
// The area between the x-axis and y = A·x² + B·x + C from z1 to z2: |F(z1) − F(z2)| of the
// antiderivative F.
double ParabolaArea(double A, double B, double C, double z1, double z2);

// The value texts of y = a·sin(b·x + c) + d (or cos), top down: the general form, the equation and,
// when b is not 0, the value range and the periods in degrees and radians.
QStringList SineTexts(double a, double b, double c, double d, bool cosine);

// The value texts of y = log_base(a·x) + b: "Y = log", the base (the subscript), the argument part
// and the definition range; only "Function not defined " when base is 1 or a is 0.
QStringList LogTexts(double base, double a, double b);

// The extremum (0, b) and the inflection points (±xi, yi) of f(x) = b·e^(−(a·x)²), with their texts
// in the order extremum, IP1, IP2; empty for a constant, which has neither (a = 0 or b = 0).
struct BellValues {
  double xi = 0, yi = 0, b = 0;
  QString extremum, ip1, ip2;
};
std::optional<BellValues> BellPoints(double a, double b);

// The coefficients of the polynomial of lowest degree through the points, highest power first (the
// constant last); empty when two points share their x (no unique solution).
std::optional<std::vector<double>> InterpolatingPolynomial(const std::vector<QPointF>& points);
// The text of the polynomial with the coefficients c (highest power first), as in 2*X^2-3*X+1.
QString PolynomialTerms(const std::vector<double>& c);

// The cobweb of x(k+1) = p·x(k)·(1 − x(k)) from x = 0.001 for n steps in the diagram stretched by 4
// vertically: for each drawn step the line from the parabola down to the diagonal and the line from
// the previous parabola point across to the diagonal.
std::vector<QLineF> CobwebSegments(double p, int n);

// x(0) = x0 and x(k) = p·x(k − 1)·(1 − x(k − 1)) for k = 1 .. 199.
using LogisticValues = std::array<Extended, 200>;
LogisticValues LogisticSequence(Extended p, Extended x0);

// The pen of `slot` of a style section: its colour, pen style and width 2 when bold.
class Canvas;
void SectionPen(Canvas& canvas, int section, int slot);

// Puts the seven demonstrations and the two rolling curves into the painter.
void RegisterFunctionDemonstrations();
// Installs the panels of the function and calculus demonstrations.
void InstallFunctionPanels();

}  // namespace kv
