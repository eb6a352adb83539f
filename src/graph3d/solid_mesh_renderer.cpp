#include "graph3d/solid_mesh_renderer.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "core/window_keys.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace solid_mesh {

constexpr double kNearLimit = 240;
constexpr double kPixelLimit = 1073741824.0;  // 2^30

// A corner: the first or the second end of a record.
struct Corner {
  int record;
  bool second = false;
};
Corner E(int record) { return {record, true}; }

enum class Sense { Always, Front123, Back123, Front134, Back134 };

// One walk of the fill pass: projects corners afresh for each face and stops at the first that fails.
class FillWalk {
 public:
  FillWalk(Canvas& c, std::span<TSegment3D> segs) : c_(c), segs_(segs) {}

  bool Stopped() const { return stopped_; }

  void Face(std::initializer_list<Corner> corners, Sense sense) {
    if (stopped_) return;
    QPoint p[4];
    int n = 0;
    for (const Corner& k : corners) {
      if (k.record < 0 || k.record >= int(segs_.size())) return;  // outside the array: no face
      if (!Project(k, p[n])) {
        stopped_ = true;
        return;
      }
      ++n;
    }
    if (sense != Sense::Always) {
      const bool first = sense == Sense::Front123 || sense == Sense::Back123;
      const QPoint& a = p[0];
      const QPoint& b = first ? p[1] : p[2];
      const QPoint& d = first ? p[2] : p[3];
      if (!first && n < 4) return;
      const Extended area = SignedArea(a.x(), a.y(), b.x(), b.y(), d.x(), d.y());
      const bool front = sense == Sense::Front123 || sense == Sense::Front134;
      if (front ? !(area >= 0) : !(area < 0)) return;
    }
    DrawScreenPolygon(c_, std::span<const QPoint>(p, std::size_t(n)));
  }

 private:
  bool Project(const Corner& k, QPoint& out) const {
    const TSegment3D& s = segs_[std::size_t(k.record)];
    const double x = k.second ? s.X2 : s.X1, y = k.second ? s.Y2 : s.Y1, z = k.second ? s.Z2 : s.Z1;
    const double d = EyeDistance;
    if (!(d + z > 0)) return false;
    const double sx = std::nearbyint(x * d / (d + z)), sy = std::nearbyint(-y * d / (d + z));
    if (!(std::abs(sx) <= kPixelLimit) || !(std::abs(sy) <= kPixelLimit)) return false;
    out = QPoint(int(sx) + ScreenCentreX, int(sy) + ScreenCentreY);
    return true;
  }

  Canvas& c_;
  std::span<TSegment3D> segs_;
  bool stopped_ = false;
};

// The counters of one call.
struct Counters {
  int c = 0;
  int d = 0, e = -3, f = 0, g = -2, h = 285, m = 119, p = -1, q = -1;
  int a = 0, b = 0, cc = 0;
};

// The 24-record ring rule.
void RingRule(FillWalk& w, Counters& k, int i, Sense sense, bool draw = true) {
  ++k.c;
  if (k.c != 24) {
    if (draw) w.Face({{i}, {i - 1}, {i - 25}, {i - 24}}, sense);
  } else {
    if (draw) w.Face({{i}, {i + 23}, {i - 1}, {i - 24}}, sense);
    k.c = 0;
  }
}

// The 48-record ring rule of the sphere zones.
void Ring48(FillWalk& w, Counters& k, int i, Sense sense) {
  ++k.c;
  if (k.c == 47) return;
  if (k.c == 48) {
    w.Face({{i}, {i + 48}, {i + 2}, {i - 46}}, sense);
    k.c = 0;
  } else {
    w.Face({{i}, {i + 48}, {i + 50}, {i + 2}}, sense);
  }
}

constexpr int kEndFaces[47][4] = {
    {263, 240, 264, 281}, {281, 264, 282, 295}, {295, 282, 296, 309}, {309, 296, 310, 321}, {321, 310, 322, 331},
    {331, 322, 332, 339}, {320, 321, 331, 330}, {330, 331, 339, 338}, {322, 323, 333, 332}, {323, 324, 334, 333},
    {324, 325, 335, 334}, {317, 318, 328, 327}, {318, 319, 329, 328}, {319, 320, 330, 329}, {320, 321, 331, 330},
    {328, 329, 337, 336}, {329, 330, 338, 337}, {314, 315, 28, 326},  {301, 302, 33, 315},  {248, 249, 48, 272},
    {249, 250, 53, 48},   {250, 251, 58, 53},   {325, 326, 23, 335},  {334, 335, 18, 13},   {333, 334, 13, 8},
    {332, 333, 8, 3},     {339, 332, 3, 118},   {338, 339, 118, 113}, {337, 338, 113, 108}, {254, 255, 78, 73},
    {253, 254, 73, 68},   {271, 272, 43, 38},   {272, 48, 43, 43},    {335, 23, 18, 18},    {326, 28, 23, 23},
    {315, 33, 28, 28},    {328, 98, 103, 103},  {337, 103, 108, 108}, {93, 98, 317, 317},   {88, 304, 93, 93},
    {83, 289, 88, 88},    {274, 275, 289, 83},  {273, 274, 83, 78},   {33, 38, 302, 302},   {270, 271, -1, 288},
    {63, 58, 251, 251},   {63, 68, 253, 253}};

