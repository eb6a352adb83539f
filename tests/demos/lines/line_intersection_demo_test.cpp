#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "analysis/parabola_line_window.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "demos/blocks/block_fixture.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/line_intersection_panel.h"
#include "demos/lines/line_point_panel.h"

namespace kv {
namespace {

// Demonstrations 50 and 51 on the offscreen layer, with the real hidden parabola window calculating.
class LineCrossingTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterLineDemonstrations();
    CreateFormOnce(Form80);
  }
  void TearDown() override {
    delete Form253.data();
    delete Form298.data();
    delete Form80.data();
    for (int n : {kDemoLineIntersection, kDemoLinePoint}) RegisterDemonstration(n, {});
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
  TForm253* Crossing(QRadioButton* TForm253::*mode = nullptr) {
    DemoNumber = kDemoLineIntersection;
    Form253 = new TForm253();
    if (mode) (Form253->*mode)->setChecked(true);
    return Form253.data();
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 20 && w.y == y) return w.text;
    return {};
  }
  int BlueInk(int y) const { return Colour(clBlue, QRect(20, y, 250, 14)); }
};

TEST_F(LineCrossingTest, StartSlopesCrossAtTheEliminatedPoint) {
  Crossing();
  Points({{1, 1}, {2, -1}});
  Draw();
  EXPECT_EQ(DemoPointCount, 2);
  EXPECT_EQ(At(20), "f1(x) = 0.1*X+0.9");
  EXPECT_EQ(At(100), "f2(x) = -0.2*X-0.6");
  EXPECT_GT(BlueInk(100), 0);
  EXPECT_EQ(BlueInk(20), 0);
  // 0.1x + 0.9 = -0.2x - 0.6 gives x = -1.5 / 0.3 = -5 and y = 0.4.
  const double x = (-0.6 - 0.9) / (0.1 + 0.2), y = 0.1 * x + 0.9;
  EXPECT_TRUE(At(180).contains("-5") && At(180).contains("0.4")) << At(180).toStdString();
  EXPECT_EQ(At(200), "Intersection angle = 17.021 °");
  EXPECT_EQ(Form253->Label1->text(), "0.1");
  EXPECT_EQ(Form253->Label3->text(), "-0.2");
  // Zeros at -9 and -3 in green, the intersection point in red.
  EXPECT_TRUE(Ink(QPoint(DemoSx(-9), DemoSy(0)), clGreen, 2));
  EXPECT_TRUE(Ink(QPoint(DemoSx(-3), DemoSy(0)), clGreen, 2));
  EXPECT_TRUE(Ink(QPoint(DemoSx(x), DemoSy(y)), clRed, 2));
  EXPECT_TRUE(Labels().contains("IP"));
  EXPECT_EQ(Labels().count("Z"), 2);
}

TEST_F(LineCrossingTest, EquationsKeepTheInterceptsTheListsShow) {
  Crossing();
  // Slope -0.2 through (0.001 / 999): the intercept is 999.0002 and the zero 4995.001.
  Points({{0, 0}, {0.001, 999}});
  Draw();
  EXPECT_EQ(At(100), "f2(x) = -0.2*X+999.0002");
  EXPECT_EQ(At(120), "Zero: Z(4995.001 / 0)");
  Points({{0.001, 0.001}, {1, 1}});
  Draw();
  EXPECT_EQ(At(20), "f1(x) = 0.1*X+0.0009");
}

TEST_F(LineCrossingTest, EqualSlopesGiveTheDistanceAndNoAngle) {
  TForm253* panel = Crossing();
  panel->Scr_Parab_Streck2->setValue(10);
  Points({{0, 0}, {0, 1}});
  Draw();
  EXPECT_EQ(At(180), "Straight lines are parallel");
  EXPECT_EQ(At(200), "Distance between straight lines d = " + TableNumberText(1 / std::sqrt(1.01)));
  EXPECT_EQ(At(200), "Distance between straight lines d = 0.995");
  EXPECT_FALSE(Labels().contains("IP"));
  Points({{0, 0}, {3, 0.3}});
  Draw();
  EXPECT_EQ(At(200), "Distance between straight lines d = 0.000");
  // 0.001 apart at x = 0: d = 0.001 / √1.01 = 0.000995037 (fractions), no 0.001.
  Points({{0, 0}, {0, 0.001}});
  Draw();
  EXPECT_EQ(At(200), "Distance between straight lines d = 0.000995037");
}

