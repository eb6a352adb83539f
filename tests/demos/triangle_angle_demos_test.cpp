#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointF>
#include <QRadioButton>
#include <QStringList>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/types.h"
#include "demos/angles_parallels_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/interior_angles_demo.h"
#include "demos/interior_angles_panel.h"
#include "demos/parallels_demo.h"
#include "demos/soddy_circles_panel.h"
#include "demos/soddy_demo.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;

// A 600 x 420 layer showing x in -15..15 (a view 30 wide) at 0.05 units a pixel.
class TriangleAngleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    OriginX = 300;
    OriginY = 300;
    ScreenOffsetY = 5;
    ViewXL = -15;
    ViewXR = 15;
    ObjectLayer = QImage(600, 420, QImage::Format_RGB32);
    ShowGraphText = 1;
    InstallSoddyDemonstration();
    InstallInteriorAnglesDemonstration();
    InstallParallelsDemonstration();
    InstallForm261();
    InstallForm262();
    InstallForm263();
    DemoTextObserver() = [this](int, int, const QString& text) { written_ << text; };
  }
  void TearDown() override {
    DemoTextObserver() = {};
    delete Form261.data();
    delete Form262.data();
    delete Form263.data();
    for (const int n : {kDemoSoddyCircles, kDemoInteriorAngles, kDemoAnglesAndParallels}) RegisterDemonstration(n, {});
    ResetSharedState();
  }
  void Draw(int number) {
    DemoNumber = quint8(number);
    written_.clear();
    ObjectLayer.fill(Qt::white);
    DrawDemonstration(nullptr);
  }
  static void Place(int i, double x, double y) {
    DemoPointX[i] = x;
    DemoPointY[i] = y;
  }
  bool Has(const QString& text) const { return written_.contains(text); }
  int Colour(TColor colour) const { return ColourCount(ObjectLayer, ObjectLayer.rect(), colour); }
  QStringList written_;
};

TEST_F(TriangleAngleTest, SoddyCirclesTouchInPairs) {
  Form261 = new TForm261();
  DemoPointCount = 3;
  Place(1, 0.5, 0);
  Place(2, -3.5, 1);
  Place(3, 4, 4);
  Draw(kDemoSoddyCircles);
  for (const char* line : {"Radius Circle 1 r1 = 0.680216", "Radius Circle 2 r2 = 3.443", "Radius Circle 3 r3 = 4.635",
                           "Line segm. P1-P2 = 4.123", "Line segm. P1-P3 = 5.315", "Line segm. P2-P3 = 8.078",
                           "Angle P3-P1-P2 = 117.150°", "Angle P1-P2-P3 = 35.838°", "Angle P1-P3-P2 = 27.013°",
                           "Area triangle = 9.750 SU"})
    EXPECT_TRUE(Has(line)) << line;
  // The shoelace area of the three points.
  EXPECT_DOUBLE_EQ(std::abs(0.5 * (1 - 4) + -3.5 * (4 - 0) + 4 * (0 - 1)) / 2, 9.75);
  const SoddyRadii radii = SoddyCircleRadii(std::hypot(4, 1), std::hypot(3.5, 4), std::hypot(7.5, 3));
  EXPECT_NEAR(radii.r1 + radii.r2, std::hypot(4, 1), 1e-12);
  EXPECT_NEAR(radii.r2 + radii.r3, std::hypot(7.5, 3), 1e-12);
  EXPECT_TRUE(Has("P1"));
  const int filledBlue = Colour(clBlue);
  EXPECT_NEAR(filledBlue, M_PI * 4.635 * 4.635 * 400, M_PI * 4.635 * 4.635 * 400 * 0.08);
  Form261->Chb_Fuellen->setChecked(false);
  Draw(kDemoSoddyCircles);
  EXPECT_LT(Colour(clBlue), filledBlue / 20);  // outlines in the black pen: only the text keys could be blue
  EXPECT_EQ(Colour(clYellow), 0);
}

