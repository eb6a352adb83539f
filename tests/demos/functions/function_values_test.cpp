#include <gtest/gtest.h>

#include <cmath>

#include "core/decimal_separator.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/rolling_curves.h"

namespace kv {
namespace {

constexpr double kValuesPi = 3.14159265358979323846;

class FunctionValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

// The area by a midpoint sum over many strips, independent of the antiderivative.
double StripArea(QuadraticCoeffs q, double from, double to) {
  const int n = 20000;
  const double h = (to - from) / n;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double x = from + (i + 0.5) * h;
    sum += q.A * x * x + q.B * x + q.C;
  }
  return std::fabs(sum * h);
}

TEST_F(FunctionValuesTest, ParabolaAreasAgreeWithAStripSum) {
  struct Case {
    double s;
    QPointF vertex;
    double z1, z2;
  } cases[] = {{0.1, {0, -1.6}, -4, 4}, {-0.2, {0, 0.8}, -2, 2}, {0.5, {3, -2}, 1, 5}};
  for (const Case& c : cases) {
    const QuadraticCoeffs q = ParabolaFromVertex(c.s, c.vertex);
    // The vertex form: y = s·(x − x0)² + y0 at the vertex and one unit right of it.
    EXPECT_NEAR(q.A * c.vertex.x() * c.vertex.x() + q.B * c.vertex.x() + q.C, c.vertex.y(), 1e-12);
    const double x1 = c.vertex.x() + 1;
    EXPECT_NEAR(q.A * x1 * x1 + q.B * x1 + q.C, c.vertex.y() + c.s, 1e-12);
    EXPECT_NEAR(ParabolaArea(q.A, q.B, q.C, c.z1, c.z2), StripArea(q, c.z1, c.z2), 1e-6);
  }
  EXPECT_NEAR(ParabolaArea(0.1, 0, -1.6, -4, 4), 8.5333333, 1e-6);
}

TEST_F(FunctionValuesTest, SineTextsGiveTheRangeSmallerBoundFirstAndPeriodsAsLengths) {
  const QStringList start = SineTexts(2, 2, 0, 0, false);
  EXPECT_EQ(start, QStringList({"Y = a*sin(b*x+c)+d", "Y = 2.00*SIN(2.00*X+0.00)+0.00", "Value range [-2.00; 2.00]",
                                "Period (degrees) = 180.00 °", "Period (radian) = 3.14 = 1.00*PI"}));
  struct Case {
    double a, b, c, d;
    bool cosine;
    QString equation, range, degrees;
  } cases[] = {
      {-2, 2, 0, 0, false, "Y = -2.00*SIN(2.00*X+0.00)+0.00", "Value range [-2.00; 2.00]", "Period (degrees) = 180.00 °"},
      {2, -2, 0, 0, false, "Y = 2.00*SIN(-2.00*X+0.00)+0.00", "Value range [-2.00; 2.00]", "Period (degrees) = 180.00 °"},
      {1, -1, -1.5, 3, true, "Y = 1.00*COS(-1.00*X-1.50)+3.00", "Value range [2.00; 4.00]", "Period (degrees) = 360.00 °"},
  };
  for (const Case& c : cases) {
    const QStringList t = SineTexts(c.a, c.b, c.c, c.d, c.cosine);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[1], c.equation);
    EXPECT_EQ(t[2], c.range);
    EXPECT_EQ(t[3], c.degrees);
  }
  // Without b the curve is a horizontal line: no range and no period.
  EXPECT_EQ(SineTexts(2, 0, 1, 0, true).size(), 2);
  DecimalComma = true;
  EXPECT_EQ(SineTexts(2, 2, 0, 0, false)[4], "Period (radian) = 3,14 = 1,00*PI");
}

