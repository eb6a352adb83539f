/*
 * Runs the function dialog in its real surroundings, from a topic window's Graph button through
 * the graph window to the dialog and back. One table describes how to prepare each topic window
 * and where its plotted term is kept, and a single loop puts every entry through the same steps.
 * Both the graph window and the dialog are modal, so one hook handles them in nested calls, and
 * the click on Graph returns only when both have closed. The terms noted on the way are compared
 * after that.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "calculus/calculus_commands.h"
#include "calculus/integrals_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/operations/object_operation_commands.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/functions_window.h"
#include "plotting/get_function_dialog.h"
#include "plotting/plotting_commands.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/two_functions_window.h"
#include "shell/special_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// "Get function" in the graph window of each window it serves, opened by that window's Graph button.
class GetFunctionWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  // The commands and windows must be registered and the help folder set before a case starts,
  // since the cases use real buttons, a menu action and F1. X^3 is the second formula in the file,
  // which makes it item(1) in the dialog's list.
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    DecimalComma = false;
    LoadDisplaySettings();
    ScalingType = 3;
    RegisterPlottingCommands();
    RegisterCalculusWindows();
    RegisterGetFunctionWindow(CreateFunctionsWindow);
    InstallProgramHelp();
    SetHelpFolder(DataPath(QStringLiteral("Help/")));
    Put("Formulas/fornorm.fxx", "SIN(X)\r\nX^3\r\n");
  }
  void TearDown() override {
    // Windows a test has already closed or never opened give null here, which delete accepts.
    delete HelpWindow();
    if (Form2) delete Form2.data();
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form10, Form32, Form55, Form108}) delete w;
    testing_support::DeletePendingWindows();
    RegisterGetFunctionWindow({});
    ConstructionWindowFixture::TearDown();
  }
  // Typed keys make the field emit textEdited, which setText would not, so the window sees the
  // input as a user's.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  static void SetNumber(MaskEdit* edit, const QString& text) {
    edit->SetText(text);
    AlignMaskEditTexts({edit});
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(GetFunctionWindowTest, TheDialogOpensCentredOverTheGraphOfEachWindowAndSwapsItsFunction) {
  struct Case {
    const char* window;
    std::function<QPushButton*()> open;  // fills the window with X^2 and gives its Graph button
    std::function<QString()> plotted;    // the function the graph window draws
  } cases[] = {
      {"Mathematical functions I",
       [] {
         CreateFormOnce(Form1);
         Form1->show();
         Type(Form1->FormulaEdit(0), QStringLiteral("X^2"));
         return Form1->Btn_Graph;
       },
       [] { return FunctionTerms.value(0); }},
      {"Mathematical functions II",
       [] {
         CreateFormOnce(Form10);
         Form10->show();
         Type(Form10->Ed_1, QStringLiteral("X^2"));
         return Form10->Btn_Graph;
       },
       [] { return FunctionTerms.value(0); }},
      {"Upper and lower sums",
       [] {
         CreateFormOnce(Form32);
         Form32->show();
         Type(Form32->Ed_Oben, QStringLiteral("X^2"));
         return Form32->Btn_Graph;
       },
       [] { return CurrentFunctionTerm; }},
      {"Tangent - Normal - Secant",
       [] {
         CreateFormOnce(Form55);
         Form55->show();
         Type(Form55->Ed_Formel, QStringLiteral("X^2"));
         SetNumber(Form55->Ed_X, QStringLiteral("1"));
         // The tangent window is calculated for X = 1 before its Graph button is used; the other
         // cases go straight to Graph.
         ClickThroughWindow(Form55->Btn_Berechnen);
         return Form55->Btn_Graph;
       },
       [] { return TangentFunctionTerm; }},
      {"Integrals",
       [] {
         CreateFormOnce(Form108);
         Form108->show();
         Type(Form108->Ed_Oben, QStringLiteral("X^2"));
         // An empty second field makes this the case with one function, whose term is read from
         // CurrentFunctionTerm.
         Type(Form108->Ed_Unten, QString());
         SetNumber(Form108->Ed_Von, QStringLiteral("0"));
         SetNumber(Form108->Ed_Bis, QStringLiteral("2"));
         return Form108->Btn_Graph;
       },
       [] { return CurrentFunctionTerm; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QPushButton* graph = c.open();
    QCoreApplication::processEvents();
    // Captured by reference and counted in the hook. Without these counts a window that never
    // opened would skip its checks unnoticed.
    int graphs = 0, dialogs = 0;
    QString drawnAfterDoubleClick, drawnAfterCancel;
    // Entered first for the graph window and, while that call is still waiting in Trigger, a
    // second time for the dialog. Any other modal window is passed over.
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form2.data()) {
        ++graphs;
        QCoreApplication::processEvents();
        EXPECT_EQ(c.plotted(), "X^2");
        Trigger(*Form2, "M_Funktionholen");
        // Trigger comes back only after the dialog was cancelled, so this reads the restored
        // function.
        drawnAfterCancel = c.plotted();
        // Ends the graph window's modal loop; without it the click on Graph below would not
        // return.
        Form2->close();
        return;
      }
      auto* dialog = dynamic_cast<TForm328*>(w);
      if (!dialog) return;
      ++dialogs;
      EXPECT_EQ(dialog->windowTitle(), "Functions");
      EXPECT_EQ(dialog->parentWidget(), Form2.data());
      EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
      EXPECT_EQ(QApplication::activeModalWidget(), dialog);
      const QPoint centre = dialog->screen()->availableGeometry().center();
      // The distance is the sum of the horizontal and vertical offsets. Two pixels allow for one
      // of rounding in each direction when sizes are odd.
      EXPECT_LE((dialog->frameGeometry().center() - centre).manhattanLength(), 2);
      EXPECT_EQ(dialog->Edit1->text(), "X^2");
      // Double click the second formula, then look at the help page and cancel.
      QListWidgetItem* item = dialog->Lb_Formeln->item(1);
      // A failure here leaves only the hook, not the test, and the dialog's remaining steps are
      // skipped.
      ASSERT_NE(item, nullptr);
      const QWidget* viewport = dialog->Lb_Formeln->viewport();
      const QPoint at = viewport->mapTo(dialog, dialog->Lb_Formeln->visualItemRect(item).center());
      QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, at);
      // Read while the dialog is still open, because Cancel puts X^2 back.
      drawnAfterDoubleClick = c.plotted();
      QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
      EXPECT_TRUE(HelpWindow() && HelpWindow()->CurrentContext() != 0);
      // The EXPECT above does not stop the test, so this guards the calls on a help window that
      // did not open.
      if (HelpWindow()) {
        EXPECT_EQ(HelpWindow()->CurrentContext(), GraphHelpContext());
        EXPECT_FALSE(HelpWindow()->Browser()->toPlainText().trimmed().isEmpty());
        // Removed so that F1 in the next case cannot be satisfied by the page left from this one.
        delete HelpWindow();
      }
      ClickThroughWindow(dialog->Btn_Abbruch);
      EXPECT_FALSE(dialog->isVisible());
    });
    ClickThroughWindow(graph);
    EXPECT_EQ(graphs, 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(drawnAfterDoubleClick, "X^3");
    EXPECT_EQ(drawnAfterCancel, "X^2");
    EXPECT_FALSE(Form328);
    // The button leads to its topic window, which is closed and cleared away before the next case
    // opens another. `graph` must not be used after this.
    graph->window()->close();
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
