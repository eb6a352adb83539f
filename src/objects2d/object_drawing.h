// Drawing the 2D objects on the object layer: the frame every kind's painter runs in (order, per-object
// steps, clamped lines, point markers, point labels) and the transformation points with the merged
// labels.
#pragma once

#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <span>
#include <vector>

#include "core/canvas.h"
#include "core/types.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"

namespace kv {

struct PointLabel {
  qint32 x = 0, y = 0;
  QString text;
};

// The label lists of one pass: the labels collected by the painters and the transformation points,
// and their merge by pixel.
class LabelCollector {
 public:
  // Appends a label at the rounded position; one whose position does not fit 32 bits is skipped.
  void Add(Extended sx, Extended sy, const QString& text);
  const std::vector<PointLabel>& Collected() const { return collected_; }
  // Labels on the same pixel joined with "/", in the order their positions first occur.
  std::vector<PointLabel> Merged() const;

 private:
  std::vector<PointLabel> collected_;
};

// What a painter draws with: the object layer's canvas, the label collector and the shared steps.
class ObjectPainter {
 public:
  ObjectPainter(Canvas& canvas, LabelCollector& labels) : canvas_(canvas), labels_(labels) {}

  Canvas& canvas() { return canvas_; }
  LabelCollector& labels() { return labels_; }

  // World to screen, unrounded.
  static Extended Sx(double x);
  static Extended Sy(double y);

  // Move to, or line to, the pixel (x, y): each coordinate clamped to ±2147483647 and rounded; the
  // part of a line outside the layer is cut off before it reaches the canvas.
  void ClampedMoveTo(Extended x, Extended y);
  void ClampedLineTo(Extended x, Extended y);
  // A 6-pixel circle on the screen point with a 1-pixel solid pen; the pen then takes the auxiliary
  // line's width and style.
  void DrawPointMarker(Extended x, Extended y);

  // Pen mode copy, colour, style and width of the record.
  void PenFromRecord(const ObjectRecord& record);
  // The point-label protocol: a dot in RefPointColour on the screen point and the label collected.
  void LabelPoint(Extended sx, Extended sy, const QString& text);
  // Only the label (the kinds that carry one label for the whole object).
  void LabelAt(Extended sx, Extended sy, const QString& text) { labels_.Add(sx, sy, text); }
  // Whether the relation lines of object `index` of `kind` are drawn; runs them when they are.
  void RelationLines(Kind kind, qint32 index, const ObjectRecord& record);
  // The gate of the relation lines: auxiliary lines shown, or the object new and new objects marked,
  // and the object's ShowAuxLines set.
  static bool RelationGate(Kind kind, qint32 index, const ObjectRecord& record);

  // A screen value as a pixel: clamped to ±2147483647 and rounded.
  static int Pixel(Extended v);
  // Screen point of a world point, unrounded.
  static QPointF Screen(double x, double y) { return QPointF(double(Sx(x)), double(Sy(y))); }

  // The canvas figures, each given by two opposite corners of its box (and the two ray points) in
  // screen pixels; a figure whose box lies wholly outside the layer is left out.
  void Ellipse(Extended x1, Extended y1, Extended x2, Extended y2);
  void Arc(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4, Extended y4);
  void Pie(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4, Extended y4);
  void Chord(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4,
             Extended y4);
  // Polygon (even-odd fill) and polyline through screen pixels; the parts outside the layer are cut
  // off first.
  void Polygon(std::span<const QPointF> points);
  void Polyline(std::span<const QPointF> points);

  // A marker when reference points are shown.
  void Marker(Extended x, Extended y);
  // The pens of relation lines and of mirror lines.
  void AuxPen();
  void MirrorPen();
  // Two black dash-dot lines through (cx, cy): from the turn of (cx - 1.1a, cy) to that of (cx + 1.1a, cy)
  // and from the turn of (cx, cy - 1.1b) to that of (cx, cy + 1.1b), turned by `angle` degrees; the pen
  // and brush style are kept.
  void TurnedCentreLines(double cx, double cy, double a, double b, double angle);
  // Sets the pen, or the pen then the brush, of a record: the brush style from `style` when `filled`,
  // else clear.
  void Brush(TColor colour, bool filled, quint8 style);

 private:
  Canvas& canvas_;
  LabelCollector& labels_;
  Extended penX_ = 0, penY_ = 0;
};

// Rounded to the nearest whole number, ties to even, in double precision (exact for every pixel).
inline double NearestPixel(Extended v) { return std::nearbyint(double(v)); }

// Turns world point (px, py) about (cx, cy) by `angle` degrees counter-clockwise, through the polar angle
// of SafeArcCos (a point level with the centre lands up to about 0.026 degrees off).
QPointF TurnPoint(double px, double py, double cx, double cy, double angle);

// The label text: the kind's prefix, "-", the index and the suffix ("-P1"; empty for none).
QString ObjectLabel(Kind kind, qint32 index, const char* suffix = "");
QString ObjectLabel(Kind kind, qint32 index, const QString& suffix);
// The label of point `point` of a series or polygon: ObjectLabel, "-P" and the number.
QString ObjectPointLabel(Kind kind, qint32 index, qint32 point);

// The indices 0 .. HighX of a kind that are drawn (Hidden is not 1), clamped to the store.
std::vector<qint32> VisibleObjects(Kind kind);

// Runs the painters in the drawing order of FrontKind and BackKind; with ParametricTerms set,
// ScreenOffsetY becomes 0 first.
void DrawAllObjects(Canvas& canvas, LabelCollector& labels);
// Marks the requested transformation points, then writes all collected labels merged by pixel.
void DrawReferencePoints(Canvas& canvas, LabelCollector& labels);

}  // namespace kv
