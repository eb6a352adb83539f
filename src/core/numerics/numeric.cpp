// Shared numeric helpers: clamped arc functions, factorial, binomial coefficient, number systems,
// plane intersection point and triangle centres.
#include "core/numerics/numeric.h"

#include "core/messages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kv {

double PlanesPointX = 0;
double PlanesPointY = 0;
double PlanesPointZ = 0;

Extended IncentreX = 0;
Extended IncentreY = 0;
Extended CircumcentreX = 0;
Extended CircumcentreY = 0;

namespace {

// The replacement values are double constants: that is what gives the documented 1.41365e-7 and
// 3.14159220631 (the same texts as extended literals would give 1.41421e-7 and 3.14159220638).
constexpr Extended kNearPlusOne = 0.99999999999999;
constexpr Extended kNearMinusOne = -0.9999999999999;

Extended ClampNearOne(Extended x) {
  if (std::isnan(x) || std::fabs(x) < 0.9999999L) return x;
  return x > 0 ? kNearPlusOne : kNearMinusOne;
}

// Reads an optionally signed decimal integer text (surrounding blanks allowed) within the 64-bit range.
bool ReadDecimalInteger(const QString& text, std::int64_t& value) {
  const QString s = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  if (i == s.size()) return false;
  const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                       : std::uint64_t(std::numeric_limits<std::int64_t>::max());
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c < u'0' || c > u'9') return false;
    const unsigned d = c - u'0';
    if (magnitude > (limit - d) / 10) return false;
    magnitude = magnitude * 10 + d;
  }
  value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
  return true;
}

// Horner's scheme over decimal digit characters, each taken at its own value whatever the base.
std::int64_t DigitsToInt(const QString& text, int base, bool* ok) {
  std::int64_t value = 0;
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    const int d = c - u'0';
    if (c < u'0' || c > u'9' || value > (std::numeric_limits<std::int64_t>::max() - d) / base) {
      if (ok) *ok = false;
      return 0;
    }
    value = value * base + d;
  }
  if (ok) *ok = true;
  return value;
}

QString DigitsOf(std::uint64_t magnitude, unsigned base) {
  static const char kDigits[] = "0123456789ABCDEF";
  QString reversed;
  do {
    reversed.append(QChar(kDigits[magnitude % base]));
    magnitude /= base;
  } while (magnitude > 0);
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// The binomial coefficient as a running product of ratios, which stays in range as long as the result
// does; only used when the plain numerator or denominator overflows. Requires k >= 1 and, for n >= 0,
// k <= n.
Extended BinomialByRatios(int n, int k) {
  // For negative n: C(n, k) = (-1)^k C(k - n - 1, k).
  const std::int64_t m = n >= 0 ? std::int64_t(n) : std::int64_t(k) - n - 1;
  const std::int64_t kk = std::min<std::int64_t>(k, m - k);
  Extended r = 1;
  // With kk <= m / 2 every ratio is at least 2, so an overflowing result ends this loop quickly.
  for (std::int64_t i = 1; i <= kk; ++i) {
    r = r * Extended(m - kk + i) / Extended(i);
    if (!std::isfinite(r)) return 0;
  }
  return (n < 0 && k % 2 != 0) ? -r : r;
}

struct LineEquation {
  Extended m;
  Extended n;
};

// The line through two points as y = m·x + n; a line parallel to the y axis gets the slope 1e10.
LineEquation LineThrough(Extended x0, Extended y0, Extended x1, Extended y1) {
  const Extended m = (x1 == x0) ? 1e10L : (y1 - y0) / (x1 - x0);
  return {m, y0 - m * x0};
}

bool AllFinite(std::initializer_list<Extended> values) {
  return std::all_of(values.begin(), values.end(), [](Extended v) { return std::isfinite(v); });
}

bool StorePlanesPoint(Extended x, Extended y, Extended z) {
  if (!AllFinite({x, y, z})) return false;
  PlanesPointX = double(x);
  PlanesPointY = double(y);
  PlanesPointZ = double(z);
  return true;
}

}  // namespace

Extended SafeArcCos(Extended x) {
  x = ClampNearOne(x);
  return std::atan2(std::sqrt(1 - x * x), x);
}

Extended GoldenSectionPeak(const std::function<Extended(Extended)>& size, Extended lo, Extended hi, Extended tolerance) {
  constexpr Extended golden = 0.381966011250105151795L;
  Extended a = lo + golden * (hi - lo), b = hi - golden * (hi - lo), fa = size(a), fb = size(b);
  for (int step = 0; step < 200 && a < b && hi - lo > tolerance; ++step) {
    if (fa >= fb) {
      hi = b;
      b = a;
      fb = fa;
      a = lo + golden * (hi - lo);
      fa = size(a);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = hi - golden * (hi - lo);
      fb = size(b);
    }
  }
  return lo + (hi - lo) / 2;
}

