// The window "Polynomials I", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_run.h"
#include "analysis/polynomial_conditions_window.h"
#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace polynomials_window {
namespace {

using testing_support::ClickOption;
using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::TypeAtCaret;
using testing_support::WhileGraphShown;

// A test opens the window with Open, fills the condition rows with Enter or with a menu example,
// and presses Btn_Berechnen or Btn_Graph. It then reads the labels and lists or, from inside
// WhileGraphShown, the graph's globals and its painted surface. Form297 is a global pointer that
// becomes null when the window is deleted, and messages_ lets a test require that no message was
// asked for.
class PolynomialsWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  PolynomialsWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    RegisterAnalysisCommands({}, {});
    // Registered before the window exists; Open creates it later in the test body.
    CloseAfterTest(Form297);
  }
  void TearDown() override {
    // Cleared first, because a test's hook refers to local variables of its body, which are gone
    // by now; a poll during the rest of the teardown would reach them.
    AnalysisPollHook() = {};
    GraphTopicWindowTest::TearDown();
    // Globals outlive the window, so they are set back for the next test.
    ExampleRunning = 0;
    ShowGraphText = 0;
  }

  // Shows and activates the window and lets the pending events run, so that the first click or key
  // of a test meets a window that is ready for input.
  static TForm297* Open() {
    CreateFormOnce(Form297);
    Form297->show();
    QApplication::setActiveWindow(Form297);
    QCoreApplication::processEvents();
    return Form297.data();
  }
  // Sets the order with the arrows' value and types the rows: type button, x, value.
  struct RowInput {
    int type;  // 0 f(x), 1 f'(x), 2 f''(x), 3 a(n)
    // Not read for type 3, whose condition has no x.
    const char* x;
    const char* y;
  };
  // The order is set first because it decides how many rows are shown: order n has n + 1
  // conditions, and clicks and keys need visible fields. Rows beyond the given ones keep what they
  // held.
  static void Enter(int order, const std::vector<RowInput>& rows) {
    Form297->Spin_Grad->setValue(order);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int k = int(i) + 1;
      // Row k owns the buttons 4k-3 to 4k and the fields 2k-1 for x and 2k for the value. Type 3
      // in row 6 is button 21 + 3 = 24, with its value in field 12.
      ClickOption(Form297->RadioButton(4 * k - 3 + rows[i].type));
      // The x field is hidden for a coefficient condition, so nothing can be typed there.
      if (rows[i].type != 3) TypeAtCaret(Form297->Ed(2 * k - 1), QString::fromLatin1(rows[i].x));
      TypeAtCaret(Form297->Ed(2 * k), QString::fromLatin1(rows[i].y));
    }
  }
  // Collects the labels that are not hidden, highest power first; an empty list means that no
  // polynomial is shown.
  static QStringList CoefficientTexts() {
    QStringList texts;
    // Six labels cover order 5, the highest order used here.
    for (int n = 1; n <= 6; ++n)
      if (!Form297->Lbl_Koeff(n)->isHidden()) texts << Form297->Lbl_Koeff(n)->text();
    return texts;
  }

  // Collects the requested messages, so tests can check their number, index and text.
  testing_support::MessageRecorder messages_;
};

// The first pass fills the window and changes the order before closing it; the second must find
// the same initial state, so nothing may survive from one window to the next.
TEST_F(PolynomialsWindowTest, ASecondOpeningShowsTheInitialState) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open();
    EXPECT_EQ(Form297->windowTitle(), "Polynomials I");
    EXPECT_EQ(Form297->Spin_Grad->value(), 3);
    for (int k = 1; k <= 6; ++k) {
      // Order 3 needs four conditions, so rows 5 and 6 are hidden.
      EXPECT_EQ(Form297->RowShown(k), k <= 4) << k;
      // Button 4k-3 is the first of row k and stands for f(x).
      EXPECT_TRUE(Form297->RadioButton(4 * k - 3)->isChecked()) << k;
      EXPECT_EQ(Form297->Lbl(k)->text(), "f(") << k;
    }
    EXPECT_TRUE(Form297->Lbl_Funktion->text().isEmpty());
    EXPECT_TRUE(CoefficientTexts().isEmpty());
    // An unreadable text counts as 0 here, which differs from the expected -5 and so fails the
    // check.
    EXPECT_EQ(NumberFromText(Form297->Ed_Von->Text()).value_or(0), -5);
    EXPECT_EQ(NumberFromText(Form297->Ed_Bis->Text()).value_or(0), 5);
    EXPECT_EQ(ActiveSection, kPolynomialsSection);
    if (opening == 0) {
      Form297->Item("Beispiel1")->trigger();
      EXPECT_FALSE(CoefficientTexts().isEmpty());
      Form297->Spin_Grad->setValue(5);
    }
    // The key goes to the native window, not to a particular field.
    QTest::keyClick(Form297->windowHandle(), Qt::Key_Escape);
    // Closing only schedules the deletion; without carrying it out here, the pointer would not yet
    // be null.
    testing_support::DeletePendingWindows();
    EXPECT_TRUE(Form297.isNull());
  }
}

