// What the object management windows share: the menu bar with "&Cancel", "&Print" and "&Help", the
// buttons at their foot, and the flat look of their panels.
#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QString>
#include <functional>

#include "platform/widget_declarations.h"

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

// A push button named `name` (a child of `parent`) added to `row`, never the default button; a click runs
// `run` in `context`.
QPushButton* AddManagementButton(QBoxLayout* row, QWidget* parent, QObject* context, const char* name,
                                 const char* caption, std::function<void()> run);

}  // namespace kv
