// Answers the real message boxes the program shows as the user does: Escape or Return on the box, its
// window's close button, or a click on one of its buttons, each delivered through the window system. The
// message-box hook is taken away while it lives, so the program shows the box itself.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include "platform/message_box.h"

namespace kv::testing_support {

class RealMessageBoxes : public QObject {
 public:
  enum class How { Escape, CloseButton, Return, Button };
  struct Step {
    How how = How::Escape;
    QString caption;  // the button clicked, as it is captioned ("&No")
  };

  RealMessageBoxes() : old_(SetMessageBoxHook({})) { qApp->installEventFilter(this); }
  ~RealMessageBoxes() override {
    qApp->removeEventFilter(this);
    SetMessageBoxHook(std::move(old_));
  }
  RealMessageBoxes(const RealMessageBoxes&) = delete;
  RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

  // The answers to the next boxes, in their order. A box shown without an answer left is left with Escape
  // and counted as unexpected.
  void Answer(QList<Step> steps) { steps_ = std::move(steps); }
  void Answer(How how, const QString& caption = {}) { steps_ = {{how, caption}}; }

  // The texts of the boxes shown, and the captions of their visible buttons.
  const QStringList& Texts() const { return texts_; }
  const QList<QStringList>& Buttons() const { return buttons_; }
  int Unexpected() const { return unexpected_; }
  void Clear() {
    texts_.clear();
    buttons_.clear();
    unexpected_ = 0;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::Show || handled_.contains(box)) return false;
    handled_ << box;
    texts_ << box->text();
    QStringList captions;
    for (QAbstractButton* b : box->buttons())
      if (!b->isHidden()) captions << b->text();
    buttons_ << captions;
    Step step;
    if (steps_.isEmpty()) {
      ++unexpected_;
    } else {
      step = steps_.takeFirst();
    }
    // Answered once the box's modal loop runs.
    QPointer<QWidget> owner = box->parentWidget() ? box->parentWidget()->window() : QApplication::activeWindow();
    QMetaObject::invokeMethod(
        box, [box = QPointer<QMessageBox>(box), owner, step] { Deliver(box, owner, step); }, Qt::QueuedConnection);
    return false;
  }

 private:
  static void Deliver(QMessageBox* box, QWidget* owner, const Step& step) {
    if (!box) return;
    QWindow* window = box->windowHandle();
    ASSERT_NE(window, nullptr);
    switch (step.how) {
      case How::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
      case How::Return: QTest::keyClick(window, Qt::Key_Return); break;
      case How::CloseButton: {
        QCloseEvent close;  // what the window manager's close button sends
        QCoreApplication::sendEvent(window, &close);
        break;
      }
      case How::Button:
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() != step.caption || b->isHidden()) continue;
          QTest::mouseClick(window, Qt::LeftButton, {}, b->mapTo(box, b->rect().center()));
          return;
        }
        ADD_FAILURE() << "no button " << step.caption.toStdString();
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    }
    // A box that did not close on the answer would hold the test in its loop.
    if (box && box->isVisible()) {
      ADD_FAILURE() << "the box stayed open: " << box->text().toStdString();
      box->done(0);
    }
    // The window manager gives the activation back to the window the box stood over, after the box's own
    // deactivation has come through.
    QCoreApplication::processEvents();
    if (owner && owner->isVisible()) QApplication::setActiveWindow(owner);
  }

  MessageBoxHook old_;
  QList<Step> steps_;
  QStringList texts_;
  QList<QStringList> buttons_;
  QList<QPointer<QMessageBox>> handled_;
  int unexpected_ = 0;
};

}  // namespace kv::testing_support
