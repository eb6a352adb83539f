// Puts the graph window's own commands, painters and tables in place; called once at start-up.
#pragma once

namespace kv {

void InstallGraphWindowModules();
// Registers the scaling and pick range dialogs with the graph window.
void InstallGraphSettingsDialogs();

}  // namespace kv