TEST_F(PolynomialsWindowTest, TheExamplesDetermineTheirCoefficients) {
  Open();
  Form297->Item("Beispiel1")->trigger();
  EXPECT_EQ(CoefficientTexts(), (QStringList{"a = 0.5", "b = -2.83333", "c = 4.33333", "d = 0"}));
  // Zero terms are written out here, so the constant 0 appears as "+0".
  EXPECT_EQ(Form297->Lbl_Funktion->text(), "0.5*X^3-2.83333*X^2+4.33333*X+0");
  EXPECT_FALSE(ListTexts(Form297->Lb_Nullstellen).isEmpty());
  EXPECT_TRUE(Form297->Chb_Beding->isChecked());
  // Started on top of the first example, so it also has to replace the order, the condition types
  // and the results already shown.
  Form297->Item("Beispiel3")->trigger();
  EXPECT_EQ(Form297->Spin_Grad->value(), 4);
  EXPECT_EQ(CoefficientTexts(),
            (QStringList{"a = -0.02817", "b = -0.07482", "c = 0.30634", "d = 0.72447", "e = 2.37148"}));
  // The rows take their labels from the example's condition types: a second derivative in row 1, a
  // first derivative in row 2.
  EXPECT_EQ(Form297->Lbl(1)->text(), "f''(");
  EXPECT_EQ(Form297->Lbl(2)->text(), "f'(");
  EXPECT_TRUE(Form297->Chb_Ableit1->isChecked());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolynomialsWindowTest, TheRuleForAnEmptyFieldStandsBelowTheConditions) {
  Open();
  const QLabel* hint = Form297->findChild<QLabel*>("Lbl_EmptyField");
  // Fatal, because the pointer is used below.
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  const QWidget* conditions = Form297->findChild<QWidget*>("GroupBox2");
  // The hint shares its parent with the conditions, so its y is counted within that box.
  EXPECT_EQ(hint->parentWidget(), conditions);
  const QWidget* lowest = Form297->findChild<QWidget*>("Pan_Bedingung2");
  // The hint starts at or below the lower edge of the panel, so the two cannot overlap.
  EXPECT_GE(hint->y(), lowest->y() + lowest->height());
}

TEST_F(PolynomialsWindowTest, ASecondDerivativeAtOrderOneIsRefused) {
  Open();
  // Fills the results first, so the empty labels and lists below show that the refusal cleared
  // them and not that they were never filled.
  Form297->Item("Beispiel1")->trigger();
  // The second row asks for f''(3) = 4, which no straight line can meet since its second
  // derivative is 0.
  Enter(1, {{0, "1", "2"}, {2, "3", "4"}});
  ClickThroughWindow(Form297->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>{227});
  // value(0) gives a default entry when the list is empty, so a missing message fails the check
  // instead of reading past the end.
  EXPECT_EQ(messages_.Requests().value(0).type, MsgError);
  EXPECT_TRUE(Form297->Lbl_Funktion->text().isEmpty());
  EXPECT_TRUE(CoefficientTexts().isEmpty());
  EXPECT_TRUE(ListTexts(Form297->Lb_Nullstellen).isEmpty());
  EXPECT_TRUE(ListTexts(Form297->Lb_Wendepunkte).isEmpty());
  // The count is 0 because the graph does not open without a polynomial.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); }), 0);
}

TEST_F(PolynomialsWindowTest, ACoefficientConditionInRowSixFixesTheConstant) {
  Open();
  // The five points lie on X^5-X+7, for example 32 - 2 + 7 = 37 at x = 2; the last row fixes the
  // constant to 7.
  Enter(5, {{0, "-2", "-23"}, {0, "-1", "7"}, {0, "1", "7"}, {0, "2", "37"}, {0, "3", "247"}, {3, "", "7"}});
  // The power in the label is the order plus 1 minus the row: 5 + 1 - 6 = 0.
  EXPECT_EQ(Form297->Lbl(6)->text(), "a(0.0)");
  EXPECT_TRUE(Form297->Ed(11)->isHidden());
  ClickThroughWindow(Form297->Btn_Berechnen);
  EXPECT_EQ(CoefficientTexts(), (QStringList{"a = 1", "b = 0", "c = 0", "d = 0", "e = -1", "f = 7"}));
  EXPECT_EQ(Form297->Lbl_Funktion->text(), "1*X^5+0*X^4+0*X^3+0*X^2-1*X+7");
  // The label follows the order.
  Form297->Spin_Grad->setValue(4);
  EXPECT_FALSE(Form297->RowShown(6));
  // The label is recalculated even in the hidden row: 4 + 1 - 6 = -1.
  EXPECT_EQ(Form297->Lbl(6)->text(), "a(-1.0)");
}

