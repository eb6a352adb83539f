#include "tools/games/min_max_paths.h"

#include "core/number_text.h"

namespace kv {

int MinMaxField::At(int x, int y) const {
  const int side = gridSize + 2;
  if (x < 0 || y < 0 || x >= side || y >= side) return 0;
  return cells[x * side + y];
}

void MinMaxField::Set(int x, int y, int value) {
  const int side = gridSize + 2;
  if (x < 0 || y < 0 || x >= side || y >= side) return;
  cells[x * side + y] = value;
}

MinMaxField MakeMinMaxField(int gridSize, const std::function<int()>& draw) {
  MinMaxField field;
  field.gridSize = gridSize % 2 == 0 ? gridSize + 1 : gridSize;
  const int g = field.gridSize;
  field.cells = QList<int>((g + 2) * (g + 2), 0);
  const int m = field.Middle();
  for (int x = 1; x <= g; ++x) {
    const int first = x <= m ? m - (x - 1) : x - m + 1;
    const int last = x <= m ? m + (x - 1) : g + m - x;
    for (int y = first; y <= last; ++y) field.Set(x, y, draw());
  }
  field.Set(1, m, kMinMaxEndValue);
  field.Set(g, m, kMinMaxEndValue);
  return field;
}

QString MinMaxCellText(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

MinMaxWalk::MinMaxWalk(const MinMaxField& field)
    : field_(field),
      path_(field.gridSize + 1, 0),
      max_(field.gridSize + 1, 0),
      min_(field.gridSize + 1, kMinMaxEndValue) {
  stack_ << Frame{1, field.Middle(), 0};
}

MinMaxWalk::Visit MinMaxWalk::Step() {
  Visit visit;
  if (stack_.isEmpty()) return visit;
  const int g = field_.gridSize;
  if (!started_) {
    started_ = true;
    path_[0] = field_.At(1, field_.Middle());
    return {true, 1, field_.Middle()};
  }
  Frame& top = stack_.last();
  while (top.x < g && top.next < 3) {
    const int y = top.y - 1 + top.next;
    ++top.next;
    if (field_.At(top.x + 1, y) >= 1) {
      const int x = top.x + 1;
      stack_ << Frame{x, y, 0};
      path_[x - 1] = field_.At(x, y);
      return {true, x, y};
    }
  }
  visit.x = top.x;
  visit.y = top.y;
  stack_.removeLast();
  if (visit.x == g) {
    visit.pathCompleted = true;
    ++tried_;
    int sum = 0;
    for (int k = 1; k <= g - 2; ++k) sum += path_[k];
    path_[g] = sum;
    if (sum > max_[g]) {
      max_ = path_;
      visit.bestChanged = true;
    }
    if (sum < min_[g]) {
      min_ = path_;
      visit.bestChanged = true;
    }
  }
  return visit;
}

void MinMaxWalk::Run(const std::function<bool(const Visit&)>& afterLeave) {
  while (!Finished()) {
    const Visit visit = Step();
    if (!visit.entered && afterLeave && !afterLeave(visit)) return;
  }
}

QString MinMaxPathText(const QList<int>& path, int gridSize) {
  QString text;
  for (int k = 1; k <= gridSize - 2 && k < path.size(); ++k) text += u' ' + IntegerText(path[k]);
  return text + QStringLiteral(" (Sum = %1)").arg(path.value(gridSize));
}

long long CountMinMaxPaths(int gridSize) {
  const MinMaxField field = MakeMinMaxField(gridSize, [] { return 1; });
  MinMaxWalk walk(field);
  walk.Run();
  return walk.TriedPaths();
}

}  // namespace kv
