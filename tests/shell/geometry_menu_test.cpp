/*
 * Opens geometry windows through the main window's menu or by command name and inspects them from
 * inside a modal hook, while they are still alive. The fixture registers the geometry windows
 * before it creates Form106 and puts the command tables back afterwards, so the order snapshot,
 * registration, window matters. Once the trigger returns, the tests check what the hook collected,
 * that the window pointer is null again and which messages were recorded.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <utility>

#include "core/decimal_separator.h"
#include "core/window_helpers.h"
#include "geometry/circle_angles_window.h"
#include "geometry/coordinates_euler_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "geometry/triangles/right_triangle_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "shell/main_window.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class GeometryMenuTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Taken before the registration, so that TearDown can put back the tables as they stood
    // without the geometry commands.
    tables_ = SaveTables();
    RegisterGeometryCommands([](const QString& windowClass, GeometryWindowFactory factory) {
      RegisterTopicWindow(windowClass, std::move(factory));
    });
    CreateFormOnce(Form106);
    ASSERT_TRUE(Form106);
  }
  void TearDown() override {
    // The main window goes before the tables change, since a living one updates its menu when
    // windows are registered or unregistered.
    delete Form106.data();
    if (HelpWindow()) delete HelpWindow();
    UnregisterTopicWindow(QStringLiteral("TForm71"));
    UnregisterTopicWindow(QStringLiteral("TForm88"));
    UnregisterTopicWindow(QStringLiteral("TForm68"));
    RestoreTables(tables_);
    ProgramFolderTest::TearDown();
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST_F(GeometryMenuTest, TheAnglesItemOpensItsWindowWithItsStatusText) {
  QAction* action = Form106->MenuItem({QStringLiteral("&Geometry"), QStringLiteral("Angles and triangles in a circle"),
                                       QStringLiteral("Angles and triangles in a circle")});
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  QStringList shown;
  QString status;
  {
    // trigger() comes back after the window has closed, so its name, title and status text have to
    // be collected in here.
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      shown << window->objectName() << window->windowTitle();
      status = Form106->StatusPanel(1);
    });
    action->trigger();
  }
  EXPECT_EQ(shown, (QStringList{"Form71", "Angles and triangles in a circle"}));
  EXPECT_EQ(status, " Angles and triangles in a circle");
  EXPECT_EQ(Form106->StatusPanel(1), "") << "emptied after closing";
  EXPECT_TRUE(Form71.isNull());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GeometryMenuTest, TheCoordinatesItemOpensItsWindow) {
  // The result is compared as text with a decimal point, so the global switch is set for the run
  // and put back afterwards.
  const bool oldComma = DecimalComma;
  DecimalComma = false;
  QAction* action = Form106->MenuItem({QStringLiteral("&Geometry"), QStringLiteral("Coordinate systems - Euler's triangle")});
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  QStringList shown;
  {
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      shown << window->objectName() << window->windowTitle();
      // ASSERT_TRUE leaves just the lambda. The test body goes on, and the list, then two entries
      // long, fails the comparison below.
      ASSERT_TRUE(Form88);
      Form88->Item(QStringLiteral("Beispiell11"))->trigger();
      shown << Form88->Ed(1)->Text().trimmed();
    });
    action->trigger();
  }
  DecimalComma = oldComma;
  EXPECT_EQ(shown, (QStringList{"Form88", "Coordinate systems - Euler's triangle", "1.628"}));
  EXPECT_TRUE(Form88.isNull());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GeometryMenuTest, HelpWithoutItsPageSaysSo) {
  InstallProgramHelp();
  // Nothing in this test creates NoHelp/, so the help item finds no page and answers with message
  // 197 in place of a help window.
  SetHelpFolder(Home("NoHelp/"));
  testing_support::ScopedModalHook hook([&](QWidget* window) {
    if (window != Form71.data()) return;
    Form71->Item(QStringLiteral("Hilfe1"))->trigger();
  });
  RunCommand(QStringLiteral("M25Click"));
  EXPECT_EQ(messages_.Indices(), QList<int>({197}));
  EXPECT_FALSE(HelpWindow());
}

TEST_F(GeometryMenuTest, TheRightAngledTriangleItemOpensItsWindowWithItsStatusText) {
  const bool oldComma = DecimalComma;
  DecimalComma = false;
  QAction* action = Form106->MenuItem(
      {QStringLiteral("&Geometry"), QStringLiteral("Triangle"), QStringLiteral("Right-angled triangle")});
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  QStringList shown;
  {
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      if (window != Form68.data()) return;
      // The third entry is the status text while the window is open; it is the caption with a
      // leading blank and is empty again after closing.
      shown << window->objectName() << window->windowTitle() << Form106->StatusPanel(1);
      Form68->Item(QStringLiteral("Beispiel1"))->trigger();
      shown << Form68->Ed_b->Text().trimmed();
    });
    action->trigger();
  }
  DecimalComma = oldComma;
  EXPECT_EQ(shown, (QStringList{"Form68", "Right-angled triangle", " Right-angled triangle", "10.392"}));
  EXPECT_EQ(Form106->StatusPanel(1), "") << "emptied after closing";
  EXPECT_TRUE(Form68.isNull());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
