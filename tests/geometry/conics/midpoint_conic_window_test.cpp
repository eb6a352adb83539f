// The window "Conic sections with midpoint formula" in both its modes, driven as the user drives it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/conic_curves.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

// Each test starts from fresh settings and empty graph state and drives the real window Form104.
// The recorder collects the program's messages in place of a user answering them, and status_
// collects what goes to the status panel, so tests can check that nothing was said as well as what
// was said.
class ConicLinesWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    // The texts typed and expected below are written with a decimal point, so the setting must not
    // depend on what the loaded display settings contain.
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    // The snapshot has to be taken before RegisterGeometryCommands, so that RestoreTables in
    // TearDown goes back to the state without this test's registrations.
    tables_ = SaveTables();
    RegisterGeometryCommands({});
    // The sink captures this fixture. The previous sink is kept in oldSink_ and must be put back
    // before the fixture dies.
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ << text; });
  }
  void TearDown() override {
    // This comes first, so that windows deleted further down can no longer write into status_
    // through the fixture's lambda.
    SetStatusPanelSink(std::move(oldSink_));
    SetConicDemoPointSource({});
    // A test may already have closed the window or never opened it. Form2 and Form104 turn null
    // when their window is gone, so the check prevents a second delete.
    if (Form2) delete Form2.data();
    if (Form104) delete Form104.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // The mode is read from the global ConicSectionIndex, so it must be set before the window is
  // created: 0 for straight lines, 1 for the analysis of a position. To change the mode within one
  // test, the old window has to be destroyed first. The window is made active because the tests
  // send keys and check the focus.
  TForm104* Open(int mode) {
    ConicSectionIndex = quint8(mode);
    CreateFormOnce(Form104);
    Form104->show();
    QApplication::setActiveWindow(Form104);
    return Form104.data();
  }
  static void Type(MaskEdit* field, const char* text) { testing_support::TypeInto(field, text); }
  static void Click(QWidget* widget) { ClickThroughWindow(widget); }
  // The sheet constant is translated through TabSheets into the tab's index, so it need not equal
  // the tab's position. The mouse is used if the whole tab lies within the tab bar and its centre
  // within the window; otherwise the index is set directly. Both ways make the tab widget change
  // its current page.
  static void ChoosePage(int sheet) {
    QTabWidget* tabs = Form104->PageControl1;
    const int index = tabs->indexOf(Form104->TabSheets[size_t(sheet)]);
    const QRect tab = tabs->tabBar()->tabRect(index);
    // A tab scrolled out of sight is chosen as the keyboard would.
    if (tabs->tabBar()->rect().contains(tab) && Form104->rect().contains(tabs->tabBar()->mapTo(Form104, tab.center())))
      ClickThroughWindow(tabs->tabBar(), tab.center());
    else
      tabs->setCurrentIndex(index);
  }
  // Gives a label's text, or "<hidden>" if it is not shown. A name without a label gives
  // "<hidden>" too, so a check for "<hidden>" means more when the same name has been seen with a
  // value before.
  static QString Shown(const char* label) {
    QLabel* l = Form104->ValueLabel(QString::fromLatin1(label));
    return l && l->isVisibleTo(Form104) ? l->text() : QStringLiteral("<hidden>");
  }
  // isVisibleTo asks whether the widget would be visible once Form104 is, so a widget hidden by
  // its group box or page counts as hidden, too.
  static bool Visible(QWidget* w) { return w->isVisibleTo(Form104); }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
  QStringList status_;
  StatusPanelSink oldSink_;
};

