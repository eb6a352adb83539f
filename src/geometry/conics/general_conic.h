// The conic section of the general equation of second degree A·x² + B·xy + C·y² + D·x + E·y + F = 0:
// its type by the invariants of its matrix, the turn to its principal axes, centre (or vertex),
// half-axes, eccentricities and parameter, the lines of the result list, and the curve in K that the
// graph window turns and shifts.
#pragma once

#include <QString>
#include <QStringList>

#include "core/types.h"

namespace kv {

// NoRealPoints: an ellipse-type equation that no real point satisfies (x² + y² + 1 = 0); SinglePoint: one
// that only its centre satisfies (x² + y² = 0), drawn as that point.
enum class GeneralConicType { Degenerate, Parabola, Ellipse, Circle, Hyperbola, NoRealPoints, SinglePoint };

struct GeneralConicAnalysis {
  GeneralConicType type = GeneralConicType::Degenerate;
  bool valid = false;   // false for a degenerate conic (but a single point) or one without real points: no
                        // equation, no list, no graph
  QString typeText;     // "Ellipse", "Circle", "Hyperbola", "Parabola", "Degenerate conic section", …
  QString message;      // what the window tells when it cannot go on (valid false)
  QString equation;     // the equation turned to the principal axes
  QStringList lines;    // the result list
  // The symmetric matrix: a = A, b = B/2, c = C, d = D/2, e = E/2, f = F.
  Extended a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  Extended phi = 0;  // the axis of λ1 in degrees, 0 <= φ < 180
  Extended det = 0, sigma = 0, w = 0, lambda1 = 0, lambda2 = 0;
  Extended dPrime = 0, ePrime = 0;    // the halved linear coefficients in the turned axes
  Extended centreX = 0, centreY = 0;  // centre, or the vertex of a parabola
  Extended k = 0, halfA = 0, halfB = 0, signedHalfA = 0, signedHalfB = 0;
  Extended p2 = 0, el = 0, eps = 0;
  // The graph: the x and y term in K in the principal axes, turned by `angle` degrees about the centre;
  // the terms' numbers with 5 decimals, made of the two factors.
  QStringList terms;
  Extended termFactorX = 0, termFactorY = 0;
  Extended angle = 0;
};

GeneralConicAnalysis AnalyseGeneralConic(Extended A, Extended B, Extended C, Extended D, Extended E, Extended F);

// The graph's terms of the analysed conic with the factors written with `decimals` decimals: a·COS(K) and
// b·SIN(K) for an ellipse, a/COS(K) and b·TAN(K) for a hyperbola, K and P·K² for a parabola, 0 and 0 for a
// single point.
QStringList GeneralConicTerms(const GeneralConicAnalysis& r, int decimals = 5);

}  // namespace kv
