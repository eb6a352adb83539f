#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "calculus/calculus_commands.h"
#include "calculus/equations_window.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "frames/formula_list.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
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
#include "calculus/integral_quantities.h"
#include "calculus/rounding_identity.h"
#include "plotting/formula_library_dialog.h"
#include "plotting/plotting_windows.h"
#include <QGroupBox>
#include "reports/table_reports.h"
#include "support/list_texts.h"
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
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::WhileGraphShown;

// A plain click on a button of a window shown through the modal hook.
void PressInModalWindow(QPushButton* button) { button->click(); }

class EquationsWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterCalculusWindows();
    CloseAfterTest(Form75);
  }
  void TearDown() override {
    if (Form113) delete Form113.data();
    RegisterPlottingWindow("TForm113", {});
    RegisterPlottingWindow("TForm14", {});
    GraphTopicWindowTest::TearDown();
    RegisterGraphTopicForm("TForm75", FormLookup());
    RegisterGraphTopicForm("TForm39", FormLookup());
    for (int mode : {6, 68, 69}) UnregisterPrintMode(mode);
  }

  TForm75* Open() {
    CreateFormOnce(Form75);
    Form75->show();
    QCoreApplication::processEvents();
    return Form75.data();
  }
  // Types both sides into emptied fields.
  static void Type(const QString& left, const QString& right) {
    for (auto [field, text] : {std::pair{Form75->Ed_Gl_Links, left}, std::pair{Form75->Ed_Gl_Rechts, right}}) {
      field->clear();
      QTest::keyClicks(field, text);
    }
  }
  static void Range(const QString& from, const QString& to) {
    QApplication::setActiveWindow(Form75);  // as the user's click on it does
    testing_support::TypeIntoField(Form75->Ed_Von, from, Form75->Ed_Bis);
    testing_support::TypeIntoField(Form75->Ed_Bis, to, Form75->Ed_Gl_Links);
  }
  static QStringList Results() { return ListTexts(Form75->Lb_Schnittpunkte); }
  // Presses Graph; `during` runs while the graph window is shown. Returns how often it was shown.
  static int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([&] { ClickThroughWindow(Form75->Btn_Graph); }, during);
  }

  testing_support::MessageRecorder messages_{MrYes};
};

