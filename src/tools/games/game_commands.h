// The game windows' registrations with the main window's command table.
#pragma once

#include "tools/tools_commands.h"

namespace kv {

// Registers the windows of Tangram, Puzzle 15, the Towers of Hanoi, the checker board, Chinese
// solitaire and the Min-Max paths.
void RegisterGameCommands(const ToolWindowRegistrar& registerWindow);

}  // namespace kv
