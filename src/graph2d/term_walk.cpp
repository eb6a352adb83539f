#include "graph2d/term_walk.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>
#include <cmath>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/parametric_painter.h"  // SlotPen
#include "graph2d/world_drawing.h"

namespace kv {

quint8 PenUp = 0;
quint8 CurveDerivativeOrder = 0;
const std::array<TColor, 15> LineColourTable = {0,       8388608,  32768,    8421376,  128,
                                                8388736, 32896,    12632256, 8421504,  16711680,
                                                65280,   16776960, 255,      16711935, 65535};

namespace {

constexpr Extended kRowLimit = 10000;
constexpr Extended kQuotientStep = 0.005L;

QList<CurveSource>& Sources() {
  static QList<CurveSource> sources;
  [[maybe_unused]] static const bool enrolled = EnrolTable(sources);
  return sources;
}

SlowPassPause& Pause() {
  static SlowPassPause pause;
  [[maybe_unused]] static const bool enrolled = EnrolTable(pause);
  return pause;
}

[[maybe_unused]] const bool termWalkResetRegistered = RegisterStateReset([] {
  PenUp = 0;
  CurveDerivativeOrder = 0;
  CurrentTermState() = TermState();
});

bool TopicOpen(const char* windowClass) { return TopicFormExists(QString::fromLatin1(windowClass)); }

bool ContainsSign(const QString& term) { return term.contains(QLatin1String("SGN(")); }

QString TermAt(const QStringList& list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); }

// The slot-pen rows: window, style section, and whether the slot is the term's own (else `fixedSlot`).
struct PenRow {
  const char* windowClass;
  int section;
  bool termSlot;
  int fixedSlot;  // SlotNumbers index when termSlot is false: -1 slot 0, else that entry
};
constexpr PenRow kPenRows[] = {
    {kEquationsWindow.windowClass, 30, true, 0},    {kTangentNormalWindow.windowClass, 10, true, 0},   {kCurveFamiliesWindow.windowClass, 4, false, 0},
    {kPolynomialEquationWindow.windowClass, 29, false, -1}, {kPiecewiseFunctionsWindow.windowClass, 3, true, 0},   {kPolynomialFunctionsWindow.windowClass, 8, true, 0},
    {kDifferentiationWindow.windowClass, 5, true, 0},    {kPolynomialConditionsWindow.windowClass, 117, true, 0}, {kRationalFunctionsWindow.windowClass, 7, true, 0},
    {kTwoFunctionsWindow.windowClass, 1, true, 0},     {kUpperLowerSumsWindow.windowClass, 13, false, 0},  {kNewtonInterpolationWindow.windowClass, 9, true, 0},
    {kFourierSeriesWindow.windowClass, 11, true, 0},   {kFunctionsWindow.windowClass, 0, true, 0},     {kParabolaLineWindow.windowClass, 6, true, 0},
    {kZeroCalculationWindow.windowClass, 14, true, 0},    {kCramerRuleWindow.windowClass, 31, true, 0},   {kMeasuredValuesWindow.windowClass, 33, false, -1},
    {kNormalDistributionWindow.windowClass, 37, true, 0},    {kDistributionsWindow.windowClass, 38, false, -1}, {kRegressionWindow.windowClass, 39, false, -1},
};

void DefaultPause(int milliseconds) {
  EndGraphCanvases();  // the window may show the surface while messages are processed
  if (milliseconds > 0) QThread::msleep(ulong(milliseconds));
  QCoreApplication::processEvents();
}

int SleepPosition() {
  QWidget* panel = PanelForm(kMovingPointPanel.ClassName());
  QScrollBar* bar = panel ? panel->findChild<QScrollBar*>(QStringLiteral("Scr_Sleep")) : nullptr;
  return bar ? std::max(bar->value(), 0) : 0;
}

// The term's values at the walk's columns, computed in one call before the walk; the buffers stay
// for the next walk, so a repaint allocates nothing once they are large enough.
struct ColumnValues {
  std::vector<Extended> columns, xs, values;
  std::vector<std::uint8_t> undefined;
  std::vector<int> pixelColumns;  // Pixel(column) of each column

  // What the columns and their x were computed from: the members of one family share them.
  struct Plan {
    Extended limit, step, scaleX, scaleY, viewXL, viewYU, xShift;
    bool curvature, inverse;
    bool operator==(const Plan&) const = default;
  };
  std::optional<Plan> plan;

