/*
 * Draws the tool bar's topic pictures in code and hands each one out as an icon that renders
 * itself on demand. TopicIcon picks a drawing function from a table by button index and wraps it
 * in an icon engine. When a size is requested, the engine has the function paint onto a
 * transparent square image and keeps the result per size and mode. The drawing functions share
 * small helpers for pens, axes, sampled curves, polygons, dots and bars, and work in grid units
 * with y growing downwards. They pass state only through the painter, so the order of pen, brush
 * and shape calls decides the look.
 */
#include "shell/topic_icons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace kv {
namespace {

// Every glyph is drawn on a 24 x 24 grid; the painter is scaled for the larger pixmap.
constexpr double kGrid = 24.0;
constexpr double kPi = std::numbers::pi;

const QColor kAxis(40, 52, 80);
const QColor kIconRed(200, 40, 40);
const QColor kIconBlue(30, 90, 200);
const QColor kIconGreen(30, 140, 60);
const QColor kOrange(230, 120, 20);
const QColor kPurple(130, 50, 170);
const QColor kTeal(0, 130, 140);

// The width is in grid units and grows with the painter's scale: 1.6 becomes 3.2 pixels in a 48
// pixel picture. Round caps and joins hide the corners between the short segments that Curve
// produces.
QPen Pen(const QColor& colour, double width = 1.6) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Returns a translucent copy for fills and leaves the shared colour constant unchanged. Alpha runs
// from 0 to 255, so the default of 90 covers about 35 percent and lets axes and overlapping shapes
// show through.
QColor Light(const QColor& colour, int alpha = 90) {
  QColor c = colour;
  c.setAlpha(alpha);
  return c;
}

// x axis at height y0, y axis at x0, both over the whole glyph.
void Axes(QPainter& p, double x0 = 4.0, double y0 = 20.0) {
  // The thin axis pen stays set on return, so a caller must set its own pen before drawing its
  // curve. Glyphs call this first, which puts the axes beneath the rest of the picture.
  p.setPen(Pen(kAxis, 1.1));
  p.drawLine(QPointF(1.5, y0), QPointF(22.5, y0));
  p.drawLine(QPointF(x0, 22.5), QPointF(x0, 1.5));
  p.drawLine(QPointF(22.5, y0), QPointF(20.5, y0 - 1.5));
  p.drawLine(QPointF(22.5, y0), QPointF(20.5, y0 + 1.5));
  p.drawLine(QPointF(x0, 1.5), QPointF(x0 - 1.5, 3.5));
  p.drawLine(QPointF(x0, 1.5), QPointF(x0 + 1.5, 3.5));
}

// Three axes of a space picture from the origin (7, 17).
void SpaceAxes(QPainter& p) {
  // The third axis runs down to the left at 45 degrees and stands for the direction towards the
  // viewer. As with Axes, the pen stays changed afterwards.
  p.setPen(Pen(kAxis, 1.1));
  const QPointF o(7, 17);
  p.drawLine(o, QPointF(7, 2));
  p.drawLine(o, QPointF(22.5, 17));
  p.drawLine(o, QPointF(1.5, 22.5));
}

// Samples f at steps + 1 evenly spaced parameters, both ends included, and joins the points with
// straight lines. f takes a double and returns a QPointF in grid coordinates. It is called only
// before Curve returns, so lambdas may capture locals by reference. The range may run backwards
// (from greater than to), which DrawSpaceIntegralParametric uses; steps must be positive because
// it is a divisor.
template <typename F>
QPainterPath Curve(F f, double from, double to, int steps = 48) {
  QPainterPath path;
  for (int i = 0; i <= steps; ++i) {
    const double t = from + (to - from) * i / steps;
    const QPointF point = f(t);
    if (i == 0) path.moveTo(point); else path.lineTo(point);
  }
  return path;
}

// Angles are in radians and count anticlockwise on screen, because the sine is subtracted from a y
// that grows downwards. A start angle of kPi / 2 therefore puts the first corner at the top.
QPolygonF RegularPolygon(QPointF centre, double radius, int corners, double startAngle) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double a = startAngle + 2.0 * kPi * i / corners;
    polygon << QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
  }
  return polygon;
}