// A needle triangle: the small circle at P3 keeps its radius and area (they read 0.000); 40-digit values.
TEST_F(TriangleAngleTest, SoddyNeedleTriangleKeepsItsSmallCircle) {
  DemoPointCount = 3;
  Place(1, 0, 0);
  Place(2, 100, 0);
  Place(3, 50, 0.01);
  Draw(kDemoSoddyCircles);
  for (const char* line : {"Radius Circle 3 r3 = 1E-6",          // 9.99999990000000242E-7
                           "Area circle 3 = 3.14159E-12 SU",     // 3.14159259075794E-12
                           "Angle P3-P1-P2 = 0.0114592°",        // 0.01145915574983
                           "Angle P1-P3-P2 = 179.977°", "Area triangle = 0.500 SU"})
    EXPECT_TRUE(Has(line)) << line << "\n" << written_.join(u'|').toStdString();
}

// A corner close to the opposite side: its radius (d13 + d23 - d12) / 2 is a difference of lengths that
// cancel to their rounding (P3 (50 / 0.0001) gave 1.00002E-10, P3 (5 / 0.000001) 7.10543E-15). mpmath,
// 50 digits.
TEST(SoddyRadiiTest, ACornerCloseToTheOppositeSideKeepsItsRadius) {
  const struct {
    QPointF p1, p2, p3;
    double r1, r2, r3;
  } cases[] = {
      {{0, 0}, {100, 0}, {50, 0.0001}, 50, 50, 9.99999999999e-11},
      {{0, 0}, {10, 0}, {5, 0.000001}, 5, 5, 9.9999999999999e-14},
      {{0, 0}, {1, 0}, {0.5, 0.00001}, 0.5, 0.5, 9.999999999e-11},
      {{0, 0}, {1000, 0}, {999.999999, 0.000001}, 999.999998792893, 1.20710678093655e-6, 2.07106781436548e-7},
      {{100000, 100000}, {100010, 100000}, {100005, 100000.001}, 5, 5, 9.9999999e-8},
      {{0, 0}, {0.3, 0}, {0.1, 0}, 0.1, 0.2, 0},  // on one line: 0.1 + 0.2 - 0.3 is no radius
      {{0.5, 0}, {-3.5, 1}, {4, 4}, 0.680215660641615, 3.44288996497605, 4.63485724572571},
      {{1, 1}, {1, 1}, {4, 5}, 0, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p3.x() << " " << c.p3.y());
    const SoddyRadii radii = SoddyCircleRadiiOf(c.p1, c.p2, c.p3);
    // The typed 999.999999 and 100000.001 are stored to 16 digits: their differences keep 8 to 9.
    EXPECT_NEAR(radii.r1, c.r1, c.r1 * 1e-7);
    EXPECT_NEAR(radii.r2, c.r2, c.r2 * 1e-7);
    EXPECT_NEAR(radii.r3, c.r3, c.r3 * 1e-7);
  }
}

// As wide as the point dialog takes (three digits and three decimals): P3 0.001 above the side P1 P2 of
// 999.999 (r3 read 9.99989E-10). mpmath, 50 digits.
TEST_F(TriangleAngleTest, SoddyCornerCloseToTheOppositeSide) {
  DemoPointCount = 3;
  Place(1, 0, 0);
  Place(2, 999.999, 0);
  Place(3, 499.999, 0.001);
  Draw(kDemoSoddyCircles);
  for (const char* line : {"Radius Circle 3 r3 = 1E-9",             // 1.000001E-9
                           "Area circle 3 = 3.1416E-18 SU",          // 3.14159893678E-18
                           "Angle P3-P1-P2 = 0.000114592°",          // 0.00011459178821
                           "Angle P1-P2-P3 = 0.000114592°",          // 0.000114591559026
                           "Angle P1-P3-P2 = 180.000°",              // 179.999770816653
                           "Area triangle = 0.500 SU"})              // 0.4999995
    EXPECT_TRUE(Has(line)) << line << "\n" << written_.join(u'|').toStdString();
}

