// The checks and values of the program's start that the main window reads as well: the smallest
// screen, the resolution warning, the decimal separator of the locale and the shared start values.
#pragma once

#include <QLocale>
#include <QString>

#include "platform/screen_info.h"

namespace kv {

inline constexpr int kMinimumScreenWidth = 800;

// The message of a screen narrower than kMinimumScreenWidth.
QString NarrowScreenMessage();

// The warning of a screen above 96 pixels per inch, its seven lines joined by line breaks.
QString HighDpiWarningText();
// True when the screen runs above 96 pixels per inch: its logical resolution times the platform's
// screen scaling (at a scaling of 1.5 the logical 96 dpi stand for 144 on the screen).
bool ScreenAbove96Dpi(const ScreenInfo& screen);

// True when "1,5" is a number in `locale` (its decimal separator is a comma).
bool LocaleUsesDecimalComma(const QLocale& locale);

// The start values of the shared state that the main window's creation step gives (those of the
// formula evaluator); the state of the other subsystems starts from its own module's reset.
void SetStartValues();

}  // namespace kv
