// The window "Parabola - Straight line", driven as the user drives it, with its rows in the graph window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "analysis/analysis_commands.h"
#include "analysis/parabola_line_window.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/messages.h"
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
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "shell/demonstration_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::TypeAtCaret;

// Copy of the globals handed to the graph window, taken while that window is shown. FunctionTerms
// is empty again after it closes, so a test cannot read it later.
struct ParabolaHandOver {
  // Number of times the graph window was shown; 0 means that it never opened.
  int shown = 0;
  QStringList terms, slotList;
  std::array<double, 6> coeffs{};
};

// Drives the real window Form80 through clicks and typed text, then reads its report memo and the
// global result lists. The windows live in global pointers, so TearDown deletes them and resets
// the graph state for the next test. Message boxes are recorded in messages_, and the modal graph
// window Form2 is handled by a hook that has to close it.
class ParabolaWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    // The base class goes first, so that its program folder is set up before the settings are
    // opened; TearDown ends with its counterpart.
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    ScalingType = 3;
    // 0 means that no demonstration is running; the demonstration tests set 27 themselves.
    DemoNumber = 0;
    GraphSteps() = {};
    RegisterAnalysisCommands({}, {});
  }
  void TearDown() override {
    DemoNumber = 0;
    // The windows are deleted while the settings are still open, and before the canvases are
    // reset.
    if (Form2) delete Form2.data();
    if (Form80) delete Form80.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  static TForm80* Open() {
    CreateFormOnce(Form80);
    Form80->show();
    // The focus and key tests need an active window, because QApplication::focusWidget reports
    // only the focus of the active one.
    QApplication::setActiveWindow(Form80);
    return Form80.data();
  }
  // The order is a, b, c of function 1, then a, b, c of function 2, as AllFields returns the
  // fields.
  static void TypeAll(const std::array<const char*, 6>& texts) {
    const QList<MaskEdit*> fields = Form80->AllFields();
    for (int i = 0; i < 6; ++i) TypeAtCaret(fields[i], QString::fromLatin1(texts[std::size_t(i)]));
  }
  // A click on the box of a check box.
  static void ClickBox(QCheckBox* box) { ClickThroughWindow(box, QPoint(7, box->height() / 2)); }
  // Empty lines are kept, so the line count matches the memo. An empty memo gives one empty line,
  // not an empty list.
  static QStringList ReportLines() { return Form80->Memo1->toPlainText().split('\n'); }
  // Presses "&Graph"; `during` runs while the graph window is shown.
  static ParabolaHandOver PressGraph(const std::function<void()>& during = {}) {
    // Filled by the hook during the click below and returned after it; if the graph window never
    // opens, it keeps its defaults.
    ParabolaHandOver h;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      // Other modal windows are left alone and not counted.
      if (w != Form2.data()) return;
      ++h.shown;
      h.terms = FunctionTerms;
      h.slotList = SlotNumbers;
      h.coeffs = ParabolaGraphCoeffs;
      // Runs before the close, while the globals and the painted surface still belong to the open
      // graph.
      if (during) during();
      // Closing ends the modal run; without it the click on the button would not return.
      Form2->close();
    });
    ClickThroughWindow(Form80->Btn_Graph);
    return h;
  }

  // Answers each message box with OK, so that no test waits for a user.
  testing_support::MessageRecorder messages_{MrOk};
};

// ---- Calculate and Graph -----------------------------------------------------------------------------------

TEST_F(ParabolaWindowTest, AFreshWindowDefinesNoQuadraticEquationYetGraphStillOpens) {
  TForm80* w = Open();
  ASSERT_TRUE(w->Btn_Graph->isEnabled());
  // Nothing has been typed, so neither function is defined: message 111 appears, the report stays
  // empty and Graph is disabled.
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({111}));
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());

  messages_.Clear();
  // Calculate has just disabled the button, and a disabled button would ignore the click.
  w->Btn_Graph->setEnabled(true);
  const ParabolaHandOver h = PressGraph();
  // The graph command calculates again, so the same message comes a second time, yet the window
  // still opens with both slots and six zero coefficients.
  EXPECT_EQ(messages_.Indices(), QList<int>({111}));
  EXPECT_FALSE(w->Btn_Graph->isEnabled());
  EXPECT_EQ(h.shown, 1);
  EXPECT_EQ(h.terms, QStringList({"Fall1", "Fall2"}));
  EXPECT_EQ(h.slotList, QStringList({"0", "1"}));
  EXPECT_EQ(h.coeffs, (std::array<double, 6>{}));
  // The terms are cleared once the graph window has closed.
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(RadianMode, 1);
}

