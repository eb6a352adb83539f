// kv-make-start-picture: renders the start picture of the main window (data/Lists/WMScreen.jpg).
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <random>

namespace {

// Paints mathematical figures on a 1024 by 768 canvas and saves them as a JPEG. main passes one
// QPainter through the drawing functions, and each paints over what the earlier ones left, so the
// call order sets the layering. Pen and brush are not restored between functions: whatever one
// sets last is still active in the next. Curved figures are mostly sampled into paths by Curve and
// stroked by GlowPath. Positions are fixed pixel coordinates with y growing downwards, so formulas
// subtract their y term to point up.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPi = std::numbers::pi;

QColor Alpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// Samples f at steps + 1 evenly spaced parameters, both ends included, and joins the points with
// straight lines. steps must be at least 1, since it is the divisor.
QPainterPath Curve(const std::function<QPointF(double)>& f, double from, double to, int steps) {
  QPainterPath path;
  for (int i = 0; i <= steps; ++i) {
    const QPointF point = f(from + (to - from) * i / steps);
    if (i == 0) path.moveTo(point); else path.lineTo(point);
  }
  return path;
}

// A bright line with a soft halo around it.
void GlowPath(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
  p.setBrush(Qt::NoBrush);
  // The widest and faintest stroke comes first, so the nearly opaque core lands on top. A width of
  // 2 gives strokes of 10, 6 and 2 pixels.
  for (const auto& [extra, alpha] : {std::pair{8.0, 18}, std::pair{4.0, 40}, std::pair{0.0, 210}}) {
    QPen pen(Alpha(colour, alpha), width + extra);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(path);
  }
}

void Background(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(4, 10, 32));
  sky.setColorAt(0.55, QColor(10, 30, 74));
  sky.setColorAt(1.0, QColor(6, 18, 48));
  // This opaque fill must come before all other drawing, because a new QImage holds uninitialised
  // pixels.
  p.fillRect(0, 0, kWidth, kHeight, sky);
  // A soft light behind the titles in the middle of the screen.
  QRadialGradient glow(QPointF(kWidth / 2.0, kHeight * 0.47), kWidth * 0.42);
  glow.setColorAt(0.0, QColor(40, 80, 160, 90));
  // Same colour as the centre but fully transparent, so the light fades out without a visible rim
  // and adds nothing beyond the radius.
  glow.setColorAt(1.0, QColor(40, 80, 160, 0));
  p.fillRect(0, 0, kWidth, kHeight, glow);
}

void Grid(QPainter& p) {
  const QColor line(150, 190, 255);
  for (int x = 0; x <= kWidth; x += 32) {
    // Every fourth line is stronger: x = 128 gets alpha 34, x = 160 gets 14.
    p.setPen(QPen(Alpha(line, x % 128 == 0 ? 34 : 14), 1));
    p.drawLine(x, 0, x, kHeight);
  }
  for (int y = 0; y <= kHeight; y += 32) {
    p.setPen(QPen(Alpha(line, y % 128 == 0 ? 34 : 14), 1));
    p.drawLine(0, y, kWidth, y);
  }
  // Axes with ticks through (128, 576).
  p.setPen(QPen(Alpha(line, 90), 1.5));
  p.drawLine(0, 576, kWidth, 576);
  p.drawLine(128, 0, 128, kHeight);
  // The ticks reuse the axis pen and sit on the 32 pixel grid lines, reaching 4 pixels to either
  // side of the axis.
  for (int x = 0; x <= kWidth; x += 32) p.drawLine(x, 572, x, 580);
  for (int y = 0; y <= kHeight; y += 32) p.drawLine(124, y, 132, y);
}

void Stars(QPainter& p) {
  // A fixed seed gives the same stars on each run of a build. Adding or reordering draws from it
  // changes all the stars that follow.
  std::mt19937 random(1802);
  std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), size(0.6, 1.8);
  std::uniform_int_distribution<int> alpha(40, 170);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 260; ++i) {
    p.setBrush(QColor(220, 230, 255, alpha(random)));
    const double r = size(random);
    p.drawEllipse(QPointF(x(random), y(random)), r, r);
  }
}

