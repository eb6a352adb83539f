/*
 * Checks the measures of regular polygons and the figure drawn from them. PolygonMeasures is
 * compared directly with a table; the other tests set the panel Form279 and the shared point 1,
 * which is the polygon's centre, then call Draw and read back the recorded texts and the pixels.
 * Changing a box or a coordinate is not enough by itself: each test calls Draw before it looks at
 * the result.
 */
#include "demos/blocks/polygon_demo.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "demos/blocks/block_fixture.h"
#include "demos/polygon_panel.h"

namespace kv {
namespace {

class PolygonDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    DemoNumber = kDemoPolygons;
    DemoPointCount = 1;
    DemoPointX[1] = DemoPointY[1] = 0;
    InstallPolygonDemonstration();
    InstallForm279();
    Form279 = new TForm279();
  }
  void TearDown() override {
    // The panel goes before the base fixture is torn down, and the empty registration then
    // replaces the demonstration so that it does not outlast the test.
    delete Form279.data();
    RegisterDemonstration(kDemoPolygons, {});
    BlockTest::TearDown();
  }
};

TEST(PolygonMeasuresTest, TableAgainstTheClosedForms) {
  // For an internal polygon r is the circumradius, otherwise the inradius. The field error is the
  // percentage of the polygon's area outside its incircle: for the pentagon (90.818 - 78.540) /
  // 90.818 = 13.519 %. It depends on n alone, so the square with r as circumradius still gives 1 -
  // pi / 4 = 21.460 %.
  struct Case {
    int n;
    double r;
    bool internal;
    double ri, rc, s, angle, area, perimeter;
    long long sum, diagonals;
    double error;
  };
  const Case cases[] = {
      {5, 5, false, 5, 6.180, 7.265, 108, 90.818, 36.327, 540, 5, 13.519},
      {4, 5, true, 3.536, 5, 7.071, 90, 50, 28.284, 360, 2, 21.460},
      {3, 2, true, 1, 2, 3.464, 60, 5.196, 10.392, 180, 0, 39.540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const PolygonValues v = PolygonMeasures(c.n, c.r, c.internal);
    // The table has three decimals, so half a unit of the last one is the tolerance.
    EXPECT_NEAR(v.inradius, c.ri, 5e-4);
    EXPECT_NEAR(v.circumradius, c.rc, 5e-4);
    EXPECT_NEAR(v.side, c.s, 5e-4);
    EXPECT_NEAR(v.interiorAngle, c.angle, 5e-4);
    EXPECT_NEAR(v.area, c.area, 5e-4);
    EXPECT_NEAR(v.perimeter, c.perimeter, 5e-4);
    EXPECT_EQ(v.angleSum, c.sum);
    EXPECT_EQ(v.diagonals, c.diagonals);
    EXPECT_NEAR(v.error, c.error, 5e-4);
    // The area of a regular polygon is also half its perimeter times its inradius.
    EXPECT_NEAR(v.area, v.perimeter * v.inradius / 2, 1e-9);
  }
  const PolygonValues many = PolygonMeasures(200, 5, false);
  // n (n - 3) / 2 = 200 * 197 / 2. With so many edges the polygon nearly fills its circle, and the
  // error shrinks to about 0.008 %.
  EXPECT_EQ(many.diagonals, 19700);
  EXPECT_NEAR(many.error, 0.008, 5e-4);
}

TEST_F(PolygonDemoTest, StartFigureListsTheMeasuresOfThePentagon) {
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Count of edges n = 5", "Inradius r = 5.000", "Circumradius R = 6.180",
                                  "Side s = 7.265", "Interior angle phi = 108.000 °", "Area A = 90.818 SU",
                                  "Sum of angles = 540 °", "Number of diagonals = 5", "Perimeter p = 36.327",
                                  "Centre point C (0.000 / 0.000)", "Area of circle Ac = 78.540 SU",
                                  "Error = 13.519 %"}));
  // Takes every recorded text, not just the value column, so a stray label in the figure would
  // break the match too. The rows are 20 pixels apart, with a gap between 200 and 260.
  std::vector<int> rows;
  for (const auto& w : written_) rows.push_back(w.y);
  EXPECT_EQ(rows, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 260, 280}));
  EXPECT_EQ(Form279->Label1->text(), "5");
  EXPECT_EQ(Form279->Label3->text(), "5.0");
  // The incircle of radius 5 (100 pixels) about the centre, with radii to the corners.
  EXPECT_TRUE(Ink(QPoint(300 + 100, 205)));
  // The top corner is 6.180 units, about 124 pixels, above the centre; 62 pixels is halfway there.
  EXPECT_TRUE(Ink(QPoint(300, 205 - 62)));  // on the radius to the top corner
}

