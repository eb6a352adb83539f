/*
 * Keeps the position of a checkers game, lists what one side may do in it and picks the computer's
 * reply. Generate scans the dark squares into a list of captures and a list of simple moves;
 * ChooseComputerMove draws on the captures whenever there are any and, at the hard level, leaves
 * the choice to FindBestJump or FindBestMove. Choosing leaves the position as it was: the caller
 * applies the result with Carry and then needs Crown, which Carry does not run. The computer plays
 * towards row 7, the user towards row 0.
 */
#include "tools/games/checkers.h"

#include <cstdlib>

namespace kv {

void CheckerBoard::Clear() { cells_.fill(CheckerPiece::None); }

void CheckerBoard::SetUpStart() {
  // Removes what an earlier game left, also on rows 3 and 4, which get no men below.
  Clear();
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) {
      if (!IsDark(c, r)) continue;
      if (r <= 2) Set(c, r, CheckerPiece::ComputerMan);
      if (r >= 5) Set(c, r, CheckerPiece::PlayerMan);
    }
}

int CheckerBoard::Count(bool computer) const {
  int n = 0;
  for (CheckerPiece p : cells_) n += computer ? IsComputerPiece(p) : IsPlayerPiece(p);
  return n;
}

// User men capture towards row 0, so a threat from row r + 1 counts for men and kings, one from
// row r - 1 only for kings. At gives None off the board; without the Inbounds test a piece on
// column 0 or 7 would seem to have an empty square beside it.
bool CheckerBoard::IsInDanger(int c, int r) const {
  const auto empty = [this](int x, int y) { return Inbounds(x, y) && At(x, y) == CheckerPiece::None; };
  const auto player = [this](int x, int y) { return Inbounds(x, y) && IsPlayerPiece(At(x, y)); };
  const auto king = [this](int x, int y) { return Inbounds(x, y) && At(x, y) == CheckerPiece::PlayerKing; };
  return (player(c + 1, r + 1) && empty(c - 1, r - 1)) || (player(c - 1, r + 1) && empty(c + 1, r - 1)) ||
         (king(c - 1, r - 1) && empty(c + 1, r + 1)) || (king(c + 1, r - 1) && empty(c - 1, r + 1));
}

// Expects the board before the capture, with the piece still on its starting square. A king going
// from (2, 1) over (3, 2) to (4, 3) then cannot count (3, 2) again, because the way back needs (2,
// 1) empty.
bool CheckerBoard::JumpContinues(int c, int r, CheckerPiece kind) const {
  if (!IsComputerPiece(kind)) return false;
  const auto can = [this, c, r](int dc, int dr) {
    return Inbounds(c + dc, r + dr) && Inbounds(c + 2 * dc, r + 2 * dr) && IsPlayerPiece(At(c + dc, r + dr)) &&
           At(c + 2 * dc, r + 2 * dr) == CheckerPiece::None;
  };
  if (can(-1, 1) || can(1, 1)) return true;
  return kind == CheckerPiece::ComputerKing && (can(-1, -1) || can(1, -1));
}

void CheckerBoard::AddMove(int c, int r, int dc, int dr, QList<CheckerMove>& moves) {
  if (!Inbounds(c + dc, r + dr) || At(c + dc, r + dr) != CheckerPiece::None) return;
  const CheckerPiece kind = At(c, r);
  // The piece is lifted for the test because the square it leaves can be where a capture lands: a
  // computer man going from (2, 3) to (3, 4) beside a user piece on (4, 5) is in danger because
  // (2, 3) is now empty.
  Set(c, r, CheckerPiece::None);
  const bool danger = IsInDanger(c + dc, r + dr);
  Set(c, r, kind);
  CheckerMove m{c, r, c + dc, r + dr, kind, danger ? 1 : 0};
  moves << m;
}

void CheckerBoard::AddJump(int c, int r, int dc, int dr, QList<CheckerMove>& jumps) const {
  // dc and dr are 2 or -2, so half of each leads to the square passed over: (2, 5) with 2 and -2
  // passes (3, 4) and lands on (4, 3).
  const int oc = c + dc / 2, orow = r + dr / 2;
  if (!Inbounds(oc, orow) || !Inbounds(c + dc, r + dr)) return;
  const CheckerPiece kind = At(c, r);
  const CheckerPiece over = At(oc, orow);
  const bool opposing = IsPlayerPiece(kind) ? IsComputerPiece(over) : IsPlayerPiece(over);
  if (!opposing || At(c + dc, r + dr) != CheckerPiece::None) return;
  CheckerMove m{c, r, c + dc, r + dr, kind, 0, oc, orow};
  jumps << m;
}

void CheckerBoard::CheckForPossibleJumps(int c, int r, QList<CheckerMove>& jumps) const {
  switch (At(c, r)) {
    case CheckerPiece::PlayerKing:
    case CheckerPiece::PlayerMan:
      AddJump(c, r, 2, -2, jumps);
      AddJump(c, r, -2, -2, jumps);
      if (At(c, r) == CheckerPiece::PlayerKing) {
        AddJump(c, r, -2, 2, jumps);
        AddJump(c, r, 2, 2, jumps);
      }
      break;
    case CheckerPiece::ComputerKing:
    case CheckerPiece::ComputerMan:
      AddJump(c, r, -2, 2, jumps);
      AddJump(c, r, 2, 2, jumps);
      if (At(c, r) == CheckerPiece::ComputerKing) {
        AddJump(c, r, -2, -2, jumps);
        AddJump(c, r, 2, -2, jumps);
      }
      break;
    case CheckerPiece::None:
      break;
  }
}

