/*
 * Provides two graph commands that open a window over the graph, hiding the demonstration panels
 * meanwhile and showing them again afterwards. The window for fetching a function is supplied from
 * elsewhere through RegisterGetFunctionWindow, and until then its command does nothing.
 */
#include "objects2d/object_operation_commands.h"

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "demos/demo_panels.h"
#include "graph2d/Unit2.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/Unit175.h"
#include "objects2d/object_state.h"

namespace kv {

namespace object_operation_commands_detail {

// A static inside the function exists from the first call on, so registration works whatever the
// order of initialisation. The second static makes EnrolTable run just once.
std::function<QWidget*()>& GetFunctionWindow() {
  static std::function<QWidget*()> create;
  [[maybe_unused]] static const bool enrolled = EnrolTable(create);
  return create;
}

// Demonstrations whose panel "Get function" puts aside.
bool FunctionDemo() { return DemoNumber == 44 || DemoNumber == 49 || DemoNumber == 72; }

}  // namespace object_operation_commands_detail

using namespace object_operation_commands_detail;

void RegisterGetFunctionWindow(std::function<QWidget*()> create) { GetFunctionWindow() = std::move(create); }

void Button3Click(QObject* /*sender*/) {
  const bool shown = ShowDemoPanels(false);
  // Cleared before the form opens, so that a cancel left over from an earlier dialog does not
  // suppress MausOperation.
  DialogCancelled = 0;
  CreateFormOnce(Form175);
  ShowForm(Form175, 1);
  if (!DialogCancelled) MausOperation(nullptr);
  if (shown) ShowDemoPanels(true);
}

void M_FunktionholenClick(QObject* /*sender*/) {
  const std::function<QWidget*()> create = GetFunctionWindow();
  if (!create) return;
  // The panels are touched only in the listed demonstrations, and shown again only if the hiding
  // call returned true.
  const bool shown = FunctionDemo() && ShowDemoPanels(false);
  // Stays set until the caption and the graph are refreshed, then goes to 0 whatever it was
  // before.
  DemoActive = 1;
  ShowForm(create(), 1);
  if (GraphSteps().UpdateGraphCaption) GraphSteps().UpdateGraphCaption();
  if (Form2) Form2->RepaintGraph();
  DemoActive = 0;
  if (shown) ShowDemoPanels(true);
}

void InstallObjectOperationCommands() {
  RegisterGraphCommand("Button3Click", Button3Click);
  RegisterGraphCommand("M_FunktionholenClick", M_FunktionholenClick, [] { return bool(GetFunctionWindow()); });
}

}  // namespace kv