TEST_F(PolynomialsWindowTest, PointsFarFromZeroDetermineTheirPolynomial) {
  // (1000 / 0), (1001 / 1), (1002 / 4) lie on X² − 2000X + 1000000 (sympy); the powers of 1000 made the
  // system look singular.
  Open();
  // The values are the squares of the distance from 1000, so the polynomial is (X-1000)^2.
  Enter(2, {{0, "1000", "0"}, {0, "1001", "1"}, {0, "1002", "4"}});
  ClickThroughWindow(Form297->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form297->Lbl_Funktion->text(), "1*X^2-2000*X+1000000");
}

// Conditions of very different sizes, solved exactly (references by sympy): a fixed coefficient beside
// points 1E5 apart or 0.001 apart was taken for a singular system, and points close together far from 0 lost
// the digits of the constant (2999000.50018 and -999500498.09208 for 5998001/2 and -999500498).
TEST_F(PolynomialsWindowTest, ConditionsOfVeryDifferentSizesDetermineTheirPolynomialExactly) {
  Open();
  // The first row of each case fixes the leading coefficient; the remaining rows are points.
  struct Case {
    int order;
    std::vector<RowInput> rows;
    const char* function;
  };
  // In the first case, x = 100000 gives 10000000 - 29999999 + 20000000 = 1: large terms cancel
  // down to a small value, so a slight error in any coefficient would show.
  const Case cases[] = {
      {2, {{3, "", "0.001"}, {0, "100000", "1"}, {0, "200000", "2"}}, "0.001*X^2-299.99999*X+20000000"},
      // 41666666666.651665, -416666666.6665817, 1458333.3333331083, -1083.3333333330593, 0.99999999999988
      {5,
       {{3, "", "1"}, {0, "0.001", "1"}, {0, "0.002", "2"}, {0, "0.003", "3"}, {0, "0.004", "4"}, {0, "0.005", "6"}},
       "1*X^5+41666666666.6517*X^4-416666666.66658*X^3+1458333.33333*X^2-1083.33333*X+1"},
      {3, {{3, "", "1"}, {0, "999", "1"}, {0, "1000", "2"}, {0, "1001", "4"}}, "1*X^3-2999.5*X^2+2999000.5*X-999500498"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    // All cases share one window and one recorder, so a message from an earlier case must not
    // count against this one.
    messages_.Clear();
    // The order changes from case to case, which shows and hides rows; each case fills exactly the
    // rows its order shows.
    Enter(c.order, c.rows);
    ClickThroughWindow(Form297->Btn_Berechnen);
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join("|").toStdString();
    EXPECT_EQ(Form297->Lbl_Funktion->text(), c.function);
  }
}

// Coefficients far below 0.00001 keep their significant digits (they read 0, a false equation), and
// what rounding leaves of a coefficient that is 0 still reads 0 (exact values from fractions).
TEST_F(PolynomialsWindowTest, SmallCoefficientsKeepTheirDigitsAndRoundingStaysZero) {
  // In the first case 1.27E-7 and -4E-6 give 0.127 - 0.004 = 0.123 at x = 1000, so coefficients
  // this small carry the whole value and must not be cut to 0.
  const struct {
    std::vector<RowInput> rows;
    QStringList coefficients;
    const char* equation;
  } cases[] = {
      {{{0, "0", "0"}, {0, "1000", "0.123"}, {0, "2000", "0.5"}}, {"a = 1.27E-7", "b = -4E-6", "c = 0"},
       "1.27E-7*X^2-4E-6*X+0"},
      // -0.001 / 99999 = -1.0000100001E-8
      {{{0, "0", "0"}, {1, "0", "0.001"}, {0, "99999", "0"}}, {"a = -1.00001E-8", "b = 0.001", "c = 0"},
       "-1.00001E-8*X^2+0.001*X+0"},
      // On the line 2X - 1: the roundings of 1.001 and 1.002 leave a = -2.2E-10 in the elimination.
      {{{0, "1", "1"}, {0, "1.001", "1.002"}, {0, "1.002", "1.004"}}, {"a = 0", "b = 2", "c = -1"}, "0*X^2+2*X-1"},
      {{{0, "99999", "0"}, {0, "99998", "1"}, {0, "99997", "4"}}, {"a = 1", "b = -199998", "c = 9999800001"},
       "1*X^2-199998*X+9999800001"},
  };
  Open();
  for (const auto& c : cases) {
    Enter(2, c.rows);
    ClickThroughWindow(Form297->Btn_Berechnen);
    // The labels and the equation are checked separately, because both have to show the same
    // digits.
    EXPECT_EQ(CoefficientTexts(), c.coefficients);
    EXPECT_EQ(Form297->Lbl_Funktion->text(), c.equation);
  }
  // The recorder is not cleared between the cases, so this one check covers them all.
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Double, triple and close zeros, a saddle, points far out (references from sympy): 3X^4 - 4X^3 from
// its conditions kept rounding of 1E-16 in its lower coefficients, which split the triple zero at 0 into
// one at -2.4031E-6 and put the saddle at height -5.55112E-17.
TEST_F(PolynomialsWindowTest, ZerosExtremaAndInflectionsOfEdgeCases) {
  // from and to are typed into the range fields. Where a quadratic has no inflection point its
  // list holds a sentence, while (X-1)^3, with a saddle and no extremum, expects an empty list of
  // extrema.
  const struct {
    int order;
    std::vector<RowInput> rows;
    const char *from, *to, *equation;
    QStringList zeros, extrema, inflections;
  } cases[] = {
      {2, {{0, "2", "0"}, {1, "2", "0"}, {0, "3", "1"}}, "-5", "5", "1*X^2-4*X+4", {"   ( 2 / 0 )"},
       {"   Min  ( 2 / 0 )"}, {"No inflection points were found "}},
      {2, {{0, "0", "-0.001"}, {0, "0.001", "0"}, {0, "-0.001", "0"}}, "-5", "5", "1000*X^2+0*X-0.001",
       {"   ( -0.00100 / 0 )", "   ( 0.00100 / 0 )"}, {"   Min  ( 0 / -0.00100 )"}, {"No inflection points were found "}},
      {3, {{0, "1", "0"}, {1, "1", "0"}, {2, "1", "0"}, {0, "2", "1"}}, "-5", "5", "1*X^3-3*X^2+3*X-1",
       {"   ( 1 / 0 )"}, {}, {"   ( 1 / 0 )"}},
      {2, {{0, "99998", "0"}, {0, "99999", "0"}, {0, "100000", "2"}}, "99990", "100010", "1*X^2-199997*X+9999700002",
       {"   ( 99998 / 0 )", "   ( 99999 / 0 )"}, {"   Min  ( 99998.50000 / -0.25000 )"},
       {"No inflection points were found "}},
      {2, {{0, "1", "0"}, {0, "1.001", "0"}, {0, "0", "1.001"}}, "-5", "5", "1*X^2-2.001*X+1.001",
       {"   ( 1 / 0 )", "   ( 1.00100 / 0 )"}, {"   Min  ( 1.00050 / -2.5E-7 )"}, {"No inflection points were found "}},
      {4, {{0, "0", "0"}, {1, "0", "0"}, {2, "0", "0"}, {1, "1", "0"}, {0, "1", "-1"}}, "-5", "5",
       "3*X^4-4*X^3+0*X^2+0*X+0", {"   ( 0 / 0 )", "   ( 1.33333 / 0 )"}, {"   Min  ( 1 / -1 )"},
       {"   ( 0 / 0 )", "   ( 0.66667 / -0.59259 )"}},
  };
  Open();
  for (const auto& c : cases) {
    Enter(c.order, c.rows);
    // The range has to be typed before calculating, since only zeros and points inside it are
    // listed; the case with zeros at 99998 and 99999 would find nothing between -5 and 5.
    testing_support::TypeInto(Form297->Ed_Von, c.from);
    testing_support::TypeInto(Form297->Ed_Bis, c.to);
    ClickThroughWindow(Form297->Btn_Berechnen);
    EXPECT_EQ(Form297->Lbl_Funktion->text(), c.equation);
    // A multiple zero is listed once. 3*X^4-4*X^3 = X^3*(3*X-4) has the triple zero 0 and the
    // simple zero 4/3.
    EXPECT_EQ(ListTexts(Form297->Lb_Nullstellen), c.zeros) << c.equation;
    // The quadratic with zeros 99998 and 99999 has its minimum midway, at height 0.5 * (-0.5) =
    // -0.25.
    EXPECT_EQ(ListTexts(Form297->Lb_Hochpunkte), c.extrema) << c.equation;
    // For 3*X^4-4*X^3 the second derivative 36*X^2-24*X vanishes at 0 and 2/3, and the height at
    // 2/3 is 16/27 - 32/27 = -0.59259.
    EXPECT_EQ(ListTexts(Form297->Lb_Wendepunkte), c.inflections) << c.equation;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolynomialsWindowTest, LoweringAndRaisingTheOrderKeepsTheRowTexts) {
  Open();
  // Fields 7 and 8 belong to row 4, the last one shown at order 3 and the first to go when the
  // order drops.
  TypeAtCaret(Form297->Ed(7), "12");
  TypeAtCaret(Form297->Ed(8), "34");
  Form297->Spin_Grad->setValue(2);
  EXPECT_TRUE(Form297->RowShown(3));
  EXPECT_FALSE(Form297->RowShown(4));
  // isVisibleTo asks about the field within the window, whatever the state of the window itself.
  EXPECT_FALSE(Form297->Ed(7)->isVisibleTo(Form297));
  Form297->Spin_Grad->setValue(1);
  EXPECT_TRUE(Form297->RowShown(2)) << "rows 1 and 2 are always shown";
  EXPECT_FALSE(Form297->RowShown(3));
  Form297->Spin_Grad->setValue(3);
  EXPECT_TRUE(Form297->RowShown(4));
  EXPECT_TRUE(Form297->Ed(7)->isVisibleTo(Form297));
  // The row was hidden at orders 2 and 1, and its texts must come back untouched.
  EXPECT_EQ(NumberFromText(Form297->Ed(7)->Text()).value_or(0), 12);
  EXPECT_EQ(NumberFromText(Form297->Ed(8)->Text()).value_or(0), 34);
}

TEST_F(PolynomialsWindowTest, GraphWithBothDerivativesHandsOverThreeCurves) {
  InstallContentPainter();
  Open();
  Form297->Item("Beispiel1")->trigger();
  ClickOption(Form297->Chb_Ableit1);
  ClickOption(Form297->Chb_Ableit2);
  // Filled while the graph is shown, because the globals they copy are emptied once it closes.
  QStringList terms, slotList, operations;
  QString caption;
  // The first function opens the graph and the second runs while it is shown; the result counts
  // the showings, so 1 also proves that the checks inside ran.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              slotList = SlotNumbers;
                              operations = CurveOperations;
                              caption = GraphCaption(QString());
                              EXPECT_EQ(FunctionTermsHandedOver, 1);
                            }),
            1);
  EXPECT_EQ(terms, (QStringList{"1", "2", "3"}));
  EXPECT_EQ(slotList, (QStringList{"0", "1", "2"}));
  EXPECT_EQ(operations, (QStringList{"0", "1", "2"}));
  EXPECT_EQ(caption, "Polynomials I");
  // The handed-over curves are withdrawn when the graph closes, so a later graph does not find
  // them.
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);
}

