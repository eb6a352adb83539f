// What the game windows share: their menu bar, their closing key and their status text.
#pragma once

#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/window_keys.h"
#include "platform/widget_declarations.h"

namespace kv {

// "&Close", "&Print" with "Copy to clipboard" and "Print window", and "&Help" (opening `helpContext`,
// which becomes the window's help context for F1).
QMenuBar* MakeGameMenuBar(QWidget* form, int helpContext, const std::function<void()>& close);

// Escape closes the window; true when the key was Escape.
bool HandleGameKey(QWidget* form, QKeyEvent* event);

// A game window: its object name and caption, `statusText` in the status panel whenever it paints or is
// activated, and Escape closing it.
class GameWindow : public QWidget {
  Q_OBJECT

 public:
  GameWindow(const WindowKey& window, const QString& caption, const QString& statusText, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString statusText_;
};

}  // namespace kv
