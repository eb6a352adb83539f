/*
 * Checks the dialog Form4, which stores the mouse pick range. A test first sets the graph state
 * and the "Graph" entries of GlobalIni, then builds Form4, because the form is expected to reflect
 * what it finds at that moment. OK has to carry the chosen range into both TrapRadius and
 * GlobalIni. One test reaches Form4 through the M_Fang command of Form2 instead.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "../support/modal_hook.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/pick_range_dialog.h"
#include "platform/help_viewer.h"

namespace kv {
namespace {

class PickRangeTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphSteps() = {};
    InstallGraphCommands();
    InstallGraphSettingsDialogs();
  }
  void TearDown() override {
    // A test may have deleted its form already, so the pointer is tested first. The forms go while
    // the global settings are still open.
    if (Form4) delete Form4.data();
    if (Form2) delete Form2.data();
    for (const char* dialog : {"TForm122", "TForm123", "TForm4"}) RegisterGraphSettingsDialog(dialog, {});
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(PickRangeTest, OpensOnTheStoredRange) {
  struct Case {
    quint8 triangle;
    const char* key;
    const char* stored;
    int item;
    int chosen;  // item chosen before OK, -1: none
    const char* written;
  };
  // Items 0 to 3 stand for the ranges 4, 8, 10 and 15. A stored 7 or 5 matches none of them and
  // gives item -1; OK without a choice then writes the running TrapRadius, 6, and not the stored
  // 7.
  for (const Case& c : std::initializer_list<Case>{{0, "FangSchnitt", "8", 1, 2, "10"},
                                                   {0, "FangSchnitt", "7", -1, -1, "6"},
                                                   {1, "FangDreieck", "15", 3, 2, "10"},
                                                   {1, "FangDreieck", "5", -1, 0, "4"}}) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    TriangleGraph = c.triangle;
    TrapRadius = 6;
    GlobalIni->WriteString("Graph", c.key, c.stored);
    CreateFormOnce(Form4);
    EXPECT_EQ(Form4->Rg_Fang->isVisibleTo(Form4), c.triangle == 1);
    EXPECT_EQ(Form4->Stat_2->isVisibleTo(Form4), c.triangle == 0);
    EXPECT_EQ(Form4->ItemIndex(), c.item);
    if (c.chosen >= 0) Form4->SetItemIndex(c.chosen);
    Form4->BtnOK->click();
    EXPECT_EQ(GlobalIni->ReadString("Graph", c.key, ""), c.written);
    EXPECT_EQ(QString::number(TrapRadius), c.written);
    // The next case needs a form built from its own entry, so a form that outlived OK must not be
    // reused.
    if (Form4) delete Form4.data();
  }
}

TEST_F(PickRangeTest, TheGraphWindowOpensItAndRepaints) {
  GlobalIni->WriteString("Graph", "FangSchnitt", "5");
  ConeSectionGraph = 1;  // the graphs that show the command
  CreateFormOnce(Form2);
  bool seen = false;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == Form2.data()) {
      ASSERT_TRUE(Form2->Item("M_Fang")->isEnabled());
      const int before = Form2->RepaintCount();
      Form2->Item("M_Fang")->trigger();
      // The hook runs a second time, nested, while trigger() has Form4 open. The count is
      // therefore read after that dialog has closed.
      EXPECT_EQ(Form2->RepaintCount(), before + 1);
    } else if (w == Form4.data()) {
      seen = true;
      EXPECT_EQ(w->windowTitle(), "Mouse - Pick range");
      Form4->SetItemIndex(1);
      Form4->BtnOK->click();
    }
  });
  ShowForm(Form2, 1);
  EXPECT_TRUE(seen);
  EXPECT_EQ(TrapRadius, 8);
}

TEST_F(PickRangeTest, HelpContextOfTheTriangleGraphs) {
  // TrianglePickMode outranks TriangleGraph: with both set the context is 3800, not 3700.
  for (auto [triangle, pick, context] : {std::tuple{0, 0, 0}, {1, 0, 3700}, {0, 1, 3800}, {1, 1, 3800}}) {
    TriangleGraph = quint8(triangle);
    TrianglePickMode = quint8(pick);
    CreateFormOnce(Form4);
    EXPECT_EQ(Form4->HelpContext(), context);
    delete Form4.data();
  }
}

TEST_F(PickRangeTest, HelpOfTheTrianglePickRangeHasItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  int missing = 0;
  // The handler refers to a local counter, so it must be replaced before the test returns.
  const MissingHelpPageHandler oldMissing = SetMissingHelpPageHandler([&missing](int) { ++missing; });
  for (auto [triangle, pick] : {std::pair{1, 0}, {0, 1}}) {
    TriangleGraph = quint8(triangle);
    TrianglePickMode = quint8(pick);
    CreateFormOnce(Form4);
    Form4->Hilfe1Click();
    EXPECT_TRUE(HelpWindow());
    delete HelpWindow();
    delete Form4.data();
  }
  EXPECT_EQ(missing, 0);
  SetHelpFolder(oldFolder);
  SetMissingHelpPageHandler(oldMissing);
}

}  // namespace
}  // namespace kv
