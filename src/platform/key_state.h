// The keyboard state that long drawing loops ask for between their steps, as a keyboard's
// asynchronous state: whether Escape is held now or was pressed since the last question.
#pragma once

namespace kv {

// Starts watching the keyboard (an application-wide event filter); without it no press is seen.
// Safe to call more than once and before or after the application object exists.
void WatchKeyState();

// True when Escape is held down or was pressed since the previous call; the remembered press is
// cleared by the call.
bool EscapeKeyPressed();

}  // namespace kv
