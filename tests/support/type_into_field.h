// Typing into a field as the user does: a click through the window system puts the focus into it, the
// old text is selected and deleted, the keys are typed, and a click on the next widget (or on the button)
// takes the focus away, so that the field's focus-out handler runs before anything reads it.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include "support/system_click.h"

namespace kv::testing_support {

inline void TypeIntoField(QLineEdit* field, const QString& text, QWidget* next) {
  ASSERT_NE(field, nullptr);
  ASSERT_NE(next, nullptr);
  ClickThroughWindow(field);
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  field->setCursorPosition(0);
  QTest::keyClicks(field, text);
  ClickThroughWindow(next);
}

// The shapes of typing the window tests keep apart, each as the user's keys go in: a click through the window
// system puts the focus into the field, then
// - TypeAtCaret types at the caret, after what the field holds;
// - ClearAndType empties the field directly and types;
// - SelectAllAndType selects all with Ctrl+A, deletes it and types.
// None of them leaves the field: the test's next click or key does.
inline void TypeAtCaret(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  ClickThroughWindow(field);
  QTest::keyClicks(field, text);
}
inline void ClearAndType(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  ClickThroughWindow(field);
  field->clear();
  QTest::keyClicks(field, text);
}
inline void SelectAllAndType(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  ClickThroughWindow(field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

}  // namespace kv::testing_support
