// Registers the tool windows (src/tools) with the main window's commands and binds the flags the
// commands set before they open one.
#pragma once

namespace kv {

void RegisterToolsCommands();

}  // namespace kv
