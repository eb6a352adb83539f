#include "core/rect_set.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace kv {
namespace {

// Insertions, removals and clears in a random order, of rectangles crowded into few slots: the set holds
// what an ordered set of the same rectangles holds, through its growth and the moves a removal makes.
TEST(RectSetTest, HoldsWhatAnOrderedSetHolds) {
  const auto key = [](const QRect& r) { return std::make_tuple(r.left(), r.top(), r.right(), r.bottom()); };
  std::set<std::tuple<int, int, int, int>> reference;
  RectSet set;
  quint32 seed = 7;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(n));
  };
  for (int step = 0; step < 40000; ++step) {
    const QRect r(next(12) - 6, next(9), 1 + next(5), 1 + next(4));
    const int what = next(100);
    if (what < 55) {
      EXPECT_EQ(set.Insert(r), reference.insert(key(r)).second) << step;
    } else if (what < 95) {
      EXPECT_EQ(set.Remove(r), reference.erase(key(r)) == 1) << step;
    } else if (what == 99 && next(20) == 0) {
      set.Clear();
      reference.clear();
    }
    ASSERT_EQ(set.Size(), qsizetype(reference.size())) << step;
    const QRect probe(next(12) - 6, next(9), 1 + next(5), 1 + next(4));
    EXPECT_EQ(set.Contains(probe), reference.count(key(probe)) == 1) << step;
  }
  for (const auto& [x1, y1, x2, y2] : reference) EXPECT_TRUE(set.Contains(QRect(QPoint(x1, y1), QPoint(x2, y2))));
}

// A set cleared more often than its slots can tell clears apart by themselves, as a picture repainted
// for hours clears its cells: after each clear it holds only what was inserted since.
TEST(RectSetTest, HoldsOnlyWhatCameSinceTheLastOfManyClears) {
  RectSet set;
  for (int round = 0; round < 1000; ++round) {
    for (int k = 0; k < 40; ++k) ASSERT_TRUE(set.Insert(QRect(k, round % 7, 3, 2))) << round << " " << k;
    ASSERT_FALSE(set.Insert(QRect(round % 40, round % 7, 3, 2))) << round;
    ASSERT_FALSE(set.Contains(QRect(0, (round + 1) % 7, 3, 2))) << round;  // a row of earlier rounds
    ASSERT_TRUE(set.Remove(QRect(round % 40, round % 7, 3, 2))) << round;
    ASSERT_EQ(set.Size(), 39) << round;
    set.Clear();
    ASSERT_EQ(set.Size(), 0);
    ASSERT_FALSE(set.Contains(QRect(1, round % 7, 3, 2))) << round;
  }
}

TEST(RectSetTest, AnEmptyRectangleIsNeverHeld) {
  RectSet set;
  EXPECT_FALSE(set.Insert(QRect()));
  EXPECT_FALSE(set.Insert(QRect(5, 5, 0, 3)));
  EXPECT_FALSE(set.Contains(QRect()));
  EXPECT_TRUE(set.Insert(QRect(0, 0, 1, 1)));
  EXPECT_FALSE(set.Remove(QRect()));
  EXPECT_EQ(set.Size(), 1);
  set.Clear();
  EXPECT_FALSE(set.Contains(QRect(0, 0, 1, 1)));
  EXPECT_TRUE(set.Insert(QRect(0, 0, 1, 1)));
}

}  // namespace
}  // namespace kv
