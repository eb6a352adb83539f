/*
 * Each demonstration here is drawn through the block fixture and then judged by the texts written
 * and by the coloured pixels left in the object layer. A test picks a demonstration with
 * DemoNumber, creates the matching panel, sets its scroll bars and boxes, and calls Draw, which
 * has to be repeated after a change before new output can be checked. The plain TEST cases cover
 * the calculations behind the pictures: SpiralPoints, SpiralView, InterestValues,
 * InterestCentTexts, DigitZoomRows and UnitRootLines. Expected positions are given in world units
 * and turned into pixels with DemoSx and DemoSy, so they follow the view globals a test has set.
 */
#include "demos/blocks/number_demos.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "demos/blocks/block_fixture.h"
#include "demos/panels/number_panels.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"

namespace kv {
namespace {

// Registers the number demonstrations on top of the block fixture. The panels are held in global
// pointers and created by the tests themselves, so the fixture has to clean them up.
class NumberDemosTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterNumberDemonstrations();
  }
  void TearDown() override {
    // A test creates at most one of these panels. Deleting a null pointer does nothing, so the
    // whole list can be walked without checks.
    for (QWidget* panel : std::initializer_list<QWidget*>{Form277, Form276, Form299, Form300, Form301, Form302})
      delete panel;
    // An empty handler replaces each registered one, so these blocks do not stay registered for
    // tests that run later in the same process.
    for (int number : {kDemoIrrationalNumbers, kDemoAdditionSubtraction, kDemoInterest, kDemoSquareRoots, kDemoDecimalFraction,
                       kDemoPrimitiveRoot})
      RegisterDemonstration(number, {});
    BlockTest::TearDown();
  }
  // The text written with its top left at (x, y), or empty.
  QString TextAt(int x, int y) const {
    for (const Written& w : written_)
      if (w.x == x && w.y == y) return w.text;
    return {};
  }
  bool Written_(const QString& text) const {
    for (const Written& w : written_)
      if (w.text == text) return true;
    return false;
  }
  // Takes world coordinates, while the radius is in pixels. The default of 1 absorbs the rounding
  // of a line to whole pixels; a radius of 0 asks for the exact pixel.
  bool InkAt(double x, double y, TColor colour, int radius = 1) const {
    return Ink(QPoint(DemoSx(x), DemoSy(y)), colour, radius);
  }
};

// ---- Square root spiral ----------------------------------------------------------------------------

