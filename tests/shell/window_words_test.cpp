// The words of every window the main window opens: its menu bar names its numbered example menus in one
// form ("Examples I", "Examples II", "Examples III"), and no menu item, pop-up item included, leaves a
// bracket open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <utility>

#include "core/window_helpers.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class WindowWordsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(StartProgram());
  }
  void TearDown() override {
    delete Form106.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }
  testing_support::MessageRecorder messages_;
};

QString WithoutAccelerator(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

bool BracketsClosed(const QString& text) {
  int round = 0, square = 0;
  for (QChar c : text) {
    round += c == u'(' ? 1 : c == u')' ? -1 : 0;
    square += c == u'[' ? 1 : c == u']' ? -1 : 0;
    if (round < 0 || square < 0) return false;
  }
  return round == 0 && square == 0;
}

TEST_F(WindowWordsTest, ExampleMenusHaveOneFormAndNoItemLeavesABracketOpen) {
  // A menu of one example is "Example"; numbered menus are "Examples I" to "Examples III".
  static const QRegularExpression examples(QStringLiteral("^(Example|Examples( I| II| III)?)$"));
  QStringList oddExamples, openBrackets;
  QSet<QString> done;
  int windows = 0;
  for (const TopicCommand& command : TopicCommands()) {
    const QString key = command.windowClass.toUpper();
    if (done.contains(key) || !TopicWindowRegistered(command.windowClass)) continue;
    done.insert(key);
    bool first = true;
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      if (!std::exchange(first, false)) return;
      ++windows;
      for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* menu : bar->actions()) {
          const QString title = WithoutAccelerator(menu->text()).trimmed();
          if (title.startsWith(QStringLiteral("Example")) && !examples.match(title).hasMatch())
            oddExamples << command.windowClass + QStringLiteral(": ") + title;
        }
      for (const QAction* action : window->findChildren<QAction*>()) {
        const QString text = WithoutAccelerator(action->text());
        if (!BracketsClosed(text)) openBrackets << command.windowClass + QStringLiteral(": ") + text;
      }
    });
    RunCommand(command.handler, command.sender);
  }
  EXPECT_GT(windows, 100);
  oddExamples.removeDuplicates();
  openBrackets.removeDuplicates();
  EXPECT_EQ(oddExamples, QStringList()) << qPrintable(oddExamples.join(u'\n'));
  EXPECT_EQ(openBrackets, QStringList()) << qPrintable(openBrackets.join(u'\n'));
}

}  // namespace
}  // namespace kv
