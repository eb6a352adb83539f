#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "calculus/derivative_scan.h"
#include "calculus/calculus_commands.h"
#include "calculus/differentiation_window.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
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
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/symbolic_stand_in.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace differentiation_window {
namespace {

using testing_support::ClickOption;
using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::SymbolicStandIn;
using testing_support::WhileGraphShown;

constexpr long double kPi = std::numbers::pi_v<long double>;

void ClickOnRow(QListWidget* list, int row) {
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->window()->windowHandle(), Qt::LeftButton, {},
                    list->viewport()->mapTo(list->window(), rect.center()));
}

QString Zero(long double x) { return "   ( " + FormatFixed5(x) + " / 0 )"; }

class DifferentiationWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterCalculusWindows();
    CloseAfterTest(Form111);
  }
  void TearDown() override {
    RegisterPlottingWindow("TForm184", {});
    RegisterGraphTopicForm("TForm184", FormLookup());
    if (symbolic_) delete symbolic_.data();
    GraphTopicWindowTest::TearDown();
    RegisterGraphTopicForm("TForm111", FormLookup());
    RegisterGraphTopicForm("TForm22", FormLookup());
    for (int mode : {52, 57, 60}) UnregisterPrintMode(mode);
  }

  static TForm111* Open() {
    CreateFormOnce(Form111);
    Form111->resize(1000, 760);
    Form111->show();
    QCoreApplication::processEvents();
    return Form111.data();
  }
  static void Type(const QString& formula, const QString& from, const QString& to) {
    Form111->Ed_Formel->clear();
    QTest::keyClicks(Form111->Ed_Formel, formula);
    QApplication::setActiveWindow(Form111);  // as the user's click on it does
    testing_support::TypeIntoField(Form111->Ed_Von, from, Form111->Ed_Bis);
    testing_support::TypeIntoField(Form111->Ed_Bis, to, Form111->Ed_Formel);
  }
  static QStringList Labels() {
    QStringList texts;
    for (QLabel* l : {Form111->Lbl_Art, Form111->Lbl_Koord, Form111->Lbl_Steig, Form111->Lbl_Tang, Form111->Lbl_MP,
                      Form111->Lbl_Kruemm, Form111->Lbl_Kruemm_art})
      texts << l->text();
    return texts;
  }
  // Presses Graph; `during` runs while the graph window is shown. Returns how often it was shown.
  static int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([&] { ClickThroughWindow(Form111->Btn_Graph); }, during);
  }
  SymbolicStandIn* RegisterSymbolicStandIn() {
    RegisterPlottingWindow("TForm184", [this]() -> QWidget* {
      if (!symbolic_) symbolic_ = new SymbolicStandIn;
      return symbolic_.data();
    });
    RegisterGraphTopicForm("TForm184", [this]() -> QWidget* { return symbolic_.data(); });
    Form111->RefreshLaterItems();
    return nullptr;
  }

  QPointer<SymbolicStandIn> symbolic_;
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Calculate and the point analysis --------------------------------------------------------------------

