#include "demos/conic_panels/conic_demos.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/blocks/recovery_values.h"
#include "demos/conic_panels/axis_parallel_conic_panel.h"
#include "demos/conic_panels/midpoint_conic_line_panel.h"
#include "demos/conic_panels/midpoint_conic_panel.h"
#include "demos/demo_column_walk.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "geometry/conics/conic_window.h"
#include "graph2d/conic_curves.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr double kConicPi = 3.1415926535897932385;
constexpr double kConicTiny = 0.0001;
const QString kInfinity = QString(QChar(0x221e));

double ConicPx(int k) { return DemoPointX[size_t(k)]; }
double ConicPy(int k) { return DemoPointY[size_t(k)]; }

// ---- The hidden conic section window -------------------------------------------------------------------

ConicWindowBase* ConicWindowOf(const QString& windowClass) {
  return qobject_cast<ConicWindowBase*>(TopicForm(windowClass));
}

// A value label as the block reads it: the trimmed caption and whether the calculation left it shown.
struct ConicCaption {
  QString text;
  bool visible = false;
};

ConicCaption ConicReadCaption(const QString& windowClass, const char* name) {
  ConicWindowBase* window = ConicWindowOf(windowClass);
  QLabel* label = window ? window->ValueLabel(QString::fromLatin1(name)) : nullptr;
  if (!label) return {};
  return {label->text().trimmed(), !label->isHidden()};
}

QString ConicCaptionText(const QString& windowClass, const char* name) { return ConicReadCaption(windowClass, name).text; }

void RunConicCalculation(const QString& windowClass) {
  if (ConicWindowBase* window = ConicWindowOf(windowClass)) window->Btn_BerechnenClick();
}

// The values one window hands over to the painters.
struct ConicHandOver {
  const QStringList* cutX;
  const QStringList* cutY;
  const std::array<double, 6>* tangent;
  const std::array<double, 6>* normal;
  const double* normalLevel;
  const std::array<double, 2>* asymptoteSlopes;
  const std::array<double, 2>* asymptoteShift;
};

ConicHandOver ConicMidpointHandOver() {
  return {&LineConicCutX,   &LineConicCutY,          &LineConicTangentData,  &LineConicNormalData,
          &LineConicNormalLevel, &LineConicAsymptoteSlopes, &LineConicAsymptoteShift};
}

ConicHandOver ConicAxisHandOver() {
  return {&ConicCutX, &ConicCutY, &ConicTangentData, &ConicNormalData, &ConicNormalLevel, &ConicAsymptoteSlopes,
          &ConicAsymptoteShift};
}

// The listed points whose two coordinates read as numbers.
QList<QPointF> ConicListedPoints(const ConicHandOver& h) {
  QList<QPointF> points;
  const int count = int(std::min(h.cutX->size(), h.cutY->size()));
  for (int i = 0; i < count; ++i) {
    const std::optional<double> x = NumberFromText((*h.cutX)[i]), y = NumberFromText((*h.cutY)[i]);
    if (x && y) points << QPointF(*x, *y);
  }
  return points;
}

// ---- Drawing pieces ------------------------------------------------------------------------------------

void ConicPen(Canvas& canvas, TColor colour) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Color = colour;
}

void DrawConicCurve(Canvas& canvas, const std::vector<std::vector<QPointF>>& branches) {
  for (const std::vector<QPointF>& branch : branches)
    for (size_t i = 0; i + 1 < branch.size(); ++i) {
      canvas.MoveTo(DemoSx(branch[i].x()), DemoSy(branch[i].y()));
      canvas.LineTo(DemoSx(branch[i + 1].x()), DemoSy(branch[i + 1].y()));
    }
}

void ConicDiscs(Canvas& canvas, const QList<QPointF>& points, TColor colour) {
  for (const QPointF& p : points) PointMarker(canvas, DemoSx(p.x()), DemoSy(p.y()), colour);
}

