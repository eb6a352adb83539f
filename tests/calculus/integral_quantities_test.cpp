#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calculus/integral_quantities.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"

namespace kv {
namespace {

constexpr long double kPiL = std::numbers::pi_v<long double>;

// The text the result lists show for a closed-form value.
QString Shown(long double v) { return FixedText(v, 3, 15); }

class IntegralQuantitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }
  bool oldComma_ = false;
};

// The complete elliptic integral of the second kind E(m) by the arithmetic-geometric mean.
long double EllipticE(long double m) {
  long double a = 1, b = std::sqrt(1 - m), c = std::sqrt(m), sum = c * c / 2, power = 0.5L;
  while (std::fabs(c) > 1e-18L) {
    const long double an = (a + b) / 2;
    c = (a - b) / 2;
    b = std::sqrt(a * b);
    a = an;
    power *= 2;
    sum += power * c * c;
  }
  return kPiL / (2 * a) * (1 - sum);
}

TEST_F(IntegralQuantitiesTest, OneFunctionGivesEveryQuantityToTheDigitsShown) {
  const auto r = CalculateExplicitIntegrals("3*SIN(X)", "", -3, 3, 250);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->twoFunctions);
  const long double s3 = std::sin(3.0L), c3 = std::cos(3.0L), s6 = std::sin(6.0L);
  // s = 2 ∫0..3 √(1 + 9 cos² x) dx = 2 √10 E(3 | 0.9): the integral over [0, π] is 2 √10 E(0.9), less
  // the part from 3 to π.
  long double tail = 0;
  for (int i = 0; i < 20000; ++i) {
    const long double x = 3 + (kPiL - 3) * (i + 0.5L) / 20000;
    tail += std::sqrt(1 + 9 * std::cos(x) * std::cos(x)) * (kPiL - 3) / 20000;
  }
  const long double length = 2 * (std::sqrt(10.0L) * 2 * EllipticE(0.9L) - tail);
  const struct {
    const char* name;
    long double got, want;
  } rows[] = {
      {"A(a)", r->areaAbsolute, 6 * (1 - c3)},
      {"A(o)", r->areaOriented, 0},
      {"V(x)", r->volumeX, 9 * kPiL * (3 - s6 / 2) / 1},
      {"M(x)", r->momentX, 9 * (3 - s6 / 2) / 2},
      {"M(y)", r->momentY, 6 * (s3 - 3 * c3)},
      {"s", r->length1, length},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Shown(row.got), Shown(row.want));
  }
  // V(y) = 2π ∫0..3 x² |3 cos x| dx, A(x) = 2π ∫ |3 sin x| √(1 + 9 cos² x) dx: closed forms of their pieces.
  const long double z = kPiL / 2;
  const auto primitive = [](long double x) { return 3 * (x * x * std::sin(x) + 2 * x * std::cos(x) - 2 * std::sin(x)); };
  const long double volumeY = 2 * kPiL * ((primitive(z) - primitive(0)) - (primitive(3) - primitive(z)));
  EXPECT_EQ(Shown(r->volumeY), Shown(volumeY));
  const auto surfacePart = [](long double u) {  // ∫ √(1 + 9 u²) du with u = cos x
    return (u * std::sqrt(1 + 9 * u * u) + std::asinh(3 * u) / 3) / 2;
  };
  const long double surface = 2 * 2 * kPiL * 3 * (surfacePart(1) - surfacePart(c3));
  EXPECT_EQ(Shown(r->surface), Shown(surface));
  EXPECT_EQ(Shown(r->surface), "140.879");
  EXPECT_EQ(Shown(r->volumeY), "110.966");
  EXPECT_FALSE(r->centreShown);
}