TEST_F(FunctionValuesTest, LogTextsNameTheDefinitionRange) {
  EXPECT_EQ(LogTexts(0.2, 0.1, 0.1), QStringList({"Y = log", "0.20", "(0.10*X)+0.10", "Definition range: X > 0"}));
  EXPECT_EQ(LogTexts(2, -0.3, -1), QStringList({"Y = log", "2.00", "(-0.30*X)-1.00", "Definition range: X < 0"}));
  EXPECT_EQ(LogTexts(1, 0.1, 0.1), QStringList({"Function not defined "}));
  EXPECT_EQ(LogTexts(3, 0, 0.1), QStringList({"Function not defined "}));
}

TEST_F(FunctionValuesTest, BellPointsLieWhereTheSecondDerivativeVanishes) {
  for (double a : {0.1, -0.5, 2.0}) {
    const double b = 6;
    const std::optional<BellValues> v = BellPoints(a, b);
    ASSERT_TRUE(v);
    // f''(x) = b·e^(−a²x²)·(4a⁴x² − 2a²) is 0 at x² = 1 / (2a²).
    const double x = v->xi;
    EXPECT_NEAR(4 * std::pow(a, 4) * x * x - 2 * a * a, 0, 1e-12);
    EXPECT_NEAR(v->yi, b * std::exp(-a * a * x * x), 1e-4);
  }
  const std::optional<BellValues> start = BellPoints(0.1, 6);
  EXPECT_EQ(start->extremum, "Max (0.000 / 6.000 )");
  EXPECT_EQ(start->ip1, "IP1 (-7.071 / 3.639 )");
  EXPECT_EQ(start->ip2, "IP2 (7.071 / 3.639 )");
  const std::optional<BellValues> negative = BellPoints(0.1, -6);
  EXPECT_TRUE(negative->extremum.startsWith("Min ("));
  EXPECT_LT(negative->yi, 0);
  EXPECT_FALSE(BellPoints(0, 6));
  // b = 0 is the line y = 0: no "Max (0.000 / 0.000 )" and no inflection points.
  EXPECT_FALSE(BellPoints(0.1, 0));
}

// The inflection points at the bars' ends: values below 1 keep four significant digits, and the
// inflection value is b·e^(−1/2) to all digits shown (references by mpmath).
TEST_F(FunctionValuesTest, BellPointsAtTheBarsEndsKeepTheirDigits) {
  struct Case {
    double a, b;
    double xi, yi;  // the references
    const char* ip2;
  } cases[] = {
      {8, 0.1, 0.0883883476483184406, 0.0606530659712633424, "IP2 (0.0883883 / 0.0606531 )"},
      {-3.3, -0.3, 0.214274782177741674, -0.181959197913790027, "IP2 (0.214275 / -0.182 )"},
      {0.1, 8, 7.07106781186547524, 4.85224527770106739, "IP2 (7.071 / 4.852 )"},
      {0.1, 6, 7.07106781186547524, 3.63918395827580054, "IP2 (7.071 / 3.639 )"},
  };
  for (const Case& c : cases) {
    const std::optional<BellValues> v = BellPoints(c.a, c.b);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->xi, c.xi, 1e-15 * std::fabs(c.xi));
    EXPECT_NEAR(v->yi, c.yi, 1e-15 * std::fabs(c.yi));
    EXPECT_EQ(v->ip2, c.ip2);
  }
}

TEST_F(FunctionValuesTest, PeriodsBelowOneKeepTheirDigits) {
  struct Case {
    double b;
    const char *degrees, *radian;
  } cases[] = {
      {3, "Period (degrees) = 120.00 °", "Period (radian) = 2.09 = 0.666667*PI"},
      {4.99, "Period (degrees) = 72.14 °", "Period (radian) = 1.26 = 0.400802*PI"},
      {4, "Period (degrees) = 90.00 °", "Period (radian) = 1.57 = 0.50*PI"},
      {0.07, "Period (degrees) = 5142.86 °", "Period (radian) = 89.76 = 28.57*PI"},
  };
  for (const Case& c : cases) {
    const QStringList t = SineTexts(1, c.b, 0, 0, false);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[3], c.degrees);
    EXPECT_EQ(t[4], c.radian);
  }
}

