// What a field looks like after a command refused its text: it holds the focus with its whole text selected,
// so that the user types over it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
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

// The message of a number field that holds no number: the field's caption (none when empty), then what
// was typed in quotes, or "an empty field" when nothing was.
inline QString InvalidNumberMessage(const QString& caption, const QString& typed) {
  QString what = typed.isEmpty() ? QStringLiteral("an empty field") : QStringLiteral("'%1'").arg(typed);
  if (caption.isEmpty()) what[0] = what[0].toUpper();
  return (caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) + what +
         QStringLiteral(" is not a valid floating point value");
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
