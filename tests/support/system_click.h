// Clicks that come through the window system, as the user's mouse does, so modality filters them.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace kv::testing_support {

// A left click on `widget` at `at` (in its own coordinates).
inline void ClickThroughWindow(QWidget* widget, QPoint at) {
  ASSERT_TRUE(widget->isVisible());
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
}
// A left click on the middle of `widget`.
inline void ClickThroughWindow(QWidget* widget) { ClickThroughWindow(widget, widget->rect().center()); }
// Radio buttons and check boxes take a click on their indicator or text, not beyond it.
inline void ClickOption(QWidget* option) { ClickThroughWindow(option, QPoint(8, option->height() / 2)); }

}  // namespace kv::testing_support
