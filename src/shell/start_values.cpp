/*
 * Supplies fixed message texts and tests of screen and locale that neither depend on each other
 * nor change anything; only SetStartValues writes shared state.
 */
#include "shell/start_values.h"

#include <QStringList>
#include <cmath>

#include "core/formula/formula.h"

namespace kv {

QString NarrowScreenMessage() {
  return QStringLiteral("KALVENOR needs a 800 x 600 pixel resolution or higher !");
}

QString HighDpiWarningText() {
  const QStringList lines = {
      QStringLiteral("An error free running of this program is only possible with   "),
      QStringLiteral("  "),
      QStringLiteral("font size configuration of 96 dpi! Please read in the help file  "),
      QStringLiteral("  "),
      QStringLiteral("under the item <Using notes> how this problem can be handled.  "),
      QStringLiteral("  "),
      QStringLiteral("You can ran this menu item by pressing F1 after starting the program. ")};
  return lines.join(u'\n');
}

bool ScreenAbove96Dpi(const ScreenInfo& screen) {
  // Rounding comes before the comparison: 96.4 becomes 96 and does not count as above, 96.5
  // becomes 97 and does.
  return std::lround(screen.pixelsPerInch * screen.devicePixelRatio) > 96;
}

bool LocaleUsesDecimalComma(const QLocale& locale) {
  QLocale strict = locale;
  // Rejecting group separators leaves the comma a single accepted reading, the decimal one.
  strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
  bool ok = false;
  strict.toDouble(QStringLiteral("1,5"), &ok);
  return ok;
}

void SetStartValues() {
  RadianMode = 0;
  BracketCountValid = 0;
  BracketCount = 0;
}

}  // namespace kv
