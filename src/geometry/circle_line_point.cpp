/*
 * Calculates how a circle lies to a point, a straight line and a second circle, and turns the
 * results into display texts. CalculateCircleLinePoint serves the window and works with the
 * three-decimal values its fields show; CircleLinePointTexts serves the demonstration and takes
 * its numbers unrounded. Both use the same steps: CutLineWithCircle finds the x and y roots
 * separately and ResolveCut makes points and a text of them. A second circle is reduced to the
 * line case through ChordaleOf. Both also leave their numbers in the shared clp variables, so a
 * later run overwrites those of an earlier one.
 */
#include "geometry/circle_line_point.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/number_text.h"

namespace kv {

namespace circle_line_point {

// Goes back to 0 when a window calculation ends early. The values below may then be partly from
// that run and partly from the one before.
quint8 CalculationValid{};
// Tell which groups belong to the last run. A group that is not shown is not cleared, so its
// numbers can be older than the circle's.
quint8 PointShown{}, LineShown{}, Circle2Shown{};
Extended CircleCentreX{}, CircleCentreY{}, CircleRadius{};
Extended PointPX{}, PointPY{}, PointCentreDistance{};
Extended TouchPoint1X{}, TouchPoint1Y{}, TouchPoint2X{}, TouchPoint2Y{};
Extended LineX1{}, LineY1{}, LineX2{}, LineY2{};
Extended LineCutX1{}, LineCutY1{}, LineCutX2{}, LineCutY2{};
// Taken from the two root computations as they came out, even where the missing coordinate was
// filled in from the line afterwards. CutShowsCandidate needs that difference between the two
// flags.
quint8 LineCutXFailed{}, LineCutYFailed{};
// Shared by the line and the second circle and written only when one of the two root computations
// failed. With both shown, the second circle comes later and its value replaces the line's.
Extended CutPointDistance{};
Extended Circle2CentreX{}, Circle2CentreY{}, Circle2Radius{};
Extended ChordalePoint1X{}, ChordalePoint1Y{}, ChordalePoint2X{}, ChordalePoint2Y{};
Extended CircleCutX1{}, CircleCutY1{}, CircleCutX2{}, CircleCutY2{};
quint8 CircleCutXFailed{}, CircleCutYFailed{};
// Filled by the demonstration's calculation; the window's leaves this line and the next as they
// are.
Extended CentreDistance{}, Circle1RadiusSquare{}, Circle2RadiusSquare{};
Extended ChordCentre1X{}, ChordCentre1Y{}, ChordCentre2X{}, ChordCentre2Y{};

}  // namespace circle_line_point

// Puts the whole state back to zero, flags included. A variable added above needs its entry here,
// or it survives a reset.
void ResetCircleLinePointState() {
  clp::CalculationValid = clp::PointShown = clp::LineShown = clp::Circle2Shown = 0;
  clp::CircleCentreX = clp::CircleCentreY = clp::CircleRadius = 0;
  clp::PointPX = clp::PointPY = clp::PointCentreDistance = 0;
  clp::TouchPoint1X = clp::TouchPoint1Y = clp::TouchPoint2X = clp::TouchPoint2Y = 0;
  clp::LineX1 = clp::LineY1 = clp::LineX2 = clp::LineY2 = 0;
  clp::LineCutX1 = clp::LineCutY1 = clp::LineCutX2 = clp::LineCutY2 = 0;
  clp::LineCutXFailed = clp::LineCutYFailed = 0;
  clp::CutPointDistance = 0;
  clp::Circle2CentreX = clp::Circle2CentreY = clp::Circle2Radius = 0;
  clp::ChordalePoint1X = clp::ChordalePoint1Y = clp::ChordalePoint2X = clp::ChordalePoint2Y = 0;
  clp::CircleCutX1 = clp::CircleCutY1 = clp::CircleCutX2 = clp::CircleCutY2 = 0;
  clp::CircleCutXFailed = clp::CircleCutYFailed = 0;
  clp::CentreDistance = clp::Circle1RadiusSquare = clp::Circle2RadiusSquare = 0;
  clp::ChordCentre1X = clp::ChordCentre1Y = clp::ChordCentre2X = clp::ChordCentre2Y = 0;
}

// ---- Shared steps --------------------------------------------------------------------------------------

LineCircleRoots SolveQuadratic(Extended a, Extended b, Extended c, Extended tolerance) {
  LineCircleRoots r;
  // The callers here pass a squared slope plus 1, so `a` is at least 1; the replacement covers
  // other input.
  if (a == 0) a = kZeroDivisor;
  // Normalised to t² + p t + q = 0. For the x axis and a circle of radius 5 round the origin a =
  // 1, b = 0, c = -25, so d = 25 and the roots are -5 and 5.
  const Extended p = b / a, q = c / a;
  Extended d = (p / 2) * (p / 2) - q;
  // An overflow or a NaN ends the computation without roots; the caller must look at `failed`
  // before using them.
  if (!std::isfinite(p) || !std::isfinite(d)) {
    r.failed = true;
    return r;
  }
  // Within `tolerance`, or within the rounding of the terms subtracted: far from the origin (p/2)² and q
  // are near 1E10 and differ by their last digits.
  const Extended noise = 32 * Extended(LDBL_EPSILON) * ((p / 2) * (p / 2) + std::fabs(q));
  // Setting d to exactly 0 does two things: a touching line whose d came out slightly negative
  // does not fail, and one whose d came out slightly positive gets two identical roots, which
  // ResolveCut recognises by a plain comparison.
  if (std::fabs(d) < tolerance || std::fabs(d) <= noise) d = 0;
  if (d < 0) {
    // The line misses the circle. Both roots become -p / 2, the coordinate of the point of the
    // line nearest to the centre, so they remain usable numbers although `failed` is set.
    d = 0;
    r.failed = true;
  }
  const Extended root = std::sqrt(d);
  // t1 is never above t2. The swaps in the callers rely on this ascending order.
  r.t1 = -p / 2 - root;
  r.t2 = -p / 2 + root;
  return r;
}

// Solves one quadratic for x and another for y, so neither coordinate is lost when the line is
// nearly vertical or horizontal. The roots are then paired by the direction of the line. For (0,
// 0) to (3, 4) and radius 5 round the origin, x gives -3 and 3, y gives -4 and 4, and the swaps
// leave (3, 4) and (-3, -4).
LineCircleCut CutLineWithCircle(Extended x1, Extended y1, Extended x2, Extended y2, Extended cx, Extended cy,
                                Extended radiusSquare, Extended tolerance) {
  LineCircleCut cut;
  const Extended dx = x2 - x1;
  // A vertical line gets a very steep slope in place of a division by 0.
  cut.slope = (y2 - y1) / (dx == 0 ? kZeroDivisor : dx);
  cut.intercept = y1 - cut.slope * x1;
  // x roots from y = n + m x
  const Extended u = cut.intercept - cy;
  // Comes from putting y = slope * x + intercept into the circle's equation, with u as the
  // intercept seen from the centre's height.
  const LineCircleRoots xs = SolveQuadratic(cut.slope * cut.slope + 1, -2 * cx + 2 * cut.slope * u,
                                           u * u - radiusSquare + cx * cx, tolerance);
  cut.x1 = xs.t1;
  cut.x2 = xs.t2;
  cut.xFailed = xs.failed;
  // Both swaps are needed for the pairing: a rising line must have x and y in the same order, a
  // falling one in opposite orders. Dropping one would join the x of one point to the y of the
  // other.
  if (y1 < y2) std::swap(cut.x1, cut.x2);
  // y roots from x = h + e y
  const Extended m = cut.slope == 0 ? kZeroDivisor : cut.slope;
  // The same line solved for x. A slope of 0 has no inverse, hence the replacement above.
  cut.inverseSlope = 1 / m;
  cut.xIntercept = -cut.intercept / m;
  const Extended w = cut.xIntercept - cx;
  const LineCircleRoots ys = SolveQuadratic(cut.inverseSlope * cut.inverseSlope + 1,
                                           -2 * cy + 2 * cut.inverseSlope * w, w * w - radiusSquare + cy * cy,
                                           tolerance);
  cut.y1 = ys.t1;
  cut.y2 = ys.t2;
  cut.yFailed = ys.failed;
  if (x1 < x2) std::swap(cut.y1, cut.y2);
  return cut;
}

// The tolerance grows with the radius but never falls below 1e-9: for radius 100 it is 1e-7, for
// radius 0.01 still 1e-9.
bool OnCircle(Extended distance, Extended radius) {
  return std::fabs(distance - radius) <= 1e-9L * std::max(radius, Extended(1));
}

QString CirclePointText(Extended x, Extended y) {
  return QLatin1Char('(') + FixedText(x, 3) + QStringLiteral(" / ") + FixedText(y, 3) + QLatin1Char(')');
}

namespace {

const QString kNoIntersection = QStringLiteral("No intersection point");

// The one point left when a root computation failed.
QString CandidateText(Extended x, Extended y) { return CirclePointText(x, y); }

}  // namespace

// Decides from the two failure flags: none set gives two points or a touching point, both set give
// no point, and one set gives a single candidate whose missing coordinate is calculated and whose
// distance from the centre is checked.
CutResult ResolveCut(const LineCircleCut& cut, Extended cx, Extended cy, Extended radius) {
  CutResult r;
  r.cut = cut;
  if (!cut.xFailed && !cut.yFailed) {
    // Either coordinate may differ: the two points on a horizontal line share y, those on a
    // vertical one share x.
    if (cut.x1 != cut.x2 || cut.y1 != cut.y2) {
      r.outcome = CutOutcome::TwoPoints;
      r.text = CirclePointText(cut.x1, cut.y1) + QStringLiteral(" ; ") + CandidateText(cut.x2, cut.y2);
    } else {
      r.outcome = CutOutcome::Touching;
      r.text = CirclePointText(cut.x1, cut.y1);
    }
    return r;
  }
  if (cut.xFailed && cut.yFailed) {
    r.text = kNoIntersection;
    return r;
  }
  // The coordinate the failed computation did not give comes from the line itself.
  if (cut.xFailed) {
    // The y roots are good here, so the x that belongs to y2 is taken from the line's equation.
    // The other branch does the reverse with x1.
    r.candidate = 2;
    r.cut.x2 = cut.xIntercept + cut.inverseSlope * cut.y2;
  } else {
    r.candidate = 1;
    r.cut.y1 = cut.intercept + cut.slope * cut.x1;
  }
  const Extended x = r.candidate == 2 ? r.cut.x2 : r.cut.x1, y = r.candidate == 2 ? r.cut.y2 : r.cut.y1;
  r.candidateDistance = std::hypot(x - cx, y - cy);
  // The candidate counts only if it is not outside the circle beyond rounding; for radius 5 the
  // limit is 5.000000005. Values that are not finite are turned down as well.
  if (std::isfinite(r.candidateDistance) && r.candidateDistance <= radius * (1 + 1e-9L)) {
    r.outcome = CutOutcome::Candidate;
    r.text = CandidateText(x, y);
  } else {
    r.text = kNoIntersection;
  }
  return r;
}

// Repeats ResolveCut's decision from the stored flags and distance. The inequality of the flags
// means that exactly one computation failed; the bound must stay the same as there.
bool CutShowsCandidate(quint8 xFailed, quint8 yFailed, Extended distance, Extended radius) {
  return (xFailed != 0) != (yFailed != 0) && distance <= radius * (1 + 1e-9L);
}

// Gives the line through P and the touch point B as a*X+b*Y = c, with (a, b) at right angles to B
// - P. For P (5, 0), M (0, 0) and radius square 9, B - P is (-3.2, 2.4), so B is (1.8, 2.4) and a
// = 2.4, b = 3.2, c = 12.
QString TangentText(Extended px, Extended py, Extended cx, Extended cy, Extended radiusSquare, Extended tx,
                    Extended ty) {
  // B - P from the circle itself: B = M + k (P - M) ± h (P - M)⊥. The touch point as found (a discriminant
  // below 1E-10 counts as 0) is right to about 1E-5, too little for the short coefficients of a P close to
  // the circle; it picks the sign.
  const Extended ux = px - cx, uy = py - cy, d2 = ux * ux + uy * uy, excess = d2 - radiusSquare;
  Extended dx = tx - px, dy = ty - py;
  // With P on or inside the circle the root would have no positive argument, so the touch point
  // passed in is used unchanged.
  if (excess > 0 && radiusSquare > 0 && std::isfinite(d2)) {
    const Extended k1 = -excess / d2, h = std::sqrt(radiusSquare * excess) / d2;
    const Extended plusX = k1 * ux - h * uy, plusY = k1 * uy + h * ux;
    const Extended minusX = k1 * ux + h * uy, minusY = k1 * uy - h * ux;
    // The two signs give the two tangents; the one nearer to the passed touch point is meant.
    const bool plus = std::hypot(plusX - dx, plusY - dy) <= std::hypot(minusX - dx, minusY - dy);
    dx = plus ? plusX : minusX;
    dy = plus ? plusY : minusY;
    // The touch point has to follow the corrected direction, because c is calculated from it.
    tx = px + dx;
    ty = py + dy;
  }
  const Extended a = dy, b = -dx, c = a * tx + b * ty;
  // A coefficient that three decimals would show with fewer than four significant digits keeps six
  // ("0.045*X+0.002*Y" had one); a remainder of the rounding stays 0.000.
  const Extended scale = std::max({std::fabs(px), std::fabs(py), std::fabs(tx), std::fabs(ty)});
  const auto coefficient = [](Extended v, Extended noiseScale) {
    return SignificantTextOr(UnpaddedFixedText(v, 3, 10), v, 3, noiseScale);
  };
  // The sign between the terms goes by the text of b: a noise below 0 that reads 0.000 needs the "+".
  const QString bText = coefficient(b, scale);
  // a and b are differences of coordinates and c is a sum of products, so the noise of c is
  // measured against the square of the scale.
  return coefficient(a, scale) + (bText.startsWith(QLatin1Char('-')) ? QStringLiteral("*X") : QStringLiteral("*X+")) +
         bText + QStringLiteral("*Y = ") + coefficient(c, scale * scale);
}

// Cuts the chord of contact with the first circle, once for y and once for x. For P (5, 0), M (0,
// 0) and radius square 9 the chord is x = 1.8 and the touch points are (1.8, 2.4) and (1.8, -2.4).
TouchPoints TouchPointsFrom(Extended px, Extended py, Extended cx, Extended cy, Extended radiusSquare,
                            Extended yTolerance) {
  // The Thales circle over PM and the first circle, both as X^2 + Y^2 + a X + b Y + c = 0: their
  // difference is the chord of contact.
  const Extended hx = (px + cx) / 2, hy = (py + cy) / 2;
  const Extended half = std::hypot(px - cx, py - cy) / 2;
  Extended a1 = -2 * cx, b1 = -2 * cy;
  const Extended c1 = cx * cx + cy * cy - radiusSquare;
  const Extended a2 = -2 * hx, b2 = -2 * hy, c2 = hx * hx + hy * hy - half * half;
  // Equal coefficients occur when P lies straight above, below or beside M. A small step keeps the
  // differences, which are divisors below, away from 0.
  if (a1 == a2) a1 -= kZeroDivisor;
  if (b1 == b2) b1 -= kZeroDivisor;
  Extended da = a1 - a2, db = b1 - b2;
  const Extended dc = c1 - c2;
  // Needed in addition to the step above, since that can be lost to rounding when the coefficient
  // is large.
  if (da == 0) da = kZeroDivisor;
  if (db == 0) db = kZeroDivisor;
  TouchPoints t;
  // y roots from x = h + e y
  const Extended h = -dc / da, e = -db / da, w = h - cx;
  // Only the y roots take the caller's tolerance; the x roots use the fixed one.
  const LineCircleRoots ys = SolveQuadratic(e * e + 1, -2 * cy + 2 * e * w, w * w + cy * cy - radiusSquare, yTolerance);
  t.y1 = ys.t1;
  t.y2 = ys.t2;
  // The chord stands square to PM, so the position of P relative to M decides which x goes with
  // which y. This swap and the one for x work together, as in CutLineWithCircle.
  if (cx < px) std::swap(t.y1, t.y2);
  // x roots from y = n + m x
  const Extended n = -dc / db, m = -da / db, u = n - cy;
  const LineCircleRoots xs =
      SolveQuadratic(m * m + 1, -2 * cx + 2 * m * u, u * u + cx * cx - radiusSquare, kRootTolerance);
  t.x1 = xs.t1;
  t.x2 = xs.t2;
  if (cy > py) std::swap(t.x1, t.x2);
  // One failed coordinate is enough to mark both touch points.
  t.failed = ys.failed || xs.failed;
  return t;
}

// Subtracting the two circle equations leaves a line that contains every common point. Two points
// of it are returned, at x = 1 and 2, or at y = 1 and 2 if the centres are level. For (0, 0) and
// (6, 0) with radius square 25 each, they are (3, 1) and (3, 2).
std::optional<ChordalePoints> ChordaleOf(Extended x1, Extended y1, Extended r1Square, Extended x2, Extended y2,
                                         Extended r2Square) {
  ChordalePoints c;
  // Divides by the difference of the centres' heights, so level centres need the other form, which
  // divides by the difference of their x.
  if (y1 != y2) {
    const auto y = [&](Extended x) {
      return (y2 * y2 + x2 * x2 + r1Square - r2Square - x1 * x1 - y1 * y1 + (2 * x1 - 2 * x2) * x) /
             (2 * y2 - 2 * y1);
    };
    c = {1, y(1), 2, y(2)};
  } else {
    if (x1 == x2) return std::nullopt;  // concentric
    const auto x = [&](Extended y) {
      return (x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2 - r1Square + r2Square + (2 * y2 - 2 * y1) * y) /
             (2 * x1 - 2 * x2);
    };
    c = {x(1), 1, x(2), 2};
  }
  // Centres that nearly coincide can push the line out of the number range; that is treated like
  // concentric circles.
  if (!std::isfinite(c.x1) || !std::isfinite(c.y1) || !std::isfinite(c.x2) || !std::isfinite(c.y2))
    return std::nullopt;
  return c;
}

// The radius comes from the sides, the centre from two perpendicular bisectors. For A (0, 0), B
// (4, 0), C (0, 3) the sides are 5, 3 and 4, `heron` is 36 and the radius 60 / (4 * 6) = 2.5; the
// centre is (2, 1.5).
std::optional<CircleByCentre> CircleThroughThreePoints(Extended ax, Extended ay, Extended bx, Extended by,
                                                       Extended cx, Extended cy) {
  const Extended a = std::hypot(bx - cx, by - cy), b = std::hypot(ax - cx, ay - cy), c = std::hypot(ax - bx, ay - by);
  const Extended s = (a + b + c) / 2;
  const Extended heron = s * (s - a) * (s - b) * (s - c);
  // On one line (or coinciding) within rounding: the area vanishes against the sides.
  if (!(heron > 1e-12L * (a * b * c) * (a * b * c))) return std::nullopt;
  const Extended radius = a * b * c / (4 * std::sqrt(heron));

  // The centre: where the perpendicular bisectors of AC and BC meet.
  const bool acVertical = ax == cx, acHorizontal = ay == cy;
  const bool bcVertical = bx == cx, bcHorizontal = by == cy;
  const Extended acMidX = (ax + cx) / 2, acMidY = (ay + cy) / 2;
  const Extended bcMidX = (bx + cx) / 2, bcMidY = (by + cy) / 2;
  // The bisector y = m x + n of a side that is neither vertical nor horizontal.
  const auto bisector = [](Extended x1, Extended y1, Extended x2, Extended y2, Extended midX, Extended midY) {
    const Extended m = -1 / ((y2 - y1) / (x2 - x1));
    return std::pair{m, midY - m * midX};
  };
  const bool acSlanted = !acVertical && !acHorizontal, bcSlanted = !bcVertical && !bcHorizontal;
  CircleByCentre circle;
  // The bisector of a vertical side is level, so it gives the centre's y at once, and the other
  // bisector gives x. The next three branches do the same with the roles changed.
  if (acVertical && bcSlanted) {
    const auto [m2, n2] = bisector(bx, by, cx, cy, bcMidX, bcMidY);
    circle.y = acMidY;
    circle.x = (circle.y - n2) / m2;
  } else if (acSlanted && bcVertical) {
    const auto [m1, n1] = bisector(ax, ay, cx, cy, acMidX, acMidY);
    circle.y = bcMidY;
    circle.x = (circle.y - n1) / m1;
  } else if (acHorizontal && bcSlanted) {
    const auto [m2, n2] = bisector(bx, by, cx, cy, bcMidX, bcMidY);
    circle.x = acMidX;
    circle.y = m2 * circle.x + n2;
  } else if (acSlanted && bcHorizontal) {
    const auto [m1, n1] = bisector(ax, ay, cx, cy, acMidX, acMidY);
    circle.x = bcMidX;
    circle.y = m1 * circle.x + n1;
  } else if (acVertical && bcHorizontal) {
    circle.x = bcMidX;
    circle.y = acMidY;
  } else if (acHorizontal && bcVertical) {
    circle.x = acMidX;
    circle.y = bcMidY;
  } else if (acSlanted && bcSlanted) {
    const auto [m1, n1] = bisector(ax, ay, cx, cy, acMidX, acMidY);
    const auto [m2, n2] = bisector(bx, by, cx, cy, bcMidX, bcMidY);
    // Equal slopes mean parallel bisectors without a meeting point, and the division below would
    // be by 0.
    if (m1 == m2) return std::nullopt;
    circle.x = (n2 - n1) / (m1 - m2);
    circle.y = m1 * circle.x + n1;
  } else {
    return std::nullopt;  // both sides vertical or both horizontal: the points lie on one line
  }
  circle.radiusSquare = radius * radius;
  if (!std::isfinite(circle.x) || !std::isfinite(circle.y) || !std::isfinite(circle.radiusSquare)) return std::nullopt;
  return circle;
}

// ---- The window's calculation --------------------------------------------------------------------------

namespace {

constexpr Extended kFieldLimit = 99999.999L;  // "#99999,999": five places before the separator
constexpr Extended kRadiusLimit = 100000;     // "99999,999" for the squared radii

// The three-decimal value a field shows after a value was written into it (the callers pass finite values).
Extended Shown(Extended v) { return NumberFromText(FixedText(v, 3, 12)).value_or(0); }

// Tests the rounded value, as that is what has to fit: 99999.9996 would be shown as 100000.000 and
// is turned down.
bool FitsField(Extended v) { return std::isfinite(v) && std::fabs(Shown(v)) <= kFieldLimit; }
// There is no lower limit, so a negative square passes here.
bool FitsRadiusField(Extended v) { return std::isfinite(v) && Shown(v) < kRadiusLimit; }

// One object stands for one calculation: it keeps a reference to the input, which must outlive it,
// and Run moves the result out, so Run may be called once.
class Calculation {
 public:
  explicit Calculation(const CircleLinePointInput& input) : in_(input) {}

