#include "algebra/differential/runge_kutta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

using State = std::array<Extended, kMaxDEOrder>;

bool Finite(Extended v) { return std::isfinite(static_cast<long double>(v)); }

// The resolution of a step whose stages turn without a change to measure it by.
constexpr Extended kNoResolution = 1E10L;

// One classical step of size h from (x, z) for n components; deriv(x, z, dz) fills dz. `resolution`
// receives about h·|J| as the stages show it (k3 − k2 is h·J·(k2 − k1)/2 for J the slope's change with
// the solution); where it is far above 1 the step does not follow the solution.
template <typename Deriv>
SlopeStatus ClassicalStep(int n, Extended x, Extended h, State& z, const Deriv& deriv, Extended& failedAt,
                          Extended& resolution) {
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
  Extended turn = 0, change = 0;
  for (int m = 0; m < n; ++m) {
    turn = std::max<Extended>(turn, std::fabs(k3[m] - k2[m]));
    change = std::max<Extended>(change, std::fabs(k2[m] - k1[m]));
    z[m] += (k1[m] + 2 * k2[m] + 2 * k3[m] + k4[m]) / 6;
    if (!Finite(z[m])) {
      failedAt = x + h;
      return SlopeStatus::Overflow;
    }
  }
  resolution = turn > 0 ? (change > 0 ? 2 * turn / change : kNoResolution) : 0;
  return SlopeStatus::Ok;
}

DEOutcome OutcomeOf(SlopeStatus s) { return s == SlopeStatus::Undefined ? DEOutcome::Undefined : DEOutcome::Overflow; }

// The most classical steps one row interval is cut into while its result is refined.
constexpr int kMaxRowSteps = 1 << 16;
// The stiffness (H·|λ|) up to which a row the norm calls stiff is tried with the explicit extrapolation.
constexpr Extended kExplicitStiffness = 10000;
// The classical steps (times the base count) from which a row is tried with the extrapolated steps.
constexpr int kExtrapolatedFrom = 32;
// The extrapolated steps such a row may take (about the evaluations of the classical refinements left).
constexpr int kExtrapolatedSteps = 20000;
// The explicit steps a stiff decay to tiny values may take (see DecaysToTinyWithin).
constexpr int kExtrapolatedToTinySteps = 60000;
// Classical steps between two polls of a long row.
constexpr int kStepsPerPoll = 512;
// Beyond this many steps a row interval the classical steps are unstable anyway: h·|J| must stay below
// about 2.7 for them, and the stiff steps take the row at once.
constexpr Extended kClassicalStepLimit = 2.5L * 1024;

// The evaluations of the right-hand side one calculation may take (some ten seconds): an equation that
// needs more ends with a line that says so instead of keeping the window busy for minutes.
constexpr long long kMaxEvaluations = 40000000;
long long& EvaluationBudget() {
  static long long budget = kMaxEvaluations;
  return budget;
}

// How the refinement of one row interval ended.
enum class RowStepEnd { Settled, Failed, Unbounded, Unsettled, OutOfRange, Unresolved, TooMany, Stopped };

// What a row's error is measured against (see RowTolerance).
enum class RowSize { Own, Capped, Whole };

// What the refinement of every row keeps: the sizes the components have reached, the step the stiff
// integration ended its last row with (one per tolerance), and the caller's poll.
struct RowContext {
  State scale{};
  std::array<Extended, 3> stiffStep{}, explicitStep{};
  const DEPoll* poll = nullptr;
  Extended loose = 1;  // the factor of the stiff steps' tolerances (the check integration's is larger)
  RowSize size = RowSize::Own;  // what the row tolerance measures against (see RowTolerance)
  // The error each component of the last settled row was measured against: its digits below that are
  // not vouched for by the refinement (values small by cancellation, damped ones).
  State certified{};
  // Whether the last row needed the extrapolated steps: the next one goes to them after one refinement.
  bool extrapolatedLast = false;
  // Evaluations of the right-hand side so far (shared by both integrations) and whether they ran out.
  long long* evaluations = nullptr;
  bool* exhausted = nullptr;
  bool Poll(Extended x) const {
    if (evaluations && *evaluations > EvaluationBudget()) {
      *exhausted = true;
      return false;
    }
    return !poll || !*poll || (*poll)(x);
  }
  void Grow(int n, const State& z) {
    for (int m = 0; m < n; ++m) scale[m] = std::max<Extended>(scale[m], std::fabs(z[m]));
  }
};

// The state after `steps` classical steps of H/steps from (x, z); `stopped` when the poll said so.
template <typename Deriv>
SlopeStatus Steps(int n, Extended x, Extended H, int steps, State& z, const Deriv& deriv, Extended& failedAt,
                  const RowContext& rc, bool& stopped, State* largest = nullptr, Extended* resolution = nullptr) {
  const Extended h = H / steps;
  if (largest)
    for (int m = 0; m < n; ++m) (*largest)[m] = std::fabs(z[m]);
  if (resolution) *resolution = 0;
  for (int j = 0; j < steps; ++j) {
    if (j > 0 && j % kStepsPerPoll == 0 && !rc.Poll(x + h * j)) {
      stopped = true;
      return SlopeStatus::Ok;
    }
    Extended stepResolution = 0;
    const SlopeStatus s = ClassicalStep(n, x + h * j, h, z, deriv, failedAt, stepResolution);
    if (s != SlopeStatus::Ok) return s;
    if (resolution) *resolution = std::max(*resolution, stepResolution);
    if (largest)
      for (int m = 0; m < n; ++m) (*largest)[m] = std::max<Extended>((*largest)[m], std::fabs(z[m]));
  }
  return SlopeStatus::Ok;
}

// The rounding unit of the extended numbers.
constexpr Extended kRoundingUnit = 1.1E-19L;
// Below this size a value keeps no digits of its own (the number range ends near 1E-4951).
constexpr Extended kTinySize = 1E-4000L;
// Values below this size are measured against their own size (see RowTolerance); a row whose values
// stay below it is certain only when so measured.
constexpr Extended kTinyRow = 1E-6L;

// The largest error a row may carry in a component of size `size`: `relative` of the largest size the
// component has had (at least 0.1), so that a solution that grows from here carries it below the last
// of the 12 digits of its later rows too; a row's 5 decimals are far from it. Capped: that size counts
// at most ten times the present one (a solution that has decayed from far larger values, or come back
// from beyond 1E20, needs its own digits). Own: the value's own size, so that a solution that passes
// through tiny values and grows again (e^(100 sin x)) keeps its digits; where it is small only by
// cancellation (a zero passage) the refinement cannot reach that.
Extended RowTolerance(Extended size, Extended scale, Extended relative, RowSize mode) {
  switch (mode) {
    case RowSize::Own: return relative * std::max(size, kTinySize);
    case RowSize::Capped: return relative * std::max<Extended>({size, std::min(scale, 10 * size), 0.1L});
    case RowSize::Whole: break;
  }
  return relative * std::max<Extended>({size, scale, 0.1L});
}

// Whether two results agree to the row tolerance (their difference times `factor`, which is below 1
// where the difference is known to overestimate the error of v).
bool SameShownDigits(int n, const State& u, const State& v, const RowContext& rc, RowSize mode, Extended factor) {
  for (int m = 0; m < n; ++m) {
    const Extended size = std::max(std::fabs(u[m]), std::fabs(v[m]));
    if (!(std::fabs(u[m] - v[m]) * factor <= RowTolerance(size, rc.scale[m], 2e-13L, mode))) return false;
  }
  return true;
}
bool SameShownDigits(int n, const State& u, const State& v, const RowContext& rc, Extended factor = 1) {
  return SameShownDigits(n, u, v, rc, rc.size, factor);
}

