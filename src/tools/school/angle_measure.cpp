/*
 * Turns an angle in decimal degrees into degree, minute and second text, or into a whole-degree
 * position within one turn.
 */
#include "tools/school/angle_measure.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {

QString DegreeMinuteSecondText(double degrees) {
  if (!std::isfinite(degrees)) return ShortText(degrees);
  // Whole seconds rounded, carried into the minutes and degrees (7.99999° is 8°0´0´´).
  const long double seconds = std::nearbyint(std::fabs(static_cast<long double>(degrees)) * 3600.0L);
  const long double whole = std::floor(seconds / 3600.0L);
  // 12.5125° is 45045 seconds: 12 whole degrees leave 1845, which gives 30 minutes and 45 seconds.
  const long double rest = seconds - whole * 3600.0L;
  const int minutes = int(rest / 60.0L);
  const int secs = int(rest - minutes * 60.0L);
  // An angle that rounds to zero seconds, such as -0.0001°, gets no minus sign.
  const QString sign = degrees < 0 && seconds != 0 ? QStringLiteral("-") : QString();
  return sign + RoundedIntegerText(whole) + QString::fromUtf8("\u00b0") + IntegerText(minutes) +
         QString::fromUtf8("\u00b4") + IntegerText(secs) + QString::fromUtf8("\u00b4\u00b4");
}

QString ZeroAngleText() { return QStringLiteral("0\u00b00`0``"); }

int UnitCirclePosition(double degrees) {
  const double a = std::nearbyint(degrees);
  const double turns = a / 360.0;
  const double frac = turns - std::trunc(turns);
  // Rounded again because the division by 360 is inexact: 450 gives 1.25 turns, and the fraction
  // 0.25 gives 90.
  const double position = std::nearbyint(frac * 360.0);
  return static_cast<int>(std::clamp(position, 0.0, 360.0));
}

}  // namespace kv
