// The window "Conic sections in axis-parallel position" and the examples and layouts of both conic
// windows, driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/conic_examples.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/conic_curves.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_number.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;
using testing_support::WhileGraphShown;

// Fixture for Form185 and, in several tests, its sister window Form104. Both share
// ConicWindowBase, so the helpers take either. Besides the messages it records the status panel's
// texts, and it undoes the global hooks that the tests set: the sink, the demonstration's point
// source and DemoNumber.
class AxisParallelWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  AxisParallelWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RestoreTablesAfterTest();
    RegisterGeometryCommands({});
    // Installed before a window is opened, because opening already writes to the status panel. The
    // sink that was there before is kept for TearDown.
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ << text; });
    CloseAfterTest(Form185, Form104);
  }
  void TearDown() override {
    // The recording sink captures this fixture, so it has to be replaced before the fixture is
    // destroyed; a later status text would otherwise reach a dead object.
    SetStatusPanelSink(std::move(oldSink_));
    SetConicDemoPointSource({});
    GraphTopicWindowTest::TearDown();
    DemoNumber = 0;
  }

  TForm185* Open() {
    // Has to be set before the window is created: 2 goes with Form185, while 0 and 1 select the
    // two modes of Form104.
    ConicSectionIndex = 2;
    CreateFormOnce(Form185);
    Form185->show();
    QApplication::setActiveWindow(Form185);
    return Form185.data();
  }
  static void Click(QWidget* widget) { ClickThroughWindow(widget); }
  // Chooses a page by a real click where that is possible. A tab scrolled out of the bar, or lying
  // beyond the window's edge, cannot be hit by the mouse, so its page is set directly.
  static void ChoosePage(int sheet) {
    QTabWidget* tabs = Form185->PageControl1;
    const int index = tabs->indexOf(Form185->TabSheets[size_t(sheet)]);
    const QRect tab = tabs->tabBar()->tabRect(index);
    if (tabs->tabBar()->rect().contains(tab) && Form185->rect().contains(tabs->tabBar()->mapTo(Form185, tab.center())))
      ClickThroughWindow(tabs->tabBar(), tab.center());
    else
      tabs->setCurrentIndex(index);
  }
  // Returns the text of a result label, or "<hidden>" when the label does not exist or is not
  // shown. Visibility is asked relative to the window, so the answer also holds while the window
  // itself is not on screen.
  static QString Shown(ConicWindowBase* window, const char* label) {
    QLabel* l = window->ValueLabel(QString::fromLatin1(label));
    return l && l->isVisibleTo(window) ? l->text() : QStringLiteral("<hidden>");
  }
  static QString Shown(const char* label) { return Shown(Form185.data(), label); }
  static bool Visible(QWidget* w) { return w->isVisibleTo(w->window()); }
  // Triggers a menu item of the window as the menu would.
  static void Trigger(ConicWindowBase* window, const char* item) {
    QAction* action = window->Item(QString::fromLatin1(item));
    ASSERT_TRUE(action) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }

  testing_support::MessageRecorder messages_;
  QStringList status_;
  StatusPanelSink oldSink_;
};

