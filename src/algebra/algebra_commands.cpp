#include "algebra/algebra_commands.h"

#include <QPointer>

#include "algebra/Unit100.h"
#include "algebra/Unit15.h"
#include "algebra/Unit16.h"
#include "algebra/Unit202.h"
#include "algebra/Unit232.h"
#include "algebra/Unit234.h"
#include "algebra/Unit33.h"
#include "algebra/Unit82.h"
#include "algebra/Unit99.h"
#include "algebra/affine_map_graph.h"
#include "algebra/equation_grid.h"
#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "reports/listing_modes.h"

namespace kv {

namespace {

template <class T>
AlgebraWindowFactory Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

}  // namespace

void RegisterAlgebraCommands(const AlgebraWindowRegistration& registerWindow) {
  if (registerWindow) {
    registerWindow(QStringLiteral("TForm33"), Factory(Form33));
    registerWindow(QStringLiteral("TForm82"), Factory(Form82));
    registerWindow(QStringLiteral("TForm15"), Factory(Form15));
    registerWindow(QStringLiteral("TForm234"), Factory(Form234));
    registerWindow(QStringLiteral("TForm202"), Factory(Form202));
    registerWindow(QStringLiteral("TForm232"), Factory(Form232));
    registerWindow(QStringLiteral("TForm99"), Factory(Form99));
  }
  RegisterGraphTopicForm(QStringLiteral("TForm99"), Form99);
  RegisterGraphTopicForm(QStringLiteral("TForm100"), Form100);
  RegisterAffineMapGraphRows();
  RegisterListingMode(EquationListingMode([] {
    const EquationGridWindow* opener = OpenEquationWindow();
    return opener ? opener->Settings().caption : QString();
  }));
  RegisterListingMode(GaussListingMode());
  RegisterListingMode(MatrixListingMode());
  RegisterListingMode(DeterminantListingMode());
}

}  // namespace kv
