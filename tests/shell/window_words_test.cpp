// The words of every window the main window opens: its menu bar names its numbered example menus in one
// form ("Examples I", "Examples II", "Examples III"), and no menu item, pop-up item included, leaves a
// bracket open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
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

// A caption, label, button, menu item or status text with two blanks in a row between two words, in the
// windows of the geometry, vector, extras, games, file and help menus (blanks that set a formula or a key
// apart from its name are left to their windows).
TEST_F(WindowWordsTest, NoWindowTextHasTwoBlanksInARow) {
  QStringList doubled;
  static const QRegularExpression wordGap(QStringLiteral("[A-Za-z]{2}  +[A-Za-z]"));
  const auto check = [&](const QString& where, const QString& shown) {
    const QString text = WithoutAccelerator(shown);
    if (wordGap.match(text).hasMatch()) doubled << where + QStringLiteral(": '") + text + u'\'';
  };
  for (const TopicCommand& command : TopicCommands()) check(command.windowClass + QStringLiteral(" status"), command.statusText);
  static const QSet<QString> menus = {"File", "Geometry", "Vector algebra", "Extras", "Games", "Help"};
  std::function<void(const QMenu*, const QString&)> walk = [&](const QMenu* menu, const QString& path) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString item = path + u'|' + WithoutAccelerator(action->text());
      check(QStringLiteral("menu"), action->text());
      if (action->menu()) {
        walk(action->menu(), item);
        continue;
      }
      // The page set-up dialog runs a loop of its own.
      if (item.endsWith(QStringLiteral("|Exit")) || item.endsWith(QStringLiteral("|Printer setup"))) continue;
      bool first = true;
      testing_support::ScopedModalHook hook([&](QWidget* window) {
        if (!std::exchange(first, false)) return;
        check(item, window->windowTitle());
        for (const QLabel* label : window->findChildren<QLabel*>())
          if (label->textFormat() != Qt::RichText) check(item, label->text());
        for (const QGroupBox* box : window->findChildren<QGroupBox*>()) check(item, box->title());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) check(item, button->text());
        for (const QAction* a : window->findChildren<QAction*>()) check(item, a->text());
        for (const QListWidget* list : window->findChildren<QListWidget*>())
          for (int row = 0; row < list->count(); ++row) check(item, list->item(row)->text());
      });
      action->trigger();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
  for (QAction* top : Form106->menuBar()->actions())
    if (top->menu() && menus.contains(WithoutAccelerator(top->text()))) walk(top->menu(), WithoutAccelerator(top->text()));
  doubled.removeDuplicates();
  EXPECT_EQ(doubled, QStringList()) << qPrintable(doubled.join(u'\n'));
}

}  // namespace
}  // namespace kv
