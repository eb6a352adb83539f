#include "graph3d/curved_solid_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/topic_query.h"

namespace kv {

namespace {

constexpr double kStep = 15 * std::numbers::pi / 180;
constexpr int kAngles = 24;

// The angle walk: -180° up to 165° in steps of 15°.
double Angle(int j) {
  double phi = -std::numbers::pi;
  for (int i = 0; i < j; ++i) phi += kStep;
  return phi;
}

struct Writer {
  SegmentArray& segs;
  double k;
  int next = 0;

  // A point in unit coordinates; a coordinate given as scene is passed through `Scene`.
  struct P {
    double x, y, z;
  };
  P Unit(double x, double y, double z) const { return {x * k, y * k, z * k}; }
  static P Scene(double x, double y, double z) { return {x, y, z}; }
  void Put(P a, P b) {
    if (next >= int(segs.size())) return;
    TSegment3D& s = segs[std::size_t(next++)];
    s.X1 = a.x, s.Y1 = a.y, s.Z1 = a.z;
    s.X2 = b.x, s.Y2 = b.y, s.Z2 = b.z;
  }
  P Ring(double r, double y, double phi) const { return Unit(r * std::cos(phi), y, r * std::sin(phi)); }
};

double SphereRadius(double y) { return std::sqrt(std::max(0.0, 0.25 - y * y)); }

// The levels from `first` growing by `step` while below `limit`, summed in double as the layout needs.
template <class F>
void Levels(double first, double step, double limit, F&& level) {
  int L = 1;
  for (double y = first; y < limit; y += step) level(L++, y);
}

void Sphere(Writer& w) {
  Levels(-0.5, 0.05, 0.5, [&](int, double y) {
    const double r = SphereRadius(y);
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      w.Put(w.Ring(r, y, phi), w.Ring(r, y, phi + kStep));
    }
  });
  auto g = [&](double theta, double phi) {
    return w.Unit(-0.5 * std::cos(phi) * std::sin(theta), 0.5 * std::sin(phi), 0.5 * std::cos(phi) * std::cos(theta));
  };
  for (int t = 0; t < 18; ++t) {
    const double theta = t * 10 * std::numbers::pi / 180;
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      w.Put(g(theta, phi), g(theta, phi + kStep));
    }
  }
}

// A zone of the sphere of radius 0.5 from `from` up to below `to`, with meridian pieces between its
// rings; `bottomSpoke` and `topSpoke` end the spokes of the first and the last level.
void SphereZone(Writer& w, double from, double to, Writer::P bottomSpoke, bool top, Writer::P topSpoke) {
  double previous = 0;
  int levels = 0;
  Levels(from, 0.05, to, [&](int, double) { ++levels; });
  Levels(from, 0.05, to, [&](int L, double y) {
    const double r = SphereRadius(y);
    const double rPrev = SphereRadius(previous);
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      if (L > 1) w.Put(w.Ring(rPrev, previous, phi), w.Ring(r, y, phi));
      w.Put(w.Ring(r, y, phi), w.Ring(r, y, phi + kStep));
      if (L == 1) w.Put(w.Ring(r, y, phi), bottomSpoke);
      if (top && L == levels) w.Put(w.Ring(r, y, phi), topSpoke);
    }
    previous = y;
  });
}

void Cylinder(Writer& w) {
  int levels = 0;
  Levels(0, 0.1, 1.0, [&](int, double) { ++levels; });
  Levels(0, 0.1, 1.0, [&](int L, double y) {
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const Writer::P p = w.Ring(0.3, y, phi);
      w.Put(p, w.Ring(0.3, y, phi + kStep));
      if (L == levels) w.Put(p, Writer::Scene(0, 2, 0));
      if (L == 1) {
        w.Put(p, Writer::Scene(p.x, 2, p.z));
        w.Put(p, Writer::Scene(0, 0, 0));
      }
    }
  });
}

void HollowCylinder(Writer& w) {
  Writer::P top[kAngles], bottom[kAngles];
  int levels = 0;
  Levels(0, 0.1, 1.0, [&](int, double) { ++levels; });
  Levels(0, 0.1, 1.0, [&](int L, double y) {
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const Writer::P p = w.Ring(0.3, y, phi);
      w.Put(p, w.Ring(0.3, y, phi + kStep));
      if (L == levels) top[j] = p;
      if (L == 1) {
        w.Put(p, Writer::Scene(p.x, 2, p.z));
        bottom[j] = p;
      }
    }
  });
  Levels(0, 0.1, 1.0, [&](int L, double y) {
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const Writer::P p = w.Ring(0.2, y, phi);
      w.Put(p, w.Ring(0.2, y, phi + kStep));
      if (L == levels) w.Put(top[j], Writer::Scene(p.x, 2, p.z));
      if (L == 1) {
        w.Put(p, Writer::Scene(p.x, 2, p.z));
        w.Put(bottom[j], Writer::Scene(p.x, 0, p.z));
      }
    }
  });
}

