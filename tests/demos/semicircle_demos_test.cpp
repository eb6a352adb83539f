#include "demos/semicircle_demos.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <cmath>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/types.h"
#include "demos/arbelos_panel.h"
#include "demos/archimedes_circles_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/hippocrates_lune_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;

TEST(TwinCircles, TouchTheArcTheSmallSemicirclesAndTheAltitude) {
  struct Case {
    double r, x0;
  };
  for (const Case c : {Case{8, 2}, Case{8, 0}, Case{8, -7.999}, Case{3, 1.5}}) {
    SCOPED_TRACE(c.x0);
    const TwinCircles t = TwinCircleCentres(c.r, c.x0);
    const double r1 = (c.x0 + c.r) / 2, r2 = (c.r - c.x0) / 2;
    const QPointF m1((c.x0 - c.r) / 2, 0), m2((c.x0 + c.r) / 2, 0);
    const auto distance = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); };
    for (const QPointF centre : {t.left, t.right}) EXPECT_NEAR(distance(centre, {0, 0}), c.r - t.radius, 1e-9);
    EXPECT_NEAR(distance(t.left, m1), r1 + t.radius, 1e-9);
    EXPECT_NEAR(distance(t.right, m2), r2 + t.radius, 1e-9);
    EXPECT_NEAR(c.x0 - t.left.x(), t.radius, 1e-12);
    EXPECT_NEAR(t.right.x() - c.x0, t.radius, 1e-12);
  }
  const TwinCircles start = TwinCircleCentres(8, 2);
  EXPECT_DOUBLE_EQ(start.radius, 1.875);
  EXPECT_EQ(TableNumberText(start.left.x()) + " " + TableNumberText(start.left.y()), "0.125 6.124");
  EXPECT_EQ(TableNumberText(start.right.x()) + " " + TableNumberText(start.right.y()), "3.875 4.743");
  const TwinCircles top = TwinCircleCentres(8, 0);
  EXPECT_DOUBLE_EQ(top.radius, 2);
  EXPECT_DOUBLE_EQ(top.left.x(), -top.right.x());
  EXPECT_DOUBLE_EQ(top.left.y(), top.right.y());
}

TEST(LuneAreas, TheTwoLunesMakeTheTriangle) {
  const Lunes l = LuneAreas(8, 2);
  EXPECT_EQ(TableNumberText(l.triangle), "61.968");
  EXPECT_EQ(TableNumberText(l.onAC), "35.464");
  EXPECT_EQ(TableNumberText(l.onBC), "26.503");
  // BC's lune worked out on its own: its half disc less the segment of the large circle cut off by BC.
  const double h = std::sqrt(60.0), a = std::hypot(2 - 8, h);
  const double theta = 2 * std::asin(a / 16);
  EXPECT_NEAR(M_PI * a * a / 8 - 32 * (theta - std::sin(theta)), l.onBC, 1e-9);
  for (const double x0 : {-7.999, 0.0, 7.999}) {
    const Lunes e = LuneAreas(8, x0);
    EXPECT_NEAR(e.onAC + e.onBC, e.triangle, 1e-9);
    EXPECT_TRUE(std::isfinite(e.onAC));
  }
}

// C close to A or B: the lune on the short leg is its half disc less a segment that cancels it almost
// wholly; the arc sine of b / 2R had lost the central angle near 180° (R 8, X0 7.99999999999 gave
// -4.43E-9). mpmath, 50 digits, from the decimal X0.
TEST(LuneAreas, ThinTrianglesKeepTheSmallLune) {
  const struct {
    double r, x0, triangle, onAC, onBC;
  } cases[] = {
      {8, 7.99999999999, 0.000101192885125357, 0.000101192822293525, 6.28318319899448e-11},
      {1, 0.99999999, 0.000141421355883756, 0.000141413502137824, 7.85374593171373e-9},
      {30, 29.9999999, 0.0734846922222581, 0.0734823360685927, 2.35615366536328e-6},
      {8, -7.99999999999, 0.000101192885125357, 6.28318319899448e-11, 0.000101192822293525},
      {8, 2, 61.9677335393187, 35.464469219472, 26.5032643198467},
      {8, -3, 59.3295878967653, 23.1159348107043, 36.213653086061},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x0);
    const Lunes l = LuneAreas(c.r, c.x0);
    // The typed X0 is stored to 16 digits, which leaves FB = R - X0 = 1E-11 eight.
    EXPECT_NEAR(l.triangle, c.triangle, c.triangle * 1e-7);
    EXPECT_NEAR(l.onAC, c.onAC, c.onAC * 1e-7);
    EXPECT_NEAR(l.onBC, c.onBC, c.onBC * 1e-7);
  }
}

class SemicircleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    OriginX = 300;
    OriginY = 200;
    ScreenOffsetY = 5;
    ObjectLayer = QImage(600, 420, QImage::Format_RGB32);
    ShowGraphText = 1;
    InstallSemicircleDemonstrations();
    InstallForm256();
    InstallForm259();
    InstallForm260();
    DemoTextObserver() = [this](int, int, const QString& text) { written_ << text; };
  }
  void TearDown() override {
    DemoTextObserver() = {};
    delete Form256.data();
    delete Form259.data();
    delete Form260.data();
    for (const int n : {kDemoArbelosTheorem, kDemoArchimedeanCircles, kDemoLuneOfHippocrates}) RegisterDemonstration(n, {});
    ResetSharedState();
  }
  void Draw(int number, double x0) {
    DemoNumber = quint8(number);
    written_.clear();
    ObjectLayer.fill(Qt::white);
    DemoPointX[1] = x0;
    DrawDemonstration(nullptr);
  }
  // Nothing written over the figure.
  static void PlainFigure(DemoPanel& panel) {
    ShowGraphText = 0;
    if (auto* box = panel.findChild<QCheckBox*>("Chb_Punkte")) box->setChecked(false);
  }
  int Colour(TColor colour) const { return ColourCount(ObjectLayer, ObjectLayer.rect(), colour); }
  QStringList written_;
};

TEST_F(SemicircleTest, ArbelosHasTheAreaOfTheCircleOnFC) {
  Form256 = new TForm256();
  Draw(kDemoArbelosTheorem, 2);
  EXPECT_EQ(Form256->Label2->text(), "r = 8.0");
  for (const char* line : {"Surface area (blue) A = 47.124 SU", "MP1 (-3.000 / 0.000)", "Radius r = 5.000",
                           "MP2 (5.000 / 0.000)", "Radius r = 3.000", "MP3 (2.000 / 3.873)", "Radius r = 3.873"})
    EXPECT_TRUE(written_.contains(line)) << line;
  // π/2 (R² - r1² - r2²) is the same number.
  EXPECT_EQ(TableNumberText(M_PI / 2 * (64 - 25 - 9)), "47.124");
  // The arbelos in blue, with the hatched circle on FC in it: blue and the red hatch lines together
  // cover 47.124 square units at 400 pixels each (and the three markers).
  PlainFigure(*Form256);
  Draw(kDemoArbelosTheorem, 2);
  EXPECT_NEAR(Colour(clBlue) + Colour(clRed), 47.124 * 400, 47.124 * 400 * 0.05);
  EXPECT_GT(Colour(clRed), 200);  // the hatch and the markers
  ShowGraphText = 1;
  Draw(kDemoArbelosTheorem, -8);
  EXPECT_DOUBLE_EQ(DemoPointX[1], -7.999);
  // π·FC²/4 with FC² = 64 - 7.999² = 0.015999 (mpmath: 0.0125655852).
  EXPECT_TRUE(written_.contains("Surface area (blue) A = 0.0125656 SU"));
  EXPECT_EQ(DemoPointPixels[1].x(), DemoSx(-7.999));
}

TEST_F(SemicircleTest, TwinCirclesAndTheirCentres) {
  Form259 = new TForm259();
  Draw(kDemoArchimedeanCircles, 2);
  EXPECT_EQ(Form259->Label2->text(), "AB = 16.0");
  EXPECT_TRUE(written_.contains("Radius C1 and C2 r = 1.875"));
  EXPECT_TRUE(written_.contains("Centre semicircle AF MP1 (-3.000 / 0.000)"));
  EXPECT_TRUE(written_.contains("Centre semicircle FB MP2 (5.000 / 0.000)"));
  EXPECT_TRUE(written_.contains("Centre point MP3 (0.125 / 6.124)"));
  EXPECT_TRUE(written_.contains("Centre point MP4 (3.875 / 4.743)"));
  EXPECT_TRUE(written_.contains("MP4"));
  EXPECT_GT(Colour(clYellow), 4 * 30);
  Form259->Box("Chb_MP")->setChecked(false);
  Draw(kDemoArchimedeanCircles, 2);
  EXPECT_EQ(Colour(clYellow), 0);
  EXPECT_FALSE(written_.contains("MP4"));
  PlainFigure(*Form259);
  Draw(kDemoArchimedeanCircles, 2);
  const double twinArea = 2 * M_PI * 1.875 * 1.875 * 400;
  EXPECT_NEAR(Colour(clLime), twinArea, twinArea * 0.05);
}