// Runs both modes one after the other in the same test. Each round has to end with the window
// destroyed, because the next one needs a window created under the new mode.
TEST_F(ConicLinesWindowTest, CaptionStatusAndHelpFollowTheMode) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  const struct {
    int mode;
    const char* caption;
    int help;
  } modes[] = {{0, "Conic sections with midpoint formula - Straight lines", 4030},
               {1, "Conic sections with midpoint formula", 4010}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    status_.clear();
    Open(m.mode);
    EXPECT_EQ(Form104->windowTitle(), m.caption);
    // Exactly one status text is expected per opening: the caption with one leading space. status_
    // is cleared at the top of the round, so the first mode's text does not count in the second.
    EXPECT_EQ(status_, QStringList({QStringLiteral(" ") + m.caption}));
    QTest::keyClick(Form104->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), m.help);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), m.caption);
    // With the viewer deleted, the next round's HelpWindow() can only be one that its own F1
    // opened.
    delete HelpWindow();
    QTest::keyClick(Form104->windowHandle(), Qt::Key_Escape);
    // Escape may leave the window waiting for its deletion. The pending windows are deleted first,
    // so that the null check sees the final state.
    testing_support::DeletePendingWindows();
    EXPECT_TRUE(Form104.isNull());
  }
  // The help folder is a global setting that TearDown does not touch, so the test puts it back
  // itself.
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Switching the page clears the conic's coefficients and the results, while the straight line and
// the points keep their input. The last part follows the parabola pages, whose visible fields and
// options differ from page to page.
TEST_F(ConicLinesWindowTest, APageSwitchResetsOnlyTheConic) {
  Open(0);
  EXPECT_EQ(Form104->Sheet(), kHyperbolaExplicitSheet);
  EXPECT_EQ(Form104->Lbl_Darstell->text(), "Hyperbola");
  Type(Form104->Ed_A, "5");
  Type(Form104->Ed_B, "2");
  Type(Form104->Ed_Zahl, "1");
  Type(Form104->Ed_Ger_X, "2");
  Type(Form104->Ed_P1X, "3");
  Click(Form104->Btn_Berechnen);
  // The texts are taken from the fields after the calculation, not from what was typed, because a
  // mask edit may hold a number in another form than the typed one.
  const QString slope = Form104->Ed_Ger_X->Text(), point = Form104->Ed_P1X->Text();
  EXPECT_NE(Shown("Lbl_Halb_a"), "<hidden>");
  ChoosePage(kEllipseExplicitSheet);
  EXPECT_EQ(Form104->Lbl_Darstell->text(), "Ellipse");
  // NumberFromText gives an optional, and one without a value does not equal 0.0. The fields must
  // therefore hold a readable zero; an empty field would fail.
  for (MaskEdit* field : {Form104->Ed_A, Form104->Ed_B, Form104->Ed_Zahl})
    EXPECT_EQ(NumberFromText(field->Text()), 0.0) << field->objectName().toStdString();
  EXPECT_EQ(Form104->Ed_Ger_X->Text(), slope);
  EXPECT_EQ(Form104->Ed_P1X->Text(), point);
  EXPECT_EQ(Shown("Lbl_Halb_a"), "<hidden>");
  EXPECT_FALSE(Visible(Form104->Chb_Asypmptoten));
  ChoosePage(kParabolaExplicitSheet);
  EXPECT_EQ(Form104->GroupBox2->title(), "Inputs - Vertex equation");
  EXPECT_TRUE(Visible(Form104->Rb_Parab[1]));
  EXPECT_FALSE(Visible(Form104->Rb_Parab[2]));
  EXPECT_TRUE(Visible(Form104->Rb_Parab[3]));
  EXPECT_FALSE(Visible(Form104->Ed_A));
  EXPECT_TRUE(Visible(Form104->Ed_Zahl));
  // The third form has X on the left-hand side, and the equation's label must follow the option.
  Click(Form104->Rb_Parab[3]);
  EXPECT_TRUE(Form104->Lbl_Y->text().startsWith(QStringLiteral("X")));
  ChoosePage(kParabolaParametricSheet);
  // The third option was chosen on the page before, so this shows that the switch goes back to the
  // first one.
  EXPECT_TRUE(Form104->Rb_Parab[1]->isChecked());
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Visible(Form104->Rb_Parab[size_t(n)])) << n;
  EXPECT_EQ(Form104->Rb_Parab[2]->text(), "X = -K^2 ; Y = t*K");
}

// While the window is hidden, SetSheet changes the sheet number but neither clears the fields nor
// renames the conic. Ed_A keeps its 7 and the label still says "Hyperbola" although the ellipse
// sheet is selected.
TEST_F(ConicLinesWindowTest, APageSwitchWhileHiddenChangesNothing) {
  ConicSectionIndex = 0;
  CreateFormOnce(Form104);
  Form104->Ed_A->SetText(QStringLiteral("7"));
  const QString typed = Form104->Ed_A->Text();
  Form104->SetSheet(kEllipseParametricSheet);
  EXPECT_EQ(Form104->Sheet(), kEllipseParametricSheet);
  EXPECT_EQ(Form104->Ed_A->Text(), typed);
  EXPECT_EQ(Form104->Lbl_Darstell->text(), "Hyperbola");
}

