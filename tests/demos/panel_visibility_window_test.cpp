/*
 * Opens menu windows over the triangle figure and checks whether its panel, Form245, is hidden
 * while such a window is up and shown again afterwards. AroundDialog does the whole run and hands
 * back what it saw in a Seen; the tests differ in the item they trigger and in whether the panel
 * was hidden first. The demonstrations and their commands are registered once the base fixture is
 * up, and the commands are withdrawn before it goes down.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

#include "demos/demo_modules.h"
#include "demos/demo_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/graph_window.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class PanelVisibilityWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
  }
  void TearDown() override {
    UnregisterDemonstrationCommands();
    ConstructionWindowFixture::TearDown();
  }
  // Opens the triangle figure, runs `before` on it, triggers `item` and reports whether the panel
  // showed while the modal window of the item was open and after it closed.
  struct Seen {
    int dialogs = 0;
    // panelDuring starts true, the value the tests reject, so a run without a dialog cannot pass
    // for a hidden panel.
    bool panelDuring = true, panelAfter = false, showButtonAfter = false;
  };
  static Seen AroundDialog(const char* item, const std::function<void(TForm2&)>& before = {}) {
    Seen seen;
    RunConstruction("M32Click", "", [&](TForm2& window) {
      // A failed ASSERT leaves just this callback; the caller still gets a Seen with no dialogs
      // counted and stops at its own ASSERT_GE.
      ASSERT_TRUE(Form245);
      if (before) before(window);
      Trigger(window, item);
      seen.panelAfter = Form245 && Form245->isVisible();
      seen.showButtonAfter = window.Button("Btn_Operationsformular")->isEnabled();
      window.close();
    }, [&seen](QWidget* w) {
      // If more than one window comes up, panelDuring keeps the reading taken at the last.
      ++seen.dialogs;
      seen.panelDuring = Form245 && Form245->isVisible();
      w->close();
    });
    return seen;
  }
};

TEST_F(PanelVisibilityWindowTest, TheSettingsDialogPutsTheShownPanelAsideAndBringsItBack) {
  const Seen seen = AroundDialog("Optionen1");
  ASSERT_GE(seen.dialogs, 1);
  EXPECT_FALSE(seen.panelDuring);
  EXPECT_TRUE(seen.panelAfter);
  EXPECT_FALSE(seen.showButtonAfter);
}

TEST_F(PanelVisibilityWindowTest, APanelTheUserHidStaysHiddenAfterTheDialog) {
  const Seen seen = AroundDialog("Optionen1", [](TForm2&) { ClickThroughWindow(Form245->bsSkinSpeedButton2); });
  ASSERT_GE(seen.dialogs, 1);
  EXPECT_FALSE(seen.panelDuring);
  EXPECT_FALSE(seen.panelAfter);
  EXPECT_TRUE(seen.showButtonAfter) << "\"Show operation form\" still brings it back";
}

TEST_F(PanelVisibilityWindowTest, ThePrintPreviewHidesThePanelToo) {
  const Seen seen = AroundDialog("DruckenmitVorschau1");
  ASSERT_GE(seen.dialogs, 1);
  EXPECT_FALSE(seen.panelDuring);
  EXPECT_TRUE(seen.panelAfter);
}

TEST_F(PanelVisibilityWindowTest, AnObjectDialogHidesThePanelToo) {
  const Seen seen = AroundDialog("M23");  // "Point"
  ASSERT_GE(seen.dialogs, 1);
  EXPECT_FALSE(seen.panelDuring);
  EXPECT_TRUE(seen.panelAfter);
}

}  // namespace
}  // namespace kv
