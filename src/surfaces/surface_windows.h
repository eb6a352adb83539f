// The topic windows of the 3D viewer's surfaces and curves, registered with the main window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kv {

using SurfaceWindowFactory = std::function<QWidget*()>;
using SurfaceWindowRegistration = std::function<void(const QString& windowClass, SurfaceWindowFactory factory)>;

// Registers each window's opener through `topicRegistration`, its topic form, reports and dialogs.
void RegisterSurfaceWindows(const SurfaceWindowRegistration& topicRegistration);

}  // namespace kv
