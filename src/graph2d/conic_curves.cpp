/*
 * Draws what lies over the curves of an open conic window and computes points on the conics
 * themselves. The figures arrive through the global hand-over values defined here, which this code
 * reads and ResetConicHandOver zeroes. DrawConicOverlays finds the open window, has ValuesOf
 * choose the matching set of globals, and passes that set through the analysis position, tangents,
 * intersection points and straight lines. Which overlays appear also depends on the window's check
 * boxes, read by object name at each drawing. Graph scale and origin must already be set, because
 * each conversion to pixels divides by ScaleX or ScaleY.
 */
#include "graph2d/conic_curves.h"

#include <QGuiApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"  // PlotStep
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

quint8 LineConicTangentsValid{};
quint8 LineConicTangentVertical{};
quint8 LineConicTangentsHorizontal{};
std::array<double, 6> LineConicTangentData{};
std::array<double, 6> LineConicNormalData{};
double LineConicNormalLevel{};
quint8 LineConicAsymptotesShown{};
std::array<double, 2> LineConicAsymptoteSlopes{};
std::array<double, 2> LineConicAsymptoteShift{};
double LineConicLineSlope{}, LineConicLineIntercept{};
quint8 LineConicLineVertical{};
QStringList LineConicCutX, LineConicCutY;

quint8 ConicTangentsValid{};
quint8 ConicTangentVertical{};
quint8 ConicTangentsHorizontal{};
std::array<double, 6> ConicTangentData{};
std::array<double, 6> ConicNormalData{};
double ConicNormalLevel{};
quint8 ConicAsymptotesShown{};
std::array<double, 2> ConicAsymptoteSlopes{};
std::array<double, 2> ConicAsymptoteShift{};
double ConicLineSlope{}, ConicLineIntercept{};
quint8 ConicLineVertical{};
QStringList ConicCutX, ConicCutY;

quint8 ConicLinesGraph{}, ConicSectionGraph{}, ConicTypeGraph{};
quint8 ConicTypeSinglePoint{};
double ConicCentreX{}, ConicCentreY{}, ConicRotationAngle{};

namespace {


// The values of one conic window, so TForm104 and TForm185 share the drawing.
// Where a conic window keeps the values of its overlays.
struct ConicOverlayState {
  int index;  // ConicSectionIndex while the window's mode shows tangent overlays
  // References, not copies: the tables in ValuesOf are built once, at its first call, and must
  // still show what is handed over later.
  const quint8& tangentsValid;
  const quint8& tangentVertical;
  const quint8& tangentsHorizontal;
  const std::array<double, 6>& tangent;
  const std::array<double, 6>& normal;
  const double& normalLevel;
  const quint8& lineShown;
  const quint8& asymptotesShown;
  const quint8& lineVertical;
  const double& lineSlope;
  const double& lineIntercept;
  const std::array<double, 2>& slopes;
  const std::array<double, 2>& shift;
};

struct ConicWindowValues {
  QString window;
  bool tangentsOn = false;  // the window's mode shows tangent overlays and its data are valid
  // Refers to a static table inside ValuesOf, so it stays valid however long this struct lives.
  const ConicOverlayState& state;
};

ConicWindowValues ValuesOf(const QString& window) {
  // 1: TForm104 in its midpoint-formula mode, 2: TForm185
  static const ConicOverlayState midpoint{1, LineConicTangentsValid, LineConicTangentVertical, LineConicTangentsHorizontal,
                                          LineConicTangentData, LineConicNormalData, LineConicNormalLevel, ConicLinesGraph,
                                          LineConicAsymptotesShown, LineConicLineVertical, LineConicLineSlope,
                                          LineConicLineIntercept, LineConicAsymptoteSlopes, LineConicAsymptoteShift};
  static const ConicOverlayState sections{2, ConicTangentsValid, ConicTangentVertical, ConicTangentsHorizontal,
                                          ConicTangentData, ConicNormalData, ConicNormalLevel, ConicSectionGraph,
                                          ConicAsymptotesShown, ConicLineVertical, ConicLineSlope, ConicLineIntercept,
                                          ConicAsymptoteSlopes, ConicAsymptoteShift};
  // Any window other than the midpoint one gets the TForm185 set. The index check then turns the
  // tangents off when ConicSectionIndex belongs to the other window, even if valid tangent data
  // are still stored.
  const ConicOverlayState& state = window == kMidpointConicWindow.windowClass ? midpoint : sections;
  return {window, ConicSectionIndex == state.index && state.tangentsValid != 0, state};
}

// The element number indexes the colours, line styles and bold flags of the conic style section
// alike. Stored styles above 3 are drawn as style 3.
void SetElementPen(Canvas& canvas, int element) {
  const TSectionStyle& style = SectionStyles[kConicEntry];
  canvas.Pen.Color = style.Colours[size_t(element)];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(element)], 3));
  canvas.Pen.Width = style.Bold[size_t(element)] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
}

