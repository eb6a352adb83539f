// Drawing the 2D objects on the object layer: the frame every kind's painter runs in (order, per-object
// steps, clamped lines, point markers, point labels) and the transformation points with the merged
// labels.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "core/canvas.h"
#include "core/types.h"
#include "objects2d/object_kinds.h"
#include "objects2d/object_records.h"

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

 private:
  Canvas& canvas_;
  LabelCollector& labels_;
  Extended penX_ = 0, penY_ = 0;
};

// The label text: the kind's prefix, "-", the index and the suffix ("-P1"; empty for none).
QString ObjectLabel(Kind kind, qint32 index, const char* suffix = "");

// The indices 0 .. HighX of a kind that are drawn (Hidden is not 1), clamped to the store.
std::vector<qint32> VisibleObjects(Kind kind);

// Runs the painters in the drawing order of FrontKind and BackKind; with ParametricTerms set,
// ScreenOffsetY becomes 0 first.
void DrawAllObjects(Canvas& canvas, LabelCollector& labels);
// Marks the requested transformation points, then writes all collected labels merged by pixel.
void DrawReferencePoints(Canvas& canvas, LabelCollector& labels);

}  // namespace kv