TEST_F(DifferentiationWindowTest, TheNumericExamplesListTheirPointsAndAnalyseTheChosenOne) {
  const long double s = std::asin(4.0L / 15);
  const struct {
    const char* item;
    QStringList zeros, extrema, inflections, labels;
  } cases[] = {
      {"Beispiel1numerisch1",
       {Zero(-kPi / 2 - 1), Zero(kPi / 2 - 1), Zero(3 * kPi / 2 - 1)},
       {"   Max  ( -1 / 1 )", "   Min  ( 2.14159 / -1 )"},
       {"   ( -2.57080 / 0 )", "   ( 0.57080 / 0 )", "   ( 3.71239 / 0 )"},
       {"Zero", "( 0.57080 / 0 )", "-1", "Y = -1*X+0.57080", " ", "0", ""}},
      {"Beispiel2numerisch1",
       {"   ( 0 / 0 )", "   ( 5 / 0 )"},
       {"   Max  ( 2.50000 / 1.25000 )"},
       {"No inflection points were found "},
       {"Maximum", "Max  ( 2.50000 / 1.25000 )", "0", "Y = 1.25000", "M ( 2.50000 / -1.25000 )", "-0.40000",
        "concave"}},
      {"Beispiel3numerisch1",
       {Zero(-2 * kPi + 2 * s), Zero(-2 * s), Zero(2 * kPi + 2 * s)},
       {"   Min  ( -3.14159 / -2.20000 )", "   Max  ( 3.14159 / 3.80000 )"},
       {"   ( -6.28319 / 0.80000 )", "   ( 0 / 0.80000 )", "   ( 6.28319 / 0.80000 )"},
       {"Minimum", "Min  ( -3.14159 / -2.20000 )", "0", "Y = -2.20000", "M ( -3.14159 / -0.86667 )", "0.75000",
        "convex"}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Form111->Item(c.item)->trigger();
    EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), c.extrema);
    EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte), c.inflections);
    EXPECT_EQ(Form111->Lbl_Eigenschaft->text(), "Asymmetrical");
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_TRUE(Form111->Rb_Grob->isChecked());
    // Lines that fit their list give it no horizontal scroll bar.
    for (QListWidget* list : {Form111->Lb_Nullstellen, Form111->Lb_Hochpunkte, Form111->Lb_Wendepunkte}) {
      EXPECT_EQ(testing_support::ListLinesCut(list), QStringList());
      EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << list->objectName().toStdString();
    }
  }
  EXPECT_EQ(Zero(-2 * kPi + 2 * s), "   ( -5.74332 / 0 )");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(DifferentiationWindowTest, TypedFormulasShowTheirPolesAndWhetherTheyAreEvenOrOdd) {
  const struct {
    const char* f;
    const char* from;
    const char* to;
    QStringList zeros;
    const char* symmetry;
  } cases[] = {
      {"1/X", "-1", "1", {" Pole: 0"}, "Odd"},
      {"X^2+1", "-5", "5", {"No zeros were found "}, "Even"},
      {"SIN(X)", "-5", "5", {Zero(-kPi), "   ( 0 / 0 )", Zero(kPi)}, "Odd"},
      {"X^3+1", "-5", "5", {"   ( -1 / 0 )"}, "Asymmetrical"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Type(c.f, c.from, c.to);
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(Form111->Lbl_Eigenschaft->text(), c.symmetry);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(DifferentiationWindowTest, ClickingAListedPointAnalysesItAndAPoleShowsItsPlaceToFourDecimals) {
  Open();
  Type("1/(3*X-1)+X", "-3", "3");
  ClickThroughWindow(Form111->Btn_Berechnen);
  const QStringList zeros = ListTexts(Form111->Lb_Nullstellen);
  const int pole = int(zeros.indexOf(" Pole: 0.33333"));
  ASSERT_GE(pole, 0) << zeros.join('|').toStdString();
  ClickOnRow(Form111->Lb_Nullstellen, pole);
  EXPECT_EQ(Labels(), QStringList({"Pole", "0.3333", "", "", "", "", ""}));
  // The pole at 8/3 is at 2.6667 to four decimals (it was cut to 2.6666).
  Type("1/(3*X-8)", "-3", "3");
  ClickThroughWindow(Form111->Btn_Berechnen);
  const QStringList poles = ListTexts(Form111->Lb_Nullstellen);
  const int eight = int(poles.indexOf(" Pole: 2.66667"));
  ASSERT_GE(eight, 0) << poles.join('|').toStdString();
  ClickOnRow(Form111->Lb_Nullstellen, eight);
  EXPECT_EQ(Form111->Lbl_Koord->text(), "2.6667");

  Form111->Item("Beispiel2numerisch1")->trigger();
  ClickOnRow(Form111->Lb_Hochpunkte, 0);
  EXPECT_EQ(Form111->Lbl_Art->text(), "Extremum - Maximum");
  EXPECT_EQ(Form111->Lbl_Steig->text(), "0");
  ClickOnRow(Form111->Lb_Nullstellen, 1);
  EXPECT_EQ(Form111->Lb_Hochpunkte->currentRow(), -1);
  EXPECT_EQ(Labels().mid(0, 4), QStringList({"Zero", "( 5 / 0 )", "-1", "Y = -1*X+5"}));
  ClickOnRow(Form111->Lb_Wendepunkte, 0);  // "No inflection points were found "
  EXPECT_EQ(Labels(), QStringList({"", "", "", "", "", "", ""}));
}

TEST_F(DifferentiationWindowTest, ACuspHasNoSlopeWhereTheCentredQuotientsCancel) {
  // SQRT(ABS(X)) has its zero at a cusp: the one-sided slopes are -inf and +inf (sympy), not 0.
  Open();
  Type("SQRT(ABS(X))", "-4.95", "5");
  ClickThroughWindow(Form111->Btn_Berechnen);
  const QStringList zeros = ListTexts(Form111->Lb_Nullstellen);
  const int zero = int(zeros.indexOf("   ( 0 / 0 )"));
  ASSERT_GE(zero, 0) << zeros.join('|').toStdString();
  ClickOnRow(Form111->Lb_Nullstellen, zero);
  EXPECT_EQ(Form111->Lbl_Steig->text(), "not defined");
  EXPECT_EQ(Form111->Lbl_Tang->text(), "");
}

TEST_F(DifferentiationWindowTest, ACuspThatTouchesZeroIsAZeroAndOneThatStaysAboveItIsNone) {
  // f touches 0 with an infinite slope, so that its value at any point the search can reach is far from
  // 0 (√1e-11 = 3E-6); the same cusps lifted by 1E-4 … 1E-7 have no zero (their least values).
  Open();
  const struct {
    const char* f;
    const char* zeros;
  } cases[] = {
      {"SQRT(ABS(X))", "   ( 0 / 0 )"},
      {"SQRT(ABS(X-0.3))", "   ( 0.30000 / 0 )"},
      {"ABS(X-E)^0.25", "   ( 2.71828 / 0 )"},
      {"ABS(X)^0.1", "   ( 0 / 0 )"},
      {"(X^2)^(1/3)", "   ( 0 / 0 )"},
      {"SQRT(ABS(X))+0.0001", "No zeros were found "},
      {"SQRT(ABS(X-0.3))+0.000001", "No zeros were found "},
      {"SQRT(ABS(X-0.3))+0.0000001", "No zeros were found "},
      {"ABS(X)^0.2+0.00001", "No zeros were found "},
      {"SQRT(X^2+0.0000000001)", "No zeros were found "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Type(c.f, "-4.95", "5");
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen).join('|'), c.zeros);
  }
}

TEST_F(DifferentiationWindowTest, ASteepZeroIsAZeroAndADoubleZeroIsListed) {
  Open();
  Type("E^X-20000", "0", "12");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({"   ( 9.90349 / 0 )"}));  // ln 20000 = 9.9034875…
  ClickOnRow(Form111->Lb_Nullstellen, 0);
  EXPECT_EQ(Form111->Lbl_Art->text(), "Zero");
  EXPECT_EQ(Form111->Lbl_Steig->text(), "20000");

  Type("(X-1)^2", "-4.95", "5");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({"   ( 1 / 0 )"}));
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({"   Min  ( 1 / 0 )"}));

  // The maximum of SIN near x = 1000 (318.5·π): curvature -1, centre on the axis.
  Type("SIN(X)", "999", "1001");
  ClickThroughWindow(Form111->Btn_Berechnen);
  ClickOnRow(Form111->Lb_Hochpunkte, 0);
  EXPECT_EQ(Labels(), QStringList({"Extremum - Maximum", "Max  ( 1000.59726 / 1 )", "0", "Y = 1", "M ( 1000.59726 / 0 )",
                                   "-1", "concave"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// A curvature that is not 0 keeps its significant digits, with its kind and centre; the references from
// mpmath: X^2-400 at 20: k = 3.1220726E-5, M (-32000 / 800.5); E^X-20000 at ln 20000 = 9.9034875525:
// k = 2.4999999906E-9, M (-399999991.0965124 / 20000.00005; f's cancellation leaves the quotients ten and
// five certain digits), tangent 20000·X − 198069.75105; the maximum of
// 0.000001·SIN(X) at π/2: k = -1E-6, M (1.5707963 / -999999.999999, to the ten digits the quotients leave
// certain); a straight line has none.
TEST_F(DifferentiationWindowTest, ASmallCurvatureKeepsItsDigitsCentreAndKind) {
  Open();
  const struct {
    const char *f, *from, *to;
    int list;  // 0 zeros, 1 extrema
    QStringList labels;
  } cases[] = {
      {"X^2-400", "10", "30", 0, {"Zero", "( 20 / 0 )", "40", "Y = 40*X-800", "M ( -32000 / 800.50000 )", "0.0000312207", "convex"}},
      {"E^X-20000", "9", "11", 0,
       {"Zero", "( 9.90349 / 0 )", "20000", "Y = 20000*X-198069.75105", "M ( -399999991.1 / 20000.00005 )", "2.5E-9",
        "convex"}},
      {"0.000001*SIN(X)", "1", "2", 1,
       {"Extremum - Maximum", "Max  ( 1.57080 / 1E-6 )", "0", "Y = 1E-6", "M ( 1.57080 / -1000000 )", "-1E-6",
        "concave"}},
      {"2*X-1", "-1", "1", 0, {"Zero", "( 0.50000 / 0 )", "2", "Y = 2*X-1", " ", "0", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Type(c.f, c.from, c.to);
    ClickThroughWindow(Form111->Btn_Berechnen);
    ClickOnRow(c.list == 0 ? Form111->Lb_Nullstellen : Form111->Lb_Hochpunkte, 0);
    EXPECT_EQ(Labels(), c.labels);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(DifferentiationWindowTest, NoExtremumOrInflectionPointIsListedWhereTheQuotientsSpanAPoleOrFIsUndefined) {
  // TAN has no extrema; its inflection points are kπ and its poles π/2 + kπ (mpmath): on 10000 … 10010
  // 10002.831009029902, 10005.972601683492, 10009.114194337082 and 10001.260212703106,
  // 10004.401805356696, 10007.543398010286.
  Open();
  testing_support::ClickOption(Form111->Rb_Sehrfein);
  Type("TAN(X)", "10000", "10010");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen),
            QStringList({" Pole: 10001.26021", "   ( 10002.83101 / 0 )", " Pole: 10004.40181",
                         "   ( 10005.97260 / 0 )", " Pole: 10007.54340", "   ( 10009.11419 / 0 )"}));
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({kNoExtremaText}));
  EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte),
            QStringList({"   ( 10002.83101 / 0 )", "   ( 10005.97260 / 0 )", "   ( 10009.11419 / 0 )"}));
  Type("TAN(X)", "-1000", "1000");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({kNoExtremaText}));
  // SIN(1/X) is bounded and undefined at 0: no pole there, and no point at 0; its zeros are 1/(kπ),
  // 1/π = 0.3183098861837907.
  for (QRadioButton* fineness : {Form111->Rb_Grob, Form111->Rb_Mittel, Form111->Rb_Sehrfein}) {
    SCOPED_TRACE(fineness->text().toStdString());
    testing_support::ClickOption(fineness);
    Type("SIN(1/X)", "-5", "5");
    ClickThroughWindow(Form111->Btn_Berechnen);
    const QStringList zeros = ListTexts(Form111->Lb_Nullstellen);
    EXPECT_FALSE(zeros.contains(" Pole: 0"));
    EXPECT_TRUE(zeros.contains("   ( -0.31831 / 0 )"));
    EXPECT_TRUE(zeros.contains("   ( 0.31831 / 0 )"));
    EXPECT_FALSE(ListTexts(Form111->Lb_Wendepunkte).contains("   ( 0 / 0 )"));
  }
  // Two zeros that FormatFixed5 would both show as 0: ±0.0001.
  Type("X^2-0.00000001", "-10", "10");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({"   ( -0.00010 / 0 )", "   ( 0.00010 / 0 )"}));
}

