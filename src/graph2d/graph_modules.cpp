#include "graph2d/graph_modules.h"

#include "graph2d/graph_commands.h"
#include "graph2d/graph_picture_commands.h"

namespace kv {

void InstallGraphWindowModules() {
  InstallGraphCommands();
  InstallGraphPictureCommands();
}

}  // namespace kv
