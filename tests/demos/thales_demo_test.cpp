/*
 * Each fixture test draws a semicircle figure with an angle demonstration into an off-screen image
 * and checks what came out as text, as pixel colours and as shared values. Draw clears the image
 * and the recorded texts, puts the test's x into point 1 and runs DrawDemonstration. An observer
 * records the texts written meanwhile, and Texts and Labels sort them by column. Settings, points,
 * panels and registered blocks are globals, so SetUp must put them in a known state and TearDown
 * must undo the registrations. The tests without the fixture check the table of drawing places and
 * the angle computed from three sides.
 */
#include "demos/thales_demo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/pythagoras_panel.h"
#include "demos/radius_panel.h"
#include "demos/thales_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;

// One text as the observer reported it. The value lines stand at x 20, which is how the tests tell
// them from the labels in the figure.
struct Written {
  int x, y;
  QString text;
};

// A 600 x 400 object layer showing x in -15..15 and y in -10..10 at 0.05 units a pixel.
class DemoPainterTest : public ::testing::Test {
 protected:
  // The reset comes first so that the settings below it last. With the origin at column 300 and
  // 0.05 units a pixel, x = 2 lands on column 300 + 2 / 0.05 = 340, a position the tests rely on.
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    OriginX = 300;
    OriginY = 200;
    ScreenOffsetY = 5;
    ViewXL = -15;
    ViewYO = 10;
    ObjectLayer = QImage(600, 420, QImage::Format_RGB32);
    ObjectLayer.fill(Qt::white);
    ShowGraphText = 1;
    DemoNumber = kDemoThalesTheorem;
    InstallThalesDemonstration();
    InstallForm254();
    InstallForm255();
    DemoTextObserver() = [this](int x, int y, const QString& text) { written_.push_back({x, y, text}); };
  }
  // The observer holds this fixture's address, so it is emptied before the fixture goes away.
  // Deleting a null pointer does nothing, so a test that opened no panel needs no check here.
  void TearDown() override {
    DemoTextObserver() = {};
    delete Form254.data();
    delete Form255.data();
    RegisterSharedFigureStep(kDemoThalesTheorem, {});
    ResetSharedState();
  }

  // Texts and pixels of an earlier drawing are wiped first, so counts belong to this one. The
  // drawing may change DemoPointX[1] again: an x0 of 9 comes back as 7.999.
  void Draw(double x0) {
    written_.clear();
    ObjectLayer.fill(Qt::white);
    DemoPointX[1] = x0;
    DrawDemonstration(nullptr);
  }
  // Keeps the order of writing, so a comparison with a list also checks the order of the lines.
  QStringList Texts(int x) const {
    QStringList texts;
    for (const Written& w : written_)
      if (w.x == x) texts << w.text;
    return texts;
  }
  QStringList Labels() const {
    QStringList texts;
    for (const Written& w : written_)
      if (w.x != 20) texts << w.text;
    return texts;
  }
  int Colour(TColor colour) const { return ColourCount(ObjectLayer, ObjectLayer.rect(), colour); }
  // Form254 keeps the panel for the drawing code to read, and TearDown deletes it through that
  // same pointer.
  static TForm254& OpenPanel() {
    Form254 = new TForm254();
    return *Form254;
  }

  std::vector<Written> written_;
};

TEST_F(DemoPainterTest, StartFigureListsItsAnglesPointsSegmentsAndAreas) {
  Draw(2);
  EXPECT_EQ(Texts(20), QStringList({"Angle alpha = 37.761°", "Angle beta = 52.239°", "Angle gamma = 90.000°",
                                    "Point A (-8.000 / 0.000)", "Point B (8.000 / 0.000)",
                                    "Point C (2.000 / 7.746)", "Point F (2.000 / 0.000)",
                                    "Line segm. AB = 16.000", "Line segm. AC = 12.649", "Line segm. BC = 9.798",
                                    "Radius r = 8.000", "Line segm. AF = 10.000", "Line segm. FB = 6.000",
                                    "Area ABC = 61.968 SU", "Area AFC = 38.730 SU", "Area FCB = 23.238 SU"}));
  std::vector<int> rows;
  for (const Written& w : written_) rows.push_back(w.y);
  // Rows are 20 pixels apart, with one gap from 220 to 280 between the radius and the segments AF
  // and FB.
  EXPECT_EQ(rows, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 280, 300, 320, 340, 360}));
  EXPECT_GT(Colour(clBlue), 50);
  EXPECT_GT(Colour(clRed), 50);
  EXPECT_GT(Colour(clGreen), 50);
  EXPECT_EQ(DemoPointPixels[1].x(), 340);  // C's grip follows X0
}