Extended SafeArcSin(Extended x) {
  x = ClampNearOne(x);
  return std::atan2(x, std::sqrt(1 - x * x));
}

Extended Factorial(bool warn, Extended x) {
  Extended f = 1;
  bool failed = !std::isfinite(x);
  while (!failed && x > 1) {
    f *= x;
    x -= 1;
    failed = !std::isfinite(f);
  }
  if (!failed) return f;
  if (warn) ShowCatalogMessage(68, {}, MsgError);
  return 0;
}

Extended Binomial(int n, int k) {
  if (k == 0) return 1;
  if (k < 0 || (n >= 0 && k > n)) return 0;
  const std::int64_t first = std::int64_t(n) - k + 1;
  Extended numerator = Extended(first);
  for (std::int64_t i = first + 1; i <= n && std::isfinite(numerator); ++i) numerator *= Extended(i);
  Extended denominator = 1;
  for (std::int64_t i = 2; i <= k && std::isfinite(denominator); ++i) denominator *= Extended(i);
  if (!std::isfinite(numerator) || !std::isfinite(denominator)) return BinomialByRatios(n, k);
  const Extended r = numerator / denominator;
  return std::isfinite(r) ? r : 0;
}

bool VectorsNotParallel(std::span<const double> v) {
  if (v.size() < 6) return false;
  return VectorsNotParallel(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool VectorsNotParallel(double a1, double a2, double a3, double b1, double b2, double b3) {
  const double c1 = double(Extended(a2) * b3 - Extended(a3) * b2);
  const double c2 = double(Extended(a3) * b1 - Extended(a1) * b3);
  const double c3 = double(Extended(a1) * b2 - Extended(a2) * b1);
  const double length = double(std::sqrt(Extended(c1) * c1 + Extended(c2) * c2 + Extended(c3) * c3));
  return length != 0 && !std::isnan(length);
}

QString HexToDec(const QString& hex, bool* ok) {
  // Little-endian decimal digits, so texts of any length convert exactly.
  std::vector<unsigned> decimal{0};
  for (const QChar ch : hex) {
    const char16_t c = ch.unicode();
    unsigned carry;
    if (c >= u'0' && c <= u'9')
      carry = c - u'0';
    else if (c >= u'A' && c <= u'F')
      carry = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
      carry = c - u'a' + 10;
    else {
      if (ok) *ok = false;
      return {};
    }
    for (unsigned& digit : decimal) {
      const unsigned v = digit * 16 + carry;
      digit = v % 10;
      carry = v / 10;
    }
    for (; carry > 0; carry /= 10) decimal.push_back(carry % 10);
  }
  QString text;
  text.reserve(qsizetype(decimal.size()));
  for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) text.append(QChar(char16_t(u'0' + *it)));
  if (ok) *ok = true;
  return text;
}

QString IntToBin(std::int64_t v) {
  if (v == 0) return QString(32, u'0');
  const std::uint64_t magnitude = v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
  const QString digits = DigitsOf(magnitude, 2);
  return v < 0 ? u'-' + digits : digits;
}

std::int64_t BinToInt(const QString& bin, bool* ok) { return DigitsToInt(bin, 2, ok); }

std::int64_t OctToInt(const QString& oct, bool* ok) { return DigitsToInt(oct, 8, ok); }

QString DecToOct(const QString& dec, bool* ok) {
  std::int64_t n = 0;
  const bool read = ReadDecimalInteger(dec, n);
  if (ok) *ok = read;
  if (!read || n <= 0) return {};
  return DigitsOf(std::uint64_t(n), 8);
}

QString DecToHex(const QString& dec, bool* ok) {
  std::int64_t n = 0;
  const bool read = ReadDecimalInteger(dec, n);
  if (ok) *ok = read;
  if (!read) return {};
  if (n >= 0) return DigitsOf(std::uint64_t(n), 16);
  return u'-' + DigitsOf(0 - std::uint64_t(n), 16);
}

bool FindPlanesCommonPoint(double A1, double B1, double C1, double A2, double B2, double C2, double D1,
                           double D2) {
  const Extended a1 = A1, b1 = B1, c1 = C1, a2 = A2, b2 = B2, c2 = C2, d1 = D1, d2 = D2;
  if (!AllFinite({a1, b1, c1, a2, b2, c2, d1, d2})) return false;
  if (a1 != 0) {
    const Extended q = b2 - a2 * b1 / a1;
    if (q != 0 && (-b1 / a1) * a2 != b2) {
      const Extended y = (a2 * d1 / a1 - d2) / q;
      if (StorePlanesPoint(-(b1 * y + d1) / a1, y, 0)) return true;
    }
  }
  if (b1 != 0) {
    const Extended q = c2 - b2 * c1 / b1;
    if (q != 0 && (-c1 / b1) * b2 != c2) {
      const Extended z = (b2 * d1 / b1 - d2) / q;
      if (StorePlanesPoint(0, -(c1 * z + d1) / b1, z)) return true;
    }
  }
  if (a1 != 0) {
    const Extended q = c2 - a2 * c1 / a1;
    if (q != 0 && (-c1 / a1) * a2 != c2) {
      const Extended z = (a2 * d1 / a1 - d2) / q;
      if (StorePlanesPoint(-(c1 * z + d1) / a1, 0, z)) return true;
    }
  }
  // The attempts above skip some meeting planes (x+y+z=3, x-y-z=1). The determinant of the 2×2 system
  // left when coordinate i is set to 0 is, up to sign, component i of the cross product of the normals;
  // the largest one gives the best conditioned system, and it is 0 only for parallel normals.
  const Extended detX = b1 * c2 - c1 * b2;
  const Extended detY = a1 * c2 - c1 * a2;
  const Extended detZ = a1 * b2 - b1 * a2;
  if (!AllFinite({detX, detY, detZ})) return false;
  const Extended largest = std::max({std::fabs(detX), std::fabs(detY), std::fabs(detZ)});
  if (largest == 0) return false;
  if (largest == std::fabs(detZ))
    return StorePlanesPoint((d2 * b1 - d1 * b2) / detZ, (d1 * a2 - d2 * a1) / detZ, 0);
  if (largest == std::fabs(detY))
    return StorePlanesPoint((d2 * c1 - d1 * c2) / detY, 0, (d1 * a2 - d2 * a1) / detY);
  return StorePlanesPoint(0, (d2 * c1 - d1 * c2) / detX, (d1 * b2 - d2 * b1) / detX);
}

void TriangleCentres(Extended X1, Extended Y1, Extended X2, Extended Y2, Extended X3, Extended Y3) {
  const Extended a = std::hypot(X3 - X2, Y3 - Y2);
  const Extended b = std::hypot(X3 - X1, Y3 - Y1);
  const Extended c = std::hypot(X2 - X1, Y2 - Y1);

  // Incentre: the bisector from P1 meets P2P3 in D, the one from P3 meets P1P2 in E.
  const Extended t = (b * a / (c + b)) / a;
  const Extended u = (a * c / (b + a)) / c;
  const LineEquation fromP1 = LineThrough(X1, Y1, X3 + (X2 - X3) * t, Y3 + (Y2 - Y3) * t);
  const LineEquation fromP3 = LineThrough(X3, Y3, X2 + (X1 - X2) * u, Y2 + (Y1 - Y2) * u);
  const Extended ix = (fromP3.n - fromP1.n) / (fromP1.m - fromP3.m);
  if (!AllFinite({fromP1.m, fromP1.n, fromP3.m, fromP3.n, ix})) return;
  IncentreX = ix;
  const Extended iy = fromP1.m * ix + fromP1.n;
  if (!std::isfinite(iy)) return;
  IncentreY = iy;

  // Circumcentre: the perpendicular bisectors of P1P3 and P2P3, each through the side's midpoint M and
  // a second point Q eight units to the right.
  auto perpendicularBisector = [X3, Y3](Extended xa, Extended ya) {
    const Extended alpha =
        (xa == X3) ? 90 : std::atan((ya - Y3) / (xa - X3)) * 180 / std::numbers::pi_v<Extended>;
    const Extended mx = (xa + X3) / 2;
    const Extended my = (ya + Y3) / 2;
    Extended qx = mx + 8;
    Extended qy = my - 8 * std::tan((90 - alpha) * std::numbers::pi_v<Extended> / 180);
    if (ya == Y3) qx = mx;
    if (xa == X3) qy = my;
    return LineThrough(mx, my, qx, qy);
  };
  const LineEquation side1 = perpendicularBisector(X1, Y1);
  const LineEquation side2 = perpendicularBisector(X2, Y2);
  const Extended cx = (side2.n - side1.n) / (side1.m - side2.m);
  if (!AllFinite({side1.m, side1.n, side2.m, side2.n, cx})) return;
  CircumcentreX = cx;
  const Extended cy = side1.m * cx + side1.n;
  if (!std::isfinite(cy)) return;
  CircumcentreY = cy;
}

}  // namespace kv
