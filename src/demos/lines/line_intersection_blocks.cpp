// Demonstrations 50 (two straight lines and their intersection) and 51 (a straight line and a point).
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/parabola_line_window.h"
#include "core/canvas.h"
#include "core/number_text.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/lines/line_blocks.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/line_intersection_panel.h"
#include "demos/lines/line_point_panel.h"
#include "demos/lines/polynomial_texts.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr double kCrossingPi = 3.1415926535897932385;

double CrossPx(int k) { return DemoPointX[size_t(k)]; }
double CrossPy(int k) { return DemoPointY[size_t(k)]; }

bool CrossPointsCoincide(int a, int b) {
  return std::fabs(CrossPx(a) - CrossPx(b)) < 0.001 && std::fabs(CrossPy(a) - CrossPy(b)) < 0.001;
}

// Slopes equal but for the rounding of the quotients they come from: lines 0.1 and 0.1001 apart in slope
// still meet (at x = 9990 for 0.1·X+1 and 0.1001001·X), so a fixed gap in the slopes would call them parallel.
bool SlopesParallel(double m1, double m2) {
  return std::fabs(m1 - m2) <= 1e-12 * std::max({std::fabs(m1), std::fabs(m2), 1.0});
}

QString AngleText(double degrees) { return SmallLineValueText(TableNumberText(degrees), degrees); }

// The distance of parallel lines, a small one with its significant digits; within the rounding of the
// lines' terms at x it is 0 (the same line through two points).
QString ParallelDistanceText(const StraightLine& line1, const StraightLine& line2, double x) {
  const double d = ParallelDistance(line1, line2, x);
  const double terms = std::fabs(line1.m * x) + std::fabs(line1.c) + std::fabs(line2.m * x) + std::fabs(line2.c);
  const double shown = WithinRoundingNoise(d, terms) ? 0 : d;
  return SmallLineValueText(TableNumberText(shown), shown);
}

// Points on a level or upright line: equal coordinates, not equal texts (a line through y 1.0001 and
// 1.0004 has a slope though both read 1.000).
bool CrossSame(double u, double v) { return u == v; }

void CrossStorePixels(int count) {
  for (int k = 1; k <= count; ++k) DemoPointPixels[size_t(k)] = QPoint(DemoSx(CrossPx(k)), DemoSy(CrossPy(k)));
}

// "P1" … or "P1 (x / y)" at (15, -5) from each point, with the panel's boxes.
void LineDemoPointLabels(Canvas& canvas, const QWidget* panel, int count) {
  const PointLabelMode mode = PointLabels(panel);
  if (mode == PointLabelMode::None) return;
  for (int k = 1; k <= count; ++k) {
    const QString name = "P" + IntegerText(k);
    LabelAt(canvas, DemoSx(CrossPx(k)), DemoSy(CrossPy(k)), 15, -5,
            mode == PointLabelMode::Coordinates ? PointCoordinateLabel(name, CrossPx(k), CrossPy(k)) : name);
  }
}

// A text of the value column in `colour`; empty texts are not written.
void CrossRow(ValueLines& lines, Canvas& canvas, int y, TColor colour, const QString& text) {
  if (text.isEmpty()) return;
  canvas.FontColor = colour;
  lines.At(y, text);
  canvas.FontColor = clBlack;
}

QString CrossEntry(const QStringList& list, int index) { return index < list.size() ? list[index] : QString(); }

enum class CrossingMode { Slope, Mixed, TwoPoint };

CrossingMode CrossingModeOf(const TForm253* panel) {
  if (panel && panel->Rb_Gerade_2P->isChecked()) return CrossingMode::TwoPoint;
  if (panel && panel->Rb_ZweiPunkt_Steig->isChecked()) return CrossingMode::Mixed;
  return CrossingMode::Slope;
}

void CheckGeneralForms() {
  if (!Form80) return;
  Form80->Rb_1->setChecked(true);
  Form80->Rb_4->setChecked(true);
}

