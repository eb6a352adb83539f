#include "demos/conic_panels/circle_line_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/sum_terms.h"
#include "demos/conic_panels/circle_line_point_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "geometry/circle_line_point_figure.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"

namespace kv {

namespace {

constexpr int kCircleLegendX = 60;

double CirclePx(int k) { return DemoPointX[size_t(k)]; }
double CirclePy(int k) { return DemoPointY[size_t(k)]; }

// The fixed-3 text with its trailing decimal zeros cut.
QString CircleTd(double v) { return TrimDecimals(TableNumberText(v == 0 ? 0.0 : v)); }
// A coefficient as the next term of a sum: " - 16.000".
QString CircleTerm(double v) {
  if (v == 0) v = 0;  // no "-0.000"
  return SumTermText(TableNumberText(v));
}
QString CircleCentreText(const QString& head, double x, double y) {
  return head + TableNumberText(x) + " / " + TableNumberText(y) + ")";
}

CircleDemoMode CircleModeOf(const TForm296* panel) {
  if (!panel) return CircleDemoMode::CirclePoint;
  if (panel->Rb_Kreis_Kreis->isChecked()) return CircleDemoMode::CircleCircle;
  if (panel->Rb_Kreis_Gerade->isChecked()) return CircleDemoMode::LineTwoPoints;
  if (panel->Rb_Kreis_Ger_Punkte->isChecked()) return CircleDemoMode::LineSlope;
  if (panel->Rb_Alles->isChecked()) return CircleDemoMode::ShowAll;
  return CircleDemoMode::CirclePoint;
}

void CircleLineKey(Canvas& canvas, int row) {
  canvas.MoveTo(10, 15 * row + 18);
  canvas.LineTo(55, 15 * row + 18);
}

void CircleRoundKey(Canvas& canvas, int row) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Ellipse(27, 15 * row + 12, 36, 15 * row + 21);
}

// The point labels of the mode: the letter, or the head of the coordinate text.
struct CircleLabel {
  int point;
  const char* letter;
  const char* head;
};

QList<CircleLabel> CircleLabelsOf(CircleDemoMode mode) {
  switch (mode) {
    case CircleDemoMode::CirclePoint:
      return {{1, "MP", "MP ("}, {2, "P", "P ("}};
    case CircleDemoMode::CircleCircle:
      return {{1, "MP1", "MP1("}, {2, "MP2", "MP2("}};
    case CircleDemoMode::LineTwoPoints:
      return {{1, "MP", "MP("}, {2, "P1", "P1("}, {3, "P2", "P2("}};
    case CircleDemoMode::LineSlope:
      return {{1, "MP", "MP("}, {2, "P", "P("}};
    case CircleDemoMode::ShowAll:
      return {{1, "MP1", "MP1("}, {2, "B", "P("}, {3, "MP2", "MP2("}, {4, "P1", "P1("}, {5, "P2", "P2("}};
  }
  return {};
}

int CirclePointCountOf(CircleDemoMode mode) {
  switch (mode) {
    case CircleDemoMode::LineTwoPoints:
      return 3;
    case CircleDemoMode::ShowAll:
      return 5;
    default:
      return 2;
  }
}

BlockResult DrawCircleLinePoint() {
  Canvas& canvas = DemoCanvas();
  TForm296* panel = Form296;
  const CircleDemoSetup setup = CircleDemoSetupFromPanel();
  if (panel) {
    panel->Label1->setText(ShortText(setup.r1));
    panel->Label3->setText(ShortText(setup.r2));
  }
  DemoPointCount = CirclePointCountOf(setup.mode);
  const DemoCircleResult result = CircleLinePointTexts(setup.input);
  for (int k = 1; k <= 5; ++k) DemoPointPixels[size_t(k)] = QPoint(DemoSx(CirclePx(k)), DemoSy(CirclePy(k)));
  DrawCircleLinePointDemo(canvas, setup.input, result);

  if (ShowGraphText) {
    const bool bold = canvas.Font.bold();
    canvas.Font.setBold(true);
    LegendRows rows(canvas);
    for (const CircleDemoLegendRow& row : CircleLegendRows(setup, result)) {
      if (row.entry == 0) {
        canvas.FontColor = clBlack;
      } else {
        SetLegendSlotStyle(canvas, kCircleLinePointSection, row.entry, row.solid);
      }
      if (row.key == CircleDemoLegendRow::Key::Circle) CircleRoundKey(canvas, row.row);
      if (row.key == CircleDemoLegendRow::Key::Line) CircleLineKey(canvas, row.row);
      rows.Write(kCircleLegendX, row.y, row.text);
    }
    canvas.Font.setBold(bold);
  }
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Width = 1;
  canvas.FontColor = clBlack;

  const PointLabelMode labels = PointLabels(panel);
  if (labels != PointLabelMode::None) {
    for (const CircleLabel& label : CircleLabelsOf(setup.mode)) {
      const double x = CirclePx(label.point), y = CirclePy(label.point);
      const QString text = labels == PointLabelMode::Coordinates
                               ? CircleCentreText(QString::fromLatin1(label.head), x, y)
                               : QString::fromLatin1(label.letter);
      LabelAt(canvas, DemoSx(x), DemoSy(y), 15, -5, text);
    }
  }
  return BlockResult::Continue;
}

}  // namespace