  void Clear() { columns.clear(), xs.clear(), values.clear(), undefined.clear(), pixelColumns.clear(), plan.reset(); }
  // The value at the index-th column when the walk reached it at `column` and `x` as planned.
  bool At(size_t index, Extended column, Extended x, Extended& y, bool& bad) const {
    if (index >= xs.size() || columns[index] != column || xs[index] != x) return false;
    y = values[index];
    bad = undefined[index] != 0;
    return true;
  }
};

ColumnValues& TermColumnValues() {
  static ColumnValues values;
  return values;
}

// The first halving of every step between two columns that lie far enough apart for the join test,
// computed in one call with the columns: `at[column index]` is its entry, or -1.
struct ProbeValues {
  std::vector<Extended> rows;  // the row of each column as the walk computes it, when every value is planned
  std::vector<int> pixelRows;  // Pixel(row) of each column
  std::vector<Extended> xs, values;
  std::vector<std::uint8_t> undefined;
  std::vector<std::int32_t> at;
  std::vector<std::int32_t> columns;  // the column of each probe
  // How the walk treats column i > 0 when it is defined, the pen is down and the column before it was
  // walked: joined, left apart, or told by the join test from its second halving on.
  enum Join : std::uint8_t { kJoined, kApart, kAsk };
  std::vector<std::uint8_t> join;
};

ProbeValues& TermProbeValues() {
  static ProbeValues values;
  return values;
}

// f(x) with the error of this evaluation or-ed into `undefined`.
inline Extended Value(const QString& f, Extended x, bool& undefined) {
  const Extended v = EvaluateFormula(f, 0, x);
  undefined = undefined || FormulaError;
  return v;
}

// The derived value of order 1 to 3 at x from y = f(x), by the walk's difference quotients; `undefined` is
// set when a quotient fails.
inline Extended DerivedValue(const QString& f, Extended x, Extended y, int order, bool integralGraph,
                             bool& undefined) {
  bool bad = false;
  Extended d;
  if (!integralGraph) {
    const Extended h = kQuotientStep;
    const Extended y1 = Value(f, x + h, bad);
    if (order == 1) {
      d = (y1 - y) / h;
    } else {
      const Extended y2 = Value(f, x + 2 * h, bad);
      if (order == 2) {
        d = ((y2 - y1) - (y1 - y)) / h / h;
      } else {
        const Extended y3 = Value(f, x + 3 * h, bad);
        d = (((y3 - y2) - (y2 - y1)) / h - ((y2 - y1) - (y1 - y)) / h) / h / h;
      }
    }
  } else if (order == 1) {
    d = (Value(f, x + 0.00001L, bad) - y) / 0.00001L;
  } else {
    const Extended y1 = Value(f, x + 0.0001L, bad);
    const Extended y2 = Value(f, x + 0.0002L, bad);
    d = ((y2 - y1) - (y1 - y)) / 0.0001L / 0.0001L;
  }
  undefined = bad || !std::isfinite(d);
  return d;
}

// Neighbouring points whose rows lie further apart than this are joined only when the curve runs
// continuously between them.
constexpr Extended kJoinDoubtRows = 2;
// A half step that keeps at most this share of the change of rows shows a curve that is straight enough.
constexpr Extended kStraightShare = 0.8L;
// Halvings of a doubtful step before a change of rows that does not shrink counts as a pole or a jump.
constexpr int kJoinHalvings = 40;

// Whether the curve runs continuously from (x0, row0) to (x1, row1), two neighbouring defined points.
// `value(x, undefined)` gives y between them, `rowOf(y, fallback)` its pixel row. The step is halved
// towards its steepest part: a change of rows that shrinks with the step is a steep curve; one that does
// not, or an undefined value on the way, is a pole or a jump.
template <class ValueAt, class RowOf>
bool ContinuousBetween(ValueAt& value, RowOf& rowOf, Extended x0, Extended row0, Extended x1, Extended row1) {
  Extended change = std::abs(row1 - row0);
  for (int halving = 0; halving < kJoinHalvings && change > kJoinDoubtRows; ++halving) {
    const Extended xm = x0 + (x1 - x0) / 2;
    if (xm == x0 || xm == x1) return false;
    bool undefined = false;
    const Extended ym = value(xm, undefined);
    if (undefined || !std::isfinite(ym)) return false;
    const Extended rowM = rowOf(ym, row0);
    const Extended left = std::abs(rowM - row0);
    const Extended right = std::abs(row1 - rowM);
    if (std::max(left, right) <= kStraightShare * change) return true;
    if (left >= right) {
      x1 = xm;
      row1 = rowM;
      change = left;
    } else {
      x0 = xm;
      row0 = rowM;
      change = right;
    }
  }
  return change <= kJoinDoubtRows;
}

// The nearest whole number to d (|d| < 1e9), halves to even, as lrint gives it in the current rounding mode.
inline int RoundedSmall(double d) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(d));
#else
  return int(std::lrint(d));
#endif
}

