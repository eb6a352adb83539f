#include "calculus/rounding_identity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/formula.h"
#include "core/numerics/difference_quotients.h"

namespace kv {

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
  // The scatter of g about its chords a millionth of |x| and less away: rounding whose pattern stays put
  // over the short steps of the noise estimate still changes over these.
  const auto scatter = [&](Extended x, Extended v) {
    Extended largest = 0;
    const Extended scale = std::max<Extended>(1, std::fabs(x));
    for (const Extended d : {1e-6L, 3.7e-7L, 1.3e-7L, 4.1e-8L, 1.1e-8L, 3.3e-9L}) {
      FormulaError = false;
      const Extended up = g(x + d * scale), down = g(x - d * scale);
      if (FormulaError || !std::isfinite(up) || !std::isfinite(down)) continue;
      largest = std::max(largest, std::fabs(up + down - 2 * v) / 2);
    }
    return largest;
  };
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

}  // namespace kv