CircleDemoSetup CircleDemoSetupFromPanel() {
  const TForm296* panel = Form296;
  CircleDemoSetup s;
  s.mode = CircleModeOf(panel);
  s.r1 = (panel ? panel->Scr_Radius_1->value() : 400) / 100.0;
  s.r2 = (panel ? panel->Scr_Radius_2->value() : 200) / 100.0;
  DemoCircleInput& in = s.input;
  in.circleX = CirclePx(1);
  in.circleY = CirclePy(1);
  in.radius1Square = s.r1 * s.r1;
  in.radius2Square = s.r2 * s.r2;
  const bool all = s.mode == CircleDemoMode::ShowAll;
  const bool chordale = panel ? panel->Chb_Chord->isChecked() : true;
  switch (s.mode) {
    case CircleDemoMode::CirclePoint:
      in.pointMode = true;
      break;
    case CircleDemoMode::CircleCircle:
      in.circle2Mode = true;
      break;
    case CircleDemoMode::LineTwoPoints:
    case CircleDemoMode::LineSlope:
    case CircleDemoMode::ShowAll:
      in.lineMode = true;
      break;
  }
  if (s.mode == CircleDemoMode::CirclePoint || all) {
    in.pointX = CirclePx(2);
    in.pointY = CirclePy(2);
  }
  if (s.mode == CircleDemoMode::CircleCircle || all) {
    in.circle2Mode = true;
    in.circle2X = CirclePx(all ? 3 : 2);
    in.circle2Y = CirclePy(all ? 3 : 2);
    in.chordShown = chordale;
  }
  if (all) in.pointMode = true;
  if (s.mode == CircleDemoMode::LineTwoPoints || all) {
    const int first = all ? 4 : 2;
    in.lineX1 = CirclePx(first);
    in.lineY1 = CirclePy(first);
    in.lineX2 = CirclePx(first + 1);
    in.lineY2 = CirclePy(first + 1);
  }
  if (s.mode == CircleDemoMode::LineSlope) {
    // The bar's position s gives the slope s², with the sign of s.
    const double bar = s.r2;
    s.slope = bar < 0 ? -bar * bar : bar * bar;
    s.intercept = CirclePy(2) - s.slope * CirclePx(2);
    in.lineX1 = CirclePx(2);
    in.lineY1 = CirclePy(2);
    in.lineX2 = CirclePx(2) + 1;
    in.lineY2 = s.slope * (CirclePx(2) + 1) + s.intercept;
  }
  return s;
}

