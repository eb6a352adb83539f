#include "platform/key_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace kv {

namespace {

// Grows with every Escape press; nothing but its changes means anything.
quint64 escapePresses = 0;

bool IsEscapePress(const QKeyEvent* event) {
  return event->key() == Qt::Key_Escape && !event->isAutoRepeat();
}

class KeyStateFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (IsRepeatedEscape(key)) {
        event->accept();  // an accepted override keeps a shortcut from taking the key
        return true;
      }
      // A press is seen once for each widget it propagates to; the watches only compare counts.
      if (type == QEvent::KeyPress && IsEscapePress(key)) ++escapePresses;
    }
    return QObject::eventFilter(watched, event);
  }
};

QPointer<KeyStateFilter> filter;
EscapeWatch& SharedWatch() {
  static EscapeWatch watch;
  return watch;
}

}  // namespace

void WatchKeyState() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || filter) return;
  filter = new KeyStateFilter(app);
  app->installEventFilter(filter);
}

bool IsRepeatedEscape(const QKeyEvent* event) {
  return event && event->key() == Qt::Key_Escape && event->isAutoRepeat();
}

EscapeWatch::EscapeWatch() : seen_(escapePresses) { WatchKeyState(); }

bool EscapeWatch::Pressed() {
  WatchKeyState();
  if (escapePresses == seen_) return false;
  seen_ = escapePresses;
  return true;
}

bool EscapeKeyPressed() { return SharedWatch().Pressed(); }

void ForgetEscapePresses() { SharedWatch() = EscapeWatch(); }

}  // namespace kv