// A pixel coordinate as MovetoLn rounds it; the walk's values lie far inside the integer range, where
// the plain conversion rounds alike (halves to even) and much faster.
inline int Pixel(Extended v) {
  const double d = double(v);
  return d > -1e9 && d < 1e9 ? RoundedSmall(d) : NearestClamped(v);
}

// The curve on the plot canvas: joined points are gathered and drawn as one polyline, which covers the
// same pixels as the chain of LineTo calls (each without its end pixel) and lets a dashed pen run on.
// The canvas is asked for at every use, as a processed message may replace it.
class CurvePath {
 public:
  CurvePath() { points_.reserve(4096); }
  ~CurvePath() { Flush(); }
  CurvePath(const CurvePath&) = delete;
  CurvePath& operator=(const CurvePath&) = delete;

  void MoveTo(Extended x, Extended y) { MoveToPixel(Pixel(x), Pixel(y)); }
  void MoveToPixel(int x, int y) {
    Flush();
    GraphCanvas().MoveTo(x, y);
  }
  [[gnu::always_inline]] void LineTo(Extended x, Extended y) { LineToPixel(Pixel(x), Pixel(y)); }
  [[gnu::always_inline]] void LineToPixel(int x, int y) {
    if (points_.empty()) points_.push_back(GraphCanvas().PenPos());
    points_.push_back(QPoint(x, y));
  }
  void Dot(Extended x, Extended y, TColor colour) {
    Flush();
    GraphCanvas().SetPixel(Pixel(x), Pixel(y), colour);
  }
  void SetPen(const CanvasPen& pen) {
    Flush();
    GraphCanvas().Pen = pen;
  }
  // Draws what was gathered; before anything else draws on the canvases.
  void Flush() {
    if (points_.size() >= 2) {
      Canvas& canvas = GraphCanvas();
      canvas.Polyline(points_);
      canvas.MoveTo(points_.back().x(), points_.back().y());
    }
    points_.clear();
  }

 private:
  std::vector<QPoint> points_;
};


inline bool PoleJump(Extended previousRow, Extended row, Extended top, Extended height) {
  return (previousRow < top && row > height) || (previousRow > height && row < top);
}

// Pixel row as TermPixelRow gives it, with the origin and scale taken once per term.
inline Extended RowOfValue(Extended y, Extended row, Extended top, Extended scaleY) {
  const Extended r = (top - y) / scaleY + 5;
  if (!std::isfinite(r)) return row;
  return std::clamp(r, -kRowLimit, kRowLimit);
}

// What a plain term's walk needs of the term: its columns' world x and the curve box.
struct PlainWalk {
  Extended limit, scaleX, scaleY, viewXL, viewYU, xShift, boxTop, boxHeight, originTop;
  bool curvature, inverse;

  Extended XAt(Extended column) const {
    Extended x = column * scaleX + viewXL + xShift;
    if (curvature) x = column * scaleX + viewXL - kQuotientStep;
    if (inverse) x = column * scaleY + viewYU;
    return x;
  }
};

// The rows of the columns as the walk starting at `row` meets them, and how it joins each to the one before:
// the first join probe of every pair of neighbouring defined columns more than kJoinDoubtRows rows apart
// (without a pole jump between them) is computed in one call and decides the pair where it can.
void PlanProbes(const QString& f, const ColumnValues& planned, const PlainWalk& w, Extended row, ProbeValues& probes) {
  const size_t n = planned.xs.size();
  probes.xs.clear();
  probes.columns.clear();
  probes.at.assign(n, -1);
  probes.rows.resize(n);
  probes.pixelRows.resize(n);
  probes.join.resize(n);
  // The walk's tests of each column after the first as it meets them: a pole jump leaves the two apart
  // and needs no probe.
  for (size_t i = 0; i < n; ++i) {
    const Extended next = RowOfValue(planned.values[i], row, w.originTop, w.scaleY);
    probes.rows[i] = next;
    probes.pixelRows[i] = Pixel(next);
    std::uint8_t join = ProbeValues::kJoined;
    if (i > 0 && PoleJump(row, next, w.boxTop, w.boxHeight)) {
      join = ProbeValues::kApart;
    } else if (i > 0 && !planned.undefined[i] && !planned.undefined[i - 1] && std::abs(next - row) > kJoinDoubtRows) {
      const Extended x0 = planned.xs[i - 1], x1 = planned.xs[i];
      probes.at[i] = std::int32_t(probes.xs.size());
      probes.xs.push_back(x0 + (x1 - x0) / 2);
      probes.columns.push_back(std::int32_t(i));
    }
    probes.join[i] = join;
    row = next;
  }
  probes.values.resize(probes.xs.size());
  probes.undefined.resize(probes.xs.size());
  const bool errorBefore = FormulaError;
  EvaluateFormulaMany(f, 0, probes.xs, probes.values, probes.undefined);
  FormulaError = errorBefore;

  // The first halving of each join test, from its probe as ContinuousBetween takes it.
  for (size_t k = 0; k < probes.xs.size(); ++k) {
    const size_t i = size_t(probes.columns[k]);
    const Extended r0 = probes.rows[i - 1], r = probes.rows[i];
    const Extended x0 = planned.xs[i - 1], x1 = planned.xs[i], xm = probes.xs[k];
    const Extended ym = probes.values[k];
    if (xm == x0 || xm == x1 || probes.undefined[k] || !std::isfinite(ym)) {
      probes.join[i] = ProbeValues::kApart;
    } else {
      const Extended change = std::abs(r - r0);
      const Extended rowM = RowOfValue(ym, r0, w.originTop, w.scaleY);
      const Extended left = std::abs(rowM - r0), right = std::abs(r - rowM);
      probes.join[i] = std::max(left, right) <= kStraightShare * change ? ProbeValues::kJoined : ProbeValues::kAsk;
    }
  }
}

