#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "objects2d/object_files.h"
#include "objects2d/object_kinds.h"
#include "objects2d/measuring.h"
#include "objects2d/object_pass.h"
#include "objects2d/object_visibility_commands.h"

namespace kv {

void InstallObjectModules() {
  InstallObjectKinds();
  InstallObjectFileCommands();
  InstallObjectVisibilityCommands();
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
  InstallMeasuringCommands();  // after the painter: it keeps the measuring marks on its layer
}

}  // namespace kv
