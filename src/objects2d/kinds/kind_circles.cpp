// The circle kinds of record TKreis: KRE, KRV, KDP and KKO.
#include <cmath>

#include "core/display_settings.h"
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
// Paints the circle kinds and, for a circle mapped from another, the figure that shows the
// mapping. PaintCircles draws the outline and centre lines, lets CircleRelation draw the figure
// and store its relation points, and sets the labels last, because they read those points back
// from the records. Painting can therefore modify an image and its source. The geometry helpers
// work in world coordinates, and conversion to pixels happens at the drawing calls. The install
// functions register the handlers and the grips.
constexpr double kCirclePi = 3.14159265358979323846;

// Moves the centre to its grip; the radius is left as stored.
void SyncCircle(ObjectRecord& r) {
  r.Set(TKreis::CentreX, r.Get(TKreis::CentreGripX));
  r.Set(TKreis::CentreY, r.Get(TKreis::CentreGripY));
}

// The centre above the circle, the side grips below and right of theirs, the top and bottom ones right.
void CircleGrips(const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
  points.push_back({r.Get(TKreis::CentreGripX), r.Get(TKreis::CentreGripY), 0, -22});
  for (int k = 0; k < 4; ++k) {
    const bool side = k % 2 == 0;
    points.push_back({r.Get(TKreis::GripX, k), r.Get(TKreis::GripY, k), side ? 5 : 15, side ? 10 : -5});
  }
}

struct Pt {
  double x = 0, y = 0;
};

// The radius keeps the sign it has in the record; TangentPoints takes the magnitude itself.
struct Circle {
  Pt c;
  double r = 0;
};

Circle CircleOf(const ObjectRecord& r) { return {{r.Get(TKreis::CentreX), r.Get(TKreis::CentreY)}, r.Get(TKreis::Radius)}; }

// The ends of the diameter in direction a (radians): C + r(cos a, sin a), then C - r(cos a, sin a).
std::pair<Pt, Pt> Diameter(const Circle& k, double a) {
  return {{k.c.x + k.r * std::cos(a), k.c.y + k.r * std::sin(a)}, {k.c.x - k.r * std::cos(a), k.c.y - k.r * std::sin(a)}};
}

// The two points of the band across direction a: (Cx - r cos a, Cy + r sin a), (Cx + r cos a, Cy - r sin a).
std::pair<Pt, Pt> Across(const Circle& k, double a) {
  // At a = 0 this gives the left point and then the right one, at a = pi/2 the point with the
  // greater y and then the one with the smaller.
  return {{k.c.x - k.r * std::cos(a), k.c.y + k.r * std::sin(a)}, {k.c.x + k.r * std::cos(a), k.c.y - k.r * std::sin(a)}};
}

// The points where the tangents from z touch circle l (T1, T2), and whether z lies outside it.
std::pair<Pt, Pt> TangentPoints(const Circle& l, Pt z, bool* outside) {
  const double rl = std::fabs(l.r);
  // A z on the circle counts as outside, and both touching points then fall on z. The test for d =
  // 0 keeps a circle of radius 0 centred on z out of the division.
  const double d = std::hypot(z.x - l.c.x, z.y - l.c.y);
  *outside = d >= rl && d != 0;
  // beta is the angle at z between centre line and tangent, delta the angle at the centre between
  // z and a touching point. With r = 3 at the origin and z = (5, 0), beta is 36.87 and delta 53.13
  // degrees, giving (1.8, 2.4) and (1.8, -2.4). For z inside, beta is 0 and the results are the
  // ends of the diameter across the direction to z.
  const double beta = *outside ? std::asin(std::min(1.0, rl / d)) : 0;
  const double delta = kCirclePi / 2 - beta;
  const double phi = std::atan2(z.y - l.c.y, z.x - l.c.x);
  // The sign keeps the numbering alike on opposite sides of the circle: z = (5, 0) and z = (-5, 0)
  // both give T1 the greater y.
  const double s = (z.y > l.c.y || (z.y == l.c.y && z.x >= l.c.x)) ? 1 : -1;
  return {{l.c.x + rl * std::cos(phi + s * delta), l.c.y + rl * std::sin(phi + s * delta)},
          {l.c.x + rl * std::cos(phi - s * delta), l.c.y + rl * std::sin(phi - s * delta)}};
}

// Marks are chosen per end, so several lines from one point can leave that point unmarked.
void Line(ObjectPainter& painter, Pt a, Pt b, bool markA, bool markB) {
  painter.ClampedMoveTo(P::Sx(a.x), P::Sy(a.y));
  if (markA) painter.Marker(P::Sx(a.x), P::Sy(a.y));
  painter.ClampedLineTo(P::Sx(b.x), P::Sy(b.y));
  if (markB) painter.Marker(P::Sx(b.x), P::Sy(b.y));
}