TEST(SpiralPointsTest, CornersLieAtTheRootDistances) {
  const auto points = SpiralPoints(498);
  ASSERT_EQ(points.size(), 498u);
  // Corner k is stored at index k - 1 and lies √(k + 2) from the origin, because the base triangle
  // already supplies √2. So k = 1 gives √3 and k = 498 gives √500.
  for (int k : {1, 2, 97, 498}) {
    const QPointF p = points[size_t(k - 1)];
    EXPECT_NEAR(std::hypot(p.x(), p.y()), std::sqrt(k + 2.0), 1e-12) << k;
  }
  // The first corner is (1, 1) plus a unit step at right angles to the diagonal, (-1/√2, 1/√2),
  // which gives about (0.293, 1.707).
  EXPECT_NEAR(points[0].x(), 1 - 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(points[0].y(), 1 + 1 / std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(SpiralPoints(0).empty());
}

// The graph opens on the spiral: its corners and arc inside the part of the square view the drawing
// shows, and the figure at least a third of that part wide or high (at the start, √2's triangle).
TEST(SpiralViewTest, TheFigureFillsThePartShown) {
  for (const double aspect : {0.7, 0.55}) {
    for (const int n : {0, 1, 2, 5, 20, 100, 498}) {
      SCOPED_TRACE(testing::Message() << "n " << n << " aspect " << aspect);
      const ViewEdges view = SpiralView(n, aspect);
      const double width = view.XR - view.XL;
      EXPECT_NEAR(view.YO - view.YU, width, 1e-9);  // square
      // The view is square but the drawing is not as high as it is wide, so just the upper part
      // appears. With a width of 10 and an aspect of 0.7, the lowest 3 units are cut off.
      const double shownBottom = view.YO - width * aspect;
      std::vector<QPointF> figure = SpiralPoints(n);
      // The origin, the base corner and the end of the arc on the x axis belong to the figure too,
      // though SpiralPoints does not return them.
      figure.insert(figure.end(), {QPointF(0, 0), QPointF(1, 1), QPointF(std::sqrt(n + 2.0), 0)});
      double left = 0, right = 0, bottom = 0, top = 0;
      for (const QPointF& p : figure) {
        EXPECT_GT(p.x(), view.XL);
        EXPECT_LT(p.x(), view.XR);
        EXPECT_GT(p.y(), shownBottom);
        EXPECT_LT(p.y(), view.YO);
        left = std::min(left, p.x()), right = std::max(right, p.x());
        bottom = std::min(bottom, p.y()), top = std::max(top, p.y());
      }
      // One direction is enough: a wide, flat figure cannot also fill the height, and the other
      // way round.
      EXPECT_TRUE(right - left >= width / 3 || top - bottom >= width * aspect / 3);
    }
  }
}

TEST_F(NumberDemosTest, TheSpiralOpensAndResetsOnItsFigure) {
  DemoNumber = kDemoIrrationalNumbers;
  Form277 = new TForm277();
  DrawWidth = 1000, DrawHeight = 700;
  const ViewEdges first = FirstView(ViewEdges{-20, 20, -16, 12}, true);
  // The aspect comes from the drawing size set above, 700 / 1000 = 0.7, and n from the untouched
  // scroll bar, 0.
  EXPECT_EQ(first, SpiralView(0, 0.7));
  EXPECT_LT(first.XR - first.XL, 4);  // √2's triangle no longer 40 pixels in a view 40 units wide
  Form277->Scr_Basis->setValue(30);
  // Moves the view away first, so that the reset has something to undo. The expected view now
  // depends on the bar's 30, not on the view the panel opened with.
  SetView(ViewEdges{-20, 20, -16, 12});
  ApplyResetViewRows(true);
  EXPECT_EQ(CurrentView(), SpiralView(30, 0.7));
}

TEST_F(NumberDemosTest, SpiralStartsWithTheBaseTriangle) {
  DemoNumber = kDemoIrrationalNumbers;
  Form277 = new TForm277();
  Form277->Chb_Koord->setChecked(true);
  Draw();
  EXPECT_EQ(TextAt(20, 20), "Square root of 2 = 1.4142135623731");
  // The arc runs from the x axis up to (1, 1) at 45 degrees, so π/8 is its middle, away from both
  // ends where other lines meet it.
  const double r = std::sqrt(2.0), a = M_PI / 8;
  EXPECT_TRUE(InkAt(r * std::cos(a), r * std::sin(a), clBlack)) << "the arc of radius √2";
  EXPECT_TRUE(InkAt(1, 0.5, clBlack)) << "the leg of the base triangle";
  EXPECT_TRUE(InkAt(r, 0, clGreen, 2));
  EXPECT_EQ(TextAt(DemoSx(1) + 5, DemoSy(1) - 8), "1.000 / 1.000");
  EXPECT_EQ(TextAt(DemoSx(r) + 5, DemoSy(0) - 8), "1.414");
}

TEST_F(NumberDemosTest, SpiralOfOneStepShowsItsCorner) {
  DemoNumber = kDemoIrrationalNumbers;
  Form277 = new TForm277();
  Form277->Scr_Basis->setValue(1);
  Form277->Chb_Koord->setChecked(true);
  Draw();
  const double x = 1 - 1 / std::sqrt(2.0), y = 1 + 1 / std::sqrt(2.0);
  EXPECT_EQ(TextAt(DemoSx(x) + 5, DemoSy(y) - 8), "0.293 / 1.707");
  EXPECT_EQ(TextAt(DemoSx(std::sqrt(3.0)) + 5, DemoSy(0) - 8), "1.732");
  // The label shows the number under the root, not the step count: bar value 1 plus 2.
  EXPECT_EQ(Form277->Label1->text(), "3");
}

TEST_F(NumberDemosTest, OnlyTheLastTriangleIsBlue) {
  DemoNumber = kDemoIrrationalNumbers;
  Form277 = new TForm277();
  Form277->Scr_Basis->setValue(3);
  Draw();
  const auto p = SpiralPoints(3);
  // Midpoints are probed because neighbouring triangles share their corners, where black and blue
  // meet.
  const auto mid = [](QPointF a, QPointF b) { return (a + b) / 2; };
  const QPointF lastSide = mid(p[2], p[1]), sideBefore = mid(p[1], p[0]);
  EXPECT_TRUE(InkAt(lastSide.x(), lastSide.y(), clBlue));
  EXPECT_TRUE(InkAt(sideBefore.x(), sideBefore.y(), clBlack));
  // Radius 0 keeps the blue of the neighbouring triangle from being counted here by nearness.
  EXPECT_FALSE(InkAt(sideBefore.x(), sideBefore.y(), clBlue, 0));
  EXPECT_TRUE(InkAt(p[2].x() / 2, p[2].y() / 2, clBlue)) << "the last hypotenuse";
  EXPECT_TRUE(InkAt(p[1].x() / 2, p[1].y() / 2, clBlack));
  EXPECT_FALSE(InkAt(p[1].x() / 2, p[1].y() / 2, clBlue, 0));
  // With three steps the root is √5 ≈ 2.236, so 1.8 lies on its segment and beyond the base leg,
  // which ends at 1.
  EXPECT_TRUE(InkAt(1.8, 0, clBlue)) << "the root on the x axis";
}

TEST_F(NumberDemosTest, SpiralReachesFiveHundred) {
  DemoNumber = kDemoIrrationalNumbers;
  // The outermost corner is √500 ≈ 22.36 units from the origin. At 0.12 units per pixel that is
  // about 186 pixels.
  ScaleX = ScaleY = 0.12;
  Form277 = new TForm277();
  Form277->Scr_Basis->setValue(498);
  Draw();
  EXPECT_EQ(TextAt(20, 20), "Square root of 500 = 22.3606797749979");
  EXPECT_EQ(Form277->Label1->text(), "500");
  const QPointF last = SpiralPoints(498).back();
  EXPECT_TRUE(InkAt(last.x() / 2, last.y() / 2, clBlue));
}

// ---- Number line -----------------------------------------------------------------------------------

TEST_F(NumberDemosTest, StartNumbersWriteBothEquations) {
  DemoNumber = kDemoAdditionSubtraction;
  Form276 = new TForm276();
  Draw();
  // The panel's bars count in tenths: the starting values 15 and 9 stand for 1.5 and 0.9.
  EXPECT_EQ(TextAt(20, 110), "1.5+(0.9) = 2.4");
  EXPECT_EQ(TextAt(20, 250), "1.5-(0.9) = 0.6");
  // The heads carry the colours.
  EXPECT_TRUE(Ink(QPoint(DemoSx(1.5) - 6, DemoSy(2.2)), clRed, 2));
  // The probe sits 6 pixels left of the arrow's tip, inside the head, since all three arrows point
  // right.
  EXPECT_TRUE(Ink(QPoint(DemoSx(2.4) - 6, DemoSy(0.6)), clPurple, 2));
  EXPECT_TRUE(Ink(QPoint(DemoSx(0.6) - 6, DemoSy(-1.5)), clPurple, 2));
  EXPECT_TRUE(InkAt(0.75, 2.2, clBlack)) << "the shaft";
}

TEST_F(NumberDemosTest, ZeroLengthsDrawNoArrow) {
  DemoNumber = kDemoAdditionSubtraction;
  Form276 = new TForm276();
  Form276->Rb_Rational_add->setChecked(true);
  Form276->Scr_Zahl_A->setValue(0);
  Draw();
  EXPECT_EQ(Colour(clRed), 0) << "no A arrows";
  EXPECT_TRUE(Ink(QPoint(DemoSx(0.9) - 6, DemoSy(1.9)), clGreen, 2)) << "B from the origin";

  Form276->Scr_Zahl_A->setValue(15);
  // B = -A makes the sum zero. The sum arrow must vanish, while the equation and the label at the
  // origin are still written.
  Form276->Scr_Zahl_B->setValue(-15);
  Draw();
  EXPECT_EQ(Colour(clPurple), 0) << "no sum arrow";
  EXPECT_EQ(TextAt(20, 110), "1.5+(-1.5) = 0.0");
  EXPECT_EQ(TextAt(DemoSx(0) + 5, DemoSy(0.6) - 7), "0.0");
}

TEST_F(NumberDemosTest, LabelOfBZeroStandsByTheMode) {
  DemoNumber = kDemoAdditionSubtraction;
  Form276 = new TForm276();
  Form276->Scr_Zahl_B->setValue(0);
  Draw();
  // With both equations shown, the label of a zero B stands 30 pixels left of the origin. In
  // subtraction mode it moves to 5 pixels right of it.
  EXPECT_EQ(TextAt(DemoSx(0) - 30, DemoSy(-0.2) - 7), "0.0");
  Form276->Rb_Rational_sub->setChecked(true);
  Draw();
  EXPECT_EQ(TextAt(DemoSx(0) + 5, DemoSy(-0.2) - 7), "0.0");
  EXPECT_EQ(TextAt(20, 110), "") << "no addition";
}

// ---- Interest --------------------------------------------------------------------------------------

TEST(InterestValuesTest, SimpleAndCompound) {
  const InterestResult v = InterestValues(1, 5, 10);
  // The two results are different quantities: simple is the interest alone, 1 * 0.05 * 10 = 0.5,
  // while compound is the whole balance, 1.05^10 ≈ 1.629.
  EXPECT_NEAR(double(v.simple), 0.5, 1e-15);
  EXPECT_NEAR(double(v.compound), std::pow(1.05, 10), 1e-14);
  const InterestResult none = InterestValues(0, 20, 160);
  EXPECT_EQ(none.simple, 0);
  EXPECT_EQ(none.compound, 0);
}

// Cents decided on the exact amounts of the bars' tenths (python fractions): 61.2 at 12.7 % over 160
// years is 12433058855.76499906 (it read .77); 1000 at 5 % over 3 years an exact half, 1157.625.
TEST(InterestValuesTest, CentsOfWholeYearsAreExact) {
  // Capital and rate are given as whole tenths, which are exact, whereas a value such as 12.7 has
  // no exact binary form. So {612, 127} means 61.2 at 12.7 %.
  const struct {
    int capitalTenths, rateTenths;
    Extended years;
    const char *simple, *compound;
  } cases[] = {
      {612, 127, 160, "1243.58", "12433058855.76"},
      {10000, 50, 3, "150.00", "1157.63"},
      {10, 50, 10, "0.50", "1.63"},
  };
  for (const auto& c : cases) {
    const InterestTexts t = InterestCentTexts(c.capitalTenths, c.rateTenths, c.years,
                                              InterestValues(c.capitalTenths / 10.0L, c.rateTenths / 10.0L, c.years));
    EXPECT_EQ(t.simple, c.simple) << c.capitalTenths << " " << c.rateTenths;
    EXPECT_EQ(t.compound, c.compound) << c.capitalTenths << " " << c.rateTenths;
  }
}

TEST_F(NumberDemosTest, InterestOverTenYears) {
  DemoNumber = kDemoInterest;
  // The right edge of the view doubles as the number of years, so 10 here yields the line "after
  // 10 years:".
  ViewXR = 10;
  OriginTopY = ViewYO;
  DrawWidth = 600;
  Form299 = new TForm299();
  Draw();
  // SI is the interest earned (the simple-interest line ends at K + SI = 1.50), not a balance.
  EXPECT_EQ(TextAt(20, 140), "Simple interest SI = 0.50");
  EXPECT_EQ(TextAt(20, 160), "Balance with compounded interest A = 1.63");
  EXPECT_EQ(TextAt(20, 120), "after 10 years:");
  EXPECT_TRUE(Written_("= 1.63"));
  EXPECT_TRUE(Written_("= 1.050"));
  EXPECT_TRUE(InkAt(10, 1.5, clBlack)) << "the simple interest line";
  // Halfway, after 5 years, the simple line stands at 1 + 5 * 0.05 = 1.25 and the curve at 1.05^5
  // ≈ 1.276, close but on different rows.
  EXPECT_TRUE(InkAt(5, 1.25, clBlack));
  EXPECT_TRUE(InkAt(5, std::pow(1.05, 5), clBlue)) << "the compound curve";
  EXPECT_EQ(Form299->Label1->text(), "5.0 %");
}

// No two texts of the formulas overlap (exponents stay clear of the fractions above them) and the key
// lines stand right of their labels, whatever the widths of the program's font.
TEST_F(NumberDemosTest, InterestTextsAndKeyLinesDoNotOverlap) {
  DemoNumber = kDemoInterest;
  ViewXR = 20;
  OriginTopY = ViewYO;
  DrawWidth = 600;
  Form299 = new TForm299();
  Draw();
  // The texts are measured in bold to get the size of the boxes they cover. The fixture records
  // just the top left corner and the string.
  QFont font = DemoCanvas().Font;
  font.setBold(true);
  const QFontMetrics metrics(font);
  std::vector<std::pair<QRect, QString>> boxes;
  for (const Written& w : written_)
    if (w.x < 300 && w.y >= 40 && w.y < 320)
      boxes.push_back({QRect(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height()), w.text});
  // Guards the pair check below, which would pass without comparing anything if the filter caught
  // no texts.
  ASSERT_GE(boxes.size(), 20u);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].first.intersects(boxes[j].first))
          << boxes[i].second.toStdString() << " and " << boxes[j].second.toStdString();
  for (const auto& key : {std::pair{QStringLiteral("Simple interest"), clBlack},
                          std::pair{QStringLiteral("Compounded interest"), clBlue}}) {
    const QString& label = key.first;
    const TColor colour = key.second;
    SCOPED_TRACE(label.toStdString());
    const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.second == label; });
    ASSERT_NE(box, boxes.end());
    // the longest run of the key's colour on the rows of the label
    int runStart = -1, bestStart = -1, bestLength = 0;
    for (int y = box->first.top(); y <= box->first.bottom(); ++y) {
      int length = 0;
      for (int x = 0; x < 300; ++x) {
        // Scans the label's rows pixel by pixel. A pixel of another colour ends the run, and the
        // longest run wins, so short strokes of the same colour do not count as the key line.
        if (ObjectLayer.pixel(x, y) == ToQColor(colour).rgb()) {
          if (length++ == 0) runStart = x;
          if (length > bestLength) bestLength = length, bestStart = runStart;
        } else {
          length = 0;
        }
      }
    }
    EXPECT_GE(bestLength, 18) << "the key line";
    EXPECT_GT(bestStart, box->first.right()) << "right of its label";
  }
}

