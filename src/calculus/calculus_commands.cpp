#include "calculus/calculus_commands.h"

namespace kv {

// Each calculus window adds its registration here when it is built.
void RegisterCalculusWindows() {}

}  // namespace kv
