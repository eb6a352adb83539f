// The straight-line demonstrations: two straight lines with their intersection (50), a straight line
// and a point (51), and the forms of a line's equation (20, 30, 31, 32); with the plain computations
// their texts are made of.
#pragma once

#include <QString>
#include <QStringList>

#include "graph2d/demonstration_table.h"

namespace kv {

// A near-vertical slope that stands for a vertical line in the arithmetic and drawing.
inline constexpr double kVerticalSlope = 10000;

struct StraightLine {
  double m = 0;  // slope
  double c = 0;  // intercept: y = m·x + c
};
// The line through (xa, ya) and (xb, yb); the slope is kVerticalSlope when the x are exactly equal.
StraightLine LineThroughPoints(double xa, double ya, double xb, double yb);

// The intercept y - m·x of the line of slope m through (x, y), from the decimals the three were typed or
// set as: through (3 / 0.9) with slope 0.3 it is 0, not the binary 1.1E-16.
double InterceptThroughPoint(double x, double y, double m);

// The angle in degrees between lines of slopes m1 and m2; 90 when m1·m2 + 1 is exactly 0.
double IntersectionAngle(double m1, double m2);
// The distance of parallel lines: the vertical gap at x projected onto the normal of line 2.
double ParallelDistance(const StraightLine& line1, const StraightLine& line2, double x);

// A line y = m·x + c and a free point Q: the signed distance d, the foot F of the perpendicular and
// the three parts of the general form a·x + b·y + c = 0 (all empty for a vertical two-point line, which
// stands at x = verticalX and is measured from there, not along its stand-in slope).
struct LinePoint {
  double d = 0;
  double dScale = 0;  // the size of the terms d is the difference of: below their rounding d is 0
  double footX = 0, footY = 0;
  QString part1, part2, part3;
  QString GeneralForm() const { return part1 + part2 + part3; }
  // |d| at three decimals, a small one with its significant digits.
  QString DistanceText() const;
};
LinePoint LinePointValues(const StraightLine& line, double qx, double qy, bool verticalTwoPointLine,
                          double verticalX = 0);

// The value texts of the perpendicular form of the line through P perpendicular to OP, in their rows
// 20 … 220 (an empty row is not written); only "No straight line defined" for P at the origin.
struct PerpendicularForm {
  bool defined = false;
  bool vertical = false;   // by the fixed-3 text of the angle
  double beta = 0;         // radians, -π < β ≤ π
  double m = 0, c = 0;     // set when β ≠ 0
  double p = 0;
  QStringList rows;        // rows[k] belongs at y = 20·(k + 1); empty entries stay unwritten
};
PerpendicularForm PerpendicularFormTexts(double x, double y);

// `fixed` (a value at three decimals), or the value's significant digits where three decimals keep fewer
// than four: a slope of 0.0005 is no 0.000 and an angle of 0.034° no 0.034.
QString SmallLineValueText(const QString& fixed, double v);
// The equation text E(m, c) of y = m·x + c, numbers in fixed notation with precision 10, 3 decimals.
QString EquationText(double m, double c);

// Puts the six demonstrations into the painter.
void RegisterLineDemonstrations();

}  // namespace kv
