/*
 * Writes the line records of the cube edges, the gridded back walls and the lettered axes, in a
 * space where the cube reaches from -2 to 2. A builder calls BeginSceneBuild, sizes or zeroes its
 * array, adds its records through AddSegment and ends with FinishSceneBuild, which enlarges the
 * coordinates and ties the scene to the paint box. BeginSceneBuild has to come first, because it
 * sets the scale that FinishSceneBuild applies. The remaining helpers turn topic coordinates into
 * scene order, derive the scale factors and shape arrow heads and caption numbers.
 */
#include "graph3d/frame_builders.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/significant_text.h"
#include "graph3d/segment_store.h"

namespace kv {

// AddSegment is given no record index, so the shared cursor has to be back at 0 before the first
// record of a build.
void BeginSceneBuild() {
  SegmentCursor = 0;
  SceneScale = 80.0;
  EyeDistance = 1000.0;
}

// The scaling works in place and belongs once to an array per build: a corner at 2 becomes 2 · 80
// = 160, and a second run would make it 12800.
void FinishSceneBuild(std::span<TSegment3D> Segs, int High, PaintBox& Box) {
  FillAngleTables();
  ScaleScene(Segs, High, SceneScale);
  ScreenCentreX = HalfRounded(Box.Width);
  ScreenCentreY = HalfRounded(Box.Height);
  // Keeps the address and not a copy, so Box has to outlive the use of ScenePaintBox.
  ScenePaintBox = &Box;
  Box.PenColour = clLime;
}

void SizeSceneArray(SegmentArray& Segs, int Length) {
  // Clearing first makes resize create fresh zero records; resize alone would keep the old ones up
  // to the new length.
  Segs.clear();
  Segs.resize(std::size_t(std::max(Length, 0)));
}

QString SceneCaptionNumber(Extended x, bool padded) {
  // x goes along with its finished text because the text may have lost the digits: 0.00005 with
  // three decimals reads 0.000.
  return KeepSignificantDigits(x, padded ? FixedText(x, 3, 10) : CoordinateNumberText(x), 3);
}

// With k = 2 the topic point (1, 2, 3) becomes (4, 6, -2): topic Z points up in the scene and
// topic X runs against scene z.
Point3D SceneFromTopic(double X, double Y, double Z, double k) { return {k * Y, k * Z, -k * X}; }

void ApplyScaleRules() {
  // Maps the half-size onto the cube's edge at 2: a half-size of 5 gives 0.4, and 5 · 0.4 = 2. Has
  // to run again after CubeHalfSize or ShrinkForRotation changes.
  CubeScale = CubeHalfSize == 0 ? 2.0 : double(Extended(2) / CubeHalfSize);
  // The division by √2 brings a point at (2, 2) in one coordinate plane to distance 2 from the
  // centre, so a turn in that plane keeps it inside the cube.
  PointScale = ShrinkForRotation ? double(Extended(CubeScale) / 1.4142135623730950488L) : CubeScale;
}

void AddArrowSegments(SegmentArray& Segs, double S1, double S2, double S3, double T1, double T2, double T3,
                      double Scale, double Fraction) {
  // Back to topic coordinates: scene order is (Y, Z, -X).
  const Extended sx = -Extended(S3), sy = S1, sz = S2;
  // The head is worked out in unscaled topic coordinates; Scale enters only through SceneFromTopic
  // at the end.
  const Extended tx = -Extended(T3), ty = T1, tz = T2;
  const Extended t = Fraction;
  // Base of the head on the shaft: from (0, 0, 0) to (10, 0, 0) a Fraction of 0.9 gives (9, 0, 0),
  // and d below becomes 1.
  const Extended bx = sx + t * (tx - sx), by = sy + t * (ty - sy), bz = sz + t * (tz - sz);
  Extended d = std::sqrt((bx - tx) * (bx - tx) + (by - ty) * (by - ty));
  // d is 0 when base and tip share X and Y, as on a shaft parallel to the topic Z axis; the tiny
  // value keeps the barb radius above zero.
  if (d == 0) d = 1e-9L;
  const Extended pi = std::numbers::pi_v<Extended>;
  // The arc sine of (bx - tx) / d, unclamped: a shaft within 0.03 degrees of the X axis keeps its angle.
  Extended theta = std::atan2(bx - tx, std::fabs(by - ty)) * 180 / pi;
  if (!(by > ty)) theta = -theta;
  const auto barb = [&](Extended phi) {
    const Extended a = phi * pi / 180;
    return SceneFromTopic(double(tx + d * std::cos(a)), double(ty + d * std::sin(a)), double(bz), Scale);
  };
  const Point3D plus = barb(theta + 15), minus = barb(theta - 15);
  const Point3D tip = SceneFromTopic(double(tx), double(ty), double(tz), Scale);
  AddSegment(Segs, plus.X, plus.Y, plus.Z, tip.X, tip.Y, tip.Z);
  AddSegment(Segs, minus.X, minus.Y, minus.Z, tip.X, tip.Y, tip.Z);
  AddSegment(Segs, minus.X, minus.Y, minus.Z, plus.X, plus.Y, plus.Z);
}

void BuildCubeFrame(PaintBox& Box) {
  BeginSceneBuild();
  // Twelve edges and one spare zero record: High is 12 and records 0 to 11 get scaled, so a length
  // of 12 would leave the last edge unscaled.
  SizeSceneArray(CubeFrameSegs, 13);
  SegmentArray& s = CubeFrameSegs;
  AddSegment(s, -2, 2, 2, 2, 2, 2);
  AddSegment(s, -2, 2, 2, -2, -2, 2);
  AddSegment(s, -2, -2, 2, 2, -2, 2);
  AddSegment(s, 2, -2, 2, 2, 2, 2);
  AddSegment(s, -2, 2, -2, 2, 2, -2);
  AddSegment(s, -2, 2, -2, -2, -2, -2);
  AddSegment(s, -2, -2, -2, 2, -2, -2);
  AddSegment(s, 2, -2, -2, 2, 2, -2);
  AddSegment(s, -2, 2, -2, -2, 2, 2);
  AddSegment(s, -2, -2, -2, -2, -2, 2);
  AddSegment(s, 2, -2, -2, 2, -2, 2);
  AddSegment(s, 2, 2, -2, 2, 2, 2);
  FinishSceneBuild(s, High(s), Box);
}

// The walls lie at scene z = 2, y = -2 and x = -2, which are the lower ends of topic X, Z and Y.
void BuildCoordinateBox(PaintBox& Box) {
  BeginSceneBuild();
  SizeSceneArray(BackWallSegs, 133);
  SegmentArray& s = BackWallSegs;
  for (int i = 0; i < 20; ++i) {
    const double y = 2 - 0.2 * i;
    AddSegment(s, -2, y, 2, 2, y, 2);
  }
  for (int i = 0; i < 20; ++i) {
    const double x = -2 + 0.2 * i;
    AddSegment(s, x, 2, 2, x, -2, 2);
  }
  for (int i = 0; i < 20; ++i) {
    const double z = 2 - 0.2 * i;
    AddSegment(s, -2, -2, z, 2, -2, z);
  }
  AddSegment(s, 2, -2, 2, 2, 2, 2);
  for (int i = 0; i < 20; ++i) {
    const double z = -2 + 0.2 * i;
    AddSegment(s, -2, 2, z, -2, -2, z);
  }
  AddSegment(s, -2, -2, -2, 2, -2, -2);
  for (int i = 0; i < 20; ++i) {
    const double y = 2 - 0.2 * i;
    AddSegment(s, -2, y, -2, -2, y, 2);
  }
  // One step more than the other loops, so this one reaches both floor edges, x = -2 and x = 2.
  for (int i = 0; i < 21; ++i) {
    const double x = -2 + 0.2 * i;
    AddSegment(s, x, -2, -2, x, -2, 2);
  }
  // The last six records repeat outline edges that are already among the lines above.
  AddSegment(s, -2, 2, 2, 2, 2, 2);
  AddSegment(s, 2, -2, 2, -2, -2, 2);
  AddSegment(s, -2, 2, 2, -2, -2, 2);
  AddSegment(s, -2, -2, -2, -2, 2, -2);
  AddSegment(s, -2, -2, 2, 2, -2, 2);
  AddSegment(s, 2, -2, -2, -2, -2, -2);
  FinishSceneBuild(s, High(s), Box);
}

namespace {

// Axes, ticks and arrow heads, records 0 to 131, shared by both axis builders.
void AddAxisLines() {
  auto& s = AxisSegs;
  AddSegment(s, -2, 0, 0, 2, 0, 0);
  AddSegment(s, 0, -2, 0, 0, 2, 0);
  AddSegment(s, 0, 0, 2, 0, 0, -2);
  // Three ticks per step, one for each axis, from -1.9 to 1.9; the ends at ±2 are left to the
  // arrow heads.
  for (int k = 1; k <= 39; ++k) {
    const double t = k / 10.0 - 2;
    AddSegment(s, t, 0.05, 0, t, -0.05, 0);
    AddSegment(s, 0.05, t, 0, -0.05, t, 0);
    AddSegment(s, 0, 0.05, t, 0, -0.05, t);
  }
  AddSegment(s, -2, 0, 0, -1.9, -0.1, 0);
  AddSegment(s, -2, 0, 0, -1.9, 0.1, 0);
  AddSegment(s, 2, 0, 0, 1.9, -0.1, 0);
  AddSegment(s, 2, 0, 0, 1.9, 0.1, 0);
  AddSegment(s, 0, 2, 0, 0.1, 1.9, 0);
  AddSegment(s, 0, 2, 0, -0.1, 1.9, 0);
  AddSegment(s, 0, -2, 0, 0.1, -1.9, 0);
  AddSegment(s, 0, -2, 0, -0.1, -1.9, 0);
  AddSegment(s, 0, 0, 2, 0, -0.1, 1.9);
  AddSegment(s, 0, 0, 2, 0, 0.1, 1.9);
  AddSegment(s, 0, 0, -2, 0, -0.1, -1.9);
  AddSegment(s, 0, 0, -2, 0, 0.1, -1.9);
}

}  // namespace

void BuildAxes(PaintBox& Box) {
  BeginSceneBuild();
  // The array is fixed and shared with BuildAxesIntegral, so it is zeroed here instead of resized.
  // 132 common and 21 letter records fill 0 to 152, and the rest stay zero.
  AxisSegs = {};
  auto& s = AxisSegs;
  AddAxisLines();
  // A minus sign and a Y at the negative end of scene x, then a plain Y at the positive end.
  AddSegment(s, -2.3, 0, 0, -2.2, 0, 0);
  AddSegment(s, -2.2, 0.1, 0, -2.1, 0, 0);
  AddSegment(s, -2, 0.1, 0, -2.1, 0, 0);
  AddSegment(s, -2.1, 0, 0, -2.1, -0.1, 0);
  AddSegment(s, 2.2, 0.1, 0, 2.1, 0, 0);
  AddSegment(s, 2, 0.1, 0, 2.1, 0, 0);
  AddSegment(s, 2.1, 0, 0, 2.1, -0.1, 0);
  // The plain X stands at z = -2.2 because topic X runs against scene z; the X at +2.2 gets the
  // minus sign.
  AddSegment(s, 0, 0.1, -2.2, 0, -0.1, -2.1);
  AddSegment(s, 0, 0.1, -2.1, 0, -0.1, -2.2);
  AddSegment(s, 0, 0.1, 2.2, 0, -0.1, 2.1);
  AddSegment(s, 0, 0.1, 2.1, 0, -0.1, 2.2);
  AddSegment(s, 0, 0, 2.05, 0, 0, 2.1);
  AddSegment(s, -0.1, 2.3, 0, 0.1, 2.3, 0);
  AddSegment(s, -0.1, 2.1, 0, 0.1, 2.1, 0);
  AddSegment(s, 0.1, 2.3, 0, -0.1, 2.1, 0);
  AddSegment(s, -0.05, 2.2, 0, 0.05, 2.2, 0);
  AddSegment(s, -0.1, -2.3, 0, 0.1, -2.3, 0);
  AddSegment(s, -0.1, -2.1, 0, 0.1, -2.1, 0);
  AddSegment(s, 0.1, -2.1, 0, -0.1, -2.3, 0);
  AddSegment(s, -0.05, -2.2, 0, 0.05, -2.2, 0);
  AddSegment(s, -0.15, -2.2, 0, -0.1, -2.2, 0);
  FinishSceneBuild(s, High(s), Box);
}

// Letters the same lines in another order: X along scene x, Y along scene y and Z against scene z,
// where BuildAxes has Y, Z and X. AxisSegs holds whichever set was built last.
void BuildAxesIntegral(PaintBox& Box) {
  BeginSceneBuild();
  AxisSegs = {};
  auto& s = AxisSegs;
  AddAxisLines();
  AddSegment(s, 2.3, 0.1, 0, 2.1, -0.1, 0);
  AddSegment(s, 2.1, 0.1, 0, 2.3, -0.1, 0);
  AddSegment(s, -2.3, 0.1, 0, -2.1, -0.1, 0);
  AddSegment(s, -2.1, 0.1, 0, -2.3, -0.1, 0);
  AddSegment(s, -2.4, 0, 0, -2.3, 0, 0);
  AddSegment(s, -0.1, 2.3, 0, 0, 2.2, 0);
  AddSegment(s, 0.1, 2.3, 0, 0, 2.2, 0);
  AddSegment(s, 0, 2.2, 0, 0, 2.1, 0);
  AddSegment(s, -0.1, -2.1, 0, 0, -2.2, 0);
  AddSegment(s, 0.1, -2.1, 0, 0, -2.2, 0);
  AddSegment(s, 0, -2.3, 0, 0, -2.2, 0);
  AddSegment(s, -0.2, -2.2, 0, -0.1, -2.2, 0);
  AddSegment(s, 0, 0.1, -2.1, 0, -0.1, -2.3);
  AddSegment(s, 0, 0.1, -2.1, 0, 0.1, -2.3);
  AddSegment(s, 0, -0.1, -2.1, 0, -0.1, -2.3);
  AddSegment(s, 0, 0, -2.15, 0, 0, -2.25);
  AddSegment(s, 0, -0.1, 2.1, 0, 0.1, 2.3);
  AddSegment(s, 0, 0.1, 2.1, 0, 0.1, 2.3);
  AddSegment(s, 0, -0.1, 2.1, 0, -0.1, 2.3);
  AddSegment(s, 0, 0, 2.15, 0, 0, 2.25);
  AddSegment(s, 0, 0, 2.05, 0, 0, 2.1);
  FinishSceneBuild(s, High(s), Box);
}

}  // namespace kv
