// The figures of "Circular segment - Circular section" and "Ellipse - Regular polygon" in the graph
// window: a sector, a segment, an ellipse or a regular polygon around the world origin, drawn from the
// window's fields at every paint.
#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

#include "platform/widget_declarations.h"

namespace kv {

// Reads a number field: nothing when it holds no digit. A filled text that is no number shows the
// invalid-number message and gives false.
bool ReadFigureField(MaskEdit* field, std::optional<double>& value);

// Pixel places of a circle part of radius r and central angle alpha (degrees) around the origin's
// pixel M: the circle's box and the chord's ends A (left) and B (right), above M for angles below 180°.
struct CirclePartPixels {
  QPointF m;
  QRectF box;
  QPointF a, b;
};
CirclePartPixels CirclePartPlaces(double radius, double alphaDegrees);

// The ellipse's box: (Mx ± a/ScaleX, My ∓ b/ScaleY).
QRectF EllipseBox(double a, double b);

// Draws the sector (or segment) from the fields of the open circle-parts window; a field that holds
// no number throws.
void PaintCirclePart(bool segment);
// Draws the ellipse or the regular polygon from the fields of the open ellipse window; a field that
// holds no number throws.
void PaintEllipseFigure();
void PaintRegularPolygonFigure();

// The painter sections 15 (sector), 16 (segment), 17 (ellipse) and 18 (regular polygon).
void RegisterFigureDrawingSections();

}  // namespace kv