  CircleLinePointOutcome Run() {
    // The texts are emptied before anything can fail, so a refused calculation does not leave
    // results of the previous one on show.
    for (const CirclePointLabel l : {CirclePointLabel::Lbl_Punkt, CirclePointLabel::Lbl_Tangenten1, CirclePointLabel::Lbl_Tangenten2,
                                CirclePointLabel::Lbl_KreisTang, CirclePointLabel::Lbl_Beruehrpkt1,
                                CirclePointLabel::Lbl_Beruehrpkt2, CirclePointLabel::Lbl_SP_KK, CirclePointLabel::Lbl_Schnittpunkt})
      out_.captions[Slot(l)] = QString();
    clp::LineShown = in_.lineDirection || in_.lineTwoPoints;
    clp::PointShown = in_.point;
    clp::Circle2Shown = in_.circle2;
    // Set before the steps and taken back if one of them refuses.
    clp::CalculationValid = 1;
    if (Steps()) return std::move(out_);
    clp::CalculationValid = 0;
    return std::move(out_);
  }

 private:
  using F = CirclePointField;

  // The value of a field as the step reads it, once: the value written into it, else the window's number
  // of the field; a field that holds none ends the calculation.
  std::optional<Extended> Read(F f) {
    if (!values_[Slot(f)]) {
      // After the first refused field no other is asked for, so refusedField keeps the one that
      // stopped the calculation.
      if (out_.refusedField) return std::nullopt;
      values_[Slot(f)] = in_.read ? in_.read(f) : std::nullopt;
      if (!values_[Slot(f)]) out_.refusedField = f;
    }
    return values_[Slot(f)];
  }
  // Fills `into` in the order of the list and stops at the first field without a number. The array
  // must have room for the whole list.
  bool ReadAll(std::initializer_list<F> fields, Extended* into) {
    for (const F f : fields) {
      const std::optional<Extended> v = Read(f);
      if (!v) return false;
      *into++ = *v;
    }
    return true;
  }
  // Notes the write for the window and keeps the value as the field will show it, so later steps
  // calculate with 1.235 and not with 1.23456. An emptied field counts as 0 from then on.
  void Write(F f, std::optional<Extended> v) {
    out_.writes.append({f, v});
    values_[Slot(f)] = v ? std::optional<Extended>(Shown(*v)) : std::optional<Extended>(0);
  }
  // Returns false so that a step can refuse and end in one statement.
  bool Refuse(int message, const QString& argument = {}) {
    out_.message = message;
    out_.messageArgument = argument;
    return false;
  }
  void Show(CirclePointLabel l, const QString& caption) {
    out_.captions[Slot(l)] = caption;
    out_.visible[Slot(l)] = true;
  }
  void Hide(std::initializer_list<CirclePointLabel> labels) {
    for (const CirclePointLabel l : labels) out_.visible[Slot(l)] = false;
  }
  // A field already read or written.
  Extended Value(F f) const { return *values_[Slot(f)]; }

