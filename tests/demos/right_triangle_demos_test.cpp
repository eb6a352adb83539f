#include "demos/right_triangle_demos.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/types.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/euclid_panel.h"
#include "demos/height_formula_panel.h"
#include "demos/pythagoras_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;

// A 600 x 420 object layer showing x in -30..30 and y in -20..20 at 0.1 units a pixel, so one square
// unit is 100 pixels.
class RightTriangleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    testing_support::PlainPictureSettings();
    DecimalComma = false;
    ScaleX = ScaleY = 0.1;
    OriginX = 300;
    OriginY = 200;
    ScreenOffsetY = 5;
    ObjectLayer = QImage(600, 420, QImage::Format_RGB32);
    ShowGraphText = 1;
    InstallRightTriangleDemonstrations();
    InstallForm255();
    InstallForm257();
    InstallForm258();
    DemoTextObserver() = [this](int x, int y, const QString& text) { written_.push_back({x, y, text}); };
  }
  void TearDown() override {
    DemoTextObserver() = {};
    delete Form255.data();
    delete Form257.data();
    delete Form258.data();
    RegisterDemonstration(kDemoPythagorasTheorem, {});
    RegisterSharedFigureStep(kDemoHeightFormula, {});
    RegisterDemonstration(kDemoEuclidTheorem, {});
    ResetSharedState();
  }

  // Opens the panel of `number` and draws with C at x0.
  RadiusPanel& Open(int number) {
    DemoNumber = quint8(number);
    if (number == kDemoPythagorasTheorem) return *(Form255 = new TForm255());
    if (number == kDemoHeightFormula) return *(Form257 = new TForm257());
    return *(Form258 = new TForm258());
  }
  // The figure alone: no texts, letters or labels over the filled shapes.
  static void PlainFigure(RadiusPanel& panel) {
    ShowGraphText = 0;
    panel.Box("Chb_Punkte")->setChecked(false);
    panel.Box("Chb_Seiten")->setChecked(false);
  }
  void Draw(double x0) {
    written_.clear();
    ObjectLayer.fill(Qt::white);
    DemoPointX[1] = x0;
    DrawDemonstration(nullptr);
  }
  QStringList Lines() const {
    QStringList texts;
    for (const Written& w : written_)
      if (w.x == 20) texts << w.text;
    return texts;
  }
  bool Has(const QString& text) const {
    for (const Written& w : written_)
      if (w.text == text) return true;
    return false;
  }
  int Colour(TColor colour) const { return ColourCount(ObjectLayer, ObjectLayer.rect(), colour); }
  // A shape of `area` square units covers about 100 * area pixels.
  static void ExpectArea(int pixels, double area) { EXPECT_NEAR(pixels, 100 * area, 100 * area * 0.04 + 60); }

  struct Written {
    int x, y;
    QString text;
  };
  std::vector<Written> written_;
};