// Money rounds an exact half cent up: 1.5 at 5.5 % over 10 years gives the simple interest 0.825 (exact
// fractions), shown 0.83; the compound balance 1.5 * 1.055^10 = 2.5621...
TEST_F(NumberDemosTest, InterestRoundsAnExactHalfCentUp) {
  DemoNumber = kDemoInterest;
  ViewXR = 10;
  OriginTopY = ViewYO;
  DrawWidth = 600;
  Form299 = new TForm299();
  Form299->Scr_Guthaben->setValue(15);
  Form299->Scr_Zinssatz->setValue(55);
  Draw();
  EXPECT_EQ(TextAt(20, 140), "Simple interest SI = 0.83");
  EXPECT_EQ(TextAt(20, 160), "Balance with compounded interest A = 2.56");
  EXPECT_TRUE(Written_("= 0.83"));
}

TEST_F(NumberDemosTest, NoCapitalKeepsBothGraphsOnTheAxis) {
  DemoNumber = kDemoInterest;
  ViewXR = 10;
  OriginTopY = ViewYO;
  DrawWidth = 600;
  Form299 = new TForm299();
  Form299->Scr_Guthaben->setValue(0);
  Draw();
  EXPECT_EQ(TextAt(20, 140), "Simple interest SI = 0.00");
  EXPECT_EQ(TextAt(20, 160), "Balance with compounded interest A = 0.00");
  EXPECT_TRUE(InkAt(5, 0, clBlue));
  // With a balance of 0 the curve must stay on the axis; the wider radius of 3 also rules out blue
  // close to 0.5.
  EXPECT_FALSE(InkAt(5, 0.5, clBlue, 3));
}