// Pixel of an overlay point: the rounded origin plus the world offset.
Extended OverlayX(Extended x) { return NearestClamped(OriginX) + x / ScaleX; }
// Rows grow downwards, so y is subtracted. ScaleY is world units per pixel: with OriginY 200.4,
// ScaleY 0.05 and y = 2 the row is 200 - 40 = 160.
Extended OverlayY(Extended y) { return NearestClamped(OriginY) - y / ScaleY; }

// Takes pixels, not world coordinates; callers convert first.
void Line(Canvas& canvas, Extended x1, Extended y1, Extended x2, Extended y2) {
  MoveToClamped(canvas, x1, y1);
  LineToClamped(canvas, x2, y2);
}

// Puts the former weight back, so text drawn later on the same canvas keeps its look.
void BoldText(Canvas& canvas, int x, int y, const QString& text) {
  const bool bold = canvas.Font.bold();
  canvas.Font.setBold(true);
  canvas.TextOut(x, y, text);
  canvas.Font.setBold(bold);
}

// The red disc of a point with its label, at world (x, y).
void RedDisc(Canvas& canvas, Extended x, Extended y, const QString& label) {
  const int px = NearestClamped(OverlayX(x), 32767);
  const int py = NearestClamped(OverlayY(y), 32767);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Color = clRed;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Ellipse(px - 3, py - 3, px + 4, py + 4);
  // Only the outline and red filling belong to the disc; a clear brush keeps later shapes on this
  // canvas from being filled red.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  BoldText(canvas, px + 5, py - 8, label);
}

int CurveBoxHeight() { return PaintBox2Rect.height(); }

void VerticalOverlay(Canvas& canvas, TColor colour, Extended x) {
  canvas.Pen.Color = colour;
  canvas.Pen.Style = GdiPenStyle::Solid;
  Line(canvas, OverlayX(x), 0, OverlayX(x), CurveBoxHeight());
}

void HorizontalOverlay(Canvas& canvas, TColor colour, Extended y) {
  canvas.Pen.Color = colour;
  canvas.Pen.Style = GdiPenStyle::Solid;
  // QRect::right() is the last column inside the box, hence the + 1. A box with left edge 45 and
  // width 600 gives a line from 0 to 644 + 1 - 45 = 600.
  Line(canvas, PaintBox2Rect.left() - 45, OverlayY(y), PaintBox2Rect.right() + 1 - 45, OverlayY(y));
}

// Draws P1 to P2 to P3. The array order is x1, x2, y1, y2, x3, y3, so the index pairs are 0/2, 1/3
// and 4/5; P2 is the corner both segments share.
void Polyline3(Canvas& canvas, TColor colour, const std::array<double, 6>& d) {
  canvas.Pen.Color = colour;
  canvas.Pen.Style = GdiPenStyle::Solid;
  MoveToClamped(canvas, OverlayX(d[0]), OverlayY(d[2]));
  LineToClamped(canvas, OverlayX(d[1]), OverlayY(d[3]));
  LineToClamped(canvas, OverlayX(d[4]), OverlayY(d[5]));
}

// Needs no handed-over value: the position comes straight from the input field, so the line also
// appears when there are no valid tangent data.
void AnalysisPosition(Canvas& canvas, const QString& window) {
  if (!TopicChecked(window, "Chb_Ubereich")) return;
  const Extended a = TextToFloat(StripBlanks(TopicText(window, "Ed_P1X")));
  canvas.Pen.Color = clMaroon;
  canvas.Pen.Style = GdiPenStyle::Dash;
  Line(canvas, OverlayX(a), 0, OverlayX(a), CurveBoxHeight());
  canvas.Pen.Style = GdiPenStyle::Solid;
}