// The two asymptotes y = k (x + u0) + v0 column by column, in maroon.
void ConicAsymptoteLines(Canvas& canvas, const ConicHandOver& h) {
  ConicPen(canvas, clMaroon);
  for (const double k : *h.asymptoteSlopes) {
    const double u0 = (*h.asymptoteShift)[0], v0 = (*h.asymptoteShift)[1];
    DemoWalkFunction f;
    f.compute = [k, u0, v0](Extended x, Extended& y) {
      y = k * (x + u0) + v0;
      return true;
    };
    DemoColumnWalk(canvas, f, DemoWalkVariant::Clipped);
  }
  ConicPen(canvas, clBlack);
}

void ConicVerticalLine(Canvas& canvas, double x) { DemoLine(canvas, x, ViewYO, x, ViewYU); }

// The tangent and normal paths T1-T2-T3, N1-N2-N3 with their measuring bars.
void ConicTangentPaths(Canvas& canvas, const ConicHandOver& h) {
  const std::array<double, 6>& t = *h.tangent;
  const std::array<double, 6>& n = *h.normal;
  // The paths hold x of P1, x of P2, y of P1, y of P2, x of P3, y of P3.
  const auto path = [&canvas](const std::array<double, 6>& d, TColor colour) {
    ConicPen(canvas, colour);
    canvas.MoveTo(DemoSx(d[0]), DemoSy(d[2]));
    canvas.LineTo(DemoSx(d[1]), DemoSy(d[3]));
    canvas.LineTo(DemoSx(d[4]), DemoSy(d[5]));
  };
  path(t, clBlue);
  path(n, clGreen);
  Pfeil(false, true, canvas, n[0], n[1], n[3], n[3], 5, 15, clGreen, clGreen, 1, false, true, 0);
  Pfeil(false, true, canvas, t[0], t[1], t[3], t[3], 5, 15, clBlue, clBlue, 1, false, true, 0);
  ConicPen(canvas, clBlack);
}

// An ellipse analysed on its centre's vertical: the horizontal tangents at the heights y and
// mirrorY across the drawing, and the vertical normal at x.
void ConicCentreTangents(Canvas& canvas, double y, double mirrorY, double x) {
  const int left = PaintBox2Rect.left() - 45, right = PaintBox2Rect.left() + PaintBox2Rect.width() - 45;
  ConicPen(canvas, clBlue);
  for (const double height : {y, mirrorY}) {
    canvas.MoveTo(left, DemoSy(height));
    canvas.LineTo(right, DemoSy(height));
  }
  ConicPen(canvas, clGreen);
  canvas.MoveTo(DemoSx(x), 0);
  canvas.LineTo(DemoSx(x), PaintBox2Rect.height());
  ConicPen(canvas, clBlack);
}

// The value texts: bold rows, written only while ShowGraphText is set.
class ConicTexts {
 public:
  explicit ConicTexts(Canvas& canvas) : lines_(canvas), canvas_(canvas) {}
  bool Shown() const { return lines_.Shown(); }
  void At(int y, const QString& text) { lines_.At(y, text); }
  void At(int x, int y, const QString& text) {
    if (Shown()) ChartText(canvas_, x, y, text);
  }
  // A head at the value column, a Greek letter from `greekX` and a value from `valueX`; each piece
  // moves right when the one before it is wider than its room.
  void Greek(int y, const QString& head, int greekX, const QString& greek, int valueX, const QString& value) {
    if (!Shown()) return;
    At(y, head);
    const int gx = std::max(greekX, 20 + canvas_.TextWidth(head));
    At(gx, y, greek);
    At(std::max(valueX + gx - greekX, gx + canvas_.TextWidth(greek) + 2), y, value);
  }

 private:
  ValueLines lines_;
  Canvas& canvas_;
};

