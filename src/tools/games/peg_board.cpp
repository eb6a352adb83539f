#include "tools/games/peg_board.h"

#include <QCoreApplication>
#include <cstring>

#include "core/number_text.h"

namespace kv {

namespace {

// Rows 1 to 7 one after the other.
constexpr const char* kPatterns[] = {
    "..ooo....oXo..ooXXXoooooXooooooXooo..ooo....ooo..",  // Cross
    "..ooo....oXo..oooXooooXXXXXooooXooo..oXo....ooo..",  // Plus
    "..XXX....XXX..ooXXXooooXoXooooooooo..ooo....ooo..",  // Firplace
    "..oXo....XXX..oXXXXXooooXooooooXooo..XXX....XXX..",  // Up arrow
    "..oXo....XXX..oXXXXXoXXXoXXXoXXXXXo..XXX....oXo..",  // Diamond
    "..ooo....oXo..ooXXXoooXXXXXoXXXXXXX..ooo....ooo..",  // Pyramid
    "..XXX....XXX..XXXXXXXXXXoXXXXXXXXXX..XXX....XXX..",  // Solitaire
};

}  // namespace

QStringList PegPatternNames() {
  return {QStringLiteral("Cross"),   QStringLiteral("Plus"),    QStringLiteral("Fireplace"),
          QStringLiteral("Up arrow"), QStringLiteral("Diamond"), QStringLiteral("Pyramid"),
          QStringLiteral("Solitaire")};
}

const char* PegPattern(int index) { return index >= 0 && index < 7 ? kPatterns[index] : kPatterns[0]; }

PegBoard::PegBoard() {
  cells_.fill(kPegNoHole);
  history_.reserve(64);
}

void PegBoard::LoadPattern(int index) {
  cells_.fill(kPegNoHole);
  const char* pattern = PegPattern(index);
  pegCount_ = 0;
  for (int k = 0; k < 49; ++k) {
    const char c = pattern[k];
    const quint8 value = c == 'X' ? kPegStone : c == 'o' ? kPegEmpty : kPegNoHole;
    SetCell(2 + k % 7, 2 + k / 7, value);
    pegCount_ += value == kPegStone;
  }
  startPegCount_ = pegCount_;
  history_.clear();
}

void PegBoard::DoJump(int fromX, int fromY, int toX, int toY) {
  SetCell(fromX, fromY, kPegEmpty);
  SetCell((fromX + toX) / 2, (fromY + toY) / 2, kPegEmpty);
  SetCell(toX, toY, kPegStone);
  --pegCount_;
  history_.push_back({fromX, fromY, toX, toY});
  ++tried_;
  if (tried_ % kPegProgressPeriod == kPegProgressPeriod - 1) {
    if (OnProgress) OnProgress();
    QCoreApplication::processEvents();
  }
}

void PegBoard::UndoJump(int fromX, int fromY, int toX, int toY) {
  SetCell(fromX, fromY, kPegStone);
  SetCell((fromX + toX) / 2, (fromY + toY) / 2, kPegStone);
  SetCell(toX, toY, kPegEmpty);
  ++pegCount_;
  if (!history_.empty()) history_.pop_back();
}

void PegBoard::ApplyJump(const PegJump& j) {
  SetCell(j.fromX, j.fromY, kPegEmpty);
  SetCell((j.fromX + j.toX) / 2, (j.fromY + j.toY) / 2, kPegEmpty);
  SetCell(j.toX, j.toY, kPegStone);
  --pegCount_;
}

bool PegBoard::IsGoalReached() const {
  if (pegCount_ > TargetPegCount) return false;
  return TargetPegCount != 1 || Cell(TargetHoleX, TargetHoleY) == kPegStone;
}

bool PegBoard::HasAnyMove() const {
  static constexpr int kDx[] = {0, 1, 0, -1};
  static constexpr int kDy[] = {-1, 0, 1, 0};
  for (int x = 2; x <= 8; ++x)
    for (int y = 2; y <= 8; ++y) {
      if (Cell(x, y) != kPegStone) continue;
      for (int d = 0; d < 4; ++d)
        if (Cell(x + kDx[d], y + kDy[d]) == kPegStone && Cell(x + 2 * kDx[d], y + 2 * kDy[d]) == kPegEmpty)
          return true;
    }
  return false;
}

bool PegBoard::Solve() {
  if (StopSearch) return true;
  if (IsGoalReached()) {
    if (OnProgress) OnProgress();
    return true;
  }
  static constexpr int kDx[] = {0, 1, 0, -1};
  static constexpr int kDy[] = {-1, 0, 1, 0};
  for (int x = 2; x <= 8; ++x)
    for (int y = 8; y >= 2; --y) {
      if (Cell(x, y) != kPegStone) continue;
      for (int d = 0; d < 4; ++d) {
        const int tx = x + 2 * kDx[d];
        const int ty = y + 2 * kDy[d];
        if (Cell(x + kDx[d], y + kDy[d]) != kPegStone || Cell(tx, ty) != kPegEmpty) continue;
        DoJump(x, y, tx, ty);
        if (Solve()) return true;
        UndoJump(x, y, tx, ty);
      }
    }
  return false;
}

bool PegBoard::CanJump(int fromColumn, int fromRow, int toColumn, int toRow) const {
  const auto inside = [](int v) { return v >= 0 && v <= 6; };
  if (!inside(fromColumn) || !inside(fromRow) || !inside(toColumn) || !inside(toRow)) return false;
  const int fx = fromColumn + 2, fy = fromRow + 2, tx = toColumn + 2, ty = toRow + 2;
  if (Cell(fx, fy) != kPegStone || Cell(tx, ty) != kPegEmpty) return false;
  const bool column = fx == tx && std::abs(fy - ty) == 2;
  const bool row = fy == ty && std::abs(fx - tx) == 2;
  return (column || row) && Cell((fx + tx) / 2, (fy + ty) / 2) == kPegStone;
}

QString PegMoveLine(int n, const PegJump& j) {
  return QStringLiteral("Move %1 from (%2,%3) to (%4,%5)")
      .arg(n)
      .arg(j.fromX - 1)
      .arg(j.fromY - 1)
      .arg(j.toX - 1)
      .arg(j.toY - 1);
}

QStringList PegEndMessageArgs(int pegCount, bool centreHeld) {
  QString verdict;
  if (pegCount >= 4)
    verdict = QStringLiteral(" Very bad !");
  else if (pegCount >= 2)
    verdict = QStringLiteral(" Not bad !");
  else if (centreHeld)
    verdict = QStringLiteral("Congratulations !");
  else
    verdict = QStringLiteral(" Almost made it !");
  return {IntegerText(pegCount), pegCount == 1 ? QStringLiteral("stone") : QStringLiteral("stones"),
          verdict};
}

}  // namespace kv
