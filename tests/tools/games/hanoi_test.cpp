#include "tools/games/hanoi.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Hanoi, ThreeDiscsGiveTheSevenMoves) {
  const QList<HanoiMove> expected = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
  EXPECT_EQ(HanoiMoves(3), expected);
  EXPECT_EQ(SolveHanoi(3, 1, 2, 3, {}), 7);
}

TEST(Hanoi, MoveCountsAndThickness) {
  struct Case {
    int discs;
    long long moves;
    int thickness;
  };
  for (const Case& c : {Case{3, 7, 117}, Case{5, 31, 70}, Case{10, 1023, 35}, Case{20, 1048575, 18}}) {
    long long moved = 0;
    EXPECT_EQ(SolveHanoi(c.discs, 1, 2, 3, {{}, [&moved](const HanoiMove&) { ++moved; }}), c.moves);
    EXPECT_EQ(moved, c.moves) << c.discs;
    EXPECT_EQ(HanoiDiscThickness(c.discs), c.thickness) << c.discs;
  }
}

TEST(Hanoi, AStopEndsTheRunWithoutFurtherMoves) {
  int steps = 0;
  int moves = 0;
  SolveHanoi(5, 1, 2, 3, {[&steps] { return ++steps < 6; }, [&moves](const HanoiMove&) { ++moves; }});
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(moves, 2);
}

TEST(Hanoi, TheRodsCarryDiscsWithTheirColours) {
  HanoiRods rods;
  rods.Reset(5);
  EXPECT_EQ(rods.discs[0], QList<int>({1, 2, 3, 4, 5}));
  EXPECT_EQ(rods.colours[0].first(), clGreen);
  EXPECT_EQ(rods.colours[0].last(), clGray);
  for (const HanoiMove& m : HanoiMoves(5)) ASSERT_TRUE(rods.Move(m.from, m.to));
  EXPECT_EQ(rods.discs[2], QList<int>({1, 2, 3, 4, 5}));
  EXPECT_EQ(rods.colours[2], QList<TColor>({clGreen, clBlue, clRed, clAqua, clGray}));
  EXPECT_FALSE(rods.Move(1, 2));
}

TEST(Hanoi, ColourTableAndDiscGeometry) {
  EXPECT_EQ(HanoiDiscColour(7), clMaroon);
  EXPECT_EQ(HanoiDiscColour(13), clWhite);
  EXPECT_EQ(HanoiDiscColour(20), clGray);
  EXPECT_EQ(HanoiDiscColour(21), clBlack);
  // 5 discs: rank 1 at the bottom of rod 1 is 133 wide from x 33; rank 5 on rod 3 at height 2.
  EXPECT_EQ(HanoiDiscRect(1, 1, 1, 5), QRect(33, 340, 133, 70));
  EXPECT_EQ(HanoiDiscRect(3, 2, 5, 5), QRect(25 + 42 + 350, 270, 67, 70));
}

TEST(Hanoi, ListLines) {
  EXPECT_EQ(HanoiMoveLine(1, {1, 3}), "1. move: from 1 to 3");
  EXPECT_EQ(HanoiFromFieldLine(1, 5), "From field\t[1 - 5 ]");
  EXPECT_EQ(HanoiToFieldLine(3, 1), "to field\t[3 - 1 ]");
}

}  // namespace
}  // namespace kv