TEST_F(ParabolaWindowTest, TypedFunctionsAreReportedAndHandedOver) {
  TForm80* w = Open();
  TypeAll({"1", "4", "0", "0.2", "1", "-2"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  const QStringList report = ReportLines();
  EXPECT_TRUE(report.contains(" Equation: Y = X^2+4*X"));
  EXPECT_TRUE(report.contains(" Equation: Y = 0.2*X^2+X-2"));
  EXPECT_TRUE(report.contains(" Intersection point: IP1(-0.86722 / -2.7168)"));
  EXPECT_TRUE(report.contains(" Intersection point: IP2(-2.88278 / -3.2207)"));
  // The analysis is also published in globals: two zeros for each parabola and the two common
  // points.
  EXPECT_EQ(ZeroXValues.size(), 4);
  EXPECT_EQ(IntersectionXValues.size(), 2);
  EXPECT_NEAR(double(IntersectionX1), -0.867218, 1e-6);

  const ParabolaHandOver h = PressGraph([] {
    // The graph window's lists carry one empty line more.
    EXPECT_EQ(Function1Texts.last(), "");
    // Two points and the empty line.
    EXPECT_EQ(IntersectionTexts.size(), 3);
  });
  EXPECT_EQ(h.shown, 1);
  EXPECT_EQ(h.terms, QStringList({"Fall1", "Fall2"}));
  // The graph gets the coefficients as doubles in field order, while its terms are the fixed names
  // Fall1 and Fall2.
  EXPECT_EQ(h.coeffs, (std::array<double, 6>{1, 4, 0, 0.2, 1, -2}));
}

TEST_F(ParabolaWindowTest, ATangentTouchesAtOnePointAndAParabolaOnTheAxisHasADoubleZero) {
  // y = 0.1·X² and its tangent y = X − 2.5 at 5 touch at (5 / 2.5); the line 0.001 higher cuts at
  // 5 ± 0.1 (2.601 and 2.401), 0.001 lower not at all. 0.1·X² − X + 2.5 = 0.1·(X − 5)².
  TForm80* w = Open();
  // Typed 0.1 is not exact in binary, so this also checks that the rounding does not split the
  // touching point in two or lose it.
  TypeAll({"0.1", "0", "0", "0", "1", "-2.5"});
  ClickThroughWindow(w->Btn_Berechnen);
  QStringList report = ReportLines();
  SCOPED_TRACE(report.join('|').toStdString());
  EXPECT_TRUE(report.contains(" Intersection point: IP1(5 / 2.5)"));
  EXPECT_FALSE(report.contains(" No intersection points"));
  EXPECT_EQ(IntersectionXValues.size(), 1);

  // 0.1·X² - X + 2.499 = 0 gives X = 5 ± √(25 - 24.99) = 5 ± 0.1; the height is 5.1 - 2.499 =
  // 2.601.
  testing_support::SelectAllAndType(w->Ed_C_2, "-2.499");
  ClickThroughWindow(w->Btn_Berechnen);
  report = ReportLines();
  EXPECT_TRUE(report.contains(" Intersection point: IP1(5.1 / 2.601)"));
  EXPECT_TRUE(report.contains(" Intersection point: IP2(4.9 / 2.401)"));
  testing_support::SelectAllAndType(w->Ed_C_2, "-2.501");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_TRUE(ReportLines().contains(" No intersection points"));

  // Only function 1 changes here; the line of function 2 keeps its -2.501. Dividing by 0.1 gives p
  // = -10 and q = 25, so D = 25 - 25 = 0.
  testing_support::SelectAllAndType(w->Ed_B_1, "-1");
  testing_support::SelectAllAndType(w->Ed_C_1, "2.5");
  ClickThroughWindow(w->Btn_Berechnen);
  report = ReportLines();
  EXPECT_TRUE(report.contains(" Discriminant: D= 0"));
  EXPECT_TRUE(report.contains(" Zeros: Z1(5 / 0) , Z2(5 / 0)"));
  EXPECT_FALSE(report.contains(" No zeros"));
}

// A small zero or common point beside a large one keeps its digits (mpmath): 0.001X² + 9999.999X + 0.001
// has -1.0000001E-7 beside -9999999 (it read 0); with 0.002X² it meets at -1.0000001E-7, height
// 2.0000004E-17 (0 beside the first function's terms), and at 9999999.0000001, 199999960000.006.
TEST_F(ParabolaWindowTest, ASmallZeroBesideALargeOneKeepsItsDigits) {
  // For the first function p = 9999999 and q = 1. Computing the small zero as -p/2 + √D subtracts
  // two nearly equal numbers and loses its digits, whereas the product of the zeros gives it
  // directly: 1 / -9999999 = -1.0000001E-7. Each case holds the six fields and only the report
  // lines that matter.
  const struct {
    std::vector<const char*> fields;
    std::vector<const char*> lines;
  } cases[] = {
      {{"0.001", "9999.999", "0.001", "0", "9999.999", "0.002"},
       {" Zeros: Z1(-1E-7 / 0) , Z2(-9999999 / 0)", " Zero: Z1(-2E-7 / 0)", " Intersection point: IP1(1 / 10000.001)",
        " Intersection point: IP2(-1 / -9999.997)"}},
      {{"0.001", "9999.999", "0.001", "0.002", "0", "0"},
       {" Zeros: Z1(-1E-7 / 0) , Z2(-9999999 / 0)", " Zeros: Z1(0 / 0) , Z2(0 / 0)",
        " Intersection point: IP1(9999999 / 199999960000.006)", " Intersection point: IP2(-1E-7 / 2E-17)"}},
      // ±0.000316178 and -0.000316278; 9999.998X² + 0.001X: 0 and -1.000002E-7; common points at ±1.
      {{"9999.999", "0.001", "-0.001", "9999.998", "0.001", "0"},
       {" Zeros: Z1(0.000316178 / 0) , Z2(-0.000316278 / 0)", " Zeros: Z1(0 / 0) , Z2(-1E-7 / 0)",
        " Intersection point: IP1(1 / 9999.999)", " Intersection point: IP2(-1 / 9999.997)"}},
      {{"0.001", "0", "-9999.999", "0.001", "0.001", "-9999.999"},
       {" Zeros: Z1(3162.2775 / 0) , Z2(-3162.2775 / 0)", " Zeros: Z1(3161.77754 / 0) , Z2(-3162.77754 / 0)",
        " Intersection point: IP(0 / -9999.999)"}},
  };
  TForm80* w = Open();
  for (const auto& c : cases) {
    TypeAll({c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4], c.fields[5]});
    ClickThroughWindow(w->Btn_Berechnen);
    const QStringList report = ReportLines();
    // A failure prints the whole report, because the line alone would not show what was written
    // instead.
    for (const char* line : c.lines) EXPECT_TRUE(report.contains(line)) << line << "\n" << report.join('\n').toStdString();
  }
}

// A common point far out holds fewer decimals than five (mpmath): -0.001X² - 0.001X - 0.001 meets
// Y = 99999X + 0.002 at -99999000.99999997, height -9999800100998.995000000030 (it read
// -9999800100998.99479, wrong from the third decimal), and at -3.00003E-8, height -0.00099999997; a
// vertex and discriminant far out the same way.
TEST_F(ParabolaWindowTest, AFarCommonPointShowsOnlyTheDigitsItsCalculationVouchesFor) {
  // The second case swaps the two functions of the first, and the far point has to stay IP2 with
  // the same digits. In the third, p/2 = 49999999.5, so the vertex lies at its negative and D is
  // its square, shown in exponent form because of its size.
  const struct {
    std::vector<const char*> fields;
    std::vector<const char*> lines;
  } cases[] = {
      {{"-0.001", "-0.001", "-0.001", "0", "99999", "0.002"},
       {" Intersection point: IP1(-3.00003E-8 / -0.001)", " Intersection point: IP2(-99999001 / -9999800100999)"}},
      {{"0", "99999", "0.002", "-0.001", "-0.001", "-0.001"},
       {" Intersection point: IP2(-99999001 / -9999800100999)"}},
      // The vertex of 0.001X² + 99999.999X lies at -49999999.5, height -2499999950000.00025; D =
      // 2499999950000000.25.
      {{"0.001", "99999.999", "0", "0", "0", "1"},
       {" Vertex point: V(-49999999.5 / -2499999950000)", " Discriminant: D= 2.49999995E15",
        " Zeros: Z1(0 / 0) , Z2(-99999999 / 0)"}},
  };
  TForm80* w = Open();
  for (const auto& c : cases) {
    // TypeAll takes an array of exactly six texts, so the vector is spelled out; all six fields
    // are typed anew for each case.
    TypeAll({c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4], c.fields[5]});
    ClickThroughWindow(w->Btn_Berechnen);
    const QStringList report = ReportLines();
    for (const char* line : c.lines) EXPECT_TRUE(report.contains(line)) << line << "\n" << report.join('\n').toStdString();
  }
}

