#include "tools/tools_commands.h"

#include "tools/game_commands.h"

namespace kv {

void RegisterToolsCommands() { RegisterGameCommands(); }

}  // namespace kv