TEST_F(PolynomialsWindowTest, TheCurveAndItsDerivativesAreDrawnInTheirSlots) {
  InstallContentPainter();
  // A reference into the global styles: the changes below apply directly to the graph. Grid, axes
  // and scale are switched off so that only the curves colour the pixels tested.
  TSectionStyle& style = SectionStyles[std::size_t(kPolynomialsSection)];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  // Three distinct colours, so a curve drawn in the wrong slot is noticed.
  style.Colours[1] = clBlue;
  style.Colours[2] = clRed;
  style.Colours[3] = clGreen;
  for (int i = 1; i <= 3; ++i) style.Styles[std::size_t(i)] = 0;
  Open();
  Enter(2, {{0, "0", "1"}, {0, "1", "2"}, {0, "-1", "2"}});  // x² + 1: p' = 2x, p'' = 2
  Form297->Chb_Ableit1->setChecked(true);
  Form297->Chb_Ableit2->setChecked(true);
  ClickThroughWindow(Form297->Btn_Berechnen);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              using testing_support::ColourNear;
                              // At x = 0.5 the function is 0.25 + 1 = 1.25 and its derivative 1.
                              // The points keep away from x = 1, where all three curves have the
                              // value 2 and would cover one another.
                              EXPECT_TRUE(ColourNear(PaintBoxSurface, CurvePixel(0.5, 1.25), clBlue, 2));
                              EXPECT_TRUE(ColourNear(PaintBoxSurface, CurvePixel(0.5, 1), clRed, 2));
                              // At x = -1.5 the other curves are at 3.25 and -3, so this pixel can
                              // only come from the constant second derivative.
                              EXPECT_TRUE(ColourNear(PaintBoxSurface, CurvePixel(-1.5, 2), clGreen, 2));
                            }),
            1);
}