void ConicPointLabels(Canvas& canvas, const QWidget* panel, int raised) {
  if (!PanelChecked(panel, "Chb_Punkte")) return;
  for (int k = 1; k <= DemoPointCount; ++k) {
    const double x = ConicPx(k), y = ConicPy(k);
    LabelAt(canvas, DemoSx(x), DemoSy(y), 15, k == raised ? -20 : -5,
            PointCoordinateLabel("P" + IntegerText(k), x, y));
  }
}

DemoConic DemoConicOf(const ConicDemoPanel* panel) {
  if (!panel || panel->Rb_Ellipse->isChecked()) return DemoConic::Ellipse;
  if (panel->Rb_Hyperbel->isChecked()) return DemoConic::Hyperbola;
  if (panel->Rb_Parabel->isChecked()) return DemoConic::ParabolaHorizontal;
  if (const auto* p308 = dynamic_cast<const TForm308*>(panel); p308 && p308->Rb_Parabel_Vert->isChecked())
    return DemoConic::ParabolaVertical;
  return DemoConic::Ellipse;
}

bool ConicIsParabola(DemoConic c) { return c == DemoConic::ParabolaHorizontal || c == DemoConic::ParabolaVertical; }

// The calculation runs, and the texts and marks are written, only for a conic that is not degenerate.
bool DemoConicDefined(DemoConic c, double a, double b, double p) {
  return ConicIsParabola(c) ? std::fabs(p) > kConicTiny : a > kConicTiny && b > kConicTiny;
}

QString ConicParametricCentre(DemoConic c, double a, double b, double p) {
  switch (c) {
    case DemoConic::Ellipse:
      return "X = " + ConicTd(a) + "*COS(K)    Y = " + ConicTd(b) + "*SIN(K)";
    case DemoConic::Hyperbola:
      return "X = +/- " + ConicTd(a) + "*COSH(K)    Y = " + ConicTd(b) + "*SINH(K)";
    case DemoConic::ParabolaHorizontal:
      return "X = " + ConicTd(p) + "*K^2    Y = +/- " + ConicTd(std::fabs(p)) + "*K";
    case DemoConic::ParabolaVertical:
      return "Y = " + ConicTd(p) + "*K^2    X = +/- " + ConicTd(std::fabs(p)) + "*K";
  }
  return {};
}

QString ConicStandardCentre(DemoConic c, double a, double b, double p) {
  switch (c) {
    case DemoConic::Ellipse:
      return "X^2/(" + ConicTd(a * a) + ") + Y^2/ (" + ConicTd(b * b) + ") = 1";
    case DemoConic::Hyperbola:
      return "X^2/(" + ConicTd(a * a) + ") - Y^2/ (" + ConicTd(b * b) + ") = 1";
    case DemoConic::ParabolaHorizontal:
      return "Y^2 = " + ConicTd(p) + "*X";
    case DemoConic::ParabolaVertical:
      return "X^2 = " + ConicTd(p) + "*Y";
  }
  return {};
}

// "Num. eccentricity ", the Greek letter and the caption.
void ConicEccentricityRow(ConicTexts& texts, int y, const QString& windowClass) {
  texts.Greek(y, QStringLiteral("Num. eccentricity "), 125, QString::fromUtf8("\u03b5 ="), 144,
              ConicCaptionText(windowClass, "Lbl_Num_Exz"));
}

// ---- The result rows of the tangent demonstrations -----------------------------------------------------

struct ConicResultRow {
  const char* head;
  const char* label;
  bool xTest;        // also needs the analysed position off the axis
  bool notEmpty;
  const char* refused;  // a caption containing this is not written; null: none
};

