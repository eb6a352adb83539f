/*
 * Drives the Taylor series window, Form240, with typed formulas, expansion points and clicks, and
 * checks what reaches the symbolic backend, the memo, the message recorder and the graph window.
 * The fixture puts a recording function in front of the symbolic helper, so a test can compare the
 * commands in sent_ or supply its own replies through answer_. Memo lines are compared either as
 * text or numerically against closed forms. What the graph receives is read from globals such as
 * FunctionTerms while the graph window is shown, because the list is empty again once it has
 * closed. SetUp loads the settings before it creates the window, and TearDown deletes the windows
 * before it closes the settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "calculus/calculus_commands.h"
#include "calculus/symbolic_library.h"
#include "calculus/taylor_series_window.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "symbolic_test_support.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::WhileGraphShown;
using Closed = testing_support::ClosedForm;

using testing_support::MemoLines;

// Compares values over -2 to 2 instead of text, so a polynomial may list its terms in another
// order or write its coefficients differently and still match.
void ExpectTaylorCloseTo(const QString& shown, const Closed& closed) { testing_support::ExpectClosedForm(shown, closed, -2, 2); }

class TaylorWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class comes first here and last in TearDown, so the program folder it sets up
  // outlasts the settings and windows used in between.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    // The closed forms below use std::sin, std::cos and std::atan, which work in radians; in
    // another angle mode the same input would have other coefficients.
    RadianMode = 1;
    GraphSteps() = {};
    RegisterPlottingCommands();
    RegisterCalculusWindows();
    // Each command is logged before it is answered, so sent_ is complete whether the reply comes
    // from answer_ or from the real helper. An empty answer_ means the real helper.
    SetSymbolicBackend([this](const QString& command, int limit) {
      sent_ << command;
      if (answer_) return answer_(command);
      return RunSymbolicHelper(command, limit);
    });
    CreateFormOnce(Form240);
    Form240->show();
  }
  void TearDown() override {
    // A test that never opened the graph window deletes a null pointer here, which C++ allows.
    delete Form2.data();
    delete Form240.data();
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Types the formula and then the expansion point, without starting a calculation. Key clicks add
  // to what a field holds, so the formula field is emptied first; otherwise a second call in the
  // same test would extend the earlier formula. The start value is given as a user types it, with
  // a decimal comma as in "1,5".
  void Enter(const QString& formula, const QString& start) {
    Form240->Ed_Formel->clear();
    QTest::keyClicks(Form240->Ed_Formel, formula);
    QApplication::setActiveWindow(Form240);  // as the user's click on it does
    testing_support::TypeIntoField(Form240->Ed_Start, start, Form240->Ed_Formel);
  }
  // Builds the requests expected for one complete calculation, degrees 1 to 6 in rising order.
  // TaylorCommands("SIN(X)", "0") starts with TAYLOR(SIN(X),x,0,1) and ends with
  // TAYLOR(SIN(X),x,0,6). The arguments must already be in the backend's spelling, such as ATAN
  // and 1.5. Tests take the front of the list with mid to state where the asking stopped.
  static QStringList TaylorCommands(const QString& f, const QString& x0) {
    QStringList commands;
    // The two-argument arg call fills %1 and %2 in one pass and leaves %3 as the lowest marker for
    // the degree.
    for (int n = 1; n <= 6; ++n) commands << QStringLiteral("TAYLOR(%1,x,%2,%3)").arg(f, x0).arg(n);
    return commands;
  }

  // The legend of the open window, written as the graph window writes it.
  static QImage Legend() {
    // Shows searches with the plain legend font, so bold is switched off before the legend is
    // painted.
    GraphTextBold = false;
    QImage layer(900, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels. White is also the background colour 16777215 that Shows
    // passes on.
    layer.fill(Qt::white);
    Canvas canvas(&layer);
    canvas.Font = LegendFont();
    PaintLegend(canvas);
    return layer;
  }
  static QFont LegendFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11); }
  // The position is given as a rectangle of one pixel, so the caller names the exact spot where
  // the text belongs. Text in the right place but in another colour is meant to count as not
  // shown, which the row colour checks rely on.
  static bool Shows(const QImage& legend, int x, int y, const QString& text, TColor colour = 0) {
    return testing_support::ShowsText(legend, QRect(x, y, 1, 1), text, LegendFont(), colour, 16777215);
  }

  // Grows over the whole test; clear it before checking the commands of a later input.
  QStringList sent_;
  // While set, it replaces the helper for every command, so a test that goes on to real
  // calculations must reset it to {}.
  std::function<SymbolicAnswer(const QString&)> answer_;
  testing_support::SymbolicHelperEnvironment helper_;
  testing_support::MessageRecorder messages_;
};

TEST_F(TaylorWindowTest, SixPolynomialsOfTheSineAtZero) {
  EXPECT_EQ(FormHelpContext(Form240), kTaylorHelp);
  QString status;
  // The sink writes to a local variable by reference, so the old sink has to be put back before
  // that variable goes out of scope.
  const StatusPanelSink old = SetStatusPanelSink([&status](const QString& text) { status = text; });
  // SetUp has already shown the window, before this sink was in place; hiding and showing it again
  // makes it report its status text once more.
  Form240->hide();
  Form240->show();
  QApplication::processEvents();
  SetStatusPanelSink(old);
  EXPECT_EQ(status, " Taylor Series");
  QStringList labels;
  for (const QLabel* label : Form240->findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains("Initial position x =")) << labels.join('|').toStdString();
  Enter("SIN(X)", "0");
  ClickThroughWindow(Form240->Btn_Berechnen);
  EXPECT_EQ(sent_, TaylorCommands("SIN(X)", "0"));
  const QStringList lines = MemoLines(Form240->Memo1);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "X");
  EXPECT_EQ(lines[1], "X");
  EXPECT_EQ(lines[2], "X-1/6*X^3");
  // Three closed forms serve six degrees, because the even coefficients of the sine at 0 are zero
  // and an even degree adds nothing to the odd one before it. The index (n - 1) / 2 maps degrees 1
  // and 2 to entry 0, 3 and 4 to entry 1, 5 and 6 to entry 2.
  const Closed sine[] = {[](long double x) { return x; }, [](long double x) { return x - x * x * x / 6; },
                         [](long double x) { return x - x * x * x / 6 + std::pow(x, 5) / 120; }};
  for (int n = 1; n <= 6; ++n) ExpectTaylorCloseTo(lines[n - 1], sine[(n - 1) / 2]);
  EXPECT_TRUE(messages_.Texts().isEmpty());
  // A refused expansion point leaves no series of the input before.
  testing_support::TypeIntoField(Form240->Ed_Start, "-", Form240->Btn_Berechnen);
  EXPECT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(Form240->Memo1->toPlainText().isEmpty());
}

TEST_F(TaylorWindowTest, TheNumericalExamplesAndTheLayoutFunction) {
  const long double c1 = std::cos(1.0L), s1 = std::sin(1.0L);
  Form240->Item("Beispiel1numerisch1")->trigger();
  ASSERT_EQ(MemoLines(Form240->Memo1).size(), 6);
  // The last line is degree 6. The expected polynomial is that of sin(x)*cos(x-1), which equals
  // c1*sin(2x)/2 + s1*(1-cos(2x))/2: the first part gives x - 2x^3/3 + 2x^5/15, the second x^2 -
  // x^4/3 + 2x^6/45.
  ExpectTaylorCloseTo(MemoLines(Form240->Memo1)[5], [=](long double x) {
    return c1 * x + s1 * x * x - 2 * c1 * std::pow(x, 3) / 3 - s1 * std::pow(x, 4) / 3 + 2 * c1 * std::pow(x, 5) / 15 +
           2 * s1 * std::pow(x, 6) / 45;
  });
  Form240->Item("Beispiel2numerisch1")->trigger();
  ASSERT_EQ(MemoLines(Form240->Memo1).size(), 6);
  // This is the degree 6 polynomial of 2*sin(x)^2 + (x-1)/8: the square gives 2x^2 - 2x^4/3 +
  // 4x^6/45, the linear part the constant -0.125 and x/8.
  ExpectTaylorCloseTo(MemoLines(Form240->Memo1)[5], [](long double x) {
    return -0.125L + x / 8 + 2 * x * x - 2 * std::pow(x, 4) / 3 + 4 * std::pow(x, 6) / 45;
  });
  Enter("(SIN(X)+COS(X))/5", "0");
  ClickThroughWindow(Form240->Btn_Berechnen);
  const QStringList lines = MemoLines(Form240->Memo1);
  ASSERT_EQ(lines.size(), 6);
  // Entry k is 1/(5*k!) with the signs + + - - + + -, as sine and cosine supply the odd and the
  // even powers in turn. For k = 4 that is 1/(5*24) = 1/120.
  const long double coefficients[] = {1.0L / 5, 1.0L / 5, -1.0L / 10, -1.0L / 30, 1.0L / 120, 1.0L / 600, -1.0L / 3600};
  for (int n = 1; n <= 6; ++n)
    ExpectTaylorCloseTo(lines[n - 1], [&](long double x) {
      long double sum = 0;
      // The line of degree n holds the powers 0 to n, so each line adds one term to the line
      // before.
      for (int k = 0; k <= n; ++k) sum += coefficients[k] * std::pow(x, k);
      return sum;
    });
}

TEST_F(TaylorWindowTest, TheExpansionPointAndTheNamesGoThroughTheMapping) {
  // The inputs below use a decimal comma, so the test needs that setting. "1,5" has to become 1.5
  // in the command and turn back into 1,5 in the memo; likewise ARCTAN travels as ATAN and returns
  // as ARCTAN.
  ASSERT_TRUE(DecimalComma);
  Enter("ARCTAN(X)", "1,5");
  ClickThroughWindow(Form240->Btn_Berechnen);
  EXPECT_EQ(sent_, TaylorCommands("ATAN(X)", "1.5"));
  ASSERT_EQ(MemoLines(Form240->Memo1).size(), 6);
  EXPECT_TRUE(MemoLines(Form240->Memo1)[0].startsWith("ARCTAN(1,5)")) << MemoLines(Form240->Memo1)[0].toStdString();
  // The slope of the arc tangent at 1.5 is 1/(1 + 1.5^2) = 1/3.25.
  ExpectTaylorCloseTo(MemoLines(Form240->Memo1)[0], [](long double x) { return std::atan(1.5L) + (x - 1.5L) / 3.25L; });
  sent_.clear();
  Enter("ARCTAN(X)", "2");
  ClickThroughWindow(Form240->Btn_Berechnen);
  EXPECT_EQ(sent_, TaylorCommands("ATAN(X)", "2"));
  EXPECT_TRUE(MemoLines(Form240->Memo1).value(0).contains("ARCTAN(2)"));
  Enter("E^X", "2");
  ClickThroughWindow(Form240->Btn_Berechnen);
  ASSERT_EQ(MemoLines(Form240->Memo1).size(), 6);
  EXPECT_TRUE(MemoLines(Form240->Memo1)[0].contains("E^(2)"));
  // Index 1 is the line of degree 2, hence the three terms 1 + d + d^2/2.
  ExpectTaylorCloseTo(MemoLines(Form240->Memo1)[1], [](long double x) {
    const long double d = x - 2;
    return std::exp(2.0L) * (1 + d + d * d / 2);
  });
  // A point that is no number: the message, nothing asked, and no series of the point before.
  sent_.clear();
  // Kept from before the refused input, so that the empty memo at the end is known to have been
  // cleared and not to have been empty all along.
  const QStringList shown = MemoLines(Form240->Memo1);
  testing_support::TypeIntoField(Form240->Ed_Start, "-", Form240->Btn_Berechnen);
  testing_support::ExpectRefusedField(Form240->Ed_Start);
  EXPECT_TRUE(sent_.isEmpty());
  EXPECT_FALSE(Form240->CalculationOk());
  EXPECT_EQ(messages_.Texts(),
            QStringList({QStringLiteral("Initial position x: '-' is not a valid floating point value")}));
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_TRUE(Form240->Memo1->toPlainText().isEmpty());
}

TEST_F(TaylorWindowTest, GraphHandsOverTheFunctionAndItsPolynomials) {
  Enter("SIN(X)", "0");
  QStringList terms, slotTexts;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); },
                            [&] {
                              // The list has to be copied while the graph is shown; the checks
                              // after the call find FunctionTerms empty.
                              terms = FunctionTerms;
                              slotTexts = SlotNumbers;
                              EXPECT_EQ(FunctionTermsHandedOver, 1);
                              EXPECT_EQ(DefaultTermColour(6), TColor(128));
                            }),
            1);
  // Entry 0 is the function itself and entries 1 to 6 are the polynomials, with the same text as
  // the memo lines.
  ASSERT_EQ(terms.size(), 7);
  EXPECT_EQ(terms[0], "SIN(X)");
  EXPECT_EQ(terms.mid(1), MemoLines(Form240->Memo1));
  EXPECT_EQ(slotTexts, QStringList(6, "0"));
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);

  // "Show Taylor functions" off: the function alone, nothing calculated.
  Form240->Chb_Alles->setChecked(false);
  sent_.clear();
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); }, [&] {
              terms = FunctionTerms;
              const QImage legend = Legend();
              EXPECT_TRUE(Shows(legend, 55, 12, "Initial position x = " + Form240->Ed_Start->Text().trimmed()));
              EXPECT_TRUE(Shows(legend, kLegendTextX, LegendTextY(1), "f(x) = SIN(X)"));
              // Row 3 in colour 0xFF0000 is where the polynomial of degree 1 would stand, since
              // degree n is written in row n + 2.
              EXPECT_FALSE(Shows(legend, kLegendTextX, LegendTextY(3), "f(x) = X", 0xFF0000));
            }),
            1);
  EXPECT_TRUE(sent_.isEmpty());
  EXPECT_EQ(terms, QStringList({"SIN(X)"}));

  // A degree that cannot be given ends the list; Graph draws the degrees before it.
  Form240->Chb_Alles->setChecked(true);
  // Only the command of degree 1 ends in ",1)", so degree 2 is the first to be refused. Two
  // commands in sent_ then show that degrees 3 to 6 are not asked for. The reply "x" appears in
  // the memo as "X".
  answer_ = [](const QString& command) {
    return command.endsWith(",1)") ? SymbolicAnswer{1, QStringLiteral("x"), SymbolicStatus::Ok}
                                   : SymbolicAnswer{0, QString(), SymbolicStatus::OutsideLanguage};
  };
  Enter("SIN(X)", "0");
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  // The cases that follow need the real helper again.
  answer_ = {};
  EXPECT_EQ(sent_, TaylorCommands("SIN(X)", "0").mid(0, 2));
  EXPECT_EQ(MemoLines(Form240->Memo1), QStringList({"X", kTaylorRefusal}));
  EXPECT_EQ(terms, QStringList({"SIN(X)", "X"}));

  // No series where f is undefined: Graph draws the function alone.
  sent_.clear();
  Enter("LN(X)", "0");
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_TRUE(sent_.isEmpty());
  EXPECT_EQ(MemoLines(Form240->Memo1), QStringList({kTaylorUndefined}));
  EXPECT_EQ(terms, QStringList({"LN(X)"}));

  // A square root has its series; a kink of f'' ends the list after degree 1, and Graph draws that degree.
  Enter("SQRT(X)", "1");
  sent_.clear();
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_EQ(sent_, TaylorCommands("SQRT(X)", "1"));
  EXPECT_EQ(terms.size(), 7);
  Enter("X*ABS(X)", "0");
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form240->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
  EXPECT_EQ(MemoLines(Form240->Memo1), QStringList({"0", TaylorNoDerivativeLine(2)}));
  EXPECT_EQ(terms, QStringList({"X*ABS(X)", "0"}));
}

// Names once refused as "too complex" (SQRT, SQR, SEC, CSC, LD) have their series: each line against
// sympy's coefficients of (X - x0)^k (series(f, x, x0, 7)).
TEST_F(TaylorWindowTest, SquareRootsAndTheOtherNamesHaveTheirSeries) {
  // typed is the expansion point as entered and x0 the same number for the comparison. c holds the
  // coefficients of (X - x0)^k for k = 0 to 6, and radius is half the width of the compared
  // interval around x0. It has to suit the coefficients: for SQRT(X) at 0.001 the last one is
  // about -6.5e14, which at radius 0.0005 contributes about 1e-5, but at radius 2 would drown
  // every other term.
  const struct {
    const char *f, *typed;
    long double x0, radius;
    long double c[7];
  } cases[] = {
      {"SQRT(X)", "2", 2, 2,
       {1.41421356237309504880L, 0.353553390593273762200L, -0.0441941738241592202751L, 0.0110485434560398050688L,
        -0.00345266983001243908399L, 0.00120843444050435367940L, -0.000453162915189132629773L}},
      {"SQRT(X)", "0,001", 0.001L, 0.0005L,
       {0.0316227766016837933200L, 15.8113883008418966600L, -3952.84707521047416500L, 1976423.53760523708250L,
        -1235264711.00327317656L, 864685297702.291223593L, -648513973276718.417695L}},
      {"SQR(X+1)", "1", 1, 2, {4, 4, 1, 0, 0, 0, 0}},
      {"SEC(X)", "0", 0, 1, {1, 0, 0.5L, 0, 0.208333333333333333333L, 0, 0.0847222222222222222222L}},
      {"CSC(X)", "1", 1, 0.5L,
       {1.18839510577812121626L, -0.763059722232629496167L, 1.08415256605153344636L, -0.950479597952156196595L,
        1.02119658286591042091L, -0.989486200642571325360L, 1.00478456947647925093L}},
      {"LD(X)", "2", 2, 1.5L,
       {1, 0.721347520444481703680L, -0.180336880111120425920L, 0.0601122933703734753067L,
        -0.0225421100138900532400L, 0.00901684400555602129600L, -0.00375701833564834220667L}},
      {"X^(1/3)", "-8", -8, 4,
       {-2, 0.0833333333333333333333L, 0.00347222222222222222222L, 0.000241126543209876543210L,
        0.0000200938786008230452675L, 0.00000184193887174211248285L, 1.79077390308260935833e-7L}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Enter(c.f, c.typed);
    ClickThroughWindow(Form240->Btn_Berechnen);
    const QStringList lines = MemoLines(Form240->Memo1);
    ASSERT_EQ(lines.size(), 6) << lines.join('|').toStdString();
    for (int n = 1; n <= 6; ++n) {
      const auto* k = c.c;
      const long double x0 = c.x0;
      testing_support::ExpectClosedForm(
          lines[n - 1],
          [k, x0, n](long double x) {
            long double sum = 0;
            // Horner's scheme from the highest power down: for n = 2 it yields (k[2]*d + k[1])*d +
            // k[0] with d = x - x0.
            for (int j = n; j >= 0; --j) sum = sum * (x - x0) + k[j];
            return sum;
          },
          x0 - c.radius, x0 + c.radius);
    }
  }
}

// A kink of a higher derivative at the expansion point (sympy's one-sided derivatives at 0: the second of
// X*ABS(X) and X^2*SGN(X) -2 and 2, the third of ABS(X)^3 -6 and 6): the degrees that exist, then the line
// that names the derivative missing, never "too complex".
TEST_F(TaylorWindowTest, AKinkOfAHigherDerivativeEndsTheListWithThatDerivative) {
  // If derivative k is the first one missing, k - 1 polynomials come before the closing line: for
  // ABS(X)^3 these are degrees 1 and 2, both "0", and then the line for 3. SQRT(X^6+X^8) behaves
  // the same way, as it equals ABS(X)^3*SQRT(1+X^2).
  const struct {
    const char* f;
    QStringList lines;
  } cases[] = {
      {"X*ABS(X)", {"0", TaylorNoDerivativeLine(2)}},
      {"X^2*SGN(X)", {"0", TaylorNoDerivativeLine(2)}},
      {"ABS(X)^3", {"0", "0", TaylorNoDerivativeLine(3)}},
      {"X^3*ABS(X)+X", {"X", "X", "X", TaylorNoDerivativeLine(4)}},
      {"SQRT(X^6+X^8)", {"0", "0", TaylorNoDerivativeLine(3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Enter(c.f, "0");
    ClickThroughWindow(Form240->Btn_Berechnen);
    EXPECT_EQ(MemoLines(Form240->Memo1), c.lines);
  }
  // The wording depends on the number: 2 leaves a range of degrees, while 6 leaves a single one
  // and is written in the singular.
  EXPECT_EQ(TaylorNoDerivativeLine(2),
            "The 2nd derivative does not exist at the expansion point - degrees 2 to 6 not possible");
  EXPECT_EQ(TaylorNoDerivativeLine(6), "The 6th derivative does not exist at the expansion point - degree 6 not possible");
}

// Where f is undefined, or has no slope (sympy's one-sided limits of the difference quotient: -1 and 1 for
// ABS(X) at 0, +oo for X^(1/3) and SQRT(X) at 0, from the right, the side where SQRT is defined), there is no Taylor series: the window says which, asks the library
// nothing, and does not call the function too complex.
TEST_F(TaylorWindowTest, NoSeriesWhereTheFunctionIsUndefinedOrHasNoSlope) {
  const struct {
    const char *f, *x0, *line;
  } cases[] = {
      {"LN(X)", "0", kTaylorUndefined},       {"1/X", "0", kTaylorUndefined},
      {"LN(X-1)", "1", kTaylorUndefined},     {"1/(X+2)", "-2", kTaylorUndefined},
      {"ABS(X)", "0", kTaylorNoSlope},        {"ABS(X-1)", "1", kTaylorNoSlope},
      {"ABS(X^2-1)", "-1", kTaylorNoSlope},   {"X^(1/3)", "0", kTaylorNoSlope},
      // Square roots at the edge of their domain: the slope is infinite.
      {"SQRT(X)", "0", kTaylorNoSlope},       {"SQRT(X-2)", "2", kTaylorNoSlope},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    // Cleared for each case, so that the check for an empty list speaks for this input alone.
    sent_.clear();
    Enter(c.f, c.x0);
    ClickThroughWindow(Form240->Btn_Berechnen);
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_EQ(MemoLines(Form240->Memo1), QStringList({c.line}));
  }
}

// The refusal is read whole: it wraps at the memo's edge instead of running under it; the polynomials that
// follow again stay one line each, with the scroll bar.
TEST_F(TaylorWindowTest, ARefusalWrapsInsideTheMemo) {
  Enter("ABS(X)", "0");
  ClickThroughWindow(Form240->Btn_Berechnen);
  QPlainTextEdit* memo = Form240->Memo1;
  ASSERT_EQ(MemoLines(memo), QStringList({kTaylorNoSlope}));
  QApplication::processEvents();
  // A precondition of the test: if the text fitted into the memo on one line, the checks below
  // would pass without any wrapping.
  ASSERT_GT(QFontMetrics(memo->font()).horizontalAdvance(kTaylorNoSlope), memo->viewport()->width());
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
  // A first block higher than one and a half line spacings must take up at least two lines on the
  // screen.
  EXPECT_GT(memo->document()->documentLayout()->blockBoundingRect(memo->document()->firstBlock()).height(),
            1.5 * QFontMetrics(memo->font()).lineSpacing());
  Enter("SIN(X)", "0");
  ClickThroughWindow(Form240->Btn_Berechnen);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// A polynomial too long for any formula field: the refusal line and the message that says why.
TEST_F(TaylorWindowTest, APolynomialTooLongToUseIsRefusedWithItsMessage) {
  // Every degree is answered as too long, yet one command is expected: the first refusal ends the
  // calculation.
  answer_ = [](const QString&) { return SymbolicAnswer{0, QString(), SymbolicStatus::TooLong}; };
  Enter("SIN(X)", "0");
  ClickThroughWindow(Form240->Btn_Berechnen);
  EXPECT_EQ(sent_, TaylorCommands("SIN(X)", "0").mid(0, 1));
  EXPECT_EQ(MemoLines(Form240->Memo1), QStringList({kTaylorRefusal}));
  EXPECT_EQ(messages_.Indices(), QList<int>({110}));
}

TEST_F(TaylorWindowTest, TheLegendWritesThePolynomialsInTheRowColoursUpToALongLine) {
  // Indexed by degree - 1. The last entry, 0x000080, is the 128 that DefaultTermColour(6) is
  // expected to return.
  const TColor colours[] = {0xFF0000, 0x008000, 0x800080, 0xFF00FF, 0x800000, 0x000080};
  // "X+" and 200 times X joined by plus signs make 2 + 399 = 401 characters. The check that
  // follows keeps the test meaningful if the limit is ever raised.
  const QString longLine = "X+" + QStringList(200, "X").join('+');
  ASSERT_GT(longLine.size(), kTaylorDrawnLineLimit);
  // The degree that gets the long line: the last one, one in the middle, and 0, which matches no
  // degree and so leaves every line short.
  for (const int longDegree : {6, 3, 0}) {
    SCOPED_TRACE(longDegree);
    answer_ = [&](const QString& command) {
      // Takes the degree from the end of the command: the part after the last comma is "3)" for
      // degree 3, and chopping one character leaves "3".
      const int n = command.section(',', -1).chopped(1).toInt();
      return SymbolicAnswer{1, n == longDegree ? longLine : QStringLiteral("%1*X").arg(n), SymbolicStatus::Ok};
    };
    Enter("X", "0");
    QStringList terms;
    WhileGraphShown([] { Form240->Btn_Graph->click(); }, [&] {
      terms = FunctionTerms;
      const QImage legend = Legend();
      for (int n = 1; n <= 6; ++n) {
        // The long line ends the list: with longDegree 3, degrees 1 and 2 are written, while 4 to
        // 6 are missing although their own lines are short.
        const bool written = longDegree == 0 || n < longDegree;
        EXPECT_EQ(Shows(legend, kLegendTextX, LegendTextY(n + 2), QStringLiteral("f(x) = %1*X").arg(n), colours[n - 1]),
                  written)
            << n;
      }
      EXPECT_FALSE(Shows(legend, kLegendTextX, LegendTextY(2), "f(x) = 1*X", 0));
    });
    // The terms handed over stop at the same place. With longDegree 3 they are the function and
    // degrees 1 and 2, so 3 entries; with 0 they are the function and all six degrees.
    EXPECT_EQ(terms.size(), longDegree == 0 ? 7 : longDegree);
    if (Form2) Form2->close();  // the user closes the graph window before typing again
    QCoreApplication::processEvents();
  }
}

TEST_F(TaylorWindowTest, TheGraphicalExamplesAndTheLayouts) {
  QStringList terms;
  // Both start with values other than the expected 1, so the checks fail if the function run
  // during the graph never gets to set them.
  quint8 running = 0, text = 9;
  EXPECT_EQ(WhileGraphShown([] { Form240->Item("Beispiel1graphisch1")->trigger(); },
                            [&] {
                              terms = FunctionTerms;
                              running = ExampleRunning;
                              // 16711680 is 0xFF0000, the colour in which the legend test expects
                              // the polynomial of degree 1.
                              EXPECT_EQ(SectionStyles[kTaylorSection].Colours[1], TColor(16711680));
                            }),
            1);
  EXPECT_EQ(terms.value(0), "SIN(X)+X");
  EXPECT_EQ(terms.size(), 7);
  EXPECT_EQ(running, 1);
  EXPECT_EQ(WhileGraphShown([] { Form240->Item("GraphLayout11")->trigger(); },
                            [&] {
                              terms = FunctionTerms;
                              text = ShowGraphText;
                            }),
            1);
  EXPECT_EQ(terms.value(0), "(SIN(X)+COS(X))/5");
  EXPECT_EQ(terms.size(), 7);
  EXPECT_EQ(text, 1);
  // The layout turns the graph text on while its graph is shown; afterwards the setting has to be
  // 0 again.
  EXPECT_EQ(ShowGraphText, 0);
}

}  // namespace
}  // namespace kv