TEST_F(TriangleAngleTest, SoddyDegenerateTriangles) {
  DemoPointCount = 3;
  Place(1, 0, 0);
  Place(2, 2, 0);
  Place(3, 5, 0);
  Draw(kDemoSoddyCircles);
  EXPECT_TRUE(Has("Radius Circle 2 r2 = 0.000"));
  EXPECT_TRUE(Has("Area triangle = 0.000 SU"));
  // P1 = P2 after an earlier triangle: no angle is left over from it.
  Place(1, 0.5, 0);
  Place(2, -3.5, 1);
  Place(3, 4, 4);
  Draw(kDemoSoddyCircles);
  Place(2, 0.5, 0);
  Draw(kDemoSoddyCircles);
  for (const char* line : {"Angle P3-P1-P2 = 0.000°", "Angle P1-P2-P3 = 0.000°", "Angle P1-P3-P2 = 0.000°",
                           "Area triangle = 0.000 SU", "Radius Circle 1 r1 = 0.000"})
    EXPECT_TRUE(Has(line)) << line;
}

TEST_F(TriangleAngleTest, InteriorAnglesAddUpToAStraightAngle) {
  Form262 = new TForm262();  // R 6
  Place(1, 0, 8);
  Draw(kDemoInteriorAngles);
  for (const char* line : {"Angle alpha = 53.130°", "Angle beta = 53.130°", "Angle gamma = 73.740°",
                           "Line segm. BC = a = 10.000", "Line segm. AC = b = 10.000", "Area ABC = 48.000 SU",
                           "  53.130° + 73.740° + 53.130°", " = 180°"})
    EXPECT_TRUE(Has(line)) << line;
  const DemoAngleValues& angles = DemoAngles();
  EXPECT_NEAR(angles.alpha + angles.beta + angles.gamma, 180, 0.002);
  EXPECT_GT(Colour(clYellow), 200);
  EXPECT_EQ(DemoPointPixels[1].y(), DemoSy(8));
}

// The rounded angles add up to the 180° the sum line states: where the three nearest thousandths miss it,
// the angle farthest from its nearest takes its other neighbour. Angles (alpha, beta, gamma) from 40-digit
// arc tangents of C above the base -8 … 8.
TEST(InteriorAngleSumTest, RoundedAnglesAddUpTo180) {
  const struct {
    std::vector<double> angles, shown;
  } cases[] = {
      // C (-7.9 / 1.7): the nearest thousandths add up to 180.001.
      {{86.6335393365702, 6.10277965365578, 87.263681009774}, {86.633, 6.103, 87.264}},
      // C (-7.6 / 0.1) and C (-7.6 / 1.7): they add up to 179.999.
      {{14.0362434679265, 0.367275607338094, 165.596480924735}, {14.036, 0.367, 165.597}},
      {{76.7594800848128, 6.21922968879116, 97.021290226396}, {76.760, 6.219, 97.021}},
      // C (1 / 3) and C (0 / 8): the nearest thousandths already add up.
      {{18.434948822922, 23.1985905136482, 138.36646066343}, {18.435, 23.199, 138.366}},
      {{45, 45, 90}, {45, 45, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angles[0]);
    const std::vector<double> shown = ThousandthsKeepingTheirSum(c.angles);
    double units = 0;
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(shown[k], c.shown[k], 1e-9) << k;
      EXPECT_LE(std::fabs(shown[k] - c.angles[k]), 0.00067) << k;
      units += std::nearbyint(shown[k] * 1000);
    }
    EXPECT_EQ(units, 180000);
  }
  // Four angles of a quadrilateral (A (0 / 0), B (3 / 0), C (2 / 3), D (-3 / 7)) whose nearest thousandths
  // add up to 360.001, and four values whose nearest thousandths miss their sum 0.0016 by two units.
  const std::vector<double> quadrilateral =
      ThousandthsKeepingTheirSum({113.198590513648, 71.565051177078, 147.094757077012, 28.1416012322617});
  const std::vector<double> wantQuadrilateral = {113.198, 71.565, 147.095, 28.142};
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(quadrilateral[k], wantQuadrilateral[k], 1e-9) << k;
  const std::vector<double> small = ThousandthsKeepingTheirSum({0.0004, 0.0004, 0.0004, 0.0004});
  EXPECT_NEAR(small[0] + small[1] + small[2] + small[3], 0.002, 1e-12);
  for (const double v : small) EXPECT_TRUE(v == 0 || std::fabs(v - 0.001) < 1e-12) << v;
  // A value that is no number leaves them all as they are.
  const std::vector<double> broken = ThousandthsKeepingTheirSum({1.0004, NAN, 2});
  EXPECT_EQ(broken[0], 1.0004);
}

