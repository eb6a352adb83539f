#include "space/solids/volume_problems.h"

#include <cmath>
#include <vector>

#include "space/solids/cubic_solver.h"

namespace kv {

namespace {

using Real = long double;
constexpr Real kPiLong = 3.141592653589793238462643383279502884L;

// The arithmetic of one problem: every root and quotient is tested before it is taken; a step with no
// real result marks the problem as having no solid.
struct VolumeSteps {
  bool failed = false;
  // The base lengths of a second solid the given values fit.
  std::optional<std::array<double, 2>> other;
  double Sqrt(Real x) {
    if (!(x >= 0)) {
      failed = true;
      return 0;
    }
    return double(std::sqrt(x));
  }
  double Div(Real a, Real b) {
    if (b == 0 || !std::isfinite(b)) {
      failed = true;
      return 0;
    }
    return double(a / b);
  }
  // The "+" root −p/2 + √((p/2)² − q) of x² + p·x + q. For p > 0 it is taken as −q / (p/2 + √…), since
  // the difference keeps no digits of a small root (a cone of height 1000 and lateral area 0.001 read r 0).
  double PlusRoot(Real p, Real q) {
    const Real square = p / 2 * (p / 2) - q;
    if (!(square >= 0)) {
      failed = true;
      return 0;
    }
    const Real root = std::sqrt(square);
    if (p > 0) return Div(-q, p / 2 + root);
    return double(root - p / 2);
  }
};

// Each solid is worked out from two base lengths; the pair's own steps find them.
struct SolidBase {
  double first = 0;
  double second = 0;
};

bool BothGiven(const VolumeInputs& in, int i, int j) { return in[std::size_t(i)] && in[std::size_t(j)]; }

// Regular prism with n vertices: base lengths a and h.
std::optional<SolidBase> PrismBase(const VolumeInputs& in, int n, VolumeSteps& st) {
  const Real phi = (Real(180) / n) * kPiLong / 180;
  const Real t = std::tan(phi), s = std::sin(phi), c = std::cos(phi);
  auto v = [&](int k) { return Real(*in[std::size_t(k)]); };
  enum { A, H, Ri, Ru, V, G, O };
  // a from the one quantity of the base polygon that is given.
  auto sideFromBase = [&]() -> std::optional<double> {
    if (in[A]) return *in[A];
    if (in[Ri]) return double(s * double(v(Ri) / c) * 2);
    if (in[Ru]) return double(s * v(Ru) * 2);
    if (in[G]) return st.Sqrt(4 * t * v(G) / n);
    return std::nullopt;
  };
  auto area = [&](Real a) { return double(a * a * n / (4 * t)); };
  int baseCount = 0;
  for (int k : {A, Ri, Ru, G}) baseCount += in[std::size_t(k)] ? 1 : 0;
  if (baseCount == 2 || BothGiven(in, V, O)) return std::nullopt;
  if (const std::optional<double> a = sideFromBase()) {
    if (in[H]) return SolidBase{*a, *in[H]};
    if (in[V]) return SolidBase{*a, st.Div(v(V), area(*a))};
    return SolidBase{*a, st.Div(v(O) - 2 * Real(area(*a)), Real(n) * *a)};
  }
  const Real h = v(H);
  if (in[V]) return SolidBase{st.Sqrt(4 * t * st.Div(v(V), h) / n), double(h)};
  const Real k = 2 * Real(n) / (4 * t);
  return SolidBase{st.PlusRoot(n * h / k, -v(O) / k), double(h)};
}

void PrismValues(double a, double h, int n, std::array<double, kVolumeRows>& out) {
  const Real phi = (Real(180) / n) * kPiLong / 180;
  const Real t = std::tan(phi), s = std::sin(phi), c = std::cos(phi);
  const double G = double(Real(a) * a * n / (4 * t));
  const double R = double(a / s / 2);
  out = {a, h, double(c * R), R, double(Real(G) * h), G, double(2 * Real(G) + Real(n) * a * h)};
}

// Cylinder: base lengths r and h.
std::optional<SolidBase> CylinderBase(const VolumeInputs& in, VolumeSteps& st) {
  enum { R, H, P, V, M, G, O };
  auto v = [&](int k) { return Real(*in[std::size_t(k)]); };
  int baseCount = 0;
  for (int k : {R, P, G}) baseCount += in[std::size_t(k)] ? 1 : 0;
  if (baseCount == 2) return std::nullopt;
  std::optional<double> r;
  if (in[R]) r = *in[R];
  if (in[P]) r = st.Div(v(P), 2 * kPiLong);
  if (in[G]) r = st.Sqrt(v(G) / kPiLong);
  if (r) {
    const Real rr = *r;
    if (in[H]) return SolidBase{*r, *in[H]};
    if (in[V]) return SolidBase{*r, st.Div(v(V), rr * rr * kPiLong)};
    if (in[M]) return SolidBase{*r, st.Div(v(M), 2 * kPiLong * rr)};
    return SolidBase{*r, st.Div(v(O) - rr * rr * 2 * kPiLong, 2 * kPiLong * rr)};
  }
  if (in[H]) {
    const Real h = v(H);
    if (in[V]) return SolidBase{st.Sqrt(st.Div(v(V), kPiLong * h)), double(h)};
    if (in[M]) return SolidBase{st.Div(v(M), 2 * kPiLong * h), double(h)};
    return SolidBase{st.PlusRoot(h, -v(O) / (2 * kPiLong)), double(h)};
  }
  if (BothGiven(in, V, M)) {
    const Real rr = st.Div(2 * v(V), v(M));
    return SolidBase{double(rr), st.Div(v(V), rr * rr * kPiLong)};
  }
  if (BothGiven(in, V, O)) {
    // r³ − (O / 2π)·r + V/π = 0; of two fitting cylinders the wider one, the narrower is told apart.
    const std::vector<CubicRoot> roots = RealCubicRoots(0, double(-v(O) / (2 * kPiLong)), double(v(V) / kPiLong));
    const double root = !roots.empty() ? roots.front().value : -1.0;
    if (!(root > 0)) {
      st.failed = true;
      return SolidBase{};
    }
    if (roots.size() > 1 && roots[1].value > 0) {
      const Real narrow = roots[1].value;
      st.other = std::array<double, 2>{roots[1].value, st.Div(v(V), narrow * narrow * kPiLong)};
    }
    const Real rr = root;
    return SolidBase{root, st.Div(v(V), rr * rr * kPiLong)};
  }
  // M with O: the base circles take O − M.
  const Real rr = st.Sqrt((v(O) - v(M)) / (2 * kPiLong));
  return SolidBase{double(rr), st.Div(v(O) - rr * rr * 2 * kPiLong, 2 * kPiLong * rr)};
}

void CylinderValues(double r, double h, std::array<double, kVolumeRows>& out) {
  const Real rr = r;
  out = {r, h, double(2 * kPiLong * rr), double(rr * rr * kPiLong * h), double(2 * kPiLong * rr * h), double(rr * rr * kPiLong),
         double(2 * kPiLong * rr * (rr + h))};
}

// Regular four-sided pyramid: base lengths a and h1.
std::optional<SolidBase> PyramidBase(const VolumeInputs& in, VolumeSteps& st) {
  enum { A, S, H1, H2, V, O, F };
  auto v = [&](int k) { return Real(*in[std::size_t(k)]); };
  if (BothGiven(in, S, V) || BothGiven(in, S, O) || BothGiven(in, V, O) || BothGiven(in, V, F) || BothGiven(in, O, F)) return std::nullopt;
  const Real sqrt2 = std::sqrt(Real(2));
  auto fromApothem = [&](Real a, Real h2) { return SolidBase{double(a), st.Sqrt(h2 * h2 - a / 2 * (a / 2))}; };
  if (in[A]) {
    const Real a = v(A);
    if (in[S]) return SolidBase{double(a), st.Sqrt(v(S) * v(S) - (a * sqrt2 / 2) * (a * sqrt2 / 2))};
    if (in[H1]) return SolidBase{double(a), *in[H1]};
    if (in[H2]) return fromApothem(a, v(H2));
    if (in[V]) return SolidBase{double(a), st.Div(3 * v(V), a * a)};
    if (in[O]) return fromApothem(a, st.Div(v(O) - a * a, 2 * a));
    return fromApothem(a, st.Div(v(F), Real(0.5) * a));
  }
  if (in[S]) {
    const Real s = v(S);
    if (in[H1]) return SolidBase{st.Div(2 * Real(st.Sqrt(s * s - v(H1) * v(H1))), sqrt2), *in[H1]};
    if (in[H2]) return fromApothem(2 * Real(st.Sqrt(s * s - v(H2) * v(H2))), v(H2));
    // s with A: a² is a root of x² − 4s²·x + 16A² = 0. The larger root is the square 4·h2² and would
    // need h1² = −(true h1²): only the smaller root is a pyramid, taken as the product over the larger.
    const Real larger = 2 * s * s + Real(st.Sqrt(4 * s * s * s * s - 16 * v(F) * v(F)));
    const Real a = st.Sqrt(st.Div(16 * v(F) * v(F), larger));
    return SolidBase{double(a), st.Sqrt(s * s - (a * sqrt2 / 2) * (a * sqrt2 / 2))};
  }
  if (in[H1]) {
    const Real h1 = v(H1);
    if (in[H2]) return SolidBase{2 * st.Sqrt(v(H2) * v(H2) - h1 * h1), double(h1)};
    if (in[V]) return SolidBase{st.Sqrt(st.Div(3 * v(V), h1)), double(h1)};
    if (in[O]) return SolidBase{st.Sqrt(st.Div(v(O) * v(O), 4 * h1 * h1 + 2 * v(O))), double(h1)};
    return SolidBase{st.Sqrt(st.PlusRoot(4 * h1 * h1, -16 * v(F) * v(F))), double(h1)};
  }
  const Real h2 = v(H2);
  if (in[V]) {
    // h1³ − h2²·h1 + 0.75·V = 0; of two fitting pyramids the taller one, the lower is told apart.
    const std::vector<CubicRoot> roots = RealCubicRoots(0, double(-h2 * h2), double(Real(0.75) * v(V)));
    const double h1 = !roots.empty() ? roots.front().value : -1.0;
    if (!(h1 > 0)) {
      st.failed = true;
      return SolidBase{};
    }
    if (roots.size() > 1 && roots[1].value > 0) {
      const Real low = roots[1].value, half = h2 * h2 - low * low;
      if (half > 0) st.other = std::array<double, 2>{double(2 * std::sqrt(half)), roots[1].value};
    }
    // a² = 3V/h1: the difference h2² − h1² of the taller root keeps no digits of a needle's base.
    return SolidBase{st.Sqrt(st.Div(3 * v(V), h1)), h1};
  }
  if (in[O]) return fromApothem(st.PlusRoot(2 * h2, -v(O)), h2);
  return fromApothem(st.Div(2 * v(F), h2), h2);
}

void PyramidValues(double a, double h1, std::array<double, kVolumeRows>& out) {
  const Real aa = a, hh = h1;
  const Real h2 = std::sqrt(hh * hh + aa / 2 * (aa / 2));
  const Real d2 = aa * std::sqrt(Real(2)) / 2;
  const double face = double(Real(0.5) * aa * double(h2));
  out = {a, double(std::sqrt(d2 * d2 + hh * hh)), h1, double(h2), double(aa * aa * hh / 3), double(aa * aa + 4 * Real(face)),
         face};
}

// Vertical cone: base lengths r and h.
std::optional<SolidBase> ConeBase(const VolumeInputs& in, VolumeSteps& st) {
  enum { R, H, S, V, M, O, A };
  auto v = [&](int k) { return Real(*in[std::size_t(k)]); };
  if (BothGiven(in, R, A) || BothGiven(in, S, V) || BothGiven(in, V, M)) return std::nullopt;
  auto fromSlant = [&](Real r, Real s) { return SolidBase{double(r), st.Sqrt(s * s - r * r)}; };
  std::optional<double> r;
  if (in[R]) r = *in[R];
  if (in[A]) r = st.Sqrt(v(A) / kPiLong);
  if (r) {
    const Real rr = *r;
    if (in[H]) return SolidBase{*r, *in[H]};
    if (in[S]) return fromSlant(rr, v(S));
    if (in[V]) return SolidBase{*r, st.Div(v(V), rr * rr * (kPiLong / 3))};
    if (in[M]) return fromSlant(rr, st.Div(v(M), kPiLong * rr));
    // O given: with r, or with A (then M = O − A).
    return fromSlant(rr, st.Div(v(O) - kPiLong * rr * rr, kPiLong * rr));
  }
  if (in[H]) {
    const Real h = v(H);
    if (in[S]) return SolidBase{st.Sqrt(v(S) * v(S) - h * h), double(h)};
    if (in[V]) return SolidBase{st.Sqrt(st.Div(3 * v(V), kPiLong * h)), double(h)};
    if (in[M]) return SolidBase{st.Sqrt(st.PlusRoot(h * h, -v(M) * v(M) / (kPiLong * kPiLong))), double(h)};
    return SolidBase{st.Sqrt(st.Div(v(O) * v(O), kPiLong * kPiLong * h * h + 2 * v(O) * kPiLong)), double(h)};
  }
  if (in[S]) {
    const Real s = v(S);
    if (in[M]) return fromSlant(st.Div(v(M), kPiLong * s), s);
    return fromSlant(st.PlusRoot(s, -v(O) / kPiLong), s);
  }
  const Real o = v(O);
  if (in[M]) {
    // M with O: the base circle takes O − M.
    const Real rr = st.Sqrt((o - v(M)) / kPiLong);
    return fromSlant(rr, st.Div(v(M), kPiLong * rr));
  }
  // V with O: r² is the larger root, so of two cones the wider one; the other root, the product over it,
  // is the narrower cone, told apart where the two differ by more than a rounding.
  const Real product = st.Div(9 * v(V) * v(V), 2 * o * kPiLong);
  const Real wide = st.PlusRoot(st.Div(o * o, -2 * o * kPiLong), product);
  const Real rr = st.Sqrt(wide);
  if (!st.failed && wide > 0) {
    const Real narrow = product / wide;
    if (narrow > 0 && wide - narrow > 1e-5L * wide) {
      const Real rn = std::sqrt(narrow);
      st.other = std::array<double, 2>{double(rn), st.Div(3 * v(V), kPiLong * narrow)};
    }
  }
  // h from the volume: the slant height of a flat cone minus its radius keeps no digits of h.
  return SolidBase{double(rr), st.Div(3 * v(V), kPiLong * wide)};
}

void ConeValues(double r, double h, std::array<double, kVolumeRows>& out) {
  const Real rr = r, hh = h;
  const double s = double(std::sqrt(hh * hh + rr * rr));
  out = {r, h, s, double(rr * rr * (kPiLong / 3) * hh), double(kPiLong * rr * s), double(kPiLong * rr * rr + kPiLong * rr * s),
         double(rr * rr * kPiLong)};
}

int VolumeGivenCount(const VolumeInputs& in) {
  int count = 0;
  for (const auto& value : in) count += value ? 1 : 0;
  return count;
}

}  // namespace

VolumeProblemResult SolveVolumeProblem(VolumeSolid solid, int vertices, const VolumeInputs& given) {
  VolumeProblemResult result;
  result.rows = VolumeRowCount(solid);
  const int count = VolumeGivenCount(given);
  if (solid == VolumeSolid::Sphere) {
    if (count != 1) {
      result.refusal = 221;
      return result;
    }
    Real r = 0;
    if (given[0]) r = *given[0];
    if (given[1]) r = *given[1] / (2 * kPiLong);
    if (given[2]) r = std::sqrt(*given[2] / (4 * kPiLong));
    if (given[3]) {
      const Real base = 3 * Real(*given[3]) / (4 * kPiLong);
      r = base == 0 ? 0 : std::pow(base, Real(1) / 3);
    }
    // A sphere given by one of rows 5 to 7 has nothing to work from.
    if (!given[0] && !given[1] && !given[2] && !given[3]) {
      result.refusal = 220;
      return result;
    }
    const double rd = double(r);
    result.values = {rd, double(2 * kPiLong * rd), double(Real(rd) * rd * 4 * kPiLong), double(4 * kPiLong / 3 * rd * rd * rd)};
  } else {
    if (count != 2) {
      result.refusal = 95;
      return result;
    }
    VolumeSteps steps;
    std::optional<SolidBase> base;
    switch (solid) {
      case VolumeSolid::RegularPrism: base = PrismBase(given, vertices, steps); break;
      case VolumeSolid::Cylinder: base = CylinderBase(given, steps); break;
      case VolumeSolid::RegularPyramid: base = PyramidBase(given, steps); break;
      default: base = ConeBase(given, steps); break;
    }
    if (!base || steps.failed) {
      result.refusal = 220;
      return result;
    }
    if (steps.other && std::isfinite((*steps.other)[0]) && std::isfinite((*steps.other)[1]) && (*steps.other)[0] > 0 &&
        (*steps.other)[1] > 0)
      result.second = steps.other;
    switch (solid) {
      case VolumeSolid::RegularPrism: PrismValues(base->first, base->second, vertices, result.values); break;
      case VolumeSolid::Cylinder: CylinderValues(base->first, base->second, result.values); break;
      case VolumeSolid::RegularPyramid: PyramidValues(base->first, base->second, result.values); break;
      default: ConeValues(base->first, base->second, result.values); break;
    }
  }
  // The given values are shown as they were typed.
  for (int k = 0; k < result.rows; ++k)
    if (given[std::size_t(k)]) result.values[std::size_t(k)] = *given[std::size_t(k)];
  // No solid has a negative or endless measure.
  for (int k = 0; k < result.rows; ++k) {
    const double value = result.values[std::size_t(k)];
    if (!std::isfinite(value) || value < 0) {
      result.refusal = 220;
      result.values = {};
      return result;
    }
  }
  return result;
}

}  // namespace kv
