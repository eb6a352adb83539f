#include "space/line_intersection.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/exact_rationals.h"

namespace kv {

namespace {

Vector3 Along(const Vector3& p, Extended t, const Vector3& d) { return PointAlong(p, t, d); }

// The point of two meeting lines found on the coordinate pair (a, b), as far as the components allow.
struct PairSolver {
  const Vector3 &P, &u, &Q, &v;
  std::optional<Vector3> point;

  // The solve with both projections oblique: none when they are parallel in this pair.
  bool Oblique(std::size_t a, std::size_t b) {
    const Extended k = v[a] / u[a];
    if (v[b] == k * u[b]) return false;
    const Extended t = (Q[b] - P[b] - u[b] * (Q[a] - P[a]) / u[a]) / (k * u[b] - v[b]);
    point = Along(Q, t, v);
    return true;
  }

  // One pass on (a, b); gives the pair to try next, or nothing.
  std::optional<std::pair<std::size_t, std::size_t>> Pass(std::size_t a, std::size_t b) {
    if (u[a] != 0 && v[a] != 0 && u[b] != 0 && v[b] != 0 && !Oblique(a, b)) {
      a = 2;
      if (u[a] != 0 && v[a] != 0) Oblique(a, b);
    }
    const bool aSame = (u[a] != 0) == (v[a] != 0);
    if (u[a] != 0 && v[a] == 0)
      point = Along(P, (Q[a] - P[a]) / u[a], u);
    else if (u[a] == 0 && v[a] != 0)
      point = Along(Q, (P[a] - Q[a]) / v[a], v);
    else if (u[b] != 0 && v[b] == 0 && aSame)
      point = Along(P, (Q[b] - P[b]) / u[b], u);
    else if (u[b] == 0 && v[b] != 0 && aSame)
      point = Along(Q, (P[b] - Q[b]) / v[b], v);
    if (u[a] != 0 && v[a] != 0 && u[b] == 0 && v[b] == 0) return std::make_pair(std::size_t(0), std::size_t(2));
    if (u[a] == 0 && v[a] == 0 && u[b] != 0 && v[b] != 0) return std::make_pair(std::size_t(1), std::size_t(2));
    return std::nullopt;
  }
};

bool FiniteLinePoint(const Vector3& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// T = (u × v)·(P − Q) is |u × v| times the distance of the lines. They meet when that distance is within
// the rounding of the typed numbers (read as 64-bit floats, each moves a line by a few ulps of the
// coordinates), or T within the rounding a direction's last bit gives it (an ulp of |u|·|v|·|P − Q|).
bool Meet(const Vector3& P, const Vector3& u, const Vector3& Q, const Vector3& v) {
  const Vector3 w = Minus(P, Q);
  const Extended T = Dot(u, Cross(v, w));
  Extended largest = 0;
  for (std::size_t k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(P[k]), std::fabs(Q[k])});
  const Extended shift = 4 * Extended(DBL_EPSILON) * (largest + Length(w));
  return std::fabs(T) <= Length(Cross(u, v)) * shift + 4 * Extended(DBL_EPSILON) * Length(u) * Length(v) * Length(w);
}

// The feet of two lines that are not parallel.
std::pair<Vector3, Vector3> ObliqueFeet(const Vector3& r1, const Vector3& a1, const Vector3& r2, const Vector3& a2) {
  const Vector3 w0 = Minus(r1, r2);
  const Extended a = Dot(a1, a1), b = Dot(a1, a2), c = Dot(a2, a2), d = Dot(a1, w0), e = Dot(a2, w0);
  const Extended den = a * c - b * b;
  const Extended sigma = (b * e - c * d) / den, tau = (a * e - b * d) / den;
  return {Along(r1, sigma, a1), Along(r2, tau, a2)};
}

// Two lines whose points and directions are all typed numbers (whole thousandths), in exact rationals:
// parallel, identical, meeting and skew are then decided on the typed values themselves, also where
// the directions are so large and so nearly parallel that no band of the binary values could tell
// (999999.999; 999999.998; 0) from (999999.998; 999999.997; 0)).
struct ExactLines {
  using Q3 = std::array<mpq_class, 3>;
  Q3 P, u, Q, v;

  static Q3 Minus(const Q3& a, const Q3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
  static Q3 Cross(const Q3& a, const Q3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }
  static mpq_class Dot(const Q3& a, const Q3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
  static bool Zero(const Q3& a) { return a[0] == 0 && a[1] == 0 && a[2] == 0; }
  static Extended Root(const mpq_class& q) { return std::sqrt(ExtendedOfRational(q)); }
  static Vector3 Point(const Q3& a) { return {ExtendedOfRational(a[0]), ExtendedOfRational(a[1]), ExtendedOfRational(a[2])}; }
  static Q3 Along(const Q3& a, const mpq_class& t, const Q3& d) { return {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]}; }

  static std::optional<ExactLines> Of(const Vector3& P, const Vector3& u, const Vector3& Q, const Vector3& v) {
    ExactLines e;
    const Vector3* from[4] = {&P, &u, &Q, &v};
    Q3* to[4] = {&e.P, &e.u, &e.Q, &e.v};
    for (int k = 0; k < 4; ++k)
      for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<mpq_class> x = TypedThousandths((*from[k])[i]);
        if (!x) return std::nullopt;
        (*to[k])[i] = *x;
      }
    if (Zero(e.u) || Zero(e.v)) return std::nullopt;
    return e;
  }