// An independent bisection of left - right on [a, b], in long double down to 1e-15.
long double EquationBisect(const QString& difference, long double a, long double b) {
  RadianMode = 1;
  const auto f = [&difference](long double x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(difference, 0, x);
  };
  long double fa = f(a);
  while (b - a > 1e-15L) {
    const long double m = (a + b) / 2, fm = f(m);
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

// ---- Calculate -------------------------------------------------------------------------------------------

TEST_F(EquationsWindowTest, TheSolutionsInsideTheRangeAreListedOnce) {
  const struct {
    const char* left;
    const char* right;
    const char* from;
    const char* to;
    QStringList rows;
  } cases[] = {
      {"X^2-3", "1", "-10", "10", {"x1 = -2", "x2 = 2"}},
      {"1/X", "0", "-10", "10", {"No results"}},
      {"X", "1", "1", "10", {"x1 = 1"}},      // a solution at the start of the range
      {"X", "3", "-10", "3", {"x1 = 3"}},     // and at its end
      {"X", "0.99", "1", "3", {"No results"}},
      {"X", "3.01", "1", "3", {"No results"}},
      {"", "X^2-1", "-10", "10", {"x1 = -1", "x2 = 1"}},  // the empty side counts as 0
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 = %2").arg(c.left, c.right).toStdString());
    Type(c.left, c.right);
    Range(c.from, c.to);
    ClickThroughWindow(Form75->Btn_Berechnen);
    EXPECT_EQ(Results(), c.rows);
    EXPECT_TRUE(messages_.Requests().isEmpty());
  }
  Type("X^2-3", "1");
  Range("-10", "10");
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_EQ(EquationRootsX, QStringList({"  -2", "  2"}));
  EXPECT_EQ(EquationRootsY, QStringList({"  1", "  1"}));
}

TEST_F(EquationsWindowTest, ASolutionWhereTheSidesTouchOrCrossSteeplyIsListed) {
  // Where left - right touches 0 without changing its sign (a double root) or changes it steeply;
  // references: ln 20000 = 9.903487552536127 and 1000 ± √6 (mpmath).
  const struct {
    const char* left;
    const char* right;
    const char* from;
    const char* to;
    QStringList rows;
  } cases[] = {
      {"(X-1.2345)^2", "0", "-10", "10", {"x1 = 1.23450"}},
      {"COS(X)", "1", "-10", "10", {"x1 = -6.28319", "x2 = 0", "x3 = 6.28319"}},
      {"E^X", "20000", "0", "12", {"x1 = 9.90349"}},
      {"X^2", "0.002*X-0.000001", "-1", "1", {"x1 = 0.00100"}},
      {"(X-1000)^4", "6*(X-1000)^2", "995", "1005", {"x1 = 997.55051", "x2 = 1000", "x3 = 1002.44949"}},
      {"1/(X-0.001)", "0", "-1", "1", {"No results"}},
      // A cusp touches 0 at 0.3 (its value at any reachable point is far from 0); lifted by 1E-6 it does not.
      {"SQRT(ABS(X-0.3))", "0", "-9.97", "10", {"x1 = 0.30000"}},
      {"SQRT(ABS(X-0.3))", "-0.000001", "-9.97", "10", {"No results"}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 = %2").arg(c.left, c.right).toStdString());
    Type(c.left, c.right);
    Range(c.from, c.to);
    ClickThroughWindow(Form75->Btn_Berechnen);
    EXPECT_EQ(Results(), c.rows);
  }
  EXPECT_EQ(FormatFixed5(1000 - std::sqrt(6.0L)), "997.55051");
}

TEST_F(EquationsWindowTest, CloseAndMultipleRootsAreEachListedOnceAtTheirPlace) {
  // Roots on a scan point with a second one inside its interval, a zero of even order less than a
  // step beside a simple one (no minimum of |f| between scan points shows it), zeros of order 2 … 7 at rational
  // and irrational points (f reads 0 on a plateau about them), negative multiples and tiny roots;
  // references from sympy: 1, 1.01; 2, 2.04; 0.99, 1; 1, 1.001; 1.01 (double, fourfold), 1.02; 2.7, 2.73; π = 3.14159265358979; √2 = 1.41421356237310;
  // e = 2.71828182845905; √3 = 1.73205080756888; ±0.0001; ±0.00001; 0, 0.00003; 0, 0.000002.
  const struct {
    const char* left;
    bool veryFine;
    QStringList rows;
  } cases[] = {
      {"(X-1)*(X-1.01)", false, {"x1 = 1", "x2 = 1.01000"}},
      {"(X-2)*(X-2.04)", false, {"x1 = 2", "x2 = 2.04000"}},
      {"(X-1)*(X-0.99)", false, {"x1 = 0.99000", "x2 = 1"}},
      {"(X-1)*(X-1.001)", true, {"x1 = 1", "x2 = 1.00100"}},
      {"(X-1.0021)*(X-1.0032)", true, {"x1 = 1.00210", "x2 = 1.00320"}},
      {"(X-0.5)^2*(X-0.503)", true, {"x1 = 0.50000", "x2 = 0.50300"}},
      {"(X-E)^2*(X-2.7)", true, {"x1 = 2.70000", "x2 = 2.71828"}},
      {"(X-E)^2*(X-2.7)", false, {"x1 = 2.70000", "x2 = 2.71828"}},
      {"(X-E)^2*(X-2.73)", false, {"x1 = 2.71828", "x2 = 2.73000"}},
      {"(X-1.01)^2*(X-1.02)", false, {"x1 = 1.01000", "x2 = 1.02000"}},
      {"(X-1.01)^4*(X-1.02)", false, {"x1 = 1.01000", "x2 = 1.02000"}},
      {"(X-E)^2*(X-2.61)", false, {"x1 = 2.61000", "x2 = 2.71828"}},
      {"(X-SQRT(3))^3", true, {"x1 = 1.73205"}},
      {"(X-PI)^5", false, {"x1 = 3.14159"}},
      {"(X-E)^7", false, {"x1 = 2.71828"}},
      {"(X-2)^4", false, {"x1 = 2"}},
      {"(X-2)^4", true, {"x1 = 2"}},
      {"(X-0.5)^4", false, {"x1 = 0.50000"}},
      {"-(X-2)^4", false, {"x1 = 2"}},
      {"(X-3)^3", false, {"x1 = 3"}},
      {"-(X+1.5)^6", false, {"x1 = -1.50000"}},
      {"(X-PI)^4", false, {"x1 = 3.14159"}},
      {"(X-PI)^6", false, {"x1 = 3.14159"}},
      {"(X-PI)^6", true, {"x1 = 3.14159"}},
      {"(X-SQRT(2))^5", false, {"x1 = 1.41421"}},
      {"(X-2.001)^4", true, {"x1 = 2.00100"}},
      {"X^2-0.00000001", true, {"x1 = -0.00010", "x2 = 0.00010"}},
      {"X^2-0.0000000001", true, {"x1 = -0.00001", "x2 = 0.00001"}},
      {"X*(X-0.00003)", true, {"x1 = 0", "x2 = 0.00003"}},
      {"X*(X-0.000002)", true, {"x1 = 0", "x2 = 2E-6"}},
      // Zeros of order 11 … 15 whose rounding reads 0 over more than three points of the step 0.005, and
      // functions scaled below the rounding of the sides (sympy: 2, 2, 2 and -3, 1, 1).
      {"(X-2)^11", true, {"x1 = 2"}},
      {"(X-2)^11", false, {"x1 = 2"}},
      {"(X-2)^12", true, {"x1 = 2"}},
      {"(X-2)^15*(X+3)", true, {"x1 = -3", "x2 = 2"}},
      {"10^(-18)*(X-1)", true, {"x1 = 1"}},
      {"10^(-300)*(X-1)", true, {"x1 = 1"}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 = 0, %2").arg(c.left, c.veryFine ? "Very fine" : "Medium").toStdString());
    Type(c.left, "0");
    Range("-10", "10");
    testing_support::ClickOption(c.veryFine ? Form75->Rb_Sehrfein : Form75->Rb_Mittel);
    ClickThroughWindow(Form75->Btn_Berechnen);
    EXPECT_EQ(Results(), c.rows);
  }
  // As typed in the issue, the number on the right side: X^2 = 0.00000001, Very fine.
  Type("X^2", "0.00000001");
  testing_support::ClickOption(Form75->Rb_Sehrfein);
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_EQ(Results(), QStringList({"x1 = -0.00010", "x2 = 0.00010"}));
  EXPECT_EQ(EquationRootsX, QStringList({"  -0.00010", "  0.00010"}));
}

TEST_F(EquationsWindowTest, AMultipleRootOfAnExpandedFormIsListedOnceAndMarkedWhereRoundingHidesItsPlace) {
  // (x-1)^3, (x-2)^4, (x-2)^5 and (x-1)^6 expanded (sympy: the roots 1, 2, 2, 1). Their rounding,
  // about 1e-17, leaves the place of the root uncertain by (1e-17)^(1/n): 2e-6 for n = 3, more above.
  const struct {
    const char* left;
    bool veryFine;
    const char* root;
    bool certain;
  } cases[] = {
      {"X^3-3*X^2+3*X-1", false, "1", true},
      {"X^3-3*X^2+3*X-1", true, "1", true},
      {"X^4-8*X^3+24*X^2-32*X+16", false, "2", false},
      {"X^4-8*X^3+24*X^2-32*X+16", true, "2", false},
      {"X^5-10*X^4+40*X^3-80*X^2+80*X-32", false, "", false},
      {"X^5-10*X^4+40*X^3-80*X^2+80*X-32", true, "", false},
      {"X^6-6*X^5+15*X^4-20*X^3+15*X^2-6*X+1", false, "", false},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 = 0, %2").arg(c.left, c.veryFine ? "Very fine" : "Medium").toStdString());
    Type(c.left, "0");
    Range("-10", "10");
    testing_support::ClickOption(c.veryFine ? Form75->Rb_Sehrfein : Form75->Rb_Mittel);
    ClickThroughWindow(Form75->Btn_Berechnen);
    const QStringList rows = Results();
    ASSERT_EQ(rows.size(), 1) << rows.join(" | ").toStdString();
    if (c.certain) {
      EXPECT_TRUE(rows[0].startsWith(QString("x1 = ") + c.root)) << rows[0].toStdString();
    } else if (*c.root) {
      // The place found is shown with its digits, within the uncertainty (3e-5 for n = 4), and marked.
      const QString x = rows[0].mid(5).section(u' ', 0, 0);
      EXPECT_NEAR(x.toDouble(), QString::fromLatin1(c.root).toDouble(), 5e-5) << rows[0].toStdString();
    }
    EXPECT_EQ(rows[0].endsWith("(not certain to the digits shown)"), !c.certain) << rows[0].toStdString();
  }
}

TEST_F(EquationsWindowTest, TheNumericalExamplesFindTheZerosOfAnIndependentBisection) {
  Open();
  Form75->Item("Beispiel2numerisch1")->trigger();
  const QString second = "X^2+2*X-(COS(X))";
  EXPECT_EQ(Results(), QStringList({"x1 = " + FormatFixed5(EquationBisect(second, -2, -1.8L)),
                                    "x2 = " + FormatFixed5(EquationBisect(second, 0.3L, 0.4L))}));
  EXPECT_EQ(Results(), QStringList({"x1 = -1.85072", "x2 = 0.38772"}));

  Form75->Item("Beispiel3numerisch1")->trigger();
  const QStringList expected = {"-2.36433", "-2.26039", "-1.97561", "-1.66368", "-1.20011",
                                "1.12799",  "1.68763",  "2.00216",  "2.19435"};
  const QString third = "SIN(-5*COS(X^3)/3)+SINH(-(X))/10-(X/3-SIN(X)^3)";
  const QStringList rows = Results();
  ASSERT_EQ(rows.size(), expected.size());
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i], QString("x%1 = %2").arg(i + 1).arg(expected[i]));
    const long double x = expected[i].toDouble();
    EXPECT_EQ(FormatFixed5(EquationBisect(third, x - 0.001L, x + 0.001L)), expected[i]);
  }
  EXPECT_TRUE(Form75->Chb_Pkt->isChecked());
  EXPECT_TRUE(Form75->Chb_SP->isChecked());
}

// The range fields have no place for an exponent: 1E1 typed is refused instead of scanning up to 11.
TEST_F(EquationsWindowTest, AnExponentTypedIntoTheRangeIsRefused) {
  Open();
  Type("X^2-3", "1");
  Range("-1E1", "1E1");
  messages_.Clear();
  ClickThroughWindow(Form75->Btn_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].startsWith("'-1E1' does not fit")) << messages_.Texts()[0].toStdString();
  testing_support::ExpectRefusedField(Form75->Ed_Von);
  EXPECT_TRUE(Results().isEmpty());
  Range("-10", "10");
  messages_.Clear();
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_TRUE(messages_.Texts().isEmpty());
  EXPECT_EQ(Results(), QStringList({"x1 = -2", "x2 = 2"}));
}

