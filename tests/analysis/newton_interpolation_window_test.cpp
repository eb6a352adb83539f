// The window "Newton interpolation", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_run.h"
#include "analysis/newton_interpolation_window.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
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
namespace interpolation_window {
namespace {

using testing_support::ClickOption;
using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ItemTexts;
using testing_support::ListTexts;
using testing_support::TypeAtCaret;
using testing_support::WhileGraphShown;

// Each test opens Form86, fills it by typed keys, clicks or menu items, lets it calculate and
// compares the memo, the lists, the label and the graph's globals with reference values. Open
// makes the window, TypePairs fills the data pairs and Preview returns the documents of a print
// preview. The window must be open before the other two run, because they reach it through the
// global Form86. Hooks and graph flags are globals shared with the program, so the fixture resets
// them after a test. Checks of a graph run inside the callback given to WhileGraphShown, while the
// graph is still open.
class InterpolationWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  InterpolationWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    RegisterAnalysisCommands({}, {});
    CloseAfterTest(Form86);
  }
  void TearDown() override {
    // Tests put lambdas here that hold references to their own local variables. Once the test body
    // has returned these references dangle, so the hook is emptied before the base class cleans
    // up.
    AnalysisPollHook() = {};
    GraphTopicWindowTest::TearDown();
    // Both flags are globals that outlive the window. Left set, they would carry the state of an
    // example or of the legend into the next test.
    ExampleRunning = 0;
    ShowGraphText = 0;
  }

