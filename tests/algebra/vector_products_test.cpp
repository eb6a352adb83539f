#include "algebra/vectors/vector_products.h"

#include <gtest/gtest.h>

#include <cmath>

#include "algebra/matrix_operations.h"
#include "core/number_text.h"

namespace kv {
namespace {

QString Texts(const ExactVector3& v, int digits = 6) {
  return ShortText(v[0], digits) + u',' + ShortText(v[1], digits) + u',' + ShortText(v[2], digits);
}

TEST(VectorProducts, CrossProductAreaAndAngle) {
  struct Case {
    Vector3 a, b;
    const char* product;
    const char* area;
    const char* angle;
  };
  const Case cases[] = {
      {{8, 4, -1}, {2, -2, -1}, "-6,6,-24", "25.4558", "70.53"},
      {{-4, 1, 2}, {2, 0, -8}, "-8,-28,-2", "29.189", "129.4"},
      {{1, 0, 0}, {0, 1, 0}, "0,0,1", "1", "90"},
      {{0, 0, 0}, {1, 2, 3}, "0,0,0", "0", "0"},
      {{1, 2, 3}, {-2, -4, -6}, "0,0,0", "0", "180"},
      {{1, 2, 3}, {2, 4, 6}, "0,0,0", "0", "0"},
      {{1.1, 2.2, 3.3}, {0.3, 0.6, 0.9}, "0,0,0", "0", "0"},
  };
  for (const Case& c : cases) {
    const ExactVector3 p = CrossProduct(c.a, c.b);
    EXPECT_EQ(Texts(p), QString::fromLatin1(c.product));
    EXPECT_EQ(ShortText(Length(p), 6), QString::fromLatin1(c.area));
    EXPECT_EQ(ShortText(AngleDegrees(c.a, c.b), 4), QString::fromLatin1(c.angle));
    // Independent checks: perpendicular to both, and |a × b|² + (a · b)² = |a|²|b|².
    const Vector3 pv = {double(p[0]), double(p[1]), double(p[2])};
    EXPECT_NEAR(double(DotProduct(pv, c.a)), 0, 1e-9);
    EXPECT_NEAR(double(DotProduct(pv, c.b)), 0, 1e-9);
    const Extended lhs = Length(p) * Length(p) + DotProduct(c.a, c.b) * DotProduct(c.a, c.b);
    EXPECT_NEAR(double(lhs), double(Length(c.a) * Length(c.a) * Length(c.b) * Length(c.b)), 1e-9);
  }
  // Exact on the typed decimals: no rounding residue.
  const ExactVector3 exact = CrossProduct({1.1, 2.2, 3.3}, {0.3, 0.6, 0.9});
  EXPECT_EQ(exact[0], 0);
  EXPECT_EQ(exact[1], 0);
  EXPECT_EQ(exact[2], 0);
}

// An angle that is not right or straight never reads 90 or 180 (references: exact fractions, atan2 with
// mpmath): 179.99427042° keeps five digits, 179.99999991897° ten, 90.0000000573° nine; 180 - 2.8648E-17°
// and 90 - 2.8648E-17° lie beyond 18 digits and are written by their distance.
TEST(VectorProducts, AnAngleNearARightOrStraightAngleKeepsTheDigitsThatTellIt) {
  struct Case {
    Vector3 a, b;
    bool turned;
    const char* text;
  };
  const Case cases[] = {
      {{10, 0, 0}, {-10, 0.001, 0}, false, "179.99"},
      {{10, 0, 0}, {10, 0.001, 0}, true, "179.99"},
      {{1, 0, 0}, {-1, 0.001, 0}, false, "179.9"},
      {{-999999.999, 0.001, 0}, {999999.999, 0, 0.001}, false, "179.9999999"},
      {{999999.999, 999999.998, 0}, {-999999.998, -999999.997, 0}, false, "180 - 2.865E-17"},
      {{999999.999, 999999.998, 0}, {999999.998, 999999.997, 0}, false, "2.865E-17"},
      {{1, 0, 0}, {0.001, 100, 0}, false, "89.999"},
      {{1, 0, 0}, {-0.001, 999999.999, 0}, false, "90.0000001"},
      {{999999.999, 999999.998, 0}, {-999999.997, 999999.998, 0}, false, "90 - 2.865E-17"},
      {{999999.999, 999999.998, 0}, {999999.997, -999999.998, 0}, false, "90 + 2.865E-17"},
      {{8, 4, -1}, {2, -2, -1}, false, "70.53"},
      {{1, 2, 3}, {-2, -4, -6}, false, "180"},
      {{1, 2, 3}, {-2, -4, -6}, true, "0"},
      {{1, 0, 0}, {0, 1, 0}, false, "90"},
      {{0, 0, 0}, {1, 2, 3}, false, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AngleDegreesText(c.a, c.b, c.turned), QString::fromLatin1(c.text))
        << c.a[0] << " " << c.a[1] << " " << c.b[0] << " " << c.b[1] << " " << c.turned;
  // The scalar product's angle of a factor -1: 180 - 0.0057296° (was 180).
  EXPECT_EQ(ScalarProduct(-1, {10, 0, 0}, 1, {10, 0.001, 0}).angleText, "179.99");
  EXPECT_EQ(ScalarProduct(1, {0, 0, 0}, 1, {1, 2, 3}).angleText, "90");
}

TEST(VectorProducts, ScalarProductOfScaledVectors) {
  struct Case {
    double l1;
    Vector3 a;
    double l2;
    Vector3 b;
    const char* texts;
  };
  const Case cases[] = {
      {1, {-4, 1, 4}, 1, {-2, -3, 5}, "25 5.745 6.164 45.09"},
      {1, {2, -1, 1}, 1, {2, -6, 1}, "11 2.449 6.403 45.47"},
      {2, {1, 0, 0}, 1, {1, 0, 0}, "2 2 1 0"},
      {-1, {1, 0, 0}, 1, {1, 0, 0}, "-1 1 1 180"},
      {1, {0, 0, 0}, 1, {1, 2, 3}, "0 0 3.742 90"},
      {0, {1, 0, 0}, 1, {1, 2, 3}, "0 0 3.742 90"},
      {1, {0, 0, 0}, 1, {0, 0, 0}, "0 0 0 0"},
  };
  for (const Case& c : cases) {
    const ScalarProductResult r = ScalarProduct(c.l1, c.a, c.l2, c.b);
    EXPECT_EQ(ShortText(r.product, 4) + u' ' + ShortText(r.length1, 4) + u' ' + ShortText(r.length2, 4) + u' ' +
                  ShortText(r.angle, 4),
              QString::fromLatin1(c.texts));
  }
}

TEST(VectorProducts, BoxProductIsTheDeterminantAndExactForCoplanarVectors) {
  struct Case {
    Vector3 a, b, c;
    const char* product;
  };
  const Case cases[] = {
      {{1, 2, -4}, {2, 4, 1}, {2, -3, -1}, "63.000"},
      {{-6, 0, 0}, {3, 1, -1}, {-8, 0, 6}, "-36.000"},
      {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}, "0.000"},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, "0.000"},
  };
  for (const Case& c : cases) {
    const Extended v = BoxProduct(c.a, c.b, c.c);
    EXPECT_EQ(FixedText(v, 3, 8), QString::fromLatin1(c.product));
    ExtendedMatrix m{};
    for (int i = 0; i < 3; ++i) {
      m[1][i + 1] = c.a[std::size_t(i)];
      m[2][i + 1] = c.b[std::size_t(i)];
      m[3][i + 1] = c.c[std::size_t(i)];
    }
    EXPECT_NEAR(double(v), double(MatrixDeterminant(3, m)), 1e-9);
  }
  EXPECT_EQ(BoxProduct({0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}), 0);
}

TEST(VectorProducts, ProjectionOfBOntoA) {
  struct Case {
    Vector3 b, a;
    const char* projection;
  };
  const Case cases[] = {
      {{8, 4, -1}, {2, 1, -1}, "7,3.5,-3.5"},
      {{-4, 1, 2}, {2, 0, -8}, "-0.705882,0,2.82353"},
      {{1, 1, 0}, {2, 0, 0}, "1,0,0"},
      {{1, 2, 3}, {0, 0, 0}, "0,0,0"},
  };
  for (const Case& c : cases) {
    const ExactVector3 p = Projection(c.b, c.a);
    EXPECT_EQ(Texts(p), QString::fromLatin1(c.projection));
    const Vector3 rest = {c.b[0] - double(p[0]), c.b[1] - double(p[1]), c.b[2] - double(p[2])};
    if (!IsZeroVector(c.a)) {
      const Extended dot = rest[0] * c.a[0] + rest[1] * c.a[1] + rest[2] * c.a[2];
      EXPECT_NEAR(double(dot), 0, 1e-9);
    }
  }
}

TEST(VectorProducts, TripleProductsFollowTheExpansionRule) {
  struct Case {
    Vector3 a, b, c;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {{1, 2, -4}, {2, 4, 1}, {2, -3, -1}, "9,18,-36", "21,0,-42"},
      {{-1, -1, 5}, {3, 1, 2}, {3, -2, -1}, "-13,-1,-37", "23,-7,-31"},
      {{1, 0, 0}, {1, 1, 0}, {0, 0, 2}, "0,0,0", "0,0,2"},
  };
  for (const Case& c : cases) {
    const ExactVector3 u = TripleProduct(c.a, c.b, c.c);
    EXPECT_EQ(Texts(u), QString::fromLatin1(c.first));
    EXPECT_EQ(Texts(TripleProduct(c.a, c.c, c.b)), QString::fromLatin1(c.second));
    const Extended ac = DotProduct(c.a, c.c), bc = DotProduct(c.b, c.c);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(double(u[std::size_t(i)]), double(ac * c.b[std::size_t(i)] - bc * c.a[std::size_t(i)]), 1e-9);
  }
}

TEST(VectorProducts, LinearCombination) {
  EXPECT_EQ(Texts(LinearCombination(1, {-1, 2, 2}, "+", 1, {-1, 3, -3}), 15), "-2,5,-1");
  EXPECT_EQ(Texts(LinearCombination(1, {-1, 2, 2}, "-", 1, {-1, 3, -3}), 15), "0,-1,5");
  EXPECT_EQ(Texts(LinearCombination(5, {5, -1, 6}, "+", 1, {3, 2, -6}), 15), "28,-3,24");
  EXPECT_EQ(Texts(LinearCombination(1, {1, 2, 3}, "*", 1, {1, 2, 3}), 15), "0,0,0");
  EXPECT_EQ(Texts(LinearCombination(0.1, {0.1, 0.2, 0.3}, "+", 0.2, {0.3, 0, 0}), 15), "0.07,0.02,0.03");
  EXPECT_EQ(FixedText(Length(Vector3{-1, 3, -3}), 3, 10), "4.359");
}

}  // namespace
}  // namespace kv
