// What the object dialogs compute from their inputs: circles from their equations and from three
// points, lines in slope form, the angle of a text, and the record fields that follow from a figure;
// turned points, rectangle corners, the incentre, axis and chord ends, and the checks that refuse an input.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

#include "core/types.h"
#include "objects2d/model/object_records.h"

namespace kv {

// ---- Circles, lines, ranges, arrows, texts and points --------------------------------------------

struct CircleFigure {
  double centreX = 0, centreY = 0, radius = 0;
};
// The circle x² + y² + a·x + b·y = c; none when r² < 0 or a, b and c are all 0.
std::optional<CircleFigure> CircleFromCoordinateForm(double a, double b, double c);
// The circle through three points by the perpendicular bisectors of the chords AC and BC; none when
// two points coincide or the three lie on one line.
std::optional<CircleFigure> CircleThroughPoints(double ax, double ay, double bx, double by, double cx, double cy);
// Centre, radius, the vertical centre line (x, y ± r), the centre grip and the four outer grips at
// (x + r, y), (x, y + r), (x - r, y), (x, y - r) of a TKreis record.
void StoreCircleFigure(ObjectRecord& record, const CircleFigure& circle);

// The two points at x = 1 and x = 2 of the line y = m·x + b.
struct LinePoints {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
LinePoints SlopeFormPoints(double m, double b);
// The points X1, Y1, X2, Y2 of a record of two points (TGerade, TPfeil, TRange).
LinePoints TwoPointsOf(const ObjectRecord& record);
void StoreTwoPoints(ObjectRecord& record, const LinePoints& points);
// Grip 0 on (X1, Y1) and grip 1 on (X2, Y2).
void StoreTwoPointGrips(ObjectRecord& record);

// The self-rotation angle a text line keeps: 360 or more is reduced by 360 once.
double StoredTextAngle(double angle);
// A text line as stored: without blanks around it, at most 100 characters.
QString StoredTextLine(const QString& text);
// The 21 lines of a text field: each cut to 100 characters, missing ones empty, further ones dropped.
QStringList StoredTextFieldLines(const QStringList& lines);
// True when none of the first 21 lines holds more than blanks.
bool TextFieldLinesEmpty(const QStringList& lines);

// ---- Figures and circle parts -----------------------------------------------------------------------

struct GeometryPoint {
  Extended x = 0, y = 0;
};

// The point (x, y) turned about (cx, cy) by `degrees`: its polar angle by atan2, a distance of 0 counts
// as 1e-9.
GeometryPoint TurnAboutCentre(Extended x, Extended y, Extended cx, Extended cy, Extended degrees);

// A refused input: the catalogue message, its argument and whether it is shown as an error (else as an
// information). `message` 0: accepted; -1: a message of our own, whose text is `argument`.
struct InputRefusal {
  int message = 0;
  QString argument;
  bool error = true;
  explicit operator bool() const { return message != 0; }
};

// Rectangle with opposite corners P1, P2 and the self-rotation angle: P3 and P4 turned by twice the
// angle about the middle of P1P2.
struct RectangleInput {
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0, angle = 0;
};
InputRefusal CheckRectangle(const RectangleInput& in);
// Writes corners, centre grip, corner offsets, outer grips and the angle.
void ApplyRectangle(ObjectRecord& r, const RectangleInput& in);

struct TriangleInput {
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
// False for coinciding points and points on one straight line (no positive area).
bool TriangleHasArea(const TriangleInput& in);
// Writes the vertices, the centre grip on the incentre and the outer grips; only for a triangle with area.
void ApplyTriangle(ObjectRecord& r, const TriangleInput& in);

struct RegularPolygonInput {
  Extended cx = 0, cy = 0, radius = 0, angle = 0;
  QString countText;  // trimmed text of the count field
};
InputRefusal CheckRegularPolygon(const RegularPolygonInput& in);
void ApplyRegularPolygon(ObjectRecord& r, const RegularPolygonInput& in);

struct EllipseInput {
  Extended cx = 0, cy = 0, a = 0, b = 0, angle = 0;
};
InputRefusal CheckEllipse(const EllipseInput& in);
// The axis ends P1 (cx - a), P2 (cx + a), P3 (cy + b), P4 (cy - b), each turned by the angle.
std::array<GeometryPoint, 4> EllipseAxisEnds(const EllipseInput& in);
void ApplyEllipse(ObjectRecord& r, const EllipseInput& in);

enum class CirclePart : quint8 { Sector, Segment, Arc };  // KRA, KRS, KRB
struct CirclePartInput {
  CirclePart part = CirclePart::Sector;
  Extended cx = 0, cy = 0, radius = 0, angle = 0, selfAngle = 0;
  bool byHeight = false;  // segment: the height field is read instead of the angle
  Extended height = 0;
};
InputRefusal CheckCirclePart(const CirclePartInput& in);
// The opening angle of a segment of height h in a circle of radius r, in degrees (180 at h = r).
Extended SegmentAngleFromHeight(Extended r, Extended h);
struct CirclePartEnds {
  Extended angle = 0;  // the opening angle used
  Extended chord = 0, height = 0;
  GeometryPoint p1, p2;  // after the turn by the self-rotation angle
};
CirclePartEnds ComputeCirclePart(const CirclePartInput& in);
// Writes centre, radius, angles, end points, the segment's height and the three grips.
void ApplyCirclePart(ObjectRecord& r, const CirclePartInput& in);

}  // namespace kv