  // Can be called again after the window was deleted: Form86 reads as null then, and a new window
  // is made. Activation and the event pass come before the return, because the tests send keys
  // next and these need a window that is shown and has the focus.
  static TForm86* Open() {
    CreateFormOnce(Form86);
    Form86->show();
    QApplication::setActiveWindow(Form86);
    QCoreApplication::processEvents();
    return Form86.data();
  }
  // Types the pairs (x, y), pair 0 first, after choosing their number with the arrows.
  static void TypePairs(const std::vector<std::pair<const char*, const char*>>& pairs) {
    // The count goes first because it decides which fields are enabled. With the initial count of
    // 3, pair 3 could not be typed into.
    Form86->Sp_Anz->setValue(int(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      TypeAtCaret(Form86->Ed_X(int(i)), QString::fromLatin1(pairs[i].first));
      TypeAtCaret(Form86->Ed_Y(int(i)), QString::fromLatin1(pairs[i].second));
    }
  }
  static std::vector<ReportDocument> Preview(const char* item) {
    return testing_support::PreviewedDocuments(Form86->Item(QString::fromLatin1(item)));
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(InterpolationWindowTest, ASecondOpeningShowsTheInitialState) {
  // The first round leaves typed pairs and a result behind, the second checks the same initial
  // values again. A value that survived the window's deletion would show up in the second round.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open();
    EXPECT_EQ(Form86->windowTitle(), "Newton interpolation");
    EXPECT_EQ(Form86->findChild<QLabel*>("Label2")->text(), "to x =");  // spaced as "From x ="
    EXPECT_EQ(Form86->Sp_Anz->value(), 3);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Form86->Ed_X(i)->isEnabled(), i < 3) << i;
      EXPECT_EQ(Form86->Ed_Y(i)->isEnabled(), i < 3) << i;
    }
    // A field without a number reads as 0 here, which differs from both -10 and 10, so an empty
    // range fails the check instead of passing unnoticed.
    EXPECT_EQ(NumberFromText(Form86->Ed_Von->Text()).value_or(0), -10);
    EXPECT_EQ(NumberFromText(Form86->Ed_Bis->Text()).value_or(0), 10);
    EXPECT_TRUE(Form86->Rb_Grob->isChecked());
    EXPECT_FALSE(Form86->Btn_Graph->isEnabled());
    EXPECT_TRUE(Form86->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(ActiveSection, kInterpolationSection);
    Form86->update();
    QCoreApplication::processEvents();
    Form86->repaint();
    if (opening == 0) {
      TypePairs({{"1", "2"}, {"3", "5"}, {"4", "1"}});
      ClickThroughWindow(Form86->Btn_Berechnen);
      EXPECT_FALSE(Form86->Memo1->toPlainText().isEmpty());
    }
    Form86->close();
    // Closing leaves the deletion pending. Carrying it out here makes Form86 null, and the next
    // round then really starts with a new window.
    testing_support::DeletePendingWindows();
    EXPECT_TRUE(Form86.isNull());
  }
}

TEST_F(InterpolationWindowTest, TheNumericExamplesShowTheirCoefficients) {
  Open();
  Form86->Item("Beispiel3")->trigger();
  // The polynomial is -2/7 x² - 1/7 x + 31/7, each coefficient rounded to five decimals. At x = 2
  // it gives (-8 - 2 + 31) / 7 = 3, the value of the example's pair (2, 3).
  EXPECT_EQ(Form86->MemoLines(), QStringList{"-0.28571*X^2-0.14286*X+4.42857"});
  EXPECT_TRUE(Form86->Btn_Graph->isEnabled());
  Form86->Item("Beispiel1")->trigger();
  // A long polynomial can take more than one memo line, so the lines are joined and the check does
  // not depend on where the text breaks.
  EXPECT_EQ(Form86->MemoLines().join(QString()), "-0.08668*X^3+0.06672*X^2+1.52664*X+0.37324");
  EXPECT_EQ(Form86->Sp_Anz->value(), 4);
  EXPECT_TRUE(Form86->Chb_Stellen->isChecked());
  EXPECT_TRUE(Form86->Chb_Pkt->isChecked());
  // A cubic has at most three real zeros, so three entries mean that none was missed and none
  // listed twice.
  EXPECT_EQ(ListTexts(Form86->Lb_Nullstellen).size(), 3);
  EXPECT_FALSE(ListTexts(Form86->Lb_Hochpunkte).isEmpty());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(InterpolationWindowTest, AZeroTermIsDroppedAndTheMemoStartsWithoutItsSign) {
  InstallContentPainter();
  Open();
  // The slopes between the pairs are 2 and 2, so the second divided difference is (2 - 2) / 2 = 0
  // and the square term vanishes.
  TypePairs({{"0", "1"}, {"1", "3"}, {"2", "5"}});
  ClickThroughWindow(Form86->Btn_Berechnen);
  QString caption;
  // The caption is read while the graph is open. The result counts the openings: 1 here, 0 in the
  // tests where the graph must stay shut.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form86->Btn_Graph); }, [&] { caption = GraphCaption(QString()); }), 1);
  // The same polynomial has three spellings: the memo drops the zero term and the leading plus,
  // the stored text and the caption keep the plus, and the label keeps the zero term as well.
  EXPECT_EQ(Form86->MemoLines(), QStringList{"2*X+1"});
  EXPECT_EQ(Form86->InterpolationPolynomialText, "+2*X+1");
  EXPECT_EQ(caption, "Representation of the function f(x) = +2*X+1");
  EXPECT_EQ(Form86->Lbl_Funktion->text(), "0*X^2+2*X+1");
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

// Nodes close together divide by small differences: the coefficients keep their digits (references
// from sympy's interpolation in exact rationals).
TEST_F(InterpolationWindowTest, CloseNodesKeepTheCoefficientsDigits) {
  // The first case is 1000000 (x - 2)³, which gives 0.001 at 2.001 and expands to the four
  // coefficients expected. In the second the slopes are 1000 and 2000, so the leading coefficient
  // is (2000 - 1000) / 0.002 = 500000.
  const struct {
    std::vector<std::pair<const char*, const char*>> pairs;
    const char* function;
  } cases[] = {
      {{{"2", "0"}, {"2.001", "0.001"}, {"2.002", "0.008"}, {"2.003", "0.027"}},
       "1000000*X^3-6000000*X^2+12000000*X-8000000"},
      {{{"5", "1"}, {"5.001", "2"}, {"5.002", "4"}}, "500000*X^2-4999500*X+12497501"},
      {{{"-3", "0.5"}, {"-2.999", "0.501"}, {"-2.998", "0.499"}, {"-2.997", "0.5"}, {"-2.996", "0.5"},
        {"-2.995", "0.502"}},
       "141666666666.667*X^5+2123166666666.67*X^4+12728008458333.3*X^3+38151076108833.3*X^2+"
       "57177228278010.4*X+34276728229531.7"},
      {{{"10", "3"}, {"10.01", "3.5"}, {"10.02", "2.5"}, {"10.03", "4"}, {"10.04", "3"}},
       "-37500000*X^4+1502916666.66667*X^3-22587568750*X^2+150876375483.333*X-377923546497"},
      // Coefficients below the five decimals keep their digits and their terms; those below 0.01 keep six
      // significant digits (sympy: 541/2000000000 X² + 2459/2000000 X + 1; X²/2E9 + 1997/2000000 X + 1/1000).
      {{{"0", "0"}, {"1000", "1.234"}, {"2000", "4.936"}}, "1.234E-6*X^2+0*X+0"},
      {{{"0", "1"}, {"1000", "2.5"}, {"3000", "7.123"}}, "2.705E-7*X^2+0.0012295*X+1"},
      {{{"1000", "1"}, {"2000", "2"}, {"3000", "3.001"}}, "5E-10*X^2+0.0009985*X+0.001"},
  };
  for (const auto& c : cases) {
    Open();
    TypePairs(c.pairs);
    ClickThroughWindow(Form86->Btn_Berechnen);
    EXPECT_EQ(Form86->Lbl_Funktion->text(), QString::fromLatin1(c.function));
    // Deleting the window directly makes Form86 null, so the next case opens a new one and cannot
    // pass on the label text of the case before.
    delete Form86.data();
  }
}

// Nodes far from 0 multiply the rounding of a coefficient by a large power: five decimals would write a
// function that misses the data (0.16667*X^3 for 1/6 is off by 3300 at 1003), so such a coefficient keeps
// 15 digits (references from sympy's interpolation in exact rationals: X^3/6 - 500 X^2 + 3000005/6 X -
// 166667499; -5/6 X^3 + 5053 X^2 - 61278721/6 X + 6880914880 through the years 2020 … 2023).
TEST_F(InterpolationWindowTest, NodesFarFromZeroKeepAFunctionThroughTheData) {
  // The last case shows that exact coefficients stay short. The slopes are 2 and 3, so the
  // polynomial is 0.5 (x - 2020)(x - 2021) + 2 (x - 2020) + 10, with the x term -2020.5 + 2 =
  // -2018.5 and the constant 2041210 - 4040 + 10 = 2037180.
  const struct {
    std::vector<std::pair<const char*, const char*>> pairs;
    const char* function;
  } cases[] = {
      {{{"1000", "1"}, {"1001", "2"}, {"1002", "4"}, {"1003", "8"}},
       "0.166666666666667*X^3-500*X^2+500000.833333333*X-166667499"},
      {{{"2020", "10"}, {"2021", "12"}, {"2022", "15"}, {"2023", "14"}},
       "-0.833333333333333*X^3+5053*X^2-10213120.1666667*X+6880914880"},
      {{{"2020", "10"}, {"2021", "12"}, {"2022", "15"}}, "0.5*X^2-2018.5*X+2037180"},
  };
  for (const auto& c : cases) {
    Open();
    TypePairs(c.pairs);
    ClickThroughWindow(Form86->Btn_Berechnen);
    EXPECT_EQ(Form86->Lbl_Funktion->text(), QString::fromLatin1(c.function));
    delete Form86.data();
  }
}

// Six nodes 9995 … 10000: the power form's terms reach 1E19 and cancel to their last digits, so the analysis
// and the graph take the polynomial about the nodes' middle, and the memo says that the coefficients as written
// miss the pairs. References (sympy, exact rationals): zeros 9995, 9996.6492189, 9997, 9999, 9999.8507811;
// extrema 9995.4903099 (1.7504461), 9996.8209230 (-0.049288494), 9998.1790770 (1.0492885), 9999.5096901
// (-0.75044611); inflection points 9996 (1), 9997.5 (0.5), 9999 (0).
TEST_F(InterpolationWindowTest, NodesFarFromZeroAreAnalysedAboutTheirMiddle) {
  Open();
  TypePairs({{"9995", "0"}, {"9996", "1"}, {"9997", "0"}, {"9998", "1"}, {"9999", "0"}, {"10000", "1"}});
  // The initial range -10 to 10 holds none of these nodes, so the analysis would find nothing to
  // list. The upper end lies exactly on the last node.
  TypeAtCaret(Form86->Ed_Von, QStringLiteral("9990"));
  TypeAtCaret(Form86->Ed_Bis, QStringLiteral("10000"));
  ClickThroughWindow(Form86->Btn_Berechnen);
  // The number format is part of the expectation: a whole value is written without decimals,
  // another one rounded to five, so 9997.5 appears as 9997.50000 in the inflection points below.
  EXPECT_EQ(ListTexts(Form86->Lb_Nullstellen),
            QStringList({"   ( 9995 / 0 )", "   ( 9996.64922 / 0 )", "   ( 9997 / 0 )", "   ( 9999 / 0 )", "   ( 9999.85078 / 0 )"}));
  EXPECT_EQ(ListTexts(Form86->Lb_Hochpunkte),
            QStringList({"   Max  ( 9995.49031 / 1.75045 )", "   Min  ( 9996.82092 / -0.04929 )",
                         "   Max  ( 9998.17908 / 1.04929 )", "   Min  ( 9999.50969 / -0.75045 )"}));
  EXPECT_EQ(ListTexts(Form86->Lb_Wendepunkte),
            QStringList({"   ( 9996 / 1 )", "   ( 9997.50000 / 0.50000 )", "   ( 9999 / 0 )"}));
  // The note comes after the polynomial, so it is looked for in the last memo line. Its figure is
  // left open, because it depends on the rounding.
  EXPECT_TRUE(Form86->MemoLines().last().startsWith("(rounded as written it misses the pairs by up to"));
  Extended y = 0;
  for (const auto& [x, want] : {std::pair{9995.4903099L, 1.7504461L}, std::pair{9997.5L, 0.5L}, std::pair{10000.0L, 1.0L}}) {
    // The centred coefficients belong to x minus the centre, so the shift must be made before
    // evaluating. With the middle at 9997.5 the node 10000 is evaluated at 2.5, whose fifth power
    // is about 98 instead of 1E20.
    y = PolynomialValue6(Form86->CentredCoefficients(), x - Form86->Centre());
    EXPECT_NEAR(double(y), double(want), 1e-6) << double(x);
  }
}

TEST_F(InterpolationWindowTest, TheCountStopsAtSixAndEqualAbscissasHaveNoResult) {
  Open();
  Form86->Sp_Anz->setValue(6);
  // The limit is tried in two ways, by the arrow key and by a direct step. Both must leave the
  // spin box and the window's own PairCount at 6.
  QTest::keyClick(Form86->Sp_Anz, Qt::Key_Up);
  Form86->Sp_Anz->stepUp();
  EXPECT_EQ(Form86->Sp_Anz->value(), 6);
  EXPECT_EQ(Form86->PairCount, 6);
  EXPECT_TRUE(Form86->Ed_X(5)->isEnabled());

  // The sixth field is filled while it is still enabled. TypePairs then lowers the count to 3,
  // which disables the field but must not clear it.
  TypeAtCaret(Form86->Ed_X(5), "7");
  // Pairs 0 and 2 share x = 1, so a divided difference would divide by 1 - 1 = 0. Equal abscissas
  // that are not neighbours must be found too.
  TypePairs({{"1", "2"}, {"3", "5"}, {"1", "4"}});
  EXPECT_FALSE(Form86->Ed_X(5)->isEnabled());
  EXPECT_EQ(NumberFromText(Form86->Ed_X(5)->Text()).value_or(0), 7) << "a disabled pair keeps its text";
  ClickThroughWindow(Form86->Btn_Berechnen);
  EXPECT_EQ(Form86->MemoLines(), QStringList{"No exact result !"});
  EXPECT_EQ(messages_.Indices(), QList<int>{104});
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].endsWith("\nX0 and X2 are both 1: two pairs with the same x have no interpolating polynomial."))
      << messages_.Texts()[0].toStdString();
  // The focus goes to the second of the two equal fields, X2, so the user can correct it at once.
  EXPECT_TRUE(Form86->Ed_X(2)->hasFocus());
  EXPECT_FALSE(Form86->Btn_Graph->isEnabled());
  EXPECT_TRUE(ListTexts(Form86->Lb_Nullstellen).isEmpty());
  EXPECT_TRUE(Form86->Lbl_Funktion->text().isEmpty());
  // The button is disabled and a click on it would do nothing, so its handler is called directly.
  EXPECT_EQ(WhileGraphShown([] { Form86->Btn_GraphClick(); }), 0) << "the graph recalculates and fails";
}

TEST_F(InterpolationWindowTest, AnEmptyRangeShowsThePolynomialAndAClearMessage) {
  Open();
  Form86->Item("Beispiel3")->trigger();
  ClickThroughWindow(Form86->Btn_Loeschen);
  EXPECT_FALSE(NumberFieldFilled(Form86->Ed_Von));
  EXPECT_FALSE(Form86->Btn_Graph->isEnabled());
  TypePairs({{"-5", "-2"}, {"2", "3"}, {"1", "4"}});
  // Messages from the steps before are dropped, so that the count below belongs to this
  // calculation alone.
  messages_.Clear();
  ClickThroughWindow(Form86->Btn_Berechnen);
  // The polynomial depends on the pairs alone, so it appears although the range is empty. The
  // zeros and extrema need the range, and their lists stay empty.
  EXPECT_EQ(Form86->MemoLines(), QStringList{"-0.28571*X^2-0.14286*X+4.42857"});
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_TRUE(ListTexts(Form86->Lb_Nullstellen).isEmpty());
  EXPECT_TRUE(ListTexts(Form86->Lb_Hochpunkte).isEmpty());
  EXPECT_EQ(WhileGraphShown([] { Form86->Btn_GraphClick(); }), 0);
}

// A pair field without a number leaves no result of the pairs before.
TEST_F(InterpolationWindowTest, ARefusedPairLeavesNoOldResult) {
  Open();
  TypePairs({{"-1", "1"}, {"0", "0"}, {"1", "1"}});
  ClickThroughWindow(Form86->Btn_Berechnen);
  // The old result must be there first. Without it the empty memo and lists below would prove
  // nothing about clearing.
  ASSERT_EQ(Form86->MemoLines(), QStringList{"1*X^2"});
  messages_.Clear();
  // A lone sign can be typed but is not a number. No separate click follows, because the message
  // and the cleared results are already expected when the helper returns.
  testing_support::TypeIntoField(Form86->Ed_Y(1), "-", Form86->Btn_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("'-' is not a valid floating point value")) << messages_.Texts()[0].toStdString();
  EXPECT_TRUE(Form86->Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(Form86->Lbl_Funktion->text().isEmpty());
  for (QListWidget* list : {Form86->Lb_Nullstellen, Form86->Lb_Hochpunkte, Form86->Lb_Wendepunkte})
    EXPECT_TRUE(ListTexts(list).isEmpty());
  EXPECT_FALSE(Form86->Btn_Graph->isEnabled());
}

TEST_F(InterpolationWindowTest, AnEmptyPairCountsAsZeroAndTheWindowSaysSo) {
  Open();
  TypePairs({{"-1", "1"}, {"0", ""}, {"1", "1"}});
  messages_.Clear();
  ClickThroughWindow(Form86->Btn_Berechnen);
  EXPECT_TRUE(messages_.Texts().isEmpty());
  // The empty y counts as 0, so the pairs are (-1, 1), (0, 0), (1, 1) and lie on x². The
  // calculation also writes the assumed zero back into the field.
  EXPECT_EQ(Form86->MemoLines(), QStringList{"1*X^2"});
  EXPECT_EQ(StripBlanks(Form86->Ed_Y(1)->Text()), "0.000");
  for (QWidget* named : {static_cast<QWidget*>(Form86->Ed_Y(1)), static_cast<QWidget*>(Form86->findChild<QLabel*>("Lbl_Y_1"))})
    EXPECT_EQ(named->toolTip(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  // The rule stands beside the pairs, not only in their tooltips.
  const QLabel* hint = Form86->findChild<QLabel*>("Lbl_EmptyField");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QString::fromLatin1(kEmptyCountsAsZeroHint));
  EXPECT_EQ(hint->parentWidget(), Form86->Ed_Y(1)->parentWidget());
  // The two widgets are compared in the window's coordinates. A larger y lies further down, so the
  // hint stands below the top edge of the first pair's field.
  EXPECT_GT(hint->mapTo(Form86, QPoint(0, 0)).y(), Form86->Ed_Y(0)->mapTo(Form86, QPoint(0, 0)).y());
}

TEST_F(InterpolationWindowTest, TheInflectionPointComesFromTheCoefficients) {
  Open();
  // -3/2 x^3 + 7/2 x^2 + 2x - 1 (sympy): the inflection point (7/9, 1.9670781893…).
  TypePairs({{"-1", "2"}, {"0", "-1"}, {"2", "5"}, {"3", "-4"}});
  ClickThroughWindow(Form86->Btn_Berechnen);
  // The second derivative is -9x + 7, which is zero at 7/9 = 0.77778.
  EXPECT_EQ(ListTexts(Form86->Lb_Wendepunkte), QStringList({"   ( 0.77778 / 1.96708 )"}));
  // The typed values 2, -1, 5, -4 change their sign three times, so a zero lies between each two
  // neighbouring nodes, and a cubic has no more than these three.
  EXPECT_EQ(ListTexts(Form86->Lb_Nullstellen).size(), 3);
}

TEST_F(InterpolationWindowTest, ZerosCloserThanAStepAreBothListed) {
  Open();
  // Through (0.99 / 0), (1 / 0), (2 / 1.01): (x − 1)(x − 0.99), zeros 0.99 and 1 (sympy); 1 lies on a
  // scan point and the second zero in the step beside it.
  TypePairs({{"0.99", "0"}, {"1", "0"}, {"2", "1.01"}});
  testing_support::ClickOption(Form86->Rb_Mittel);
  ClickThroughWindow(Form86->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form86->Lb_Nullstellen), QStringList({"   ( 0.99000 / 0 )", "   ( 1 / 0 )"}));
  // The minimum -0.005² = -0.000025 with its significant digits, not 0 (nor -0.00002).
  EXPECT_EQ(ListTexts(Form86->Lb_Hochpunkte), QStringList({"   Min  ( 0.99500 / -0.000025 )"}));
}

TEST_F(InterpolationWindowTest, TheMarkedRangeIsTheRangeTheAnalysisRead) {
  Open();
  TypePairs({{"-1", "1"}, {"0", "0"}, {"1", "1"}});
  testing_support::TypeIntoField(Form86->Ed_Von, "-100", Form86->Ed_Bis);
  testing_support::TypeIntoField(Form86->Ed_Bis, "100", Form86->Ed_Von);
  ClickOption(Form86->Rb_Sehrfein);
  ClickOption(Form86->Chb_Mark);
  ClickOption(Form86->Chb_0);
  ClickThroughWindow(Form86->Btn_Berechnen);
  ASSERT_TRUE(Form86->Btn_Graph->isEnabled());
  // While the analysis of Graph runs and lets events through, the user types a sign alone over the range's end.
  bool typed = false;
  AnalysisPollHook() = [&] {
    // The hook is called again and again during the run. The flag is set before the keys are sent,
    // so a later or nested call returns at once and the typing happens one time.
    if (typed) return;
    typed = true;
    Form86->Ed_Bis->selectAll();
    QTest::keyClick(Form86->Ed_Bis, Qt::Key_Backspace);
    QTest::keyClicks(Form86->Ed_Bis, "-");
  };
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form86->Btn_Graph); }), 1);
  // If the hook never ran, the field still held 100 and the checks of the marks would pass without
  // testing anything.
  ASSERT_TRUE(typed);
  // The field now holds a sign without a number. The marks must show the limits the analysis read
  // at its start, so reading the fields again after the run would break this.
  EXPECT_EQ(MarkLineX1Value, -100);
  EXPECT_EQ(MarkLineX2Value, 100);
  EXPECT_EQ(MarkRangeXFrom, -100);
  EXPECT_EQ(MarkRangeXTo, 100);
}

