// What the tool windows register with the main window's command table.
#pragma once

namespace kv {

// Registers the tool windows whose commands the main window runs.
void RegisterToolsCommands();

}  // namespace kv
