/*
 * Runs the install functions of the 2D object modules in one fixed sequence and connects the
 * object pass, the grips and the pickers to the graph window. Control returns here only through
 * the registered functions, which are called later and not during installation.
 */
#include "objects2d/object_modules.h"

#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "objects2d/analysis/numerical_analysis_view.h"
#include "objects2d/analysis/object_groups_window.h"
#include "objects2d/dialogs/figure_dialogs.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/files/object_files.h"
#include "objects2d/listing/visible_objects_window.h"
#include "objects2d/measure_points_dialog.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/mouse/grip_drag.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/mouse/measuring.h"
#include "objects2d/mouse/mouse_modes.h"
#include "objects2d/mouse/object_trap.h"
#include "objects2d/mouse/picker_commands.h"
#include "objects2d/object_pass.h"
#include "objects2d/objects_panel.h"
#include "objects2d/operations/block_commands.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects2d/operations/object_popup.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "objects2d/operations/popup_operations.h"
#include "objects2d/transformations/transformation_modules.h"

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
  InstallTransformationWindows();
  InstallObjectListing();
  InstallObjectAnalysis();
  InstallGroupWindows();
  // Hands over a function to be called later; nothing is drawn at this point.
  RegisterObjectPass([] { RunObjectPass(); });
  InstallDemonstrationPainter();
  InstallMeasuringCommands();  // after the painter: it keeps the measuring marks on its layer
  InstallMeasurePointsDialog();
  // GraphSteps holds one function per step, so this assignment replaces whatever was set before.
  // The lambda captures nothing and therefore has no lifetime to watch; the same goes for
  // DrawPickers below.
  GraphSteps().UpdateGripScreenCoords = [] { RefreshAllGrips(); };
  GraphSteps().DrawPickers = [] { DrawPickers(); };
  InstallPickerCommands();
  InstallMouseModes();
}

}  // namespace kv