// ---- Digit zoom ------------------------------------------------------------------------------------

TEST(DigitZoomRowsTest, RootOfTwo) {
  // Each row takes the fraction of the row above times ten: 1.4142… leaves 0.4142…, which becomes
  // 4.142…, then 1.42… and 4.21…. The digit is the whole part of the value.
  const auto rows = DigitZoomRows(std::sqrt(Extended(2)), 1);
  const double values[] = {1.4142135623730950, 4.142135623730950, 1.42135623730950, 4.2135623730950};
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(double(rows[size_t(j)].value), values[j], 1e-12) << j;
  EXPECT_EQ(rows[0].digit, 1);
  EXPECT_EQ(rows[0].truncated, "");
  EXPECT_EQ(rows[1].truncated, "1.4");
  EXPECT_EQ(rows[2].truncated, "1.41");
  EXPECT_EQ(rows[3].truncated, "1.414");
  // Row j shows decimal start - 1 + j, so a start of 12 covers decimals 11 to 14, and the last
  // truncated text carries 14 decimals.
  const auto deep = DigitZoomRows(std::sqrt(Extended(2)), 12);
  const int digits[] = {7, 3, 0, 9};  // decimals 11 to 14 of √2 = 1.41421356237309504...
  for (int j = 0; j < 4; ++j) EXPECT_EQ(deep[size_t(j)].digit, digits[j]) << j;
  EXPECT_EQ(deep[3].truncated, "1.41421356237309");
}