TEST_F(DifferentiationWindowTest, APoleIsListedOnceAndAnInflectionPointOfHighOrderIsFound) {
  // TAN on 5000 … 5010 (mpmath): poles 5002.98630084, 5006.12789350, 5009.26948615, zeros and inflection
  // points 5001.41550451, 5004.55709717, 5007.69868982. (x-2)^9 (sympy): zero and inflection point 2, no
  // extremum; Medium, where f'' a step away is 72·0.05^7.
  Open();
  testing_support::ClickOption(Form111->Rb_Mittel);
  Type("TAN(X)", "5000", "5010");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen),
            QStringList({"   ( 5001.41550 / 0 )", " Pole: 5002.98630", "   ( 5004.55710 / 0 )", " Pole: 5006.12789",
                         "   ( 5007.69869 / 0 )", " Pole: 5009.26949"}));
  EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte),
            QStringList({"   ( 5001.41550 / 0 )", "   ( 5004.55710 / 0 )", "   ( 5007.69869 / 0 )"}));
  Type("(X-2)^9", "-10", "10");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({"   ( 2 / 0 )"}));
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({kNoExtremaText}));
  // f'' stays within its rounding about 2: the place found is shown with its digits, and marked.
  const auto markedNearTwo = [this] {
    const QStringList rows = ListTexts(Form111->Lb_Wendepunkte);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].endsWith(QString::fromLatin1(kUncertainZeroNote))) << rows[0].toStdString();
    EXPECT_NEAR(rows[0].section(u'(', 1).section(u'/', 0, 0).trimmed().toDouble(), 2.0, 1e-4) << rows[0].toStdString();
  };
  markedNearTwo();
  // Finer, f'' stays within its rounding over more steps: the middle of that stretch, not its edge.
  testing_support::ClickOption(Form111->Rb_Sehrfein);
  Type("(X-2)^7", "-10", "10");
  ClickThroughWindow(Form111->Btn_Berechnen);
  markedNearTwo();
}