  // The order is fixed: the conversion fills the fields of the other form, Validate checks them,
  // and KeepCircle stores the centre and radius that the last three steps use. Tangents has
  // nothing to refuse and so returns nothing.
  bool Steps() {
    if (in_.form == CircleForm::ThreePoints && !ThreePointForm()) return false;
    if (in_.form == CircleForm::Cartesic && !CartesicToVectorial()) return false;
    if (in_.form == CircleForm::Vectorial && !VectorialToCartesic()) return false;
    if (!Validate()) return false;
    if (!KeepCircle()) return false;
    if (clp::PointShown) Tangents();
    if (clp::LineShown && !StraightLine()) return false;
    if (clp::Circle2Shown && !SecondCircle()) return false;
    return true;
  }

  bool ThreePointForm() {
    Extended p[6];
    if (!ReadAll({F::Ed_AX, F::Ed_AY, F::Ed_BX, F::Ed_BY, F::Ed_CX, F::Ed_CY}, p)) return false;
    const std::optional<CircleByCentre> c = CircleThroughThreePoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    // No circle through the points: the fields of the previous one are emptied with the message.
    const auto noCircle = [this] {
      for (const F f : {F::Ed_Koord_X, F::Ed_Koord_Y, F::Ed_Koord_Rad, F::Ed_Vek_X, F::Ed_Vek_Y, F::Ed_Vek_Zahl})
        Write(f, std::nullopt);
      return Refuse(101);
    };
    // Everything is tested before the first write, so a circle that does not fit never leaves some
    // of its fields filled.
    if (!c || !FitsField(c->x) || !FitsField(c->y) || !FitsRadiusField(c->radiusSquare)) return noCircle();
    // The coefficients are worked out from the rounded centre and radius square, so that both
    // forms of the equation on show agree with each other.
    const Extended x = Shown(c->x), y = Shown(c->y), r2 = Shown(c->radiusSquare);
    const Extended a = -2 * x, b = -2 * y, cc = x * x + y * y - r2;
    if (!FitsField(a) || !FitsField(b) || !FitsField(cc)) return noCircle();
    Write(F::Ed_Koord_X, c->x);
    Write(F::Ed_Koord_Y, c->y);
    Write(F::Ed_Koord_Rad, c->radiusSquare);
    Write(F::Ed_Vek_X, a);
    Write(F::Ed_Vek_Y, b);
    Write(F::Ed_Vek_Zahl, cc);
    return true;
  }

