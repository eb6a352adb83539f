// The question a window with a file of its own asks before typed values go, driven as the user meets it:
// a value typed into a field, the example, Open and Close items through the menu, the question answered
// through the message-box hook and the save dialog through the file-dialog hook, the file on disk.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "core/messages.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/real_message_box.h"
#include "support/type_into_field.h"

namespace kv::testing_support {

struct TypedFileWindow {
  QWidget* window = nullptr;
  QWidget* field = nullptr;    // the field (a line or a text box) a value is typed into
  QWidget* next = nullptr;     // where the focus goes after typing
  QString typed;
  QByteArray saved;         // what the saved file holds of the typed value
  QStringList replacing;    // the items that replace the typed value (examples, Open), the first an example
  QString close;            // the item that closes the window
  QString folder;           // where the save dialog writes
};

// What a line or text box holds.
inline QString FieldText(const QWidget* field) {
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(field)) return box->toPlainText();
  return {};
}

// Types `text` over what the line or text box holds, then clicks the next widget.
inline void TypeOver(QWidget* field, const QString& text, QWidget* next) {
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    TypeIntoField(line, text, next);
    return;
  }
  ClickThroughWindow(field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
  ClickThroughWindow(next);
}

inline QAction* NamedItem(QWidget* window, const QString& name) { return window->findChild<QAction*>(name); }

// Every item asks (message 144): "Yes" with the save dialog cancelled keeps the typed value and the window,
// and so do Escape and the close button on the real box;
// "No" lets the example in; an example's values go without a question; "Yes" and a name on Close write the
// typed value into the file and close the window.
inline void ExpectTypedValuesAskedAbout(const TypedFileWindow& c, MessageRecorder& messages,
                                        ScopedFileDialogHook& dialogs) {
  ASSERT_TRUE(c.window && c.field && c.next);
  QPointer<QWidget> window(c.window);
  TypeOver(c.field, c.typed, c.next);
  const QString shown = FieldText(c.field);
  QStringList commands = c.replacing;
  commands << c.close;
  for (const QString& name : commands) {
    QAction* item = NamedItem(c.window, name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    messages.Clear();
    messages.Answer({MrYes});
    dialogs.Answer({});
    const qsizetype asked = dialogs.Requests().size();
    item->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << name.toStdString();
    ASSERT_EQ(dialogs.Requests().size(), asked + 1) << name.toStdString();  // the save dialog, cancelled
    EXPECT_EQ(dialogs.Requests().last().title, QStringLiteral("Save file")) << name.toStdString();
    EXPECT_EQ(FieldText(c.field), shown) << name.toStdString();
    ASSERT_TRUE(window && window->isVisible()) << name.toStdString();
  }
  // Escape or the close button on the real box: nothing is saved, the value and the window stay.
  for (const QString& name : {c.replacing.first(), c.close}) {
    for (const auto how : {RealMessageBoxes::How::Escape, RealMessageBoxes::How::CloseButton}) {
      RealMessageBoxes boxes;
      boxes.Answer(how);
      const qsizetype asked = dialogs.Requests().size();
      NamedItem(c.window, name)->trigger();
      EXPECT_EQ(boxes.Texts().size(), 1) << name.toStdString();
      EXPECT_EQ(dialogs.Requests().size(), asked) << name.toStdString();
      EXPECT_EQ(FieldText(c.field), shown) << name.toStdString();
      ASSERT_TRUE(window && window->isVisible()) << name.toStdString();
    }
  }
  // "No": the example comes in without a save dialog, and its values go without a question.
  messages.Clear();
  messages.Answer({MrNo});
  const qsizetype asked = dialogs.Requests().size();
  NamedItem(c.window, c.replacing.first())->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_EQ(dialogs.Requests().size(), asked);
  EXPECT_NE(FieldText(c.field), shown);
  messages.Clear();
  NamedItem(c.window, c.replacing.first())->trigger();
  EXPECT_FALSE(messages.Indices().contains(144)) << messages.Texts().join(u'|').toStdString();
  // "Yes" and a name on Close: the typed value is written and the window goes.
  TypeOver(c.field, c.typed, c.next);
  QDir files(c.folder);
  for (const QString& old : files.entryList({QStringLiteral("typed*")})) files.remove(old);
  messages.Clear();
  messages.Answer({MrYes});
  dialogs.Answer({files.filePath(QStringLiteral("typed"))});
  NamedItem(c.window, c.close)->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  const QStringList written = files.entryList({QStringLiteral("typed*")});
  ASSERT_EQ(written.size(), 1);
  QFile f(files.filePath(written[0]));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains(c.saved)) << written[0].toStdString();
  EXPECT_TRUE(!window || !window->isVisible());
}

}  // namespace kv::testing_support