// How the differences of one component's refinements have gone (see SettlesOwn).
struct Refinement {
  Extended before = 0;  // the last difference
  int run = 0;          // refinements in a row whose difference shrank as the method's do
  bool converged = false;
};

// The size below which a component's value is small by cancellation (a zero passage), not by decay: from
// the largest size its steps met, decay brings it down by e^(−contraction) at most, where contraction
// bounds the slope's change with the solution (|J| row sums) added over the row. Such a value keeps no
// digits of its own; it is measured against this size instead (twice the exponent and half the size for margin).
Extended DecayFloor(Extended largest, Extended contraction) {
  return 0.5L * largest * std::exp(-2 * std::min<Extended>(contraction, 6000));
}

// Whether refined results u (coarser) and v, after `steps` steps, settle a row measured against their own
// sizes (at least `floor`, see DecayFloor). A component whose differences have shrunk as the method's do
// (by 8 to 32 twice in a row) and then stop shrinking (by 2) within the rounding of the largest values its
// steps met, or that reaches the last refinement, cannot be taken further (a zero passage): it settles
// where it meets the capped tolerance.
bool SettlesOwn(int n, const State& u, const State& v, RowContext& rc, const State& largest, const State& floor,
                int steps, std::array<Refinement, kMaxDEOrder>& refinement, bool last) {
  constexpr Extended kRounding = 1.1E-19L;
  bool settled = true;
  for (int m = 0; m < n; ++m) {
    Refinement& r = refinement[size_t(m)];
    const Extended d = std::fabs(u[m] - v[m]);
    const Extended size = std::max(std::fabs(u[m]), std::fabs(v[m]));
    const bool stalled = last || (r.converged && d > r.before / 2 && d <= 64 * kRounding * steps * largest[m]);
    const Extended own = RowTolerance(std::max(size, floor[m]), rc.scale[m], 2e-13L, RowSize::Own);
    const Extended capped = RowTolerance(size, rc.scale[m], 2e-13L, RowSize::Capped);
    rc.certified[m] = d <= own ? own : capped;
    if (!(d <= own) && !(stalled && d <= capped)) settled = false;
    r.run = d * 8 <= r.before && d * 32 >= r.before ? r.run + 1 : 0;
    if (r.run >= 2) r.converged = true;
    r.before = d;
  }
  return settled;
}

Extended LargestDifference(int n, const State& u, const State& v) {
  Extended d = 0;
  for (int m = 0; m < n; ++m) d = std::max<Extended>(d, std::fabs(u[m] - v[m]));
  return d;
}

// ---- Stiff rows: the linearly implicit Euler method, extrapolated ----------------------------------

using Matrix = std::array<std::array<Extended, kMaxDEOrder>, kMaxDEOrder>;
using Pivots = std::array<int, kMaxDEOrder>;

// LU factors of a (partial pivoting) in place; false when it is singular.
bool Factor(int n, Matrix& a, Pivots& pivot) {
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    if (!(a[p][k] != 0) || !Finite(a[p][k])) return false;
    pivot[k] = p;
    std::swap(a[k], a[p]);
    for (int i = k + 1; i < n; ++i) {
      a[i][k] /= a[k][k];
      for (int j = k + 1; j < n; ++j) a[i][j] -= a[i][k] * a[k][j];
    }
  }
  return true;
}

void SolveFactored(int n, const Matrix& a, const Pivots& pivot, State& b) {
  for (int k = 0; k < n; ++k) {
    std::swap(b[k], b[pivot[k]]);
    for (int i = k + 1; i < n; ++i) b[i] -= a[i][k] * b[k];
  }
  for (int i = n - 1; i >= 0; --i) {
    for (int j = i + 1; j < n; ++j) b[i] -= a[i][j] * b[j];
    b[i] /= a[i][i];
  }
}

// The Jacobian of the right-hand side at (x, z) by central differences (columns 0 … n−1: the
// components; jx: x), by a one-sided one where the other side has no value; a column with no value on
// either side stays 0 (the method then only damps less).
template <typename Deriv>
void Jacobian(int n, Extended x, const State& z, const State& f0, const Deriv& deriv, Matrix& J, State& jx) {
  auto at = [&](int j, Extended d, State& f, Extended& step) {
    const bool isX = j == n;
    State t = z;
    Extended xt = x;
    Extended& moved = isX ? xt : t[j];
    const Extended base = moved;
    moved = base + d;
    step = moved - base;
    if (step == 0 || deriv(xt, t, f) != SlopeStatus::Ok) return false;
    for (int i = 0; i < n; ++i)
      if (!Finite(f[i])) return false;
    return true;
  };
  for (int j = 0; j <= n; ++j) {
    const Extended d = 5e-7L * std::max<Extended>(std::fabs(j == n ? x : z[j]), 1);
    State up{}, down{}, column{};
    Extended su = 0, sd = 0;
    const bool okUp = at(j, d, up, su), okDown = at(j, -d, down, sd);
    for (int i = 0; i < n; ++i) {
      if (okUp && okDown) column[i] = (up[i] - down[i]) / (su - sd);
      else if (okUp) column[i] = (up[i] - f0[i]) / su;
      else if (okDown) column[i] = (down[i] - f0[i]) / sd;
      if (!Finite(column[i])) column[i] = 0;
      (j == n ? jx[i] : J[i][j]) = column[i];
    }
  }
}

Extended RowSum(int n, const Matrix& J, int i) {
  Extended sum = 0;
  for (int j = 0; j < n; ++j) sum += std::fabs(J[i][j]);
  return sum;
}

Extended RowSumNorm(int n, const Matrix& J) {
  Extended norm = 0;
  for (int i = 0; i < n; ++i) norm = std::max(norm, RowSum(n, J, i));
  return norm;
}

// The |J| row sums of the right-hand side at (x, z), one per component; infinite where it has no value.
template <typename Deriv>
State RowSumsAt(int n, Extended x, const State& z, const Deriv& deriv) {
  State sums{};
  State f0{}, jx{};
  Matrix J{};
  if (deriv(x, z, f0) != SlopeStatus::Ok) {
    sums.fill(INFINITY);
    return sums;
  }
  Jacobian(n, x, z, f0, deriv, J, jx);
  for (int m = 0; m < n; ++m) sums[m] = RowSum(n, J, m);
  return sums;
}