// The walk of a term without a topic source, derivative, pieces, Fourier section, integral rules, dots,
// areas or slow pass: the steps of the general walk in WalkTerm for that case, with the state kept in
// locals and given back to `s` at the end.
template <class Path>
void WalkPlainTerm(TermState& s, const QString& f, const ColumnValues& planned, const ProbeValues& probes,
                   const PlainWalk& w, Path& path) {
  Extended column = s.column, x = s.x, y = s.y, row = s.row, previousRow = s.previousRow;
  bool undefined = s.undefined;
  bool lastDefined = false;
  Extended lastX = 0;
  quint8 penUp = PenUp;
  std::int32_t probe = -1;  // the planned first probe of this column's join test
  auto valueAt = [&](Extended at, bool& bad) -> Extended {
    if (probe >= 0 && at == probes.xs[size_t(probe)]) {
      bad = probes.undefined[size_t(probe)] != 0;
      return probes.values[size_t(probe)];
    }
    const bool errorBefore = FormulaError;
    const Extended v = Value(f, at, bad);
    FormulaError = errorBefore;
    return v;
  };
  auto rowOf = [&](Extended value, Extended fallback) { return RowOfValue(value, fallback, w.originTop, w.scaleY); };
  // The walk meets the planned columns one by one: it starts at column 0 and adds PlotStep as the plan
  // did, so every column takes its planned x, value and row.
  const size_t n = planned.xs.size();
  const Extended step = PlotStep;
  int count = BracketCountValid;
  for (size_t index = 0; index < n; ++index) {
    undefined = planned.undefined[index] != 0;
    FormulaError = undefined;
    const bool previousDefined = lastDefined && count != 0;
    lastDefined = !undefined;

    if (index > 0 && count != 0) {
      // The column before was walked: its row and x are the planned ones, and so are this column's tests.
      if (!undefined && !penUp) {
        std::uint8_t join = probes.join[index];
        if (join == ProbeValues::kAsk) {
          probe = probes.at[index];
          join = ContinuousBetween(valueAt, rowOf, planned.xs[index - 1], probes.rows[index - 1], planned.xs[index],
                                   probes.rows[index])
                     ? ProbeValues::kJoined
                     : ProbeValues::kApart;
        }
        if (join == ProbeValues::kApart) {
          path.MoveToPixel(planned.pixelColumns[index], probes.pixelRows[index]);
        } else {
          path.LineToPixel(planned.pixelColumns[index], probes.pixelRows[index]);
        }
      }
      BracketCountValid = ++count;  // the evaluator reads it
      if (undefined) {
        path.MoveTo(planned.columns[index] + step, 0);
        penUp = 1;
      } else if (penUp) {
        path.MoveToPixel(planned.pixelColumns[index], probes.pixelRows[index]);
        penUp = 0;
      }
      continue;
    }

    column = planned.columns[index];
    x = planned.xs[index];
    previousRow = count == 0 ? 0 : row;
    row = probes.rows[index];
    const Extended previousX = lastX;
    lastX = x;
    if (!undefined && !penUp) {
      probe = probes.at[index];
      if (count == 0 || PoleJump(previousRow, row, w.boxTop, w.boxHeight)) {
        path.MoveTo(column, row);
      } else if (previousDefined && std::abs(row - previousRow) > kJoinDoubtRows &&
                 !ContinuousBetween(valueAt, rowOf, previousX, previousRow, x, row)) {
        path.MoveTo(column, row);  // a pole or a jump between the two
      } else {
        path.LineToPixel(planned.pixelColumns[index], probes.pixelRows[index]);
      }
    }
    BracketCountValid = ++count;
    if (undefined) {
      path.MoveTo(column + step, 0);
      penUp = 1;
    } else if (penUp) {
      path.MoveTo(column, row);
      penUp = 0;
    }
  }
  // The state of the last column, as the walk of one column at a time leaves it.
  if (n > 0) {
    if (n > 1 && count - 1 != 0) previousRow = probes.rows[n - 2];  // else the last column set it
    column = planned.columns[n - 1] + step;
    x = planned.xs[n - 1];
    y = planned.values[n - 1];
    row = probes.rows[n - 1];
  }
  s.column = column;
  s.x = x;
  s.y = y;
  s.row = row;
  s.previousRow = previousRow;
  s.undefined = undefined;
  PenUp = penUp;
}

}  // namespace