QList<CircleDemoLegendRow> CircleLegendRows(const CircleDemoSetup& s, const DemoCircleResult& result) {
  using Key = CircleDemoLegendRow::Key;
  const DemoCircleInput& in = s.input;
  QList<CircleDemoLegendRow> rows;
  int r = 0;
  const auto figure = [&](Key key, int entry, bool solid, const QString& text) {
    rows.append({r, 15 * r + 10, key, entry, solid, text});
  };
  const auto resultRow = [&](const QString& text) { rows.append({r, 15 * r + 12, Key::None, 0, false, text}); };
  const bool two = in.circle2Mode;
  figure(Key::Circle, 1, true, two ? QStringLiteral("Circle 1:") : QStringLiteral("Circle"));
  ++r;
  figure(Key::None, 1, true,
         (two ? QStringLiteral("C1: X^2 + Y^2") : QStringLiteral("C: X^2 + Y^2")) + CircleTerm(result.coefA) + "*X" +
             CircleTerm(result.coefB) + "*Y" + CircleTerm(result.coefC) + " = 0");
  ++r;
  figure(Key::None, 1, true,
         (two ? QStringLiteral("C1: (X - (") : QStringLiteral("C: (X - (")) + CircleTd(in.circleX) + "|" +
             CircleTd(in.circleY) + "))^2 = " + CircleTd(in.radius1Square));
  ++r;
  figure(Key::None, 1, true, (two ? QStringLiteral("r1 = ") : QStringLiteral("r = ")) + ShortText(s.r1));
  ++r;
  figure(Key::None, 1, true, CircleCentreText(two ? QStringLiteral("MP1 (") : QStringLiteral("MP ("), in.circleX,
                                              in.circleY));
  if (in.lineMode) {
    ++r;
    figure(Key::Line, 3, false, QStringLiteral("Straight line"));
    ++r;
    figure(Key::None, 3, false,
           CircleCentreText(QStringLiteral("s through P1 ("), in.lineX1, in.lineY1) +
               CircleCentreText(QStringLiteral(" and P2 ("), in.lineX2, in.lineY2));
  }
  if (in.pointMode) {
    ++r;
    figure(Key::Line, 4, false, QStringLiteral("Point/Tangent"));
    ++r;
    figure(Key::None, 4, false, CircleCentreText(QStringLiteral("P ("), in.pointX, in.pointY));
  }
  if (two) {
    ++r;
    figure(Key::Circle, 2, true, QStringLiteral("Circle 2:"));
    ++r;
    figure(Key::None, 2, true,
           "C2: (X - (" + CircleTd(in.circle2X) + "|" + CircleTd(in.circle2Y) + "))^2 = " +
               CircleTd(in.radius2Square));
    ++r;
    figure(Key::None, 2, true, "r2 = " + ShortText(s.r2));
    ++r;
    figure(Key::None, 2, true, CircleCentreText(QStringLiteral("MP2 ("), in.circle2X, in.circle2Y));
    if (in.chordShown && !(clp::CircleCutXFailed && clp::CircleCutYFailed)) {
      ++r;
      rows.append({r, 15 * r + 12, Key::Line, 5, false, QStringLiteral("Radical axis")});
    }
  }
  ++r;
  const QString tangent2 = result.tangent2.trimmed();
  const struct {
    QString text;
    QString head;
  } results[] = {
      {result.tangent1,
       tangent2.isEmpty() ? QStringLiteral("Circle tangent t: ") : QStringLiteral("Circle tangent t1: ")},
      {result.tangent2, QStringLiteral("Circle tangent t2: ")},
      {result.touch1, QStringLiteral("Touch point ")},
      {result.touch2, QStringLiteral("Touch point ")},
      {result.circleCut, QStringLiteral("Intersection point(s) C1/C2: ")},
      {result.lineCut, QStringLiteral("Intersection point(s) IP1/IP2: ")},
  };
  for (const auto& row : results) {
    if (row.text.trimmed().isEmpty()) continue;
    ++r;
    resultRow(row.head + row.text);
  }
  const double circleDistance = std::sqrt(in.circleX * in.circleX + in.circleY * in.circleY);
  if (s.mode == CircleDemoMode::LineTwoPoints) {
    const double x2 = in.lineX1, y2 = in.lineY1, x3 = in.lineX2, y3 = in.lineY2;
    const double m = x2 == x3 ? 10000 : (y2 - y3) / (x2 - x3);
    const double c = y3 - m * x3;
    const double d = std::fabs(x3 - x2) <= 0.001 ? std::fabs(x2) : std::fabs(c / std::sqrt(m * m + 1));
    r += 3;
    resultRow("Distance of straight line and origin d = " + TableNumberText(d));
    ++r;
    resultRow("Distance of circle and origin d = " + TableNumberText(circleDistance));
    if (std::fabs(m) > 0.001) {
      ++r;
      resultRow(CircleCentreText("Zero point straight line Z (", -c / m, 0));
    }
  } else if (s.mode == CircleDemoMode::LineSlope) {
    const double m = s.slope, c = s.intercept;
    r += 3;
    resultRow("Distance of straight line from origin d = " + TableNumberText(std::fabs(c / std::sqrt(m * m + 1))));
    ++r;
    resultRow("Distance of circle from origin d = " + TableNumberText(circleDistance));
    if (std::fabs(m) > 0.001) {
      ++r;
      resultRow(CircleCentreText("Zero point straight line Z (", -c / m, 0));
    }
  }
  return rows;
}

void RegisterCircleDemonstration() {
  RegisterDemonstration(kDemoCircleLinePoint, [](QObject*) { return DrawCircleLinePoint(); });
}

}  // namespace kv
