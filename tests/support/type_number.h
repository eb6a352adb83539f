// Typing into number fields as the user does, in the shapes the window tests need beside TypeIntoField:
// leaving for another number field, a row of fields, and a key pressed in the field.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "platform/mask_edit.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv::testing_support {

// The first shown, enabled number field of `field`'s window other than `field`; nullptr when there is none.
inline QWidget* OtherNumberField(QWidget* field) {
  for (MaskEdit* other : field->window()->findChildren<MaskEdit*>()) {
    if (other != field && other->isVisible() && other->isEnabled() && other->window() == field->window() &&
        other->focusPolicy() != Qt::NoFocus)
      return other;
  }
  return nullptr;
}

// Activates `window` as the window manager does, after the pending deactivation of a closed modal window.
inline void ActivateWindow(QWidget* window) {
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(window);
}

inline void TypeNumber(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  ActivateWindow(field->window());
  TypeIntoField(field, text, OtherNumberField(field));
}

// Types `text` as TypeIntoField does, then presses `key` in the field: Enter that takes the value, or Tab.
inline void TypeAndPress(QLineEdit* field, const QString& text, Qt::Key key) {
  ASSERT_NE(field, nullptr);
  ActivateWindow(field->window());
  ClickThroughWindow(field);
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  field->setCursorPosition(0);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, key);
}

// Types texts[i] into fields[i], each field left for the next one of the list (the last for the first).
template <typename Field>
void TypeIntoFields(const QList<Field*>& fields, const QStringList& texts) {
  ASSERT_LE(texts.size(), fields.size());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    ASSERT_NE(fields[i], nullptr) << i;
    if (i == 0) ActivateWindow(fields[i]->window());
    QWidget* next = fields.size() > 1 ? fields[(i + 1) % fields.size()] : OtherNumberField(fields[i]);
    TypeIntoField(fields[i], texts[i], next);
  }
}

}  // namespace kv::testing_support
