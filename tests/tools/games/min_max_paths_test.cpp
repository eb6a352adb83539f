#include "tools/games/min_max_paths.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace kv {
namespace {

TEST(MinMaxPaths, EveryPathIsWalked) {
  struct Case {
    int grid;
    long long paths;
  };
  for (const Case& c : {Case{5, 19}, Case{7, 141}, Case{9, 1107}, Case{11, 8953}, Case{13, 73789},
                        Case{15, 616227}})
    EXPECT_EQ(CountMinMaxPaths(c.grid), c.paths) << c.grid;
}

TEST(MinMaxPaths, TheFieldIsADiamondBetweenStartAndEnd) {
  QRandomGenerator random(3);
  const MinMaxField field = MakeMinMaxField(12, [&random] { return int(random.bounded(1, 25)); });
  ASSERT_EQ(field.gridSize, 13);
  const int m = 7;
  EXPECT_EQ(field.At(1, m), 999);
  EXPECT_EQ(field.At(13, m), 999);
  int cells = 0;
  for (int x = 0; x <= 14; ++x)
    for (int y = 0; y <= 14; ++y) {
      const int v = field.At(x, y);
      if (v != 0 && v != 999) {
        ++cells;
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 24);
      }
    }
  // Columns of 1, 3, ... 13, ... 3, 1 cells, less the two ends.
  EXPECT_EQ(cells, 2 * (1 + 3 + 5 + 7 + 9 + 11) + 13 - 2);
  EXPECT_EQ(field.At(2, m - 2), 0);
  EXPECT_NE(field.At(7, 1), 0);
  EXPECT_EQ(field.At(0, m), 0);
}

TEST(MinMaxPaths, LargestAndSmallestSums) {
  // 5 x 5: the middle cells (2,3), (3,3), (4,3) are 10, the others 1, except (3,1) with 30.
  MinMaxField field = MakeMinMaxField(5, [] { return 1; });
  field.Set(2, 3, 10);
  field.Set(3, 3, 10);
  field.Set(4, 3, 10);
  field.Set(3, 1, 30);
  MinMaxWalk walk(field);
  walk.Run();
  EXPECT_EQ(walk.TriedPaths(), 19);
  EXPECT_FALSE(MinMaxWalk(field).MinPathSet());
  EXPECT_EQ(walk.MaxPath(), QList<int>({999, 1, 30, 1, 999, 32}));
  EXPECT_EQ(walk.MinPath(), QList<int>({999, 1, 1, 1, 999, 3}));
  EXPECT_EQ(MinMaxPathText(walk.MaxPath(), 5), " 1 30 1 (Sum = 32)");
}

TEST(MinMaxPaths, EqualSumsKeepThePathFoundFirst) {
  const MinMaxField field = MakeMinMaxField(7, [] { return 5; });
  MinMaxWalk walk(field);
  QList<int> first;
  walk.Run([&](const MinMaxWalk::Visit& v) {
    if (v.pathCompleted && first.isEmpty()) first = walk.MaxPath();
    return true;
  });
  EXPECT_EQ(walk.MaxPath(), first);
  EXPECT_EQ(walk.MinPath(), first);
  EXPECT_TRUE(walk.MinPathSet());
}

TEST(MinMaxPaths, VisitsEnterAndLeaveInTheSearchOrder) {
  const MinMaxField field = MakeMinMaxField(5, [] { return 2; });
  MinMaxWalk walk(field);
  const MinMaxWalk::Visit start = walk.Step();
  EXPECT_TRUE(start.entered);
  EXPECT_EQ(start.x, 1);
  EXPECT_EQ(start.y, 3);
  const MinMaxWalk::Visit up = walk.Step();  // row above first
  EXPECT_EQ(up.x, 2);
  EXPECT_EQ(up.y, 2);
  int enters = 2, leaves = 0;
  while (!walk.Finished()) (walk.Step().entered ? enters : leaves)++;
  EXPECT_EQ(enters, leaves);
}

TEST(MinMaxPaths, CellTexts) {
  EXPECT_EQ(MinMaxCellText(5), "05");
  EXPECT_EQ(MinMaxCellText(24), "24");
  EXPECT_EQ(MinMaxCellText(0), "00");
  EXPECT_EQ(MinMaxCellText(999), "999");
}

}  // namespace
}  // namespace kv