TEST_F(FunctionValuesTest, PolynomialThroughPointsAndItsText) {
  struct Case {
    std::vector<QPointF> points;
    QString text;
  } cases[] = {
      {{{0, 1}, {1, 0}, {2, 1}}, "1*X^2-2*X+1"},
      {{{0, 1}, {2, 5}}, "2*X+1"},
      {{{0, 0}, {1, 1}, {2, 8}, {-1, -1}}, "1*X^3+0*X^2+0*X+0"},
      {{{1, -2}, {3, -2}}, "0*X-2"},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<double>> coeffs = InterpolatingPolynomial(c.points);
    ASSERT_TRUE(coeffs);
    for (const QPointF& p : c.points) {
      double y = 0;
      for (double k : *coeffs) y = y * p.x() + k;
      EXPECT_NEAR(y, p.y(), 1e-9);
    }
    EXPECT_EQ(PolynomialTerms(*coeffs), c.text);
  }
  EXPECT_FALSE(InterpolatingPolynomial({{1, 0}, {1, 3}, {2, 2}}));
}

// Points close together or typed with seven decimals: the coefficients come from the typed decimals exactly,
// a zero coefficient keeps its "+" (a tiny negative rounding read "X^30*X^2"), and a small one keeps its
// significant digits. References (sympy, exact rationals): 500x² − 1000.5x + 501.5; 1000000x³;
// −100.0100010001x² + 2501.2500250025; x⁵/120000 − x⁴/12000 + 7x³/24000 − x²/2400 + x/5000 + 1; 10⁷x − 10⁷.
TEST_F(FunctionValuesTest, PolynomialThroughClosePointsKeepsItsCoefficientsAndTerms) {
  const struct {
    std::vector<QPointF> points;
    const char* text;
  } cases[] = {
      {{{1, 1}, {1.001, 1}, {1.002, 1.001}}, "500*X^2-1000.5*X+501.5"},
      {{{0, 0}, {0.001, 0.001}, {0.002, 0.008}, {0.003, 0.027}}, "1000000*X^3+0*X^2+0*X+0"},
      {{{-5, 1}, {-4.999, 2}, {5, 1}, {4.999, 2}}, "0*X^3-100.01*X^2+0*X+2501.25003"},
      {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1.001}},
       "8.33333E-6*X^5-0.0000833333*X^4+0.000291667*X^3-0.000416667*X^2+0.0002*X+1"},
      {{{1, 0}, {1.0000001, 1}}, "10000000*X-10000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<std::vector<double>> coeffs = InterpolatingPolynomial(c.points);
    ASSERT_TRUE(coeffs);
    EXPECT_EQ(PolynomialTerms(*coeffs), c.text);
  }
}

// The same parabola (X − 1)² and cubic X³ on a view 1E-6 or 1E5 times the usual: the powers of x in the
// columns were taken for a singular system ("No function is defined").
TEST_F(FunctionValuesTest, PolynomialThroughPointsOfAScaledView) {
  for (double scale : {1e-6, 1e-3, 1e5}) {
    SCOPED_TRACE(scale);
    const std::optional<std::vector<double>> parabola =
        InterpolatingPolynomial({{0, 1}, {1 * scale, 0}, {2 * scale, 1}});
    ASSERT_TRUE(parabola);
    EXPECT_NEAR((*parabola)[0] * scale * scale, 1, 1e-12);
    EXPECT_NEAR((*parabola)[1] * scale, -2, 1e-12);
    EXPECT_NEAR((*parabola)[2], 1, 1e-12);
    const std::optional<std::vector<double>> cubic = InterpolatingPolynomial(
        {{0, 0}, {scale, scale * scale * scale}, {2 * scale, 8 * scale * scale * scale}, {-scale, -scale * scale * scale}});
    ASSERT_TRUE(cubic);
    EXPECT_NEAR((*cubic)[0], 1, 1e-12);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR((*cubic)[std::size_t(k)] / std::pow(scale, k), 0, 1e-12) << k;
    EXPECT_FALSE(InterpolatingPolynomial({{scale, 0}, {scale, 3}, {2 * scale, 2}}));
  }
}