TEST_F(TriangleAngleTest, InteriorAnglesRowsAndSumAgree) {
  Form262 = new TForm262();
  Form262->Scr_Radius->setValue(80);  // R 8
  Place(1, -7.9, 1.7);
  Draw(kDemoInteriorAngles);
  // 86.63354° + 87.26368° + 6.10278°: to the nearest thousandths the terms had read 180.001 together.
  for (const char* line : {"Angle alpha = 86.633°", "Angle beta = 6.103°", "Angle gamma = 87.264°",
                           "  86.633° + 87.264° + 6.103°", " = 180°"})
    EXPECT_TRUE(Has(line)) << line;
}

// C far out beside the base (R 6, C (999.999 / 0.75)): the angle at C of 0.000515681° keeps four significant
// digits, the others as many decimals, and the rows still add up to 180° (mpmath: 0.0427155759°,
// 179.9567687427°).
TEST_F(TriangleAngleTest, InteriorAnglesFarOutKeepTheSmallAngle) {
  Form262 = new TForm262();
  Place(1, 999.999, 0.75);
  Draw(kDemoInteriorAngles);
  for (const char* line : {"Angle alpha = 0.0427156°", "Angle beta = 179.9567687°", "Angle gamma = 0.0005157°",
                           "  0.0427156° + 0.0005157° + 179.9567687°", " = 180°"})
    EXPECT_TRUE(Has(line)) << line << " in " << written_.join('|').toStdString();
}

// C 100000 units out: the angle at C of 6.9E-8° comes from the coordinates, not from the law of cosines of
// sides that agree to their rounding (it read 1.2 % off). mpmath, 40 digits.
TEST_F(TriangleAngleTest, InteriorAnglesFarFarOutKeepTheirDigits) {
  Form262 = new TForm262();  // R 6
  const struct {
    double x0, y0;
    const char *alpha, *beta, *gamma;
  } cases[] = {
      // 0.000572923419707°, 179.999427007825°, 6.87549356563E-8°
      {100000, 1, "Angle alpha = 0.00057292342°", "Angle beta = 179.99942700783°", "Angle gamma = 0.00000006875°"},
      // 0.000859385138117°, 179.999140511729°, 1.03132405534E-7°
      {99999.999, 1.5, "Angle alpha = 0.0008593852°", "Angle beta = 179.9991405117°", "Angle gamma = 0.0000001031°"},
      // 89.9962757743°, 89.99684873213°, 0.00687549353315°
      {0.5, 100000, "Angle alpha = 89.996276°", "Angle beta = 89.996849°", "Angle gamma = 0.006875°"},
  };
  for (const auto& c : cases) {
    Place(1, c.x0, c.y0);
    Draw(kDemoInteriorAngles);
    for (const char* line : {c.alpha, c.beta, c.gamma})
      EXPECT_TRUE(Has(line)) << line << " in " << written_.join('|').toStdString();
  }
}

TEST_F(TriangleAngleTest, InteriorAnglesKeepCAboveTheBase) {
  Form262 = new TForm262();
  ViewXL = -10;
  ViewXR = 10;  // a view 20 wide
  Place(1, 1, -3);
  Draw(kDemoInteriorAngles);
  EXPECT_DOUBLE_EQ(DemoPointY[1], 0.5);
  EXPECT_TRUE(Has("Point C (1.000 / 0.500)"));
  // C straight above A: the extension of AC goes straight up from C.
  Place(1, -6, 5);
  Draw(kDemoInteriorAngles);
  const QRect above(DemoSx(-6), DemoSy(8.8), 1, DemoSy(5.2) - DemoSy(8.8));
  EXPECT_GE(ColourCount(ObjectLayer, above, clBlack), above.height() - 2);
  const QPointF up = SideDirection({-6, 0}, {-6, 5});
  EXPECT_NEAR(up.y(), 1, 1e-8);
  EXPECT_GT(SideDirection({6, 0}, {2, 5}).y(), 0);  // a falling side still points away from the base
}

