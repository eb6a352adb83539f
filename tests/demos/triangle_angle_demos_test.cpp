#include <gtest/gtest.h>

#include <QCheckBox>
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
  for (const char* line : {"Radius Circle 1 r1 = 0.680", "Radius Circle 2 r2 = 3.443", "Radius Circle 3 r3 = 4.635",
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
