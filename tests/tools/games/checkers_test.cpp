/*
 * Checks the rules of the checkers board and the choices of the computer player on small positions
 * set up by hand. Squares are given as column and row; the computer starts on rows 0 to 2 and
 * moves towards row 7, the player starts on rows 5 to 7 and moves towards row 0. Generate fills
 * separate lists of simple moves and captures, the choosing functions pick from such lists, and
 * Carry and Crown then change the board as two separate steps. A picker function passed in by the
 * test keeps the choice repeatable.
 */
#include "tools/games/checkers.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using P = CheckerPiece;

// Pickers for the choosing functions: given n candidates, they return the index to take. LastOf
// needs n to be at least 1, as it would return -1 for none.
int FirstOf(int) { return 0; }
int LastOf(int n) { return n - 1; }

// Pieces are listed as column, row, kind. The tests rely on squares that are not listed being
// empty.
CheckerBoard Board(std::initializer_list<std::tuple<int, int, P>> pieces) {
  CheckerBoard b;
  for (const auto& [c, r, p] : pieces) b.Set(c, r, p);
  return b;
}

// Keeps the order and the duplicates of the list, as both are part of what is checked: two men
// that can reach the same square give two entries.
QList<QPoint> Targets(const QList<CheckerMove>& list) {
  QList<QPoint> t;
  for (const CheckerMove& m : list) t << QPoint(m.toC, m.toR);
  return t;
}

TEST(Checkers, StartPosition) {
  CheckerBoard b;
  b.SetUpStart();
  EXPECT_EQ(b.Count(true), 12);
  EXPECT_EQ(b.Count(false), 12);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) {
      // Light squares are empty whatever their row. Three rows with four dark squares each give
      // the 12 pieces per side.
      const P expected = !CheckerBoard::IsDark(c, r) ? P::None
                         : r <= 2                    ? P::ComputerMan
                         : r >= 5                    ? P::PlayerMan
                                                     : P::None;
      EXPECT_EQ(b.At(c, r), expected) << c << "," << r;
    }
  QList<CheckerMove> moves, jumps;
  b.Generate(false, moves, jumps);
  EXPECT_TRUE(jumps.isEmpty());
  // Column by column: (0,5) up-right only, then (2,5), (4,5), (6,5) right before left.
  EXPECT_EQ(Targets(moves), QList<QPoint>({{1, 4}, {3, 4}, {1, 4}, {5, 4}, {3, 4}, {7, 4}, {5, 4}}));
}

TEST(Checkers, DirectionOrderOfEachKind) {
  struct Case {
    P kind;
    QList<QPoint> moves;
    QList<QPoint> jumps;
  };
  const P enemyOfPlayer = P::ComputerMan, enemyOfComputer = P::PlayerMan;
  // The order matters because a picker such as FirstOf depends on it. Note that the computer's
  // pieces list simple moves to the right first but captures to the left first.
  for (const Case& c : {Case{P::PlayerMan, {{4, 2}, {2, 2}}, {{5, 1}, {1, 1}}},
                        Case{P::PlayerKing, {{4, 2}, {2, 2}, {2, 4}, {4, 4}}, {{5, 1}, {1, 1}, {1, 5}, {5, 5}}},
                        Case{P::ComputerMan, {{4, 4}, {2, 4}}, {{1, 5}, {5, 5}}},
                        Case{P::ComputerKing, {{4, 4}, {2, 4}, {2, 2}, {4, 2}}, {{1, 5}, {5, 5}, {1, 1}, {5, 1}}}}) {
    CheckerBoard free = Board({{3, 3, c.kind}});
    QList<CheckerMove> moves, jumps;
    free.CheckForLegalMove(3, 3, moves);
    EXPECT_EQ(Targets(moves), c.moves) << int(c.kind);
    const P enemy = IsPlayerPiece(c.kind) ? enemyOfPlayer : enemyOfComputer;
    // Opponents on all four diagonals with free squares behind them, so the directions missing for
    // a man are missing by rule and not for lack of a target.
    const CheckerBoard ringed = Board({{3, 3, c.kind}, {2, 2, enemy}, {4, 2, enemy}, {2, 4, enemy}, {4, 4, enemy}});
    ringed.CheckForPossibleJumps(3, 3, jumps);
    EXPECT_EQ(Targets(jumps), c.jumps) << int(c.kind);
  }
}

