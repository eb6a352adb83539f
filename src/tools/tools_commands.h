// What the tool windows register with the frames that serve them: their windows with the main
// window's commands and their print modes with the listing report.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Registers one topic window under its class name; the factory creates it unless it exists.
using ToolWindowRegistrar = std::function<void(const QString& windowClass, std::function<QWidget*()> factory)>;

// Registers every tool window through `registerWindow` (the formula library, the calculators, the
// number and logic windows ...) and the print modes of their reports.
void RegisterToolsCommands(const ToolWindowRegistrar& registerWindow);

}  // namespace kv
