// The 3D formula windows of three terms chosen by radio buttons.
#include "surfaces/term_group_window.h"

#include <QGroupBox>

namespace kv {

void TermGroupWindow::AddTermGroup(QWidget* top, QGridLayout* grid, const QString& title, const QStringList& items) {
  Rg_Param = AddTermChoice(top, grid, title, items, {"Ed_X", "Ed_Y", "Ed_z"}, Rg_Items, {&Ed_X, &Ed_Y, &Ed_z});
}

}  // namespace kv