// Leaves the painter with neither pen nor brush. Anything outlined after a dot needs a new pen
// first, which is why the glyphs draw their dots last.
void Dot(QPainter& p, QPointF at, const QColor& colour, double radius = 1.7) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at, radius, radius);
  p.setBrush(Qt::NoBrush);
}

// The period is 16 grid units, so the 18 units from x = 4 to 22 show a little more than one wave.
// The first crest is at x = 8, where y = 12 - 7 = 5.
void DrawFunctionsI(QPainter& p) {
  Axes(p, 4, 12);
  p.setPen(Pen(kIconRed));
  p.drawPath(Curve([](double x) { return QPointF(x, 12 - 7 * std::sin((x - 4) * kPi / 8)); }, 4, 22));
}

// Both curves are fitted to the grid: the parabola climbs from y = 20 to 20 - 324 / 18 = 2 at x =
// 22, while the exponential falls from y = 4 towards the line y = 19, just above the axis.
void DrawFunctionsII(QPainter& p) {
  Axes(p);
  p.setPen(Pen(kIconBlue));
  p.drawPath(Curve([](double x) { return QPointF(x, 20 - (x - 4) * (x - 4) / 18.0); }, 4, 22));
  p.setPen(Pen(kIconGreen));
  p.drawPath(Curve([](double x) { return QPointF(x, 19 - 15 * std::exp(-(x - 4) / 4.0)); }, 4, 22));
}

void DrawParametricPolar(QPainter& p) {
  const QPointF c(12, 12);
  p.setPen(Pen(kAxis, 0.8));
  p.drawEllipse(c, 10.0, 10.0);
  p.drawLine(QPointF(1.5, 12), QPointF(22.5, 12));
  p.drawLine(QPointF(12, 1.5), QPointF(12, 22.5));
  p.setPen(Pen(kPurple));
  // A rose with four petals. Where cos(2t) is negative, the point lands on the opposite side of
  // the centre, which yields the two vertical petals, so the full turn is needed. The 96 steps
  // give each petal 24 segments.
  p.drawPath(Curve([c](double t) {
    const double r = 9.5 * std::cos(2 * t);
    return QPointF(c.x() + r * std::cos(t), c.y() - r * std::sin(t));
  }, 0, 2 * kPi, 96));
}

void DrawDifferentiation(QPainter& p) {
  Axes(p);
  p.setPen(Pen(kIconBlue));
  p.drawPath(Curve([](double x) { return QPointF(x, 18 - (x - 4) * (x - 4) / 22.0); }, 4, 22));
  // Tangent at x = 14: slope 2 * 10 / 22.
  const double y = 18 - 100.0 / 22.0, m = 20.0 / 22.0;
  p.setPen(Pen(kIconRed, 1.4));
  // Both ends lie on the tangent through (14, y): 6 units to the left the line is 6m lower on
  // screen, 7 units to the right 7m higher. With y about 13.45 and m about 0.91 it runs from (8,
  // 18.9) to (21, 7.1). A change to the parabola must be carried over to y and m.
  p.drawLine(QPointF(8, y + 6 * m), QPointF(21, y - 7 * m));
  Dot(p, QPointF(14, y), kIconRed);
}

