/*
 * Computes the values, names, list texts and branch lines of a tree of two-outcome steps, without
 * keeping any state. Nodes are numbered from the left, so node i has the children 2i (red) and 2i
 * + 1 (green), and the bits of an index spell its path.
 */
#include "stochastics/extras/path_tree.h"

#include <cmath>

#include "core/number_text.h"

namespace kv {

std::array<std::vector<double>, kPathLevels> PathProbabilities(double p) {
  std::array<std::vector<double>, kPathLevels> levels;
  levels[0] = {p, 1.0 - p};
  for (int l = 1; l < kPathLevels; ++l)
    for (double parent : levels[std::size_t(l - 1)]) {
      // Appending red before green keeps that numbering. For p = 0.3 the second level is 0.09,
      // 0.21, 0.21, 0.49.
      levels[std::size_t(l)].push_back(parent * p);
      levels[std::size_t(l)].push_back(parent * (1.0 - p));
    }
  return levels;
}

QString PathName(int level, int index, bool dashed) {
  QString name;
  for (int step = level - 1; step >= 0; --step) {
    if (dashed && !name.isEmpty()) name += u'-';
    // The highest bit is the first step: level 3, index 5 is binary 101 and gives "g-r-g".
    name += ((index >> step) & 1) ? u'g' : u'r';
  }
  return name;
}

QStringList PathListLines(double p, int depth) {
  const auto levels = PathProbabilities(p);
  const std::vector<double>& values = levels[std::size_t(depth - 1)];
  QStringList lines;
  QStringList entries;
  for (int i = 0; i < int(values.size()); ++i) {
    entries << PathName(depth, i, false) + QStringLiteral(": ") + ResultNumberOrSignificantText(values[std::size_t(i)]);
    // The second condition flushes a row of fewer than four, as at depth 1 with its two entries.
    if (entries.size() == 4 || i + 1 == int(values.size())) {
      lines << entries.join(u'\t');
      entries.clear();
    }
  }
  return lines;
}

std::vector<PathTreeLine> PathTreeLines(int depth, int W, int H, int L) {
  const double x = W / 44.0;
  const auto r = [](double v) { return int(std::lround(v)); };
  std::vector<PathTreeLine> lines;
  const auto add = [&](double x1, double y1, double x2, double y2, bool red) {
    lines.push_back({QLine(r(x1), r(y1), r(x2), r(y2)), red});
  };
  // The deepest level comes first and in node order: PlaceDeepestLevel takes line i as the branch
  // of node i and its first point as the lower end.
  if (depth >= 4)
    for (int i = 0; i < 8; ++i) {
      add((5 * i + 1) * x + L + 10, H - 45, (5 * i + 3) * x + L, H - 85, true);
      add((5 * i + 5) * x + L - 10, H - 45, (5 * i + 3) * x + L, H - 85, false);
    }
  if (depth >= 3)
    for (int i = 0; i < 4; ++i) {
      add((10 * i + 2) * x + L + 25, H - 105, (10 * i + 6) * x + L - 5, H - 145, true);
      add((10 * i + 10) * x + L - 35, H - 105, (10 * i + 6) * x + L - 5, H - 145, false);
    }
  // For W = 704 and L = 8, x is 16, the four places are 97, 257, 417 and 577, and their midpoints
  // u and v are 177 and 497.
  const int x1 = r(4 * x + L + 25), x2 = r(14 * x + L + 25), x3 = r(24 * x + L + 25), x4 = r(34 * x + L + 25);
  const int u = r((x1 + x2) / 2.0), v = r((x3 + x4) / 2.0);
  if (depth >= 2) {
    // Unlike the other levels, these lines start at their upper end and list both red branches
    // before the green ones.
    add(u, H - 205, x1, H - 165, true);
    add(v, H - 205, x3, H - 165, true);
    add(u, H - 205, x2, H - 165, false);
    add(v, H - 205, x4, H - 165, false);
  }
  add(u, H - 225, r(W / 2.0), H - 265, true);
  add(v, H - 225, r(W / 2.0), H - 265, false);
  return lines;
}

}  // namespace kv
