#include "core/shared_state.h"

#include <vector>

namespace kv {

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetSharedState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace kv