TEST_F(ConicLinesWindowTest, TheAnalysisModeShowsThePositionInsteadOfTheLine) {
  Open(1);
  EXPECT_FALSE(Visible(Form104->GroupBox1));
  EXPECT_FALSE(Visible(Form104->GroupBox5));
  EXPECT_EQ(Form104->GroupBox6->title(), "Analyse pos. ");
  QStringList names;
  // This caption is looked for by its text among all the window's labels, so the test does not
  // depend on the label's name.
  for (const QLabel* label : Form104->findChildren<QLabel*>()) names << label->text();
  EXPECT_TRUE(names.contains(QStringLiteral("Centre of curv. Cc:")));
  EXPECT_TRUE(Visible(Form104->Label2));
  EXPECT_TRUE(Visible(Form104->Ed_P1X));
  // The casts are needed because a braced list in a range-for must have one element type, and
  // these are fields, buttons and an image. The list of check boxes further down does without
  // them.
  for (QWidget* w : {static_cast<QWidget*>(Form104->Ed_P1Y), static_cast<QWidget*>(Form104->Ed_P2X),
                     static_cast<QWidget*>(Form104->Rb_Zweipkt), static_cast<QWidget*>(Form104->Chb_Gerade),
                     static_cast<QWidget*>(Form104->Chb_Punkte), static_cast<QWidget*>(Form104->Image2)})
    EXPECT_FALSE(Visible(w)) << w->objectName().toStdString();
  // Hiding the box is not enough: it must also be unchecked, since its state could otherwise still
  // ask for a line that this mode has no inputs for.
  EXPECT_FALSE(Form104->Chb_Gerade->isChecked());
  for (QWidget* w : {Form104->Chb_Tang, Form104->Chb_Norm, Form104->Chb_Ubereich, Form104->Chb_Sub,
                     Form104->Chb_PunktText})
    EXPECT_TRUE(Visible(w)) << w->objectName().toStdString();
  ChoosePage(kParabolaExplicitSheet);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Visible(Form104->Rb_Parab[size_t(n)])) << n;
  ChoosePage(kParabolaParametricSheet);
  EXPECT_TRUE(Visible(Form104->Rb_Parab[2]));
  EXPECT_FALSE(Visible(Form104->Rb_Parab[3]));
}

// The counterpart of the analysis mode: the five boxes shown there are hidden here, and the line
// is switched on. It also fixes the starting option, slope and intercept, which later tests rely
// on when they type into Ed_Ger_X and Ed_Ger_B.
TEST_F(ConicLinesWindowTest, TheLineModeHidesTheAnalysisBoxes) {
  Open(0);
  for (QWidget* w : {Form104->Chb_Tang, Form104->Chb_Norm, Form104->Chb_Ubereich, Form104->Chb_Sub,
                     Form104->Chb_PunktText})
    EXPECT_FALSE(Visible(w)) << w->objectName().toStdString();
  EXPECT_TRUE(Form104->Chb_Gerade->isChecked());
  EXPECT_TRUE(Form104->Chb_Asypmptoten->isChecked());
  EXPECT_TRUE(Form104->Rb_Steigung->isChecked());
}

