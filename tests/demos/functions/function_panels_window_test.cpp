/*
 * Tests the function demonstrations in two ways: one fixture runs menu handlers in a real graph
 * window, the other builds the calculus panels directly. In the first, an observer collects the
 * texts a demonstration draws while bars, buttons and sent mouse events change its state, and the
 * tests then compare the newest text with values worked out by hand. The second reads the panels'
 * widgets, the sums window's field and result lines, and the range step values. Both work on
 * globals such as the form pointers, DemoNumber, DemoPointCount and DecimalComma, so set-up and
 * tear-down have to put them into a known state around each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

#include "analysis/parabola_line_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_points.h"
#include "demos/functions/bell_curve_panel.h"
#include "demos/functions/cycloid_panel.h"
#include "demos/functions/function_parameters_panel.h"
#include "demos/functions/hypocycloid_panel.h"
#include "demos/functions/integration_methods_panel.h"
#include "demos/functions/integration_panel.h"
#include "demos/functions/logarithm_panel.h"
#include "demos/functions/logistic_cobweb_panel.h"
#include "demos/functions/logistic_sequence_panel.h"
#include "demos/functions/parabola_line_panel.h"
#include "demos/functions/piecewise_functions_panel.h"
#include "demos/functions/polynomial_points_panel.h"
#include "demos/functions/range_step_panel.h"
#include "demos/functions/sine_cosine_panel.h"
#include "demos/functions/tangent_secant_panel.h"
#include "demos/functions/upper_lower_sums_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/painter_checks.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ColourNear;

// The function demonstrations opened from the main menu in the real graph window.
class FunctionPanelsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  // The base fixture is set up first and torn down last, so the registrations made here lie inside
  // its lifetime.
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    // The expected texts are written with a decimal point, so the global switch is fixed before
    // anything is drawn.
    DecimalComma = false;
    RegisterParabolaWindow();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    // The factory creates the form once and then hands out the same one, which lets the tests look
    // at Form80 directly and lets TearDown delete it.
    RegisterDemonstrationWindow(QStringLiteral("TForm80"), []() -> QWidget* {
      CreateFormOnce(Form80);
      return Form80.data();
    });
    // Every drawn text goes into texts_; those drawn at x = 20 also go into lines_, the column
    // that Line() searches. Nothing is removed between drawings, so both lists grow with each
    // redraw.
    DemoTextObserver() = [this](int x, int, const QString& text) {
      if (x == 20) lines_ << text;
      texts_ << text;
    };
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it is emptied before the fixture goes away;
    // a later drawing would otherwise write into destroyed lists.
    DemoTextObserver() = {};
    delete Form80.data();
    UnregisterDemonstrationWindow(QStringLiteral("TForm80"));
    UnregisterDemonstrationCommands();
    ConstructionWindowFixture::TearDown();
  }
  // Searches from the end, because each redraw appends its lines again and the last match is the
  // current one. Gives an empty string when no line starts with the head.
  QString Line(const QString& head) const {
    for (qsizetype k = lines_.size() - 1; k >= 0; --k)
      if (lines_[k].startsWith(head)) return lines_[k];
    return {};
  }
  // Delivers the event at once, so its effects can be checked on the next line. As Qt expects, a
  // move names no button of its own, and `buttons` is what is still held after the event: left for
  // press and move, none for release.
  static void Send(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  // Drags point k by a distance in pixels, with y growing downwards. The press lands kMouseOffsetX
  // beside the stored pixel, and the move and release keep that offset, so it cancels out of the
  // distance. A failed ASSERT leaves only this helper; the calling test goes on.
  static void DragPoint(TForm2& f, int k, QPoint by) {
    const QPoint from = DemoPointPixels[size_t(k)] + QPoint(kMouseOffsetX, 0);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonPress, from, Qt::LeftButton);
    ASSERT_EQ(GrabbedDemoPoint, k);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, from + by, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
  }
  // The key goes to the native window, so the panel must have been shown before. A widget deleted
  // with deleteLater would live on until the event loop runs; sending the deferred deletions here
  // makes it disappear before the caller looks.
  static void PressEscape(QWidget* panel) {
    QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Presses F1 in the target's window and compares the page shown by number and by a piece of its
  // text.
  static void ExpectHelpPage(QWidget* target, int context, const char* title) {
    QTest::keyClick(target->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_TRUE(HelpWindow()->Browser()->toPlainText().contains(QString::fromUtf8(title))) << title;
    // The help window is removed so that the next call has to open its own and cannot pass on a
    // page left from an earlier case.
    delete HelpWindow();
  }

  // Texts drawn at x = 20, in drawing order, repeated with each redraw.
  QStringList lines_;
  QStringList texts_;  // every text of the demonstration
};

TEST_F(FunctionPanelsWindowTest, EachDemonstrationOpensItsPanelAtItsPlaceAndEscapeClosesOnlyThePanel) {
  // The help has to be installed and pointed at its folder before the first F1 below.
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  struct Case {
    const char* handler;
    // A function and not a pointer, because the panel does not exist when the table is built and
    // has to be asked for again after Escape.
    std::function<DemoPanel*()> panel;
    const char* caption;
    QPoint at;
    QSize client;
    int help;
    const char* helpTitle;
  } cases[] = {
      {"QuadratischeFkt1Click", [] { return Form295.data(); }, "Parabola - Straight line", {71, 255}, {665, 149},
       30000, "Parabola"},
      {"ParameterSinusCosinus1Click", [] { return Form271.data(); }, "Parameters Sine - Cosine", {57, 242},
       {595, 154}, 30006, "Parameters Sine - Cosine"},
      {"Logarithmusfunktion1Click", [] { return Form272.data(); }, "Logarithmic functions", {65, 164}, {448, 133},
       30007, "Logarithmic functions"},
      {"Glockenkurve1Click", [] { return Form306.data(); }, "Bell-shaped curve ", {82, 282}, {449, 141}, 30054,
       "Bell-shaped curve"},
      {"GanzrationaleFunktionenII1Click", [] { return Form307.data(); }, "Polynomials II", {233, 216}, {337, 117},
       30064, "Polynomials II"},
      {"LogistischeGleichung11Click", [] { return Form312.data(); }, "Logistic equation I", {260, 267}, {449, 109},
       26200, "Logistic equation I"},
      {"LogistischeGleichung21Click", [] { return Form313.data(); }, "Logistic equation II", {113, 196},
       {457, 94}, 26300, "Logistic equation II"},
      {"Zykloide1Click", [] { return Form266.data(); }, "Cycloid", {96, 246}, {601, 133}, 30001, "Cycloid"},
      {"Hypozykloide1Click", [] { return Form267.data(); }, "Hypocycloid", {88, 156}, {584, 140}, 30002,
       "Hypocycloid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    EXPECT_TRUE(CommandAvailable(c.handler));
    RunConstruction(c.handler, "", [&](TForm2& window) {
      DemoPanel* panel = c.panel();
      ASSERT_TRUE(panel);
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(panel->windowTitle(), c.caption);
      // The design position is compared for all cases, including the two panels that are then
      // moved elsewhere on the screen; their real place is checked through geometry().
      EXPECT_EQ(panel->DesignPosition(), c.at);
      EXPECT_EQ(panel->size(), c.client);
      EXPECT_EQ(panel->parentWidget(), &window);
      const QString cls = panel->WindowClass();
      if (cls == "TForm271" || cls == "TForm272") {
        // Moved to the lower right of the graph window.
        EXPECT_GT(panel->geometry().right(), window.mapToGlobal(QPoint(window.width() / 2, 0)).x());
      }
      ExpectHelpPage(&window, c.help, c.helpTitle);
      PressEscape(panel);
      // Escape must take away the panel and reset the demonstration number while the graph window
      // stays open, which is why the window is closed separately at the end.
      EXPECT_FALSE(c.panel());
      EXPECT_EQ(DemoNumber, 0);
      EXPECT_TRUE(window.isVisible());
      window.close();
    });
  }
}

TEST_F(FunctionPanelsWindowTest, DraggingAVertexMovesTheAreasAndTheIntersectionPoints) {
  RunConstruction("QuadratischeFkt1Click", "", [this](TForm2& f) {
    ASSERT_TRUE(Form295);
    EXPECT_FALSE(Form80->isVisible());
    EXPECT_EQ(Form295->Label118->text(), "Stretching 1:");
    // Both lines are kept from before the drag, since Line() finds the newer ones afterwards.
    const QString area = Line("Area between x-axis and parabola 1");
    const QString crossing = Line("Intersection");
    EXPECT_FALSE(area.isEmpty());
    EXPECT_EQ(area, "Area between x-axis and parabola 1 I1 = 0.000 SU");  // no zeros yet
    DragPoint(f, 1, QPoint(0, DemoSy(-2) - DemoSy(DemoPointY[1])));  // the vertex of parabola 1 to y = −2
    EXPECT_NE(Line("Area between x-axis and parabola 1"), area);
    EXPECT_NE(Line("Intersection"), crossing);
    f.close();
  });
}

TEST_F(FunctionPanelsWindowTest, ParabolaPanelLayoutFollowsItsMode) {
  RunConstruction("QuadratischeFkt1Click", "", [](TForm2& f) {
    TForm295& p = *Form295;
    struct Case {
      QRadioButton* radio;
      const char *first, *second;
      bool value1, value2, bar1, bar2;
      int points;
    } cases[] = {
        {p.Rb_Par_Ger, "Stretching:", "Slope:", true, true, true, true, 2},
        {p.Rb_Geraden, "Slope 1:", "Slope 2:", true, true, true, true, 2},
        {p.Rb_Par_Ger_2P, "Stretching:", "", true, false, true, false, 3},
        {p.Rb_Gerade_2P, "", "", false, false, false, false, 4},
        {p.Rb_Parabeln, "Stretching 1:", "Stretching 2:", true, true, true, true, 2},
    };
    // The order matters: the fourth mode hides both values and both bars, so the fifth also proves
    // that they come back and that the point count falls from 4 to 2.
    for (const Case& c : cases) {
      c.radio->click();
      SCOPED_TRACE(c.radio->objectName().toStdString());
      EXPECT_EQ(p.Label118->text(), c.first);
      EXPECT_EQ(p.Label2->text(), c.second);
      EXPECT_EQ(p.Label1->isVisible(), c.value1);
      EXPECT_EQ(p.Label3->isVisible(), c.value2);
      EXPECT_EQ(p.Scr_Parab_Streck->isVisible(), c.bar1);
      EXPECT_EQ(p.Scr_Parab_Streck2->isVisible(), c.bar2);
      EXPECT_EQ(DemoPointCount, c.points);
    }
    f.close();
  });
}

TEST_F(FunctionPanelsWindowTest, SineLogarithmAndCycloidFollowTheirBars) {
  RunConstruction("ParameterSinusCosinus1Click", "", [this](TForm2& f) {
    // The bar counts hundredths: −100 gives b = −1.00. The period uses the size of b without its
    // sign, so it is 360° / 1 = 360°.
    Form271->Scr_Param_b->setValue(-100);
    EXPECT_EQ(Line("Period (degrees)"), "Period (degrees) = 360.00 °");
    EXPECT_EQ(Form271->Label2->text(), "b = -1.00");
    Form271->Rb_Beide->click();
    EXPECT_EQ(SlotNumbers, QStringList({"0", "1"}));
    f.close();
  });
  RunConstruction("Logarithmusfunktion1Click", "", [this](TForm2& f) {
    // 100 on the bar is a base of 1.00. Since ln 1 = 0, there is no logarithm to this base, and
    // the panel says so.
    Form272->Scr_Param_Log_a->setValue(100);
    EXPECT_EQ(Line("Function not defined"), "Function not defined ");
    EXPECT_EQ(Form272->Label127->text(), "1.00");
    f.close();
  });
  RunConstruction("Zykloide1Click", "", [this](TForm2& f) {
    EXPECT_EQ(Line("P ("), "P (-18.850 / 0.000)");
    // The colours are set before the bar moves, so that the drawing done during the roll uses them
    // and the pixel check below can look for blue.
    SectionStyles[74].Colours[2] = clBlue;
    FillColours[38] = clYellow;
    // Goes in quarter turns from −360° to 0°, because the trace comes from the positions passed.
    // At −270° the point is x = 3·(−3π/2) − 3·1 = −4.5π − 3 and y = 3 − 3·0 = 3, the pixel tested
    // below.
    for (int at = -360; at <= 0; at += 90) Form266->Scr_ZyklBewegung->setValue(at);
    EXPECT_EQ(Form266->Label2->text(), "0.000");
    EXPECT_EQ(Line("x = "), "x = 3.000*(0.000)-3.000*SIN(0.000)");
    // The top of the first arch is traced.
    // The trace at t = −3π/2, on the first arch.
    EXPECT_TRUE(ColourNear(ObjectLayer, QPoint(DemoSx(-4.5 * M_PI - 3), DemoSy(3)), clBlue, 2));
    f.close();
  });
}

// One step of the rolled-angle bar from its start: the tracing point has just left the x-axis, by far
// less than the three decimals show (references by mpmath).
TEST_F(FunctionPanelsWindowTest, ARolledPointJustOffTheAxisKeepsItsDigits) {
  RunConstruction("Zykloide1Click", "", [this](TForm2& f) {
    // One step of the bar is one degree, from −360 to −359.
    Form266->Scr_ZyklBewegung->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(Form266->Scr_ZyklBewegung->value(), -359);
    // r = c = 3 at t = −2π + π/180: P (−18.8495532633 / 0.000456914531).
    EXPECT_EQ(Line("P ("), "P (-18.850 / 0.000456915)");
    // At t = π/180 = 0.0174532925: P (0.00000265824798 / 0.000456914531), and the equations at that t.
    Form266->Scr_ZyklBewegung->setValue(1);
    // Zero is shown as 0.000, but a small value that is not zero keeps six significant digits.
    EXPECT_EQ(Form266->Label2->text(), "0.0174533");
    EXPECT_EQ(Line("P ("), "P (2.65825E-6 / 0.000456915)");
    EXPECT_EQ(Line("x = "), "x = 3.000*(0.0174533)-3.000*SIN(0.0174533)");
    // The bar counts tenths, added to the starting shift of 3: 3 − 3.7 = −0.7. The negative value
    // has to stand in brackets inside the equation.
    Form266->Scr_Verschieb->setValue(-37);
    EXPECT_EQ(Line("y = "), "y = 3.000-(-0.700)*COS(0.0174533)");
    f.close();
  });
  RunConstruction("Hypozykloide1Click", "", [this](TForm2& f) {
    Form267->Scr_ZyklBewegung->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // R = 6, r = c = 2: P (5.99817243466 / 0.0000106323441).
    EXPECT_TRUE(texts_.contains("P (5.998 / 0.0000106323)")) << texts_.join('|').toStdString();
    f.close();
  });
}

// Inflection points and periods below 1 keep four significant digits; the references by mpmath.
TEST_F(FunctionPanelsWindowTest, BellAndSineValuesBelowOneKeepTheirDigits) {
  RunConstruction("Glockenkurve1Click", "", [this](TForm2& f) {
    Form306->Scr_A->setValue(80);
    Form306->Scr_B->setValue(1);
    // The earlier texts are dropped, so a match below can only come from a drawing made after this
    // point.
    texts_.clear();
    testing_support::ClickOption(Form306->Chb_Punkte);
    ASSERT_TRUE(Form306->Chb_Punkte->isChecked());
    // a = 8, b = 0.1: xi = √2/16 = 0.0883883476, yi = 0.1·e^(−1/2) = 0.0606530660.
    EXPECT_TRUE(texts_.contains("IP2 (0.0883883 / 0.0606531 )")) << texts_.join('|').toStdString();
    f.close();
  });
  RunConstruction("ParameterSinusCosinus1Click", "", [this](TForm2& f) {
    // 300 on the bar is b = 3.00.
    Form271->Scr_Param_b->setValue(300);
    // 2π/3 = 2.0943951, 2/3 = 0.6666667.
    EXPECT_EQ(Line("Period (radian)"), "Period (radian) = 2.09 = 0.666667*PI");
    f.close();
  });
}

// A flat parabola whose vertex lies one pixel below the x-axis: the area between its zeros,
// 4/3·|y0|·√(|y0|/s), keeps its digits.
TEST_F(FunctionPanelsWindowTest, ASmallAreaUnderAParabolaKeepsItsDigits) {
  RunConstruction("QuadratischeFkt1Click", "", [this](TForm2& f) {
    // The bar counts hundredths, so 5 is a stretching of 0.05, the divisor used in the area below.
    Form295->Scr_Parab_Streck->setValue(5);
    // Pixel rows grow downwards, so DemoSy(0) + 1 is the row just under the x-axis and gives a
    // small negative y.
    DragPoint(f, 1, QPoint(0, DemoSy(0) + 1 - DemoSy(DemoPointY[1])));
    const double y0 = DemoPointY[1];
    ASSERT_LT(y0, 0);
    // With y0 above −0.2 the area stays below 4/3 · 0.2 · √(0.2 / 0.05) = 0.533, so it is surely
    // in the range below 1 that this test is about.
    ASSERT_GT(y0, -0.2);
    // Worked out from the height the point really got, because the pixel grid decides y0. The
    // zeros lie at ±√(−y0 / 0.05).
    const double area = 4.0 / 3.0 * -y0 * std::sqrt(-y0 / 0.05);
    ASSERT_LT(area, 1);
    const QString line = Line("Area between x-axis and parabola 1");
    EXPECT_EQ(line, "Area between x-axis and parabola 1 I1 = " + ShortText(area, 6) + " SU");
    f.close();
  });
}

// The bar that shifts the rolling circle is named with the legend's word for the shift.
TEST_F(FunctionPanelsWindowTest, TheRollingCurvesNameTheirShiftBarAsTheLegendDoes) {
  RunConstruction("Zykloide1Click", "", [this](TForm2& f) {
    EXPECT_EQ(Form266->Label105->text(), "Translation:");
    EXPECT_TRUE(texts_.contains("Translation c = 3.0")) << texts_.join('|').toStdString();
    f.close();
  });
  RunConstruction("Hypozykloide1Click", "", [this](TForm2& f) {
    EXPECT_EQ(Form267->Label105->text(), "Translation:");
    EXPECT_TRUE(texts_.contains("Translation c = 2.0")) << texts_.join('|').toStdString();
    f.close();
  });
}

TEST_F(FunctionPanelsWindowTest, PolynomialOfDegreeFiveWithTwoPointsOnAVertical) {
  RunConstruction("GanzrationaleFunktionenII1Click", "", [this](TForm2& f) {
    Form307->Spin_Grad->setValue(5);
    // A polynomial of degree n is fixed by n + 1 points, here 5 + 1 = 6.
    EXPECT_EQ(DemoPointCount, 6);
    EXPECT_TRUE(Line("f(x) = ").contains("*X^5"));
    // Moves point 2 sideways into the pixel column of point 1. Both x values then come out equal,
    // and two points above each other belong to no function.
    DragPoint(f, 2, QPoint(DemoPointPixels[1].x() - DemoPointPixels[2].x(), 0));
    EXPECT_EQ(DemoPointX[2], DemoPointX[1]);
    EXPECT_EQ(Line("No function"), "No function is defined");
    EXPECT_EQ(Line("2 functional"), "2 functional arguments have the same values");
    f.close();
  });
}

TEST_F(FunctionPanelsWindowTest, TheCobwebFollowsItsDraggedParameter) {
  RunConstruction("LogistischeGleichung11Click", "", [this](TForm2& f) {
    EXPECT_EQ(DemoPointCount, 1);
    EXPECT_EQ(Line("p = "), "p = 3.200");
    EXPECT_EQ(Line("Iteration steps"), "Iteration steps n = 20");
    // The point keeps x = 0.5 and goes down to a height of about 2.
    DragPoint(f, 1, QPoint(15, DemoSy(2) - DemoSy(DemoPointY[1])));
    // The drag also went 15 pixels sideways, but this point may only move vertically, so x must
    // still be 0.5.
    EXPECT_NEAR(DemoPointX[1], 0.5, 1e-9);
    EXPECT_NEAR(DemoPointY[1], 2, 0.2);
    // The expected text uses the height reached and not 2, since a drag by whole pixels only comes
    // near 2.
    EXPECT_EQ(Line("p = "), "p = " + FixedText(DemoPointY[1], 3, 12));
    Form312->Scr_Param_R->setValue(50);
    EXPECT_EQ(Line("Iteration steps"), "Iteration steps n = 50");
    EXPECT_EQ(Form312->Label1->text(), "50");
    // The marked point stands at the parabola's top p/4, which the y axis reads there.
    texts_.clear();
    testing_support::ClickOption(Form312->Chb_Punkte);
    ASSERT_TRUE(Form312->Chb_Punkte->isChecked());
    // The parabola p·x·(1 − x) has its top at x = 0.5 with the height p/4; for p near 2 that is
    // about 0.5.
    EXPECT_TRUE(texts_.contains(PointCoordinateLabel("P", 0.5, DemoPointY[1] / 4))) << texts_.join('|').toStdString();
    f.close();
  });
}

TEST_F(FunctionPanelsWindowTest, TangentPanelOfAnExampleAndItsEscape) {
  RunConstruction("Zykloide1Click", "", [](TForm2& f) {
    // Set before the panel is created, so that it starts as part of an example, and set back to 0
    // at the end because the global outlives this test.
    ExampleRunning = 1;
    Form252 = new TForm252();
    Form252->Adopt();
    Form252->show();
    Form252->FormCreate();
    EXPECT_TRUE(Form252->Chb_Tang->isChecked());
    EXPECT_TRUE(Form252->Chb_Dreieck_Tang->isVisible());
    for (QCheckBox* box : {Form252->Chb_Dreieck_Tang, Form252->Chb_Dreieck_Sekante, Form252->Chb_Hilfslinien})
      EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Form252->Scr_Sekante->value(), -2000);
    // A guarded pointer, because Escape may already destroy the panel; it then turns null and the
    // delete below does nothing.
    QPointer<TForm252> panel = Form252.data();
    PressEscape(panel);
    EXPECT_FALSE(f.isVisible());  // a mode panel closes the graph window
    delete panel.data();
    ExampleRunning = 0;
  });
}

// The calculus panels on their own, against the real sums window.
class CalculusPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  void TearDown() override {
    // Most tests open only some of these forms, and deleting a null pointer does nothing. Form32
    // goes last, since Form293 writes into its count field.
    for (QWidget* w : std::initializer_list<QWidget*>{Form293, Form294, Form319, Form322, Form323, Form32}) delete w;
    DemoNumber = 0;
  }
};

TEST_F(CalculusPanelsTest, PanelsHaveTheirCaptionsPlacesAndSizes) {
  Form252 = new TForm252();
  Form293 = new TForm293();
  Form294 = new TForm294();
  Form319 = new TForm319();
  Form322 = new TForm322();
  Form323 = new TForm323();
  struct Case {
    DemoPanel* panel;
    const char* caption;
    QPoint at;
    QSize client;
    DemoPanel::Kind kind;
  } cases[] = {
      {Form252, "Tangent - Secant", {79, 310}, {625, 93}, DemoPanel::Kind::Mode},
      {Form293, "Upper and lower sums", {109, 208}, {545, 109}, DemoPanel::Kind::Demonstration},
      {Form294, "Integration methods", {89, 324}, {569, 109}, DemoPanel::Kind::Demonstration},
      {Form319, "Function parameters", {89, 324}, {561, 101}, DemoPanel::Kind::Demonstration},
      {Form322, "Piecewise defined functions", {89, 324}, {561, 101}, DemoPanel::Kind::Demonstration},
      {Form323, "Integration", {89, 324}, {561, 101}, DemoPanel::Kind::Demonstration},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    c.panel->show();
    EXPECT_EQ(c.panel->windowTitle(), c.caption);
    EXPECT_EQ(c.panel->DesignPosition(), c.at);
    EXPECT_EQ(c.panel->size(), c.client);
    EXPECT_EQ(c.panel->PanelKind(), c.kind);
  }
  // The box for the triangle is hidden in a panel that was only created and shown, unlike in the
  // example, where FormCreate has run.
  EXPECT_FALSE(Form252->Chb_Dreieck_Tang->isVisible());
  Form252->Chb_Tang->click();
  EXPECT_TRUE(Form252->Chb_Tang->isChecked());
  // Deleted here because the list in TearDown does not contain this form.
  delete Form252.data();
}

TEST_F(CalculusPanelsTest, StepCountsStayEvenAndReachTheSumsWindow) {
  Form294 = new TForm294();
  // Odd values are lowered to the next even number: 11 becomes 10 and 37 becomes 36.
  Form294->Scr_Stellen->setValue(11);
  EXPECT_EQ(Form294->Scr_Stellen->value(), 10);
  Form294->Scr_Stellen->setValue(37);
  EXPECT_EQ(Form294->Scr_Stellen->value(), 36);
  EXPECT_EQ(Form294->bsSkinSpeedButton2->text(), "&Hide");

  RegisterSumsWindow();
  CreateFormOnce(Form32);
  Form32->Ed_Oben->setText(QStringLiteral("X^2"));
  // Set before the panel is created, since the panel takes its starting count from it.
  SumsStripCount = 4;
  Form293 = new TForm293();
  // Unlike the bar above, this one accepts an odd count and passes it on to the field of the sums
  // window.
  Form293->Scr_Summen->setValue(25);
  EXPECT_EQ(Form32->Ed_Anzahl->Text().trimmed(), "25");
  EXPECT_EQ(SlotNumbers, QStringList({"0", "1"}));
  const QStringList with25 = SumsResultLines;
  EXPECT_FALSE(with25.isEmpty());
  Form293->Rb_Beidesummen->click();
  EXPECT_EQ(SlotNumbers, QStringList({"0", "1", "2"}));
  // Closing the panel gives the sums window its former count of 4 back and computes the sums
  // again, so the result lines differ from those for 25.
  Form293->close();
  EXPECT_EQ(Form32->Ed_Anzahl->Text().trimmed(), "4");
  EXPECT_NE(SumsResultLines, with25);

  Form323 = new TForm323();
  // The box switches the two movable points of the range: none after the first click, two after
  // the second.
  Form323->Chb_Bereich->click();
  EXPECT_EQ(DemoPointCount, 0);
  Form323->Chb_Bereich->click();
  EXPECT_EQ(DemoPointCount, 2);
}

TEST_F(CalculusPanelsTest, TheSumsPanelStartsAtTheWindowsCount) {
  RegisterSumsWindow();
  CreateFormOnce(Form32);
  Form32->Ed_Oben->setText(QStringLiteral("X^2"));
  DemoNumber = 44;
  struct Case {
    int count, bar;
    const char* field;
  };
  // The bar runs from 3 to 100, so a count of 1 is raised to 3 and 250 is lowered to 100. The
  // field must show the bar's value and not the count that was asked for.
  for (const Case& c : {Case{4, 4, "4"}, Case{1, 3, "3"}, Case{250, 100, "100"}}) {
    SCOPED_TRACE(c.count);
    SumsStripCount = c.count;
    Form293 = new TForm293();
    EXPECT_EQ(Form293->Scr_Summen->value(), c.bar);
    EXPECT_EQ(Form32->Ed_Anzahl->Text().trimmed(), c.field);
    ASSERT_FALSE(SumsResultLines.isEmpty());
    // The count is read when a panel is created, so each case needs a new one.
    delete Form293.data();
  }
  // X^2 on [0, 2] in four strips: O = 0.5 · (0.25 + 1 + 2.25 + 4).
  SumsStripCount = 4;
  Form293 = new TForm293();
  // value(0) gives an empty text for an empty list, so a missing result fails the check instead of
  // stopping the program.
  EXPECT_TRUE(SumsResultLines.value(0).startsWith("Upper sum O: 3.75")) << SumsResultLines.value(0).toStdString();
}

TEST_F(CalculusPanelsTest, RangePanelsCountTheirStepsAndRefuseWrongRanges) {
  EXPECT_EQ(RangeStepCount(-5, 5, 1), 10);
  // A range whose start lies above its end has no steps.
  EXPECT_EQ(RangeStepCount(5, -5, 1), 0);
  // 0.1 has no exact binary form, so the count may come out one off; the bar's maximum is compared
  // just as loosely below.
  EXPECT_NEAR(RangeStepCount(-5, 5, 0.1), 100, 1);

  Form319 = new TForm319();
  TForm319& p = *Form319;
  EXPECT_EQ(p.Ed_SW->Text().trimmed(), "0.100");
  QEvent enter(QEvent::Enter);
  // The panel reads its fields when the mouse enters the bar, so an Enter event stands in for the
  // mouse. sendEvent does not take the event over, which allows the same object to be used again.
  QApplication::sendEvent(p.ScrollBar1, &enter);
  EXPECT_EQ(p.ScrollBar1->minimum(), 0);
  EXPECT_NEAR(p.ScrollBar1->maximum(), 100, 1);
  EXPECT_EQ(p.Label1->text(), "-5.000");
  EXPECT_EQ(CurveFamilyStart, -5);
  EXPECT_DOUBLE_EQ(CurveFamilyStep, 0.1);
  p.ScrollBar1->setValue(30);
  QApplication::sendEvent(p.ScrollBar1, &enter);
  EXPECT_EQ(p.ScrollBar1->value(), 0);  // each entry starts again

  {
    testing_support::MessageRecorder messages;
    // The range from −5 to 5 is only 10 wide, so a step of 20 does not fit in it. Moving the bar
    // must report this exactly once.
    p.Ed_SW->SetText(QStringLiteral("20"));
    p.ScrollBar1->setValue(5);
    EXPECT_EQ(messages.Indices(), QList<int>({86}));
  }
  // A step of 0 would never get across the range; leaving the field replaces it with 1.000.
  p.Ed_SW->SetText(QStringLiteral("0"));
  p.Ed_VonExit(p.Ed_SW);
  EXPECT_EQ(p.Ed_SW->Text().trimmed(), "1.000");
  {
    // A field that is no number: the error, and the range stays.
    testing_support::MessageRecorder messages;
    const int maximum = p.ScrollBar1->maximum();
    const double step = CurveFamilyStep;
    // The mask is emptied first, so that the field can hold a text that is not a number.
    p.Ed_Bis->SetEditMask(QString());
    p.Ed_Bis->SetText(QStringLiteral("5a"));
    QApplication::sendEvent(p.ScrollBar1, &enter);
    EXPECT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(p.ScrollBar1->maximum(), maximum);
    EXPECT_EQ(CurveFamilyStep, step);
  }

  Form322 = new TForm322();
  TForm322& q = *Form322;
  QApplication::sendEvent(q.ScrollBar1, &enter);
  q.ScrollBar1->setValue(40);
  QApplication::sendEvent(q.ScrollBar1, &enter);
  EXPECT_EQ(q.ScrollBar1->value(), 40);  // kept until a field is edited
  // Leaving a field counts as an edit even with its text unchanged, and the next entry into the
  // bar then starts at 0.
  q.Ed_VonExit(q.Ed_Bis);
  QApplication::sendEvent(q.ScrollBar1, &enter);
  EXPECT_EQ(q.ScrollBar1->value(), 0);
}

TEST_F(CalculusPanelsTest, ARangeFieldWithoutANumberIsNamedAndSelectedWhenTheMouseReachesTheBar) {
  Form319 = new TForm319();
  TForm319& p = *Form319;
  p.show();
  testing_support::ActivateWindow(&p);
  QEvent enter(QEvent::Enter);
  // A first entry with valid fields sets the range, which gives the maximum that must survive the
  // refused one.
  QApplication::sendEvent(p.ScrollBar1, &enter);
  const int maximum = p.ScrollBar1->maximum();
  // Records from before the typing, so a message raised while the field is being filled or left
  // would show up as an extra text below.
  testing_support::MessageRecorder messages;
  testing_support::TypeIntoField(p.Ed_Von, "-", p.Ed_Bis);
  // Here the mouse really moves, in contrast to the sent Enter events, so the window must be shown
  // and active. The target is given in the panel's coordinates, hence mapTo.
  QTest::mouseMove(p.windowHandle(), p.ScrollBar1->mapTo(&p, p.ScrollBar1->rect().center()));
  EXPECT_EQ(messages.Texts(), QStringList({"Initial value: '-' is not a valid floating point value"}));
  testing_support::ExpectRefusedField(p.Ed_Von);
  EXPECT_EQ(p.ScrollBar1->maximum(), maximum);
}

}  // namespace
}  // namespace kv
