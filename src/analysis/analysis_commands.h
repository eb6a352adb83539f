// The analysis topic windows: what they register with the main window's topic and demonstration
// commands and with the tables of the other windows at the program's start.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Creates a window unless its variable holds one already, and returns it.
using AnalysisWindowFactory = std::function<QWidget*()>;
// The main window's registration of a window by its class name (TForm20), as a topic window and as a
// window the demonstrations create.
using AnalysisWindowRegistration = std::function<void(const QString& windowClass, AnalysisWindowFactory factory)>;

void RegisterAnalysisCommands(const AnalysisWindowRegistration& topicRegistration,
                              const AnalysisWindowRegistration& demonstrationRegistration);

}  // namespace kv
