// Marks on the curves of "Functions in parametric and polar form": circles at the multiples of pi/12,
// pi/6 or pi/4 from 0 to pi labelled in units of pi, and one mark at a typed parameter value.
#pragma once

#include <QString>

#include "core/canvas.h"
#include "core/types.h"

namespace kv {

// The parameter step of the difference quotients that give the slope at the moving point.
inline constexpr Extended kDifferenceStep = 0.005L;

// Label of mark k (0 to divisions) for 12, 6 or 4 divisions of pi ("0", "π/12", "5*π/12", ..., "π");
// empty for any other pair.
QString PiMarkText(int divisions, int k);

// The label of the single mark at the typed parameter p: five decimals, as the field takes them (123.45678,
// which five significant digits padded with zeros wrote 123.46000).
QString SingleMarkText(Extended p);

// The marks of the current curve (CurveIsDerivative chooses function or derivative) on the curve
// canvas, from the controls of TForm20; does nothing while TForm20 is not open.
void DrawParameterMarks(Canvas& curveCanvas);

}  // namespace kv
