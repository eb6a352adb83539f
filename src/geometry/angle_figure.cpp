/*
 * Computes a triangle from its two base angles and draws it on the graph canvas. The registered
 * painter section reads both angle fields, turns them into lines in world units and maps these to
 * the screen. A field or angle that cannot be used ends this path with an exception before
 * anything is drawn.
 */
#include "geometry/angle_figure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "geometry/circle_angles_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

constexpr Extended kRadiansPerDegree = 3.14159265358979323846264338327950288L / 180.0L;
// Below this a tangent counts as zero: the smallest angle a field holds, 0.001°, has one near 1.7e-5.
constexpr Extended kZeroTangent = 1e-12L;

double FieldAngle(int field) {
  if (!Form71) throw std::runtime_error("the angles window is closed");
  const std::optional<double> value = NumberFromText(StripBlanks(Form71->Ed(field)->Text()));
  if (!value) throw std::runtime_error("an angle of the triangle is no number");
  return *value;
}

}  // namespace

std::optional<QList<QPolygonF>> AngleFigureLines(double alphaDegrees, double betaDegrees) {
  const Extended alpha = Extended(alphaDegrees) * kRadiansPerDegree;
  const Extended beta = Extended(betaDegrees) * kRadiansPerDegree;
  const Extended tanAlpha = std::tan(alpha);
  // An alpha of 0° or 180° would make the next line divide by zero or by rounding noise.
  if (!std::isfinite(tanAlpha) || std::fabs(tanAlpha) < kZeroTangent) return std::nullopt;
  // a leads from A to the foot of the height through C, and b from there to B. Angles of 45° and
  // 45° give a = 2 and b = 2, so C is (1, 2) and B is (3, 0).
  const Extended a = 2.0L / tanAlpha;
  // Twice the cotangent of beta: 0 at 90°, which puts B right below C, and negative for an obtuse
  // beta, which puts B left of that foot.
  const Extended b = -2.0L * std::tan(beta - 90.0L * kRadiansPerDegree);
  if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  const QPointF A(-1, 0), C(double(-1 + a), 2), B(double(-1 + a + b), 0);
  const double ca = double(std::cos(alpha)), sa = double(std::sin(alpha));
  const double cb = double(std::cos(beta)), sb = double(std::sin(beta));
  // Cosine and sine of one angle make a step of length 1, so the four extensions are one unit long
  // whatever the sides measure.
  return QList<QPolygonF>{
      QPolygonF{A, C, B},
      QPolygonF{A, QPointF(-1 - ca, -sa)},
      QPolygonF{B, QPointF(B.x() + cb, -sb)},
      QPolygonF{C, QPointF(C.x() + ca, 2 + sa)},
      QPolygonF{C, QPointF(C.x() - cb, 2 + sb)},
      QPolygonF{QPointF(C.x() + 1, 2), QPointF(C.x() - 1, 2)},
      QPolygonF{QPointF(-2, 0), QPointF(B.x() + 1, 0)},
  };
}

void PaintAngleFigure() {
  const double alpha = FieldAngle(8);
  const double beta = FieldAngle(11);
  // Stored before the figure is built, so it holds the new beta even if the build fails.
  TriangleAngleBeta = beta;
  const std::optional<QList<QPolygonF>> lines = AngleFigureLines(alpha, beta);
  if (!lines) throw std::runtime_error("the triangle cannot be built from its angles");

  const TSectionStyle& style = SectionStyles[std::size_t(kAnglesInCircleSection)];
  Canvas& canvas = GraphCanvas();
  canvas.Pen.Color = style.Colours[1];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[1], 3));
  canvas.Pen.Width = style.Bold[1] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
  const auto screenX = [](double x) { return Extended(x) / ScaleX + OriginX; };
  // World y grows upwards and screen y downwards, hence the subtraction.
  const auto screenY = [](double y) { return OriginY - Extended(y) / ScaleY + ScreenOffsetY; };
  for (const QPolygonF& line : *lines) {
    MovetoLn(screenX(line.first().x()), screenY(line.first().y()));
    for (qsizetype i = 1; i < line.size(); ++i) LinetoLn(screenX(line[i].x()), screenY(line[i].y()));
  }
}

void RegisterAngleFigureSection() {
  PainterSection section;
  section.order = 4;
  section.name = QStringLiteral("AnglesInCircleGraph");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return AnglesInCircleGraph != 0; };
  section.run = [](PaintCall&) { PaintAngleFigure(); };
  AddPainterSection(std::move(section));
}

}  // namespace kv
