#include <gtest/gtest.h>

#include <QWidget>

#include "core/window_helpers.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/tools_commands.h"

namespace kv {
namespace {

class GameCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(GameCommandsTest, EveryGamesItemOpensItsWindowWithItsStatusText) {
  struct Case {
    const char* handler;
    const char* caption;
    const char* status;
  };
  const Case cases[] = {
      {"Tangram1Click", "Tangram", " Tangram"},
      {"Spiel151Click", "Puzzle 15", " Puzzle 15"},
      {"TrmevonHanoi1Click", "Towers of Hanoi", " Towers of Hanoi"},
      {"Dame1Click", "Checker board", " Checker board"},
      {"ChinesischesSolitaire1Click", "Chinese Solitaire", " Chinese Solitaire"},
      {"MinMaxUntersuchung1Click", "Min-Max-Paths", " Min-Max-Paths"},
  };
  for (const Case& c : cases) EXPECT_FALSE(CommandAvailable(c.handler)) << c.handler;
  RegisterToolsCommands([](const QString& windowClass, std::function<QWidget*()> factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  QString status;
  const StatusPanelSink oldSink = SetStatusPanelSink([&status](const QString& text) { status = text; });
  for (const Case& c : cases) {
    ASSERT_TRUE(CommandAvailable(c.handler)) << c.handler;
    QString caption, statusWhileOpen;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      caption = form->windowTitle();
      statusWhileOpen = status;
    });
    RunCommand(c.handler);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(statusWhileOpen, c.status);
    EXPECT_EQ(status, "") << c.handler;
    testing_support::DeletePendingWindows();
  }
  SetStatusPanelSink(oldSink);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GameCommandsTest, TheGamesMenuListsTheNewItemsAfterTowersOfHanoi) {
  QStringList games;
  for (const MenuEntry& entry : MainMenuEntries())
    if (entry.path.first() == "&Games" && !entry.separator) games << entry.caption();
  EXPECT_EQ(games, QStringList({"&Tangram", "T&etris", "&Puzzle 15", "Towers of Hanoi", "Checker board",
                                "Chinese Solitaire", "Min-Max-Paths"}));
}

}  // namespace
}  // namespace kv

#include <QKeyEvent>
#include <QTest>

#include "core/program_dir.h"
#include "platform/help_viewer.h"
#include "tools/games/checkers_window.h"
#include "tools/games/chinese_solitaire_window.h"
#include "tools/games/fifteen_puzzle_window.h"
#include "tools/games/min_max_paths_window.h"
#include "tools/games/tangram_window.h"
#include "tools/games/towers_of_hanoi_window.h"

namespace kv {
namespace {

template <class T>
int HelpShownByF1(QPointer<T>& form) {
  CreateFormOnce(form);
  form->show();
  QTest::keyClick(form.data(), Qt::Key_F1);
  const int context = HelpWindow() ? HelpWindow()->CurrentContext() : 0;
  delete form.data();
  if (HelpWindow()) delete HelpWindow();
  return context;
}

TEST_F(GameCommandsTest, F1OpensEachGamesHelpPage) {
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  QList<int> missing;
  const MissingHelpPageHandler old = SetMissingHelpPageHandler([&missing](int context) { missing << context; });
  EXPECT_EQ(HelpShownByF1(Form340), 27200);
  EXPECT_EQ(HelpShownByF1(Form342), 27100);
  EXPECT_EQ(HelpShownByF1(Form343), 27000);
  EXPECT_EQ(HelpShownByF1(Form344), 27500);
  EXPECT_EQ(HelpShownByF1(Form345), 27400);
  EXPECT_EQ(HelpShownByF1(Form346), 27310);
  EXPECT_TRUE(missing.isEmpty());
  SetMissingHelpPageHandler(old);
  SetHelpFolder(QString());
}

}  // namespace
}  // namespace kv