// Follows the window from opening to closing: title, a single status text, page and menu captions,
// masks, F1 and Escape. The help folder is global and is therefore put back at the end.
TEST_F(AxisParallelWindowTest, CaptionStatusHelpAndEscape) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  EXPECT_EQ(Form185->windowTitle(), "Conic sections in axis-parallel position ");
  EXPECT_EQ(status_, QStringList({" Conic sections in axis-parallel position"}));
  EXPECT_EQ(ActiveSection, kConicEntry);
  EXPECT_EQ(Form185->PageControl1->tabText(Form185->PageControl1->indexOf(Form185->TabSheets[4])),
            "Ellipse (parameter form)");
  EXPECT_EQ(Form185->GroupBox1->title(), "Analysis position");
  EXPECT_EQ(Form185->GroupBox3->title(), "Results");
  EXPECT_EQ(Form185->Btn_Fertig->text(), "Cl&ose");
  EXPECT_EQ(Form185->Item("Beispiel5")->text(), "Example &5 Parabola numerically");
  EXPECT_EQ(Form185->Item("BeispielParabelinMittelpunktformgraphisch1")->text(), "Example 11 &Parabola graphically");  // "Example &1" holds 1
  // The straight line and the points have no place in this window, so their boxes are hidden,
  // while the other six stay available.
  EXPECT_FALSE(Visible(Form185->Chb_Gerade));
  EXPECT_FALSE(Visible(Form185->Chb_Punkte));
  for (QWidget* w : {Form185->Chb_Tang, Form185->Chb_Norm, Form185->Chb_Ubereich, Form185->Chb_Sub,
                     Form185->Chb_PunktText, Form185->Chb_Werte})
    EXPECT_TRUE(Visible(w)) << w->objectName().toStdString();
  EXPECT_EQ(Form185->Ed_P1X->EditMask(), "#99999.999;1; ");
  EXPECT_EQ(Form185->Ed_C->EditMask(), "#9999.999;1; ");
  QTest::keyClick(Form185->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kAxisParallelConicHelp);
  // The help window is removed first, so that it cannot take part when Escape closes the conic
  // window.
  delete HelpWindow();
  QTest::keyClick(Form185->windowHandle(), Qt::Key_Escape);
  // Carries out deletions that are still pending; only then does the guarded pointer Form185
  // become null.
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form185.isNull());
  SetHelpFolder(oldFolder);
}

// A switch of page sets the conic's numbers and its centre to zero but keeps the analysis
// position. It also changes which fields are visible and how many digits the field of C accepts.
TEST_F(AxisParallelWindowTest, APageSwitchResetsTheConicAndItsCentre) {
  Open();
  TypeInto(Form185->Ed_A, "5");
  TypeInto(Form185->Ed_C, "2");
  TypeInto(Form185->Ed_P1X, "3");
  const QString position = Form185->Ed_P1X->Text();
  ChoosePage(kParabolaExplicitSheet);
  EXPECT_EQ(Form185->Lbl_Darstell->text(), "Parabola");
  for (MaskEdit* field : {Form185->Ed_A, Form185->Ed_C, Form185->Ed_D, Form185->Ed_Zahl})
    EXPECT_EQ(NumberFromText(field->Text()), 0.0) << field->objectName().toStdString();
  // The two texts are compared as numbers without blanks, because padding and mask may differ
  // between pages while the value must not.
  EXPECT_EQ(NumberFromText(StripBlanks(Form185->Ed_P1X->Text())), NumberFromText(StripBlanks(position)));
  EXPECT_EQ(Form185->Ed_C->EditMask(), "#99999.999;1; ");
  EXPECT_FALSE(Visible(Form185->Ed_A));
  EXPECT_TRUE(Visible(Form185->Ed_C));
  // The explicit parabola has no variants to choose from. The parametric page then shows the first
  // two buttons and leaves the third hidden.
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Visible(Form185->Rb_Parab[size_t(n)])) << n;
  ChoosePage(kParabolaParametricSheet);
  EXPECT_TRUE(Visible(Form185->Rb_Parab[1]));
  EXPECT_TRUE(Visible(Form185->Rb_Parab[2]));
  EXPECT_FALSE(Visible(Form185->Rb_Parab[3]));
  EXPECT_EQ(Form185->Ed_C->EditMask(), "#9999.999;1; ");
  Click(Form185->Rb_Parab[2]);
  // Choosing the second variant changes the formula shown, here to the parabola that opens to the
  // left.
  EXPECT_EQ(Form185->Lbl_X->text(), "X = -K^2");
  EXPECT_TRUE(Visible(Form185->Ed_D));
}