TEST_F(DemoPainterTest, TheAngleKeysStandAfterTheirTexts) {
  for (const double x0 : {2.0, -7.5, 0.0}) {
    Draw(x0);
    const TColor keys[3] = {clBlue, clRed, clGreen};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << x0 << " line " << k);
      const int top = 20 + 20 * k, bottom = top + 15;
      int keyLeft = -1, keyRight = -1;
      // Both sides of the comparison are opaque colour values, so only pixels of the exact key
      // colour count. Going column by column, the first hit fixes the left edge and the last one
      // the right edge.
      for (int x = 0; x < 240; ++x)
        for (int y = top; y <= bottom; ++y)
          if (ObjectLayer.pixel(x, y) == ToQColor(keys[k]).rgb()) {
            if (keyLeft < 0) keyLeft = x;
            keyRight = x;
          }
      // Without a key the column limits below would mean nothing, so the test stops here.
      ASSERT_GE(keyLeft, 0);
      // The text's ink: dark pixels of the line outside the key's outline, left of the figure.
      int textRight = -1;
      // The scan goes 12 columns past the key, so text that runs on behind it is noticed too.
      for (int x = 0; x < keyRight + 12; ++x) {
        // The key's own columns must be left out: pure blue has a qGray of 39 and would pass as
        // dark text ink.
        if (x >= keyLeft - 2 && x <= keyRight + 2) continue;
        for (int y = top; y <= bottom; ++y)
          if (qGray(ObjectLayer.pixel(x, y)) < 100) textRight = x;
      }
      EXPECT_LT(textRight, keyLeft - 2);
    }
  }
}

TEST_F(DemoPainterTest, EdgeFiguresOfThePart) {
  struct Case {
    double x0;
    QStringList expected;  // lines that must be there
    // The x of C after drawing. C is held 0.001 inside A and B, so 9 becomes 7.999 and -8 becomes
    // -7.999.
    double writtenBack;
    bool sectorsAtAAndB;
  };
  const Case cases[] = {
      {0, {"Angle alpha = 45.000°", "Angle beta = 45.000°", "Area AFC = 32.000 SU", "Area FCB = 32.000 SU"}, 0, true},
      {9, {"Angle gamma = 90.000°", "Point C (7.999 / 0.126)"}, 7.999, false},
      {-8, {"Angle gamma = 90.000°", "Point F (-7.999 / 0.000)"}, -7.999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x0);
    Draw(c.x0);
    for (const QString& line : c.expected) EXPECT_TRUE(Texts(20).contains(line)) << line.toStdString();
    EXPECT_DOUBLE_EQ(DemoPointX[1], c.writtenBack);
    // The keys of the angles stay; the sectors at A and B are all that add to them.
    EXPECT_EQ(Colour(clBlue) > 40, c.sectorsAtAAndB);
    // B is at column 460, so this covers columns 420 to 453 and ends just above the base line,
    // where the sector at B would lie.
    const QRect nearB(DemoSx(8) - 40, DemoSy(0) - 40, 34, 38);  // beside B's marker
    EXPECT_EQ(ColourCount(ObjectLayer, nearB, clRed) > 40, c.sectorsAtAAndB);
    EXPECT_GT(Colour(clGreen), 40);
  }
}

