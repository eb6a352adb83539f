#include "geometry/quadrilaterals.h"

#include <gtest/gtest.h>

#include <QList>
#include <cmath>

namespace kv {
namespace {

constexpr double kQuadTestRad = M_PI / 180;

// The parallelogram's quantities checked against each other, not against the formulas that made them.
void ExpectParallelogramLaws(const QuadValues& v, const char* what) {
  EXPECT_NEAR(v.e * v.e + v.f * v.f, 2 * (v.a * v.a + v.b * v.b), 1e-9) << what << ": parallelogram law";
  EXPECT_NEAR(v.area, v.a * v.heightA, 1e-9) << what;
  EXPECT_NEAR(v.area, v.a * v.b * std::sin(v.alpha * kQuadTestRad), 1e-9) << what;
  EXPECT_NEAR(v.area, 0.5 * v.e * v.f * std::sin(v.diagAngle * kQuadTestRad), 1e-9) << what;
  EXPECT_NEAR(v.heightB, v.area / v.b, 1e-9) << what;
  EXPECT_NEAR(v.perimeter, 2 * (v.a + v.b), 1e-9) << what;
}

ParallelogramInput GivenParallelogram(std::optional<double> a, std::optional<double> b, std::optional<double> h,
                                      std::optional<double> alpha, std::optional<double> e, std::optional<double> f) {
  ParallelogramInput in;
  if (a) in.a = *a;
  if (b) in.b = *b;
  if (h) in.h = *h;
  if (alpha) in.alpha = *alpha;
  if (e) in.e = *e;
  if (f) in.f = *f;
  return in;
}

const auto kNoValue = std::nullopt;

TEST(Rectangle, DiagonalsAreaAndPerimeter) {
  const QuadValues v = *SolveRectangle(8, 6).values;
  EXPECT_DOUBLE_EQ(v.e, 10);
  EXPECT_DOUBLE_EQ(v.f, 10);
  EXPECT_DOUBLE_EQ(v.area, 48);
  EXPECT_DOUBLE_EQ(v.perimeter, 28);
  EXPECT_NEAR(SolveRectangle(4, 8).values->e, 8.94427, 5e-6);
}

TEST(Parallelogram, TheNumericalExample) {
  const QuadOutcome out = SolveParallelogram(GivenParallelogram(2, 6, kNoValue, 60, kNoValue, kNoValue));
  ASSERT_TRUE(out.ok());
  const QuadValues& v = *out.values;
  EXPECT_NEAR(v.heightB, 1.73205, 5e-6);
  EXPECT_NEAR(v.area, 10.3923, 5e-5);
  EXPECT_DOUBLE_EQ(v.perimeter, 16);
  EXPECT_NEAR(v.diagAngle, 33.00449, 5e-6);
  EXPECT_NEAR(v.heightA, 5.196152, 1e-6);
  EXPECT_NEAR(v.e, 7.211103, 1e-6);
  EXPECT_NEAR(v.f, 5.291503, 1e-6);
  ExpectParallelogramLaws(v, "example");
}

// Every one of the fifteen given combinations rebuilds the figure from its own three values. Where two
// figures fit (case 9 with f² below a² + h², 11, 13 and 15 with f below b) the window keeps one root, so
// each reference figure is rebuilt by the cases whose root it is.
TEST(Parallelogram, EachCaseRebuildsTheFigureItWasTakenFrom) {
  const struct {
    double a, b, alpha;
    QList<int> otherRoot;
  } references[] = {{2, 10, 60, {11, 13, 15}}, {10.000251709760159, 6, 60, {9}}};
  for (const auto& r : references) {
    const QuadValues ref =
        *SolveParallelogram(GivenParallelogram(r.a, r.b, kNoValue, r.alpha, kNoValue, kNoValue)).values;
    const double a = ref.a, b = ref.b, h = ref.heightA, al = ref.alpha, e = ref.e, f = ref.f;
    const ParallelogramInput cases[kParallelogramCases] = {
        GivenParallelogram(a, b, kNoValue, al, kNoValue, kNoValue),
        GivenParallelogram(a, b, h, kNoValue, kNoValue, kNoValue),
        GivenParallelogram(a, b, kNoValue, kNoValue, e, kNoValue),
        GivenParallelogram(a, b, kNoValue, kNoValue, kNoValue, f),
        GivenParallelogram(a, kNoValue, h, al, kNoValue, kNoValue),
        GivenParallelogram(a, kNoValue, kNoValue, al, e, kNoValue),
        GivenParallelogram(a, kNoValue, kNoValue, al, kNoValue, f),
        GivenParallelogram(a, kNoValue, h, kNoValue, e, kNoValue),
        GivenParallelogram(a, kNoValue, h, kNoValue, kNoValue, f),
        GivenParallelogram(kNoValue, b, kNoValue, al, e, kNoValue),
        GivenParallelogram(kNoValue, b, kNoValue, al, kNoValue, f),
        GivenParallelogram(kNoValue, kNoValue, h, al, e, kNoValue),
        GivenParallelogram(kNoValue, kNoValue, h, al, kNoValue, f),
        GivenParallelogram(kNoValue, b, h, kNoValue, e, kNoValue),
        GivenParallelogram(kNoValue, b, h, kNoValue, kNoValue, f),
    };
    for (int number = 1; number <= kParallelogramCases; ++number) {
      SCOPED_TRACE(testing::Message() << "a " << r.a << " case " << number);
      const ParallelogramInput& in = cases[number - 1];
      EXPECT_EQ(ParallelogramCase(ParallelogramGiven(in)), number);
      const QuadOutcome out = SolveParallelogram(in);
      ASSERT_TRUE(out.ok()) << out.message;
      const QuadValues& v = *out.values;
      ExpectParallelogramLaws(v, "case");
      if (r.otherRoot.contains(number)) {
        EXPECT_GT(std::fabs(v.a - a) + std::fabs(v.b - b), 1e-3) << "the other figure";
        continue;
      }
      EXPECT_NEAR(v.a, a, 1e-9);
      EXPECT_NEAR(v.b, b, 1e-9);
      EXPECT_NEAR(v.heightA, h, 1e-9);
      EXPECT_NEAR(v.alpha, al, 1e-9);
      EXPECT_NEAR(v.e, e, 1e-9);
      EXPECT_NEAR(v.f, f, 1e-9);
    }
  }
}

TEST(Parallelogram, CaseElevenWithTheFootOfDBetweenAAndB) {
  const std::array<ParallelogramInput, 3> inputs = {
      GivenParallelogram(kNoValue, 6, kNoValue, 60, kNoValue, 8.718),
      GivenParallelogram(kNoValue, kNoValue, 6 * std::sin(60 * kQuadTestRad), 60, kNoValue, 8.718),
      GivenParallelogram(kNoValue, 6, 6 * std::sin(60 * kQuadTestRad), kNoValue, kNoValue, 8.718)};
  for (const ParallelogramInput& in : inputs) {
    const QuadValues v = *SolveParallelogram(in).values;
    EXPECT_NEAR(v.a, 10.00025, 5e-6);
    EXPECT_NEAR(v.heightB, 8.66047, 5e-6);
    EXPECT_NEAR(v.e, 14.00023, 5e-6);
    EXPECT_NEAR(v.area, 51.96283, 5e-6);
    EXPECT_NEAR(v.perimeter, 32.0005, 5e-6);
    ExpectParallelogramLaws(v, "case 11");
  }
}

TEST(Parallelogram, Refusals) {
  const struct {
    const char* what;
    ParallelogramInput in;
    int message;
    QStringList args;
  } cases[] = {
      {"two values", GivenParallelogram(2, 6, kNoValue, kNoValue, kNoValue, kNoValue), 95, {"3"}},
      {"four values", GivenParallelogram(2, 6, 1, 60, kNoValue, kNoValue), 96, {"3"}},
      {"alpha 90", GivenParallelogram(2, 6, kNoValue, 90, kNoValue, kNoValue), 106, {}},
      {"alpha 95", GivenParallelogram(2, 6, kNoValue, 95, kNoValue, kNoValue), 106, {}},
      {"a e f", GivenParallelogram(5, kNoValue, kNoValue, kNoValue, 7, 4), 98, {}},
      {"alpha e f", GivenParallelogram(kNoValue, kNoValue, kNoValue, 60, 7, 4), 98, {}},
      {"b h alpha", GivenParallelogram(kNoValue, 6, 3, 60, kNoValue, kNoValue), 98, {}},
      {"h e f", GivenParallelogram(kNoValue, kNoValue, 3, kNoValue, 7, 4), 98, {}},
      {"b e f", GivenParallelogram(kNoValue, 6, kNoValue, kNoValue, 7, 4), 98, {}},
      {"h > b", GivenParallelogram(5, 3, 4, kNoValue, kNoValue, kNoValue), 105, {}},
      {"negative height", GivenParallelogram(5, kNoValue, kNoValue, 60, 4.9, kNoValue), 105, {}},
      {"obtuse by e", GivenParallelogram(5, 3, kNoValue, kNoValue, 5, kNoValue), 106, {}},
      {"obtuse by f", GivenParallelogram(5, 3, kNoValue, kNoValue, kNoValue, 7), 106, {}},
      {"obtuse by a h e", GivenParallelogram(5, kNoValue, 2, kNoValue, 5, kNoValue), 106, {}},
      {"alpha 0", GivenParallelogram(5, 3, kNoValue, 0, kNoValue, kNoValue), 105, {}},
  };
  for (const auto& c : cases) {
    const QuadOutcome out = SolveParallelogram(c.in);
    EXPECT_FALSE(out.ok()) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.args, c.args) << c.what;
  }
}

TEST(Parallelogram, ARhombusHasDiagonalsAtRightAngles) {
  for (double alpha : {30.0, 60.0, 72.0, 89.0}) {
    const QuadOutcome out = SolveParallelogram(GivenParallelogram(3, 3, kNoValue, alpha, kNoValue, kNoValue));
    ASSERT_TRUE(out.ok()) << alpha;
    EXPECT_NEAR(out.values->diagAngle, 90, 1e-6) << alpha;
  }
}

// Thin parallelograms (references from mpmath): the angle between the diagonals keeps its digits near 90°,
// where the arc sine of 2A / (e·f) read 89.99839° for the rhombus with the diagonal f 0.01.
TEST(Parallelogram, ThinFiguresKeepTheAngleBetweenTheirDiagonals) {
  const struct {
    ParallelogramInput in;
    double alpha, phi;
  } cases[] = {
      {GivenParallelogram(1000, 1000, kNoValue, kNoValue, kNoValue, 0.01), 0.000572957795133210533, 90},
      {GivenParallelogram(1000, 1000, kNoValue, kNoValue, 1999.999, kNoValue), 0.114591563800813472, 90},
      {GivenParallelogram(1000, 1000.001, kNoValue, kNoValue, kNoValue, 1), 0.0572957246046487086, 89.9427042037756538},
      {GivenParallelogram(1000, 1000.001, kNoValue, kNoValue, kNoValue, 100), 5.73196509653634929, 89.9994263246626610},
  };
  for (const auto& c : cases) {
    const QuadOutcome out = SolveParallelogram(c.in);
    ASSERT_TRUE(out.ok()) << c.phi;
    EXPECT_NEAR(out.values->alpha, c.alpha, 1e-9 * c.alpha) << c.phi;
    EXPECT_NEAR(out.values->diagAngle, c.phi, 1e-9) << c.alpha;
  }
}

TEST(Trapezoid, AreaDiagonalsAndPerimeter) {
  const struct {
    double a, c, h, alpha;
    double e, f, p, phi, d;
  } cases[] = {{13, 4, 7, 40, 14.18914, 8.408, 34.9209, 85.92065, 7.03083},
               {6, 8, 5, 60, 11.98004, 5.89002, 26.76495, 82.75963, 6.99145}};
  for (const auto& c : cases) {
    const QuadOutcome out = SolveTrapezoid(c.a, c.c, c.h, c.alpha);
    ASSERT_TRUE(out.ok()) << c.a;
    const QuadValues& v = *out.values;
    EXPECT_NEAR(v.area, (c.a + c.c) * c.h / 2, 1e-12);
    EXPECT_NEAR(v.e, c.e, 5e-6);
    EXPECT_NEAR(v.f, c.f, 5e-6);
    EXPECT_NEAR(v.perimeter, c.p, 5e-6);
    EXPECT_NEAR(v.diagAngle, c.phi, 5e-6);
    EXPECT_NEAR(v.d, c.d, 5e-6);
    // The diagonals measured between the corners.
    const auto k = QuadCorners(QuadKind::Trapezoid, v);
    EXPECT_NEAR(std::hypot(k[2].x() - k[0].x(), k[2].y() - k[0].y()), v.e, 1e-9);
    EXPECT_NEAR(std::hypot(k[3].x() - k[1].x(), k[3].y() - k[1].y()), v.f, 1e-9);
    EXPECT_NEAR(std::hypot(k[1].x(), k[1].y()), v.b, 1e-9) << "leg AD";
    EXPECT_NEAR(std::hypot(k[2].x() - k[3].x(), k[2].y() - k[3].y()), v.d, 1e-9) << "leg BC";
  }
  EXPECT_EQ(SolveTrapezoid(13, 4, 7, 0).message, 105);
  EXPECT_EQ(SolveTrapezoid(13, 4, 7, 90).message, 106);
}

TEST(Deltoid, DiagonalsAreaAndRefusals) {
  const QuadValues v = *SolveDeltoid(6, 12, 30).values;
  EXPECT_NEAR(v.f, 3.10583, 5e-6);
  EXPECT_NEAR(v.e, 17.69465, 5e-6);
  EXPECT_NEAR(v.area, 27.47827, 5e-6);
  EXPECT_DOUBLE_EQ(v.perimeter, 36);
  EXPECT_DOUBLE_EQ(v.diagAngle, 90);
  EXPECT_NEAR(v.area, v.e * v.f / 2, 1e-12);
  // Pythagoras on the half-diagonals: a² = (a cos(α/2))² + (f/2)², b² = (e − a cos(α/2))² + (f/2)².
  const auto k = QuadCorners(QuadKind::Deltoid, v);
  EXPECT_NEAR(k[1].x() * k[1].x() + v.f * v.f / 4, 36, 1e-9);
  EXPECT_NEAR((v.e - k[1].x()) * (v.e - k[1].x()) + v.f * v.f / 4, 144, 1e-9);
  EXPECT_EQ(SolveDeltoid(6, 12, 90).message, 107);
  EXPECT_EQ(SolveDeltoid(10, 1, 60).message, 105) << "b below a sin(alpha/2)";
}

TEST(QuadCorners, ByKind) {
  QuadValues rect;
  rect.a = 8;
  rect.b = 6;
  const auto r = QuadCorners(QuadKind::Rectangle, rect);
  EXPECT_EQ(r[0], QPointF(0, 0));
  EXPECT_EQ(r[1], QPointF(0, 6));
  EXPECT_EQ(r[2], QPointF(8, 6));
  EXPECT_EQ(r[3], QPointF(8, 0));

  const auto p = QuadCorners(QuadKind::Parallelogram,
                             *SolveParallelogram(GivenParallelogram(2, 6, kNoValue, 60, kNoValue, kNoValue)).values);
  EXPECT_NEAR(p[1].x(), 3, 1e-9);
  EXPECT_NEAR(p[1].y(), 5.196152, 1e-6);
  EXPECT_NEAR(p[2].x(), 5, 1e-9);
  EXPECT_NEAR(p[2].y(), 5.196152, 1e-6);
  EXPECT_EQ(p[3], QPointF(2, 0));

  const auto d = QuadCorners(QuadKind::Deltoid, *SolveDeltoid(6, 12, 30).values);
  EXPECT_NEAR(d[2].x(), 17.69465, 5e-6);
  EXPECT_DOUBLE_EQ(d[2].y(), 0);
  EXPECT_NEAR(d[1].x(), 5.79555, 5e-6);
  EXPECT_NEAR(d[1].y(), -1.55291, 5e-6);
  EXPECT_NEAR(d[3].x(), 5.79555, 5e-6);
  EXPECT_NEAR(d[3].y(), 1.55291, 5e-6);
}

}  // namespace
}  // namespace kv
