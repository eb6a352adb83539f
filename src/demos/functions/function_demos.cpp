#include "demos/functions/function_demos.h"

#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/exact_rationals.h"
#include "core/numerics/linear_system.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/style_sections.h"
#include "demos/functions/function_blocks.h"
#include "demos/functions/rolling_curves.h"

namespace kv {

namespace {

constexpr double kFunctionPi = 3.1415926535897932385;

QString FnSign(double v) { return v >= 0 ? QStringLiteral("+") : QString(); }

}  // namespace

QString DemoValueText(double v, int decimals, double scale) {
  const QString fixed = FixedText(v, decimals, 12);
  return std::fabs(v) >= 1 ? fixed : SignificantTextOr(fixed, v, decimals, scale);
}

QuadraticCoeffs ParabolaFromVertex(double s, QPointF P) {
  return {s, -2 * s * P.x(), s * P.x() * P.x() + P.y()};
}

double ParabolaArea(double A, double B, double C, double z1, double z2) {
  const auto F = [&](double x) { return A * x * x * x / 3 + B * x * x / 2 + C * x; };
  return std::fabs(F(z1) - F(z2));
}

QStringList SineTexts(double a, double b, double c, double d, bool cosine) {
  QStringList rows;
  rows << (cosine ? QStringLiteral("Y = a*cos(b*x+c)+d") : QStringLiteral("Y = a*sin(b*x+c)+d"));
  rows << "Y = " + TwoDecimalNumberText(a) + (cosine ? "*COS(" : "*SIN(") + TwoDecimalNumberText(b) + "*X" + FnSign(c) +
              TwoDecimalNumberText(c) + ")" + FnSign(d) + TwoDecimalNumberText(d);
  if (b != 0) {
    // The smaller bound first, and periods as lengths, whatever the signs of a and b.
    const double width = std::fabs(a), period = std::fabs(b);
    rows << "Value range [" + TwoDecimalNumberText(d - width) + "; " + TwoDecimalNumberText(d + width) + "]";
    rows << "Period (degrees) = " + DemoValueText(360 / period, 2) + " °";
    rows << "Period (radian) = " + DemoValueText(2 * kFunctionPi / period, 2) + " = " + DemoValueText(2 / period, 2) +
                "*PI";
  }
  return rows;
}

QStringList LogTexts(double base, double a, double b) {
  if (base == 1 || a == 0) return {QStringLiteral("Function not defined ")};
  return {QStringLiteral("Y = log"), TwoDecimalNumberText(base),
          "(" + TwoDecimalNumberText(a) + "*X)" + FnSign(b) + TwoDecimalNumberText(b),
          a > 0 ? QStringLiteral("Definition range: X > 0") : QStringLiteral("Definition range: X < 0")};
}

std::optional<BellValues> BellPoints(double a, double b) {
  // a = 0 or b = 0 leave a constant: no maximum and no inflection points.
  if (a == 0 || b == 0) return std::nullopt;
  BellValues v;
  v.xi = std::sqrt(2.0) / (2 * std::fabs(a));
  v.yi = b * std::exp(-0.5);
  v.b = b;
  v.ip2 = "IP2 (" + DemoValueText(v.xi, 3) + " / " + DemoValueText(v.yi, 3) + " )";
  v.ip1 = "IP1 (" + DemoValueText(-v.xi, 3) + " / " + DemoValueText(v.yi, 3) + " )";
  v.extremum = (b >= 0 ? "Max (" : "Min (") + TableNumberText(0) + " / " + TableNumberText(b) + " )";
  return v;
}

std::optional<std::vector<double>> InterpolatingPolynomial(const std::vector<QPointF>& points) {
  const int n = int(points.size());
  if (n < 1 || n > MaxLinearSystemSize) return std::nullopt;
  // Divided differences on the decimals the points were typed as, exactly: points close together (1, 1.001,
  // 1.002) divide by small differences, which in binary cost the coefficients their digits.
  std::vector<mpq_class> x(static_cast<size_t>(n)), table(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const QPointF& p = points[size_t(i)];
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return std::nullopt;
    x[size_t(i)] = RationalOfDouble(p.x());
    table[size_t(i)] = RationalOfDouble(p.y());
    for (int j = 0; j < i; ++j)
      if (x[size_t(j)] == x[size_t(i)]) return std::nullopt;
  }
  std::vector<mpq_class> newton(static_cast<size_t>(n));
  newton[0] = table[0];
  for (int k = 1; k < n; ++k) {
    for (int i = n - 1; i >= k; --i)
      table[size_t(i)] = (table[size_t(i - 1)] - table[size_t(i)]) / (x[size_t(i - k)] - x[size_t(i)]);
    newton[size_t(k)] = table[size_t(k)];
  }
  // Power form, index = power.
  std::vector<mpq_class> power(static_cast<size_t>(n)), product(static_cast<size_t>(n));
  product[0] = 1;
  for (int k = 0; k < n; ++k) {
    for (int p = 0; p <= k; ++p) power[size_t(p)] += newton[size_t(k)] * product[size_t(p)];
    if (k + 1 < n) {
      for (int p = k + 1; p >= 1; --p) product[size_t(p)] = product[size_t(p - 1)] - x[size_t(k)] * product[size_t(p)];
      product[0] = -x[size_t(k)] * product[0];
    }
  }
  std::vector<double> c(static_cast<size_t>(n));
  for (int p = 0; p < n; ++p) {
    c[size_t(n - 1 - p)] = double(ExtendedOfRational(power[size_t(p)]));
    if (!std::isfinite(c[size_t(n - 1 - p)])) return std::nullopt;
  }
  return c;
}

QString PolynomialTerms(const std::vector<double>& c) {
  static const char* const kSuffix[] = {"", "*X", "*X^2", "*X^3", "*X^4", "*X^5"};
  const int n = int(c.size());
  if (n == 0) return {};
  const auto suffix = [](int power) { return QString::fromLatin1(kSuffix[std::clamp(power, 0, 5)]); };
  // A coefficient keeps its significant digits (8.33333E-6, not 0.00001), and the sign follows its text.
  const auto number = [](double v) { return KeepSignificantDigits(v, ResultNumberText(v), 5); };
  QString text = number(c[0]) + suffix(n - 1);
  for (int k = 1; k < n; ++k) {
    const QString t = number(c[size_t(k)]);
    text += (t.startsWith(u'-') ? QString() : QStringLiteral("+")) + t + suffix(n - 1 - k);
  }
  return text;
}

std::vector<QLineF> CobwebSegments(double p, int n) {
  std::vector<QLineF> segments;
  double x = 0.001;
  QPointF previous(0, 0);
  for (int k = 0; k <= n; ++k) {
    if (k == 0) continue;
    const double next = p * x * (1 - x);
    const double height = 4 * p * next * (1 - next);
    if (k < n) {
      segments.emplace_back(QPointF(next, height), QPointF(next, 4 * next));
      segments.emplace_back(previous, QPointF(next, 4 * next));
      previous = QPointF(next, height);
    }
    x = next;
  }
  return segments;
}

LogisticValues LogisticSequence(Extended p, Extended x0) {
  LogisticValues values{};
  values[0] = x0;
  for (size_t k = 1; k < values.size(); ++k) values[k] = p * values[k - 1] * (1 - values[k - 1]);
  return values;
}

void SectionPen(Canvas& canvas, int section, int slot) {
  const TSectionStyle& style = SectionStyles[size_t(std::clamp(section, 0, kSectionStyleCount - 1))];
  const size_t s = size_t(std::clamp(slot, 1, 24));
  canvas.Pen.Color = style.Colours[s];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[s], 3));
  canvas.Pen.Width = style.Bold[s] ? 2 : 1;
}

void RegisterFunctionDemonstrations() {
  RegisterFunctionBlocks();
  RegisterRollingCurves();
}

}  // namespace kv