void SlopeModeTexts(Canvas& canvas, CrossingMode mode, const StraightLine& l1, const StraightLine& l2) {
  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  const bool slope = mode == CrossingMode::Slope;
  const QStringList& list1 = slope ? Function2Texts : Function1Texts;
  const QStringList& list2 = slope ? Function1Texts : Function2Texts;
  CrossRow(lines, canvas, 20, clBlack,
              l1.m != 0 ? "f1(x) = " + (slope ? PolynomialText2() : PolynomialText()) : "y = " + TableNumberText(CrossPy(1)));
  CrossRow(lines, canvas, 40, clBlack, CrossEntry(list1, 0));
  CrossRow(lines, canvas, 60, clBlack, CrossEntry(list1, 1));
  if (slope) {
    CrossRow(lines, canvas, 100, clBlue, l2.m != 0 ? "f2(x) = " + PolynomialText() : "y = " + TableNumberText(CrossPy(2)));
    CrossRow(lines, canvas, 120, clBlue, CrossEntry(list2, 0));
    CrossRow(lines, canvas, 140, clBlue, CrossEntry(list2, 1));
  } else {
    const bool vertical = CrossSame(CrossPx(2), CrossPx(3)), horizontal = CrossSame(CrossPy(2), CrossPy(3));
    if (!vertical)
      CrossRow(lines, canvas, 100, clBlue, !horizontal ? "f2(x) = " + PolynomialText2() : "y = " + TableNumberText(CrossPy(3)));
    else
      CrossRow(lines, canvas, 100, clBlue, "x = " + TableNumberText(CrossPx(3)));
    if (vertical) {
      CrossRow(lines, canvas, 120, clBlue, CrossEntry(list2, 0));
    } else if (horizontal) {
      CrossRow(lines, canvas, 120, clBlue, CrossEntry(list2, 1));
    } else {
      CrossRow(lines, canvas, 120, clBlue, CrossEntry(list2, 0));
      CrossRow(lines, canvas, 140, clBlue, CrossEntry(list2, 1));
    }
  }
  const bool parallel = SlopesParallel(l1.m, l2.m);
  if (!IntersectionTexts.isEmpty()) {
    CrossRow(lines, canvas, 180, clBlack,
                parallel ? QStringLiteral("Straight lines are parallel") : IntersectionTexts[0]);
    if (parallel)
      CrossRow(lines, canvas, 200, clBlack,
                  "Distance between straight lines d = " + ParallelDistanceText(l1, l2, CrossPx(1)));
  }
  if (!parallel)
    CrossRow(lines, canvas, 200, clBlack,
                "Intersection angle = " + AngleText(IntersectionAngle(l1.m, l2.m)) + " °");
}

void TwoPointModeTexts(Canvas& canvas, const StraightLine& l1, const StraightLine& l2) {
  ValueLines lines(canvas);
  if (!lines.Shown()) return;
  const bool h1 = CrossSame(CrossPy(1), CrossPy(2)), v1 = CrossSame(CrossPx(1), CrossPx(2));
  const bool h2 = CrossSame(CrossPy(3), CrossPy(4)), v2 = CrossSame(CrossPx(3), CrossPx(4));
  const auto header = [](bool h, bool v, int k, const QString& formula) {
    if (h) return "y = " + TableNumberText(CrossPy(k));
    if (v) return "x = " + TableNumberText(CrossPx(k));
    return formula;
  };
  CrossRow(lines, canvas, 20, clBlack, header(h1, v1, 1, "f1(x) = " + PolynomialText()));
  CrossRow(lines, canvas, 100, clBlue, header(h2, v2, 3, "f2(x) = " + PolynomialText2()));
  int r = 0;
  const auto row = [&r] { return 20 * r + 20; };
  const auto details = [&](const QStringList& list, bool h, bool v, int k, TColor colour) {
    for (int j = 0; j < list.size(); ++j) {
      ++r;
      if (!h && !v) {
        CrossRow(lines, canvas, row(), colour, list[j]);
      } else if (j == 0) {
        if (h)
          CrossRow(lines, canvas, row(), colour,
                      "Intersection point with y-axis: (" + TableNumberText(0) + " / " + TableNumberText(CrossPy(k)) + ")");
        if (v)
          CrossRow(lines, canvas, row(), colour,
                      "Intersection point with x-axis: (" + TableNumberText(CrossPx(k)) + " / " + TableNumberText(0) + ")");
      }
    }
  };
  details(Function1Texts, h1, v1, 1, clBlack);
  ++r;
  details(Function2Texts, h2, v2, 3, clBlue);
  ++r;
  const auto parallelTexts = [&](const QString& d) {
    CrossRow(lines, canvas, row(), clBlack, QStringLiteral("Straight lines are parallel"));
    ++r;
    CrossRow(lines, canvas, row(), clBlack, "Distance between straight lines d = " + d);
  };
  // Level or upright lines: the gap of the typed coordinates.
  const auto gapText = [](double d) { return SmallLineValueText(TableNumberText(d), d); };
  if (h1 && h2) {
    parallelTexts(gapText(std::fabs(CrossPy(1) - CrossPy(3))));
    return;
  }
  for (int j = 0; j < IntersectionTexts.size(); ++j) {
    ++r;
    double angle = IntersectionAngle(l1.m, l2.m);
    if ((h1 && v2) || (h2 && v1)) angle = 90;
    const QString angleText = "Intersection angle = " + AngleText(angle) + " °";
    if (v1 && v2) {
      parallelTexts(gapText(std::fabs(CrossPx(1) - CrossPx(3))));
      return;
    }
    if (SlopesParallel(l1.m, l2.m)) {
      parallelTexts(ParallelDistanceText(l1, l2, CrossPx(1)));
      return;
    }
    if (angle == 90) {
      if (h1)
        CrossRow(lines, canvas, row(), clBlack,
                    "Intersection point IP (" + TableNumberText(CrossPx(3)) + " / " + TableNumberText(CrossPy(1)) + ")");
      else if (h2)
        CrossRow(lines, canvas, row(), clBlack,
                    "Intersection point IP (" + TableNumberText(CrossPx(1)) + " / " + TableNumberText(CrossPy(3)) + ")");
      else
        CrossRow(lines, canvas, row(), clBlack, IntersectionTexts[j]);  // perpendicular oblique lines
      ++r;
      CrossRow(lines, canvas, row(), clBlack, angleText);
      return;
    }
    CrossRow(lines, canvas, row(), clBlack, IntersectionTexts[j]);
    if (j == 0) {
      ++r;
      CrossRow(lines, canvas, row(), clBlack, angleText);
    }
  }
}

