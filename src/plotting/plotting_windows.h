// The windows of later modules that the function windows open from their menus ("&All formulae",
// "&Analytical determination"): each module registers its window when it is built, and the menu
// items stay disabled until then.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/window_helpers.h"

namespace kv {

// Creates the window unless it exists (CreateFormOnce on its variable) and returns it.
using PlottingWindowFactory = std::function<QWidget*()>;

// Class names are matched without regard to letter case; an empty factory unregisters.
void RegisterPlottingWindow(const QString& windowClass, PlottingWindowFactory factory);
template <class T>
void RegisterPlottingWindow(const QString& windowClass, QPointer<T>& variable) {
  RegisterPlottingWindow(windowClass, [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  });
}
bool PlottingWindowRegistered(const QString& windowClass);
// The registered window, created when needed; null when the class is not registered.
QWidget* CreatePlottingWindow(const QString& windowClass);

}  // namespace kv
