#include "objects2d/model/object_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numerics/numeric.h"

namespace kv {

// ---- Circles, lines, ranges, arrows, texts and points --------------------------------------------

namespace {

constexpr int kTextLineLength = 100;
constexpr int kTextFieldLineCount = 21;

}  // namespace

std::optional<CircleFigure> CircleFromCoordinateForm(double a, double b, double c) {
  const double r2 = (a / 2) * (a / 2) + (b / 2) * (b / 2) + c;
  if (r2 < 0 || (a == 0 && b == 0 && c == 0)) return std::nullopt;
  return CircleFigure{-a / 2, -b / 2, std::sqrt(r2)};
}

namespace {

// a − b as an extended value and the part its rounding dropped (two doubles far apart in size).
struct Difference {
  Extended hi, lo;
};
Difference Subtract(double a, double b) {
  const Extended s = Extended(a) - b, back = s - a;
  return {s, (a - (s - back)) + (-Extended(b) - back)};
}

// The chords u = P_i − P_k and v = P_j − P_k from corner k (i, j the next corners in turn) of three typed
// points, and u.x·v.y − u.y·v.x: each product with the part its rounding dropped, so that the difference
// of two nearly equal products keeps its digits. Its size and sign are those of every corner's.
struct Chords {
  Extended ux, uy, vx, vy, cross;
  // The typed coordinates are decimals held to the last binary digit: a cross product within what that
  // rounding can make of it belongs to three points on one line (or two that coincide).
  bool onOneLine;
};
Chords ChordsFrom(const double xs[3], const double ys[3], int k) {
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  const Difference ux = Subtract(xs[i], xs[k]), uy = Subtract(ys[i], ys[k]);
  const Difference vx = Subtract(xs[j], xs[k]), vy = Subtract(ys[j], ys[k]);
  const Extended p = ux.hi * vy.hi, q = uy.hi * vx.hi;
  const Extended small =
      (ux.hi * vy.lo + ux.lo * vy.hi + ux.lo * vy.lo) - (uy.hi * vx.lo + uy.lo * vx.hi + uy.lo * vx.lo);
  const Extended cross = (p - q) + ((std::fma(ux.hi, vy.hi, -p) - std::fma(uy.hi, vx.hi, -q)) + small);
  Extended scale = 0;
  for (int n = 0; n < 3; ++n) scale = std::max({scale, Extended(std::fabs(xs[n])), Extended(std::fabs(ys[n]))});
  const Extended noise = 4 * std::numeric_limits<double>::epsilon() * scale *
                         (std::fabs(ux.hi) + std::fabs(uy.hi) + std::fabs(vx.hi) + std::fabs(vy.hi));
  const bool onOneLine = !std::isfinite(cross) || !std::isfinite(noise) || std::fabs(cross) <= noise;
  return {ux.hi, uy.hi, vx.hi, vy.hi, cross, onOneLine};
}

}  // namespace

std::optional<CircleFigure> CircleThroughPoints(double ax, double ay, double bx, double by, double cx, double cy) {
  // The centre and the radius a·b·c / (4·area) from the chords of the corner opposite the longest side
  // and their cross product, which keep their digits for points that lie nearly on one line, where the
  // bisectors' slopes and Heron's product lose them. (Chords from that corner are never nearly equal, so
  // the centre's terms do not cancel either.)
  const double xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
  const auto opposite = [&](int k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    return std::hypot(xs[i] - xs[j], ys[i] - ys[j]);
  };
  int k = 0;
  for (int n = 1; n < 3; ++n)
    if (opposite(n) > opposite(k)) k = n;
  const Chords c = ChordsFrom(xs, ys, k);
  if (c.onOneLine) return std::nullopt;
  const Extended u2 = c.ux * c.ux + c.uy * c.uy, v2 = c.vx * c.vx + c.vy * c.vy;
  const Extended mx = xs[k] + (c.vy * u2 - c.uy * v2) / (2 * c.cross);
  const Extended my = ys[k] + (c.ux * v2 - c.vx * u2) / (2 * c.cross);
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  const Extended wx = Subtract(xs[i], xs[j]).hi, wy = Subtract(ys[i], ys[j]).hi;
  const Extended r = std::sqrt(u2) * std::sqrt(v2) * std::sqrt(wx * wx + wy * wy) / (2 * std::fabs(c.cross));
  if (!std::isfinite(mx) || !std::isfinite(my) || !std::isfinite(r)) return std::nullopt;
  return CircleFigure{double(mx), double(my), double(r)};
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

double StoredTextAngle(double angle) { return angle >= 360 ? std::fabs(360 - angle) : angle; }

QString StoredTextLine(const QString& text) { return text.trimmed().left(kTextLineLength); }

QStringList StoredTextFieldLines(const QStringList& lines) {
  QStringList stored;
  for (int n = 0; n < kTextFieldLineCount; ++n) stored << lines.value(n).left(kTextLineLength);
  return stored;
}

bool TextFieldLinesEmpty(const QStringList& lines) {
  for (int n = 0; n < kTextFieldLineCount && n < lines.size(); ++n)
    if (!lines[n].trimmed().isEmpty()) return false;
  return true;
}

// ---- Figures and circle parts -----------------------------------------------------------------------

namespace {

constexpr Extended kGeometryPi = std::numbers::pi_v<Extended>;

InputRefusal Refuse(int message, QString argument = {}, bool error = true) {
  return InputRefusal{message, std::move(argument), error};
}

void SetPoint(ObjectRecord& r, Field<double> x, Field<double> y, const GeometryPoint& p, qint64 i = 0) {
  r.Set(x, double(p.x), i);
  r.Set(y, double(p.y), i);
}

}  // namespace

GeometryPoint TurnAboutCentre(Extended x, Extended y, Extended cx, Extended cy, Extended degrees) {
  Extended d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
  if (d == 0) d = 1e-9L;
  // atan2 keeps the angle of a point close to the centre's horizontal (the clamped arc cosine does not).
  const Extended theta = std::atan2(y - cy, x - cx) * 180 / kGeometryPi;
  const Extended phi = (theta + degrees) * kGeometryPi / 180;
  return {cx + d * std::cos(phi), cy + d * std::sin(phi)};
}

InputRefusal CheckRectangle(const RectangleInput& in) {
  if (in.x1 == in.x2 || in.y1 == in.y2) return Refuse(171, "rectangle");
  if (in.angle > 360) return Refuse(182, {}, false);
  return {};
}

void ApplyRectangle(ObjectRecord& r, const RectangleInput& in) {
  const Extended cx = (in.x1 + in.x2) / 2, cy = (in.y1 + in.y2) / 2;
  const Extended beta = 2 * in.angle;
  const GeometryPoint p1{in.x1, in.y1}, p2{in.x2, in.y2};
  const GeometryPoint p3 = TurnAboutCentre(in.x2, in.y1, cx, cy, beta);
  const GeometryPoint p4 = TurnAboutCentre(in.x1, in.y2, cx, cy, beta);
  SetPoint(r, TRechteck::X1, TRechteck::Y1, p1);
  SetPoint(r, TRechteck::X2, TRechteck::Y2, p2);
  SetPoint(r, TRechteck::X3, TRechteck::Y3, p3);
  SetPoint(r, TRechteck::X4, TRechteck::Y4, p4);
  r.Set(TRechteck::SelfRotationAngle, double(beta / 2));
  r.Set(TRechteck::CentreGripX, double(cx));
  r.Set(TRechteck::CentreGripY, double(cy));
  const GeometryPoint corners[4] = {p1, p2, p3, p4};
  for (int k = 0; k < 4; ++k) {
    SetPoint(r, TRechteck::GripX, TRechteck::GripY, corners[k], k);
    r.Set(TRechteck::CornerOffsetX, double(corners[k].x - cx), k);
    r.Set(TRechteck::CornerOffsetY, double(corners[k].y - cy), k);
  }
}

bool TriangleHasArea(const TriangleInput& in) {
  // The exact cross product: Heron's product can stay a hair above 0 for points on one line, and the
  // coordinates typed on one line need not be on one as binary fractions.
  const double xs[3] = {double(in.x1), double(in.x2), double(in.x3)};
  const double ys[3] = {double(in.y1), double(in.y2), double(in.y3)};
  return !ChordsFrom(xs, ys, 0).onOneLine;
}

void ApplyTriangle(ObjectRecord& r, const TriangleInput& in) {
  const GeometryPoint p[3] = {{in.x1, in.y1}, {in.x2, in.y2}, {in.x3, in.y3}};
  SetPoint(r, TDreieck::X1, TDreieck::Y1, p[0]);
  SetPoint(r, TDreieck::X2, TDreieck::Y2, p[1]);
  SetPoint(r, TDreieck::X3, TDreieck::Y3, p[2]);
  TriangleCentres(in.x1, in.y1, in.x2, in.y2, in.x3, in.y3);
  r.Set(TDreieck::CentreGripX, double(IncentreX));
  r.Set(TDreieck::CentreGripY, double(IncentreY));
  for (int k = 0; k < 3; ++k) SetPoint(r, TDreieck::GripX, TDreieck::GripY, p[k], k);
}

InputRefusal CheckRegularPolygon(const RegularPolygonInput& in) {
  if (in.angle > 360) return Refuse(182, {}, false);
  bool ok = false;
  const double count = in.countText.toDouble(&ok);
  if (in.countText.isEmpty() || !ok || count < 3) return Refuse(102);
  if (in.radius == 0) return Refuse(166);
  return {};
}

void ApplyRegularPolygon(ObjectRecord& r, const RegularPolygonInput& in) {
  const Extended cx = in.cx, cy = in.cy, rr = in.radius;
  r.Set(TVieleck::EdgeCount, in.countText.toDouble());
  r.Set(TVieleck::Radius, double(rr));
  r.Set(TVieleck::CentreX, double(cx));
  r.Set(TVieleck::CentreY, double(cy));
  r.Set(TVieleck::SelfRotationAngle, double(in.angle));
  r.Set(TVieleck::FillRefX, double(cx));
  r.Set(TVieleck::FillRefY, double(cy));
  r.Set(TVieleck::CentreGripX, double(cx));
  r.Set(TVieleck::CentreGripY, double(cy));
  const GeometryPoint grips[4] = {{cx + rr, cy}, {cx, cy + rr}, {cx - rr, cy}, {cx, cy - rr}};
  for (int k = 0; k < 4; ++k) SetPoint(r, TVieleck::GripX, TVieleck::GripY, grips[k], k);
}

InputRefusal CheckEllipse(const EllipseInput& in) {
  if (in.angle > 360) return Refuse(182, {}, false);
  if (in.a == 0 || in.b == 0) return Refuse(170, "ellipse");
  return {};
}

std::array<GeometryPoint, 4> EllipseAxisEnds(const EllipseInput& in) {
  const GeometryPoint unturned[4] = {
      {in.cx - in.a, in.cy}, {in.cx + in.a, in.cy}, {in.cx, in.cy + in.b}, {in.cx, in.cy - in.b}};
  std::array<GeometryPoint, 4> ends;
  for (int k = 0; k < 4; ++k) ends[size_t(k)] = TurnAboutCentre(unturned[k].x, unturned[k].y, in.cx, in.cy, in.angle);
  return ends;
}

void ApplyEllipse(ObjectRecord& r, const EllipseInput& in) {
  r.Set(TEllipse::CentreX, double(in.cx));
  r.Set(TEllipse::CentreY, double(in.cy));
  r.Set(TEllipse::SemiAxisA, double(in.a));
  r.Set(TEllipse::SemiAxisB, double(in.b));
  r.Set(TEllipse::SelfRotationAngle, double(in.angle));
  r.Set(TEllipse::ReferencePoints.RotationCentreX, double(in.cx));
  r.Set(TEllipse::ReferencePoints.RotationCentreY, double(in.cy));
  const auto ends = EllipseAxisEnds(in);
  SetPoint(r, TEllipse::VertexX1, TEllipse::VertexY1, ends[0]);
  SetPoint(r, TEllipse::VertexX2, TEllipse::VertexY2, ends[1]);
  SetPoint(r, TEllipse::VertexX3, TEllipse::VertexY3, ends[2]);
  SetPoint(r, TEllipse::VertexX4, TEllipse::VertexY4, ends[3]);
  r.Set(TEllipse::CentreGripX, double(in.cx));
  r.Set(TEllipse::CentreGripY, double(in.cy));
  const GeometryPoint grips[4] = {ends[1], ends[2], ends[0], ends[3]};
  for (int k = 0; k < 4; ++k) SetPoint(r, TEllipse::GripX, TEllipse::GripY, grips[k], k);
}

InputRefusal CheckCirclePart(const CirclePartInput& in) {
  const bool segment = in.part == CirclePart::Segment;
  const QString none = in.part == CirclePart::Sector   ? QStringLiteral("no circle section")
                       : segment                       ? QStringLiteral("no circle segment")
                                                       : QStringLiteral("no circular arc");
  if (in.selfAngle > 360) return Refuse(182, {}, false);
  if (in.radius == 0) return Refuse(168, none);
  if (segment && in.byHeight ? in.height == 0 : in.angle == 0) return Refuse(168, none);
  if (!segment) {
    const QString name =
        in.part == CirclePart::Sector ? QStringLiteral("circle section") : QStringLiteral("circular arc");
    if (in.angle > 180) return Refuse(183, name, false);
  } else if (in.byHeight) {
    if (in.height > in.radius) return Refuse(108, {}, false);
  } else if (in.angle > 180) {
    return Refuse(173, {}, false);
  }
  return {};
}

Extended SegmentAngleFromHeight(Extended r, Extended h) {
  const Extended chord = 2 * std::sqrt(std::max<Extended>(0, 2 * h * r - h * h));
  return 2 * std::asin(std::clamp<Extended>(chord / (2 * r), -1, 1)) * 180 / kGeometryPi;
}

CirclePartEnds ComputeCirclePart(const CirclePartInput& in) {
  CirclePartEnds e;
  const Extended r = in.radius;
  e.angle = in.part == CirclePart::Segment && in.byHeight ? SegmentAngleFromHeight(r, in.height) : in.angle;
  e.chord = 2 * r * std::sin(e.angle / 2 * kGeometryPi / 180);
  e.height = r - std::sqrt(std::max<Extended>(0, 4 * r * r - e.chord * e.chord)) * 0.5L;
  const Extended y = in.cy + r - e.height;
  e.p1 = TurnAboutCentre(in.cx - e.chord / 2, y, in.cx, in.cy, in.selfAngle);
  e.p2 = TurnAboutCentre(in.cx + e.chord / 2, y, in.cx, in.cy, in.selfAngle);
  return e;
}

void ApplyCirclePart(ObjectRecord& r, const CirclePartInput& in) {
  const CirclePartEnds e = ComputeCirclePart(in);
  const bool segment = in.part == CirclePart::Segment;
  // Both circle part records keep the shared fields at the same offsets.
  r.Set(TKreisAusschnitt::CentreX, double(in.cx));
  r.Set(TKreisAusschnitt::CentreY, double(in.cy));
  r.Set(TKreisAusschnitt::Radius, double(in.radius));
  r.Set(TKreisAusschnitt::Angle, double(e.angle));
  r.Set(TKreisAusschnitt::SelfRotationAngle, double(in.selfAngle));
  SetPoint(r, TKreisAusschnitt::ArcX1, TKreisAusschnitt::ArcY1, e.p1);
  SetPoint(r, TKreisAusschnitt::ArcX2, TKreisAusschnitt::ArcY2, e.p2);
  const GeometryPoint top{in.cx, in.cy + in.radius};
  const GeometryPoint second{in.cx, segment ? in.cy + in.radius - e.height : e.p2.y};
  if (segment) {
    r.Set(TKreisAbschnitt::Height, double(e.height));
    r.Set(TKreisAbschnitt::CentreGripX, double(in.cx));
    r.Set(TKreisAbschnitt::CentreGripY, double(in.cy));
    SetPoint(r, TKreisAbschnitt::GripX, TKreisAbschnitt::GripY, top, 0);
    SetPoint(r, TKreisAbschnitt::GripX, TKreisAbschnitt::GripY, second, 1);
  } else {
    r.Set(TKreisAusschnitt::CentreGripX, double(in.cx));
    r.Set(TKreisAusschnitt::CentreGripY, double(in.cy));
    SetPoint(r, TKreisAusschnitt::GripX, TKreisAusschnitt::GripY, top, 0);
    SetPoint(r, TKreisAusschnitt::GripX, TKreisAusschnitt::GripY, second, 1);
  }
}

}  // namespace kv
