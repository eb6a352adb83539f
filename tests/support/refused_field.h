// What a field looks like after a command refused its text: it holds the focus with its whole text selected,
// so that the user types over it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace kv::testing_support {

inline void ExpectRefusedField(const QLineEdit* field) {
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  EXPECT_EQ(field->window()->focusWidget(), field) << field->objectName().toStdString();
  if (!field->text().isEmpty()) {
    EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
  }
}

// What closing a real message box leaves behind, which the message hook of the tests does not: another
// window was active, and `window` is activated again (its activation handlers run, and the focus goes
// back to its focus widget).
inline void ReturnFromMessageBox(QWidget* window) {
  {
    QWidget box(nullptr, Qt::Dialog);
    box.show();
    QApplication::setActiveWindow(&box);
  }
  QCoreApplication::processEvents();  // the window system's word that the box is gone
  QApplication::setActiveWindow(window->window());
}

}  // namespace kv::testing_support
