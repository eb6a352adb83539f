/*
 * Checks the conversions between Cartesian, polar and cylindrical coordinates, with angles in
 * degrees. The first test compares all nine values of a conversion with a table; the second sends
 * points through the other two systems and back. Neither needs a window or settings.
 */
#include "geometry/coordinate_systems.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The conversion runs while the table is being built, so a row holds the finished result next to
// its nine expected values.
struct CoordinateCase {
  const char* name;
  CoordinateValues got;
  std::array<double, 9> expected;  // x, y, z, r, alpha, beta, rho, cylindrical alpha, z
};

TEST(CoordinateSystemsTest, ConversionsGiveThePointBack) {
  // Given angles are kept as they are: a radius of 0 still returns 77° and 10°, and 200° does not
  // become -160°. Angles calculated from a Cartesian point carry its quadrant, as in -135° for
  // (-1; -1; -1).
  const CoordinateCase cases[] = {
      {"cartesian 3 4 0", FromCartesian(3, 4, 0), {3, 4, 0, 5, 53.1301, 0, 5, 53.1301, 0}},
      {"cartesian 1 1 1", FromCartesian(1, 1, 1), {1, 1, 1, 1.7321, 45, 35.2644, 1.4142, 45, 1}},
      {"cartesian -1 1 0", FromCartesian(-1, 1, 0), {-1, 1, 0, 1.4142, 135, 0, 1.4142, 135, 0}},
      {"cartesian 0 5 0", FromCartesian(0, 5, 0), {0, 5, 0, 5, 90, 0, 5, 90, 0}},
      {"cartesian 0 0 3", FromCartesian(0, 0, 3), {0, 0, 3, 3, 0, 90, 0, 0, 3}},
      {"cartesian -1 -1 -1", FromCartesian(-1, -1, -1), {-1, -1, -1, 1.7321, -135, -35.2644, 1.4142, -135, -1}},
      {"polar 2 30 20", FromPolar(2, 30, 20), {1.6276, 0.9397, 0.6840, 2, 30, 20, 1.8794, 30, 0.6840}},
      {"polar 2 120 0", FromPolar(2, 120, 0), {-1, 1.7321, 0, 2, 120, 0, 2, 120, 0}},
      {"polar r 0", FromPolar(0, 77, 10), {0, 0, 0, 0, 77, 10, 0, 77, 0}},
      {"cylindrical 2 0 1", FromCylindrical(2, 0, 1), {2, 0, 1, 2.2361, 0, 26.5651, 2, 0, 1}},
      {"cylindrical 2 -30 0", FromCylindrical(2, -30, 0), {1.7321, -1, 0, 2, -30, 0, 2, -30, 0}},
      {"cylindrical 2 200 -1", FromCylindrical(2, 200, -1), {-1.8794, -0.6840, -1, 2.2361, 200, -26.5651, 2, 200, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CoordinateValues& v = c.got;
    const std::array<double, 9> got{double(v.x),   double(v.y),    double(v.z),        double(v.r),   double(v.alpha),
                                    double(v.beta), double(v.rho), double(v.cylAlpha), double(v.cylZ)};
    // The expected values are rounded to four decimals, hence the tolerance.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4) << i;
  }
}

TEST(CoordinateSystemsTest, EachConversionReturnsToTheCartesianPoint) {
  // The zeros put points on the axes and at the origin, where an angle has no unique value. The
  // way back must still give the point.
  for (double x : {-2.5, 0.0, 1.5})
    for (double y : {-1.0, 0.0, 3.0})
      for (double z : {-4.0, 0.0, 2.0}) {
        const CoordinateValues c = FromCartesian(x, y, z);
        for (const CoordinateValues& back : {FromPolar(c.r, c.alpha, c.beta), FromCylindrical(c.rho, c.cylAlpha, c.cylZ)}) {
          EXPECT_NEAR(double(back.x), x, 1e-12);
          EXPECT_NEAR(double(back.y), y, 1e-12);
          EXPECT_NEAR(double(back.z), z, 1e-12);
        }
      }
}

}  // namespace
}  // namespace kv