TEST_F(EquationsWindowTest, EqualSidesOrARangeFieldThatIsNoNumberStopBeforeTheScan) {
  Open();
  Type("X^2-3", "1");
  ClickThroughWindow(Form75->Btn_Berechnen);
  ASSERT_EQ(Results().size(), 2);
  for (const char* to : {"", "-"}) {
    SCOPED_TRACE(to);
    messages_.Clear();
    testing_support::TypeIntoField(Form75->Ed_Bis, to, Form75->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
    testing_support::ExpectRefusedField(Form75->Ed_Bis);
    EXPECT_EQ(Results(), QStringList({"x1 = -2", "x2 = 2"}));
    EXPECT_EQ(EquationRootsX.size(), 2);
  }
  Range("-10", "10");
  messages_.Clear();
  Type("X", "X");
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({99}));
  EXPECT_TRUE(Results().isEmpty());
  messages_.Clear();
  Type("", "");
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({76}));
  messages_.Clear();
  Type("X+", "1");
  ClickThroughWindow(Form75->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Left side of equation"));
}

// Sides that agree for every x (sympy simplifies their difference to 0) differ only by rounding: no x
// of the noise is listed. Equations whose sides differ by tiny amounts keep their roots (sympy).
TEST_F(EquationsWindowTest, AnIdentityIsSaidToHoldEverywhereInsteadOfListingNoise) {
  const QString identity = QString::fromLatin1(kRoundingIdentityLine);
  const struct {
    const char* left;
    const char* right;
    QStringList rows;
  } cases[] = {
      {"(X+1)^2-X^2-2*X-1", "0", {identity}},
      {"SIN(X)^2+COS(X)^2", "1", {identity}},
      {"(X-1)^2", "X^2-2*X+1", {identity}},
      {"ABS(X)", "SQRT(X^2)", {identity}},
      {"0.000000000000001*(X-1)", "0", {"x1 = 1"}},
      {"(X+1)^2-X^2-2*X-1", "0.000000000001", {"No results"}},
      {"(X-2)^11", "0", {"x1 = 2"}},
  };
  Open();
  Range("-10", "10");
  for (QRadioButton* fineness : {Form75->Rb_Grob, Form75->Rb_Sehrfein}) {
    testing_support::ClickOption(fineness);
    for (const auto& c : cases) {
      SCOPED_TRACE(QString("%1 = %2, %3").arg(c.left, c.right, fineness->text()).toStdString());
      Type(c.left, c.right);
      ClickThroughWindow(Form75->Btn_Berechnen);
      EXPECT_EQ(Results(), c.rows);
      if (c.rows.first() == identity) {
        EXPECT_TRUE(EquationRootsX.isEmpty());
      }
    }
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// √(x²+1) − x = 1/(√(x²+1) + x) falls by 2e-12 a unit near 500000 while its rounding is some 1e-14
// (mpmath: the solution of √(x²+1) − x = 0.000001 is 499999.9999995): at every fineness the one solution
// is listed, marked as not certain, within the hundredth its rounding blurs it to; no solution is lost.
TEST_F(EquationsWindowTest, ASolutionBlurredByTheRoundingOfTheSidesIsListedAndMarked) {
  Open();
  Range("499999", "500001");
  for (QRadioButton* fineness : {Form75->Rb_Grob, Form75->Rb_Mittel, Form75->Rb_Fein, Form75->Rb_Sehrfein}) {
    SCOPED_TRACE(fineness->text().toStdString());
    testing_support::ClickOption(fineness);
    Type("SQRT(X^2+1)-X", "0.000001");
    ClickThroughWindow(Form75->Btn_Berechnen);
    const QStringList rows = Results();
    ASSERT_EQ(rows.size(), 1) << rows.join('|').toStdString();
    EXPECT_TRUE(rows[0].startsWith("x1 = ")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QString::fromLatin1(kUnsettledNote))) << rows[0].toStdString();
    EXPECT_NEAR(rows[0].mid(5).section(' ', 0, 0).toDouble(), 499999.9999995, 0.01) << rows[0].toStdString();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(EquationsWindowTest, AKeyOrTheCloseButtonDuringAVeryFineScanAbortsIt) {
  const struct {
    const char* name;
    std::function<void()> stop;
  } cases[] = {{"key",
                [] {
                  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                  QApplication::sendEvent(Form75->Lb_Schnittpunkte, &key);
                }},
               {"Close button", [] { Form75->Btn_Fertig->click(); }},
               {"Close item", [] { Form75->Item("Beenden1")->trigger(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Type("SIN(X)", "0.5");
    Range("-100", "100");
    Form75->Rb_Sehrfein->setChecked(true);
    bool ranDuring = false;
    QMetaObject::invokeMethod(
        Form75.data(),
        [&] {
          ranDuring = Form75->Calculating();
          c.stop();
        },
        Qt::QueuedConnection);
    ClickThroughWindow(Form75->Btn_Berechnen);
    EXPECT_TRUE(ranDuring);
    testing_support::DeletePendingWindows();
    if (std::string(c.name) == "Close item") {
      EXPECT_TRUE(Form75.isNull());  // closed once the scan had stopped
      continue;
    }
    ASSERT_TRUE(Form75);
    EXPECT_EQ(Results(), QStringList({"Calculation aborted"}));
    EXPECT_FALSE(Form75->Calculating());
    delete Form75.data();
  }
}

TEST_F(EquationsWindowTest, ManySolutionsAreEachListedOnceInOrder) {
  // SIN(100·X) = 0 on -10 … 10, Very fine: the 637 solutions k·π/100, |k| <= 318.
  Open();
  Type("SIN(100*X)", "0");
  Range("-10", "10");
  testing_support::ClickOption(Form75->Rb_Sehrfein);
  ClickThroughWindow(Form75->Btn_Berechnen);
  const QStringList rows = Results();
  ASSERT_EQ(rows.size(), 637);
  for (int k = -318; k <= 318; ++k) {
    const int i = k + 318;
    EXPECT_EQ(rows[i], QStringLiteral("x%1 = %2").arg(i + 1).arg(ScanRootText(k * std::numbers::pi_v<long double> / 100)));
  }
  EXPECT_EQ(rows[0], "x1 = -9.99026");
  EXPECT_EQ(rows[318], "x319 = 0");
}

// ---- Graph -----------------------------------------------------------------------------------------------

TEST_F(EquationsWindowTest, EditingASideAfterCalculateUnchecksMarkResults) {
  Open();
  Type("X^2-3", "1");
  ClickThroughWindow(Form75->Btn_Berechnen);
  QStringList terms, slotList;
  EXPECT_EQ(PressGraph([&] {
              terms = FunctionTerms;
              slotList = SlotNumbers;
            }),
            1);
  EXPECT_EQ(terms, QStringList({"X^2-3", "1"}));
  EXPECT_EQ(slotList, QStringList({"1", "2"}));
  EXPECT_TRUE(Form75->Chb_SP->isChecked());
  EXPECT_TRUE(FunctionTerms.isEmpty());
  QTest::keyClicks(Form75->Ed_Gl_Rechts, "+1");
  EXPECT_EQ(PressGraph(), 1);
  EXPECT_FALSE(Form75->Chb_SP->isChecked());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(EquationsWindowTest, TheGraphMarksAndNumbersTheSolutionsAndTheLegendNamesTheSides) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[kEquationsSection].RasterZeig = false;
  SectionStyles[kEquationsSection].KoordZeig = false;
  SectionStyles[kEquationsSection].Colours[1] = clGreen;
  SectionStyles[kEquationsSection].Colours[2] = clBlue;
  SectionStyles[kEquationsSection].Colours[3] = clPurple;
  Open();
  Type("X^2-3", "1");
  ClickThroughWindow(Form75->Btn_Berechnen);
  ClickThroughWindow(Form75->Chb_Pkt);
  ASSERT_TRUE(Form75->Chb_SP->isChecked());
  Form75->Chb_Beide->setChecked(true);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  const auto shows = [&](int row, const QString& text, TColor colour) {
    return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, LegendTextY(row) - 2, 1, 5),
                                                    text, font, colour, GraphBackColor);
  };
  EXPECT_EQ(PressGraph([&] {
              for (double x : {-2.0, 2.0}) {
                const QPoint p = CurvePixel(x, 1);
                EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 3, p.y() - 3, 7, 7), clRed), 6)
                    << x;
                EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 2, p.y() + 3, 16, 14), clRed), 4)
                    << x;  // "S 1", "S 2"
              }
              ShowGraphText = 0;
              Form2->Button("Btn_Text")->click();
              EXPECT_TRUE(shows(0, "Analysis range: -10 <= x <= 10", clBlack));
              EXPECT_TRUE(shows(1, "f(x) = X^2-3-(1)", clGreen));
              EXPECT_TRUE(shows(2, "f(x) = X^2-3", clBlue));
              EXPECT_TRUE(shows(3, "f(x) = 1", clPurple));
            }),
            1);
}