// True when the label's ink right of its first four columns (where the point's circle lies) is in
// `colour` on the surface exactly where the canvas writes it with its top left at `at`.
bool LabelShown(const QImage& surface, QPoint at, const QString& text, const QFont& font, TColor colour) {
  // A one-pixel image is enough to measure with the font before the size of the label is known.
  QImage probe(1, 1, QImage::Format_RGB32);
  Canvas measure(&probe);
  measure.Font = font;
  QImage cell(measure.TextWidth(text), measure.TextHeight(), QImage::Format_RGB32);
  cell.fill(Qt::white);
  {
    // The canvas lives in its own block, so its drawing is finished before the pixels of the cell
    // are read.
    Canvas c(&cell);
    c.Font = font;
    c.FontColor = colour;
    c.TextOut(0, 0, text);
  }
  // Only pixels of exactly this colour count as ink; blended edge pixels count as none on either
  // side.
  const QRgb ink = ToQColor(colour).rgb();
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 4; x < cell.width(); ++x)
      if ((cell.pixel(x, y) == ink) != (surface.pixel(at + QPoint(x, y)) == ink)) return false;
  // Reached only when every compared pixel agrees both ways: missing ink fails, and so does extra
  // ink of the same colour, which is how P2 and P3 are told apart.
  return true;
}

