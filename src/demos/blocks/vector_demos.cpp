/*
 * Draws three vector demonstrations from the shared demonstration points: a point dividing a
 * segment, a chain of vectors and the sum of two vectors. The registered callbacks take no data of
 * their own; each drawing function reads the points afresh, paints arrows and discs, and then
 * writes texts and labels. The value texts and the angle come from functions that do not touch the
 * canvas, so their results depend only on the points passed in. Pen, brush and font weight are
 * shared canvas state, which the helpers change and the drawing functions set again between steps.
 */
#include "demos/blocks/vector_demos.h"

#include <QCheckBox>
#include <cmath>
#include <numbers>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/panels/vector_panels.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// k counts from 1 and is not checked here: callers pass fixed numbers or a loop variable bounded
// by the clamped point count.
QPointF VecPoint(int k) { return {DemoPointX[size_t(k)], DemoPointY[size_t(k)]}; }

void VecPen(Canvas& canvas, TColor colour = clBlack, int width = 1) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = width;
  canvas.Pen.Style = GdiPenStyle::Solid;
}

// An arrow with one head at q in a black pen 1 wide, its head filled with `fill` and outlined; the
// brush is clear afterwards.
void VectorArrow(Canvas& canvas, QPointF p, QPointF q, TColor fill, bool small = false) {
  // Pfeil takes both x values first and then both y values, not point by point.
  Pfeil(false, false, canvas, p.x(), q.x(), p.y(), q.y(), small ? 3 : 5, small ? 10 : 15, fill, clBlack, 1, true,
        true, 0);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// The resultant: an arrow drawn wholly in red, shaft and head, as the key line beside its caption shows it.
void ResultantArrow(Canvas& canvas, QPointF p, QPointF q) {
  Pfeil(false, false, canvas, p.x(), q.x(), p.y(), q.y(), 5, 15, clRed, clRed, 1, true, true, 0);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// A disc of 6 pixels about the world point p with a solid brush of `colour`.
void VecDisc(Canvas& canvas, QPointF p, TColor colour) {
  // The point is converted to pixels before the 3 pixel reach is added, so the disc keeps its size
  // at any scale.
  const int sx = DemoSx(p.x()), sy = DemoSy(p.y());
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = colour;
  canvas.Ellipse(sx - 3, sy - 3, sx + 3, sy + 3);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

// Lengths, angles and coordinates with three decimals, or more digits where those would lose a small value's.
QString VecNumber(double x) { return FixedSignificantText(x, 3, 12); }

// `head` must bring the opening bracket; the closing one is added here.
QString VecCoordinates(const QString& head, QPointF p) {
  return head + VecNumber(p.x()) + " / " + VecNumber(p.y()) + ")";
}

void VecLabel(Canvas& canvas, QPointF at, int dx, int dy, const QString& text) {
  LabelAt(canvas, DemoSx(at.x()), DemoSy(at.y()), dx, dy, text);
}

// ---- 26: vectorial relation --------------------------------------------------------------------------

void DrawRelation() {
  Canvas& canvas = DemoCanvas();
  // The points are stored in the order A, T, B, O, so T comes before B.
  const QPointF a = VecPoint(1), t = VecPoint(2), b = VecPoint(3), o = VecPoint(4);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  VecPen(canvas);
  // With A at 0, B at 4 and T at 6, the arrow from A covers 0 to 6 and the one from T runs back
  // over 6 to 4; the lift keeps the two apart.
  const double lift = RelationArrowRaised(a, t, b) ? 0.1 : 0;
  VectorArrow(canvas, {a.x(), a.y() + lift}, {t.x(), t.y() + lift}, clBlue);
  VectorArrow(canvas, t, b, clGreen);
  // The position arrows end at the true points, not at the lifted ones.
  for (QPointF end : {a, t, b}) VectorArrow(canvas, o, end, clBlack);
  VecPen(canvas);
  {
    // The braces end the life of `lines` before the point labels are written.
    ValueLines lines(canvas);
    const QStringList texts = RelationTexts(a, t, b, o);
    for (qsizetype k = 0; k < texts.size(); ++k) lines.At(20 * int(k + 1), texts[k]);
  }
  switch (PointLabels(Form270.data())) {
    case PointLabelMode::None:
      break;
    case PointLabelMode::Letters:
      VecLabel(canvas, a, -3, 8, "A");
      VecLabel(canvas, t, -3, 8, "T");
      VecLabel(canvas, b, -3, 8, "B");
      VecLabel(canvas, o, 10, -5, "O");
      break;
    case PointLabelMode::Coordinates:
      VecLabel(canvas, a, -3, 8, VecCoordinates("A (", a));
      // The longer coordinate texts need more room than single letters: T goes ten pixels lower
      // than A, and B up to the right.
      VecLabel(canvas, t, -3, 18, VecCoordinates("T (", t));
      VecLabel(canvas, b, 11, -14, VecCoordinates("B (", b));
      VecLabel(canvas, o, 10, -5, VecCoordinates("O (", o));
      break;
  }
}

// ---- 73: vector addition in the plane ----------------------------------------------------------------

void DrawChain() {
  Canvas& canvas = DemoCanvas();
  // A count of 0 or less leaves `points` empty. The loops below then do nothing, and points[0] is
  // read only inside the vector loop or for more than two points.
  const int n = std::clamp(int(DemoPointCount), 0, kDemoPointLimit);
  std::vector<QPointF> points;
  for (int k = 1; k <= n; ++k) points.push_back(VecPoint(k));
  const QWidget* panel = Form330.data();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  VecPen(canvas);
  for (int k = 0; k < n; ++k) VecDisc(canvas, points[size_t(k)], k == 0 ? clRed : clYellow);

  const bool aux = PanelChecked(panel, "Chb_Hilfslinien");
  for (int k = 1; k < n; ++k) {
    const QPointF p = points[size_t(k - 1)], q = points[size_t(k)];
    VectorArrow(canvas, p, q, clBlue);
    VecPen(canvas, clGray);
    if (aux) {
      // j is the number of the vector's end point and sets the depth of its component arrow below
      // the first point's height. The first vector (j = 2) gets 0.4 and a helper line down to 0.6,
      // the second (j = 3) gets 0.6 and 0.9, so the arrows do not cover each other.
      const int j = k + 1;
      const double y1 = points[0].y();
      DemoLine(canvas, q.x(), y1 - 0.3 * j, q.x(), y1);
      VectorArrow(canvas, {p.x(), y1 - 0.2 * j}, {q.x(), y1 - 0.2 * j}, clGreen, true);
      // The gray pen is chosen again after each arrow, since the arrow is drawn with a black one.
      VecPen(canvas, clGray);
      DemoLine(canvas, points[0].x(), y1, q.x(), y1);
      // This arrow starts at the first point's height, so it shows the sum of the vertical
      // components up to q, not that of the current vector alone.
      VectorArrow(canvas, {q.x(), y1}, q, clGreen, true);
      VecPen(canvas, clGray);
    }
  }
  if (ShowGraphText) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    for (const VectorTextLine& line : ChainLines(points)) {
      ChartText(canvas, 20, line.y, line.text);
      // The key strokes are found by comparing captions, so these two strings must match those in
      // ChainLines exactly; a changed caption would lose its stroke.
      const bool vector = line.text == QLatin1StringView("Vector:");
      if (vector || line.text == QLatin1StringView("Resultant:")) {
        VecPen(canvas, vector ? clBlue : clRed, 2);
        canvas.MoveTo(115, line.y + 8);
        canvas.LineTo(175, line.y + 8);
        VecPen(canvas, clGray);
      }
    }
    canvas.Pen.Width = 1;
    canvas.Font.setBold(bold);
  }
  // With two points the resultant would coincide with the only vector. It is drawn after the chain
  // and therefore lies over it.
  if (n > 2) ResultantArrow(canvas, points[0], points[size_t(n - 1)]);

  VecPen(canvas);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const PointLabelMode labels = PointLabels(panel);
  for (int k = 1; k <= n && labels != PointLabelMode::None; ++k) {
    const QPointF p = points[size_t(k - 1)];
    const QString name = "P" + IntegerText(k);
    VecLabel(canvas, p, 15, -5, labels == PointLabelMode::Letters ? name : VecCoordinates(name + " (", p));
  }
}

// ---- 75: resultant -----------------------------------------------------------------------------------

void DrawResultant() {
  Canvas& canvas = DemoCanvas();
  const QPointF origin(0, 0), p1 = VecPoint(1), p2 = VecPoint(2), s = p1 + p2;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  VecPen(canvas);
  VectorArrow(canvas, origin, p1, clBlue);
  VectorArrow(canvas, origin, p2, clBlue);
  ResultantArrow(canvas, origin, s);
  VecPen(canvas);
  VecDisc(canvas, origin, clYellow);
  VecDisc(canvas, s, clYellow);
  // These two lines complete the parallelogram whose diagonal from the origin is the resultant.
  DemoLine(canvas, p1.x(), p1.y(), s.x(), s.y());
  DemoLine(canvas, p2.x(), p2.y(), s.x(), s.y());

  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  VecPen(canvas, clBlue);
  canvas.MoveTo(20, 25);
  canvas.LineTo(40, 25);
  VecPen(canvas, clRed);
  canvas.MoveTo(20, 45);
  canvas.LineTo(40, 45);
  VecPen(canvas);
  ChartText(canvas, 45, 20, "Vectors");
  ChartText(canvas, 45, 40, "Resultant");
  if (ShowGraphText)
    for (const VectorTextLine& line : ResultantTexts(p1, p2)) ChartText(canvas, 20, line.y, line.text);
  canvas.Font.setBold(bold);

  const PointLabelMode labels = PointLabels(Form351.data());
  if (labels == PointLabelMode::None) return;
  const bool coordinates = labels == PointLabelMode::Coordinates;
  const int n = std::clamp(int(DemoPointCount), 0, kDemoPointLimit);
  for (int k = 1; k <= n; ++k) {
    const QString name = "P" + IntegerText(k);
    VecLabel(canvas, VecPoint(k), 15, -5, coordinates ? VecCoordinates(name + " (", VecPoint(k)) : name);
  }
  // The resultant's head reaches from S back towards O: with O to the right, S's label goes to the left.
  const QString sText = coordinates ? VecCoordinates("S(", s) : QStringLiteral("S");
  // To end 15 pixels left of S, the text must start its own width further left: a text 40 pixels
  // wide gets -55. The width is measured in bold because LabelAt writes bold, and the former
  // weight is put back at once.
  int sDx = 15;
  if (DemoSx(origin.x()) > DemoSx(s.x())) {
    canvas.Font.setBold(true);
    sDx = -15 - canvas.TextWidth(sText);
    canvas.Font.setBold(bold);
  }
  VecLabel(canvas, s, sDx, -5, sText);
  VecLabel(canvas, origin, 5, -5, "O");
}

}  // namespace

QStringList RelationTexts(QPointF a, QPointF t, QPointF b, QPointF o) {
  const auto number = [](double x) { return FixedSignificantText(x, 2, 12); };
  const auto position = [o, &number](const char* name, QPointF p) {
    return "Position vector " + QString::fromLatin1(name) + " (" + number(p.x() - o.x()) + " / " +
           number(p.y() - o.y()) + ")";
  };
  const double d = b.x() - t.x();
  // T lies on B within less than 0.001, or within that part of a segment AB shorter than 1: a T typed a
  // thousandth before B divides in its ratio.
  const double onB = 0.001 * (1 - 1e-9) * std::min(1.0, std::abs(b.x() - a.x()));
  // With A at 0, T at 1 and B at 4 the ratio is 1 / 3. With T at 6, beyond B, TB is -2 and the
  // ratio 6 / -2 = -3, so a negative sign marks an outer division.
  return {position("A", a),
          position("B", b),
          position("T", t),
          "Vector AT (" + number(t.x() - a.x()) + " / " + TwoDecimalNumberText(0) + ")",
          "Vector TB (" + number(d) + " / " + TwoDecimalNumberText(0) + ")",
          std::abs(d) < onB ? QStringLiteral("Ratio infinitely ") : "Ratio " + number((t.x() - a.x()) / d)};
}

// Compares x only, with A taken as the left end and B as the right one; T exactly on either end
// also counts as raised.
bool RelationArrowRaised(QPointF a, QPointF t, QPointF b) { return t.x() <= a.x() || t.x() >= b.x(); }

double VectorDirectionAngle(QPointF p, QPointF q) {
  const double dx = q.x() - p.x(), dy = q.y() - p.y();
  // The zero vector must leave here, or the branch for dy = 0 would report it as 360°.
  if (dx == 0 && dy == 0) return 0;
  // By atan2, which keeps the digits of a vector close to the x axis; pointing right (dy = 0) is 360°.
  const double turn = dy > 0 ? std::atan2(dy, dx) : 2 * std::numbers::pi - std::atan2(std::abs(dy), dx);
  return turn * 180 / std::numbers::pi;
}

std::vector<VectorTextLine> ChainLines(std::span<const QPointF> points) {
  std::vector<VectorTextLine> lines;
  // L is the row last used, starting at -1 so that the first step of 1 lands on row 0 at y = 20.
  // Three points give rows at 20 and 35, 65 and 80 for the vectors, 110 and 125 for the resultant,
  // and 155 and 170 for the key lines; the gaps are skipped rows.
  int L = -1;
  const auto line = [&lines, &L](int step, const QString& text) {
    L += step;
    lines.push_back({15 * L + 20, text});
  };
  const int n = int(points.size());
  for (int k = 1; k < n; ++k) {
    const QPointF p = points[size_t(k - 1)], q = points[size_t(k)];
    const QString pair = IntegerText(k) + " - P" + IntegerText(k + 1) + ":  ";
    line(1, "Angle vector P" + pair + VecNumber(VectorDirectionAngle(p, q)) + QStringLiteral(" °"));
    line(1, "Abs. value vector P" + pair + VecNumber(std::hypot(q.x() - p.x(), q.y() - p.y())));
    L += 1;
  }
  if (n > 2) {
    const QPointF p = points[0], q = points[size_t(n - 1)];
    line(1, "Angle resultant: " + VecNumber(VectorDirectionAngle(p, q)) + QStringLiteral(" °"));
    line(1, "Abs. value resultant: " + VecNumber(std::hypot(q.x() - p.x(), q.y() - p.y())));
    line(2, QStringLiteral("Vector:"));
    line(1, QStringLiteral("Resultant:"));
  }
  return lines;
}

std::vector<VectorTextLine> ResultantTexts(QPointF p1, QPointF p2) {
  // The sum is formed as in DrawResultant, so the text and the drawn tip agree: (3, 4) and (1, -1)
  // give S (4, 3) with length 5.
  const QPointF s = p1 + p2;
  return {{60, VecCoordinates("Point P1 (", p1)},
          {80, VecCoordinates("Point P2 (", p2)},
          {100, VecCoordinates("Point S (", s)},
          {120, "Line segm. 0P1 (1. vector): " + VecNumber(std::hypot(p1.x(), p1.y()))},
          {140, "Line segm. 0P2 (2. vector): " + VecNumber(std::hypot(p2.x(), p2.y()))},
          {160, "Abs. value of resultant: " + VecNumber(std::hypot(s.x(), s.y()))}};
}

void RegisterVectorDemonstrations() {
  // Wraps a plain drawing function as a callback. The inner lambda holds the function pointer by
  // value, so it stays valid after `block` goes out of scope.
  const auto block = [](void (*draw)()) {
    return [draw](QObject*) {
      draw();
      return BlockResult::Continue;
    };
  };
  RegisterDemonstration(kDemoVectorialRelation, block(&DrawRelation));
  RegisterDemonstration(kDemoVectorAddition, block(&DrawChain));
  RegisterDemonstration(kDemoResultant, block(&DrawResultant));
}

}  // namespace kv