  // Completes the squares in x² + y² + a x + b y + c = 0. With a = -4, b = -6, c = -12 the centre
  // is (2, 3) and the radius square 4 + 9 + 12 = 25.
  bool CartesicToVectorial() {
    Extended c[3];
    if (!ReadAll({F::Ed_Vek_X, F::Ed_Vek_Y, F::Ed_Vek_Zahl}, c)) return false;
    const Extended x = -c[0] / 2, y = -c[1] / 2, r2 = x * x + y * y - c[2];
    // A negative square of the radius is written as it is: the validation then refuses the circle.
    if (!FitsField(x) || !FitsField(y) || !std::isfinite(r2) || Shown(r2) >= kRadiusLimit) return Refuse(101);
    Write(F::Ed_Koord_X, x);
    Write(F::Ed_Koord_Y, y);
    Write(F::Ed_Koord_Rad, r2);
    return true;
  }

  // The way back: centre (2, 3) and radius square 25 give -4, -6 and 4 + 9 - 25 = -12.
  bool VectorialToCartesic() {
    Extended v[3];
    if (!ReadAll({F::Ed_Koord_X, F::Ed_Koord_Y, F::Ed_Koord_Rad}, v)) return false;
    const Extended a = -2 * v[0], b = -2 * v[1], c = v[0] * v[0] + v[1] * v[1] - v[2];
    if (!FitsField(a) || !FitsField(b) || !FitsField(c)) return Refuse(101);
    Write(F::Ed_Vek_X, a);
    Write(F::Ed_Vek_Y, b);
    Write(F::Ed_Vek_Zahl, c);
    return true;
  }

