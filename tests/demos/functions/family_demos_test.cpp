#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "core/edit_masks.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "demos/blocks/block_fixture.h"
#include "demos/functions/family_demos.h"
#include "demos/functions/function_parameters_panel.h"
#include "demos/functions/piecewise_functions_panel.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "plotting/curve_families_window.h"
#include "plotting/functions_window.h"
#include "plotting/piecewise_functions_window.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

constexpr TColor kFamilyPen = 0x2080E0, kFamilySecond = 0x10A060;

// Demonstrations 67 and 68 on the offscreen layer with the curve family window and its panel.
class FamilyDemosTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterFamilyDemonstrations();
    SectionStyles[4].Colours[1] = kFamilyPen;
    SectionStyles[0].Colours[2] = kFamilySecond;
    SlotNumbers = {QStringLiteral("0")};
    DrawWidth = 600;
    DrawHeight = 420;
    OriginTopY = OriginY * ScaleY;
    DemoActive = 1;
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form319, Form322, Form25, Form1, Form117}) delete w;
    for (int n : {67, 68, 71}) RegisterDemonstration(n, {});
    BlockTest::TearDown();
  }
  // The family window in `form` and its panel from −5 to 5 in steps of 1 at bar position `position`.
  void Family(QRadioButton* TForm25::*form, int position) {
    DemoNumber = 67;
    if (!Form25) Form25 = new TForm25();
    (Form25->*form)->setChecked(true);
    if (!Form319) Form319 = new TForm319();
    for (auto [field, text] : {std::pair{Form319->Ed_Von, "-5"}, std::pair{Form319->Ed_Bis, "5"},
                               std::pair{Form319->Ed_SW, "1"}})
      field->SetText(QString::fromLatin1(text));
    AlignMaskEditTexts({Form319->Ed_Von, Form319->Ed_Bis, Form319->Ed_SW});
    ASSERT_TRUE(Form319->RecalculateRange());
    Form319->ScrollBar1->setValue(position);
    Draw();
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 20 && w.y == y) return w.text;
    return {};
  }
  bool Wrote(const QString& text) const {
    for (const Written& w : written_)
      if (w.text == text) return true;
    return false;
  }
  QString AtX(int x, int y) const {
    for (const Written& w : written_)
      if (w.x == x && w.y == y) return w.text;
    return {};
  }
  bool Near(double x, double y, TColor colour) const { return Ink(QPoint(DemoSx(x), DemoSy(y)), colour, 1); }
};

TEST_F(FamilyDemosTest, TheParameterIsSubstitutedAfterPi) {
  struct Case {
    const char *formula, *p, *expected;
  };
  for (const Case& c : {Case{"P*X^2", "-3", "(-3)*X^2"}, Case{"PI*P", "2", "(3.14159265358979)*(2)"},
                        Case{"SIN(P*X)+P", "0.5", "SIN((0.5)*X)+(0.5)"}, Case{"X^2", "1", "X^2"}})
    EXPECT_EQ(SubstituteParameter(c.formula, c.p), c.expected) << c.formula;
  EXPECT_EQ(FamilyParameter(2, 1, -5), -3);
  // A leftover of the stepping counts as 0.
  EXPECT_EQ(FamilyParameter(3, 0.1, -0.3), 0);
}

TEST_F(FamilyDemosTest, TheExplicitFamilyMemberOfTheBarsParameter) {
  Family(&TForm25::Rb_Normal, 0);
  Form25->Ed_Formel->setText("P*X^2");
  Form319->ScrollBar1->setValue(2);
  Draw();
  EXPECT_EQ(At(20), "Parameter range: -5 <= p <= 5");
  EXPECT_EQ(At(40), "p = -3.000");
  EXPECT_EQ(At(60), "f(x) = (-3)*X^2");
  EXPECT_EQ(Form319->Label1->text(), "-3.000");
  EXPECT_TRUE(Near(1, -3, kFamilyPen));
  EXPECT_FALSE(Near(1, 3, kFamilyPen));
}

