// The shares of a normal distribution above, below and between two bounds on either side of its mean, as the
// individual value analysis of the normal distribution window shows them.
#pragma once

#include <QString>

#include "core/types.h"

namespace kv {

struct NormalShares {
  Extended above = 0;    // P(X > high)
  Extended below = 0;    // P(X < low)
  Extended between = 0;  // P(low <= X <= high)
};

// The shares of N(m, s²) for low <= m <= high and s != 0, with the distances to the mean taken exactly on the
// decimals the four numbers were typed as, and each tail from the complementary error function in extended
// precision, so that a far tail keeps its digits down to the end of the extended range.
NormalShares NormalSharesOf(double low, double high, double m, double s);

// The density and the distribution function of N(mean, variance) at x, with x − mean taken exactly on the
// decimals the numbers were typed as and both values in extended precision.
struct NormalTableValue {
  Extended density = 0, distribution = 0;
};
NormalTableValue NormalTableValues(double mean, double variance, double x);

// A share or a density with five decimals (of at most `precision` significant digits), or its six significant
// digits where those would lose them; below the normal range of the extended numbers the digits it still holds.
QString NormalShareText(Extended share, int precision = 8);

}  // namespace kv
