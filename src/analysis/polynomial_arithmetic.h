// Sum, product, quotient and remainder of two polynomials of degree at most 8, as the window
// "Polynomial functions" shows them: the lines of its four result memos, which of its display boxes stay
// enabled, the coefficient arrays its curves are drawn from, and the polynomial texts of its legend and
// its printed sheet.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>

namespace kv {

// Coefficients by power: index k holds the coefficient of x^k.
using PolynomialCoeffs = std::array<double, 9>;

// The display boxes, in the order of their style entries 1 to 6.
enum PolynomialCurve : int { kCurveA = 0, kCurveB, kCurveProduct, kCurveQuotient, kCurveRemainder, kCurveSum };
inline constexpr int kPolynomialCurveCount = 6;

inline constexpr char kCalculationNotPossible[] = "Calculation not possible";

// The highest power with a nonzero coefficient; -1 for the zero polynomial.
int PolynomialDegree(const PolynomialCoeffs& c);

// The text of the term c·x^power: FormatResultNumber(True, c) (below 0.01 ShortText with 6 digits,
// 1E-6) of c rounded to the significant digits `error` leaves certain (15 at most, the digits a double
// holds), followed by "*X^" and the power (power 2 and more), "*X" (power 1) or nothing; "+" in front
// when c >= 0 and `plus` is set.
QString ResultTermText(double c, int power, bool plus = true, double error = 0);

// The terms of the polynomial with coefficient c[k] at x^k, the highest power first; a coefficient of 0,
// or one within 1E-12 of scales[k] (the sum of the sizes of the numbers it was computed from: the
// rounding of a term that cancelled), gives no term. errors[k], where given, bounds the error of c[k].
QStringList PolynomialTerms(std::span<const double> c, std::span<const double> scales,
                            std::span<const double> errors = {});

// Measures a text as the memo shows it (in pixels).
using TextWidth = std::function<int(const QString&)>;

// The lines of a result memo filled with `terms`: zero terms left out, the terms joined into lines no
// wider than `maxWidth`, one leading "+" of the first line removed. No terms: no lines.
QStringList MemoLinesOfTerms(const QStringList& terms, const TextWidth& width, int maxWidth);

struct PolynomialArithmetic {
  // The memo lines.
  QStringList sum, product, quotient, remainder;
  // The display boxes that stay enabled, by PolynomialCurve, and the "&Graph" button.
  std::array<bool, kPolynomialCurveCount> enabled{true, true, true, true, true, true};
  bool graphEnabled = true;
  // What the curves are drawn from.
  PolynomialCoeffs sumCoeffs{};
  std::array<double, 18> productCoeffs{};                      // index 17 stays 0
  std::array<double, 19> quotientCoeffs{}, quotientExponents{};  // term i in the order found
  int quotientTermCount = 0;
  PolynomialCoeffs remainderCoeffs{}, remainderExponents{};
};

// The calculation of "&Calculate" for A and B; the memo lines are wrapped at `maxWidth` as `width`
// measures them.
PolynomialArithmetic CalculatePolynomials(const PolynomialCoeffs& a, const PolynomialCoeffs& b, const TextWidth& width,
                                          int maxWidth);

// ---- Texts of typed coefficients (legend and sheet) -------------------------------------------------

// One term of a typed coefficient text: "+" unless the text holds a "-", the trimmed text, then "*X^" and
// the power (2 and more), "*X" (1) or nothing (0). A text that reads as zero gives the empty text; a text
// that is no number is written as it stands.
QString PolynomialTermText(const QString& coefficient, int power);

// The polynomial of nine typed coefficient texts, the text of x^8 first: each text's decimals cut with
// TrimDecimals, the terms joined and one leading "+" removed.
QString TypedPolynomialText(const QStringList& coefficientsFromHighest);

// A result polynomial in one line: the memo lines 0 to 4, each trimmed, joined.
QString JoinedResultText(const QStringList& memoLines);

// The texts of the sheet's result labels: line i of the memo for the first `labels` lines, empty beyond
// its last line (a longer memo prints its first `labels` lines).
QStringList SheetResultLines(const QStringList& memoLines, int labels);

// The shortest row of "-" wider than the wider of the two texts (at most W + 1 dashes, W that width);
// one "-" when both are empty.
QString DashRule(const QString& a, const QString& b, const TextWidth& width);

}  // namespace kv