// An extremum where f' lies within its rounding further than the digits shown is listed once, at the
// middle of that stretch, and marked, as an inflection point there is (sympy: the minima of (x-2)^8 + 1
// and of the expanded (x-2)^8 lie at 2, with f = 1 and 0); one far from it is not marked (2 - 8^(-1/7) =
// 1.2570028554, f = 1.3498774985, mpmath).
TEST_F(DifferentiationWindowTest, AnExtremumInsideTheRoundingOfFPrimeIsMarkedNotCertain) {
  Open();
  const QString uncertain = QString::fromLatin1(kUncertainZeroNote);
  for (QRadioButton* fineness : {Form111->Rb_Mittel, Form111->Rb_Sehrfein}) {
    SCOPED_TRACE(fineness->text().toStdString());
    testing_support::ClickOption(fineness);
    Type("(X-2)^8+1", "-10", "10");
    ClickThroughWindow(Form111->Btn_Berechnen);
    // The place found inside the stretch is shown with its digits, near 2, and marked.
    const QStringList near2 = ListTexts(Form111->Lb_Hochpunkte);
    ASSERT_EQ(near2.size(), 1);
    EXPECT_TRUE(near2[0].startsWith("   Min  ( ") && near2[0].endsWith(" / 1 )" + uncertain)) << near2[0].toStdString();
    EXPECT_NEAR(near2[0].section(' ', 6, 6).toDouble(), 2, 1e-4) << near2[0].toStdString();
    Type("(X-2)^8+X", "-10", "10");
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({"   Min  ( 1.25700 / 1.34988 )"}));
    Type("X^8-16*X^7+112*X^6-448*X^5+1120*X^4-1792*X^3+1792*X^2-1024*X+256", "-10", "10");
    ClickThroughWindow(Form111->Btn_Berechnen);
    const QStringList extrema = ListTexts(Form111->Lb_Hochpunkte);
    ASSERT_EQ(extrema.size(), 1);
    EXPECT_TRUE(extrema[0].startsWith("   Min  ( ") && extrema[0].endsWith(" / 0 )" + uncertain)) << extrema[0].toStdString();
    EXPECT_NEAR(extrema[0].section(' ', 6, 6).toDouble(), 2, 0.001) << extrema[0].toStdString();
    EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte), QStringList({kNoInflectionsText}));
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The value at an inflection point is f at its place, which the scan's short quotient shifts
// ((X-2)^13*(X+3) at -16/7 by 6.5e-9, where f' is 1.9e8): the place is polished, f there right to the
// digits (mpmath: -117536770.99946); e^x·sin x at π/2 + kπ (mpmath). Where the rounding of f hides
// its sign change (SQRT(X^2+1)-X-0.000001, f'' = 8e-18 beside noise) no inflection point is listed,
// and the zero that the rounding blurs is marked.
TEST_F(DifferentiationWindowTest, InflectionPointsShowTheValueAtTheirPlaceOrNothingInTheNoise) {
  Open();
  const QString uncertain = QString::fromLatin1(kUncertainZeroNote);
  for (QRadioButton* fineness : {Form111->Rb_Mittel, Form111->Rb_Sehrfein}) {
    SCOPED_TRACE(fineness->text().toStdString());
    testing_support::ClickOption(fineness);
    Type("(X-2)^13*(X+3)", "-10", "10");
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte).value(0), "   ( -2.28571 / -117536770.99946 )");
    Type("E^X*SIN(X)", "-10", "10");
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte),
              QStringList({"   ( -7.85398 / -0.00039 )", "   ( -4.71239 / 0.00898 )", "   ( -1.57080 / -0.20788 )",
                           "   ( 1.57080 / 4.81048 )", "   ( 4.71239 / -111.31778 )", "   ( 7.85398 / 2575.97050 )"}));
    Type("SQRT(X^2+1)-X-0.000001", "499999", "500001");
    ClickThroughWindow(Form111->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte), QStringList({kNoInflectionsText}));
    const QStringList zeros = ListTexts(Form111->Lb_Nullstellen);
    ASSERT_EQ(zeros.size(), 1);
    EXPECT_TRUE(zeros[0].startsWith("   ( 499999.99")) << zeros[0].toStdString();
    EXPECT_TRUE(zeros[0].endsWith(uncertain)) << zeros[0].toStdString();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(DifferentiationWindowTest, TheAnalysisLabelsStayInPlaceWhateverIsFilled) {
  Open();
  const auto places = [] {
    std::vector<std::pair<int, int>> at;
    for (QLabel* label : Form111->findChildren<QLabel*>())
      if (label->text().endsWith(u':') && label->parentWidget()->objectName() == QLatin1String("Bevel1")) {
        const QPoint p = label->mapTo(Form111.data(), QPoint());
        at.emplace_back(p.x(), p.y());
      }
    return at;
  };
  const std::vector<std::pair<int, int>> empty = places();
  ASSERT_EQ(empty.size(), 8);
  Type("X^2", "-5", "5");
  ClickThroughWindow(Form111->Btn_Berechnen);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form111->Lbl_Eigenschaft->text(), "Even");
  EXPECT_EQ(places(), empty);
  Form111->Item("Beispiel2numerisch1")->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(Form111->Lbl_Tang->text(), "Y = 1.25000");
  EXPECT_EQ(places(), empty);
}

