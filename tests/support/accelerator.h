// An Alt accelerator pressed through the window system, as the user presses it while typing in a field.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace kv::testing_support {

// Alt+key to `window`; the button the accelerator presses clicks at once, without waiting out the press
// that Qt shows for 100 ms before its click.
inline void PressAccelerator(QWidget* window, Qt::Key key) {
  ASSERT_NE(window->windowHandle(), nullptr);
  const QPointer<QWidget> alive(window);
  QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
  if (!alive) return;  // the key closed the window
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isDown()) continue;
    QPointer<QAbstractButton> pressed(button);
    for (const QAbstractEventDispatcher::TimerInfo& timer :
         QAbstractEventDispatcher::instance()->registeredTimers(button)) {
      if (!pressed) break;
      QTimerEvent tick(timer.timerId);
      QCoreApplication::sendEvent(pressed, &tick);
    }
    return;
  }
}

}  // namespace kv::testing_support