TEST_F(RightTriangleTest, PythagorasSquaresAreTheSquaresOfTheSides) {
  RadiusPanel& panel = Open(kDemoPythagorasTheorem);
  Draw(2);  // R 5
  EXPECT_EQ(panel.Label2->text(), "AB = 10.0");
  EXPECT_EQ(Lines().mid(0, 3), QStringList({"Line segm. BC = a = 5.477", "Line segm. AC = b = 8.367",
                                            "Line segm. AB = c = 10.000"}));
  EXPECT_TRUE(Has("= 30.000"));
  EXPECT_TRUE(Has("= 70.000"));
  EXPECT_TRUE(Has("= 100.000"));
  // Raised exponents stand 4 pixels above their letters.
  int raised = 0;
  for (const Written& w : written_)
    if (w.text == "2" && (w.y == 76 || w.y == 96 || w.y == 116)) ++raised;
  EXPECT_EQ(raised, 5);
  // The three squares by area: a² red, b² blue, c² yellow (less the markers).
  PlainFigure(panel);
  Draw(2);
  const double h2 = 25 - 4;
  const double a2 = 9 + h2, b2 = 49 + h2;
  EXPECT_DOUBLE_EQ(a2 + b2, 100);
  ExpectArea(Colour(clRed), a2);
  ExpectArea(Colour(clBlue), b2);
  ExpectArea(Colour(clYellow), 100);
  // The blue square stands outside the triangle, beyond AC: its centre is A + (AC + n) / 2.
  const double h = std::sqrt(h2);
  const double centreX = -5 + (7 - h) / 2, centreY = (h + 7) / 2;
  EXPECT_EQ(ObjectLayer.pixel(DemoSx(centreX), DemoSy(centreY)) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(RightTriangleTest, TopOfTheCircleAndCloseToB) {
  Open(kDemoPythagorasTheorem);
  Draw(0);
  EXPECT_TRUE(Has("= 50.000"));
  EXPECT_TRUE(Has("= 100.000"));
  EXPECT_TRUE(Has("Angle ACB = 90.000°"));
  Draw(5);  // pulled to R - 0.001
  EXPECT_DOUBLE_EQ(DemoPointX[1], 4.999);
  EXPECT_TRUE(Has("Line segm. FB = p = 0.001"));
  EXPECT_TRUE(Has("= 100.000"));
}

// F 0.0001 from B: p, the thin triangle FCB and the squares keep four significant digits, and the sums
// of the figure still hold as shown (mpmath, R 5: h 0.0316226185, area FCB 1.58113092E-6, AFC
// 0.158111511306, ABC 0.158113092437, alpha 0.1811854656°; R 8: h 0.0399998750, p·q 0.00159999, area FCB
// 1.99999375E-6).
TEST_F(RightTriangleTest, ShortSegmentsBesideBKeepTheirDigitsAndTheSums) {
  struct Case {
    int number;
    double x0;
    QStringList expected;
  };
  const Case cases[] = {
      {kDemoPythagorasTheorem, 4.9999,
       {"Line segm. BC = a = 0.0316228", "Line segm. AB = c = 10.0000", "Line segm. AF = q = 9.9999",
        "Line segm. FB = p = 0.0001", "Angle CAB = 0.1812°", "Angle ABC = 89.8188°", "Angle ACB = 90.0000°",
        "Area ABC = 0.158113092 SU", "Area AFC = 0.158111511 SU", "Area FCB = 0.000001581 SU"}},
      // The squares of the legs add up to c² as shown (a² 0.0005, not 0.001 beside 99.999).
      {kDemoPythagorasTheorem, 4.99995, {"= 0.0005", "= 99.9995", "= 100.0000"}},
      {kDemoHeightFormula, 7.9999,
       {"Height CF = h = 0.0399999", "Hypotenuse segm. AF = q = 15.9999", "Hypotenuse segm. FB = p = 0.0001",
        "Height square A = 0.00159999", "Rectangle area A = 0.00159999", "Area FCB = 0.000002 SU"}},
      {kDemoEuclidTheorem, -4.9999,
       {"Cathetus BC = a = 10.000", "Hypotenuse AB = c = 10.0000", "Hypotenuse segm. AF = q = 0.0001",
        "Hypotenuse segm. FB = p = 9.9999", "Rectangle area A = 99.999 SU", "Area AFC = 0.000001581 SU",
        "Angle CAB = 89.8188°", "Angle ABC = 0.1812°"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " at " << c.x0);
    Open(c.number);
    Draw(c.x0);
    for (const QString& line : c.expected) EXPECT_TRUE(Has(line)) << line.toStdString();
    delete Form255.data();
    delete Form257.data();
    delete Form258.data();
  }
}

TEST_F(RightTriangleTest, HeightFormulaSquareAndRectangleAgree) {
  RadiusPanel& panel = Open(kDemoHeightFormula);
  Draw(2);  // R 8
  EXPECT_EQ(Lines().mid(0, 6),
            QStringList({"Height CF = h = 7.746", "Hypotenuse segm. AF = q = 10.000",
                         "Hypotenuse segm. FB = p = 6.000", "A = h^2 = p*q ", "Height square A = 60.000",
                         "Rectangle area A = 60.000"}));
  PlainFigure(panel);
  Draw(2);
  ExpectArea(Colour(clBlue), 60 - 1.5);  // less the leg BC across the square
  ExpectArea(Colour(clYellow), 60);
  // The rectangle spans q x p below the axis, from A to F.
  const QRect rectangle(DemoSx(-8) + 2, DemoSy(0) + 2, DemoSx(2) - DemoSx(-8) - 4, DemoSy(-6) - DemoSy(0) - 4);
  EXPECT_GE(ColourCount(ObjectLayer, rectangle, clYellow), rectangle.width() * rectangle.height() * 99 / 100);
  ShowGraphText = 1;
  Draw(0);
  EXPECT_TRUE(Has("Height square A = 64.000"));
  EXPECT_TRUE(Has("Rectangle area A = 64.000"));
}

TEST_F(RightTriangleTest, EuclidRectangleIsTheSquareOnTheLeg) {
  RadiusPanel& panel = Open(kDemoEuclidTheorem);
  Draw(2);  // R 5
  EXPECT_EQ(Lines().mid(0, 4), QStringList({"Cathetus BC = a = 5.477", "Hypotenuse AB = c = 10.000",
                                            "Hypotenuse segm. AF = q = 7.000", "Hypotenuse segm. FB = p = 3.000"}));
  EXPECT_TRUE(Has("= c*p = 30.000"));
  EXPECT_TRUE(Has("Rectangle area A = 30.000 SU"));
  PlainFigure(panel);
  Draw(2);
  ExpectArea(Colour(clBlue), 30);
  ExpectArea(Colour(clRed), 30);
  // The rectangle B, F, (2, -10), (5, -10).
  const QRect rectangle(DemoSx(2) + 2, DemoSy(0) + 2, DemoSx(5) - DemoSx(2) - 4, DemoSy(-10) - DemoSy(0) - 4);
  // (the arc of BA turned down crosses its lower corner)
  EXPECT_GE(ColourCount(ObjectLayer, rectangle, clBlue), rectangle.width() * rectangle.height() * 98 / 100);
  ShowGraphText = 1;
  Draw(0);
  EXPECT_TRUE(Has("= c*p = 50.000"));
  EXPECT_TRUE(Has("Hypotenuse segm. FB = p = 5.000"));
}

// The squares' lines ("c² = a² + b² = 100.000", "a² = c*p = 30.000"): each part begins after the one before
// ends in the bold value font, the exponents included, so no two parts touch.
TEST_F(RightTriangleTest, ThePartsOfTheSquareLinesDoNotTouch) {
  for (const int number : {kDemoPythagorasTheorem, kDemoEuclidTheorem}) {
    SCOPED_TRACE(number);
    Open(number);
    Draw(2);
    QFont font = DemoCanvas().Font;  // the font the value lines were written in, made bold as they make it
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The pieces of the lines at y 80 to 120, an exponent counted to the line 4 pixels below it.
    std::map<int, std::vector<Written>> lines;
    for (const Written& w : written_) {
      const int base = w.text == "2" ? w.y + 4 : w.y;
      if (base >= 80 && base <= 120) lines[base].push_back(w);
    }
    int gaps = 0;
    for (auto& [base, parts] : lines) {
      std::sort(parts.begin(), parts.end(), [](const Written& a, const Written& b) { return a.x < b.x; });
      for (std::size_t i = 1; i < parts.size(); ++i) {
        ++gaps;
        EXPECT_GE(parts[i].x, parts[i - 1].x + metrics.horizontalAdvance(parts[i - 1].text) + 1)
            << base << ": '" << parts[i - 1].text.toStdString() << "' then '" << parts[i].text.toStdString() << "'";
      }
    }
    EXPECT_GE(gaps, 2);
  }
}

TEST_F(RightTriangleTest, SidesBoxRemovesOnlyTheMaroonLetters) {
  for (const int number : {kDemoPythagorasTheorem, kDemoHeightFormula, kDemoEuclidTheorem}) {
    SCOPED_TRACE(number);
    RadiusPanel& panel = Open(number);
    Draw(2);
    const QStringList letters = number == kDemoEuclidTheorem ? QStringList({"a", "b", "h", "q", "p", "c"})
                                                      : QStringList({"a", "b", "h", "q", "p"});
    QStringList seen;
    for (const Written& w : written_)
      if (w.x > 120 && letters.contains(w.text)) seen << w.text;  // beside the figure, not the values
    EXPECT_EQ(seen, letters);
    EXPECT_GT(Colour(clMaroon), 10);
    const int blue = Colour(clBlue), yellow = Colour(clYellow);
    panel.Box("Chb_Seiten")->setChecked(false);
    Draw(2);
    EXPECT_EQ(Colour(clMaroon), 0);
    // Only the few pixels under the letters come back to the fills.
    EXPECT_GE(Colour(clBlue), blue);
    EXPECT_LT(Colour(clBlue), blue + 150);
    EXPECT_GE(Colour(clYellow), yellow);
    EXPECT_LT(Colour(clYellow), yellow + 150);
    delete &panel;
  }
}

TEST_F(RightTriangleTest, PointLabelsFollowTheBoxes) {
  RadiusPanel& panel = Open(kDemoHeightFormula);
  panel.Box("Chb_Seiten")->setChecked(false);
  panel.Box("Chb_Koord")->setChecked(true);
  Draw(2);
  QStringList labels;
  for (const Written& w : written_)
    if (w.x != 20) labels << w.text;
  EXPECT_EQ(labels, QStringList({"A", "B", "C (2.000 / 7.746)", "F (2.000 / 0.000)"}));
  ShowGraphText = 0;
  Draw(2);
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_GT(Colour(clBlue), 1000);
}

TEST_F(RightTriangleTest, TheThreeNumbersAreAvailable) {
  EXPECT_TRUE(DemonstrationAvailable(kDemoPythagorasTheorem));
  EXPECT_TRUE(DemonstrationAvailable(kDemoHeightFormula));
  EXPECT_TRUE(DemonstrationAvailable(kDemoEuclidTheorem));
}

}  // namespace
}  // namespace kv