TEST(DigitZoomRowsTest, ExactRootsFractionsAndTheSeparator) {
  const auto four = DigitZoomRows(2, 1);
  for (int j = 1; j < 4; ++j) EXPECT_EQ(four[size_t(j)].value, 0) << j;
  // Truncated texts keep their zeros, so the number of decimals still tells which row it is.
  EXPECT_EQ(four[3].truncated, "2.000");
  const auto thirty = DigitZoomRows(30, 1);
  EXPECT_EQ(thirty[0].value, 30);
  // The first row's digit is the complete whole part, which may have more than one figure.
  EXPECT_EQ(thirty[0].digit, 30);
  // DecimalComma is global, so it has to be set back before other tests format numbers.
  DecimalComma = true;
  EXPECT_EQ(DigitZoomRows(Extended(1) / 3, 1)[2].truncated, "0,33");
  DecimalComma = false;
}

TEST_F(NumberDemosTest, SquareRootScalesShowTheDecimals) {
  DemoNumber = kDemoSquareRoots;
  Form300 = new TForm300();
  Draw();
  EXPECT_EQ(TextAt(230, 23), "2 = 1.4142135623730950");
  // Clear of the left frame line.
  EXPECT_EQ(TextAt(4, DemoSy(3.6) - 60), "1.4");
  EXPECT_EQ(TextAt(4, DemoSy(1.2) - 60), "1.414");
  // The red marks repeat the row values on their scales: √2 on the top one at height 4.8, then
  // 4.142 on the next at 3.6.
  EXPECT_TRUE(InkAt(std::sqrt(2.0), 4.8, clRed, 2));
  EXPECT_TRUE(InkAt(4.142, 3.6, clRed, 2));
  Form300->Scr_Zahl->setValue(12);
  Draw();
  // From decimal 12 the top row's value is about 7.3095 and the lowest one's about 9.5049, hence
  // marks near 7.3 and 9.5.
  EXPECT_TRUE(InkAt(7.3, 4.8, clRed, 2));
  EXPECT_TRUE(InkAt(9.5, 1.2, clRed, 2));
  EXPECT_EQ(Form300->Label1->text(), "12");
}

