// A rational function f1(x) / f2(x) of two polynomials of degree at most 5: its value, its asymptote
// (the polynomial part of the division), the texts of f1, f2 and f1 / f2, and the coefficient file
// "*.gbr".
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "calculus/derivative_scan.h"
#include "core/types.h"

namespace kv {

// Coefficients of x^5, x^4, x^3, x^2, x and the constant, in this order.
using PolynomialCoefficients = std::array<Extended, 6>;

Extended PolynomialValue(const PolynomialCoefficients& c, Extended x);
// The highest power with a coefficient other than 0; -1 when every coefficient is 0.
int PolynomialDegree(const PolynomialCoefficients& c);
// Both polynomials a single term, of the same power.
bool SingleTermsOfOneDegree(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator);

// N(x) / D(x); undefined (FormulaError) where D(x) is 0 or the quotient is not finite.
AnalysedFunction RationalFunction(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator);
// The real roots that numerator and denominator share over from … to (the holes of N / D, where both
// vanish) divided out of both, so that the scans see the zeros and poles beside a hole; returns the holes
// inside from … to, in ascending order (a root the denominator keeps after the division is a pole, no hole).
// `poll` is asked before every interval of the denominator's scan; true stops the search, with *stopped
// set and the holes found so far.
std::vector<Extended> CancelCommonRoots(PolynomialCoefficients& numerator, PolynomialCoefficients& denominator, Extended from,
                       Extended to, Extended step, const ScanPoll& poll = {}, bool* stopped = nullptr);
// Its first and second derivative as the scans' centred difference quotients; false where undefined.
bool RationalDerivativeValue(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator,
                             int order, Extended x, Extended& y);

// The asymptote: the terms of the quotient polynomial, falling powers first, and their text.
struct Asymptote {
  std::array<double, 7> coefficients{};  // the entries behind the last term are 0
  std::array<double, 7> exponents{};
  QString text = QStringLiteral("0");
};
// The polynomial division of f1 by f2 (also by a constant f2); "0" and no terms when f1 has the lower
// degree. Each coefficient is written with 4 significant digits: "-0.3333*X^2+0.5556*X+0.5185".
Asymptote AsymptoteOf(const PolynomialCoefficients& numerator, const PolynomialCoefficients& denominator);
Extended AsymptoteValue(const Asymptote& asymptote, Extended x);

// The text of a polynomial from its six field texts (x^5 first): each filled field gives its number,
// decimal zeros cut, followed by "*X^5" … "*X" or nothing; "+" before every term of a value of 0 or
// more but the x^5 term; a leading "+" removed. The decimal separator stays that of the fields.
QString PolynomialFieldsText(const std::array<QString, 6>& fields);
// "(" + f1 + ") / (" + f2 + ")", or without the blanks around "/" (`compact`).
QString RationalFunctionText(const QString& numerator, const QString& denominator, bool compact);

// The twelve lines of the coefficient file (f1 then f2, x^5 first): each field's number in the
// shortest general form, an empty field as "0" and a field holding a 0 as "0.0" (with the locale's
// separator), so that its term comes back; nothing when a filled field is no number.
std::optional<QStringList> RationalFileLines(const std::array<QString, 12>& fields);
// The mask a coefficient field gets when it is filled from a file or an example.
inline constexpr char kRationalCoefficientMask[] = "#99999,999;1; ";
// The twelve values of a coefficient file's lines, each rounded into the coefficient fields' three
// decimals; nothing when it has fewer than twelve lines or one of the first twelve is no number the
// fields can hold.
std::optional<std::array<double, 12>> RationalFileValues(const QStringList& lines);
// Whether a line stands for a field that held a 0: a zero written otherwise than the plain "0" of an
// empty field (a value that only rounds to 0 empties its field).
bool RationalFileLineHeldZero(const QString& line);

}  // namespace kv