void DrawIntegrals(QPainter& p) {
  Axes(p);
  auto f = [](double x) { return 14 - 5 * std::sin((x - 4) * kPi / 12); };
  // The area follows the curve from x = 8 to 19, then returns along the x axis at y = 20. It is
  // filled without a pen so that no outline appears along the axis; the two side edges and the
  // whole curve are drawn over it afterwards.
  QPainterPath area = Curve([&f](double x) { return QPointF(x, f(x)); }, 8, 19);
  area.lineTo(19, 20);
  area.lineTo(8, 20);
  area.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Light(kIconGreen, 120));
  p.drawPath(area);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kIconGreen, 1.2));
  p.drawLine(QPointF(8, 20), QPointF(8, f(8)));
  p.drawLine(QPointF(19, 20), QPointF(19, f(19)));
  p.setPen(Pen(kIconBlue));
  p.drawPath(Curve([&f](double x) { return QPointF(x, f(x)); }, 4, 22));
}

void DrawAffineMaps(QPainter& p) {
  const QPolygonF original({QPointF(2, 21), QPointF(10, 21), QPointF(3, 13)});
  const QPolygonF image({QPointF(12, 12), QPointF(22, 8), QPointF(17, 2)});
  p.setPen(Pen(kIconBlue, 1.3));
  p.setBrush(Light(kIconBlue, 70));
  p.drawPolygon(original);
  p.setPen(Pen(kIconRed, 1.3));
  p.setBrush(Light(kIconRed, 70));
  p.drawPolygon(image);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kAxis, 1.1));
  p.drawLine(QPointF(8, 15), QPointF(14, 14));
  p.drawLine(QPointF(14, 14), QPointF(12, 12.8));
  p.drawLine(QPointF(14, 14), QPointF(12.3, 15.5));
}

void DrawPolygons(QPainter& p) {
  p.setPen(Pen(kTeal, 1.6));
  p.setBrush(Light(kTeal, 70));
  // Hexagon and triangle share centre, radius and start angle, so the triangle's corners fall on
  // every second corner of the hexagon. The brush is cleared in between to keep the triangle an
  // outline.
  p.drawPolygon(RegularPolygon(QPointF(12, 12.5), 10, 6, kPi / 2));
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kTeal, 0.9));
  p.drawPolygon(RegularPolygon(QPointF(12, 12.5), 10, 3, kPi / 2));
}

void DrawArchimedeanSolid(QPainter& p) {
  // A cuboctahedron seen along a threefold axis: a hexagon with its two inscribed triangles.
  const QPointF c(12, 12);
  // Starting at 30 degrees puts the corners at 30, 90, 150 degrees and so on, and the side
  // midpoints at 0, 60, 120. The triangles below start at 0 and 180 degrees and so reach exactly
  // these midpoints, at a distance of about 9.09.
  const QPolygonF hexagon = RegularPolygon(c, 10.5, 6, kPi / 6);
  p.setPen(Pen(kOrange, 1.4));
  p.setBrush(Light(kOrange, 60));
  p.drawPolygon(hexagon);
  // The triangles touch the midpoints of the hexagon's sides.
  const double apothem = 10.5 * std::sqrt(3.0) / 2;
  p.setBrush(Light(kOrange, 110));
  p.drawPolygon(RegularPolygon(c, apothem, 3, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kOrange, 0.8));
  p.drawPolygon(RegularPolygon(c, apothem, 3, kPi));
}

void DrawSolidsOfRevolution(QPainter& p) {
  // The gradient's centre lies up and to the left of the sphere's centre (16.5, 9), which places
  // the highlight off centre. The sphere is drawn before the cone because the cone overlaps it.
  QRadialGradient shade(QPointF(15, 8), 9);
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(1, kIconBlue);
  p.setPen(Pen(kAxis, 0.8));
  p.setBrush(shade);
  p.drawEllipse(QPointF(16.5, 9), 6.0, 6.0);
  QPolygonF cone({QPointF(7, 4), QPointF(2, 21), QPointF(12, 21)});
  QLinearGradient coneShade(QPointF(2, 0), QPointF(12, 0));
  coneShade.setColorAt(0, kOrange.lighter(150));
  coneShade.setColorAt(1, kOrange.darker(130));
  p.setBrush(coneShade);
  p.drawPolygon(cone);
  // The base ellipse is painted after the cone's triangle with the same brush. The gradient is
  // fixed to x = 2 to 12 rather than to the shape, so the shading continues without a seam.
  p.drawEllipse(QPointF(7, 21), 5.0, 1.5);
  p.setBrush(Qt::NoBrush);
}

