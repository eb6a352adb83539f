#include "demos/lines/polynomial_texts.h"

#include "analysis/parabola_line_window.h"
#include "core/number_text.h"

namespace kv {

namespace {

// A coefficient with the digits the value lists show for the same line (999.0002, not 999).
QString CoefficientText(double v) { return TrimDecimals(ResultNumberOrSignificantText(v)); }

QString SignedCoefficient(double v) {
  if (v > 0) return "+" + CoefficientText(v);
  if (v < 0) return CoefficientText(v);
  return {};
}

}  // namespace

QString PolynomialText(double a, double b, double c) {
  const QString A = a != 0 ? CoefficientText(a) : QString();
  const QString B = SignedCoefficient(b);
  const QString C = SignedCoefficient(c);
  QString square;
  if (A == QLatin1StringView("1"))
    square = QStringLiteral("X^2");
  else if (!A.isEmpty())
    square = A + "*X^2";
  QString linear;
  if (B == QLatin1StringView("+1"))
    linear = QStringLiteral("+X");
  else if (!B.isEmpty())
    linear = B + "*X";
  QString text = square + linear + C;
  if (text.startsWith(u'+')) text.remove(0, 1);
  return text;
}

QString PolynomialText() {
  return PolynomialText(DemoParabolaCoeffs[0], DemoParabolaCoeffs[1], DemoParabolaCoeffs[2]);
}

QString PolynomialText2() {
  return PolynomialText(DemoParabolaCoeffs[3], DemoParabolaCoeffs[4], DemoParabolaCoeffs[5]);
}

}  // namespace kv