// A marker's pixel far outside the picture (a crossing of nearly parallel lines seen close up) is not drawn.
bool MarkerOnPicture(int sx, int sy) { return std::abs(sx) < 1000000 && std::abs(sy) < 1000000; }

void CrossingMarkers(Canvas& canvas, const StraightLine& l1, const StraightLine& l2) {
  for (const QString& entry : ZeroXValues) {
    const std::optional<double> x = NumberFromText(entry);
    if (!x) continue;
    const int sx = DemoSx(*x), sy = DemoSy(0);
    if (!MarkerOnPicture(sx, sy)) continue;
    PointMarker(canvas, sx, sy, clGreen);
    canvas.FontColor = clGreen;
    LabelAt(canvas, sx, sy, 0, 0, QStringLiteral("Z"));
    canvas.FontColor = clBlack;
  }
  if (SlopesParallel(l1.m, l2.m) || IntersectionXValues.isEmpty() ||
      IntersectionXValues.size() != IntersectionYValues.size())
    return;
  for (int j = 0; j < IntersectionXValues.size(); ++j) {
    const std::optional<double> x = NumberFromText(IntersectionXValues[j]);
    const std::optional<double> y = NumberFromText(IntersectionYValues[j]);
    if (!x || !y || std::fabs(*x) >= 1000000 || std::fabs(*y) >= 1000000) continue;
    const int sx = DemoSx(*x), sy = DemoSy(*y);
    if (!MarkerOnPicture(sx, sy)) continue;
    PointMarker(canvas, sx, sy, clRed);
    canvas.FontColor = clRed;
    LabelAt(canvas, sx, sy, 0, 0,
            IntersectionXValues.size() < 2 ? QStringLiteral("IP") : "IP " + IntegerText(j + 1));
    canvas.FontColor = clBlack;
  }
}

BlockResult DrawLineIntersection() {
  Canvas& canvas = DemoCanvas();
  TForm253* panel = Form253;
  const CrossingMode mode = CrossingModeOf(panel);
  DemoPointCount = mode == CrossingMode::Slope ? 2 : mode == CrossingMode::Mixed ? 3 : 4;
  const double m1 = (panel ? panel->Scr_Parab_Streck->value() : 10) / 100.0;
  const double m2 = (panel ? panel->Scr_Parab_Streck2->value() : -20) / 100.0;
  if (panel) {
    panel->Label1->setText(ShortText(m1));
    panel->Label3->setText(ShortText(m2));
  }
  CheckGeneralForms();
  if (mode == CrossingMode::TwoPoint && (CrossPointsCoincide(1, 2) || CrossPointsCoincide(3, 4))) {
    ValueLines lines(canvas);
    if (CrossPointsCoincide(1, 2)) lines.At(20, QStringLiteral("No straight line defined through points P1 and P2"));
    if (CrossPointsCoincide(3, 4)) lines.At(20, QStringLiteral("No straight line defined through points P3 and P4"));
    return BlockResult::EndsPainter;
  }
  StraightLine l1{m1, InterceptThroughPoint(CrossPx(1), CrossPy(1), m1)}, l2;
  int secondPoint = 2;
  switch (mode) {
    case CrossingMode::Slope: l2 = {m2, InterceptThroughPoint(CrossPx(2), CrossPy(2), m2)}; break;
    case CrossingMode::Mixed: l2 = LineThroughPoints(CrossPx(2), CrossPy(2), CrossPx(3), CrossPy(3)); break;
    case CrossingMode::TwoPoint:
      l1 = LineThroughPoints(CrossPx(1), CrossPy(1), CrossPx(2), CrossPy(2));
      l2 = LineThroughPoints(CrossPx(3), CrossPy(3), CrossPx(4), CrossPy(4));
      secondPoint = 3;
      break;
  }
  const StraightLine& first = mode == CrossingMode::Slope ? l2 : l1;
  const StraightLine& second = mode == CrossingMode::Slope ? l1 : l2;
  DemoParabolaCoeffs = {0, first.m, first.c, 0, second.m, second.c};
  if (Form80) Form80->Btn_BerechnenClick();
  if (mode == CrossingMode::TwoPoint)
    TwoPointModeTexts(canvas, l1, l2);
  else
    SlopeModeTexts(canvas, mode, l1, l2);
  DrawClippedLine(canvas, clBlack, 0, 1, l1.m, l1.c, CrossPx(1), CrossPy(1));
  DrawClippedLine(canvas, clBlue, 0, 1, l2.m, l2.c, CrossPx(secondPoint), CrossPy(secondPoint));
  canvas.Pen.Color = clBlack;
  CrossStorePixels(4);
  if (PanelChecked(panel, "Chb_Bez")) CrossingMarkers(canvas, l1, l2);
  LineDemoPointLabels(canvas, panel, DemoPointCount);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  return BlockResult::Continue;
}