void DrawConicMidpoint(QPainter& p) {
  const QPointF c(12, 12);
  p.setPen(Pen(kAxis, 0.8));
  p.drawLine(QPointF(1, 12), QPointF(23, 12));
  p.drawLine(QPointF(12, 3), QPointF(12, 21));
  p.setPen(Pen(kPurple, 1.6));
  p.drawEllipse(c, 10.0, 6.0);
  // The red dots are the foci: with half axes 10 and 6 they lie sqrt(100 - 36) = 8 from the
  // centre. Changing the ellipse means recomputing this 8.
  Dot(p, QPointF(12 - 8, 12), kIconRed, 1.3);
  Dot(p, QPointF(12 + 8, 12), kIconRed, 1.3);
  Dot(p, c, kAxis, 1.4);
}

void DrawCircleLinePoint(QPainter& p) {
  p.setPen(Pen(kIconBlue, 1.6));
  p.drawEllipse(QPointF(11, 12), 8.0, 8.0);
  p.setPen(Pen(kIconRed, 1.4));
  p.drawLine(QPointF(1, 20), QPointF(23, 6));
  Dot(p, QPointF(19.5, 19.5), kIconGreen, 2.0);
  Dot(p, QPointF(11, 12), kAxis, 1.1);
}

void DrawConstruction(QPainter& p) {
  // Two circles through each other's centres and the line through their meeting points.
  const QPointF a(8, 12), b(16, 12);
  p.setPen(Pen(kIconBlue, 1.1));
  p.drawEllipse(a, 8.0, 8.0);
  p.drawEllipse(b, 8.0, 8.0);
  p.setPen(Pen(kIconRed, 1.5));
  p.drawLine(QPointF(12, 1.5), QPointF(12, 22.5));
  p.setPen(Pen(kAxis, 1.5));
  p.drawLine(a, b);
  Dot(p, a, kAxis, 1.5);
  Dot(p, b, kAxis, 1.5);
  // Both circles have radius 8 and their centres are 8 apart, so they meet above and below the
  // midpoint at sqrt(64 - 16) = 4 * sqrt(3), about 6.93.
  Dot(p, QPointF(12, 12 - 4 * std::sqrt(3.0)), kIconRed, 1.4);
  Dot(p, QPointF(12, 12 + 4 * std::sqrt(3.0)), kIconRed, 1.4);
}

void DrawHypocycloid(QPainter& p) {
  const QPointF c(12, 12);
  p.setPen(Pen(kAxis, 0.9));
  p.drawEllipse(c, 10.5, 10.5);
  // The small circle has a quarter of the large radius, 10.5 / 4 = 2.625, and touches it from
  // inside, hence the centre offset 10.5 - 2.625 = 7.875. This ratio of four belongs to the
  // four-cusped curve drawn below, so the three numbers must change together.
  p.drawEllipse(QPointF(c.x() + 7.875, c.y()), 2.625, 2.625);
  p.setPen(Pen(kIconRed, 1.5));
  p.drawPath(Curve([c](double t) {
    const double r = 10.5;
    return QPointF(c.x() + r * std::pow(std::cos(t), 3), c.y() - r * std::pow(std::sin(t), 3));
  }, 0, 2 * kPi, 96));
}