TEST_F(InterpolationWindowTest, EscapeStopsALongAnalysisAndKeepsTheWindowOpen) {
  Open();
  TypePairs({{"-1", "1"}, {"0", "0"}, {"1", "1"}});
  // The range is 19998 wide and is scanned with the option chosen below, which keeps the run going
  // long enough for the second poll that the test needs.
  testing_support::TypeIntoField(Form86->Ed_Von, "-9999", Form86->Ed_Bis);
  testing_support::TypeIntoField(Form86->Ed_Bis, "9999", Form86->Ed_Von);
  ClickOption(Form86->Rb_Sehrfein);
  int polls = 0;
  bool runningSeen = false;
  AnalysisPollHook() = [&] {
    runningSeen = Form86->AnalysisRunning();
    // The first poll passes untouched, so the run is well under way when Escape arrives. The key
    // goes to the native window, the way a real key press enters the program.
    if (++polls == 2) QTest::keyClick(Form86->windowHandle(), Qt::Key_Escape);
  };
  ClickThroughWindow(Form86->Btn_Berechnen);
  // Had Escape closed the window, its deletion would still be pending and Form86 not yet null.
  // Carrying out pending deletions first makes the next check meaningful.
  testing_support::DeletePendingWindows();
  ASSERT_FALSE(Form86.isNull()) << "Escape stopped the run, not the window";
  EXPECT_TRUE(runningSeen);
  // A third poll would mean that the analysis went on after Escape.
  EXPECT_EQ(polls, 2);
  EXPECT_FALSE(Form86->AnalysisRunning());
  EXPECT_TRUE(ListTexts(Form86->Lb_Nullstellen).isEmpty()) << "no 'None' line after a stopped run";
  EXPECT_TRUE(ListTexts(Form86->Lb_Wendepunkte).isEmpty());
  // Graph calculates again; Escape during that run opens no graph.
  AnalysisPollHook() = [&] { QTest::keyClick(Form86->windowHandle(), Qt::Key_Escape); };
  EXPECT_EQ(WhileGraphShown([] { Form86->Btn_GraphClick(); }), 0) << "a stopped run opens no graph";
  // With no run to stop, the same key must close the window. The hook is emptied first, so it
  // cannot send another Escape.
  AnalysisPollHook() = {};
  QTest::keyClick(Form86->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form86.isNull());
}