BlockResult DrawLineAndPoint() {
  Canvas& canvas = DemoCanvas();
  TForm298* panel = Form298;
  const bool twoPoint = !panel || panel->Rb_Gerade_2P->isChecked();
  DemoPointCount = twoPoint ? 3 : 2;
  if (twoPoint && CrossPointsCoincide(1, 2)) {
    ValueLines lines(canvas);
    lines.At(20, PointValueText("P1", CrossPx(1), CrossPy(1)));
    lines.At(50, PointValueText("P2", CrossPx(2), CrossPy(2)));
    lines.At(80, QStringLiteral("No straight line defined"));
    return BlockResult::EndsPainter;
  }
  const double barSlope = (panel ? panel->Scr_Parab_Streck->value() : 10) / 100.0;
  if (panel) panel->Label1->setText(ShortText(barSlope));
  CheckGeneralForms();
  StraightLine line;
  if (twoPoint)
    line = LineThroughPoints(CrossPx(1), CrossPy(1), CrossPx(2), CrossPy(2));
  else
    line = {barSlope, InterceptThroughPoint(CrossPx(1), CrossPy(1), barSlope)};
  DemoParabolaCoeffs[0] = 0;
  DemoParabolaCoeffs[1] = line.m;
  DemoParabolaCoeffs[2] = line.c;
  const int q = twoPoint ? 3 : 2;
  // Points 0.001 apart in x span a steep line (slope 5000), not a vertical one.
  const bool vertical = twoPoint && CrossPx(1) == CrossPx(2);
  const LinePoint values = LinePointValues(line, CrossPx(q), CrossPy(q), vertical, CrossPx(1));
  {
    ValueLines lines(canvas);
    if (lines.Shown()) {
      lines.At(20, "Distance point - straight line d = " + values.DistanceText());
      if (twoPoint)
        lines.At(40, "Inclination angle alpha = " +
                         AngleText(vertical ? 90.0 : std::atan(line.m) * 180 / kCrossingPi) + " °");
      if (line.m == 0)
        lines.At(60, "y = " + TableNumberText(CrossPy(1)));
      else if (vertical)
        lines.At(60, "x = " + TableNumberText(CrossPx(1)));
      else
        lines.At(60, "f(x) = " + PolynomialText());
      if (!vertical) lines.At(80, QStringLiteral("Standard equation:"));
      if (!values.GeneralForm().isEmpty()) lines.At(100, values.GeneralForm());
      const double origin = vertical ? std::fabs(CrossPx(1))
                                : std::fabs(line.c / std::sqrt(line.m * line.m + 1));
      lines.At(140, "Distance of straight line from origin d = " + TableNumberText(origin));
      if (line.m != 0) lines.At(160, "Zero point Z (" + TableNumberText(-line.c / line.m) + " / " + TableNumberText(0) + ")");
    }
  }
  DrawClippedLine(canvas, clBlack, 0, 1, line.m, line.c, CrossPx(1), CrossPy(1));
  if (PanelChecked(panel, "Chb_Hilfslinie")) {
    canvas.Pen.Style = GdiPenStyle::Dash;
    DemoLine(canvas, values.footX, values.footY, CrossPx(q), CrossPy(q));
    canvas.Pen.Style = GdiPenStyle::Solid;
  }
  PointMarker(canvas, DemoSx(CrossPx(q)), DemoSy(CrossPy(q)), clRed);
  CrossStorePixels(DemoPointCount);
  LineDemoPointLabels(canvas, panel, DemoPointCount);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  return BlockResult::Continue;
}

}  // namespace

void RegisterLineIntersectionBlocks() {
  RegisterDemonstration(kDemoLineIntersection, [](QObject*) { return DrawLineIntersection(); });
  RegisterDemonstration(kDemoLinePoint, [](QObject*) { return DrawLineAndPoint(); });
}

}  // namespace kv
