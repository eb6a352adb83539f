// Key presses as the keyboard sends them while a key is held down: auto-repeated.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kv::testing_support {

// One auto-repeated Escape press delivered to `widget` (and on to its parents, as Qt delivers keys).
inline void PressHeldEscape(QWidget* widget) {
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(widget, &override);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), true);
  QApplication::sendEvent(widget, &press);
}

}  // namespace kv::testing_support
