#include "plotting/plotting_windows.h"

#include <QHash>

#include "core/shared_state.h"

namespace kv {

namespace {

QHash<QString, PlottingWindowFactory>& Windows() {
  static QHash<QString, PlottingWindowFactory> windows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

}  // namespace

void RegisterPlottingWindow(const QString& windowClass, PlottingWindowFactory factory) {
  if (factory) {
    Windows().insert(windowClass.toLower(), std::move(factory));
  } else {
    Windows().remove(windowClass.toLower());
  }
}

bool PlottingWindowRegistered(const QString& windowClass) { return Windows().contains(windowClass.toLower()); }

QWidget* CreatePlottingWindow(const QString& windowClass) {
  const auto it = Windows().constFind(windowClass.toLower());
  return it == Windows().constEnd() ? nullptr : (*it)();
}

}  // namespace kv
