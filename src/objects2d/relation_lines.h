// The relation lines of a mapped object: lines, arcs, rays and the mirror line that show how the map of
// its RelationKind took the source's defining points to the object's.
#pragma once

#include <QtGlobal>
#include <span>

#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "objects2d/object_drawing.h"

namespace kv {

// The relation fields of a record (zero where its type has none).
struct RelationFields {
  quint8 kind = 0;
  qint32 sourceIndex = -1;
  double rotationX = 0, rotationY = 0;
  double mirrorX1 = 0, mirrorY1 = 0, mirrorX2 = 0, mirrorY2 = 0;
  double reflectionX = 0, reflectionY = 0;
  double stretchX = 0, stretchY = 0;
  double similarityX = 0, similarityY = 0;
};
RelationFields ReadRelation(const ObjectRecord& record);

// The source of a mapped object in its own store; null when SourceIndex names no object of it.
ObjectRecord* SourceOf(Kind kind, const ObjectRecord& image);

struct RelationStyle {
  bool markers = true;              // markers at the joined points when reference points are shown
  bool rotationToSource = false;    // rotation arcs take the radius of the source point
  bool similarityArcMarkers = true; // a similarity's arc marks its two ends
};

// Draws the block of the relation's kind joining source[k] to image[k] for every k both hold (the turned
// points are the image's). The pen ends as the block left it.
void DrawRelationBlock(ObjectPainter& painter, const RelationFields& relation, std::span<const DefiningPoint> source,
                       std::span<const DefiningPoint> image, RelationStyle style = {});
// The mirror line in the mirror pen, across the world window.
void DrawMirrorLine(ObjectPainter& painter, const RelationFields& relation);
// An arc about world centre (cx, cy) with world radius r, from the ray through `from` to that through `to`.
void DrawRelationArc(ObjectPainter& painter, double cx, double cy, double r, double fromX, double fromY, double toX,
                     double toY);

// The relation-line slot of the kinds whose lines follow the block over all their defining points.
void DrawDefiningPointRelations(Kind kind, qint32 index, ObjectPainter& painter);

}  // namespace kv