TEST_F(ParabolaWindowTest, NumericalExamplesFillTheFieldsAndReport) {
  TForm80* w = Open();
  struct Case {
    const char* item;
    QStringList lines;
    // Number of the function expected to be undefined, 0 for none.
    quint8 undefined;
  };
  const Case cases[] = {
      {"Beispiel1",
       {" Equation: Y = -0.4*X+1", " Equation: Y = -0.4*X^2+X+3", " Zero: Z1(2.5 / 0)", " Discriminant: D= 9.0625", " Zeros: Z1(4.2604 / 0) , Z2(-1.7604 / 0)",
        " Intersection point: IP1(4.58945 / -0.83578)", " Intersection point: IP2(-1.08945 / 1.43578)"},
       0},
      {"Beispiel3", {" Vertex point: V(-2 / -4)", " Vertex point: V(-2.5 / -3.25)"}, 0},
      {"Beispiel3numerisch1", {" Function not defined"}, 2},
      {"Beispiel4numerisch1", {" Function not defined"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The menu item fills the fields and calculates in one go, so the report can be read straight
    // afterwards.
    w->Item(c.item)->trigger();
    const QStringList report = ReportLines();
    for (const QString& line : c.lines) EXPECT_TRUE(report.contains(line)) << line.toStdString();
    EXPECT_EQ(w->LastUndefinedFunction(), c.undefined);
    // The intersection part appears only when both functions are defined.
    EXPECT_EQ(report.contains("INTERSECTION POINTS OF BOTH FUNCTIONS"), c.undefined == 0);
  }
  // Fields of the last example. The mask can pad a text with blanks, so these are removed before
  // comparing.
  EXPECT_EQ(StripBlanks(w->Ed_A_2->Text()), "0.000");
  // One undefined function is only noted in the report; unlike a window with neither defined, it
  // raises no message.
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ParabolaWindowTest, AnUndefinedSecondFunctionIsNotHandedOver) {
  TForm80* w = Open();
  ParabolaHandOver h;
  // The graph opens from a menu item here and not from the button, so PressGraph cannot be used
  // and the test brings its own hook.
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (shown != Form2.data()) return;
    ++h.shown;
    h.terms = FunctionTerms;
    h.slotList = SlotNumbers;
    Form2->close();
  });
  w->Item("Beispiel3graphisch1")->trigger();
  EXPECT_EQ(h.shown, 1);
  // Only function 1 gets a term and a slot. With both defined, the lists hold Fall1 and Fall2 with
  // slots 0 and 1.
  EXPECT_EQ(h.terms, QStringList({"Fall1"}));
  EXPECT_EQ(h.slotList, QStringList({"0"}));
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_FALSE(w->Chb_NP->isChecked());
  // The marker for a running example has to be back at 0 once the graph is closed.
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(ParabolaWindowTest, TheFormsGiveTheCoefficientsAndChangeOnlyTheirGroup) {
  TForm80* w = Open();
  // Switches function 1 to the vertex form, which has no a, so that field disappears.
  ClickThroughWindow(w->Rb_3);
  EXPECT_TRUE(w->Ed_A_1->isHidden());
  EXPECT_EQ(w->GroupBox1->title(), "Quadratic equation of form Y = (x+d)^2+e");
  ASSERT_TRUE(w->findChild<QLabel*>("Label3"));
  EXPECT_FALSE(w->findChild<QLabel*>("Label3")->isHidden());   // "("
  EXPECT_TRUE(w->findChild<QLabel*>("Label36")->isHidden());   // the general form's "X"
  EXPECT_FALSE(w->findChild<QLabel*>("Label37")->isHidden());  // the plus sign stays
  // d = 2 and e = -3 stand for X^2 + 4*X + 1, the first three coefficients checked below.
  TypeAtCaret(w->Ed_B_1, "2");
  TypeAtCaret(w->Ed_C_1, "-3");
  TypeAtCaret(w->Ed_A_2, "7");  // typed while the general form shows it; the normal form does not read it
  ClickThroughWindow(w->Rb_5);
  EXPECT_EQ(w->GroupBox4->title(), "Quadratic equation of form Y = x^2+p*x+q");
  EXPECT_TRUE(w->Ed_A_2->isHidden());
  TypeAtCaret(w->Ed_B_2, "3");
  // Going to the general form and back runs the switch of function 2 twice more, which must not
  // touch the labels of function 1.
  ClickThroughWindow(w->Rb_4);
  ClickThroughWindow(w->Rb_5);
  // Switching function 2 leaves function 1's labels as they were.
  EXPECT_TRUE(w->Ed_A_1->isHidden());
  EXPECT_FALSE(w->findChild<QLabel*>("Label3")->isHidden());
  ClickThroughWindow(w->Btn_Berechnen);
  const ParabolaCoefficients k = w->Coefficients();
  EXPECT_EQ(k[0], 1);
  EXPECT_EQ(k[1], 4);
  EXPECT_EQ(k[2], 1);
  // The 7 typed earlier is still in the hidden field, but the normal form takes a as 1.
  EXPECT_EQ(k[3], 1);
  EXPECT_EQ(k[4], 3);
  EXPECT_TRUE(ReportLines().contains(" Equation: Y = (X+2)^2-3"));
  EXPECT_TRUE(ReportLines().contains(" Equation: Y = X^2+3*X"));
}

TEST_F(ParabolaWindowTest, AFieldThatIsNoNumberStopsTheCalculationAndTheGraph) {
  TForm80* w = Open();
  // A valid calculation comes first, so that there are results which a refused one could wrongly
  // overwrite.
  w->Item("Beispiel3")->trigger();
  const QString former = w->Memo1->toPlainText();
  ASSERT_FALSE(former.isEmpty());
  // These are copies of the global lists, so a later change to the globals shows up as a
  // difference.
  const QStringList formerTexts = Function1Texts, formerIntersections = IntersectionTexts, formerZeros = ZeroXValues;
  ASSERT_FALSE(formerTexts.isEmpty());
  const long double formerX1 = IntersectionX1;
  // The results of the last calculation stay as they were.
  const auto expectFormerResults = [&] {
    EXPECT_EQ(w->Memo1->toPlainText(), former);
    EXPECT_EQ(Function1Texts, formerTexts);
    EXPECT_EQ(IntersectionTexts, formerIntersections);
    EXPECT_EQ(ZeroXValues, formerZeros);
    EXPECT_EQ(IntersectionX1, formerX1);
  };
  // A sign typed alone stays as typed when the field is left, and is no number.
  testing_support::TypeIntoField(w->Ed_B_2, "-", w->Btn_Berechnen);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(messages_.Texts()[0], "Function 2 b: '-' is not a valid floating point value");
  // The mask keeps its decimal point in the field, while the message quotes only the typed sign.
  EXPECT_EQ(StripBlanks(w->Ed_B_2->Text()), "-.");
  testing_support::ExpectRefusedField(w->Ed_B_2);
  expectFormerResults();
  messages_.Clear();
  // The mask lets no other text that is no number in; a field that lost its mask can hold one.
  w->Ed_B_2->SetEditMask(QString());
  w->Ed_B_2->SetText("1-2");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value")) << messages_.Texts()[0].toStdString();
  testing_support::ExpectRefusedField(w->Ed_B_2);
  expectFormerResults();
  messages_.Clear();
  // Graph calculates before it opens, so the same field stops it with a message of its own and the
  // window is never shown.
  EXPECT_EQ(PressGraph().shown, 0);
  EXPECT_EQ(messages_.Requests().size(), 1);
  testing_support::ExpectRefusedField(w->Ed_B_2);
  expectFormerResults();
}

TEST_F(ParabolaWindowTest, EnterMovesOnAndFromTheLastFieldBackToTheFirst) {
  TForm80* w = Open();
  w->Ed_C_1->setFocus();
  // Enter passes from the last field of function 1 to the first of function 2, across the group
  // boundary.
  QTest::keyClick(w->Ed_C_1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_A_2);
  w->Ed_C_2->setFocus();
  QTest::keyClick(w->Ed_C_2, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_A_1);
}

TEST_F(ParabolaWindowTest, SignPointsAndMarkIntersectionsGoTogether) {
  TForm80* w = Open();
  // Both boxes start checked, so clicking one has to clear the other as well; the click on Chb_Pkt
  // then brings both back, which tests the link in the other direction.
  ClickBox(w->Chb_SP);
  EXPECT_FALSE(w->Chb_SP->isChecked());
  EXPECT_FALSE(w->Chb_Pkt->isChecked());
  ClickBox(w->Chb_Pkt);
  EXPECT_TRUE(w->Chb_SP->isChecked());
  EXPECT_TRUE(w->Chb_Pkt->isChecked());
}

// ---- Demonstrations --------------------------------------------------------------------------------------

TEST_F(ParabolaWindowTest, ADemonstrationRunsTheCalculationOfTheHiddenWindow) {
  // Has to be set before the window is created, since the checks below expect it to stay hidden
  // and to leave ActiveSection alone.
  DemoNumber = 27;
  ActiveSection = 79;
  CreateFormOnce(Form80);
  EXPECT_EQ(ActiveSection, 79);
  EXPECT_FALSE(Form80->isVisible());
  // Nothing is typed in this test: during a demonstration the coefficients come from this global
  // and not from the fields.
  DemoParabolaCoeffs = {1, 4, 0, 0.2, 1, -2};
  // Called directly, because a hidden window cannot be clicked; the result tells whether the
  // calculation succeeded.
  ASSERT_TRUE(Form80->Btn_BerechnenClick());
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Here the calculation itself adds the closing empty line to the lists, without a graph window
  // being opened.
  for (const QStringList* list : {&Function1Texts, &Function2Texts, &IntersectionTexts}) {
    ASSERT_FALSE(list->isEmpty());
    EXPECT_EQ(list->last(), "");
  }
  // Vertex, discriminant, zeros and y-axis point make four lines, and the empty one makes five.
  EXPECT_EQ(Function1Texts.size(), 5);
  EXPECT_EQ(IntersectionTexts.size(), 3);
  EXPECT_EQ(ZeroXValues.size(), 4);
  EXPECT_TRUE(ReportLines().contains(" Intersection point: IP1(-0.86722 / -2.7168)"));
  // The first zero of function 2 is -2.5 + √16.25.
  EXPECT_NEAR(double(Function2Zero1), 1.531129, 1e-6);
}

TEST_F(ParabolaWindowTest, TheDemonstrationCommandCreatesTheWindowHiddenAndReleasesIt) {
  // The second callback receives each window class with its factory and passes it to the
  // demonstration registry, from which the command can create TForm80 by name.
  RegisterAnalysisCommands({}, [](const QString& windowClass, AnalysisWindowFactory factory) {
    RegisterDemonstrationWindow(windowClass, std::move(factory));
  });
  int shown = 0;
  {
    // The checks run while the demonstration shows its graph, the only time at which the hidden
    // window can be observed.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      ASSERT_TRUE(Form80);
      EXPECT_FALSE(Form80->isVisible());
      EXPECT_EQ(DemoNumber, 27);
      EXPECT_EQ(ActiveSection, 79);
      EXPECT_EQ(FunctionTerms, QStringList({"(X)"}));
      Form2->close();
    });
    ASSERT_TRUE(RunDemonstrationCommand(QStringLiteral("QuadratischeFkt1Click"), QString()));
  }
  // Takes the factory out of the registry again, so that later tests do not find it.
  UnregisterDemonstrationWindow(QStringLiteral("TForm80"));
  EXPECT_EQ(shown, 1);
  // The command owns the window it created: after the run the pointer is null and the result lists
  // are empty.
  EXPECT_FALSE(Form80);
  EXPECT_TRUE(Function1Texts.isEmpty());
}

