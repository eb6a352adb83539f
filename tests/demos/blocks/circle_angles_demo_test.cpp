#include "demos/blocks/circle_angles_demo.h"

#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "demos/blocks/block_fixture.h"
#include "demos/circle_angles_panel.h"

namespace kv {
namespace {

class CircleAnglesDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    DemoNumber = kDemoAnglesInCircle;
    InstallCircleAnglesDemonstration();
    InstallForm287();
    Form287 = new TForm287();
  }
  void TearDown() override {
    delete Form287.data();
    RegisterDemonstration(kDemoAnglesInCircle, {});
    BlockTest::TearDown();
  }
  // Moves the bars one after the other, with a repaint after each, as the panel does.
  void Move(int a, int b, int c, int d) {
    // Each repaint lets the bars' ranges follow; a few rounds reach any ordered choice.
    for (int round = 0; round < 4; ++round) {
      for (auto [bar, value] : {std::pair{Form287->Scr_d, d}, {Form287->Scr_B, b}, {Form287->Scr_A, a},
                                {Form287->Scr_C, c}}) {
        bar->setValue(value);
        Draw();
      }
    }
    ASSERT_EQ(Form287->Scr_A->value(), a);
    ASSERT_EQ(Form287->Scr_B->value(), b);
    ASSERT_EQ(Form287->Scr_C->value(), c);
    ASSERT_EQ(Form287->Scr_d->value(), d);
  }
  static QPair<int, int> Range(QScrollBar* bar) { return {bar->minimum(), bar->maximum()}; }
};

TEST_F(CircleAnglesDemoTest, StartPositionsGiveTheAnglesAndNarrowTheBars) {
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Periphery angle ABD = 55.000 °", "Central angle AMD = 110.000 °",
                                  "Periphery angle ACD = 125.000 °", "Chord tangent angle at A = 55.000 °",
                                  "Base angle ADM / DAM = 35.000 °", "Radius r = 5.000"}));
  std::vector<int> rows;
  for (const auto& w : written_)
    if (w.x == 20) rows.push_back(w.y);
  EXPECT_EQ(rows, (std::vector<int>{20, 80, 50, 110, 140, 170}));
  EXPECT_EQ(Labels(), QStringList({"M", "A", "B", "C", "D"}));
  EXPECT_EQ(Range(Form287->Scr_B), qMakePair(0, 209));
  EXPECT_EQ(Range(Form287->Scr_A), qMakePair(61, 259));
  EXPECT_EQ(Range(Form287->Scr_C), qMakePair(211, 319));
  EXPECT_EQ(Range(Form287->Scr_d), qMakePair(261, 360));
  EXPECT_EQ(Form287->Label4->text(), "210°");
  EXPECT_EQ(Form287->Label5->text(), "60°");
  EXPECT_EQ(Form287->Label6->text(), "260°");
  EXPECT_EQ(Form287->Label7->text(), "320°");
  EXPECT_EQ(Form287->Label8->text(), "5.0");
  // The keys and the sectors.
  for (const TColor colour : {clGreen, clPurple, clRed, clBlue}) EXPECT_GT(Colour(colour), 60) << colour;
  EXPECT_TRUE(Ink(QPoint(10, 26), clGreen, 0));
}

