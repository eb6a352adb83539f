// The plane figure, conic section and circle windows: what they register with the main window's topic
// commands and with the graph window's tables at the program's start.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Creates a window unless its variable holds one already, and returns it.
using GeometryWindowFactory = std::function<QWidget*()>;
// The main window's registration of a topic window by its class name (TForm71).
using GeometryWindowRegistration =
    std::function<void(const QString& windowClass, GeometryWindowFactory factory)>;

// Registers each geometry window through `registerWindow` and its rows of the graph window; the windows
// that demonstrations use as their calculators also through `registerDemonstrationWindow`.
void RegisterGeometryCommands(const GeometryWindowRegistration& registerWindow,
                              const GeometryWindowRegistration& registerDemonstrationWindow = {});

}  // namespace kv
