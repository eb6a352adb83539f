#include "plotting/plotting_windows.h"

#include <QHash>

#include "core/shared_state.h"

namespace kv {

namespace {

QHash<QString, PlottingWindowFactory>& PlottingWindowTable() {
  static QHash<QString, PlottingWindowFactory> windows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

}  // namespace

void RegisterPlottingWindow(const QString& windowClass, PlottingWindowFactory factory) {
  if (factory) {
    PlottingWindowTable().insert(windowClass.toLower(), std::move(factory));
  } else {
    PlottingWindowTable().remove(windowClass.toLower());
  }
}

bool PlottingWindowRegistered(const QString& windowClass) { return PlottingWindowTable().contains(windowClass.toLower()); }

QWidget* CreatePlottingWindow(const QString& windowClass) {
  const auto it = PlottingWindowTable().constFind(windowClass.toLower());
  return it == PlottingWindowTable().constEnd() ? nullptr : (*it)();
}

}  // namespace kv
