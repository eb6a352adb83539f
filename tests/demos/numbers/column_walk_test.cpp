/*
 * These tests run DemoColumnWalkSteps over a fixed 600 by 600 view and check the list of steps it
 * returns instead of painted pixels. A step has a column x, a row y and a kind: Line joins it to
 * the step before, while Move and OutsideMove begin anew without a stroke. The variants differ in
 * how they treat undefined, far and out-of-interval columns. The walk also leaves its column
 * spacing in PlotStep and its number of evaluated columns in BracketCountValid, so both are read
 * after a walk.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "demos/demo_column_walk.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {

using Kind = DemoWalkStep::Kind;

// x in -5..5 over 600 columns, y in -5..5 over 600 rows.
class ColumnWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DrawWidth = 600;
    DrawHeight = 600;
    ViewXL = -5;
    ViewXR = 5;
    ViewYU = -5;
    ViewYO = 5;
    ScaleX = ScaleY = 10.0 / 600;
    OriginTopY = 5;
    ScreenOffsetY = 0;
    EqualScaling = 0;
    FormulaError = false;
  }
  void TearDown() override { ResetSharedState(); }
  static Extended WorldX(int column) { return Extended(column) * ScaleX + ViewXL; }
  // Inverts the view's vertical mapping, with rows growing downwards: at 1/60 unit per pixel, y =
  // 5 gives row 0 and y = 0 gives row 300.
  static int Row(double y) { return int(std::lround((5 - y) / ScaleY)); }
};

TEST_F(ColumnWalkTest, LogarithmBranchesStayApart) {
  const auto steps = DemoColumnWalkSteps({"LN(X)", {}}, DemoWalkVariant::GapAware);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(PlotStep, 3.0);
  EXPECT_LE(steps.back().x, DrawWidth + 2);
  EXPECT_EQ(BracketCountValid, 201);  // columns 0, 3, .., 600
  bool drewRight = false;
  for (size_t k = 1; k < steps.size(); ++k) {
    if (steps[k].kind != Kind::Line) continue;
    // A line is judged by where it starts. Its predecessor must already be right of x = 0, column
    // 300, so no stroke can cross from the undefined half.
    EXPECT_GT(WorldX(steps[k - 1].x), 0) << "a line from " << steps[k - 1].x << " to " << steps[k].x;
    drewRight = true;
  }
  EXPECT_TRUE(drewRight);
}

TEST_F(ColumnWalkTest, UndefinedEverywhereDependsOnTheVariant) {
  const DemoWalkFunction nowhere{"SQRT(-1-X^2)", {}};
  for (const DemoWalkStep& step : DemoColumnWalkSteps(nowhere, DemoWalkVariant::Formula))
    EXPECT_EQ(step.kind, Kind::Move) << step.x;
  // The Base variant still lists the undefined columns, as a connected line on row 300, where the
  // other variant gives nothing but moves.
  const auto base = DemoColumnWalkSteps(nowhere, DemoWalkVariant::Base);
  ASSERT_EQ(base.size(), 201u);
  EXPECT_EQ(base.front().kind, Kind::Move);
  for (size_t k = 1; k < base.size(); ++k) {
    EXPECT_EQ(base[k].kind, Kind::Line);
    EXPECT_EQ(base[k].y, Row(0)) << "the line at y = 0";
  }
}

TEST_F(ColumnWalkTest, ClippedWalkLeavesAGapAtAFarValue) {
  const int spike = 300;
  const DemoWalkFunction f{{}, [](Extended x, Extended& y) {
                             // Column 300 reaches x = 0 through floating-point arithmetic, so the
                             // spike is found with a tolerance. Elsewhere y = x rises 0.05 per
                             // three columns, which is 3 rows and well below the limit of 10.
                             y = std::abs(double(x)) < 1e-9 ? 1e6 : double(x);
                             return true;
                           }};
  const auto steps = DemoColumnWalkSteps(f, DemoWalkVariant::Clipped);
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_LT(std::abs(steps[k].y), 10000);
    EXPECT_NE(steps[k].x, spike) << "the clamped column draws nothing";
    if (k > 0 && steps[k].kind == Kind::Line) {
      EXPECT_LT(std::abs(steps[k].y - steps[k - 1].y), 10);
    }
  }
  const auto after = std::find_if(steps.begin(), steps.end(), [&](const DemoWalkStep& s) { return s.x > spike; });
  ASSERT_NE(after, steps.end());
  EXPECT_EQ(after->kind, Kind::Move);
  EXPECT_EQ(after->x, spike + 3);
}

TEST_F(ColumnWalkTest, IntervalWalkMovesOutsideAndStartsInside) {
  const auto steps = DemoColumnWalkSteps({"X", {}}, DemoWalkVariant::Interval, -1, 1);
  EXPECT_EQ(PlotStep, 2.0);
  bool inside = false;
  for (size_t k = 0; k < steps.size(); ++k) {
    const Extended x = WorldX(steps[k].x);
    if (x < -1 || x > 1) {
      EXPECT_EQ(steps[k].kind, Kind::OutsideMove) << steps[k].x;
      EXPECT_EQ(steps[k].y, 0);
    } else if (!inside) {
      EXPECT_EQ(steps[k].kind, Kind::Move) << "the first column inside";
      inside = true;
    } else {
      EXPECT_EQ(steps[k].kind, Kind::Line);
      // For example, column 330 is x = 0.5, so Row gives 270 and the step must lie on row 271.
      EXPECT_EQ(steps[k].y, Row(double(x)) + 1) << "one pixel lower without equal scaling";
    }
  }
  EXPECT_TRUE(inside);
  EXPECT_EQ(steps.back().x, DrawWidth + 2);
}

TEST_F(ColumnWalkTest, OneEvaluationPerCountedColumn) {
  int calls = 0;
  const DemoWalkFunction f{{}, [&calls](Extended x, Extended& y) {
                             ++calls;
                             y = x;
                             return true;
                           }};
  DemoColumnWalkSteps(f, DemoWalkVariant::Base);
  EXPECT_EQ(calls, 201);
  calls = 0;
  const auto steps = DemoColumnWalkSteps(f, DemoWalkVariant::Interval, -1, 1);
  const auto outside = std::count_if(steps.begin(), steps.end(),
                                     [](const DemoWalkStep& s) { return s.kind == Kind::OutsideMove; });
  // The function may run just for columns inside the interval, so the OutsideMove steps are
  // subtracted from the total.
  EXPECT_EQ(calls, int(steps.size() - size_t(outside)));
  EXPECT_EQ(BracketCountValid, calls) << "columns outside are not counted";
}

}  // namespace
}  // namespace kv
