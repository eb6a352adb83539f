#include "demos/demo_column_walk.h"

#include <cmath>

#include "core/canvas.h"
#include "core/formula/formula.h"
#include "demos/demo_primitives.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

constexpr int kWalkRowLimit = 10000;

// One value of the function; false where it is undefined, fails or is not finite.
bool WalkValue(const DemoWalkFunction& function, Extended x, Extended& y) {
  Extended value = 0;
  bool ok = false;
  if (!function.formula.isEmpty()) {
    value = EvaluateFormula(function.formula, 0, x);
    ok = !FormulaError;
  } else if (function.compute) {
    ok = function.compute(x, value);
  }
  if (!ok || !std::isfinite(static_cast<double>(value))) return false;
  y = value;
  return true;
}

}  // namespace

std::vector<DemoWalkStep> DemoColumnWalkSteps(const DemoWalkFunction& function, DemoWalkVariant variant,
                                              Extended from, Extended to) {
  using Kind = DemoWalkStep::Kind;
  std::vector<DemoWalkStep> steps;
  const bool formulaLike = variant == DemoWalkVariant::Formula || variant == DemoWalkVariant::Interval;
  PlotStep = variant == DemoWalkVariant::Interval ? 2.0 : 3.0;
  BracketCountValid = 0;
  Extended y = 0, previousX = 0, previousY = 0;
  int py = 0;
  // The failure state the previous column left; a formula starts from the evaluator's own flag.
  bool failedBefore = !function.formula.isEmpty() && FormulaError;
  bool restart = false;  // the clipped walk starts anew after a clamped column
  for (double px = 0; px <= double(DrawWidth) + 2; px += PlotStep) {
    const Extended x = Extended(px) * ScaleX + ViewXL;
    const int column = NearestClamped(px);
    if (variant == DemoWalkVariant::Interval && (x < from || x > to)) {
      steps.push_back({Kind::OutsideMove, column, 0});
      continue;
    }
    if (variant == DemoWalkVariant::GapAware && px > 0) {
      previousX = x - Extended(PlotStep) * ScaleX;
      previousY = y;
    }
    const bool ok = WalkValue(function, x, y);
    const Extended row = (Extended(OriginTopY) - y) / ScaleY + ScreenOffsetY;
    if (std::isfinite(static_cast<double>(row))) py = NearestClamped(row, kWalkRowLimit);
    if (formulaLike && !EqualScaling) ++py;
    const bool first = BracketCountValid == 0;
    const bool clamped = std::abs(py) >= kWalkRowLimit;
    switch (variant) {
      case DemoWalkVariant::Base:
        steps.push_back({first ? Kind::Move : Kind::Line, column, py});
        break;
      case DemoWalkVariant::GapAware:
        if (first || y == 0 || (previousX < 0 && x > 0))
          steps.push_back({Kind::Move, column, py});
        else if (y != previousY)
          steps.push_back({Kind::Line, column, py});
        break;
      case DemoWalkVariant::Clipped:
        if (clamped) {
          restart = true;
        } else {
          steps.push_back({first || restart ? Kind::Move : Kind::Line, column, py});
          restart = false;
        }
        break;
      case DemoWalkVariant::Formula:
      case DemoWalkVariant::Interval:
        if (!ok || failedBefore || first)
          steps.push_back({Kind::Move, column, py});
        else if (!clamped)
          steps.push_back({Kind::Line, column, py});
        break;
    }
    failedBefore = !ok;
    ++BracketCountValid;
  }
  return steps;
}

void DemoColumnWalk(Canvas& canvas, const DemoWalkFunction& function, DemoWalkVariant variant, Extended from,
                    Extended to) {
  for (const DemoWalkStep& step : DemoColumnWalkSteps(function, variant, from, to)) {
    switch (step.kind) {
      case DemoWalkStep::Kind::Move:
        canvas.MoveTo(step.x, step.y);
        break;
      case DemoWalkStep::Kind::Line:
        canvas.LineTo(step.x, step.y);
        break;
      case DemoWalkStep::Kind::OutsideMove:
        DemoMoveTo(step.x, 0);
        break;
    }
  }
}

}  // namespace kv
