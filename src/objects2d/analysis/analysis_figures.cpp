// The analysis blocks of triangles, rectangles and regular polygons.
#include <cmath>
#include <numbers>
#include <vector>

#include "objects2d/analysis/analysis_format.h"
#include "objects2d/analysis/analysis_listing.h"
#include "objects2d/analysis/origin_chain.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180;

Extended FigureValue(const ObjectRecord& r, Field<double> field) { return r.Get(field); }

// The angle at (x, y) between the rays to (px, py) and (qx, qy), in degrees, from the cross and dot
// products: an arc cosine of the law of cosines loses the digits of an angle near 0° or 180°.
Extended CornerAngle(Extended x, Extended y, Extended px, Extended py, Extended qx, Extended qy) {
  const Extended ux = px - x, uy = py - y, vx = qx - x, vy = qy - y;
  return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) / kDegree;
}

// ---- Triangle -----------------------------------------------------------------------------------------

struct TriangleCorners {
  Extended x1, y1, x2, y2, x3, y3;
};
TriangleCorners TriangleOf(const ObjectRecord& r) {
  namespace T = TDreieck;
  return {FigureValue(r, T::X1), FigureValue(r, T::Y1), FigureValue(r, T::X2),
          FigureValue(r, T::Y2), FigureValue(r, T::X3), FigureValue(r, T::Y3)};
}

void TriangleCoordinates(const AnalysisObject& o, AnalysisLines& out) {
  const TriangleCorners t = TriangleOf(o.record);
  out.Add(AnalysisLine() << "P1 " << At(t.x1, t.y1) << "   P2 " << At(t.x2, t.y2) << "   P3 " << At(t.x3, t.y3));
}

void TriangleDetails(const AnalysisObject& o, AnalysisLines& out) {
  const auto [x1, y1, x2, y2, x3, y3] = TriangleOf(o.record);
  out.Add(AnalysisLine() << "Angle of inclination  side a = P1-P2 = " << Inclination(x1, y1, x2, y2) << " °");
  out.Add(AnalysisLine() << "Angle of inclination  side b = P1-P3 = " << Inclination(x1, y1, x3, y3) << " °");
  out.Add(AnalysisLine() << "Angle of inclination  side c = P2-P3 = " << Inclination(x2, y2, x3, y3) << " °");
  const Extended a = SegmentLength(x1, y1, x2, y2), b = SegmentLength(x1, y1, x3, y3),
                 c = SegmentLength(x2, y2, x3, y3);
  // alpha lies opposite a (at P3), beta opposite b (at P2), gamma opposite c (at P1).
  const Extended alpha = CornerAngle(x3, y3, x1, y1, x2, y2);
  const Extended beta = CornerAngle(x2, y2, x1, y1, x3, y3);
  const Extended gamma = CornerAngle(x1, y1, x2, y2, x3, y3);
  // s(s-a)(s-b)(s-c), the squared area, taken from the cross product: exactly 0 when the vertices lie on
  // one line, where Heron's product may round to either side of 0.
  const Extended cross = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
  const Extended area = std::fabs(cross) / 2;
  const Extended p = a + b + c, s = p / 2;
  const Extended heron = cross * cross / 4;
  const Extended inradius = std::sqrt(heron) / s;
  const Extended circumradius = a * b * c / (4 * std::sqrt(heron));
  const Extended ma = 0.5L * std::sqrt(2 * (b * b + c * c) - a * a);
  const Extended mb = 0.5L * std::sqrt(2 * (a * a + c * c) - b * b);
  const Extended mc = 0.5L * std::sqrt(2 * (a * a + b * b) - c * c);
  const Extended ba = std::cos(alpha / 2 * kDegree) * 2 * b * c / (b + c);
  const Extended bb = std::cos(beta / 2 * kDegree) * 2 * a * c / (a + c);
  const Extended bc = std::cos(gamma / 2 * kDegree) * 2 * a * b / (a + b);
  const Extended ha = std::sin(beta * kDegree) * c, hb = std::sin(alpha * kDegree) * c,
                 hc = std::sin(alpha * kDegree) * b;
  out.Add(AnalysisLine() << "Side lengths: a = P1-P2 = " << a << "  b = P1-P3 = " << b << "  c = P2-P3 = " << c);
  out.Add(AnalysisLine() << "Angle: alpha = " << alpha << " °"
                         << "  beta = " << beta << " °"
                         << "  gamma = " << gamma << " °");
  out.Add(AnalysisLine() << "Medians: ma = " << ma << "  mb = " << mb << "  mc = " << mc);
  out.Add(AnalysisLine() << "Bisectors: ba = " << ba << "  bb = " << bb << "  bc = " << bc);
  out.Add(AnalysisLine() << "Altitudes: ha = " << ha << "  hb = " << hb << "  hc = " << hc);
  out.Add(AnalysisLine() << "Area A = " << area << "  Perimeter p = " << p << "  Inradius r = " << inradius
                         << "  Circumradius R = " << circumradius);
  // The incentre weighs each vertex with the side opposite it; the circumcentre divides by twice the
  // signed area, so a flat triangle has none.
  const AnalysisPoint incentre = At((c * x1 + b * x2 + a * x3) / p, (c * y1 + b * y2 + a * y3) / p);
  const Extended d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  const Extended q1 = x1 * x1 + y1 * y1, q2 = x2 * x2 + y2 * y2, q3 = x3 * x3 + y3 * y3;
  const AnalysisPoint circumcentre = At((q1 * (y2 - y3) + q2 * (y3 - y1) + q3 * (y1 - y2)) / d,
                                        (q1 * (x3 - x2) + q2 * (x1 - x3) + q3 * (x2 - x1)) / d);
  out.Add(AnalysisLine() << "Incentre " << incentre << "   Circumcentre " << circumcentre);
}