double ConeRadius(int L) { return 0.5 - (double(L - 1) / 10) / 2; }

void Cone(Writer& w) {
  Levels(0, 0.1, 1.0, [&](int L, double y) {
    const double r = ConeRadius(L);
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const Writer::P p = w.Ring(r, y, phi);
      w.Put(p, w.Ring(r, y, phi + kStep));
      if (L == 1) {
        w.Put(p, Writer::Scene(0, 2, 0));
        w.Put(p, Writer::Scene(0, 0, 0));
      }
    }
  });
}

void Frustum(Writer& w) {
  Writer::P bottom[kAngles];
  double y = 0;
  for (int L = 1; L <= 7; ++L, y += 0.1) {
    const double r = ConeRadius(L);
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const Writer::P p = w.Ring(r, y, phi);
      w.Put(p, w.Ring(r, y, phi + kStep));
      if (L == 1) {
        w.Put(p, Writer::Scene(0, 0, 0));
        bottom[j] = p;
      }
      if (L == 7) {
        w.Put(bottom[j], Writer::Scene(p.x, 1.2, p.z));
        w.Put(p, Writer::Scene(0, 1.2, 0));
      }
    }
  }
}

void Torus(Writer& w) {
  auto t = [&](int n, double phi) {
    const double theta = 15 * n * std::numbers::pi / 180;
    const double rho = 0.5 - 0.3 * std::cos(phi);
    return w.Unit(rho * std::sin(theta), -rho * std::cos(theta), 0.3 * std::sin(phi));
  };
  for (int n = 1; n <= 25; ++n)
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      if (n > 1) w.Put(t(n - 1, phi), t(n, phi + kStep));
      w.Put(t(n, phi), t(n, phi + kStep));
    }
}

void CutCylinder(Writer& w) {
  auto cut = [](double x) { return 0.6 + 0.8 * (0.5 - x); };
  double y = 0;
  for (int L = 1; L <= 14; ++L, y += 0.1) {
    const double c = 0.5 - 0.5 * std::cos(Angle(L - 1));
    for (int j = 0; j < kAngles; ++j) {
      const double phi = Angle(j);
      const double xp = 0.5 * std::cos(phi), zp = 0.5 * std::sin(phi);
      const double xq = 0.5 * std::cos(phi + kStep), zq = 0.5 * std::sin(phi + kStep);
      bool chord = L <= 7;
      if (L >= 8 && L <= 11) chord = xp <= c && xq <= c;
      if (L == 12 || L == 13) chord = xp <= -c && xq <= -c;
      if (chord) w.Put(w.Unit(xp, y, zp), w.Unit(xq, y, zq));
      if (L == 1) {
        const Writer::P p = w.Unit(xp, y, zp);
        const Writer::P top = w.Unit(xp, cut(xp), zp);
        w.Put(p, Writer::Scene(0, 0, 0));
        w.Put(p, top);
        w.Put(top, w.Unit(xq, cut(xq), zq));
        w.Put(top, w.Unit(0, cut(0), 0));
      }
    }
  }
}

void Prism(Writer& w, int n) {
  auto vertex = [n](int j) {
    double beta = j * 2 * std::numbers::pi / n;
    if (n % 2 == 0) beta += std::numbers::pi / n;
    return std::pair{0.6 * std::sin(beta), 0.6 * std::cos(beta)};
  };
  for (int j = 0; j < n; ++j) {
    const auto [vx, vz] = vertex(j);
    const auto [wx, wz] = vertex((j + 1) % n);
    w.Put(w.Unit(vx, 0.5, vz), w.Unit(wx, 0.5, wz));
    if (n > 4) {
      w.Put(w.Unit(vx, 0.5, vz), w.Unit(0, 0.5, 0));
      w.Put(w.Unit(wx, 0.5, wz), w.Unit(0, 0.5, 0));
    }
    w.Put(w.Unit(vx, 0.5, vz), w.Unit(vx, -0.5, vz));
    w.Put(w.Unit(vx, -0.5, vz), w.Unit(wx, -0.5, wz));
    if (n > 4) {
      w.Put(w.Unit(vx, -0.5, vz), w.Unit(0, -0.5, 0));
      w.Put(w.Unit(wx, -0.5, wz), w.Unit(0, -0.5, 0));
    }
  }
}

