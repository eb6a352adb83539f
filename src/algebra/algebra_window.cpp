// The base of the algebra windows built on a plain widget.
#include "algebra/algebra_window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "frames/window_parts.h"

namespace kv {

AlgebraWindow::AlgebraWindow(const QString& objectName, const QString& caption, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
}

// A null `menu` puts the item on the menu bar, so bsSkinMainMenuBar1 must be set before such a
// call.
QAction* AlgebraWindow::AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run) {
  // The cast gives both branches a common type, as QMenu and QMenuBar are unrelated siblings under
  // QWidget.
  return items_.Add(menu ? static_cast<QWidget*>(menu) : bsSkinMainMenuBar1, name, caption, std::move(run));
}

void AlgebraWindow::keyPressEvent(QKeyEvent* event) {
  // A key handled here goes no further.
  if (CloseOnEscape(this, event)) return;
  QWidget::keyPressEvent(event);
}

}  // namespace kv