TEST_F(EquationsWindowTest, ASolutionBeyond10000IsNotMarkedAndTheNextKeepsItsNumber) {
  InstallContentPainter();
  SectionStyles[kEquationsSection].RasterZeig = false;
  SectionStyles[kEquationsSection].KoordZeig = false;
  Open();
  Form75->Ed_Gl_Links->setText("5");
  Form75->Ed_Gl_Rechts->setText("0");
  Form75->Chb_Re->setChecked(false);
  Form75->Chb_Pkt->setChecked(true);
  Form75->Chb_SP->setChecked(true);
  EquationRootsX = {"  20000", "  1"};
  EquationRootsY = {"  0", "  0"};
  EXPECT_EQ(PressGraph([&] {
              QFont bold = GraphCanvas().Font;
              bold.setBold(true);
              const QPoint p = CurvePixel(1, 0);
              const QRect labels(p.x() - 5, p.y() + 1, 8, 8);
              EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, labels, "S 2", bold, clRed, GraphBackColor));
              EXPECT_FALSE(testing_support::ShowsText(PaintBoxSurface, labels, "S 1", bold, clRed, GraphBackColor));
            }),
            1);
}

// ---- Formulas, print, help -------------------------------------------------------------------------------

TEST_F(EquationsWindowTest, SaveFormulaStoresTheSidesOnceAndReportsAFailedWrite) {
  QFile::remove(Home("Formulas/fornorm.fxx"));
  Open();
  Type("X^2-3", "COS(X)");
  Form75->Item("Normalform1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({142}));  // no side has the focus
  messages_.Clear();
  Form75->Ed_Gl_Links->setFocus();
  Form75->Item("Normalform1")->trigger();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(LoadFormulaListFile(SavedFormulaFile()), QStringList({"X^2-3", "COS(X)"}));
  Form75->Item("P_Polarform1")->trigger();
  Form75->Item("Normalform1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75, 75}));
  EXPECT_TRUE(Bytes("Formulas/fornorm.fxx").contains("W^2-3"));
  messages_.Clear();
  QFile::remove(Home("Formulas/fornorm.fxx"));
  ASSERT_TRUE(QDir().mkpath(Home("Formulas/fornorm.fxx")));
  Form75->Item("Normalform1")->trigger();
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("could not be written"));
  EXPECT_EQ(Form75->Ed_Gl_Links->text(), "X^2-3");
  EXPECT_EQ(Form75->Ed_Gl_Rechts->text(), "COS(X)");
}

TEST_F(EquationsWindowTest, PrintPreviewPutsALongEquationOnTwoLines) {
  const QString left48 = QString("X+") + QString("1+").repeated(22) + "11";
  const QString left49 = left48 + "1";
  ASSERT_EQ(left48.size() + 1, 49);  // with the right side "1"
  const struct {
    QString left, right;
    QStringList head;
  } cases[] = {
      {"X^2-3", "1", {" Equation: X^2-3 = 1", " ", " Analysis range: -10 <= x <= 10", " ", " Results:"}},
      {left48, "1", {" Equation: " + left48 + " = 1", " "}},
      {left49, "1", {" Equation: " + left49 + " = ", " 1", " "}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left.toStdString());
    Form75->Ed_Gl_Links->setText(c.left);
    Form75->Ed_Gl_Rechts->setText(c.right);
    ClickThroughWindow(Form75->Btn_Berechnen);
    ASSERT_FALSE(Results().isEmpty());
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form75->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
    ASSERT_EQ(documents.size(), 1u);
    const ReportPage& page = documents[0].pages[0];
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text, "Results of equations");
    QStringList rows;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") rows << t.text;
    ASSERT_GE(rows.size(), c.head.size());
    EXPECT_EQ(rows.mid(0, c.head.size()), c.head);
    EXPECT_EQ(rows.last(), QString(" X%1: ").arg(Results().size()) + Results().last());
  }
  Form75->Ed_Gl_Rechts->setText("");
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form75->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  int rows = 0;
  for (const PlacedText& t : documents[0].pages[0].texts) rows += t.itemName == "QRLabel2";
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(documents[0].pages[0].Find("QRLabel1")->text, "Results of equations");
}

