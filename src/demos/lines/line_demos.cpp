#include "demos/lines/line_demos.h"

#include <cmath>

#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "demos/demo_drawing.h"
#include "demos/lines/line_blocks.h"

namespace kv {

namespace {

constexpr double kLinePi = 3.1415926535897932385;

bool LineTextIn(const QString& text, std::initializer_list<const char*> values) {
  for (const char* v : values)
    if (text == QLatin1StringView(v)) return true;
  return false;
}

}  // namespace

StraightLine LineThroughPoints(double xa, double ya, double xb, double yb) {
  StraightLine line;
  if (xb != xa && std::isfinite(xa) && std::isfinite(ya) && std::isfinite(xb) && std::isfinite(yb)) {
    // From the decimals the points were typed as: 99999.002 - 99999.001 is 0.001, not its binary
    // roundings' 0.00100000000000477, so a slope of 1E-8 keeps its digits and a level line's is 0.
    const mpq_class Xa = RationalOfDouble(xa), Ya = RationalOfDouble(ya);
    const mpq_class m = (RationalOfDouble(yb) - Ya) / (RationalOfDouble(xb) - Xa);
    line.m = double(ExtendedOfRational(m));
    line.c = double(ExtendedOfRational(Ya - m * Xa));
    return line;
  }
  line.m = xb == xa ? kVerticalSlope : (yb - ya) / (xb - xa);
  line.c = ya - line.m * xa;
  return line;
}

double InterceptThroughPoint(double x, double y, double m) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(m)) return y - m * x;
  return double(ExtendedOfRational(RationalOfDouble(y) - RationalOfDouble(m) * RationalOfDouble(x)));
}

double IntersectionAngle(double m1, double m2) {
  const double denominator = m1 * m2 + 1;
  if (denominator == 0) return 90;
  return std::atan(std::fabs((m1 - m2) / denominator)) * 180 / kLinePi;
}

double ParallelDistance(const StraightLine& line1, const StraightLine& line2, double x) {
  return std::fabs(std::cos(std::atan(line2.m)) * ((line1.m * x + line1.c) - (line2.m * x + line2.c)));
}

LinePoint LinePointValues(const StraightLine& line, double qx, double qy, bool verticalTwoPointLine,
                          double verticalX) {
  const double a = line.m, b = -1, c = line.c;
  LinePoint r;
  if (verticalTwoPointLine) {
    r.d = qx - verticalX;
    r.dScale = std::fabs(qx) + std::fabs(verticalX);
    r.footX = verticalX;
    r.footY = qy;
    return r;
  }
  const double norm = std::sqrt(b * b + a * a);
  r.d = (a * qx + b * qy + c) / norm;
  r.dScale = (std::fabs(a * qx) + std::fabs(qy) + std::fabs(c)) / norm;
  const double alpha = std::atan(line.m);
  r.footX = qx + std::sin(-alpha) * r.d;
  r.footY = qy + std::cos(-alpha) * r.d;
  {
    if (line.m != 0) r.part1 = SmallLineValueText(TableNumberText(a), a) + "*X";
    r.part2 = TableNumberText(b) + (c >= 0 ? "*Y+" : "*Y");
    r.part3 = SmallLineValueText(TableNumberText(c), c) + " = 0";
  }
  return r;
}

QString SmallLineValueText(const QString& fixed, double v) { return SignificantTextOr(fixed, v, 3); }

QString LinePoint::DistanceText() const {
  const double shown = WithinRoundingNoise(d, dScale) ? 0 : std::fabs(d);
  return SmallLineValueText(TableNumberText(shown), shown);
}

namespace {

QString EquationCoefficient(double v) { return SmallLineValueText(CoordinateNumberText(v), v); }

}  // namespace

QString EquationText(double m, double c) {
  if (m == 0) return EquationCoefficient(c);
  if (c > 0) return EquationCoefficient(m) + "*X+" + EquationCoefficient(c);
  if (c == 0) return EquationCoefficient(m) + "*X";
  return EquationCoefficient(m) + "*X" + EquationCoefficient(c);
}

PerpendicularForm PerpendicularFormTexts(double x, double y) {
  PerpendicularForm f;
  f.p = std::sqrt(x * x + y * y);
  if (f.p > 0) {
    // atan2 keeps the digits of an angle near 0° or 180° that the arc cosine of x / p loses.
    const double arc = std::fabs(std::atan2(y, x));
    f.beta = y >= 0 ? arc : -arc;
    if (f.beta != 0) {
      f.m = -std::cos(f.beta) / std::sin(f.beta);
      f.c = f.p / std::sin(f.beta);
    }
  }
  f.defined = std::fabs(x) > 1e-4 || std::fabs(y) > 1e-4;
  if (!f.defined) {
    f.rows << QStringLiteral("No straight line defined");
    return f;
  }
  const double arc = std::fabs(std::atan2(y, x)) * 180 / kLinePi;
  const double betaDegrees = y >= 0 ? arc : 360 - arc;
  const QString t = TableNumberText(betaDegrees);
  // Upright or level only for a foot point on an axis (within the rounding of a dragged point): the
  // rounded angle called the line through (999; 0.001) with slope -999000 vertical.
  f.vertical = std::fabs(y) <= 1e-9 * f.p;
  const bool horizontal = !f.vertical && std::fabs(x) <= 1e-9 * f.p;
  f.rows << (LineTextIn(t, {"360,000", "360.000"}) ? "Angle beta = " + TableNumberText(0) + "°"
                                                    : "Angle beta = " + SmallLineValueText(t, betaDegrees) + "°");
  f.rows << (f.vertical ? QStringLiteral("Slope m = infinitely")
                        : "Slope m = " + SmallLineValueText(TableNumberText(f.m), f.m));
  f.rows << "Perpend. length p = " + SmallLineValueText(TableNumberText(f.p), f.p);
  f.rows << "Point P (" + TableNumberText(x) + " / " + TableNumberText(y) + ")";
  f.rows << QStringLiteral("Equation of straight line:");
  if (horizontal)
    f.rows << "Y = " + CoordinateNumberText(f.c);
  else if (f.vertical)
    f.rows << "X = " + CoordinateNumberText(x);
  else
    f.rows << "Y = " + EquationText(f.m, f.c);
  f.rows << QStringLiteral("Perpendicular form:");
  const QString b = SmallLineValueText(CoordinateNumberText(betaDegrees), betaDegrees);
  f.rows << "X*COS(" + b + "°)" + "+Y*" + "SIN(" + b + "°)-" + SmallLineValueText(CoordinateNumberText(f.p), f.p) + " = 0";
  f.rows << QString();
  // The line's distance from the origin is the perpendicular length p.
  f.rows << "Distance from origin d = " + SmallLineValueText(TableNumberText(f.p), f.p);
  if (f.vertical)
    f.rows << "Zero point Z (" + TableNumberText(x) + " / " + TableNumberText(0) + ")";
  else if (std::fabs(f.m) > 0.001)
    f.rows << "Zero point Z (" + TableNumberText(-f.c / f.m) + " / " + TableNumberText(0) + ")";
  return f;
}

void RegisterLineDemonstrations() {
  RegisterLineIntersectionBlocks();
  RegisterLineFormBlocks();
}

}  // namespace kv
