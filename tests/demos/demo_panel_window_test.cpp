/*
 * Opens demonstration figures from their menu handlers and checks how the tool panel, the graph
 * window and the point dialog depend on each other. Controls are clicked in the callback that runs
 * while the graph window is modal, and dialogs raised by such a click arrive in a second callback,
 * which must close them for the click to return. What the panels change is read from shared
 * globals such as DemoNumber, DemoPointCount, SlotNumbers and ShowGraphText. Closing a panel
 * resets the demonstration, whereas hiding it keeps its state. DecimalComma is not set here, and
 * the expected labels have a decimal comma.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "core/window_helpers.h"
#include "demos/demo_modules.h"
#include "demos/demo_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/four_points_dialog.h"
#include "demos/interior_angles_panel.h"
#include "demos/panels/stochastics_panels.h"
#include "demos/polygon_panel.h"
#include "demos/quadrilateral_panel.h"
#include "demos/thales_demo.h"
#include "demos/thales_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Installs the demonstrations and their commands for a test and takes the commands and both point
// dialogs away again, so a maker registered inside a test does not outlive the locals it refers
// to.
class DemoPanelWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
  }
  void TearDown() override {
    UnregisterDemonstrationCommands();
    RegisterPointDialog("TForm325", {});
    RegisterPointDialog("TForm93", {});
    ConstructionWindowFixture::TearDown();
  }

  // Runs the menu command and `during` while the graph window is shown modally.
  static void Open(const char* handler, const std::function<void(TForm2&)>& during,
                   const std::function<void(QWidget*)>& other = {}) {
    RunConstruction(handler, "", during, other);
  }
  // The button in the graph window that brings a hidden panel back. It is enabled while the panel
  // is hidden and disabled while it is shown.
  static QToolButton* OperationForm(TForm2& window) { return window.Button("Btn_Operationsformular"); }
  // A click on the box's indicator (a click right of its caption misses the box).
  static void ClickBox(QCheckBox* box) { ClickThroughWindow(box, QPoint(6, box->height() / 2)); }
  // The key goes to the panel's native window and not to a child widget, so it takes the path of a
  // real key press.
  static void PressEscape(QWidget* panel) { QTest::keyClick(panel->windowHandle(), Qt::Key_Escape); }
};

// A menu command is available when both its figure and its panel are registered. The test takes
// one of the two away at a time.
TEST_F(DemoPanelWindowTest, OnlyDemonstrationsWithTheirFigureAndPanelAreEnabled) {
  EXPECT_TRUE(CommandAvailable("SatzdesThales1Click"));
  EXPECT_TRUE(CommandAvailable("SatzdesPythagoras1Click"));
  EXPECT_TRUE(CommandAvailable("Polygon1Click"));
  RegisterDemonstration(11, {});
  EXPECT_FALSE(CommandAvailable("Polygon1Click"));  // its panel exists, its figure does not
  // An empty function counts as no figure. A function that draws nothing is enough to enable the
  // command again.
  RegisterDemonstration(11, [](QObject*) { return BlockResult::Continue; });
  EXPECT_TRUE(CommandAvailable("Polygon1Click"));
  // The distribution figures wait for their panels.
  EXPECT_TRUE(CommandAvailable("Binomialverteilung2Click"));
  UnregisterPanelWindow("TForm289");
  EXPECT_FALSE(CommandAvailable("Binomialverteilung2Click"));
  // Put back by hand, because this test removed the panel itself and TearDown above names no
  // panels.
  RegisterDemonstrationPanel(QStringLiteral("TForm289"), Form289);
}

TEST_F(DemoPanelWindowTest, ThalesOpensWithItsPanelAndEscapeClosesOnlyThePanel) {
  Open("SatzdesThales1Click", [](TForm2& window) {
    ASSERT_TRUE(Form254);
    EXPECT_TRUE(Form254->isVisible());
    EXPECT_EQ(Form254->windowTitle(), "Thales's theorem");
    EXPECT_EQ(FormHelpContext(Form254), kThalesHelpContext);  // F1 opens the graph window's page
    // The panel has no close button in its title bar; Escape is the way to close it tested here.
    EXPECT_FALSE(Form254->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Form254->parentWidget(), &window);
    EXPECT_FALSE(OperationForm(window)->isEnabled());
    EXPECT_EQ(DemoPointCount, 1);
    EXPECT_DOUBLE_EQ(DemoPointX[1], 2);
    // The scroll bar counts tenths: 80 reads as 8,0 and 120 as 12,0, and DemoRadius gets 12.
    EXPECT_EQ(Form254->Label2->text(), "r = 8,0");
    Form254->Scr_Radius->setValue(120);
    EXPECT_EQ(Form254->Label2->text(), "r = 12,0");
    EXPECT_EQ(DemoRadius, 12);
    PressEscape(Form254);
    // Escape leaves the panel's deletion posted as an event. Delivering the DeferredDelete events
    // now destroys it, so that Form254 is null in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form254);
    // Closing the panel ends the demonstration: both globals go back to 0 although the graph
    // window stays open.
    EXPECT_EQ(DemoActive, 0);
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_TRUE(window.isVisible());
    window.close();
  });
  // Opened again, the panel has its defaults.
  Open("SatzdesThales1Click", [](TForm2& window) {
    ASSERT_TRUE(Form254);
    // The 120 set before the panel was closed must not come back; 80 is the radius of 8 a new
    // panel starts with.
    EXPECT_EQ(Form254->Scr_Radius->value(), 80);
    EXPECT_TRUE(Form254->Box("Chb_Punkte")->isChecked());
    window.close();
  });
}

// The menu item depends on DemoPointCount: the Thales figure has one point to drag, the cycloid
// figure none.
TEST_F(DemoPanelWindowTest, MousePickersItemShowsOnlyWithDraggablePoints) {
  Open("SatzdesThales1Click", [](TForm2& window) {
    EXPECT_EQ(DemoPointCount, 1);
    EXPECT_TRUE(window.Item("M_AlleAnfasser")->isVisible());
    window.close();
  });
  Open("Zykloide1Click", [](TForm2& window) {
    EXPECT_EQ(DemoPointCount, 0);
    EXPECT_FALSE(window.Item("M_AlleAnfasser")->isVisible());
    window.close();
  });
}

TEST_F(DemoPanelWindowTest, HideAndShowOperationFormKeepThePanelsState) {
  Open("SatzdesThales1Click", [](TForm2& window) {
    ASSERT_TRUE(Form254);
    // Turns on a box that is off in a new panel. If the panel were built anew when shown again,
    // the box would be off.
    ClickBox(Form254->Box("Chb_Koord"));
    // This button hides the panel without deleting it, which frees the operation form button to
    // call it back.
    ClickThroughWindow(Form254->bsSkinSpeedButton2);
    EXPECT_FALSE(Form254->isVisible());
    ASSERT_TRUE(OperationForm(window)->isEnabled());
    ClickThroughWindow(OperationForm(window));
    ASSERT_TRUE(Form254);
    EXPECT_TRUE(Form254->isVisible());
    EXPECT_TRUE(Form254->Box("Chb_Koord")->isChecked());
    EXPECT_FALSE(OperationForm(window)->isEnabled());
    // Unlike Escape, hiding leaves the demonstration running.
    EXPECT_EQ(DemoNumber, kDemoThalesTheorem);
    window.close();
  });
}

// Counts makings and showings apart: the first callback clicks the panel's button twice, the
// second one sees the dialog come up and closes it.
TEST_F(DemoPanelWindowTest, ThePointDialogIsMadeOnceAndShownModallyEachTime) {
  int made = 0, shown = 0;
  Open("SatzdesThales1Click", [&](TForm2&) {
    ASSERT_TRUE(Form254);
    RegisterPointDialog("TForm325", {});
    // The panel looks for a registered dialog when it is shown, so it has to be hidden and shown
    // again for its button to follow the registration.
    Form254->hide();
    Form254->show();
    EXPECT_FALSE(Form254->bsSkinSpeedButton1->isEnabled());  // no dialog registered
    // The maker returns a dialog without a parent. It is made at the first click, used again at
    // the second, and has the graph window as parent afterwards, which by Qt's rules then owns it.
    RegisterPointDialog("TForm325", [&made]() -> QDialog* {
      ++made;
      return new QDialog();
    });
    Form254->hide();
    Form254->show();
    ASSERT_TRUE(Form254->bsSkinSpeedButton1->isEnabled());
    ClickThroughWindow(Form254->bsSkinSpeedButton1);
    ClickThroughWindow(Form254->bsSkinSpeedButton1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(PointDialog("TForm325"));
    EXPECT_EQ(PointDialog("TForm325")->parentWidget(), Form2.data());
    Form2->close();
  }, [&shown](QWidget* w) {
    // Other windows can arrive here too; counting them would spoil `shown`.
    if (!qobject_cast<QDialog*>(w)) return;
    ++shown;
    // Without this the modal dialog would hold up the click that opened it.
    w->close();
  });
}

TEST_F(DemoPanelWindowTest, ThalesPointDialogRefusesFOutsideTheCircle) {
  bool stayed = false;
  double stored = 0;
  Open("SatzdesThales1Click", [](TForm2& window) {
    ASSERT_TRUE(Form254);
    ASSERT_TRUE(Form254->bsSkinSpeedButton1->isEnabled());
    ClickThroughWindow(Form254->bsSkinSpeedButton1);
    window.close();
  }, [&](QWidget* w) {
    auto* dialog = dynamic_cast<TForm325*>(w);
    if (!dialog) return;
    EXPECT_EQ(dialog->windowTitle(), "Point coordinates");
    EXPECT_EQ(FormHelpContext(dialog), kThalesHelpContext);  // F1 opens the figure's page
    // The radius is 8, so this F lies on the circle itself: the border is refused as well, and the
    // dialog stays for the second try.
    testing_support::TypeIntoField(dialog->XFields[0], "8", dialog->BtnOK);
    stayed = dialog->isVisible();
    testing_support::TypeIntoField(dialog->XFields[0], "3", dialog->BtnOK);
    // Read right after OK, before the windows close.
    stored = DemoPointX[1];
    if (dialog->isVisible()) dialog->close();
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(stored, 3);
}

// C typed into the point dialog: the angle rows and the sum line show values that add up to its 180°
// (the nearest thousandths of 59.03624°, 107.57126° and 13.39250° had read 179.999 together).
TEST_F(DemoPanelWindowTest, InteriorAnglesTypedCShowsASumThatHolds) {
  QStringList lines;
  DemoTextObserver() = [&lines](int x, int, const QString& text) {
    // Keeps the lines drawn from column 20, which are the ones compared below.
    if (x == 20) lines << text;
  };
  Open("InnenwinkelamDreieck1Click", [](TForm2& window) {
    ASSERT_TRUE(Form262);
    ClickThroughWindow(Form262->bsSkinSpeedButton1);
    window.close();
  }, [](QWidget* w) {
    auto* dialog = dynamic_cast<TForm325*>(w);
    if (!dialog) return;
    // Typed with a point, although the drawn lines have a decimal comma.
    testing_support::TypeIntoField(dialog->XFields[0], "-4.5", dialog->YFields[0]);
    testing_support::TypeIntoField(dialog->YFields[0], "2.5", dialog->BtnOK);
    // If the values were refused, the dialog would still be open and the run would not end.
    if (dialog->isVisible()) dialog->close();
  });
  DemoTextObserver() = {};
  // With radius 6 the base runs from (-6, 0) to (6, 0), so alpha is atan(2.5 / 1.5) = 59.036° and
  // beta atan(2.5 / 10.5) = 13.3925°.
  EXPECT_EQ(DemoRadius, 6);
  EXPECT_EQ(DemoPointX[1], -4.5);
  EXPECT_EQ(DemoPointY[1], 2.5);
  // The figure is drawn several times, so the search runs from the end and finds the line of the
  // latest drawing. With no match it returns an empty string, which fails the comparison.
  const auto last = [&lines](const QString& head) {
    for (qsizetype k = lines.size() - 1; k >= 0; --k)
      if (lines[k].startsWith(head)) return lines[k];
    return QString();
  };
  EXPECT_EQ(last("Angle alpha"), "Angle alpha = 59,036°");
  // Shown as 13,393, because 13,392 would bring the three angles to 179,999.
  EXPECT_EQ(last("Angle beta"), "Angle beta = 13,393°");
  EXPECT_EQ(last("Angle gamma"), "Angle gamma = 107,571°");
  // The sum line starts with two blanks, which is how it is found. It lists alpha, gamma, beta.
  EXPECT_EQ(last("  "), "  59,036° + 107,571° + 13,393°");
}

// F typed 0.001 before B: FB and the thin triangle FCB keep four significant digits, and the two halves
// still add up to the triangle as shown (mpmath: FCB 6.32435767E-5, AFC 1.01183398441, ABC 1.01189722798).
TEST_F(DemoPanelWindowTest, ThalesTypedFBesideBKeepsTheSmallAreaAndTheSum) {
  QStringList lines;
  DemoTextObserver() = [&lines](int x, int, const QString& text) {
    if (x == 20) lines << text;
  };
  Open("SatzdesThales1Click", [](TForm2& window) {
    ASSERT_TRUE(Form254);
    ClickThroughWindow(Form254->bsSkinSpeedButton1);
    window.close();
  }, [](QWidget* w) {
    auto* dialog = dynamic_cast<TForm325*>(w);
    if (!dialog) return;
    // B lies at x = 8, so F is 0.001 away from it and still inside the circle.
    testing_support::TypeIntoField(dialog->XFields[0], "7.999", dialog->BtnOK);
    if (dialog->isVisible()) dialog->close();
  });
  DemoTextObserver() = {};
  EXPECT_EQ(DemoPointX[1], 7.999);
  const auto last = [&lines](const QString& head) {
    for (qsizetype k = lines.size() - 1; k >= 0; --k)
      if (lines[k].startsWith(head)) return lines[k];
    return QString();
  };
  EXPECT_EQ(last("Line segm. FB"), "Line segm. FB = 0,001");
  // 0,00006324 + 1,01183399 = 1,01189723. AFC alone would round to 1,01183398, so its last digit
  // is raised to make the shown sum hold.
  EXPECT_EQ(last("Area FCB"), "Area FCB = 0,00006324 SU");
  EXPECT_EQ(last("Area AFC"), "Area AFC = 1,01183399 SU");
  EXPECT_EQ(last("Area ABC"), "Area ABC = 1,01189723 SU");
  // BC² = FB * AB = 0.001 * 16, which gives 0.126491.
  EXPECT_EQ(last("Line segm. BC"), "Line segm. BC = 0,126491");
}

// Follows the panel's boxes and the list of slots together: a box that is hidden must also be
// unchecked and must leave no slot behind.
TEST_F(DemoPanelWindowTest, TriangleGraphicallyKeepsItsBoxesAndSlotsConsistent) {
  Open("M32Click", [](TForm2& window) {
    ASSERT_TRUE(Form245);
    TForm245& panel = *Form245;
    EXPECT_EQ(panel.Chb_SH->text(), "Medians");
    EXPECT_EQ(panel.Chb_Mittel->text(), "Perpendicular bisectors");
    ClickBox(panel.Chb_Ankreise);
    // Chb_HL is offered only while Chb_Ankreise is on.
    EXPECT_TRUE(panel.Chb_HL->isVisible());
    ClickBox(panel.Chb_HL);
    ClickBox(panel.Chb_SH);
    EXPECT_EQ(SlotNumbers, QStringList({"0", "1", "6"}));
    ClickBox(panel.Chb_Ankreise);
    EXPECT_FALSE(panel.Chb_HL->isVisible());
    EXPECT_FALSE(panel.Chb_HL->isChecked());
    // Slot 6 went with the two boxes; slot 1 stays, since Chb_SH is still checked.
    EXPECT_EQ(SlotNumbers, QStringList({"0", "1"}));
    // Set to 1 first, so that the 0 after the click is seen to come from Chb_Werte.
    ShowGraphText = 1;
    ClickBox(panel.Chb_Werte);
    EXPECT_EQ(ShowGraphText, 0);
    EXPECT_FALSE(window.Button("Btn_Text")->isEnabled());
    ClickBox(panel.Chb_Werte);
    EXPECT_TRUE(window.Button("Btn_Text")->isEnabled());
    // Turning the values off enables the text button again but does not bring the old text setting
    // back.
    EXPECT_EQ(ShowGraphText, 0);
    PressEscape(&panel);  // a mode panel closes the graph window
  });
  // Escape in this panel took the graph window down too, so no window.close() is needed above.
  EXPECT_FALSE(Form2);
}

TEST_F(DemoPanelWindowTest, QuadrilateralAndPolygonPanels) {
  Open("M33Click", [](TForm2& window) {
    ASSERT_TRUE(Form246);
    ClickBox(Form246->Chb_Koord);
    EXPECT_EQ(SlotNumbers, QStringList({"0", "1"}));
    ClickBox(Form246->Chb_Diag);
    // Slot 1 goes although Chb_Koord was not clicked a second time: the click on Chb_Diag rebuilds
    // the list.
    EXPECT_EQ(SlotNumbers, QStringList({"0"}));
    window.close();
  });
  Open("Polygon1Click", [](TForm2& window) {
    ASSERT_TRUE(Form279);
    // The corner count is taken as it is, while the radius is in tenths: 55 reads as 5,5.
    Form279->Scr_Ecken->setValue(7);
    Form279->Scr_Radius->setValue(55);
    EXPECT_EQ(Form279->Label1->text(), "7");
    EXPECT_EQ(Form279->Label3->text(), "5,5");
    window.close();
  });
}

}  // namespace
}  // namespace kv