constexpr ConicResultRow kConicResultRows[] = {
    {"Point 1: ", "Lbl_Punkt1", false, false, "def"},
    {"Point 2: ", "Lbl_Punkt2", false, false, nullptr},
    {"Tangent 1: ", "Label36", false, true, nullptr},
    {"Tangent 2: ", "Label37", false, true, "---"},
    {"Normal 1: ", "Label38", true, true, nullptr},
    {"Normal 2: ", "Label39", true, true, "---"},
    {"Tangent length t = ", "Label40", true, false, "\xe2\x88\x9e"},
    {"Normal length n = ", "Label41", false, false, "\xe2\x88\x9e"},
    {"Sub normal sn = ", "Label42", false, true, nullptr},
    {"Sub tangent st = ", "Label43", true, true, nullptr},
    {"Curvature radius ", "Label44", false, true, nullptr},
    {"Curvature centre: ", "Label45", false, true, nullptr},
};

void ConicResultRows(ConicTexts& texts, int firstY, bool xPassed, const QString& windowClass) {
  int y = firstY;
  for (const ConicResultRow& row : kConicResultRows) {
    const ConicCaption c = ConicReadCaption(windowClass, row.label);
    const bool written = c.visible && (!row.xTest || xPassed) && (!row.notEmpty || !c.text.isEmpty()) &&
                         (!row.refused || !c.text.contains(QString::fromUtf8(row.refused)));
    if (written) {
      if (QLatin1String(row.label) == QLatin1String("Label44")) {
        texts.Greek(y, QString::fromLatin1(row.head), 125, QString::fromUtf8("\u03c1 = "), 145, c.text);
      } else {
        texts.At(y, QString::fromLatin1(row.head) + c.text);
      }
    }
    y += 20;
  }
}

// The characteristic rows of an ellipse or hyperbola from `y`: half axes, parameter, eccentricity.
void ConicCharacteristicRows(ConicTexts& texts, int y, const QString& windowClass) {
  texts.At(y, "Half axis a = " + ConicCaptionText(windowClass, "Lbl_Halb_a"));
  texts.At(y + 20, "Half axis b = " + ConicCaptionText(windowClass, "Lbl_Halb_b"));
  texts.At(y + 40, "Parameter 2p = " + ConicCaptionText(windowClass, "Lbl_Param"));
  texts.At(y + 60, "Eccentricity e = " + ConicCaptionText(windowClass, "Lbl_Exz"));
  ConicEccentricityRow(texts, y + 80, windowClass);
}

// ---- Demonstration 59 ----------------------------------------------------------------------------------

const QString kConicMidpointWindow = kMidpointConicWindow.ClassName();
const QString kConicAxisWindow = kAxisParallelConicWindow.ClassName();

