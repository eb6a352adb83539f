/*
 * Drives the tangent, normal and secant window through its own controls and compares the memo
 * text, the curves handed to the graph and the painted pixels with reference values. One fixture
 * opens the window, enters a formula with a position, presses Graph and takes back process-wide
 * registrations; a second, derived from it, builds a small picture by hand and calls the
 * moving-marker hook directly. The tests and the program share globals such as DecimalComma,
 * SectionStyles, FunctionTerms, CurveOperations and the window pointer Form55. A typical test
 * therefore sets the globals it depends on, opens the window, enters its input and calculates, and
 * it reads the graph's globals and surfaces while the graph is shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/plotting_commands.h"
#include "plotting/plotting_windows.h"
#include "plotting/tangent_normal_window.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::CurvePixel;
using testing_support::TermWalkPixel;
using testing_support::WhileGraphShown;

// The window under test is the global Form55 and not a member, so helpers and lambdas reach it
// without capturing the fixture. Open has to run before Enter, MemoLines or PressGraph, since
// these dereference Form55.
class TangentWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  TangentWindowTest() : GraphTopicWindowTest(DecimalPoint::Never) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterPlottingCommands();
    CloseAfterTest(Form55);
  }
  // The registries and hooks outlive a test. Empty lookups and functions are put in place of what
  // was registered, so that the next test starts with those windows and print modes unavailable
  // again.
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    for (const char* cls : {"TForm1", "TForm10", "TForm55"}) RegisterGraphTopicForm(cls, FormLookup());
    for (int mode : {kFormulasIPrintMode, kFormulasIIPrintMode, kTangentPrintMode, 5, 56}) UnregisterPrintMode(mode);
    UnregisterPanelWindow("TForm250");
    // The moving-marker tests install lambdas for both of these; empty functions take them out
    // again.
    SetSlowPassPause({});
    SetContentEscapePoll({});
  }

  // The result points at the window that Form55 guards and is valid until that window is deleted.
  // Tests that loop over separators delete it at the end of a pass, so that the next Open builds a
  // window under the new setting.
  TForm55* Open() {
    CreateFormOnce(Form55);
    Form55->show();
    return Form55.data();
  }
  QStringList MemoLines() const { return Form55->Memo->toPlainText().split('\n'); }
  // The formula is set as finished text, which bypasses the field's key handling, while the
  // position is typed as a user would type it. The window is activated first, because in Qt the
  // keyboard focus belongs to the active window.
  void Enter(const QString& f, const QString& x0) {
    Form55->Ed_Formel->setText(f);
    testing_support::ActivateWindow(Form55);
    testing_support::TypeIntoField(Form55->Ed_X, x0, Form55->Ed_Formel);
  }
  // Presses Graph; `during` runs while the graph window is shown. Returns how often it was shown.
  int PressGraph(const std::function<void()>& during = {}) {
    // State of the shown graph has to be copied or checked inside `during`; the callers compare
    // their copies once this has returned. A result of 0 means that Graph refused the input.
    return WhileGraphShown([] { Form55->Btn_Graph->click(); }, during);
  }

  // Boxes are answered with MrYes, so none waits for a user. Tests look at the recorded requests,
  // texts or indices, and an empty list shows that nothing was reported.
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Calculate -------------------------------------------------------------------------------------------

TEST_F(TangentWindowTest, TheFirstNumericalExampleWritesItsResultsInTheLocale) {
  // Both separators run through the same expectations, with a new window for each pass.
  for (bool comma : {true, false}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    Open();
    Form55->Item("Beispiel1")->trigger();
    // The numbers follow from sin 1 = 0.841471 and cos 1 = 0.540302. The tangent's intercept is
    // 0.841471 - 0.540302 = 0.301169 and its angle atan 0.540302 = 28.382°. The normal has the
    // slope -1/0.540302 = -1.850816, the intercept 0.841471 + 1.850816 = 2.692287 and the angle
    // 28.382° - 90° = -61.618°.
    QStringList expected = {" Values at analysed pos. X = 1:",
                            " ",
                            " ",
                            " Function value f(x0) = 0.841471",
                            QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = 0.540302"),
                            " ",
                            QString::fromUtf8(" Slope angle of the tangent: 28.382 \u00b0"),
                            " Equation of the tangent: Y = 0.540302*X+0.301169",
                            " ",
                            QString::fromUtf8(" Slope angle of the normal: -61.618 \u00b0"),
                            " Equation of the normal: Y = -1.850816*X+2.692287"};
    // The replacement starts at row 3: the heading in row 0 holds the period of "pos.", which is
    // no decimal separator and has to stay.
    if (comma)
      for (int i = 3; i < expected.size(); ++i) expected[i].replace('.', ',');
    EXPECT_EQ(MemoLines(), expected);
    // Six is the number of memo rows with text below the heading: value, slope, and an angle and
    // an equation for each of the two lines.
    EXPECT_EQ(TangentResultLines.size(), 6);
    EXPECT_TRUE(Form55->NormalDefined());
    EXPECT_TRUE(messages_.Requests().isEmpty());
    // Deleting the window sets the guarded pointer Form55 to null, so the next pass cannot go on
    // with a window built under the other separator.
    delete Form55.data();
  }
}

TEST_F(TangentWindowTest, TheSecondNumericalExampleReadsItsPositionInTheLocale) {
  for (bool comma : {true, false}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    Open();
    Form55->Item("Beispiel3")->trigger();
    const QStringList lines = MemoLines();
    ASSERT_GE(lines.size(), 8);
    // Unlike the first example, this position has a decimal of its own, so the heading changes
    // with the separator too. An example text read with the wrong separator would give another
    // position or a refusal.
    EXPECT_EQ(lines[0], comma ? " Values at analysed pos. X = -0,1:" : " Values at analysed pos. X = -0.1:");
    EXPECT_EQ(lines[7], comma ? " Equation of the tangent: Y = 0,200000*X+1,010000"
                              : " Equation of the tangent: Y = 0.200000*X+1.010000");
    delete Form55.data();
  }
}

// A valid calculation comes first in each pass (X^2 at 1 gives 2*X-1), so an empty memo afterwards
// proves that the old results were cleared and not just that none were written.
TEST_F(TangentWindowTest, ARefusedInputIsFocusedAndClearsTheResultsOfTheCaseBefore) {
  DecimalComma = false;
  const struct {
    const char* formula;
    const char* typed;
    // True where the position is at fault, false where the formula is. It decides whether Graph is
    // pressed as well and whether the position field has to be the refused one.
    bool positionRefused;
  } cases[] = {{"X^2", "-", true}, {"X^2", "", true}, {"X^2", "0.00001", true}, {"SIN(", "1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " at " + c.typed);
    Open();
    Enter("X^2", "1");
    testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
    ASSERT_TRUE(Form55->Memo->toPlainText().contains(" Equation of the tangent: Y = 2.000000*X-1.000000"));
    Form55->Ed_Formel->setText(c.formula);
    testing_support::TypeIntoField(Form55->Ed_X, c.typed, Form55->Btn_Berechnen);
    // A malformed formula switches Graph off: Calculate alone is pressed then.
    std::vector<QPushButton*> buttons{Form55->Btn_Berechnen};
    if (c.positionRefused) buttons.push_back(Form55->Btn_Graph);
    for (QPushButton* button : buttons) {
      messages_.Clear();
      // The graph must not appear for refused input, and exactly one message is expected, so a
      // press that reported both the position and a follow-up error would fail.
      EXPECT_EQ(WhileGraphShown([button] { testing_support::ClickThroughWindow(button); }), 0);
      ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('\n').toStdString();
      if (c.positionRefused) {
        // 0.00001 is the one text here that starts with 0. It is a well-formed number, so the
        // message for an invalid number is not expected of it. For the empty text *c.typed is the
        // terminating null character, which differs from '0', so its message is compared.
        if (*c.typed != '0') {
          EXPECT_EQ(messages_.Texts()[0], testing_support::InvalidNumberMessage(QStringLiteral("Analysis at X"), c.typed));
        }
        testing_support::ExpectRefusedField(Form55->Ed_X);
      }
      EXPECT_EQ(Form55->Memo->toPlainText(), QString());
    }
    delete Form55.data();
  }
}

TEST_F(TangentWindowTest, TheSlopeNearAPoleAndFarFromZeroKeepsItsSixDecimals) {
  DecimalComma = false;
  Open();
  // The slope is -1/x² = -1000000 and the intercept 2/x = 2000. The curve bends on the scale of x0
  // itself, so a difference step has to be small against 0.001: a centred step of 0.0001 would
  // already give -1/(0.000001 - 0.00000001), about -1010101.
  Enter("1/X", "0.001");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  QStringList lines = MemoLines();
  EXPECT_TRUE(lines.contains(QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = -1000000.000000")))
      << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(" Equation of the tangent: Y = -1000000.000000*X+2000.000000"));
  Enter("E^X", "10");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  lines = MemoLines();
  EXPECT_TRUE(lines.contains(" Function value f(x0) = 22026.465795")) << lines.join('|').toStdString();  // e^10
}

// f(x0) of a function whose digits cancel shows the decimals its evaluation vouches for (mpmath: (1 - cos u)/u²
// is 0.49999999999996 at u = 1E-6; the cosine leaves four decimals of it; six decimals would read 0.500044).
TEST_F(TangentWindowTest, AValueWhoseDigitsCancelShowsOnlyTheRightDecimals) {
  DecimalComma = false;
  Open();
  Enter("(1-COS(X/1000))/(X/1000)^2", "0.001");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  const QStringList lines = MemoLines();
  // The list is searched for a whole row, so the number of decimals is part of the check: neither
  // 0.5 nor 0.500000 would match.
  EXPECT_TRUE(lines.contains(" Function value f(x0) = 0.5000")) << lines.join('|').toStdString();
}

// Where f cancels digits, the slope carries the noise of its quotients and -1/m enlarges it: every number
// of the two equations is right to its last digit shown (mpmath), a digit it cannot vouch for is rounded
// away (6000*X, not 6001*X, at 0.002).
TEST_F(TangentWindowTest, TheLinesOfACancellingFunctionShowOnlyTheDigitsTheyCarry) {
  DecimalComma = false;
  const struct {
    const char* f;
    const char* x0;
    // m and b are slope and intercept of the tangent, n and c those of the normal, with n = -1/m
    // and c = f(x0) - n*x0. For the first case n is 6000.0016 and c = 0.4999998 - 6000.0016*0.002,
    // about -11.5000034. An error in the small m is thus enlarged greatly in n.
    long double m, b, n, c;
  } cases[] = {
      {"(1-COS(X))/X^2", "0.002", -0.00016666662222222698L, 0.5000001666666L, 6000.0016000002552L, -11.500003366667155L},
      {"(1-COS(X))/X^2", "0.004", -0.00033333297777793016L, 0.5000006666656L, 3000.0032000020419L, -11.500013466674479L},
      {"(1-COS(X))/X^2", "0.001", -8.3333327777777927e-5L, 0.5000000416666625L, 12000.000800000032L, -11.500000841666697L},
      {"1000000*(1-COS(X))/X^2", "0.004", -333.33297777793016L, 500000.6666656L, 0.0030000032000020419L, 499999.33332168888L},
      {"(E^X-1-X)/X^2", "0.002", 0.16683343337779366L, 0.49999983319993331L, -5.9940023995999886L, 0.51232150486588887L},
      // The rounding of E^X drifts over the short steps of the noise estimate here.
      {"(E^X-1-X)/X^2", "-0.004", 0.16633373297803159L, 0.49999933439893415L, -6.0120096031998168L, 0.47528596105422275L},
      {"(E^X-1-X)/X^2", "0.004", 0.16700040035580968L, 0.49999933226559919L, -5.9880095967998175L, 0.5246193722542217L},
      {"(1-COS(X))/X^2", "-0.004", 0.00033333297777793016L, 0.5000006666656L, -3000.0032000020419L, -11.500013466674479L},
      {"(E^X-1)/X", "-0.001", 0.49966679163334028L, 0.99999983341664167L, -2.0013337222814849L, 0.99749883290272685L},
      {"SQRT(X^2+1)-X", "1000", -4.999996250003125e-7L, 0.000999999500000375L, 2000001.499999875L, -2000001499.999375L},
      // A zero of a factor at x0: the cosine's error reaches the quotients through the other factor.
      {"(X-0.001)*(1-COS(X/1000))/(X/1000)^2", "0.001", 0.49999999999995833333L, -0.00049999999999995833333L,
       -2.0000000000001666667L, 0.0020000000000001666667L},
  };
  // The number is right within half a unit of its last digit.
  const auto right = [](const QString& text, long double truth) {
    // The tolerance follows from the text itself. Without a point there are no decimals and half a
    // unit is allowed: 6000 passes for 6000.0016, while 6001 misses by 0.9984 and fails. The
    // factor 1.0001 leaves room for rounding in the double arithmetic.
    const qsizetype point = text.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    return std::fabs(text.toDouble() - double(truth)) <= 0.5 * std::pow(10.0, -decimals) * 1.0001;
  };
  // This matches equations with a slope and a signed intercept, written with a decimal point. A
  // line given as X = x0 does not match, and neither does one without an intercept.
  const QRegularExpression line(QStringLiteral("^ Equation of the (tangent|normal): Y = (-?[0-9.]+)\\*X([+-][0-9.]+)$"));
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 at %2").arg(c.f, c.x0).toStdString());
    Enter(c.f, c.x0);
    testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
    int equations = 0;
    const QString derivative = QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ");
    for (const QString& text : MemoLines()) {
      if (text.startsWith(derivative)) {
        EXPECT_TRUE(right(text.mid(derivative.size()), c.m)) << text.toStdString();
      }
      const QRegularExpressionMatch m = line.match(text);
      if (!m.hasMatch()) continue;
      // The count is checked after the loop, because a memo without any equation would otherwise
      // pass unnoticed.
      ++equations;
      const bool tangent = m.captured(1) == QLatin1String("tangent");
      // The sign belongs to the captured intercept, so a wrong sign fails here as well as a wrong
      // digit.
      EXPECT_TRUE(right(m.captured(2), tangent ? c.m : c.n)) << text.toStdString();
      EXPECT_TRUE(right(m.captured(3), tangent ? c.b : c.c)) << text.toStdString();
    }
    EXPECT_EQ(equations, 2) << MemoLines().join('|').toStdString();
  }
}

TEST_F(TangentWindowTest, AHorizontalTangentHasTheVerticalNormalXEqualsX0AndGraphDrawsIt) {
  // f'(0) = 0 for X^2 and f'(1.5) = -sin 0 = 0 for COS(X-1.5) (sympy): the normal is the line X = x0.
  InstallContentPainter();
  DecimalComma = false;
  // The normal at 0 lies on the line x = 0, where the picture's own lines could cover it or add to
  // the count. These two settings and the two check boxes below are off, so that the column shows
  // the normal.
  SectionStyles[10].RasterZeig = false;
  SectionStyles[10].KoordZeig = false;
  Open();
  Form55->Chb_Stelle_X->setChecked(false);
  Form55->Chb_Pkt->setChecked(false);
  Enter("COS(X-1.5)", "1.5");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  EXPECT_TRUE(MemoLines().contains(" Equation of the normal: X = 1.500000")) << MemoLines().join('|').toStdString();
  // The boxes are ticked at a position with an ordinary sloped normal. Moving on to 0, where the
  // normal becomes vertical, must leave them ticked, which the last check of this test confirms.
  Enter("X^2", "1");
  Form55->Cb_Tangente->setChecked(true);
  Form55->Cb_Normale->setChecked(true);
  Enter("X^2", "0");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  const QStringList lines = MemoLines();
  EXPECT_TRUE(lines.contains(" Equation of the tangent: Y = 0.000000"));  // the slope is 0, not a step's 1e-7
  EXPECT_TRUE(lines.contains(QString::fromUtf8(" Slope angle of the normal: 90.000 \u00b0"))) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(" Equation of the normal: X = 0.000000"));
  EXPECT_TRUE(Form55->NormalDefined());
  QStringList operations;
  EXPECT_EQ(PressGraph([&] {
              operations = CurveOperations;
              // The colours lie one place behind the operation numbers: the function is operation
              // 0 with Colours[1], the tangent 1 with Colours[2], the normal 2 with Colours[3].
              const TColor normal = SectionStyles[10].Colours[3];
              const QPoint at = CurvePixel(0, 0);
              const int height = PaintBox2Rect.height();
              // The strip is three pixels wide to allow for a column rounded to either side, and
              // stays ten pixels clear of the top and bottom. Four fifths of its height must carry
              // the colour: a height of 200 leaves 180 rows and needs more than 144 pixels.
              EXPECT_GT(ColourCount(PaintBoxSurface, QRect(at.x() - 1, PaintBox2Origin().y() + 10, 3, height - 20), normal),
                        (height - 20) * 8 / 10);
            }),
            1);
  EXPECT_EQ(operations, QStringList({"0", "1", "2"}));
  EXPECT_TRUE(Form55->Cb_Normale->isChecked());
}

TEST_F(TangentWindowTest, AFunctionUndefinedAtX0HandsOverNoLineOfAnEarlierCalculation) {
  DecimalComma = false;
  Open();
  // This leaves a tangent and a normal from a valid calculation behind, the lines that must not
  // turn up in the next graph.
  Enter("SIN(X)", "1");
  Form55->Btn_Berechnen->click();
  Form55->Chb_Ableit->setChecked(true);
  Enter("SQRT(X)", "-1");
  QStringList terms, operations;
  EXPECT_EQ(PressGraph([&] {
              terms = FunctionTerms;
              operations = CurveOperations;
            }),
            1);
  EXPECT_EQ(MemoLines(), QStringList({" Function not defined at this x-value "}));
  // The derivative is handed over as the term of f itself, and the operation 3 beside it tells the
  // two entries apart. That is why the same term appears twice although no tangent or normal is
  // drawn.
  EXPECT_EQ(terms, QStringList({"SQRT(X)", "SQRT(X)"}));
  EXPECT_EQ(operations, QStringList({"0", "3"}));
  EXPECT_TRUE(TangentResultLines.isEmpty());
}

// Where f's own error (the cosine's or the exponential's, through cancellation) can make the difference
// quotients what they are, the slope is "not certain" and no line is drawn: mpmath gives -8.3333E-11 and
// 1.66667E-4 at 0.001, where the quotients gave -1000.088901. Elsewhere the slope is right to its last digit
// shown (mpmath: SQRT(X^2+1)-X at 999999, the field's largest, has -5.00001E-13, which six decimals show as 0).
TEST_F(TangentWindowTest, ASlopeWithinTheErrorOfTheValuesIsNotCertainAndDrawsNoLine) {
  DecimalComma = false;
  Open();
  const struct {
    const char *f, *x0;
    bool certain;
    // Reference slope; for the uncertain cases it is not compared, since no number is shown for
    // them.
    long double slope;
    int decimals;  // at least
  } cases[] = {{"(1-COS(X/1000))/(X/1000)^2", "0.001", false, -8.3333333333327778e-11L, 0},
               {"(E^(X/1000)-1-X/1000)/(X/1000)^2", "0.001", false, 1.6666675000002500e-4L, 0},
               {"SQRT(X^2+1)-X", "999999", true, -5.0000100000112500e-13L, 6},
               {"(X-0.001)*(1-COS(X/1000))/(X/1000)^2", "0.001", true, 0.49999999999995833L, 2},
               // Beside a cancelling term the slope keeps the digits the longer steps leave.
               {"(1-COS(X/1000))/(X/1000)^2+X", "0.001", true, 0.99999999991666667L, 1},
               {"X^2", "3", true, 6, 6},
               {"SIN(X)", "1", true, 0.54030230586813971740L, 6},
               {"E^X", "20", true, 485165195.40979027797L, 4}};
  const QString derivative = QString::fromUtf8(" Function value of the 1st derivative f\u00b4(x0) = ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    // Both lines are asked for again in each pass, so a graph without them is due to the slope and
    // not to an unticked box.
    Form55->Cb_Tangente->setChecked(true);
    Form55->Cb_Normale->setChecked(true);
    testing_support::ActivateWindow(Form55);
    testing_support::TypeIntoField(Form55->Ed_Formel, c.f, Form55->Ed_X);
    testing_support::TypeIntoField(Form55->Ed_X, c.x0, Form55->Ed_Formel);
    testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
    const QStringList lines = MemoLines();
    QString shown;
    for (const QString& line : lines)
      if (line.startsWith(derivative)) shown = line.mid(derivative.size());
    if (!c.certain) {
      EXPECT_EQ(shown, "not certain") << lines.join('|').toStdString();
      for (const QString& line : lines) EXPECT_FALSE(line.contains("Equation")) << line.toStdString();
      QStringList operations;
      // An uncertain slope does not keep the graph closed: it opens once and draws the function,
      // operation 0, alone.
      EXPECT_EQ(PressGraph([&] { operations = CurveOperations; }), 1);
      EXPECT_EQ(operations, QStringList({"0"}));
      continue;
    }
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    // An empty text converts to 0 and would pass the comparison below for the tiny slopes, so a
    // missing row has to stop the test here.
    ASSERT_FALSE(shown.isEmpty()) << lines.join('|').toStdString();
    EXPECT_LE(std::fabs(shown.toDouble() - double(c.slope)), 0.5 * std::pow(10.0, -decimals) * 1.0001) << shown.toStdString();
    // Accuracy alone is not enough: a bare 0 lies within half a unit of 0.49999999999996 and would
    // pass the check above. The least number of decimals rules that out.
    EXPECT_GE(decimals, c.decimals);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// References: sympy's one-sided limits of the difference quotient.
TEST_F(TangentWindowTest, AtAKinkTheWindowSaysTheSlopeIsNotDefinedAndDrawsNoLine) {
  DecimalComma = false;
  Open();
  const struct {
    // The sides follow from the two branches. ABS(X)+X is 0 on the left and 2*X on the right,
    // giving 0 and 2. ABS(X^2-1) near -1 is X^2-1 on the left and 1-X^2 on the right, giving -2
    // and 2.
    const char *f, *x0, *sides;
  } cases[] = {{"ABS(X)", "0", " Slope on the left: -1.000000, on the right: 1.000000"},
               {"ABS(X)+X", "0", " Slope on the left: 0.000000, on the right: 2.000000"},
               {"ABS(X^2-1)", "-1", " Slope on the left: -2.000000, on the right: 2.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Form55->Cb_Tangente->setChecked(true);
    Form55->Cb_Normale->setChecked(true);
    Enter(c.f, c.x0);
    testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
    const QStringList lines = MemoLines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(" The 1st derivative f\u00b4(x0) is not defined here")))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(c.sides));
    for (const QString& line : lines) EXPECT_FALSE(line.contains("Equation")) << line.toStdString();
    QStringList operations;
    EXPECT_EQ(PressGraph([&] { operations = CurveOperations; }), 1);
    // The function is still drawn; the ticked tangent and normal are left out because there is no
    // single slope to draw them with.
    EXPECT_EQ(operations, QStringList({"0"}));
  }
}

// (X-1)^(1/3)+1 at 1: sympy gives +oo for the slope from both sides, f(1) = 1.
TEST_F(TangentWindowTest, AnInfiniteSlopeDrawsTheVerticalTangentAndTheHorizontalNormal) {
  InstallContentPainter();
  DecimalComma = false;
  SectionStyles[10].RasterZeig = false;
  SectionStyles[10].KoordZeig = false;
  Open();
  Form55->Chb_Stelle_X->setChecked(false);
  Form55->Chb_Pkt->setChecked(false);
  Form55->Cb_Tangente->setChecked(true);
  Form55->Cb_Normale->setChecked(true);
  Enter("(X-1)^(1/3)+1", "1");
  testing_support::ClickThroughWindow(Form55->Btn_Berechnen);
  const QStringList lines = MemoLines();
  EXPECT_TRUE(lines.contains(" Equation of the tangent: X = 1.000000")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(" Equation of the normal: Y = 1.000000"));
  EXPECT_FALSE(lines.contains(" Function not defined at this x-value "));
  QStringList operations;
  EXPECT_EQ(PressGraph([&] {
              operations = CurveOperations;
              const TColor tangent = SectionStyles[10].Colours[2], normal = SectionStyles[10].Colours[3];
              // The curve, its vertical tangent and its horizontal normal meet at (1, 1), so both
              // strips below are measured from this one pixel.
              const QPoint at = CurvePixel(1, 1);
              const int height = PaintBox2Rect.height();
              EXPECT_GT(ColourCount(PaintBoxSurface, QRect(at.x() - 1, PaintBox2Origin().y() + 10, 3, height - 20), tangent),
                        (height - 20) * 8 / 10);
              // The strip for the normal starts 20 pixels to the right of the common point, clear
              // of the vertical tangent. There the curve has already risen above y = 1, so the
              // colour counted is that of the normal.
              EXPECT_GT(ColourCount(PaintBoxSurface, QRect(at.x() + 20, at.y() - 1, 100, 3), normal), 80);
            }),
            1);
  EXPECT_EQ(operations, QStringList({"0", "1", "2"}));
}

TEST_F(TangentWindowTest, MissingOrMalformedInputKeepsTheGraphClosed) {
  Open();
  const struct {
    const char* f;
    const char* x0;
    // Index of the one message expected from Graph: an empty formula and a malformed one are
    // reported differently.
    int message;
  } cases[] = {{"", "1", 76}, {"SIN(", "1", 74}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    messages_.Clear();
    Enter(c.f, c.x0);
    EXPECT_EQ(PressGraph(), 0);
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
  }
  // Calculate answers the empty formula with 74, the index Graph uses for a malformed formula, and
  // not with Graph's 76.
  messages_.Clear();
  Enter("", "1");
  Form55->Btn_Berechnen->click();
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
}

TEST_F(TangentWindowTest, EnterWalksBetweenTheTwoFieldsAndEscapeCloses) {
  DecimalComma = false;
  Open();
  QApplication::setActiveWindow(Form55);
  Form55->Ed_Formel->setFocus();
  // Real key events are needed here, because the change of the comma to a point and of x to X
  // happens while typing. Setting the text would not show that the keys are handled.
  QTest::keyClicks(Form55->Ed_Formel, "0,5*x");
  EXPECT_EQ(Form55->Ed_Formel->text(), "0.5*X");
  QTest::keyClick(Form55->Ed_Formel, Qt::Key_Return);
  EXPECT_TRUE(Form55->Ed_X->hasFocus());
  QTest::keyClick(Form55->Ed_X, Qt::Key_Return);
  EXPECT_TRUE(Form55->Ed_Formel->hasFocus());
  QTest::keyClick(Form55, Qt::Key_Escape);
  // The closed window goes away by deferred deletion, which has to be carried out before Form55
  // can turn null.
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form55.isNull());
}

// ---- Graph -----------------------------------------------------------------------------------------------

TEST_F(TangentWindowTest, TheSecondGraphicalExampleDrawsAllFourCurvesInItsColours) {
  InstallContentPainter();
  DecimalComma = false;
  Open();
  QStringList operations;
  // The menu item fills in the example and opens the graph by itself, so no button is pressed.
  const int shown = WhileGraphShown([] { Form55->Item("Beispiel4")->trigger(); }, [&] {
    operations = CurveOperations;
    // The points fit one set of curves. The tangent 1.5*X-1 gives 3.5 at 3 and -4 at -2; the
    // normal -0.666667*X+1.166667 gives -0.833333 at 3. The blue points lie on 0.5*X^3 (1.6875 at
    // 1.5) and the purple ones on its derivative 1.5*X^2 (3.375 at 1.5).
    const struct {
      double x, y;
      TColor colour;
    } points[] = {{-1.5, -1.6875, clBlue}, {1.5, 1.6875, clBlue}, {3, 3.5, clRed}, {-2, -4, clRed},
                  {-3, 3.166667, clGreen}, {3, -0.833333, clGreen}, {-1, 1.5, clPurple}, {1.5, 3.375, clPurple}};
    for (const auto& p : points)
      EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, TermWalkPixel(p.x, p.y), p.colour)) << p.x << " " << p.y;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(operations, QStringList({"0", "1", "2", "3"}));
  EXPECT_TRUE(MemoLines().contains(" Equation of the tangent: Y = 1.500000*X-1.000000"));
  EXPECT_TRUE(MemoLines().contains(" Equation of the normal: Y = -0.666667*X+1.166667"));
  // The mark for a running example must be cleared once the graph is closed, or later input would
  // still count as part of the example.
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(TangentWindowTest, TheAnalysisPositionIsMarkedWhereFIsDefined) {
  InstallContentPainter();
  DecimalComma = false;
  SectionStyles[10].RasterZeig = false;
  SectionStyles[10].KoordZeig = false;
  Open();
  Form55->Chb_Stelle_X->setChecked(true);
  Form55->Chb_Pkt->setChecked(true);
  const struct {
    const char* f;
    const char* x0;
    double y;  // NAN: undefined at x0
  } cases[] = {{"X^2/4", "2", 1}, {"SQRT(X)", "-2", NAN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Enter(c.f, c.x0);
    // The tangent and the normal would run through the marked point; without them the red pixels
    // counted there belong to the point and its letter.
    Form55->Cb_Tangente->setChecked(false);
    Form55->Cb_Normale->setChecked(false);
    const double x0 = QString(c.x0).toDouble();
    EXPECT_EQ(PressGraph([&] {
                const QPoint top = CurvePixel(x0, 0);
                const int height = PaintBox2Rect.height();
                // One pixel column is counted. More than a third of it must be black, so that a
                // line is there, but not all of it, so that it is dashed and not solid. This holds
                // even where f is undefined, since the line depends on x0 alone.
                const int black =
                    ColourCount(PaintBoxSurface, QRect(top.x(), PaintBox2Origin().y() + 10, 1, height - 20), clBlack);
                EXPECT_GT(black, (height - 20) / 3);  // dashed
                EXPECT_LT(black, height - 20);
                if (std::isnan(c.y)) {
                  // Without a function value there is neither a point nor a letter, so the whole
                  // surface is searched for red and not just a box around an expected place.
                  EXPECT_EQ(ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), clRed), 0);
                } else {
                  const QPoint p = CurvePixel(x0, c.y);
                  EXPECT_GT(ColourCount(PaintBoxSurface, QRect(p.x() - 3, p.y() - 3, 7, 7), clRed), 6);
                  EXPECT_GT(ColourCount(PaintBoxSurface, QRect(p.x() + 5, p.y() - 16, 12, 14), clRed), 4);  // "T"
                }
              }),
              1);
  }
}

TEST_F(TangentWindowTest, TheLegendNamesTheCurvesAndShowsTheValues) {
  InstallContentPainter();
  InstallLegendPainter();
  DecimalComma = false;
  Open();
  Enter("SIN(X)", "1");
  Form55->Chb_Ableit->setChecked(true);
  Form55->Chb_Werte->setChecked(true);
  // Two different colours are set, so that a legend that named the right curve in another curve's
  // colour would fail.
  SectionStyles[10].Colours[1] = 255;
  SectionStyles[10].Colours[2] = 32768;
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  const auto shows = [&](const QString& text, TColor colour) {
    // The rectangle is one pixel wide, too narrow for any text: it gives the places where the text
    // may start. The column is thus fixed while the row may be any of 400. The layer is tested for
    // null first, as it is dereferenced right after.
    return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, 0, 1, 400), text, font,
                                                    colour, GraphBackColor);
  };
  EXPECT_EQ(PressGraph([&] {
              // The text state is set to a known value before the click, so that the click brings
              // the legend up whatever an earlier graph had left.
              ShowGraphText = 0;
              Form2->Button("Btn_Text")->click();
              EXPECT_TRUE(shows("Analysis point x = 1", clBlack));
              EXPECT_TRUE(shows("f(x) = SIN(X)", 255));
              EXPECT_TRUE(shows("Tangent", 32768));
              EXPECT_TRUE(shows(QString::fromUtf8("Slope angle of the tangent: 28.382 \u00b0"), clBlack));
            }),
            1);
}

TEST_F(TangentWindowTest, TheSecantModeHandsOverTheFunctionAloneToItsDemonstration) {
  // Secant mode can be chosen once demonstration 49 is available. The window takes notice of this
  // in RefreshLaterItems, so the order of these calls matters, and the last line of the test takes
  // the availability back.
  SetDemonstrationAvailable(49, true);
  Open();
  Form55->RefreshLaterItems();
  ASSERT_TRUE(Form55->Rb_Analyse->isEnabled());
  // Ticked beforehand, so that the unticked state found later shows that secant mode clears it.
  Form55->Chb_Stelle_X->setChecked(true);
  QStringList terms;
  int demo = 0, secant = 0;
  EXPECT_EQ(WhileGraphShown([] { Form55->Item("Beispiel1TangenteSekante1")->trigger(); }, [&] {
              terms = FunctionTerms;
              demo = DemoNumber;
              secant = TangentSecantMode;
            }),
            1);
  EXPECT_EQ(terms, QStringList({"TAN(SIN(X-COS(X)))"}));
  EXPECT_EQ(demo, 49);
  EXPECT_EQ(secant, 1);
  EXPECT_FALSE(Form55->Chb_Stelle_X->isChecked());
  // Secant mode yields no tangent results, so the memo is disabled; choosing the tangent mode
  // again must enable it.
  EXPECT_FALSE(Form55->Memo->isEnabled());
  Form55->Rb_Tangente->setChecked(true);
  EXPECT_TRUE(Form55->Memo->isEnabled());
  SetDemonstrationAvailable(49, false);
}

// Offers nothing but the formula field, which is looked up by its object name. The name therefore
// has to stay exactly as it is for the caller to fill the field and for the test to read it.
class TangentSymbolicStandIn : public QWidget {
 public:
  TangentSymbolicStandIn() {
    auto* formula = new QLineEdit(this);
    formula->setObjectName("Ed_Formel");
  }
};
// Set when the registered window is created and null again once the window is destroyed.
QPointer<TangentSymbolicStandIn> tangentSymbolicStandIn;

TEST_F(TangentWindowTest, TheAnalyticalDeterminationOpensItsWindowOnceRegistered) {
  RegisterPlottingWindow("TForm184", tangentSymbolicStandIn);
  DecimalComma = false;
  Open();
  Form55->RefreshLaterItems();
  QString formula;
  quint8 example = 9;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      // The hook may be given other modal widgets too; comparing with the guarded pointer lets
      // those pass untouched.
      if (w != tangentSymbolicStandIn.data()) return;
      formula = w->findChild<QLineEdit*>("Ed_Formel")->text();
      // The example number has to be read while the window is open, since it is back at 0 as soon
      // as the menu item returns.
      example = TangentExampleRunning;
    });
    Form55->Item("BeispielAbleitunganalytisch1")->trigger();
    EXPECT_EQ(formula, "0.5*X^3-2*X");
    EXPECT_EQ(example, 1);
    EXPECT_EQ(TangentExampleRunning, 0);
    // The blanks around the formula must be trimmed before it is handed over, and without an
    // example the number stays 0.
    Form55->Ed_Formel->setText(" X^3 ");
    Form55->Item("Ableitunganalytisch1")->trigger();
    EXPECT_EQ(formula, "X^3");
    EXPECT_EQ(example, 0);
  }
  // An empty factory takes the registration back, so that later tests find the menu item disabled
  // again.
  RegisterPlottingWindow("TForm184", PlottingWindowFactory());
}

TEST_F(TangentWindowTest, LaterWindowsAndPanelsKeepTheirItemsDisabledUntilRegistered) {
  Open();
  for (const char* name : {"Ableitunganalytisch1", "BeispielAbleitunganalytisch1", "AlleFormeln1",
                           "BeispielTangenteSekante1graphisch1", "Beispiel1TangenteSekante1"})
    EXPECT_FALSE(Form55->Item(name)->isEnabled()) << name;
  EXPECT_TRUE(Form55->Item("Formel2")->isEnabled());  // the formula library is built
  EXPECT_FALSE(Form55->Rb_Analyse->isEnabled());
  EXPECT_FALSE(Form55->Chb_PunktLauf->isEnabled());
  QPointer<QWidget> panel;
  // The panel pointer is null and the first function does nothing: registering the name is enough
  // to make the check box available, even before any panel exists.
  RegisterPanelWindow("TForm250", PanelWindow{[] {}, [&panel] { return panel.data(); }});
  Form55->RefreshLaterItems();
  EXPECT_TRUE(Form55->Chb_PunktLauf->isEnabled());
  // Ticking this box must both untick and disable the tangent's box; unticking it below has to
  // make the tangent available again.
  Form55->Chb_PunktLauf->setChecked(true);
  EXPECT_FALSE(Form55->Cb_Tangente->isChecked());
  EXPECT_FALSE(Form55->Cb_Tangente->isEnabled());
  Form55->Chb_PunktLauf->setChecked(false);
  EXPECT_TRUE(Form55->Cb_Tangente->isEnabled());
}

// ---- The moving tangent ---------------------------------------------------------------------------------

// A small graph, so that the slow pass presents few pixels per marker.
class MovingTangentTest : public TangentWindowTest {
 protected:
  // The order matters: picture size and view come before ComputeScales, which works out the ScaleX
  // and ScaleY that the tests convert with, and the layers and surface are sized before painting.
  // A failed assertion here keeps the test body from running with unusable scales.
  void SetUp() override {
    TangentWindowTest::SetUp();
    testing_support::PlainPictureSettings();
    ShowScaleValues = 0;
    StepWidth = 1;
    TopicGraphMode = 1;
    FunctionPlotMode = 1;
    // The poll reports no Escape, so a running pass is not broken off.
    SetContentEscapePoll([] { return false; });
    DrawWidth = 300;
    DrawHeight = 240;
    SetView({-10.0125, 9.9875, -5, 5});
    ViewYOCopy = ViewYO;
    ASSERT_TRUE(ComputeScales());
    LayerWidth = 400;
    LayerHeight = 320;
    SizeLayersForScreen(LayerWidth, LayerHeight, clWhite);
    CompositeOffsetX = 0;
    CompositeOffsetY = 20;
    PaintBox1Rect = QRect(0, 44, 360, 290);
    PaintBox2Rect = QRect(45, 44, DrawWidth, DrawHeight + 5);
    SizePaintBoxSurface(PaintBox1Rect.size(), clWhite);
    InstallContentPainter();
  }
};

TEST_F(MovingTangentTest, TheMarkerRunsNearTheViewAndCarriesTheAngles) {
  DecimalComma = false;
  Open();
  Form55->Ed_Formel->setText("X");
  std::vector<double> markedY;
  QImage lastMarker;
  TermWalkSteps& hooks = TermWalkHooks();
  // The hook already installed is captured before the new one is assigned, so `inner` is the real
  // marker and the wrapper does not call itself.
  hooks.MovingMarker = [inner = hooks.MovingMarker, &markedY, &lastMarker](Extended column, Extended row) {
    // For the formula X the value equals the position, so the x value of the column, column*ScaleX
    // + ViewXL, serves as the y value as well.
    markedY.push_back(double(column * ScaleX + ViewXL));
    inner(column, row);
    // Copied after the inner call, so that the picture of the last marker is kept even if the
    // layer is painted again later.
    lastMarker = ObjectLayer.copy();
  };
  // These globals are what pressing Graph would hand over: one term, its operation and its slot,
  // with a matching count. The lists belong together entry by entry.
  FunctionTerms = {"X"};
  CurveOperations = {"0"};
  SlotNumbers = {"0"};
  FunctionTermsHandedOver = 1;
  SimulationActive = 1;
  // A pause that does nothing lets the slow pass run through without waiting between markers.
  SetSlowPassPause([](int) {});
  PaintContent();
  // The extremes are dereferenced below, which needs at least one marker.
  ASSERT_FALSE(markedY.empty());
  const auto [low, high] = std::minmax_element(markedY.begin(), markedY.end());
  // The view ends at 5 and -5, so the marker may run beyond it by 0.4 to 0.5 units on either side.
  // The limits catch both a run that stops at the edge and one that goes on far outside.
  EXPECT_GE(*high, 5.4);
  EXPECT_LE(*high, 5.5);
  EXPECT_LE(*low, -5.4);
  EXPECT_GE(*low, -5.5);
  const QFont bold = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
  EXPECT_TRUE(testing_support::ShowsText(lastMarker, QRect(28, 160, 1, 1), QString::fromUtf8("t = 45.000 \u00b0"),
                                         bold, clBlack, GraphBackColor));
  EXPECT_TRUE(testing_support::ShowsText(lastMarker, QRect(28, 180, 1, 1), QString::fromUtf8("n = -45.000 \u00b0"),
                                         bold, clBlack, GraphBackColor));
  // After the pass the globals hold the slopes of the last marker; for the line X they are 1 and
  // -1 at any position.
  EXPECT_NEAR(double(TangentSlope), 1.0, 1e-6);
  EXPECT_NEAR(double(NormalSlope), -1.0, 1e-6);
}

TEST_F(MovingTangentTest, AHorizontalTangentCarriesAVerticalNormal) {
  Open();
  Form55->Ed_Formel->setText("X^2");
  // OriginX and OriginY are read further down, so they have to be worked out for this view first.
  ComputeOrigin({});
  // The hook takes a pixel column. Solving column*ScaleX + ViewXL = 0 gives -ViewXL/ScaleX, the
  // column of the vertex.
  TermWalkHooks().MovingMarker(Extended(-ViewXL / ScaleX), 100);
  const int column = int(std::nearbyint(OriginX));
  // ViewYO/ScaleY is the distance in pixels from the origin up to the view's upper edge, hence the
  // subtraction. The lower edge has a negative ViewYU, so the same form leads downwards.
  const int top = int(std::nearbyint(OriginY - ViewYO / ScaleY + ScreenOffsetY));
  const int bottom = int(std::nearbyint(OriginY - ViewYU / ScaleY + ScreenOffsetY));
  // The vertical line is the normal: in the colour of the key beside "Normal", not in the tangent's.
  EXPECT_GE(ColourCount(ObjectLayer, QRect(20, 65, 31, 1), clGreen), 28);
  EXPECT_GE(ColourCount(ObjectLayer, QRect(column, top, 1, bottom - top), clGreen), (bottom - top) * 9 / 10);
  // The vertical normal is carried as a slope with a very large negative value, so the check asks
  // for the size and not for one exact number.
  EXPECT_LT(double(NormalSlope), -1e6);
}

// The moving tangent's slope keeps its significant digits where three decimals would read 0, and they
// are right (mpmath: -0.00033333297777793 for (1-COS(X))/X^2 at 0.004, -4.9999962500031e-7 for
// SQRT(X^2+1)-X at 1000); an ordinary one keeps three decimals (COS(X) at 1: -0.841).
TEST_F(MovingTangentTest, ASmallSlopeKeepsItsSignificantDigits) {
  DecimalComma = false;
  Open();
  ComputeOrigin({});
  const QFont bold = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
  const struct {
    const char* f;
    Extended x;
    const char* shown;
  } cases[] = {{"(1-COS(X))/X^2", 0.004L, "-0.000333"}, {"SQRT(X^2+1)-X", 1000, "-5E-7"}, {"COS(X)", 1, "-0.841"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Form55->Ed_Formel->setText(c.f);
    // The column is fractional and may lie far outside the picture, as for x = 1000. It is the
    // exact inverse of the marker's conversion, so the slope is taken at x and not at the nearest
    // pixel.
    TermWalkHooks().MovingMarker((c.x - ViewXL) / ScaleX, 100);
    EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 130, 1, 1), QString::fromUtf8("f\u00b4(x) = ") + c.shown,
                                           bold, clBlack, GraphBackColor));
  }
}

// The moving tangent's y keeps the decimals its evaluation vouches for (mpmath: (1 - cos u)/u² is
// 0.49999999999996 at u = 1E-6, where the cosine leaves four decimals; six would read 0.500044); an ordinary
// value keeps six (X^2 at 1: 1.000000).
TEST_F(MovingTangentTest, ItsValueShowsOnlyTheDecimalsItsEvaluationVouchesFor) {
  DecimalComma = false;
  Open();
  ComputeOrigin({});
  const QFont bold = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
  const struct {
    const char* f;
    const char* shown;
  } cases[] = {{"(1-COS(0.000001))/0.000001^2+0*X", "y = 0.5000"}, {"X^2/X^2", "y = 1.000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Form55->Ed_Formel->setText(c.f);
    TermWalkHooks().MovingMarker((1 - ViewXL) / ScaleX, 100);
    EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 110, 1, 1), c.shown, bold, clBlack, GraphBackColor));
    // Not the six decimals of the value as it was computed, where they differ.
    RadianMode = 1;
    const QString six = "y = " + FixedText(EvaluateFormula(c.f, 0, 1), 6, 12);
    // For the ordinary value the six decimals are the expected text itself, so looking for their
    // absence makes sense just for the cancelling one.
    if (six != c.shown) {
      EXPECT_FALSE(testing_support::ShowsText(ObjectLayer, QRect(20, 110, 1, 1), six, bold, clBlack, GraphBackColor));
    }
  }
}

// The moving tangent where f's own error leaves the slope unknown (mpmath: -8.3333E-11 at 0.001, where the
// quotients gave -1000.09): "not certain" and no line.
TEST_F(MovingTangentTest, ASlopeWithinTheErrorOfTheValuesIsNotCertainAndDrawsNoLine) {
  DecimalComma = false;
  Open();
  ComputeOrigin({});
  const QFont bold = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
  Form55->Ed_Formel->setText("(1-COS(X/1000))/(X/1000)^2");
  TermWalkHooks().MovingMarker((0.001L - ViewXL) / ScaleX, 100);
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 130, 1, 1), QString::fromUtf8("f\u00b4(x) = not certain"),
                                         bold, clBlack, GraphBackColor));
  // The search starts at column 100, because the texts and the coloured key strokes stand further
  // left and would be counted as lines.
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(100, 0, ObjectLayer.width() - 100, ObjectLayer.height()), clBlue), 0);
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(100, 0, ObjectLayer.width() - 100, ObjectLayer.height()), clGreen), 0);
}

// At a kink (sympy: slopes 0 and 2 from the two sides of ABS(X)+X at 0) the moving tangent draws no line;
// at the infinite slope of X^(1/3) at 0 it is vertical.
TEST_F(MovingTangentTest, AtAKinkNoLineIsDrawnAndAtAnInfiniteSlopeTheTangentIsVertical) {
  DecimalComma = false;
  Open();
  ComputeOrigin({});
  const QFont bold = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
  const int column = int(std::nearbyint(OriginX));
  const int top = int(std::nearbyint(OriginY - ViewYO / ScaleY + ScreenOffsetY));
  const int bottom = int(std::nearbyint(OriginY - ViewYU / ScaleY + ScreenOffsetY));
  Form55->Ed_Formel->setText("ABS(X)+X");
  // ABS(X)+X has the slopes 0 and 2 at this column. Neither side's line nor one with their mean
  // slope 1 may be drawn, so both colours have to be absent.
  TermWalkHooks().MovingMarker(Extended(-ViewXL / ScaleX), 100);
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 130, 1, 1), QString::fromUtf8("f\u00b4(x) = not defined"),
                                         bold, clBlack, GraphBackColor));
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(100, 0, ObjectLayer.width() - 100, ObjectLayer.height()), clBlue), 0);
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(100, 0, ObjectLayer.width() - 100, ObjectLayer.height()), clGreen), 0);
  Form55->Ed_Formel->setText("X^(1/3)");
  TermWalkHooks().MovingMarker(Extended(-ViewXL / ScaleX), 100);
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 130, 1, 1), QString::fromUtf8("f\u00b4(x) = infinite"),
                                         bold, clBlack, GraphBackColor));
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(28, 160, 1, 1), QString::fromUtf8("t = 90.000 \u00b0"),
                                         bold, clBlack, GraphBackColor));
  // The vertical tangent fills its column in the tangent's colour. Nine tenths are asked for,
  // which leaves room for pixels covered by other parts of the marker.
  EXPECT_GE(ColourCount(ObjectLayer, QRect(column, top, 1, bottom - top), clBlue), (bottom - top) * 9 / 10);
  // Where f is undefined there is neither a value nor a line.
  Form55->Ed_Formel->setText("SQRT(X)");
  TermWalkHooks().MovingMarker(Extended((-5 - ViewXL) / ScaleX), 100);
  EXPECT_TRUE(testing_support::ShowsText(ObjectLayer, QRect(20, 110, 1, 1), "y = not defined", bold, clBlack,
                                         GraphBackColor));
  // The marker before this one drew a blue line, so a count of 0 also shows that the layer does
  // not keep the old marker.
  EXPECT_EQ(ColourCount(ObjectLayer, QRect(100, 0, ObjectLayer.width() - 100, ObjectLayer.height()), clBlue), 0);
}

// ---- Saving, print and help ----------------------------------------------------------------------------

TEST_F(TangentWindowTest, FormulaeAreSavedInTheChosenForm) {
  // The file starts with one explicit formula, so the size checked later shows that saving adds to
  // the list and does not replace it.
  Put("Formulas/fornorm.fxx", "SIN(X)\r\n");
  Open();
  Form55->Ed_Formel->setText("X^2+PI");
  Form55->Item("Parameterform1")->trigger();
  Form55->Item("P_Polarform1")->trigger();
  Form55->Item("Normalform1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // SIN(X) and X^2+PI are the two explicit lines. The two other saved forms stand in the same file
  // with K or W in place of X, as K^2+PI and W^2+PI, and are not counted here.
  EXPECT_EQ(LoadFormulaListFile(SavedFormulaFile()).size(), 2);  // the explicit lines
  Form55->Item("P_Normalform1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  const QByteArray before = Bytes("Formulas/fornorm.fxx");
  EXPECT_TRUE(before.contains("K^2+PI"));
  EXPECT_TRUE(before.contains("W^2+PI"));
  messages_.Clear();
  // A malformed formula is reported and must not touch the file, which is why the bytes before and
  // after are compared as a whole.
  Form55->Ed_Formel->setText("X+");
  Form55->Item("Normalform1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_EQ(Bytes("Formulas/fornorm.fxx"), before);
}

TEST_F(TangentWindowTest, PrintPreviewListsTheFormulaAndTheMemo) {
  DecimalComma = false;
  Open();
  Form55->Ed_Formel->setText(" SIN(X) ");
  Form55->Btn_Berechnen->click();
  std::vector<ReportDocument> documents;
  // The hook runs the report itself and keeps the finished document, so the test reads the placed
  // texts instead of a preview window.
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form55->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_FALSE(documents[0].pages.empty());
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Tangent - Normal - Secant");
  QStringList rows;
  // QRLabel2 is printed once per row, so its texts in page order give the printed list.
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  ASSERT_GE(rows.size(), 5);
  // The formula is printed as it stands in the field, with its blanks: "  f(x) = " followed by "
  // SIN(X) ". The memo rows get one more leading blank. The position 1 was not entered here; it is
  // the value the new window starts with.
  EXPECT_EQ(rows[0], "  f(x) =  SIN(X) ");
  EXPECT_EQ(rows[1], " ");
  EXPECT_EQ(rows[2], "  Values at analysed pos. X = 1:");
}

TEST_F(TangentWindowTest, HelpOpensItsPage) {
  // The help folder is a global setting. It is kept here and put back after the help window has
  // been deleted, so that later tests find their own folder.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  Form55->Item("Hilfe1")->trigger();
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 2720);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Tangent - Normal - Secant");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
