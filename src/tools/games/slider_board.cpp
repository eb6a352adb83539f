/*
 * Keeps the tiles as a flat list with 0 for the empty field, whose position blank_ caches. Slides
 * by hand and by Scramble() both go through SlideTile(), which updates list, position and counter
 * together, so scrambling from the goal leaves a board that can be solved.
 */
#include "tools/games/slider_board.h"

#include <algorithm>

namespace kv {

SliderBoardLogic::SliderBoardLogic(int size) : size_(std::clamp(size, 2, 6)) { ResetToGoal(); }

void SliderBoardLogic::ResetToGoal() {
  goal_.clear();
  for (int field = 0; field < FieldCount() - 1; ++field) goal_ << quint8(field + 1);
  goal_ << 0;
  layout_ = goal_;
  blank_ = FieldCount() - 1;
}

int SliderBoardLogic::FieldOfTile(int tile) const { return int(layout_.indexOf(quint8(tile))); }

// Compares rows and columns, not field numbers: on a 4 x 4 board fields 3 and 4 follow each other
// but lie in different rows.
bool SliderBoardLogic::IsNextToBlank(int field) const {
  if (field < 0 || field >= FieldCount()) return false;
  const int dc = std::abs(FieldColumn(field) - FieldColumn(blank_));
  const int dr = std::abs(FieldRow(field) - FieldRow(blank_));
  return (dc == 0 && dr == 1) || (dr == 0 && dc == 1);
}

bool SliderBoardLogic::SlideTile(int field) {
  if (!IsNextToBlank(field)) return false;
  ++slides_;
  layout_[blank_] = layout_[field];
  layout_[field] = 0;
  blank_ = field;
  return true;
}

QList<int> SliderBoardLogic::Scramble(int slides, const std::function<int()>& draw) {
  static constexpr int kDc[] = {-1, 0, 1, 0};
  static constexpr int kDr[] = {0, -1, 0, 1};
  QList<int> moved;
  int previous = -1;
  while (moved.size() < slides) {
    const int direction = draw() & 3;
    // Opposite directions are 2 apart: after 3 (down), (3 + 2) % 4 = 1 (up) is drawn again.
    if (previous >= 0 && direction == (previous + 2) % 4) continue;
    const int c = FieldColumn(blank_) + kDc[direction];
    const int r = FieldRow(blank_) + kDr[direction];
    if (c < 0 || c >= size_ || r < 0 || r >= size_) continue;
    const int field = r * size_ + c;
    SlideTile(field);
    moved << field;
    previous = direction;
  }
  return moved;
}

}  // namespace kv