TEST_F(LineCrossingTest, NearlyEqualSlopesStillMeet) {
  Crossing(&TForm253::Rb_ZweiPunkt_Steig);
  // 0.1·X+1 and 0.1006·X meet at (1666.6667 / 167.6667) under 0.0340351° (mpmath).
  Points({{0, 1}, {0, 0}, {5, 0.503}});
  Draw();
  EXPECT_EQ(DemoPointCount, 3);
  EXPECT_TRUE(At(180).contains("1666.66667") && At(180).contains("167.66667")) << At(180).toStdString();
  EXPECT_EQ(At(200), "Intersection angle = 0.0340351 °");
  // Slopes 0.1 and 0.1001001 (through (999 / 100)) meet at (9990 / 1000).
  Points({{0, 1}, {0, 0}, {999, 100}});
  Draw();
  EXPECT_TRUE(At(180).contains("9990") && At(180).contains("1000")) << At(180).toStdString();
  // Typed points whose slope is 0.1 but for the division's rounding are parallel to the slope 0.1.
  Points({{0, 1}, {0, 0}, {3, 0.3}});
  Draw();
  EXPECT_EQ(At(180), "Straight lines are parallel");
  for (const Written& w : written_) EXPECT_FALSE(w.text.startsWith("Intersection angle")) << w.y;
}

TEST_F(LineCrossingTest, TwoPointLinesWithSlopesEqualToThreeDecimalsMeet) {
  Crossing(&TForm253::Rb_Gerade_2P);
  // Slopes 1 and 1.0004 (through (0 / 1) and (10 / 11.004)) meet at (2500 / 2500).
  Points({{0, 0}, {1, 1}, {0, 1}, {10, 11.004}});
  Draw();
  bool met = false;
  for (const Written& w : written_) met = met || (w.text.contains("2500") && w.text.startsWith("Intersection point"));
  EXPECT_TRUE(met);
  for (const Written& w : written_) EXPECT_NE(w.text, "Straight lines are parallel");
}

// Slopes near 1E-8 from points a drag leaves between the thousandths or a zoomed view: the digits stay and
// only a truly level line reads as one (fractions: the zero of the line through (0 / 1) and (100000 / 1.001)
// is -1E8; 1E-8·X + 0.001 meets y = 0.001 at (0 / 0.001)).
TEST_F(LineCrossingTest, TwoPointLinesWithSlopesNear1E8) {
  Crossing(&TForm253::Rb_Gerade_2P);
  Points({{0, 1}, {100000, 1.001}, {0, 0}, {1, 1}});
  Draw();
  EXPECT_EQ(At(20), "f1(x) = 1E-8*X+1");
  EXPECT_TRUE(Texts().contains("Zero: Z(-100000000 / 0)")) << Texts().join('|').toStdString();
  // y 1.0001 and 1.0004 both read 1.000, but the line through them is not level.
  Points({{0, 1.0001}, {30000, 1.0004}, {0, 0}, {1, 1}});
  Draw();
  EXPECT_EQ(At(20), "f1(x) = 1E-8*X+1.0001");
  Points({{-100000, 0}, {100000, 0.002}, {-1, 0.001}, {1, 0.001}});
  Draw();
  EXPECT_EQ(At(100), "y = 0.001");
  EXPECT_TRUE(Texts().contains("Intersection point: IP(0 / 0.001)")) << Texts().join('|').toStdString();
  EXPECT_TRUE(Ink(QPoint(DemoSx(0), DemoSy(0.001)), clRed, 2));
  EXPECT_TRUE(Labels().contains("IP"));
}