void Arc(ObjectPainter& painter, Pt z, double rho, Pt from, Pt to) {
  DrawRelationArc(painter, z.x, z.y, rho, from.x, from.y, to.x, to.y);
}

double Dist(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The same four fields serve two roles: in a source they hold the points labelled -U1 and -U2, in
// an image those labelled -T1 and -T2.
void StoreRelPoints(ObjectRecord& r, Pt p1, Pt p2) {
  r.Set(TKreis::CentreLineX1, p1.x);
  r.Set(TKreis::CentreLineY1, p1.y);
  r.Set(TKreis::CentreLineX2, p2.x);
  r.Set(TKreis::CentreLineY2, p2.y);
}

// The relation figure of a mapped circle; writes the relation points into it and, for the maps that move
// the source's points, into the source.
void CircleRelation(ObjectPainter& painter, ObjectRecord& o, ObjectRecord& s) {
  const RelationFields f = ReadRelation(o);
  const Circle so = CircleOf(s), oo = CircleOf(o);
  Pt s1, s2, o1, o2;
  bool writeSource = true;
  painter.canvas().Brush.Style = GdiBrushStyle::Clear;
  switch (f.kind) {
    case 1:
    case 7:
    case 8: {
      painter.AuxPen();
      const double tx = o.Get(TKreis::TranslationX), ty = o.Get(TKreis::TranslationY);
      // Makes the band points lie across the shift, so the outer lines touch both circles. For a
      // shift of (3, 4) and r = 5 the first point is offset by (-4, 3), which is perpendicular to
      // it. A horizontal shift would divide by zero and takes pi/2.
      const double a = ty == 0 ? kCirclePi / 2 : std::atan(tx / ty);
      std::tie(s1, s2) = Across(so, a);
      std::tie(o1, o2) = Across(oo, a);
      Line(painter, so.c, oo.c, true, true);
      Line(painter, s1, o1, true, true);
      Line(painter, s2, o2, true, true);
      break;
    }
    case 2:
    case 6: {
      painter.AuxPen();
      const Pt z = f.kind == 2 ? Pt{f.rotationX, f.rotationY} : Pt{f.similarityX, f.similarityY};
      // The diameter is laid along the line through z and the source centre. Losing the quadrant
      // in atan does no harm, because the image's diameter is turned from the same angle and the
      // ends still correspond.
      const double a = so.c.x == z.x ? kCirclePi / 2 : std::atan((so.c.y - z.y) / (so.c.x - z.x));
      const double turned = a + o.Get(TKreis::RotationAngle) * kCirclePi / 180;
      std::tie(s1, s2) = Diameter(so, a);
      std::tie(o1, o2) = Diameter(oo, turned);
      if (f.kind == 2) {
        const std::pair<Pt, Pt> arcs[3] = {{so.c, oo.c}, {s1, o1}, {s2, o2}};
        for (const auto& [from, to] : arcs) {
          Arc(painter, z, Dist(z, to), from, to);
          painter.Marker(P::Sx(from.x), P::Sy(from.y));
          painter.Marker(P::Sx(to.x), P::Sy(to.y));
        }
        break;
      }
      // The source centre after the turn alone, before the stretch.
      const Pt t{o.Get(TKreis::SimilarityAuxX1), o.Get(TKreis::SimilarityAuxY1)};
      const std::pair<Pt, Pt> arcs[3] = {{so.c, t}, {s1, o1}, {s2, o2}};
      for (const auto& [from, to] : arcs) {
        // The radius comes from the source point here, not from the target as in the rotation: o1
        // and o2 belong to the stretched image and lie at another distance from z unless the
        // factor is 1.
        Arc(painter, z, Dist(z, from), from, to);
        painter.Marker(P::Sx(from.x), P::Sy(from.y));
      }
      painter.canvas().Brush.Style = GdiBrushStyle::Clear;
      const Circle turnedCircle{t, so.r};
      painter.Ellipse(P::Sx(t.x) + so.r / ScaleX, P::Sy(t.y) - so.r / ScaleY, P::Sx(t.x) - so.r / ScaleX,
                      P::Sy(t.y) + so.r / ScaleY);
      // Tangents are taken to the larger circle, so that they run past the smaller one as well: at
      // factor 2 that is the image, at 0.5 the turned source.
      const Circle& l = o.Get(TKreis::StretchFactor) >= 1 ? oo : turnedCircle;
      bool outside = false;
      // Replaces the diameter ends used by the arcs above, so this must come after them. From here
      // o1 and o2 are the touching points, and these are stored even when z lies inside and no
      // tangent is drawn.
      std::tie(o1, o2) = TangentPoints(l, z, &outside);
      if (outside) {
        Line(painter, z, l.c, false, true);
        Line(painter, z, o1, false, true);
        Line(painter, z, o2, false, true);
      }
      break;
    }
    case 3: {
      painter.AuxPen();
      const Pt z{f.reflectionX, f.reflectionY};
      Line(painter, so.c, oo.c, true, true);
      const double a = oo.c.y == z.y ? kCirclePi / 2 : std::atan((oo.c.x - z.x) / (oo.c.y - z.y));
      std::tie(s1, s2) = Across(so, a);
      // Tied in reverse, since a reflection in a point sends each band edge to the opposite side:
      // offset v in the source becomes -v in the image.
      std::tie(o2, o1) = Across(oo, a);
      Line(painter, s1, o1, true, true);
      Line(painter, s2, o2, true, true);
      break;
    }
    case 4: {
      DrawMirrorLine(painter, f);
      painter.AuxPen();
      Line(painter, so.c, oo.c, true, true);
      // The direction of the mirror line. A line from (0, 0) to (3, 4) gives 90 - 36.87 = 53.13
      // degrees. A diameter parallel to the mirror keeps its direction, so both circles use the
      // same angle and order.
      const double a =
          f.mirrorY1 == f.mirrorY2 ? 0 : kCirclePi / 2 - std::atan((f.mirrorX2 - f.mirrorX1) / (f.mirrorY2 - f.mirrorY1));
      std::tie(s1, s2) = Diameter(so, a);
      std::tie(o1, o2) = Diameter(oo, a);
      Line(painter, s1, o1, true, true);
      Line(painter, s2, o2, true, true);
      break;
    }
    case 5: {
      painter.AuxPen();
      // Here the points lie on the larger circle and are kept in the image alone; the source's
      // fields stay untouched.
      writeSource = false;
      const Pt z{f.stretchX, f.stretchY};
      const Circle& l = o.Get(TKreis::StretchFactor) >= 1 ? oo : so;
      bool outside = false;
      std::tie(o1, o2) = TangentPoints(l, z, &outside);
      if (outside) {
        Line(painter, z, l.c, true, true);
        Line(painter, z, o1, true, true);
        Line(painter, z, o2, true, true);
      }
      break;
    }
    default:
      // Leaves before the store, so an unmapped kind changes neither record.
      return;
  }
  if (writeSource) StoreRelPoints(s, s1, s2);
  StoreRelPoints(o, o1, o2);
}

void PaintCircles(Kind kind, ObjectPainter& painter) {
  Canvas& canvas = painter.canvas();
  std::vector<ObjectRecord>& objects = Objects(kind);
  for (qint32 n : VisibleObjects(kind)) {
    // Not const, because the relation figure writes its points into the record.
    ObjectRecord& r = objects[size_t(n)];
    painter.PenFromRecord(r);
    painter.Brush(r.Get(TKreis::BrushColor), r.Get(TKreis::Filled) != 0, r.Get(TKreis::BrushStyle));
    const double cxw = r.Get(TKreis::CentreX), cyw = r.Get(TKreis::CentreY), radius = r.Get(TKreis::Radius);
    const Extended cx = P::Sx(cxw), cy = P::Sy(cyw);
    const Extended rx = Extended(radius) / ScaleX, ry = Extended(radius) / ScaleY;
    painter.Ellipse(cx + rx, cy - ry, cx - rx, cy + ry);
    if (r.Get(TKreis::CentreLines) != 0) {
      // Pen and brush are put back afterwards, so the dash-dot style does not leak into later
      // drawing.
      const CanvasPen kept = canvas.Pen;
      const GdiBrushStyle keptBrush = canvas.Brush.Style;
      canvas.Pen.Style = GdiPenStyle::DashDot;
      canvas.Pen.Color = clBlack;
      canvas.Pen.Width = 1;
      canvas.Brush.Style = GdiBrushStyle::Clear;
      // The lines overshoot the circle by 15 pixels at each end: centre 200 and radius 100 on
      // screen give 85 to 315. Screen y grows downwards, so the vertical line adds 15 at the
      // world's lower end.
      painter.ClampedMoveTo(P::Sx(cxw - radius) - 15, cy);
      painter.ClampedLineTo(P::Sx(cxw + radius) + 15, cy);
      painter.ClampedMoveTo(cx, P::Sy(cyw - radius) + 15);
      painter.ClampedLineTo(cx, P::Sy(cyw + radius) - 15);
      canvas.Pen.Style = kept.Style;
      canvas.Pen.Color = kept.Color;
      canvas.Pen.Width = kept.Width;
      canvas.Brush.Style = keptBrush;
    }
    ObjectRecord* source = SourceOf(kind, r);
    if (source && P::RelationGate(kind, n, r)) CircleRelation(painter, r, *source);
    // All that follows depends on the labels, including the dots at the three points of a KDP.
    if (!LabelsVisible) continue;
    painter.LabelPoint(cx, cy, ObjectLabel(kind, n, "-M"));
    if (kind == Kind::KDP) {
      // Black dots would vanish on a black fill, so they turn red there.
      const bool blackFill = r.Get(TKreis::BrushColor) == TColor(clBlack);
      for (int k = 0; k < 3; ++k) {
        const Extended px = P::Sx(r.Get(TKreis::PointX, k)), py = P::Sy(r.Get(TKreis::PointY, k));
        canvas.Pen.Style = GdiPenStyle::Solid;
        canvas.Pen.Color = clBlack;
        canvas.Brush.Style = GdiBrushStyle::Solid;
        canvas.Brush.Color = blackFill ? clRed : clBlack;
        painter.Ellipse(px + 3, py - 3, px - 3, py + 3);
        canvas.Brush.Style = GdiBrushStyle::Clear;
        painter.LabelAt(px, py, ObjectLabel(kind, n, k == 0 ? "-P1" : k == 1 ? "-P2" : "-P3"));
      }
    }
    // Images of one source share its point fields, and each image overwrites them. Reading them in
    // the same pass, after CircleRelation, gives this image its own -U1 and -U2.
    if (AuxLinesVisible && r.Get(TKreis::IsOriginal) == 0) {
      // The source's points first, read back as the records hold them.
      const ObjectRecord* s = SourceOf(kind, r);
      if (s) {
        painter.LabelPoint(P::Sx(s->Get(TKreis::CentreLineX1)), P::Sy(s->Get(TKreis::CentreLineY1)),
                           ObjectLabel(kind, n, "-U1"));
        painter.LabelPoint(P::Sx(s->Get(TKreis::CentreLineX2)), P::Sy(s->Get(TKreis::CentreLineY2)),
                           ObjectLabel(kind, n, "-U2"));
      }
      painter.LabelPoint(P::Sx(r.Get(TKreis::CentreLineX1)), P::Sy(r.Get(TKreis::CentreLineY1)),
                         ObjectLabel(kind, n, "-T1"));
      painter.LabelPoint(P::Sx(r.Get(TKreis::CentreLineX2)), P::Sy(r.Get(TKreis::CentreLineY2)),
                         ObjectLabel(kind, n, "-T2"));
    }
  }
}

void CircleDefiningPoints(const ObjectRecord& r, DefiningPoints& points) {
  points.push_back({r.Get(TKreis::CentreX), r.Get(TKreis::CentreY), r.Get(TKreis::SimilarityAuxX1),
                    r.Get(TKreis::SimilarityAuxY1), QStringLiteral("-M")});
}

}  // namespace