BlockResult DrawConicAndLine() {
  Canvas& canvas = DemoCanvas();
  TForm308* panel = Form308;
  const DemoConic conic = DemoConicOf(panel);
  const bool parabola = ConicIsParabola(conic);
  const double a = std::fabs(ConicPx(2)), b = std::fabs(ConicPy(1));
  const double p = conic == DemoConic::ParabolaVertical ? ConicPy(1) : ConicPx(1);
  const bool defined = DemoConicDefined(conic, a, b, p);
  ConicPen(canvas, clBlack);
  if (defined) RunConicCalculation(kConicMidpointWindow);
  DrawConicCurve(canvas, ConicCurvePoints(conic, a, b, p));

  // The straight line, by two points or by one point and the panel's slope.
  const bool twoPoint = !panel || panel->Rb_2P->isChecked();
  const int first = parabola ? 2 : 3;
  const double xa = ConicPx(first), ya = ConicPy(first), xb = ConicPx(first + 1), yb = ConicPy(first + 1);
  double m = 0, c = 0;
  ConicPen(canvas, clBlack);
  if (twoPoint && xa == xb) {
    ConicVerticalLine(canvas, xa);
  } else {
    m = twoPoint ? (yb - ya) / (xb - xa) : (panel ? panel->Scr_Steigung->value() : 10) / 100.0;
    c = ya - m * xa;
    DrawClippedLine(canvas, clBlack, 0, 1, m, c, xa, ya);
  }
  ConicPen(canvas, clBlack);

  const ConicHandOver h = ConicMidpointHandOver();
  if (conic == DemoConic::Hyperbola && PanelChecked(panel, "Chb_Asymptoten") && defined) ConicAsymptoteLines(canvas, h);
  if (PanelChecked(panel, "Chb_Brennpunkte") && defined)
    ConicDiscs(canvas, ConicFoci(conic, a, b, p, ConicCaptionText(kConicMidpointWindow, "Lbl_Param")), clBlue);
  if (defined) ConicDiscs(canvas, ConicListedPoints(h), clRed);

  if (defined) {
    ConicTexts texts(canvas);
    QString lineText;
    if (twoPoint) {
      lineText = "Straight line through P1(" + ConicTd(xa) + " / " + ConicTd(ya) + ")" + "  P2(" + ConicTd(xb) +
                 " / " + ConicTd(yb) + ")";
    } else {
      // The sign goes with the intercept written after it (a negative one brings its own "-").
      lineText = "Straight line: Y = " + ConicTd(m) + (c >= 0 ? "*X+" : "*X") + ConicTd(c);
    }
    const ConicCaption cut1 = ConicReadCaption(kConicMidpointWindow, "Lbl_Schnittp_1");
    const ConicCaption cut2 = ConicReadCaption(kConicMidpointWindow, "Lbl_Schnittp_2");
    const auto cutRow = [&texts](int y, const ConicCaption& cut) {
      if (!cut.text.isEmpty()) texts.At(y, cut.visible ? cut.text : QString());
    };
    if (!parabola) {
      const bool hyperbola = conic == DemoConic::Hyperbola;
      texts.At(20, hyperbola ? QStringLiteral("Hyperbola:") : QStringLiteral("Ellipse:"));
      texts.At(40, ConicParametricCentre(conic, a, b, p));
      texts.At(60, ConicStandardCentre(conic, a, b, p));
      texts.At(100, QStringLiteral("Straight line:"));
      texts.At(120, lineText);
      texts.At(160, hyperbola ? QStringLiteral("Hyperbola data:") : QStringLiteral("Data of ellipse:"));
      ConicCharacteristicRows(texts, 180, kConicMidpointWindow);
      texts.At(300, QStringLiteral("Intersection points:"));
      cutRow(320, cut1);
      cutRow(340, cut2);
    } else {
      texts.At(20, QStringLiteral("Parabola:"));
      texts.At(40, ConicParametricCentre(conic, a, b, p));
      texts.At(60, ConicStandardCentre(conic, a, b, p));
      texts.At(100, QStringLiteral("Straight line:"));
      texts.At(120, lineText);
      texts.At(160, QStringLiteral("Data of parabola:"));
      texts.At(180, "Parameter 2p = " + ConicCaptionText(kConicMidpointWindow, "Lbl_Param"));
      texts.At(220, QStringLiteral("Intersection points:"));
      // A line that misses the parabola leaves no listed point, whatever the labels say.
      if ((!cut1.visible && !cut2.visible) || h.cutX->isEmpty()) {
        texts.At(240, QStringLiteral("Straight line does not intersect parabola"));
      } else {
        cutRow(240, cut1);
        cutRow(260, cut2);
      }
    }
  }
  ConicPointLabels(canvas, panel, 0);
  ConicPen(canvas, clBlack);
  return BlockResult::Continue;
}

// ---- Demonstrations 60 and 61 --------------------------------------------------------------------------

// What differs between the centre position (60) and the axis-parallel position (61).
struct ConicTangentDemo {
  const ConicDemoPanel* panel;
  QString window;
  ConicHandOver handOver;
  DemoConic conic;
  double a, b, p;
  QPointF centre;
  double analysedX;  // the analysed position
  bool pathsDrawn;
  bool centreCase;
  int raisedLabel;  // the point whose label stands higher; 0: none
};