TEST_F(FamilyDemosTest, TheParametricAndPolarFormsDrawTheirCurves) {
  Family(&TForm25::Rb_Param, 0);
  Form25->Ed_X->setText("COS(K)");
  Form25->Ed_Y->setText("SIN(K)+P");
  Form319->ScrollBar1->setValue(2);
  Draw();
  // The unit circle about (0, −3).
  for (QPointF p : {QPointF(1, -3), QPointF(-1, -3), QPointF(0, -2), QPointF(0, -4)})
    EXPECT_TRUE(Near(p.x(), p.y(), kFamilyPen)) << p.x() << " " << p.y();
  EXPECT_FALSE(Near(0, -3, kFamilyPen));
  EXPECT_EQ(At(60), "-3.14159 <= k <= 3.14159");
  EXPECT_EQ(At(100), "x = f(k) = (COS(K))");
  EXPECT_EQ(At(120), "y = f(k) = (SIN(K)+(-3))");
  EXPECT_EQ(FamilyYTerms, QStringList{"(SIN(K)+(-3))"});

  // r = P + 5 = 2: the circle of radius 2 about the origin.
  Form25->Rb_Polar->setChecked(true);
  Form25->Ed_Polar->setText("P+5");
  Draw();
  for (QPointF p : {QPointF(2, 0), QPointF(0, 2), QPointF(-2, 0), QPointF(0, -2)})
    EXPECT_TRUE(Near(p.x(), p.y(), kFamilyPen)) << p.x() << " " << p.y();
  EXPECT_EQ(At(60), "-3.14159 <= w <= 3.14159");
  EXPECT_EQ(At(100), "r = f(w) = ((-3)+5)");
}

TEST_F(FamilyDemosTest, TheCoordinateValuesAtTheDraggedX) {
  DemoNumber = 68;
  DemoPointX[1] = 6.37;
  FunctionTerms = {"SIN(X)"};
  Draw();
  EXPECT_TRUE(Wrote("(6.370 / 0.087)"));
  EXPECT_TRUE(Near(6.37, 0.087, clRed));
  EXPECT_TRUE(Near(3, 0.087, clBlack));  // the guide line to the y axis

  // Two functions: the discs take their slots' colours; a value above the view draws nothing.
  FunctionTerms = {"X^2", "X/2"};
  SlotNumbers = {"0", "1"};
  Draw();
  EXPECT_FALSE(Wrote("(6.370 / 40.577)"));
  EXPECT_TRUE(Wrote("(6.370 / 3.185)"));
  EXPECT_TRUE(Near(6.37, 3.185, kFamilySecond));

  FunctionTerms = {"LN(X)"};
  DemoPointX[1] = -1;
  Draw();
  EXPECT_EQ(At(40), "Function not defined");
  EXPECT_EQ(Colour(clRed), 0);
}

TEST_F(FamilyDemosTest, EachPieceIsDrawnOnlyBetweenItsEnds) {
  constexpr TColor kPiece1 = 0x3050C0, kPiece2 = 0x40B020;
  SectionStyles[3].Colours[1] = kPiece1;
  SectionStyles[3].Colours[2] = kPiece2;
  DemoNumber = 71;
  FunctionTerms = {"X", "P*X^2"};
  SlotNumbers = {"0", "1"};
  // Piece 1 on [−5, −1]; piece 2 with its ends the wrong way round.
  const double ends[] = {-5, -1, 3, 1};
  for (int k = 0; k < 4; ++k) DemoPointX[size_t(k + 1)] = ends[k];
  DemoPointCount = 4;
  Form322 = new TForm322();
  Form322->Chb_Bereich->setChecked(true);
  Draw();
  EXPECT_TRUE(Near(-3, -3, kPiece1));
  EXPECT_FALSE(Near(1, 1, kPiece1));
  EXPECT_EQ(PieceFromTexts[0], "-5");
  EXPECT_EQ(PieceToTexts[1], "1");
  // The marks of the ends span the drawing area in each piece's pen, also for the empty piece.
  for (auto [x, colour] : {std::pair{-5.0, kPiece1}, std::pair{-1.0, kPiece1}, std::pair{3.0, kPiece2},
                           std::pair{1.0, kPiece2}}) {
    EXPECT_TRUE(Near(x, 8, colour)) << x;
    EXPECT_TRUE(Near(x, -8, colour)) << x;
  }
  // Nothing of piece 2 between its marks.
  EXPECT_EQ(Colour(kPiece2, QRect(DemoSx(1) + 3, 0, DemoSx(3) - DemoSx(1) - 6, 420)), 0);
  EXPECT_EQ(AtX(50, 12), "f1(x) = X");
  EXPECT_EQ(AtX(50, 27), "f2(x) = (-5)*X^2");

  Form322->Chb_Bereich->setChecked(false);
  Draw();
  EXPECT_FALSE(Near(-5, 8, kPiece1));
  EXPECT_FALSE(Near(3, 8, kPiece2));
}

