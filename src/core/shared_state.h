// The program-wide state that windows hand to each other lives in the headers of the modules that
// own it; each such module registers a reset here, so tests can start from the start values.
#pragma once

#include <functional>

namespace kv {

// Registers a function that puts one module's shared state back to its start values.
// Returns true so it can initialise a namespace-scope flag.
bool RegisterStateReset(std::function<void()> reset);

// Runs every registered reset.
void ResetSharedState();

}  // namespace kv
