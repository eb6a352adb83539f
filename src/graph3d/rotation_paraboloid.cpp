/*
 * Builds and draws scene 114 and loads its display settings. The hand-over sets the scene code,
 * ranges and scales, and the settings reader fills the colours and frame flags. A build then turns
 * the three bar positions into line segments in ParaboloidSegs and into the cylinder and volume
 * figures. The registered callbacks draw that array and the caption block prints those figures, so
 * picture and text both show the last build. The parts share global state only, and a build reads
 * PointScale, so the hand-over has to come first.
 */
#include "graph3d/rotation_paraboloid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ini_access.h"
#include "core/number_text.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/frame_builders.h"
#include "graph3d/object_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

namespace {

constexpr int kRotationParaboloid = 114;

// The lower limit of 1 keeps the later divisions by a away from zero and the height 2/a at 2 or
// less. Bar positions 0 to 25 give a = 1 and height 2; position 50 gives a = 2 and height 1.
Extended ProfileA() { return std::max<Extended>(Extended(PanelBar1Position) / 100 * 4, 1); }
// Base radius before scaling: bar position 150 gives 0.75, which the caption shows as a width of
// 1.5.
Extended ProfileB() { return Extended(PanelBar2Position) / 100 / 2; }

// The paraboloid of base radius b at x = 0 and apex at x = 2/a: r² = b²·(1 - a·x/2).
Extended RingRadius(Extended a, Extended b, Extended x) { return b * std::sqrt(std::max<Extended>(1 - a * x / 2, 0)); }

// Three decimals, or the significant digits of a small value (a narrow dome's volume 9.81748E-6).
QString BlockNumberText(Extended v) { return SignificantTextOr(TableNumberText(v), v, 3); }

// Computes nothing but the width; the other figures are those the last build stored, so a build
// must have run before the captions are painted.
void WriteCylinderBlock(Canvas& c) {
  c.Brush.Style = GdiBrushStyle::Clear;
  c.TransparentText = true;
  c.FontColor = clWhite;
  c.Font.setBold(true);
  SceneTextOut(c, 20, 20, "Count of cylinders: " + IntegerText(CylinderCount));
  SceneTextOut(c, 20, 40, "Sum of cylinder volumes: " + BlockNumberText(CylinderVolumeSum) + " VU");
  SceneTextOut(c, 20, 60, "Volume of rotational solid: " + BlockNumberText(RotationSolidVolume) + " VU");
  SceneTextOut(c, 20, 80, "Height of one cylinder h = " + BlockNumberText(CylinderHeight));
  // The base's diameter in the frame's coordinates, as the other lengths of the block.
  SceneTextOut(c, 20, 100, "Width: " + BlockNumberText(2 * ProfileB()));
}

}  // namespace

void HandOverRotationParaboloid() {
  SceneCode = kRotationParaboloid;
  FillSolids = 1;
  CoordRange = 1;
  RangeInput = 1;
  CubeScale = 2;
  PointScale = 2;
}

