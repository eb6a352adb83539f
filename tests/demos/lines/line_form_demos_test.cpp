#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "demos/blocks/block_fixture.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/perpendicular_form_panel.h"
#include "demos/lines/point_slope_form_panel.h"
#include "demos/lines/slope_intercept_form_panel.h"
#include "demos/lines/two_point_form_panel.h"

namespace kv {
namespace {

class LineFormTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterLineDemonstrations();
  }
  void TearDown() override {
    delete Form264.data();
    delete Form273.data();
    delete Form274.data();
    delete Form275.data();
    for (int n : {kDemoPerpendicularForm, kDemoSlopeInterceptForm, kDemoPointSlopeForm, kDemoTwoPointForm, kDemoLineIntersection,
                  kDemoLinePoint})
      RegisterDemonstration(n, {});
    BlockTest::TearDown();
  }
  void Points(std::initializer_list<QPointF> points) {
    int k = 1;
    for (const QPointF& p : points) {
      DemoPointX[size_t(k)] = p.x();
      DemoPointY[size_t(k)] = p.y();
      ++k;
    }
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 20 && w.y == y) return w.text;
    return {};
  }
};

TEST_F(LineFormTest, PerpendicularFormDrawsTheLineAndTheAngleSector) {
  DemoNumber = kDemoPerpendicularForm;
  Form264 = new TForm264();
  Points({{3, 4}});
  Draw();
  EXPECT_EQ(At(20), "Angle beta = 53.130°");
  EXPECT_EQ(At(120), "Y = -0.750*X+6.250");
  EXPECT_EQ(At(200), "Distance from origin d = 5.000");
  EXPECT_EQ(At(220), "Zero point Z (8.333 / 0.000)");
  EXPECT_TRUE(Labels().contains("3.000 / 4.000"));
  EXPECT_TRUE(Labels().contains("p"));
  // The sector of radius 2 about O is red inside the angle, the line passes through its zero (8.333; 0).
  EXPECT_TRUE(Ink(QPoint(DemoSx(1.2), DemoSy(0.6)), clRed, 1));
  EXPECT_FALSE(Ink(QPoint(DemoSx(1.2), DemoSy(-0.6)), clRed, 1));
  EXPECT_TRUE(Ink(QPoint(DemoSx(25.0 / 3), DemoSy(0)), clBlack, 2));
  Points({{4, 0}});
  Draw();
  EXPECT_EQ(At(40), "Slope m = infinitely");
  EXPECT_TRUE(Ink(QPoint(DemoSx(4), DemoSy(8)), clBlack, 1));  // the vertical line x = 4
  Points({{-2, 0}});
  Draw();
  EXPECT_EQ(At(120), "X = -2.000");
  EXPECT_TRUE(Ink(QPoint(DemoSx(-2), DemoSy(8)), clBlack, 1));  // the near-vertical line through P
  Points({{0, 0}});
  Draw();
  EXPECT_EQ(Texts(), QStringList({"No straight line defined"}));
}

