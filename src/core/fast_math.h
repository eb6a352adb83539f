// Fast kernels for the functions that plotting evaluates most: sine, cosine, the exponential and the
// logarithm of extended values. The C library's long double versions cost ten to twenty times their
// double versions. These reduce the argument in extended precision (a three-part pi/2, a two-part
// ln 2, the exponent split off exactly), so the reduced argument is small and exact to the extended
// mantissa, evaluate an inline double polynomial on it and rebuild the result in extended precision.
// The result keeps a relative error of about 2e-16 over the whole range, also near the zeros of the
// sine and near ln 1 = 0, where a plain conversion of the argument to double would lose all digits.
// Limits: sine and cosine up to |x| = 2^30, the exponential up to |x| = 700, the logarithm for x
// within 2^-1000 .. 2^1000; beyond them the library's long double functions answer.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include "core/types.h"

namespace kv::fastmath {

constexpr Extended kPi = 0xC90FDAA22168C235P-62L;
constexpr Extended kE = 0xADF85458A2BB4A9BP-62L;
constexpr Extended kPiOver180 = 0x8EFA351294E9C8AEP-69L;
constexpr Extended k180OverPi = 0xE52EE0D31E0FBDC3P-58L;
constexpr Extended kLog2E = 0xB8AA3B295C17F0BCP-63L;
constexpr Extended kLog10E = 0xDE5BD8A937287195P-65L;
constexpr Extended kTwoOverPi = 0xA2F9836E4E44152AP-64L;
// pi/2 = kPio2Hi + kPio2Mid + kPio2Lo, the first two with 32 significant bits so k * part is exact.
constexpr Extended kPio2Hi = 0xC90FDAA2P-31L;
constexpr Extended kPio2Mid = 0x85A308D3P-65L;
constexpr Extended kPio2Lo = 0x98CC51701B839A25P-132L;
// ln 2 = kLn2Hi + kLn2Lo, the first with 32 significant bits.
constexpr Extended kLn2Hi = 0xB17217F8P-32L;
constexpr Extended kLn2Lo = -0xB8C21950D87131A0P-98L;

namespace detail {

// A constant with all 64 mantissa bits as two doubles whose sum it is exactly: a double nearest it and
// the remainder. One load of an extended value costs several times two loads of doubles and their
// sum. The pairs are variables, so that the compiler loads them rather than fold them back.
struct DoublePair {
  double high, low;
};
constexpr DoublePair SplitConstant(Extended v) {
  const double high = static_cast<double>(v);
  return {high, static_cast<double>(v - static_cast<Extended>(high))};
}
constexpr bool SplitsExactly(Extended v) {
  const DoublePair p = SplitConstant(v);
  return static_cast<Extended>(p.high) + static_cast<Extended>(p.low) == v;
}
static_assert(static_cast<double>(kPio2Hi) == kPio2Hi && static_cast<double>(kLn2Hi) == kLn2Hi);
static_assert(SplitsExactly(kTwoOverPi) && SplitsExactly(kPio2Lo) && SplitsExactly(kLog2E) &&
              SplitsExactly(kLn2Lo) && SplitsExactly(kLog10E) && SplitsExactly(kPiOver180) &&
              SplitsExactly(k180OverPi));
inline DoublePair kTwoOverPiPair = SplitConstant(kTwoOverPi);
inline DoublePair kPio2LoPair = SplitConstant(kPio2Lo);
inline DoublePair kLog2EPair = SplitConstant(kLog2E);
inline DoublePair kLn2LoPair = SplitConstant(kLn2Lo);
inline DoublePair kLog10EPair = SplitConstant(kLog10E);
inline DoublePair kPiOver180Pair = SplitConstant(kPiOver180);
inline DoublePair k180OverPiPair = SplitConstant(k180OverPi);
// The 32-bit parts, which are doubles already.
inline double kPio2HiDouble = static_cast<double>(kPio2Hi);
inline double kLn2HiDouble = static_cast<double>(kLn2Hi);

// The constant of a pair, exactly.
[[gnu::always_inline]] inline Extended Joined(const DoublePair& p) {
  return static_cast<Extended>(p.high) + static_cast<Extended>(p.low);
}

// The whole number nearest to v, for |v| < 2^62: adding 1.5 * 2^63 leaves no fraction bits in the
// extended mantissa, so the sum is rounded to a whole number, and taking it off again is exact. This
// stays in the x87 unit; the library's nearbyint and a plain conversion switch the control word.
[[gnu::always_inline]] inline Extended NearestWhole(Extended v) {
  constexpr Extended kRound = 0xC000000000000000P0L;
  return (v + kRound) - kRound;
}

// A whole extended number of magnitude below 2^53 as an integer.
[[gnu::always_inline]] inline std::int64_t WholeToInt(Extended whole) {
  return _mm_cvttsd_si64(_mm_set_sd(static_cast<double>(whole)));
}

constexpr Extended kTrigLimit = 1073741824.0L;  // 2^30

// Reduces x to r in about [-pi/4, pi/4] with x = r + q * pi/2; valid for |x| <= 2^30.
[[gnu::always_inline]] inline double ReduceHalfPi(Extended x, unsigned& q) {
  const Extended k = NearestWhole(x * Joined(kTwoOverPiPair));
  q = static_cast<unsigned>(WholeToInt(k)) & 3u;
  return static_cast<double>(((x - k * static_cast<Extended>(kPio2HiDouble)) - k * kPio2Mid) - k * Joined(kPio2LoPair));
}

// 2^k as a double, for |k| <= 1022.
[[gnu::always_inline]] inline double DoublePowerOfTwo(int k) {
  const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

// Polynomial kernels with fdlibm's coefficients (errors below one unit in the last place), for a
// double or for two doubles at once (__m128d), with the same operations in the same order, so that
// both evaluation paths give the same values.

// The coefficients, shared with the machine code of formula_native.cpp, which repeats the kernels'
// operations in the same order.
inline constexpr double kSinCoefficients[6] = {-1.66666666666666324348e-01, 8.33333333332248946124e-03,
                                               -1.98412698298579493134e-04, 2.75573137070700676789e-06,
                                               -2.50507602534068634195e-08, 1.58969099521155010221e-10};
inline constexpr double kCosCoefficients[6] = {4.16666666666666019037e-02, -1.38888888888741095749e-03,
                                               2.48015872894767294178e-05, -2.75573143513906633035e-07,
                                               2.08757232129817482790e-09, -1.13596475577881948265e-11};

// sin r for |r| <= pi/4 (plus a little).
template <typename T>
[[gnu::always_inline]] inline T KernelSin(T r) {
  // The polynomial in z by Estrin's scheme: shorter chains of dependent steps than Horner's.
  constexpr const double* k = kSinCoefficients;
  const T z = r * r;
  const T w = z * z;
  const T v = z * r;
  const T a = k[0] + z * k[1];
  const T b = k[2] + z * k[3];
  const T c = k[4] + z * k[5];
  return r + v * (a + w * (b + w * c));
}

// cos r for |r| <= pi/4 (plus a little).
template <typename T>
[[gnu::always_inline]] inline T KernelCos(T r) {
  constexpr const double* k = kCosCoefficients;
  const T z = r * r;
  const T w = z * z;
  const T a = k[0] + z * k[1];
  const T b = k[2] + z * k[3];
  const T c = k[4] + z * k[5];
  const T p = z * (a + w * (b + w * c));
  const T hz = 0.5 * z;
  const T h = 1.0 - hz;
  return h + (((1.0 - h) - hz) + z * p);
}

}  // namespace detail

[[gnu::always_inline]] inline void SinCos(Extended x, Extended& s, Extended& c) {
  if (!(std::fabs(x) <= detail::kTrigLimit)) {
    s = std::sin(x);
    c = std::cos(x);
    return;
  }
  unsigned q;
  const double r = detail::ReduceHalfPi(x, q);
  const double sr = detail::KernelSin(r), cr = detail::KernelCos(r);
  switch (q) {
    case 0: s = sr; c = cr; break;
    case 1: s = cr; c = -sr; break;
    case 2: s = -sr; c = -cr; break;
    default: s = -cr; c = sr; break;
  }
}

[[gnu::always_inline]] inline Extended Sin(Extended x) {
  if (!(std::fabs(x) <= detail::kTrigLimit)) return std::sin(x);
  unsigned q;
  const double r = detail::ReduceHalfPi(x, q);
  switch (q) {
    case 0: return detail::KernelSin(r);
    case 1: return detail::KernelCos(r);
    case 2: return -detail::KernelSin(r);
    default: return -detail::KernelCos(r);
  }
}

[[gnu::always_inline]] inline Extended Cos(Extended x) {
  if (!(std::fabs(x) <= detail::kTrigLimit)) return std::cos(x);
  unsigned q;
  const double r = detail::ReduceHalfPi(x, q);
  switch (q) {
    case 0: return detail::KernelCos(r);
    case 1: return -detail::KernelSin(r);
    case 2: return -detail::KernelCos(r);
    default: return detail::KernelSin(r);
  }
}

namespace detail {

// e^r for |r| <= 0.35 (ln 2 / 2 and a little): the Taylor polynomial of degree 13, whose remainder
// stays below 5e-18, by Estrin's scheme, as 1 + (r + r^2 q(r)) so the result is within about one
// unit in the last place. Inline, so that no library call empties the x87 registers around it; for a
// double or two at once, like the sine kernel.
inline constexpr double kExpCoefficients[12] = {1.0 / 2,        1.0 / 6,        1.0 / 24,         1.0 / 120,
                                                1.0 / 720,      1.0 / 5040,     1.0 / 40320,      1.0 / 362880,
                                                1.0 / 3628800,  1.0 / 39916800, 1.0 / 479001600, 1.0 / 6227020800};
template <typename T>
[[gnu::always_inline]] inline T KernelExp(T r) {
  constexpr const double* k = kExpCoefficients;
  const T r2 = r * r;
  const T r4 = r2 * r2;
  const T r8 = r4 * r4;
  const T a = k[0] + r * k[1];
  const T b = k[2] + r * k[3];
  const T c = k[4] + r * k[5];
  const T d = k[6] + r * k[7];
  const T e = k[8] + r * k[9];
  const T f = k[10] + r * k[11];
  const T q = (a + r2 * b) + r4 * (c + r2 * d) + r8 * (e + r2 * f);
  return 1.0 + (r + r2 * q);
}

// Reduces x to r with x = r + k * ln 2 and |r| <= 0.35; valid for |x| <= 700.
[[gnu::always_inline]] inline double ReduceExp(Extended x, int& k) {
  const Extended whole = NearestWhole(x * Joined(kLog2EPair));
  k = static_cast<int>(WholeToInt(whole));
  return static_cast<double>((x - whole * static_cast<Extended>(kLn2HiDouble)) - whole * Joined(kLn2LoPair));
}

}  // namespace detail

// e^x; overflows to infinity like the library's.
[[gnu::always_inline]] inline Extended Exp(Extended x) {
  if (!(std::fabs(x) <= 700.0L)) return std::exp(x);
  int k;
  const double r = detail::ReduceExp(x, k);
  return static_cast<Extended>(detail::KernelExp(r) * detail::DoublePowerOfTwo(k));
}

namespace detail {

// ln(1 + f) for 1 + f in [sqrt(1/2), sqrt(2)], with fdlibm's coefficients (below one unit in the last
// place); for a double or two at once, like the sine kernel.
template <typename T>
[[gnu::always_inline]] inline T KernelLog1p(T f) {
  const T hfsq = 0.5 * f * f;
  const T s = f / (2.0 + f);
  const T z = s * s;
  const T w = z * z;
  const T t1 = w * (3.999999999940941908e-01 + w * (2.222219843214978396e-01 + w * 1.531383769920937332e-01));
  const T t2 = z * (6.666666666666735130e-01 +
                    w * (2.857142874366239149e-01 + w * (1.818357216161805012e-01 + w * 1.479819860511658591e-01)));
  return f - (hfsq - s * (hfsq + (t2 + t1)));
}

// The mantissa bits of sqrt(2) (0x3FF6A09E667F3BCD).
inline constexpr std::uint64_t kSqrt2Mantissa = 0x6A09E667F3BCDull;

// x = (1 + f) * 2^e with 1 + f in [sqrt(1/2), sqrt(2)]; false for zero, negative and non-finite
// arguments and those beyond the double range, which go to the library.
[[gnu::always_inline]] inline bool ReduceLog(Extended x, double& f, int& e) {
  const double d = static_cast<double>(x);
  if (!(d >= 0x1P-1000 && d <= 0x1P1000)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &d, 8);
  // A mantissa past sqrt(2)'s takes the next power of two, decided on the bits alone; the rounding
  // of x to d can put 1 + f a hair past the interval, which the kernel covers.
  e = static_cast<int>(bits >> 52) - 1023 + ((bits & 0xFFFFFFFFFFFFFull) > kSqrt2Mantissa ? 1 : 0);
  // The scaling by a power of two is exact, and so is m - 1.
  const Extended m = x * static_cast<Extended>(DoublePowerOfTwo(-e));
  f = static_cast<double>(m - 1.0L);
  return true;
}

// ln x from ReduceLog's e and ln(1 + f).
[[gnu::always_inline]] inline Extended FinishLog(double lnm, int e) {
  const Extended ke = static_cast<Extended>(e);
  return ke * static_cast<Extended>(kLn2HiDouble) + (ke * Joined(kLn2LoPair) + static_cast<Extended>(lnm));
}

}  // namespace detail

// ln x (-inf or NaN where undefined, from the library).
[[gnu::always_inline]] inline Extended Log(Extended x) {
  double f;
  int e;
  if (!detail::ReduceLog(x, f, e)) return std::log(x);
  return detail::FinishLog(detail::KernelLog1p(f), e);
}

// ln(1 + f[i]) for n values (n even), two at a time; each as KernelLog1p gives it alone.
inline void KernelLog1pLanes(const double* f, double* out, int n) {
  for (int i = 0; i < n; i += 2) _mm_storeu_pd(out + i, detail::KernelLog1p(_mm_loadu_pd(f + i)));
}

// Sine and cosine of n reduced arguments r (n even), two at a time for the many-points path; each
// value is the one KernelSin and KernelCos give for it alone.
inline void KernelSinCosLanes(const double* r, double* s, double* c, int n) {
  for (int i = 0; i < n; i += 2) {
    const __m128d v = _mm_loadu_pd(r + i);
    _mm_storeu_pd(s + i, detail::KernelSin(v));
    _mm_storeu_pd(c + i, detail::KernelCos(v));
  }
}

}  // namespace kv::fastmath
