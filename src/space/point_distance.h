// The distance of a point P from the straight line or the plane of the operation window that asks for
// it, and what the point's 3D picture is handed: the scene code, the largest extent of line or plane
// and point, the display cube and the values of its clipping call.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "space/vector_algebra.h"

namespace kv {

// |a × (P − A)| / |a|: the distance of P from the line through A along a.
Extended PointLineDistance(const Vector3& A, const Vector3& a, const Vector3& P);
// |(r1 − P)·n| / |n|: the distance of P from the plane through r1 with normal n.
Extended PointPlaneDistance(const Vector3& n, const Vector3& r1, const Vector3& P);

// The operation window that asks with a code (2, 5, 8, 16, 24, 36) and the scene of its picture.
struct PointOperandCaller {
  int code = 0;
  const char* windowClass = "";  // TForm44
  int sceneCode = 0;
  bool line = false;
};
// Null for any other code.
const PointOperandCaller* PointOperandCallerOf(int code);

struct PointOperandData {
  int sceneCode = 0;
  bool line = false;
  bool twoPoint = false;
  // Line: the two values per axis of its clipping call, (A, a) or (P1, P2).
  Vector3 first{}, second{};
  // Plane: normal and point; the clipping gets clipNormal (for three points a tilted n when the
  // components of n sum to exactly 0).
  Vector3 n{}, r1{}, clipNormal{};
  bool hasThreePoints = false;
  std::array<Vector3, 3> threePoints{};
  std::array<double, 6> lineEndPoints{};
  Extended distance = 0;
  Extended extent = 0;  // M, the largest of the code's candidates
  double cubeHalfSize = 0;  // Trunc(M + 1) + 1
};

// The line or plane of the caller's fields (v[i] is the number of Ed_<i + 1>, 0 for a field the window
// has not) and its distance from P. Nothing for an unknown code or values that define no line or plane
// (a zero direction or normal, a coordinate form without coefficients).
std::optional<PointOperandData> PointOperand(int code, const std::array<Extended, 9>& v, const Vector3& P);

// The Graph.ini section of a point scene: "Gerade_Pkt" for 6 and 10, "Ebene_Pkt" for the planes.
QString PointSceneSection(int sceneCode);

}  // namespace kv
