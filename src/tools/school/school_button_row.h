// The button row under the controls of a school window: its buttons, a stretch, and Btn_Fertig, which
// closes the window.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/widget_declarations.h"

namespace kv {

// A button of the row: made with its caption, filed in `slot`, `click` run when pressed.
struct SchoolButton {
  QPushButton** slot;
  const char* name;
  const char* caption;
  std::function<void()> click;
};

void AddSchoolButtonRow(QWidget* window, QVBoxLayout* root, std::initializer_list<SchoolButton> buttons,
                        const char* closeCaption);

}  // namespace kv
