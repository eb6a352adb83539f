#include "tools/games/hanoi.h"

#include <cmath>

namespace kv {

namespace {

constexpr std::array<TColor, kHanoiMaxDiscs> kDiscColours = {
    clGreen, clBlue,  clRed,   clAqua,   clGray,   clLime,  clMaroon, clNavy,  clOlive, clPurple,
    clSilver, clTeal, clWhite, clYellow, clRed,    clGreen, clBlue,   clRed,   clAqua,  clGray};

int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

long long SolveLevel(int n, int from, int via, int to, const HanoiCallbacks& callbacks, bool& stopped,
                     long long& steps) {
  if (callbacks.step && !callbacks.step()) stopped = true;
  ++steps;
  if (stopped) return steps;
  if (n == 1) {
    if (callbacks.move) callbacks.move({from, to});
  } else {
    SolveLevel(n - 1, from, to, via, callbacks, stopped, steps);
    if (stopped) return steps;
    if (callbacks.move) callbacks.move({from, to});
    SolveLevel(n - 1, via, from, to, callbacks, stopped, steps);
  }
  return steps;
}

}  // namespace

TColor HanoiDiscColour(int place) {
  return place >= 1 && place <= kHanoiMaxDiscs ? kDiscColours[std::size_t(place - 1)] : clBlack;
}

int HanoiDiscThickness(int discs) { return discs > 0 ? RoundHalfEven(350.0 / discs) : 0; }

void HanoiRods::Reset(int count) {
  for (std::size_t rod = 0; rod < 3; ++rod) {
    discs[rod].clear();
    colours[rod].clear();
  }
  for (int rank = 1; rank <= count; ++rank) {
    discs[0] << rank;
    colours[0] << HanoiDiscColour(rank);
  }
}

bool HanoiRods::Move(int from, int to) {
  if (from < 1 || from > 3 || to < 1 || to > 3) return false;
  auto& source = discs[std::size_t(from - 1)];
  if (source.isEmpty()) return false;
  discs[std::size_t(to - 1)] << source.takeLast();
  colours[std::size_t(to - 1)] << colours[std::size_t(from - 1)].takeLast();
  return true;
}

QRect HanoiDiscRect(int rod, int height, int rank, int discs) {
  const int thickness = HanoiDiscThickness(discs);
  const int left = 25 + RoundHalfEven(50.0 * rank / (discs + 1)) + 175 * (rod - 1);
  const int width = RoundHalfEven(150.0 - 100.0 * rank / (discs + 1));
  return QRect(left, 410 - height * thickness, width, thickness);
}

long long SolveHanoi(int n, int from, int via, int to, const HanoiCallbacks& callbacks) {
  bool stopped = false;
  long long steps = 0;
  return SolveLevel(n, from, via, to, callbacks, stopped, steps);
}

QList<HanoiMove> HanoiMoves(int n) {
  QList<HanoiMove> moves;
  SolveHanoi(n, 1, 2, 3, {{}, [&moves](const HanoiMove& m) { moves << m; }});
  return moves;
}

QString HanoiMoveLine(int lineNumber, const HanoiMove& move) {
  return QStringLiteral("%1. move: from %2 to %3").arg(lineNumber).arg(move.from).arg(move.to);
}

QString HanoiFromFieldLine(int from, int heightOfFrom) {
  return QStringLiteral("From field\t[%1 - %2 ]").arg(from).arg(heightOfFrom);
}

QString HanoiToFieldLine(int to, int heightOfTo) {
  return QStringLiteral("to field\t[%1 - %2 ]").arg(to).arg(heightOfTo);
}

}  // namespace kv