// The connecting line that ends at a row's left edge just below its label keeps clear of the label's cell
// and of a margin around it (it touched the "4" of "1.4"), in the window's proportions: ten units over 560
// pixels, rows 84 pixels apart.
TEST_F(NumberDemosTest, TheRowLabelsStandClearOfTheConnectingLines) {
  DemoNumber = kDemoSquareRoots;
  Form300 = new TForm300();
  ViewXL = 0, ViewXR = 10, ViewYU = 0, ViewYO = 6;
  // These must agree with the edges above: 10 units over 560 pixels and 6 units over 420. Rows 1.2
  // units apart then come out 1.2 * 70 = 84 pixels apart.
  ScaleX = 1.0 / 56, ScaleY = 1.0 / 70;
  OriginX = 0, OriginY = 420;
  Draw();
  QFont font = DemoCanvas().Font;
  font.setBold(true);
  font.setPointSize(14);
  const QFontMetrics metrics(font);
  for (const double row : {3.6, 2.4, 1.2}) {
    SCOPED_TRACE(row);
    const int top = DemoSy(row) - 60;
    const QString label = TextAt(4, top);
    ASSERT_FALSE(label.isEmpty());
    const QRect cell(4, top - 2, metrics.horizontalAdvance(label) + 4, metrics.height() + 4);
    EXPECT_EQ(Colour(clBlue, cell), 0) << label.toStdString();
  }
  // Shows that the connecting lines were drawn at all; otherwise the zero counts above would prove
  // nothing.
  EXPECT_GT(Colour(clBlue), 0);
}

