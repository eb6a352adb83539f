// Circle, straight line and point: the values the window "Circle - Straight line - Point" keeps for the
// graph window's painters, and the steps its calculation and the circle demonstration share (a quadratic
// with a zero tolerance, a straight line cut with a circle, the touch points of the tangents from a point,
// the chordale of two circles, the circle through three points) with their result texts.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"

namespace kv {

// ---- Kept values ---------------------------------------------------------------------------------------

// The window's module variables, named as its other readers know them.
namespace circle_line_point {

extern quint8 CalculationValid;  // the last calculation ended without a message
extern quint8 PointShown, LineShown, Circle2Shown;
extern Extended CircleCentreX, CircleCentreY, CircleRadius;  // the first circle
extern Extended PointPX, PointPY, PointCentreDistance;       // P and its distance from the centre
extern Extended TouchPoint1X, TouchPoint1Y, TouchPoint2X, TouchPoint2Y;
extern Extended LineX1, LineY1, LineX2, LineY2;  // two points of the straight line
extern Extended LineCutX1, LineCutY1, LineCutX2, LineCutY2;
extern quint8 LineCutXFailed, LineCutYFailed;
// The distance from the centre of the one candidate point left when one root computation failed.
extern Extended CutPointDistance;
extern Extended Circle2CentreX, Circle2CentreY, Circle2Radius;
extern Extended ChordalePoint1X, ChordalePoint1Y, ChordalePoint2X, ChordalePoint2Y;
extern Extended CircleCutX1, CircleCutY1, CircleCutX2, CircleCutY2;
extern quint8 CircleCutXFailed, CircleCutYFailed;
// What the demonstration's calculation adds: the distance of the centres, the squared radii and the
// centres its chordale was formed from.
extern Extended CentreDistance, Circle1RadiusSquare, Circle2RadiusSquare;
extern Extended ChordCentre1X, ChordCentre1Y, ChordCentre2X, ChordCentre2Y;

}  // namespace circle_line_point
namespace clp = circle_line_point;

void ResetCircleLinePointState();

// ---- Shared steps --------------------------------------------------------------------------------------

inline constexpr Extended kZeroDivisor = 1e-20L;  // stands in for a zero divisor
inline constexpr Extended kRootTolerance = 1e-10L;

struct LineCircleRoots {
  Extended t1 = 0, t2 = 0;  // t1 <= t2
  bool failed = false;      // no real root (the discriminant was taken as 0) or a value not finite
};
// a t^2 + b t + c = 0; a zero a becomes 1e-20, a discriminant within `tolerance` of 0, or within the
// rounding of (p/2)² and q it is the difference of, counts as 0.
LineCircleRoots SolveQuadratic(Extended a, Extended b, Extended c, Extended tolerance);

// The cut of the straight line through (x1, y1) and (x2, y2) with the circle of centre (cx, cy) and
// squared radius `radiusSquare`: the x roots and the y roots, each paired with the other's root of the
// same point.
struct LineCircleCut {
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool xFailed = false, yFailed = false;
  Extended slope = 0, intercept = 0;         // the line as y = n + m x
  Extended inverseSlope = 0, xIntercept = 0;  // and as x = h + e y
};
LineCircleCut CutLineWithCircle(Extended x1, Extended y1, Extended x2, Extended y2, Extended cx, Extended cy,
                                Extended radiusSquare, Extended tolerance = kRootTolerance);

// What a cut shows: two points, one touching point, none, or (when exactly one root computation
// failed) the one candidate whose missing coordinate is taken from the line, shown when it lies on or
// inside the circle within rounding.
enum class CutOutcome : quint8 { TwoPoints, Touching, Candidate, None };
struct CutResult {
  CutOutcome outcome = CutOutcome::None;
  LineCircleCut cut;            // the candidate replaces the point it completes
  Extended candidateDistance = 0;
  int candidate = 0;            // 1 or 2: which point the candidate is
  QString text;                 // "(x/y) ; (x/y )", "(x/y)", "(x/y )" or "No intersection point"
};
CutResult ResolveCut(const LineCircleCut& cut, Extended cx, Extended cy, Extended radius);
// Whether the painters mark the candidate of a cut with one failed root computation: exactly when its
// label shows it.
bool CutShowsCandidate(quint8 xFailed, quint8 yFailed, Extended distance, Extended radius);

// P on the circle within rounding: |d - r| <= 1e-9 max(r, 1).
bool OnCircle(Extended distance, Extended radius);

// The point texts: "(%f/%f)" with two decimals in the locale.
QString CirclePointText(Extended x, Extended y);
// The tangent through touch point B from P outside the circle (centre, squared radius): "a*X+b*Y = c" with
// a = yB - yP, b = xP - xB and the B of the circle nearest the one found (three decimals; a coefficient
// they would show with fewer than four significant digits keeps six).
QString TangentText(Extended px, Extended py, Extended cx, Extended cy, Extended radiusSquare, Extended tx,
                    Extended ty);

// The touch points of the tangents from P to the circle (centre, squared radius) through the Thales
// circle over PM: the y roots with `yTolerance`, the x roots with 1e-10, each pair put in the order of P.
struct TouchPoints {
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool failed = false;
};
TouchPoints TouchPointsFrom(Extended px, Extended py, Extended cx, Extended cy, Extended radiusSquare,
                            Extended yTolerance = kRootTolerance);

// Two points of the chordale of the circles (centres, squared radii); nothing for concentric circles.
struct ChordalePoints {
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<ChordalePoints> ChordaleOf(Extended x1, Extended y1, Extended r1Square, Extended x2, Extended y2,
                                         Extended r2Square);

// The circle through three points; nothing when they lie on one line or coincide.
struct CircleByCentre {
  Extended x = 0, y = 0, radiusSquare = 0;
};
std::optional<CircleByCentre> CircleThroughThreePoints(Extended ax, Extended ay, Extended bx, Extended by,
                                                       Extended cx, Extended cy);

// ---- The window's calculation --------------------------------------------------------------------------

// The number fields of the window, in the order of the field table.
enum class CirclePointField : int {
  Ed_Koord_X, Ed_Koord_Y, Ed_Koord_Rad,  // vectorial form: centre and squared radius
  Ed_Vek_X, Ed_Vek_Y, Ed_Vek_Zahl,       // Cartesian form: X^2 + Y^2 + A X + B Y + C = 0
  Ed_AX, Ed_AY, Ed_BX, Ed_BY, Ed_CX, Ed_CY,
  Ed_Punkt_X, Ed_Punkt_Y,
  Ed_Ger_X_L, Ed_Ger_Y_L, Ed_Ger_X_R, Ed_Ger_Y_R,
  Ed_Kreis_X, Ed_Kreis_Y, Ed_Kreis_Rad,
  Count
};
inline constexpr std::size_t kCircleFieldCount = std::size_t(CirclePointField::Count);
constexpr std::size_t Slot(CirclePointField f) { return std::size_t(f); }
// The result labels the calculation writes.
enum class CirclePointLabel : int {
  Lbl_Punkt, Lbl_KreisTang, Lbl_Ber_Pkt, Lbl_Tangenten1, Lbl_Tangenten2, Lbl_Beruehrpkt1, Lbl_Beruehrpkt2,
  Lbl_Schnittpunkt, Lbl_SP_KK,
  Count
};
inline constexpr std::size_t kCircleLabelCount = std::size_t(CirclePointLabel::Count);
constexpr std::size_t Slot(CirclePointLabel l) { return std::size_t(l); }

enum class CircleForm : quint8 { Vectorial, Cartesic, ThreePoints };

struct CircleLinePointInput {
  CircleForm form = CircleForm::Vectorial;
  // The number of a field, read when a step needs it; nothing (after the window's message) ends the run.
  std::function<std::optional<Extended>(CirclePointField)> read;
  bool point = false, lineDirection = false, lineTwoPoints = false, circle2 = false;
};

struct CircleLinePointOutcome {
  // What is written into the fields, in this order: a value (three decimals), or empty (nullopt).
  QList<QPair<CirclePointField, std::optional<Extended>>> writes;
  std::array<std::optional<QString>, kCircleLabelCount> captions;
  std::array<std::optional<bool>, kCircleLabelCount> visible;
  int message = 0;              // 101 or 121 when refused
  QString messageArgument;      // "no circle", "no straight line"
  std::optional<CirclePointField> refusedField;  // a field read that held no number
};

// The calculation of the window: reads the fields as the steps need them (each value written into a
// field is read back rounded to its three decimals), writes the kept values and gives what the window
// shows. CalculationValid tells whether it ended without a message.
CircleLinePointOutcome CalculateCircleLinePoint(const CircleLinePointInput& input);

// ---- The demonstration's calculation -------------------------------------------------------------------

struct DemoCircleInput {
  double circleX = 0, circleY = 0, radius1Square = 1;
  double pointX = 0, pointY = 0;
  double lineX1 = 0, lineY1 = 0, lineX2 = 1, lineY2 = 0;
  bool lineMode = false;   // the straight line is shown
  double circle2X = 0, circle2Y = 0, radius2Square = 1;
  bool pointMode = false;    // P and its tangents are shown
  bool circle2Mode = false;  // the second circle is shown
  bool chordShown = false;   // the chordale is drawn
};
struct DemoCircleResult {
  double coefA = 0, coefB = 0, coefC = 0;  // X^2+Y^2+A*X+B*Y+C = 0 of the first circle
  double storedLineX1 = 0, storedLineY1 = 0, storedLineX2 = 0, storedLineY2 = 0;  // two chordale points
  QString tangent1, tangent2, touch1, touch2, lineCut, circleCut;
};
// Fills the kept values from the demonstration's points (PointShown, LineShown and Circle2Shown from
// its modes) and gives the coefficients, the chordale points and the six result texts.
DemoCircleResult CircleLinePointTexts(const DemoCircleInput& input);

}  // namespace kv
