// Two straight lines in space, each by a point and a direction: whether and where they meet, how they
// lie to each other (parallel, identical, skew, meeting) with their distance and angle, and the feet of
// their common perpendicular.
#pragma once

#include <optional>
#include <utility>

#include "space/vector_algebra.h"

namespace kv {

// Lines whose points and directions are all whole thousandths (numbers as typed) are decided, measured
// and met exactly on those decimals; the bands below serve other numbers.
//
// The point in which P + s·u and Q + t·v meet; nothing for parallel (also identical) or skew lines.
// Parallel is NearlyParallel; the lines meet when their distance |u·(v × (P − Q))|/|u × v| is within the
// rounding of the typed coordinates (a few ulps of the largest, and of |P − Q|) or the triple product
// within the rounding of its extended products, so that meeting lines typed far out are not skew and
// lines 0.001 apart are not meeting. The point is found on a pair of
// coordinates in which the lines' projections cross (x, y first), always as P + s·u or Q + t·v.
std::optional<Vector3> IntersectTwoLines(const Vector3& P, const Vector3& u, const Vector3& Q, const Vector3& v);

enum class LinesCase { Parallel, Congruent, Skew, Intersecting };

struct LinesRelationResult {
  LinesCase kind = LinesCase::Skew;
  Extended distance = 0;  // 0 for identical and meeting lines
  Extended angle = 0;     // meeting lines: the angle between a1 and a2 in degrees, 0 to 180
};

// How r1 + s·a1 and r2 + t·a2 lie to each other. Parallel lines: distance |a1 × (r2 − r1)| / |a1|,
// identical when that cross product is zero relative to |a1|·|r2 − r1|; otherwise skew with distance
// |a1·(a2 × (r2 − r1))| / |a1 × a2|, or meeting by the test of IntersectTwoLines.
LinesRelationResult LinesRelation(const Vector3& r1, const Vector3& a1, const Vector3& r2, const Vector3& a2);

// The feet F1 (on line 1) and F2 (on line 2) of the common perpendicular: F1 = r1 + σ·a1,
// F2 = r2 + τ·a2 with F2 − F1 perpendicular to both directions. For parallel lines F2 is r2 and F1
// its projection onto line 1; for meeting lines both are the intersection point.
std::pair<Vector3, Vector3> CommonPerpendicularFeet(const Vector3& r1, const Vector3& a1, const Vector3& r2,
                                                    const Vector3& a2);

}  // namespace kv
