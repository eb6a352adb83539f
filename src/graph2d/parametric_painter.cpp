#include "graph2d/parametric_painter.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph2d/conic_curves.h"
#include "graph2d/content_painter.h"  // PlotStep
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/pi_marks.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/busy_cursor.h"
#include "platform/key_state.h"

namespace kv {

QStringList FamilyXTerms, FamilyYTerms;
double ParamRangeInPi{};

const std::array<TColor, 15> CurveFamilyColours = {0,       8388608,  32768,    8421376,  128,
                                                   8388736, 32896,    12632256, 8421504,  16711680,
                                                   65280,   16776960, 255,      16711935, 65535};

DerivativeEstimate CurveSlopeAt(const QString& xTerm, const QString& yTerm, bool polar, Extended p) {
  const auto term = [](const QString& text) {
    return DifferencedFunction([text](Extended t) { return EvaluateFormula(text, t, t); });
  };
  const bool errorBefore = FormulaError;
  DerivativeEstimate slope;
  Extended dx = 0, dy = 0, dxError = 0, dyError = 0;
  if (polar) {
    const DifferencedFunction r = term(xTerm);
    FormulaError = false;
    const Extended rp = r(p);
    const bool undefined = FormulaError || !std::isfinite(rp);
    const DerivativeEstimate dr = EstimateDerivative(r, 1, p);
    FormulaError = errorBefore;
    if (undefined || !dr.defined) return slope;
    const Extended cp = std::cos(p), sp = std::sin(p);
    dx = dr.value * cp - rp * sp;
    dy = dr.value * sp + rp * cp;
    dxError = dr.error * std::fabs(cp);
    dyError = dr.error * std::fabs(sp);
  } else {
    const DerivativeEstimate ex = EstimateDerivative(term(xTerm), 1, p);
    const DerivativeEstimate ey = EstimateDerivative(term(yTerm), 1, p);
    FormulaError = errorBefore;
    if (!ex.defined || !ey.defined) return slope;
    dx = ex.value, dy = ey.value;
    dxError = ex.error, dyError = ey.error;
  }
  slope.defined = true;
  slope.value = dy / dx;
  // d(y'/x') = (dy' - s·dx') / x'; a tangent vertical within the error has no slope to tell.
  slope.error = std::fabs(dx) > dxError ? (dyError + std::fabs(slope.value) * dxError) / (std::fabs(dx) - dxError)
                                        : std::numeric_limits<Extended>::quiet_NaN();
  if (!std::isfinite(slope.value)) slope.error = std::numeric_limits<Extended>::quiet_NaN();
  return slope;
}

QString MovingPointNumberText(Extended value, Extended error) {
  if (!std::isfinite(value)) return QStringLiteral("not defined");
  const int certain = CertainDigits(value, error, 12);
  if (value != 0 && certain == 0) return QStringLiteral("not certain");
  if (!(error < 0.5L)) return value == 0 ? QStringLiteral("not certain") : ShortText(value, certain);
  const int decimals = error > 0 ? std::clamp(int(std::floor(-std::log10(2 * error))), 0, 6) : 6;
  return KeepSignificantDigits(value, UnpaddedFixedText(value, decimals, 12), decimals, std::min(6, certain));
}

namespace {

[[maybe_unused]] const bool parametricPainterResetRegistered = RegisterStateReset([] {
  FamilyXTerms.clear();
  FamilyYTerms.clear();
  ParamRangeInPi = 0;
});

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr int kFunctionsEntry = 2;  // section U20
constexpr int kFamilyEntry = 4;     // section U25

// ---- Escape ----------------------------------------------------------------------------------------

EscapePoll& EscapeHook() {
  static EscapePoll poll;
  [[maybe_unused]] static const bool enrolled = EnrolTable(poll);
  return poll;
}

// Escape presses since the running pass began; one made before it never ends it.
EscapeWatch& CurvePassEscapes() {
  static EscapeWatch watch;
  return watch;
}

bool CurveEscapePressed() { return EscapeHook() ? EscapeHook()() : CurvePassEscapes().Pressed(); }

// ---- One pass --------------------------------------------------------------------------------------

struct PassSetup {
  ParametricTopic topic = ParametricTopic::Plain;
  QString window;  // the open topic window's class
  bool polar = false;
  int curves = 1;
  int baseSteps = 360;
};

// What is evaluated along one curve; the texts are built before the walk.
struct CurveSpec {
  enum class Kind { Parametric, Polar, ParametricSlope, PolarSlope, ConicBranch, GeneralConic };
  Kind kind = Kind::Parametric;
  int index = 0;
  QString x, y;             // parametric: x(k), y(k); polar: r*COS(X), r*SIN(X); polar slope: r
  bool joinAlways = false;  // conic branches join every point of the walk
  bool triangles = false;   // the polar integral's sectors
  bool largeText = false;   // the animation's texts at size 10
};

enum class WalkEnd { Done, Stopped };

// Counts the painter's calls: a call made while an animation waits (the panel's "&Start" again) ends
// the animation that was running.
int paintGeneration = 0;

const QString& FamilyTerm(const QStringList& list, int i) {
  static const QString kEmpty;
  return i >= 0 && i < list.size() ? list[i] : kEmpty;
}

PassSetup SetUpPass() {
  PassSetup s;
  s.topic = CurrentParametricTopic();
  switch (s.topic) {
    case ParametricTopic::Conic:
      s.window = OpenConicWindow();
      s.curves = ConicCurveCount(s.window);
      s.baseSteps = 90;
      break;
    case ParametricTopic::GeneralConic:
      break;
    case ParametricTopic::Integral:
      s.window = kIntegralsWindow.windowClass;
      s.polar = true;
      s.curves = 2;
      break;
    case ParametricTopic::Family:
      s.window = kCurveFamiliesWindow.windowClass;
      s.polar = TopicChecked(s.window, "Rb_Polar");
      if (s.polar) {
        s.curves = int(FunctionTerms.size());
      } else if (TopicChecked(s.window, "Rb_Param")) {
        s.curves = int(std::min(FamilyXTerms.size(), FamilyYTerms.size()));
      } else {
        s.curves = 0;
      }
      break;
    case ParametricTopic::Functions:
      s.window = kParametricPolarWindow.windowClass;
      s.polar = TopicChecked(s.window, "Rb_Polar");
      s.curves = TopicChecked(s.window, "Chb_Ableit") && TopicChecked(s.window, "Chb_Funktion") ? 2 : 1;
      break;
    case ParametricTopic::Plain:
      break;
  }
  if (s.topic == ParametricTopic::Functions || s.topic == ParametricTopic::Integral) {
    if (TopicChecked(s.window, "Rb_Grob")) s.baseSteps = 180;
    if (TopicChecked(s.window, "Rb_Mittel")) s.baseSteps = 360;
    if (TopicChecked(s.window, "Rb_Fein")) s.baseSteps = 1440;
    if (TopicChecked(s.window, "Rb_Sehrfein")) s.baseSteps = 2880;
  }
  return s;
}

void SetPolarTexts(CurveSpec& c, const QString& r) {
  c.x = r + "*COS(X)";
  c.y = r + "*SIN(X)";
}

// Chooses the pen of curve i (and CurveIsDerivative) and what the walk evaluates.
CurveSpec SetUpCurve(const PassSetup& s, int i, Canvas& canvas) {
  CurveSpec c;
  c.index = i;
  switch (s.topic) {
    case ParametricTopic::Integral:
      CurveIsDerivative = 0;
      canvas.Pen = SlotPen(kFunctionsEntry, FamilyTerm(SlotNumbers, 0));
      if (i == 0) {
        canvas.Brush.Style = GdiBrushStyle::Solid;
        canvas.Brush.Color = clBlue;
        canvas.Pen.Color = TopicChecked(s.window, "Chb_Linien") ? clBlack : clBlue;
        c.triangles = true;
      } else {
        canvas.Brush.Style = GdiBrushStyle::Clear;
        canvas.Pen.Color = clBlack;
        canvas.Pen.Style = GdiPenStyle::Solid;
        canvas.Pen.Mode = PenMode::Copy;
      }
      c.kind = CurveSpec::Kind::Polar;
      SetPolarTexts(c, FamilyTerm(FunctionTerms, 0));
      break;
    case ParametricTopic::Functions:
      if (s.curves == 2) CurveIsDerivative = quint8(i);
      canvas.Pen = SlotPen(kFunctionsEntry, FamilyTerm(SlotNumbers, s.curves == 2 ? i : 0));
      if (CurveIsDerivative == 1) {
        c.kind = s.polar ? CurveSpec::Kind::PolarSlope : CurveSpec::Kind::ParametricSlope;
        c.x = FamilyTerm(FunctionTerms, 0);
        c.y = s.polar ? QString() : FamilyTerm(FunctionTerms, 1);
      } else if (s.polar) {
        c.kind = CurveSpec::Kind::Polar;
        SetPolarTexts(c, FamilyTerm(FunctionTerms, 0));
      } else {
        c.x = FamilyTerm(FunctionTerms, 0);
        c.y = FamilyTerm(FunctionTerms, 1);
      }
      break;
    case ParametricTopic::Family: {
      canvas.Pen = SlotPen(kFamilyEntry, FamilyTerm(SlotNumbers, 0));
      if (TopicChecked(s.window, "Chb_Farbig")) canvas.Pen.Color = CurveFamilyColours[size_t(i) % 15];
      if (s.polar) {
        c.kind = CurveSpec::Kind::Polar;
        SetPolarTexts(c, FamilyTerm(FunctionTerms, i));
      } else {
        c.x = FamilyTerm(FamilyXTerms, i);
        c.y = FamilyTerm(FamilyYTerms, i);
      }
      break;
    }
    case ParametricTopic::Conic:
      canvas.Pen = SlotPen(kConicEntry, "0");
      c.kind = CurveSpec::Kind::ConicBranch;
      c.joinAlways = true;
      c.largeText = true;
      break;
    case ParametricTopic::GeneralConic:
      c.kind = CurveSpec::Kind::GeneralConic;
      break;
    case ParametricTopic::Plain:
      c.x = FamilyTerm(FunctionTerms, 0);
      c.y = FamilyTerm(FunctionTerms, 1);
      break;
  }
  return c;
}

// x and y of the curve at p, each evaluation tested for failure.
bool EvaluatePoint(const CurveSpec& c, Extended p, Extended& x, Extended& y) {
  bool ok = true;
  auto eval = [&ok](const QString& text, Extended at) {
    const Extended v = EvaluateFormula(text, at, at);
    ok = ok && !FormulaError && std::isfinite(v);
    return v;
  };
  switch (c.kind) {
    case CurveSpec::Kind::ConicBranch:
      return ConicBranchPoint(c.index, p, x, y);
    case CurveSpec::Kind::GeneralConic:
      return GeneralConicPoint(p, x, y);
    case CurveSpec::Kind::Parametric:
    case CurveSpec::Kind::Polar:
      x = eval(c.x, p);
      y = eval(c.y, p);
      break;
    case CurveSpec::Kind::ParametricSlope: {
      x = eval(c.x, p);
      const Extended y0 = eval(c.y, p);
      const Extended x1 = eval(c.x, p + kDifferenceStep);
      const Extended y1 = eval(c.y, p + kDifferenceStep);
      y = (y1 - y0) / (x1 - x);
      break;
    }
    case CurveSpec::Kind::PolarSlope: {
      const Extended r = eval(c.x, p);
      const Extended r1 = eval(c.x, p + kDifferenceStep);
      const Extended dr = (r1 - r) / kDifferenceStep;
      const Extended cp = std::cos(p), sp = std::sin(p);
      x = r * cp;
      y = (dr * sp + r * cp) / (dr * cp - r * sp);
      break;
    }
  }
  return ok && std::isfinite(x) && std::isfinite(y);
}

// The range of curve i, with the ends of 0 taken as 1E-8.
void SetUpRange(const PassSetup& s, int i) {
  bool recompute = false;
  if (s.topic == ParametricTopic::Integral) {
    const char* from = i == 0 ? "Ed_Von_Polar" : "Ed_Darst_Von_Polar";
    const char* to = i == 0 ? "Ed_Bis_Polar" : "Ed_Darst_Bis_Polar";
    ParamRangeFrom = double(TextToFloat(TopicText(s.window, from).trimmed()));
    ParamRangeTo = double(TextToFloat(TopicText(s.window, to).trimmed()));
    recompute = true;
  }
  if (ParamRangeFrom == 0 || ParamRangeTo == 0) recompute = true;
  ParamRangeFrom = NonZeroRangeEnd(ParamRangeFrom);
  ParamRangeTo = NonZeroRangeEnd(ParamRangeTo);
  if (recompute) ParamRangeInPi = (std::abs(ParamRangeFrom) + std::abs(ParamRangeTo)) / double(kPi);
}

QWidget* MovingPointPanel() { return PanelForm(kMovingPointPanel.windowClass); }

int AnimationDelay() {
  QWidget* panel = MovingPointPanel();
  const auto* bar = panel ? panel->findChild<QScrollBar*>("Scr_Sleep") : nullptr;
  return bar ? std::max(bar->value(), 0) : 0;
}

void EnablePanelButton(const char* name, bool enabled) {
  QWidget* panel = MovingPointPanel();
  if (auto* button = panel ? panel->findChild<QAbstractButton*>(name) : nullptr) button->setEnabled(enabled);
}

void UpdateWindow() {
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

// One frame of the moving point: the point and its values on ObjectLayer, combined with the saved
// picture and the grid, shown on the paint box.
void AnimationFrame(const PassSetup& s, const CurveSpec& c, Extended p, Extended x, Extended y, int px,
                    int py, bool rangeEnd) {
  EndGraphCanvases();
  ClearLayer(ObjectLayer, GraphBackColor);
  {
    Canvas object(&ObjectLayer);
    object.Pen = CanvasPen{};
    object.Brush = CanvasBrush{clRed, GdiBrushStyle::Solid};
    object.Ellipse(px - 3, py - 3, px + 4, py + 4);
    object.Font.setBold(true);
    if (c.largeText || rangeEnd) object.Font.setPointSize(10);
    object.FontColor = clBlack;
    object.Brush = CanvasBrush{GraphBackColor, GdiBrushStyle::Solid};
    object.TransparentText = false;
    auto number = [](Extended v) { return UnpaddedFixedText(v, 6, 12); };
    // A value of the curve with the decimals its evaluation vouches for; on a derivative curve y is the slope.
    const bool formulaCurve = c.kind != CurveSpec::Kind::ConicBranch && c.kind != CurveSpec::Kind::GeneralConic;
    const auto value = [&p, &number, formulaCurve](const QString& term, Extended v) {
      if (!formulaCurve) return number(v);
      const bool errorBefore = FormulaError;
      const Extended error = FormulaErrorBound(term, p, p, v);
      FormulaError = errorBefore;
      return MovingPointNumberText(v, error);
    };
    const bool slopeCurve = c.kind == CurveSpec::Kind::ParametricSlope || c.kind == CurveSpec::Kind::PolarSlope;
    const QString xText = value(c.kind == CurveSpec::Kind::PolarSlope ? c.x + QStringLiteral("*COS(X)") : c.x, x);
    QString yText;
    if (slopeCurve) {
      const DerivativeEstimate slope = CurveSlopeAt(c.x, c.y, c.kind == CurveSpec::Kind::PolarSlope, p);
      yText = slope.defined ? MovingPointNumberText(slope.value, slope.error) : QStringLiteral("not defined");
    } else {
      yText = value(c.y, y);
    }
    if (s.topic == ParametricTopic::Functions && s.polar) {
      object.TextOut(20, 20, "f(w) = " + TopicText(s.window, "Ed_Polar").trimmed());
      object.TextOut(20, 50, "w = " + number(p));
      object.TextOut(20, 80, "x = " + xText);
      object.TextOut(20, 100, "y = " + yText);
    } else {
      const QString window = s.window.isEmpty() ? kParametricPolarWindow.ClassName() : s.window;
      object.TextOut(20, 20, "f(k) = x = " + TopicText(window, "Ed_X"));
      object.TextOut(20, 40, "f(k) = y = " + TopicText(window, "Ed_Y"));
      object.TextOut(20, 70, "k = " + number(p));
      object.TextOut(20, 90, "x = " + xText);
      object.TextOut(20, 110, "y = " + yText);
    }
  }
  CopyLayer(ContentLayer, QPoint(0, 0), SavedLayer, QPoint(0, 0), SavedLayer.size());
  AndLayer(ContentLayer, QPoint(-45, 0), CompositeLayer, QPoint(0, 0), CompositeLayer.size());
  AndLayer(ContentLayer, QPoint(0, 0), ObjectLayer, QPoint(0, 0), ObjectLayer.size());
  CopyLayer(PaintBoxSurface, QPoint(0, 4), ContentLayer, QPoint(-45, 0), PaintBoxSurface.size());
  ShowPaintBoxSurfaceNow();
}

// The wait before an animation step; false when the painter is to end at once. `escape` tells that
// Escape ended the curve.
bool AnimationWait(BusyCursor& cursor, bool& escape, int generation) {
  SimulationStepping = 1;
  cursor.Set(Qt::ArrowCursor);
  for (;;) {
    const int delay = AnimationDelay();
    SlowPassWait(SimulationPaused ? std::max(delay, 10) : delay);
    if (SimulationStopped || generation != paintGeneration) return false;
    if (CurveEscapePressed()) {
      escape = true;
      return true;
    }
    if (!SimulationPaused) return true;
  }
}

// The points of a parametric or polar curve at the walk's parameters, computed in one call of the
// many-points entry per coordinate before the walk; equal to what EvaluatePoint gives. The buffers
// stay for the next walk.
struct PlannedCurve {
  std::vector<Extended> parameters, xs, ys;
  std::vector<std::uint8_t> badX, badY;

  void Plan(const CurveSpec& c, const ParameterWalk& walk) {
    parameters.clear();
    if (c.kind != CurveSpec::Kind::Parametric && c.kind != CurveSpec::Kind::Polar) return;
    // The same steps as the walk below.
    Extended p = walk.from, multiplier = 0;
    for (long long counter = 0; p < walk.to; ++counter) {
      const bool rangeEnd = counter > walk.steps;
      p = rangeEnd ? walk.to : p + walk.unit * multiplier;
      parameters.push_back(p);
      if (rangeEnd) break;
      multiplier += 1 / walk.steps;
    }
    const size_t n = parameters.size();
    xs.resize(n), ys.resize(n), badX.resize(n), badY.resize(n);
    const bool errorBefore = FormulaError;
    EvaluateCurveFormulaMany(c.x, parameters, xs, badX);
    EvaluateCurveFormulaMany(c.y, parameters, ys, badY);
    FormulaError = errorBefore;
  }

  // The point at the index-th step when the walk reached it at p as planned.
  bool At(size_t index, Extended p, Extended& x, Extended& y, bool& ok) const {
    if (index >= parameters.size() || parameters[index] != p) return false;
    x = xs[index];
    y = ys[index];
    ok = !badX[index] && !badY[index];
    FormulaError = badY[index] != 0;  // as after the single calls, which evaluate y last
    return true;
  }
};

PlannedCurve& CurvePlan() {
  static PlannedCurve plan;
  return plan;
}

WalkEnd WalkCurve(const PassSetup& s, const CurveSpec& c, int pass, Canvas& canvas, QSizeF box,
                  BusyCursor& cursor, int generation) {
  const ParameterWalk walk = WalkFor(ParamRangeFrom, ParamRangeTo, s.baseSteps);
  PlannedCurve& plan = CurvePlan();
  plan.Plan(c, walk);
  const Extended originX = OriginX, originY = OriginY;
  const Extended scaleX = ScaleX, scaleY = ScaleY;
  const QPoint originPixel(NearestClamped(originX, 10000), NearestClamped(originY, 10000));
  Extended p = walk.from;
  Extended multiplier = 0;
  long long counter = -1;
  QPointF previous, current;
  bool previousOk = false, currentOk = false;
  while (p < walk.to) {
    if (pass == 1) {
      bool escape = false;
      if (!AnimationWait(cursor, escape, generation)) return WalkEnd::Stopped;
      if (escape) break;
    }
    ++counter;
    previous = current;
    previousOk = currentOk;
    const bool rangeEnd = counter > walk.steps;
    p = rangeEnd ? walk.to : p + walk.unit * multiplier;
    Extended x = 0, y = 0;
    if (!plan.At(size_t(counter), p, x, y, currentOk)) currentOk = EvaluatePoint(c, p, x, y);
    const Extended px = x / scaleX + originX;
    const Extended py = -y / scaleY + originY;
    currentOk = currentOk && std::isfinite(px) && std::isfinite(py);
    current = currentOk ? QPointF(double(px), double(py)) : QPointF();
    const Extended X = currentOk ? std::clamp(px, -kCurvePixelLimit, kCurvePixelLimit) : 0;
    const Extended Y = currentOk ? std::clamp(py, -kCurvePixelLimit, kCurvePixelLimit) : 0;
    if (pass == 0) {
      // Through GraphCanvas, which ends the axes' painter on the same image first.
      if (s.topic == ParametricTopic::GeneralConic) DrawConicCentreMarker(GraphCanvas());
      bool joined = false;
      if (counter > 0 && currentOk && previousOk) {
        joined = (c.joinAlways && !rangeEnd) || JoinCurvePoints(previous, current, box);
      }
      if (joined && c.triangles) {
        const QPoint corners[3] = {originPixel,
                                   QPoint(NearestClamped(std::clamp<double>(previous.x(), -10000, 10000)),
                                          NearestClamped(std::clamp<double>(previous.y(), -10000, 10000))),
                                   QPoint(NearestClamped(X), NearestClamped(Y))};
        canvas.Polygon(corners);
      } else if (joined) {
        LinetoLn(X, Y);
      } else if (currentOk) {
        MovetoLn(X, Y);
      }
    } else if (currentOk) {
      AnimationFrame(s, c, p, x, y, NearestClamped(X), NearestClamped(Y), rangeEnd);
    }
    if (rangeEnd) break;
    multiplier += 1 / walk.steps;
  }
  return WalkEnd::Done;
}

// MausOperation / Scr_ZyklBewegungChangeChange: the curve box composed with the objects and the legend
// into CompositeLayer and shown.
void ComposeCurveBox() { Scr_ZyklBewegungChangeChange(nullptr); }

// Places the curve box below the grid's first row, the world window's size in pixels.
void PlaceCurveBox(QSize box) {
  if (Form2 && Form2->Pb_PaintBox1 && Form2->Pb_PaintBox2) {
    PaintBox1Rect = Form2->Pb_PaintBox1->geometry();
    Form2->Pb_PaintBox2->setGeometry(QRect(PaintBox1Rect.topLeft() + QPoint(45, 5), box));
    PaintBox2Rect = Form2->Pb_PaintBox2->geometry();
  } else {
    PaintBox2Rect = QRect(PaintBox1Rect.topLeft() + QPoint(45, 5), box);
  }
}

// Steps 2 to 13 of a pass; false when a terminate request ends the painter.
// ContentLayer := ContentLayer AND CompositeLayer outside `keep` (the part a later copy replaces).
void AndContentOutside(const QRect& keep) {
  const QSize size = ContentLayer.size();
  if (keep.isEmpty()) {
    AndLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(0, 0), size);
    return;
  }
  const QRect right(keep.right() + 1, 0, size.width() - keep.right() - 1, size.height());
  const QRect below(0, keep.bottom() + 1, keep.right() + 1, size.height() - keep.bottom() - 1);
  for (const QRect& r : {right, below}) {
    if (r.width() > 0 && r.height() > 0)
      AndLayer(ContentLayer, r.topLeft(), CompositeLayer, r.topLeft(), r.size());
  }
}

// The layer := the background outside `keep`.
void ClearOutside(QImage& c, const QRect& keep) {
  if (keep.isEmpty() || c.format() != kLayerFormat) {
    ClearLayer(c, GraphBackColor);
    return;
  }
  const QRgb colour = ToQColor(GraphBackColor).rgb();
  const int w = c.width();
  const int left = std::clamp(keep.right() + 1, 0, w);
  const int below = std::clamp(keep.bottom() + 1, 0, c.height());
  for (int y = 0; y < c.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(c.scanLine(y));
    std::fill(line + (y < below ? left : 0), line + w, colour);
  }
}

// How the pass ends: the composition after the curves (step 13).
struct PassFinish {
  bool compose = false;      // MausOperation or Scr_ZyklBewegungChangeChange runs
  bool contentCopy = false;  // ContentLayer is filled from the curve box first
};

PassFinish EndOfPass() {
  PassFinish end;
  const bool functionalProcess = TopicFormExists(kParametricPolarWindow.windowClass) && TopicChecked(kParametricPolarWindow.windowClass, "Chb_PunktLauf");
  end.compose = !functionalProcess && TopicGraphMode;
  end.contentCopy = end.compose && !FunctionPlotMode;
  return end;
}

bool RunPass(int pass, BusyCursor& cursor, int generation) {
  CurvePassEscapes() = EscapeWatch();
  const PassFinish end = EndOfPass();
  // ContentLayer (and SavedLayer, which only a demonstration draws on) are cleared once the curve box
  // is placed: the part that the composition replaces by the curve box's picture need not be cleared.
  const bool savedReplaced = end.compose && !DemoActive && KeepsSavedLayer(DemoNumber);
  bool laterCleared = pass != 0;
  if (pass == 0) {
    EndGraphCanvases();
    for (QImage* layer : {&CompositeLayer, &AuxLayer}) ClearLayer(*layer, GraphBackColor);
    if (!savedReplaced) ClearLayer(SavedLayer, GraphBackColor);
    if (!end.compose) ClearLayer(ObjectLayer, GraphBackColor);  // else the composition clears it
  }
  cursor.Set(Qt::WaitCursor);
  Canvas* axes = nullptr;
  try {
    if (DrawCoordinateSystem() && std::isfinite(ScaleX) && std::isfinite(ScaleY) && ScaleX > 0 &&
        ScaleY > 0) {
      axes = DemoActive ? &CompositeCanvas() : &PaintBox1Canvas();
      const QSize box = CurveBoxSize();
      PlaceCurveBox(box);
      EndGraphCanvases();
      if (!laterCleared) {
        ClearOutside(ContentLayer, end.contentCopy ? QRect(QPoint(0, 0), box) : QRect());
        if (savedReplaced) ClearOutside(SavedLayer, QRect(QPoint(0, 0), box));
      }
      laterCleared = true;
      ShowCompositeOnSurface(4);
      UpdateWindow();
      axes->Pen = CanvasPen{clGray, GdiPenStyle::Dot, 1, PenMode::Copy};
      axes->FontColor = clGray;
      Canvas& curve = GraphCanvas();
      curve.Pen = CanvasPen{};
      ScreenOffsetY = 5;
      if (!AxesInFront) DrawAxes(*axes);

      const PassSetup setup = SetUpPass();
      BracketCountValid = 0;
      axes->Pen = CanvasPen{};
      const QSizeF joinBox = box.isEmpty() ? QSizeF(DrawWidth, DrawHeight) : QSizeF(box);
      if (!CurrentDemonstrationIs(kDemoFunctionParameters)) {
        for (int i = 0; i < setup.curves; ++i) {
          if (CurveEscapePressed()) break;
          DrawParameterMarks(curve);
          const CurveSpec spec = SetUpCurve(setup, i, curve);
          SetUpRange(setup, i);
          SimulationStepping = SimulationPaused = SimulationStopped = 0;
          if (SimulationActive) PlotStep = 1.0;
          if (WalkCurve(setup, spec, pass, curve, joinBox, cursor, generation) == WalkEnd::Stopped)
            return false;
        }
      }
      if (setup.topic == ParametricTopic::Conic) DrawConicOverlays(curve);
      cursor.Set(Qt::ArrowCursor);
    }
  } catch (...) {
    // the pass's drawing ends; the composition below still runs
  }

  if (!laterCleared) {
    EndGraphCanvases();
    ClearLayer(ContentLayer, GraphBackColor);
    if (savedReplaced) ClearLayer(SavedLayer, GraphBackColor);
  }
  if (AxesInFront) DrawAxes(axes ? *axes : (DemoActive ? CompositeCanvas() : PaintBox1Canvas()));
  PresentLayers();
  EndGraphCanvases();
  if (pass == 0) AndContentOutside(end.contentCopy ? QRect(QPoint(0, 0), PaintBox2Rect.size()) : QRect());
  if (end.compose) {
    if (!end.contentCopy) {
      ComposeCurveBox();
    } else {
      if (CurrentDemonstrationIs(kDemoFunctionParameters)) {
        CopyLayer(ContentLayer, QPoint(0, 0), CompositeLayer, QPoint(45, 1), PaintBox2Rect.size());
      } else {
        CopyLayer(ContentLayer, QPoint(0, 0), PaintBoxSurface, PaintBox2Origin(), PaintBox2Rect.size());
      }
      ComposeCurveBox();
      // The composition showed CompositeLayer on the paint box; outside a demonstration and the
      // hypothesis-test graph, copying the paint box back into it would change nothing.
      if (DemoActive || (TopicFormExists(kHypothesisTestWindow.windowClass) && HypothesisTestGraph)) PresentLayers();
    }
  }
  UpdateWindow();
  return true;
}

}  // namespace

ParametricTopic CurrentParametricTopic() {
  if (!OpenConicWindow().isEmpty()) return ParametricTopic::Conic;
  if (ConicTypeGraph) return ParametricTopic::GeneralConic;
  if (TopicFormExists(kIntegralsWindow.windowClass)) return ParametricTopic::Integral;
  if (TopicFormExists(kCurveFamiliesWindow.windowClass)) return ParametricTopic::Family;
  if (TopicFormExists(kParametricPolarWindow.windowClass)) return ParametricTopic::Functions;
  return ParametricTopic::Plain;
}

ParameterWalk WalkFor(Extended from, Extended to, int baseSteps) {
  ParameterWalk walk;
  walk.from = from;
  walk.to = to;
  if (!(from < to) || baseSteps <= 0 || !std::isfinite(to - from)) return walk;
  const Extended m = baseSteps;
  const Extended range = to - from;
  // (range - 2 pi) / (4 pi) in every case of signs that a walk can have
  const Extended o = (range - 2 * kPi) / (4 * kPi);
  walk.steps = m * o + m;
  walk.unit = 4 * kPi / m + 4 * kPi * o / walk.steps;
  if (walk.steps > kMaxCurveSteps) {
    walk.steps = kMaxCurveSteps;
    walk.unit = 2 * range / walk.steps;
  }
  return walk;
}

double NonZeroRangeEnd(double v) { return v == 0 ? 1E-8 : v; }

bool JoinCurvePoints(QPointF previous, QPointF current, QSizeF box) {
  const double w = std::max(box.width(), 1.0);
  const double h = std::max(box.height(), 1.0);
  auto near = [w, h](QPointF p) { return p.x() >= -w && p.x() <= 2 * w && p.y() >= -h && p.y() <= 2 * h; };
  if (!near(previous) || !near(current)) return false;
  return std::abs(current.x() - previous.x()) <= w && std::abs(current.y() - previous.y()) <= h;
}

CanvasPen SlotPen(int entry, const QString& slot) {
  bool ok = false;
  int s = slot.trimmed().toInt(&ok);
  if (!ok || s < 0 || s > 23) s = 0;
  const TSectionStyle& style = SectionStyles[size_t(std::clamp(entry, 0, kSectionStyleCount - 1))];
  CanvasPen pen;
  pen.Color = style.Colours[size_t(s + 1)];
  pen.Style = GdiPenStyle(std::min<int>(style.Styles[size_t(s + 1)], 3));
  pen.Width = style.Bold[size_t(s + 1)] ? 2 : 1;
  return pen;
}

void PaintParametricGraph() {
  BusyCursor cursor;
  const int generation = ++paintGeneration;
  const bool animate = SimulationActive;
  for (int pass = 0; pass < (animate ? 2 : 1); ++pass) {
    if (RunPass(pass, cursor, generation)) continue;
    // Terminated (not started again, nor the window closing): the graph is drawn anew without the point.
    if (generation == paintGeneration && !SimulationActive) PaintParametricGraph();
    return;
  }
  if (SimulationActive) {
    EnablePanelButton("Btn_NeuStart", true);
    EnablePanelButton("Btn_SimEnde", true);
    EnablePanelButton("Btn_SimuStart", false);
    EnablePanelButton("Btn_SimuStop", false);
  }
}

EscapePoll SetEscapePoll(EscapePoll poll) {
  EscapePoll old = std::move(EscapeHook());
  EscapeHook() = std::move(poll);
  return old;
}

void InstallParametricPainter() {
  WatchKeyState();
  GraphSteps().PaintParametricGraph = [] { PaintParametricGraph(); };
  GraphSteps().StopPainting = [before = GraphSteps().StopPainting] {
    SimulationStopped = 1;
    if (before) before();
  };
}

}  // namespace kv
