/*
 * Runs the commands that open a window on the objects and refreshes the graph afterwards. Most
 * follow one pattern: hide the demonstration panels, clear the result flags, show the window, then
 * act on the flags it left, and show the panels again only if they were hidden here. The mode
 * flags set for a window are cleared again once it returns. Two windows are known only through
 * registered creators, and their commands are available only while a creator is set.
 */
#include "objects2d/operations/object_operation_commands.h"

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_options_dialog.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/object_undo.h"
#include "objects2d/operations/object_visibility_commands.h"

namespace kv {

namespace object_operation_commands_detail {

// Holds an empty function until a creator is registered. The empty state is what the availability
// test of "M_FunktionholenClick" looks for.
std::function<QWidget*()>& GetFunctionWindow() {
  static std::function<QWidget*()> create;
  [[maybe_unused]] static const bool enrolled = EnrolTable(create);
  return create;
}

std::function<QWidget*()>& ListingWindow() {
  static std::function<QWidget*()> create;
  [[maybe_unused]] static const bool enrolled = EnrolTable(create);
  return create;
}

// "Properties of last created object" opens the dialog of the last object's kind once it has one.
bool LastObjectHasDialog() {
  // An empty construction counts as available; Button19Click then returns without doing anything.
  if (ObjectList.isEmpty()) return true;
  Kind kind;
  // kind has no value until KindOfCode succeeds, so the order of the two tests matters.
  return KindOfCode(KeyKindCode(ObjectList.last()), &kind) && ObjectDialogRegistered(kind);
}

// Demonstrations whose panel "Get function" puts aside.
bool FunctionDemo() { return CurrentDemonstrationHas(&DemonstrationRecord::setsFunctionsAside); }

}  // namespace object_operation_commands_detail

using namespace object_operation_commands_detail;

// A later registration replaces the earlier one, and an empty function makes the command
// unavailable again.
void RegisterGetFunctionWindow(std::function<QWidget*()> create) { GetFunctionWindow() = std::move(create); }

void RegisterPropertiesListingWindow(std::function<QWidget*()> create) { ListingWindow() = std::move(create); }

void Button17Click(QObject* /*sender*/) {
  // Works on a copy, so a new registration while the window is open cannot destroy the function in
  // use.
  const std::function<QWidget*()> create = ListingWindow();
  if (!create) return;
  const bool shown = ShowDemoPanels(false);
  // The flags are cleared before the window opens, so that values left by an earlier dialog are
  // not taken for its result.
  ObjectDialogAccepted = 0;
  PropertiesMode = 1;
  DialogCancelled = 0;
  ShowForm(create(), 1);
  if (!DialogCancelled) {
    // An accepted object dialog disables the undo command. Without one, only the picture is
    // refreshed.
    if (ObjectDialogAccepted) EnableCommandPair("Btn_letzte_OP", "M_Letzte_OP", false);
    UpdateGripScreenCoords();
    MausOperation(nullptr);
  }
  PropertiesMode = 0;
  if (shown) ShowDemoPanels(true);
}

void Button19Click(QObject* /*sender*/) {
  // Over an empty construction there is no last object to open.
  if (ObjectList.isEmpty()) return;
  OpenObjectDialogForEdit(ObjectList.last(), EditCaller::GraphWindow);
}

void M_OperationenClick(QObject* /*sender*/) {
  const bool shown = ShowDemoPanels(false);
  DialogCancelled = 0;
  // TForm168::FillOperationList lists objects only while PropertiesMode or ListHideMode is set, so
  // this has to come before the window is created.
  PropertiesMode = 1;
  TransformationDone = 0;
  CreateFormOnce(Form168);
  ShowForm(Form168, 1);
  // Undo is offered only if a transformation was carried out and the window was not left with
  // Cancel, which sets DialogCancelled.
  if (!DialogCancelled && TransformationDone) {
    EnableCommandPair("Btn_letzte_OP", "M_Letzte_OP", true);
    SetMappedObjectCommands();
    UpdateGripScreenCoords();
    MausOperation(nullptr);
  }
  PropertiesMode = 0;
  if (shown) ShowDemoPanels(true);
}

void Btn_letzte_OPClick(QObject* /*sender*/) {
  UndoLastOperation();
  if (GraphSteps().UpdateObjectCommands) {
    // Passes the position of the last object: 2 for three objects, -1 for an empty construction.
    GraphSteps().UpdateObjectCommands(ObjectCount() - 1);
  } else {
    UpdateGripScreenCoords();
    MausOperation(nullptr);
  }
  ObjektHolenDeaktivieren();
  SetMappedObjectCommands();
}

void Button3Click(QObject* /*sender*/) {
  const bool shown = ShowDemoPanels(false);
  DialogCancelled = 0;
  CreateFormOnce(Form175);
  ShowForm(Form175, 1);
  if (!DialogCancelled) MausOperation(nullptr);
  if (shown) ShowDemoPanels(true);
}

void M_FunktionholenClick(QObject* /*sender*/) {
  const std::function<QWidget*()> create = GetFunctionWindow();
  if (!create) return;
  // The panels are hidden only in demonstrations that set functions aside. Otherwise the second
  // call is skipped and shown stays false, so nothing is shown again at the end.
  const bool shown = FunctionDemo() && ShowDemoPanels(false);
  DemoActive = 1;
  ShowForm(create(), 1);
  // Caption and graph are refreshed however the window was left; DialogCancelled is not asked
  // here.
  if (GraphSteps().UpdateGraphCaption) GraphSteps().UpdateGraphCaption();
  if (Form2) Form2->RepaintGraph();
  DemoActive = 0;
  if (shown) ShowDemoPanels(true);
}

void InstallObjectOperationCommands() {
  RegisterGraphCommand("Button17Click", Button17Click, [] { return bool(ListingWindow()); });
  RegisterGraphCommand("Button19Click", Button19Click, LastObjectHasDialog);
  RegisterGraphCommand("M_OperationenClick", M_OperationenClick);
  RegisterGraphCommand("Btn_letzte_OPClick", Btn_letzte_OPClick);
  RegisterGraphCommand("Button3Click", Button3Click);
  RegisterGraphCommand("M_FunktionholenClick", M_FunktionholenClick, [] { return bool(GetFunctionWindow()); });
}

}  // namespace kv