void DrawTangentDemo(const ConicTangentDemo& d, const std::function<void(ConicTexts&)>& writeTexts) {
  Canvas& canvas = DemoCanvas();
  const bool defined = DemoConicDefined(d.conic, d.a, d.b, d.p);
  ConicPen(canvas, clBlack);
  if (defined) RunConicCalculation(d.window);
  if (d.conic != DemoConic::Hyperbola || d.window == kConicMidpointWindow || defined)
    DrawConicCurve(canvas, ConicCurvePoints(d.conic, d.a, d.b, d.p, d.centre));
  if (PanelChecked(d.panel, "Chb_Brennpunkte") && defined)
    ConicDiscs(canvas, ConicFoci(d.conic, d.a, d.b, d.p, ConicCaptionText(d.window, "Lbl_Param"), d.centre), clBlue);
  if (d.conic == DemoConic::Hyperbola && PanelChecked(d.panel, "Chb_Asymptoten") && defined)
    ConicAsymptoteLines(canvas, d.handOver);
  ConicPen(canvas, clBlack);
  const bool listed = !d.handOver.cutX->isEmpty();
  if (defined && listed && d.pathsDrawn) ConicTangentPaths(canvas, d.handOver);
  ConicPen(canvas, clBlack);
  ConicVerticalLine(canvas, d.analysedX);
  if (defined && d.centreCase && d.conic == DemoConic::Ellipse) {
    const double y = (*d.handOver.tangent)[2];
    ConicCentreTangents(canvas, y, 2 * d.centre.y() - y, *d.handOver.normalLevel);
  }
  ConicPen(canvas, clBlack);
  if (defined) ConicDiscs(canvas, ConicListedPoints(d.handOver), clRed);
  if (defined) {
    ConicTexts texts(canvas);
    writeTexts(texts);
  }
  ConicPointLabels(canvas, d.panel, d.raisedLabel);
  ConicPen(canvas, clBlack);
}

BlockResult DrawConicTangent() {
  const ConicDemoPanel* panel = Form309.data();
  ConicTangentDemo d{panel, kConicMidpointWindow, ConicMidpointHandOver(), DemoConicOf(panel), 0, 0, 0, {}, 0, false, false, 0};
  d.a = std::fabs(ConicPx(2));
  d.b = std::fabs(ConicPy(1));
  d.p = ConicPx(1);
  const bool parabola = d.conic == DemoConic::ParabolaHorizontal;
  d.analysedX = parabola ? ConicPx(2) : ConicPx(3);
  d.pathsDrawn = std::fabs(d.analysedX) > kConicTiny;
  d.centreCase = !parabola && std::fabs(d.analysedX) < kConicTiny;
  const double x = d.analysedX, a = d.a;
  DrawTangentDemo(d, [&d, parabola, x, a](ConicTexts& texts) {
    const QString& w = d.window;
    if (parabola) {
      texts.At(10, QStringLiteral("Parabola:"));
      texts.At(30, ConicParametricCentre(d.conic, d.a, d.b, d.p));
      texts.At(50, ConicStandardCentre(d.conic, d.a, d.b, d.p));
      texts.At(70, "Parameter 2p = " + ConicCaptionText(w, "Lbl_Param"));
      texts.At(90, "Analysed pos.: X = " + TableNumberText(x));
      if (std::fabs(x) >= 0.001) ConicResultRows(texts, 110, std::fabs(x) > kConicTiny, w);
      return;
    }
    const bool hyperbola = d.conic == DemoConic::Hyperbola;
    texts.At(10, hyperbola ? QStringLiteral("Hyperbola:") : QStringLiteral("Ellipse:"));
    texts.At(30, ConicParametricCentre(d.conic, d.a, d.b, d.p));
    texts.At(50, ConicStandardCentre(d.conic, d.a, d.b, d.p));
    ConicCharacteristicRows(texts, 70, w);
    texts.At(170, (hyperbola ? QStringLiteral("Analysed pos.: X = ") : QStringLiteral("Analysed position: X = ")) +
                      TableNumberText(x));
    // The result rows follow one rule on both sides of the centre: none at either vertex.
    if (std::fabs(std::fabs(x) - a) > kConicTiny) ConicResultRows(texts, 190, std::fabs(x) > kConicTiny, w);
  });
  return BlockResult::Continue;
}