void Rules(FillWalk& w, Counters& k, int kind, int i, double v) {
  using S = Sense;
  switch (kind) {
    case 0:
      if (i == 0) w.Face({{0}, {1}, {24}, {47}}, S::Front134);
      if (i >= 25) RingRule(w, k, i, S::Front134);
      break;
    case 10:
    case 11:
      if (i == 0) w.Face({{0}, {1}, {24}, {47}}, S::Front134);
      if (i >= 25 && i < 480) RingRule(w, k, i, S::Front134);
      if (i <= 22) w.Face({{456 + i}, {457 + i}, {498}}, S::Always);
      if (i == 0) w.Face({{456}, {479}, {498}}, S::Always);
      break;
    case 1:
      if (i >= 48 && i < 338) Ring48(w, k, i, S::Back123);
      if (i < 48 && i % 2 == 0) w.Face({E(1), {i}, {i + 2}}, S::Back123);
      if (i >= 336 && i < 383 && i % 2 == 1) w.Face({{i}, {i + 2}, {385}}, S::Front123);
      if (i == 0) {
        w.Face({{383}, {384}, {385}}, S::Front123);
        w.Face({{46}, {95}, {49}, {1}}, S::Back123);
      }
      break;
    case 2:
      if (i >= 48 && i < 288) Ring48(w, k, i, S::Back123);
      if (i < 48 && i % 2 == 0) w.Face({E(1), {i}, {i + 2}}, S::Back123);
      if (i >= 336 && i < 381 && i % 2 == 1) w.Face({{i - 49}, {i - 47}, E(335)}, S::Front123);
      if (i == 0) {
        w.Face({{332}, {333}, {334}}, S::Back123);
        w.Face({{287}, {288}, E(334)}, S::Front123);
        w.Face({{46}, {95}, {49}, {1}}, S::Back123);
      }
      break;
    case 3:
      if (i >= 48 && i < 240) Ring48(w, k, i, S::Back123);
      if (i < 48 && i % 2 == 0) w.Face({E(1), {i}, {i + 2}}, S::Back123);
      if (i >= 287 && i < 354) {
        ++k.d;
        if (k.d == 3) {
          w.Face({E(i + 7), {i}, {i + 3}}, S::Front123);
          k.d = 0;
        }
      }
      if (i >= 289 && i < 354 && i % 3 != 0) w.Face({{i + 3}, {i}, {i - 1}, {i + 2}}, S::Front123);
      if (i == 0) {
        w.Face({{287}, {285}, {355}, {358}}, S::Back123);
        w.Face({{288}, {287}, {358}, {289}}, S::Back123);
        w.Face({{355}, {358}, E(296)}, S::Front123);
        w.Face({{358}, {289}, E(296)}, S::Front123);
        w.Face({{46}, {95}, {49}, {1}}, S::Back123);
      }
      break;
    case 4:
      if (i >= 25) RingRule(w, k, i, S::Front134, i >= 96 && i < 288);
      if (i >= 288 && i <= 334 && i % 2 == 0 && i != 334) {
        ++k.p;
        w.Face({{i}, {i + 2}, {i - 23 - k.p}, {i - 24 - k.p}}, S::Back134);
      }
      if (i == 334) w.Face({{264}, {288}, {334}, {287}}, S::Front134);
      if (i <= 70 && i % 2 == 0 && i != 70) w.Face({{i}, E(26), {i + 2}}, S::Front123);
      if (i == 70) w.Face({{70}, E(26), {1}}, S::Front123);
      if (i >= 288 && i % 2 == 0 && i != 334) w.Face({{i}, E(301), {i + 2}}, S::Back123);
      if (i == 334) w.Face({{334}, E(301), {288}}, S::Back123);
      if (i >= 72 && i < 95) {
        k.e += 3;
        w.Face({{i}, {k.e}, {k.e + 3}, {i + 1}}, S::Front123);
      }
      if (i == 95) w.Face({{1}, {72}, {95}, {69}}, S::Front123);
      break;
    case 6:
      if (i >= 25) RingRule(w, k, i, S::Front134, i >= 96 && i < 312);
      if (i <= 70 && i % 2 == 0 && i != 70) w.Face({{i}, E(26), {i + 2}}, S::Front123);
      if (i == 70) w.Face({{70}, E(26), {1}}, S::Front123);
      if (i >= 72 && i < 95) {
        k.e += 3;
        w.Face({{i}, {k.e}, {k.e + 3}, {i + 1}}, S::Front123);
      }
      if (i == 95) w.Face({{1}, {72}, {95}, {69}}, S::Front123);
      break;
    case 7:
      if (i < 48 && i % 2 == 0 && i != 46) w.Face({E(1), {i}, {i + 2}}, S::Back123);
      if (i == 46) w.Face({E(1), {46}, {0}}, S::Back123);
      if (i >= 25) RingRule(w, k, i, S::Front134, i >= 72 && i < 168);
      if (i >= 48 && i < 71) {
        k.e += 2;
        w.Face({{i}, {k.e}, {k.e + 2}, {i + 1}}, S::Front123);
      }
      if (i == 71) w.Face({{1}, {48}, {71}, {46}}, S::Front123);
      if (i >= 144 && i < 167) {
        k.f += 3;
        w.Face({{i}, {i + 1}, {k.f + 168}, {k.f + 165}}, S::Front123);
      }
      if (i == 167) w.Face({{167}, {144}, {168}, {237}}, S::Front123);
      if (i >= 168 && i < 237 && i % 3 == 0) w.Face({{i}, E(212), {i + 3}}, S::Back123);
      if (i == 237) w.Face({{237}, E(212), {168}}, S::Back123);
      break;
    case 5:
      if (i >= 25) RingRule(w, k, i, S::Always, (i >= 72 && i <= 287) || (i >= 385 && i <= 575));
      if (i >= 48 && i < 71) {
        k.g += 2;
        w.Face({{i}, {k.g}, {k.g + 2}, {i + 1}}, S::Always);
      }
      if (i == 71) w.Face({{1}, {48}, {71}, {46}}, S::Always);
      if (i >= 360 && i < 383) {
        k.h += 3;
        w.Face({{i}, {k.h}, {k.h + 3}, {i + 1}}, S::Always);
      }
      if (i == 383) w.Face({{357}, {288}, {360}, {383}}, S::Always);
      if (i >= 288 && i < 357 && i % 3 == 0) w.Face({{i}, {i + 3}, {i + 5}, {i + 2}}, S::Always);
      if (i == 357) w.Face({{357}, {288}, {290}, {359}}, S::Always);
      if (i >= 576 && i < 622 && i % 2 == 0) {
        ++k.q;
        w.Face({{i}, {i + 2}, {i - 311 - k.q}, {i - 312 - k.q}}, S::Always);
      }
      if (i == 622) w.Face({{622}, {576}, {264}, {287}}, S::Always);
      break;
    case 8:
      if (i > 26 && i % 2 == 1) {
        ++k.c;
        if (k.c != 24) {
          w.Face({{i - 1}, {i - 3}, {i}, E(i)}, S::Front134);
        } else {
          w.Face({{i - 1}, {i - 2}, {i}, E(i)}, S::Front134);
          k.c = 0;
        }
      }
      if (i == 0) w.Face({{23}, {25}, {27}, {0}}, S::Front134);
      break;
    case 9:
      if (i < 120 && i % 5 == 0 && i != 115) w.Face({E(1), {i}, {i + 5}}, S::Back123);
      if (i == 115) w.Face({E(1), {0}, {115}}, S::Front123);
      if (i >= 3 && i < 120 && (i - 3) % 5 == 0 && i != 118) w.Face({E(24), {i}, {i + 5}}, S::Front123);
      if (i == 118) w.Face({E(24), {118}, {3}}, S::Front123);
      if (i < 120 && i % 5 == 0 && i != 115) {
        ++k.m;
        w.Face({{i}, {i + 5}, {k.m + 1}, {k.m}}, S::Front123);
      }
      if (i == 115) w.Face({{115}, {0}, {120}, {143}}, S::Front123);
      if (i >= 120 && i < 248) {
        ++k.c;
        if (k.c != 24) {
          w.Face({{i}, {i + 1}, {i + 25}, {i + 24}}, S::Front123);
        } else {
          w.Face({{i}, {i - 23}, {i + 1}, {i + 24}}, S::Front123);
          k.c = 0;
        }
      }
      if ((i >= 255 && i <= 262) || (i >= 264 && i <= 269)) w.Face({{i}, {i + 1}, {i + 19}, {i + 18}}, S::Front123);
      if ((i >= 275 && i <= 280) || (i >= 282 && i <= 287) || (i >= 289 && i <= 294) || (i >= 296 && i <= 300))
        w.Face({{i}, {i + 1}, {i + 15}, {i + 14}}, S::Front123);
      if ((i >= 304 && i <= 308) || (i >= 310 && i <= 313)) w.Face({{i}, {i + 1}, {i + 13}, {i + 12}}, S::Front123);
      if (i == 0) {
        for (const auto& f : kEndFaces) {
          const Corner third = f[2] < 0 ? E(288) : Corner{f[2]};
          if (f[2] == f[3] && f[2] >= 0)
            w.Face({{f[0]}, {f[1]}, third}, S::Front123);
          else
            w.Face({{f[0]}, {f[1]}, third, {f[3]}}, S::Front134);
        }
        w.Face({{288}, E(288), {38}, {302}}, S::Front123);
      }
      break;
    case 12:
      if (v > 4) {
        if (i >= 3 && ++k.a == 7) {
          w.Face({{i - 9}, E(i - 8), E(i - 9)}, S::Always);
          k.a = 0;
        }
        if (i >= 7 && ++k.b == 7) {
          w.Face({{i - 9}, E(i - 8), E(i - 9)}, S::Always);
          k.b = 0;
        }
        if (i >= 4 && ++k.cc == 7) {
          w.Face({{i - 10}, E(i - 7), E(i - 6), E(i - 10)}, S::Always);
          k.cc = 0;
        }
      } else if (i == 0 && v == 3) {
        w.Face({{0}, E(1), E(2), {3}}, S::Always);
        w.Face({{3}, E(4), E(5), {6}}, S::Always);
        w.Face({{6}, E(7), E(8), {0}}, S::Always);
        w.Face({{0}, E(0), E(3)}, S::Always);
      } else if (i == 0 && v == 4) {
        w.Face({{0}, E(1), E(2), {3}}, S::Always);
        w.Face({{3}, E(4), E(5), {6}}, S::Always);
        w.Face({{6}, E(7), E(8), {9}}, S::Always);
        w.Face({{9}, E(10), E(11), E(9)}, S::Always);
        w.Face({{0}, E(0), {6}, E(6)}, S::Always);
      }
      break;
    default:
      break;
  }
}

