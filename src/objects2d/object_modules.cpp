#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "objects2d/grip_drag.h"
#include "objects2d/grips.h"
#include "objects2d/object_files.h"
#include "objects2d/object_kinds.h"
#include "objects2d/mouse_modes.h"
#include "objects2d/object_pass.h"
#include "objects2d/object_trap.h"
#include "objects2d/picker_commands.h"

namespace kv {

void InstallObjectModules() {
  InstallObjectKinds();
  InstallObjectFileCommands();
  InstallObjectTrapCommands();
  InstallGripDragSteps();
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
  GraphSteps().UpdateGripScreenCoords = [] { RefreshAllGrips(); };
  GraphSteps().DrawPickers = [] { DrawPickers(); };
  InstallPickerCommands();
  InstallMouseModes();
}

}  // namespace kv