void DrawEquations(QPainter& p) {
  QFont font(QStringLiteral("DejaVu Serif"));
  // Font pixel sizes also count grid units, since the painter's scale applies to text: 11 here
  // gives 22 pixels in a 48 pixel picture.
  font.setPixelSize(11);
  font.setItalic(true);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kIconBlue);
  p.drawText(QRectF(0, 0, 12, 14), Qt::AlignCenter, QStringLiteral("x"));
  p.setPen(kIconRed);
  p.drawText(QRectF(11, 0, 13, 14), Qt::AlignCenter, QStringLiteral("?"));
  p.setPen(Pen(kAxis, 1.8));
  p.drawLine(QPointF(4, 16), QPointF(20, 16));
  p.drawLine(QPointF(4, 20), QPointF(20, 20));
}

// Places the bars from left to right, starting at x0 and advancing by width + gap. They stand on y
// = 20, the default height of the x axis in Axes, so a glyph with another axis height can't use
// this unchanged.
void Bars(QPainter& p, const QColor& colour, std::initializer_list<double> heights, double x0, double width,
          double gap) {
  p.setPen(Pen(colour.darker(140), 0.8));
  p.setBrush(Light(colour, 170));
  double x = x0;
  for (const double h : heights) {
    p.drawRect(QRectF(x, 20 - h, width, h));
    x += width + gap;
  }
  p.setBrush(Qt::NoBrush);
}

void DrawStatistics(QPainter& p) {
  Axes(p);
  Bars(p, kTeal, {7, 13, 9, 15}, 6, 3.2, 1);
  p.setPen(Pen(kIconRed, 1.0));
  // The line marks the mean of the four bars: (7 + 13 + 9 + 15) / 4 = 11, and 20 - 11 = 9. It has
  // to move when the heights change.
  p.drawLine(QPointF(5, 9), QPointF(22, 9));
}

void DrawNormalDistribution(QPainter& p) {
  Axes(p, 12, 20);
  // The peak is at y = 5 on the y axis, which Axes puts at x = 12 here. The divisor 18 is twice
  // the squared deviation, so the standard deviation is 3 units and the curve has practically
  // reached the axis at both edges.
  auto bell = [](double x) { return QPointF(x, 20 - 15 * std::exp(-(x - 12) * (x - 12) / 18.0)); };
  QPainterPath area = Curve(bell, 1.5, 22.5);
  area.lineTo(22.5, 20);
  area.lineTo(1.5, 20);
  area.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Light(kPurple, 90));
  p.drawPath(area);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kPurple));
  p.drawPath(Curve(bell, 1.5, 22.5));
}

void DrawBinomialDistribution(QPainter& p) {
  Axes(p);
  // The seven bars fill x = 5 to 22.6 (7 * 2.0 + 6 * 0.6 = 17.6), so another bar would need a
  // smaller width or gap.
  Bars(p, kOrange, {2, 6, 12, 15, 11, 5, 1.5}, 5, 2.0, 0.6);
}

void DrawSpaceIntegralExplicit(QPainter& p) {
  SpaceAxes(p);
  // A curved roof over a rectangle of the ground plane, with its vertical edges.
  const QPointF g1(9, 19), g2(18, 19), g3(21, 15), g4(12, 15);
  QPainterPath roof;
  roof.moveTo(9, 9);
  roof.quadTo(13.5, 4, 18, 9);
  roof.lineTo(21, 6);
  roof.quadTo(16.5, 1, 12, 6);
  roof.closeSubpath();
  p.setPen(Pen(kIconGreen, 0.8));
  p.setBrush(Light(kIconGreen, 60));
  p.drawPolygon(QPolygonF({g1, g2, QPointF(18, 9), QPointF(9, 9)}));
  p.setBrush(Light(kIconGreen, 150));
  p.drawPath(roof);
  p.setBrush(Qt::NoBrush);
  p.drawLine(g2, g3);
  p.drawLine(g3, QPointF(21, 6));
  // The edges that meet at the rear corner g4 get a thinner pen than the front ones, which makes
  // them recede.
  p.setPen(Pen(kIconGreen, 0.6));
  p.drawLine(g1, g4);
  p.drawLine(g4, g3);
  p.drawLine(g4, QPointF(12, 6));
}