void GoldenSpiral(QPainter& p) {
  // Golden rectangles split into squares, and the logarithmic spiral through their corners.
  const QColor gold(240, 200, 90);
  // With this ratio, cutting off a square leaves a smaller golden rectangle: 340 by 210.1 becomes
  // 129.9 by 210.1. The loop relies on that to repeat the cut.
  double left = 40, top = 40, w = 340, h = w / std::numbers::phi;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(gold, 70), 1.2));
  p.drawRect(QRectF(left, top, w, h));
  QPainterPath spiral;
  spiral.moveTo(left, top + h);
  // Each pass cuts one square from the remaining rectangle, going left, top, right, bottom, and
  // adds a quarter circle inside it. left, top, w and h always describe what remains, so square
  // and arcBox must be computed before they are updated.
  for (int i = 0; i < 9; ++i) {
    QRectF square, arcBox;
    double startAngle = 0;
    switch (i % 4) {
      case 0:  // square at the left
        square = QRectF(left, top, h, h);
        // The box is twice the square's size, which puts the arc's centre on the square's inner
        // corner. Here the arc runs from the square's bottom left, where the path starts, to its
        // top right, where the next square's arc begins.
        arcBox = QRectF(left, top, 2 * h, 2 * h);
        startAngle = 180;
        left += h;
        w -= h;
        break;
      case 1:  // square at the top
        square = QRectF(left, top, w, w);
        arcBox = QRectF(left - w, top, 2 * w, 2 * w);
        startAngle = 90;
        top += w;
        h -= w;
        break;
      case 2:  // square at the right
        square = QRectF(left + w - h, top, h, h);
        arcBox = QRectF(left + w - 2 * h, top - h, 2 * h, 2 * h);
        startAngle = 0;
        w -= h;
        break;
      default:  // square at the bottom
        square = QRectF(left, top + h - w, w, w);
        arcBox = QRectF(left, top + h - 2 * w, 2 * w, 2 * w);
        startAngle = 270;
        h -= w;
        break;
    }
    p.drawRect(square);
    // A negative sweep turns clockwise. arcTo would insert a straight line if an arc did not start
    // where the last one ended.
    spiral.arcTo(arcBox, startAngle, -90);
  }
  GlowPath(p, spiral, gold, 2.0);
}

void PolarRose(QPainter& p) {
  const QPointF c(875, 150);
  const QColor magenta(235, 110, 220);
  p.setPen(QPen(Alpha(magenta, 40), 1));
  // The circles stay unfilled because GoldenSpiral left the painter without a brush. Called
  // straight after Stars, this would fill them.
  for (int r = 30; r <= 120; r += 30) p.drawEllipse(c, r, r);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    p.drawLine(c, c + QPointF(120 * std::cos(a), 120 * std::sin(a)));
  }
  // r = 110 cos 3t gives three petals. A negative r lands on the opposite side of the centre, so t
  // from 0 to pi already traces the whole rose.
  GlowPath(p, Curve([c](double t) {
    const double r = 110 * std::cos(3 * t);
    return QPointF(c.x() + r * std::cos(t), c.y() - r * std::sin(t));
  }, 0, kPi, 400), magenta, 2.0);
}

void Waves(QPainter& p) {
  // The curves use the axes from Grid, with the origin at (128, 576). One period is 512 pixels, so
  // the sine peaks at x = 256, where y = 506.
  GlowPath(p, Curve([](double x) { return QPointF(x, 576 - 70 * std::sin((x - 128) * kPi / 256)); },
                    0, kWidth, 600), QColor(90, 220, 255), 2.2);
  GlowPath(p, Curve([](double x) { return QPointF(x, 576 - 70 * std::cos((x - 128) * kPi / 256)); },
                    0, kWidth, 600), QColor(255, 170, 60), 1.6);
  GlowPath(p, Curve([](double x) {
    const double u = (x - 128) / 128.0;
    // The cubic u³/3 - u at 128 pixels per unit across and 32 per unit up. At x = 256, u is 1 and
    // the curve dips to y = 597.3.
    return QPointF(x, 576 - 32 * (u * u * u / 3 - u));
  }, 0, 420, 300), QColor(140, 255, 150), 1.4);
}

