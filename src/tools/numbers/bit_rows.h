// The number a row of eight bit cells shows, the first cell the highest bit.
#pragma once

#include <array>

#include "frames/number_window_frame.h"

namespace kv {

int BitRowValue(const std::array<BitCell*, 8>& row);

}  // namespace kv