  bool Validate() {
    Extended c[4];
    if (!ReadAll({F::Ed_Vek_X, F::Ed_Vek_Y, F::Ed_Vek_Zahl, F::Ed_Koord_Rad}, c)) return false;
    // The left side is the radius square as the coefficients give it: 2, 0 and 5 make 1 - 5 = -4,
    // which is no circle. A radius square shown as 0.000 is refused too.
    if ((c[0] / 2) * (c[0] / 2) + (c[1] / 2) * (c[1] / 2) - c[2] < 0 || c[3] == 0) {
      // In this form the centre and radius were calculated, so they are emptied; in the form where
      // the user types them they stay.
      if (in_.form == CircleForm::Cartesic)
        for (const F f : {F::Ed_Koord_X, F::Ed_Koord_Y, F::Ed_Koord_Rad}) Write(f, std::nullopt);
      return Refuse(121, QStringLiteral("no circle"));
    }
    if (clp::Circle2Shown) {
      // Reading the field here is also what allows SecondCircle to take it with Value.
      const std::optional<Extended> r2 = Read(F::Ed_Kreis_Rad);
      if (!r2) return false;
      if (*r2 == 0) return Refuse(121, QStringLiteral("no circle"));
    }
    return true;
  }

  // The circle's kept values, and P's when the point is shown (only then are its fields read).
  bool KeepCircle() {
    // Value needs a field that already has a number. The conversion steps have read or written
    // these three, whichever form was chosen.
    clp::CircleCentreX = Value(F::Ed_Koord_X);
    clp::CircleCentreY = Value(F::Ed_Koord_Y);
    clp::CircleRadius = std::sqrt(std::fabs(Value(F::Ed_Koord_Rad)));
    if (clp::PointShown) {
      Extended p[2];
      if (!ReadAll({F::Ed_Punkt_X, F::Ed_Punkt_Y}, p)) return false;
      clp::PointPX = p[0];
      clp::PointPY = p[1];
    }
    clp::PointCentreDistance = std::hypot(clp::CircleCentreY - clp::PointPY, clp::CircleCentreX - clp::PointPX);
    return true;
  }