TEST_F(PolygonDemoTest, ThePolygonStandsAboutItsPointC) {
  DemoPointX[1] = 3;
  DemoPointY[1] = 4;
  Form279->Chb_Fuellen->setChecked(true);
  // Without circles and radii the colour found below comes from the fill.
  Form279->Chb_Kreise->setChecked(false);
  Draw();
  const QPoint grip(DemoSx(3), DemoSy(4));
  EXPECT_TRUE(Ink(grip, 16711680, 0)) << "the fill covers the grip";
  // The mirrored point is 8 units or 160 pixels below the centre, beyond the circumradius of about
  // 124 pixels, so a correctly placed pentagon cannot reach it.
  EXPECT_FALSE(Ink(QPoint(DemoSx(3), DemoSy(-4)), 16711680, 3)) << "not mirrored to (3; -4)";
  EXPECT_EQ(Line("Centre point"), "Centre point C (3.000 / 4.000)");
  const int left = grip.x() - 100, right = grip.x() + 100;  // the inradius: the pentagon's width is wider
  // Both strips lie inside the incircle at the centre's height. A pentagon standing well to one
  // side would leave one of them empty.
  EXPECT_GT(Colour(16711680, QRect(left, grip.y() - 5, 20, 10)), 0);
  EXPECT_GT(Colour(16711680, QRect(right - 20, grip.y() - 5, 20, 10)), 0);
}

TEST_F(PolygonDemoTest, InternalPolygonWithCirclesDrawsTheCircumcircleAndTheRadii) {
  Form279->RadioButton2->setChecked(true);
  Form279->Scr_Ecken->setValue(4);
  Draw();
  // 5 / sqrt(2) = 3.536 units, or about 71 pixels, which is also how far the flat bottom edge lies
  // below the centre.
  EXPECT_EQ(Line("Inradius"), "Inradius r = 3.536");
  EXPECT_EQ(Line("Error"), "Error = 21.460 %");
  EXPECT_TRUE(Ink(QPoint(300, 205 + 100))) << "the circumcircle of radius 5 below the centre";
  EXPECT_TRUE(Ink(QPoint(300, 205 + 71))) << "the bottom edge at the inradius 3.536";
  // The corner is about 71 pixels right of and above the centre, so 35 is halfway along the
  // radius.
  EXPECT_TRUE(Ink(QPoint(300 + 35, 205 - 35))) << "the radius to the upper right corner";
  Form279->Chb_Kreise->setChecked(false);
  Draw();
  EXPECT_FALSE(Ink(QPoint(300 + 35, 205 - 35), 0, 0));
  EXPECT_FALSE(Ink(QPoint(300, 205 + 100), 0, 0));
}

TEST_F(PolygonDemoTest, CentreLabelFollowsTheBoxesAndTheTextSwitchOnlyTheValues) {
  // The value rows depend on text alone and the label on centre alone; coordinates only lengthens
  // a label that is already shown, as the last row proves.
  struct Case {
    bool text, centre, coordinates;
    int values;
    QStringList labels;
  };
  const Case cases[] = {
      {true, false, false, 12, {}},
      {true, true, false, 12, {"C"}},
      {false, true, true, 0, {"C (0.000 / 0.000)"}},
      {true, false, true, 12, {}},
  };
  for (const Case& c : cases) {
    ShowGraphText = c.text;
    Form279->Chb_Punkte->setChecked(c.centre);
    Form279->Chb_Koord->setChecked(c.coordinates);
    Draw();
    EXPECT_EQ(Texts().size(), c.values);
    EXPECT_EQ(Labels(), c.labels);
  }
  Form279->Chb_Punkte->setChecked(true);
  Form279->Chb_Koord->setChecked(false);
  Draw();
  ASSERT_FALSE(written_.empty());
  // The label is written before the value rows, so it is the first entry, 15 pixels right of and 5
  // above the centre.
  EXPECT_EQ(QPoint(written_[0].x, written_[0].y), QPoint(DemoSx(0) + 15, DemoSy(0) - 5));
}

}  // namespace
}  // namespace kv