bool FirstEndOfKind13Faces(FillWalk& w) {
  // The closed pyramid: the base and the four sides, each only when it faces the viewer.
  w.Face({{0}, {1}, {2}, {3}}, Sense::Back123);
  for (int s = 0; s < 4; ++s) w.Face({{s}, {(s + 1) % 4}, E(4)}, Sense::Front123);
  return true;
}

}  // namespace solid_mesh

int SolidMeshRecordCount(int kind, double prismVertices) {
  switch (kind) {
    case 0: return 504;
    case 8: return 1176;
    case 10:
    case 11: return 480;
    case 12: {
      const int n = int(std::nearbyint(prismVertices));
      // For n > 4 the walk also reaches the last vertex's second top triangle at 7n + 6.
      return n > 4 ? std::max(8 * n, 7 * n + 7) : 8 * n;
    }
    case 13: return 50;
    default: return 1000;
  }
}

void DrawSolidMesh(Canvas& c, TColor, std::span<TSegment3D> Segs, int, int Kind, const SolidMeshOptions& options) {
  const bool second = Kind == 11;
  const TColor brush = second ? FillColour2 : FillColour;
  const TColor pen = second ? FillLineColour2 : FillLineColour;
  const bool sphere = Kind == 10 || Kind == 11;
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = brush;
  c.Pen.Color = sphere && !options.sphereMeshLines ? brush : pen;
  const int n = std::min<int>(SolidMeshRecordCount(Kind, options.prismVertices), int(Segs.size()));
  solid_mesh::FillWalk walk(c, Segs);
  solid_mesh::Counters counters;
  bool pyramidDrawn = false;
  for (int i = 0; i < n && !walk.Stopped(); ++i) {
    if (!InFront(Segs[std::size_t(i)], solid_mesh::kNearLimit)) continue;
    c.Brush.Color = brush;
    if (Kind == 13) {
      if (!pyramidDrawn) pyramidDrawn = solid_mesh::FirstEndOfKind13Faces(walk);
      continue;
    }
    solid_mesh::Rules(walk, counters, Kind, i, options.prismVertices);
  }
  if (sphere) return;
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = Segs[std::size_t(i)];
    if (!InFront(s, solid_mesh::kNearLimit)) continue;
    if (!ProjectSegment(s)) return;
    SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
    SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
  }
}

void DrawSolidMesh(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High, int Kind) {
  SolidMeshOptions options;
  options.sphereMeshLines = TopicOpen(kSphereLineWindow.ObjectName());
  if (Kind == 12) {
    bool ok = false;
    const double v = Topics().Text(kCurvedSolidsWindow.ObjectName(), QStringLiteral("Sp_Ecken")).toDouble(&ok);
    options.prismVertices = ok ? v : 5;
  }
  DrawSolidMesh(c, Colour, Segs, High, Kind, options);
}

}  // namespace kv