TermState& CurrentTermState() {
  static TermState state;
  return state;
}

TColor DefaultTermColour(int term) {
  switch (term) {
    case 0:
      return 0;
    case 1:
      return clBlue;
    case 2:
      return 32768;
    case 3:
      return 8388736;
    case 4:
      return 16711935;
    case 5:
      return 8388608;
    default:
      return TopicOpen(kTaylorSeriesWindow.windowClass) ? 128 : clBlue;
  }
}

std::optional<CanvasPen> TermSlotPen(int term) {
  std::optional<CanvasPen> pen;
  for (const PenRow& row : kPenRows) {
    const QString cls = QString::fromLatin1(row.windowClass);
    if (!TopicFormExists(cls)) continue;
    if (cls == kPiecewiseFunctionsWindow.ClassName() && DemonstrationRunning()) continue;
    if (cls == kFourierSeriesWindow.ClassName() && !TopicChecked(cls, QStringLiteral("Rb_Analyse"))) continue;
    const QString slot = row.termSlot ? TermAt(SlotNumbers, term)
                                      : (row.fixedSlot < 0 ? QStringLiteral("0") : TermAt(SlotNumbers, 0));
    pen = SlotPen(row.section, slot);
    if (cls == kCurveFamiliesWindow.ClassName() && TopicChecked(cls, QStringLiteral("Chb_Farbig")))
      pen->Color = LineColourTable[size_t(std::max(term, 0)) % LineColourTable.size()];
  }
  return pen;
}

bool TermLoopHead(PaintCall& call) {
  if (EscapeKeyState()) return false;
  BracketCountValid = 0;
  TermState& s = CurrentTermState();
  s = TermState();
  s.term = call.term;
  s.formula = FunctionTermsHandedOver ? TermAt(FunctionTerms, call.term) : CurrentFunctionTerm;
  s.pen.Color = DefaultTermColour(call.term);
  s.pen.Style = GdiPenStyle::Solid;
  s.pen.Width = 1;
  s.pen.Mode = PenMode::Copy;
  const bool handedWindows = TopicOpen(kFunctionsWindow.windowClass) || TopicOpen(kTwoFunctionsWindow.windowClass) || TopicOpen(kCurveFamiliesWindow.windowClass) || TopicOpen(kTangentNormalWindow.windowClass) ||
                             TopicOpen(kEquationsWindow.windowClass) || (TopicOpen(kPiecewiseFunctionsWindow.windowClass) && !DemonstrationRunning());
  if (handedWindows && FunctionTermsHandedOver) {
    s.dotMode = ContainsSign(TermAt(FunctionTerms, call.term));
    PlotStep = s.dotMode ? 0.2 : call.basePlotStep;
  }
  if ((TopicOpen(kDifferentiationWindow.windowClass) || TopicOpen(kUpperLowerSumsWindow.windowClass) || TopicOpen(kZeroCalculationWindow.windowClass)) && !FunctionTermsHandedOver) {
    s.dotMode = ContainsSign(CurrentFunctionTerm);
    PlotStep = s.dotMode ? 1.0 : call.basePlotStep;
  }
  return true;
}

Extended TermPixelRow(Extended y, Extended row) {
  const Extended r = (Extended(OriginTopY) - y) / ScaleY + 5;
  if (!std::isfinite(r)) return row;
  return std::clamp(r, -kRowLimit, kRowLimit);
}

bool IsPoleJump(Extended previousRow, Extended row, Extended top, Extended height) {
  return PoleJump(previousRow, row, top, height);
}

void AddCurveSource(CurveSource source) {
  RemoveCurveSource(source.name);
  Sources().append(std::move(source));
}

void RemoveCurveSource(const QString& name) {
  Sources().removeIf([&name](const CurveSource& s) { return s.name == name; });
}