// Three exclusive cases, the vertical tangent tested first. The special cases draw whole
// horizontal or vertical lines, since a vertical has no finite slope; the general case uses the
// three-point polylines.
void TangentOverlays(Canvas& canvas, const ConicWindowValues& v) {
  if (!v.tangentsOn) return;
  const std::array<double, 6>& t = v.state.tangent;
  const std::array<double, 6>& n = v.state.normal;
  const bool tangents = TopicChecked(v.window, "Chb_Tang");
  const bool normals = TopicChecked(v.window, "Chb_Norm");
  const bool points = TopicChecked(v.window, "Chb_PunktText");
  if (v.state.tangentVertical) {
    if (points) RedDisc(canvas, t[0], t[2], "IP1");
    if (tangents) VerticalOverlay(canvas, clBlue, t[0]);
    if (normals) HorizontalOverlay(canvas, clGreen, v.state.normalLevel);
    return;
  }
  // Here the labelled points are P1 and P2, each with its own tangent, and normalLevel is an x
  // because one vertical normal serves both.
  if (v.state.tangentsHorizontal) {
    if (points) {
      RedDisc(canvas, t[0], t[2], "IP1");
      RedDisc(canvas, t[1], t[3], "IP2");
    }
    if (tangents) {
      HorizontalOverlay(canvas, clBlue, t[2]);
      HorizontalOverlay(canvas, clBlue, t[3]);
    }
    if (normals) VerticalOverlay(canvas, clGreen, v.state.normalLevel);
    return;
  }
  if (tangents) Polyline3(canvas, clBlue, t);
  if (normals) Polyline3(canvas, clGreen, n);
  // The arrows go to the PaintBox2 canvas, not to the canvas passed in. Passing the y of P2 twice
  // keeps each arrow level, between the x of P1 and the x of P2.
  if (TopicChecked(v.window, "Chb_Sub")) {
    Canvas& box = PaintBox2Canvas();
    Pfeil2(false, true, box, n[0], n[1], n[3], n[3], 5, 15, clGreen, clGreen, 1, false, true, 0);
    Pfeil2(false, true, box, t[0], t[1], t[3], t[3], 5, 15, clBlue, clBlue, 1, false, true, 0);
    box.Brush.Style = GdiBrushStyle::Clear;
  }
  if (points) {
    // In the general case the labelled points are the first and third; the second is only the
    // corner of the polyline.
    RedDisc(canvas, n[0], n[2], "IP1");
    RedDisc(canvas, n[4], n[5], "IP2");
  }
}

// isHidden reports only an explicit hide of the label itself, whereas isVisible would also be
// false while a parent is not shown. A label that does not exist counts as not visible.
bool LabelVisible(const QString& window, const char* label) {
  const QWidget* w = TopicControl<QWidget>(window, label);
  return w && !w->isHidden();
}

void IntersectionPoints(Canvas& canvas, const ConicWindowValues& v) {
  if (v.window != kMidpointConicWindow.windowClass || !(ConicLinesGraph || LineConicAsymptotesShown)) return;
  if (!TopicChecked(v.window, "Chb_Punkte")) return;
  // The result labels act as a switch: with both hidden, no points are drawn even if the cut lists
  // still hold texts.
  if (!LabelVisible(v.window, "Lbl_Schnittp_1") && !LabelVisible(v.window, "Lbl_Schnittp_2")) return;
  const TColor colour = SectionStyles[kConicEntry].Colours[2];
  for (int j = 0; j < LineConicCutX.size(); ++j) {
    const Extended x = TextToFloat(LineConicCutX[j]);
    // The x list sets the number of points; a missing y text counts as 0 instead of reading past
    // the end.
    const Extended y = j < LineConicCutY.size() ? TextToFloat(LineConicCutY[j]) : 0;
    const int px = NearestClamped(x / ScaleX + OriginX, 32767) + 1;
    const int py = NearestClamped(OriginY - y / ScaleY, 32767);
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.Ellipse(px - 3, py + 3, px + 2, py - 2);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    const TColor fontBefore = canvas.FontColor;
    canvas.FontColor = colour;
    BoldText(canvas, px + 6, py - 6, IntersectionLabel(LineConicCutX, j));
    canvas.FontColor = fontBefore;
  }
}

