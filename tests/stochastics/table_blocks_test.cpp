// The table runs in blocks of the continuous distribution windows.
#include "stochastics/continuous/table_blocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

struct BlockRun {
  bool finished = false;
  std::vector<int> blocks;  // rows per shown block
  long long rows = 0;
  int steps = 0;
};

BlockRun RunBlocks(long long count, int hookedRows, int stopAfterSteps) {
  BlockRun run;
  int pending = 0;
  run.finished = RunTableBlocks(
      count, hookedRows,
      [&](long long row) {
        EXPECT_EQ(row, run.rows);
        ++run.rows;
        ++pending;
      },
      [&] {
        run.blocks.push_back(pending);
        pending = 0;
      },
      [&] { return ++run.steps < stopAfterSteps; });
  return run;
}

TEST(TableBlocksTest, HookedRunsShowBlocksOfTheGivenSizeAndStopWhenAsked) {
  const BlockRun whole = RunBlocks(7, 3, 100);
  EXPECT_TRUE(whole.finished);
  EXPECT_EQ(whole.blocks, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(whole.steps, 3);

  const BlockRun stopped = RunBlocks(7, 3, 2);
  EXPECT_FALSE(stopped.finished);
  EXPECT_EQ(stopped.rows, 6);
  EXPECT_EQ(stopped.blocks, (std::vector<int>{3, 3}));

  const BlockRun empty = RunBlocks(0, 3, 100);
  EXPECT_TRUE(empty.finished);
  EXPECT_TRUE(empty.blocks.empty());
  EXPECT_EQ(empty.steps, 0);
}

TEST(TableBlocksTest, TimedRunComputesEveryRowOnce) {
  const BlockRun run = RunBlocks(1000, 0, 1000000);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.rows, 1000);
  long long shown = 0;
  for (int b : run.blocks) shown += b;
  EXPECT_EQ(shown, 1000);
}

}  // namespace
}  // namespace kv
