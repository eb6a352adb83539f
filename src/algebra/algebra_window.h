// The base of the algebra windows built on a plain widget: name and title, the menu bar with its named
// items, and closing by Escape.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"

namespace kv {

class AlgebraWindow : public QWidget {
  Q_OBJECT

 public:
  QAction* Item(const QString& name) const { return items_.Find(name); }

  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  AlgebraWindow(const QString& objectName, const QString& caption, QWidget* parent);

  // An item of `menu`, or of the menu bar itself when `menu` is null.
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  // Escape closes the window (a held key closes one window only).
  void keyPressEvent(QKeyEvent* event) override;

  NamedActions items_{this};
};

}  // namespace kv
