// Euler's triangle: a spherical triangle on the unit sphere solved from three of its six parts (sides
// a, b, c and the angles alpha, beta, gamma opposite them, all in degrees), with its spherical excess.
#pragma once

#include <QtGlobal>
#include <array>

namespace kv {

enum class EulerOutcome : quint8 {
  Solved,
  NoMatch,   // not three given parts of any known combination: nothing to show
  NoResult,  // the completed triangle is not a spherical triangle (message 101)
  Failure,   // an arc sine beyond ±1 or another arithmetic fault (message 104)
};

struct EulerResult {
  EulerOutcome outcome = EulerOutcome::NoMatch;
  std::array<double, 6> parts{};  // a, b, c, alpha, beta, gamma
  double excess = 0;              // alpha + beta + gamma - 180
  int row = 0;                    // the combination of given parts, 1 to 20
};

inline constexpr int kEulerA = 0, kEulerB = 1, kEulerC = 2, kEulerAlpha = 3, kEulerBeta = 4, kEulerGamma = 5;

// Parts that the given ones fix uniquely come from the cosine rules; a part found by the sine rule is
// its principal value, or its supplement when only that completes a valid triangle.
EulerResult SolveEulerTriangle(const std::array<double, 6>& parts, const std::array<bool, 6>& given);

// True when a, b, c, alpha, beta, gamma satisfy the three side cosine rules within 1e-9 and the bounds
// of a spherical triangle (every part above 0, angles below 180, side sum below 360, angle sum between
// 180 and 540).
bool IsEulerTriangle(const std::array<double, 6>& parts);

}  // namespace kv
