// The five straight-line kinds of record TGerade: GHE, GVE, GSE, GPE and GTE.
#include <cmath>

#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

using P = ObjectPainter;

// The one label of a GPE or GTE line: where it meets the top edge, or inside the side it leaves by.
void EdgeLabel(ObjectPainter& painter, const ObjectRecord& r, const QString& text) {
  // The two points are taken as an endless line here, so the label can land far from both of them.
  // Only the view edges decide its place.
  const double x1 = r.Get(TGerade::X1), x2 = r.Get(TGerade::X2), y1 = r.Get(TGerade::Y1), y2 = r.Get(TGerade::Y2);
  // A horizontal line never crosses the top edge, and the next step divides by y2 - y1, so this
  // case has to leave first. Its label goes near the right edge.
  if (y2 == y1) {
    painter.LabelAt(P::Sx(ViewXR) - 66, P::Sy(y1) + 10, text);
    return;
  }
  // This is the x at which the line reaches the height ViewYO. For (1, 2) and (3, 6) with ViewYO =
  // 10 it gives 8 / 4 * 2 + 1 = 5.
  const double xt = (ViewYO - y1) / (y2 - y1) * (x2 - x1) + x1;
  // The interval is open on the left: a crossing exactly at ViewXL takes the last branch, while
  // one exactly at ViewXR still counts as the top edge.
  if (ViewXL < xt && xt <= ViewXR) {
    painter.LabelAt(P::Sx(xt), P::Sy(ViewYO) + 10, text);
  } else if (xt > ViewXR) {
    // The height at the right edge comes from the slope. With the points above and ViewXR = 4 it
    // is 4 / 2 * 3 + 2 = 8. A vertical line beyond the edge has no slope, so ViewYO stands in and
    // the division is skipped.
    const double yr = x2 == x1 ? ViewYO : (y2 - y1) / (x2 - x1) * (ViewXR - x1) + y1;
    painter.LabelAt(P::Sx(ViewXR) - 66, P::Sy(yr) + 5 + 10, text);
  } else {
    const double yl = x2 == x1 ? ViewYO : (y2 - y1) / (x2 - x1) * (ViewXL - x1) + y1;
    painter.LabelAt(P::Sx(ViewXL), P::Sy(yl) + 10, text);
  }
}

void PaintLines(Kind kind, ObjectPainter& painter) {
  std::vector<ObjectRecord>& objects = Objects(kind);
  Canvas& canvas = painter.canvas();
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = objects[size_t(n)];
    // Set anew for each object, because the labels and relation lines of the object before were
    // drawn through the same painter.
    canvas.Brush.Style = GdiBrushStyle::Clear;
    painter.PenFromRecord(r);
    const double x1 = r.Get(TGerade::X1), x2 = r.Get(TGerade::X2), y1 = r.Get(TGerade::Y1), y2 = r.Get(TGerade::Y2);
    const quint8 style = r.Get(TGerade::PenStyle), width = r.Get(TGerade::PenWidth);
    const TColor colour = r.Get(TGerade::PenColor);
    switch (kind) {
      case Kind::GHE: {
        // X1 holds a height for this kind, not an x, so it goes through Sy. SyncOnePoint fills it
        // from the first grip's x.
        const Extended y = P::Sy(x1);
        painter.ClampedMoveTo(PaintBox1Rect.left(), y);
        painter.ClampedLineTo(PaintBox1Rect.left() + PaintBox2Rect.width(), y);
        if (LabelsVisible) painter.LabelAt(P::Sx(ViewXL), y - 10, ObjectLabel(kind, n));
        break;
      }
      case Kind::GVE: {
        const Extended x = P::Sx(x1);
        painter.ClampedMoveTo(x, ScreenOffsetY);
        painter.ClampedLineTo(x, PaintBox2Rect.height());
        if (LabelsVisible) painter.LabelAt(x, P::Sy(ViewYO) + 10, ObjectLabel(kind, n));
        break;
      }
      case Kind::GSE:
        painter.ClampedMoveTo(P::Sx(x1), P::Sy(y1));
        painter.ClampedLineTo(P::Sx(x2), P::Sy(y2));
        painter.RelationLines(kind, n, r);
        if (LabelsVisible) {
          painter.LabelPoint(P::Sx(x1), P::Sy(y1), ObjectLabel(kind, n, "-P1"));
          painter.LabelPoint(P::Sx(x2), P::Sy(y2), ObjectLabel(kind, n, "-P2"));
        }
        break;
      case Kind::GPE:
        // A vertical line has no finite slope, so it is drawn from the top to the bottom of the
        // view without DrawClippedLine.
        if (x2 == x1) {
          painter.ClampedMoveTo(P::Sx(x1), P::Sy(ViewYO));
          painter.ClampedLineTo(P::Sx(x1), P::Sy(ViewYU));
        } else {
          // Slope and intercept of the line through both points: (1, 2) and (3, 8) give m = 3 and
          // -3 * 1 + 2 = -1. The cast makes the division run in Extended.
          const Extended m = Extended(y2 - y1) / (x2 - x1);
          DrawClippedLine(canvas, colour, style, width, m, -m * x1 + y1, x1, y1);
        }
        if (LabelsVisible) EdgeLabel(painter, r, ObjectLabel(kind, n));
        break;
      default:  // GTE
        // The line is drawn from the slope and intercept stored in the record, but EdgeLabel
        // places the text from the two points. The label sits on the line as long as both describe
        // the same one.
        DrawClippedLine(canvas, colour, style, width, r.Get(TGerade::Slope), r.Get(TGerade::Intercept), x1, y1);
        if (LabelsVisible) EdgeLabel(painter, r, ObjectLabel(kind, n));
        break;
    }
  }
}