BlockResult DrawAxisParallelConic() {
  const ConicDemoPanel* panel = Form310.data();
  ConicTangentDemo d{panel, kConicAxisWindow, ConicAxisHandOver(), DemoConicOf(panel), 0, 0, 0, {}, 0, false, false, 0};
  const bool parabola = d.conic == DemoConic::ParabolaHorizontal;
  if (parabola) {
    d.centre = QPointF(ConicPx(2), ConicPy(2));
    d.p = ConicPx(1) - ConicPx(2);
    d.analysedX = ConicPx(3);
    d.raisedLabel = 2;
    d.pathsDrawn = true;
  } else {
    d.centre = QPointF(ConicPx(3), ConicPy(3));
    d.a = std::fabs(ConicPx(2) - ConicPx(3));
    d.b = std::fabs(ConicPy(1) - ConicPy(3));
    d.analysedX = ConicPx(4);
    d.raisedLabel = 3;
    d.pathsDrawn = std::fabs(ConicPx(3) - ConicPx(4)) > kConicTiny;
    d.centreCase = std::fabs(ConicPx(3) - ConicPx(4)) < kConicTiny;
  }
  DrawTangentDemo(d, [&d, parabola](ConicTexts& texts) {
    const QString& w = d.window;
    const double x0 = d.centre.x(), y0 = d.centre.y(), x = d.analysedX;
    if (parabola) {
      texts.At(10, QStringLiteral("Parabola:"));
      texts.At(30, "X = " + ConicTd(d.p) + "*K^2" + ConicShiftText(x0) + "   " + "Y = +/- " +
                       ConicTd(std::fabs(d.p)) + "*K" + ConicShiftText(y0));
      texts.At(50, ParabolaVertexForm(d.p, x0, y0, ConicCaptionText(w, "Lbl_Param")));
      texts.At(70, "Parameter 2p = " + ConicCaptionText(w, "Lbl_Param"));
      texts.At(90, "Analysed pos.: X = " + TableNumberText(x));
      if (std::fabs(x) >= 0.001) ConicResultRows(texts, 110, std::fabs(x) > kConicTiny, w);
      return;
    }
    const bool hyperbola = d.conic == DemoConic::Hyperbola;
    texts.At(10, hyperbola ? QStringLiteral("Hyperbola:") : QStringLiteral("Ellipse:"));
    texts.At(30, hyperbola ? "X = +/-" + ConicTd(d.a) + "*COSH(K)" + ConicShiftText(x0) + "   " + "Y = " +
                                 ConicTd(d.b) + "*SINH(K)" + ConicShiftText(y0)
                           : "X = " + ConicTd(d.a) + "*COS(K)" + ConicShiftText(x0) + "   " + "Y = " +
                                 ConicTd(d.b) + "*SIN(K)" + ConicShiftText(y0));
    texts.At(50, ConicMidpointForm(hyperbola, d.a, d.b, x0, y0));
    ConicCharacteristicRows(texts, 70, w);
    texts.At(170, "Analysed pos.: X = " + TableNumberText(x));
    const double offset = std::fabs(x - x0);
    const bool xPassed = hyperbola ? offset > kConicTiny : offset >= 0.001;
    if (std::fabs(offset - d.a) > kConicTiny) ConicResultRows(texts, 190, xPassed, w);
  });
  return BlockResult::Continue;
}

}  // namespace