TEST_F(ParabolaWindowTest, DuringADemonstrationTheLegendListsOnlyTheValuesFromRowOne) {
  DemoNumber = 27;
  CreateFormOnce(Form80);
  Form80->Chb_Werte->setChecked(true);
  DemoParabolaCoeffs = {1, 4, 0, 0.2, 1, -2};
  Form80->Btn_BerechnenClick();
  // Colour 1 belongs to function 1 and colour 2 to function 2; two different colours show that
  // each row is drawn for the right one.
  SectionStyles[kParabolaSection].Colours[1] = clBlue;
  SectionStyles[kParabolaSection].Colours[2] = clGreen;
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  GraphTextBold = false;
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  QImage layer(700, 400, QImage::Format_RGB32);
  // On a white ground, a pixel that is still white proves that nothing was painted there.
  layer.fill(Qt::white);
  {
    // The inner block ends the painting on the image before its pixels are read.
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  // SlotNumbers is global and is not reset by TearDown, so it is cleared before a check can fail.
  SlotNumbers.clear();
  // Searches for the text at the start position of a legend row, in the given colour on white.
  const auto shows = [&](int row, const QString& text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(row), 1, 1), text, font, colour,
                                      16777215);
  };
  EXPECT_EQ(layer.pixel(75, LegendKeyY(0)), qRgb(255, 255, 255));  // no curve row
  EXPECT_TRUE(shows(1, "Vertex point: V(-2 / -4)", clBlue));
  EXPECT_TRUE(shows(4, "Intersection point with y-axis: IP(0 / 0)", clBlue));
  // Row 5 holds the extra empty line, row 6 is the gap.
  EXPECT_TRUE(shows(7, "Vertex point: V(-2.5 / -3.25)", clGreen));
  // Function 2 fills rows 7 to 11 with its four lines and the empty one, row 12 is the gap, and
  // the common points start at row 13.
  EXPECT_TRUE(shows(13, "Intersection point: IP1(-0.86722 / -2.7168)", clRed));
}

