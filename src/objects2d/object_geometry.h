// What the object dialogs compute from their inputs: circles from their equations and from three
// points, lines in slope form, the angle of a text, and the record fields that follow from a figure.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "objects2d/object_records.h"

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

}  // namespace kv
