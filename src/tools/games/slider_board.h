// The sliding-tile puzzle's board: tiles on a square of 2 x 2 to 6 x 6 fields, one field empty.
#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>

namespace kv {

class SliderBoardLogic {
 public:
  // A board of `size` x `size` fields (clamped to 2 to 6), in goal order.
  explicit SliderBoardLogic(int size = 4);

  int Size() const { return size_; }
  int FieldCount() const { return size_ * size_; }
  // Tile numbers by field (row by row from the top left), 0 for the empty field.
  const QList<quint8>& TileLayout() const { return layout_; }
  const QList<quint8>& GoalLayout() const { return goal_; }
  int BlankField() const { return blank_; }
  int SlideCount() const { return slides_; }
  void SetSlideCount(int count) { slides_ = count; }
  int FieldColumn(int field) const { return field % size_; }
  int FieldRow(int field) const { return field / size_; }
  // The field that holds `tile`, -1 when none does.
  int FieldOfTile(int tile) const;

  // Tiles 1 to n - 1 in reading order, the empty field last; the layout becomes the goal.
  void ResetToGoal();
  bool IsNextToBlank(int field) const;
  // Slides the tile on `field` into the empty field and counts the slide; false (nothing changes) when
  // the field is not next to the empty field.
  bool SlideTile(int field);
  bool IsSolved() const { return layout_ == goal_; }

  // Exactly `slides` slides of the empty field, each in a direction drawn by `draw` (0 left, 1 up,
  // 2 right, 3 down), drawn again when it would leave the board or undo the previous slide. Returns the
  // fields of the tiles moved, in order.
  QList<int> Scramble(int slides, const std::function<int()>& draw);

 private:
  int size_;
  QList<quint8> layout_;
  QList<quint8> goal_;
  int blank_ = 0;
  int slides_ = 0;
};

}  // namespace kv