TEST_F(LineFormTest, SlopeInterceptFormOfTheAxisPoints) {
  DemoNumber = kDemoSlopeInterceptForm;
  Form273 = new TForm273();
  Points({{4, 0}, {0, 3}});
  Draw();
  EXPECT_EQ(At(110), "Equation: Y = -0.750*X+3.000");
  EXPECT_EQ(At(140), "X-axis intercept a = 4.000");
  EXPECT_EQ(At(170), "Y-axis intercept b = 3.000");
  // The foot of the perpendicular from O to the line: d = a·b / √(a² + b²).
  EXPECT_EQ(At(260), "Distance from origin d = " + TableNumberText(4 * 3 / std::hypot(4, 3)));
  const QStringList fraction = Texts(24) + Texts(84) + Texts(39) + Texts(135);
  EXPECT_EQ(fraction, QStringList({"4.000", "3.000", "x", "= 1"}));
  EXPECT_TRUE(Texts(300).contains("-0.750"));
  // The blue dimension arrow along y = -2.
  EXPECT_GT(Colour(clBlue), 0);
  Form273->Chb_Koord->setChecked(true);
  Points({{4, 0}, {0, -3}});
  Draw();
  EXPECT_TRUE(Labels().contains("A (4.000 / 0.000)"));
  EXPECT_TRUE(Labels().contains("a=4.000"));
  EXPECT_TRUE(Labels().contains("b=-3.000"));
  // B below the x axis gets its label below right of it.
  const auto b = std::find_if(written_.begin(), written_.end(),
                              [](const Written& w) { return w.text == "B (0.000 / -3.000)"; });
  ASSERT_NE(b, written_.end());
  EXPECT_EQ(QPoint(b->x, b->y), QPoint(DemoSx(0) + 15, DemoSy(-3) + 6));
  Points({{0, 0}, {0, 3}});
  Draw();
  EXPECT_EQ(At(80), "Slope: infinitely");
  EXPECT_EQ(At(110), "Equation: X = 0");
  EXPECT_EQ(At(260), "Distance from origin d = 0.000");
}

TEST_F(LineFormTest, PointSlopeFormFollowsTheBar) {
  DemoNumber = kDemoPointSlopeForm;
  Form274 = new TForm274();
  EXPECT_EQ(Form274->Label1->text(), "1.00");
  Points({{2, 1}});
  Draw();
  EXPECT_EQ(At(60), "Intercept b = -m*x+y = -1.000*2.000+1.000 = -1.000");
  EXPECT_EQ(At(100), "Y = m*x+b = 1.000*X-1.000");
  // 1/√2 = 0.70710678 with four significant digits or more.
  EXPECT_EQ(At(140), "Distance from origin d = 0.707107");
  EXPECT_EQ(At(160), "Zero point Z (1.000 / 0.000)");
  EXPECT_TRUE(Labels().contains("m = 1.000"));
  // The slope triangle: one unit right of A, then m up.
  EXPECT_TRUE(Ink(QPoint(DemoSx(3), DemoSy(1.5)), clBlack, 1));
  Form274->Scr_Steigung->setValue(0);
  EXPECT_EQ(Form274->Label1->text(), "0.00");
  Draw();
  EXPECT_EQ(At(100), "Y = m*x+b = 1.000");
  EXPECT_EQ(At(160), "");
  // Through (3 / 0.9) with slope 0.3 the line passes the origin: b is 0.9 - 0.3·3 = 0 exactly, not the
  // binary 1.1E-16; through (0.001 / 0) with slope 0.01 it is -0.00001 (fractions), no 0.000.
  Form274->Scr_Steigung->setValue(30);
  Points({{3, 0.9}});
  Draw();
  EXPECT_EQ(At(60), "Intercept b = -m*x+y = -0.300*3.000+0.900 = 0.000");
  EXPECT_EQ(At(100), "Y = m*x+b = 0.300*X");
  EXPECT_EQ(At(140), "Distance from origin d = 0.000");
  EXPECT_EQ(At(160), "Zero point Z (0.000 / 0.000)");
  Form274->Scr_Steigung->setValue(1);
  Points({{0.001, 0}});
  Draw();
  EXPECT_EQ(At(60), "Intercept b = -m*x+y = -0.010*0.001+0.000 = -0.00001");
  EXPECT_EQ(At(100), "Y = m*x+b = 0.010*X-0.00001");
  EXPECT_EQ(At(140), "Distance from origin d = 9.9995E-6");
}