void StraightLines(Canvas& canvas, const ConicWindowValues& v) {
  const std::vector<ConicLinePass> passes = ConicLinePasses(v.state.lineShown, v.state.asymptotesShown);
  for (const ConicLinePass pass : passes) {
    SetElementPen(canvas, pass == ConicLinePass::Line ? 2 : 3);
    // A vertical line has no slope and intercept, so its x is read from the input field and it is
    // drawn in one stroke, skipping the column loop.
    if (pass == ConicLinePass::Line && v.state.lineVertical) {
      const Extended x = TextToFloat(StripBlanks(TopicText(v.window, "Ed_P1X"))) / ScaleX + OriginX;
      Line(canvas, x, ScreenOffsetY, x, CurveBoxHeight());
      continue;
    }
    PlotStep = 3;
    BracketCountValid = 0;
    for (int c = 0; c <= DrawWidth; c += 3) {
      // Every third pixel column is turned back into a world x: with ViewXL = -5 and ScaleX =
      // 0.02, column 150 gives x = -2.
      const Extended x = c * Extended(ScaleX) + ViewXL;
      Extended y;
      if (pass == ConicLinePass::Line) {
        y = v.state.lineSlope * x + v.state.lineIntercept;
      } else {
        // With shift (-2, 1) and slope 0.5, x = 4 gives (4 - 2) * 0.5 + 1 = 2, so both asymptotes
        // pass through (2, 1).
        y = (x + v.state.shift[0]) * v.state.slopes[pass == ConicLinePass::FirstAsymptote ? 0 : 1] + v.state.shift[1];
      }
      Extended row = (ViewYOCopy - y) / ScaleY;
      // NaN needs its own test, because clamp would hand it back unchanged. Infinite and very
      // steep values end at the limits.
      row = std::isnan(row) ? 0 : std::clamp<Extended>(row, -10000, 10000);
      if (c == 0) {
        MoveToClamped(canvas, c, row);
      } else {
        LineToClamped(canvas, c, row);
      }
      ++BracketCountValid;
    }
    BracketCountValid = 0;
    // Replaces an override cursor only if one is set; the stack depth stays the same, so whoever
    // set it can still restore it.
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  }
}

// The variable exists only so that the registration runs during static initialisation.
[[maybe_unused]] const bool conicCurvesResetRegistered = RegisterStateReset(ResetConicHandOver);

}  // namespace


// A new hand-over value needs its line here too, or it would survive a reset and be drawn with old
// data.
void ResetConicHandOver() {
  LineConicTangentsValid = LineConicTangentVertical = LineConicTangentsHorizontal = 0;
  LineConicTangentData = LineConicNormalData = {};
  LineConicNormalLevel = 0;
  LineConicAsymptotesShown = 0;
  LineConicAsymptoteSlopes = LineConicAsymptoteShift = {};
  LineConicLineSlope = LineConicLineIntercept = 0;
  LineConicLineVertical = 0;
  LineConicCutX.clear();
  LineConicCutY.clear();
  ConicTangentsValid = ConicTangentVertical = ConicTangentsHorizontal = 0;
  ConicTangentData = ConicNormalData = {};
  ConicNormalLevel = 0;
  ConicAsymptotesShown = 0;
  ConicAsymptoteSlopes = ConicAsymptoteShift = {};
  ConicLineSlope = ConicLineIntercept = 0;
  ConicLineVertical = 0;
  ConicCutX.clear();
  ConicCutY.clear();
  ConicLinesGraph = ConicSectionGraph = ConicTypeGraph = ConicTypeSinglePoint = 0;
  ConicCentreX = ConicCentreY = ConicRotationAngle = 0;
}

QString OpenConicWindow() {
  if (TopicFormExists(kMidpointConicWindow.windowClass)) return kMidpointConicWindow.windowClass;
  if (TopicFormExists(kAxisParallelConicWindow.windowClass)) return kAxisParallelConicWindow.windowClass;
  return {};
}

