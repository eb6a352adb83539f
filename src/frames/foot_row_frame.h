// The frame of the topic windows with one row at the foot: help picture, buttons and close button.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class FootRowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  using TopicWindowFrame::TopicWindowFrame;

 protected:
  // A push button of the foot row: the member that keeps it, its name, its caption and its handler.
  struct FootButton {
    QPushButton** button;
    const char* name;
    const char* caption;
    std::function<void()> click;
  };
  // The row under the window's controls: the help picture named `helpPicture`, a stretch, `buttons` in
  // this order and the close button.
  void AddFootRow(std::initializer_list<FootButton> buttons = {},
                  const QString& helpPicture = QStringLiteral("Image1"));
  // The same row without a help picture: `buttons` at the left, a stretch and the close button.
  void AddLeftFootRow(std::initializer_list<FootButton> buttons = {});

 private:
  void AddButtons(QBoxLayout* row, std::initializer_list<FootButton> buttons);
};

}  // namespace kv