std::vector<std::vector<QPointF>> ConicCurvePoints(DemoConic conic, double a, double b, double p, QPointF centre) {
  const double step = kConicPi / 150;
  std::vector<std::vector<QPointF>> branches(conic == DemoConic::Hyperbola ? 2 : 1);
  for (auto& branch : branches) branch.reserve(601);
  for (int i = 0; i <= 600; ++i) {
    const double t = -2 * kConicPi + i * step;
    switch (conic) {
      case DemoConic::Ellipse:
        branches[0].emplace_back(a * std::cos(t), b * std::sin(t));
        break;
      case DemoConic::Hyperbola:
        branches[0].emplace_back(a * std::cosh(t), b * std::sinh(t));
        branches[1].emplace_back(-a * std::cosh(t), b * std::sinh(t));
        break;
      case DemoConic::ParabolaHorizontal:
        branches[0].emplace_back(p * t * t, p * t);
        break;
      case DemoConic::ParabolaVertical:
        branches[0].emplace_back(p * t, p * t * t);
        break;
    }
  }
  for (auto& branch : branches)
    for (QPointF& point : branch) point += centre;
  return branches;
}

QList<QPointF> ConicFoci(DemoConic conic, double a, double b, double p, const QString& parameterCaption,
                         QPointF centre) {
  QList<QPointF> foci;
  switch (conic) {
    case DemoConic::Ellipse: {
      const double c = double(ConicEccentricity(a, b, ConicKind::Ellipse));
      if (a > b) foci = {{c, 0}, {-c, 0}};
      if (a < b) foci = {{0, c}, {0, -c}};
      break;
    }
    case DemoConic::Hyperbola: {
      const double c = double(ConicEccentricity(a, b, ConicKind::Hyperbola));
      foci = {{c, 0}, {-c, 0}};
      break;
    }
    case DemoConic::ParabolaHorizontal:
    case DemoConic::ParabolaVertical: {
      // A caption that is no number gives no focus.
      const std::optional<double> parameter = NumberFromText(parameterCaption);
      if (!parameter) break;
      const double f = std::fabs(*parameter) / 4;
      if (conic == DemoConic::ParabolaHorizontal)
        foci = {{p >= 0 ? f : -f, 0}};
      else
        foci = {{0, p > 0 ? f : -f}};
      break;
    }
  }
  for (QPointF& focus : foci) focus += centre;
  return foci;
}

QString ConicTd(double v) { return TrimDecimals(TableNumberText(v == 0 ? 0.0 : v)); }

QString ConicShiftText(double c) {
  if (c > 0) return "+" + ConicTd(c);
  if (c < 0) return ConicTd(c);
  return {};
}

QString ConicMidpointForm(bool hyperbola, double a, double b, double x0, double y0) {
  const auto term = [](const char* letter, double c, double square) {
    const QString l = QString::fromLatin1(letter);
    if (ConicTd(c) == QLatin1String("0")) return l + "^2/" + ConicTd(square);
    return "(" + l + (c > 0 ? "-" : "+") + ConicTd(std::fabs(c)) + ")^2/(" + ConicTd(square) + ")";
  };
  return term("X", x0, a * a) + (hyperbola ? "-" : "+") + term("Y", y0, b * b) + " = 1";
}

QString ParabolaVertexForm(double p, double x0, double y0, const QString& parameterCaption) {
  QString y = QStringLiteral("(Y");
  if (ConicTd(y0) != QLatin1String("0")) y += (y0 > 0 ? "-" : "+") + ConicTd(std::fabs(y0));
  y += QStringLiteral(")^2 =");
  if (p < 0) y += QStringLiteral(" -");
  QString x = parameterCaption.trimmed() + "*(X";
  if (ConicTd(x0) != QLatin1String("0")) x += (x0 > 0 ? "-" : "+") + ConicTd(std::fabs(x0));
  x += QLatin1Char(')');
  return y + " " + x;
}

void RegisterConicDemonstrations() {
  RegisterDemonstration(kDemoMidpointConicLine, [](QObject*) { return DrawConicAndLine(); });
  RegisterDemonstration(kDemoMidpointConic, [](QObject*) { return DrawConicTangent(); });
  RegisterDemonstration(kDemoAxisParallelConic, [](QObject*) { return DrawAxisParallelConic(); });
}

}  // namespace kv