TEST_F(FamilyDemosTest, PieceEndsAreLabelledByNumberOrWithTheirX) {
  DemoNumber = 71;
  FunctionTerms = {"X", "X^2"};
  SlotNumbers = {"0", "1"};
  const double ends[] = {-5, -1.25, 1, 3};
  for (int k = 0; k < 4; ++k) {
    DemoPointX[size_t(k + 1)] = ends[k];
    DemoPointY[size_t(k + 1)] = 0;
  }
  DemoPointCount = 4;
  Form322 = new TForm322();
  struct Case {
    bool points, coordinates;
    QStringList labels;
  } cases[] = {
      {false, false, {}},
      {false, true, {}},
      {true, false, {"B1", "B2", "B3", "B4"}},
      {true, true, {"B1  -5.000", "B2  -1.250", "B3  1.000", "B4  3.000"}},
  };
  for (const Case& c : cases) {
    Form322->Chb_Punkte->setChecked(c.points);
    Form322->Chb_Koord->setChecked(c.coordinates);
    Draw();
    QStringList labels;
    for (int k = 1; k <= 4; ++k) {
      const QString text = AtX(DemoSx(ends[k - 1]) + 15, DemoSy(0) + 15 * (k - 1) - 5);
      if (!text.isEmpty()) labels << text;
    }
    EXPECT_EQ(labels, c.labels) << c.points << c.coordinates;
  }
}

TEST_F(FamilyDemosTest, TheWindowsOfferTheirDemonstrations) {
  EXPECT_TRUE(DemonstrationAvailable(67));
  EXPECT_TRUE(DemonstrationAvailable(68));
  Form25 = new TForm25();
  EXPECT_TRUE(Form25->RadioButton2->isEnabled());
  Form1 = new TForm1();
  EXPECT_TRUE(Form1->Chb_Werte->isEnabled());
  EXPECT_TRUE(DemonstrationAvailable(71));
  Form117 = new TForm117();
  EXPECT_TRUE(Form117->Rb_Variabel->isEnabled());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The content walk of the graph window, on its own curve box.
class FamilyContentWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    GraphSteps() = {};
    GraphBackColor = clWhite;
    RadianMode = 1;
    SectionStyles[0] = TSectionStyle{};
    SectionStyles[0].Colours[1] = clRed;
    SetContentEscapePoll([] { return false; });
    DrawWidth = 400;
    DrawHeight = 300;
    SetView({-10, 10, -7.5, 7.5});
    ViewYOCopy = ViewYO;
    ASSERT_TRUE(ComputeScales());
    SizeLayersForScreen(600, 400, clWhite);
    PaintBox1Rect = QRect(0, 48, 500, 360);
    PaintBox2Rect = QRect(45, 48, DrawWidth, DrawHeight + 5);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
    ClearLayer(PaintBoxSurface, clWhite);
    RegisterFamilyDemonstrations();
    // The curve pen of "Mathematical functions I" (section 0).
    RegisterGraphTopicForm("TForm1", [this]() -> QWidget* { return &topic_; });
  }
  void TearDown() override {
    RegisterGraphTopicForm("TForm1", FormLookup());
    RemoveCurveSource(QStringLiteral("demonstration 67"));
    for (int n : {67, 68, 71}) RegisterDemonstration(n, {});
    SetContentEscapePoll({});
    ResetGraphCanvases();
    ResetSharedState();
  }
  static int RedAfterWalk() {
    ClearLayer(PaintBoxSurface, clWhite);
    PaintCall call;
    PlotStep = 1;
    call.termCount = int(FunctionTerms.size());
    for (call.term = 0; call.term < call.termCount; ++call.term) {
      if (!TermLoopHead(call)) break;
      WalkTerm(call);
    }
    EndGraphCanvases();
    return testing_support::ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), clRed);
  }
  QWidget topic_;
};

TEST_F(FamilyContentWalkTest, TheFamilyDemonstrationLeavesTheHandedOverTermToItself) {
  FunctionTerms = {"X/2"};
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  PenUp = 0;
  EXPECT_GT(RedAfterWalk(), 300);
  DemoNumber = 67;
  EXPECT_EQ(RedAfterWalk(), 0);
}

}  // namespace
}  // namespace kv