  Q3 Normal() const { return Cross(u, v); }
  // (u × v)·(Q − P): 0 for lines that lie in one plane.
  mpq_class Triple() const { return Dot(Normal(), Minus(Q, P)); }
  // The feet P + σ·u and Q + τ·v of the common perpendicular of lines that are not parallel.
  std::pair<Vector3, Vector3> Feet() const {
    const Q3 n = Normal(), w = Minus(Q, P);
    const mpq_class nn = Dot(n, n);
    return {Point(Along(P, Dot(Cross(w, v), n) / nn, u)), Point(Along(Q, Dot(Cross(w, u), n) / nn, v))};
  }
};

}  // namespace

std::optional<Vector3> IntersectTwoLines(const Vector3& P, const Vector3& u, const Vector3& Q, const Vector3& v) {
  if (const std::optional<ExactLines> e = ExactLines::Of(P, u, Q, v)) {
    if (ExactLines::Zero(e->Normal()) || e->Triple() != 0) return std::nullopt;
    return e->Feet().first;
  }
  if (NearlyParallel(u, v) || !Meet(P, u, Q, v)) return std::nullopt;
  PairSolver solver{P, u, Q, v, std::nullopt};
  if (const auto next = solver.Pass(0, 1)) solver.Pass(next->first, next->second);
  if (solver.point && FiniteLinePoint(*solver.point)) return solver.point;
  // No pair gave the point: the foot of the common perpendicular is it.
  return ObliqueFeet(P, u, Q, v).first;
}

LinesRelationResult LinesRelation(const Vector3& r1, const Vector3& a1, const Vector3& r2, const Vector3& a2) {
  LinesRelationResult r;
  if (const std::optional<ExactLines> e = ExactLines::Of(r1, a1, r2, a2)) {
    const ExactLines::Q3 n = e->Normal(), w = ExactLines::Minus(e->Q, e->P);
    if (ExactLines::Zero(n)) {
      const ExactLines::Q3 off = ExactLines::Cross(e->u, w);
      r.kind = ExactLines::Zero(off) ? LinesCase::Congruent : LinesCase::Parallel;
      r.distance = ExactLines::Root(ExactLines::Dot(off, off) / ExactLines::Dot(e->u, e->u));
      return r;
    }
    const mpq_class triple = e->Triple();
    if (triple == 0) {
      r.kind = LinesCase::Intersecting;
      r.angle = std::atan2(ExactLines::Root(ExactLines::Dot(n, n)), ExtendedOfRational(ExactLines::Dot(e->u, e->v))) * 180 /
                3.14159265358979323846L;
      return r;
    }
    r.kind = LinesCase::Skew;
    r.distance = ExactLines::Root(triple * triple / ExactLines::Dot(n, n));
    return r;
  }
  const Vector3 d = Minus(r2, r1);
  if (Vektorprodukt({a1[0], a1[1], a1[2], a2[0], a2[1], a2[2]}) == 0) {
    const Extended cross = Length(Cross(a1, d));
    // One line also when their distance is no more than the typed coordinates' rounding (points about
    // 99999 on one line lay 2.7E-12 apart).
    Extended largest = 0;
    for (std::size_t k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(r1[k]), std::fabs(r2[k])});
    const bool same =
        cross <= 1e-12L * Length(a1) * Length(d) || WithoutInputRemainder(cross / Length(a1), largest) == 0;
    r.kind = same ? LinesCase::Congruent : LinesCase::Parallel;
    r.distance = same ? 0 : cross / Length(a1);
    return r;
  }
  if (Meet(r2, a2, r1, a1)) {
    r.kind = LinesCase::Intersecting;
    // atan2 of cross and dot keeps the digits of a small angle that an arc cosine of a ratio near 1 loses.
    r.angle = std::atan2(Length(Cross(a1, a2)), Dot(a1, a2)) * 180 / 3.14159265358979323846L;
    return r;
  }
  r.kind = LinesCase::Skew;
  r.distance = std::fabs(Dot(a1, Cross(a2, d))) / Length(Cross(a1, a2));
  return r;
}

std::pair<Vector3, Vector3> CommonPerpendicularFeet(const Vector3& r1, const Vector3& a1, const Vector3& r2,
                                                    const Vector3& a2) {
  if (const std::optional<ExactLines> e = ExactLines::Of(r1, a1, r2, a2); e && !ExactLines::Zero(e->Normal()))
    return e->Feet();
  if (NearlyParallel(a1, a2)) {
    const Extended n = Dot(a1, a1);
    const Extended s = n == 0 ? 0 : Dot(Minus(r2, r1), a1) / n;
    return {Along(r1, s, a1), r2};
  }
  return ObliqueFeet(r1, a1, r2, a2);
}

}  // namespace kv
