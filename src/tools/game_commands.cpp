#include "tools/game_commands.h"

#include "shell/topic_commands.h"

namespace kv {

void RegisterGameCommands() {}

}  // namespace kv