TEST_F(LineCrossingTest, TwoPointLinesHorizontalAndVerticalMeetAtRightAngles) {
  Crossing(&TForm253::Rb_Gerade_2P);
  Points({{0, 2}, {4, 2}, {1, -1}, {1, 5}});
  Draw();
  EXPECT_EQ(DemoPointCount, 4);
  EXPECT_EQ(At(20), "y = 2.000");
  EXPECT_EQ(At(100), "x = 1.000");
  const QStringList texts = Texts();
  EXPECT_TRUE(texts.contains("Intersection point IP (1.000 / 2.000)")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("Intersection angle = 90.000 °"));
}

TEST_F(LineCrossingTest, PerpendicularObliqueLinesKeepTheirIntersectionPoint) {
  Crossing(&TForm253::Rb_Gerade_2P);
  Points({{0, 0}, {1, 1}, {0, 2}, {1, 1}});
  Draw();
  const QStringList texts = Texts();
  // y = x and y = 2 - x meet at (1; 1); the slopes 1 and -1 make m1·m2 + 1 exactly 0.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
    return t.startsWith("Intersection point: IP(1 / 1)");
  })) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("Intersection angle = 90.000 °"));
}

TEST_F(LineCrossingTest, TwoHorizontalLinesAreParallel) {
  Crossing(&TForm253::Rb_Gerade_2P);
  Points({{0, 2}, {4, 2}, {0, -1}, {3, -1}});
  Draw();
  const QStringList texts = Texts();
  EXPECT_TRUE(texts.contains("Straight lines are parallel"));
  EXPECT_TRUE(texts.contains("Distance between straight lines d = 3.000"));
}

TEST_F(LineCrossingTest, CoincidingPointsEndThePainterWithTheMessage) {
  Crossing(&TForm253::Rb_Gerade_2P);
  Points({{1, 1}, {1.0005, 1}, {-4, 4}, {-3, -3}});
  Draw();
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0].text, "No straight line defined through points P1 and P2");
  EXPECT_EQ(Colour(clBlack, QRect(0, 40, 600, 380)), 0);
  EXPECT_EQ(Colour(clBlue), 0);
}

class LinePointTest : public LineCrossingTest {
 protected:
  TForm298* Panel() {
    DemoNumber = kDemoLinePoint;
    Form298 = new TForm298();
    return Form298.data();
  }
};

TEST_F(LinePointTest, TwoPointLineAndFreePoint) {
  Panel();
  Points({{0, 2}, {4, 4}, {4, -1}});
  Draw();
  EXPECT_EQ(DemoPointCount, 3);
  // The distance by projecting Q - P1 onto the unit normal (0.5, -1) / |(0.5, -1)|.
  const double d = std::fabs((4 - 0) * 0.5 + (-1 - 2) * -1) / std::hypot(0.5, 1);
  EXPECT_EQ(At(20), "Distance point - straight line d = " + TableNumberText(d));
  EXPECT_EQ(At(20), "Distance point - straight line d = 4.472");
  EXPECT_EQ(At(40), "Inclination angle alpha = " + TableNumberText(std::atan2(2, 4) * 180 / M_PI) + " °");
  EXPECT_EQ(At(60), "f(x) = 0.5*X+2");
  EXPECT_EQ(At(80), "Standard equation:");
  EXPECT_EQ(At(100), "0.500*X-1.000*Y+2.000 = 0");
  EXPECT_EQ(At(140), "Distance of straight line from origin d = 1.789");
  EXPECT_EQ(At(160), "Zero point Z (-4.000 / 0.000)");
  // The dashed perpendicular reaches the foot (2; 3) and Q is marked red.
  EXPECT_TRUE(Ink(QPoint(DemoSx(3), DemoSy(1)), clBlack, 2));
  EXPECT_TRUE(Ink(QPoint(DemoSx(4), DemoSy(-1)), clRed, 2));
}