  void Tangents() {
    const TouchPoints t =
        TouchPointsFrom(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, Value(F::Ed_Koord_Rad), kRootTolerance);
    clp::TouchPoint1X = t.x1;
    clp::TouchPoint1Y = t.y1;
    clp::TouchPoint2X = t.x2;
    clp::TouchPoint2Y = t.y2;
    const Extended d = clp::PointCentreDistance, r = clp::CircleRadius;
    using L = CirclePointLabel;
    // Comes before the comparison with r, since rounding would otherwise put a point on the circle
    // inside or outside at random.
    if (OnCircle(d, r)) {
      Show(L::Lbl_Punkt, t.failed ? QStringLiteral("Point lies on circle") : QStringLiteral("Point touches circle"));
      Show(L::Lbl_KreisTang, QStringLiteral("Touch point: ") +
                                 CirclePointText(clp::PointPX, clp::PointPY));
      Hide({L::Lbl_Ber_Pkt, L::Lbl_Tangenten1, L::Lbl_Tangenten2, L::Lbl_Beruehrpkt1, L::Lbl_Beruehrpkt2});
    } else if (d < r) {
      Show(L::Lbl_Punkt, QStringLiteral("Point lies inside"));
      Hide({L::Lbl_KreisTang, L::Lbl_Ber_Pkt, L::Lbl_Tangenten1, L::Lbl_Tangenten2, L::Lbl_Beruehrpkt1,
            L::Lbl_Beruehrpkt2});
    } else {
      Show(L::Lbl_Punkt, QStringLiteral("Point lies outside"));
      Show(L::Lbl_KreisTang, QStringLiteral("Tangents through P:"));
      // Only its visibility is switched; its caption is not part of the result.
      out_.visible[Slot(L::Lbl_Ber_Pkt)] = true;
      Show(L::Lbl_Tangenten1, TangentText(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, Value(F::Ed_Koord_Rad), clp::TouchPoint1X, clp::TouchPoint1Y));
      Show(L::Lbl_Tangenten2, TangentText(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, Value(F::Ed_Koord_Rad), clp::TouchPoint2X, clp::TouchPoint2Y));
      Show(L::Lbl_Beruehrpkt1, QStringLiteral("B1 ") + CirclePointText(clp::TouchPoint1X, clp::TouchPoint1Y));
      Show(L::Lbl_Beruehrpkt2, QStringLiteral("B2 ") + CirclePointText(clp::TouchPoint2X, clp::TouchPoint2Y));
    }
  }

  // The same four fields serve both kinds of line: the second pair is a point or a direction.
  bool StraightLine() {
    Extended g[4];
    if (!ReadAll({F::Ed_Ger_X_L, F::Ed_Ger_Y_L, F::Ed_Ger_X_R, F::Ed_Ger_Y_R}, g)) return false;
    const bool twoPoints = in_.lineTwoPoints;
    // Two equal points, or a direction of (0, 0), do not determine a line.
    if (twoPoints ? (g[2] == g[0] && g[3] == g[1]) : (g[2] == 0 && g[3] == 0))
      return Refuse(121, QStringLiteral("no straight line"));
    clp::LineX1 = g[0];
    clp::LineY1 = g[1];
    // A direction is turned into a second point: (1, 2) with the direction (3, 4) gives (4, 6).
    clp::LineX2 = twoPoints ? g[2] : g[0] + g[2];
    clp::LineY2 = twoPoints ? g[3] : g[1] + g[3];
    const LineCircleCut cut =
        CutLineWithCircle(clp::LineX1, clp::LineY1, clp::LineX2, clp::LineY2, clp::CircleCentreX, clp::CircleCentreY, Value(F::Ed_Koord_Rad));
    const CutResult r = ResolveCut(cut, clp::CircleCentreX, clp::CircleCentreY, clp::CircleRadius);
    // The coordinates come from `r`, where a missing one has been filled in, but the flags below
    // come from `cut`, where the failure is still marked.
    clp::LineCutX1 = r.cut.x1;
    clp::LineCutY1 = r.cut.y1;
    clp::LineCutX2 = r.cut.x2;
    clp::LineCutY2 = r.cut.y2;
    clp::LineCutXFailed = cut.xFailed;
    clp::LineCutYFailed = cut.yFailed;
    if (r.candidate) clp::CutPointDistance = r.candidateDistance;
    Show(CirclePointLabel::Lbl_Schnittpunkt, r.text);
    return true;
  }

