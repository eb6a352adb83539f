// What the tool windows register with the frames that serve them: their windows with the main
// window's commands and their print modes with the listing report.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Registers one topic window under its class name; the factory creates it unless it exists.
using ToolWindowRegistrar = std::function<void(const QString& windowClass, std::function<QWidget*()> factory)>;

// Registers the formula library (TForm125), the calculator (TForm12) and the complex calculator
// (TForm85) through `registerWindow`, and the listing print modes 65 and 66.
void RegisterToolsCommands(const ToolWindowRegistrar& registerWindow);

}  // namespace kv