TEST_F(InterpolationWindowTest, Example1GraphicallyDrawsTheCurvePairsAndAnalysisPoints) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  QString caption;
  bool pairShown = false, zeroShown = false;
  // This item opens the graph by itself. ExampleRunning is 1 while the graph is shown and 0 again
  // afterwards, so it is checked on both sides.
  EXPECT_EQ(WhileGraphShown([] { Form86->Item("Beispiel2")->trigger(); },
                            [&] {
                              caption = GraphCaption(QString());
                              EXPECT_EQ(FunctionTermsHandedOver, 0);
                              EXPECT_EQ(SlotNumbers, QStringList{"0"});
                              EXPECT_EQ(ExampleRunning, 1);
                              // The point (2, 3) is one of the example's pairs: the cubic gives
                              // 2.99996 there with its rounded coefficients. The colour is
                              // searched within 3 pixels, because the mark need not cover the
                              // exact pixel.
                              pairShown = testing_support::ColourNear(PaintBoxSurface,
                                                                      CurvePixel(2, 3), clGreen, 3);
                              // The zero is taken from the analysis result itself, so the mark is
                              // looked for where the list says it is. A missing entry would read
                              // as 0.
                              const double zero = NumberFromText(Form86->InterpolationAnalysis.zerosX.value(0)).value_or(0);
                              zeroShown = testing_support::ColourNear(PaintBoxSurface,
                                                                      CurvePixel(zero, 0), clBlue, 3);
                            }),
            1);
  EXPECT_TRUE(caption.startsWith("Representation of the function f(x) = -0.08668*X^3"));
  EXPECT_TRUE(pairShown);
  EXPECT_TRUE(zeroShown);
  EXPECT_EQ(ExampleRunning, 0);
  EXPECT_TRUE(Form86->Chb_Punkte->isChecked());
  EXPECT_TRUE(Form86->Chb_Extrema->isChecked());
}