TEST_F(PolynomialsWindowTest, ConditionPointsSkipCoefficientConditionsAndCountOn) {
  InstallContentPainter();
  TSectionStyle& style = SectionStyles[std::size_t(kPolynomialsSection)];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  style.Colours[1] = clFuchsia;
  style.Colours[2] = clRed;
  Open();
  // Order 2: condition 2 fixes the linear coefficient; conditions 1 and 3 are drawn as P1 and P2.
  Enter(2, {{0, "1", "2"}, {3, "", "0"}, {1, "2", "4"}});
  // The points are drawn only with this box ticked.
  ClickOption(Form297->Chb_Beding);
  ClickThroughWindow(Form297->Btn_Berechnen);
  // f'(2) = 4 with the linear coefficient 0 gives 4a = 4, so a = 1, and f(1) = 2 leaves c = 1.
  EXPECT_EQ(CoefficientTexts(), (QStringList{"a = 1", "b = 0", "c = 1"}));
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              // A copy of the graph's font, made bold as the labels are; comparing
                              // pixels needs the same font.
                              QFont bold = GraphCanvas().Font;
                              bold.setBold(true);
                              // P1 on the curve in the function's colour, P2 (a first derivative) in red.
                              EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, CurvePixel(1, 2), clFuchsia, 1));
                              // A derivative condition is marked at its own value: the point is (2
                              // / 4) on the derivative, while the function itself is 5 at x = 2.
                              const QPoint p2 = CurvePixel(2, 4);
                              EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, p2, clRed, 1));
                              EXPECT_TRUE(LabelShown(PaintBoxSurface, p2, "P2 (2.000 / 4.000)", bold, clRed));
                              // P3 would be the number if the coefficient condition in row 2 had
                              // been counted.
                              EXPECT_FALSE(LabelShown(PaintBoxSurface, p2, "P3 (2.000 / 4.000)", bold, clRed));
                            }),
            1);
}

TEST_F(PolynomialsWindowTest, TheAnalysisRangeIsMarkedAndBrushed) {
  InstallContentPainter();
  TSectionStyle& style = SectionStyles[std::size_t(kPolynomialsSection)];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  Open();
  Form297->Item("Beispiel1")->trigger();
  // A range inside the visible axes, so that both edges and the area beyond the right one can be
  // examined.
  testing_support::TypeIntoField(Form297->Ed_Von, "-2", Form297->Ed_Bis);
  testing_support::TypeIntoField(Form297->Ed_Bis, "3", Form297->Ed_Von);
  ClickOption(Form297->Chb_Mark);
  ClickOption(Form297->Chb_0);
  ClickOption(Form297->Chb_Beding);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              // World positions are turned into pixels while the graph is shown,
                              // since the scale belongs to that graph.
                              const int left = CurvePixel(-2, 0).x(), right = CurvePixel(3, 0).x();
                              // A strip one pixel wide and 200 high at the left end of the range.
                              // More than 50 black pixels are asked for, so the mark need not be
                              // solid.
                              const QRect column(left, PaintBox2Origin().y() + 10, 1, 200);
                              EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, column, clBlack), 50);
                              // Kept 3 pixels away from both edges, so that the marks themselves
                              // stay out of the count.
                              const QRect band(left + 3, PaintBox2Origin().y() + 10, right - left - 6, 200);
                              EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, band, clGreen), 100);
                              // Just beyond the right edge no brush colour may appear.
                              const QRect outside(right + 3, PaintBox2Origin().y() + 10, 30, 200);
                              EXPECT_EQ(testing_support::ColourCount(PaintBoxSurface, outside, clGreen), 0);
                            }),
            1);
}

