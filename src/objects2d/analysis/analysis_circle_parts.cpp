// The analysis blocks of circular sectors, circle segments, circle arcs and ellipses.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/analysis_listing.h"

namespace kv {

namespace {

constexpr Extended kCirclePartPi = std::numbers::pi_v<Extended>;

// The fields of a sector, arc or segment record.
struct CirclePartFields {
  Extended cx, cy, r, gamma, alpha, x1, y1, x2, y2, height = 0;
};

CirclePartFields PartOf(const ObjectRecord& r) {
  if (r.Type() == RecordType::TKreisAbschnitt) {
    namespace T = TKreisAbschnitt;
    return {r.Get(T::CentreX), r.Get(T::CentreY), r.Get(T::Radius),  r.Get(T::ArcAngle), r.Get(T::SelfRotationAngle),
            r.Get(T::ChordX1), r.Get(T::ChordY1), r.Get(T::ChordX2), r.Get(T::ChordY2),  r.Get(T::SegmentHeight)};
  }
  namespace T = TKreisAusschnitt;
  return {r.Get(T::CentreX), r.Get(T::CentreY), r.Get(T::Radius),  r.Get(T::ArcAngle), r.Get(T::SelfRotationAngle),
          r.Get(T::ChordX1), r.Get(T::ChordY1), r.Get(T::ChordX2), r.Get(T::ChordY2)};
}

// The values shared by the three kinds, from the magnitude of the radius.
struct CirclePartValues {
  Extended r, theta, chord, perimeter, area, segmentArea;
};
CirclePartValues ValuesOf(const CirclePartFields& p) {
  CirclePartValues v;
  v.r = std::fabs(p.r);
  v.theta = p.gamma * kCirclePartPi / 180;
  v.chord = 2 * v.r * std::sin(v.theta / 2);
  v.perimeter = 2 * kCirclePartPi * v.r;
  v.area = kCirclePartPi * v.r * v.r;
  v.segmentArea = (v.theta - std::sin(v.theta)) * v.r * v.r / 2;
  return v;
}

void SectorFigure(const AnalysisObject& o, AnalysisLines& out) {
  const CirclePartFields p = PartOf(o.record);
  out.Add(AnalysisLine() << "M " << At(p.cx, p.cy) << "  Section angle gamma = " << p.gamma << " °"
                         << "  Circle radius r = " << p.r << "  Self-rotation angle alpha = " << p.alpha << " °");
}

void AddEndPoints(const CirclePartFields& p, const char* words, AnalysisLines& out) {
  out.Add(AnalysisLine() << words << At(p.x1, p.y1) << "   T2 " << At(p.x2, p.y2));
}

void SectorDetails(const AnalysisObject& o, AnalysisLines& out) {
  const CirclePartFields p = PartOf(o.record);
  const CirclePartValues v = ValuesOf(p);
  const Extended arc = 2 * kCirclePartPi * v.r * p.gamma / 360;
  AddEndPoints(p, "Chord points: T1 ", out);
  out.Add(AnalysisLine() << "Arc length a = " << arc << "  Chord length c = " << v.chord
                         << "  Area circular sector  Aext = " << arc * v.r / 2);
  out.Add(AnalysisLine() << "Circle perimeter p = " << v.perimeter << "  Circle area A = " << v.area
                         << "  Area circle segment Aseg = " << v.segmentArea);
}

void SegmentFigure(const AnalysisObject& o, AnalysisLines& out) {
  const CirclePartFields p = PartOf(o.record);
  out.Add(AnalysisLine() << "M " << At(p.cx, p.cy) << "  Section angle gamma = " << p.gamma << " °"
                         << "  Height h = " << p.height << "  Circle radius r = " << p.r
                         << "  Self-rotation angle alpha = " << p.alpha << " °");
}

void SegmentDetails(const AnalysisObject& o, AnalysisLines& out) {
  const CirclePartFields p = PartOf(o.record);
  const CirclePartValues v = ValuesOf(p);
  // The height that the chord gives serves the arc length only; the lines show the stored height.
  const Extended chordHeight = v.r - 0.5L * std::sqrt(4 * v.r * v.r - v.chord * v.chord);
  const Extended arc = (2 * v.segmentArea + (v.r - chordHeight) * v.chord) / v.r;
  AddEndPoints(p, "Chord points: T1 ", out);
  out.Add(AnalysisLine() << "Arc length a = " << arc << "  Chord length c = " << v.chord
                         << "  Height circular section h = " << p.height
                         << "  Area circle section Aext = " << v.segmentArea);
  out.Add(AnalysisLine() << "Circle perimeter p = " << v.perimeter << "  Circle area A = " << v.area);
}

void ArcDetails(const AnalysisObject& o, AnalysisLines& out) {
  const CirclePartFields p = PartOf(o.record);
  const CirclePartValues v = ValuesOf(p);
  AddEndPoints(p, "Edge points: T1 ", out);
  out.Add(AnalysisLine() << "Arc length a = " << 2 * kCirclePartPi * v.r * p.gamma / 360
                         << "  Chord length c = " << v.chord);
  out.Add(AnalysisLine() << "Circle perimeter p = " << v.perimeter << "  Circle area A = " << v.area);
}

void EllipseFigure(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TEllipse;
  out.Add(AnalysisLine() << "M " << At(r.Get(T::CentreX), r.Get(T::CentreY)) << "  Axis a = " << r.Get(T::SemiAxisA)
                         << "  Axis b = " << r.Get(T::SemiAxisB)
                         << "  Self-rotation angle alpha = " << r.Get(T::SelfRotationAngle) << " °");
}

void EllipseDetails(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TEllipse;
  out.Add(AnalysisLine() << "Edge points: P1 " << At(r.Get(T::VertexX1), r.Get(T::VertexY1)) << "   P2 "
                         << At(r.Get(T::VertexX2), r.Get(T::VertexY2)) << "   P3 "
                         << At(r.Get(T::VertexX3), r.Get(T::VertexY3)) << "   P4 "
                         << At(r.Get(T::VertexX4), r.Get(T::VertexY4)));
  const Extended a = std::fabs(Extended(r.Get(T::SemiAxisA))), b = std::fabs(Extended(r.Get(T::SemiAxisB)));
  const Extended major = std::max(a, b), minor = std::min(a, b);
  const Extended e = std::sqrt(major * major - minor * minor);
  const Extended eta = e / major;
  out.Add(AnalysisLine() << "Linear eccentricity e = " << e << "  Num. eccentricity eta = " << eta
                         << "  Half-parameter p = " << minor * minor / major);
  // The exact perimeter, 4 a E(eta) with the complete elliptic integral of the second kind, which
  // refuses a modulus outside 0 to 1 (axes that are not finite).
  const Extended perimeter =
      eta >= 0 && eta <= 1 ? 4 * major * std::comp_ellint_2(eta) : std::numeric_limits<Extended>::quiet_NaN();
  out.Add(AnalysisLine() << "Perimeter p = " << perimeter << "  Area A = " << kCirclePartPi * a * b);
}

}  // namespace

void InstallCirclePartAnalysis() {
  SetAnalysisBlock(Kind::KRA, "Circular section", "CS", SectorFigure, SectorDetails);
  SetAnalysisBlock(Kind::KRS, "Circle segment", "CG", SegmentFigure, SegmentDetails);
  SetAnalysisBlock(Kind::KRB, "Circle arc", "CA", SectorFigure, ArcDetails);
  SetAnalysisBlock(Kind::ELL, "Ellipse", "E", EllipseFigure, EllipseDetails);
  for (Kind kind : {Kind::KRA, Kind::KRS, Kind::KRB, Kind::ELL})
    Capabilities(kind).analysis.similarityAngle = "RotationAngle";
}

}  // namespace kv