TermWalkSteps& TermWalkHooks() {
  static TermWalkSteps steps;
  [[maybe_unused]] static const bool enrolled = EnrolTable(steps);
  return steps;
}

SlowPassPause SetSlowPassPause(SlowPassPause pause) {
  SlowPassPause previous = std::move(Pause());
  Pause() = std::move(pause);
  return previous;
}

void SlowPassWait(int milliseconds) {
  if (Pause()) {
    Pause()(milliseconds);
  } else {
    DefaultPause(milliseconds);
  }
}

void WalkTerm(PaintCall& call) {
  TermState& s = CurrentTermState();
  const TermWalkSteps& hooks = TermWalkHooks();
  const int i = call.term;

  // Pen of the term.
  if (IntegralGraph) {
    PlotStep = 1.0;
    s.pen = SlotPen(41, QStringLiteral("0"));
  }
  const bool integralWindow = TopicOpen(kIntegralsWindow.windowClass);
  if (integralWindow) {
    const bool sign = FunctionTermsHandedOver
                          ? ContainsSign(TermAt(FunctionTerms, 0)) || ContainsSign(TermAt(FunctionTerms, 1))
                          : ContainsSign(CurrentFunctionTerm);
    if (sign) {
      PlotStep = 0.4;
      s.dotMode = true;
    }
  }
  if (const std::optional<CanvasPen> slot = TermSlotPen(i)) s.pen = *slot;
  if (IntegralGraph) {
    // The integral window's pens: the upper and the lower function, solid.
    if (FunctionTermsHandedOver) {
      s.pen = SlotPen(41, i == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    } else {
      if (!TopicText(kIntegralsWindow.windowClass, "Ed_Oben").trimmed().isEmpty()) s.pen = SlotPen(41, QStringLiteral("0"));
      if (!TopicText(kIntegralsWindow.windowClass, "Ed_Unten").trimmed().isEmpty()) s.pen = SlotPen(41, QStringLiteral("1"));
    }
    s.pen.Style = GdiPenStyle::Solid;
  }

  // Per-term start.
  s.y = 999999;
  s.dotCounter1 = s.dotCounter2 = -1;
  s.inRangeCount = 0;
  if (hooks.StartTerm) hooks.StartTerm(call);
  SimulationPassRunning = SimulationPaused = SimulationEndRequested = 0;
  if (SimulationActive) PlotStep = 1.0;
  if (!(PlotStep > 0) || !std::isfinite(PlotStep)) PlotStep = 1.0;  // a step of 0 would never end
  if (CurrentDemonstrationHas(&DemonstrationRecord::skipsTermWalk)) return;

  const CurveSource* source = nullptr;
  for (const CurveSource& candidate : Sources()) {
    if (!candidate.applies || candidate.applies(call)) {
      source = &candidate;
      break;
    }
  }
  const QString& f = s.formula;
  if (!source && f.isEmpty()) return;  // nothing to draw; an empty formula would read as y = 0

  // What the columns test, taken once per term.
  const bool shiftWindows =
      TopicOpen(kTwoFunctionsWindow.windowClass) || TopicOpen(kDifferentiationWindow.windowClass) || TopicOpen(kRationalFunctionsWindow.windowClass) || TopicOpen(kTangentNormalWindow.windowClass) || TopicOpen(kPolynomialConditionsWindow.windowClass);
  const Extended xShift =
      !shiftWindows ? 0 : (CurveDerivativeOrder == 1 ? -0.0025L : (CurveDerivativeOrder >= 2 ? -0.005L : 0));
  const QString operation = TermAt(CurveOperations, i).trimmed();
  const bool curvature = TopicOpen(kTwoFunctionsWindow.windowClass) && operation == QLatin1String("4");
  const bool inverse = TopicOpen(kTwoFunctionsWindow.windowClass) && operation == QLatin1String("3");
  const bool piecewise = !DemonstrationRunning() && TopicOpen(kPiecewiseFunctionsWindow.windowClass) && hooks.PieceContains;
  const bool fourierSection = i == 0 && TopicOpen(kFourierSeriesWindow.windowClass) && TopicChecked(kFourierSeriesWindow.windowClass, "Rb_Analyse") &&
                              TopicChecked(kFourierSeriesWindow.windowClass, "Chb_Bereich");
  const TermWalkSteps::IntegralWindow integral =
      hooks.Integral ? hooks.Integral() : TermWalkSteps::IntegralWindow{};
  const bool integralRules = integralWindow && hooks.Integral;
  const bool integralInterval = IntegralGraph && FunctionTermsHandedOver && hooks.Integral;
  const int order =
      IntegralGraph ? std::min<int>(CurveDerivativeOrder, 2) : std::min<int>(CurveDerivativeOrder, 3);
  const bool slowPass = call.pass == 1;
  const bool marker = slowPass && SimulationActive && i == 0 && hooks.MovingMarker;
  const Extended boxTop = 5;
  const Extended boxHeight = PaintBox2Rect.height() > 0 ? PaintBox2Rect.height() : DrawHeight + 5;
  const Extended limit = Extended(DrawWidth) + 2;
  const Extended scaleX = ScaleX, scaleY = ScaleY, viewXL = ViewXL, viewYU = ViewYU;
  const Extended markerLow = 1.1L * Extended(ViewYU), markerHigh = 1.1L * Extended(ViewYO);

  // The join test's view of the curve: y at any x, as the columns compute it.
  const bool canProbe = !source || source->valueAt;
  auto valueAt = [&](Extended x, bool& undefined) -> Extended {
    const bool errorBefore = FormulaError;
    Extended y = 0;
    if (source) {
      undefined = !source->valueAt(call, x, y);
    } else {
      y = Value(f, x, undefined);
    }
    if (order > 0 && !undefined) y = DerivedValue(f, x, y, order, IntegralGraph, undefined);
    FormulaError = errorBefore;
    return y;
  };
  auto rowOf = [&](Extended y, Extended fallback) { return TermPixelRow(y, fallback); };
  bool lastDefined = false;  // the column of s.row had a value, at world x lastX
  bool sectionEntered = false;  // the Fourier section mode reached 0
  Extended lastX = 0;

  // Where the walk is foreseeable (a term, not the slow pass), every column's value comes from one
  // call of the many-points entry, equal to what the single calls give.
  ColumnValues& planned = TermColumnValues();
  if (source || slowPass) {
    planned.Clear();
  } else {
    const ColumnValues::Plan plan{limit, Extended(PlotStep), scaleX, scaleY, viewXL, viewYU, xShift, curvature, inverse};
    if (planned.plan != plan) {
      planned.Clear();
      for (Extended column = 0; column <= limit; column += PlotStep) {
        Extended x = column * scaleX + viewXL + xShift;
        if (curvature) x = column * scaleX + viewXL - kQuotientStep;
        if (inverse) x = column * scaleY + viewYU;
        planned.columns.push_back(column);
        planned.xs.push_back(x);
        planned.pixelColumns.push_back(Pixel(column));
      }
      planned.plan = plan;
    }
    planned.values.resize(planned.xs.size());
    planned.undefined.resize(planned.xs.size());
    const bool errorBefore = FormulaError;
    EvaluateFormulaMany(f, 0, planned.xs, planned.values, planned.undefined);
    FormulaError = errorBefore;
  }
  size_t columnIndex = 0;

  CurvePath path;
  path.SetPen(s.pen);
  s.column = 0;

  const bool plainWalk = !source && !slowPass && order == 0 && !piecewise && !fourierSection && !IntegralGraph &&
                         !integralWindow && !s.dotMode && !hooks.SingleArea && !hooks.BetweenArea;
  if (plainWalk) {
    const PlainWalk w{limit, scaleX, Extended(ScaleY), viewXL, viewYU, xShift, boxTop, boxHeight,
                      Extended(OriginTopY), curvature, inverse};
    ProbeValues& probes = TermProbeValues();
    PlanProbes(f, planned, w, s.row, probes);
    WalkPlainTerm(s, f, planned, probes, w, path);
    return;
  }
  while (s.column <= limit) {
    // The slow pass waits between columns and lets the panel reach it.
    if (slowPass) {
      SimulationPassRunning = 1;
      if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
      const int ms = SimulationPaused ? std::max(SleepPosition(), 10) : SleepPosition();
      path.Flush();
      SlowPassWait(ms);
      if (EscapeKeyState()) break;
      if (SimulationEndRequested) {
        call.leaveNow = true;
        // Terminated (not the window closing): the graph is drawn anew, without the moving point, once
        // this call has returned.
        if (!SimulationActive) PaintContent();
        return;
      }
      if (SimulationPaused) continue;
      path.SetPen(s.pen);
    }

    // World x.
    const size_t index = columnIndex++;
    const Extended column = s.column;
    s.x = column * scaleX + viewXL + xShift;
    if (curvature) s.x = column * scaleX + viewXL - kQuotientStep;
    if (inverse) s.x = column * scaleY + viewYU;

    // Piecewise functions are drawn inside their piece only.
    if (piecewise && !hooks.PieceContains(i, s.x)) {
      lastDefined = false;
      path.MoveTo(column, 0);
      s.column += PlotStep;
      continue;
    }

    // The value of the topic curve, or of the term.
    s.undefined = false;
    if (source) {
      if (!source->value(call, s)) {
        lastDefined = false;
        s.column += PlotStep;
        continue;
      }
    } else if (!planned.At(index, column, s.x, s.y, s.undefined)) {
      s.y = Value(f, s.x, s.undefined);
    }

    // Derived curves by difference quotients.
    if (order > 0 && !s.undefined) s.y = DerivedValue(f, s.x, s.y, order, IntegralGraph, s.undefined);
    FormulaError = s.undefined;

    // Fourier section mode: the analysed period only; its first column is a move.
    bool sectionStart = false;
    if (fourierSection) {
      if (s.x < 0 || s.x >= 2 * std::numbers::pi_v<Extended>) {
        lastDefined = false;
        ++BracketCountValid;
        s.column += PlotStep;
        continue;
      }
      sectionStart = !sectionEntered;
      sectionEntered = true;
    }

    // The values of the integral areas.
    if (IntegralGraph && FunctionTermsHandedOver && i == 0 && hooks.RecordIntegralValue)
      hooks.RecordIntegralValue(s);

    // The pixel row.
    s.previousRow = BracketCountValid == 0 ? 0 : s.row;
    // Not clamped to the box: a curve that leaves the view is clipped there, not drawn along its edge.
    s.row = TermPixelRow(s.y, s.row);
    const bool previousDefined = lastDefined && BracketCountValid != 0;
    const Extended previousX = lastX;
    lastDefined = !s.undefined;
    lastX = s.x;

    // The point: moved to, joined, or set as a dot.
    if (!s.undefined && !PenUp) {
      const Extended row = s.row;
      const bool inInterval = integralInterval && integral.lower <= s.x && s.x <= integral.upper;
      if (BracketCountValid == 0 || sectionStart) {
        path.MoveTo(column, row);
      } else if (IsPoleJump(s.previousRow, row, boxTop, boxHeight)) {
        path.MoveTo(column, row);
      } else if (!s.dotMode && !slowPass && canProbe && previousDefined &&
                 std::abs(row - s.previousRow) > kJoinDoubtRows &&
                 !ContinuousBetween(valueAt, rowOf, previousX, s.previousRow, s.x, row)) {
        path.MoveTo(column, row);  // a pole or a jump between the two
      } else if (inInterval) {
        const bool previousZero = hooks.IntegralPreviousZero && hooks.IntegralPreviousZero(s);
        if (i == 0 && previousZero && s.y != 0) {
          path.MoveTo(column, row);
        } else if (i == 1 && s.previousRow == 223 && s.y != 0) {
          path.MoveTo(column, row);
        } else if (s.dotMode) {
          ++s.dotCounter1;
          if (s.dotCounter1 > 1 && s.x >= integral.lower && s.x <= integral.upper) {
            ++s.dotCounter2;
            if (s.dotCounter2 != 0) path.Dot(column, row, s.pen.Color);
            path.MoveTo(column, row);
          }
        } else {
          path.LineTo(column, row);
        }
      } else if (s.dotMode) {
        path.Dot(column, row, s.pen.Color);
      } else if (integralRules) {
        if (!integral.graphShown) {
          // the integral window shows no graph yet
        } else if (integral.onlyInterval) {
          if (s.x <= integral.lower || s.x >= integral.upper) {
            path.MoveTo(column, row);
          } else {
            path.LineTo(column, row);
          }
        } else {
          const Extended step = PlotStep * scaleX;
          const bool atUpper = s.x <= integral.upper && integral.upper <= s.x + step;
          const bool pastUpper = i == 1 && integral.upper < s.x && s.x <= integral.upper + step;
          if (atUpper || pastUpper) {
            path.MoveTo(column, row);
          } else {
            path.LineTo(column, row);
          }
        }
      } else if (!slowPass) {
        path.LineTo(column, row);
      } else if (marker && markerLow <= s.y && s.y <= markerHigh) {
        path.Flush();
        hooks.MovingMarker(column, row);
        path.SetPen(s.pen);
      }
    }

    // Integral areas and the point count.
    if (hooks.SingleArea || hooks.BetweenArea) path.Flush();
    if (hooks.SingleArea && hooks.SingleArea(call, s)) {
      s.column += PlotStep;
      continue;
    }
    ++BracketCountValid;
    if (hooks.BetweenArea) {
      bool done = false;
      try {
        done = hooks.BetweenArea(call, s);
      } catch (...) {
      }
      if (done) {
        s.column += PlotStep;
        continue;
      }
    }

    // End of the column.
    if (s.undefined) {
      s.column += PlotStep;
      path.MoveTo(s.column, 0);
      PenUp = 1;
    } else {
      if (PenUp) {
        path.MoveTo(column, s.row);
        PenUp = 0;
      }
      s.column += PlotStep;
    }
  }
}

}  // namespace kv