// ---- Graph window rows -----------------------------------------------------------------------------------

TEST_F(ParabolaWindowTest, OnePointIsMarkedIPAndTheZerosZ) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[kParabolaSection].RasterZeig = false;
  SectionStyles[kParabolaSection].KoordZeig = false;
  // The curves are drawn in the background colour, so the marks and labels stand alone.
  SectionStyles[kParabolaSection].Colours[1] = GraphBackColor;
  SectionStyles[kParabolaSection].Colours[2] = GraphBackColor;
  TForm80* w = Open();
  // X^2+2*X+3 and X^2-X meet where 3*X + 3 = 0, at (-1 / 2). Function 1 has D = 1 - 3 = -2 and
  // thus no zeros, so the marked zeros 0 and 1 belong to function 2.
  TypeAll({"1", "2", "3", "1", "-1", "0"});
  ClickBox(w->Chb_NP);
  // The boxes for the common points have to be on already, otherwise the red mark checked below
  // would be missing for another reason.
  ASSERT_TRUE(w->Chb_SP->isChecked() && w->Chb_Pkt->isChecked());
  const ParabolaHandOver h = PressGraph([&] {
    // The labels are painted in bold, so the comparison needs the canvas font with bold switched
    // on.
    QFont bold = GraphCanvas().Font;
    bold.setBold(true);
    const QPoint p = CurvePixel(-1, 2);
    // Counts red pixels in the 7 by 7 square around the point; more than six are enough for a mark
    // without fixing its exact shape.
    EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 3, p.y() - 3, 7, 7), clRed), 6);
    const QRect label(p.x() - 5, p.y() + 1, 8, 8);
    EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, label, "IP", bold, clRed, GraphBackColor));
    // A single common point carries no number.
    EXPECT_FALSE(testing_support::ShowsText(PaintBoxSurface, label, "IP 1", bold, clRed, GraphBackColor));
    for (double x : {1.0, 0.0}) {
      const QPoint z = CurvePixel(x, 0);
      EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(z.x() - 3, z.y() - 3, 7, 7), clGreen), 6) << x;
      // At 0 the curve runs down through the label.
      if (x == 1.0) {
        EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, QRect(z.x() - 5, z.y() + 1, 8, 8), "Z", bold, clGreen,
                                               GraphBackColor));
      }
    }
  });
  EXPECT_EQ(h.shown, 1);
}