namespace {

// Returns false for text that is not a decimal integer, an empty one included; value is then 0, as
// toLongLong gives 0 on failure.
bool ReadNumber(const IniFile* ini, const char* key, qint64& value) {
  QString text;
  IniReadStr(ini, QStringLiteral("IntPrinzip"), QString::fromLatin1(key), text);
  bool ok = false;
  value = text.trimmed().toLongLong(&ok);
  return ok;
}

// Leaves the colour untouched when the number cannot be read.
bool ReadColour(const IniFile* ini, const char* key, TColor& colour) {
  qint64 v = 0;
  if (!ReadNumber(ini, key, v)) return false;
  colour = TColor(v);
  return true;
}

// Returns true whatever the key holds, so a flag cannot break the chain of reads it stands in.
bool ReadFlag(const IniFile* ini, const char* key, quint8& flag) {
  flag = IniReadBool(ini, QStringLiteral("IntPrinzip"), QString::fromLatin1(key)) ? 1 : 0;
  return true;
}

// The && chain stops at the first number that cannot be read, with the globals before it already
// overwritten; the caller then assigns its fallback colours over them. The frame mode waits in a
// local until the whole chain has succeeded.
bool ReadParaboloidKeys(const IniFile* ini) {
  qint64 mode = 0;
  const bool read = ReadColour(ini, "RahmenColor", FrameColour) && ReadColour(ini, "RahmenColor2", FrameColour2) &&
                    ReadColour(ini, "RahmenFillColor", FrameFillColour) && ReadColour(ini, "TextColor", TextColour) &&
                    ReadFlag(ini, "Textshow", ShowScaleText) && ReadColour(ini, "ObjektColor1", ObjectColour[1]) &&
                    ReadColour(ini, "ObjektColor2", ObjectColour[2]) && ReadColour(ini, "SkalColor", AxisColour) &&
                    ReadColour(ini, "HintergrundColor1", BackgroundColour[1]) &&
                    ReadColour(ini, "HintergrundColor2", BackgroundColour[2]) && ReadFlag(ini, "HA", ShowMainAxes) &&
                    ReadFlag(ini, "Scal", ShowAxes) && ReadNumber(ini, "Rahmenart", mode);
  if (!read) return false;
  // Only the low byte is kept, and the visibility follows from that byte, so the two cannot
  // disagree.
  FrameMode = quint8(mode & 0xFF);
  FrameVisible = FrameMode != 0;
  return true;
}

}  // namespace

void ReadRotationParaboloidSettings(const IniFile* Ini, bool HighColourScreen) {
  FillSolids = 1;
  if (!ReadParaboloidKeys(Ini)) {
    FillLineColour = 0;
    AxisColour = 12632256;
    BackgroundColour[1] = HighColourScreen ? 16744448 : 0;
    BackgroundColour[2] = 0;
    ObjectColour[1] = 16777215;
    ObjectColour[2] = 12632256;
    ObjectColour[3] = 16777215;
    FrameFillColour = 16711680;
    FrameColour = 8421376;
    FrameColour2 = 0;
    TextColour = 16777215;
    FrameVisible = 1;
    ShowMainAxes = 0;
    ShowAxes = 1;
    FrameMode = 3;
  }
}

// Two rings are the fewest that enclose a cylinder. Bar position 0 still gives 2 rings and one
// cylinder, position 6 gives 6 rings and five cylinders.
int ParaboloidRings() { return std::clamp(int(PanelBar3Position), 2, 101); }

