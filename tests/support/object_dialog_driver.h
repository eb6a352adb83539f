// Drives the object dialogs as a user would: typing into their fields, picking list items, answering
// the colour and font dialogs, and opening a dialog through the graph window's protocol.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/window_helpers.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "platform/mask_edit.h"

namespace kv::testing_support {

// Clicks the field (which selects its text), types `text` and leaves the field. In a numeric field
// a "." is typed as the locale's decimal separator.
inline void TypeInto(QWidget* form, const char* name, QString text) {
  auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  if (qobject_cast<MaskEdit*>(edit)) text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

inline QString FieldText(QWidget* form, const char* name) {
  auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
  if (auto* mask = qobject_cast<MaskEdit*>(edit)) return mask->Text().trimmed();
  return edit ? edit->text() : QString();
}

inline void Press(QWidget* form, const char* button) {
  auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
  ASSERT_NE(b, nullptr) << button;
  ASSERT_TRUE(b->isEnabled()) << button;
  b->click();
}

inline void PickItem(QWidget* form, const char* combo, int index) {
  auto* box = form->findChild<QComboBox*>(QString::fromLatin1(combo));
  ASSERT_NE(box, nullptr) << combo;
  box->setCurrentIndex(index);
}

inline void TriggerItem(QWidget* form, const char* item) {
  auto* action = form->findChild<QAction*>(QString::fromLatin1(item));
  ASSERT_NE(action, nullptr) << item;
  action->trigger();
}

// Answers the colour dialogs "Colours" in turn (nothing: cancelled) while it lives.
class ScopedObjectColours {
 public:
  explicit ScopedObjectColours(QList<std::optional<TColor>> answers) : answers_(std::move(answers)) {
    old_ = SetObjectColourHook([this](TColor start) {
      starts_ << start;
      return answers_.isEmpty() ? std::optional<TColor>() : answers_.takeFirst();
    });
  }
  ~ScopedObjectColours() { SetObjectColourHook(std::move(old_)); }
  const QList<TColor>& Starts() const { return starts_; }

 private:
  QList<std::optional<TColor>> answers_;
  QList<TColor> starts_;
  ObjectColourHook old_;
};

// Answers the font dialog "Font" with one font (nothing: cancelled) while it lives.
class ScopedObjectFont {
 public:
  explicit ScopedObjectFont(std::optional<ObjectFont> answer) : answer_(std::move(answer)) {
    old_ = SetObjectFontHook([this](const ObjectFont& start) {
      starts_ << start;
      return answer_;
    });
  }
  ~ScopedObjectFont() { SetObjectFontHook(std::move(old_)); }
  const QList<ObjectFont>& Starts() const { return starts_; }

 private:
  std::optional<ObjectFont> answer_;
  QList<ObjectFont> starts_;
  ObjectFontHook old_;
};

// Runs `during` on every object dialog shown modally while it lives (dialogs the hook leaves open are
// closed by the window frame, which counts as Cancel).
class ScopedDialogHand {
 public:
  explicit ScopedDialogHand(std::function<void(ObjectDialog&)> during) : during_(std::move(during)) {
    old_ = SetModalShowHook([this](QWidget* w) {
      if (auto* dialog = qobject_cast<ObjectDialog*>(w)) {
        ++shown_;
        QPointer<ObjectDialog> guard(dialog);
        during_(*dialog);
        stillOpen_ = guard && guard->isVisible();
      }
    });
  }
  ~ScopedDialogHand() { SetModalShowHook(std::move(old_)); }
  int Shown() const { return shown_; }
  // Whether the last dialog was still open when `during` returned.
  bool StillOpen() const { return stillOpen_; }

 private:
  std::function<void(ObjectDialog&)> during_;
  ModalShowHook old_;
  int shown_ = 0;
  bool stillOpen_ = false;
};

}  // namespace kv::testing_support