void InstallCircleKinds() {
  for (Kind kind : {Kind::KRE, Kind::KRV, Kind::KDP, Kind::KKO}) {
    // No relationLines handler is set here; PaintCircles calls CircleRelation itself.
    KindCapabilities& c = Capabilities(kind);
    c.paint = PaintCircles;
    c.syncGrips = SyncCircle;
    c.coordinatePoints = CircleGrips;
    c.definingPoints = CircleDefiningPoints;
  }
}

void InstallCircleGrips() {
  for (Kind kind : {Kind::KRE, Kind::KRV, Kind::KKO, Kind::KDP}) {
    GripVocabulary& v = Capabilities(kind).grips;
    v.family = GripFamily::WithCentre;
    v.centre = {TKreis::CentreGripX, TKreis::CentreGripY,
                PixelArrays(TKreis::CentreGripScreenX, TKreis::CentreGripScreenY)};
    v.outer = {TKreis::GripX, TKreis::GripY, PixelArrays(TKreis::GripScreenX, TKreis::GripScreenY)};
    v.fixedCount = 4;
  }
  // The circle through three points remembers where its points, radius and centre stood.
  GripVocabulary& kdp = Capabilities(Kind::KDP).grips;
  // Must follow the loop, which assigns the centre as a whole and would reset these anchors.
  kdp.centre.anchorX = TKreis::CentreAnchorX;
  kdp.centre.anchorY = TKreis::CentreAnchorY;
  // Copies the present points and radius into the anchor fields, overwriting the previous anchors.
  kdp.refreshExtra = [](ObjectRecord& r) {
    for (int k = 0; k < 3; ++k) {
      r.Set(TKreis::PointAnchorX, r.Get(TKreis::CirclePointX, k), k);
      r.Set(TKreis::PointAnchorY, r.Get(TKreis::CirclePointY, k), k);
    }
    r.Set(TKreis::RadiusAnchor, r.Get(TKreis::Radius));
  };
}

}  // namespace kv
