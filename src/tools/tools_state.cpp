/*
 * Defines the two drill modes and zeroes both whenever the registered state reset runs.
 */
#include "tools/tools_state.h"

#include "core/shared_state.h"

namespace kv {

quint8 WrittenAdditionMode = 0;
quint8 WrittenSubtractionMode = 0;

namespace {

[[maybe_unused]] const bool toolsStateResetRegistered = RegisterStateReset([] {
  WrittenAdditionMode = 0;
  WrittenSubtractionMode = 0;
});

}  // namespace

}  // namespace kv