TEST_F(ParabolaWindowTest, TheLegendNamesBothEquationsAndTheCaptionFollowsTheTexts) {
  TForm80* w = Open();
  TypeAll({"1", "4", "0", "0.2", "1", "-2"});
  ClickThroughWindow(w->Btn_Berechnen);
  // The argument does not appear in the result, because the window supplies a caption of its own.
  EXPECT_EQ(GraphCaption("old"), "Representation of the functions  f1(x) = X^2+4*X  and  f2(x) = 0.2*X^2+X-2");
  // Calculate is not clicked before the next check, so the caption has to follow the fields and
  // not the last report.
  for (MaskEdit* f : {w->Ed_A_2, w->Ed_B_2, w->Ed_C_2}) f->SetText("0");
  EXPECT_EQ(GraphCaption("old"), "Representation of the function f1(x) = X^2+4*X");
  TypeAll({"0", "0", "0", "0.2", "1", "-2"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(GraphCaption("old"), "Representation of the function f2(x) = 0.2*X^2+X-2");

  TypeAll({"1", "4", "0", "0.2", "1", "-2"});
  ClickThroughWindow(w->Btn_Berechnen);
  SectionStyles[kParabolaSection].Colours[1] = clBlue;
  SectionStyles[kParabolaSection].Colours[2] = clGreen;
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  GraphTextBold = false;
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  QImage layer(700, 200, QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintLegend(canvas);
  }
  SlotNumbers.clear();
  const auto shows = [&](int row, const QString& text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(row), 1, 1), text, font, colour,
                                      16777215);
  };
  EXPECT_TRUE(shows(0, "f1(x) = X^2+4*X", clBlue));
  EXPECT_TRUE(shows(1, "f2(x) = 0.2*X^2+X-2", clGreen));
  // Without a demonstration the equations take rows 0 and 1, and row 2 stays empty.
  EXPECT_EQ(layer.pixel(75, LegendKeyY(2)), qRgb(255, 255, 255));  // no values without "Show values"
}

