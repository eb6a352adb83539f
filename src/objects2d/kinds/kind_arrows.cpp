// Line segments, arrows and double arrows (record TPfeil): STR, PFE and PFD.
#include "core/types.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

// Paints segments and arrows and registers how their records are edited, with one style table
// telling the three kinds apart. InstallArrowKinds stores the handlers in the capabilities of each
// kind, and InstallArrowGrips describes the two grips there. The sync handler copies grip
// positions into the stored end points, which painting, labels and defining points then read. A
// new kind needs a table row and an entry in the list of InstallArrowGrips.
struct ArrowStyle {
  Kind kind;
  bool doubleHead, endBar, fillable;
  const char* startSuffix;
  const char* endSuffix;
};
constexpr ArrowStyle kArrowStyles[] = {
    {Kind::STR, false, true, false, "-A", "-B"},
    {Kind::PFE, false, false, true, "-P1", "-P2"},
    {Kind::PFD, true, false, true, "-P1", "-P2"},
};

const ArrowStyle& StyleOf(Kind kind) {
  // A kind without a row falls back to the first one, so it would be drawn as a segment with end
  // bars and no fill.
  for (const ArrowStyle& s : kArrowStyles)
    if (s.kind == kind) return s;
  return kArrowStyles[0];
}

void PaintArrows(Kind kind, ObjectPainter& painter) {
  const ArrowStyle& style = StyleOf(kind);
  Canvas& canvas = painter.canvas();
  std::vector<ObjectRecord>& objects = Objects(kind);
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = objects[size_t(n)];
    if (style.endBar) canvas.Brush.Style = GdiBrushStyle::Clear;
    painter.PenFromRecord(r);
    const bool filled = style.fillable && r.Get(TPfeil::Filled) != 0;
    // Without a fill the colour passed is red, together with filled = false, so the record's brush
    // colour has no effect on an unfilled arrow.
    const TColor headFill = filled ? r.Get(TPfeil::BrushColor) : clRed;
    const double x1 = r.Get(TPfeil::X1), x2 = r.Get(TPfeil::X2), y1 = r.Get(TPfeil::Y1), y2 = r.Get(TPfeil::Y2);
    Pfeil(style.doubleHead, style.endBar, canvas, x1, x2, y1, y2, 5, 15, headFill, r.Get(TPfeil::PenColor),
          r.Get(TPfeil::PenWidth), filled, true, r.Get(TPfeil::PenStyle));
    if (const auto& relation = Capabilities(kind).relationLines; relation) {
      // Cleared again because the arrow just drawn may have left a solid brush, which would fill
      // the relation figures.
      canvas.Brush.Style = GdiBrushStyle::Clear;
      painter.RelationLines(kind, n, r);
    }
    if (LabelsVisible) {
      painter.LabelPoint(ObjectPainter::Sx(x1), ObjectPainter::Sy(y1), ObjectLabel(kind, n, style.startSuffix));
      painter.LabelPoint(ObjectPainter::Sx(x2), ObjectPainter::Sy(y2), ObjectLabel(kind, n, style.endSuffix));
    }
  }
}

// Grip 0 becomes the first end and grip 1 the second. Until this has run, painting still uses the
// old ends.
void SyncArrow(ObjectRecord& r) {
  r.Set(TPfeil::X1, r.Get(TPfeil::GripX, 0));
  r.Set(TPfeil::Y1, r.Get(TPfeil::GripY, 0));
  r.Set(TPfeil::X2, r.Get(TPfeil::GripX, 1));
  r.Set(TPfeil::Y2, r.Get(TPfeil::GripY, 1));
}

void ArrowGrips(const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
  for (int k = 0; k < 2; ++k) points.push_back({r.Get(TPfeil::GripX, k), r.Get(TPfeil::GripY, k), 15, -5});
}

}  // namespace

void InstallArrowKinds() {
  for (const ArrowStyle& style : kArrowStyles) {
    KindCapabilities& c = Capabilities(style.kind);
    c.paint = PaintArrows;
    c.syncGrips = SyncArrow;
    c.coordinatePoints = ArrowGrips;
    // The suffixes become strings once and are owned by the closure, so the handler does not refer
    // to the loop variable.
    c.definingPoints = [start = QString::fromLatin1(style.startSuffix), end = QString::fromLatin1(style.endSuffix)](
                           const ObjectRecord& r, DefiningPoints& points) {
      points.push_back({r.Get(TPfeil::X1), r.Get(TPfeil::Y1), r.Get(TPfeil::SimilarityAuxX1),
                        r.Get(TPfeil::SimilarityAuxY1), start});
      points.push_back({r.Get(TPfeil::X2), r.Get(TPfeil::Y2), r.Get(TPfeil::SimilarityAuxX2),
                        r.Get(TPfeil::SimilarityAuxY2), end});
    };
    c.relationLines = DrawDefiningPointRelations;
  }
}

void InstallArrowGrips() {
  for (Kind kind : {Kind::STR, Kind::PFE, Kind::PFD}) {
    GripVocabulary& v = Capabilities(kind).grips;
    v.family = GripFamily::TwoPoint;
    v.outer = {TPfeil::GripX, TPfeil::GripY, PixelArrays(TPfeil::GripScreenX, TPfeil::GripScreenY)};
    v.fixedCount = 2;
  }
}

}  // namespace kv