  bool SecondCircle() {
    Extended centre[2];
    if (!ReadAll({F::Ed_Kreis_X, F::Ed_Kreis_Y}, centre)) return false;
    clp::Circle2CentreX = centre[0];
    clp::Circle2CentreY = centre[1];
    clp::Circle2Radius = std::sqrt(std::fabs(Value(F::Ed_Kreis_Rad)));
    const Extended x1 = Value(F::Ed_Koord_X), y1 = Value(F::Ed_Koord_Y), r1 = Value(F::Ed_Koord_Rad);
    const Extended x2 = clp::Circle2CentreX, y2 = clp::Circle2CentreY, r2 = Value(F::Ed_Kreis_Rad);
    // Cleared first because the two early returns below find no line; otherwise the one of the
    // previous run would remain.
    clp::ChordalePoint1X = clp::ChordalePoint1Y = clp::ChordalePoint2X = clp::ChordalePoint2Y = 0;
    clp::CircleCutXFailed = clp::CircleCutYFailed = 0;
    if (x1 == x2 && y1 == y2 && r1 == r2) {
      // With both flags set CutShowsCandidate answers no, so nothing is taken for a single point.
      clp::CircleCutXFailed = clp::CircleCutYFailed = 1;
      Show(CirclePointLabel::Lbl_SP_KK, QStringLiteral("Circles are congruent"));
      return true;
    }
    const std::optional<ChordalePoints> chordale = ChordaleOf(x1, y1, r1, x2, y2, r2);
    if (!chordale) {
      clp::CircleCutXFailed = clp::CircleCutYFailed = 1;
      Show(CirclePointLabel::Lbl_SP_KK, kNoIntersection);
      return true;
    }
    clp::ChordalePoint1X = chordale->x1;
    clp::ChordalePoint1Y = chordale->y1;
    clp::ChordalePoint2X = chordale->x2;
    clp::ChordalePoint2Y = chordale->y2;
    // Cutting with the first circle is enough: a point on it and on this line lies on the second
    // circle too.
    const LineCircleCut cut = CutLineWithCircle(chordale->x1, chordale->y1, chordale->x2, chordale->y2, x1, y1, r1);
    const CutResult r = ResolveCut(cut, clp::CircleCentreX, clp::CircleCentreY, clp::CircleRadius);
    clp::CircleCutX1 = r.cut.x1;
    clp::CircleCutY1 = r.cut.y1;
    clp::CircleCutX2 = r.cut.x2;
    clp::CircleCutY2 = r.cut.y2;
    clp::CircleCutXFailed = cut.xFailed;
    clp::CircleCutYFailed = cut.yFailed;
    if (r.candidate) clp::CutPointDistance = r.candidateDistance;
    Show(CirclePointLabel::Lbl_SP_KK, r.text);
    return true;
  }

