// The Towers of Hanoi: the recursive move sequence, the rods and discs, the disc geometry and colours.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "core/types.h"

namespace kv {

inline constexpr int kHanoiMinDiscs = 3;
inline constexpr int kHanoiMaxDiscs = 20;

struct HanoiMove {
  int from = 0;
  int to = 0;
  bool operator==(const HanoiMove&) const = default;
};

// The colour of the disc at `place` (1 = bottom) of the start tower; places outside 1 to 20 give black.
TColor HanoiDiscColour(int place);

// 350 / discs, rounded half to even.
int HanoiDiscThickness(int discs);

// The three rods: the disc ranks (1 = widest) and their colours from the bottom up.
struct HanoiRods {
  std::array<QList<int>, 3> discs;
  std::array<QList<TColor>, 3> colours;

  // Rod 1 holds ranks 1 to `count`, the others are empty.
  void Reset(int count);
  // Moves the top disc of rod `from` onto rod `to` (rods 1 to 3); false when `from` is empty.
  bool Move(int from, int to);
  int Height(int rod) const { return int(discs[std::size_t(rod - 1)].size()); }
};

// The rectangle of the disc of `rank` at `height` (1 = bottom) on `rod` (1 to 3), for `discs` discs.
QRect HanoiDiscRect(int rod, int height, int rank, int discs);

// The recursive solution of moving `n` discs from `from` to `to` over `via`. `step` runs at every call
// of the recursion (before its moves) and returns false to stop; `move` runs for every disc moved.
// Returns the number of recursion steps made.
struct HanoiCallbacks {
  std::function<bool()> step;  // may be empty
  std::function<void(const HanoiMove&)> move;
};
long long SolveHanoi(int n, int from, int via, int to, const HanoiCallbacks& callbacks);

// Every move of a complete run with `n` discs, in order.
QList<HanoiMove> HanoiMoves(int n);

// The list lines of one move: "<line>. move : from <f> to <t>" and the two lines of the field list.
QString HanoiMoveLine(int lineNumber, const HanoiMove& move);
QString HanoiFromFieldLine(int from, int heightOfFrom);
QString HanoiToFieldLine(int to, int heightOfTo);

}  // namespace kv