TEST_F(DifferentiationWindowTest, ACommaLocaleShowsTheExampleWithCommas) {
  DecimalComma = true;
  Open();
  Form111->Item("Beispiel2numerisch1")->trigger();
  EXPECT_EQ(Form111->Ed_Formel->text(), "X-0,2*X^2");
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), QStringList({"   Max  ( 2,50000 / 1,25000 )"}));
  EXPECT_EQ(Form111->Lbl_Kruemm->text(), "-0,40000");
  EXPECT_EQ(Form111->Lbl_MP->text(), "M ( 2,50000 / -1,25000 )");
}

TEST_F(DifferentiationWindowTest, AKeyDuringTheDerivativeScanAbortsAllThreeLists) {
  Open();
  Type("SIN(X)*COS(X/3)", "-100", "100");
  Form111->Rb_Sehrfein->setChecked(true);
  bool sent = false;
  std::function<void()> keyInDerivativeScan = [&] {
    if (!Form111->Calculating()) return;
    if (Form111->ScanRunning() < 1) {
      QMetaObject::invokeMethod(Form111.data(), keyInDerivativeScan, Qt::QueuedConnection);
      return;
    }
    EXPECT_EQ(Form111->ScanRunning(), 1);
    sent = true;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(Form111->Lb_Nullstellen, &key);
  };
  QMetaObject::invokeMethod(Form111.data(), keyInDerivativeScan, Qt::QueuedConnection);
  ClickThroughWindow(Form111->Btn_Berechnen);
  ASSERT_TRUE(sent);
  const QStringList aborted = {"Calculation aborted"};
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), aborted);
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), aborted);
  EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte), aborted);
  EXPECT_FALSE(Form111->Calculating());
  EXPECT_EQ(Form111->ScanRunning(), -1);
  EXPECT_FALSE(Form111->Chb_1->isChecked());
  ClickOnRow(Form111->Lb_Hochpunkte, 0);  // an aborted list analyses nothing
  EXPECT_EQ(Labels(), QStringList({"", "", "", "", "", "", ""}));
}

