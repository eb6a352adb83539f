/*
 * Adds up set bits, from 128 for the first cell to 1.
 */
#include "tools/numbers/bit_rows.h"

namespace kv {

int BitRowValue(const std::array<BitCell*, 8>& row) {
  int value = 0;
  for (int k = 0; k < 8; ++k) value += row[std::size_t(k)]->Value() ? 1 << (7 - k) : 0;
  return value;
}

}  // namespace kv
