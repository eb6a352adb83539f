// Special functions of one real argument for the value tables: Gamma, its logarithm, Beta, and the
// Bessel functions J, Y, I and K of orders 0, 1 and any whole order n.
//
// The orders 0 and 1 use the classic polynomial and rational approximations (Abramowitz and Stegun
// 9.8.1 to 9.8.8 for I and K; rational fits below 8 and the asymptotic form from 8 on for J and Y);
// whole orders use recurrences, downwards with rescaling where upwards would be unstable. Gamma is
// the six-term Lanczos series. The arithmetic is extended precision and the results are rounded to
// double.
//
// No routine checks its domain: at an argument outside it (K, Y, LogGamma, Gamma and Beta need
// x > 0) the result is not finite, and a value too large for a double is infinite. Callers test the
// result with std::isfinite.
#pragma once

namespace kv {

// 1 for x >= 0 (also for -0), -1 for x < 0.
double SignOf(double x);

double BesselI0(double x);
double BesselI1(double x);
double BesselIn(int n, double x);  // n >= 1
double BesselJ0(double x);
double BesselJ1(double x);
double BesselJn(int n, double x);  // n >= 1
double BesselK0(double x);
double BesselK1(double x);
double BesselKn(int n, double x);  // n >= 1
double BesselY0(double x);
double BesselY1(double x);
double BesselYn(int n, double x);  // n >= 1
double LogGamma(double x);
double GammaFunction(double x);
double BetaFunction(double a, double b);

}  // namespace kv