TEST_F(PolynomialsWindowTest, TheBrushedRangeIsTheRangeTheAnalysisRead) {
  InstallContentPainter();
  TSectionStyle& style = SectionStyles[std::size_t(kPolynomialsSection)];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  Open();
  Form297->Item("Beispiel1")->trigger();
  // The range reaches far beyond the strip tested below, so that strip has to be brushed if the
  // range of the analysis is used.
  testing_support::TypeIntoField(Form297->Ed_Von, "-50", Form297->Ed_Bis);
  testing_support::TypeIntoField(Form297->Ed_Bis, "50", Form297->Ed_Von);
  ClickOption(Form297->Rb_Sehrfein);
  ClickOption(Form297->Chb_0);
  // While the analysis of Graph runs and lets events through, the user types a sign alone over the range's end.
  bool typed = false;
  // Called from within the running analysis, possibly many times; the flag lets the typing happen
  // once.
  AnalysisPollHook() = [&] {
    if (typed) return;
    typed = true;
    Form297->Ed_Bis->selectAll();
    QTest::keyClick(Form297->Ed_Bis, Qt::Key_Backspace);
    // Leaves "-" in the field, which is no number. Brushing from the field's present text instead
    // of the range already read would miss the strip checked below.
    QTest::keyClicks(Form297->Ed_Bis, "-");
  };
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              const int left = CurvePixel(1, 0).x(), right = CurvePixel(3, 0).x();
                              const QRect band(left, PaintBox2Origin().y() + 10, right - left, 200);
                              EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, band, clGreen), 100);
                            }),
            1);
  // Without this check the test could pass although the hook never ran and the field never
  // changed.
  EXPECT_TRUE(typed);
}

TEST_F(PolynomialsWindowTest, TheLegendListsTheFunctionAndTheConditionsOnTheirRows) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  // f(1) = 3, f'(1) = 2 and the constant 1 give a + b = 2 and 2a + b = 2, so the function is 2X +
  // 1 with a leading 0.
  Enter(2, {{0, "1", "3"}, {1, "1", "2"}, {3, "", "1"}});
  ClickThroughWindow(Form297->Btn_Berechnen);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form297->Btn_Graph); },
                            [&] {
                              // Starts from the switched-off state, so the click on the button is
                              // what brings the legend up.
                              ShowGraphText = 0;
                              Form2->Button("Btn_Text")->click();
                              // Guards the dereference in shows; a failure leaves this inner
                              // function, not the whole test.
                              ASSERT_TRUE(LegendLayer);
                              const auto shows = [&](int row, const QString& text, TColor colour) {
                                // The search area is one pixel wide and five high, so the text may
                                // sit up to two pixels above or below its row but must start
                                // exactly at x = 55.
                                return testing_support::ShowsText(*LegendLayer, QRect(55, LegendTextY(row) - 2, 1, 5), text,
                                                                  font, colour, GraphBackColor);
                              };
                              const TColor f = SectionStyles[std::size_t(kPolynomialsSection)].Colours[1];
                              // The function line takes the colour of its curve; the conditions
                              // below are black.
                              EXPECT_TRUE(shows(0, "f(x) = " + Form297->Lbl_Funktion->text(), f));
                              EXPECT_TRUE(shows(2, "Conditions:", clBlack));
                              // The conditions start at row 4 and follow one another in the order
                              // of the window's rows.
                              EXPECT_TRUE(shows(4, "f(1.000) = 3.000", clBlack));
                              EXPECT_TRUE(shows(5, "f`(1.000) = 2.000", clBlack));
                              EXPECT_TRUE(shows(6, "a(0.0) = 1.000", clBlack));
                            }),
            1);
}

TEST_F(PolynomialsWindowTest, ThePreviewPrintsOneEntryPerConditionByType) {
  Open();
  // One condition of each type, so every form of the printed entry appears once.
  Enter(3, {{0, "1", "2"}, {1, "-1", "0.5"}, {2, "0", "3"}, {3, "", "4"}});
  ClickThroughWindow(Form297->Btn_Berechnen);
  std::vector<ReportDocument> documents;
  {
    // Receives the report instead of a preview and runs it at once, which keeps the finished pages
    // for the checks.
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form297->Item("Drucken1")->trigger();
    // Done while the hook is still in force, so that everything the menu item left behind is
    // finished under it.
    testing_support::DeletePendingWindows();
  }
  // Fatal, because the first document is read next; it also shows that one menu call makes one
  // report.
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Polynomials");
  EXPECT_EQ(page.Find("QRLabel6")->text, "Conditions: ");
  EXPECT_EQ(page.Find("QRLabel31")->text, "Analysed function f(x) =" + Form297->Lbl_Funktion->text());
  QStringList cells;
  // The item is printed once per condition, so all its texts are gathered; Find would give a
  // single one.
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") cells << t.text;
  EXPECT_EQ(cells, (QStringList{" f(1.000) = 2.000", " f`(-1.000) = 0.500", " f``(0.000) = 3.000", " a(0.0) = 4.000"}));
  // A null result means that nothing was placed for this item.
  EXPECT_EQ(page.Find("QRLabel4"), nullptr);
}

