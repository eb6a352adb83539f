#include "platform/key_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace kv {

namespace {

bool escapeDown = false;
bool escapePressed = false;

class KeyStateFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
        escapeDown = event->type() == QEvent::KeyPress;
        if (escapeDown) escapePressed = true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QPointer<KeyStateFilter> filter;

}  // namespace

void WatchKeyState() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || filter) return;
  filter = new KeyStateFilter(app);
  app->installEventFilter(filter);
}

bool EscapeKeyPressed() {
  WatchKeyState();
  const bool pressed = escapeDown || escapePressed;
  escapePressed = false;
  return pressed;
}

}  // namespace kv
