// The conic section demonstrations dragged with the mouse: a conic in centre position with a straight
// line (59), with the tangent and normal at an analysed position (60), and in axis-parallel position
// (61). The numbers come from the calculation of the hidden conic section window; the curve, the marks
// and the texts are drawn here.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

#include "graph2d/demonstration_table.h"

namespace kv {

enum class DemoConic { Ellipse, Hyperbola, ParabolaHorizontal, ParabolaVertical };

// The curve from t = -2π in 600 steps of π/150 (601 points a branch): the ellipse (a cos t, b sin t),
// both branches (±a cosh t, b sinh t) of the hyperbola, the parabolas (p t², p t) and (p t, p t²); all
// shifted by the centre.
std::vector<std::vector<QPointF>> ConicCurvePoints(DemoConic conic, double a, double b, double p,
                                                   QPointF centre = {});

// The foci, shifted by the centre: ellipse and hyperbola from c² = |a² ∓ b²| (none for a circle), the
// parabola's at a quarter of the number its parameter caption shows, on the side the sign of p opens
// to (none when the caption is no number).
QList<QPointF> ConicFoci(DemoConic conic, double a, double b, double p, const QString& parameterCaption,
                         QPointF centre = {});

// The fixed-3 text of v with its trailing decimal zeros cut.
QString ConicTd(double v);
// The shift of a coordinate in a parametric form: empty for 0, "+" + TD(c) above 0, TD(c) below.
QString ConicShiftText(double c);
// "X^2/16+Y^2/25 = 1", "(X+2)^2/(16)-(Y-2)^2/(9) = 1": the midpoint form of an ellipse or hyperbola.
QString ConicMidpointForm(bool hyperbola, double a, double b, double x0, double y0);
// "(Y-1)^2 = - 6*(X)": the vertex form of the horizontal parabola of parameter p with the vertex
// (x0, y0) and the calculation's parameter caption.
QString ParabolaVertexForm(double p, double x0, double y0, const QString& parameterCaption);

// Puts the three blocks into the painter.
void RegisterConicDemonstrations();

}  // namespace kv
