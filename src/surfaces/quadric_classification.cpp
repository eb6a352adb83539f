#include "surfaces/quadric_classification.h"

#include <array>

namespace kv {

namespace {

int SignOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

QuadricClassification Named(const char* name, quint8 kind = 0) {
  QuadricClassification r;
  r.name = QString::fromLatin1(name);
  r.kind = kind;
  return r;
}

// Two non-zero values p and q and the right side: the cylinders and pairs of planes.
const char* TwoTermName(double p, double q, double d) {
  const bool bothPlus = p > 0 && q > 0, bothMinus = p < 0 && q < 0;
  const int sd = SignOf(d);
  if (sd == 0) return bothPlus || bothMinus ? "Intersecting planes (imaginary)" : "Intersecting planes (real)";
  if (!bothPlus && !bothMinus) return "Hyperbolic cylinder";
  const bool real = sd > 0 ? bothPlus : bothMinus;
  return real ? "Elliptic cylinder" : "Imaginary elliptic cylinder";
}

QuadricClassification FirstForm(double a, double b, double c, double d) {
  const std::array<double, 3> v{a, b, c};
  int zeros = 0, negatives = 0;
  for (const double x : v) {
    if (x == 0) ++zeros;
    if (x < 0) ++negatives;
  }
  const int sd = SignOf(d);
  if (zeros == 0) {
    // All of one sign with d = 0: only the origin is a real point.
    if (sd == 0)
      return negatives == 0 || negatives == 3 ? Named("Imaginary elliptic cone") : Named("Elliptic cone", 1);
    // With d < 0 the signs of a, b and c count the other way round.
    const int n = sd > 0 ? negatives : 3 - negatives;
    switch (n) {
      case 0: return Named("Real ellipsoid", 1);
      case 1: return Named("One-sheeted hyperboloid", 1);
      case 2: return Named("Two-sheeted hyperboloid", 1);
      default: return Named("Imaginary ellipsoid");  // no real point: X^2 + Y^2 + Z^2 = -1
    }
  }
  if (zeros == 1) {
    const double p = a == 0 ? b : a;
    const double q = c == 0 ? b : c;
    QuadricClassification r = Named(TwoTermName(p, q, d));
    // Only the surfaces without the Y term are drawn, over the X and Z terms.
    if (b == 0) {
      const bool opposite = SignOf(a) != SignOf(c);
      if (sd > 0 && ((a > 0 && c > 0) || opposite)) r.kind = 3;
      if (sd == 0 && opposite) r.kind = 4;
    }
    return r;
  }
  if (zeros == 2) {
    const int at = a != 0 ? 0 : b != 0 ? 1 : 2;
    const double p = v[std::size_t(at)];
    if (sd == 0) {
      static const char* const coincident[] = {"Coincident planes, y-z", "Coincident planes, x-z",
                                               "Coincident planes, x-y"};
      return Named(coincident[at]);
    }
    const bool parallel = (sd > 0) == (p > 0);
    if (!parallel) return Named("2 parallel planes (imaginary)");  // X^2 = -1: X = ±i
    return Named(at == 0 ? "2 parallel planes" : "2 parallel planes (real)");
  }
  return Named("No result");
}

QuadricClassification SecondForm(double a, double b, double c, double d) {
  if (c != 0) {
    if (a != 0 && b != 0)
      return SignOf(a) == SignOf(b) ? Named("Elliptic paraboloid", 2) : Named("Hyperbolic paraboloid", 2);
    if (a != 0) return Named("Parabolic cylinder", 5);
    if (b != 0) return Named("Parabolic cylinder");
    return Named("No result");
  }
  const int sd = SignOf(d);
  if (a != 0 && b != 0) {
    if (sd != 0) return Named(TwoTermName(a, b, d));
    if (a > 0 && b > 0) return Named("2 planes (imaginary)");
    if (a < 0 && b < 0) return Named("Intersecting planes (imaginary)");
    return Named("Intersecting planes (real)");
  }
  if (a == 0 && b == 0) return Named("No result");
  const double p = a != 0 ? a : b;
  if (sd == 0) return Named(a != 0 ? "Coincident planes, y-z" : "Coincident planes, x-z");
  if (sd > 0) return Named(p > 0 ? "2 parallel planes" : "2 parallel planes (imaginary)");
  return Named(p > 0 ? "2 parallel planes (imaginary)" : "2 parallel planes (real)");
}

}  // namespace

QuadricClassification ClassifyQuadric(bool firstForm, double a, double b, double c, double d) {
  return firstForm ? FirstForm(a, b, c, d) : SecondForm(a, b, c, d);
}

}  // namespace kv
