/*
 * Works out the distance of a point from a line or plane given by nine field values, and packs it
 * with what a 3D picture of it needs. PointOperand looks up the asking window by its code, builds
 * the line or plane, and gets the distance in floating point and, where the numbers allow it, as a
 * rational that takes precedence. The largest coordinates involved then size the display cube. The
 * functions keep no state between calls.
 */
#include "space/point_distance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/exact_rationals.h"
#include "core/window_keys.h"
#include "space/line_forms.h"
#include "space/plane_forms.h"

namespace kv {

namespace {

// An empty list gives 0, and a NaN coordinate is passed over because std::max keeps m when the
// comparison fails.
Extended LargestAbs(std::initializer_list<Vector3> points) {
  Extended m = 0;
  for (const Vector3& p : points)
    for (Extended x : p) m = std::max(m, std::fabs(x));
  return m;
}

// |a·x + b·y + c·z − d| / |(a, b, c)| of a typed point against the typed plane, exactly; none for other
// numbers.
std::optional<Extended> TypedPointPlaneDistance(const PlaneOfForm& plane, const Vector3& P) {
  if (!plane.exact) return std::nullopt;
  const std::array<mpq_class, 4>& e = *plane.exact;
  // Starts at −d and adds a·x + b·y + c·z. For 1, 2, 2 with d = 9 and P at the origin the offset
  // stays −9, nn is 9, and the root of 81/9 gives 3.
  mpq_class offset = -e[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(P[i]);
    if (!x) return std::nullopt;
    offset += e[i] * *x;
  }
  const mpq_class nn = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  // A rational division by zero is an error in GMP, so a zero normal has to leave here.
  if (nn == 0) return std::nullopt;
  return std::sqrt(ExtendedOfRational(offset * offset / nn));
}

// |a × (P − A)| / |a| of typed numbers, exactly; none for other numbers.
std::optional<Extended> TypedPointLineDistance(const Vector3& A, const Vector3& a, const Vector3& P) {
  std::array<mpq_class, 3> u, w;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(A[i]), y = TypedThousandths(a[i]), p = TypedThousandths(P[i]);
    if (!x || !y || !p) return std::nullopt;
    u[i] = *y;
    w[i] = *p - *x;
  }
  // The cross product of direction u and w = P − A. With A at the origin, a = (3, 4, 0) and P =
  // (0, 5, 0) only c2 = 15 remains, uu is 25, and the root of 225/25 gives 3. Squaring keeps
  // everything rational up to that one root.
  const mpq_class c0 = u[1] * w[2] - u[2] * w[1], c1 = u[2] * w[0] - u[0] * w[2], c2 = u[0] * w[1] - u[1] * w[0];
  const mpq_class uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
  if (uu == 0) return std::nullopt;
  return std::sqrt(ExtendedOfRational((c0 * c0 + c1 * c1 + c2 * c2) / uu));
}

bool AllFinite(const Vector3& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

// Needs a direction other than zero; PointOperand tests it with DirectionDefinesLine before the
// call.
Extended PointLineDistance(const Vector3& A, const Vector3& a, const Vector3& P) {
  return Length(Cross(a, Minus(P, A))) / Length(a);
}

Extended PointPlaneDistance(const Vector3& n, const Vector3& r1, const Vector3& P) {
  return std::fabs(Dot(Minus(r1, P), n)) / Length(n);
}

const PointOperandCaller* PointOperandCallerOf(int code) {
  // The table is static, so a returned pointer stays valid after the call.
  static const PointOperandCaller callers[] = {{2, kLinePointDirectionWindow.windowClass, 6, true},   {5, kLineTwoPointWindow.windowClass, 10, true},
                                               {8, kPlanePointDirectionWindow.windowClass, 14, false}, {16, kPlaneThreePointWindow.windowClass, 18, false},
                                               {24, kPlaneNormalFormWindow.windowClass, 22, false}, {36, kPlaneCoordinateFormWindow.windowClass, 26, false}};
  for (const PointOperandCaller& c : callers)
    if (c.code == code) return &c;
  return nullptr;
}

std::optional<PointOperandData> PointOperand(int code, const std::array<Extended, 9>& v, const Vector3& P) {
  const PointOperandCaller* caller = PointOperandCallerOf(code);
  if (!caller) return std::nullopt;
  PointOperandData d;
  std::optional<Extended> exactDistance;
  d.sceneCode = caller->sceneCode;
  d.line = caller->line;
  // The fields in threes. The two-point line takes its points from f2 and f3 and does not read f1.
  const Vector3 f1{v[0], v[1], v[2]}, f2{v[3], v[4], v[5]}, f3{v[6], v[7], v[8]};
  if (d.line) {
    Vector3 A, a;
    if (code == 2) {
      A = f1, a = f2;
      d.first = A, d.second = a;
      d.lineEndPoints = LineEndPointsPD(A, a);
      d.extent = LargestAbs({A, Plus(A, a), P});
    } else {
      A = f2, a = TypedDifference(f3, f2);
      d.twoPoint = true;
      d.first = f2, d.second = f3;
      d.lineEndPoints = LineEndPoints2P(f2, f3);
      d.extent = LargestAbs({f2, f3, P});
    }
    if (!DirectionDefinesLine(a)) return std::nullopt;
    d.distance = PointLineDistance(A, a, P);
    exactDistance = TypedPointLineDistance(A, a, P);
  } else {
    PlaneForm form = PlaneForm::Normal;
    switch (code) {
      case 8: form = PlaneForm::PointDirection; break;
      case 16: form = PlaneForm::ThreePoint; break;
      case 36: form = PlaneForm::Coordinate; break;
      default: break;
    }
    const std::optional<PlaneOfForm> plane = PlaneOfValues(form, v);
    if (!plane) return std::nullopt;
    d.n = plane->n, d.r1 = plane->r1, d.clipNormal = plane->clipNormal;
    // The distance keeps the exact plane; only the clipping gets the tilted normal.
    d.distance = PointPlaneDistance(d.n, d.r1, P);
    exactDistance = TypedPointPlaneDistance(*plane, P);
    Extended m = 0;
    switch (code) {
      case 8: m = LargestAbs({Plus(f1, f2), Plus(f1, f3), P}); break;
      case 16:
        d.hasThreePoints = true;
        d.threePoints = {f1, f2, f3};
        // The sum of the absolute values per axis bounds each of the three points on that axis.
        for (std::size_t i = 0; i < 3; ++i)
          m = std::max({m, std::fabs(f1[i]) + std::fabs(f2[i]) + std::fabs(f3[i]), std::fabs(P[i])});
        break;
      case 24:
        m = std::fabs(d.r1[0]);
        for (std::size_t i = 0; i < 3; ++i)
          m = std::max({m, std::fabs(d.r1[i]) + std::fabs(d.n[i]), std::fabs(d.n[i]) + std::fabs(P[i])});
        break;
      default:
        m = std::fabs(d.n[0]);
        for (std::size_t i = 0; i < 3; ++i)
          m = std::max({m, std::fabs(d.n[i]) + std::fabs(d.r1[i]), 2 * std::fabs(d.r1[i]), std::fabs(P[i])});
        break;
    }
    d.extent = m;
  }
  // A point on the line or in the plane keeps only the rounding of the typed numbers.
  d.distance = exactDistance ? *exactDistance : WithoutInputRemainder(d.distance, d.extent);
  if (!std::isfinite(d.distance) || !std::isfinite(d.extent) || !AllFinite(d.n) || !AllFinite(d.r1)) return std::nullopt;
  // The half size exceeds the extent by more than 1 and at most 2: 2.5 gives Trunc(3.5) + 1 = 4,
  // and 4 gives 6.
  d.cubeHalfSize = double(std::trunc(d.extent + 1) + 1);
  return d;
}

QString PointSceneSection(int sceneCode) {
  // The two codes have to match the line rows of the caller table, as every other code counts as a
  // plane.
  return sceneCode == 6 || sceneCode == 10 ? QStringLiteral("Gerade_Pkt") : QStringLiteral("Ebene_Pkt");
}

}  // namespace kv
