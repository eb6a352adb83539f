// The function term walk of the content painter: one term drawn as a polyline over the pixel columns of the
// curve box, with its pen, derived curves by difference quotients, dots for sign functions, gaps at undefined
// points and poles, and the slow simulation pass.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/types.h"
#include "graph2d/content_painter.h"

namespace kv {

// 1 after a column whose value was undefined: the next column only moves. Kept between terms and calls.
extern quint8 PenUp;
// Derivative order (0 to 3) of the curve drawn for the current term.
extern quint8 CurveDerivativeOrder;
// The 15 curve colours; curve i takes entry i mod 15.
extern const std::array<TColor, 15> LineColourTable;

// The state of the term being walked; the term loop head starts it before the topic sections.
struct TermState {
  int term = 0;
  QString formula;       // FunctionTerms[term], or CurrentFunctionTerm when none are handed over
  CanvasPen pen;         // the curve pen
  bool dotMode = false;  // "SGN(" terms: single pixels instead of lines
  Extended column = 0;   // pixel column
  Extended x = 0;        // world x of the column
  Extended y = 999999;   // function value
  Extended previousRow = 0, row = 0;
  bool undefined = false;  // FormulaError of this column
  qint32 dotCounter1 = -1, dotCounter2 = -1;
  qint32 inRangeCount = 0;  // Fourier section mode
};
TermState& CurrentTermState();

// The default curve colour of term i (black, blue, green, purple, fuchsia, navy, then blue, or maroon while
// TForm240 is open).
TColor DefaultTermColour(int term);
// The slot pen of the open topic window for term i (of the window table, the last row whose window is open
// wins); nullopt when no row applies.
std::optional<CanvasPen> TermSlotPen(int term);

// The term loop head for term call.term: false when Escape ends the term loop. Resets BracketCountValid, sets
// the default pen, the column, the dot mode and the sign-function step.
bool TermLoopHead(PaintCall& call);

// Pixel row of a function value: (OriginTopY − y) / ScaleY + 5 clamped to [−10000, 10000]; `row` is kept when
// the division fails.
Extended TermPixelRow(Extended y, Extended row);
// A jump from above the curve box (top offset `top`) to below its height, or back, is not joined. The walk
// also leaves apart neighbouring points more than two rows apart whose curve is not continuous between
// them: undefined somewhere there, or with a change that does not shrink as the step is halved (a pole or
// a jump); that costs extra evaluations only at such steep steps.
bool IsPoleJump(Extended previousRow, Extended row, Extended top, Extended height);

// A topic curve source: y for the column's x of its window (topic curves of the function windows). `value`
// sets state.y and state.undefined, or returns false when it finished the column itself (the walk then
// advances to the next column).
struct CurveSource {
  QString name;
  std::function<bool(const PaintCall&)> applies;
  std::function<bool(PaintCall&, TermState&)> value;
  // y at any x, recording nothing (false: undefined there), for telling a steep curve from a pole or a
  // jump between two columns. Empty: only the pole-jump rule of the rows keeps such columns apart.
  std::function<bool(const PaintCall&, Extended x, Extended& y)> valueAt;
};
// Adds a source (replacing one of the same name); the first source that applies is used, else the plain
// evaluation of the term.
void AddCurveSource(CurveSource source);
void RemoveCurveSource(const QString& name);

// Steps of later modules the walk calls at fixed points; each may be empty.
struct TermWalkSteps {
  std::function<void(PaintCall&)> StartTerm;  // clears the counters of the curve sources
  // Piecewise functions: whether term i is drawn at x (empty: everywhere).
  std::function<bool(int term, Extended x)> PieceContains;
  // The integral window's bounds and switches; empty: the integral rules draw like other windows.
  struct IntegralWindow {
    Extended lower = 0, upper = 0;
    bool graphShown = true;     // the integral window's graph flag
    bool onlyInterval = false;  // "Only plot integration interval"
  };
  std::function<IntegralWindow()> Integral;
  std::function<void(const TermState&)> RecordIntegralValue;   // y of term 0 into the integral area lists
  std::function<bool(const TermState&)> IntegralPreviousZero;  // recorded value of the previous column is 0
  std::function<bool(PaintCall&, TermState&)> SingleArea;      // area under one function; true: column done
  std::function<bool(PaintCall&, TermState&)> BetweenArea;     // area between two; true: column done
  std::function<void(Extended column, Extended row)> MovingMarker;  // simulation marker
  std::function<void(PaintCall&)> AfterTerms;                       // result curves after the last term
  std::function<void(PaintCall&)> BeforeTerms;                      // working lists before the first term
  std::function<void(PaintCall&)> FreeLists;                        // lists freed when a pass finishes
};
TermWalkSteps& TermWalkHooks();

// Walks the term of CurrentTermState() (after its loop head and the topic sections). In the slow pass it may
// set call.leaveNow (the simulation was ended).
void WalkTerm(PaintCall& call);

// Sets the painter's pause between columns of the slow pass and the message processing (tests).
using SlowPassPause = std::function<void(int milliseconds)>;
SlowPassPause SetSlowPassPause(SlowPassPause pause);
// The wait between two steps of a moving point (both painters): the pause set above, else a sleep of
// `milliseconds` and the processing of pending messages.
void SlowPassWait(int milliseconds);

}  // namespace kv
