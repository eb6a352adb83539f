#include "graph2d/graph_modules.h"

#include "graph2d/graph_commands.h"

namespace kv {

void InstallGraphWindowModules() { InstallGraphCommands(); }

}  // namespace kv