TEST_F(NumberDemosTest, FractionTitle) {
  DemoNumber = kDemoDecimalFraction;
  Form301 = new TForm301();
  Draw();
  EXPECT_EQ(TextAt(230, 23), "1 / 3 = 0.3333333333333333");
  EXPECT_EQ(TextAt(4, DemoSy(3.6) - 60), "0.3");
  EXPECT_EQ(Form301->Label5->text(), "3");
}

// ---- Roots of unity --------------------------------------------------------------------------------

TEST(UnitRootLinesTest, ImaginaryPartsThatReadZeroAreLeftOut) {
  EXPECT_EQ(UnitRootLines(3), QStringList({"z0 = 1.000", "z1 = -0.500+0.866j", "z2 = -0.500-0.866j"}));
  EXPECT_EQ(UnitRootLines(2), QStringList({"z0 = 1.000", "z1 = -1.000"}));
  EXPECT_EQ(UnitRootLines(1), QStringList({"z0 = 1.000"}));
  // The omission applies to the imaginary part alone: a real part that reads zero is still written
  // out.
  EXPECT_EQ(UnitRootLines(4)[3], "z3 = 0.000-1.000j");
}

TEST_F(NumberDemosTest, PentagonWithItsValues) {
  DemoNumber = kDemoPrimitiveRoot;
  ScaleX = ScaleY = 0.01;
  Form302 = new TForm302();
  Form302->Scr_Zahl->setValue(5);
  Form302->Chb_Neck->setChecked(true);
  Form302->Chb_Punkte->setChecked(true);
  Draw();
  EXPECT_EQ(Texts(), UnitRootLines(5));
  const double c = std::cos(2 * M_PI / 5), s = std::sin(2 * M_PI / 5);
  // The sides join neighbouring roots, so the middle of the first one is the mean of z0 = (1, 0)
  // and z1 = (c, s).
  EXPECT_TRUE(InkAt((1 + c) / 2, s / 2, clBlack)) << "the first side";
  EXPECT_TRUE(InkAt(0.5, 0, clBlack)) << "the arrow to z0";
  EXPECT_EQ(TextAt(DemoSx(1) + 10, DemoSy(0) + 5), "Z0");
  EXPECT_EQ(Form302->Label1->text(), "5");
}

}  // namespace
}  // namespace kv
