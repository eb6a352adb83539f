// What the number and logic windows register: their windows for the main window's commands, the print
// mode of the truth table (67) and that of the prime number table (22).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace kv {

struct NumberLogicWindow {
  QString windowClass;                // TForm5
  std::function<QWidget*()> factory;  // creates the window unless it exists and returns it
};

// The windows, for the main window's command registry.
std::vector<NumberLogicWindow> NumberLogicWindows();

// Registers the report rows of the windows.
void RegisterNumberLogicCommands();

}  // namespace kv