// The input means (X+1)²/2 - (Y-1)²/1 = 0.5, with the centre (-1/1). The half-axes are sqrt(2·0.5)
// = 1 and sqrt(1·0.5) = 0.70711, whose ratio is the slope of the asymptotes. At X = 5 the root of
// 36/2 - 0.5 is 4.1833, so the points lie at 1 ± 4.1833.
TEST_F(AxisParallelWindowTest, CalculateTheShiftedHyperbola) {
  Open();
  TypeInto(Form185->Ed_A, "2");
  TypeInto(Form185->Ed_B, "1");
  TypeInto(Form185->Ed_Zahl, "0.5");
  TypeInto(Form185->Ed_C, "-1");
  TypeInto(Form185->Ed_D, "1");
  TypeInto(Form185->Ed_P1X, "5");
  Click(Form185->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown("Lbl_Halb_b"), "0.70711");
  EXPECT_EQ(Shown("Lbl_Asympt_1"), "Y = 0.70711*(X+1)+1");
  EXPECT_EQ(Shown("Lbl_Punkt2"), "IP2 (5/-3.1833)");
  // This is the normal in the first point: the tangent there has the slope 0.5·6/4.1833 = 0.71714,
  // the normal -1/0.71714 = -1.39443, and 5.1833 + 5·1.39443 gives 12.15547.
  EXPECT_EQ(Shown("Label38"), "Y = -1.39443*X+12.15547");
  EXPECT_EQ(Shown("Label46"), "<hidden>");
  // The painters' values.
  EXPECT_EQ(ConicTangentsValid, 1);
  // The painters get the points with full precision as texts; the labels above show the same
  // values rounded.
  EXPECT_EQ(ConicCutY, QStringList({"5.18330013267038", "-3.18330013267038"}));
  // The shifts have the signs in which they stand in the equation (X+1)+1, so the centre's x of -1
  // appears as 1.
  EXPECT_DOUBLE_EQ(ConicAsymptoteShift[0], 1);
  EXPECT_DOUBLE_EQ(ConicAsymptoteShift[1], 1);
  // The x at which the tangents meet the hyperbola's main axis: the centre's -1 plus a²/(5+1) =
  // 1/6.
  EXPECT_NEAR(ConicTangentData[1], -5.0 / 6, 1e-12);
}

// The explicit hyperbola's A, B and Z take no sign: X²/9 - Y²/16 = -1 (which opens along y) cannot be
// typed, and the window says so by the field, not by "no hyperbola"; the last conic's values stay.
TEST_F(AxisParallelWindowTest, ANegativeRightHandSideIsRefusedByItsField) {
  Open();
  TypeInto(Form185->Ed_A, "9");
  TypeInto(Form185->Ed_B, "16");
  TypeInto(Form185->Ed_Zahl, "1");
  TypeInto(Form185->Ed_C, "1");
  TypeInto(Form185->Ed_D, "-2");
  TypeInto(Form185->Ed_P1X, "5");
  // A valid conic comes first, so that there are results which the refused input must leave alone:
  // a = 3, b = 4 and e = 5.
  Click(Form185->Btn_Berechnen);
  ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
  EXPECT_EQ(Shown("Lbl_Num_Exz"), "1.66667");  // e/a = 5/3
  TypeInto(Form185->Ed_Zahl, "-1");
  Click(Form185->Btn_Berechnen);
  ASSERT_FALSE(messages_.Texts().isEmpty());
  for (const QString& text : messages_.Texts())
    EXPECT_TRUE(text.contains(QStringLiteral("takes numbers without a sign"))) << text.toStdString();
  // If the -1 had reached the calculation, the main axis would have turned; half-axis and
  // eccentricity still belong to the right-hand side 1.
  EXPECT_EQ(Shown("Lbl_Halb_a"), "3");
  EXPECT_EQ(Shown("Lbl_Num_Exz"), "1.66667");
}

