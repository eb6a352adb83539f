// What the program knows of the screen: size, colour depth and dots per inch, from one source that
// tests replace, because the layouts of several windows depend on exact screen sizes.
#pragma once

#include <QSize>
#include <functional>

namespace kv {

struct ScreenInfo {
  int width = 1024;         // pixels
  int height = 768;         // pixels
  int bitsPerPixel = 32;    // colour depth
  int pixelsPerInch = 96;   // logical dots per inch
  double devicePixelRatio = 1.0;  // device pixels per logical pixel (the platform's screen scaling)
};

using ScreenInfoSource = std::function<ScreenInfo()>;

// The screen as the current source reports it (by default the primary screen of the application,
// or the defaults above when there is none).
ScreenInfo CurrentScreen();

// The current screen's size in pixels, and whether it is w × h.
inline QSize CurrentScreenSize() {
  const ScreenInfo info = CurrentScreen();
  return QSize(info.width, info.height);
}
inline bool IsScreen(QSize s, int w, int h) { return s.width() == w && s.height() == h; }

// Installs a source and returns the one it replaces; an empty source restores the default.
ScreenInfoSource SetScreenInfoSource(ScreenInfoSource source);

}  // namespace kv
