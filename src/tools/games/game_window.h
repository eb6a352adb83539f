// What the game windows share: their menu bar, their help key and their status text.
#pragma once

#include <QMenuBar>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace kv {

// "&Close", "&Print" with "Copy to clipboard" and "Print window", and "&Help" (opening `helpContext`).
QMenuBar* MakeGameMenuBar(QWidget* form, int helpContext, const std::function<void()>& close);

// Escape closes the window, F1 opens its help page; true when the key was one of them.
bool HandleGameKey(QWidget* form, QKeyEvent* event, int helpContext);

}  // namespace kv
