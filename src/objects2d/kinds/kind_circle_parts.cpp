// Circular sectors and arcs (record TKreisAusschnitt: KRA, KRB) and circle segments (TKreisAbschnitt:
// KRS).
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

using P = ObjectPainter;

// Paints sectors, arcs and segments with shared code and registers their grips, defining points
// and relation lines. Two record types hold the same data, so FieldsOf picks a table of field
// handles by kind and the painting code reads through it. PartPoints yields the centre, the first
// end and the second end in that order, on which PartRelations relies. The grip handlers are
// written per record type, with PartGrips as their common part.
template <class CentreX, class Grip>
void PartGrips(const ObjectRecord& r, CentreX centreX, CentreX centreY, Grip gripX, Grip gripY, Field<double> turn,
               std::vector<CoordinatePoint>& points) {
  points.push_back({r.Get(centreX), r.Get(centreY), 15, -5});
  // A turned figure shows its centre only.
  if (r.Get(turn) != 0) return;
  for (int k = 0; k < 2; ++k) points.push_back({r.Get(gripX, k), r.Get(gripY, k), 15, -5});
}

// The fields of a circle part, the same names in both record types.
struct PartFields {
  Field<qint32> brushColor;
  Field<quint8> brushStyle, filled, centreLines;
  Field<double> centreX, centreY, radius, angle, x1, y1, x2, y2, turn, tcx, tcy, tx1, ty1, tx2, ty2;
};
// The values match the members of PartFields by position alone, and most are of one type, so a
// swapped pair would compile and read the wrong data. The auxiliary points are numbered one ahead
// of the ends: SimilarityAuxX1 belongs to the centre, SimilarityAuxX2 to T1 and SimilarityAuxX3 to
// T2.
#define KV_PART_FIELDS(T)                                                                                         \
  PartFields {                                                                                                    \
    T::BrushColor, T::BrushStyle, T::Filled, T::CentreLines, T::CentreX, T::CentreY, T::Radius, T::Angle,         \
        T::ArcX1, T::ArcY1, T::ArcX2, T::ArcY2, T::SelfRotationAngle, T::SimilarityAuxX1, T::SimilarityAuxY1,     \
        T::SimilarityAuxX2, T::SimilarityAuxY2, T::SimilarityAuxX3, T::SimilarityAuxY3                            \
  }
const PartFields kSectorFields = KV_PART_FIELDS(TKreisAusschnitt);
const PartFields kSegmentFields = KV_PART_FIELDS(TKreisAbschnitt);
#undef KV_PART_FIELDS

// Every kind except KRS is read as a sector, so pass only the three kinds of this group; the
// handles do not fit other records.
const PartFields& FieldsOf(Kind kind) { return kind == Kind::KRS ? kSegmentFields : kSectorFields; }

// M, T1, T2.
void PartPoints(Kind kind, const ObjectRecord& r, DefiningPoints& points) {
  const PartFields& f = FieldsOf(kind);
  // Slot 0 is the centre, slots 1 and 2 are the ends. The points are appended, so a caller that
  // indexes them must start with an empty list.
  points.push_back({r.Get(f.centreX), r.Get(f.centreY), r.Get(f.tcx), r.Get(f.tcy), QStringLiteral("-M")});
  points.push_back({r.Get(f.x1), r.Get(f.y1), r.Get(f.tx1), r.Get(f.ty1), QStringLiteral("-T1")});
  points.push_back({r.Get(f.x2), r.Get(f.y2), r.Get(f.tx2), r.Get(f.ty2), QStringLiteral("-T2")});
}

void PartRelations(Kind kind, qint32 index, ObjectPainter& painter) {
  const ObjectRecord& image = Objects(kind)[size_t(index)];
  const ObjectRecord* source = SourceOf(kind, image);
  // A record without a source is not an image and has nothing to join.
  if (!source) return;
  DefiningPoints from, to;
  PartPoints(kind, *source, from);
  PartPoints(kind, image, to);
  const RelationFields relation = ReadRelation(image);
  // A reflection stores the image of T1 as T2: each line joins a point to its own image.
  if (relation.kind == 4) std::swap(from[1], from[2]);
  // Segments and arcs join their end points only.
  const size_t first = kind == Kind::KRA ? 0 : 1;
  painter.canvas().Brush.Style = GdiBrushStyle::Clear;
  if (kind == Kind::KRA && relation.kind == 6) {
    // The centre's arc of a similarity leaves its ends unmarked; the centre is marked after its line.
    DrawRelationBlock(painter, relation, std::span(from).first(1), std::span(to).first(1), {true, false, false});
    // The ends go through a second block with the default marks, and the early return keeps them
    // from being drawn again by the common call.
    DrawRelationBlock(painter, relation, std::span(from).subspan(1), std::span(to).subspan(1));
    return;
  }
  // For KRA three pairs are joined; for KRB and KRS the span starts at 1, which leaves T1 and T2.
  DrawRelationBlock(painter, relation, std::span(from).subspan(first), std::span(to).subspan(first));
}

