// The columns of a term computed in one many-points call before its walk and taken as the walk meets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graph2d/term_walk.h"

namespace kv {

// The buffers stay for the next term, so a repaint allocates nothing once they are large enough.
struct PlannedTermColumns {
  int term = -1;  // the planned term, or -1
  std::vector<Extended> columns, xs, ys;
  std::vector<std::uint8_t> undefined;
  std::size_t next = 0;

  // The walk's columns 0, step, … up to `limit`, each with the world x `worldX` gives it.
  template <class WorldX>
  void PlanColumns(Extended limit, Extended step, WorldX worldX) {
    columns.clear();
    xs.clear();
    for (Extended column = 0; column <= limit; column += step) {
      columns.push_back(column);
      xs.push_back(worldX(column));
    }
  }
  // Room for a value of every column.
  void SizeValues() {
    ys.resize(xs.size());
    undefined.resize(xs.size());
  }
  void Start(int planned) {
    term = planned;
    next = 0;
  }
  // y of the walk's column when it is the next planned one of the term; a walk that left the planned
  // columns drops the plan.
  bool Take(TermState& s) {
    if (term != s.term) return false;
    if (next >= columns.size() || columns[next] != s.column || xs[next] != s.x) {
      term = -1;
      return false;
    }
    s.y = ys[next];
    s.undefined = undefined[next] != 0;
    ++next;
    return true;
  }
};

}  // namespace kv
