#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QList>
#include <QSignalBlocker>
#include <cmath>
#include <cstdlib>

#include "calculus/integration_methods_window.h"
#include "calculus/strip_sums.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/edit_masks.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "demos/blocks/block_fixture.h"
#include "demos/functions/calculus_demos.h"
#include "demos/functions/integration_methods_panel.h"
#include "demos/functions/upper_lower_sums_panel.h"
#include "graph2d/graph_registries.h"
#include "platform/mask_edit.h"

namespace kv {
namespace {

constexpr TColor kFill = 0x2080E0, kUpper = 0xC04010, kLower = 0x10A060, kCurve = 0x803080;

// Demonstrations 43 and 44 on the offscreen layer, with the real calculus windows and panels.
class CalculusDemosTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterSumsWindow();
    RegisterMethodsWindow();
    RegisterCalculusDemonstrations();
    FillColours[size_t(kMethodsFillColour)] = kFill;
    SectionStyles[size_t(kSumsSection)].Colours[2] = kUpper;
    SectionStyles[size_t(kSumsSection)].Colours[3] = kLower;
    SectionStyles[size_t(kMethodsSection)].Colours[1] = kCurve;
    DemoActive = 1;
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form293, Form294, Form32, Form223}) delete w;
    for (int n : {kDemoIntegrationMethods, kDemoUpperLowerSums}) RegisterDemonstration(n, {});
    BlockTest::TearDown();
  }
  static void Range(MaskEdit* from, MaskEdit* to, const QString& a, const QString& b) {
    from->SetText(a);
    to->SetText(b);
    AlignMaskEditTexts({from, to});
  }
  // "Upper and lower sums" with f on [a, b] and its panel at n strips.
  void Sums(const QString& f, const QString& a, const QString& b, int n, QRadioButton* TForm293::*mode) {
    DemoNumber = kDemoUpperLowerSums;
    if (!Form32) Form32 = new TForm32();
    Form32->Ed_Oben->setText(f);
    Range(Form32->Ed_Darst_Von, Form32->Ed_Darst_Bis, a, b);
    Range(Form32->Ed_Von, Form32->Ed_Bis, a, b);
    CurrentFunctionTerm = f;
    if (!Form293) Form293 = new TForm293();
    (Form293->*mode)->click();
    Form293->Scr_Summen->setValue(n);
    Draw();
  }
  // "Integration methods" with f on [0, 2] and its panel at n steps.
  void Methods(const QString& f, int n, QRadioButton* TForm294::*method) {
    DemoNumber = kDemoIntegrationMethods;
    if (!Form223) Form223 = new TForm223();
    Form223->Ed_Oben->setText(f);
    Range(Form223->Ed_Darst_Von, Form223->Ed_Darst_Bis, "0", "2");
    CurrentFunctionTerm = f;
    if (!Form294) Form294 = new TForm294();
    (Form294->*method)->click();
    Form294->Scr_Stellen->setValue(n);
    Draw();
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 30 && w.y == y) return w.text;
    return {};
  }
  bool Filled(double x, double y, TColor colour) const { return Ink(QPoint(DemoSx(x), DemoSy(y)), colour, 0); }
};

