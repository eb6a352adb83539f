// What the object management windows share: the menu bar with "&Cancel", "&Print" and "&Help", and the
// flat look of their panels.
#pragma once

#include <QString>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace kv {

struct ManagementMenu {
  QMenuBar* bar = nullptr;
  QMenu* print = nullptr;
};
// A menu bar on `form`: "&Cancel" (runs `cancel`), "&Print" with "Copy to clipboard" and "Print
// window", and "&Help" (the help page of `helpContext()`, which F1 opens too); `insertBeforePrint` may add
// menus in between.
ManagementMenu BuildManagementMenu(QWidget* form, std::function<void()> cancel, std::function<int()> helpContext,
                                   const std::function<void(QMenuBar*)>& insertBeforePrint = {});

}  // namespace kv
