// What the linear algebra windows register with the frames that serve them: the main window's topic
// commands and the listing report's print modes.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

// Creates a window unless its variable holds one already, and returns it.
using AlgebraWindowFactory = std::function<QWidget*()>;
// The main window's registration of a topic window by its class name (TForm15).
using AlgebraWindowRegistration =
    std::function<void(const QString& windowClass, AlgebraWindowFactory factory)>;

// Registers the equation, matrix, determinant and affine map windows through `registerWindow`, their
// rows of the graph window, and the print modes 51, 70, 71, 85, 86, 87 and 100; and the windows of
// equations of 2nd to 4th degree, Cramer's rule and special equations with their print modes 10, 23, 25.
void RegisterAlgebraCommands(const AlgebraWindowRegistration& registerWindow);

}  // namespace kv