TEST_F(ParabolaWindowTest, PrintPreviewPutsBothEquationsOverTheReport) {
  TForm80* w = Open();
  w->Item("Beispiel3")->trigger();
  std::vector<ReportDocument> documents;
  // Runs the report in place of the preview window and keeps the finished pages.
  testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
  w->Drucken1Click();
  ASSERT_EQ(documents.size(), 1u);
  QStringList rows;
  for (const ReportPage& page : documents[0].pages) {
    // The title has to be present on each page, not only on the first.
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text, "Quadratic functions");
    // The rows are gathered over all pages, so the count at the end does not depend on where a
    // page breaks.
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") rows << t.text;
  }
  ASSERT_GE(rows.size(), 4);
  EXPECT_EQ(rows[0], " f1(x) = X^2+4*X   f2(x) = 0.2*X^2+X-2");
  EXPECT_EQ(rows[1].trimmed(), "");
  EXPECT_EQ(rows[2], " FUNCTION ANALYSIS - FUNCTION 1");
  // The equation row and the blank row stand before the lines of the memo, each of which is
  // printed with one more blank in front.
  EXPECT_EQ(rows.size(), ReportLines().size() + 2);
}

TEST_F(ParabolaWindowTest, TheSecondLayoutRunsTheSecondExampleAndTheSectionComesBack) {
  // A copy of the section's style, because the layout example may change it for its graph and has
  // to put it back.
  const TSectionStyle stored = SectionStyles[std::size_t(kParabolaSection)];
  TForm80* w = Open();
  TSectionStyle during;
  ParabolaHandOver h;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form2.data()) return;
      ++h.shown;
      h.terms = FunctionTerms;
      during = SectionStyles[std::size_t(kParabolaSection)];
      Form2->close();
    });
    w->Item("GraphLayout21")->trigger();
  }
  EXPECT_EQ(h.shown, 1);
  EXPECT_EQ(h.terms, QStringList({"Fall1", "Fall2"}));
  EXPECT_TRUE(w->Chb_Werte->isChecked());
  EXPECT_EQ(SectionStyles[std::size_t(kParabolaSection)], stored);
  // The example leaves its calculation in the window; this vertex is the one of X^2+4*X.
  EXPECT_TRUE(ReportLines().contains(" Vertex point: V(-2 / -4)"));
}

TEST_F(ParabolaWindowTest, HelpAndF1OpenItsPage) {
  // The help folder is global, so the former one is put back at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  TForm80* w = Open();
  // The menu item and F1 in an input field have to lead to the same page.
  for (const std::function<void()>& ask : std::vector<std::function<void()>>{
           [w] { w->Item("Hilfe1")->trigger(); }, [w] { QTest::keyClick(w->Ed_A_1, Qt::Key_F1); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kParabolaHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Parabola - Straight line");
    // Deleting the window makes the second way open one of its own and not pass on the first
    // one's.
    delete HelpWindow();
  }
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
