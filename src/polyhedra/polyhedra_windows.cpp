#include "polyhedra/polyhedra_windows.h"

#include "core/install_once.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "polyhedra/archimedean_solids_window.h"
#include "polyhedra/polyhedron_scene.h"
#include "polyhedra/space_lattice_window.h"
#include "polyhedra/special_polyhedra_window.h"
#include "reports/point_table_report.h"

namespace kv {

namespace {

template <class T>
PolyhedronWindowFactory PolyhedronFactory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterPolyhedronWindows(const PolyhedronWindowRegistration& topicRegistration) {
  if (topicRegistration) {
    topicRegistration(kArchimedeanSolidsWindow.ClassName(), PolyhedronFactory(Form314));
    topicRegistration(kSpecialPolyhedraWindow.ClassName(), PolyhedronFactory(Form315));
    topicRegistration(kSpaceLatticeWindow.ClassName(), PolyhedronFactory(Form318));
  }
  RegisterGraphTopicForm(kArchimedeanSolidsWindow.ClassName(), Form314);
  RegisterGraphTopicForm(kSpecialPolyhedraWindow.ClassName(), Form315);
  RegisterGraphTopicForm(kSpaceLatticeWindow.ClassName(), Form318);
  RegisterPointTableReports();
  // The scene's rows go in once, however often the program's start runs.
  if (FirstRowsInstall(QStringLiteral("polyhedron scenes"))) InstallPolyhedronScenes();
}

}  // namespace kv