TEST_F(InterpolationWindowTest, TheRangeIsMarkedByLinesAndBrushed) {
  InstallContentPainter();
  InstallFunctionMarks();
  // This is a reference, so the flags change the style in SectionStyles itself. With a copy the
  // graph would be drawn as before.
  TSectionStyle& style = SectionStyles[std::size_t(kInterpolationSection)];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  Open();
  TypePairs({{"-1", "1"}, {"0", "0"}, {"1", "1"}});
  testing_support::TypeIntoField(Form86->Ed_Von, "-2", Form86->Ed_Bis);
  testing_support::TypeIntoField(Form86->Ed_Bis, "3", Form86->Ed_Von);
  ClickOption(Form86->Chb_Mark);
  ClickOption(Form86->Chb_0);
  ClickThroughWindow(Form86->Btn_Berechnen);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form86->Btn_Graph); },
                            [&] {
                              EXPECT_EQ(MarkLineX1, 1);
                              EXPECT_EQ(MarkLineX2Value, 3);
                              EXPECT_EQ(MarkRangeX, 1);
                              const int left = CurvePixel(-2, 0).x(), right = CurvePixel(3, 0).x();
                              // The strip is one pixel wide and 200 high, at the column of x = -2.
                              // More than 50 black pixels in it mean a vertical line, even if the
                              // line has gaps.
                              const QRect column(left, PaintBox2Origin().y() + 10, 1, 200);
                              EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, column, clBlack), 50);
                              // The band is drawn in by 3 pixels at both ends, hence the width
                              // less 6, so the boundary lines do not count. The strip outside
                              // starts 3 pixels beyond the end for the same reason.
                              const QRect band(left + 3, PaintBox2Origin().y() + 10, right - left - 6, 200);
                              EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, band, clGreen), 100);
                              const QRect outside(right + 3, PaintBox2Origin().y() + 10, 30, 200);
                              EXPECT_EQ(testing_support::ColourCount(PaintBoxSurface, outside, clGreen), 0);
                            }),
            1);
}

