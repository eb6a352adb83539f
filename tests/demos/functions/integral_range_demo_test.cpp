#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "calculus/integrals_window.h"
#include "core/display_settings.h"
#include "core/style_sections.h"
#include "demos/blocks/block_fixture.h"
#include "demos/functions/calculus_demos.h"
#include "demos/functions/integration_panel.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"

namespace kv {
namespace {

constexpr TColor kRangeF1 = 0x3050C0, kRangeF2 = 0x40B020, kRangeFill = 0x20C0C0;

// Demonstration 72 on the offscreen layer with the Integrals window and its panel.
class IntegralRangeDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterIntegralRangeDemonstration();
    SectionStyles[41].Colours[1] = kRangeF1;
    SectionStyles[41].Colours[2] = kRangeF2;
    FillColours[46] = kRangeFill;
    DrawWidth = 600;
    DrawHeight = 420;
    OriginTopY = OriginY * ScaleY;
    DemoActive = 1;
    DemoNumber = 72;
    IntegralGraph = 1;
    Form108 = new TForm108();
    Form323 = new TForm323();
  }
  void TearDown() override {
    delete Form323.data();
    delete Form108.data();
    RegisterDemonstration(72, {});
    BlockTest::TearDown();
  }
  void Range(double x1, double x2) {
    DemoPointX[1] = x1;
    DemoPointX[2] = x2;
    DemoPointY[1] = DemoPointY[2] = 0;
  }
  bool Wrote(const QString& text) const {
    for (const Written& w : written_)
      if (w.text == text) return true;
    return false;
  }
};

TEST_F(IntegralRangeDemoTest, OneFunctionIsHatchedToTheAxisInEveryThirdColumnOfTheRange) {
  Form108->Ed_Oben->setText("X^2");
  CurrentFunctionTerm = "X^2";
  Range(0, 2);
  Draw();
  EXPECT_EQ(IntegralLowerBound, 0);
  EXPECT_EQ(IntegralUpperBound, 2);
  EXPECT_TRUE(Wrote("Integration range: 0.000 <= x <= 2.000"));
  EXPECT_TRUE(Wrote("f(x) = X^2"));
  const std::vector<RangeColumn> columns = RangeColumns("X^2", {}, 0, 2, 3);
  ASSERT_EQ(columns.size(), 14u);  // columns 300, 303 … 339
  for (const RangeColumn& c : columns) {
    EXPECT_EQ((c.x - 300) % 3, 0);
    EXPECT_EQ(c.to, 204);  // the axis row
    const double x = (c.x - 300) * 0.05;
    EXPECT_NEAR(c.from, std::lround(205 - x * x / 0.05), 1);
  }
  EXPECT_EQ(RangeColumns("X^2", {}, 0.01, 1.99, 1).size(), 39u);  // columns 301 … 339
  // The range ends the wrong way round: nothing is in range.
  EXPECT_TRUE(RangeColumns("X^2", {}, 2, 0, 1).empty());
  // A hatch line under the curve at x = 1.5 (column 330), none right of the range.
  EXPECT_TRUE(Ink(QPoint(330, 180), kRangeF1, 0));
  EXPECT_FALSE(Ink(QPoint(351, 200), kRangeF1, 0));
  // The range lines over the whole height.
  EXPECT_TRUE(Ink(QPoint(300, 20), clBlack, 0) || testing_support::UnderText(ObjectLayer, QPoint(300, 20), 0));
  EXPECT_TRUE(Ink(QPoint(340, 400), clBlack, 0));
}

TEST_F(IntegralRangeDemoTest, TheRangeEndsAreLabelledByNumberOrWithTheirX) {
  Form108->Ed_Oben->setText("X^2");
  CurrentFunctionTerm = "X^2";
  Range(-0.5, 2);
  DemoPointCount = 2;
  struct Case {
    bool points, coordinates;
    QStringList labels;
  } cases[] = {
      {false, false, {}},
      {false, true, {}},
      {true, false, {"P1", "P2"}},
      {true, true, {"P1  -0.500", "P2  2.000"}},
  };
  for (const Case& c : cases) {
    Form323->Chb_Punkte->setChecked(c.points);
    Form323->Chb_Koord->setChecked(c.coordinates);
    Draw();
    QStringList labels;
    for (const Written& w : written_)
      if (w.text.startsWith("P")) {
        labels << w.text;
        const int i = int(labels.size());
        EXPECT_EQ(w.x, DemoSx(DemoPointX[size_t(i)]) + 15) << w.text.toStdString();
        EXPECT_EQ(w.y, DemoSy(0) + 15 * i - 20) << w.text.toStdString();
      }
    EXPECT_EQ(labels, c.labels) << c.points << c.coordinates;
  }
}

TEST_F(IntegralRangeDemoTest, TwoFunctionsAreHatchedBetweenTheirCurves) {
  Form323->Chb_Bereich->setChecked(false);
  Form108->Ed_Oben->setText("X^2");
  Form108->Ed_Unten->setText("X");
  FunctionTermsHandedOver = 1;
  FunctionTerms = {"X^2", "X"};
  Range(0, 1);
  Draw();
  // No range lines and no labels with "Mark range" off.
  EXPECT_FALSE(Ink(QPoint(300, 20), clBlack, 0));
  EXPECT_FALSE(Wrote("P1"));
  EXPECT_TRUE(Wrote("f1(x) = X^2"));
  EXPECT_TRUE(Wrote("f2(x) = X"));
  for (const RangeColumn& c : RangeColumns("X^2", "X", 0, 1, 3)) {
    const double x = (c.x - 300) * 0.05;
    EXPECT_NEAR(c.from, std::lround(205 - x / 0.05), 1);
    EXPECT_NEAR(c.to, std::lround(205 - x * x / 0.05), 1);
  }
  // f2 undefined left of 0: from f1 to the axis there.
  for (const RangeColumn& c : RangeColumns("X^2", "LN(X)", -1, -0.5, 3)) {
    const double x = (c.x - 300) * 0.05;
    EXPECT_NEAR(c.from, std::lround(205 - x * x / 0.05), 1);
    EXPECT_EQ(c.to, 204);
  }
}

TEST_F(IntegralRangeDemoTest, OnlyTheIntegrationSectionKeepsTheCurveInsideTheRange) {
  Form323->Chb_Bereich->setChecked(false);
  Form108->Ed_Oben->setText("X");
  CurrentFunctionTerm = "X";
  IntegralGraph = 0;  // the curve alone, without hatching
  Range(0, 2);
  IntegralGraphFlag = 1;
  for (bool only : {false, true}) {
    Form323->Chb_NurIntBereich->setChecked(only);
    Draw();
    EXPECT_EQ(IntegralIntervalOnly, only ? 1 : 0);
    EXPECT_TRUE(Ink(QPoint(320, 185), kRangeF1, 1));  // x = 1
    EXPECT_EQ(Ink(QPoint(360, 145), kRangeF1, 1), !only) << only;  // x = 3
    EXPECT_EQ(Ink(QPoint(280, 225), kRangeF1, 1), !only) << only;  // x = -1
  }
}

TEST_F(IntegralRangeDemoTest, TheIntegralsWindowOffersTheVariableRange) {
  EXPECT_TRUE(DemonstrationAvailable(72));
  EXPECT_TRUE(Form108->RadioButton2->isEnabled());
}

}  // namespace
}  // namespace kv
