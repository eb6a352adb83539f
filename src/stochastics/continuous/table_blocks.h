// The table runs of the continuous distribution windows, computed in blocks of rows.
#pragma once

#include <functional>

namespace kv {

// Computes rows 0 to count - 1 with `addRow`. A block ends after 50 ms, or after `hookedRows` rows when
// that is above 0 (a test drives the run); then `showBlock` shows it and `step` lets pending events run.
// False when `step` says the run was stopped.
bool RunTableBlocks(long long count, int hookedRows, const std::function<void(long long row)>& addRow,
                    const std::function<void()>& showBlock, const std::function<bool()>& step);

}  // namespace kv
