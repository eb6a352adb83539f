#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "objects2d/block_commands.h"
#include "objects2d/object_dialog_protocol.h"
#include "objects2d/object_files.h"
#include "objects2d/object_operation_commands.h"
#include "objects2d/object_kinds.h"
#include "objects2d/object_pass.h"

namespace kv {

void InstallObjectModules() {
  InstallObjectKinds();
  InstallObjectFileCommands();
  InstallObjectDialogs();
  InstallBlockCommands();
  InstallObjectOperationCommands();
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
}

}  // namespace kv
