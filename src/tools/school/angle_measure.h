// Degree and radian measure: the conversions of the angle window, the degrees-minutes-seconds text,
// and the position of the angle on the unit circle picture.
#pragma once

#include <QString>

namespace kv {

// Degrees, minutes and seconds of an angle in degrees, the seconds rounded to whole ones and carried:
// 12.3456 gives 12°20´44´´ (44.16´´), 7.99999 gives 8°0´0´´; a negative angle has its sign in front.
QString DegreeMinuteSecondText(double degrees);

// The text shown for a zero angle: 0°0`0``.
QString ZeroAngleText();

// The position of an angle in degrees on the picture: rounded to a whole number (halves to even), its
// signed remainder of a full turn, then limited to 0 .. 360.
int UnitCirclePosition(double degrees);

}  // namespace kv
