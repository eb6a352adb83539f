/*
 * Turns typed coefficients, points and texts into the values that object records hold. The circle
 * functions return an empty optional when there is no circle, so a caller tests the result before
 * passing it to StoreCircleFigure, which takes its figure unchecked. The two-point functions find
 * their fields by name in the type of the record they are given, so one set serves several record
 * types.
 */
#include "objects2d/object_geometry.h"

#include <cmath>

namespace kv {

// ---- Circles, lines, ranges, arrows, texts and points --------------------------------------------

namespace {

constexpr int kTextLineLength = 100;
constexpr int kTextFieldLineCount = 21;

// A chord's perpendicular bisector: through its midpoint, vertical chords and horizontal chords apart.
struct Bisector {
  double midX, midY;
  bool chordVertical, chordHorizontal;
  double slope;  // of the bisector, for a chord that is neither
};

// A chord from (0, 0) to (2, 2) has alpha = 45, so the slope is -tan(45°) = -1. For a vertical or
// horizontal chord the slope stays 0 and must not be used: XAt would divide by it. Two equal
// points set both flags, which is how CircleThroughPoints recognises them.
Bisector BisectorOf(double x1, double y1, double x2, double y2) {
  Bisector b{(x1 + x2) / 2, (y1 + y2) / 2, x1 == x2, y1 == y2, 0};
  if (!b.chordVertical && !b.chordHorizontal) {
    const double alpha = std::atan((y2 - y1) / (x2 - x1)) * 180 / M_PI;
    b.slope = -std::tan((90 - alpha) * M_PI / 180);
  }
  return b;
}

// x on a bisector at height y, and y at position x.
double XAt(const Bisector& b, double y) { return b.midX + (y - b.midY) / b.slope; }
double YAt(const Bisector& b, double x) { return b.midY + b.slope * (x - b.midX); }

}  // namespace

std::optional<CircleFigure> CircleFromCoordinateForm(double a, double b, double c) {
  // Completing the square moves the centre to (-a/2, -b/2). With a = -4, b = 0 and c = 0, r2 is 4,
  // which gives centre (2, 0) and radius 2. An r2 of exactly 0 passes and gives a circle of radius
  // 0.
  const double r2 = (a / 2) * (a / 2) + (b / 2) * (b / 2) + c;
  if (r2 < 0 || (a == 0 && b == 0 && c == 0)) return std::nullopt;
  return CircleFigure{-a / 2, -b / 2, std::sqrt(r2)};
}

std::optional<CircleFigure> CircleThroughPoints(double ax, double ay, double bx, double by, double cx, double cy) {
  const Bisector ac = BisectorOf(ax, ay, cx, cy);
  const Bisector bc = BisectorOf(bx, by, cx, cy);
  const bool acFree = !ac.chordVertical && !ac.chordHorizontal;
  const bool bcFree = !bc.chordVertical && !bc.chordHorizontal;
  double mx = 0, my = 0;
  if (ac.chordVertical && ac.chordHorizontal) return std::nullopt;  // A = C
  if (bc.chordVertical && bc.chordHorizontal) return std::nullopt;  // B = C
  // A vertical chord has a horizontal bisector, which fixes my at once, and a horizontal chord
  // fixes mx. The other coordinate is then read off the second bisector, which needs a real slope,
  // hence the test for a free chord.
  if (ac.chordVertical && bcFree) {
    my = ac.midY;
    mx = XAt(bc, my);
  } else if (bc.chordVertical && acFree) {
    my = bc.midY;
    mx = XAt(ac, my);
  } else if (ac.chordHorizontal && bcFree) {
    mx = ac.midX;
    my = YAt(bc, mx);
  } else if (bc.chordHorizontal && acFree) {
    mx = bc.midX;
    my = YAt(ac, mx);
  } else if (ac.chordVertical && bc.chordHorizontal) {
    my = ac.midY;
    mx = bc.midX;
  } else if (ac.chordHorizontal && bc.chordVertical) {
    my = bc.midY;
    mx = ac.midX;
  } else if (acFree && bcFree) {
    const double f = ac.slope, g = bc.slope;
    // Both bisectors are set equal and solved for x. A (0, 0), B (2, 0), C (1, 1) give f = -1 and
    // g = 1, midpoints (0.5, 0.5) and (1.5, 0.5), so mx = -2 / -2 = 1 and my = 0. Parallel
    // bisectors make f - g zero, and the finite test below then rejects the result.
    mx = (bc.midY - g * bc.midX - ac.midY + f * ac.midX) / (f - g);
    my = ac.midY + f * (mx - ac.midX);
  } else {
    return std::nullopt;  // both chords vertical or both horizontal
  }
  const double c = std::hypot(bx - ax, by - ay);
  const double a = std::hypot(cx - bx, cy - by);
  const double b = std::hypot(cx - ax, cy - ay);
  const double s = (a + b + c) / 2;
  // Heron's formula gives the squared area, and the radius is abc / (4 · area). Sides 3, 4 and 5
  // have s = 6 and area2 = 36, so r = 60 / 24 = 2.5. Points on one line have no area and are
  // refused by the area2 test, even if rounding left a finite centre.
  const double area2 = s * (s - a) * (s - b) * (s - c);
  const double r = a * b * c / (4 * std::sqrt(area2));
  if (!std::isfinite(mx) || !std::isfinite(my) || !std::isfinite(r) || area2 <= 0) return std::nullopt;
  return CircleFigure{mx, my, std::fabs(r)};
}

void StoreCircleFigure(ObjectRecord& record, const CircleFigure& circle) {
  const double x = circle.centreX, y = circle.centreY, r = circle.radius;
  record.Set(TKreis::CentreX, x);
  record.Set(TKreis::CentreY, y);
  record.Set(TKreis::Radius, r);
  record.Set(TKreis::CentreLineX1, x);
  record.Set(TKreis::CentreLineY1, y + r);
  record.Set(TKreis::CentreLineX2, x);
  record.Set(TKreis::CentreLineY2, y - r);
  record.Set(TKreis::CentreGripX, x);
  record.Set(TKreis::CentreGripY, y);
  const double gx[4] = {x + r, x, x - r, x};
  const double gy[4] = {y, y + r, y, y - r};
  for (int i = 0; i < 4; ++i) {
    record.Set(TKreis::GripX, gx[i], i);
    record.Set(TKreis::GripY, gy[i], i);
  }
}

LinePoints SlopeFormPoints(double m, double b) { return {1, m * 1 + b, 2, m * 2 + b}; }

LinePoints TwoPointsOf(const ObjectRecord& record) {
  auto at = [&record](const char* name) {
    // A record type without the named field yields 0 for that coordinate, and StoreTwoPoints skips
    // such a field.
    const FieldInfo* field = FindField(record.Type(), name);
    return field ? record.DoubleAt(field->offset) : 0.0;
  };
  return {at("X1"), at("Y1"), at("X2"), at("Y2")};
}

void StoreTwoPoints(ObjectRecord& record, const LinePoints& points) {
  auto put = [&record](const char* name, double value) {
    if (const FieldInfo* field = FindField(record.Type(), name)) record.SetDoubleAt(field->offset, value);
  };
  put("X1", points.x1);
  put("Y1", points.y1);
  put("X2", points.x2);
  put("Y2", points.y2);
}

// Reads the points back from the record, so StoreTwoPoints has to run first or the grips land on
// the old points.
void StoreTwoPointGrips(ObjectRecord& record) {
  const LinePoints p = TwoPointsOf(record);
  const FieldInfo* gx = FindField(record.Type(), "GripX");
  const FieldInfo* gy = FindField(record.Type(), "GripY");
  if (!gx || !gy) return;
  record.Set(Field<double>{gx->offset, 2}, p.x1, 0);
  record.Set(Field<double>{gx->offset, 2}, p.x2, 1);
  record.Set(Field<double>{gy->offset, 2}, p.y1, 0);
  record.Set(Field<double>{gy->offset, 2}, p.y2, 1);
}

// 370 becomes 10 and 360 becomes 0, while negative angles come back unchanged.
double StoredTextAngle(double angle) { return angle >= 360 ? std::fabs(360 - angle) : angle; }

// Trimming comes before cutting, so blanks in front do not use up any of the 100 characters.
QString StoredTextLine(const QString& text) { return text.trimmed().left(kTextLineLength); }

QStringList StoredTextFieldLines(const QStringList& lines) {
  QStringList stored;
  // QStringList::value returns an empty string past the end, which fills up a short list without a
  // range check. Blanks at the start of a line are kept here.
  for (int n = 0; n < kTextFieldLineCount; ++n) stored << lines.value(n).left(kTextLineLength);
  return stored;
}

bool TextFieldLinesEmpty(const QStringList& lines) {
  for (int n = 0; n < kTextFieldLineCount && n < lines.size(); ++n)
    if (!lines[n].trimmed().isEmpty()) return false;
  return true;
}

}  // namespace kv
