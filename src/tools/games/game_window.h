// What the game windows share: their menu bar, their closing key and their status text.
#pragma once

#include <QMenuBar>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace kv {

// "&Close", "&Print" with "Copy to clipboard" and "Print window", and "&Help" (opening `helpContext`,
// which becomes the window's help context for F1).
QMenuBar* MakeGameMenuBar(QWidget* form, int helpContext, const std::function<void()>& close);

// Escape closes the window; true when the key was Escape.
bool HandleGameKey(QWidget* form, QKeyEvent* event);

}  // namespace kv
