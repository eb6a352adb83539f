#include "platform/key_state.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "support/key_events.h"

namespace kv {
namespace {

TEST(KeyState, AWatchSeesOnlyThePressesMadeSinceItBegan) {
  WatchKeyState();
  QWidget window;
  QTest::keyPress(&window, Qt::Key_Escape);  // its release never comes
  EscapeWatch watch;
  EXPECT_FALSE(watch.Pressed());  // a press before the watch is no press, held or not
  EXPECT_FALSE(watch.Pressed());

  QTest::keyPress(&window, Qt::Key_Escape);
  EXPECT_TRUE(watch.Pressed());
  EXPECT_FALSE(watch.Pressed());  // told once

  testing_support::PressHeldEscape(&window);  // the repeats of a held key are no new press
  EXPECT_FALSE(watch.Pressed());
  QTest::keyClick(&window, Qt::Key_A);
  EXPECT_FALSE(watch.Pressed());
}

TEST(KeyState, ForgettingClearsTheSharedQuestion) {
  QWidget window;
  QTest::keyClick(&window, Qt::Key_Escape);
  ForgetEscapePresses();
  EXPECT_FALSE(EscapeKeyPressed());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(EscapeKeyPressed());
  EXPECT_FALSE(EscapeKeyPressed());
}

TEST(KeyState, RepeatedEscapeReachesNoWindowOnceTheKeysAreWatched) {
  WatchKeyState();
  QDialog dialog;  // a dialog of Qt's own rejects on Escape
  dialog.show();
  testing_support::PressHeldEscape(&dialog);
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace kv