TEST_F(EquationsWindowTest, GetFormulaOffersBothSidesAndPreselectsTheFocusedOne) {
  Put("Formulas/fornorm.fxx", "SIN(X)\r\nCOS(K)\r\nP*X\r\n");
  Open();
  EXPECT_FALSE(Form75->Item("Formelholen1")->isEnabled());
  EXPECT_FALSE(Form75->Item("AlleFormeln1")->isEnabled());
  RegisterFormulaPicker();
  Form75->RefreshLaterItems();
  ASSERT_TRUE(Form75->Item("Formelholen1")->isEnabled());
  EXPECT_FALSE(Form75->Item("AlleFormeln1")->isEnabled());  // until its window is built
  Type("X", "1");
  Form75->Ed_Gl_Rechts->setFocus();
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form113.data()) return;
      ++shown;
      EXPECT_TRUE(Form113->Gb_Auswahl2->isVisibleTo(Form113));
      EXPECT_EQ(Form113->Rb_Links->text(), "Left side of equation");
      EXPECT_EQ(Form113->Rb_Rechts->text(), "Right side of equation");
      EXPECT_TRUE(Form113->Rb_Rechts->isChecked());
      ASSERT_EQ(Form113->Lb_Formeln->count(), 1);  // no K, no bare P
      PressInModalWindow(Form113->Btn_Uebernehmen);
    });
    Form75->Item("Formelholen1")->trigger();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Form75->Ed_Gl_Links->text(), "X");
  EXPECT_EQ(Form75->Ed_Gl_Rechts->text(), "SIN(X)");
}

TEST_F(EquationsWindowTest, TheLayoutItemsShowTheThirdExampleInTheirPreset) {
  Open();
  const TColor before = SectionStyles[kEquationsSection].Colours[1];
  int shown = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      EXPECT_EQ(SectionStyles[kEquationsSection].Colours[1], clBlue);
      EXPECT_EQ(SectionStyles[kEquationsSection].Colours[2], clFuchsia);
      EXPECT_EQ(FunctionTerms, QStringList({"SIN(-5*COS(X^3)/3)+SINH(-X)/10", "X/3-SIN(X)^3"}));
    });
    Form75->Item("GraphLayout11")->trigger();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Results().size(), 9);
  EXPECT_EQ(SectionStyles[kEquationsSection].Colours[1], before);
}

TEST_F(EquationsWindowTest, HelpAndF1OpenItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form75->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form75->Ed_Gl_Links, Qt::Key_F1); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kEquationsHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Equations");
    delete HelpWindow();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