TEST_F(FunctionValuesTest, CobwebStepsFollowTheIteration) {
  EXPECT_TRUE(CobwebSegments(3.2, 1).empty());
  const std::vector<QLineF> web = CobwebSegments(3.2, 20);
  ASSERT_EQ(web.size(), 38u);
  double x = 0.001;
  for (size_t k = 0; k < web.size(); k += 2) {
    x = 3.2 * x * (1 - x);
    EXPECT_NEAR(web[k].x1(), x, 1e-12);
    EXPECT_NEAR(web[k].y2(), 4 * x, 1e-12);  // on the diagonal
    EXPECT_NEAR(web[k].y1(), 4 * 3.2 * x * (1 - x), 1e-12);
  }
  EXPECT_EQ(web[1].p1(), QPointF(0, 0));
}

TEST_F(FunctionValuesTest, LogisticSequenceSettlesIntoTheTwoCycle) {
  const LogisticValues start = LogisticSequence(3.1L, 0.05L);
  // The two-cycle of p = 3.1: the roots of p²x² − p(p + 1)x + (p + 1) = 0 (from f(f(x)) = x).
  const double p = 3.1, root = std::sqrt((p + 1) * (p - 3));
  const double low = (p + 1 - root) / (2 * p), high = (p + 1 + root) / (2 * p);
  EXPECT_NEAR(double(start[198]), low, 1e-6);
  EXPECT_NEAR(double(start[199]), high, 1e-6);
  EXPECT_NEAR(low, 0.5580, 1e-4);
  EXPECT_NEAR(high, 0.7646, 1e-4);
  const LogisticValues collapse = LogisticSequence(4, 0.5L);
  EXPECT_EQ(collapse[1], 1);
  for (size_t k = 2; k < collapse.size(); ++k) EXPECT_EQ(collapse[k], 0) << k;
}

TEST_F(FunctionValuesTest, RollingPointsTouchTheLineAndTheFixedCircle) {
  // The ordinary cycloid: P is on the x-axis whenever the circle has turned a whole number of times.
  for (double t : {-2 * kValuesPi, 0.0, 2 * kValuesPi}) {
    const RollingPoints at = CyclePoint(RollingCurve::Cycloid, 0, 3, 3, t);
    EXPECT_NEAR(at.P.y(), 0, 1e-12);
    EXPECT_NEAR(at.P.x(), 3 * t, 1e-12);
    EXPECT_NEAR(at.M.y(), 3, 0);
  }
  EXPECT_NEAR(CyclePoint(RollingCurve::Cycloid, 0, 3, 3, -kValuesPi).P.y(), 6, 1e-12);
  // The hypocycloid R = 6, r = 2, c = 2 has its cusps on the fixed circle at 0°, 120° and 240°.
  for (double degrees : {0.0, 120.0, -120.0}) {
    const double t = degrees * kValuesPi / 180;
    const QPointF p = CyclePoint(RollingCurve::Hypocycloid, 6, 2, 2, t).P;
    EXPECT_NEAR(std::hypot(p.x(), p.y()), 6, 1e-9);
    EXPECT_NEAR(p.x(), 6 * std::cos(t), 1e-9);
    EXPECT_NEAR(p.y(), 6 * std::sin(t), 1e-9);
  }
  // R = r: the centre stays at the origin and P does not move.
  for (double t : {0.0, 1.0, -2.5}) {
    const RollingPoints at = CyclePoint(RollingCurve::Hypocycloid, 4, 4, 1.5, t);
    EXPECT_NEAR(at.M.x(), 0, 1e-12);
    EXPECT_NEAR(at.M.y(), 0, 1e-12);
    EXPECT_NEAR(at.P.x(), 1.5, 1e-12);
    EXPECT_NEAR(at.P.y(), 0, 1e-12);
  }
}

}  // namespace
}  // namespace kv