TEST_F(TriangleAngleTest, ParallelsShowTheChosenAngles) {
  Form263 = new TForm263();
  Place(1, 0, 3);
  Form263->RadioButton1->setChecked(true);
  Draw(kDemoAnglesAndParallels);
  EXPECT_DOUBLE_EQ(DemoPointY[1], 8);  // held at R
  for (const char* line : {"Angle       53.130°", "Angle       126.870°", "Area ABC = 48.000 SU",
                           "Point C (0.000 / 8.000)"})
    EXPECT_TRUE(Has(line)) << line;
  EXPECT_NEAR(DemoAngles().alpha, 53.130, 5e-4);
  EXPECT_GT(Colour(clRed), 500);
  EXPECT_GT(Colour(clBlue), 500);
  EXPECT_EQ(Colour(clFuchsia), 0);
  Form263->RadioButton2->setChecked(true);
  Draw(kDemoAnglesAndParallels);
  EXPECT_GT(Colour(clYellow), 500);
  EXPECT_GT(Colour(clFuchsia), 500);
  EXPECT_EQ(Colour(clBlue), 0);
}

// C far out (999.999 / 8): the angle of 0.4556233° at the transversal AC keeps four significant digits and its
// supplement the same decimals (mpmath: 179.5443767°).
TEST_F(TriangleAngleTest, ParallelsFarOutKeepTheSmallAngle) {
  Form263 = new TForm263();
  Place(1, 999.999, 8);
  Form263->RadioButton1->setChecked(true);
  Draw(kDemoAnglesAndParallels);
  for (const char* line : {"Angle       0.4556°", "Angle       179.5444°"})
    EXPECT_TRUE(Has(line)) << line << " in " << written_.join('|').toStdString();
}

TEST_F(TriangleAngleTest, ParallelsWithCAboveA) {
  Form263 = new TForm263();
  Form263->RadioButton3->setChecked(true);
  Place(1, -6, 8);
  Draw(kDemoAnglesAndParallels);
  EXPECT_TRUE(Has("Angle       90.000°"));
  EXPECT_GT(Colour(clRed), 500);
  EXPECT_GT(Colour(clFuchsia), 500);
  EXPECT_EQ(Colour(clBlue), 0);
  EXPECT_EQ(Colour(clYellow), 0);
  // Both extensions of AC are vertical: above C and below A.
  const QRect aboveC(DemoSx(-6), DemoSy(11.8), 1, DemoSy(8.2) - DemoSy(11.8));
  const QRect belowA(DemoSx(-6), DemoSy(-0.2), 1, DemoSy(-3.8) - DemoSy(-0.2));
  int underText = 0;  // the line stops at the label of C
  for (int y = aboveC.top(); y <= aboveC.bottom(); ++y) underText += testing_support::UnderText(ObjectLayer, QPoint(aboveC.left(), y), 0);
  EXPECT_GE(ColourCount(ObjectLayer, aboveC, clBlack) + underText, aboveC.height() - 2);
  EXPECT_GE(ColourCount(ObjectLayer, belowA, clBlack), belowA.height() - 2);
}

// The parallel through C stops at the value column instead of crossing between its texts; the figure's
// lines below the column and all lines with the texts hidden run across the whole view.
TEST_F(TriangleAngleTest, TheParallelsStopAtTheValueColumn) {
  const struct {
    int demo;
    double originY, cY;
  } cases[] = {
      {kDemoInteriorAngles, 300, 7.5},  // row 155, between " = 180°" and "Point A"
      {kDemoAnglesAndParallels, 320, 8},         // row 165, between "Point C" and the first "Angle"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.demo);
    delete Form262.data();
    if (c.demo == kDemoInteriorAngles)
      Form262 = new TForm262();
    else
      Form263 = new TForm263();
    OriginY = c.originY;
    Place(1, 0, c.cY);
    for (const bool texts : {true, false}) {
      ShowGraphText = texts;
      Draw(c.demo);
      const int row = DemoSy(c.cY);
      EXPECT_EQ(ColourCount(ObjectLayer, QRect(0, row, 150, 1), clBlack), texts ? 0 : 150) << texts;
      EXPECT_EQ(ObjectLayer.pixel(590, row), qRgb(0, 0, 0)) << "the line goes on right of the column";
    }
  }
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(0, DemoSy(0), 10, 1), clBlack), 10) << "the base line below the texts";
}

}  // namespace
}  // namespace kv
