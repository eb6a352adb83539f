#include "algebra/differential/runge_kutta.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/number_text.h"

namespace kv {

namespace {

using State = std::array<Extended, kMaxDEOrder>;

bool Finite(Extended v) { return std::isfinite(static_cast<long double>(v)); }

// One classical step of size h from (x, z) for n components; deriv(x, z, dz) fills dz.
template <typename Deriv>
SlopeStatus ClassicalStep(int n, Extended x, Extended h, State& z, const Deriv& deriv, Extended& failedAt) {
  State k1{}, k2{}, k3{}, k4{}, t{};
  auto stage = [&](Extended xs, const State& zs, State& k) {
    const SlopeStatus s = deriv(xs, zs, k);
    if (s != SlopeStatus::Ok) {
      failedAt = xs;
      return s;
    }
    for (int m = 0; m < n; ++m) {
      k[m] *= h;
      if (!Finite(k[m])) {
        failedAt = xs;
        return SlopeStatus::Overflow;
      }
    }
    return SlopeStatus::Ok;
  };
  SlopeStatus s = stage(x, z, k1);
  if (s != SlopeStatus::Ok) return s;
  for (int m = 0; m < n; ++m) t[m] = z[m] + k1[m] / 2;
  if ((s = stage(x + h / 2, t, k2)) != SlopeStatus::Ok) return s;
  for (int m = 0; m < n; ++m) t[m] = z[m] + k2[m] / 2;
  if ((s = stage(x + h / 2, t, k3)) != SlopeStatus::Ok) return s;
  for (int m = 0; m < n; ++m) t[m] = z[m] + k3[m];
  if ((s = stage(x + h, t, k4)) != SlopeStatus::Ok) return s;
  for (int m = 0; m < n; ++m) {
    z[m] += (k1[m] + 2 * k2[m] + 2 * k3[m] + k4[m]) / 6;
    if (!Finite(z[m])) {
      failedAt = x + h;
      return SlopeStatus::Overflow;
    }
  }
  return SlopeStatus::Ok;
}

DEOutcome OutcomeOf(SlopeStatus s) { return s == SlopeStatus::Undefined ? DEOutcome::Undefined : DEOutcome::Overflow; }

// The most classical steps one row interval is cut into while its result is refined.
constexpr int kMaxRowSteps = 1 << 16;

// How the refinement of one row interval ended.
enum class RowStepEnd { Settled, Failed, Unbounded, Unsettled };

// The state after `steps` classical steps of H/steps from (x, z).
template <typename Deriv>
SlopeStatus Steps(int n, Extended x, Extended H, int steps, State& z, const Deriv& deriv, Extended& failedAt) {
  const Extended h = H / steps;
  for (int j = 0; j < steps; ++j) {
    const SlopeStatus s = ClassicalStep(n, x + h * j, h, z, deriv, failedAt);
    if (s != SlopeStatus::Ok) return s;
  }
  return SlopeStatus::Ok;
}

// Whether two results agree far below the last digit a row shows (5 decimals, 12 significant digits):
// a thousandth of it, so that the errors of many rows, grown along the solution, stay below it too.
bool SameShownDigits(int n, const State& u, const State& v) {
  for (int m = 0; m < n; ++m) {
    if (DERowTexts::Shown(v[m]).startsWith(QLatin1String(" infinitely"))) return false;
    const Extended size = std::fabs(v[m]);
    const Extended unit = std::max<Extended>(1e-5L, size * 1e-11L);
    if (!(std::fabs(u[m] - v[m]) <= unit * 1e-3L)) return false;
  }
  return true;
}

// Advances z from x over one row interval H: the method's `base` steps, then twice as many, and so on,
// until two results agree to the digits a row shows. A result that keeps growing from refinement to
// refinement (or overflows however fine the steps) belongs to a solution that grows without bound.
template <typename Deriv>
RowStepEnd RowStep(int n, Extended x, Extended H, int base, State& z, const Deriv& deriv, Extended& failedAt,
                   SlopeStatus& failure) {
  State previous = z;
  SlopeStatus s = Steps(n, x, H, base, previous, deriv, failedAt);
  if (s == SlopeStatus::Undefined) {
    failure = s;
    return RowStepEnd::Failed;
  }
  bool previousFinite = s == SlopeStatus::Ok;
  Extended lastChange = -1;
  int growing = 0;  // refinements in a row whose change did not shrink
  for (int steps = 2 * base; steps <= kMaxRowSteps; steps *= 2) {
    State fine = z;
    s = Steps(n, x, H, steps, fine, deriv, failedAt);
    if (s == SlopeStatus::Undefined) {
      failure = s;
      return RowStepEnd::Failed;
    }
    const bool fineFinite = s == SlopeStatus::Ok;
    if (fineFinite && previousFinite && SameShownDigits(n, previous, fine)) {
      z = fine;
      return RowStepEnd::Settled;
    }
    if (fineFinite && previousFinite) {
      Extended change = 0;
      for (int m = 0; m < n; ++m) change = std::max(change, std::fabs(fine[m] - previous[m]));
      // A converging method shrinks its change about sixteenfold a doubling.
      growing = lastChange >= 0 && !(change < lastChange / 2) ? growing + 1 : 0;
      lastChange = change;
    }
    previous = fine;
    previousFinite = fineFinite;
  }
  failedAt = x + H;
  if (!previousFinite || growing >= 2) return RowStepEnd::Unbounded;
  for (int m = 0; m < n; ++m)
    if (DERowTexts::Shown(previous[m]).startsWith(QLatin1String(" infinitely"))) return RowStepEnd::Unbounded;
  z = previous;
  return RowStepEnd::Unsettled;
}

DEOutcome OutcomeOf(RowStepEnd end, SlopeStatus failure) {
  switch (end) {
    case RowStepEnd::Unbounded: return DEOutcome::Unbounded;
    case RowStepEnd::Unsettled: return DEOutcome::Unsettled;
    case RowStepEnd::Failed: return OutcomeOf(failure);
    case RowStepEnd::Settled: break;
  }
  return DEOutcome::Done;
}

// N rows at x = a + i(b - a)/(N - 1) with M steps between two rows.
template <typename Deriv>
DEResult RowsWithSubSteps(int n, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                          const Deriv& deriv, const DERowSink& sink) {
  DEResult result;
  if (n < 1 || n > kMaxDEOrder || M < 1 || N < 1 || N > kMaxDEPoints || static_cast<int>(z0.size()) < n) {
    result.outcome = DEOutcome::Refused;
    return result;
  }
  State z{};
  for (int m = 0; m < n; ++m) z[m] = z0[m];
  const Extended interval = N > 1 ? (b - a) / (N - 1) : 0;
  for (int i = 0; i < N; ++i) {
    const Extended rowX = a + i * interval;
    if (!sink(rowX, std::span<const Extended>(z.data(), n))) {
      result.outcome = DEOutcome::Stopped;
      return result;
    }
    ++result.rows;
    if (i == N - 1) break;
    SlopeStatus failure = SlopeStatus::Ok;
    const RowStepEnd end = RowStep(n, rowX, interval, M, z, deriv, result.at, failure);
    if (end != RowStepEnd::Settled) {
      result.outcome = OutcomeOf(end, failure);
      return result;
    }
  }
  return result;
}

}  // namespace

DEResult RungeKuttaFirstOrder(Extended a, Extended b, int n, Extended y0, const FirstOrderSlope& f,
                              const DERowSink& sink) {
  DEResult result;
  if (n < 1) {
    result.outcome = DEOutcome::Refused;
    return result;
  }
  const Extended h = (b - a) / n;
  auto deriv = [&](Extended x, const State& z, State& dz) { return f(x, z[0], dz[0]); };
  State z{};
  z[0] = y0;
  Extended x = a;
  for (int i = 0; i <= n; ++i) {
    if (!sink(x, std::span<const Extended>(z.data(), 1))) {
      result.outcome = DEOutcome::Stopped;
      return result;
    }
    ++result.rows;
    if (i == n) break;
    SlopeStatus failure = SlopeStatus::Ok;
    const RowStepEnd end = RowStep(1, x, h, 1, z, deriv, result.at, failure);
    if (end != RowStepEnd::Settled) {
      result.outcome = OutcomeOf(end, failure);
      return result;
    }
    x += h;
  }
  return result;
}

DEResult RungeKuttaHigherOrder(int order, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                               const StateSlope& f, const DERowSink& sink) {
  auto deriv = [&](Extended x, const State& z, State& dz) {
    for (int m = 0; m + 1 < order; ++m) dz[m] = z[m + 1];
    return f(x, std::span<const Extended>(z.data(), order), dz[order - 1]);
  };
  return RowsWithSubSteps(order, M, N, z0, a, b, deriv, sink);
}

DEResult RungeKuttaSystem(int n, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                          const SystemSlope& f, const DERowSink& sink) {
  auto deriv = [&](Extended x, const State& z, State& dz) {
    const std::span<const Extended> state(z.data(), n);
    for (int k = 0; k < n; ++k) {
      const SlopeStatus s = f(k, x, state, dz[k]);
      if (s != SlopeStatus::Ok) return s;
    }
    return SlopeStatus::Ok;
  };
  return RowsWithSubSteps(n, M, N, z0, a, b, deriv, sink);
}

namespace DERowTexts {

QString Fixed(Extended v) { return FixedText(v, 5, 12); }

QString Shown(Extended v) {
  if (std::isnan(static_cast<long double>(v)) || v > 1E20L) return QStringLiteral(" infinitely +");
  if (v < -1E20L) return QStringLiteral(" infinitely -");
  return Fixed(v);
}

QString FirstOrderRow(Extended x, Extended y) { return QLatin1Char(' ') + Fixed(x) + QLatin1Char('\t') + Shown(y); }

QString SecondOrderRow(Extended x, Extended y, Extended dy, bool withDerivative) {
  return QLatin1Char(' ') + Fixed(x) + QLatin1Char('\t') + Shown(y) + QLatin1Char('\t') +
         (withDerivative ? Shown(dy) : QString());
}

QString SystemRow(Extended x, std::span<const Extended> y, int count) {
  QString row = Fixed(x);
  for (int k = 0; k < count && k < static_cast<int>(y.size()); ++k) row += QLatin1Char('\t') + Shown(y[k]);
  return row;
}

QString NotDefinedLine(Extended x) { return QStringLiteral("Not defined at x = ") + TrimDecimals(Fixed(x)); }

QString UnboundedLine(Extended x) {
  return QStringLiteral("The solution grows without bound before x = ") + TrimDecimals(Fixed(x));
}

QString UnsettledLine(Extended x) {
  return QStringLiteral("Not certain to the digits shown at x = ") + TrimDecimals(Fixed(x));
}

}  // namespace DERowTexts

}  // namespace kv
