#include "objects3d/scene/object_scene.h"

#include <cmath>

#include "core/number_text.h"
#include "graph3d/frame_builders.h"
#include "graph3d/object_renderers.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/model/object_store3d.h"

namespace kv {

namespace {

constexpr double Radians(double degrees) { return degrees * M_PI / 180; }

bool naiveBuild = false;

int SegmentBound() {
  int bound = 0;
  for (const QString& entry : ObjectOrder)
    if (const std::optional<ObjectKey3D> key = ParseKey3D(entry)) bound += RowOf3D(key->kind).segmentBound;
  return bound;
}

void DrawObjects(Canvas& c) { DrawObjectSegments(c, ObjectColour[1], SolidSegs, High(SolidSegs)); }

}  // namespace

void RotateXY(UserPoint& p, double m) {
  const double s = std::sin(m), c = std::cos(m), x = p.x, y = p.y;
  p.x = x * c + y * s;
  p.y = -x * s + y * c;
}
void RotateYZ(UserPoint& p, double m) {
  const double s = std::sin(m), c = std::cos(m), y = p.y, z = p.z;
  p.y = y * c + z * s;
  p.z = -y * s + z * c;
}
void MirrorRotateXZ(UserPoint& p, double m) {
  const double s = std::sin(m), c = std::cos(m), x = p.x, z = p.z;
  p.x = x * s + z * c;
  p.z = x * c - z * s;
}

OrientationChain::OrientationChain(const std::array<double, 6>& angles, bool twice)
    : degrees(angles), secondTwice(twice) {
  for (size_t i = 0; i < 6; ++i) {
    s[i] = std::sin(Radians(degrees[i]));
    c[i] = std::cos(Radians(degrees[i]));
  }
}

UserPoint OrientationChain::Apply(UserPoint p) const {
  if (naiveBuild) {
    const auto steps = [&](size_t from) {
      RotateXY(p, Radians(degrees[from]));
      RotateYZ(p, Radians(degrees[from + 1]));
      MirrorRotateXZ(p, Radians(degrees[from + 2]));
    };
    steps(0), steps(3);
    if (secondTwice) steps(3);
    return p;
  }
  const auto xy = [&](size_t i) {
    const double x = p.x, y = p.y;
    p.x = x * c[i] + y * s[i];
    p.y = -x * s[i] + y * c[i];
  };
  const auto yz = [&](size_t i) {
    const double y = p.y, z = p.z;
    p.y = y * c[i] + z * s[i];
    p.z = -y * s[i] + z * c[i];
  };
  const auto xz = [&](size_t i) {
    const double x = p.x, z = p.z;
    p.x = x * s[i] + z * c[i];
    p.z = x * c[i] - z * s[i];
  };
  xy(0), yz(1), xz(2), xy(3), yz(4), xz(5);
  if (secondTwice) xy(3), yz(4), xz(5);
  return p;
}

void ObjectSceneBuild::Append(const TObjectAttr& attr, const UserPoint& a, const UserPoint& b) {
  if (naiveBuild) {
    // One element more for every segment.
    SolidSegs.resize(size_t(count) + 2);
    ObjectAttrs.resize(size_t(count) + 2);
    capacity = count + 1;
  } else if (count == 0) {
    // The first append of a build sizes both arrays once for every object of ObjectOrder.
    capacity = SegmentBound();
    SolidSegs.clear();
    SolidSegs.resize(size_t(capacity) + 1);
    ObjectAttrs.clear();
    ObjectAttrs.resize(size_t(capacity) + 1);
  }
  if (count >= capacity) return;
  ObjectAttrs[size_t(count)] = attr;
  TSegment3D& s = SolidSegs[size_t(count)];
  s.X1 = a.y * k, s.Y1 = a.z * k, s.Z1 = -a.x * k;
  s.X2 = b.y * k, s.Y2 = b.z * k, s.Z2 = -b.x * k;
  for (double v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2}) largest = std::max(largest, std::fabs(v));
  ++count;
  ++SegmentCursor;
}

TObjectAttr LineAttr(const quint8* record, quint32 tail, quint32 colourOffset) {
  TObjectAttr attr;
  attr.Colour = TColor(ReadField(record, Field<qint32>{colourOffset}));
  attr.Kind = 1;
  attr.PenStyle = ReadField(record, PenStyleField(tail));
  attr.PenWidth = ReadField(record, PenWidthField(tail));
  return attr;
}

const CurveParameters& Curve() {
  static const CurveParameters curve = [] {
    CurveParameters p;
    const double step = double(15.0L * 1.0L * 3.141592653589793238462643383279502884L / 180.0L);
    double t = -M_PI;
    for (size_t i = 0; i < 25; ++i) {
      p.t[i] = t;
      p.sin[i] = std::sin(t);
      p.cos[i] = std::cos(t);
      t = double((long double)t + (long double)step);
    }
    return p;
  }();
  return curve;
}

bool NaiveObjectBuild() { return naiveBuild; }

void BuildObjectSceneNaive(PaintBox& Box) {
  naiveBuild = true;
  BuildObjectScene(Box);
  naiveBuild = false;
}

void BuildObjectScene(PaintBox& Box) {
  BeginSceneBuild();
  ObjectSceneBuild build;
  build.k = PointScale == 0 ? 1 : PointScale;
  for (const QString& entry : ObjectOrder) {
    const std::optional<ObjectKey3D> key = ParseKey3D(entry);
    if (!key) continue;
    const Kind3DRow& row = RowOf3D(key->kind);
    Store3D& store = StoreOf(key->kind);
    if (key->index > store.last || key->index >= store.Length() || !row.emitScene) continue;
    row.emitScene(build, store.At(key->index));
  }
  if (build.count > 0) {
    SolidSegs.resize(size_t(build.count) + 1);
    ObjectAttrs.resize(size_t(build.count) + 1);
    SolidSegs.back() = TSegment3D{};
    ObjectAttrs.back() = TObjectAttr{};
  }
  CubeHalfSize = build.largest / build.k;
  ApplyScaleRules();
  RangeInput = std::fabs(CubeHalfSize);
  CoordRange = RangeInput == 0 ? 2 : RangeInput;
  if (SceneCode == 305) ShowObjectFileCaption();
  FinishSceneBuild(SolidSegs, build.count, Box);
}

QString ObjectSceneCaption() {
  const QString head = QStringLiteral("3D - Objects in space  ") + ObjectFileName;
  const QString r = SceneCaptionNumber(CoordRange);
  if (ShowAxes)
    return head + " -" + r + " <= X, Y, Z <= " + r + "    1 unit = " + SceneCaptionNumber(2 * CoordRange / 40);
  if (FrameMode != 0) return head + " -" + r + " <= X, Y, Z <= " + r;
  return head;
}

void ShowObjectFileCaption() {
  if (Form41) Form41->setWindowTitle(ObjectSceneCaption());
}

void InstallObjectScene() {
  InstallStraightKinds();
  InstallRoundKinds();
  SceneRow row;
  row.Build = [](PaintBox& box) { BuildObjectScene(box); };
  row.Draw = DrawObjects;
  row.GeneralCycle = DrawObjects;
  row.GeneralMotion = [](MotionArrays& arrays) { arrays.Add(SolidSegs); };
  row.GeneralRelative = [](MotionArrays& arrays) { arrays.Add(SolidSegs); };
  RegisterSceneRow(305, row);
}

}  // namespace kv