TEST_F(InterpolationWindowTest, TheLegendWritesTheRangeAndOneTextLinePerMemoLine) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  // Six pairs give a polynomial of degree five, long enough to fill two memo lines. The check of
  // the size stops the test before lines[1] is read from a shorter list.
  TypePairs({{"-2.5", "1.25"}, {"-1.3", "-2.7"}, {"0.4", "3.1"}, {"1.7", "-0.9"}, {"2.9", "2.2"}, {"4.1", "-1.6"}});
  ClickThroughWindow(Form86->Btn_Berechnen);
  const QStringList lines = Form86->MemoLines();
  ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form86->Btn_Graph); },
                            [&] {
                              // The button toggles the legend. Starting from 0 makes the click
                              // switch it on, whatever the flag was before.
                              ShowGraphText = 0;
                              Form2->Button("Btn_Text")->click();
                              ASSERT_TRUE(LegendLayer);
                              const auto shows = [&](int y, const QString& text, TColor colour) {
                                // The text may start up to 2 pixels above or below y, but its left
                                // edge must be exactly at kLegendTextX.
                                return testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, y - 2, 1, 5), text, font,
                                                                  colour, GraphBackColor);
                              };
                              EXPECT_TRUE(shows(LegendTextY(0), "Analysis range: -10 <= x <= 10", clBlack));
                              const TColor slot = SectionStyles[std::size_t(kInterpolationSection)].Colours[1];
                              EXPECT_TRUE(shows(26, "f(x) = " + lines[0], slot));
                              // Text lines are 15 pixels apart: 26, 41 and 56. The second is
                              // indented by seven blanks, as many characters as "f(x) = " has, and
                              // nothing may stand at 56, because the memo has two lines.
                              EXPECT_TRUE(shows(41, "       " + lines[1], slot));
                              EXPECT_FALSE(shows(56, "       " + lines[1], slot));
                              EXPECT_GT(testing_support::ColourCount(*LegendLayer, QRect(55, LegendKeyY(1), 41, 1), slot), 30);
                            }),
            1);
}

