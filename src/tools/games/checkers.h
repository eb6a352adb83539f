// Checkers on an 8 x 8 board between the user and the computer: the position, move and capture
// generation in scan order, the danger and continuation tests, crowning and the computer's choice.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace kv {

enum class CheckerPiece : quint8 { None, PlayerMan, PlayerKing, ComputerMan, ComputerKing };

inline bool IsPlayerPiece(CheckerPiece p) { return p == CheckerPiece::PlayerMan || p == CheckerPiece::PlayerKing; }
inline bool IsComputerPiece(CheckerPiece p) {
  return p == CheckerPiece::ComputerMan || p == CheckerPiece::ComputerKing;
}
inline bool IsKing(CheckerPiece p) { return p == CheckerPiece::PlayerKing || p == CheckerPiece::ComputerKing; }

// A simple move or a capture; a capture names the square passed over.
struct CheckerMove {
  int fromC = 0;
  int fromR = 0;
  int toC = 0;
  int toR = 0;
  CheckerPiece kind = CheckerPiece::None;
  int destinationInDanger = 0;  // simple moves
  int overC = -1;               // captures
  int overR = -1;
  bool IsJump() const { return overC >= 0; }
};

// Returns a whole number from 0 to n - 1.
using CheckerRandom = std::function<int(int n)>;

class CheckerBoard {
 public:
  CheckerBoard() { Clear(); }

  void Clear();
  // 12 computer men on the dark squares of rows 0 to 2, 12 player men on those of rows 5 to 7.
  void SetUpStart();

  CheckerPiece At(int c, int r) const { return Inbounds(c, r) ? cells_[std::size_t(c * 8 + r)] : CheckerPiece::None; }
  void Set(int c, int r, CheckerPiece p) {
    if (Inbounds(c, r)) cells_[std::size_t(c * 8 + r)] = p;
  }
  static bool Inbounds(int c, int r) { return c >= 0 && c <= 7 && r >= 0 && r <= 7; }
  static bool IsDark(int c, int r) { return (c + r) % 2 == 1; }
  int Count(bool computer) const;

  // A piece on (c, r) could be captured by one of the user's pieces now.
  bool IsInDanger(int c, int r) const;
  // A computer piece of `kind` landing on (c, r) would find a further capture.
  bool JumpContinues(int c, int r, CheckerPiece kind) const;

  // The captures and simple moves of the piece on (c, r), in the direction order of its kind.
  void CheckForPossibleJumps(int c, int r, QList<CheckerMove>& jumps) const;
  void CheckForLegalMove(int c, int r, QList<CheckerMove>& moves);
  // Both lists for one side, scanning columns 0 to 7 and rows 0 to 7 of each.
  void Generate(bool computer, QList<CheckerMove>& moves, QList<CheckerMove>& jumps);

  // Moves the piece; a capture also removes the piece passed over.
  void Carry(const CheckerMove& move);
  // Men on the far row become kings (as the board is drawn).
  void Crown();

 private:
  void AddMove(int c, int r, int dc, int dr, QList<CheckerMove>& moves);
  void AddJump(int c, int r, int dc, int dr, QList<CheckerMove>& jumps) const;
  std::array<CheckerPiece, 64> cells_{};
};

// The computer's capture at level Hard: the first that continues, else a random safe one, else any.
int FindBestJump(const CheckerBoard& board, const QList<CheckerMove>& jumps, const CheckerRandom& random);
// The computer's simple move at level Hard (escape, crowning, king pursuit of `dropSquare`, safe
// development keeping (1, 0) and (5, 0), any).
int FindBestMove(const CheckerBoard& board, const QList<CheckerMove>& moves, QPoint dropSquare,
                 const CheckerRandom& random);

// The computer's choice for its turn: a capture when one is possible, else a simple move; none when it
// has neither.
std::optional<CheckerMove> ChooseComputerMove(CheckerBoard& board, bool easy, QPoint dropSquare,
                                              const CheckerRandom& random);

// The end texts: the user without a move, the computer without a move.
QString UserLostText(bool easy);
QString ComputerLostText(bool easy);

}  // namespace kv
