#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "objects2d/grips.h"
#include "objects2d/Unit249.h"
#include "objects2d/figure_dialogs.h"
#include "objects2d/object_dialog_protocol.h"
#include "objects2d/object_files.h"
#include "objects2d/object_kinds.h"
#include "objects2d/mouse_modes.h"
#include "objects2d/object_pass.h"
#include "objects2d/object_popup.h"
#include "objects2d/picker_commands.h"
#include "objects2d/popup_operations.h"

namespace kv {

void InstallObjectModules() {
  InstallObjectKinds();
  InstallObjectFileCommands();
  InstallObjectDialogs();
  InstallFigureDialogs();
  InstallCirclePartDialogs();
  InstallSeriesDialogs();
  InstallPopupOperations();
  InstallObjectPopup();
  InstallObjectToolbox();
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
  GraphSteps().UpdateGripScreenCoords = [] { RefreshAllGrips(); };
  GraphSteps().DrawPickers = [] { DrawPickers(); };
  InstallPickerCommands();
  InstallMouseModes();
}

}  // namespace kv