// The eigenvalues (re, im) of the n×n matrix a (a is overwritten): Hessenberg form by elimination,
// then shifted QR steps; false when they do not converge.
bool Eigenvalues(int n, Matrix a, State& re, State& im) {
  // 1-based indices keep the classical formulation readable.
  std::array<std::array<Extended, kMaxDEOrder + 1>, kMaxDEOrder + 1> h{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) h[i + 1][j + 1] = a[i][j];
  for (int m = 2; m < n; ++m) {
    Extended x = 0;
    int i = m;
    for (int j = m; j <= n; ++j)
      if (std::fabs(h[j][m - 1]) > std::fabs(x)) {
        x = h[j][m - 1];
        i = j;
      }
    if (i != m) {
      for (int j = m - 1; j <= n; ++j) std::swap(h[i][j], h[m][j]);
      for (int j = 1; j <= n; ++j) std::swap(h[j][i], h[j][m]);
    }
    if (x != 0) {
      for (i = m + 1; i <= n; ++i) {
        Extended y = h[i][m - 1];
        if (y == 0) continue;
        y /= x;
        h[i][m - 1] = y;
        for (int j = m; j <= n; ++j) h[i][j] -= y * h[m][j];
        for (int j = 1; j <= n; ++j) h[j][m] += y * h[j][i];
      }
    }
  }
  for (int i = 3; i <= n; ++i)
    for (int j = 1; j < i - 1; ++j) h[i][j] = 0;
  Extended anorm = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = std::max(i - 1, 1); j <= n; ++j) anorm += std::fabs(h[i][j]);
  auto sign = [](Extended a, Extended b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); };
  int nn = n;
  Extended t = 0;
  while (nn >= 1) {
    int its = 0, l = 1;
    do {
      for (l = nn; l >= 2; --l) {
        Extended s = std::fabs(h[l - 1][l - 1]) + std::fabs(h[l][l]);
        if (s == 0) s = anorm;
        if (std::fabs(h[l][l - 1]) + s == s) {
          h[l][l - 1] = 0;
          break;
        }
      }
      if (l < 1) l = 1;
      Extended x = h[nn][nn];
      if (l == nn) {
        re[nn - 1] = x + t;
        im[nn - 1] = 0;
        --nn;
      } else {
        Extended y = h[nn - 1][nn - 1];
        Extended w = h[nn][nn - 1] * h[nn - 1][nn];
        if (l == nn - 1) {
          const Extended p = (y - x) / 2, q = p * p + w;
          Extended z = std::sqrt(std::fabs(q));
          x += t;
          if (q >= 0) {
            z = p + sign(z, p);
            re[nn - 2] = re[nn - 1] = x + z;
            if (z != 0) re[nn - 1] = x - w / z;
            im[nn - 2] = im[nn - 1] = 0;
          } else {
            re[nn - 2] = re[nn - 1] = x + p;
            im[nn - 2] = -z;
            im[nn - 1] = z;
          }
          nn -= 2;
        } else {
          if (its == 60) return false;
          if (its == 10 || its == 20 || its == 40) {
            t += x;
            for (int i = 1; i <= nn; ++i) h[i][i] -= x;
            const Extended s = std::fabs(h[nn][nn - 1]) + std::fabs(h[nn - 1][nn - 2]);
            y = x = 0.75L * s;
            w = -0.4375L * s * s;
          }
          ++its;
          int m = nn - 2;
          Extended p = 0, q = 0, r = 0, z = 0;
          for (; m >= l; --m) {
            z = h[m][m];
            r = x - z;
            Extended s = y - z;
            p = (r * s - w) / h[m + 1][m] + h[m][m + 1];
            q = h[m + 1][m + 1] - z - r - s;
            r = h[m + 2][m + 1];
            s = std::fabs(p) + std::fabs(q) + std::fabs(r);
            p /= s;
            q /= s;
            r /= s;
            if (m == l) break;
            const Extended u = std::fabs(h[m][m - 1]) * (std::fabs(q) + std::fabs(r));
            const Extended v = std::fabs(p) * (std::fabs(h[m - 1][m - 1]) + std::fabs(z) + std::fabs(h[m + 1][m + 1]));
            if (u + v == v) break;
          }
          for (int i = m + 2; i <= nn; ++i) {
            h[i][i - 2] = 0;
            if (i != m + 2) h[i][i - 3] = 0;
          }
          for (int k = m; k <= nn - 1; ++k) {
            if (k != m) {
              p = h[k][k - 1];
              q = h[k + 1][k - 1];
              r = k != nn - 1 ? h[k + 2][k - 1] : 0;
              if ((x = std::fabs(p) + std::fabs(q) + std::fabs(r)) != 0) {
                p /= x;
                q /= x;
                r /= x;
              }
            }
            const Extended s = sign(std::sqrt(p * p + q * q + r * r), p);
            if (s == 0) continue;
            if (k == m) {
              if (l != m) h[k][k - 1] = -h[k][k - 1];
            } else {
              h[k][k - 1] = -s * x;
            }
            p += s;
            x = p / s;
            y = q / s;
            z = r / s;
            q /= p;
            r /= p;
            for (int j = k; j <= nn; ++j) {
              p = h[k][j] + q * h[k + 1][j];
              if (k != nn - 1) {
                p += r * h[k + 2][j];
                h[k + 2][j] -= p * z;
              }
              h[k + 1][j] -= p * y;
              h[k][j] -= p * x;
            }
            const int mmin = std::min(nn, k + 3);
            for (int i = l; i <= mmin; ++i) {
              p = x * h[i][k] + y * h[i][k + 1];
              if (k != nn - 1) {
                p += z * h[i][k + 2];
                h[i][k + 2] -= p * r;
              }
              h[i][k + 1] -= p * q;
              h[i][k] -= p;
            }
          }
        }
      }
    } while (l < nn - 1);
  }
  for (int i = 0; i < n; ++i)
    if (!Finite(re[i]) || !Finite(im[i])) return false;
  return true;
}

// Whether the slope f is of the size J·z: the solution itself oscillates or decays at the rate of J (not
// a solution near its slow course, whose fast parts the implicit steps rightly damp).
bool MovesWithItsStiffness(int n, const State& z, const State& f, const Matrix& J) {
  Extended slope = 0, fast = 0;
  for (int i = 0; i < n; ++i) {
    Extended jz = 0;
    for (int k = 0; k < n; ++k) jz += J[i][k] * z[k];
    slope = std::max<Extended>(slope, std::fabs(f[i]));
    fast = std::max<Extended>(fast, std::fabs(jz));
  }
  return slope >= 0.1L * fast;
}

// The largest |λ| of the eigenvalues of J; the row-sum norm where they do not converge.
Extended SpectralRadius(int n, const Matrix& J) {
  State re{}, im{};
  if (!Eigenvalues(n, J, re, im)) return RowSumNorm(n, J);
  Extended radius = 0;
  for (int i = 0; i < n; ++i) radius = std::max(radius, std::hypot(re[i], im[i]));
  return radius;
}

// Whether every eigenvalue λ of J beyond the explicit steps' reach (H·|λ| above kExplicitStiffness) is a
// decay that takes a solution of size `size` below kTinySize within H (y' = -10000·y over 10 from 1): the
// explicit steps follow it there in some thousands of steps and hand the rest to the implicit ones.
bool DecaysToTinyWithin(int n, const Matrix& J, Extended H, Extended size) {
  State re{}, im{};
  if (!(size > kTinySize) || !Eigenvalues(n, J, re, im)) return false;
  const Extended exponent = std::log(size / kTinySize);
  for (int i = 0; i < n; ++i) {
    if (!(H * std::hypot(re[i], im[i]) > kExplicitStiffness)) continue;
    if (!(re[i] < 0) || std::fabs(im[i]) > -re[i] || !(-re[i] * H > 1.5L * exponent)) return false;
  }
  return true;
}

// The linearly implicit steps damp what they do not resolve. That is right for a component that decays
// within the step anyway, wrong for one that grows or oscillates: they would show a growing solution
// decaying, an undamped oscillation dying out. The longest step (at most h) that resolves every
// eigenvalue λ of J of the second kind: Re(hλ) ≤ 0.5 and |Im(hλ)| ≤ 4 unless Re(hλ) ≤ −40.
Extended FittingStiffStep(int n, const Matrix& J, Extended h) {
  State re{}, im{};
  if (!Eigenvalues(n, J, re, im)) {
    const Extended norm = RowSumNorm(n, J);
    return norm > 0 ? std::min(h, 0.5L / norm) : h;
  }
  Extended fit = h;
  // A shorter step for one eigenvalue may bring another one's decay within the step below the mark.
  for (int pass = 0; pass <= n; ++pass) {
    const Extended before = fit;
    for (int i = 0; i < n; ++i) {
      if (re[i] * fit > 0.5L) fit = 0.5L / re[i];
      if (std::fabs(im[i]) * fit > 4 && re[i] * fit > -40) fit = 4 / std::fabs(im[i]);
    }
    if (fit == before) break;
  }
  return fit;
}

