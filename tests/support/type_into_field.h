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

}  // namespace kv::testing_support