TEST_F(PolynomialsWindowTest, EscapeStopsAHugeRangeAndTheBoxesKeepWhatWasFound) {
  Open();
  Form297->Item("Beispiel1")->trigger();
  // A range of more than a million units at the finest setting keeps the analysis busy long enough
  // to be interrupted.
  testing_support::TypeIntoField(Form297->Ed_Von, "-99999", Form297->Ed_Bis);
  testing_support::TypeIntoField(Form297->Ed_Bis, "999999", Form297->Ed_Von);
  ClickOption(Form297->Rb_Sehrfein);
  int polls = 0;
  AnalysisPollHook() = [&] {
    // Sent from inside the analysis at its third poll, as if the user had pressed the key while it
    // was running.
    if (++polls == 3) QTest::keyClick(Form297->windowHandle(), Qt::Key_Escape);
  };
  ClickThroughWindow(Form297->Btn_Berechnen);
  // Had Escape closed the window as well, its deletion would be carried out here and the next
  // check would find a null pointer.
  testing_support::DeletePendingWindows();
  ASSERT_FALSE(Form297.isNull());
  // No poll follows the one that sent the key, so the analysis stopped right there.
  EXPECT_EQ(polls, 3);
  EXPECT_FALSE(Form297->AnalysisRunning());
  // The search starts at -99999 and stops after three polls, long before it comes near the zeros
  // of the example.
  EXPECT_TRUE(ListTexts(Form297->Lb_Nullstellen).isEmpty());
  EXPECT_FALSE(CoefficientTexts().isEmpty()) << "the polynomial stays shown";
}

TEST_F(PolynomialsWindowTest, AnEmptyRangeFieldShowsAClearMessage) {
  Open();
  Form297->Item("Beispiel1")->trigger();
  // Drops anything recorded so far, so that the count below is about this click alone.
  messages_.Clear();
  Form297->Ed_Bis->SetText(QString());
  // The mask is taken off before the lone sign is set, so the field's text is just "-", which
  // cannot be read as a number.
  Form297->Ed_Bis->SetEditMask(QString());
  Form297->Ed_Bis->SetText("-");
  Form297->Btn_BerechnenClick();
  EXPECT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts().value(0).contains("is not a valid floating point value"));
  // The equation does not depend on the range and stays shown, while the list that does depend on
  // it is empty.
  EXPECT_EQ(Form297->Lbl_Funktion->text(), "0.5*X^3-2.83333*X^2+4.33333*X+0");
  EXPECT_TRUE(ListTexts(Form297->Lb_Nullstellen).isEmpty());
}

TEST_F(PolynomialsWindowTest, HelpF1AndTheLayoutItems) {
  const QString oldFolder = HelpFolder();
  // The help folder is a global, so the old one is kept above and put back after the loop.
  SetHelpFolder(Home("Help/"));
  Open();
  // The menu item, F1 in a field and a click on the image all have to lead to the same page.
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form297->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form297->Ed(1), Qt::Key_F1); },
                                          [] { ClickThroughWindow(Form297->Image4); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kPolynomialsHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Polynomials I");
    // Deleted after each way of asking, so the next one cannot pass on the window that the one
    // before opened.
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
  // A copy, not a reference, since it is compared with the global after each layout item.
  const TSectionStyle stored = SectionStyles[std::size_t(kPolynomialsSection)];
  for (const char* item : {"GraphLayout11", "GraphLayout41"}) {
    QStringList terms;
    // The item opens the graph although nothing has been calculated and no derivative box is
    // ticked; it still hands over three curves.
    EXPECT_EQ(WhileGraphShown([&] { Form297->Item(QString::fromLatin1(item))->trigger(); }, [&] { terms = FunctionTerms; }),
              1);
    EXPECT_EQ(terms, (QStringList{"1", "2", "3"})) << item;
    EXPECT_EQ(SectionStyles[std::size_t(kPolynomialsSection)], stored) << item;
  }
  // The layout items must not leave the legend switched on.
  EXPECT_EQ(ShowGraphText, 0);
  QString status;
  // The status text goes through a global sink; the previous one is returned and has to be put
  // back.
  const StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status = text; });
  // repaint paints at once, not through a later event, so the text arrives before the old sink
  // returns.
  Form297->repaint();
  SetStatusPanelSink(old);
  EXPECT_EQ(status, " Polynomials I");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

}  // namespace
}  // namespace polynomials_window
}  // namespace kv