TEST_F(CalculusDemosTest, RectanglesTakeTheLeftHeightsAndSimpsonLeavesAnOddLastStripEmpty) {
  const auto heights = StripRectangles("X^2", 0, 2, 10);
  ASSERT_EQ(heights.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(double(heights[size_t(i)].value_or(-1)), 0.04 * i * i, 1e-12) << i;
  EXPECT_FALSE(StripRectangles("LN(X)", 0, 2, 4)[0].has_value());

  const std::vector<SimpsonPair> pairs = SimpsonPairs("X^2", 0, 2, 11);
  ASSERT_EQ(pairs.size(), 5u);
  EXPECT_NEAR(double(pairs.back().x2), 10 * 2.0 / 11, 1e-12);
  for (const SimpsonPair& p : pairs) {
    EXPECT_NEAR(p.A, 1, 1e-9);
    EXPECT_NEAR(p.B, 0, 1e-9);
    EXPECT_NEAR(p.C, 0, 1e-9);
  }
  // Far from 0 with narrow strips (1E5 … 1E5 + 2 in ten): every parabola is there and meets X^2 - 200000*X
  // at its nodes; the powers of 1E5 made each system look singular.
  const std::vector<SimpsonPair> far = SimpsonPairs("X^2-200000*X", 100000, 100002, 10);
  ASSERT_EQ(far.size(), 5u);
  for (const SimpsonPair& p : far)
    for (Extended x : {p.x0, (p.x0 + p.x2) / 2, p.x2})
      EXPECT_NEAR(double(p.A * x * x + p.B * x + p.C), double(x * x - 200000 * x), 1e-4);
  // A cubic: each parabola meets the curve at its three nodes.
  for (const SimpsonPair& p : SimpsonPairs("X^3-X", -1, 2, 6))
    for (double x : {double(p.x0), double(p.x0 + p.x2) / 2, double(p.x2)})
      EXPECT_NEAR(p.A * x * x + p.B * x + p.C, x * x * x - x, 1e-9);
}

TEST_F(CalculusDemosTest, SimpsonWithElevenStripsDrawsTwelveNodeLinesAndLeavesTheLastStripEmpty) {
  const std::vector<StripNode> nodes = SimpsonNodes("X^2", 0, 2, 11);
  ASSERT_EQ(nodes.size(), 12u);
  for (int i = 0; i <= 11; ++i) {
    EXPECT_NEAR(double(nodes[size_t(i)].x), 2.0 * i / 11, 1e-12) << i;
    EXPECT_NEAR(double(nodes[size_t(i)].y), std::pow(2.0 * i / 11, 2), 1e-12) << i;
  }
  EXPECT_EQ(SimpsonNodes("LN(X)", 0, 2, 4).size(), 4u) << "no line where f is undefined";

  // The panel keeps its count even; the painter itself takes an odd one as it comes.
  for (const bool analysing : {true, false}) {
    SCOPED_TRACE(analysing ? "analysing" : "strips");
    Methods("X^2+1", 10, &TForm294::Rb_Simpson);
    Form223->Chb_Kontrolle->setChecked(analysing);
    {
      const QSignalBlocker odd(Form294->Scr_Stellen);
      Form294->Scr_Stellen->setValue(11);
    }
    Draw();
    EXPECT_EQ(At(80), "Step count: 11");
    // Between the axis and the curve (f >= 1) only the node lines are black.
    const int row = DemoSy(0.5);
    QList<int> starts;
    for (int px = DemoSx(-1); px <= DemoSx(3); ++px)
      if (Ink(QPoint(px, row), clBlack, 0) && !Ink(QPoint(px - 1, row), clBlack, 0)) starts << px;
    ASSERT_EQ(starts.size(), 12);
    for (int i = 0; i <= 11; ++i) EXPECT_LE(std::abs(starts[i] - DemoSx(2.0 * i / 11)), 1) << i;
    EXPECT_EQ(Filled(1.7, 1.2, kFill), !analysing) << "the fifth pair";
    EXPECT_FALSE(Filled(1.92, 1.2, kFill)) << "the last strip";
  }
}

TEST_F(CalculusDemosTest, EachMethodFillsUnderItsOwnFigureAndWritesItsTexts) {
  struct Case {
    QRadioButton* TForm294::*method;
    const char* name;
    double x, inside, outside;  // a column and a height inside and above its last strip
  };
  const Case cases[] = {
      {&TForm294::Rb_Rechteck, "Rectangle method", 1.9, 3.0, 3.4},    // left height 3.24
      {&TForm294::Rb_Trapez, "Trapezoid method", 1.9, 3.4, 3.75},     // chord 3.24 .. 4 at 3.62
      {&TForm294::Rb_Simpson, "Simpson method", 1.9, 3.4, 3.8},       // the parabola itself, 3.61
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Methods("X^2", 10, c.method);
    EXPECT_TRUE(Filled(c.x, c.inside, kFill));
    EXPECT_FALSE(Filled(c.x, c.outside, kFill));
    EXPECT_FALSE(Filled(-0.5, 0.5, kFill));  // left of the range
    EXPECT_EQ(At(20), c.name);
    EXPECT_EQ(At(40), "f(x) = X^2");
    EXPECT_EQ(At(80), "Step count: 10");
    EXPECT_EQ(Form294->Label1->text(), "10");
    EXPECT_EQ(UpperSumTotal, 0);
  }
  EXPECT_TRUE(At(60).startsWith("Integration range: 0"));
  EXPECT_TRUE(At(60).contains(" <= x <= 2"));
}

TEST_F(CalculusDemosTest, AnalysingOrTheSecondPageLeavesTheStripsUndrawn) {
  Methods("X^2", 10, &TForm294::Rb_Simpson);
  Form223->Chb_Kontrolle->setChecked(true);
  Draw();
  EXPECT_FALSE(Filled(1.9, 3.4, kFill));
  // The node lines stay: the one at x = 2 reaches up to f(2) = 4.
  EXPECT_TRUE(Ink(QPoint(DemoSx(2), DemoSy(3.5)), clBlack, 0));
  EXPECT_EQ(At(20), "Simpson method");

  Form223->Chb_Kontrolle->setChecked(false);
  Form223->Pagecontrol1->setCurrentIndex(1);
  Draw();
  EXPECT_FALSE(Filled(1.9, 3.4, kFill));
  EXPECT_FALSE(Ink(QPoint(DemoSx(2), DemoSy(3.5)), clBlack, 0));
  EXPECT_EQ(At(20), "Simpson method");
}

TEST_F(CalculusDemosTest, TheTotalsAddTheStripHeightsTheWindowsSumsAreMadeOf) {
  struct Case {
    QRadioButton* TForm293::*mode;
    double upper, lower;
  };
  for (const Case& c : {Case{&TForm293::Rb_Obersumme, 7.5, 0}, Case{&TForm293::Rb_Untersumme, 0, 3.5},
                        Case{&TForm293::Rb_Beidesummen, 7.5, 3.5}}) {
    Sums("X^2", "0", "2", 4, c.mode);
    EXPECT_NEAR(double(UpperSumTotal), c.upper, 1e-9);
    EXPECT_NEAR(double(LowerSumTotal), c.lower, 1e-9);
  }
  // Times the width they are the window's O and U; the difference is f(2) − f(0).
  const StripSums window = UpperLowerSums("X^2", 0, 2, 4);
  EXPECT_NEAR(double(UpperSumTotal * 0.5), double(window.upper), 1e-9);
  EXPECT_NEAR(double(LowerSumTotal * 0.5), double(window.lower), 1e-9);
  EXPECT_NEAR(double(UpperSumTotal - LowerSumTotal), 4, 1e-9);
  EXPECT_EQ(Form32->Ed_Anzahl->Text().trimmed(), "4");
  EXPECT_EQ(Form293->Label1->text(), "4");
  // Both: the upper strip in the first fill, the lower one in the second on top of it.
  EXPECT_TRUE(Filled(1.9, 3.5, kUpper));
  EXPECT_TRUE(Filled(1.9, 1.0, kLower));
  EXPECT_EQ(At(20), "Upper sums");
  EXPECT_EQ(At(40), "Lower sums");
  EXPECT_EQ(At(60), "f(x) = X^2");
  EXPECT_EQ(At(100), "Step count: 4");
  EXPECT_EQ(At(120), SumsResultLines.value(0));
  EXPECT_TRUE(At(120).startsWith("Upper sum O: 3.75"));
}

TEST_F(CalculusDemosTest, StripsTakeTheExtremaInsideAndCrossTheAxis) {
  // The middle strip of −x² on [−1, 1] holds the maximum 0; the outer strips reach −1.
  Sums("-X^2", "-1", "1", 3, &TForm293::Rb_Beidesummen);
  EXPECT_NEAR(double(UpperSumTotal), -2.0 / 9, 1e-9);
  EXPECT_NEAR(double(LowerSumTotal), -19.0 / 9, 1e-9);
  EXPECT_TRUE(Filled(-0.8, -0.5, kUpper));
  EXPECT_FALSE(Filled(-0.8, -1.2, kUpper));

  // The first strip of X on [0, 2] starts at 0: its upper rectangle is drawn all the same.
  Sums("X", "0", "2", 3, &TForm293::Rb_Beidesummen);
  EXPECT_TRUE(Filled(0.3, 0.3, kUpper));
  EXPECT_TRUE(Filled(1.7, 1.7, kUpper));
  EXPECT_TRUE(Filled(1.7, 0.5, kLower));

  // A strip across the axis: a rectangle on either side, both in the first fill.
  Sums("X", "-1", "1", 3, &TForm293::Rb_Beidesummen);
  EXPECT_TRUE(Filled(0, 0.2, kUpper));
  EXPECT_TRUE(Filled(0, -0.2, kUpper));
  EXPECT_EQ(At(20), "Upper sums");
}

TEST_F(CalculusDemosTest, WithoutItsPanelTheDemonstrationTakesTheWindowsCountAndSums) {
  // One strip of −x² on [−1, 1]: the supremum 0 inside, the infimum −1 at the ends, as the window's
  // O 0.000000 and U −2.
  Form32 = new TForm32();
  Form32->Rb_Unten->setChecked(true);
  SlotNumbers = {"0", "2"};
  SumsStripCount = 1;
  DemoNumber = kDemoUpperLowerSums;
  Form32->Ed_Oben->setText("-X^2");
  Range(Form32->Ed_Darst_Von, Form32->Ed_Darst_Bis, "-1", "1");
  CurrentFunctionTerm = "-X^2";
  Draw();
  EXPECT_NEAR(double(LowerSumTotal), -1, 1e-9);
  EXPECT_EQ(UpperSumTotal, 0);
  EXPECT_TRUE(Filled(0.5, -0.5, kLower));
  EXPECT_EQ(At(20), "Lower sums");
  EXPECT_EQ(At(80), "Step count: 1");
}

TEST_F(CalculusDemosTest, TheWaitingVariableModesAreEnabled) {
  EXPECT_TRUE(DemonstrationAvailable(kDemoIntegrationMethods));
  EXPECT_TRUE(DemonstrationAvailable(kDemoUpperLowerSums));
  Form32 = new TForm32();
  Form223 = new TForm223();
  EXPECT_TRUE(Form32->Rb_Var->isEnabled());
  EXPECT_TRUE(Form223->Rb_Var->isEnabled());
}

}  // namespace
}  // namespace kv
