#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "objects2d/block_commands.h"
#include "objects2d/figure_dialogs.h"
#include "objects2d/grip_drag.h"
#include "objects2d/grips.h"
#include "objects2d/measuring.h"
#include "objects2d/mouse_modes.h"
#include "objects2d/object_dialog_protocol.h"
#include "objects2d/object_files.h"
#include "objects2d/object_kinds.h"
#include "objects2d/object_operation_commands.h"
#include "objects2d/object_pass.h"
#include "objects2d/object_popup.h"
#include "objects2d/object_trap.h"
#include "objects2d/object_visibility_commands.h"
#include "objects2d/picker_commands.h"
#include "objects2d/popup_operations.h"
#include "objects2d/Unit157.h"
#include "objects2d/Unit249.h"

namespace kv {

void InstallObjectModules() {
  InstallObjectKinds();
  InstallObjectFileCommands();
  InstallObjectVisibilityCommands();
  InstallObjectTrapCommands();
  InstallGripDragSteps();
  InstallObjectDialogs();
  InstallFigureDialogs();
  InstallCirclePartDialogs();
  InstallSeriesDialogs();
  InstallPopupOperations();
  InstallObjectPopup();
  InstallObjectToolbox();
  InstallBlockCommands();
  InstallObjectOperationCommands();
  InstallObjectListing();
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
  InstallMeasuringCommands();  // after the painter: it keeps the measuring marks on its layer
  GraphSteps().UpdateGripScreenCoords = [] { RefreshAllGrips(); };
  GraphSteps().DrawPickers = [] { DrawPickers(); };
  InstallPickerCommands();
  InstallMouseModes();
}

}  // namespace kv