void Pyramid(Writer& w) {
  const double corners[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  for (int i = 0; i < 4; ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % 4];
    w.Put(w.Unit(a[0], 0, a[1]), w.Unit(b[0], 0, b[1]));
  }
  for (const auto& a : corners) w.Put(w.Unit(a[0], 0, a[1]), w.Unit(0, 0.8, 0));
}

// The solid of the selection: its mesh kind and divisor; kind -1 for none.
struct Chosen {
  int kind;
  double divisor;
};

Chosen Choose(const CurvedSolidSelection& s) {
  if (s.volumesPage) {
    switch (s.extraItem) {
      case 0: return {12, 1.5};
      case 1: return {4, 2};
      case 2: return {13, 1.8};
      case 3: return {6, 2};
      case 4: return {0, 1};
      default: return {-1, 1};
    }
  }
  static const Chosen kSolids[10] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 1.6}, {9, 2}};
  if (s.solidItem < 0 || s.solidItem > 9) return {-1, 1};
  return kSolids[s.solidItem];
}

}  // namespace

CurvedSolidBuild FillCurvedSolid(SegmentArray& segs, const CurvedSolidSelection& selection, double k,
                                 int stretching) {
  segs.assign(kCurvedSolidRecords, TSegment3D{});
  Writer w{segs, k};
  const Chosen chosen = Choose(selection);
  switch (chosen.kind) {
    case 0: Sphere(w); break;
    case 1: SphereZone(w, 0.1, 0.5, w.Unit(0, 0.1, 0), false, {}); break;
    case 2: {
      SphereZone(w, 0.2, 0.5, Writer::Scene(0, 0, 0), false, {});
      for (double y : {0.05, 0.1, 0.15}) {
        const double r = 2.5 * y - 0.025;
        for (int j = 0; j < kAngles; ++j) w.Put(w.Ring(r, y, Angle(j)), w.Ring(r, y, Angle(j) + kStep));
      }
      break;
    }
    case 3: SphereZone(w, 0.1, 0.4, w.Unit(0, 0.1, 0), true, w.Unit(0, 0.4, 0)); break;
    case 4: Cylinder(w); break;
    case 5: HollowCylinder(w); break;
    case 6: Cone(w); break;
    case 7: Frustum(w); break;
    case 8: Torus(w); break;
    case 9: CutCylinder(w); break;
    case 12: Prism(w, std::clamp(selection.vertices, 3, 100)); break;
    case 13: Pyramid(w); break;
    default: break;
  }
  const double factor = double(stretching) / 100 / chosen.divisor;
  for (TSegment3D& s : segs) {
    s.X1 *= factor, s.Y1 *= factor, s.Z1 *= factor;
    s.X2 *= factor, s.Y2 *= factor, s.Z2 *= factor;
  }
  return {chosen.kind, w.next};
}

CurvedSolidSelection CurvedSolidSelectionOfWindow() {
  const QString form = kCurvedSolidsWindow.ObjectName();
  CurvedSolidSelection s;
  if (!TopicOpen(form)) {
    s.solidItem = -1;
    return s;
  }
  s.volumesPage = Topics().Page(form, QStringLiteral("PageControl1")) == 1;
  s.solidItem = Topics().ItemIndex(form, QStringLiteral("Rg_Koerper"));
  s.extraItem = Topics().ItemIndex(form, QStringLiteral("Rg_Extra"));
  bool ok = false;
  const double v = Topics().Text(form, QStringLiteral("Sp_Ecken")).toDouble(&ok);
  s.vertices = ok ? int(std::nearbyint(v)) : 5;
  return s;
}

int CurvedSolidMeshKind(const CurvedSolidSelection& selection) { return Choose(selection).kind; }

void BuildCurvedSolid(PaintBox& Box) {
  BeginSceneBuild();
  FillCurvedSolid(SolidSegs, CurvedSolidSelectionOfWindow(), PointScale, PanelBar1Position);
  FinishSceneBuild(SolidSegs, High(SolidSegs), Box);
}

}  // namespace kv