TEST_F(CircleAnglesDemoTest, InscribedAnglesOverTheChordAddUpTo180) {
  struct Case {
    int a, b, c, d;
    double abd, acd, amd, tangent, base;
  };
  const Case cases[] = {
      {10, 0, 100, 300, 145, 35, 70, 145, 55},
      {150, 20, 250, 350, 100, 80, 160, 100, 10},
      {200, 100, 300, 340, 70, 110, 140, 70, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    Move(c.a, c.b, c.c, c.d);
    const CircleAngleValues& v = CircleAngles();
    EXPECT_NEAR(v.abd, c.abd, 1e-9);
    EXPECT_NEAR(v.acd, c.acd, 1e-9);
    EXPECT_NEAR(v.amd, c.amd, 1e-9);
    EXPECT_NEAR(v.tangent(), c.tangent, 1e-9);
    EXPECT_NEAR(v.base(), c.base, 1e-9);
    EXPECT_NEAR(v.abd + v.acd, 180, 1e-9);
    EXPECT_DOUBLE_EQ(v.tangent(), v.abd);
  }
}

// The angles from the rays' cross and dot products against the arcs they stand on (inscribed angles are half
// the arc, the centre angle the arc of at most 180°); B at 0° and D at 360° are one point, where ABD is its
// limit, half the arc AD (it read 90° from the sides' lengths).
TEST(CircleAnglesValuesTest, AnglesAgainstTheirArcs) {
  const struct {
    double a, b, c, d, abd, acd, amd;
  } cases[] = {
      {210, 0, 260, 360, 75, 105, 150},  {210, 0, 260, 359, 74.5, 105.5, 149}, {210, 1, 260, 360, 75, 105, 150},
      {60, 0, 270, 320, 130, 50, 100},   {1, 0, 2, 3, 1, 179, 2},                {209, 208, 210, 211, 1, 179, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
    for (const double r : {5.0, 20.0}) {
      ComputeCircleAngles(c.a, c.b, c.c, c.d, r);
      EXPECT_NEAR(CircleAngles().abd, c.abd, 1e-9);
      EXPECT_NEAR(CircleAngles().acd, c.acd, 1e-9);
      EXPECT_NEAR(CircleAngles().amd, c.amd, 1e-9);
    }
  }
}

TEST_F(CircleAnglesDemoTest, RedSectorRunsCounterclockwiseFromAToD) {
  Move(10, 0, 100, 300);
  // From 10° to 300°: the left of M is red, the ray at 330° (between D and A) is not.
  const double r = 1.5;
  EXPECT_TRUE(Ink(QPoint(DemoSx(-r), DemoSy(0)), clRed, 0));
  EXPECT_FALSE(Ink(QPoint(DemoSx(r * std::cos(-0.5)), DemoSy(r * std::sin(-0.5))), clRed, 1));
}

TEST_F(CircleAnglesDemoTest, ABarCannotPassItsNeighbourAfterOneRepaint) {
  Draw();
  Form287->Scr_B->setValue(250);
  EXPECT_EQ(Form287->Scr_B->value(), 209);
  Form287->Scr_C->setValue(100);
  EXPECT_EQ(Form287->Scr_C->value(), 211);
  Form287->Scr_d->setValue(215);
  EXPECT_EQ(Form287->Scr_d->value(), 261);
}

// The tangent at A stops at the box of the value texts: no ink between their rows.
TEST_F(CircleAnglesDemoTest, TheTangentLeavesTheValueTextsFree) {
  for (const int a : {210, 200, 190}) {
    Move(a, 60, 260, 320);
    int inked = 0;
    for (int row = 20; row < 170; row += 30)
      for (int y = row + 18; y <= row + 26; ++y)
        for (int x = 22; x < 250; ++x) inked += Ink(QPoint(x, y), 0, 0);
    EXPECT_EQ(inked, 0) << a;
  }
}

TEST_F(CircleAnglesDemoTest, TangentAtA180IsTheVerticalThroughA) {
  ShowGraphText = 0;  // the vertical alone, not stopped at the value texts
  Move(180, 60, 260, 320);
  // Beyond the circle (radius 5), only the tangent passes x = -5.
  for (const double y : {-8.0, -6.5, 6.5, 8.0}) EXPECT_TRUE(Ink(QPoint(DemoSx(-5), DemoSy(y)))) << y;
  EXPECT_FALSE(Ink(QPoint(DemoSx(-5.5), DemoSy(7)), 0, 2));
  EXPECT_NEAR(CircleAngles().tangent(), CircleAngles().abd, 1e-9);
}

TEST_F(CircleAnglesDemoTest, WithoutTextsTheFigureStaysAndTheKeysGo) {
  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Labels().size(), 5);
  EXPECT_FALSE(Ink(QPoint(10, 26), clGreen, 0));
  EXPECT_GT(Colour(clYellow), 50);
  EXPECT_GT(Colour(clRed), 60);
}

}  // namespace
}  // namespace kv