TEST_F(DifferentiationWindowTest, ARunningScanShowsWhereItIsAndTheAbortButtonStopsIt) {
  Open();
  Type("SIN(X)*COS(X/3)", "-100", "100");
  Form111->Rb_Sehrfein->setChecked(true);
  EXPECT_FALSE(Form111->Btn_Abbruch->isVisible());
  const int pollMs = TForm111::ProgressPollMs;
  TForm111::ProgressPollMs = 0;
  QStringList during;
  bool abortShown = false;
  std::function<void()> clickAbortInSecondScan = [&] {
    if (!Form111->Calculating()) return;
    if (Form111->ScanRunning() < 1) {
      QMetaObject::invokeMethod(Form111.data(), clickAbortInSecondScan, Qt::QueuedConnection);
      return;
    }
    during = ListTexts(Form111->Lb_Nullstellen) + ListTexts(Form111->Lb_Hochpunkte);
    abortShown = Form111->Btn_Abbruch->isVisible();
    ClickThroughWindow(Form111->Btn_Abbruch);
  };
  QMetaObject::invokeMethod(Form111.data(), clickAbortInSecondScan, Qt::QueuedConnection);
  ClickThroughWindow(Form111->Btn_Berechnen);
  TForm111::ProgressPollMs = pollMs;
  EXPECT_TRUE(abortShown);
  // The zeros' list waits for the end; the extrema's list shows the x its scan has come to.
  ASSERT_EQ(during.size(), 1);
  EXPECT_TRUE(during[0].startsWith("Calculating at x = ")) << during[0].toStdString();
  EXPECT_TRUE(during[0].endsWith(" ...")) << during[0].toStdString();
  const QStringList aborted = {"Calculation aborted"};
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), aborted);
  EXPECT_EQ(ListTexts(Form111->Lb_Hochpunkte), aborted);
  EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte), aborted);
  EXPECT_FALSE(Form111->Calculating());
  EXPECT_FALSE(Form111->Btn_Abbruch->isVisible());
  // A scan that ends lists its results alone.
  Type("X^2-1", "-2", "2");
  ClickThroughWindow(Form111->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({"   ( -1 / 0 )", "   ( 1 / 0 )"}));
  EXPECT_FALSE(Form111->Btn_Abbruch->isVisible());
}

