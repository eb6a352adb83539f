// The question a window asks before an example replaces, or Close drops, what the user typed into its
// fields, driven as the user meets it: values typed into the fields, the example and Close through the
// window's menu, Escape on the window, the question answered through the message-box hook.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

#include "frames/formula_list.h"
#include "platform/message_box.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/real_message_box.h"
#include "support/type_into_field.h"
#include "support/type_number.h"  // ActivateWindow

namespace kv::testing_support {

inline const QString kSaveInputsQuestion = QStringLiteral("Do you want to save the inputs ?");
inline const QString kReplaceQuestion = QStringLiteral("Do you want to replace them ?");

struct TypedInputsWindow {
  QWidget* window = nullptr;
  QList<QPair<QString, QString>> typed;  // field name, the text typed into it
  QString next;                           // the widget clicked after typing (empty: the next field)
  QString example;                        // the item of an example that fills the fields
  // The save behind message 144 keeps the typed formula in the saved formulae; empty: the window has no
  // save and asks the replace question before an example only.
  QString saved;
  QString savedFile;  // the file of the saved formulae (empty: the shared one)
  QString unsavable;  // a formula the save refuses (message 74), typed over the first field
  QString close = QStringLiteral("Beenden1");
  std::function<void()> beforeExample;  // what the user does between typing and the example
  QString layout;  // a layout item that runs an example, or empty
};

inline QLineEdit* NamedField(QWidget* window, const QString& name) {
  auto* field = window->findChild<QLineEdit*>(name);
  EXPECT_NE(field, nullptr) << name.toStdString();
  return field;
}

// Types the case's values, field by field, each left for the next one (the last for `next`).
inline void TypeCaseValues(const TypedInputsWindow& c) {
  ActivateWindow(c.window);
  for (qsizetype i = 0; i < c.typed.size(); ++i) {
    QLineEdit* field = NamedField(c.window, c.typed[i].first);
    ASSERT_NE(field, nullptr);
    QWidget* next = i + 1 < c.typed.size() ? NamedField(c.window, c.typed[i + 1].first)
                                           : c.window->findChild<QWidget*>(c.next);
    ASSERT_NE(next, nullptr) << c.next.toStdString();
    TypeIntoField(field, c.typed[i].second, next);
  }
}

inline QStringList CaseTexts(const TypedInputsWindow& c) {
  QStringList texts;
  for (const auto& [name, typed] : c.typed) texts << NamedField(c.window, name)->text();
  return texts;
}

inline bool Asked(const MessageRecorder& messages, const QString& question) {
  return !messages.Texts().isEmpty() && messages.Texts().first().contains(question);
}

inline QString SavedFormulae(const QString& name) {
  QFile file(name.isEmpty() ? SavedFormulaFile() : name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The example: a box left without an answer (Escape or its close button on the real box) keeps the typed
// values; "No" to
// message 144 or "Yes" to the replace question lets the example in ("No" to it keeps them), and its
// values then go without a question. Close: with a save, a box left without an
// answer keeps the window and the values, a formula the save refuses keeps them too, "Yes" saves and
// closes; without one the window closes without a question.
inline void ExpectTypedInputsAskedAbout(const TypedInputsWindow& c) {
  ASSERT_TRUE(c.window && c.window->isVisible());
  const QPointer<QWidget> window(c.window);
  const QString question = c.saved.isEmpty() ? kReplaceQuestion : kSaveInputsQuestion;
  MessageRecorder messages(MrOk);
  ScopedModalHook graph([](QWidget*) {});  // a graphical example's graph window closes at once
  ASSERT_NO_FATAL_FAILURE(TypeCaseValues(c));
  if (c.beforeExample) c.beforeExample();
  const QStringList typed = CaseTexts(c);
  QAction* example = c.window->findChild<QAction*>(c.example);
  ASSERT_NE(example, nullptr) << c.example.toStdString();

  // Escape and the close button on the real box leave it unanswered.
  for (const auto how : {RealMessageBoxes::How::Escape, RealMessageBoxes::How::CloseButton}) {
    RealMessageBoxes boxes;
    boxes.Answer(how);
    example->trigger();
    EXPECT_TRUE(!boxes.Texts().isEmpty() && boxes.Texts().first().contains(question))
        << boxes.Texts().join(u'|').toStdString();
    EXPECT_EQ(CaseTexts(c), typed);
    ASSERT_TRUE(window && window->isVisible());
  }
  if (!c.layout.isEmpty()) {
    QAction* layout = c.window->findChild<QAction*>(c.layout);
    ASSERT_NE(layout, nullptr) << c.layout.toStdString();
    messages.Clear();
    messages.Answer({MrNone});
    layout->trigger();
    EXPECT_TRUE(Asked(messages, question)) << messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(CaseTexts(c), typed);
    ASSERT_TRUE(window && window->isVisible());
  }

  if (c.saved.isEmpty()) {  // "No" to the replace question keeps them too
    messages.Clear();
    messages.Answer({MrNo});
    example->trigger();
    EXPECT_TRUE(Asked(messages, question)) << messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(CaseTexts(c), typed);
  }
  messages.Clear();
  messages.Answer({c.saved.isEmpty() ? MrYes : MrNo});
  example->trigger();
  EXPECT_TRUE(Asked(messages, question)) << messages.Texts().join(u'|').toStdString();
  EXPECT_NE(CaseTexts(c), typed);
  ASSERT_TRUE(window && window->isVisible());

  messages.Clear();
  example->trigger();
  EXPECT_FALSE(Asked(messages, question)) << messages.Texts().join(u'|').toStdString();

  QAction* close = c.window->findChild<QAction*>(c.close);
  ASSERT_NE(close, nullptr) << c.close.toStdString();
  ASSERT_NO_FATAL_FAILURE(TypeCaseValues(c));
  if (c.saved.isEmpty()) {
    messages.Clear();
    close->trigger();
    EXPECT_FALSE(Asked(messages, kSaveInputsQuestion)) << messages.Texts().join(u'|').toStdString();
    EXPECT_TRUE(!window || !window->isVisible());
    return;
  }
  // Escape on the window and Close, each with the box left without an answer: through the hook, and on
  // the real box with Escape.
  for (const bool escape : {true, false}) {
    messages.Clear();
    messages.Answer({MrNone});
    if (escape)
      QTest::keyClick(NamedField(c.window, c.typed.first().first), Qt::Key_Escape);
    else
      close->trigger();
    EXPECT_TRUE(Asked(messages, kSaveInputsQuestion)) << escape << messages.Texts().join(u'|').toStdString();
    ASSERT_TRUE(window && window->isVisible()) << escape;
    EXPECT_EQ(CaseTexts(c), typed) << escape;
  }
  {
    RealMessageBoxes boxes;
    boxes.Answer(RealMessageBoxes::How::Escape);
    close->trigger();
    EXPECT_TRUE(!boxes.Texts().isEmpty() && boxes.Texts().first().contains(kSaveInputsQuestion))
        << boxes.Texts().join(u'|').toStdString();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(CaseTexts(c), typed);
  }
  if (!c.unsavable.isEmpty()) {
    QLineEdit* first = NamedField(c.window, c.typed.first().first);
    TypeIntoField(first, c.unsavable, c.window->findChild<QWidget*>(c.next));
    messages.Clear();
    messages.Answer({MrYes});
    close->trigger();
    EXPECT_TRUE(Asked(messages, kSaveInputsQuestion)) << messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(messages.Indices().value(1), 74) << messages.Texts().join(u'|').toStdString();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(first->text(), c.unsavable);
    ASSERT_NO_FATAL_FAILURE(TypeCaseValues(c));
  }
  messages.Clear();
  messages.Answer({MrYes});
  close->trigger();
  EXPECT_TRUE(Asked(messages, kSaveInputsQuestion)) << messages.Texts().join(u'|').toStdString();
  EXPECT_TRUE(SavedFormulae(c.savedFile).contains(c.saved)) << SavedFormulae(c.savedFile).toStdString();
  EXPECT_TRUE(!window || !window->isVisible());
}

}  // namespace kv::testing_support
