#include <gtest/gtest.h>

#include "space/cube_clipping.h"
#include "space/plane_forms.h"

namespace kv {
namespace {

void ExpectVector(const Vector3& v, const Vector3& want, double tolerance = 1e-12) {
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(double(v[i]), double(want[i]), tolerance) << "component " << i;
}

TEST(PlaneForms, DefinedPlanes) {
  struct Case {
    const char* name;
    PlaneForm form;
    std::array<Extended, 9> v;
    Vector3 n, r1;
    double cube;
  };
  const Case cases[] = {
      {"normal form example", PlaneForm::Normal, {12, -1, 4, 2, -1, 12}, {2, -1, 12}, {12, -1, 4}, 18},
      {"normal form z = 0", PlaneForm::Normal, {0, 0, 0, 0, 0, 1}, {0, 0, 1}, {0, 0, 0}, 3},
      {"y = 3", PlaneForm::Coordinate, {0, 1, 0, 3}, {0, -1, 0}, {0, 3, 0}, 6},
      {"2x = 4", PlaneForm::Coordinate, {2, 0, 0, 4}, {1, 0, 0}, {2, 0, 0}, 5},
      {"x - y = 0", PlaneForm::Coordinate, {1, -1, 0, 0}, {1, -1, 0}, {0, 0, 0}, 3},
      {"point-direction example", PlaneForm::PointDirection, {1, 2, 2, 1, 1, 3, 2, 1, 2}, {-1, 4, -1}, {1, 2, 2}, 7},
      {"r1 outside the cube", PlaneForm::PointDirection, {10, 0, 0, -10, 1, 0, -10, 0, 1}, {1, 10, 10}, {10, 0, 0}, 3},
      {"three-point example", PlaneForm::ThreePoint, {1, 2, -2, -2, -5, 2, 4, -4, 0}, {10, 18, 39}, {1, 2, -2}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PlaneOfForm> p = PlaneOfValues(c.form, c.v);
    ASSERT_TRUE(p);
    ExpectVector(p->n, c.n);
    ExpectVector(p->r1, c.r1);
    EXPECT_EQ(p->cubeHalfSize, c.cube);
    EXPECT_NEAR(double(p->d), double(Dot(c.n, c.r1)), 1e-12);
  }
}

TEST(PlaneForms, UndefinedPlanes) {
  struct Case {
    const char* name;
    PlaneForm form;
    std::array<Extended, 9> v;
  };
  const Case cases[] = {
      {"n = 0", PlaneForm::Normal, {1, 2, 3, 0, 0, 0}},
      {"a = b = c = 0", PlaneForm::Coordinate, {0, 0, 0, 5}},
      {"a parallel to b", PlaneForm::PointDirection, {0, 0, 0, 1, 0, 0, 2, 0, 0}},
      {"a = 0", PlaneForm::PointDirection, {0, 0, 0, 0, 0, 0, 2, 1, 0}},
      {"P1 = P2", PlaneForm::ThreePoint, {1, 2, 3, 1, 2, 3, 0, 0, 1}},
      {"points on a line", PlaneForm::ThreePoint, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
      {"decimal points on a line", PlaneForm::ThreePoint, {0.1, 0.2, 0.3, 0.4, 0.8, 1.2, 0.7, 1.4, 2.1}},
  };
  for (const Case& c : cases) EXPECT_FALSE(PlaneOfValues(c.form, c.v)) << c.name;
}

// Typed directions are parallel only when exactly so (fractions): the largest the fields take are at
// 2.9E-17° and span the plane z = 0, n = a × b = (0; 0; -0.000001), which a relative test of the binary
// cross product called parallel; (0.1; 0.2; 0.3) and (0.3; 0.6; 0.9) are parallel though their binary
// cross product is not 0.
TEST(PlaneForms, TypedDirectionsAreParallelOnlyWhenExactlySo) {
  const double a[3] = {999999.999, 999999.998, 0}, b[3] = {999999.998, 999999.997, 0};
  const auto far = PlaneOfValues(PlaneForm::PointDirection, {5, 5, 5, a[0], a[1], a[2], b[0], b[1], b[2]});
  ASSERT_TRUE(far);
  EXPECT_EQ(far->n[0], 0);
  EXPECT_EQ(far->n[1], 0);
  EXPECT_NEAR(double(far->n[2]), -1e-6, 1e-18);
  EXPECT_NEAR(double(far->d), -5e-6, 1e-18);
  ASSERT_TRUE(far->exact);
  EXPECT_EQ((*far->exact)[2], mpq_class(-1, 1000000));
  const double c[3] = {999999.999, 999999.998, 999999.997}, e[3] = {999999.998, 999999.997, 999999.996};
  const auto slanted = PlaneOfValues(PlaneForm::PointDirection, {5, 5, 5, c[0], c[1], c[2], e[0], e[1], e[2]});
  ASSERT_TRUE(slanted);
  EXPECT_NEAR(double(slanted->n[0]), -1e-6, 1e-18);
  EXPECT_NEAR(double(slanted->n[1]), 2e-6, 1e-18);
  EXPECT_NEAR(double(slanted->n[2]), -1e-6, 1e-18);
  const double p[6] = {0.1, 0.2, 0.3, 0.3, 0.6, 0.9};
  EXPECT_FALSE(PlaneOfValues(PlaneForm::PointDirection, {0, 0, 0, p[0], p[1], p[2], p[3], p[4], p[5]}));
  // Values no field holds keep the relative test.
  EXPECT_FALSE(PlaneOfValues(PlaneForm::PointDirection, {0, 0, 0, 1.0L / 3, 1, 1, 1, 3, 3}));
  EXPECT_TRUE(PlaneOfValues(PlaneForm::PointDirection, {0, 0, 0, 1.0L / 3, 1, 1, 1, 3, 3.001}));
}

// Typed points lie on one line only when exactly so (fractions): (0; 0; 0), (999999.999; 999999.998; 0) and
// (999999.998; 999999.997; 0) span z = 0 with n = (0; 0; -0.000001) (a relative test called them one line);
// (0; 0; 0), (0.1; 0.2; 0.3), (0.3; 0.6; 0.9) are on one line though the binary cross product is not 0.
TEST(PlaneForms, TypedPointsAreOnOneLineOnlyWhenExactlySo) {
  const auto far = PlaneOfValues(PlaneForm::ThreePoint, {0, 0, 0, 999999.999, 999999.998, 0, 999999.998, 999999.997, 0});
  ASSERT_TRUE(far);
  EXPECT_EQ(far->n[0], 0);
  EXPECT_EQ(far->n[1], 0);
  EXPECT_NEAR(double(far->n[2]), -1e-6, 1e-18);
  EXPECT_EQ(far->d, 0);
  ASSERT_TRUE(far->exact);
  EXPECT_EQ((*far->exact)[2], mpq_class(-1, 1000000));
  const auto five = PlaneOfValues(PlaneForm::ThreePoint, {5, 5, 5, 999999.999, 999999.998, 5, 999999.998, 999999.997, 5});
  ASSERT_TRUE(five);
  EXPECT_NEAR(double(five->n[2]), -1e-6, 1e-18);
  EXPECT_NEAR(double(five->d), -5e-6, 1e-18);
  EXPECT_FALSE(PlaneOfValues(PlaneForm::ThreePoint, {0, 0, 0, 0.1, 0.2, 0.3, 0.3, 0.6, 0.9}));
  EXPECT_FALSE(PlaneOfValues(PlaneForm::ThreePoint, {1, 1, 1, 999999.999, 999999.998, 999999.997, -999997.999,
                                                     -999997.998, -999997.997}));
  // A normal whose components sum to 0 is tilted for the clipping alone: (1; -1; 0) of the plane x = y.
  const auto diagonal = PlaneOfValues(PlaneForm::ThreePoint, {0, 0, 0, 1, 1, 0, 0, 0, 1});
  ASSERT_TRUE(diagonal);
  EXPECT_EQ(diagonal->n, (Vector3{1, -1, 0}));
  EXPECT_NE(diagonal->clipNormal, diagonal->n);
}

TEST(PlaneForms, ThreePointNormalIsPerpendicularAndTiltedOnlyForClipping) {
  const auto p = PlaneOfValues(PlaneForm::ThreePoint, {0, 0, 0, 1, 1, 0, 0, 0, 1});
  ASSERT_TRUE(p);
  ExpectVector(p->n, {1, -1, 0});
  ExpectVector(p->clipNormal, {1, -1 + 1e-7, 1e-7}, 1e-15);
  EXPECT_NE(p->clipNormal[0] + p->clipNormal[1] + p->clipNormal[2], 0);
  EXPECT_EQ(p->cubeHalfSize, 3);
  for (const Vector3& c : PlaneSectionCorners(p->clipNormal, p->r1, p->cubeHalfSize))
    EXPECT_FALSE(c[0] == 0 && c[1] == 0 && c[2] == 0);
  const auto q = PlaneOfValues(PlaneForm::ThreePoint, {1, 2, -2, -2, -5, 2, 4, -4, 0});
  ASSERT_TRUE(q);
  EXPECT_EQ(Dot(q->n, Minus(q->points[1], q->points[0])), 0);
  EXPECT_EQ(Dot(q->n, Minus(q->points[2], q->points[0])), 0);
  ExpectVector(q->clipNormal, q->n);
}

TEST(PlaneForms, VectorPicturePoints) {
  const auto p = PlaneOfValues(PlaneForm::PointDirection, {1, 2, 2, 1, 1, 3, 2, 1, 2});
  ASSERT_TRUE(p);
  ExpectVector(p->points[0], {1, 2, 2});
  ExpectVector(p->points[1], {2, 3, 5});
  ExpectVector(p->points[2], {3, 3, 4});
}

}  // namespace
}  // namespace kv