TEST(Checkers, ACaptureNeedsAnOpponentAndAnEmptyLandingOnTheBoard) {
  struct Case {
    CheckerBoard board;
    int jumps;
  };
  // The man on (2,5) captures over (3,4) and lands on (4,3). The cases vary the piece jumped over,
  // then block the landing; in the last one it would be (8,-1).
  const Case cases[] = {
      {Board({{2, 5, P::PlayerMan}, {3, 4, P::ComputerMan}}), 1},
      {Board({{2, 5, P::PlayerMan}, {3, 4, P::ComputerKing}}), 1},
      {Board({{2, 5, P::PlayerMan}, {3, 4, P::PlayerMan}}), 0},
      {Board({{2, 5, P::PlayerMan}, {3, 4, P::ComputerMan}, {4, 3, P::ComputerMan}}), 0},
      {Board({{6, 1, P::PlayerMan}, {7, 0, P::ComputerMan}}), 0},  // landing off the board
  };
  for (const Case& c : cases) {
    CheckerBoard b = c.board;
    QList<CheckerMove> moves, jumps;
    b.Generate(false, moves, jumps);
    EXPECT_EQ(jumps.size(), c.jumps);
  }
}

TEST(Checkers, ContinuedCaptureAndCrowning) {
  CheckerBoard b = Board({{0, 7, P::PlayerMan}, {1, 6, P::ComputerMan}, {3, 4, P::ComputerMan}});
  QList<CheckerMove> moves, jumps;
  b.Generate(false, moves, jumps);
  ASSERT_EQ(jumps.size(), 1);
  b.Carry(jumps[0]);
  EXPECT_EQ(b.At(1, 6), P::None);
  QList<CheckerMove> more;
  // Carry performs a single capture. Whether the same piece may go on is asked separately, from
  // the square it landed on: here from (2,5) over (3,4) to (4,3).
  b.CheckForPossibleJumps(2, 5, more);
  ASSERT_EQ(more.size(), 1);
  EXPECT_EQ(QPoint(more[0].toC, more[0].toR), QPoint(4, 3));

  // A computer man crowned on row 7 captures backwards next.
  CheckerBoard c = Board({{6, 5, P::ComputerMan}, {5, 6, P::PlayerMan}, {3, 6, P::PlayerMan}});
  const std::optional<CheckerMove> jump = ChooseComputerMove(c, false, {}, FirstOf);
  ASSERT_TRUE(jump && jump->IsJump());
  c.Carry(*jump);
  // Crowning is a step of its own after the move. Only as a king can the piece on (4,7) turn back
  // over (3,6) to (2,5).
  c.Crown();
  EXPECT_EQ(c.At(4, 7), P::ComputerKing);
  QList<CheckerMove> back;
  c.CheckForPossibleJumps(4, 7, back);
  ASSERT_EQ(back.size(), 1);
  EXPECT_EQ(QPoint(back[0].toC, back[0].toR), QPoint(2, 5));
  CheckerBoard d = Board({{0, 1, P::PlayerMan}, {7, 6, P::ComputerMan}});
  // Both men are one row short of their far side, so nothing changes yet; the player is crowned on
  // row 0 and the computer on row 7.
  d.Crown();
  EXPECT_EQ(d.At(0, 1), P::PlayerMan);
  d.Set(0, 0, P::PlayerMan);
  d.Set(6, 7, P::ComputerMan);
  d.Crown();
  EXPECT_EQ(d.At(0, 0), P::PlayerKing);
  EXPECT_EQ(d.At(6, 7), P::ComputerKing);
}

TEST(Checkers, DangerAndContinuation) {
  struct Case {
    CheckerBoard board;
    bool danger;  // of (3,3)
  };
  const Case cases[] = {
      {Board({{4, 4, P::PlayerMan}}), true},
      {Board({{2, 4, P::PlayerMan}}), true},
      {Board({{4, 4, P::PlayerMan}, {2, 2, P::ComputerMan}}), false},
      {Board({{2, 2, P::PlayerMan}}), false},  // a man does not capture backwards
      {Board({{2, 2, P::PlayerKing}}), true},
      {Board({{4, 2, P::PlayerKing}}), true},
      {Board({{4, 2, P::PlayerKing}, {2, 4, P::ComputerMan}}), false},
  };
  // The square (3,3) is empty here: the question is whether a computer piece would be captured
  // there. A player man on (4,4) would land on (2,2), so a piece on that square removes the
  // danger.
  for (const Case& c : cases) EXPECT_EQ(c.board.IsInDanger(3, 3), c.danger);
  const CheckerBoard b = Board({{2, 4, P::PlayerMan}, {4, 2, P::PlayerMan}});
  // The kind is passed in because the piece is not on the square yet. A man goes on over (2,4) to
  // (1,5), while (4,2) lies behind him and is open only to a king.
  EXPECT_TRUE(b.JumpContinues(3, 3, P::ComputerMan));
  const CheckerBoard back = Board({{4, 2, P::PlayerMan}});
  EXPECT_FALSE(back.JumpContinues(3, 3, P::ComputerMan));
  EXPECT_TRUE(back.JumpContinues(3, 3, P::ComputerKing));
  EXPECT_FALSE(back.JumpContinues(3, 3, P::PlayerKing));
}