void TriangleWithCircles(QPainter& p) {
  const QPointF a(60, 735), b(330, 735), c(230, 560);
  // Each length is named after the corner opposite to it, which is the weight the incentre formula
  // needs for that corner.
  const double la = std::hypot(b.x() - c.x(), b.y() - c.y());
  const double lb = std::hypot(a.x() - c.x(), a.y() - c.y());
  const double lc = std::hypot(a.x() - b.x(), a.y() - b.y());
  const double s = (la + lb + lc) / 2;
  // Heron's formula, giving 23625 here. The radii below come from it, so the corners must not lie
  // on one line, or area and d become zero.
  const double area = std::sqrt(s * (s - la) * (s - lb) * (s - lc));
  const QPointF incentre = (la * a + lb * b + lc * c) / (la + lb + lc);
  const double inradius = area / s;
  // Circumcentre from the perpendicular bisectors.
  const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  const double aa = a.x() * a.x() + a.y() * a.y(), bb = b.x() * b.x() + b.y() * b.y(),
               cc = c.x() * c.x() + c.y() * c.y();
  // d is negative for this corner order, but the numerators change sign with it, so the order of
  // the corners does not matter.
  const QPointF circumcentre((aa * (b.y() - c.y()) + bb * (c.y() - a.y()) + cc * (a.y() - b.y())) / d,
                             (aa * (c.x() - b.x()) + bb * (a.x() - c.x()) + cc * (b.x() - a.x())) / d);
  const double circumradius = la * lb * lc / (4 * area);
  const QColor white(230, 240, 255);
  p.setBrush(QColor(120, 170, 255, 30));
  p.setPen(QPen(Alpha(white, 170), 1.6));
  p.drawPolygon(QPolygonF({a, b, c}));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(QColor(120, 200, 255), 120), 1.2));
  // The radius is about 140 around y = 696, so the bottom of this circle runs off the canvas.
  p.drawEllipse(circumcentre, circumradius, circumradius);
  p.setPen(QPen(Alpha(QColor(255, 210, 120), 150), 1.4));
  p.drawEllipse(incentre, inradius, inradius);
  p.setPen(Qt::NoPen);
  p.setBrush(Alpha(white, 220));
  for (const QPointF& point : {a, b, c, incentre, circumcentre}) p.drawEllipse(point, 3.0, 3.0);
}

void WireSphere(QPainter& p) {
  const QPointF c(880, 610);
  const double r = 105, tilt = 0.35;
  const QColor cyan(120, 220, 255);
  QRadialGradient shade(c + QPointF(-35, -40), r * 1.3);
  shade.setColorAt(0, QColor(120, 180, 255, 70));
  shade.setColorAt(1, QColor(20, 40, 90, 20));
  p.setBrush(shade);
  p.setPen(QPen(Alpha(cyan, 150), 1.4));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Alpha(cyan, 70), 1));
  for (int k = -2; k <= 2; ++k) {  // circles of latitude
    const double phi = k * kPi / 6;
    const double rr = r * std::cos(phi);
    // Seen from a tilt of 0.35 radians, a circle of latitude becomes an ellipse: its height
    // shrinks by sin(tilt), about 0.34, while its distance from the equator shrinks by cos(tilt),
    // about 0.94.
    p.drawEllipse(QPointF(c.x(), c.y() - r * std::sin(phi) * std::cos(tilt)), rr, rr * std::sin(tilt));
  }
  for (int k = 0; k < 6; ++k) {  // meridians
    const double lambda = k * kPi / 6;
    p.drawPath(Curve([&](double phi) {
      const double x = r * std::cos(phi) * std::sin(lambda);
      const double z = r * std::cos(phi) * std::cos(lambda);
      const double y = r * std::sin(phi);
      // The same projection as for the latitudes, applied point by point: height is scaled by
      // cos(tilt), and depth z moves the point down by sin(tilt). Changing one formula without the
      // other would pull the two sets of lines apart.
      return QPointF(c.x() + x, c.y() - y * std::cos(tilt) + z * std::sin(tilt));
    }, -kPi / 2, kPi / 2, 80));
  }
}

