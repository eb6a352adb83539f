/*
 * Drives the panels of the line and conic demonstrations and checks their layout, labels,
 * positions and sizes and the state they set. Some tests start a demonstration by its command
 * inside the graph window and work on the panel in a callback; others create the panel themselves
 * and click its radio buttons. Either way the effects are read from shared globals such as
 * DemoPointCount and the point arrays, and for the conic panels also from the pages and buttons of
 * separate conic windows. Those conic windows have to exist before a panel that controls them is
 * clicked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "analysis/parabola_line_window.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "demos/conic_panels/axis_parallel_conic_panel.h"
#include "demos/conic_panels/circle_line_point_panel.h"
#include "demos/conic_panels/midpoint_conic_line_panel.h"
#include "demos/conic_panels/midpoint_conic_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_points.h"
#include "demos/point_dialog.h"
#include "demos/lines/line_demos.h"
#include "demos/lines/line_intersection_panel.h"
#include "demos/lines/line_point_panel.h"
#include "demos/lines/perpendicular_form_panel.h"
#include "demos/lines/point_slope_form_panel.h"
#include "demos/lines/slope_intercept_form_panel.h"
#include "demos/lines/two_point_form_panel.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/painter_checks.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Panels and windows are reached through global form pointers. Whatever a test creates or
// registers there would outlast it, so TearDown removes it again.
class LinePanelsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    DecimalComma = false;
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    // Lets a demonstration obtain Form80 by its class name; the window is created on the first
    // request and reused afterwards.
    RegisterDemonstrationWindow(QStringLiteral("TForm80"), []() -> QWidget* {
      CreateFormOnce(Form80);
      return Form80.data();
    });
  }
  void TearDown() override {
    // Covers the forms that tests create themselves; deleting a null pointer does nothing, so a
    // test may leave any of them unset. The list copies plain pointers before the first delete, so
    // no form in it may be the parent of another.
    for (QWidget* w : std::initializer_list<QWidget*>{Form296, Form308, Form309, Form310, Form104, Form185}) delete w;
    UnregisterDemonstrationWindow(QStringLiteral("TForm80"));
    UnregisterDemonstrationCommands();
    // An empty function takes the place of each dialog's registration before the base class cleans
    // up.
    RegisterPointDialog("TForm325", {});
    RegisterPointDialog("TForm93", {});
    RegisterPointDialog("TForm326", {});
    RegisterPointDialog("TForm327", {});
    ConstructionWindowFixture::TearDown();
  }
  // The callback runs while the graph window is open, and each one in this suite ends by closing
  // that window so that the run can finish.
  static void Open(const char* handler, const std::function<void(TForm2&)>& during) {
    RunConstruction(handler, "", during);
  }
  // The key goes to the native window, which exists only once the panel has been shown.
  static void PressEscape(QWidget* panel) { QTest::keyClick(panel->windowHandle(), Qt::Key_Escape); }
  // Clicks near the left edge, on the round indicator: a radio button ignores clicks beyond its
  // indicator and text, so the middle of a wide button could miss.
  static void ClickRadio(QRadioButton* radio) { ClickThroughWindow(radio, QPoint(6, radio->height() / 2)); }
};

TEST_F(LinePanelsWindowTest, TheSixLineDemonstrationsAreEnabledWithTheirPanels) {
  for (const char* handler : {"GeradeinHessescherNormalenform1Click", "Achsabschnittsform1Click",
                              "PunktRichtungsform1Click", "ZweipunkteForm1Click", "SchnittzweierGeraden1Click",
                              "GeradePunkt1Click"})
    EXPECT_TRUE(CommandAvailable(handler)) << handler;
}

TEST_F(LinePanelsWindowTest, IntersectionPanelSwitchesItsLayoutAndEscapeClosesOnlyIt) {
  Open("SchnittzweierGeraden1Click", [](TForm2& window) {
    // Guards the dereference in the next line. A failing ASSERT leaves only this callback, not the
    // whole test.
    ASSERT_TRUE(Form253);
    TForm253& panel = *Form253;
    EXPECT_EQ(panel.windowTitle(), "Intersection of two straight lines");
    EXPECT_EQ(panel.DesignPosition(), QPoint(103, 225));
    EXPECT_EQ(panel.parentWidget(), &window);
    // The demonstration creates Form80 but keeps it hidden.
    ASSERT_TRUE(Form80);
    EXPECT_FALSE(Form80->isVisible());
    EXPECT_TRUE(panel.Scr_Parab_Streck->isVisible());
    EXPECT_TRUE(panel.Scr_Parab_Streck2->isVisible());
    EXPECT_TRUE(panel.Label118->isVisible());
    // Each line is given by one point and a slope bar or by two points. Two slopes need 2 points
    // and both bars, two point pairs need 4 points and no bar, and the mixed mode needs 3 points
    // and one bar.
    EXPECT_EQ(DemoPointCount, 2);
    EXPECT_EQ(panel.Label1->text(), "0.1");
    ClickRadio(panel.Rb_Gerade_2P);
    EXPECT_FALSE(panel.Scr_Parab_Streck->isVisible());
    EXPECT_FALSE(panel.Scr_Parab_Streck2->isVisible());
    EXPECT_EQ(DemoPointCount, 4);
    ClickRadio(panel.Rb_ZweiPunkt_Steig);
    EXPECT_TRUE(panel.Scr_Parab_Streck->isVisible());
    EXPECT_FALSE(panel.Scr_Parab_Streck2->isVisible());
    EXPECT_EQ(panel.Label118->text(), "Slope:");
    EXPECT_EQ(DemoPointCount, 3);
    PressEscape(Form253);
    // The closed panel is deleted through a posted event. Delivering it now clears Form253;
    // without this line the pointer could still be set in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form253);
    // Escape ends the demonstration, yet the graph window stays open and has to be closed
    // separately.
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_TRUE(window.isVisible());
    window.close();
  });
}

// Two-point lines typed with small slopes (0.001 / 999 and 0.002 / 18): the zero of the first is -998001999
// (fractions: 999.001 · 999 / 0.001), not what the binary difference 999.002 - 999.001 leaves; the second
// meets the level line y = 0.001 at (0 / 0.001), and the point is marked there although the slopes differ
// by less than 0.001.
TEST_F(LinePanelsWindowTest, IntersectionOfTypedLinesWithSmallSlopes) {
  struct Case {
    QStringList typed;  // x and y of P1 … P4
    QStringList expected;
    bool markedAtY001;
  };
  // In the first case the second line is y = x, so both meet where x = 999.001 + 1.001E-6 · x, at
  // 999.002. In the second the slope is 0.002 / 18 = 0.000111111 and the intercept 9 times that,
  // 0.001.
  const Case cases[] = {
      {{"0", "999.001", "999", "999.002", "0", "0", "1", "1"},
       {"f1(x) = 1.001E-6*X+999.001", "Zero: Z(-998001999 / 0)", "Intersection point: IP(999.002 / 999.002)"}, false},
      {{"-9", "0", "9", "0.002", "-1", "0.001", "1", "0.001"},
       {"f1(x) = 0.000111111*X+0.001", "y = 0.001", "Intersection point: IP(0 / 0.001)"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.join(' ').toStdString());
    QStringList lines;
    // The observer receives the drawn texts together with their position; only those at x = 20 are
    // collected for comparison with the expected rows.
    DemoTextObserver() = [&lines](int x, int, const QString& text) {
      if (x == 20) lines << text;
    };
    bool marked = false;
    RunConstruction("SchnittzweierGeraden1Click", "", [&](TForm2& window) {
      ASSERT_TRUE(Form253);
      ClickRadio(Form253->Rb_Gerade_2P);
      ClickThroughWindow(Form253->bsSkinSpeedButton1);
      // Looks for red within 2 pixels of the point (0 / 0.001) and has to do so before the window
      // closes. The first case meets far away at 999.002, so nothing red may be found there.
      marked = testing_support::ColourNear(ObjectLayer, QPoint(DemoSx(0), DemoSy(0.001)), clRed, 2);
      window.close();
    }, [&c](QWidget* w) {
      // Other windows may be passed in as well; the cast leaves them alone.
      auto* dialog = dynamic_cast<PointCoordinateDialog*>(w);
      if (!dialog) return;
      // The third argument is the widget clicked after typing. Each field leads to the next one,
      // and the last y field leads to OK, which submits all eight numbers.
      for (int k = 0; k < 4; ++k) {
        testing_support::TypeIntoField(dialog->XFields[k], c.typed[2 * k], dialog->YFields[k]);
        testing_support::TypeIntoField(dialog->YFields[k], c.typed[2 * k + 1], 
                                       k < 3 ? static_cast<QWidget*>(dialog->XFields[k + 1]) : dialog->BtnOK);
      }
      // If OK refused the entries, the dialog is still open; closing it lets the run go on to the
      // expectations.
      if (dialog->isVisible()) dialog->close();
    });
    // The observer refers to the local list, so it has to be removed before the list goes out of
    // scope.
    DemoTextObserver() = {};
    // Only the last twelve rows go into a failure message; the maximum with 0 covers a shorter
    // list.
    const QStringList last = lines.mid(std::max<qsizetype>(0, lines.size() - 12));
    for (const QString& line : c.expected)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in " << last.join('|').toStdString();
    EXPECT_EQ(marked, c.markedAtY001);
  }
}

TEST_F(LinePanelsWindowTest, LinePointPanelShowsTheSlopeBarOnlyInSlopeMode) {
  Open("GeradePunkt1Click", [](TForm2& window) {
    ASSERT_TRUE(Form298);
    TForm298& panel = *Form298;
    EXPECT_EQ(panel.DesignPosition(), QPoint(70, 353));
    EXPECT_FALSE(panel.Scr_Parab_Streck->isVisible());
    EXPECT_EQ(DemoPointCount, 3);
    ClickRadio(panel.Rb_Geraden);
    EXPECT_TRUE(panel.Scr_Parab_Streck->isVisible());
    EXPECT_EQ(panel.Label118->text(), "Slope");
    // The slope bar replaces one of the two points that fix the line, so the count drops from 3 to
    // 2.
    EXPECT_EQ(DemoPointCount, 2);
    ClickRadio(panel.Rb_Gerade_2P);
    EXPECT_FALSE(panel.Scr_Parab_Streck->isVisible());
    // On the way back the value label is hidden, while the caption stays and is only emptied.
    EXPECT_FALSE(panel.Label1->isVisible());
    EXPECT_EQ(panel.Label118->text(), "");
    window.close();
  });
}

TEST_F(LinePanelsWindowTest, FormPanelsOpenAtTheirPlacesWithTheirDefaults) {
  Open("PunktRichtungsform1Click", [](TForm2& window) {
    ASSERT_TRUE(Form274);
    EXPECT_EQ(Form274->windowTitle(), "Point slope form");
    EXPECT_EQ(Form274->DesignPosition(), QPoint(293, 206));
    EXPECT_EQ(Form274->Label1->text(), "1.00");
    // The bar counts in hundredths, so -250 stands for a slope of -2.50.
    Form274->Scr_Steigung->setValue(-250);
    EXPECT_EQ(Form274->Label1->text(), "-2.50");
    window.close();
  });
  Open("GeradeinHessescherNormalenform1Click", [](TForm2& window) {
    ASSERT_TRUE(Form264);
    EXPECT_EQ(Form264->DesignPosition(), QPoint(201, 191));
    EXPECT_TRUE(Form264->Chb_Koord->isChecked());
    EXPECT_EQ(Form264->Chb_Koord->text(), "Show angles");
    window.close();
  });
  Open("Achsabschnittsform1Click", [](TForm2& window) {
    ASSERT_TRUE(Form273);
    // The blank at the end belongs to the title.
    EXPECT_EQ(Form273->windowTitle(), "Slope intersection form ");
    EXPECT_FALSE(Form273->Chb_Koord->isChecked());
    // Moved from its design place to the lower right of the graph window.
    const QPoint design = window.mapToGlobal(Form273->DesignPosition());
    // Only a shift of more than 200 pixels in each direction is required, not an exact place.
    EXPECT_GT(Form273->pos().x(), design.x() + 200);
    EXPECT_GT(Form273->pos().y(), design.y() + 200);
    window.close();
  });
  Open("ZweipunkteForm1Click", [](TForm2& window) {
    ASSERT_TRUE(Form275);
    EXPECT_EQ(Form275->DesignPosition(), QPoint(466, 180));
    EXPECT_EQ(DemoPointCount, 2);
    window.close();
  });
}

TEST_F(LinePanelsWindowTest, PanelsKeepTheirDesignSizes) {
  struct Case {
    // A function instead of a finished panel, so that each panel is created in its own pass and
    // destroyed before the next one.
    std::function<DemoPanel*()> make;
    QPoint at;
    QSize client;
  };
  const Case cases[] = {
      {[] { return new TForm264(); }, {201, 191}, {167, 172}}, {[] { return new TForm273(); }, {334, 153}, {177, 165}},
      {[] { return new TForm275(); }, {466, 180}, {169, 166}}, {[] { return new TForm274(); }, {293, 206}, {289, 142}},
      {[] { return new TForm253(); }, {103, 225}, {641, 125}}, {[] { return new TForm298(); }, {70, 353}, {639, 101}},
      {[] { return new TForm296(); }, {85, 205}, {672, 136}},  {[] { return new TForm309(); }, {204, 194}, {449, 109}},
      {[] { return new TForm310(); }, {204, 310}, {448, 109}}, {[] { return new TForm308(); }, {107, 210}, {593, 157}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<DemoPanel> panel(c.make());
    SCOPED_TRACE(panel->WindowClass().toStdString());
    // The size is read after showing, when Qt has applied layouts and size limits.
    panel->show();
    EXPECT_EQ(panel->DesignPosition(), c.at);
    EXPECT_EQ(panel->size(), c.client);
  }
}

TEST_F(LinePanelsWindowTest, CircleLinePanelPresetsPointsBarsAndSlots) {
  DemoPointCount = 3;
  // Created without a parent and stored in the global pointer, through which TearDown deletes it.
  Form296 = new TForm296();
  TForm296& panel = *Form296;
  EXPECT_EQ(panel.DesignPosition(), QPoint(85, 205));
  // Moves the bar away from the preset of 400, because a bar that already has the value would send
  // no change signal.
  panel.Scr_Radius_1->setValue(900);
  panel.Rb_Kreis_Kreis->click();
  EXPECT_EQ(panel.Scr_Radius_1->value(), 400);
  EXPECT_EQ(panel.Scr_Radius_2->value(), 200);
  EXPECT_EQ(panel.Label118->text(), "Radius r1:");
  // The panel itself is never shown here, so isVisible() would be false for all its children;
  // isHidden() tells whether this box was hidden explicitly.
  EXPECT_FALSE(panel.Chb_Chord->isHidden());
  EXPECT_EQ(DemoPointCount, 3);
  EXPECT_EQ(QPointF(DemoPointX[2], DemoPointY[2]), QPointF(5, 2));
  // The first bar moved back from 900 and ran the handler again, which emptied the slots.
  EXPECT_TRUE(SlotNumbers.isEmpty());
  panel.Rb_Kreis_Ger_Punkte->click();
  // The same bar serves as second radius and as slope, so its range changes with the mode:
  // negative values are allowed for a slope, and the upper end later becomes 2000.
  EXPECT_EQ(panel.Scr_Radius_2->minimum(), -1000);
  EXPECT_EQ(panel.Scr_Radius_2->maximum(), 1000);
  EXPECT_EQ(panel.Scr_Radius_2->value(), 200);
  EXPECT_EQ(panel.Label2->text(), "Slope m:");
  EXPECT_EQ(QPointF(DemoPointX[2], DemoPointY[2]), QPointF(4, 6));
  panel.Rb_Alles->click();
  EXPECT_EQ(SlotNumbers, QStringList({"0", "1", "2", "3", "4"}));
  EXPECT_EQ(panel.Scr_Radius_2->maximum(), 2000);
}

TEST_F(LinePanelsWindowTest, ConicLinePanelCountsItsPoints) {
  RegisterConicLinesWindow();
  // The panel's buttons act on controls of Form104, so that window is created before the first
  // click.
  CreateFormOnce(Form104);
  Form308 = new TForm308();
  TForm308& panel = *Form308;
  EXPECT_EQ(panel.Chb_Brennpunkte->text(), "Foci");
  panel.Rb_Parabel->click();
  EXPECT_EQ(DemoPointCount, 3);
  EXPECT_EQ(QPointF(DemoPointX[1], DemoPointY[1]), QPointF(-2, 0));
  EXPECT_EQ(Form104->PageControl1->currentWidget()->objectName(), "TabSheet6");
  EXPECT_TRUE(Form104->Rb_Parab[2]->isChecked());
  EXPECT_TRUE(Form104->Rb_Zweipkt->isChecked());
  // Giving the line by a slope saves one point, 3 to 2, and the choice is passed on to the
  // matching button in Form104.
  panel.Rb_PR->click();
  EXPECT_EQ(DemoPointCount, 2);
  // isVisibleTo() tells whether the bar would be visible if the panel were shown, which it is not
  // in this test.
  EXPECT_TRUE(panel.Scr_Steigung->isVisibleTo(&panel));
  EXPECT_EQ(panel.Label4->text(), "0.10");
  EXPECT_TRUE(Form104->Rb_Steigung->isChecked());
  panel.Rb_Hyperbel->click();
  EXPECT_EQ(DemoPointCount, 3);
  EXPECT_TRUE(panel.Chb_Asymptoten->isVisibleTo(&panel));
  EXPECT_EQ(Form104->PageControl1->currentWidget()->objectName(), "TabSheet3");
}

TEST_F(LinePanelsWindowTest, ConicPanelsChooseThePagesOfTheConicWindows) {
  RegisterConicLinesWindow();
  RegisterAxisParallelConicWindow();
  CreateFormOnce(Form104);
  CreateFormOnce(Form185);
  // The panels come after both conic windows, since clicking their buttons turns the pages there.
  Form309 = new TForm309();
  Form310 = new TForm310();
  struct Case {
    QRadioButton* radio;
    QTabWidget* pages;
    const char* sheet;
    int count;
  };
  // For each kind of conic, Form310 needs one point more than Form309: 4, 3, 4 against 3, 2, 3.
  // The sheets are compared by object name, so the order of the tabs does not matter.
  const Case cases[] = {{Form309->Rb_Hyperbel, Form104->PageControl1, "TabSheet3", 3},
                        {Form309->Rb_Parabel, Form104->PageControl1, "TabSheet6", 2},
                        {Form309->Rb_Ellipse, Form104->PageControl1, "TabSheet4", 3},
                        {Form310->Rb_Hyperbel, Form185->PageControl1, "TabSheet3", 4},
                        {Form310->Rb_Parabel, Form185->PageControl1, "TabSheet6", 3},
                        {Form310->Rb_Ellipse, Form185->PageControl1, "TabSheet4", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    c.radio->click();
    EXPECT_EQ(c.pages->currentWidget()->objectName(), c.sheet);
    EXPECT_EQ(DemoPointCount, c.count);
  }
  // Still checked after the ellipse click that ends the loop.
  EXPECT_TRUE(Form185->Rb_Parab[1]->isChecked());
}

}  // namespace
}  // namespace kv