TEST_F(InterpolationWindowTest, ThePreviewsPrintThePairsAndTheAnalysis) {
  Open();
  Form86->Item("Beispiel1")->trigger();
  const QStringList memo = Form86->MemoLines();
  std::vector<ReportDocument> documents = Preview("Interpolation1");
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  EXPECT_EQ(page.Find("QRLabel1")->text, "Newton interpolation");
  EXPECT_EQ(page.Find("QRLabel31")->text, "Data pairs:");
  EXPECT_EQ(page.Find("QRLabel6")->text, "X-value");
  QStringList xs = ItemTexts(page, "QRLabel2");
  // The column holds four pairs, a blank row and the heading, which makes 6, and then one row for
  // each memo line. The indices 4, 5 and 6 below follow from this order.
  ASSERT_EQ(xs.size(), 6 + memo.size());
  EXPECT_EQ(xs[0].trimmed(), "-1.000");
  EXPECT_EQ(xs[4].trimmed(), "");
  EXPECT_EQ(xs[5].trimmed(), "Function equation with 4 data pairs:");
  EXPECT_EQ(xs[6], "  Y = " + memo[0]);
  EXPECT_EQ(page.Find("QRLabel5"), nullptr);

  documents = Preview("Funtionsanalyse1");
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& analysis = documents[0].pages[0];
  EXPECT_EQ(analysis.Find("QRLabel1")->text, "Newton Interpolation - Function analysis");
  EXPECT_EQ(analysis.Find("QRLabel8")->text, "Intersection points");
  EXPECT_EQ(analysis.Find("QRLabel35")->text, "Analysed range: -10 <= x <= 10");
  EXPECT_EQ(analysis.Find("QRLabel31")->text, "f(x) = " + memo[0]);
  for (const char* line : {"QRLabel32", "QRLabel33", "QRLabel34"}) {
    // The pointer is checked before it is used. The labels for further polynomial lines are
    // printed even when they are blank.
    ASSERT_NE(analysis.Find(line), nullptr) << line;
    EXPECT_TRUE(analysis.Find(line)->text.trimmed().isEmpty()) << "a one-line polynomial: " << line;
  }
  // Positions are compared as differences between labels, so the page margins cancel out. 155 and
  // 56 are the tops of the two labels within their band.
  EXPECT_EQ(analysis.Find("QRLabel35")->rect.top() - analysis.Find("QRLabel31")->rect.top(), 155 - 56);
  EXPECT_EQ(analysis.Find("QRLabel8")->rect.left() - analysis.Find("QRLabel6")->rect.left(), 450 - 8);
  EXPECT_EQ(analysis.Find("QRLabel8")->rect.top() - analysis.Find("QRLabel31")->rect.top(), 190 - 56);
  // The table starts under the 220 pixels high band.
  int firstCell = 1 << 30;
  for (const PlacedText& t : analysis.texts)
    if (t.itemName == "QRLabel2") firstCell = std::min(firstCell, t.rect.top());
  EXPECT_GE(firstCell - analysis.Find("QRLabel31")->rect.top(), 220 - 56);
  // The three lists can differ in length. The table has as many rows as the longest one, and the
  // shorter columns are filled up, so all three have the same number of cells.
  const qsizetype rows = std::max({Form86->Lb_Nullstellen->count(), Form86->Lb_Hochpunkte->count(),
                                   Form86->Lb_Wendepunkte->count()});
  EXPECT_EQ(ItemTexts(analysis, "QRLabel2").size(), rows);
  EXPECT_EQ(ItemTexts(analysis, "QRLabel4").size(), rows);
  EXPECT_EQ(ItemTexts(analysis, "QRLabel5").size(), rows);
  EXPECT_EQ(ItemTexts(analysis, "QRLabel2").value(0), " " + Form86->Lb_Nullstellen->item(0)->text().trimmed());
}

