#include "tools/games/slider_board.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace kv {
namespace {

TEST(SliderBoard, GoalOrderHasTheBlankLast) {
  for (int size = 2; size <= 6; ++size) {
    const SliderBoardLogic board(size);
    EXPECT_EQ(board.FieldCount(), size * size);
    EXPECT_EQ(board.BlankField(), size * size - 1);
    EXPECT_EQ(board.TileLayout().first(), 1);
    EXPECT_EQ(board.TileLayout()[size * size - 2], size * size - 1);
    EXPECT_TRUE(board.IsSolved());
  }
}

TEST(SliderBoard, OnlyATileNextToTheBlankSlides) {
  SliderBoardLogic board(3);  // blank on field 8
  struct Case {
    int field;
    bool slides;
  };
  for (const Case& c : {Case{0, false}, Case{6, false}, Case{4, false}, Case{2, false}, Case{9, false},
                        Case{-1, false}, Case{7, true}}) {
    SliderBoardLogic b = board;
    EXPECT_EQ(b.SlideTile(c.field), c.slides) << c.field;
    EXPECT_EQ(b.SlideCount(), c.slides ? 1 : 0);
  }
  ASSERT_TRUE(board.SlideTile(5));
  EXPECT_EQ(board.BlankField(), 5);
  EXPECT_EQ(board.TileLayout()[8], 6);
  EXPECT_FALSE(board.IsSolved());
  ASSERT_TRUE(board.SlideTile(8));
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(board.SlideCount(), 2);
}

TEST(SliderBoard, ScrambleMakesThirtySlidesThatNeverUndoTheLast) {
  for (int size : {2, 4, 6}) {
    for (int seed = 1; seed <= 20; ++seed) {
      SliderBoardLogic board(size);
      QRandomGenerator random(quint32(seed * 7919 + size));
      int blank = board.BlankField();
      int before = -1;
      const QList<int> moved = board.Scramble(30, [&random] { return int(random.bounded(4)); });
      ASSERT_EQ(moved.size(), 30);
      EXPECT_EQ(board.SlideCount(), 30);
      for (int field : moved) {
        EXPECT_NE(field, before) << "undid the previous slide";
        before = blank;
        blank = field;
      }
      EXPECT_EQ(board.BlankField(), blank);
    }
  }
}

TEST(SliderBoard, ScrambleRedrawsRefusedDirections) {
  SliderBoardLogic board(2);  // blank bottom right: right and down leave the board
  QList<int> draws = {2, 3, 0, 2, 1};  // right, down refused; left; right undoes it; up
  const QList<int> moved = board.Scramble(2, [&draws] { return draws.takeFirst(); });
  EXPECT_EQ(moved, QList<int>({2, 0}));
  EXPECT_TRUE(draws.isEmpty());
}

}  // namespace
}  // namespace kv