// Copies both grips into the end points. Slope and Intercept, from which a GTE is drawn, are not
// touched here.
void SyncTwoPoints(ObjectRecord& r) {
  r.Set(TGerade::X1, r.Get(TGerade::GripX, 0));
  r.Set(TGerade::Y1, r.Get(TGerade::GripY, 0));
  r.Set(TGerade::X2, r.Get(TGerade::GripX, 1));
  r.Set(TGerade::Y2, r.Get(TGerade::GripY, 1));
}

// X2 and Y2 keep their values, since GHE and GVE are drawn from X1 alone.
void SyncOnePoint(ObjectRecord& r) {
  r.Set(TGerade::X1, r.Get(TGerade::GripX, 0));
  r.Set(TGerade::Y1, r.Get(TGerade::GripY, 0));
}

void TwoGrips(const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
  for (int k = 0; k < 2; ++k) points.push_back({r.Get(TGerade::GripX, k), r.Get(TGerade::GripY, k), 15, -5});
}

}  // namespace

void InstallLineKinds() {
  // The loop gives all five kinds the common slots. It has to run before the assignments below it,
  // which replace coordinatePoints for GHE and GVE.
  for (Kind kind : {Kind::GHE, Kind::GVE, Kind::GSE, Kind::GPE, Kind::GTE}) {
    KindCapabilities& c = Capabilities(kind);
    c.paint = PaintLines;
    const bool onePoint = kind == Kind::GHE || kind == Kind::GVE;
    c.syncGrips = onePoint ? SyncOnePoint : SyncTwoPoints;
    c.coordinatePoints = TwoGrips;
  }
  // The suffixes match the labels PaintLines puts at the ends of a GSE, so a point carries the
  // same name in both places.
  Capabilities(Kind::GSE).definingPoints = [](const ObjectRecord& r, DefiningPoints& points) {
    points.push_back({r.Get(TGerade::X1), r.Get(TGerade::Y1), r.Get(TGerade::SimilarityAuxX1),
                      r.Get(TGerade::SimilarityAuxY1), QStringLiteral("-P1")});
    points.push_back({r.Get(TGerade::X2), r.Get(TGerade::Y2), r.Get(TGerade::SimilarityAuxX2),
                      r.Get(TGerade::SimilarityAuxY2), QStringLiteral("-P2")});
  };
  Capabilities(Kind::GSE).relationLines = DrawDefiningPointRelations;
  // A horizontal line keeps its height in the first grip's x, a vertical line its x there.
  Capabilities(Kind::GHE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    // The two grip values trade places: a grip holding (7, 3) yields the point x = 3, y = 7.
    points.push_back({r.Get(TGerade::GripY, 0), r.Get(TGerade::GripX, 0), 15, -5});
  };
  Capabilities(Kind::GVE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    points.push_back({r.Get(TGerade::GripX, 0), r.Get(TGerade::GripY, 0), 15, -5});
  };
}

void InstallLineGrips() {
  GripVocabulary v;
  v.outer = {TGerade::GripX, TGerade::GripY, PixelArrays(TGerade::GripScreenX, TGerade::GripScreenY)};
  for (Kind kind : {Kind::GSE, Kind::GPE, Kind::GTE}) {
    Capabilities(kind).grips = v;
    Capabilities(kind).grips.family = GripFamily::TwoPoint;
    Capabilities(kind).grips.fixedCount = 2;
  }
  // The horizontal and vertical lines use grip 0 only; the horizontal one keeps its y in GripX[0].
  for (Kind kind : {Kind::GHE, Kind::GVE}) {
    Capabilities(kind).grips = v;
    Capabilities(kind).grips.family = GripFamily::Plain;
    Capabilities(kind).grips.fixedCount = 1;
  }
  // This must follow the loop, because assigning v there replaces the whole vocabulary and would
  // reset the flag.
  Capabilities(Kind::GHE).grips.swapped = true;
}

}  // namespace kv