// C 0.001 from B (the closest the point dialog takes): the computed centres and C keep their significant digits
// below 1 (MP4 read 0.001, C 0.126). mpmath: rho 0.00049996875, MP3 (7.99850003125 / 0.126483200713), MP4
// (7.99949996875 / 0.000999968749512), h 0.126487153498.
TEST_F(SemicircleTest, CentresCloseToBKeepTheirDigits) {
  Form259 = new TForm259();
  Draw(kDemoArchimedeanCircles, 7.999);
  for (const char* line : {"Centre point MP3 (7.999 / 0.126483)", "Centre point MP4 (7.999 / 0.000999969)",
                           "Centre semicircle AF MP1 (-0.0005 / 0.000)", "Radius C1 and C2 r = 0.000499969"})
    EXPECT_TRUE(written_.contains(line)) << line << " in " << written_.join('|').toStdString();
  Form256 = new TForm256();
  Draw(kDemoArbelosTheorem, 7.999);
  EXPECT_TRUE(written_.contains("MP3 (7.999 / 0.0632436)")) << written_.join('|').toStdString();
  Form260 = new TForm260();
  Form260->Box("Chb_Koord")->setChecked(true);
  Draw(kDemoLuneOfHippocrates, -7.999);
  EXPECT_TRUE(written_.contains("Point C (-7.999 / 0.126487)")) << written_.join('|').toStdString();
  EXPECT_TRUE(written_.contains("C (-7.999 / 0.126487)")) << "the label beside C";
}

// C 0.0001 from B: the small lune and the thin triangle FCB keep four significant digits and the parts still
// add up as shown (mpmath: lunes 0.319371348136 and 0.000627651863 of the triangle 0.319998999998; FCB
// 1.99999375E-6).
TEST_F(SemicircleTest, SmallLuneAndThinTriangleBesideBKeepTheirDigits) {
  Form260 = new TForm260();
  Draw(kDemoLuneOfHippocrates, 7.9999);
  for (const char* line : {"Area triangle = 0.3199990 SU", "Area lune AC = 0.3193713 SU", "Area lune BC = 0.0006277 SU",
                           "Angle alpha = 0.1432°", "Angle beta = 89.8568°", "Angle gamma = 90.0000°",
                           "Line segm. AB = 16.0000", "Line segm. AF = 15.9999", "Line segm. FB = 0.0001",
                           "Area AFC = 0.319997 SU", "Area FCB = 0.000002 SU"})
    EXPECT_TRUE(written_.contains(line)) << line << " in " << written_.join('|').toStdString();
  Form256 = new TForm256();
  DemoNumber = kDemoArbelosTheorem;
  Draw(kDemoArbelosTheorem, -7.9999);
  for (const char* line : {"Line segm. AB = 16.0000", "Line segm. FB = 15.9999", "Line segm. AF = 0.0001"})
    EXPECT_TRUE(written_.contains(line)) << line << " in " << written_.join('|').toStdString();
}

// The lunes 35.4644692 and 26.5032643 (mpmath) add up to 61.9677335: the parts keep the sum as shown.
TEST_F(SemicircleTest, LunesAddUpToTheTriangle) {
  Form260 = new TForm260();
  Draw(kDemoLuneOfHippocrates, 2);
  EXPECT_EQ(written_.mid(0, 3),
            QStringList({"Area triangle = 61.968 SU", "Area lune AC = 35.465 SU", "Area lune BC = 26.503 SU"}));
  EXPECT_TRUE(written_.contains("Angle gamma = 90.000°"));
  PlainFigure(*Form260);
  Draw(kDemoLuneOfHippocrates, 2);
  // Yellow: the two lunes; blue: the triangle.
  EXPECT_NEAR(Colour(clYellow), 61.968 * 400, 61.968 * 400 * 0.06);
  EXPECT_NEAR(Colour(clBlue), 61.968 * 400, 61.968 * 400 * 0.06);
}

TEST_F(SemicircleTest, TheThreeNumbersAreAvailable) {
  for (const int n : {kDemoArbelosTheorem, kDemoArchimedeanCircles, kDemoLuneOfHippocrates}) EXPECT_TRUE(DemonstrationAvailable(n));
}

}  // namespace
}  // namespace kv