TEST_F(DifferentiationWindowTest, ARangeFieldThatIsNoNumberShowsTheMessageAndNothingIsComputed) {
  Open();
  Form111->Item("Beispiel1numerisch1")->trigger();
  const QStringList zeros = ListTexts(Form111->Lb_Nullstellen);
  ASSERT_EQ(zeros.size(), 3);
  const QString property = Form111->Lbl_Eigenschaft->text();
  ASSERT_FALSE(property.isEmpty());
  testing_support::TypeIntoField(Form111->Ed_Von, "-", Form111->Btn_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
  testing_support::ExpectRefusedField(Form111->Ed_Von);
  EXPECT_EQ(ListTexts(Form111->Lb_Nullstellen), zeros);
  EXPECT_EQ(Form111->Lbl_Eigenschaft->text(), property);
  EXPECT_EQ(Form111->DiffZerosPolesX.size(), 3);
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  EXPECT_EQ(messages_.Texts().size(), 1);
}

// ---- Graph -----------------------------------------------------------------------------------------------

TEST_F(DifferentiationWindowTest, GraphHandsOverTheCheckedDerivativesWithTheirOperationsAndSlots) {
  Open();
  Type("X-0.2*X^2", "-1", "5");
  ClickThroughWindow(Form111->Btn_Berechnen);
  QStringList terms, operations, slotList;
  QString current;
  const auto record = [&] {
    terms = FunctionTerms;
    operations = CurveOperations;
    slotList = SlotNumbers;
    current = CurrentFunctionTerm;
  };
  EXPECT_EQ(PressGraph(record), 1);
  EXPECT_TRUE(terms.isEmpty());
  EXPECT_EQ(current, "X-0.2*X^2");
  EXPECT_EQ(slotList, QStringList({"0"}));
  EXPECT_TRUE(Form111->Chb_1->isChecked());

  for (QCheckBox* box : {Form111->Chb_2, Form111->Chb_3, Form111->Chb_4, Form111->Chb_Pole}) ClickOption(box);
  QTest::keyClicks(Form111->Ed_Formel, "+1");
  EXPECT_EQ(PressGraph(record), 1);
  EXPECT_EQ(terms, QStringList(4, "X-0.2*X^2+1"));
  EXPECT_EQ(operations, QStringList({"0", "1", "2", "9"}));
  EXPECT_EQ(slotList, QStringList({"0", "1", "2", "3", "4"}));
  EXPECT_FALSE(Form111->Chb_1->isChecked());  // the points belong to the formula before
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(CurveOperations.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(DifferentiationWindowTest, TheGraphDrawsTheDerivativesAndTheLegendNamesThem) {
  InstallContentPainter();
  InstallLegendPainter();
  TSectionStyle& style = SectionStyles[kDifferentiationSection];
  style.RasterZeig = false;
  style.KoordZeig = false;
  style.Colours[1] = clGreen;
  style.Colours[2] = clRed;
  style.Colours[3] = clBlue;
  style.Colours[4] = clPurple;
  Open();
  Type("X-0.2*X^2", "-1", "5");
  ClickThroughWindow(Form111->Btn_Berechnen);
  for (QCheckBox* box : {Form111->Chb_2, Form111->Chb_3, Form111->Chb_4}) box->setChecked(true);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
  const auto shows = [&](int row, const QString& text, TColor colour) {
    return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, LegendTextY(row) - 2, 1, 5),
                                                    text, font, colour, GraphBackColor);
  };
  EXPECT_EQ(PressGraph([&] {
              // f' = 1 - 0.4x, f'' = -0.4, f''' = 0 at x = 2.5 (f = 1.25, f' = 0).
              const auto colourNear = [](double x, double y, TColor colour) {
                const QPoint p = CurvePixel(x, y);
                return testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 2, p.y() - 2, 5, 5), colour);
              };
              EXPECT_GT(colourNear(1, 0.8, clGreen), 0);
              EXPECT_GT(colourNear(-0.5, 1.2, clRed), 0);
              EXPECT_GT(colourNear(1.5, -0.4, clBlue), 0);
              EXPECT_GT(colourNear(3.5, 0, clPurple), 0);
              EXPECT_EQ(colourNear(1.5, -0.4, clRed), 0);
              ShowGraphText = 0;
              Form2->Button("Btn_Text")->click();
              EXPECT_TRUE(shows(0, "Analysis range: -1 <= x <= 5", clBlack));
              EXPECT_TRUE(shows(1, "f(x) = X-0.2*X^2", clGreen));
              EXPECT_TRUE(shows(2, "1st derivative of f(x) = X-0.2*X^2", clRed));
              EXPECT_TRUE(shows(3, "2nd derivative of f(x) = X-0.2*X^2", clBlue));
              EXPECT_TRUE(shows(4, "3rd derivative of f(x) = X-0.2*X^2", clPurple));
            }),
            1);
  EXPECT_EQ(CurveDerivativeOrder, 0);
}

TEST_F(DifferentiationWindowTest, PoleLinesNeedPointsAndPolesAndAMaximumOnAZeroIsLabelledZMax) {
  InstallContentPainter();
  TSectionStyle& style = SectionStyles[kDifferentiationSection];
  style.RasterZeig = false;
  style.KoordZeig = false;
  style.Colours[1] = clGreen;
  style.Colours[5] = clPurple;
  Open();
  Type("1/X", "-2", "2");
  ClickThroughWindow(Form111->Btn_Berechnen);
  ASSERT_EQ(ListTexts(Form111->Lb_Nullstellen), QStringList({" Pole: 0"}));
  ASSERT_EQ(Form111->DifferentiationAnalysis.polesX.size(), 1);
  Form111->Chb_Pole->setChecked(true);
  const auto poleColumn = [] {
    const int x = PaintBox2Origin().x() + int(std::nearbyint(0 / ScaleX + OriginX));
    return testing_support::ColourCount(PaintBoxSurface, QRect(x - 1, PaintBox2Origin().y() + 20, 3, 200), clPurple);
  };
  int withPoints = 0, withoutPoints = 0;
  EXPECT_EQ(PressGraph([&] { withPoints = poleColumn(); }), 1);
  Form111->Chb_1->setChecked(false);
  EXPECT_EQ(PressGraph([&] { withoutPoints = poleColumn(); }), 1);
  EXPECT_GT(withPoints, 40);
  EXPECT_EQ(withoutPoints, 0);

  // A maximum on a zero, away from the curve and the axis marks.
  Type("5-X^2", "-3", "3");
  ClickThroughWindow(Form111->Btn_Berechnen);
  AnalysisPointLists& points = Form111->DifferentiationAnalysis;
  points.Clear();
  points.zerosX = points.maximaX = points.extremaX = {"-15"};
  points.zerosY = points.maximaY = points.extremaY = {"0"};
  Form111->Chb_Pkt->setChecked(true);
  Form111->Chb_1->setChecked(true);
  Form111->Chb_Pole->setChecked(false);
  EXPECT_EQ(PressGraph([&] {
              QFont bold = GraphCanvas().Font;
              bold.setBold(true);
              const QPoint p = CurvePixel(-15, 0);
              const QRect at(p.x() - 4, p.y() + 1, 5, 5);
              EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, at, "Z/Max", bold, clBlue, GraphBackColor));
            }),
            1);
}