// ---- Rectangle ----------------------------------------------------------------------------------------

void RectangleCoordinates(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TRechteck;
  out.Add(AnalysisLine() << "Relation points P1 " << At(FigureValue(r, T::X1), FigureValue(r, T::Y1)) << "   P2 "
                         << At(FigureValue(r, T::X2), FigureValue(r, T::Y2)));
}

// How much a map of the chain stretches a rectangle's sides: by a stretching's or a similarity's factor.
Extended SideFactor(const ObjectRecord& r) {
  namespace T = TRechteck;
  const QString letter = r.Text(T::OriginLetter);
  return letter == "S" ? std::fabs(FigureValue(r, T::StretchFactor))
         : letter == "DS" ? std::fabs(FigureValue(r, T::SimilarityFactor))
                          : 1;
}

// The sides of the rectangle of the chain made in a dialog, |X1 − X2| and |Y1 − Y2|, through the
// factors of the maps from it to `r`: a copy listed alone has the sides its chain's listing ends with,
// where the corners of a turned or reflected copy would give none.
std::vector<Extended> ChainSides(const ObjectRecord& r) {
  namespace T = TRechteck;
  const std::vector<ObjectRecord>& all = Objects(Kind::REC);
  std::vector<qint32> chain;
  if (!all.empty() && &r >= all.data() && &r < all.data() + all.size())
    chain = OriginChain(Kind::REC, qint32(&r - all.data()), true);
  const ObjectRecord& root = chain.empty() ? r : all[size_t(chain.back())];
  std::vector<Extended> sides = {std::fabs(FigureValue(root, T::X1) - FigureValue(root, T::X2)),
                                 std::fabs(FigureValue(root, T::Y1) - FigureValue(root, T::Y2))};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i)
    for (Extended& side : sides) side *= SideFactor(all[size_t(chain[i])]);
  return sides;
}

// The sides come from the rectangle of the chain made in a dialog and follow the stretchings and
// similarity maps of the chain.
void RectangleDetails(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TRechteck;
  std::vector<Extended>& sides = o.carried;
  if (sides.empty()) {
    sides = ChainSides(r);
  } else {
    for (Extended& side : sides) side *= SideFactor(r);
  }
  const Extended a = sides[0], b = sides[1];
  out.Add(AnalysisLine() << "P1 " << At(FigureValue(r, T::X1), FigureValue(r, T::Y1)) << "   P2 "
                         << At(FigureValue(r, T::X2), FigureValue(r, T::Y2)) << "   P3 "
                         << At(FigureValue(r, T::X3), FigureValue(r, T::Y3)) << "   P4 "
                         << At(FigureValue(r, T::X4), FigureValue(r, T::Y4)));
  out.Add(AnalysisLine() << "Self rotation angle alpha = " << FigureValue(r, T::SelfRotationAngle) << " °");
  out.Add(AnalysisLine() << "Sides   a = " << a << "  b = " << b);
  out.Add(AnalysisLine() << "Diagonal length  e = " << std::sqrt(a * a + b * b));
  out.Add(AnalysisLine() << "Area A = " << a * b << "  Perimeter p = " << 2 * a + 2 * b);
}

// ---- Regular polygon ----------------------------------------------------------------------------------

void RegularPolygonCoordinates(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TVieleck;
  out.Add(AnalysisLine() << "M " << At(FigureValue(r, T::CentreX), FigureValue(r, T::CentreY))
                         << "  Count of edges n = " << Whole(FigureValue(r, T::EdgeCount))
                         << "  Circumradius R = " << FigureValue(r, T::Circumradius)
                         << "  Self-rotation angle alpha = " << FigureValue(r, T::SelfRotationAngle) << " °");
}

void RegularPolygonDetails(const AnalysisObject& o, AnalysisLines& out) {
  const ObjectRecord& r = o.record;
  namespace T = TVieleck;
  const Extended n = FigureValue(r, T::EdgeCount), radius = std::fabs(FigureValue(r, T::Circumradius));
  const Extended t = 180 / n * kDegree;
  const Extended side = std::sin(t) * 2 * radius;
  out.Add(AnalysisLine() << "Inradius r = " << std::cos(t) * radius << "  Side length s = " << side
                         << "  Interior angle phi = " << (n - 2) * 180 / n << " °"
                         << "  Sum of angles = " << (2 * n - 4) * 90 << " °");
  out.Add(AnalysisLine() << "Number of diagonals n = " << Whole((n - 3) * n / 2)
                         << "  Area A = " << side * side * n / (4 * std::tan(t)) << "  Perimeter p = " << n * side);
}

}  // namespace

void InstallFigureAnalysis() {
  SetAnalysisBlock(Kind::DRE, "Triangle", "T", TriangleCoordinates, TriangleDetails);
  SetAnalysisBlock(Kind::REC, "Rectangle", "R", RectangleCoordinates, RectangleDetails);
  SetAnalysisBlock(Kind::VIE, "Polygon", "PG", RegularPolygonCoordinates, RegularPolygonDetails).similarityAngle =
      "RotationAngle";
}

}  // namespace kv