TEST_F(IntegralQuantitiesTest, StretchesWithoutValuesAreFoundAndSinglePointsAreNot) {
  // Where the formulas have no value (their domains), with the ends the note rounds them to.
  const struct {
    const char* f;
    long double from, to;
    const char* note;
  } cases[] = {
      {"ARCCOS(X)", -2, 2, "g is undefined on -2 ... -1 and 1 ... 2"},
      {"LN(X)+LN(-X)", -1, 1, "g is undefined on -1 ... 1"},
      {"SQRT(-X^2)", -1, 1, "g is undefined on -1 ... 0 and 0 ... 1"},  // defined at 0 alone
      // kπ rounded to 1e-8, 10 digits of the range's 30; three stretches named of five.
      {"LN(SIN(X))", 0, 30, "g is undefined on 3.14159265 ... 6.28318531, 9.42477796 ... 12.56637061, "
                            "15.70796327 ... 18.84955592, ..."},
      {"SQRT(X-1000.37)", 999, 1001, "g is undefined on 999 ... 1000.37"},
      {"SQRT(0.001-X)", 0, 1, "g is undefined on 0.001 ... 1"},
      // Single points and poles are no stretch.
      {"SIN(X)/X", -1, 1, ""},
      {"1/X", -1, 1, ""},
      {"TAN(X)", -10, 10, ""},
      {"LN(ABS(X))", -1, 1, ""},
      {"1/SQRT(X)", 0, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(UndefinedStretchNote("g", UndefinedStretches(c.f, c.from, c.to)).toStdString(), c.note);
  }
  // The area over a stretch has no value; over the defined part it is an integral (2/3 · 0.001^1.5, by hand).
  const AreaIntegral none = CalculateAreaIntegral("SQRT(X-1000.37)", 999, 1001, 250, 3);
  EXPECT_EQ(none.undefinedNote, "f(x) is undefined on 999 ... 1000.37");
  const AreaIntegral part = CalculateAreaIntegral("SQRT(0.001-X)", 0, 0.001L, 250, 6);
  EXPECT_TRUE(part.undefinedNote.isEmpty());
  EXPECT_NEAR(static_cast<double>(part.oriented), 2.0 / 3 * std::pow(0.001, 1.5), 1e-9);
}

TEST_F(IntegralQuantitiesTest, TwoFunctionsGiveTheRegionBetweenThemAndItsCentre) {
  const auto r = CalculateExplicitIntegrals("X^2/5", "2", -5, 5, 250);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->twoFunctions);
  const long double q = std::sqrt(10.0L);
  const long double inside = 4 * q - 4 * q / 3, outside = 2 * ((125 - 10 * q) / 15 - 2 * (5 - q));
  const long double vInside = 8 * q - 2 * 100 * q / 125, vOutside = 2 * ((3125 - 100 * q) / 125 - 4 * (5 - q));
  const long double s1 = 5 * std::sqrt(5.0L) + 2.5L * std::asinh(2.0L);  // ∫ √(1 + 4x²/25) over [-5, 5]
  const struct {
    const char* name;
    long double got, want;
  } rows[] = {
      {"A(a)", r->areaAbsolute, inside + outside}, {"A(o)", r->areaOriented, 250.0L / 15 - 20},
      {"V(x)", r->volumeX, kPiL * (vInside + vOutside)}, {"V(y)", r->volumeY, 62.5L * kPiL},  // both even: the sides sweep one solid
      {"s1", r->length1, s1},                       {"s2", r->length2, 10},
      {"M(x)", r->momentX, 5},                      {"M(y)", r->momentY, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Shown(row.got), Shown(row.want));
  }
  EXPECT_EQ(Shown(r->areaAbsolute), "13.532");
  ASSERT_TRUE(r->centreShown);
  EXPECT_EQ(Shown(r->centreX), "0.000");
  EXPECT_EQ(Shown(r->centreY), "-1.500");
  const QStringList lines = ExplicitResultLines(*r, "-5", "5");
  EXPECT_EQ(lines.first(), " Integration from x1 = -5 to x2 = 5");
  EXPECT_EQ(lines[3], " Absolute content of the area A(a): \t13.532");
  EXPECT_TRUE(lines.contains(" Length of curve of function f2(x) s2: \t10.000"));
  EXPECT_EQ(lines.last(), " Centre of mass S: \t(0.000/-1.500)");
}

TEST_F(IntegralQuantitiesTest, APolarCurveGivesItsSectorAreaAndLength) {
  const auto r = CalculatePolarIntegrals("2*(1+COS(X))", -1, 3.14159L, 500);
  ASSERT_TRUE(r);
  EXPECT_EQ(Shown(r->area), Shown(3 * kPiL + 3 + 4 * std::sin(1.0L) + std::sin(2.0L) / 2));
  EXPECT_EQ(Shown(r->length), Shown(8 * (1 + std::sin(0.5L))));
  const QStringList lines = PolarResultLines(*r, "-1", "3.14159");
  EXPECT_EQ(lines.first(), " Integration from w1 = -1 to w2 = 3.14159");
  EXPECT_EQ(lines[3], " Area A: \t16.245");
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[9], " Length of curve of function s: \t11.835");
}