TEST_F(ConicLinesWindowTest, CalculateShowsHalfAxesAndTheCutsOfTheHyperbola) {
  Open(0);
  Type(Form104->Ed_A, "2");
  Type(Form104->Ed_B, "1");
  Type(Form104->Ed_Zahl, "0.5");
  Type(Form104->Ed_Ger_X, "-3");
  Type(Form104->Ed_Ger_B, "4");
  Click(Form104->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // X²/2 - Y²/1 = 0.5 is X²/1 - Y²/0.5 = 1.
  EXPECT_EQ(Shown("Lbl_Halb_a"), "1");
  EXPECT_EQ(Shown("Lbl_Halb_b"), "0.70711");
  EXPECT_EQ(Shown("Lbl_Asympt_2"), "Y = -0.70711*X");
  // Y = -3X + 4 put into X² - 2Y² = 1 gives 17X² - 48X + 33 = 0, so X = (48 ± √60)/34, that is
  // 1.18394 and 1.63959. Y follows from the line, for example 4 - 3·1.18394 = 0.448.
  EXPECT_EQ(Shown("Lbl_Schnittp_1"), "IP1 (1.18394/0.44817)");
  EXPECT_EQ(Shown("Lbl_Schnittp_2"), "IP2 (1.63959/-0.91876)");
  // A line that passes between the branches.
  Type(Form104->Ed_Ger_B, "2");
  // With the intercept 2 the equation becomes 17X² - 24X + 9 = 0. Its discriminant 576 - 612 = -36
  // is negative, so there is no cut. The first label carries the sentence and the second must lose
  // its old point.
  Click(Form104->Btn_Berechnen);
  EXPECT_EQ(Shown("Lbl_Schnittp_1"), "Straight line does not cut hyperbola");
  EXPECT_EQ(Shown("Lbl_Schnittp_2"), "<hidden>");
}

// A line through the top of the unit circle and (99999; 0.995) cuts it a second time 1.00001E-7 away
// (exact rationals): two points, no tangent; the line through (0; 1) and (1; 1) touches.
TEST_F(ConicLinesWindowTest, ALineThatCutsCloseToATangentShowsBothPoints) {
  Open(0);
  ChoosePage(kEllipseExplicitSheet);
  Type(Form104->Ed_A, "1");
  Type(Form104->Ed_B, "1");
  Type(Form104->Ed_Zahl, "1");
  Type(Form104->Ed_P1X, "0");
  Type(Form104->Ed_P1Y, "1");
  Type(Form104->Ed_P2X, "99999");
  Type(Form104->Ed_P2Y, "0.995");
  Click(Form104->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The test never chose this option: typing into the point fields switched from slope and
  // intercept to two points.
  EXPECT_TRUE(Form104->Rb_Zweipkt->isChecked());
  // The slope is -0.005/99999 = -5.00005E-8, and the second cut lies at about -2 times the slope.
  // Fixed five decimals would show 0 here and make the two points look the same, so the label has
  // to change to the exponent form.
  EXPECT_EQ(Shown("Lbl_Schnittp_1"), "IP1 (1.00001E-7/1)");
  EXPECT_EQ(Shown("Lbl_Schnittp_2"), "IP2 (0/1)");
  Type(Form104->Ed_P2X, "1");
  Type(Form104->Ed_P2Y, "1");
  Click(Form104->Btn_Berechnen);
  EXPECT_EQ(Shown("Lbl_Schnittp_1"), "Tangent in P (0/1)");
  EXPECT_EQ(Shown("Lbl_Schnittp_2"), "<hidden>");
}

// The explicit hyperbola's Z takes no sign: X²/9 - Y²/16 = -1 is refused by its field, not as "no hyperbola".
TEST_F(ConicLinesWindowTest, ANegativeRightHandSideIsRefusedByItsField) {
  Open(0);
  Type(Form104->Ed_A, "9");
  Type(Form104->Ed_B, "16");
  Type(Form104->Ed_Zahl, "1");
  Type(Form104->Ed_Ger_X, "0.5");
  Type(Form104->Ed_Ger_B, "5");
  Click(Form104->Btn_Berechnen);
  // The recorder must still be empty here, because the check after the second calculation looks at
  // whatever has been recorded since the start.
  ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join("|").toStdString();
  EXPECT_EQ(Shown("Lbl_Param"), "10.66667");  // 2·b²/a = 32/3
  Type(Form104->Ed_Zahl, "-1");
  Click(Form104->Btn_Berechnen);
  // The loop below would pass on an empty list, so first there must be at least one message. Their
  // number is left open, but each has to be the field's own.
  ASSERT_FALSE(messages_.Texts().isEmpty());
  for (const QString& text : messages_.Texts())
    EXPECT_TRUE(text.contains(QStringLiteral("takes numbers without a sign"))) << text.toStdString();
  // The refused input stops the calculation before the results are touched, so the value of the
  // previous hyperbola stays.
  EXPECT_EQ(Shown("Lbl_Param"), "10.66667");
}

// The points the graph window marks lie on the curve it draws, and that is the curve the legend names.
TEST_F(ConicLinesWindowTest, TheGraphMarksTheCutsOnTheHyperbolaItDraws) {
  // The graph window's modules have to be installed before Btn_Graph is pressed.
  InstallGraphWindowModules();
  Open(0);
  Type(Form104->Ed_A, "2");
  Type(Form104->Ed_B, "1");
  Type(Form104->Ed_Zahl, "0.5");
  Type(Form104->Ed_Ger_X, "-3");
  Type(Form104->Ed_Ger_B, "4");
  QStringList terms, cutX, cutY;
  // WhileGraphShown presses the button, runs the second function while the graph is open and
  // returns how many graphs were shown. The globals must be copied inside that function, since the
  // hand-over is reset once the graph closes.
  EXPECT_EQ(WhileGraphShown([] { Click(Form104->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              cutX = LineConicCutX;
                              cutY = LineConicCutY;
                            }),
            1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The size is asserted, not just expected, because the next lines index into the list and a
  // shorter one would stop the program.
  ASSERT_EQ(terms.size(), 4);
  EXPECT_EQ(terms[2], "1.00000*COSH(K)");
  EXPECT_EQ(terms[3], "0.70711*SINH(K)");
  ASSERT_EQ(cutX.size(), 2);
  ASSERT_EQ(cutY.size(), 2);
  for (qsizetype i = 0; i < 2; ++i) {
    const double x = NumberFromText(cutX[i]).value(), y = NumberFromText(cutY[i]).value();
    // The cuts are handed over with far more digits than the labels show, so they satisfy the
    // typed line and hyperbola to 1e-12. The check against the drawn terms needs 1e-4, because
    // their coefficients are rounded to five decimals: 0.70711² is 0.5000045, not 0.5.
    EXPECT_NEAR(y, -3 * x + 4, 1e-12);
    EXPECT_NEAR(x * x / 2 - y * y / 1, 0.5, 1e-12);
    // On the drawn branch x = a·cosh K, y = b·sinh K with the terms' a and b.
    EXPECT_NEAR(x * x / 1 - y * y / (0.70711 * 0.70711), 1, 1e-4);
  }
}

// Enter goes from P2X to P2Y and from there back to the conic's first field, not to the line's.
// The last check shows that clicking into P2X chose the two-point option and that leaving the
// points does not undo it.
TEST_F(ConicLinesWindowTest, EnterWalksTheFieldsAndWrapsToTheConic) {
  Open(0);
  Click(Form104->Ed_P2X);
  QTest::keyClick(Form104->Ed_P2X, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form104->Ed_P2Y);
  QTest::keyClick(Form104->Ed_P2Y, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form104->Ed_A);
  QTest::keyClick(Form104->Ed_A, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form104->Ed_B);
  EXPECT_TRUE(Form104->Rb_Zweipkt->isChecked());
}

TEST_F(ConicLinesWindowTest, GraphHandsOverTheEllipseTheLineAndItsPoints) {
  InstallGraphWindowModules();
  Open(0);
  ChoosePage(kEllipseExplicitSheet);
  Type(Form104->Ed_A, "6");
  Type(Form104->Ed_B, "1");
  Type(Form104->Ed_Zahl, "0.2");
  Type(Form104->Ed_P1X, "-3");
  Type(Form104->Ed_P1Y, "1");
  Type(Form104->Ed_P2X, "2");
  Type(Form104->Ed_P2Y, "-1");
  QStringList terms, slotList, cutX;
  // The flags start with the opposite of what is expected, so the test also fails if the function
  // that copies them never runs.
  quint8 lineFlag = 0, parametric = 0, asymptotes = 1;
  double slope = 0;
  QString caption;
  EXPECT_EQ(WhileGraphShown([] { Click(Form104->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              slotList = SlotNumbers;
                              cutX = LineConicCutX;
                              lineFlag = ConicLinesGraph;
                              parametric = ParametricTerms;
                              asymptotes = LineConicAsymptotesShown;
                              slope = LineConicLineSlope;
                              caption = Form2->windowTitle();
                            }),
            1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // X²/6 + Y²/1 = 0.2 has the half axes √1.2 = 1.09545 and √0.2 = 0.44721.
  EXPECT_EQ(terms, QStringList({"1.09545*COS(K)", "0.44721*SIN(K)"}));
  EXPECT_EQ(slotList, QStringList({"0", "1", "2"}));
  EXPECT_EQ(cutX.size(), 2);
  EXPECT_EQ(lineFlag, 1);
  EXPECT_EQ(parametric, 1);
  EXPECT_EQ(asymptotes, 0);
  // The slope comes from the two points: (-1 - 1)/(2 + 3) = -0.4. The line is Y = -0.4X - 0.2, and
  // X = 0.49657 gives the -0.39863 of IP1.
  EXPECT_DOUBLE_EQ(slope, -0.4);
  EXPECT_EQ(caption, "Conic sections - Ellipse with midpoint formula (explicit form) - Straight line");
  EXPECT_EQ(Shown("Lbl_Schnittp_1"), "IP1 (0.49657/-0.39863)");
  // Afterwards the hand-over is reset.
  EXPECT_EQ(ConicLinesGraph, 0);
  EXPECT_EQ(ParametricTerms, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_TRUE(SlotNumbers.isEmpty());
  // Unlike the flags above, this one does not go back to 0: angles are in radians after the graph.
  EXPECT_EQ(RadianMode, 1);
}

TEST_F(ConicLinesWindowTest, GraphAtAnAnalysisPosition) {
  Open(1);
  ChoosePage(kEllipseExplicitSheet);
  Type(Form104->Ed_A, "2");
  Type(Form104->Ed_B, "3");
  Type(Form104->Ed_Zahl, "10");
  Type(Form104->Ed_P1X, "1.5");
  Click(Form104->Chb_Tang);
  Click(Form104->Chb_Ubereich);
  // The box is hidden in this mode but can still be checked by code. Pressing Graph must uncheck
  // it and hand over no line, which the flag 0 and the missing slot 1 show.
  Form104->Chb_Gerade->setChecked(true);  // as an example may have left it
  QStringList slotList;
  quint8 valid = 0, lineFlag = 1;
  ParametricTopic topic = ParametricTopic::Plain;
  EXPECT_EQ(WhileGraphShown([] { Click(Form104->Btn_Graph); },
                            [&] {
                              slotList = SlotNumbers;
                              valid = LineConicTangentsValid;
                              lineFlag = ConicLinesGraph;
                              topic = CurrentParametricTopic();
                            }),
            1);
  EXPECT_EQ(slotList, QStringList({"0", "2"}));
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(lineFlag, 0);
  EXPECT_EQ(topic, ParametricTopic::Conic);
  EXPECT_FALSE(Form104->Chb_Gerade->isChecked());
  // X²/2 + Y²/3 = 10 means a² = 20 and b² = 30. At X = 1.5, Y is √26.625 = 5.15994, so the tangent
  // has the slope -1.5·30/(20·5.15994) = -0.43605 and the intercept 30/5.15994 = 5.81402.
  EXPECT_EQ(Shown("Label36"), "Y = -0.43605*X+5.81402");
  // The perimeter of the ellipse with the half axes 4.47214 and 5.47723.
  EXPECT_EQ(Shown("Label47"), "31.33664");
  // Where the tangent meets the X axis: a²/X = 20/1.5.
  EXPECT_NEAR(LineConicTangentData[1], 20 / 1.5, 1e-9);
}

TEST_F(ConicLinesWindowTest, RefusedInputOpensNoGraph) {
  Open(0);
  ChoosePage(kEllipseExplicitSheet);
  // Ed_A is left out on purpose. The page switch has set it to zero, and a zero coefficient
  // defines no ellipse.
  Type(Form104->Ed_B, "3");
  Type(Form104->Ed_Zahl, "1");
  EXPECT_EQ(WhileGraphShown([] { Click(Form104->Btn_Graph); }), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({121})) << messages_.Texts().join("|").toStdString();
  EXPECT_EQ(messages_.Texts()[0].trimmed(), "With these input values no ellipse is defined !");
  EXPECT_EQ(messages_.Requests()[0].type, MsgError);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  messages_.Clear();
  // Two equal points define no straight line.
  Type(Form104->Ed_A, "2");
  for (MaskEdit* f : {Form104->Ed_P1X, Form104->Ed_P1Y, Form104->Ed_P2X, Form104->Ed_P2Y}) Type(f, "1");
  EXPECT_EQ(WhileGraphShown([] { Click(Form104->Btn_Graph); }), 0);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_EQ(messages_.Texts()[0].trimmed(), "With these input values no straight line is defined !");
  messages_.Clear();
  // A field without a number.
  Form104->Ed_P2Y->SetText(QStringLiteral("     .   "));
  Form104->Rb_Zweipkt->setChecked(true);
  EXPECT_EQ(WhileGraphShown([] { Form104->Btn_Graph->click(); }), 0);
  // This message is recorded with the index -1, not a number of its own as above, so it is
  // recognised by its text.
  ASSERT_EQ(messages_.Indices(), QList<int>({-1}));
  EXPECT_TRUE(messages_.Texts()[0].contains(QStringLiteral("is not a valid floating point value")));
}

TEST_F(ConicLinesWindowTest, ARefusedConicLeavesNoResultsOfThePreviousOne) {
  Open(1);
  ChoosePage(kEllipseExplicitSheet);
  Type(Form104->Ed_A, "2");
  Type(Form104->Ed_B, "3");
  Type(Form104->Ed_Zahl, "0.1");
  // The position must lie within the half axis √0.2 = 0.44721; otherwise there would be no point
  // on the ellipse and no tangent to show.
  Type(Form104->Ed_P1X, "0.2");
  Click(Form104->Btn_Berechnen);
  ASSERT_TRUE(messages_.Requests().isEmpty());
  const char* const results[] = {"Lbl_Halb_a", "Lbl_Halb_b", "Label36", "Label37", "Label38", "Label39",
                                 "Lbl_Punkt1", "Lbl_Punkt2", "Label40", "Label41", "Label42", "Label43",
                                 "Label44", "Label45", "Label46", "Label47"};
  // Every label must have shown something first, or finding it empty after the refusal would prove
  // nothing.
  for (const char* label : results) EXPECT_NE(Shown(label), "<hidden>") << label;
  // The ellipse's area: π·√0.2·√0.3 = π·√0.06.
  EXPECT_EQ(Shown("Label46"), "0.76953");
  Type(Form104->Ed_A, "0");
  Click(Form104->Btn_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_EQ(messages_.Texts()[0].trimmed(), "With these input values no ellipse is defined !");
  for (const char* label : results) {
    const QString shown = Shown(label);
    EXPECT_TRUE(shown == "<hidden>" || shown.isEmpty()) << label << ": " << shown.toStdString();
  }
}

// The demonstration never shows the window. It sets the page and the option through the object
// names, supplies points instead of typed numbers and reads the results from the labels and
// globals. Renaming PageControl1, TabSheet4 or Rb_Zweipkt would break it.
TEST_F(ConicLinesWindowTest, TheDemonstrationUsesTheHiddenWindowAsItsCalculator) {
  DemoNumber = 59;
  ConicSectionIndex = 0;
  CreateFormOnce(Form104);
  // What the demonstration's set-up looks up.
  auto* pages = Form104->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* page = Form104->findChild<QWidget*>(QStringLiteral("TabSheet4"));
  ASSERT_TRUE(pages && page);
  ASSERT_GE(pages->indexOf(page), 0);
  pages->setCurrentWidget(page);
  auto* twoPoints = Form104->findChild<QAbstractButton*>(QStringLiteral("Rb_Zweipkt"));
  ASSERT_TRUE(twoPoints);
  twoPoints->setChecked(true);
  EXPECT_EQ(ActiveSection, 111);
  EXPECT_TRUE(status_.isEmpty());
  // The source fills four points: (0; 5), (3; 0), (5; 5) and (2; 5). The last two lie on the
  // horizontal line Y = 5, which touches the conic at the first point.
  SetConicDemoPointSource([](std::array<double, 4>& x, std::array<double, 4>& y) {
    x = {0, 3, 5, 2};
    y = {5, 0, 5, 5};
  });
  Form104->Btn_BerechnenClick();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The label is read directly, not through Shown, because here its text counts whether or not the
  // label is visible.
  EXPECT_EQ(Form104->ValueLabel(QStringLiteral("Lbl_Schnittp_1"))->text(), "Tangent in P (0/5)");
  // A tangent is handed over as a double cut, so the list has two entries even though there is one
  // point.
  EXPECT_EQ(LineConicCutX, QStringList({"0", "0"}));
  // A conic without a real result is refused silently.
  SetConicDemoPointSource([](std::array<double, 4>& x, std::array<double, 4>& y) {
    x = {0, 0, 5, 2};
    y = {5, 0, 5, 5};
  });
  Form104->Btn_BerechnenClick();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // DemoNumber is global and not reset by TearDown, so the test sets it back.
  DemoNumber = 0;
}

}  // namespace
}  // namespace kv