void DrawSpaceIntegralParametric(QPainter& p) {
  // A solid of revolution: a profile curve turned about the horizontal axis.
  p.setPen(Pen(kAxis, 1.0));
  p.drawLine(QPointF(1, 12), QPointF(23, 12));
  // The radius grows from 1.5 at x = 3 to 9 at x = 21, so the body spans y = 3 to 21, the same
  // range as the gradient. The max keeps rounding just below x = 3 from giving a negative root.
  auto r = [](double x) { return 1.5 + 7.5 * std::sqrt(std::max(0.0, (x - 3) / 18)); };
  QPainterPath body = Curve([&r](double x) { return QPointF(x, 12 - r(x)); }, 3, 21);
  // The lower edge is sampled from right to left, so that connectPath joins it to the right end of
  // the upper edge and the outline runs round once. Sampled from left to right, the outline would
  // cross itself.
  body.connectPath(Curve([&r](double x) { return QPointF(x, 12 + r(x)); }, 21, 3));
  body.closeSubpath();
  QLinearGradient shade(QPointF(0, 3), QPointF(0, 21));
  shade.setColorAt(0, kIconBlue.lighter(170));
  shade.setColorAt(1, kIconBlue.darker(120));
  p.setPen(Pen(kIconBlue.darker(130), 1.0));
  p.setBrush(shade);
  p.drawPath(body);
  p.setBrush(Light(kIconBlue, 80));
  p.drawEllipse(QPointF(21, 12), 1.2, r(21));
  p.setBrush(Qt::NoBrush);
}

void DrawSurfaceExplicit(QPainter& p) {
  // A saddle as a wire mesh in an oblique view.
  auto point = [](double u, double v) {
    const double z = 1.2 * (u * u - v * v);
    return QPointF(12 + 7 * u - 4 * v, 12 + 2 * u + 3 * v - 3 * z);
  };
  p.setPen(Pen(kTeal, 0.9));
  // Draws five lines in each direction, at s = -1, -0.5, 0, 0.5 and 1. One path holds u fixed and
  // the other holds v fixed, and together they form the mesh.
  for (int i = -2; i <= 2; ++i) {
    const double s = i / 2.0;
    p.drawPath(Curve([&](double t) { return point(s, t); }, -1, 1, 16));
    p.drawPath(Curve([&](double t) { return point(t, s); }, -1, 1, 16));
  }
}

void DrawParametricCurve3D(QPainter& p) {
  SpaceAxes(p);
  p.setPen(Pen(kIconRed, 1.4));
  // Three turns of a helix seen obliquely. The term 0.75 * t lifts each turn by about 4.7 units,
  // from y = 20.5 to about 6.4 at the end. The 160 steps keep more than 50 segments per turn.
  p.drawPath(Curve([](double t) {
    return QPointF(14 + 6 * std::cos(t) - 1.5 * std::sin(t), 20.5 - 0.75 * t - 2 * std::sin(t));
  }, 0, 6 * kPi, 160));
}

void DrawSelfBuild(QPainter& p) {
  const QPointF front[4] = {QPointF(3, 9), QPointF(15, 9), QPointF(15, 21), QPointF(3, 21)};
  const QPointF d(6, -6);
  p.setPen(Pen(kAxis, 1.0));
  // Each pass draws one front edge, the matching back edge shifted by d, and the edge joining
  // them, twelve in all. The modulo leads the last corner back to the first. The dots follow in a
  // loop of their own so that no edge crosses over them.
  for (int i = 0; i < 4; ++i) {
    p.drawLine(front[i], front[(i + 1) % 4]);
    p.drawLine(front[i] + d, front[(i + 1) % 4] + d);
    p.drawLine(front[i], front[i] + d);
  }
  for (const QPointF& corner : front) {
    Dot(p, corner, kIconRed, 1.6);
    Dot(p, corner + d, kIconBlue, 1.6);
  }
}