TEST_F(IntegralQuantitiesTest, ASlopeThatIsInfiniteAtAnEndIsIntegratedToTheDigitsShown) {
  // Closed forms: SQRT(X) on [0, 4] has s = √17 + ln(2 + √4.25) / 4 + ln 2 / 4, A(x) = 4π/3 (4.25^1.5 - 1/8),
  // V(y) = 32π/5; the half circle SQRT(4-X^2) gives the sphere of radius 2 about the x-axis and, its two
  // quarters sweeping one solid, the hemisphere about the y-axis.
  const long double s = std::sqrt(17.0L) + (std::log(2 + std::sqrt(4.25L)) + std::log(2.0L)) / 4;
  const struct {
    const char* f;
    long double from, to, length, surface, volumeY;
  } cases[] = {
      {"SQRT(X)", 0, 4, s, 4 * kPiL / 3 * (std::pow(4.25L, 1.5L) - 0.125L), 32 * kPiL / 5},
      {"SQRT(4-X^2)", -2, 2, 2 * kPiL, 16 * kPiL, 16 * kPiL / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const auto r = CalculateExplicitIntegrals(c.f, "", c.from, c.to, 250);
    ASSERT_TRUE(r);
    EXPECT_NEAR(double(r->length1), double(c.length), 1e-5);
    EXPECT_NEAR(double(r->surface), double(c.surface), 1e-5);
    EXPECT_NEAR(double(r->volumeY), double(c.volumeY), 1e-5);
    EXPECT_EQ(r->steps, 250);  // settled without doubling
  }
  EXPECT_EQ(Shown(CalculateExplicitIntegrals("SQRT(X)", "", 0, 4, 250)->length1), "4.647");
  // r = √w on [0, 2] (the references by the double-exponential rule in 45-digit decimals on the exact
  // integrands, split at the zeros of x' and y').
  const auto polar = CalculatePolarIntegrals("SQRT(X)", 0, 2, 500);
  ASSERT_TRUE(polar);
  const struct {
    const char* name;
    long double got, want;
  } rows[] = {{"A", polar->area, 1},
              {"V(x)", polar->volumeX, 5.374799050836L},
              {"V(y)", polar->volumeY, 1.073970767775L},
              {"s", polar->length, 2.583403660059L},
              {"A(x)", polar->surface, 11.977667703239L}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(double(row.got), double(row.want), 1e-5);
  }
}

// The texts of the quantities A(a), V(x), V(y), s, A(x), M(x), M(y) of one function; "D" for a divergent one.
QStringList ShownQuantities(const ExplicitIntegrals& r) {
  QStringList texts;
  const std::pair<long double, IntegralState> values[] = {
      {r.areaAbsolute, r.areaState}, {r.volumeX, r.volumeXState},   {r.volumeY, r.volumeYState},
      {r.length1, r.length1State},   {r.surface, r.surfaceState},   {r.momentX, r.momentXState},
      {r.momentY, r.momentYState}};
  for (const auto& [v, state] : values) {
    const QString text = IntegralValueText(v, 100000, state);
    texts << (text == QLatin1String(kDivergentText) ? QStringLiteral("D") : text);
  }
  return texts;
}

TEST_F(IntegralQuantitiesTest, APointInsideWhereTheSlopeOrTheValueIsInfiniteSplitsTheRange) {
  // An even function's two sides sweep one solid about the y-axis: its V(y) is that of one side.
  // References by mpmath's quad in 30 digits on the exact integrands, split at the singular point; "D" where
  // the integrand grows like 1/d or faster there (LN: the length ~ 1/d; 1/SQRT: π y² = π/d; V(y) of
  // LN(ABS(X-c)) is π x²/|x - c|, divergent unless c = 0).
  const struct {
    const char* f;
    long double from, to;
    QStringList want;  // A(a), V(x), V(y), s, A(x), M(x), M(y)
  } cases[] = {
      {"X^(1/3)", -1, 1, {"1.500", "3.770", "0.898", "3.096", "11.839", "0.600", "0.857"}},
      {"SQRT(ABS(X))", -1, 1, {"1.333", "3.142", "0.628", "2.958", "10.661", "0.500", "0.000"}},
      {"ABS(X)^0.9", -1, 1, {"1.053", "2.244", "0.975", "2.832", "9.126", "0.357", "0.000"}},
      {"LN(ABS(X))", -1, 1, {"2.000", "12.566", "1.571", "D", "D", "2.000", "0.000"}},
      {"1/SQRT(ABS(X))", -1, 1, {"4.000", "D", "1.047", "D", "D", "D", "0.000"}},
      {"1/X", 0, 1, {"D", "D", "3.142", "D", "D", "D", "1.000"}},
      // A pole just beyond the end is no divergence; a gap at a node (SIN(X)/X is undefined at 0) is no value.
      {"1/X", 1e-10L, 1, {"23.026", "OVERFLOW", "3.142", "OVERFLOW", "OVERFLOW", "OVERFLOW", "1.000"}},
      {"SIN(X)/X", -10, 10, {"5.117", "9.542", "108.685", "20.462", "33.238", "1.519", "0.000"}},
      // Off centre, near x = 1000 and near 1e-3.
      {"(X-0.3)^(1/3)", -1, 2, {"2.586", "7.483", "3.309", "4.136", "18.932", "1.191", "2.406"}},
      {"(X-1000.37)^(1/3)", 999, 1001, {"1.546", "4.058", "OVERFLOW", "3.085", "12.081", "0.646", "-735.360"}},
      {"LN(ABS(X-1000.37))", 999, 1001, {"1.982", "12.534", "D", "D", "D", "1.995", "-1860.497"}},
      {"SQRT(ABS(X-0.001))", -1, 1, {"1.333", "3.142", "1.257", "2.958", "10.661", "0.500", "-0.001"}},
      {"LN(ABS(X-0.001))", -1, 1, {"2.000", "12.566", "D", "D", "D", "2.000", "-0.002"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const auto r = CalculateExplicitIntegrals(c.f, "", c.from, c.to, 250);
    ASSERT_TRUE(r);
    EXPECT_EQ(ShownQuantities(*r), c.want);
    EXPECT_EQ(r->areaState == IntegralState::Divergent, c.want[0] == "D");
  }
  // The centre of LN(ABS(X)) from the settled A(o) = -2 and M(x) = 2; none beside a divergent moment.
  const auto ln = CalculateExplicitIntegrals("LN(ABS(X))", "", -1, 1, 250);
  EXPECT_EQ(ExplicitResultLines(*ln, "-1", "1").last(), " Centre of mass S: \t(0.000/-1.000)");
  EXPECT_TRUE(ExplicitResultLines(*ln, "-1", "1").contains(" Length of curve of function s: \tDIVERGENT (infinite)"));
  EXPECT_FALSE(CalculateExplicitIntegrals("1/SQRT(ABS(X))", "", -1, 1, 250)->centreShown);

  // Two functions: s1 of X^(1/3) and the region between LN(ABS(X)) and 0.
  const auto two = CalculateExplicitIntegrals("X^(1/3)", "2", -1, 1, 250);
  EXPECT_EQ(Shown(two->length1), "3.096");
  EXPECT_EQ(Shown(two->length2), "2.000");
  EXPECT_EQ(two->length1State, IntegralState::Settled);
  const auto between = CalculateExplicitIntegrals("LN(ABS(X))", "0", -1, 1, 250);
  EXPECT_EQ(Shown(between->areaAbsolute), "2.000");
  EXPECT_EQ(Shown(between->volumeX), "12.566");
  EXPECT_EQ(between->length1State, IntegralState::Divergent);
  EXPECT_EQ(between->length2State, IntegralState::Settled);

  // X^(2/3), which the formulas leave undefined below 0, has no value on half the range: no quantity
  // between it and X^(1/3) exists there, and the result names the stretch instead of reading it as 0.
  const auto roots = CalculateExplicitIntegrals("X^(1/3)", "X^(2/3)", -1, 1, 250);
  EXPECT_EQ(roots->undefinedNote, "f2(x) is undefined on -1 ... 0");
  EXPECT_FALSE(roots->centreShown);
  EXPECT_EQ(ExplicitResultLines(*roots, "-1", "1").value(1), " f2(x) is undefined on -1 ... 0");
  EXPECT_EQ(ExplicitResultLines(*roots, "-1", "1").value(3), " Absolute content of the area A(a): \tnot defined");

  // Polar and parametric curves by the same rule (mpmath as above); the halves of SQRT(ABS(X)) are mirror
  // images across the x-axis and sweep one solid about it.
  const struct {
    const char* r;
    long double from, to;
    long double area, volumeX, volumeY, length, surface;
  } polarCases[] = {{"SQRT(ABS(X))", -1, 1, 0.5L, 0.2033232985L, 1.750754968L, 2.587229162L, 2.4254490545L},
                    {"(X-1)^(1/3)+2", 0, 2, 4.6L, 58.94218502L, 9.304306301L, 4.866091009L, 59.91591547L}};
  for (const auto& c : polarCases) {
    SCOPED_TRACE(c.r);
    const auto p = CalculatePolarIntegrals(c.r, c.from, c.to, 500);
    EXPECT_EQ(QStringList({Shown(p->area), Shown(p->volumeX), Shown(p->volumeY), Shown(p->length), Shown(p->surface)}),
              QStringList({Shown(c.area), Shown(c.volumeX), Shown(c.volumeY), Shown(c.length), Shown(c.surface)}));
    EXPECT_EQ(p->lengthState, IntegralState::Settled);
  }
  const auto cubic = CalculateParametricIntegrals("X", "X^(1/3)", -1, 1, 250);
  EXPECT_EQ(Shown(cubic->length), "3.096");
  EXPECT_EQ(Shown(cubic->surface), "11.839");
  const auto logarithm = CalculateParametricIntegrals("X", "LN(ABS(X))", -1, 1, 250);
  EXPECT_EQ(Shown(logarithm->volumeX), "12.566");
  EXPECT_EQ(logarithm->volumeXState, IntegralState::Settled);
  EXPECT_EQ(logarithm->lengthState, IntegralState::Divergent);
}

TEST_F(IntegralQuantitiesTest, AKinkInsideSplitsTheRangeAndEveryQuantityIsSure) {
  // V(y) of an even function over a range about 0 is that of its longer side (one solid).
  // References by mpmath's quad in 30 digits split at the kinks (and at the zeros of the slope where |f'|
  // has a kink of its own). Every value settles: a kink on a node (ABS(X) at 0) or between nodes.
  const struct {
    const char* f;
    long double from, to;
    long double want[7];  // A(a), V(x), V(y), s, A(x), M(x), M(y)
  } cases[] = {
      {"ABS(X^2-1)", -2, 2, {4, 19.26843494L, 25.13274123L, 9.293567525L, 69.98969287L, 3.066666667L, 0}},
      {"ABS(X)", -2, 2, {4, 16.75516082L, 8.37758041L, 5.656854249L, 35.54306351L, 2.666666667L, 0}},
      {"ABS(X-0.3)", -2, 2, {4.09L, 17.88613417L, 16.75516082L, 5.656854249L, 36.34278243L, 2.846666667L, -1.191L}},
      {"ABS(X)+X", -1, 2, {4, 33.51032164L, 16.75516082L, 5.472135955L, 56.19851785L, 5.333333333L, 5.333333333L}},
      {"ABS(SIN(X))", 0, 7, {4.246097746L, 10.21755309L, 260.064255932L, 8.61354236L, 30.90549245L, 1.626174081L,
                             14.22922674L}},
      {"ABS(X^2-2)", 0, 3, {6.771236166L, 77.28317928L, 127.23450247L, 9.747088759L, 175.2449696L, 12.3L, 13.25L}},
      {"ABS(X-1000.37)", 999, 1001, {1.1369L, 2.954563171L, 6283187.402L, 2.828427125L, 10.10222722L, 0.4702333333L,
                                     1136.546884L}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const auto r = CalculateExplicitIntegrals(c.f, "", c.from, c.to, 250);
    ASSERT_TRUE(r);
    QStringList want;
    for (const long double v : c.want) want << IntegralValueText(v, 100000);
    EXPECT_EQ(ShownQuantities(*r), want);
  }
  // Polar curves with a kink of r (mpmath as above, split at the kink and at the zeros of x' and y'):
  // A, V(x), V(y), s, A(x); the halves of ABS(X), mirror images across the x-axis, sweep one solid about it.
  const struct {
    const char* r;
    long double want[5];
  } polar[] = {{"ABS(X)", {1.0L / 3, 0.1090692911L, 1.233858556L, 2.295587149L, 2.3760494395L}},
               {"ABS(X-0.3)+1", {2.513333333L, 3.699598264L, 18.39352737L, 3.700609711L, 19.42580553L}}};
  for (const auto& c : polar) {
    SCOPED_TRACE(c.r);
    const auto p = CalculatePolarIntegrals(c.r, -1, 1, 250);
    ASSERT_TRUE(p);
    EXPECT_EQ(QStringList({IntegralValueText(p->area, 100000, p->areaState),
                           IntegralValueText(p->volumeX, 100000, p->volumeXState),
                           IntegralValueText(p->volumeY, 100000, p->volumeYState),
                           IntegralValueText(p->length, 100000, p->lengthState),
                           IntegralValueText(p->surface, 100000, p->surfaceState)}),
              QStringList({Shown(c.want[0]), Shown(c.want[1]), Shown(c.want[2]), Shown(c.want[3]), Shown(c.want[4])}));
  }
  // The parametric curve x = t, y = |t² - 1| gives the solids and the length of the explicit one.
  const auto curve = CalculateParametricIntegrals("X", "ABS(X^2-1)", -2, 2, 250);
  EXPECT_EQ(QStringList({IntegralValueText(curve->volumeX, 100000, curve->volumeXState),
                         IntegralValueText(curve->volumeY, 100000, curve->volumeYState),
                         IntegralValueText(curve->length, 100000, curve->lengthState),
                         IntegralValueText(curve->surface, 100000, curve->surfaceState)}),
            QStringList({Shown(19.26843494L), Shown(25.13274123L), Shown(9.293567525L), Shown(69.98969287L)}));
}

TEST_F(IntegralQuantitiesTest, ASharpPeakOrAnOscillationGivesTheDigitsOrSaysItIsNotCertain) {
  // mpmath's quad split at the peak (closed form for V(y) of 1/(x² + e), whose two sides sweep one solid:
  // π (ln((1 + e)/e) + e/(1 + e) - 1)).
  // The odd integrands of V(y) and M(y) cancel over [-1, 1], so their sums alone do not show how far
  // the blocks differ.
  const struct {
    const char* f;
    long double want[7];  // A(a), V(x), V(y), s, A(x), M(x), M(y); NaN: beyond the limit of the list
  } cases[] = {
      {"1/(X^2+0.000001)", {3139.592654L, NAN, 40.26112010L, NAN, NAN, NAN, 0}},
      {"1/(X^2+0.0001)", {312.159332L, NAN, 25.79417327L, 19998.12234L, NAN, NAN, 0}},
      {"E^(-10000*X^2)", {0.01772453851L, 0.03937402486L, 0.0003141592654L, 3.949781049L, 6.285537911L,
                          0.006266570687L, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const auto r = CalculateExplicitIntegrals(c.f, "", -1, 1, 250);
    ASSERT_TRUE(r);
    const QStringList shown = ShownQuantities(*r);
    for (std::size_t k = 0; k < 7; ++k) {
      SCOPED_TRACE(k);
      if (std::isnan(c.want[k]))
        EXPECT_TRUE(shown[int(k)] == "OVERFLOW" || shown[int(k)].endsWith(kUnsettledNote));
      else
        EXPECT_EQ(shown[int(k)], Shown(c.want[k]));
    }
  }
  // SIN(1/X) on [-1, 1]: A(a) = 2 ∫1..∞ |sin u|/u² du = 1.548859815 (mpmath, period by period) shows its
  // digits or says it is not certain; the length and the surface are infinite (∫ |cos u| du over u = 1/x),
  // also where 0 is an end or off the middle. COS(1/(X-1)) has an infinite V(y) as well (π x² |f'| grows
  // like |sin u| u² in u = 1/(x - 1)).
  const struct {
    const char* f;
    long double from, to;
    bool volumeYDiverges;
  } oscillating[] = {{"SIN(1/X)", -1, 1, false}, {"SIN(1/X)", 0, 1, false}, {"SIN(1/X)", -0.7L, 1.3L, false},
                     {"COS(1/(X-1))", 0, 2, true}};
  for (const auto& c : oscillating) {
    SCOPED_TRACE(std::string(c.f) + " from " + std::to_string(double(c.from)));
    const auto r = CalculateExplicitIntegrals(c.f, "", c.from, c.to, 250);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->length1State, IntegralState::Divergent);
    EXPECT_EQ(r->surfaceState, IntegralState::Divergent);
    EXPECT_EQ(r->volumeYState == IntegralState::Divergent, c.volumeYDiverges);
    EXPECT_NE(r->areaState, IntegralState::Divergent);
  }
  const auto wild = CalculateExplicitIntegrals("SIN(1/X)", "", -1, 1, 250);
  ASSERT_TRUE(wild);
  const QString area = IntegralValueText(wild->areaAbsolute, 120000, wild->areaState);
  EXPECT_TRUE(area == Shown(1.548859815L) || area == Shown(wild->areaAbsolute) + kUnsettledNote) << area.toStdString();
  // V(y) = 2π ∫1..∞ |cos u|/u² du = 3.056049450 (mpmath): its digits or the note.
  const QString volume = IntegralValueText(wild->volumeY, 100000, wild->volumeYState);
  EXPECT_TRUE(volume == Shown(3.056049450L) || volume == Shown(wild->volumeY) + kUnsettledNote) << volume.toStdString();
  const QStringList lines = ExplicitResultLines(*wild, "-1", "1");
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \tDIVERGENT (infinite)"));
  EXPECT_TRUE(lines.contains(" Surface area of bodies A(x): \tDIVERGENT (infinite)"));
  // A jump of the value (SGN(X) at 0) is no peak: the surface is 2π · 3 = 18.850 between the jumps, or
  // 25.133 with the disc the jump sweeps; never another value without the note.
  const auto step = CalculateExplicitIntegrals("SGN(X)", "", -1, 2, 250);
  ASSERT_TRUE(step);
  const QString surface = IntegralValueText(step->surface, 100000, step->surfaceState);
  EXPECT_TRUE(surface.endsWith(kUnsettledNote) || surface == Shown(6 * kPiL) || surface == Shown(8 * kPiL))
      << surface.toStdString();
  // The same peak as a parametric curve x = t, y = 1/(t² + 0.000001).
  const auto curve = CalculateParametricIntegrals("X", "1/(X^2+0.000001)", -1, 1, 250);
  EXPECT_EQ(IntegralValueText(curve->volumeY, 100000, curve->volumeYState), Shown(40.26112010L));
}

// An oscillation whose period divides the step nearly (SIN(1000*X) over 0 .. 3.142 by 250 steps: 4*pi/1000
// and a little) looks smooth on the nodes, and every doubling agrees on a wrong value (V(x) 1.066, M(x)
// 0.170): each quantity gives its digits or says it is not certain (mpmath, period by period).
TEST_F(IntegralQuantitiesTest, AnOscillationTheNodesDoNotResolveIsNotCertain) {
  const struct {
    const char* f;
    long double to;
    long double want[7];  // A(a), V(x), V(y), s, A(x), M(x), M(y)
  } cases[] = {
      {"SIN(1000*X)", 3.142L, {2.0000818225913609L, 4.9348706699393619L, 20683.138543484042L, 2000.4049680854950L,
                               6283.7292768457316L, 0.78540906064006256L, -0.0028845107385179231L}},
      {"10*SIN(1000*X)^2", 3.142L, {15.708181212801251L, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    const auto r = CalculateExplicitIntegrals(c.f, "", 0, c.to, 250);
    ASSERT_TRUE(r);
    const QStringList shown = ShownQuantities(*r);
    for (std::size_t k = 0; k < 7; ++k) {
      if (c.want[k] == 0) continue;
      SCOPED_TRACE(k);
      EXPECT_TRUE(shown[int(k)] == Shown(c.want[k]) || shown[int(k)].endsWith(kUnsettledNote)) << shown[int(k)].toStdString();
    }
  }
  // The same as a parametric curve x = t, y = sin(1000 t): V(x) = 4.935.
  const auto curve = CalculateParametricIntegrals("X", "SIN(1000*X)", 0, 3.142L, 250);
  ASSERT_TRUE(curve);
  const QString volume = IntegralValueText(curve->volumeX, 100000, curve->volumeXState);
  EXPECT_TRUE(volume == Shown(4.9348706699393619L) || volume.endsWith(kUnsettledNote)) << volume.toStdString();
  // A resolved oscillation keeps its digits without the note: SIN(1000*X) over 0 .. 1, V(x) = pi (1/2 - sin 2000 / 4000).
  const auto resolved = CalculateExplicitIntegrals("SIN(1000*X)", "", 0, 1, 250);
  ASSERT_TRUE(resolved);
  EXPECT_EQ(IntegralValueText(resolved->volumeX, 100000, resolved->volumeXState), Shown(1.5700658754762411L));
}

TEST_F(IntegralQuantitiesTest, AValueWhoseDoublingsDoNotSettleSaysSo) {
  // SIN(1000*X) on [0, 10] needs more than 16 times 250 steps. The area of SIN(40*X) settles, its length
  // (255.29382 by mpmath) does not within them.
  const auto fast = CalculateExplicitIntegrals("SIN(1000*X)", "", 0, 10, 250);
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->areaState, IntegralState::Unsettled);
  EXPECT_EQ(ExplicitResultLines(*fast, "0", "10")[4],
            " Oriented content of the area A(o): \t" + Shown(fast->areaOriented) + kUnsettledNote);
  // SIN(40*X) on [0, 10] settles once the blocks that differ most get steps of their own: A(a), V(x), V(y), s,
  // A(x), M(x), M(y) by mpmath's quad split at the zeros of the sine and the cosine.
  const auto settled = CalculateExplicitIntegrals("SIN(40*X)", "", 0, 10, 250);
  EXPECT_EQ(ShownQuantities(*settled),
            QStringList({Shown(6.361867592L), Shown(15.69041021L), Shown(26730.37587L), Shown(255.2938154L),
                         Shown(802.6753526L), Shown(2.497206345L), Shown(0.1307922601L)}));
  EXPECT_EQ(Shown(settled->areaOriented), Shown(0.03813240847L));
}

TEST_F(IntegralQuantitiesTest, AParametricCurveGivesItsSolidsOfRevolution) {
  // One arch of the cycloid, whose speed is 0 at both ends: V(x) = 5π², s = 8, A(x) = 64π/3; V(y) by the
  // double-exponential rule in 45-digit decimals.
  const auto r = CalculateParametricIntegrals("X-SIN(X)", "1-COS(X)", 0, 2 * kPiL, 250);
  ASSERT_TRUE(r);
  EXPECT_NEAR(double(r->volumeX), double(5 * kPiL * kPiL), 1e-6);
  EXPECT_NEAR(double(r->volumeY), 200.288775942953, 1e-6);
  EXPECT_NEAR(double(r->length), 8, 1e-6);
  EXPECT_NEAR(double(r->surface), double(64 * kPiL / 3), 1e-6);
  EXPECT_EQ(r->steps, 250);
}

// The solid of a closed curve is the region inside it turned about the axis, once however often the curve runs
// round, and where the curve crosses the axis the union of what both sides sweep; the surface is the part of
// the curve that bounds that solid. References by mpmath: closed forms, and slices of the region (non-zero
// rule, folded across the axis) for the crossings.
TEST_F(IntegralQuantitiesTest, AClosedCurveSweepsTheSolidOfItsRegionOnce) {
  const struct {
    const char* x;
    const char* y;
    long double from, to;
    long double volumeX, volumeY, surface;
  } cases[] = {
      // The ellipse run round twice: the spheroids 16π and 24π, the prolate one's surface.
      {"3*COS(X)", "2*SIN(X)", 0, 4 * kPiL, 50.26548245743669L, 75.39822368615503L, 67.67287265383988L},
      // The unit circle about (0; 0.5) crosses the x-axis: the cap below lies inside the part above.
      {"COS(X)", "0.5+SIN(X)", -kPiL, kPiL, 10.66078483691989L, 4.188790204786390L, 24.04226872019111L},
      // ... and run round three times.
      {"COS(X)", "0.5+SIN(X)", 0, 6 * kPiL, 10.66078483691989L, 4.188790204786390L, 24.04226872019111L},
      // A tilted ellipse: above the axis on one side, below on the other; the halves cross where x = 0.
      {"2*COS(X)", "SIN(X)+COS(X)", -kPiL, kPiL, 20.22526824466175L, 28.60284865423454L, 43.57355799393985L},
      // ... ten times as large: the pieces meet exactly where the halves cross, so the third decimal holds.
      {"20*COS(X)", "10*SIN(X)+10*COS(X)", -kPiL, kPiL, 20225.26824466176L, 28602.84865423454L, 4357.355799393986L},
      // The circle about (0; 0.5) run round 17 times.
      {"COS(X)", "0.5+SIN(X)", 0, 34 * kPiL, 10.66078483691989L, 4.188790204786390L, 24.04226872019111L},
      // An astroid about (0; 0.3): its cusps, where the curve turns back on itself, bound the solid too.
      {"COS(X)^3", "0.3+SIN(X)^3", 0, 2 * kPiL, 2.473754929304919L, 0.9574377610940322L, 14.71519395386814L},
      // A figure eight above the x-axis: its loops run opposite ways, and both count.
      {"SIN(2*X)", "2+SIN(X)", 0, 2 * kPiL, 32 * kPiL / 3, 16 * kPiL / 15, 118.4937283752L},
      // The limaçon r = 1 + 2 cos w: its inner loop lies inside the solid of the outer one.
      {"(1+2*COS(X))*COS(X)", "(1+2*COS(X))*SIN(X)", -kPiL, kPiL, 21.20575041173110L, 77.1775292L, 37.19403951439135L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " | " + c.y);
    const auto r = CalculateParametricIntegrals(c.x, c.y, c.from, c.to, 250);
    ASSERT_TRUE(r);
    EXPECT_NEAR(double(r->volumeX), double(c.volumeX), 2e-6 * std::max(1.0L, c.volumeX / 1000));
    EXPECT_NEAR(double(r->volumeY), double(c.volumeY), 2e-6 * std::max(1.0L, c.volumeY / 1000));
    EXPECT_NEAR(double(r->surface), double(c.surface), 5e-6 * std::max(1.0L, c.surface / 1000));
    EXPECT_EQ(r->volumeXState, IntegralState::Settled);
    EXPECT_EQ(r->volumeYState, IntegralState::Settled);
    EXPECT_EQ(r->surfaceState, IntegralState::Settled);
  }
  // Curves of many pieces, against slices of the region by the non-zero rule (a polygon of 2^20 corners, 20000
  // and 40000 slices extrapolated, good to about 2E-6): the star about (0; 0.1) crosses the x-axis between its
  // points; the Lissajous figure cos 7k, 0.2 + sin 11k about the y-axis, which mirrors it.
  const auto star = CalculateParametricIntegrals("COS(X)*(1+0.3*COS(20*X))", "0.1+SIN(X)*(1+0.3*COS(20*X))", 0,
                                                 2 * kPiL, 250);
  ASSERT_TRUE(star);
  EXPECT_NEAR(double(star->volumeX), 6.81544752, 1e-5);
  EXPECT_NEAR(double(star->volumeY), 4.744254388129022, 2e-6);  // 2π ∫ cos k r³/3 over -π/2 ... π/2
  EXPECT_EQ(star->volumeXState, IntegralState::Settled);
  const auto figure = CalculateParametricIntegrals("COS(7*X)", "0.2+SIN(11*X)", 0, 2 * kPiL, 250);
  ASSERT_TRUE(figure);
  EXPECT_NEAR(double(figure->volumeY), 3.15486277, 1e-5);
  // In polar form: r = 2 cos w over 0 ... 2π runs round the unit circle about (1; 0) twice (the sphere, the
  // horn torus 2π², the sphere's surface); r = 1 + sin(w) / 2 crosses the x-axis at w = 0 and π; the limaçon
  // over a typed 6.28319, a little past its start, counts the stretch it runs twice once; the star
  // r = 1 + 0.3 cos 20w, mirrored by both axes, whose halves run to and fro along the axis: 2π ∫ sin w r³/3 over
  // 0 ... π, not half the volume of the whole curve (9.703), and the surface 2π ∫ y ds over the upper half.
  const struct {
    const char* r;
    long double from, to;
    long double volumeX, volumeY, surface;
  } polar[] = {{"2*COS(X)", 0, 2 * kPiL, 4 * kPiL / 3, 2 * kPiL * kPiL, 4 * kPiL},
               {"1+0.5*SIN(X)", 0, 2 * kPiL, 11.5264126608L, 5.235987755982988L, 25.0418123439L},
               {"1+2*COS(X)", 0, 6.28319L, 21.20575041173110L, 77.1775292L, 37.19403951439135L},
               {"1+0.3*COS(20*X)", 0, 2 * kPiL, 4.744254388129022L, 4.744254388129022L, 50.77291781385184L}};
  for (const auto& c : polar) {
    SCOPED_TRACE(c.r);
    const auto r = CalculatePolarIntegrals(c.r, c.from, c.to, 500);
    ASSERT_TRUE(r);
    EXPECT_NEAR(double(r->volumeX), double(c.volumeX), 2e-6);
    EXPECT_NEAR(double(r->volumeY), double(c.volumeY), 2e-6);
    EXPECT_NEAR(double(r->surface), double(c.surface), 5e-6);
    EXPECT_EQ(r->volumeXState, IntegralState::Settled);
    EXPECT_EQ(r->surfaceState, IntegralState::Settled);
  }
}

TEST_F(IntegralQuantitiesTest, AnOddStepCountIsLoweredAndTheLinesFollowTheLayout) {
  const auto even = CalculateExplicitIntegrals("3*SIN(X)", "", -3, 3, 250);
  const auto odd = CalculateExplicitIntegrals("3*SIN(X)", "", -3, 3, 251);
  ASSERT_TRUE(even && odd);
  EXPECT_EQ(odd->steps, even->steps);
  const QStringList lines = ExplicitResultLines(*odd, "-3", "3");
  const QStringList expected = {" Integration from x1 = -3 to x2 = 3",
                                "",
                                QString(171, '-'),
                                " Absolute content of the area A(a): \t11.940",
                                " Oriented content of the area A(o): \t0.000",
                                QString(171, '-'),
                                "",
                                " Vol. of rotation around x-axis V(x): \t88.773",
                                " Vol. of rotation around y-axis V(y): \t110.966",
                                "",
                                " Length of curve of function s: \t13.082",
                                "",
                                " Surface area of bodies A(x): \t140.879",
                                "",
                                " First moment of mass M(x): \t14.129",
                                " First moment of mass M(y): \t18.667",
                                ""};
  EXPECT_EQ(lines, expected);
}

TEST_F(IntegralQuantitiesTest, ValuesBeyondTheirLimitsReadOverflow) {
  const auto r = CalculateExplicitIntegrals("1000*X", "", 0, 20, 250);
  ASSERT_TRUE(r);
  const QStringList lines = ExplicitResultLines(*r, "0", "20");
  EXPECT_EQ(lines[3], " Absolute content of the area A(a):\tOVERFLOW");
  EXPECT_EQ(lines[4], " Oriented content of the area A(o): \tOVERFLOW");
  ExplicitIntegrals two = *r;
  two.twoFunctions = true;
  two.centreShown = true;
  two.centreX = 1e6L;
  const QStringList twoLines = ExplicitResultLines(two, "0", "20");
  EXPECT_EQ(twoLines[3], " Absolute content of the area A(a): \tOVERFLOW");
  EXPECT_EQ(twoLines.last(), " Centre of mass: S\tOVERFLOW");

  // Node values beyond the range of a double (e^729 and its square) still read OVERFLOW.
  const auto huge = CalculateExplicitIntegrals("E^(X^2)", "", -27, 27, 250);
  ASSERT_TRUE(huge);
  const QStringList hugeLines = ExplicitResultLines(*huge, "-27", "27");
  EXPECT_EQ(hugeLines[4], " Oriented content of the area A(o): \tOVERFLOW");
  EXPECT_EQ(hugeLines[7], " Vol. of rotation around x-axis V(x): \tOVERFLOW");
  EXPECT_EQ(hugeLines[10], " Length of curve of function s: \tOVERFLOW");
}

TEST_F(IntegralQuantitiesTest, TheStepCountDoublesOnlyUntilTheDigitsShownAgree) {
  const auto smooth = CalculateExplicitIntegrals("X^2", "", 0, 2, 250);
  ASSERT_TRUE(smooth);
  EXPECT_EQ(smooth->steps, 250);
  const auto fast = CalculateExplicitIntegrals("SIN(40*X)", "", 0, 10, 250);
  ASSERT_TRUE(fast);
  EXPECT_GT(fast->steps, 500);
  EXPECT_EQ(Shown(fast->areaOriented), Shown((1 - std::cos(400.0L)) / 40));
  const auto wide = CalculateExplicitIntegrals("X^2", "", 0, 2, 20000);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->steps, 20000);
}

TEST_F(IntegralQuantitiesTest, ANodeNextToAnExactZeroCountsAndASpikeBesideAPoleDoesNot) {
  const struct {
    std::vector<Extended> values;
    std::size_t node;
    bool dropped;
  } cases[] = {
      {{1e-20L, 2, 3}, 1, false},   // beside an exact zero
      {{1e-20L, 2, 3}, 0, false},   // the zero itself
      {{3, 5000, 6}, 1, false},     // not 1000 times the right neighbour
      {{1, 2e6L, 1}, 1, true},      // a spike beside a pole
      {{5e9L, 1}, 0, true},         // at an end, against its one neighbour
  };
  for (const auto& c : cases) EXPECT_EQ(JumpNode(c.values, c.node), c.dropped) << c.values[c.node];
  // A node of "3*SIN(X)" lies on the zero at 0: the area stays whole.
  const auto r = CalculateExplicitIntegrals("3*SIN(X)", "", -3, 3, 250);
  ASSERT_TRUE(r);
  EXPECT_EQ(Shown(r->areaAbsolute), "11.940");
}

TEST_F(IntegralQuantitiesTest, APollThatAsksToStopEndsTheCalculation) {
  int polls = 0;
  const CalculationPoll stopSecond = [&polls] { return ++polls >= 2; };
  EXPECT_FALSE(CalculateExplicitIntegrals("3*SIN(X)", "", -3, 3, 250, stopSecond));
  polls = 0;
  EXPECT_FALSE(CalculatePolarIntegrals("2*(1+COS(X))", -1, 3, 500, stopSecond));
  polls = 0;
  EXPECT_FALSE(CalculateParametricIntegrals("COS(X)", "SIN(X)", 0, 3, 500, stopSecond));
  EXPECT_TRUE(SimpsonIntegral("X", 0, 1, 250, 3, [] { return true; }).aborted);
}

TEST_F(IntegralQuantitiesTest, TheSimpsonFrameReportsUndefinedAndNegativeNodes) {
  const SimpsonResult a = SimpsonIntegral("(COS(X)-(X/10)^2)/3+3", 0, 20, 5000, 4);
  EXPECT_EQ(FixedText(a.value, 4, 15), FixedText(std::sin(20.0L) / 3 - 80.0L / 9 + 60, 4, 15));
  EXPECT_FALSE(a.negative);
  EXPECT_FALSE(a.signChange);
  EXPECT_EQ(a.undefinedCount, 0);
  const SimpsonResult b = SimpsonIntegral("X-1", 0, 2, 5000, 4);
  EXPECT_TRUE(b.negative);
  EXPECT_FALSE(b.signChange);  // the node at 1 reads 0: no two neighbours have opposite signs
  EXPECT_TRUE(SimpsonIntegral("X-0.99999", 0, 2, 5000, 4).signChange);
  const SimpsonResult c = SimpsonIntegral("SQRT(X)", -1, 1, 4, 3);
  EXPECT_EQ(c.undefinedCount, 2);
}

TEST_F(IntegralQuantitiesTest, RefineZeroFindsTheZeroToItsTolerance) {
  const long double r = RefineZero([](Extended x) { return x * x - 2; }, 0, -2, 2, 2);
  EXPECT_NEAR(double(r), std::sqrt(2.0), 1e-12);
  EXPECT_EQ(RefineZero([](Extended x) { return x; }, 0, 0, 1, 1), 0);
}

}  // namespace
}  // namespace kv
