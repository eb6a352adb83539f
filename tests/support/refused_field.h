// What a field looks like after a command refused its text: it holds the focus with its whole text selected,
// so that the user types over it.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>

namespace kv::testing_support {

inline void ExpectRefusedField(const QLineEdit* field) {
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  EXPECT_EQ(field->window()->focusWidget(), field) << field->objectName().toStdString();
  if (!field->text().isEmpty()) {
    EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
  }
}

}  // namespace kv::testing_support
