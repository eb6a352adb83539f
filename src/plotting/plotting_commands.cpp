#include "plotting/plotting_commands.h"

#include <QFileInfo>
#include <QListWidget>
#include <functional>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "plotting/curve_families_window.h"
#include "plotting/formula_library_dialog.h"
#include "plotting/fourier_series_window.h"
#include "plotting/functions_window.h"
#include "plotting/harmonic_synthesis_window.h"
#include "plotting/piecewise_functions_window.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/two_functions_window.h"
#include "plotting/value_tables_window.h"
#include "reports/formula_list_report.h"

namespace kv {

void LoadExampleObjectFile() {
  if (!ExampleRunning) return;
  const std::function<void()> clear = GraphSteps().ClearAllObjects;
  if (clear) clear();
  if (!ExampleWithObjects) return;
  bool loaded = true;
  bool read = false;  // the reader ran: a failure may have left part of the file in the store
  try {
    if (ExampleObjectFileNo == 1) {
      const QString path = DataPath(QStringLiteral("Graphics/Example4.obo"));
      if (QFileInfo::exists(path)) {
        const std::function<bool(const QString&)> load = GraphSteps().LoadObjectFileOrReport;
        read = bool(load);
        loaded = load && load(path);
        if (loaded) LoadedObjectFile = QStringLiteral("Example4.obo");
      } else {
        loaded = false;
        ShowCatalogMessage(199, {QString()}, MsgError);
      }
    }
    if (loaded) {
      const int count = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
      // The grips and the picture follow with the window's first paint.
      ObjectFileLoading = 1;
      if (const std::function<void(int)> update = GraphSteps().UpdateObjectCommands) update(count - 1);
      ObjectFileLoading = 0;
    }
  } catch (...) {
    ObjectFileLoading = 0;
    loaded = false;
    read = true;
  }
  if (!loaded && read && clear) clear();  // the store is empty rather than half loaded
}

void RegisterPlottingCommands() {
  RegisterGraphTopicForm(kFunctionsWindow.windowClass, Form1);
  RegisterFormulaListRefill(kFunctionsWindow.ClassName(), [] { return FormulaLetterTest{true, QStringLiteral("KWY")}; });
  RegisterSavedFormulaListMode(
      kFormulasIPrintMode, []() -> const QListWidget* { return Form1 ? Form1->Lb_Formeln : nullptr; },
      ExplicitFormulaListTitle);
  SetPointInscriptionSource([](int point) { return point == 2 ? PointText2 : PointText1; });
  SetFunctionPointCoords(&PointCoords);
  GraphSteps().LoadExampleObjectFile = LoadExampleObjectFile;
  RegisterFunctionsIRows();
  RegisterFunctionsIIWindow();
  RegisterCurveFamilyWindow();
  RegisterPiecewiseWindow();
  RegisterFourierWindow();
  RegisterSynthesisWindow();
  RegisterTangentWindow();
  RegisterValueTableWindow();
  RegisterFormulaPicker();
}

}  // namespace kv
