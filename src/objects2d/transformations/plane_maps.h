// The eight plane maps of the transformation windows as affine maps x' = a·x + b·y + e,
// y' = c·x + d·y + f, with what they do to lengths and orientation.
#pragma once

#include <optional>

namespace kv {

struct PlanePoint {
  double x = 0, y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

struct PlaneAffine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // The image of a point; both coordinates are computed from the old values before either is stored.
  PlanePoint Apply(PlanePoint p) const;
  // The image of a direction (the linear part alone).
  PlanePoint ApplyLinear(PlanePoint v) const;
  double Determinant() const { return a * d - b * c; }
  // +1 keeps the orientation of a figure, -1 reverses it, 0 flattens it.
  int Orientation() const;
};

struct MapTraits {
  // Lengths are multiplied by |lengthFactor| when `uniform`; the sign is that of the typed factor of a
  // stretching or similarity (a negative factor also turns a figure by 180 degrees). 1 for isometries.
  double lengthFactor = 1;
  bool uniform = true;
  bool reversesOrientation = false;
  // A similarity's rotation before its stretch: the turned points its images record for their
  // relation lines. None for every other map.
  std::optional<PlaneAffine> turn;
};

struct AffineMap {
  PlaneAffine affine;
  MapTraits traits;
  PlanePoint Apply(PlanePoint p) const { return affine.Apply(p); }
};

// cos and sin of an angle in degrees, exact at every multiple of 90 degrees.
struct CosSin {
  double cos = 1, sin = 0;
};
CosSin CosSinDegrees(double degrees);

AffineMap Translation(double dx, double dy);
// Counter-clockwise by `degrees` about `centre`.
AffineMap Rotation(PlanePoint centre, double degrees);
AffineMap PointReflection(PlanePoint centre);
// The reflection at the line through p1 and p2; nothing when the two points are equal.
std::optional<AffineMap> LineReflection(PlanePoint p1, PlanePoint p2);
// Every point moves along its ray from `centre` to `k` times its distance.
AffineMap Stretching(PlanePoint centre, double k);
// The rotation about `centre` followed by the stretching at `centre` with factor `k`.
AffineMap Similarity(PlanePoint centre, double degrees, double k);
AffineMap ShearX(double k);  // (x + k·y, y)
AffineMap ShearY(double k);  // (x, y + k·x)

// The direction angle in degrees of the line through p1 and p2, in (−90, 90] whatever the order of the
// points: 90 for a vertical line, exact at 0 and ±45.
double MirrorLineAngle(PlanePoint p1, PlanePoint p2);

struct MapStep;
// The self-rotation angle of a figure after the step. The half turn adds 180 and takes |360 − a| of a
// sum of 360 or more; a rotation by α adds α and corrects once by 360 when the sum leaves (−360, 360).
// A line reflection at a line of angle α gives 2α − angle − 180 (less 360 at 360 or more, plus 360 at −360
// or less); a stretching
// keeps the angle. Other maps turn the figure's direction `axis` + angle with the map (`axis` 90: a figure whose angle 0
// points up). Stored angles keep these values, so files written before read the same.
double TurnedSelfRotation(const MapStep& step, double angle, double axis = 0);

}  // namespace kv
