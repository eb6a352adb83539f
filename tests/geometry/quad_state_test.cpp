#include "geometry/quad_state.h"

#include <gtest/gtest.h>

#include <utility>

namespace kv {
namespace {

class QuadStateTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetQuadState(); }
};

TEST_F(QuadStateTest, EveryValueIsKeptInItsOwnVariableAndReadBack) {
  const QuadValues v{.a = 1, .b = 2, .c = 3, .d = 4, .heightA = 5, .heightB = 6, .alpha = 7,
                     .e = 8, .f = 9, .diagAngle = 10, .perimeter = 11, .area = 12, .coefP = 13, .coefQ = 14};
  StoreQuadValues(v);
  const QuadValues back = StoredQuadValues();
  // Each variable beside the field it is read back into, in the order of the record.
  const std::pair<double, double> kept[] = {
      {QuadSideA, back.a},     {QuadSideB, back.b},     {QuadSideC, back.c},     {QuadSideD, back.d},
      {QuadHeightA, back.heightA}, {QuadHeightB, back.heightB}, {QuadAlpha, back.alpha},
      {QuadDiagE, back.e},     {QuadDiagF, back.f},     {QuadDiagAngle, back.diagAngle},
      {QuadPerimeter, back.perimeter}, {QuadArea, back.area}, {QuadCoefP, back.coefP}, {QuadCoefQ, back.coefQ}};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(kept[i].first, i + 1) << i;
    EXPECT_EQ(kept[i].second, i + 1) << i;
  }
  ResetQuadState();
  EXPECT_EQ(StoredQuadValues().coefQ, 0);
  EXPECT_EQ(QuadSideA, 0);
}

}  // namespace
}  // namespace kv