  const CircleLinePointInput& in_;
  std::array<std::optional<Extended>, kCircleFieldCount> values_;
  CircleLinePointOutcome out_;
};

}  // namespace

// Each call starts with empty field values; only the clp variables carry over from one call to the
// next.
CircleLinePointOutcome CalculateCircleLinePoint(const CircleLinePointInput& input) {
  return Calculation(input).Run();
}

// ---- The demonstration's calculation -------------------------------------------------------------------

DemoCircleResult CircleLinePointTexts(const DemoCircleInput& in) {
  DemoCircleResult out;
  clp::LineShown = in.lineMode;
  clp::PointShown = in.pointMode;
  clp::Circle2Shown = in.circle2Mode;
  // The coefficients are not rounded to three decimals here, unlike in the window's calculation.
  out.coefA = -2 * in.circleX;
  out.coefB = -2 * in.circleY;
  out.coefC = in.circleX * in.circleX + in.circleY * in.circleY - in.radius1Square;

  clp::CircleCentreX = in.circleX;
  clp::CircleCentreY = in.circleY;
  clp::CircleRadius = std::sqrt(std::fabs(Extended(in.radius1Square)));
  // P is stored even when it is not shown, so the distance below always belongs to this input.
  clp::PointPX = in.pointX;
  clp::PointPY = in.pointY;
  clp::PointCentreDistance = std::hypot(clp::PointPX - clp::CircleCentreX, clp::PointPY - clp::CircleCentreY);

  if (clp::PointShown) {
    // A negative discriminant counts as 0 here: P on or inside the circle gives the feet of the line of
    // contact, and no texts.
    const TouchPoints t = TouchPointsFrom(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, in.radius1Square, 1e-5L);
    clp::TouchPoint1X = t.x1;
    clp::TouchPoint1Y = t.y1;
    clp::TouchPoint2X = t.x2;
    clp::TouchPoint2Y = t.y2;
    // On or inside the circle there are no tangents, and the four texts stay as the result was
    // created.
    const bool outside = clp::PointCentreDistance > clp::CircleRadius && !OnCircle(clp::PointCentreDistance, clp::CircleRadius);
    if (outside) {
      // That tolerance makes the two touch points of a P close to the circle one (P 1E-6 outside a circle of
      // radius 4 gave one tangent twice): they come from the circle itself, B = P + k (P - M) ± h (P - M)⊥,
      // each in the place of the root nearer to it.
      const Extended ux = clp::PointPX - clp::CircleCentreX, uy = clp::PointPY - clp::CircleCentreY;
      const Extended d2 = ux * ux + uy * uy, excess = d2 - Extended(in.radius1Square);
      if (excess > 0 && std::isfinite(d2)) {
        const Extended k = -excess / d2, h = std::sqrt(Extended(in.radius1Square) * excess) / d2;
        const Extended plusX = clp::PointPX + k * ux - h * uy, plusY = clp::PointPY + k * uy + h * ux;
        const Extended minusX = clp::PointPX + k * ux + h * uy, minusY = clp::PointPY + k * uy - h * ux;
        // Compares the two ways of assigning both points, each by the sum of its distances, so the
        // two places can never receive the same point.
        const bool plusFirst = std::hypot(plusX - t.x1, plusY - t.y1) + std::hypot(minusX - t.x2, minusY - t.y2) <=
                               std::hypot(minusX - t.x1, minusY - t.y1) + std::hypot(plusX - t.x2, plusY - t.y2);
        clp::TouchPoint1X = plusFirst ? plusX : minusX;
        clp::TouchPoint1Y = plusFirst ? plusY : minusY;
        clp::TouchPoint2X = plusFirst ? minusX : plusX;
        clp::TouchPoint2Y = plusFirst ? minusY : plusY;
      }
    }
    if (outside) {
      out.tangent1 = TangentText(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, in.radius1Square, clp::TouchPoint1X, clp::TouchPoint1Y);
      out.tangent2 = TangentText(clp::PointPX, clp::PointPY, clp::CircleCentreX, clp::CircleCentreY, in.radius1Square, clp::TouchPoint2X, clp::TouchPoint2Y);
      out.touch1 = QStringLiteral("B1 ") + CirclePointText(clp::TouchPoint1X, clp::TouchPoint1Y);
      out.touch2 = QStringLiteral("B2 ") + CirclePointText(clp::TouchPoint2X, clp::TouchPoint2Y);
    }
  }

  if (clp::LineShown) {
    clp::LineX1 = in.lineX1;
    clp::LineY1 = in.lineY1;
    clp::LineX2 = in.lineX2;
    clp::LineY2 = in.lineY2;
    const LineCircleCut cut =
        CutLineWithCircle(clp::LineX1, clp::LineY1, clp::LineX2, clp::LineY2, clp::CircleCentreX, clp::CircleCentreY, in.radius1Square);
    const CutResult r = ResolveCut(cut, clp::CircleCentreX, clp::CircleCentreY, clp::CircleRadius);
    clp::LineCutX1 = r.cut.x1;
    clp::LineCutY1 = r.cut.y1;
    clp::LineCutX2 = r.cut.x2;
    clp::LineCutY2 = r.cut.y2;
    clp::LineCutXFailed = cut.xFailed;
    clp::LineCutYFailed = cut.yFailed;
    if (r.candidate) clp::CutPointDistance = r.candidateDistance;
    out.lineCut = r.text;
  }

  if (clp::Circle2Shown) {
    // Widened before the subtraction, so that the difference is not rounded to the narrower type
    // first.
    clp::CentreDistance = std::hypot(Extended(in.circle2X) - in.circleX, Extended(in.circle2Y) - in.circleY);
    clp::Circle2CentreX = in.circle2X;
    clp::Circle2CentreY = in.circle2Y;
    clp::Circle2Radius = std::sqrt(std::fabs(Extended(in.radius2Square)));
    clp::ChordCentre1X = in.circleX;
    clp::ChordCentre1Y = in.circleY;
    clp::ChordCentre2X = in.circle2X;
    clp::ChordCentre2Y = in.circle2Y;
    clp::Circle1RadiusSquare = in.radius1Square;
    clp::Circle2RadiusSquare = in.radius2Square;
    clp::CircleCutXFailed = clp::CircleCutYFailed = 0;
    if (clp::ChordCentre1X == clp::ChordCentre2X && clp::ChordCentre1Y == clp::ChordCentre2Y && clp::Circle1RadiusSquare == clp::Circle2RadiusSquare) {
      clp::CircleCutXFailed = clp::CircleCutYFailed = 1;
      out.circleCut = QStringLiteral("Circles have same position");
      // Returns without a stored line, as identical circles have no single line of common points.
      return out;
    }
    const std::optional<ChordalePoints> chordale = ChordaleOf(clp::ChordCentre1X, clp::ChordCentre1Y, clp::Circle1RadiusSquare,
                                                              clp::ChordCentre2X, clp::ChordCentre2Y, clp::Circle2RadiusSquare);
    if (!chordale) {
      clp::CircleCutXFailed = clp::CircleCutYFailed = 1;
      out.circleCut = kNoIntersection;
      return out;
    }
    // The result holds plain doubles; the cut below goes on with the unrounded points.
    out.storedLineX1 = double(chordale->x1);
    out.storedLineY1 = double(chordale->y1);
    out.storedLineX2 = double(chordale->x2);
    out.storedLineY2 = double(chordale->y2);
    const LineCircleCut cut = CutLineWithCircle(chordale->x1, chordale->y1, chordale->x2, chordale->y2,
                                                clp::CircleCentreX, clp::CircleCentreY, in.radius1Square);
    const CutResult r = ResolveCut(cut, clp::CircleCentreX, clp::CircleCentreY, clp::CircleRadius);
    clp::CircleCutX1 = r.cut.x1;
    clp::CircleCutY1 = r.cut.y1;
    clp::CircleCutX2 = r.cut.x2;
    clp::CircleCutY2 = r.cut.y2;
    clp::CircleCutXFailed = cut.xFailed;
    clp::CircleCutYFailed = cut.yFailed;
    if (r.candidate) clp::CutPointDistance = r.candidateDistance;
    out.circleCut = r.text;
  }
  return out;
}

}  // namespace kv
