// The guarded calculations of the demonstration painter and the values they fall back to: extended
// arithmetic does not trap, so each guard tests for zero divisors and results that are not finite.
#pragma once

#include <optional>

#include "core/types.h"

namespace kv {

enum class ConicKind { Ellipse, Hyperbola };

// The linear eccentricity of the half axes a and b: √|a² − b²| for an ellipse, √(a² + b²) for a
// hyperbola; 1 when it is not a finite number.
Extended ConicEccentricity(Extended a, Extended b, ConicKind kind);

// The row of the logarithm curve log_base(b·x) + c at x. Empty without a value: when base is 1 or
// b·x is not positive the curve has no point there; when the logarithm fails (a base that is not
// positive, a result that is not finite) FormulaError is set as well.
std::optional<Extended> LogarithmColumn(Extended base, Extended b, Extended c, Extended x);

// Sides a = |BC|, b = |AC|, c = |AB| and the angles at A, B and C in degrees.
struct TriangleValues {
  Extended a = 0, b = 0, c = 0;
  Extended alpha = 0, beta = 0, gamma = 0;
};
// The sides of the triangle A, B, C and its angles from the cross and dot products at each corner; all six 0
// when a side is 0 or a value is not finite.
TriangleValues TriangleSidesAndAngles(Extended ax, Extended ay, Extended bx, Extended by, Extended cx, Extended cy);

}  // namespace kv
