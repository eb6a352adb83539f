#include "calculus/rounding_identity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/formula/formula.h"
#include "core/numerics/difference_quotients.h"

namespace kv {

namespace {

// The scatter of g about its chords a millionth of |x| and less away: rounding whose pattern stays put
// over the short steps of RoundingNoise (a staircase of rounded values) still changes over these.
Extended ChordScatter(const RootFunction& g, Extended x, Extended v) {
  Extended largest = 0;
  const Extended scale = std::max<Extended>(1, std::fabs(x));
  for (const Extended d : {1e-6L, 3.7e-7L, 1.3e-7L, 4.1e-8L, 1.1e-8L, 3.3e-9L}) {
    FormulaError = false;
    const Extended up = g(x + d * scale), down = g(x - d * scale);
    if (FormulaError || !std::isfinite(up) || !std::isfinite(down)) continue;
    largest = std::max(largest, std::fabs(up + down - 2 * v) / 2);
  }
  FormulaError = false;
  return largest;
}

}  // namespace

bool WithinRoundingEverywhere(const RootFunction& g, Extended from, Extended to, Extended step) {
  if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return false;
  const long long last = static_cast<long long>(std::floor((to - from) / step + 1e-9L));
  const DifferencedFunction f = [&g](Extended x) { return g(x); };
  const auto xAt = [&](long long i) { return from + Extended(i) * step; };
  // The noise of one point alone scatters: the largest of it and its neighbours' is the measure.
  std::vector<std::optional<Extended>> noise(std::size_t(last + 1));
  const auto noiseAt = [&](long long i) {
    if (i < 0 || i > last) return Extended(0);
    std::optional<Extended>& n = noise[std::size_t(i)];
    if (!n) n = RoundingNoise(f, xAt(i));
    return *n;
  };
  const auto scatter = [&g](Extended x, Extended v) { return ChordScatter(g, x, v); };
  int defined = 0;
  bool within = true;
  for (long long i = 0; i <= last && within; ++i) {
    FormulaError = false;
    const Extended v = g(xAt(i));
    if (FormulaError || !std::isfinite(v)) continue;
    ++defined;
    if (v == 0) continue;
    // The smooth part of a true function stands far above its noise except right beside its roots.
    within = std::fabs(v) <= 16 * std::max({noiseAt(i - 1), noiseAt(i), noiseAt(i + 1)}) ||
             std::fabs(v) <= 16 * scatter(xAt(i), v);
  }
  FormulaError = false;
  return within && defined > 0;
}

bool ZeroBlurredByRounding(const RootFunction& f, Extended r, Extended step) {
  const DifferencedFunction g = [&f](Extended x) { return f(x); };
  const auto valueAt = [&f](Extended x, Extended& y) {
    FormulaError = false;
    y = f(x);
    const bool ok = !FormulaError && std::isfinite(y);
    FormulaError = false;
    return ok;
  };
  Extended y = 0;
  if (!valueAt(r, y)) return false;
  const Extended noise = std::max(RoundingNoise(g, r), ChordScatter(f, r, y));
  FormulaError = false;
  if (!(noise > 0)) return false;
  for (const Extended side : {-1.0L, 1.0L})
    if (!valueAt(r + side * step / 100, y) || std::fabs(y) > 30 * noise) return false;
  for (Extended d = step; d <= 256 * step; d *= 4) {
    Extended below = 0, above = 0;
    if (!valueAt(r - d, below) || !valueAt(r + d, above)) return false;
    if (std::fabs(below) > 30 * noise && std::fabs(above) > 30 * noise) return (below > 0) != (above > 0);
  }
  return false;
}

}  // namespace kv
