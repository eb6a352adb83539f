#include "geometry/quad_state.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

class QuadStateTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetQuadState(); }
};

TEST_F(QuadStateTest, EveryValueIsKeptInItsOwnVariableAndReadBack) {
  const QuadValues v{.a = 1,
                     .b = 2,
                     .c = 3,
                     .d = 4,
                     .heightA = 5,
                     .heightB = 6,
                     .alpha = 7,
                     .e = 8,
                     .f = 9,
                     .diagAngle = 10,
                     .perimeter = 11,
                     .area = 12,
                     .coefP = 13,
                     .coefQ = 14};
  StoreQuadValues(v);
  const double kept[] = {QuadSideA, QuadSideB, QuadSideC,     QuadSideD,     QuadHeightA, QuadHeightB, QuadAlpha,
                         QuadDiagE, QuadDiagF, QuadDiagAngle, QuadPerimeter, QuadArea,    QuadCoefP,   QuadCoefQ};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(kept[i], i + 1) << i;
  const QuadValues back = StoredQuadValues();
  const double read[] = {back.a, back.b, back.c,         back.d,         back.heightA, back.heightB, back.alpha,
                         back.e, back.f, back.diagAngle, back.perimeter, back.area,    back.coefP,   back.coefQ};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(read[i], i + 1) << i;
  ResetQuadState();
  EXPECT_EQ(StoredQuadValues().coefQ, 0);
  EXPECT_EQ(QuadSideA, 0);
}

}  // namespace
}  // namespace kv