// The sub-step counts of the extrapolation (damped enough for stiff components).
constexpr int kSequence[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
// The sub-step counts of the explicit extrapolation (the midpoint rule's errors go in powers of h²).
constexpr int kExplicitSequence[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
constexpr int kColumns = 10;
// How much the explicit extrapolation's column j enlarges the rounding of its sub-steps (the sum of the
// absolute weights of its results): far above 1 in the last columns.
constexpr Extended kExplicitAmplification[] = {1, 1.67L, 3.13L, 6.21L, 12.7L, 26.4L, 55.8L, 119, 256, 553};
constexpr int kMaxStiffSteps = 200000;
// Beyond this size a solution is near the end of the number range: its integration stops.
constexpr Extended kNumberRange = 1E4000L;

enum class StiffEnd { Reached, Failed, OutOfRange, CollapsedGrowing, Collapsed, Budget, Unresolved, Stopped };

// Integrates z from x over H with adaptive extrapolated steps whose error estimate stays below
// RowTolerance(…, tol). `step` is the step to begin with and, afterwards, the one to go on with.
// `largest` receives the largest sizes the steps met, `contraction` the |J| row sums times the steps,
// added (see DecayFloor), `rounding` the rounding the explicit steps carried. `explicitSteps`: the
// extrapolated midpoint rule (Gragg, Bulirsch, Stoer) instead of the linearly implicit Euler steps, for a
// row that is not stiff: its errors go in powers of h², so it takes an oscillation or a quadrature in far
// longer steps, and it needs no linear systems.
template <typename Deriv>
StiffEnd StiffRow(int n, Extended x0, Extended H, State& z, const Deriv& deriv, Extended tol, const RowContext& rc,
                  Extended& step, Extended& failedAt, SlopeStatus& failure, int maxSteps, State& largest,
                  State& contraction, State& rounding, bool explicitSteps = false) {
  const int* sequence = explicitSteps ? kExplicitSequence : kSequence;
  const bool startedExplicit = explicitSteps;
  for (int m = 0; m < n; ++m) {
    rounding[m] = 0;
    largest[m] = std::fabs(z[m]);
    contraction[m] = 0;
  }
  const Extended end = x0 + H;
  const Extended hMin = 1e-17L * std::max({std::fabs(x0), std::fabs(end), H});
  Extended startSize = 0;
  for (int m = 0; m < n; ++m) startSize = std::max<Extended>(startSize, std::fabs(z[m]));
  Extended x = x0;
  Extended h = step > 0 ? std::min(step, H) : H;
  Matrix J{}, A{};
  Pivots pivot{};
  State jx{}, f0{};
  // The last two rows of the extrapolation tableau; swapping the pointers spares copying the rows.
  std::array<State, kColumns> rowA{}, rowB{};
  std::array<State, kColumns>*previousRow = &rowA, *currentRow = &rowB;
  for (int steps = 0; x < end; ++steps) {
    if (steps >= maxSteps) {
      failedAt = x;
      return StiffEnd::Budget;
    }
    if (!rc.Poll(x)) return StiffEnd::Stopped;
    SlopeStatus s = deriv(x, z, f0);
    for (int m = 0; s == SlopeStatus::Ok && m < n; ++m)
      if (!Finite(f0[m])) s = SlopeStatus::Overflow;
    if (s != SlopeStatus::Ok) {
      failedAt = x;
      failure = s;
      return StiffEnd::Failed;
    }
    Jacobian(n, x, z, f0, deriv, J, jx);
    // Below the sizes that keep digits of their own, a stiff decay (y' = -10000·y from 1) has nothing
    // left for the explicit steps to follow: the implicit steps take the rest of the row in a few steps.
    if (explicitSteps) {
      bool tiny = true;
      for (int m = 0; m < n && tiny; ++m) tiny = std::fabs(z[m]) < kTinySize;
      if (tiny) {
        explicitSteps = false;
        sequence = kSequence;
      }
    }
    if (!explicitSteps) h = std::min(h, FittingStiffStep(n, J, h));
    if (h < hMin) {
      failedAt = x;
      return StiffEnd::Unresolved;
    }
    const bool last = h >= end - x;
    const Extended hx = last ? end - x : h;
    // The slope's terms (times the step): where they cancel, the slope is only as exact as their rounding.
    State slopeTerms{};
    for (int m = 0; explicitSteps && m < n; ++m) {
      slopeTerms[m] = std::fabs(f0[m]) + std::fabs(jx[m] * x);
      for (int k = 0; k < n; ++k) slopeTerms[m] += std::fabs(J[m][k] * z[k]);
      slopeTerms[m] *= hx;
    }
    // The explicit steps keep the error per unit step: over the thousands of steps a decay to tiny values
    // takes, their errors add up to no more than some dozen steps' (their high order makes that cheap).
    const Extended stepTol = explicitSteps ? tol * std::max<Extended>(hx / H, 1.0L / 64) : tol;
    Extended err = 0;
    int used = -1;
    bool broke = false;
    // A sub-step that leaves the slope's domain (y' = SQRT(1-Y^2) near y = 1) only rejects the step; where
    // the steps shrink to nothing against it, the solution has no value beyond.
    Extended undefinedAt = Extended(__builtin_nanl(""));
    for (int j = 0; j < kColumns && used < 0 && !broke; ++j) {
      const Extended hj = hx / sequence[j];
      State y = z;
      if (explicitSteps) {
        // The midpoint rule from an Euler start, smoothed at the end.
        State before = z, at{}, slope{};
        for (int m = 0; m < n; ++m) at[m] = z[m] + hj * f0[m];
        for (int i = 1; i <= sequence[j] && !broke; ++i) {
          const Extended xi = x + hj * i;
          s = deriv(xi, at, slope);
          if (s == SlopeStatus::Undefined) undefinedAt = xi;
          broke = s != SlopeStatus::Ok;
          for (int m = 0; m < n && !broke; ++m) {
            const Extended next = before[m] + 2 * hj * slope[m];
            if (i == sequence[j]) y[m] = (before[m] + 2 * at[m] + next) / 4;
            before[m] = at[m];
            at[m] = next;
            broke = !Finite(next);
          }
        }
      } else {
        for (int i = 0; i < n; ++i)
          for (int k = 0; k < n; ++k) A[i][k] = (i == k ? 1 : 0) - hj * J[i][k];
        if (!Factor(n, A, pivot)) {
          broke = true;
          break;
        }
        for (int i = 0; i < sequence[j] && !broke; ++i) {
          State r = f0;
          if (i > 0) {
            const Extended xi = x + hj * i;
            s = deriv(xi, y, r);
            if (s == SlopeStatus::Undefined) undefinedAt = xi;
            broke = s != SlopeStatus::Ok;
          }
          for (int m = 0; m < n; ++m) r[m] = hj * r[m] + hj * hj * jx[m];
          SolveFactored(n, A, pivot, r);
          for (int m = 0; m < n; ++m) {
            y[m] += r[m];
            broke = broke || !Finite(y[m]);
          }
        }
        // The budget counts two of these sub-steps' linear systems as one more evaluation per component:
        // they take about that long, and the budget stands for time.
        if (rc.evaluations) *rc.evaluations += sequence[j] * n / 2;
      }
      if (broke) break;
      std::array<State, kColumns>& current = *currentRow;
      const std::array<State, kColumns>& previous = *previousRow;
      current[0] = y;
      for (int k = 1; k <= j; ++k) {
        const Extended q = Extended(sequence[j]) / sequence[j - k];
        const Extended ratio = explicitSteps ? q * q - 1 : q - 1;
        for (int m = 0; m < n; ++m)
          current[k][m] = current[k - 1][m] + (current[k - 1][m] - previous[k - 1][m]) / ratio;
      }
      if (j >= 1) {
        err = 0;
        for (int m = 0; m < n; ++m) {
          const Extended size = std::max(std::fabs(current[j][m]), std::fabs(z[m]));
          // A component the steps damp keeps no digits of its own (the explicit steps follow it). The
          // whole size counts only where the capped one does not settle the row: against a size the
          // solution has long left, any step passes.
          const RowSize stepSize = rc.size == RowSize::Whole                  ? RowSize::Whole
                                   : !explicitSteps && hx * J[m][m] < -10 ? RowSize::Capped
                                                                          : rc.size;
          Extended allowed = RowTolerance(size, rc.scale[m], stepTol, stepSize);
          // Not below the rounding of the sub-steps' sums and of the slope's terms, which may cancel
          // (y'' = -1000000·(y - cos x) near y = cos x).
          if (explicitSteps)
            allowed = std::max(allowed, kRoundingUnit * (32 * size + 2 * kExplicitAmplification[j] * slopeTerms[m]));
          err = std::max(err, std::fabs(current[j][m] - current[j - 1][m]) / allowed);
        }
        if (!Finite(err)) broke = true;
        else if (err <= 1) used = j;
      }
      if (used < 0) std::swap(previousRow, currentRow);
    }
    // A step may grow the solution fourfold at most: near a pole the steps shrink then instead of
    // stepping across it (where an implicit step finds a finite value).
    for (int m = 0; used >= 0 && m < n; ++m)
      if (std::fabs((*currentRow)[used][m]) > 4 * std::max<Extended>({std::fabs(z[m]), rc.scale[m], 0.1L})) used = -1;
    if (used >= 0) {
      // The rounding carried so far shrinks as the whole state does (a decay takes its errors along).
      Extended before = 0, after = 0;
      for (int m = 0; m < n; ++m) {
        before = std::max<Extended>(before, std::fabs(z[m]));
        after = std::max<Extended>(after, std::fabs((*currentRow)[used][m]));
      }
      const Extended carried = before > 0 ? std::min<Extended>(1, after / before) : 1;
      z = (*currentRow)[used];
      x = last ? end : x + hx;
      for (int m = 0; m < n; ++m) {
        largest[m] = std::max<Extended>(largest[m], std::fabs(z[m]));
        contraction[m] += hx * RowSum(n, J, m);
        // Measured on y'' = -1000000·(y - cos x): some eight times the weights' rounding of the terms.
        if (explicitSteps)
          rounding[m] = rounding[m] * carried + kRoundingUnit * (2 * std::fabs(z[m]) +
                                                                 8 * kExplicitAmplification[kColumns - 1] * slopeTerms[m]);
      }
      for (int m = 0; m < n; ++m)
        if (std::fabs(z[m]) > kNumberRange) {
          failedAt = x;
          return StiffEnd::OutOfRange;
        }
      const int order = explicitSteps ? 2 * used + 1 : used + 1;
      Extended factor = err > 0 ? 0.9L * std::pow(err, -1.0L / order) : 4;
      factor = std::clamp<Extended>(factor, 0.2L, 4);
      // Longer steps while few columns suffice, shorter ones when nearly all are needed: the steps
      // settle where about seven columns meet the tolerance.
      if (used <= 5) factor = std::max<Extended>(factor, 2);
      else if (used == 6) factor = std::max<Extended>(factor, 1.3L);
      else if (used >= kColumns - 2) factor = std::min<Extended>(factor, 0.7L);
      h = hx * factor;
      if (explicitSteps == startedExplicit && (!last || h > step)) step = h;
    } else {
      h = hx * (broke ? 0.1L : 0.3L);
    }
    if (x < end && h < hMin && used < 0 && !std::isnan(static_cast<long double>(undefinedAt))) {
      failedAt = undefinedAt;
      failure = SlopeStatus::Undefined;
      return StiffEnd::Failed;
    }
    if (x < end && h < hMin) {
      failedAt = x;
      Extended size = 0;
      for (int m = 0; m < n; ++m) size = std::max<Extended>(size, std::fabs(z[m]));
      return size > 1e6L * std::max<Extended>(startSize, 1) ? StiffEnd::CollapsedGrowing : StiffEnd::Collapsed;
    }
  }
  return StiffEnd::Reached;
}

// A row interval taken with the stiff steps at falling tolerances until two results agree to the row
// tolerance. A solution that passes 1E20, or whose steps shrink to nothing while it grows by a
// millionfold, grows without bound.
template <typename Deriv>
RowStepEnd StiffRowStep(int n, Extended x, Extended H, State& z, const Deriv& deriv, RowContext& rc,
                        Extended& failedAt, SlopeStatus& failure, int maxSteps = kMaxStiffSteps,
                        bool explicitSteps = false) {
  constexpr Extended kTolerances[] = {3e-14L, 3e-15L, 6e-16L};
  State previous{};
  Extended startSize = 1;
  for (int m = 0; m < n; ++m) startSize = std::max<Extended>(startSize, std::fabs(z[m]));
  Extended previousSize = 0, previousDifference = 0;
  // A component that decays by far more than its digits within the row keeps none of its own under the
  // implicit steps: its results are compared against the capped size (the explicit steps follow it).
  std::array<bool, kMaxDEOrder> damped{};
  if (rc.size == RowSize::Own && !explicitSteps) {
    State f0{}, jx{};
    Matrix J{};
    if (deriv(x, z, f0) == SlopeStatus::Ok) {
      Jacobian(n, x, z, f0, deriv, J, jx);
      for (int m = 0; m < n; ++m) damped[size_t(m)] = H * J[m][m] < -1000;
    }
  }
  // The decay floors of the last two levels (see DecayFloor): below the larger, a value is small by
  // cancellation.
  State floor{}, previousFloor{};
  // The rounding the explicit steps of the last two levels carried (see StiffRow): two results cannot
  // agree more closely, and their digits below it are not vouched for.
  State rounding{}, previousRounding{};
  auto same = [&](const State& u, const State& v, Extended factor) {
    for (int m = 0; m < n; ++m) {
      const RowSize mode = damped[size_t(m)] ? RowSize::Capped : rc.size;
      Extended size = std::max(std::fabs(u[m]), std::fabs(v[m]));
      if (mode == RowSize::Own) size = std::max({size, std::min(floor[m], previousFloor[m])});
      rc.certified[m] = std::max(RowTolerance(size, rc.scale[m], 2e-13L, mode), rounding[m] + previousRounding[m]);
      if (!(std::fabs(u[m] - v[m]) * factor <= rc.certified[m])) return false;
    }
    return true;
  };
  for (int level = 0; level < 3; ++level) {
    State t = z;
    Extended at = x + H;
    State largest{}, contraction{};
    Extended& step = explicitSteps ? rc.explicitStep[level] : rc.stiffStep[level];
    previousRounding = rounding;
    const StiffEnd end = StiffRow(n, x, H, t, deriv, kTolerances[level] * rc.loose, rc, step, at, failure, maxSteps,
                                  largest, contraction, rounding, explicitSteps);
    previousFloor = floor;
    for (int m = 0; m < n; ++m) floor[m] = DecayFloor(largest[m], contraction[m]);
    switch (end) {
      case StiffEnd::Stopped: return RowStepEnd::Stopped;
      case StiffEnd::Failed: failedAt = at; return RowStepEnd::Failed;
      case StiffEnd::OutOfRange: failedAt = x + H; return RowStepEnd::OutOfRange;
      case StiffEnd::Unresolved: failedAt = x + H; return RowStepEnd::Unresolved;
      case StiffEnd::CollapsedGrowing: failedAt = x + H; return RowStepEnd::Unbounded;
      case StiffEnd::Collapsed:
      case StiffEnd::Budget: failedAt = x + H; return RowStepEnd::Unsettled;
      case StiffEnd::Reached: break;
    }
    if (level > 0 && same(previous, t, 1)) {
      z = t;
      return RowStepEnd::Settled;
    }
    // Over many steps (a fast oscillation) the errors add up in proportion to the tolerance: where the
    // last difference has shrunk with it, the error of the finest result is that difference times
    // r/(1 - r), r the ratio of the last two tolerances.
    if (level == 2) {
      const Extended r = kTolerances[2] / kTolerances[1];
      const Extended last = LargestDifference(n, previous, t);
      if (last <= 2 * r * previousDifference && same(previous, t, r / (1 - r))) {
        z = t;
        return RowStepEnd::Settled;
      }
    }
    if (level > 0) previousDifference = LargestDifference(n, previous, t);
    // Results that keep growing from tolerance to tolerance, far beyond the row's start, belong to a
    // solution that grows without bound.
    Extended size = 0;
    for (int m = 0; m < n; ++m) size = std::max<Extended>(size, std::fabs(t[m]));
    if (level > 0 && size > 1e6L * startSize && size > previousSize * 1.01L) {
      failedAt = x + H;
      return RowStepEnd::Unbounded;
    }
    previousSize = size;
    previous = t;
  }
  failedAt = x + H;
  return RowStepEnd::Unsettled;
}

// Advances z from x over one row interval H. Where the right-hand side has no finite value at the row's
// start, the integration cannot begin. Where the classical steps would need more steps than they are
// refined to merely to stay stable (a stiff equation), the stiff steps take the row. Otherwise the
// method's `base` steps, then twice as many, and so on, until two results agree to the row tolerance;
// a row they do not settle (their steps explode, or the solution grows) goes to the stiff steps, which
// tell a solution that grows without bound from a method that does.
template <typename Deriv>
RowStepEnd RowStep(int n, Extended x, Extended H, int base, State& z, const Deriv& deriv, RowContext& rc,
                   Extended& failedAt, SlopeStatus& failure) {
  State f0{};
  SlopeStatus s = deriv(x, z, f0);
  for (int m = 0; s == SlopeStatus::Ok && m < n; ++m)
    if (!Finite(f0[m])) s = SlopeStatus::Overflow;
  if (s != SlopeStatus::Ok) {
    failedAt = x;
    failure = SlopeStatus::Undefined;
    return RowStepEnd::Failed;
  }
  bool stiffTried = false, extrapolationTried = false;
  // What the extrapolated steps said of a row the classical ones then did not settle either.
  RowStepEnd verdict = RowStepEnd::Unsettled;
  Extended verdictAt = x + H;
  SlopeStatus verdictFailure = SlopeStatus::Ok;
  // The row sums of J at the row's start, for the decay floors of the refinements (see DecayFloor).
  State startSums{};
  if (H > 0) {
    Matrix J{};
    State jx{};
    Jacobian(n, x, z, f0, deriv, J, jx);
    for (int m = 0; m < n; ++m) startSums[m] = RowSum(n, J, m);
    if (H * RowSumNorm(n, J) > kClassicalStepLimit) {
      // The norm overestimates an oscillation's frequency (y'' = -1000000·y), and where the solution
      // decays within the row to values that keep their digits (e^(3000(cos x - 1))), the implicit steps
      // must follow it as closely as explicit ones: where the eigenvalues allow that in some thousands
      // of steps, the explicit extrapolation takes the row first.
      // An undamped fast oscillation (y'' = -1000000·(y - cos x)) the implicit steps must resolve too.
      const Extended radius = SpectralRadius(n, J);
      Extended size = 0;
      for (int m = 0; m < n; ++m) size = std::max<Extended>(size, std::fabs(z[m]));
      const bool toTiny = MovesWithItsStiffness(n, z, f0, J) && DecaysToTinyWithin(n, J, H, size);
      if ((!(H * radius > kExplicitStiffness) &&
           (MovesWithItsStiffness(n, z, f0, J) || FittingStiffStep(n, J, H) * radius <= 8)) ||
          toTiny) {
        State t = z;
        const RowStepEnd end = StiffRowStep(n, x, H, t, deriv, rc, failedAt, failure,
                                            toTiny ? kExtrapolatedToTinySteps : kExtrapolatedSteps, true);
        if (end == RowStepEnd::Stopped) return end;
        if (end == RowStepEnd::Settled) {
          z = t;
          return end;
        }
      }
      // What the stiff steps do not settle, the classical ones still try.
      const RowStepEnd end = StiffRowStep(n, x, H, z, deriv, rc, failedAt, failure);
      if (end != RowStepEnd::Unsettled) return end;
      stiffTried = true;
    }
  }
  bool stopped = false;
  State previous = z;
  s = Steps(n, x, H, base, previous, deriv, failedAt, rc, stopped);
  if (stopped) return RowStepEnd::Stopped;
  // A stage beyond the slope's domain (an overshoot near its edge) is refined like one that overflows;
  // where the refinements keep meeting it, the stiff steps find where the solution ends.
  bool undefined = s == SlopeStatus::Undefined;
  Extended undefinedAt = failedAt;
  bool previousFinite = s == SlopeStatus::Ok;
  std::array<Refinement, kMaxDEOrder> refinement{};
  State largest{};
  for (int steps = 2 * base; steps < 2 * kMaxRowSteps; steps *= 2) {
    State fine = z;
    Extended resolution = 0;
    s = Steps(n, x, H, steps, fine, deriv, failedAt, rc, stopped, &largest, &resolution);
    if (stopped) return RowStepEnd::Stopped;
    undefined = s == SlopeStatus::Undefined;
    if (undefined) undefinedAt = failedAt;
    const bool fineFinite = s == SlopeStatus::Ok;
    const bool last = 2 * steps >= 2 * kMaxRowSteps;
    bool settles = false;
    if (rc.size == RowSize::Own) {
      // The slope's change with the solution along the row: at both ends and as the stages showed it;
      // needed only where a value does not settle against its own size.
      State floor{};
      bool ownSettles = true;
      for (int m = 0; m < n; ++m)
        ownSettles = ownSettles && std::fabs(previous[m] - fine[m]) <=
                                       RowTolerance(std::max(std::fabs(previous[m]), std::fabs(fine[m])),
                                                    rc.scale[m], 2e-13L, RowSize::Own);
      const State endSums = fineFinite && !ownSettles ? RowSumsAt(n, x + H, fine, deriv) : State{};
      for (int m = 0; m < n && !ownSettles; ++m) {
        const Extended contraction =
            fineFinite ? std::max({H * startSums[m], H * endSums[m], resolution * steps}) : Extended(INFINITY);
        floor[m] = DecayFloor(largest[m], contraction);
      }
      settles = SettlesOwn(n, previous, fine, rc, largest, floor, steps, refinement, last);
    } else {
      settles = SameShownDigits(n, previous, fine, rc);
      for (int m = 0; m < n; ++m)
        rc.certified[m] =
            RowTolerance(std::max(std::fabs(previous[m]), std::fabs(fine[m])), rc.scale[m], 2e-13L, rc.size);
    }
    // Steps that do not follow the solution may agree however far both are from it (values that have
    // passed through tiny ones and grow again).
    if (fineFinite && previousFinite && settles && resolution <= 1) {
      z = fine;
      rc.extrapolatedLast = false;
      return RowStepEnd::Settled;
    }
    // Steps that overflow twice in a row after finite ones explode: the stiff steps decide at once.
    if (!fineFinite && !previousFinite && steps >= 8 * base) break;
    // A row that needs many classical steps (a long row, digits of tiny values) the extrapolated steps
    // take with far fewer evaluations; what they do not settle the classical steps go on with.
    if (steps == (rc.extrapolatedLast ? 2 : kExtrapolatedFrom) * base && !stiffTried && fineFinite) {
      extrapolationTried = true;
      State t = z;
      // The explicit extrapolation first (a row that is not stiff); what it does not settle, the
      // linearly implicit one decides.
      RowStepEnd end = StiffRowStep(n, x, H, t, deriv, rc, failedAt, failure, kExtrapolatedSteps, true);
      if (end != RowStepEnd::Settled && end != RowStepEnd::Stopped) {
        t = z;
        end = StiffRowStep(n, x, H, t, deriv, rc, failedAt, failure, kExtrapolatedSteps);
      }
      if (end == RowStepEnd::Stopped) return end;
      rc.extrapolatedLast = end == RowStepEnd::Settled;
      if (end == RowStepEnd::Settled) {
        z = t;
        return end;
      }
      verdict = end;
      verdictAt = failedAt;
      verdictFailure = failure;
    }
    previous = fine;
    previousFinite = fineFinite;
  }
  if ((stiffTried || !(H > 0)) && undefined) {
    failedAt = undefinedAt;
    failure = SlopeStatus::Undefined;
    return RowStepEnd::Failed;
  }
  if (stiffTried || !(H > 0) || (extrapolationTried && verdict != RowStepEnd::Unsettled)) {
    failedAt = verdictAt;
    failure = verdictFailure;
    return verdict;
  }
  return StiffRowStep(n, x, H, z, deriv, rc, failedAt, failure);
}

// Whether the states of two independent integrations agree to a quarter of the last digit their rows
// show (12 significant digits, at most 5 decimals); beyond ±1E20 a row shows no digits.
bool AgreeInShownDigits(int n, const State& z, const State& w) {
  for (int m = 0; m < n; ++m) {
    if ((z[m] > 1E20L && w[m] > 1E20L) || (z[m] < -1E20L && w[m] < -1E20L)) continue;
    const Extended size = std::max(std::fabs(z[m]), std::fabs(w[m]));
    int integerDigits = 1;
    for (Extended p = 10; integerDigits < 13 && size >= p; p *= 10) ++integerDigits;
    const Extended unit = integerDigits >= 13 ? size * 1e-11L : std::pow(10.0L, -std::clamp(12 - integerDigits, 0, 5));
    if (!(std::fabs(z[m] - w[m]) <= unit / 4)) return false;
  }
  return true;
}

// Every row is taken twice: with the method's steps and with a second, independent sequence of
// steps (three times the base count, twice the stiff steps' tolerance). Errors a row's own refinement
// does not see (a solution that has been tiny and grows by many powers of ten, one that has been huge)
// show as a difference of the two in the shown digits: the row is then not certain.
struct CheckedRows {
  RowContext main, check;
  State w{};  // the check integration's state
  long long evaluations = 0;
  bool exhausted = false;
  CheckedRows(const DEPoll* poll, int n, const State& z) {
    main.poll = check.poll = poll;
    main.evaluations = check.evaluations = &evaluations;
    main.exhausted = check.exhausted = &exhausted;
    check.loose = 2;
    w = z;
    main.Grow(n, z);
    check.Grow(n, w);
  }
  template <typename Deriv>
  RowStepEnd Advance(int n, Extended x, Extended H, int base, State& z, const Deriv& f, Extended& failedAt,
                     SlopeStatus& failure) {
    auto deriv = [&](Extended xs, const State& zs, State& dz) {
      ++evaluations;
      return f(xs, zs, dz);
    };
    const RowStepEnd end = Both(n, x, H, base, z, deriv, failedAt, failure);
    if (end == RowStepEnd::Stopped && exhausted) {
      failedAt = x + H;
      return RowStepEnd::TooMany;
    }
    return end;
  }
  template <typename Deriv>
  RowStepEnd Both(int n, Extended x, Extended H, int base, State& z, const Deriv& deriv, Extended& failedAt,
                  SlopeStatus& failure) {
    // A row its own sizes do not settle is taken with the capped size, then (an oscillation's zero
    // passage) with the whole size: the comparison of the two integrations then tells whether its digits hold.
    auto take = [&](State& s, RowContext& rc, int steps) {
      const State start = s;
      RowStepEnd e = RowStepEnd::Unsettled;
      for (const RowSize size : {RowSize::Own, RowSize::Capped, RowSize::Whole}) {
        s = start;
        rc.size = size;
        e = RowStep(n, x, H, steps, s, deriv, rc, failedAt, failure);
        // Measured against a size they do not reach, tiny values keep no digits: one that grows
        // again later would show wrong ones.
        if (e == RowStepEnd::Settled && size != RowSize::Own)
          for (int m = 0; m < n; ++m) {
            const Extended reached = std::max(std::fabs(start[m]), std::fabs(s[m]));
            if (reached > 0 && reached < kTinyRow) {
              e = RowStepEnd::Unsettled;
              failedAt = x + H;
            }
          }
        if (e != RowStepEnd::Unsettled) break;
      }
      return e;
    };
    RowStepEnd end = take(z, main, base);
    if (end != RowStepEnd::Settled) return end;
    end = take(w, check, 3 * base);
    if (end != RowStepEnd::Settled) return end;
    if (!AgreeInShownDigits(n, z, w)) {
      failedAt = x + H;
      return RowStepEnd::Unsettled;
    }
    main.Grow(n, z);
    check.Grow(n, w);
    return RowStepEnd::Settled;
  }
};

thread_local std::span<const Extended> RowCheck;

// Hands a row to the sink with its second integration's state readable through DERowCheck. Where the
// two agree more closely than the rows were refined to (both integrate the same rounding of the
// right-hand side), the check shows the refinement's error instead: no digit below it reads as certain.
bool DeliverRow(const DERowSink& sink, Extended x, std::span<const Extended> z, const CheckedRows& rows) {
  State check = rows.w;
  for (size_t m = 0; m < z.size(); ++m) {
    const Extended bound = std::max(rows.main.certified[m], rows.check.certified[m]);
    if (std::fabs(check[m] - z[m]) < bound) check[m] = z[m] + (check[m] < z[m] ? -bound : bound);
  }
  RowCheck = std::span<const Extended>(check.data(), z.size());
  const bool more = sink(x, z);
  RowCheck = {};
  return more;
}

DEOutcome OutcomeOf(RowStepEnd end, SlopeStatus failure) {
  switch (end) {
    case RowStepEnd::Unbounded: return DEOutcome::Unbounded;
    case RowStepEnd::Unsettled: return DEOutcome::Unsettled;
    case RowStepEnd::OutOfRange: return DEOutcome::OutOfRange;
    case RowStepEnd::Unresolved: return DEOutcome::Unresolved;
    case RowStepEnd::TooMany: return DEOutcome::TooMany;
    case RowStepEnd::Failed: return OutcomeOf(failure);
    case RowStepEnd::Stopped: return DEOutcome::Stopped;
    case RowStepEnd::Settled: break;
  }
  return DEOutcome::Done;
}

// N rows at x = a + i(b - a)/(N - 1) with M steps between two rows.
template <typename Deriv>
DEResult RowsWithSubSteps(int n, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                          const Deriv& deriv, const DERowSink& sink, const DEPoll& poll) {
  DEResult result;
  if (n < 1 || n > kMaxDEOrder || M < 1 || N < 1 || N > kMaxDEPoints || static_cast<int>(z0.size()) < n) {
    result.outcome = DEOutcome::Refused;
    return result;
  }
  State z{};
  for (int m = 0; m < n; ++m) z[m] = z0[m];
  CheckedRows rows(&poll, n, z);
  const Extended interval = N > 1 ? (b - a) / (N - 1) : 0;
  for (int i = 0; i < N; ++i) {
    const Extended rowX = a + i * interval;
    if (!DeliverRow(sink, rowX, std::span<const Extended>(z.data(), n), rows)) {
      result.outcome = DEOutcome::Stopped;
      return result;
    }
    ++result.rows;
    if (i == N - 1) break;
    SlopeStatus failure = SlopeStatus::Ok;
    const RowStepEnd end = rows.Advance(n, rowX, interval, M, z, deriv, result.at, failure);
    if (end != RowStepEnd::Settled) {
      result.outcome = OutcomeOf(end, failure);
      return result;
    }
  }
  return result;
}

}  // namespace

std::span<const Extended> DERowCheck() { return RowCheck; }

long long SetDEEvaluationBudget(long long budget) { return std::exchange(EvaluationBudget(), budget); }

DEResult RungeKuttaFirstOrder(Extended a, Extended b, int n, Extended y0, const FirstOrderSlope& f,
                              const DERowSink& sink, const DEPoll& poll) {
  DEResult result;
  if (n < 1) {
    result.outcome = DEOutcome::Refused;
    return result;
  }
  const Extended h = (b - a) / n;
  auto deriv = [&](Extended x, const State& z, State& dz) { return f(x, z[0], dz[0]); };
  State z{};
  z[0] = y0;
  CheckedRows rows(&poll, 1, z);
  Extended x = a;
  for (int i = 0; i <= n; ++i) {
    if (!DeliverRow(sink, x, std::span<const Extended>(z.data(), 1), rows)) {
      result.outcome = DEOutcome::Stopped;
      return result;
    }
    ++result.rows;
    if (i == n) break;
    SlopeStatus failure = SlopeStatus::Ok;
    const RowStepEnd end = rows.Advance(1, x, h, 1, z, deriv, result.at, failure);
    if (end != RowStepEnd::Settled) {
      result.outcome = OutcomeOf(end, failure);
      return result;
    }
    x += h;
  }
  return result;
}

DEResult RungeKuttaHigherOrder(int order, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                               const StateSlope& f, const DERowSink& sink, const DEPoll& poll) {
  auto deriv = [&](Extended x, const State& z, State& dz) {
    for (int m = 0; m + 1 < order; ++m) dz[m] = z[m + 1];
    return f(x, std::span<const Extended>(z.data(), order), dz[order - 1]);
  };
  return RowsWithSubSteps(order, M, N, z0, a, b, deriv, sink, poll);
}

DEResult RungeKuttaSystem(int n, int M, int N, std::span<const Extended> z0, Extended a, Extended b,
                          const SystemSlope& f, const DERowSink& sink, const DEPoll& poll) {
  auto deriv = [&](Extended x, const State& z, State& dz) {
    const std::span<const Extended> state(z.data(), n);
    for (int k = 0; k < n; ++k) {
      const SlopeStatus s = f(k, x, state, dz[k]);
      if (s != SlopeStatus::Ok) return s;
    }
    return SlopeStatus::Ok;
  };
  return RowsWithSubSteps(n, M, N, z0, a, b, deriv, sink, poll);
}

namespace DERowTexts {

QString Fixed(Extended v) {
  // 12 significant digits: as many of the 5 decimals as the integer digits leave.
  const Extended size = std::fabs(v);
  int integerDigits = 1;
  for (Extended p = 10; integerDigits < 13 && size >= p; p *= 10) ++integerDigits;
  int decimals = std::clamp(12 - integerDigits, 0, 5);
  QString text = FixedText(v, decimals, 12);
  // Rounding may carry into one more integer digit (9999999.999999 becomes 10000000.0000).
  if (decimals > 0 && decimals == 12 - integerDigits) {
    qsizetype digits = 0;
    for (qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0; i < text.size() && text[i].isDigit(); ++i) ++digits;
    if (digits > integerDigits) text = FixedText(v, decimals - 1, 12);
  }
  return text;
}

QString Shown(Extended v, Extended check) {
  if (std::isnan(static_cast<long double>(v)) || v > 1E20L) return QStringLiteral(" infinitely +");
  if (v < -1E20L) return QStringLiteral(" infinitely -");
  // Where the five decimals hold fewer than four significant digits (below 0.01): the digits the two
  // integrations share, where they share one (0.000123457, not 0.00012; 2.2E-13, not 0.00000).
  if (v != 0 && std::fabs(v) < 0.01L && std::isfinite(static_cast<long double>(check))) {
    const int digits = CertainDigits(v, std::fabs(v - check), 6);
    if (digits > 0) return KeepSignificantDigits(v, Fixed(v), 5, digits);
  }
  return Fixed(v);
}

namespace {
Extended CheckOf(std::span<const Extended> check, int k) {
  return k < static_cast<int>(check.size()) ? check[std::size_t(k)] : Extended(__builtin_nanl(""));
}
// The x of a row: rows 0.000001 apart keep their digits (1E-6, 0.000123, not 0.00000, 0.00012).
QString RowX(Extended x) { return KeepSignificantDigits(x, Fixed(x), 5); }
}  // namespace

QString FirstOrderRow(Extended x, Extended y, Extended yCheck) {
  return QLatin1Char(' ') + RowX(x) + QLatin1Char('\t') + Shown(y, yCheck);
}

QString SecondOrderRow(Extended x, Extended y, Extended dy, bool withDerivative, std::span<const Extended> check) {
  return QLatin1Char(' ') + RowX(x) + QLatin1Char('\t') + Shown(y, CheckOf(check, 0)) + QLatin1Char('\t') +
         (withDerivative ? Shown(dy, CheckOf(check, 1)) : QString());
}

QString SystemRow(Extended x, std::span<const Extended> y, int count, std::span<const Extended> check) {
  QString row = RowX(x);
  for (int k = 0; k < count && k < static_cast<int>(y.size()); ++k)
    row += QLatin1Char('\t') + Shown(y[k], CheckOf(check, k));
  return row;
}

QString NotDefinedLine(Extended x) { return QStringLiteral("Not defined at x = ") + TrimDecimals(RowX(x)); }

QString UnboundedLine(Extended x) {
  return QStringLiteral("The solution grows without bound before x = ") + TrimDecimals(RowX(x));
}

QString OutOfRangeLine(Extended x) {
  return QStringLiteral("The solution leaves the number range before x = ") + TrimDecimals(RowX(x));
}

QString UnresolvedLine(Extended x) {
  return QStringLiteral("The solution changes too fast for the steps before x = ") + TrimDecimals(RowX(x));
}

QString TooManyLine(Extended x) {
  return QStringLiteral("Too many steps: the calculation stops before x = ") + TrimDecimals(RowX(x));
}

QString UnsettledLine(Extended x) {
  return QStringLiteral("Not certain to the digits shown at x = ") + TrimDecimals(RowX(x));
}

QString ProgressLine(Extended x) {
  return QStringLiteral("Calculating at x = ") + TrimDecimals(RowX(x)) +
         QStringLiteral(" ... (Abort or any key stops)");
}

}  // namespace DERowTexts

}  // namespace kv
