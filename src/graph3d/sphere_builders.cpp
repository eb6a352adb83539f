#include "graph3d/sphere_builders.h"

#include <QWidget>
#include <cmath>
#include <numbers>

#include "core/formula/formula.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

constexpr double kSphereDegree = std::numbers::pi / 180;

void PutSphereRecord(SegmentArray& segs, int& next, const Point3D& a, const Point3D& b) {
  if (next >= int(segs.size())) return;
  TSegment3D& s = segs[std::size_t(next++)];
  s.X1 = a.X, s.Y1 = a.Y, s.Z1 = a.Z;
  s.X2 = b.X, s.Y2 = b.Y, s.Z2 = b.Z;
}

}  // namespace

int FillSphereRecords(SegmentArray& segs, const SphereParams& sphere, double k) {
  SizeSceneArray(segs, kSphereRecords);
  const double x0 = -sphere.c1, y0 = sphere.c2, z0 = sphere.c3, R = sphere.r;
  int next = 0;
  const double step = (2 * R) / 20;
  for (double h = -R; h < R; h += step) {
    const double r = std::sqrt(std::max(0.0, R * R - h * h));
    const auto at = [&](int degrees) {
      const double a = degrees * kSphereDegree;
      return SceneFromTopic(x0 - r * std::sin(a), y0 + r * std::cos(a), z0 + h, k);
    };
    for (int alpha = -180; alpha < 180; alpha += 15) PutSphereRecord(segs, next, at(alpha), at(alpha + 15));
  }
  for (int gamma = 0; gamma < 180; gamma += 10) {
    const double g = gamma * kSphereDegree;
    const auto at = [&](int degrees) {
      const double a = degrees * kSphereDegree;
      return SceneFromTopic(x0 - R * std::cos(a) * std::cos(g), y0 - R * std::cos(a) * std::sin(g),
                            z0 + R * std::sin(a), k);
    };
    for (int alpha = -180; alpha < 180; alpha += 15) PutSphereRecord(segs, next, at(alpha), at(alpha + 15));
  }
  return next;
}

namespace {

void BuildSphereInto(PaintBox& Box, SegmentArray& segs, const SphereParams& sphere) {
  BeginSceneBuild();
  RadianMode = 1;
  FillSphereRecords(segs, sphere, PointScale);
  FinishSceneBuild(segs, High(segs), Box);
}

}  // namespace

void BuildSphere(PaintBox& Box, const SphereParams& Sphere) { BuildSphereInto(Box, SphereSegs, Sphere); }

void BuildSecondSphere(PaintBox& Box, const SphereParams& Sphere) { BuildSphereInto(Box, SecondSphereSegs, Sphere); }

void BuildSpherePoints(PaintBox& Box, const std::array<std::array<double, 3>, 4>& Points, bool WithBoxTest) {
  BeginSceneBuild();
  SizeSceneArray(SpherePointSegs, kSpherePointRecords);
  bool add = true;
  if (WithBoxTest) {
    const QWidget* box = TopicControl<QWidget>(kSpherePlaneWindow.ClassName(), QStringLiteral("Chb_Kugel_Pkt"));
    add = Topics().Checked(kSpherePlaneWindow.ObjectName(), QStringLiteral("Rb_Punkteform")) && box && box->isEnabled();
  }
  if (add) {
    int next = 0;
    for (const auto& p : Points) {
      const Point3D s = SceneFromTopic(p[0], p[1], p[2], PointScale);
      PutSphereRecord(SpherePointSegs, next, s, s);
    }
  }
  FinishSceneBuild(SpherePointSegs, High(SpherePointSegs), Box);
}

}  // namespace kv
