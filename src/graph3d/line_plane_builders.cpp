#include "graph3d/line_plane_builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

double LongestVectorLength = 0;

namespace {

[[maybe_unused]] const bool registered = RegisterStateReset([] { LongestVectorLength = 0; });

struct TopicPoint {
  Extended X = 0, Y = 0, Z = 0;
};

TSegment3D Record(const Point3D& a, const Point3D& b) {
  TSegment3D s;
  s.X1 = a.X, s.Y1 = a.Y, s.Z1 = a.Z;
  s.X2 = b.X, s.Y2 = b.Y, s.Z2 = b.Z;
  return s;
}

Point3D Scene(const TopicPoint& p, double k) { return SceneFromTopic(double(p.X), double(p.Y), double(p.Z), k); }

void AddRecord(SegmentArray& segs, const TopicPoint& a, const TopicPoint& b, double k) {
  const Point3D s = Scene(a, k), e = Scene(b, k);
  AddSegment(segs, s.X, s.Y, s.Z, e.X, e.Y, e.Z);
}

void AddPointRecord(std::span<TSegment3D> segs, const TopicPoint& p, double k) {
  const Point3D s = Scene(p, k);
  AddSegment(segs, s.X, s.Y, s.Z, s.X, s.Y, s.Z);
}

std::optional<Extended> FieldNumber(const char* form, const char* control) {
  const QString text = Topics().Text(QString::fromLatin1(form), QString::fromLatin1(control)).trimmed();
  const std::optional<double> v = NumberFromText(text);
  if (!v) return std::nullopt;
  return Extended(*v);
}

std::optional<TopicPoint> FieldPoint(const char* form, const char* x, const char* y, const char* z) {
  const auto a = FieldNumber(form, x), b = FieldNumber(form, y), c = FieldNumber(form, z);
  if (!a || !b || !c) return std::nullopt;
  return TopicPoint{*a, *b, *c};
}

TopicPoint FirstPoint() { return {LineEndPoints[0], LineEndPoints[1], LineEndPoints[2]}; }
TopicPoint SecondPoint() { return {LineEndPoints[3], LineEndPoints[4], LineEndPoints[5]}; }

Extended Distance(const TopicPoint& a, const TopicPoint& b) {
  const Extended dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The head of the vector A → B, a tenth of the longest vector long; a vector of no length (or a
// fraction that is no number) gets three zero records.
void AddHead(SegmentArray& segs, const TopicPoint& a, const TopicPoint& b, double k) {
  const Extended length = Distance(a, b);
  const Extended t = length == 0 ? Extended(NAN) : 1 - (1 - 0.9L) * LongestVectorLength / length;
  if (!std::isfinite(t)) {
    SegmentCursor += 3;
    return;
  }
  AddArrowSegments(segs, double(a.Y), double(a.Z), double(-a.X), double(b.Y), double(b.Z), double(-b.X), k,
                   double(t));
}

// Records 1 to 18 of the vector display for the line's first point P1 and the point Q (P2 or the middle).
void AddVectorDisplay(bool twoPoint) {
  SegmentArray& s = LineSegs;
  const double k = CubeScale;
  const TopicPoint p1 = FirstPoint(), p2 = SecondPoint();
  const TopicPoint q = twoPoint ? p2 : TopicPoint{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2, (p1.Z + p2.Z) / 2};
  const TopicPoint origin;
  LongestVectorLength = 0;
  for (const Extended l : {Distance(origin, p1), Distance(p1, p2), Distance(origin, p2)})
    if (l > LongestVectorLength) LongestVectorLength = double(l);
  SegmentCursor = 1;
  for (const TopicPoint& p : {p1, q}) {
    const TopicPoint foot{p.X, p.Y, 0};
    AddRecord(s, p, foot, k);
    AddRecord(s, foot, {p.X, 0, 0}, k);
    AddRecord(s, foot, {0, p.Y, 0}, k);
  }
  AddRecord(s, origin, p1, k);
  AddHead(s, origin, p1, k);
  AddRecord(s, p1, q, k);
  AddHead(s, p1, q, k);
  if (twoPoint) {
    AddRecord(s, origin, p2, k);
    AddHead(s, origin, p2, k);
  }
}

// Record 1 of the point scenes: the perpendicular from the dialog's point P to the line through Q
// along d, from its foot to ScenePoint; a point record at the origin for a zero direction.
void SetPerpendicular(const TopicPoint& q, const TopicPoint& d) {
  const auto p = FieldPoint(kPointDistanceDialog.objectName, "Ed_1", "Ed_2", "Ed_3");
  if (!p) return;
  const Extended n = d.X * d.X + d.Y * d.Y + d.Z * d.Z;
  if (n == 0 || !std::isfinite(n)) {
    LineSegs[1] = TSegment3D{};
    return;
  }
  const Extended lambda = -((q.X - p->X) * d.X + (q.Y - p->Y) * d.Y + (q.Z - p->Z) * d.Z) / n;
  const TopicPoint f{q.X + lambda * d.X, q.Y + lambda * d.Y, q.Z + lambda * d.Z};
  const TopicPoint scenePoint{ScenePoint[0], ScenePoint[1], ScenePoint[2]};
  LineSegs[1] = Record(Scene(f, CubeScale), Scene(scenePoint, CubeScale));
}

bool InCodes(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace

TSegment3D ClippedLineRecord(const CubeLineStore* Store) {
  if (!Store || !Store->Complete()) return {};
  const double k = CubeScale;
  return Record(SceneFromTopic(Store->X[0], Store->Y[0], Store->Z[0], k),
                SceneFromTopic(Store->X[1], Store->Y[1], Store->Z[1], k));
}

void BuildLine(PaintBox& Box, const ClippedLines& Lines) {
  BeginSceneBuild();
  const int code = SceneCode;
  int length = 2;
  if ((code == 6 || code == 10) && SceneTopicChecked(kPointDistanceDialog.ObjectName(), QStringLiteral("Chb_Hilfslinien")))
    length = 3;
  SizeSceneArray(LineSegs, length);
  const auto grow = [](int n) {
    if (int(LineSegs.size()) < n) LineSegs.resize(std::size_t(n));
  };
  if (code == 104) LineSegs[0] = ClippedLineRecord(Lines.Line2P);
  if (code == 9) {
    LineSegs[0] = ClippedLineRecord(Lines.Line2P);
    if (SceneTopicChecked(kLineTwoPointWindow.ObjectName(), QStringLiteral("Chb_Vektoren"))) {
      SizeSceneArray(LineSegs, 20);
      LineSegs[0] = ClippedLineRecord(Lines.Line2P);
      AddVectorDisplay(true);
    }
  }
  if (code >= 29 && code <= 34 && PlanesIntersect) LineSegs[0] = ClippedLineRecord(Lines.LinePD);
  if (code == 5) {
    LineSegs[0] = ClippedLineRecord(Lines.LinePD);
    if (SceneTopicChecked(kLinePointDirectionWindow.ObjectName(), QStringLiteral("Chb_Vektoren"))) {
      SizeSceneArray(LineSegs, 20);
      LineSegs[0] = ClippedLineRecord(Lines.LinePD);
      AddVectorDisplay(false);
    }
  }
  if (code == 10) {
    grow(2);
    LineSegs[0] = ClippedLineRecord(Lines.Line2P);
    const auto q = FieldPoint(kLineTwoPointWindow.objectName, "Ed_4", "Ed_5", "Ed_6");
    const TopicPoint p1 = FirstPoint(), p2 = SecondPoint();
    if (q) SetPerpendicular(*q, {p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z});
  }
  if (code == 6) {
    LineSegs[0] = ClippedLineRecord(Lines.LinePD);
    const auto q = FieldPoint(kLinePointDirectionWindow.objectName, "Ed_1", "Ed_2", "Ed_3");
    const auto d = FieldPoint(kLinePointDirectionWindow.objectName, "Ed_4", "Ed_5", "Ed_6");
    if (q && d) SetPerpendicular(*q, *d);
  }
  if (InCodes(code, {161, 162, 191, 192, 231, 232, 271, 272})) LineSegs[0] = ClippedLineRecord(Lines.PlaneLinePD);
  if (InCodes(code, {151, 152, 201, 202, 241, 242, 281, 282})) LineSegs[0] = ClippedLineRecord(Lines.PlaneLine2P);
  FinishSceneBuild(LineSegs, High(LineSegs), Box);
}

void BuildFirstLine(PaintBox& Box, const ClippedLines& Lines) {
  BeginSceneBuild();
  const bool auxiliary = SceneTopicChecked(kSecondLineDialog.ObjectName(), QStringLiteral("Chb_Hilfslinien")) ||
                         SceneTopicChecked(kSpaceTwoPointLineDialog.ObjectName(), QStringLiteral("Chb_Hilfslinien"));
  SizeSceneArray(FirstLineSegs, auxiliary ? 3 : 2);
  const int code = SceneCode;
  if (InCodes(code, {8, 9, 11, 12})) FirstLineSegs[0] = ClippedLineRecord(Lines.Line2P);
  if (code == 5 || code == 7) FirstLineSegs[0] = ClippedLineRecord(Lines.LinePD);
  FinishSceneBuild(FirstLineSegs, High(FirstLineSegs), Box);
}

void BuildSecondLine(PaintBox& Box, const CubeLineStore* Store, const std::array<double, 3>& F1,
                     const std::array<double, 3>& F2) {
  BeginSceneBuild();
  const bool auxiliary = SceneTopicChecked(kSecondLineDialog.ObjectName(), QStringLiteral("Chb_Hilfslinien")) ||
                         SceneTopicChecked(kSpaceTwoPointLineDialog.ObjectName(), QStringLiteral("Chb_Hilfslinien"));
  SizeSceneArray(SecondLineSegs, auxiliary ? 3 : 2);
  SecondLineSegs[0] = ClippedLineRecord(Store);
  SecondLineSegs[1] = Record(Scene({F2[0], F2[1], F2[2]}, CubeScale), Scene({F1[0], F1[1], F1[2]}, CubeScale));
  FinishSceneBuild(SecondLineSegs, High(SecondLineSegs), Box);
}

void BuildPointMark(PaintBox& Box) {
  BeginSceneBuild();
  PointMarkSegs = {};
  if (TopicOpen(kSpherePlaneWindow.ObjectName()))
    AddPointRecord(PointMarkSegs, {PerpendicularPoint[0], PerpendicularPoint[1], PerpendicularPoint[2]}, PointScale);
  else if (LinesIntersect)
    AddPointRecord(PointMarkSegs, {IntersectionPoint[0], IntersectionPoint[1], IntersectionPoint[2]}, CubeScale);
  else
    AddPointRecord(PointMarkSegs, {ScenePoint[0], ScenePoint[1], ScenePoint[2]}, CubeScale);
  FinishSceneBuild(PointMarkSegs, 1, Box);
}

void BuildSpherePlanePoint(PaintBox& Box) {
  BeginSceneBuild();
  SizeSceneArray(SpherePlanePointSegs, 2);
  AddPointRecord(SpherePlanePointSegs, {SpherePlanePoint[0], SpherePlanePoint[1], SpherePlanePoint[2]}, PointScale);
  FinishSceneBuild(SpherePlanePointSegs, High(SpherePlanePointSegs), Box);
}

namespace {

template <std::size_t N>
void BuildPoints(FixedSegments<N>& segs, std::initializer_list<TopicPoint> points, PaintBox& box) {
  BeginSceneBuild();
  segs = {};
  for (const TopicPoint& p : points) AddPointRecord(segs, p, CubeScale);
  FinishSceneBuild(segs, High(segs), box);
}

}  // namespace

void BuildLinePoints(PaintBox& Box) { BuildPoints(LinePointSegs, {FirstPoint(), SecondPoint()}, Box); }

void BuildFirstLinePoints(PaintBox& Box) { BuildPoints(FirstLinePointSegs, {FirstPoint(), SecondPoint()}, Box); }

void BuildSecondLinePoints(PaintBox& Box) {
  const auto& q = SecondLineEndPoints;
  BuildPoints(SecondLinePointSegs, {{q[0], q[1], q[2]}, {q[3], q[4], q[5]}}, Box);
}

void BuildPlanePoints(PaintBox& Box) {
  const auto& t = PlaneThreePoints;
  BuildPoints(PlanePointSegs, {{t[0][0], t[0][1], t[0][2]}, {t[1][0], t[1][1], t[1][2]}, {t[2][0], t[2][1], t[2][2]}},
              Box);
}

}  // namespace kv

namespace kv {

namespace {

using Corners = std::array<std::array<double, 3>, 4>;

TopicPoint Topic(const std::array<double, 3>& p) { return {p[0], p[1], p[2]}; }

bool Missing(const std::array<double, 3>& c) { return c[0] == 0 && c[1] == 0 && c[2] == 0; }

// The polygon's edge records; sets the triangle flag. Two or more missing corners leave three zero
// records, the triangle's layout.
template <typename Segs>
void AddPolygon(Segs& segs, const Corners& c, quint8& triangle) {
  triangle = 0;
  int missing = -1, count = 0;
  for (int i = 0; i < 4; ++i)
    if (Missing(c[std::size_t(i)])) missing = i, ++count;
  const auto edge = [&](int a, int b) {
    AddRecord(segs, Topic(c[std::size_t(a)]), Topic(c[std::size_t(b)]), CubeScale);
  };
  if (count == 0) {
    edge(0, 1), edge(1, 2), edge(2, 3), edge(3, 0);
    return;
  }
  triangle = 1;
  if (count > 1) {
    SegmentCursor += 3;
    return;
  }
  switch (missing) {
    case 0: edge(1, 2), edge(2, 3), edge(3, 1); break;
    case 1: edge(0, 2), edge(2, 3), edge(3, 0); break;
    case 2: edge(0, 1), edge(1, 3), edge(3, 0); break;
    default: edge(0, 1), edge(1, 2), edge(2, 0); break;
  }
}

void AddRecord(std::span<TSegment3D> segs, const TopicPoint& a, const TopicPoint& b, double k) {
  const Point3D s = Scene(a, k), e = Scene(b, k);
  AddSegment(segs, s.X, s.Y, s.Z, e.X, e.Y, e.Z);
}

TopicPoint Mid(const TopicPoint& a, const TopicPoint& b) {
  return {a.X + 0.5L * (b.X - a.X), a.Y + 0.5L * (b.Y - a.Y), a.Z + 0.5L * (b.Z - a.Z)};
}

// The normal vector's shaft C → N and its head of three records; four zero records for a normal of no
// length.
void AddNormal(SegmentArray& segs, const TopicPoint& c, const std::array<double, 3>& n) {
  const Extended m = std::max({std::fabs(Extended(n[0])), std::fabs(Extended(n[1])), std::fabs(Extended(n[2]))});
  if (m == 0 || !std::isfinite(m)) {
    SegmentCursor += 4;
    if (int(segs.size()) <= SegmentCursor) segs.resize(std::size_t(SegmentCursor + 1));
    return;
  }
  const Extended f = CoordRange / (2 * m);
  const TopicPoint tip{c.X + n[0] * f, c.Y + n[1] * f, c.Z + n[2] * f};
  AddRecord(segs, c, tip, CubeScale);
  const TopicPoint q{tip.X + 0.05L * (c.X - tip.X), tip.Y + 0.05L * (c.Y - tip.Y), tip.Z + 0.05L * (c.Z - tip.Z)};
  Extended r = std::hypot(q.X - c.X, q.Y - c.Y);
  if (r == 0) r = 1e-9L;
  const Extended pi = std::numbers::pi_v<Extended>;
  // The arc sine of (q.X - c.X) / r, unclamped, as for the arrow heads.
  Extended theta = std::atan2(q.X - c.X, std::fabs(q.Y - c.Y)) * 180 / pi;
  if (!(q.Y > c.Y)) theta = -theta;
  const auto barb = [&](Extended phi) {
    const Extended a = phi * pi / 180;
    return TopicPoint{c.X + r * std::cos(a), c.Y + r * std::sin(a), q.Z};
  };
  const TopicPoint plus = barb(theta + 5), minus = barb(theta - 5);
  AddRecord(segs, plus, tip, CubeScale);
  AddRecord(segs, minus, tip, CubeScale);
  AddRecord(segs, minus, plus, CubeScale);
}

// The vector A → B with PointScale and its head, placed by t = |1 − 0.1·L/|B − A||.
void AddPictureVector(SegmentArray& segs, const TopicPoint& a, const TopicPoint& b, std::optional<Extended> t = {}) {
  AddRecord(segs, a, b, PointScale);
  const Extended length = Distance(a, b);
  const Extended fraction = t ? *t : std::fabs(1 - (1 - 0.9L) * LongestVectorLength / length);
  if (length == 0 || !std::isfinite(fraction)) {
    SegmentCursor += 3;
    if (int(segs.size()) <= SegmentCursor) segs.resize(std::size_t(SegmentCursor + 1));
    return;
  }
  AddArrowSegments(segs, double(a.Y), double(a.Z), double(-a.X), double(b.Y), double(b.Z), double(-b.X), PointScale,
                   double(fraction));
}

void RaiseLongest(std::initializer_list<Extended> lengths) {
  LongestVectorLength = 0;
  for (const Extended l : lengths)
    if (l > LongestVectorLength) LongestVectorLength = double(l);
}

}  // namespace

void BuildPlane(PaintBox& Box, const PlaneBuildInput& Input) {
  BeginSceneBuild();
  static const char* const kWindows[] = {kPlaneThreePointWindow.objectName, kPlaneCoordinateFormWindow.objectName, kPlanePointDirectionWindow.objectName, kPlaneNormalFormWindow.objectName, kSpherePlaneWindow.objectName};
  const auto checked = [](const char* form, const char* box) {
    return SceneTopicChecked(QString::fromLatin1(form), QString::fromLatin1(box));
  };
  bool normal = false;
  for (const char* w : kWindows) normal = normal || checked(w, "Chb_Normvektor");
  const bool vectors47 = checked(kPlanePointDirectionWindow.objectName, "Chb_Vektoren"), vectors48 = checked(kPlaneThreePointWindow.objectName, "Chb_Vektoren");
  const bool vectors56 = checked(kPlaneNormalFormWindow.objectName, "Chb_Vektoren");
  const bool auxiliary = checked(kPointDistanceDialog.objectName, "Chb_Hilfslinien");
  int length = 5;
  if (normal) length = 9;
  if (vectors47 || vectors48) length = 21;
  if (vectors56) length = 13;
  if (auxiliary) length = 6;
  SizeSceneArray(PlaneSegs, length);
  PlaneBeingBuilt = 1;
  AddPolygon(PlaneSegs, Input.Corners, PlaneCornerCase[0]);
  const TopicPoint c1 = Topic(Input.Corners[0]), c3 = Topic(Input.Corners[2]);
  const TopicPoint p1 = Topic(Input.Points[0]), p2 = Topic(Input.Points[1]), p3 = Topic(Input.Points[2]);
  if (Input.PlaneKnown) {
    if (normal || vectors47 || vectors48 || vectors56)
      AddNormal(PlaneSegs, vectors47 ? p1 : Mid(c1, c3), Input.Normal);
    const TopicPoint origin;
    if (vectors47) {
      RaiseLongest({Distance(origin, p1), Distance(p1, p2), Distance(p1, p3)});
      AddPictureVector(PlaneSegs, origin, p1);
      AddPictureVector(PlaneSegs, p1, p2);
      AddPictureVector(PlaneSegs, p1, p3);
    } else if (vectors48) {
      RaiseLongest({Distance(origin, p1), Distance(p1, p2), Distance(origin, p3)});
      AddPictureVector(PlaneSegs, origin, p1);
      AddPictureVector(PlaneSegs, p1, p2);
      AddPictureVector(PlaneSegs, p1, p3);
    } else if (vectors56) {
      AddPictureVector(PlaneSegs, origin, Mid(c1, c3), 0.9L);
    }
    if (auxiliary) {
      if (const auto p = FieldPoint(kPointDistanceDialog.objectName, "Ed_1", "Ed_2", "Ed_3")) {
        const auto& n = Input.CoordNormal;
        const Extended nn = Extended(n[0]) * n[0] + Extended(n[1]) * n[1] + Extended(n[2]) * n[2];
        if (nn != 0) {
          const Extended lambda = (Input.CoordD - (n[0] * p->X + n[1] * p->Y + n[2] * p->Z)) / nn;
          const TopicPoint foot{p->X + lambda * n[0], p->Y + lambda * n[1], p->Z + lambda * n[2]};
          AddRecord(PlaneSegs, foot, Topic(ScenePoint), CubeScale);
        }
      }
    }
  }
  FinishSceneBuild(PlaneSegs, High(PlaneSegs), Box);
}

void BuildSecondPlane(PaintBox& Box, const std::array<std::array<double, 3>, 4>& Corners) {
  BeginSceneBuild();
  SecondPlaneSegs = {};
  PlaneBeingBuilt = 2;
  AddPolygon(SecondPlaneSegs, Corners, PlaneCornerCase[1]);
  FinishSceneBuild(SecondPlaneSegs, 4, Box);
}

}  // namespace kv