TEST_F(LineFormTest, TwoPointFormAndItsDegenerateCases) {
  DemoNumber = kDemoTwoPointForm;
  Form275 = new TForm275();
  Points({{-1, 1}, {3, 3}});
  Draw();
  EXPECT_EQ(At(110), "Intercept b = -m*x+y = -0.500*(-1.000)+1.000 = 1.500");
  EXPECT_EQ(At(140), "Equation: Y = 0.500*X+1.500");
  EXPECT_EQ(At(180), "Distance from origin d = " + TableNumberText(1.5 / std::hypot(1, 0.5)));
  EXPECT_EQ(At(200), "Zero point Z (-3.000 / 0.000)");
  EXPECT_TRUE(Ink(QPoint(DemoSx(3), DemoSy(1.5)), clGreen, 1));
  Points({{2, 1}, {2, 4}});
  Draw();
  EXPECT_EQ(At(80), "Slope: infinitely");
  EXPECT_EQ(At(140), "Equation: X = 2.000");
  EXPECT_EQ(At(180), "Distance from origin  d = 2.000");
  ShowGraphText = 0;
  Points({{2, 1}, {2, 1}});
  Draw();
  EXPECT_TRUE(written_.empty());
  EXPECT_EQ(Colour(clBlack), 0);
  EXPECT_EQ(Colour(clGreen), 0);
}

TEST_F(LineFormTest, TwoPointFormOfSteepAndNearlyFlatLines) {
  DemoNumber = kDemoTwoPointForm;
  Form275 = new TForm275();
  // 0.001 apart in x: slope 5000, Y = 5000·X − 5000, zero at 1 (not the vertical X = 1).
  Points({{1, 0}, {1.001, 5}});
  Draw();
  EXPECT_NE(At(80), "Slope: infinitely");
  EXPECT_EQ(At(140), "Equation: Y = 5000.000*X-5000.000");
  EXPECT_EQ(At(200), "Zero point Z (1.000 / 0.000)");
  // Slope 0.5 / 999 = 0.000500501 and intercept 1: the equation keeps the term, the zero is at −1998.
  Points({{0, 1}, {999, 1.5}});
  Draw();
  EXPECT_EQ(At(140), "Equation: Y = 0.000500501*X+1.000");
  EXPECT_EQ(At(110), "Intercept b = -m*x+y = -0.000500501*(0.000)+1.000 = 1.000");
  EXPECT_EQ(At(200), "Zero point Z (-1998.000 / 0.000)");
  // Points 1E5 apart 0.001 out of level, and 0.001 apart 1 out of level: the slopes 1.000010000100001E-8
  // and 1000 and the intercepts 99999.001 and -99999001 come from the typed decimals (fractions), which
  // the binary difference of the coordinates misses from the ninth digit on (zero at -9999800208099).
  Points({{0, 99999.001}, {99999, 99999.002}});
  Draw();
  EXPECT_EQ(At(140), "Equation: Y = 1.00001E-8*X+99999.001");
  EXPECT_EQ(At(110), "Intercept b = -m*x+y = -1.00001E-8*(0.000)+99999.001 = 99999.001");
  EXPECT_EQ(At(200), "Zero point Z (" + TableNumberText(-9999800100999.0) + " / 0.000)");
  // As the point dialog takes them: (0 / 999.001), (999 / 999.002), zero at -998001999 (not -998001999.024).
  Points({{0, 999.001}, {999, 999.002}});
  Draw();
  EXPECT_EQ(At(200), "Zero point Z (-998001999.000 / 0.000)");
  Points({{99999.001, 0}, {99999.002, 1}});
  Draw();
  EXPECT_EQ(At(140), "Equation: Y = 1000.000*X-99999001.00");
  EXPECT_EQ(At(200), "Zero point Z (99999.001 / 0.000)");
  // The intercept's sum shows -m with the equation's digits (-0.222 made the terms shown add up to 4.888,
  // not 4.889).
  Points({{-4, 4}, {5, 6}});
  Draw();
  EXPECT_EQ(At(110), "Intercept b = -m*x+y = -0.222222*(-4.000)+4.000 = 4.889");
  EXPECT_EQ(At(140), "Equation: Y = 0.222222*X+4.889");
}

}  // namespace
}  // namespace kv
