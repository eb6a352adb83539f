// The table runs of the continuous distribution windows in blocks of rows.
#include "stochastics/continuous/table_blocks.h"

#include <QElapsedTimer>

namespace kv {

namespace {

constexpr qint64 kBlockMilliseconds = 50;

}  // namespace

bool RunTableBlocks(long long count, int hookedRows, const std::function<void(long long row)>& addRow,
                    const std::function<void()>& showBlock, const std::function<bool()>& step) {
  QElapsedTimer block;
  long long next = 0;
  while (next < count) {
    block.start();
    int rows = 0;
    while (next < count) {
      addRow(next++);
      ++rows;
      if (hookedRows > 0 ? rows >= hookedRows : block.elapsed() >= kBlockMilliseconds) break;
    }
    showBlock();
    if (!step()) return false;
  }
  return true;
}

}  // namespace kv