// ---- Derivatives, formulas, print, help ------------------------------------------------------------------

TEST_F(DifferentiationWindowTest, DerivativesWaitForTheSymbolicWindowAndHandItTheFormula) {
  RegisterPlottingWindow("TForm184", {});  // as before the symbolic window is built
  Open();
  EXPECT_FALSE(Form111->Btn_Ableitung->isEnabled());
  EXPECT_FALSE(Form111->Item("Beispiel1Ableitung1")->isEnabled());
  EXPECT_FALSE(Form111->Item("AlleFormeln1")->isEnabled());
  RegisterSymbolicStandIn();
  ASSERT_TRUE(Form111->Btn_Ableitung->isEnabled());
  EXPECT_TRUE(Form111->Item("Beispiel2Ableitung1")->isEnabled());
  QStringList shown;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == symbolic_.data()) shown << symbolic_->field->text();
  });
  Type("X^3", "-5", "5");
  ClickThroughWindow(Form111->Btn_Ableitung);
  ASSERT_TRUE(symbolic_);
  EXPECT_EQ(shown, QStringList({"X^3"}));
  EXPECT_TRUE(symbolic_->calculated.isEmpty());
  Form111->Item("Beispiel1Ableitung1")->trigger();
  EXPECT_EQ(shown, QStringList({"X^3", "0.5*X^3-2*X"}));
  EXPECT_EQ(symbolic_->calculated, QStringList({"0.5*X^3-2*X"}));  // the example calculates at once
  EXPECT_EQ(DerivativeExampleRunning, 0);
}

TEST_F(DifferentiationWindowTest, PrintIndividualValueAnalysisShowsThePrefixesWithTheAnalysis) {
  Open();
  const auto print = [] {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form111->Item("Einzelwertanalyse1")->trigger();
    testing_support::DeletePendingWindows();
    QStringList texts;
    if (documents.size() != 1) return texts;
    for (const char* name : {"QRLabel124", "QRLabel129", "QRLabel133", "QRLabel125", "QRLabel127", "QRLabel139",
                             "QRLabel140", "QRLabel130", "QRLabel145", "QRLabel126"}) {
      const PlacedText* t = documents[0].pages[0].Find(name);
      texts << (t ? t->text : QStringLiteral("<off>"));
    }
    for (const char* name : {"QRLabel131", "QRLabel141", "QRLabel134"})
      if (documents[0].pages[0].Find(name)) texts << name;
    return texts;
  };
  EXPECT_EQ(print(), QStringList({"Differentiation - Individual value analysis", "f(x) = ", "Coordinates: ",
                                  "Function property: ", "Curvature: ", "Kind: ", "Slope: ",
                                  "Centre of curvature: ", "Tangent: ", "Type of curvature: "}));
  Form111->Item("Beispiel2numerisch1")->trigger();
  EXPECT_EQ(print(), QStringList({"Differentiation - Individual value analysis", "f(x) = X-0.2*X^2",
                                  "Coordinates: Max  ( 2.50000 / 1.25000 )", "Function property: Asymmetrical",
                                  "Curvature: -0.40000", "Kind: Maximum", "Slope: 0",
                                  "Centre of curvature: M ( 2.50000 / -1.25000 )", "Tangent: Y = 1.25000",
                                  "Type of curvature: concave"}));
  EXPECT_FALSE(Form111->Item("Werte1")->isEnabled());  // until "Print values" has its mode
  RegisterPrintMode({52});
  Form111->RefreshLaterItems();
  EXPECT_TRUE(Form111->Item("Werte1")->isEnabled());
}

TEST_F(DifferentiationWindowTest, TheLayoutItemsShowTheThirdExampleGraphicallyInTheirPreset) {
  Open();
  const TColor before = SectionStyles[kDifferentiationSection].Colours[1];
  QStringList terms, operations;
  bool marked = false;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w != Form2.data()) return;
    terms = FunctionTerms;
    operations = CurveOperations;
    marked = MarkLineX1 == 1 && MarkLineX1Value == -8 && MarkLineX2Value == 8;
  });
  Form111->Item("GraphLayout11")->trigger();
  EXPECT_EQ(terms, QStringList(2, "SIN(X/2)*3+0.8"));
  EXPECT_EQ(operations, QStringList({"0", "1"}));
  EXPECT_TRUE(marked);
  EXPECT_EQ(ListTexts(Form111->Lb_Wendepunkte).size(), 3);
  EXPECT_EQ(SectionStyles[kDifferentiationSection].Colours[1], before);
  EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(DifferentiationWindowTest, HelpAndF1OpenItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form111->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form111->Ed_Formel, Qt::Key_F1); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kDifferentiationHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Differentiation");
    delete HelpWindow();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace differentiation_window
}  // namespace kv
