#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/real_message_box.h"

namespace kv {
namespace {

// Presses the button captioned `caption` in the box once it is open, and notes what the box showed.
struct BoxSeen {
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QWidget* parent = nullptr;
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
      seen.parent = box->parentWidget();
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

// The bold text keeps its letters apart: each of "f(x,y)" and both of "ti" stand in ink of their own.
TEST(MessageBox, BoldTextKeepsItsLettersApart) {
  QImage label;
  QTimer::singleShot(0, [&label] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label = text->grab().toImage();
      box->buttons().first()->click();
    }
  });
  ShowMessageBox({"f(x,y) ti", MsgError, MbOK, -1});
  ASSERT_FALSE(label.isNull());
  int runs = 0;
  bool before = false;
  for (int x = 0; x < label.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < label.height() && !ink; ++y) ink = qGray(label.pixel(x, y)) < 128;
    runs += ink && !before;
    before = ink;
  }
  EXPECT_EQ(runs, 8);
}

// The box stands over the window whose button asked it, though another window (its help) is active;
// a window opened modally since stands in front of it and takes the box.
TEST(MessageBox, TheBoxStandsOverTheWindowThatAskedIt) {
  QWidget dialog;
  auto* ask = new QPushButton("Ask", &dialog);
  ask->resize(80, 30);
  QWidget help;
  BoxSeen seen;
  QObject::connect(ask, &QPushButton::clicked, [&] {
    PressWhenShown("OK", seen);
    ShowMessageBox({"no angle", MsgError, MbOK, 176});
  });
  dialog.show();
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QApplication::setActiveWindow(&help);
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, ask->geometry().center());
  EXPECT_EQ(seen.parent, &dialog);

  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  QApplication::setActiveWindow(&modal);
  EXPECT_EQ(MessageBoxParent(), &modal);
}

// Escape and the window's close button answer Cancel where the box has one; a question without Cancel is
// left unanswered (never No, which would let typed values go); a box with one button answers with it.
TEST(MessageBox, EscapeAndTheCloseButtonNeverAnswerNo) {
  using How = testing_support::RealMessageBoxes::How;
  struct Case {
    unsigned buttons;
    How how;
    int result;
    QStringList shown;
  };
  const Case cases[] = {
      {MbYes | MbNo, How::Escape, MrNone, {"&Yes", "&No"}},
      {MbYes | MbNo, How::CloseButton, MrNone, {"&Yes", "&No"}},
      {MbYes | MbNo | MbCancel, How::Escape, MrCancel, {"&Yes", "&No", "Cancel"}},
      {MbYes | MbNo | MbCancel, How::CloseButton, MrCancel, {"&Yes", "&No", "Cancel"}},
      {MbOK | MbCancel, How::Escape, MrCancel, {"OK", "Cancel"}},
      {MbOK, How::Escape, MrOk, {"OK"}},
      {MbOK, How::CloseButton, MrOk, {"OK"}},
  };
  for (const Case& c : cases) {
    testing_support::RealMessageBoxes boxes;
    boxes.Answer(c.how);
    EXPECT_EQ(ShowMessageBox({"Do you want to save the inputs ?", MsgConfirmation, c.buttons, 144}), c.result)
        << c.shown.join(' ').toStdString() << " " << int(c.how);
    ASSERT_EQ(boxes.Buttons().size(), 1);
    QStringList shown = boxes.Buttons()[0];
    shown.sort();
    QStringList wanted = c.shown;
    wanted.sort();
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(boxes.Unexpected(), 0);
  }
  // The buttons still answer as pressed.
  testing_support::RealMessageBoxes boxes;
  boxes.Answer({{How::Button, "&No"}, {How::Button, "&Yes"}});
  EXPECT_EQ(ShowMessageBox({"?", MsgConfirmation, MbYes | MbNo, -1}), MrNo);
  EXPECT_EQ(ShowMessageBox({"?", MsgConfirmation, MbYes | MbNo, -1}), MrYes);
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
