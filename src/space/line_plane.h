// A straight line P + t·d against the plane n·(x − Q) = 0: whether it is parallel, the distance of a
// parallel line, the intersection point and the angle between line and plane.
#pragma once

#include <optional>

#include "space/plane_forms.h"
#include "space/vector_algebra.h"

namespace kv {

enum class LinePlaneAsk { Distance, Intersection };

struct LinePlaneResult {
  Extended m = 0;         // n·d
  bool parallel = false;  // n·d = 0 on typed decimals, else |n·d| <= 1e-12·|n|·|d| (a zero direction counts as parallel)
  Extended distance = 0;  // parallel lines: |n·(Q − P)| / |n|
  std::optional<Vector3> point;  // the intersection point, asked for and not parallel
  Extended angle = 0;            // with the point: arcsin(|m| / (|d|·|n|)) in degrees, 0 to 90
};

LinePlaneResult LineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d, const Vector3& n,
                                 const Vector3& Q);
// The same against a plane of one of the four forms; typed lines against typed planes exactly.
LinePlaneResult LineAgainstPlane(LinePlaneAsk ask, const Vector3& P, const Vector3& d, const PlaneOfForm& plane);

// The dialog whose line stands against the plane: a point and a direction, or two points.
enum class LineOperandForm { PointDirection, TwoPoint };

// The half-size of the display cube of a plane and the straight line through L1 and L2. `values` are
// the plane window's numbers in its field order, n and Q the plane's normal and point; `point` is the
// intersection point the dialog's calculation found, if any. The ranges of the two dialogs differ in
// the normal form (the point-direction dialog sums neighbouring points along its whole chain) and in
// the rounding of the coordinate form.
double LinePlaneCubeHalfSize(PlaneForm form, LineOperandForm line, const std::array<Extended, 9>& values,
                             const Vector3& n, const Vector3& Q, const Vector3& L1, const Vector3& L2,
                             const std::optional<Vector3>& point);

}  // namespace kv