void CheckerBoard::CheckForLegalMove(int c, int r, QList<CheckerMove>& moves) {
  switch (At(c, r)) {
    case CheckerPiece::PlayerKing:
    case CheckerPiece::PlayerMan:
      AddMove(c, r, 1, -1, moves);
      AddMove(c, r, -1, -1, moves);
      if (At(c, r) == CheckerPiece::PlayerKing) {
        AddMove(c, r, -1, 1, moves);
        AddMove(c, r, 1, 1, moves);
      }
      break;
    case CheckerPiece::ComputerKing:
    case CheckerPiece::ComputerMan:
      AddMove(c, r, 1, 1, moves);
      AddMove(c, r, -1, 1, moves);
      if (At(c, r) == CheckerPiece::ComputerKing) {
        AddMove(c, r, -1, -1, moves);
        AddMove(c, r, 1, -1, moves);
      }
      break;
    case CheckerPiece::None:
      break;
  }
}

void CheckerBoard::Generate(bool computer, QList<CheckerMove>& moves, QList<CheckerMove>& jumps) {
  moves.clear();
  jumps.clear();
  // The scan order affects play: FindBestJump takes the first capture that continues, FindBestMove
  // the last escape or crowning move.
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) {
      if (!IsDark(c, r)) continue;
      const CheckerPiece p = At(c, r);
      if (computer ? !IsComputerPiece(p) : !IsPlayerPiece(p)) continue;
      CheckForPossibleJumps(c, r, jumps);
      CheckForLegalMove(c, r, moves);
    }
}

void CheckerBoard::Carry(const CheckerMove& move) {
  // The piece comes from the board, not from move.kind, and must be read before its square is
  // cleared.
  const CheckerPiece p = At(move.fromC, move.fromR);
  Set(move.fromC, move.fromR, CheckerPiece::None);
  Set(move.toC, move.toR, p);
  if (move.IsJump()) Set(move.overC, move.overR, CheckerPiece::None);
}

void CheckerBoard::Crown() {
  for (int c = 0; c < 8; ++c) {
    if (At(c, 7) == CheckerPiece::ComputerMan) Set(c, 7, CheckerPiece::ComputerKing);
    if (At(c, 0) == CheckerPiece::PlayerMan) Set(c, 0, CheckerPiece::PlayerKing);
  }
}

int FindBestJump(const CheckerBoard& board, const QList<CheckerMove>& jumps, const CheckerRandom& random) {
  if (jumps.isEmpty()) return -1;
  for (qsizetype i = 0; i < jumps.size(); ++i)
    if (board.JumpContinues(jumps[i].toC, jumps[i].toR, jumps[i].kind)) return int(i);
  QList<int> safe;
  for (qsizetype i = 0; i < jumps.size(); ++i)
    if (!board.IsInDanger(jumps[i].toC, jumps[i].toR)) safe << int(i);
  if (!safe.isEmpty()) return safe[random(int(safe.size()))];
  return random(int(jumps.size()));
}

int FindBestMove(const CheckerBoard& board, const QList<CheckerMove>& moves, QPoint dropSquare,
                 const CheckerRandom& random) {
  if (moves.isEmpty()) return -1;
  int chosen = -1;
  for (qsizetype i = 0; i < moves.size(); ++i)
    if (board.IsInDanger(moves[i].fromC, moves[i].fromR) && moves[i].destinationInDanger == 0) chosen = int(i);
  if (chosen >= 0) return chosen;
  for (qsizetype i = 0; i < moves.size(); ++i)
    if (moves[i].toR == 7) chosen = int(i);
  if (chosen >= 0) return chosen;
  // Counts columns plus rows. With the drop square at (2, 5), a king on (4, 3) is 4 away and on
  // (3, 4) only 2, so that move joins the pursuit.
  const auto distance = [dropSquare](int c, int r) {
    return std::abs(c - dropSquare.x()) + std::abs(r - dropSquare.y());
  };
  QList<int> pursuit;
  for (qsizetype i = 0; i < moves.size(); ++i) {
    const CheckerMove& m = moves[i];
    if (m.kind == CheckerPiece::ComputerKing && m.destinationInDanger == 0 &&
        distance(m.toC, m.toR) < distance(m.fromC, m.fromR))
      pursuit << int(i);
  }
  if (!pursuit.isEmpty()) return pursuit[random(int(pursuit.size()))];
  QList<int> safe;
  for (qsizetype i = 0; i < moves.size(); ++i) {
    const CheckerMove& m = moves[i];
    const bool backRow = m.fromR == 0 && (m.fromC == 1 || m.fromC == 5);
    if (m.destinationInDanger == 0 && !backRow) safe << int(i);
  }
  if (!safe.isEmpty()) return safe[random(int(safe.size()))];
  // Reached when each move either ends in danger or gives up (1, 0) or (5, 0).
  return random(int(moves.size()));
}

std::optional<CheckerMove> ChooseComputerMove(CheckerBoard& board, bool easy, QPoint dropSquare,
                                              const CheckerRandom& random) {
  QList<CheckerMove> moves, jumps;
  board.Generate(true, moves, jumps);
  if (!jumps.isEmpty())
    return jumps[easy ? random(int(jumps.size())) : FindBestJump(board, jumps, random)];
  if (!moves.isEmpty())
    return moves[easy ? random(int(moves.size())) : FindBestMove(board, moves, dropSquare, random)];
  return std::nullopt;
}

QString UserLostText(bool easy) {
  return easy ? QStringLiteral("You lost at level Easy...Moron!") : QStringLiteral("Good game but you lost!");
}

QString ComputerLostText(bool easy) {
  return easy ? QStringLiteral("You got lucky, now try level hard") : QStringLiteral("Very good !");
}

}  // namespace kv