// F beside B or A: the short segment and the thin triangle FCB keep four significant digits, and the
// segments, areas and angles still add up as shown (mpmath: FB 0.0001, area FCB 1.99999375E-6, AFC
// 0.319997000005, ABC 0.319998999998, alpha 0.1432395980°, beta 89.8567604020°).
TEST_F(DemoPainterTest, ShortSegmentsAndThinTrianglesBesideBKeepTheirDigits) {
  struct Case {
    double x0;
    QStringList expected;
  };
  // Parts of a sum share their decimals: 15.9999 + 0.0001 = 16.0000 and 0.319997 + 0.000002 =
  // 0.319999. BC belongs to no such sum and keeps its own form, 0.040. An x0 of 8 is held at
  // 7.999, so it repeats lines of the case before it.
  const Case cases[] = {
      {7.9999, {"Angle alpha = 0.1432°", "Angle beta = 89.8568°", "Angle gamma = 90.0000°",
                "Line segm. AB = 16.0000", "Line segm. BC = 0.040", "Line segm. AF = 15.9999",
                "Line segm. FB = 0.0001", "Area ABC = 0.319999 SU", "Area AFC = 0.319997 SU",
                "Area FCB = 0.000002 SU"}},
      {-7.9999, {"Angle alpha = 89.8568°", "Angle beta = 0.1432°", "Line segm. AC = 0.040",
                 "Line segm. AF = 0.0001", "Line segm. FB = 15.9999", "Area AFC = 0.000002 SU",
                 "Area FCB = 0.319997 SU"}},
      // 6.32435767E-5 + 1.01183398441 = 1.01189722798: the sum keeps its nearest digits, a part takes the other.
      {7.999, {"Angle alpha = 0.453°", "Line segm. FB = 0.001", "Line segm. BC = 0.126491",
               "Area ABC = 1.01189723 SU", "Area AFC = 1.01183399 SU", "Area FCB = 0.00006324 SU"}},
      {8, {"Line segm. FB = 0.001", "Area FCB = 0.00006324 SU"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x0);
    Draw(c.x0);
    for (const QString& line : c.expected)
      EXPECT_TRUE(Texts(20).contains(line)) << line.toStdString() << " in " << Texts(20).join('|').toStdString();
  }
}

TEST_F(DemoPainterTest, TextSwitchAndPanelBoxesDecideWhatIsWritten) {
  TForm254& panel = OpenPanel();
  QCheckBox* points = panel.Box("Chb_Punkte");
  QCheckBox* coordinates = panel.Box("Chb_Koord");
  EXPECT_EQ(coordinates->text(), "Show coordinates");
  struct Case {
    bool text, points, coordinates;
    // Number of lines in the value column: 16 with the text switch on, 0 with it off.
    int values;
    QStringList labels;
  };
  // The text switch governs only the value column, and the points box the labels. Coordinates
  // extend the labels of C and F but show nothing once the points box is off. The order counts as
  // well: C is written first when plain, but after A and B with coordinates.
  const Case cases[] = {
      {true, true, false, 16, {"C", "A", "B", "F"}},
      {false, true, false, 0, {"C", "A", "B", "F"}},
      {true, true, true, 16, {"A", "B", "C (2.000 / 7.746)", "F (2.000 / 0.000)"}},
      {true, false, true, 16, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << c.points << c.coordinates);
    ShowGraphText = c.text;
    points->setChecked(c.points);
    coordinates->setChecked(c.coordinates);
    Draw(2);
    EXPECT_EQ(Texts(20).size(), c.values);
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_GT(Colour(clGreen), 40);  // the sector at C is drawn either way
  }
}

TEST_F(DemoPainterTest, RadiusComesFromTheOpenTheoremPanel) {
  Draw(2);
  EXPECT_EQ(DemoRadius, 8);
  TForm254& panel = OpenPanel();
  // The scroll bar counts tenths, so 120 stands for a radius of 12 and 137 for 13.7.
  panel.Scr_Radius->setValue(120);
  Draw(2);
  EXPECT_EQ(DemoRadius, 12);
  EXPECT_EQ(panel.Label2->text(), "r = 12.0");
  EXPECT_TRUE(Texts(20).contains("Point B (12.000 / 0.000)"));
  Form255 = new TForm255();
  Form255->Scr_Radius->setValue(137);
  Draw(2);
  EXPECT_EQ(DemoRadius, 13.7);  // the later panel of the list wins
  Form255->Scr_RadiusChange(Form255->Scr_Radius);
  // This panel shows the diameter, 2 · 13.7 = 27.4, where the other one shows the radius.
  EXPECT_EQ(Form255->Label2->text(), "AB = 27.4");
  DecimalComma = true;
  Form255->Scr_RadiusChange(Form255->Scr_Radius);
  EXPECT_EQ(Form255->Label2->text(), "AB = 27,4");
}

TEST_F(DemoPainterTest, TheNumberSelectsWhatTheSharedFigureDraws) {
  // Lines of the figure in black: the altitude at x = 2 and the legs; demonstration 0 runs only the
  // object pass.
  int passes = 0;
  RegisterObjectPass([&passes] { ++passes; });
  // One column wide and 6 / 0.05 = 120 rows high. More than half of it must be black, so a line
  // merely crossing the column does not count as the altitude.
  const QRect altitude(DemoSx(2), DemoSy(7), 1, DemoSy(1) - DemoSy(7));  // the column of the altitude
  // AC rises from (-8, 0) to (2, 7.746), so at x = -4 it is at y = 3.1, inside this box from 3.6
  // down to about 3.0.
  const QRect leg(DemoSx(-4) - 1, DemoSy(3.6), 3, 12);                  // around a point of leg AC
  struct Case {
    int number;
    bool altitudeDrawn, legsDrawn;
  };
  const Case cases[] = {{0, false, false}, {1, true, true}, {6, false, false}, {7, true, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    DemoNumber = quint8(c.number);
    // Counted afresh for each number, so that 1 means the object pass ran exactly once in this
    // drawing.
    passes = 0;
    Draw(2);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(ColourCount(ObjectLayer, altitude, clBlack) > altitude.height() / 2, c.altitudeDrawn);
    EXPECT_EQ(ColourCount(ObjectLayer, leg, clBlack) > 0, c.legsDrawn);
    EXPECT_EQ(Colour(clRed) > 0, c.number != 0);  // the point markers
  }
}

TEST_F(DemoPainterTest, TheRedrawSenderReachesTheBlocks) {
  QObject sender;
  QObject* seen = nullptr;
  // The block writes to a local variable by reference, so it has to be withdrawn before the test
  // returns.
  RegisterDemonstration(2, [&seen](QObject* s) {
    seen = s;
    return BlockResult::Continue;
  });
  DemoNumber = 2;
  DrawDemonstration(&sender);
  EXPECT_EQ(seen, &sender);
  // Through the graph window's handlers: their composition redraws the object layer (50 is redrawn by
  // both).
  RegisterDemonstration(50, [&seen](QObject* s) {
    seen = s;
    return BlockResult::Continue;
  });
  DemoNumber = 50;
  InstallDemonstrationPainter();
  PaintBox2Rect = QRect(45, 5, 600, 400);
  for (auto handler : {&MausOperation, &Scr_ZyklBewegungChangeChange}) {
    QObject other;
    // Cleared for each handler, so the second cannot pass on what the first left behind.
    seen = nullptr;
    handler(&other);
    EXPECT_EQ(seen, &other);
  }
  EXPECT_EQ(RedrawSender(), nullptr);
  RegisterDemonstration(50, {});
  EXPECT_TRUE(DemonstrationAvailable(2));
  // Registering an empty function withdraws the block, and the number is no longer available.
  RegisterDemonstration(2, {});
  EXPECT_FALSE(DemonstrationAvailable(2));
}

TEST(DemonstrationPlaces, BlocksStandWhereTheChainSaysAndOnlyNumbersWithAPlaceRegister) {
  struct Case {
    int number;
    bool placed;
    ChainPlace place;
    int order;
  };
  // Order counts from 0 separately in each place. For numbers without a place, the last two
  // columns are fillers and are not compared.
  const Case cases[] = {{7, true, ChainPlace::BeforeObjectPass, 0},  {75, true, ChainPlace::BeforeObjectPass, 32},
                        {47, true, ChainPlace::AfterObjectPass, 0},  {46, true, ChainPlace::AfterObjectPass, 17},
                        {22, false, ChainPlace::BeforeObjectPass, 0}, {48, false, ChainPlace::BeforeObjectPass, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ChainPlace place = ChainPlace::BeforeObjectPass;
    // No case expects -5, so a lookup that left the order unset would show.
    int order = -5;
    ASSERT_EQ(DemonstrationPlace(c.number, place, order), c.placed);
    if (!c.placed) continue;
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(order, c.order);
  }
  // A number without a place is not made available by RegisterDemonstration, while
  // RegisterDemonstrationFigure does so. The last call takes 22 back, since no fixture resets the
  // state here.
  RegisterDemonstration(22, [](QObject*) { return BlockResult::Continue; });
  EXPECT_FALSE(DemonstrationAvailable(22));
  RegisterDemonstrationFigure(22);
  EXPECT_TRUE(DemonstrationAvailable(22));
  SetDemonstrationAvailable(22, false);
}

// Angles near 0° and 180° from three sides, against 40-digit arc cosines of the same doubles (the clamped
// arc cosine gave 0.0000081° and 179.99999°).
TEST(DemoDrawing, LawOfCosinesKeepsThinAngles) {
  // The third row can be checked by hand: 0.001 across from two sides of 1000 is 1E-6 radians, or
  // 5.7296E-5 degrees.
  const struct {
    double opposite, side1, side2, degrees;
  } cases[] = {
      {100, 50.000001, 50.000001, 179.977081688415}, {50.000001, 100, 50.000001, 0.0114591557926577},
      {0.001, 1000, 1000, 5.72957795130847e-5},      {1999.9999, 1000, 1000, 179.963762967138},
      {5, 3, 4, 90},
  };
  for (const auto& c : cases) {
    const std::optional<double> angle = LawOfCosinesAngle(c.opposite, c.side1, c.side2);
    ASSERT_TRUE(angle) << c.opposite;
    // The tolerance scales with the angle, because a fixed one would let a tiny angle lose most of
    // its digits unnoticed.
    EXPECT_NEAR(*angle, c.degrees, 1e-9 * c.degrees) << c.opposite;
  }
}

// A side of length zero gives no angle at all, while an opposite side slightly longer than the
// other two together still gives a finite angle close to 180.
TEST(DemoDrawing, LawOfCosinesKeepsOutOfReachQuotientsFinite) {
  EXPECT_NEAR(*LawOfCosinesAngle(5, 3, 4), 90, 1e-9);
  EXPECT_FALSE(LawOfCosinesAngle(1, 0, 4));                    // coinciding points
  EXPECT_NEAR(*LawOfCosinesAngle(7.0000001, 3, 4), 180, 1e-4);  // just beyond the straight angle
}

}  // namespace
}  // namespace kv