TEST(Checkers, HardCaptureTakesTheFirstThatContinues) {
  // Captures from (1,0) and (5,0); only the second lands where a further capture waits.
  CheckerBoard b = Board({{1, 0, P::ComputerMan}, {2, 1, P::PlayerMan}, {5, 0, P::ComputerMan},
                          {6, 1, P::PlayerMan}, {6, 3, P::PlayerMan}});
  QList<CheckerMove> moves, jumps;
  b.Generate(true, moves, jumps);
  ASSERT_EQ(jumps.size(), 2);
  EXPECT_EQ(FindBestJump(b, jumps, FirstOf), 1);  // (5,0) over (6,1) to (7,2), then over (6,3)
  // Without a continuation a safe landing is preferred.
  b.Set(6, 3, P::None);
  // The list from before is used again on purpose: a new one would also hold (5,0) over (4,1). The
  // first capture lands on (3,2), where this king could take it by jumping to (2,3); the second
  // ends on the edge at (7,2). FirstOf would give 0 if both counted as equal.
  b.Set(4, 1, P::PlayerKing);  // would capture on (3,2)
  EXPECT_EQ(FindBestJump(b, jumps, FirstOf), 1);
}

TEST(Checkers, HardSimpleMovesFollowTheirOrder) {
  struct Case {
    const char* name;
    CheckerBoard board;
    QPoint drop;
    QPoint from;
    QPoint to;
  };
  // Each position leaves one rule to decide. In the first, (3,2) is threatened from (4,3) and
  // cannot capture because (5,4) is occupied. For crowning, (0,7) wins although a man's step to
  // the right is generated first. The king goes from (4,3) to (3,2), one step nearer to the drop
  // square (1,0). The last case shows that (1,0) does move when nothing else can.
  const Case cases[] = {
      {"escape to a safe square",
       Board({{3, 2, P::ComputerMan}, {4, 3, P::PlayerMan}, {5, 4, P::ComputerMan}, {6, 1, P::ComputerMan},
              {0, 5, P::ComputerMan}}),
       {}, {3, 2}, {2, 3}},
      {"crowning", Board({{1, 6, P::ComputerMan}, {6, 1, P::ComputerMan}}), {}, {1, 6}, {0, 7}},
      {"king pursuit", Board({{4, 3, P::ComputerKing}, {6, 1, P::ComputerMan}}), {1, 0}, {4, 3}, {3, 2}},
      {"safe development keeps (1,0) and (5,0)",
       Board({{1, 0, P::ComputerMan}, {5, 0, P::ComputerMan}, {3, 0, P::ComputerMan}}), {}, {3, 0}, {4, 1}},
      {"any move", Board({{1, 0, P::ComputerMan}}), {}, {1, 0}, {2, 1}},
  };
  for (const Case& c : cases) {
    CheckerBoard b = c.board;
    QList<CheckerMove> moves, jumps;
    b.Generate(true, moves, jumps);
    ASSERT_TRUE(jumps.isEmpty()) << c.name;
    const int i = FindBestMove(b, moves, c.drop, FirstOf);
    ASSERT_GE(i, 0) << c.name;
    EXPECT_EQ(QPoint(moves[i].fromC, moves[i].fromR), c.from) << c.name;
    EXPECT_EQ(QPoint(moves[i].toC, moves[i].toR), c.to) << c.name;
  }
}

TEST(Checkers, TheComputerCapturesWhenItCan) {
  CheckerBoard b = Board({{1, 0, P::ComputerMan}, {4, 3, P::ComputerMan}, {5, 4, P::PlayerMan}});
  for (bool easy : {true, false}) {
    CheckerBoard copy = b;
    // The man on (1,0) has only simple moves, so the capture over (5,4) must win on both levels,
    // whichever candidate the picker prefers.
    const std::optional<CheckerMove> m = ChooseComputerMove(copy, easy, {}, LastOf);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->IsJump());
  }
  // A man on the last row who was not crowned has no square ahead of him, so the result is empty
  // and must be tested before use.
  CheckerBoard none = Board({{6, 7, P::ComputerMan}});
  EXPECT_FALSE(ChooseComputerMove(none, false, {}, FirstOf));
}

TEST(Checkers, EndTexts) {
  // The argument is true for the easy level.
  EXPECT_EQ(UserLostText(true), "You lost at level Easy...Moron!");
  EXPECT_EQ(UserLostText(false), "Good game but you lost!");
  EXPECT_EQ(ComputerLostText(true), "You got lucky, now try level hard");
  EXPECT_EQ(ComputerLostText(false), "Very good !");
}

}  // namespace
}  // namespace kv