// With the bars at 0, 150 and 6, a = 1, b = 0.75 and n = 6: the rings lie 1/3 apart and the five
// cylinders sum to about 1.473, against 1.767 for the solid. In general the sum is (n - 1)/n of
// the solid's volume.
void BuildRotationParaboloid(PaintBox& Box) {
  BeginSceneBuild();
  SolidSegs.clear();
  const int n = ParaboloidRings();
  const Extended a = ProfileA(), b = ProfileB();
  // Each ring adds 48 segments: 24 for its hoop, plus 24 spokes on the first ring or 24 uprights
  // on a later one. The closing segment on the axis comes on top.
  SizeSceneArray(ParaboloidSegs, 48 * n + 2);
  CylinderHeight = 0;
  CylinderCount = 0;
  CylinderVolumeSum = 0;
  RotationSolidVolume = 0;
  const Extended pi = std::numbers::pi_v<Extended>;
  const Extended step = pi / 12;
  const Extended k = PointScale;
  std::array<Extended, 24> previous{};
  Extended x = 0, h = 0, sum = 0;
  SegmentArray& s = ParaboloidSegs;
  // The side drawn between two rings has the radius of the upper one: the n - 1 cylinders inscribed in the
  // paraboloid, each as high as the rings' spacing, are those counted and summed.
  const Extended spacing = 2 / (n * a);
  CylinderHeight = double(spacing);
  CylinderCount = n - 1;
  for (int ring = 1; ring <= n; ++ring) {
    // The last ring lies one spacing below the apex, so its radius is b/√n and not zero; the stack
    // ends in a flat top.
    const Extended r = RingRadius(a, b, x);
    // Shifts the solid so that its base lies at -1, the height the spokes of the first ring use
    // for their centre.
    h = x - 1;
    for (int j = 0; j < 24; ++j) {
      // Twenty-four steps of 15 degrees from -π make one full turn, so the last hoop segment ends
      // where the first began.
      const Extended phi = -pi + j * step;
      const Extended px = std::cos(phi) * r, pz = std::sin(phi) * r;
      // The upright keeps px and pz of this ring and changes only the height, which gives a
      // vertical cylinder wall instead of the slanted profile. The first ring has nothing below it
      // and must have filled previous before this is read.
      if (ring >= 2) AddSegment(s, double(px * k), double(h * k), double(pz * k), double(px * k),
                                double(previous[std::size_t(j)] * k), double(pz * k));
      AddSegment(s, double(px * k), double(h * k), double(pz * k), double(std::cos(phi + step) * r * k),
                 double(h * k), double(std::sin(phi + step) * r * k));
      if (ring == 1) AddSegment(s, double(px * k), double(h * k), double(pz * k), 0, double(-1 * k), 0);
      previous[std::size_t(j)] = h;
    }
    if (ring >= 2) sum += pi * r * r * spacing;
    x += spacing;
  }
  CylinderVolumeSum = double(sum);
  // The same inscribed sum with 5000 rings, kept apart from the drawn one; it reaches 4999/5000 of
  // the exact volume.
  const int fine = 5000;
  const Extended fineHeight = 2 / (fine * a);
  Extended fineSum = 0;
  for (int ring = 2; ring <= fine; ++ring) {
    const Extended r = RingRadius(a, b, (ring - 1) * fineHeight);
    fineSum += pi * r * r * fineHeight;
  }
  FineCylinderHeight = double(fineHeight);
  FineVolumeSum = double(fineSum);
  // The solid itself, not a sum of thin cylinders: the paraboloid of height 2/a holds half its cylinder.
  RotationSolidVolume = double(pi * b * b / a);
  // A segment of no length on the axis, at the height h still holds from the top ring.
  AddSegment(s, 0, double(h * k), 0, 0, double(h * k), 0);
  FinishSceneBuild(s, High(s), Box);
}

// The callbacks capture nothing and look up the globals when they run, so one registration serves
// later rebuilds and colour changes.
void InstallRotationParaboloid() {
  SceneRow row;
  row.Build = [](PaintBox& box) { BuildRotationParaboloid(box); };
  row.Draw = [](Canvas& c) { DrawSolidScene(c, ObjectColour[1], ParaboloidSegs, High(ParaboloidSegs)); };
  row.SolidFrame = [] { return true; };
  row.AxesAfter = [] { return true; };
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(ParaboloidSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(ParaboloidSegs); };
  row.GeneralCycle = [](Canvas& c) {
    DrawSolidScene(c, ObjectColour[1], ParaboloidSegs, High(ParaboloidSegs));
  };
  row.CycleFilledSolid = [] { return true; };
  RegisterSceneRow(kRotationParaboloid, std::move(row));
  // The fill callback ignores the colour, segments and count passed to it and draws ParaboloidSegs
  // in the first object colour.
  RegisterFillRow({8, [] { return SceneCode == kRotationParaboloid; },
                   [](Canvas& c, TColor, std::span<TSegment3D>, int) {
                     DrawParaboloidMesh(c, ObjectColour[1], ParaboloidSegs, High(ParaboloidSegs));
                   }});
  RegisterSceneCaption(kRotationParaboloid, WriteCylinderBlock);
}

}  // namespace kv
