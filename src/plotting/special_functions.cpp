#include "plotting/special_functions.h"

#include <cmath>
#include <limits>

namespace kv {

namespace {

using Ld = long double;

constexpr Ld kTwoOverPi = 0.636619772L;
constexpr Ld kQuarterPi = 0.785398164L;
constexpr Ld kThreeQuarterPi = 2.356194491L;
// Downward recurrences rescale by this factor when their values exceed its reciprocal.
constexpr Ld kBig = 1e10L;
constexpr Ld kSmall = 1e-10L;
// Fixes the starting index of the downward recurrences.
constexpr int kAccuracy = 40;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The asymptotic polynomials of J and Y from 8 on.
Ld AsymptoticP0(Ld w) {
  return 1.0L + w * (-0.1098628627e-2L + w * (0.2734510407e-4L + w * (-0.2073370639e-5L + w * 0.2093887211e-6L)));
}
Ld AsymptoticQ0(Ld w) {
  return -0.1562499995e-1L +
         w * (0.1430488765e-3L + w * (-0.6911147651e-5L + w * (0.7621095161e-6L - w * 0.934945152e-7L)));
}
Ld AsymptoticP1(Ld w) {
  return 1.0L + w * (0.183105e-2L + w * (-0.3516396496e-4L + w * (0.2457520174e-5L + w * (-0.240337019e-6L))));
}
Ld AsymptoticQ1(Ld w) {
  return 0.04687499995L +
         w * (-0.2002690873e-3L + w * (0.8449199096e-5L + w * (-0.88228987e-6L + w * 0.105787412e-6L)));
}

Ld I0(Ld x) {
  const Ld a = std::fabs(x);
  if (a < 3.75L) {
    const Ld t = (x / 3.75L) * (x / 3.75L);
    return 1.0L + t * (3.5156229L + t * (3.0899424L + t * (1.2067492L + t * (0.2659732L + t * (0.360768e-1L +
                                                                                                  t * 0.45813e-2L)))));
  }
  const Ld t = 3.75L / a;
  return (std::exp(a) / std::sqrt(a)) *
         (0.39894228L +
          t * (0.1328592e-1L +
               t * (0.225319e-2L +
                    t * (-0.157565e-2L +
                         t * (0.916281e-2L +
                              t * (-0.2057706e-1L + t * (0.2635537e-1L + t * (-0.1647633e-1L + t * 0.392377e-2L))))))));
}

Ld I1(Ld x) {
  const Ld a = std::fabs(x);
  if (a < 3.75L) {
    const Ld t = (x / 3.75L) * (x / 3.75L);
    return x * (0.5L + t * (0.87890594L + t * (0.51498869L + t * (0.15084934L + t * (0.2658733e-1L +
                                                                                       t * (0.301532e-2L +
                                                                                            t * 0.32411e-3L))))));
  }
  const Ld t = 3.75L / a;
  Ld p = 0.2282967e-1L + t * (-0.2895312e-1L + t * (0.1787654e-1L - t * 0.420059e-2L));
  p = 0.39894228L + t * (-0.3988024e-1L + t * (-0.362018e-2L + t * (0.163801e-2L + t * (-0.1031555e-1L + t * p))));
  p *= std::exp(a) / std::sqrt(a);
  return x < 0 ? -p : p;
}

Ld K0(Ld x) {
  if (x <= 2.0L) {
    const Ld y = x * x / 4.0L;
    return -std::log(x / 2.0L) * I0(x) +
           (-0.57721566L +
            y * (0.42278420L +
                 y * (0.23069756L + y * (0.3488590e-1L + y * (0.262698e-2L + y * (0.10750e-3L + y * 0.74e-5L))))));
  }
  const Ld y = 2.0L / x;
  return (std::exp(-x) / std::sqrt(x)) *
         (1.25331414L +
          y * (-0.7832358e-1L +
               y * (0.2189568e-1L + y * (-0.1062446e-1L + y * (0.587872e-2L + y * (-0.251540e-2L + y * 0.53208e-3L))))));
}

Ld K1(Ld x) {
  if (x <= 2.0L) {
    const Ld y = x * x / 4.0L;
    return std::log(x / 2.0L) * I1(x) +
           (1.0L / x) *
               (1.0L +
                y * (0.15443144L +
                     y * (-0.67278579L +
                          y * (-0.18156897L + y * (-0.1919402e-1L + y * (-0.110404e-2L + y * (-0.4686e-4L)))))));
  }
  const Ld y = 2.0L / x;
  return (std::exp(-x) / std::sqrt(x)) *
         (1.25331414L +
          y * (0.23498619L +
               y * (-0.3655620e-1L + y * (0.1504268e-1L + y * (-0.780353e-2L + y * (0.325614e-2L + y * (-0.68245e-3L)))))));
}

Ld J0(Ld x) {
  const Ld a = std::fabs(x);
  if (a < 8.0L) {
    const Ld y = x * x;
    const Ld p = 57568490574.0L +
                 y * (-13362590354.0L + y * (651619640.7L + y * (-11214424.18L + y * (77392.33017L + y * (-184.9052456L)))));
    const Ld q = 57568490411.0L +
                 y * (1029532985.0L + y * (9494680.718L + y * (59272.64853L + y * (267.8532712L + y * 1.0L))));
    return p / q;
  }
  const Ld z = 8.0L / a;
  const Ld w = z * z;
  const Ld v = a - kQuarterPi;
  return std::sqrt(kTwoOverPi / a) * (std::cos(v) * AsymptoticP0(w) - z * std::sin(v) * AsymptoticQ0(w));
}

Ld J1(Ld x) {
  const Ld a = std::fabs(x);
  if (a < 8.0L) {
    const Ld y = x * x;
    const Ld p = x * (72362614232.0L +
                      y * (-7895059235.0L + y * (242396853.1L + y * (-2972611.439L + y * (15704.48260L +
                                                                                            y * (-30.16036606L))))));
    const Ld q = 144725228442.0L +
                 y * (2300535178.0L + y * (18583304.74L + y * (99447.43394L + y * (376.9991397L + y * 1.0L))));
    return p / q;
  }
  const Ld z = 8.0L / a;
  const Ld w = z * z;
  const Ld v = a - kThreeQuarterPi;
  const Ld r = std::sqrt(kTwoOverPi / a) * (std::cos(v) * AsymptoticP1(w) - z * std::sin(v) * AsymptoticQ1(w));
  return x < 0 ? -r : r;
}

Ld Y0(Ld x) {
  if (x < 8.0L) {
    const Ld y = x * x;
    const Ld p = -2957821389.0L +
                 y * (7062834065.0L + y * (-512359803.6L + y * (10879881.29L + y * (-86327.92757L + y * 228.4622733L))));
    const Ld q = 40076544269.0L +
                 y * (745249964.8L + y * (7189466.438L + y * (47447.26470L + y * (226.1030244L + y * 1.0L))));
    return p / q + kTwoOverPi * J0(x) * std::log(x);
  }
  const Ld z = 8.0L / x;
  const Ld w = z * z;
  const Ld v = x - kQuarterPi;
  return std::sqrt(kTwoOverPi / x) * (std::sin(v) * AsymptoticP0(w) + z * std::cos(v) * AsymptoticQ0(w));
}

Ld Y1(Ld x) {
  if (x < 8.0L) {
    const Ld y = x * x;
    const Ld p = x * (-0.4900604943e13L +
                      y * (0.1275274390e13L +
                           y * (-0.5153438139e11L + y * (0.7349264551e9L + y * (-0.4237922726e7L + y * 0.8511937935e4L)))));
    const Ld q = 0.2499580570e14L +
                 y * (0.4244419664e12L +
                      y * (0.3733650367e10L + y * (0.2245904002e8L + y * (0.1020426050e6L + y * (0.3549632885e3L + y)))));
    return p / q + kTwoOverPi * (J1(x) * std::log(x) - 1.0L / x);
  }
  const Ld z = 8.0L / x;
  const Ld w = z * z;
  const Ld v = x - kThreeQuarterPi;
  return std::sqrt(kTwoOverPi / x) * (std::sin(v) * AsymptoticP1(w) + z * std::cos(v) * AsymptoticQ1(w));
}

// The starting index of the downward recurrences: n plus about the square root of 40 n.
int RecurrenceStart(int n) { return n + static_cast<int>(std::sqrt(static_cast<Ld>(kAccuracy) * n)); }

// ln of the Lanczos series; the common part of LogGamma and GammaFunction.
Ld LanczosLog(Ld x) {
  static constexpr Ld kCoefficients[6] = {76.18009173L, -86.50532033L, 24.01409822L,
                                          -1.231739516L, 0.120858003e-2L, -0.536382e-5L};
  Ld y = x - 1.0L;
  Ld t = y + 5.5L;
  t = (y + 0.5L) * std::log(t) - t;
  Ld s = 1.0L;
  for (const Ld c : kCoefficients) {
    y += 1.0L;
    s += c / y;
  }
  return std::log(2.50662827465L * s) + t;
}

}  // namespace

double SignOf(double x) { return x < 0 ? -1.0 : 1.0; }

double BesselI0(double x) { return static_cast<double>(I0(x)); }
double BesselI1(double x) { return static_cast<double>(I1(x)); }
double BesselJ0(double x) { return static_cast<double>(J0(x)); }
double BesselJ1(double x) { return static_cast<double>(J1(x)); }
double BesselK0(double x) { return static_cast<double>(K0(x)); }
double BesselK1(double x) { return static_cast<double>(K1(x)); }
double BesselY0(double x) { return static_cast<double>(Y0(x)); }
double BesselY1(double x) { return static_cast<double>(Y1(x)); }

double BesselIn(int n, double x) {
  if (n < 0) return kNotANumber;
  if (n == 0) return BesselI0(x);
  if (x == 0) return 0.0;
  const Ld t = 2.0L / std::fabs(static_cast<Ld>(x));
  const int m = 2 * RecurrenceStart(n);
  Ld value = 0, ip = 0, i = 1;
  for (int j = m; j >= 1; --j) {
    const Ld it = j * t * i + ip;
    ip = i;
    i = it;
    if (std::fabs(i) > kBig) {
      value *= kSmall;
      i *= kSmall;
      ip *= kSmall;
    }
    if (j == n) value = ip;
  }
  Ld result = value * I0(x) / i;
  if (x < 0 && (n & 1)) result = -result;
  return static_cast<double>(result);
}

double BesselJn(int n, double x) {
  if (n < 0) return kNotANumber;
  if (n == 0) return BesselJ0(x);
  if (x == 0) return 0.0;
  const Ld a = std::fabs(static_cast<Ld>(x));
  const Ld t = 2.0L / a;
  Ld result;
  if (n < a) {
    Ld jm = J0(a), j1 = J1(a);
    for (int j = 1; j < n; ++j) {
      const Ld jp = j * t * j1 - jm;
      jm = j1;
      j1 = jp;
    }
    result = j1;
  } else {
    const int m = 2 * (RecurrenceStart(n) / 2);
    Ld value = 0, sum = 0, jp = 0, jv = 1;
    bool add = false;
    for (int j = m; j >= 1; --j) {
      const Ld jm = j * t * jv - jp;
      jp = jv;
      jv = jm;
      if (std::fabs(jv) > kBig) {
        jv *= kSmall;
        jp *= kSmall;
        value *= kSmall;
        sum *= kSmall;
      }
      if (add) sum += jv;
      add = !add;
      if (j == n) value = jp;
    }
    sum = 2.0L * sum - jv;
    result = value / sum;
  }
  if (x < 0 && (n & 1)) result = -result;
  return static_cast<double>(result);
}

double BesselKn(int n, double x) {
  if (n < 0) return kNotANumber;
  if (n == 0) return BesselK0(x);
  const Ld t = 2.0L / x;
  Ld km = K0(x), k = K1(x);
  for (int j = 1; j < n; ++j) {
    const Ld kp = km + j * t * k;
    km = k;
    k = kp;
  }
  return static_cast<double>(k);
}

double BesselYn(int n, double x) {
  if (n < 0) return kNotANumber;
  if (n == 0) return BesselY0(x);
  const Ld t = 2.0L / x;
  Ld ym = Y0(x), y = Y1(x);
  for (int j = 1; j < n; ++j) {
    const Ld yp = j * t * y - ym;
    ym = y;
    y = yp;
  }
  return static_cast<double>(y);
}

double LogGamma(double x) { return static_cast<double>(LanczosLog(x)); }

double GammaFunction(double x) { return static_cast<double>(std::exp(LanczosLog(x))); }

double BetaFunction(double a, double b) {
  return static_cast<double>(std::exp(LanczosLog(a) + LanczosLog(b) - LanczosLog(static_cast<Ld>(a) + b)));
}

}  // namespace kv
