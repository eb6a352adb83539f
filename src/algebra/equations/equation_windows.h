// The three equation windows of the algebra menu with what they register.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Registers "Equations of 2nd - 4th degree", "Cramer's rule" and "Special equations" through
// `registerWindow`, with their graph rows and their print modes 10, 23 and 25.
void RegisterEquationWindows(const std::function<void(const QString&, std::function<QWidget*()>)>& registerWindow);

}  // namespace kv
