#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace kv {
namespace {

// Presses the button captioned `caption` in the box once it is open, and notes what the box showed.
struct BoxSeen {
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
};

void PressWhenShown(const QString& caption, BoxSeen& seen) {
  QTimer::singleShot(0, [caption, &seen] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.format = box->textFormat();
      for (QAbstractButton* b : box->buttons()) {
        seen.buttons << b->text();
        if (b->text() == caption) b->click();
      }
      return;
    }
  });
}

TEST(MessageBox, RealBoxShowsTitleButtonsAndReturnsThePressedOne) {
  struct Case {
    MessageType type;
    unsigned buttons;
    const char* press;
    int result;
    const char* title;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {MsgConfirmation, MbYes | MbNo, "&No", MrNo, "Confirm", QMessageBox::Question},
      {MsgConfirmation, MbYes | MbNo, "&Yes", MrYes, "Confirm", QMessageBox::Question},
      {MsgError, MbOK, "OK", MrOk, "Error", QMessageBox::Critical},
      {MsgWarning, MbOK, "OK", MrOk, "Warning", QMessageBox::Warning},
      {MsgInformation, MbYes | MbNo | MbCancel, "Cancel", MrCancel, "Information", QMessageBox::Information},
  };
  for (const Case& c : cases) {
    BoxSeen seen;
    PressWhenShown(c.press, seen);
    EXPECT_EQ(ShowMessageBox({"\rText", c.type, c.buttons, 5}), c.result) << c.press;
    EXPECT_EQ(seen.title, c.title);
    EXPECT_EQ(seen.text, "\rText");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_TRUE(seen.buttons.contains(c.press));
  }
}

TEST(MessageBox, TextIsShownAsPlainText) {
  BoxSeen seen;
  PressWhenShown("OK", seen);
  ShowMessageBox({"\n<b>Date</b> from\nnext line", MsgInformation, MbOK, -1});
  EXPECT_EQ(seen.text, "\n<b>Date</b> from\nnext line");
  EXPECT_EQ(seen.format, Qt::PlainText);
}

TEST(MessageBox, HookAnswersInsteadOfTheBox) {
  MessageBoxRequest seen;
  MessageBoxHook old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
    seen = r;
    return int(MrNo);
  });
  EXPECT_EQ(ShowMessageBox({"question", MsgConfirmation, MbYes | MbNo, 225}), MrNo);
  SetMessageBoxHook(old);
  EXPECT_EQ(seen.text, "question");
  EXPECT_EQ(seen.catalogueIndex, 225);
  EXPECT_EQ(seen.buttons, unsigned(MbYes | MbNo));
}

}  // namespace
}  // namespace kv
