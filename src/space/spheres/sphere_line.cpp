#include "space/spheres/sphere_line.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kv {

namespace {

Extended LineDot(const SpherePoint& a, const SpherePoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

SpherePoint PointOnLine(const SpherePoint& P0, const SpherePoint& d, Extended lambda) {
  return {P0[0] + lambda * d[0], P0[1] + lambda * d[1], P0[2] + lambda * d[2]};
}

}  // namespace

SphereLineMeeting SphereLineIntersection(const SpherePoint& M, Extended q, const SpherePoint& P0, const SpherePoint& d) {
  SphereLineMeeting m;
  const SpherePoint w{P0[0] - M[0], P0[1] - M[1], P0[2] - M[2]};
  const Extended dd = LineDot(d, d);
  if (!(dd > 0) || !std::isfinite(dd)) return m;
  const Extended ww = LineDot(w, w);
  const Extended half = LineDot(d, w) / dd;  // p/2
  const Extended c = (ww - q) / dd;          // q'
  // (p/2)² − q' = (r² − e²)/|d|² with e² = |w × d|²/|d|² the squared distance of M from the line: so it
  // keeps its digits where (p/2)² and q' are near 1E10 far from the origin.
  const SpherePoint cross{w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
  const Extended e2 = LineDot(cross, cross) / dd;
  Extended radicand = (q - e2) / dd;
  if (!std::isfinite(radicand)) return m;
  // Numbers as typed decide exactly: r²·|d|² − |w × d|² is 0 only for a tangent, and the exact
  // radicand keeps its digits for a chord of 1E-8.
  const auto exactM = TypedThousandths(M), exactP0 = TypedThousandths(P0), exactD = TypedThousandths(d);
  const auto exactQ = TypedThousandths(q);
  const bool exact = exactM && exactP0 && exactD && exactQ;
  if (exact) {
    std::array<mpq_class, 3> ew, ed = *exactD;
    for (std::size_t k = 0; k < 3; ++k) ew[k] = (*exactP0)[k] - (*exactM)[k];
    const std::array<mpq_class, 3> ec{ew[1] * ed[2] - ew[2] * ed[1], ew[2] * ed[0] - ew[0] * ed[2],
                                      ew[0] * ed[1] - ew[1] * ed[0]};
    const mpq_class edd = ed[0] * ed[0] + ed[1] * ed[1] + ed[2] * ed[2];
    const mpq_class exactRadicand = (*exactQ * edd - (ec[0] * ec[0] + ec[1] * ec[1] + ec[2] * ec[2])) / (edd * edd);
    radicand = sgn(exactRadicand) == 0 ? Extended(0) : Extended(exactRadicand.get_d());
  }
  // Otherwise touching within the rounding: the numbers, read as 64-bit floats, move the line and the
  // centre by a few ulps of the coordinates, which moves r² − e² by 2·e times as much; the extended
  // products of the cross product add a few ulps of |w|·|d| to |w × d|.
  Extended largest = 0;
  for (std::size_t k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(M[k]), std::fabs(P0[k]), std::fabs(d[k])});
  const Extended e = std::sqrt(e2);
  const Extended shift = 4 * Extended(DBL_EPSILON) * largest + 8 * Extended(LDBL_EPSILON) * std::sqrt(ww);
  const Extended noise = (2 * std::max(e, std::sqrt(std::fabs(q))) * shift + 16 * Extended(LDBL_EPSILON) * (std::fabs(q) + e2)) / dd;
  if (!exact && std::fabs(radicand) <= noise) radicand = 0;
  if (radicand < 0) return m;
  const Extended root = std::sqrt(radicand);
  if (radicand == 0) {
    m.kind = SphereLineMeeting::Kind::Touching;
    m.ip1 = m.ip2 = PointOnLine(P0, d, -half);
    return m;
  }
  // λ = −p/2 ∓ √D: the root whose terms add first, the other from the product of the roots, q'.
  const Extended first = half >= 0 ? -half - root : -half + root;
  const Extended second = c / first;  // first is not 0: √D > 0
  const Extended larger = std::max(first, second), smaller = std::min(first, second);
  m.kind = SphereLineMeeting::Kind::TwoPoints;
  m.ip1 = PointOnLine(P0, d, larger);
  m.ip2 = PointOnLine(P0, d, smaller);
  m.chord = 2 * root * std::sqrt(dd);
  return m;
}

}  // namespace kv