void Polygons(QPainter& p) {
  // Takes n corners on a circle, moving on by step corners each time. With n = 5, step 1 gives a
  // pentagon and step 2 a five-pointed star. step and n must share no factor, or corners repeat.
  auto polygon = [](QPointF c, double r, int n, double start, int step) {
    QPolygonF result;
    for (int i = 0; i < n; ++i) {
      const double a = start + 2 * kPi * i * step / n;
      result << QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    }
    return result;
  };
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 240, 150, 110), 1.4));
  p.drawPolygon(polygon(QPointF(90, 390), 55, 5, kPi / 2, 1));
  p.drawPolygon(polygon(QPointF(90, 390), 55, 5, kPi / 2, 2));
  p.setPen(QPen(QColor(160, 255, 200, 100), 1.4));
  p.drawPolygon(polygon(QPointF(945, 380), 50, 6, 0, 1));
  // The radius 50·√3/2, about 43.3, is the distance from the centre to a side of the outer
  // hexagon. Turned by 30 degrees, the inner corners touch the middles of those sides.
  p.drawPolygon(polygon(QPointF(945, 380), 50 * std::sqrt(3.0) / 2, 6, kPi / 6, 1));
  // A small projected cube beside the rose.
  p.setPen(QPen(QColor(200, 210, 255, 110), 1.3));
  const QPointF o(640, 90), dx(70, 0), dy(0, 70), dz(32, -26);
  const QPointF front[4] = {o, o + dx, o + dx + dy, o + dy};
  // Each pass draws one front edge, the matching back edge and the edge joining them, twelve in
  // all. The modulo closes the last side back to the first corner.
  for (int i = 0; i < 4; ++i) {
    p.drawLine(front[i], front[(i + 1) % 4]);
    p.drawLine(front[i] + dz, front[(i + 1) % 4] + dz);
    p.drawLine(front[i], front[i] + dz);
  }
}

// A formula as pieces of text; raised pieces are set smaller as exponents.
struct FormulaPiece {
  QString text;
  bool raised = false;
};

// at is the left end of the baseline, and the pieces follow each other from there.
void DrawFormula(QPainter& p, QPointF at, int size, int alpha, std::initializer_list<FormulaPiece> pieces) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setItalic(true);
  p.setPen(QColor(210, 225, 255, alpha));
  double x = at.x();
  for (const FormulaPiece& piece : pieces) {
    // Integer arithmetic: size 26 gives exponents of 15 pixels, raised by 11.7.
    font.setPixelSize(piece.raised ? size * 6 / 10 : size);
    p.setFont(font);
    p.drawText(QPointF(x, at.y() - (piece.raised ? size * 0.45 : 0.0)), piece.text);
    // The metrics belong to the font just set, so each piece is measured at its own size.
    // Exponents get 3 extra pixels, which keeps the next piece from touching them.
    x += p.fontMetrics().horizontalAdvance(piece.text) + (piece.raised ? 3 : 0);
  }
}

void Formulas(QPainter& p) {
  DrawFormula(p, QPointF(420, 60), 26, 90, {{QStringLiteral("e")}, {QStringLiteral("iπ"), true},
                                            {QStringLiteral("+ 1 = 0")}});
  DrawFormula(p, QPointF(380, 750), 24, 80, {{QStringLiteral("a² + b² = c²")}});
  DrawFormula(p, QPointF(420, 205), 20, 70, {{QStringLiteral("∫ f(x) dx = F(b) − F(a)")}});
  DrawFormula(p, QPointF(40, 300), 20, 70, {{QStringLiteral("Σ 1/n² = π²/6")}});
  DrawFormula(p, QPointF(600, 750), 17, 60, {{QStringLiteral("f′(x) = lim (f(x+h) − f(x)) / h")}});
  DrawFormula(p, QPointF(745, 475), 18, 60, {{QStringLiteral("x = (−b ± √(b² − 4ac)) / 2a")}});
  DrawFormula(p, QPointF(180, 470), 18, 60, {{QStringLiteral("V − E + F = 2")}});
}

}  // namespace

int main(int argc, char** argv) {
  // Must run before QGuiApplication is constructed, as that is when Qt picks its platform plugin.
  // Offscreen lets the tool run without a display, and a value already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: kv-make-start-picture <output.jpg>\n");
    // Wrong usage returns 2, a failed save returns 1, so a calling script can tell them apart.
    return 2;
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Background(painter);
  Stars(painter);
  Grid(painter);
  GoldenSpiral(painter);
  PolarRose(painter);
  Polygons(painter);
  TriangleWithCircles(painter);
  WireSphere(painter);
  Waves(painter);
  Formulas(painter);
  // Ends painting before the image is saved; otherwise the painter would stay active on it until
  // main returns.
  painter.end();
  if (!image.save(args.at(1), "JPG", 90)) {
    std::fprintf(stderr, "kv-make-start-picture: cannot write %s\n", qUtf8Printable(args.at(1)));
    return 1;
  }
  return 0;
}