// The page control may be a tab widget or a stacked widget under the same object name, so both are
// tried. Without a current page the answer is 1.
int ConicCurveCount(const QString& window) {
  QWidget* page = nullptr;
  if (auto* tabs = TopicControl<QTabWidget>(window, "PageControl1")) {
    page = tabs->currentWidget();
  } else if (auto* stack = TopicControl<QStackedWidget>(window, "PageControl1")) {
    page = stack->currentWidget();
  }
  if (!page) return 1;
  const QString name = page->objectName();
  return name == "TabSheet1" || name == "TabSheet3" ? 2 : 1;
}

bool ConicBranchPoint(int curve, Extended p, Extended& x, Extended& y) {
  static const QString kEmpty;
  // Two terms per branch: curve 1 uses terms 2 and 3. A negative curve is treated as branch 0.
  const int i = 2 * std::max(curve, 0);
  x = EvaluateFormula(i < FunctionTerms.size() ? FunctionTerms[i] : kEmpty, p, p);
  // The error flag is global, so it is saved before the second evaluation can change it. x and y
  // are written even when the result is false.
  bool ok = !FormulaError;
  y = EvaluateFormula(i + 1 < FunctionTerms.size() ? FunctionTerms[i + 1] : kEmpty, p, p);
  return ok && !FormulaError && std::isfinite(x) && std::isfinite(y);
}

bool GeneralConicPoint(Extended p, Extended& x, Extended& y) {
  Extended u, v;
  if (!ConicBranchPoint(0, p, u, v)) return false;
  // The angle is in degrees and the turn comes before the shift. With 90 degrees, centre (1, 1)
  // and (u, v) = (2, 0) the point is (1, 3).
  const Extended a = Extended(ConicRotationAngle) * std::numbers::pi_v<Extended> / 180;
  const Extended c = std::cos(a), s = std::sin(a);
  x = u * c - v * s + ConicCentreX;
  y = u * s + v * c + ConicCentreY;
  return std::isfinite(x) && std::isfinite(y);
}

void DrawConicCentreMarker(Canvas& canvas) {
  const int x = NearestClamped(ConicCentreX / ScaleX + OriginX, 32767);
  const int y = NearestClamped(-ConicCentreY / ScaleY + OriginY, 32767);
  const CanvasBrush brush = canvas.Brush;
  if (ConicTypeSinglePoint) {
    canvas.Brush = CanvasBrush{clBlack, GdiBrushStyle::Solid};
    canvas.Pen.Color = clBlack;
    canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
  }
  // With a clear brush the blue ring is only an outline, so the smaller black disc drawn before it
  // stays visible.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Pen.Color = clBlue;
  canvas.Ellipse(x - 3, y - 3, x + 4, y + 4);
  canvas.Pen.Color = clBlack;
  canvas.Brush = brush;
}

std::vector<ConicLinePass> ConicLinePasses(bool lineShown, bool asymptotesShown) {
  std::vector<ConicLinePass> passes;
  if (lineShown) passes.push_back(ConicLinePass::Line);
  if (asymptotesShown) {
    passes.push_back(ConicLinePass::FirstAsymptote);
    passes.push_back(ConicLinePass::SecondAsymptote);
  }
  return passes;
}

// Only the first two x texts are compared: 1.0001 and 1.0002 both round to 1.000 and give "IP",
// while 1 and 2.5 give "IP 1" and "IP 2". The size test comes first because xTexts[1] must exist.
QString IntersectionLabel(const QStringList& xTexts, int index) {
  if (xTexts.size() <= 1) return "IP";
  if (FixedText(TextToFloat(xTexts[0]), 3, 3) == FixedText(TextToFloat(xTexts[1]), 3, 3)) return "IP";
  return "IP " + IntegerText(index + 1);
}

// Later steps paint over earlier ones, so the straight line and asymptotes end up on top. Each
// step sets its own pen and relies on none left by the step before.
void DrawConicOverlays(Canvas& curveCanvas) {
  const QString window = OpenConicWindow();
  if (window.isEmpty()) return;
  const ConicWindowValues values = ValuesOf(window);
  AnalysisPosition(curveCanvas, window);
  TangentOverlays(curveCanvas, values);
  IntersectionPoints(curveCanvas, values);
  StraightLines(curveCanvas, values);
}

}  // namespace kv
