// The program's message box: the dialog types, buttons and results that the message catalogue and
// the windows use, shown with QMessageBox. One replaceable hook answers instead of the box, so tests
// script the answer rather than wait in a modal loop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kv {

enum MessageType { MsgWarning = 0, MsgError = 1, MsgInformation = 2, MsgConfirmation = 3, MsgCustom = 4 };

// Button set, one bit per button.
enum MessageButton : unsigned {
  MbYes = 1u << 0,
  MbNo = 1u << 1,
  MbOK = 1u << 2,
  MbCancel = 1u << 3,
  MbAbort = 1u << 4,
  MbRetry = 1u << 5,
  MbIgnore = 1u << 6,
  MbAll = 1u << 7,
  MbNoToAll = 1u << 8,
  MbYesToAll = 1u << 9,
  MbHelp = 1u << 10,
};

// Results: the number of the button pressed (0 when the box was closed without one).
enum ModalResult {
  MrNone = 0,
  MrOk = 1,
  MrCancel = 2,
  MrAbort = 3,
  MrRetry = 4,
  MrIgnore = 5,
  MrYes = 6,
  MrNo = 7,
  MrAll = 8,
  MrNoToAll = 9,
  MrYesToAll = 10,
};

struct MessageBoxRequest {
  QString text;
  MessageType type = MsgInformation;
  unsigned buttons = MbOK;
  int catalogueIndex = -1;  // the catalogue number, or -1 for a message of its own
};

// Answers a request instead of the box; returns the result of the button "pressed".
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;

// Installs a hook and returns the one it replaces; an empty hook restores the real box.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The window a message box stands over: the window that took the user's last click or key (a dialog asks
// its message also while its help window is active), or the modal window opened in front of it since;
// the active window when that window is no longer shown.
QWidget* MessageBoxParent();

// Shows the request modally over MessageBoxParent() and returns the result. Escape and the window's close
// button answer Cancel where the box offers it, else MrNone (never No) when it has more than one button. Without a GUI
// application the text goes to standard error and the result is that of the first button offered
// (OK, else Yes).
int ShowMessageBox(const MessageBoxRequest& request);

// The title of a dialog type: "Warning", "Error", "Information", "Confirm" (empty for custom).
QString MessageTitle(MessageType type);

}  // namespace kv
