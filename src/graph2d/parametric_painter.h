// The painter of the graph window while parametric or polar terms are handed over: the coordinate
// system, the curves of the parametric, polar, curve-family, polar-integral and conic-section topics,
// the point that runs along a curve ("Functional process") and the composition of the layers.
#pragma once

#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

#include "core/canvas.h"
#include "core/numerics/difference_quotients.h"
#include "core/types.h"

namespace kv {

// The x terms and the y terms (in K) of a parametric curve family, entry i for curve i; written by the
// curve-family window before it opens the graph window.
extern QStringList FamilyXTerms, FamilyYTerms;
// (|ParamRangeFrom| + |ParamRangeTo|) / pi.
extern double ParamRangeInPi;

// The colours a multi-coloured curve family takes in turn.
extern const std::array<TColor, 15> CurveFamilyColours;

// The topic whose curves the painter draws, found from the open topic windows and the flags.
enum class ParametricTopic {
  Plain,         // no topic window: x = FunctionTerms[0](k), y = FunctionTerms[1](k)
  Functions,     // TForm20 "Functions in parametric and polar form"
  Family,        // TForm25 "Curve families - Functions with parameters"
  Integral,      // TForm108, the polar page of "Integrals"
  Conic,         // TForm104 or TForm185, the conic sections with midpoint formula
  GeneralConic,  // TForm105 (ConicTypeGraph): the general quadratic equation
};
ParametricTopic CurrentParametricTopic();

// The steps of one curve over a parameter range with `baseSteps` base steps: `steps` (N) grows with
// the range, and step k lies at from + unit × k(k+1) / (2N), so the samples are dense at the start and
// about 2 × range / N apart at the end. Ranges wider than the walk can cover in kMaxCurveSteps steps
// are walked in that many.
struct ParameterWalk {
  Extended from = 0;
  Extended to = 0;
  Extended steps = 0;  // N, not necessarily whole
  Extended unit = 0;   // h
};
inline constexpr Extended kMaxCurveSteps = 1000000;
ParameterWalk WalkFor(Extended from, Extended to, int baseSteps);
// A typed range end of 0 is taken as 1E-8.
double NonZeroRangeEnd(double v);

// Whether the painter joins two consecutive curve points, given in pixels of the curve box of `box`
// pixels: neither may lie more than the box's own width or height outside it, and the jump between
// them may be at most the box's width across and its height up or down. So a curve that runs off to
// infinity or through a pole is not joined across, whatever the zoom.
bool JoinCurvePoints(QPointF previous, QPointF current, QSizeF box);
// Pixel coordinates of curve points are kept within ±10000.
inline constexpr Extended kCurvePixelLimit = 10000;

// The pen of style slot `slot` ("0" to "23"; anything else is slot 0) of entry `entry` of SectionStyles:
// colour, style and width (2 when bold) of element slot + 1.
CanvasPen SlotPen(int entry, const QString& slot);

// The slope dy/dx at p of the curve x = xTerm(p), y = yTerm(p), or with `polar` of the polar curve r = xTerm(p),
// from extrapolated difference quotients (the derivative curve itself is drawn from the quotient of step
// 0.005); not defined where a term is undefined beside p, an error of NaN where the tangent is vertical
// within the quotients' error.
DerivativeEstimate CurveSlopeAt(const QString& xTerm, const QString& yTerm, bool polar, Extended p);

// A number beside the moving point: at most six decimals, those `error` leaves certain, and a small value
// keeps its significant digits.
QString MovingPointNumberText(Extended value, Extended error);

// PaintParametricGraph: draws the coordinate system, the curves and overlays of the open topic, runs
// the moving-point pass while SimulationActive is set, and composes the layers.
void PaintParametricGraph();

// How the painter learns that Escape was pressed while the running pass ran and since it last asked
// (between curves and between animation steps). By default it watches the application's key presses;
// tests replace it. Returns the poll it replaces; an empty poll restores the default.
using EscapePoll = std::function<bool()>;
EscapePoll SetEscapePoll(EscapePoll poll);

// Sets GraphSteps().PaintParametricGraph, and GraphSteps().StopPainting so that closing the window ends
// a running animation (a StopPainting hook set before is still called).
void InstallParametricPainter();

}  // namespace kv