void PaintParts(Kind kind, ObjectPainter& painter) {
  const PartFields& f = FieldsOf(kind);
  DefiningPoints points;
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    painter.PenFromRecord(r);
    // The Filled flag is ignored for KRB, since an open arc has no area to fill.
    painter.Brush(r.Get(f.brushColor), kind != Kind::KRB && r.Get(f.filled) != 0, r.Get(f.brushStyle));
    const double radius = r.Get(f.radius), angle = r.Get(f.angle);
    const Extended cx = P::Sx(r.Get(f.centreX)), cy = P::Sy(r.Get(f.centreY));
    // The scales are world units per pixel, hence the division: radius 5 at ScaleX 0.05 gives 100
    // pixels. If the two scales differ, the circle appears as an ellipse.
    const Extended rx = Extended(radius) / ScaleX, ry = Extended(radius) / ScaleY;
    // The second end is passed before the first. The order decides which of the two arcs between
    // them is drawn, so exchanging them would show the complement.
    const Extended x3 = P::Sx(r.Get(f.x2)), y3 = P::Sy(r.Get(f.y2)), x4 = P::Sx(r.Get(f.x1)), y4 = P::Sy(r.Get(f.y1));
    // At 360 degrees both ends coincide and no longer tell a full turn from an empty one, so 360
    // and above, and a stored 0, become an ellipse. KRS is tested first and goes to Chord at any
    // angle.
    const bool whole = angle >= 360 || angle == 0;
    if (kind == Kind::KRS)
      painter.Chord(cx + rx, cy - ry, cx - rx, cy + ry, x3, y3, x4, y4);
    else if (whole)
      painter.Ellipse(cx + rx, cy - ry, cx - rx, cy + ry);
    else if (kind == Kind::KRA)
      painter.Pie(cx + rx, cy - ry, cx - rx, cy + ry, x3, y3, x4, y4);
    else
      painter.Arc(cx + rx, cy - ry, cx - rx, cy + ry, x3, y3, x4, y4);
    if (r.Get(f.centreLines) != 0)
      painter.TurnedCentreLines(r.Get(f.centreX), r.Get(f.centreY), radius, radius, r.Get(f.turn));
    painter.RelationLines(kind, n, r);
    if (LabelsVisible) {
      // One list serves the whole loop; without clearing, the points of earlier objects would be
      // labelled again under this object's name.
      points.clear();
      PartPoints(kind, r, points);
      for (const DefiningPoint& p : points) painter.LabelPoint(P::Sx(p.x), P::Sy(p.y), ObjectLabel(kind, n, p.suffix));
    }
  }
}

}  // namespace

void InstallCirclePartKinds() {
  for (Kind kind : {Kind::KRA, Kind::KRB}) {
    // Only the centre is copied back from the grips; radius, angle and end points stay as stored.
    Capabilities(kind).syncGrips = [](ObjectRecord& r) {
      r.Set(TKreisAusschnitt::CentreX, r.Get(TKreisAusschnitt::CentreGripX));
      r.Set(TKreisAusschnitt::CentreY, r.Get(TKreisAusschnitt::CentreGripY));
    };
    Capabilities(kind).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
      PartGrips(r, TKreisAusschnitt::CentreGripX, TKreisAusschnitt::CentreGripY, TKreisAusschnitt::GripX,
                TKreisAusschnitt::GripY, TKreisAusschnitt::SelfRotationAngle, points);
    };
  }
  Capabilities(Kind::KRS).syncGrips = [](ObjectRecord& r) {
    r.Set(TKreisAbschnitt::CentreX, r.Get(TKreisAbschnitt::CentreGripX));
    r.Set(TKreisAbschnitt::CentreY, r.Get(TKreisAbschnitt::CentreGripY));
  };
  Capabilities(Kind::KRS).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    PartGrips(r, TKreisAbschnitt::CentreGripX, TKreisAbschnitt::CentreGripY, TKreisAbschnitt::GripX,
              TKreisAbschnitt::GripY, TKreisAbschnitt::SelfRotationAngle, points);
  };
  for (Kind kind : {Kind::KRA, Kind::KRB, Kind::KRS}) {
    KindCapabilities& c = Capabilities(kind);
    c.paint = PaintParts;
    // The handler is given no kind, so the kind is captured by value to select the field table.
    c.definingPoints = [kind](const ObjectRecord& r, DefiningPoints& points) { PartPoints(kind, r, points); };
    c.relationLines = PartRelations;
  }
}

void InstallCirclePartGrips() {
  for (Kind kind : {Kind::KRA, Kind::KRB}) {
    GripVocabulary& v = Capabilities(kind).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TKreisAusschnitt::CentreGripX, TKreisAusschnitt::CentreGripY,
                PixelArrays(TKreisAusschnitt::CentreGripScreenX, TKreisAusschnitt::CentreGripScreenY)};
    v.outer = {TKreisAusschnitt::GripX, TKreisAusschnitt::GripY,
               PixelArrays(TKreisAusschnitt::GripScreenX, TKreisAusschnitt::GripScreenY)};
    v.fixedCount = 2;
    // The same angle that makes PartGrips leave out the end grips.
    v.selfRotation = TKreisAusschnitt::SelfRotationAngle;
  }
  // KRS repeats the setup with the handles of its own record type.
  GripVocabulary& v = Capabilities(Kind::KRS).grips;
  v.family = GripFamily::WithCentre;
  v.centre = {TKreisAbschnitt::CentreGripX, TKreisAbschnitt::CentreGripY,
              PixelArrays(TKreisAbschnitt::CentreGripScreenX, TKreisAbschnitt::CentreGripScreenY)};
  v.outer = {TKreisAbschnitt::GripX, TKreisAbschnitt::GripY,
             PixelArrays(TKreisAbschnitt::GripScreenX, TKreisAbschnitt::GripScreenY)};
  v.fixedCount = 2;
  v.selfRotation = TKreisAbschnitt::SelfRotationAngle;
}

}  // namespace kv
