#include "demos/blocks/ellipse_demo.h"

#include <QCheckBox>
#include <cmath>

#include "demos/blocks/block_fixture.h"
#include "demos/ellipse_panel.h"

namespace kv {
namespace {

class EllipseDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    DemoNumber = kDemoEllipse;
    DemoPointCount = 4;
    Vertices(8, 6);
    InstallEllipseDemonstration();
    InstallForm280();
    Form280 = new TForm280();
  }
  void TearDown() override {
    delete Form280.data();
    RegisterDemonstration(kDemoEllipse, {});
    BlockTest::TearDown();
  }
  static void Vertices(double a, double b) {
    const double x[] = {-a, 0, a, 0}, y[] = {0, b, 0, -b};
    for (size_t k = 0; k < 4; ++k) {
      DemoPointX[k + 1] = x[k];
      DemoPointY[k + 1] = y[k];
    }
  }
  static void Boxes(bool points, bool coordinates, bool foci, bool axes, bool fill = false) {
    Form280->Chb_Punkte->setChecked(points);
    Form280->Chb_Koord->setChecked(coordinates);
    Form280->Chb_Brenn->setChecked(foci);
    Form280->Chb_Seiten->setChecked(axes);
    Form280->Chb_Fuellen->setChecked(fill);
  }
};

TEST(EllipseMeasuresTest, TableAgainstTheClosedForms) {
  struct Case {
    double a, b, e, eta, area, p, perimeter;
    bool onY;
  };
  const Case cases[] = {
      {8, 6, 5.2915, 0.66144, 150.796, 4.5, 44.2069, false},
      {5, 5, 0, 0, 78.5398, 5, 31.4159, false},
      {8, 0.1, 7.99937, 0.99992, 2.51327, 0.00125, 32.01317, false},
      {4, 6, 4.47214, 0.74536, 75.3982, 2.66667, 31.7309, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    const EllipseDemoValues v = EllipseMeasures(c.a, c.b);
    EXPECT_NEAR(v.e, c.e, 1e-4);
    EXPECT_NEAR(v.eta, c.eta, 1e-5);
    EXPECT_NEAR(v.area, c.area, 1e-3);
    EXPECT_NEAR(v.p, c.p, 1e-5);
    EXPECT_NEAR(v.perimeter, c.perimeter, 1e-4);
    EXPECT_EQ(v.fociOnY, c.onY);
    // e² = max² - min², whichever way the ellipse stands.
    EXPECT_NEAR(v.e * v.e, std::abs(c.a * c.a - c.b * c.b), 1e-9);
  }
  // The perimeter against a polygon of many corners.
  double polygon = 0;
  constexpr int kSteps = 200000;
  for (int k = 0; k < kSteps; ++k) {
    const double t0 = 2 * M_PI * k / kSteps, t1 = 2 * M_PI * (k + 1) / kSteps;
    polygon += std::hypot(8 * (std::cos(t1) - std::cos(t0)), 0.1 * (std::sin(t1) - std::sin(t0)));
  }
  EXPECT_NEAR(EllipseMeasures(8, 0.1).perimeter, polygon, 1e-4);
  const EllipseDemoValues flat = EllipseMeasures(0, 0);
  EXPECT_EQ(flat.eta, 0);
  EXPECT_EQ(flat.perimeter, 0);
}

// A flat ellipse's eta that three decimals round to 1.000 keeps its decimals up to the first that is not a 9
// (it read "0.999", digits it does not hold); values from 40-digit square roots of 1 - (b/a)².
TEST(EllipseMeasuresTest, EccentricityNearOneKeepsItsDigits) {
  DecimalComma = false;
  const struct {
    double a, b;
    const char* text;
  } cases[] = {
      {8, 0.1, "0.99992"},                    // 0.99992187194800374563
      {10, 0.05, "0.999987"},                 // 0.99998749992187402342
      {13.55, 0.05, "0.999993"},              // 0.99999319179066110036
      {10, 0.3, "0.9995"},                    // 0.99954989870441185494
      {10, 0.5, "0.999"},                     // 0.99874921777190894579: three decimals hold it
      {10, 1, "0.995"},                       // 0.99498743710661995473
      {8, 6, "0.661"},                        // 0.66143782776614764763
      {10, 0.000001, "0.999999999999995"},   // 0.999999999999995
      {10, 0, "1.000"},                       // the segment: eta is 1
      // Nearly round: eta below 0.1 keeps its significant digits (it read 0.001 and 0.000).
      {5, 4.999999, "0.000632456"},           // 0.000632455500410898
      {10, 9.99999999, "0.0000447214"},       // 0.0000447213595388155
      {10, 9.98, "0.0632139"},                // 0.0632139225171164
      {5, 5, "0.000"},                        // the circle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(EccentricityText(EllipseMeasures(c.a, c.b).eta), QString::fromLatin1(c.text));
  }
  DecimalComma = true;
  EXPECT_EQ(EccentricityText(EllipseMeasures(10, 0.05).eta), "0,999987");
  DecimalComma = false;
}

TEST_F(EllipseDemoTest, StartEllipseListsItsValues) {
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Half axis a = 8.000", "Half axis b = 6.000", "Lin. eccentricity e = 5.292",
                                  "Num. eccentricity eta = 0.661", "Area A = 150.796 SU",
                                  "Half parameter p = 4.500", "Perimeter p = 44.207", "Focus F1 (-5.292 / 0.000)",
                                  "Focus F2 (5.292 / 0.000)"}));
  EXPECT_EQ(Labels(), QStringList({"F1", "F2", "a", "b"}));
  EXPECT_TRUE(Ink(QPoint(DemoSx(-5.292), DemoSy(0)), clRed, 3)) << "focus marker";
  // The focus line from F1 to D passes its middle.
  EXPECT_TRUE(Ink(QPoint(DemoSx(-5.292 / 2), DemoSy(3))));
  EXPECT_TRUE(Ink(QPoint(DemoSx(4), DemoSy(0)), 128, 0)) << "the axis in dark red";
}

