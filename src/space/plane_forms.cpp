#include "space/plane_forms.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/topic_query.h"
#include "space/line_forms.h"

namespace kv {

namespace {

bool Zero(const Vector3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// The typed plane a·x + b·y + c·z = d of the form's values; none when one of them is no typed number.
std::optional<std::array<mpq_class, 4>> ExactPlane(PlaneForm form, const std::array<Extended, 9>& v) {
  const int count = form == PlaneForm::Coordinate ? 4 : form == PlaneForm::Normal ? 6 : 9;
  std::array<mpq_class, 9> q;
  for (int i = 0; i < count; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(v[std::size_t(i)]);
    if (!x) return std::nullopt;
    q[std::size_t(i)] = *x;
  }
  using Q3 = std::array<mpq_class, 3>;
  const auto cross = [](const Q3& u, const Q3& w) {
    return Q3{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  };
  const Q3 first{q[0], q[1], q[2]}, second{q[3], q[4], q[5]}, third{q[6], q[7], q[8]};
  Q3 n;
  switch (form) {
    case PlaneForm::Coordinate: return std::array<mpq_class, 4>{q[0], q[1], q[2], q[3]};
    case PlaneForm::Normal: n = second; break;
    case PlaneForm::PointDirection: n = cross(second, third); break;
    case PlaneForm::ThreePoint:
      n = cross(Q3{second[0] - first[0], second[1] - first[1], second[2] - first[2]},
                Q3{third[0] - first[0], third[1] - first[1], third[2] - first[2]});
      break;
  }
  if (n[0] == 0 && n[1] == 0 && n[2] == 0) return std::nullopt;
  return std::array<mpq_class, 4>{n[0], n[1], n[2], n[0] * first[0] + n[1] * first[1] + n[2] * first[2]};
}

PlaneOfForm Finish(PlaneOfForm p, Extended s) {
  p.d = Dot(p.n, p.r1);
  if (p.shownNormal == Vector3{}) p.shownNormal = p.n;
  p.cubeHalfSize = CubeHalfSizeOfExtent(s);
  return p;
}

}  // namespace

namespace {

// `exact`: the typed plane when every value is a whole number of thousandths; `typed` whether they are.
std::optional<PlaneOfForm> PlaneOfValuesAlone(PlaneForm form, const std::array<Extended, 9>& v, bool typed,
                                              const std::optional<std::array<mpq_class, 4>>& exact) {
  const Vector3 first{v[0], v[1], v[2]}, second{v[3], v[4], v[5]}, third{v[6], v[7], v[8]};
  PlaneOfForm p;
  switch (form) {
    case PlaneForm::Normal: {
      if (Zero(second)) return std::nullopt;
      p.r1 = first, p.n = p.clipNormal = second;
      Extended s = std::fabs(first[0]);
      for (std::size_t i = 0; i < 3; ++i) s = std::max(s, std::fabs(first[i]) + std::fabs(second[i]));
      p.points = {first, Plus(first, second), first};
      return Finish(p, s);
    }
    case PlaneForm::Coordinate: {
      const Extended a = v[0], b = v[1], c = v[2], d = v[3];
      Vector3 u, w;
      if (a != 0)
        u = {-b / a, 1, 0}, w = {-c / a, 0, 1}, p.r1 = {d / a, 0, 0};
      else if (c != 0)
        u = {1, 0, -a / c}, w = {0, 1, -b / c}, p.r1 = {0, 0, d / c};
      else if (b != 0)
        u = {1, -a / b, 0}, w = {0, -c / b, 1}, p.r1 = {0, d / b, 0};
      else
        return std::nullopt;
      p.n = p.clipNormal = Cross(u, w);
      p.shownNormal = {a, b, c};
      Extended s = 0;
      for (std::size_t i = 0; i < 3; ++i) s = std::max(s, std::fabs(p.n[i]) + std::fabs(p.r1[i]));
      p.points = {p.r1, Plus(p.r1, u), Plus(p.r1, w)};
      return Finish(p, s);
    }
    case PlaneForm::PointDirection: {
      // Typed directions span a plane unless exactly parallel: far out their cross product is smaller
      // than its rounding (999999.999·999999.997 − 999999.998² = −0.000001), so it is taken exact.
      if (typed ? !exact : NearlyParallel(second, third)) return std::nullopt;
      p.r1 = first;
      p.n = p.clipNormal = exact ? Vector3{ExtendedOfRational((*exact)[0]), ExtendedOfRational((*exact)[1]),
                                           ExtendedOfRational((*exact)[2])}
                                 : Cross(second, third);
      p.points = {first, Plus(first, second), Plus(first, third)};
      Extended s = 0;
      for (std::size_t i = 0; i < 3; ++i) s = std::max({s, std::fabs(p.points[1][i]), std::fabs(p.points[2][i])});
      return Finish(p, s);
    }
    case PlaneForm::ThreePoint: {
      // The differences are whole thousandths as typed, so that points on one line typed with decimals
      // test as such, also far from the origin (about 99999 the doubles' differences are off by 7E-12).
      const Vector3 u = TypedDifference(second, first), w = TypedDifference(third, first);
      // Typed points lie on one line only when exactly so: far out the cross product of their differences
      // is smaller than a relative test allows ((0; 0; 0), (999999.999; 999999.998; 0) and (999999.998;
      // 999999.997; 0) span z = 0 with n = (0; 0; -0.000001)), so it is taken exact.
      if (typed) {
        if (!exact) return std::nullopt;
        p.r1 = first;
        p.n = p.clipNormal = Vector3{ExtendedOfRational((*exact)[0]), ExtendedOfRational((*exact)[1]),
                                     ExtendedOfRational((*exact)[2])};
        if ((*exact)[0] + (*exact)[1] + (*exact)[2] == 0) {
          // Tilted as below, (u − e) × (w − e) = n + e × (u − w) with e = (0.0000001; 0; 0).
          const Extended e = 0.0000001L;
          p.clipNormal = {p.n[0], p.n[1] - e * (u[2] - w[2]), p.n[2] + e * (u[1] - w[1])};
        }
      } else {
        if (Vektorprodukt({u[0], u[1], u[2], w[0], w[1], w[2]}) == 0) return std::nullopt;
        // Each typed coordinate is off by half an ulp of a 64-bit float, and so each difference by up to an
        // ulp of the largest coordinate: a component of u × w within what that gives it is 0 (points at
        // 99999 whose differences are 0.001 leave 1E-13 where the plane is parallel to an axis).
        Extended largest = 0;
        for (const Vector3* q : {&first, &second, &third})
          for (const Extended x : *q) largest = std::max(largest, std::fabs(x));
        const Extended noise = 4 * Extended(DBL_EPSILON) * (2 * largest * (Length(u) + Length(w)) + Length(u) * Length(w));
        p.r1 = first, p.n = p.clipNormal = WithoutRoundingNoise(Cross(u, w), noise);
        if (p.n[0] + p.n[1] + p.n[2] == 0) {
          // A plane whose normal components sum to 0 can hold a cube diagonal; the clipping gets it
          // tilted about P1 by a negligible amount.
          const Extended x1 = first[0] + 0.0000001L;
          p.clipNormal = Cross({second[0] - x1, u[1], u[2]}, {third[0] - x1, w[1], w[2]});
        }
      }
      p.points = {first, second, third};
      Extended s = 0;
      for (std::size_t i = 0; i < 3; ++i)
        s = std::max(s, std::fabs(first[i]) + std::fabs(second[i]) + std::fabs(third[i]));
      return Finish(p, s);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<PlaneOfForm> PlaneOfValues(PlaneForm form, const std::array<Extended, 9>& v) {
  const int count = form == PlaneForm::Coordinate ? 4 : form == PlaneForm::Normal ? 6 : 9;
  bool typed = true;
  for (int i = 0; i < count; ++i) typed = typed && TypedThousandths(v[std::size_t(i)]).has_value();
  const std::optional<std::array<mpq_class, 4>> exact = typed ? ExactPlane(form, v) : std::nullopt;
  std::optional<PlaneOfForm> p = PlaneOfValuesAlone(form, v, typed, exact);
  if (p) p->exact = exact;
  return p;
}

std::optional<PlaneForm> PlaneFormOfWindow(const QString& windowClass) {
  if (windowClass == kPlaneNormalFormWindow.ClassName()) return PlaneForm::Normal;
  if (windowClass == kPlaneCoordinateFormWindow.ClassName()) return PlaneForm::Coordinate;
  if (windowClass == kPlanePointDirectionWindow.ClassName()) return PlaneForm::PointDirection;
  if (windowClass == kPlaneThreePointWindow.ClassName()) return PlaneForm::ThreePoint;
  return std::nullopt;
}

std::optional<PlaneOfForm> PlaneOfWindow() {
  struct Window {
    const char* form;
    PlaneForm kind;
    int fields;
  };
  static constexpr Window windows[] = {{kPlaneThreePointWindow.objectName, PlaneForm::ThreePoint, 9},
                                       {kPlaneCoordinateFormWindow.objectName, PlaneForm::Coordinate, 4},
                                       {kPlanePointDirectionWindow.objectName, PlaneForm::PointDirection, 9},
                                       {kPlaneNormalFormWindow.objectName, PlaneForm::Normal, 6}};
  for (const Window& w : windows) {
    const QString form = QString::fromLatin1(w.form);
    if (!TopicOpen(form)) continue;
    std::array<Extended, 9> v{};
    for (int i = 0; i < w.fields; ++i) {
      const QString text = Topics().Text(form, QStringLiteral("Ed_%1").arg(i + 1));
      const std::optional<double> x = NumberFromText(StripBlanks(text));
      if (!x) return std::nullopt;
      v[std::size_t(i)] = *x;
    }
    return PlaneOfValues(w.kind, v);
  }
  return std::nullopt;
}

}  // namespace kv
