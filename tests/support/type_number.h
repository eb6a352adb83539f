// Typing a number into a number field and leaving it for another number field of the same window, as a
// user who fills one field after the other does; for tests that set fields before pressing a button.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "platform/mask_edit.h"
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

// Activates `window` as the window manager does with a window clicked into. The offscreen platform
// leaves no window active after a modal one over it closed; that change waits among the window system's
// events, so they are delivered first, or the next click would take the activation away again.
inline void ActivateWindow(QWidget* window) {
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(window);
}

inline void TypeNumber(QLineEdit* field, const QString& text) {
  ASSERT_NE(field, nullptr);
  ActivateWindow(field->window());
  TypeIntoField(field, text, OtherNumberField(field));
}

}  // namespace kv::testing_support