TEST_F(EllipseDemoTest, FlatAndRoundEllipses) {
  Vertices(8, 0.1);
  Draw();
  EXPECT_EQ(Line("Num. eccentricity"), "Num. eccentricity eta = 0.99992");  // 0.999921872 (it read 0.999)
  EXPECT_EQ(Line("Perimeter"), "Perimeter p = 32.013");
  Vertices(5, 5);
  Draw();
  EXPECT_EQ(Line("Lin."), "Lin. eccentricity e = 0.000");
  EXPECT_EQ(Line("Num."), "Num. eccentricity eta = 0.000");
  EXPECT_EQ(Line("Perimeter"), "Perimeter p = 31.416");
  EXPECT_EQ(Line("Focus F1"), "Focus F1 (0.000 / 0.000)");
  Vertices(5, 4.999999);
  Draw();
  EXPECT_EQ(Line("Num."), "Num. eccentricity eta = 0.000632456");  // 0.000632455500410898 (it read 0.001)
  EXPECT_EQ(Line("Lin."), "Lin. eccentricity e = 0.00316228");     // 0.00316227750205449
}

TEST_F(EllipseDemoTest, TallEllipseHasItsFociOnTheYAxis) {
  Vertices(4, 6);
  Draw();
  EXPECT_EQ(Line("Focus F1"), "Focus F1 (0.000 / -4.472)");
  EXPECT_EQ(Line("Focus F2"), "Focus F2 (0.000 / 4.472)");
  EXPECT_EQ(Line("Num."), "Num. eccentricity eta = 0.745");
  EXPECT_EQ(Line("Half parameter"), "Half parameter p = 2.667");
  EXPECT_EQ(Line("Perimeter"), "Perimeter p = 31.731");
  EXPECT_TRUE(Ink(QPoint(DemoSx(0), DemoSy(4.472)), clRed, 3));
  // Joined to B (4; 0): the middle of F2-B.
  EXPECT_TRUE(Ink(QPoint(DemoSx(2), DemoSy(2.236))));
}

TEST_F(EllipseDemoTest, VerticesArePulledBackOntoTheirHalfAxes) {
  const double x[] = {2, 1.5, -3, -2}, y[] = {1, -4, 2, 3};
  for (size_t k = 0; k < 4; ++k) {
    DemoPointX[k + 1] = x[k];
    DemoPointY[k + 1] = y[k];
  }
  Boxes(true, true, false, false);
  Draw();
  const double wantX[] = {0, 0, 0, 0}, wantY[] = {0, 0, 0, 0};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(DemoPointX[k + 1], wantX[k]) << k;
    EXPECT_EQ(DemoPointY[k + 1], wantY[k]) << k;
  }
  Vertices(8, 6);
  DemoPointY[1] = 2;   // A off the axis
  DemoPointX[2] = -1;  // D off the axis
  Draw();
  EXPECT_EQ(DemoPointY[1], 0);
  EXPECT_EQ(DemoPointX[2], 0);
  EXPECT_EQ(DemoPointPixels[1], QPoint(DemoSx(-8), DemoSy(0) - ScreenOffsetY + 5));
  EXPECT_EQ(DemoPointPixels[2], QPoint(DemoSx(0), DemoSy(6) - ScreenOffsetY + 5));
  EXPECT_EQ(Labels(), QStringList({"A (-8.000 / 0.000)", "D (0.000 / 6.000)", "B (8.000 / 0.000)",
                                   "C (0.000 / -6.000)", "M (0 / 0)"}));
  ASSERT_EQ(written_.size(), 14u);
  EXPECT_EQ(QPoint(written_[0].x, written_[0].y), QPoint(DemoSx(-8) - 3, DemoSy(0) + 8));
}

TEST_F(EllipseDemoTest, PointLabelsNeedThePointsBox) {
  struct Case {
    bool points, coordinates, foci;
    QStringList labels;
  };
  const Case cases[] = {
      {false, true, false, {}},
      {true, false, false, {"A", "D", "B", "C", "M"}},
      {false, false, true, {"F1", "F2"}},
  };
  for (const Case& c : cases) {
    Boxes(c.points, c.coordinates, c.foci, false);
    Draw();
    EXPECT_EQ(Labels(), c.labels);
  }
  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_GT(Colour(clBlack), 100) << "the ellipse stays";
}

TEST_F(EllipseDemoTest, FillAndBlackAxes) {
  Boxes(false, false, false, true, true);
  Draw();
  EXPECT_TRUE(Ink(QPoint(DemoSx(3), DemoSy(3)), clBlue, 0));
  EXPECT_TRUE(Ink(QPoint(DemoSx(4), DemoSy(0)), clBlack, 0));
  EXPECT_FALSE(Ink(QPoint(DemoSx(4), DemoSy(0)), 128, 0));
}

}  // namespace
}  // namespace kv
