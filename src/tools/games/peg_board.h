// Chinese solitaire: the 33-hole board, its seven start patterns, jumps, and the depth-first search
// that looks for a sequence of jumps down to one peg in the centre.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

namespace kv {

inline constexpr int kPegSide = 11;
inline constexpr quint8 kPegEmpty = 0;
inline constexpr quint8 kPegStone = 1;
inline constexpr quint8 kPegNoHole = 2;
inline constexpr int kPegProgressPeriod = 131072;

// The radio items of "Board" and their patterns (7 rows of 7: X peg, o hole, . no hole).
QStringList PegPatternNames();
const char* PegPattern(int index);

struct PegJump {
  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  bool operator==(const PegJump&) const = default;
};

class PegBoard {
 public:
  PegBoard();

  // Loads pattern `index` (0 to 6) into the playing area (X and Y 2 to 8); the margin holds no holes.
  void LoadPattern(int index);

  quint8 Cell(int x, int y) const { return cells_[std::size_t(x * kPegSide + y)]; }
  void SetCell(int x, int y, quint8 value) { cells_[std::size_t(x * kPegSide + y)] = value; }
  int PegCount() const { return pegCount_; }
  int StartPegCount() const { return startPegCount_; }
  int TargetPegCount = 1;
  int TargetHoleX = 5;
  int TargetHoleY = 5;
  quint64 TriedJumps() const { return tried_; }
  const std::vector<PegJump>& JumpHistory() const { return history_; }
  bool StopSearch = true;
  // Called every 131,072 jumps and when the goal is reached.
  std::function<void()> OnProgress;

  void DoJump(int fromX, int fromY, int toX, int toY);
  void UndoJump(int fromX, int fromY, int toX, int toY);
  // Cell changes and the peg count of a jump, without history or count (the replay).
  void ApplyJump(const PegJump& jump);
  bool IsGoalReached() const;
  bool HasAnyMove() const;
  // The depth-first search; true when it ends at the goal or was stopped.
  bool Solve();

  // The user's jump between board cells (0 to 6): from a peg over a peg into a hole two cells away.
  bool CanJump(int fromColumn, int fromRow, int toColumn, int toRow) const;

 private:
  std::array<quint8, kPegSide * kPegSide> cells_{};
  int pegCount_ = 0;
  int startPegCount_ = 0;
  quint64 tried_ = 0;
  std::vector<PegJump> history_;
};

// "Move n from (c,r) to (c,r)", columns and rows from 1.
QString PegMoveLine(int n, const PegJump& jump);

// The arguments of the end message: the peg count, "stone" or "stones", the verdict.
QStringList PegEndMessageArgs(int pegCount, bool centreHeld);

}  // namespace kv
