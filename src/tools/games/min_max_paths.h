// The Min-Max paths: a diamond of random numbers between a start and an end cell, every path from the
// start to the end that moves one column right per step, and the paths with the largest and smallest
// sums.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace kv {

inline constexpr int kMinMaxEndValue = 999;

// The field of (GridSize + 2) x (GridSize + 2) cells, indexed by column X and row Y from 0.
struct MinMaxField {
  int gridSize = 13;
  QList<int> cells;

  int Middle() const { return (gridSize + 1) / 2; }
  int At(int x, int y) const;
  void Set(int x, int y, int value);
};

// `gridSize` made odd; the diamond filled with `draw()` (1 to 24), the start and end cells with 999.
MinMaxField MakeMinMaxField(int gridSize, const std::function<int()>& draw);

// A grid cell's text: two digits with a leading zero, 999 as "999".
QString MinMaxCellText(int value);

// The walk over every path, one visit at a time, in the order of the recursive search: the cell is
// entered, its next columns (row above, same row, row below) are walked, then it is left; leaving the
// end cell completes a path. A path holds GridSize + 1 entries: the cell values by column, then the sum
// of the cells between the start and the end.
class MinMaxWalk {
 public:
  explicit MinMaxWalk(const MinMaxField& field);

  struct Visit {
    bool entered = false;  // false: the cell is left
    int x = 0;
    int y = 0;
    bool pathCompleted = false;
    bool bestChanged = false;  // the maximum or minimum path changed with this path
  };
  // The next visit; Finished() is true after the start cell has been left.
  Visit Step();
  bool Finished() const { return stack_.isEmpty(); }
  // Runs to the end; `afterLeave` is called after every leaving visit and returns false to stop.
  void Run(const std::function<bool(const Visit&)>& afterLeave = {});

  long long TriedPaths() const { return tried_; }
  const QList<int>& MaxPath() const { return max_; }
  const QList<int>& MinPath() const { return min_; }
  bool MinPathSet() const { return min_.value(field_.gridSize) != kMinMaxEndValue; }

 private:
  struct Frame {
    int x;
    int y;
    int next;  // 0 to 2: the next column's row to try; 3 done
  };
  const MinMaxField& field_;
  QList<Frame> stack_;
  QList<int> path_;
  QList<int> max_;
  QList<int> min_;
  long long tried_ = 0;
  bool started_ = false;
};

// " 12 7 …" and " (Sum = n)" for the cells between start and end.
QString MinMaxPathText(const QList<int>& path, int gridSize);

// The number of paths for a grid size, walked.
long long CountMinMaxPaths(int gridSize);

}  // namespace kv