void DrawParabolaLine(QPainter& p) {
  Axes(p, 12, 20);
  p.setPen(Pen(kIconBlue));
  p.drawPath(Curve([](double x) { return QPointF(x, 19 - (x - 12) * (x - 12) / 6.0); }, 2, 22));
  p.setPen(Pen(kIconRed, 1.4));
  p.drawLine(QPointF(2, 7), QPointF(22, 17));
  // Where the two meet: u = x - 12 solves u^2 + 3u - 42 = 0.
  const double root = std::sqrt(177.0);
  // The line through (2, 7) and (22, 17) is y = 12 + u / 2 and the parabola is y = 19 - u^2 / 6;
  // equating them gives the equation above. The roots are about -8.15 and 5.15, so the dots lie
  // near (3.8, 7.9) and (17.2, 14.6).
  for (const double u : {(-3 - root) / 2, (-3 + root) / 2}) Dot(p, QPointF(12 + u, 12 + u / 2), kAxis, 1.4);
}

void DrawUpperLowerSums(QPainter& p) {
  Axes(p);
  auto f = [](double x) { return 18 - (x - 4) * (x - 4) / 22.0; };
  p.setPen(Pen(kOrange.darker(130), 0.7));
  for (int i = 0; i < 5; ++i) {
    // The curve rises on screen from left to right, so the right end b gives the upper sum and the
    // left end a the lower. For the first strip, from 6 to 9, the heights are about 3.14 and 2.18.
    // The taller, paler bar must come first or it would tint the lower one.
    const double a = 6 + 3 * i, b = a + 3;
    p.setBrush(Light(kOrange, 60));
    p.drawRect(QRectF(a, f(b), 3, 20 - f(b)));
    p.setBrush(Light(kOrange, 170));
    p.drawRect(QRectF(a, f(a), 3, 20 - f(a)));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(kIconBlue));
  p.drawPath(Curve([&f](double x) { return QPointF(x, f(x)); }, 4, 22));
}

void DrawDiagrams(QPainter& p) {
  const QRectF box(2, 2, 20, 20);
  const int starts[4] = {90, 200, 290, 350};
  const int spans[4] = {110, 90, 60, 100};
  const QColor colours[4] = {kIconRed, kIconBlue, kIconGreen, kOrange};
  p.setPen(Pen(Qt::white, 0.8));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(colours[i]);
    // drawPie counts in sixteenths of a degree, hence the factor 16. Each start is the previous
    // start plus its span, and the spans add up to 360; the last slice runs from 350 through 0 to
    // 90, where the first begins.
    p.drawPie(box, starts[i] * 16, spans[i] * 16);
  }
  p.setBrush(Qt::NoBrush);
}

void DrawHelp(QPainter& p) {
  QRadialGradient shade(QPointF(9, 8), 12);
  shade.setColorAt(0, kIconBlue.lighter(160));
  shade.setColorAt(1, kIconBlue.darker(110));
  p.setPen(Pen(kIconBlue.darker(150), 1.0));
  p.setBrush(shade);
  p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
  p.setBrush(Qt::NoBrush);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, QStringLiteral("?"));
}

using Glyph = void (*)(QPainter&);