TEST_F(InterpolationWindowTest, LayoutItemsRunTheFirstGraphicExampleAndTheSectionComesBack) {
  Open();
  // A copy is needed here. A reference would follow the changes made for the layout, and the
  // comparison after the graph would always succeed.
  const TSectionStyle stored = SectionStyles[std::size_t(kInterpolationSection)];
  for (const char* item : {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"}) {
    TColor during = 0;
    EXPECT_EQ(WhileGraphShown([&] { Form86->Item(QString::fromLatin1(item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kInterpolationSection)].Colours[1]; }),
              1)
        << item;
    // The colour is caught while the graph is open, since the section has its stored style back
    // afterwards. The second layout is green, the fourth red, and the other two are blue.
    EXPECT_EQ(during, std::string(item) == "GraphLayout21" ? clGreen : (std::string(item) == "GraphLayout41" ? clRed : clBlue))
        << item;
    EXPECT_EQ(SectionStyles[std::size_t(kInterpolationSection)], stored) << item;
  }
}

TEST_F(InterpolationWindowTest, HelpF1AndTheStatusText) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form86->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form86->Ed_Von, Qt::Key_F1); },
                                          [] { ClickThroughWindow(Form86->Image2); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kInterpolationHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Newton interpolation");
    // The help window is removed after each way of asking. Left open, it would satisfy the checks
    // of the next way even if that one did nothing.
    delete HelpWindow();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
  EXPECT_EQ(Form86->Item("Interpolation1")->text(), "Print preview &interpolation");
  EXPECT_EQ(Form86->Item("Funtionsanalyse1")->text(), "Print preview &function analysis");
  EXPECT_EQ(Form86->Btn_Fertig->text(), "Cl&ose");
  QString status;
  // The previous sink is kept and put back right after the repaint, because the lambda refers to a
  // local variable of this test. repaint draws at once, so the text has arrived by then.
  const StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status = text; });
  Form86->repaint();
  SetStatusPanelSink(old);
  EXPECT_EQ(status, " Newton interpolation");
}

TEST_F(InterpolationWindowTest, EnterWrapsFromTheLastPairAndFromTheRangeEnd) {
  Open();
  Form86->Sp_Anz->setValue(4);
  ClickThroughWindow(Form86->Ed_Y(0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Enter runs through the pairs from the highest index down, so pair 0 comes last. With four
  // pairs it wraps from Y0 to X3, the highest pair that is enabled, and not to the disabled X5.
  EXPECT_EQ(QApplication::focusWidget(), Form86->Ed_X(3));
  ClickThroughWindow(Form86->Ed_Bis);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form86->Ed_Von);
}

}  // namespace
}  // namespace interpolation_window
}  // namespace kv
