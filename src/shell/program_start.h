// The program's start: the mark of a running instance, the screen test, the main window, and the
// start values of the state the windows share.
#pragma once

#include <QLocale>
#include <QString>
#include <exception>

#include "platform/screen_info.h"
#include "shell/start_values.h"

namespace kv {

// Marks the running instance with a lock on the file "Kalvenor.lock" in the user's runtime folder,
// held while the mark lives. A mark that another instance holds already is not taken, and the start
// goes on.
class InstanceMark {
 public:
  InstanceMark();
  ~InstanceMark();
  InstanceMark(const InstanceMark&) = delete;
  InstanceMark& operator=(const InstanceMark&) = delete;

  bool Held() const;
  static QString LockPath();

 private:
  int fd_ = -1;
};

// Puts every module of the program in place: the graph window's modules, the object modules and the
// commands and topic windows of each subsystem, so the main menu's entries find what is built.
void RegisterProgramModules();

// The start up to the message loop: false, after the message, when the screen is too narrow; else
// the main window is created (its creation step runs) and shown maximized.
bool StartProgram();

// The whole run: the instance mark, StartProgram, the message loop until the main window has
// closed. Returns the exit code. With KALVENOR_QUIT_AFTER_PAINT=1 in the environment the program
// ends right after the main window's first paint; KALVENOR_OPEN_MENU opens one menu item by its
// path (for the screenshot sweep).
int RunProgram();

// Shows an exception that a handler let escape; the program goes on.
void ReportEscapedException(const char* what);

// Runs `deliver` (an event delivery) and turns an exception into a message; false after one.
template <class Deliver>
bool DeliverGuarded(Deliver&& deliver) {
  try {
    return deliver();
  } catch (const std::exception& error) {
    ReportEscapedException(error.what());
  } catch (...) {
    ReportEscapedException(nullptr);
  }
  return false;
}

}  // namespace kv
