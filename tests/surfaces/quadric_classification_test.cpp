// The names and drawing kinds of second-order surfaces.
#include <gtest/gtest.h>

#include "surfaces/quadric_classification.h"

namespace kv {
namespace {

// A single table feeds ClassifyQuadric the coefficients of both equation forms and compares the
// name, the drawing kind and the drawable flag of each result. The coefficients are divisors of
// their terms, and a 0 means that the term is missing. The rows cover the sign patterns together
// with missing terms and a zero right side. To add a case, add a row; the loop needs no change.
TEST(QuadricClassificationTest, NamesAndKindsBySigns) {
  struct Case {
    // True takes the form with three squares, X^2/a + Y^2/b + Z^2/c = d. In the other form Z is
    // not squared, which is where the paraboloids come from.
    bool first;
    // Example: 1, 2, -1, -2 means X^2 + Y^2/2 - Z^2 = -2. Multiplied by -1, one square is positive
    // and two are negative, which gives two sheets.
    double a, b, c, d;
    const char* name;
    // 0 means that the surface has a name but no drawing. The kind does not follow from the name:
    // an elliptic cylinder without a Y term has kind 3, one without an X or Z term has 0.
    int kind;
  } cases[] = {
      {true, 1, 2, -1, -2, "Two-sheeted hyperboloid", 1},
      {true, -1, -1, 1, -1, "One-sheeted hyperboloid", 1},
      {true, 1, 1, 1, 1, "Real ellipsoid", 1},
      {true, -1, -1, -1, -1, "Real ellipsoid", 1},
      // No real point (X^2 + Y^2 + Z^2 = -1): an imaginary ellipsoid; only the origin (= 0): an imaginary cone.
      {true, 1, 1, 1, -1, "Imaginary ellipsoid", 0},
      {true, -1, -2, -3, 1, "Imaginary ellipsoid", 0},
      {true, 1, 1, 1, 0, "Imaginary elliptic cone", 0},
      {true, -1, -1, -2, 0, "Imaginary elliptic cone", 0},
      {true, 1, -1, 1, 0, "Elliptic cone", 1},
      {true, 1, 0, 1, 1, "Elliptic cylinder", 3},
      {true, 0, 1, 1, 1, "Elliptic cylinder", 0},
      {true, 1, 1, 0, 1, "Elliptic cylinder", 0},
      {true, 1, 0, -1, 1, "Hyperbolic cylinder", 3},
      {true, -1, 0, -1, -1, "Elliptic cylinder", 0},
      {true, 1, 0, 1, -1, "Imaginary elliptic cylinder", 0},
      {true, 1, 0, -1, 0, "Intersecting planes (real)", 4},
      {true, 0, -1, 1, -1, "Hyperbolic cylinder", 0},
      {true, 0, 1, -1, 0, "Intersecting planes (real)", 0},
      {true, 0, 1, 1, 0, "Intersecting planes (imaginary)", 0},
      {true, 2, 0, 0, 1, "2 parallel planes", 0},
      {true, 0, 2, 0, 1, "2 parallel planes (real)", 0},
      {true, 0, 0, -2, -1, "2 parallel planes (real)", 0},
      {true, 0, 0, -2, 1, "2 parallel planes (imaginary)", 0},  // Z^2 = -2: Z = ±i·√2
      {true, 0, 0, 2, 0, "Coincident planes, x-y", 0},
      {true, 0, 2, 0, 0, "Coincident planes, x-z", 0},
      {true, 0, 0, 0, 5, "No result", 0},
      {true, -0.0, 0, 1, 1, "2 parallel planes (real)", 0},
      {false, 1, 1, 1, 2, "Elliptic paraboloid", 2},
      {false, 1, -1, 1, 2, "Hyperbolic paraboloid", 2},
      {false, -2, 0, 1, -1, "Parabolic cylinder", 5},
      {false, 0, -2, 1, -1, "Parabolic cylinder", 0},
      {false, 0, 0, 1, 1, "No result", 0},
      {false, 1, 1, 0, 1, "Elliptic cylinder", 0},
      {false, 1, -1, 0, 1, "Hyperbolic cylinder", 0},
      {false, 1, 1, 0, 0, "2 planes (imaginary)", 0},
      {false, -1, -1, 0, 0, "Intersecting planes (imaginary)", 0},
      {false, 1, -1, 0, 0, "Intersecting planes (real)", 0},
      {false, 1, 0, 0, 1, "2 parallel planes", 0},
      {false, -1, 0, 0, 1, "2 parallel planes (imaginary)", 0},  // -X^2 = 1: X = ±i
      {false, 0, -1, 0, -1, "2 parallel planes (real)", 0},
      {false, 1, 0, 0, 0, "Coincident planes, y-z", 0},
      {false, 0, 1, 0, 0, "Coincident planes, x-z", 0},
      {false, 0, 0, 0, 1, "No result", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.first ? "1st " : "2nd ") << c.a << ", " << c.b << ", " << c.c << ", "
                                    << c.d);
    // Changing all four signs describes the same surface, so 1, 1, 1, 1 and -1, -1, -1, -1 must
    // both give the real ellipsoid. A coefficient of -0.0 has to count as missing, just like 0.
    const QuadricClassification r = ClassifyQuadric(c.first, c.a, c.b, c.c, c.d);
    EXPECT_EQ(r.name, QString::fromLatin1(c.name));
    EXPECT_EQ(int(r.kind), c.kind);
    EXPECT_EQ(r.drawable(), c.kind != 0);
  }
}

}  // namespace
}  // namespace kv
