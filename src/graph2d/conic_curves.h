// What the parametric graph painter draws for the conic-section windows beyond their curves: the branch
// terms, the rotated and shifted general conic with its centre, the marked analysis position, tangents,
// normals, subnormal and subtangent, intersection points, and the straight line and asymptotes drawn
// column by column. The values the conic windows compute for it are handed over here.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

#include "core/canvas.h"
#include "core/types.h"

namespace kv {

// The style section of the conic curves (U104).
inline constexpr int kConicEntry = 28;

// ---- Hand-over values ------------------------------------------------------------------------------

// "Conic sections with midpoint formula - Straight lines" (TForm104). Tangent and normal points hold
// x of P1, x of P2, y of P1, y of P2, x of P3, y of P3.
extern quint8 LineConicTangentsValid;
extern quint8 LineConicTangentVertical;     // one point with a vertical tangent, horizontal normal
extern quint8 LineConicTangentsHorizontal;  // two points with horizontal tangents, vertical normal
extern std::array<double, 6> LineConicTangentData;
extern std::array<double, 6> LineConicNormalData;
extern double LineConicNormalLevel;  // y of the normal (vertical tangent) or x (horizontal tangents)
extern quint8 LineConicAsymptotesShown;
extern std::array<double, 2> LineConicAsymptoteSlopes;  // m1, m2 of y = (x + u0) m + v0
extern std::array<double, 2> LineConicAsymptoteShift;   // u0, v0
extern double LineConicLineSlope, LineConicLineIntercept;
extern quint8 LineConicLineVertical;              // the straight line is x = Ed_P1X
extern QStringList LineConicCutX, LineConicCutY;  // intersection points as decimal texts

// "Conic sections with midpoint formula" (TForm185): the same values.
extern quint8 ConicTangentsValid;
extern quint8 ConicTangentVertical;
extern quint8 ConicTangentsHorizontal;
extern std::array<double, 6> ConicTangentData;
extern std::array<double, 6> ConicNormalData;
extern double ConicNormalLevel;
extern quint8 ConicAsymptotesShown;
extern std::array<double, 2> ConicAsymptoteSlopes;
extern std::array<double, 2> ConicAsymptoteShift;
extern double ConicLineSlope, ConicLineIntercept;
extern quint8 ConicLineVertical;
extern QStringList ConicCutX, ConicCutY;  // the curve points at the analysis position, as decimal texts

// The straight line of TForm104 is shown; the straight line of TForm185 is shown; TForm105 (the
// general quadratic equation) opened the graph window.
extern quint8 ConicLinesGraph, ConicSectionGraph, ConicTypeGraph;
// The general conic of TForm105 is the single point at its centre.
extern quint8 ConicTypeSinglePoint;
// Centre and angle of the principal axes (degrees) of the general conic of TForm105.
extern double ConicCentreX, ConicCentreY, ConicRotationAngle;

// Puts every value above back to its start value.
void ResetConicHandOver();

// ---- Curves ----------------------------------------------------------------------------------------

// The open conic window of the midpoint formula (TForm104 before TForm185), or empty.
QString OpenConicWindow();
// 2 when the window's page control shows a hyperbola page (TabSheet1 or TabSheet3), else 1.
int ConicCurveCount(const QString& window);
// Point of branch `curve` at parameter p: x = FunctionTerms[2 curve](p), y = FunctionTerms[2 curve + 1](p).
// False when an evaluation fails or gives no finite value.
bool ConicBranchPoint(int curve, Extended p, Extended& x, Extended& y);
// Point of the general conic: the principal-axes point (FunctionTerms[0], FunctionTerms[1]) turned by
// ConicRotationAngle and shifted to the centre.
bool GeneralConicPoint(Extended p, Extended& x, Extended& y);
// The blue circle of radius 3 at the centre of the general conic, filled black when the conic is that
// single point; the pen is black again afterwards.
void DrawConicCentreMarker(Canvas& canvas);

// ---- Overlays --------------------------------------------------------------------------------------

// What a straight-line pass draws: the line, or the first or second asymptote.
enum class ConicLinePass { Line, FirstAsymptote, SecondAsymptote };
// The passes of the window's straight line and asymptotes, in drawing order.
std::vector<ConicLinePass> ConicLinePasses(bool lineShown, bool asymptotesShown);
// "IP" when there is one point or the first two x texts agree to 3 decimals, else "IP 1", "IP 2" ...
QString IntersectionLabel(const QStringList& xTexts, int index);

// The overlays of the open conic window after its curves, on the curve canvas: analysis position,
// tangents and normals, intersection points, straight line and asymptotes. Nothing without TForm104 or
// TForm185 open.
void DrawConicOverlays(Canvas& curveCanvas);

}  // namespace kv
