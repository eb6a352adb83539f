// "Conic section graphically" and "Pyramid section graphically": the solid in front view (above the
// x-axis) and top view (below it), the section line through two construction points, its cuts with the
// solid's outline, the section in the top view and its true shape turned down beside the views. The
// plans here say what to draw, step by step in pixels, and what the panel shows; the painters only draw.
#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include "core/types.h"

namespace kv {

struct SectionPoint {
  Extended x = 0, y = 0;
};

// The view transform the plans draw with: pixel x = x / scaleX + originX, pixel y = originY - y / scaleY
// + 5 (a fixed 5, not the painters' screen offset).
struct SectionView {
  Extended scaleX = 1, scaleY = 1, originX = 0, originY = 0;
  Extended PixelX(Extended x) const { return x / scaleX + originX; }
  Extended PixelY(Extended y) const { return originY - y / scaleY + 5; }
};
// The pixel of a world point, each coordinate to the nearest integer (halves to the even one).
QPoint SectionPixel(const SectionView& view, SectionPoint p);

// ---- Cut points ------------------------------------------------------------------------------------

// A cut of the section line with an unbounded edge line; not found when the two lines are parallel
// (the solver finds the parameter along the edge or along the section line singular). A cut not found
// has NaN coordinates, so that every position test on it fails.
struct SectionCut {
  Extended x = 0, y = 0;
  bool found = false;
  SectionPoint Point() const { return {x, y}; }
};
struct SectionCuts {
  SectionCut R;  // with the right slanted edge (-1 - u, 0.5 + 2.5 u)
  SectionCut L;  // with the left slanted edge (-3 + u, 0.5 + 2.5 u)
  SectionCut G;  // with the base line (-1 - u, 0.5)
};
// The three cuts of the line through P0 and P1, each by one solve of a system of size 3.
SectionCuts CutSectionLine(SectionPoint p0, SectionPoint p1);

// The inclination of the section line against the base in degrees, 0 to 90, from the line's direction.
Extended SectionAngle(SectionPoint p0, SectionPoint p1);
// "14.04°", two decimals (an angle above 89.3 read "89.99°", a vertical line too).
QString SectionAngleText(Extended degrees);
// "68.20°", the inclination of the cone's generators (and the pyramid's faces) against the base, shown
// while a section exists: a section line flatter than it cuts an ellipse, a steeper one a hyperbola.
QString ConeAngleText();

// t = 2.5, the steepness of the cone's generators (they rise 2.5 over the base radius 1).
Extended ConeGeneratorSteepness();
// Whether the section line is as steep as the generators, within the rounding of its end points: the
// plane is parallel to a generator and cuts a parabola.
bool ParallelToGenerator(Extended steepness);
// m = |(Y1 - Y0) / (X1 - X0)|; infinite for a vertical section line, which is steeper than any other.
Extended SectionSteepness(SectionPoint p0, SectionPoint p1);
// The half-chord of the base circle at the base cut's x: sqrt(2g - g^2), g = 1 - |1 - |1 - |x|||.
Extended BaseHalfChord(Extended gx);

// One point of the hyperbola walk down the section line from L (from the line's point at the apex's
// height for a parabola with its vertex on the right generator): the height walked s, the horizontal run
// d (signed, towards G), the cone radius rho at that height, the distance c from the left generator and
// the half-width y.
struct HyperbolaWalkPoint {
  Extended s = 0, d = 0, rho = 0, c = 0, y = 0;
};
// The walk in 50 equal height steps from l, a point of the section line on the left generator's line or
// above the apex, down the section line to its base cut G.
QList<HyperbolaWalkPoint> HyperbolaWalk(SectionPoint l, SectionPoint g);

// ---- Plans -----------------------------------------------------------------------------------------

enum class SectionStepKind : quint8 {
  Pen,            // pen `pen` (1 to 6) of the topic's style section
  SolidStyle,     // the pen's style solid
  MoveTo,         // `at`, unrounded pixels
  LineTo,         // `at`, unrounded pixels
  Marker,         // circle `box` (radius 3 about the rounded cut), brush clear
  Arc,            // arc of the ellipse in `box` counterclockwise from the ray to `from` to the ray to `to`
  Ellipse,        // outline of the ellipse in `box`, brush clear
  FilledPolygon,  // `corners` filled in the fill colour (copy mode) and outlined in the pen
  FilledEllipse,  // `box` filled in the fill colour and outlined in the pen
};

struct SectionStep {
  SectionStepKind kind = SectionStepKind::Pen;
  int pen = 0;
  QPointF at;
  QRect box;
  QPoint from, to;
  QList<QPoint> corners;
  QString part;  // what the step belongs to ("marker L", "top view", "true shape", ...), for reading plans
};

struct SectionPlan {
  QList<SectionStep> steps;
  QString typeText = QStringLiteral("No section");   // Lbl_Art
  QString angleText = QStringLiteral("No section");  // Lbl_Schnitt_Winkel
  QString coneAngleText;                               // Lbl_Keg_Winkel; empty: keeps its text
  QPoint pixelP0, pixelP1;                             // the construction points' pixels
  SectionCuts cuts;
  // The pyramid's cases drawn, "A", "B", "AB" or "C", or through its apex "point" or "triangle"; the cone's
  // "ellipse", "segment", "hyperbola", or through its apex "point", "line" or "lines".
  QString cases;

  // The steps of a part, and how many there are.
  QList<SectionStep> Part(const QString& part) const;
  bool Has(const QString& part) const { return !Part(part).isEmpty(); }
  // The pen in use at step `index` (0 before any pen step).
  int PenAt(qsizetype index) const;
};

// The pictures of the two topics for the construction points P0 and P1; `filled` is "Fill pyramid" or
// "Fill cone".
SectionPlan PyramidSectionPlan(SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled);
SectionPlan ConeSectionPlan(SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled);

}  // namespace kv