// Draws the hyperbola of the calculation test above. Each branch is a pair of terms in K, first x
// and then y: ±COSH scaled by a and SINH scaled by b, each moved by the centre. The globals are
// copied while the graph is open, since closing empties them.
TEST_F(AxisParallelWindowTest, GraphHandsOverTheShiftedTerms) {
  InstallGraphWindowModules();
  Open();
  TypeInto(Form185->Ed_A, "2");
  TypeInto(Form185->Ed_B, "1");
  TypeInto(Form185->Ed_Zahl, "0.5");
  TypeInto(Form185->Ed_C, "-1");
  TypeInto(Form185->Ed_D, "1");
  TypeInto(Form185->Ed_P1X, "5");
  QStringList terms, slotList;
  // sectionGraph starts at 1 and the other two at 0, each the opposite of what is expected, so the
  // checks cannot pass on the starting values.
  quint8 shown = 0, sectionGraph = 1, parametric = 0;
  QString caption;
  EXPECT_EQ(WhileGraphShown([] { Click(Form185->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              slotList = SlotNumbers;
                              shown = ConicAsymptotesShown;
                              sectionGraph = ConicSectionGraph;
                              parametric = ParametricTerms;
                              caption = Form2->windowTitle();
                            }),
            1);
  EXPECT_EQ(terms, QStringList({"1.00000*(-COSH(K))-1.000", "0.70711*SINH(K)+1.000", "1.00000*COSH(K)-1.000",
                                "0.70711*SINH(K)+1.000"}));
  // The slots name the first term of each pair: terms 0 and 1 draw the left branch, terms 2 and 3
  // the right one.
  EXPECT_EQ(slotList, QStringList({"0", "2"}));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sectionGraph, 0);
  EXPECT_EQ(parametric, 1);
  EXPECT_EQ(caption, "Conic sections - Hyperbola in axis-parallel position (explicit form)");
  // Everything handed over must be reset after closing, or the next graph of another topic would
  // start with this conic's terms and flags.
  EXPECT_EQ(ConicSectionGraph, 0);
  EXPECT_EQ(ParametricTerms, 0);
  EXPECT_EQ(ConicAsymptotesShown, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

// The terms keep the digits of small and large half-axes, rounded (mpmath: sqrt(0.002·0.001) =
// 0.0014142136, sqrt(0.003·0.001) = 0.0017320508, sqrt(12345.678·99999.999) = 35136.416830).
TEST_F(AxisParallelWindowTest, GraphTermsKeepTheDigitsOfSmallAndLargeHalfAxes) {
  InstallGraphWindowModules();
  Open();
  // Five fixed decimals would shorten 0.0014142 to 0.00141, so small factors get more places and
  // large ones keep all their digits before the point. The centre's summands keep three decimals
  // throughout.
  const struct {
    const char *a, *b, *zahl;
    QStringList terms;
  } cases[] = {
      {"0.002", "0.003", "0.001",
       {"0.0014142*(-COSH(K))-1.000", "0.0017321*SINH(K)+1.000", "0.0014142*COSH(K)-1.000",
        "0.0017321*SINH(K)+1.000"}},
      {"99999.999", "12345.678", "99999.999",
       {"99999.99900*(-COSH(K))-1.000", "35136.41683*SINH(K)+1.000", "99999.99900*COSH(K)-1.000",
        "35136.41683*SINH(K)+1.000"}},
  };
  // Centre and position are typed once, because drawing a graph does not clear them. In the second
  // case the hyperbola has no point at X = 5, as 5+1 is far below a = 99999.999, and the graph
  // must open all the same.
  TypeInto(Form185->Ed_C, "-1");
  TypeInto(Form185->Ed_D, "1");
  TypeInto(Form185->Ed_P1X, "5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    TypeInto(Form185->Ed_A, c.a);
    TypeInto(Form185->Ed_B, c.b);
    TypeInto(Form185->Ed_Zahl, c.zahl);
    QStringList terms;
    EXPECT_EQ(WhileGraphShown([] { Click(Form185->Btn_Graph); }, [&] { terms = FunctionTerms; }), 1);
    EXPECT_EQ(terms, c.terms);
  }
}

// In both conic windows a number field emptied, or left with its sign alone, is refused by "&Calculate" and
// "&Graph" with the field's message and focus; the results of the last conic stay and no graph opens.
TEST_F(AxisParallelWindowTest, AnEmptiedOrSignOnlyFieldOfEitherWindowIsRefused) {
  const struct {
    bool axisParallel;
    int sheet;
    const char* field;
    const char* typed;
  } cases[] = {{false, kParabolaExplicitSheet, "Ed_Zahl", ""}, {false, kParabolaExplicitSheet, "Ed_Zahl", "-"},
               {false, kEllipseExplicitSheet, "Ed_A", "-"},    {false, kEllipseExplicitSheet, "Ed_P1X", ""},
               {true, kParabolaExplicitSheet, "Ed_Zahl", ""},  {true, kParabolaExplicitSheet, "Ed_Zahl", "-"},
               {true, kEllipseExplicitSheet, "Ed_C", "-"},     {true, kEllipseExplicitSheet, "Ed_D", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.axisParallel ? "axis-parallel " : "midpoint ") + c.field + " '" + c.typed + "'");
    // Both kinds of window are handled through their common base, and the fields are found by
    // object name, which is the same in both.
    ConicWindowBase* window = nullptr;
    if (c.axisParallel) {
      window = Open();
    } else {
      ConicSectionIndex = 1;
      CreateFormOnce(Form104);
      Form104->show();
      window = Form104.data();
    }
    testing_support::ActivateWindow(window);
    window->PageControl1->setCurrentWidget(window->TabSheets[size_t(c.sheet)]);
    const auto field = [window](const char* name) { return window->findChild<MaskEdit*>(QString::fromLatin1(name)); };
    const bool parabola = c.sheet == kParabolaExplicitSheet;
    // The smallest input that gives a valid conic for the page. The centre is left as it is, so
    // one list serves both windows.
    const QList<std::pair<const char*, const char*>> given =
        parabola ? QList<std::pair<const char*, const char*>>{{"Ed_Zahl", "2"}, {"Ed_P1X", "1"}}
                 : QList<std::pair<const char*, const char*>>{{"Ed_A", "4"}, {"Ed_B", "1"}, {"Ed_Zahl", "1"}, {"Ed_P1X", "1"}};
    for (qsizetype i = 0; i < given.size(); ++i) {
      // Each field is left towards the next one, and the last towards the Calculate button, which
      // produces the results the refusals must not touch.
      QWidget* next = i + 1 < given.size() ? static_cast<QWidget*>(field(given[i + 1].first)) : window->Btn_Berechnen;
      testing_support::TypeIntoField(field(given[i].first), QString::fromLatin1(given[i].second), next);
    }
    const char* result = parabola ? "Lbl_Param" : "Lbl_Halb_a";
    const QString shown = Shown(window, result), point = Shown(window, "Lbl_Punkt1");
    // A hidden label would compare equal to itself later on and make the check for unchanged
    // results meaningless, so a real result is required here.
    ASSERT_NE(shown, "<hidden>");
    ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();

    MaskEdit* refused = field(c.field);
    testing_support::TypeIntoField(refused, QString::fromLatin1(c.typed), window->Btn_Berechnen);
    // Two rounds with the same checks. The message of the first comes from leaving the field for
    // Calculate, that of the second from the click on Graph at the end of the first round, which
    // must open no window.
    for (int press = 0; press < 2; ++press) {
      ASSERT_EQ(messages_.Texts().size(), 1) << press;
      // A field whose mask takes no sign keeps the typed minus and names its rule.
      const QString message = messages_.Texts().first();
      EXPECT_TRUE(message.endsWith(QStringLiteral("is not a valid floating point value")) ||
                  (refused->ShowsTypedText() && message.startsWith(QStringLiteral("'-' does not fit ")) &&
                   message.endsWith(QStringLiteral(": it takes numbers without a sign."))))
          << message.toStdString();
      testing_support::ExpectRefusedField(refused);
      EXPECT_EQ(Shown(window, result), shown);
      EXPECT_EQ(Shown(window, "Lbl_Punkt1"), point);
      // Without this the second round would count the first message again and find two.
      messages_.Clear();
      if (press == 0) {
        EXPECT_EQ(WhileGraphShown([window] { Click(window->Btn_Graph); }), 0);
      }
    }
    // The guarded pointer turns null with the window, so the next case creates a fresh one instead
    // of meeting this one's values.
    delete window;
  }
}

// Two different refusals. With A missing, the numbers are readable but describe no hyperbola,
// which is message 121. With the centre's field emptied, the input cannot be read at all, and a
// different message appears.
TEST_F(AxisParallelWindowTest, RefusedInputOpensNoGraph) {
  Open();
  TypeInto(Form185->Ed_B, "1");
  TypeInto(Form185->Ed_Zahl, "1");
  EXPECT_EQ(WhileGraphShown([] { Click(Form185->Btn_Graph); }), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({121}));
  EXPECT_EQ(messages_.Texts()[0].trimmed(), "With these input values no hyperbola is defined !");
  EXPECT_TRUE(FunctionTerms.isEmpty());
  messages_.Clear();
  // A centre that is no number changes nothing.
  TypeInto(Form185->Ed_A, "2");
  testing_support::TypeIntoField(Form185->Ed_D, "", Form185->Ed_A);
  EXPECT_EQ(WhileGraphShown([] { Form185->Btn_Graph->click(); }), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({-1}));
  // A = 2 would now give a valid hyperbola, but the unreadable centre stops the calculation before
  // any result is shown.
  EXPECT_EQ(Shown("Lbl_Halb_a"), "<hidden>");
}

// DemoNumber is set before the window is created, because the window then takes another section
// and writes nothing to the status panel. The points come from the installed source instead of the
// fields.
TEST_F(AxisParallelWindowTest, TheDemonstrationCalculatesSilently) {
  DemoNumber = 61;
  CreateFormOnce(Form185);
  EXPECT_EQ(ActiveSection, 113);
  EXPECT_TRUE(status_.isEmpty());
  Form185->SetSheet(kEllipseParametricSheet);
  SetConicDemoPointSource([](std::array<double, 4>& x, std::array<double, 4>& y) {
    x = {2, 5, 2, 3};
    y = {4, 1, 1, 0};
  });
  // The handler is called directly, as the window is never shown here and cannot be clicked.
  Form185->Btn_BerechnenClick();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The half-axis equals the distance between the supplied points (5/1) and (2/1), and the
  // analysis position below is the fourth x, 3.
  EXPECT_EQ(Form185->ValueLabel(QStringLiteral("Lbl_Halb_a"))->text(), "3");
  EXPECT_EQ(ConicCutX, QStringList({"3", "3"}));
}

// ---- Examples ----------------------------------------------------------------------------------------

TEST_F(AxisParallelWindowTest, TheSixNumericalExamples) {
  Open();
  const struct {
    const char* item;
    int sheet;
    const char* label;
    const char* text;
  } cases[] = {
      {"Beispiel1", kHyperbolaExplicitSheet, "Label45", "Cc (323/-438.24651)"},
      {"Beispiel2", kHyperbolaParametricSheet, "Lbl_Asympt_1", "Y = 0.5*(X+1)-1"},
      {"Beispiel3", kEllipseExplicitSheet, "Label44", "1.41421"},
      {"Beispiel4", kEllipseParametricSheet, "Label47", "25.527"},
      {"Beispiel5", kParabolaExplicitSheet, "Label45", "Cc (13/-9.69268)"},
      {"Beispiel6", kParabolaParametricSheet, "Label45", "Cc (-9.5/-2.94949)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Trigger(Form185, c.item);
    EXPECT_EQ(Form185->Sheet(), c.sheet);
    EXPECT_EQ(Shown(c.label), c.text);
    EXPECT_TRUE(Form185->Chb_Tang->isChecked());
    EXPECT_FALSE(Form185->Chb_Ubereich->isChecked());
    // The window opens with a wider mask for this field; the examples set the narrower one.
    EXPECT_EQ(Form185->Ed_P1X->EditMask(), "#9999.999;1; ");
  }
  // Checked after the loop, since only the last example, the parametric parabola, selects the
  // second variant.
  EXPECT_TRUE(Form185->Rb_Parab[2]->isChecked());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(AxisParallelWindowTest, ExamplesWriteTheDecimalComma) {
  // Set before the window opens, so that the masks and the example's values already use the comma.
  // The result contains whole numbers only and reads the same with either separator.
  DecimalComma = true;
  Open();
  Trigger(Form185, "Beispiel3");
  EXPECT_TRUE(StripBlanks(Form185->Ed_Zahl->Text()).startsWith(QStringLiteral("0,5")));
  EXPECT_TRUE(StripBlanks(Form185->Ed_P1X->Text()).startsWith(QStringLiteral("0,5")));
  EXPECT_EQ(Shown("Label45"), "Cc (1/-1)");
}

// The same item names lead to different conics in the two modes of Form104. The third row of mode
// 1 can be followed by hand: at x = 0.3, 0.1 - 0.09/2 leaves 0.055, and sqrt(3·0.055) = 0.4062.
TEST_F(AxisParallelWindowTest, TheMidpointWindowsNumericalExamples) {
  const struct {
    int mode;
    const char* item;
    const char* label;
    const char* text;
  } cases[] = {
      {0, "Beispiell11", "Lbl_Schnittp_1", "IP1 (1.18394/0.44817)"},
      {0, "Beispiel31", "Lbl_Schnittp_1", "IP1 (-15.82971/-6.82971)"},
      {0, "Beispiel21", "Lbl_Schnittp_2", "IP2 (-0.98636/0.19455)"},
      {0, "Beispiel41", "Lbl_Schnittp_1", "Tangent in P (0/5)"},
      {0, "Beispiel9", "Lbl_Schnittp_1", "IP1 (1.125/1.5)"},
      {0, "Beispiel10", "Lbl_Schnittp_2", "IP2 (-7.4641/5.4641)"},
      {1, "Beispiell11", "Lbl_Punkt1", "IP1 (8/5.61249)"},
      {1, "Beispiel31", "Lbl_Punkt1", "IP1 (2/0)"},
      // X²/2 + Y²/3 = 0.1 reaches only to x = 0.44721.
      {1, "Beispiel21", "Lbl_Punkt1", "IP1 (0.3/0.4062)"},
      {1, "Beispiel41", "Lbl_Punkt1", "IP1 (4/6.9282)"},
      {1, "Beispiel9", "Lbl_Punkt1", "IP1 (2/4)"},
      {1, "Beispiel10", "Lbl_Punkt1", "IP1 (-1/2)"},
  };
  int mode = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // The mode is read when the window is created, so it is rebuilt at each change of mode. The
    // rows are sorted by mode, which keeps this to two windows.
    if (c.mode != mode) {
      if (Form104) delete Form104.data();
      mode = c.mode;
      ConicSectionIndex = quint8(mode);
      CreateFormOnce(Form104);
      Form104->show();
    }
    Trigger(Form104, c.item);
    EXPECT_EQ(Shown(Form104.data(), c.label), c.text);
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join("|").toStdString();
  }
}

// Every example of both windows, numerical and graphical, gives its points: none is refused and none
// lies beside its curve.
TEST_F(AxisParallelWindowTest, EveryExampleOfBothWindowsGivesItsPoints) {
  InstallGraphWindowModules();
  const struct {
    const char* window;
    int mode;
    const char* label;
  } windows[] = {{"TForm104", 0, "Lbl_Schnittp_1"}, {"TForm104", 1, "Lbl_Punkt1"}, {"TForm185", 2, "Lbl_Punkt1"}};
  for (const auto& w : windows) {
    // The list comes from the program itself, so a newly added example is covered without a change
    // here.
    for (const ConicExampleItem& item : ConicExampleItems(w.mode == 2)) {
      SCOPED_TRACE(QStringLiteral("%1 mode %2 %3").arg(w.window).arg(w.mode).arg(item.caption).toStdString());
      ConicWindowBase* window = nullptr;
      if (w.mode == 2) {
        window = Open();
      } else {
        ConicSectionIndex = quint8(w.mode);
        CreateFormOnce(Form104);
        Form104->show();
        window = Form104.data();
      }
      messages_.Clear();
      // Numerical and graphical examples run through the same call. The number of graphs shown is
      // ignored, because only the graphical ones open one.
      WhileGraphShown([&] { Trigger(window, item.name.toLatin1().constData()); });
      const QString shown = Shown(window, w.label);
      // Either a first point or a tangent in a given point counts as a result; the "<hidden>" of a
      // missing label matches neither.
      EXPECT_TRUE(shown.startsWith(QStringLiteral("IP1 (")) || shown.startsWith(QStringLiteral("Tangent in P")))
          << shown.toStdString();
      EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join("|").toStdString();
      delete window;
      testing_support::DeletePendingWindows();
    }
  }
}

// Reads the state while the graph is open: four terms, the x term ending in the centre's -1, valid
// tangents, and the flag that marks a running example.
TEST_F(AxisParallelWindowTest, GraphicalExampleSeventhShowsTheShiftedHyperbola) {
  InstallGraphWindowModules();
  Open();
  QStringList terms;
  quint8 valid = 0, points = 0, running = 0, text = 0;
  EXPECT_EQ(WhileGraphShown([] { Trigger(Form185, "Beispiel7"); },
                            [&] {
                              terms = FunctionTerms;
                              valid = ConicTangentsValid;
                              points = Form185->Chb_PunktText->isChecked();
                              running = ExampleRunning;
                              text = ShowGraphText;
                            }),
            1);
  EXPECT_EQ(terms.size(), 4);
  EXPECT_TRUE(terms[0].endsWith(QStringLiteral("-1.000"))) << terms[0].toStdString();
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(points, 1);
  EXPECT_EQ(running, 1);
  EXPECT_EQ(text, 1);
  // Example 8 leaves "Show values" and "Mark analysis pos." on.
  EXPECT_EQ(WhileGraphShown([] { Trigger(Form185, "Beispiel8"); }), 1);
  EXPECT_TRUE(Form185->Chb_Werte->isChecked());
  EXPECT_TRUE(Form185->Chb_Ubereich->isChecked());
}

TEST_F(AxisParallelWindowTest, AGraphicalMidpointExampleWithTheAnalysisDrawsNoLine) {
  InstallGraphWindowModules();
  ConicSectionIndex = 1;
  CreateFormOnce(Form104);
  Form104->show();
  const TSectionStyle before = SectionStyles[kConicEntry];
  // Starts at 1, so that the expected 0 can only come from the open graph.
  quint8 line = 1;
  TColor first = 0;
  EXPECT_EQ(WhileGraphShown([] { Trigger(Form104, "Beispiel13"); },
                            [&] {
                              line = ConicLinesGraph;
                              first = SectionStyles[kConicEntry].Colours[1];
                            }),
            1);
  EXPECT_EQ(line, 0);
  EXPECT_FALSE(Form104->Chb_Gerade->isChecked());
  EXPECT_EQ(first, TColor(16711680));  // the example colours: entry 1 blue
  // The colours seen during the graph are lent for the example; the section must have its own
  // again afterwards.
  EXPECT_EQ(SectionStyles[kConicEntry].Colours, before.Colours);
}

// Runs two layouts one after the other and compares the section with its first state after each,
// so a layout that left a colour behind would be caught before the next could cover it.
TEST_F(AxisParallelWindowTest, TheGraphLayoutsRestoreTheSection) {
  InstallGraphWindowModules();
  Open();
  const TSectionStyle before = SectionStyles[kConicEntry];
  TColor first = 0, third = 0;
  EXPECT_EQ(WhileGraphShown([] { Trigger(Form185, "GraphLayout21"); },
                            [&] {
                              first = SectionStyles[kConicEntry].Colours[1];
                              third = SectionStyles[kConicEntry].Colours[3];
                            }),
            1);
  EXPECT_EQ(first, TColor(255));  // layout 2: entries 1 and 3 red
  EXPECT_EQ(third, TColor(255));
  EXPECT_EQ(SectionStyles[kConicEntry].Colours, before.Colours);
  EXPECT_EQ(SectionStyles[kConicEntry].Styles, before.Styles);
  EXPECT_EQ(WhileGraphShown([] { Trigger(Form185, "GraphLayout31"); },
                            [&] { first = SectionStyles[kConicEntry].Colours[2]; }),
            1);
  // The variable still held red from layout 2, so blue proves that it was read again while layout
  // 3 was open.
  EXPECT_EQ(first, TColor(16711680));
  EXPECT_EQ(SectionStyles[kConicEntry].Colours, before.Colours);
}

}  // namespace
}  // namespace kv