// In the order of the buttons on the tool bar.
constexpr Glyph kGlyphs[kTopicButtonCount] = {
    DrawFunctionsI,               // Mathematical functions I
    DrawFunctionsII,              // Mathematical functions II
    DrawParametricPolar,          // Functions in parametric and polar form
    DrawDifferentiation,          // Differentiation
    DrawIntegrals,                // Integrals
    DrawAffineMaps,               // Affine maps
    DrawPolygons,                 // Polygons
    DrawArchimedeanSolid,         // Archimedean solids
    DrawSolidsOfRevolution,       // Cone - Sphere - Torus - Cylinder
    DrawConicMidpoint,            // Conic sections with midpoint formula
    DrawCircleLinePoint,          // Circle - Straight line - Point
    DrawConstruction,             // Construction with objects
    DrawHypocycloid,              // Hypocycloid
    DrawEquations,                // Equations
    DrawStatistics,               // Statistical analysis of measured values
    DrawNormalDistribution,       // Normal distribution
    DrawBinomialDistribution,     // Binomial distribution
    DrawSpaceIntegralExplicit,    // 3D - Integrals of functions in explicit form
    DrawSpaceIntegralParametric,  // 3D - Integrals of functions in parametric form
    DrawSurfaceExplicit,          // 3D - Surfaces in explicit form
    DrawParametricCurve3D,        // 3D - Parametric curves
    DrawSelfBuild,                // 3D-Selfbuild
    DrawParabolaLine,             // Parabola - Straight line
    DrawUpperLowerSums,           // Upper and lower sums
    DrawDiagrams,                 // Diagrams
    DrawHelp,                     // Help
};

// Each call uses a fresh painter, so pens, brushes and fonts left over by one glyph can't reach
// another. The fill is required because a new QImage has undefined contents, and the painter ends
// before the image is converted. The scale maps the grid to the full square: size 48 gives a
// factor of 2.
QPixmap GlyphPixmap(Glyph glyph, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(size / kGrid, size / kGrid);
  glyph(painter);
  painter.end();
  return QPixmap::fromImage(image);
}

// Draws a glyph only when a size of it is first asked for, so that building the tool bar costs nothing
// and the start draws just the size the buttons show.
class GlyphIconEngine : public QIconEngine {
 public:
  explicit GlyphIconEngine(Glyph glyph) : glyph_(glyph) {}

  // The copy takes over the pictures drawn so far, and the caller owns it, as QIconEngine demands.
  QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

  // These sizes are only what the icon advertises; pixmap draws any positive size asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(24, 24), QSize(48, 48)}; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return QPixmap();
    // The mode fits into the low eight bits, so size and mode can't collide: side 24 in Disabled
    // mode (1) gives 24 * 256 + 1 = 6145. The on/off state is left out because it doesn't affect
    // the picture.
    const quint64 key = (quint64(side) << 8) | quint64(mode);
    // The lookup inserts a null pixmap for a new key, and that null marks the picture as not yet
    // drawn. The reference stays valid because nothing below adds to the hash.
    QPixmap& cached = cache_[key];
    if (cached.isNull()) {
      cached = GlyphPixmap(glyph_, side);
      // Disabled and selected looks come from the style, as for icons made of pixmaps.
      if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, cached, &option);
        // If the style supplies nothing, the normal picture stays cached for this mode. The same
        // happens without a QApplication, since widget styles need one.
        if (!generated.isNull()) cached = generated;
      }
    }
    return cached;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Requests the picture in device pixels and then labels it with the ratio, so it stays sharp
    // on scaled screens: a 24 x 24 rectangle at ratio 2 gets a 48 pixel picture shown at 24 x 24.
    // The ratio is set on a local copy, not on the cached pixmap.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    // Pictures are square, so in an oblong rectangle they are centred: at ratio 1, a 40 x 24
    // rectangle shows a 24 x 24 picture shifted 8 to the right.
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        picture);
  }

 private:
  Glyph glyph_;
  QHash<quint64, QPixmap> cache_;
};

}  // namespace

// An index outside the table gives a null icon instead of a read past its end. The index is the
// button's position on the tool bar, so the table must keep the order of the buttons.
QIcon TopicIcon(int buttonIndex) {
  if (buttonIndex < 0 || buttonIndex >= kTopicButtonCount) return QIcon();
  // Pixmaps need the GUI application; without one there is nothing to draw on.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QIcon();
  // The QIcon takes ownership of the engine. Every call creates a new engine with an empty cache,
  // so keeping the returned icon avoids drawing it again.
  return QIcon(new GlyphIconEngine(kGlyphs[buttonIndex]));
}

}  // namespace kv
