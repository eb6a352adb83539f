// The keyboard watch that long drawing loops ask between their steps: which Escape presses arrived, told
// by press events only, so a release that never reaches the program cannot leave Escape "held".
#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace kv {

// Starts watching the keyboard (an application-wide event filter); without it no press is seen.
// Safe to call more than once and before or after the application object exists. From then on
// auto-repeated Escape presses reach no window: holding Escape counts as one press.
void WatchKeyState();

// True for an auto-repeated Escape press, which Escape handlers swallow without acting.
bool IsRepeatedEscape(const QKeyEvent* event);

// Escape presses from the moment the watch is made (or last answered true).
class EscapeWatch {
 public:
  EscapeWatch();
  // True once when Escape was pressed since then; the watch then starts again from now.
  bool Pressed();

 private:
  quint64 seen_;
};

// True when Escape was pressed since the previous call or since ForgetEscapePresses.
bool EscapeKeyPressed();
// Forgets the Escape presses made so far.
void ForgetEscapePresses();

}  // namespace kv