TEST_F(LinePointTest, HorizontalVerticalAndThroughTheFreePoint) {
  Panel();
  Points({{0, 3}, {5, 3}, {1, 1}});
  Draw();
  EXPECT_EQ(At(60), "y = 3.000");
  EXPECT_EQ(At(100), "-1.000*Y+3.000 = 0");
  EXPECT_EQ(At(40), "Inclination angle alpha = 0.000 °");
  EXPECT_EQ(At(160), "");
  Points({{1, 0}, {1, 5}, {2, 2}});
  Draw();
  EXPECT_EQ(At(60), "x = 1.000");
  EXPECT_EQ(At(40), "Inclination angle alpha = 90.000 °");
  EXPECT_EQ(At(20), "Distance point - straight line d = 1.000");
  EXPECT_EQ(At(140), "Distance of straight line from origin d = 1.000");
  EXPECT_EQ(At(80), "");
  EXPECT_EQ(At(100), "");
  Points({{0, 2}, {4, 4}, {2, 3}});
  Draw();
  EXPECT_EQ(At(20), "Distance point - straight line d = 0.000");
  // An upright line is measured across, not along its stand-in slope 10000 (which gave 0.990 and 0.995).
  const struct {
    QPointF p1, p2, q;
    const char* distance;
  } upright[] = {{{0, 0}, {0, 1}, {1, 100}, "1.000"}, {{1, 0}, {1, 5}, {2, 50}, "1.000"},
                 {{-3, 2}, {-3, 7}, {-5.5, -40}, "2.500"}};
  for (const auto& u : upright) {
    Points({u.p1, u.p2, u.q});
    Draw();
    EXPECT_EQ(At(20), QStringLiteral("Distance point - straight line d = ") + u.distance);
  }
  // Q 1.23E-5 above the line through (0 / 0) and (1 / 0.001): d = 1.23E-5 / √1.000001 = 1.229999385E-5
  // (fractions), no 0.000.
  Points({{0, 0}, {1, 0.001}, {0.5, 0.0005123}});
  Draw();
  EXPECT_EQ(At(20), "Distance point - straight line d = 0.0000123");
}

TEST_F(LinePointTest, NearlyHorizontalAndSteepLinesKeepTheirTerms) {
  Panel();
  // Through (0 / 0) and (999 / 0.5): slope 0.000500501, inclination 0.0286766° (mpmath), not y = 0.
  Points({{0, 0}, {999, 0.5}, {0, 1}});
  Draw();
  EXPECT_EQ(At(40), "Inclination angle alpha = 0.0286766 °");
  EXPECT_EQ(At(60), "f(x) = 0.000500501*X");
  EXPECT_EQ(At(100), "0.000500501*X-1.000*Y+0.000 = 0");
  EXPECT_EQ(At(20), "Distance point - straight line d = 1.000");
  // Points 0.001 apart in x: slope 5000 at 89.98854°, not the vertical x = 1.
  Points({{1, 0}, {1.001, 5}, {2, 2}});
  Draw();
  EXPECT_EQ(At(40), "Inclination angle alpha = 89.989 °");
  EXPECT_EQ(At(60), "f(x) = 5000*X-5000");
  // 4998 / √25000001 = 0.99959998 with its fourth digit.
  EXPECT_EQ(At(20), "Distance point - straight line d = 0.9996");
  EXPECT_EQ(At(140), "Distance of straight line from origin d = 1.000");
}

TEST_F(LinePointTest, SlopeModeAndCoincidingPoints) {
  TForm298* panel = Panel();
  panel->Rb_Geraden->setChecked(true);
  panel->Scr_Parab_Streck->setValue(50);
  Points({{0, 2}, {0, 5}});
  Draw();
  EXPECT_EQ(DemoPointCount, 2);
  EXPECT_EQ(At(40), "");
  EXPECT_EQ(At(60), "f(x) = 0.5*X+2");
  EXPECT_EQ(At(140), "Distance of straight line from origin d = " + TableNumberText(2 / std::sqrt(1.25)));
  EXPECT_EQ(panel->Label1->text(), "0.5");
  panel->Rb_Gerade_2P->setChecked(true);
  Points({{1, 1}, {1, 1}, {2, 2}});
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Point P1 (1.000 / 1.000)", "Point P2 (1.000 / 1.000)",
                                  "No straight line defined"}));
}

}  // namespace
}  // namespace kv
