#include "tools/games/peg_board.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PegBoard, PatternsHaveTheirPegCounts) {
  const int pegs[] = {6, 9, 11, 17, 24, 16, 32};
  for (int i = 0; i < 7; ++i) {
    PegBoard board;
    board.LoadPattern(i);
    EXPECT_EQ(board.PegCount(), pegs[i]) << PegPatternNames()[i].toStdString();
    EXPECT_EQ(board.StartPegCount(), pegs[i]);
    EXPECT_EQ(board.Cell(2, 2), kPegNoHole);
    EXPECT_EQ(board.Cell(0, 5), kPegNoHole);
    EXPECT_EQ(board.Cell(10, 5), kPegNoHole);
  }
}

TEST(PegBoard, CrossIsSolvedAfterSeventeenTriedJumps) {
  PegBoard board;
  board.LoadPattern(0);
  board.StopSearch = false;
  int progress = 0;
  board.OnProgress = [&progress] { ++progress; };
  ASSERT_TRUE(board.Solve());
  EXPECT_EQ(board.TriedJumps(), 17u);
  EXPECT_EQ(progress, 1);
  QStringList lines;
  for (std::size_t i = 0; i < board.JumpHistory().size(); ++i)
    lines << PegMoveLine(int(i), board.JumpHistory()[i]);
  EXPECT_EQ(lines, QStringList({"Move 0 from (4,3) to (6,3)", "Move 1 from (4,5) to (4,3)",
                                "Move 2 from (3,3) to (5,3)", "Move 3 from (6,3) to (4,3)",
                                "Move 4 from (4,2) to (4,4)"}));
  EXPECT_EQ(board.PegCount(), 1);
  EXPECT_EQ(board.Cell(5, 5), kPegStone);
}

TEST(PegBoard, ASearchWithoutSolutionPutsTheCellsBack) {
  PegBoard board;
  board.LoadPattern(0);
  board.DoJump(5, 4, 5, 6);  // a first jump of the user's that spoils the cross
  board.DoJump(4, 4, 6, 4);
  board.StopSearch = false;
  PegBoard before = board;
  EXPECT_FALSE(board.Solve());
  for (int x = 0; x < kPegSide; ++x)
    for (int y = 0; y < kPegSide; ++y) EXPECT_EQ(board.Cell(x, y), before.Cell(x, y));
  EXPECT_EQ(board.JumpHistory().size(), 2u);
}

TEST(PegBoard, AStopRequestEndsTheSearch) {
  PegBoard board;
  board.LoadPattern(6);
  board.TargetPegCount = 0;  // never reached: the search would run through every position
  board.StopSearch = false;
  int calls = 0;
  board.OnProgress = [&] {
    if (++calls == 2) board.StopSearch = true;
  };
  EXPECT_TRUE(board.Solve());
  EXPECT_EQ(board.TriedJumps(), 2u * kPegProgressPeriod - 1);
}

TEST(PegBoard, TheUsersJumps) {
  PegBoard board;
  board.LoadPattern(0);  // cross: pegs at (3,1) (2..4,2) (3,3) (3,4) in board cells
  struct Case {
    int fc, fr, tc, tr;
    bool ok;
  };
  for (const Case& c : {Case{3, 2, 3, 0, true},    // up over (3,1)
                        Case{3, 3, 3, 1, false},   // onto a peg
                        Case{3, 0, 3, 2, false},   // from an empty hole
                        Case{2, 2, 0, 2, false},   // over an empty hole
                        Case{3, 2, 0, 2, false},   // three cells away
                        Case{4, 2, 6, 2, false},   // over an empty hole
                        Case{3, 3, 5, 3, false},   // over an empty hole
                        Case{2, 2, 4, 2, false},   // onto a peg
                        Case{4, 2, 2, 2, false},   // onto a peg
                        Case{2, 2, 2, 0, false}})  // onto a cell without a hole
    EXPECT_EQ(board.CanJump(c.fc, c.fr, c.tc, c.tr), c.ok)
        << c.fc << c.fr << c.tc << c.tr;
}

TEST(PegBoard, EndMessageArguments) {
  struct Case {
    int pegs;
    bool centre;
    QStringList args;
  };
  for (const Case& c : {Case{1, true, {"1", "stone", "Congratulations !"}},
                        Case{1, false, {"1", "stone", " Almost made it !"}},
                        Case{2, false, {"2", "stones", " Not bad !"}},
                        Case{3, true, {"3", "stones", " Not bad !"}},
                        Case{4, false, {"4", "stones", " Very bad !"}}})
    EXPECT_EQ(PegEndMessageArgs(c.pegs, c.centre), c.args) << c.pegs;
}

TEST(PegBoard, HasAnyMove) {
  PegBoard board;
  board.LoadPattern(0);
  EXPECT_TRUE(board.HasAnyMove());
  board.StopSearch = false;
  ASSERT_TRUE(board.Solve());
  EXPECT_FALSE(board.HasAnyMove());
}

}  // namespace
}  // namespace kv
