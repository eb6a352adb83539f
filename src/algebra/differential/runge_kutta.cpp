#include "algebra/differential/runge_kutta.h"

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
  const Extended h = interval / M;
  for (int i = 0; i < N; ++i) {
    const Extended rowX = a + i * interval;
    if (!sink(rowX, std::span<const Extended>(z.data(), n))) {
      result.outcome = DEOutcome::Stopped;
      return result;
    }
    ++result.rows;
    if (i == N - 1) break;
    for (int j = 0; j < M; ++j) {
      const Extended x = a + h * (static_cast<Extended>(i) * M + j);
      const SlopeStatus s = ClassicalStep(n, x, h, z, deriv, result.at);
      if (s != SlopeStatus::Ok) {
        result.outcome = OutcomeOf(s);
        return result;
      }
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
    const SlopeStatus s = ClassicalStep(1, x, h, z, deriv, result.at);
    if (s != SlopeStatus::Ok) {
      result.outcome = OutcomeOf(s);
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

}  // namespace DERowTexts

}  // namespace kv
