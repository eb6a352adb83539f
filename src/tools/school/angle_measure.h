// Degree and radian measure: the conversions of the angle window, the degrees-minutes-seconds text,
// and the position of the angle on the unit circle picture.
#pragma once

#include <QString>

namespace kv {

// What a field with four decimal places shows of a value: its general text cut (not rounded) after the
// fourth decimal; a value too small for the fixed general text shows its four zero decimals.
QString CutToFourDecimals(double value);

// Degrees, minutes and seconds of a degree text as the degree field holds it (mask blanks allowed):
// the whole degrees, then the minutes cut from the fraction times 60, then the seconds cut from the
// first decimals of the minutes times 60. "12,3456" gives 12°20´43´´.
QString DegreeMinuteSecondText(const QString& degreeText);

// The text shown for a zero angle: 0°0`0``.
QString ZeroAngleText();

// The position of an angle in degrees on the picture: rounded to a whole number (halves to even), its
// signed remainder of a full turn, then limited to 0 .. 360.
int UnitCirclePosition(double degrees);

}  // namespace kv
