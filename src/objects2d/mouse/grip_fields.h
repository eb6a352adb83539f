// Where each kind keeps its grips: the record fields of every grip's world and pixel position, how the
// grips are numbered and counted, and which one is the centre grip.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QtGlobal>
#include <functional>

#include "objects2d/model/object_records.h"

namespace kv {

// Pixel positions: two int32 arrays (all X, then all Y), or (X, Y) pairs one after the other.
struct PixelField {
  Field<qint32> x{0, 0}, y{0, 0};
  quint32 stride = 1;  // int32 steps from one entry to the next within x and y

  QPoint Get(const ObjectRecord& r, qint64 i) const {
    return {r.Get(x, i * stride), r.Get(y, i * stride)};
  }
  void Set(ObjectRecord& r, qint64 i, QPoint p) const {
    r.Set(x, qint32(p.x()), i * stride);
    r.Set(y, qint32(p.y()), i * stride);
  }
};
// Separate X and Y arrays.
constexpr PixelField PixelArrays(Field<qint32> xs, Field<qint32> ys) { return {xs, ys, 1}; }
// `entries` pairs (int32 X, int32 Y) from `offset`.
constexpr PixelField PixelPairs(quint32 offset, quint32 entries) {
  return {Field<qint32>{offset, 2 * entries}, Field<qint32>{offset + 4, 2 * entries}, 2};
}

// One row of grips: world positions, pixel positions and the anchors the refresh copies the world
// positions into. A world field of count 0 means the grips have pixel positions only; an anchor field of
// count 0 means no anchors.
struct GripRow {
  Field<double> x{0, 0}, y{0, 0};
  PixelField pixel;
  Field<double> anchorX{0, 0}, anchorY{0, 0};
  bool HasWorld() const { return x.count > 0; }
  bool HasAnchors() const { return anchorX.count > 0; }
};

// How a kind's grips take part in the hit test, the pickers and block moves.
enum class GripFamily : quint8 {
  None,
  WithCentre,  // a centre grip that moves the whole object, and outer grips that reshape it
  TwoPoint,    // GSE STR GPE GTE PFE PFD: two grips; either starts a block move from grip 0
  Plain,       // GHE GVE BHO BVE: their grips only, never part of a block move
  Single,      // PKT TEE TME: one grip that moves the object
};
// How many outer grips an object has.
enum class GripCount : quint8 { Fixed, PointCount, LastSegment };

struct GripVocabulary {
  GripFamily family = GripFamily::None;
  GripRow centre;  // WithCentre only
  GripRow outer;   // numbered from 0; for LFO and PFO the segment starts
  GripRow ends;    // LFO and PFO: the segment ends
  GripCount countRule = GripCount::Fixed;
  int fixedCount = 0;
  Field<qint32> countField{0, 0};  // PointCount or LastSegment
  // GHE keeps the grip's y in GripX[0] and its x in GripY[0].
  bool swapped = false;
  // The pickers of the outer grips are drawn before the centre picker (the series kinds).
  bool outerPickersFirst = false;
  // A self-rotation angle: while it is not 0 the outer pickers are not drawn (count 0: none).
  Field<double> selfRotation{0, 0};
  // While turned, the outer grips are not offered to the mouse either (they would not follow the figure).
  bool turnedOffersCentreOnly = false;
  // What the refresh does beyond the rows above (REC side grips, KDP anchors).
  std::function<void(ObjectRecord&)> refreshExtra;

  bool HasCentre() const { return family == GripFamily::WithCentre; }
  bool HasEnds() const { return ends.pixel.x.count > 0; }
  // Outer grips in use (segments for LFO and PFO), clamped to the fields.
  int OuterCount(const ObjectRecord& r) const;
  // World position of outer grip i (GHE: swapped back to x, y).
  QPointF OuterWorld(const ObjectRecord& r, int i) const;
  void SetOuterWorld(ObjectRecord& r, int i, QPointF p) const;
  bool Turned(const ObjectRecord& r) const { return selfRotation.count > 0 && r.Get(selfRotation) != 0; }
};

// The pixel of a world point as the grip refresh takes it: (x / ScaleX + OriginX, OriginY - y / ScaleY + 5),
// each to the nearest integer, halves to the even one. X is the object layer's x (the paint box's less 45).
QPoint GripPixelOf(double x, double y);

}  // namespace kv
