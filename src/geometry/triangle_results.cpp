#include "geometry/triangle_results.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/types.h"

namespace kv {

namespace {


bool FiniteTrianglePoint(const TrianglePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// (wa·A + wb·B + wc·C) / sum, sum being wa + wb + wc.
TrianglePoint WeightedMean(const std::array<TrianglePoint, 3>& v, Extended wa, Extended wb, Extended wc, Extended sum) {
  return {double((wa * v[0].x + wb * v[1].x + wc * v[2].x) / sum),
          double((wa * v[0].y + wb * v[1].y + wc * v[2].y) / sum)};
}

// |u| + |v| - |u - v| for the sides u, v from one corner, as 2·(|u|·|v| + u·v) / (|u| + |v| + |u - v|)
// with |u|·|v| + u·v = (u × v)² / (|u|·|v| - u·v) at an obtuse corner: the plain difference loses the
// digits of a thin triangle, whose excentre it divides by.
Extended SidesLessOpposite(const TrianglePoint& corner, const TrianglePoint& p, const TrianglePoint& q) {
  const Extended ux = Extended(p.x) - corner.x, uy = Extended(p.y) - corner.y;
  const Extended vx = Extended(q.x) - corner.x, vy = Extended(q.y) - corner.y;
  const Extended lu = std::hypot(ux, uy), lv = std::hypot(vx, vy), lw = std::hypot(ux - vx, uy - vy);
  const Extended dot = ux * vx + uy * vy, cross = ux * vy - uy * vx;
  const Extended along = dot >= 0 ? lu * lv + dot : cross * cross / (lu * lv - dot);
  return 2 * along / (lu + lv + lw);
}

}  // namespace

std::array<TrianglePoint, 3> PlaceTriangle(const TriangleElements& e) {
  // h_c / tan alpha written as b·cos alpha, which stays finite at alpha = 90°.
  const Extended hc = Extended(e.b) * SinDegrees(e.alpha);
  const Extended cx = Extended(e.b) * CosDegrees(e.alpha);
  return {TrianglePoint{0, 0}, TrianglePoint{e.c, 0}, TrianglePoint{double(cx), double(hc)}};
}

std::array<TrianglePoint, 3> PlaceRightTriangle(double c, double q, double h) {
  return {TrianglePoint{0, 0}, TrianglePoint{c, 0}, TrianglePoint{q, h}};
}

double Exradius(const TriangleElements& e, double side) {
  const Extended a = e.a, b = e.b, c = e.c;
  const Extended s = (a + b + c) / 2;
  // s·tan(angle/2) with the angle opposite the side: equal to A' / (s - side), whose difference loses the
  // digits of a thin triangle.
  const double angle = side == e.a ? e.alpha : side == e.b ? e.beta : e.gamma;
  if (!(angle < 180)) return 0.0;
  return double(s * std::tan(Extended(angle) / 2 * kTriangleRadiansPerDegree));
}

std::optional<TriangleCentrePoints> CentresOf(const std::array<TrianglePoint, 3>& v) {
  const Extended ax = v[0].x, ay = v[0].y, bx = v[1].x, by = v[1].y, cx = v[2].x, cy = v[2].y;
  const Extended a = std::hypot(cx - bx, cy - by), b = std::hypot(cx - ax, cy - ay), c = std::hypot(bx - ax, by - ay);
  TriangleCentrePoints centres;
  centres.incentre = WeightedMean(v, a, b, c, a + b + c);
  centres.excentres = {WeightedMean(v, -a, b, c, SidesLessOpposite(v[0], v[1], v[2])),
                       WeightedMean(v, a, -b, c, SidesLessOpposite(v[1], v[0], v[2])),
                       WeightedMean(v, a, b, -c, SidesLessOpposite(v[2], v[0], v[1]))};
  const Extended d = 2.0L * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  const Extended sa = ax * ax + ay * ay, sb = bx * bx + by * by, sc = cx * cx + cy * cy;
  centres.circumcentre = {double((sa * (by - cy) + sb * (cy - ay) + sc * (ay - by)) / d),
                          double((sa * (cx - bx) + sb * (ax - cx) + sc * (bx - ax)) / d)};
  if (!FiniteTrianglePoint(centres.incentre) || !FiniteTrianglePoint(centres.circumcentre)) return std::nullopt;
  for (const TrianglePoint& p : centres.excentres)
    if (!FiniteTrianglePoint(p)) return std::nullopt;
  return centres;
}

std::optional<TriangleResults> ComputeTriangleResults(const TriangleElements& e,
                                                      const std::array<TrianglePoint, 3>& vertices,
                                                      TriangleResultOptions options) {
  const Extended a = e.a, b = e.b, c = e.c;
  TriangleResults r;
  if (!options.rightAngled) r.area = double(SinDegrees(e.alpha) * (c * 0.5L * b));
  const Extended u = a + b + c, s = u / 2;
  r.perimeter = double(u);
  // From the angles, which keep their digits also in a thin triangle where s - a, s - b or s - c loses
  // them: R = a / (2·sin alpha) at the largest angle, r = 4·R·sin(alpha/2)·sin(beta/2)·sin(gamma/2).
  const Extended gamma = options.rightAngled ? 90.0L : Extended(e.gamma);
  const Extended angles[3] = {e.alpha, e.beta, gamma};
  const Extended sides[3] = {a, b, c};
  int widest = 0;
  for (int i = 1; i < 3; ++i)
    if (angles[i] > angles[widest]) widest = i;
  const Extended circumradius = sides[widest] / (2.0L * SinDegrees(angles[widest]));
  r.circumradius = double(circumradius);
  r.inradius = double(4.0L * circumradius * SinDegrees(angles[0] / 2) * SinDegrees(angles[1] / 2) *
                      SinDegrees(angles[2] / 2));
  r.medians = {double(0.5L * std::sqrt(2.0L * (b * b + c * c) - a * a)),
               double(0.5L * std::sqrt(2.0L * (a * a + c * c) - b * b)),
               double(0.5L * std::sqrt(2.0L * (a * a + b * b) - c * c))};
  const Extended halfGamma = options.rightAngled ? 45.0L : Extended(e.gamma) / 2;
  r.bisectors = {double(CosDegrees(Extended(e.alpha) / 2) * 2.0L * b * c / (b + c)),
                 double(CosDegrees(Extended(e.beta) / 2) * 2.0L * a * c / (a + c)),
                 double(CosDegrees(halfGamma) * 2.0L * a * b / (a + b))};
  if (options.rightAngled) {
    const auto tanD = [](Extended degrees) { return std::tan(degrees * kTriangleRadiansPerDegree); };
    r.exradii = {double(s * tanD(Extended(e.alpha) / 2)), double(s * tanD(Extended(e.beta) / 2)),
                 double(s * tanD(45.0L))};
  } else {
    r.altitudes = {double(c * SinDegrees(e.beta)), double(c * SinDegrees(e.alpha)), double(b * SinDegrees(e.alpha))};
  }
  for (double v : {r.area, r.perimeter, r.inradius, r.circumradius})
    if (!std::isfinite(v)) return std::nullopt;
  for (const auto* list : {&r.medians, &r.bisectors, &r.altitudes, &r.exradii})
    for (double v : *list)
      if (!std::isfinite(v)) return std::nullopt;
  r.vertices = vertices;
  if (!options.rightAngled) r.exradii = {Exradius(e, e.a), Exradius(e, e.b), Exradius(e, e.c)};
  r.centres = CentresOf(vertices);
  return r;
}

QString CentreText(const TrianglePoint& p, const std::array<TrianglePoint, 3>& vertices) {
  double size = 1;
  for (const TrianglePoint& v : vertices) size = std::max({size, std::fabs(v.x), std::fabs(v.y)});
  const auto text = [size](double x) { return SignificantTextOr(FixedText(x, 3), x, 3, size); };
  return QStringLiteral("(") + text(p.x) + QStringLiteral("/") + text(p.y) + QStringLiteral(")");
}

}  // namespace kv
