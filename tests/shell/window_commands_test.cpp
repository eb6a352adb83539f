// The commands that every topic window offers alike, walked over every window the main window opens:
// F1 and "Print window".
#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTabBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>

#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/printer.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

class WindowCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(StartProgram());
    // Without a help folder every page is missing, so the missing-page hook hears each context asked for.
    oldFolder_ = HelpFolder();
    SetHelpFolder(QString());
    oldMissing_ = SetMissingHelpPageHandler([this](int context) { asked_ << context; });
  }
  void TearDown() override {
    SetMissingHelpPageHandler(oldMissing_);
    SetHelpFolder(oldFolder_);
    delete Form106.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }

  // Opens each registered topic window once through its menu command and runs `act` while it is shown.
  static int ForEveryTopicWindow(const std::function<void(const QString& windowClass, QWidget* window)>& act) {
    QSet<QString> done;
    for (const TopicCommand& command : TopicCommands()) {
      const QString key = command.windowClass.toUpper();
      if (done.contains(key) || !TopicWindowRegistered(command.windowClass)) continue;
      done.insert(key);
      bool first = true;  // the topic window; what it shows modally in turn is not walked
      testing_support::ScopedModalHook hook([&](QWidget* window) {
        if (std::exchange(first, false)) act(command.windowClass, window);
      });
      RunCommand(command.handler, command.sender);
    }
    return int(done.size());
  }

  // The same over the constructions of the graph window (the empty one and the examples).
  static int ForEveryConstruction(const std::function<void(const QString& name, QWidget* window)>& act) {
    const std::pair<const char*, const char*> constructions[] = {
        {"Beispiel11Click", "Konstruktion1"}, {"Beispiel11Click", "Beispiel11"},
        {"Beispiel11Click", "Beispiel21"},    {"Beispiel11Click", "Beispiel31"},
        {"Konstruktion2Click", "Konstruktion2"}};
    int shown = 0;
    for (const auto& construction : constructions) {
      const QString sender = QString::fromLatin1(construction.second);
      bool first = true;
      testing_support::ScopedModalHook hook([&](QWidget* window) {
        if (!std::exchange(first, false)) return;
        ++shown;
        act(sender, window);
      });
      RunCommand(QString::fromLatin1(construction.first), sender);
    }
    return shown;
  }

  // Every menu of the window: those of its menu bar with their submenus and its pop-ups.
  static QList<QMenu*> Menus(QWidget* window) {
    QList<QMenu*> menus;
    for (QAction* item : MenuItems(window))
      if (item->menu() && !menus.contains(item->menu())) menus << item->menu();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
      if (menus.contains(menu) || qobject_cast<QMenuBar*>(menu->parentWidget())) continue;  // the bar's overflow
      menus << menu;
      for (QAction* item : menu->actions())
        if (item->menu() && !menus.contains(item->menu())) menus << item->menu();
    }
    return menus;
  }

  // The items of the window's own menu bar, submenus included.
  static QList<QAction*> MenuItems(QWidget* window) {
    QList<QAction*> items;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
      for (QAction* action : actions) {
        items << action;
        if (action->menu()) walk(action->menu()->actions());
      }
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
      if (bar->window() == window) walk(bar->actions());
    return items;
  }

  QList<int> asked_;
  testing_support::MessageRecorder messages_;

 private:
  QString oldFolder_;
  MissingHelpPageHandler oldMissing_;
};

TEST_F(WindowCommandsTest, F1AsksForThePageOfTheHelpCommandInEveryWindow) {
  // Windows without a "&Help" item (the games help through their picture; the general conic window has
  // no help) and the page F1 opens there.
  const QHash<QString, int> withoutHelpItem = {
      {"TfoInfo", 0}, {"TForm105", 0}, {"TForm340", 27200}, {"TForm346", 27310}};
  int tried = 0;
  const int windows = ForEveryTopicWindow([&](const QString& windowClass, QWidget* window) {
    SCOPED_TRACE(windowClass.toStdString());
    ++tried;
    int expected = withoutHelpItem.value(windowClass, -1);
    for (QAction* item : MenuItems(window)) {
      if (item->text() != QLatin1String("&Help") || item->menu()) continue;
      asked_.clear();
      item->trigger();
      ASSERT_EQ(asked_.size(), 1);
      expected = asked_.first();
    }
    ASSERT_GE(expected, 0) << "no help item";
    asked_.clear();
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    // Compared as vectors: QList's comparison hands a null pointer to memcmp when one side is empty.
    const std::vector<int> pages(asked_.begin(), asked_.end());
    EXPECT_EQ(pages, expected ? std::vector<int>{expected} : std::vector<int>{});
  });
  EXPECT_EQ(tried, windows);
  EXPECT_GT(windows, 40);
}

TEST_F(WindowCommandsTest, PrintWindowSaysWhenThePrinterCannotBeStarted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QPrinter::OutputFormat oldFormat = SharedPrinter().outputFormat();
  SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
  SharedPrinter().setOutputFileName(dir.filePath("missing/folder/window.pdf"));
  int printed = 0;
  ForEveryTopicWindow([&](const QString& windowClass, QWidget* window) {
    SCOPED_TRACE(windowClass.toStdString());
    for (QAction* item : MenuItems(window)) {
      if (item->text() != QLatin1String("Print window")) continue;
      ++printed;
      messages_.Clear();
      item->trigger();
      EXPECT_EQ(messages_.Texts(), QStringList({"The printer cannot be started."}));
    }
  });
  SharedPrinter().setOutputFileName(QString());
  SharedPrinter().setOutputFormat(oldFormat);
  EXPECT_GT(printed, 30);
}


// A mode button alone among its siblings (its pair sits in another group box) is unchecked by nothing:
// clicking the other one leaves both checked. Every radio button shares its parent or a button group with
// at least one other, except the single options that have nothing to choose between (Fourier series'
// hidden analysis button, the number analysis' "Prime factors").
TEST_F(WindowCommandsTest, NoRadioButtonOfAnyWindowStandsAloneInItsParent) {
  const QStringList singleOptions = {"TForm115 Rb_Analyse", "TForm81 Rb_1"};
  QStringList alone;
  ForEveryTopicWindow([&](const QString& windowClass, QWidget* window) {
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
      if (singleOptions.contains(windowClass + QStringLiteral(" ") + button->objectName())) continue;
      int partners = 0;
      if (QButtonGroup* group = button->group()) {
        partners = int(group->buttons().size()) - 1;
      } else if (button->autoExclusive()) {
        for (QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          if (other != button && other->autoExclusive() && other->group() == nullptr) ++partners;
      } else {
        continue;
      }
      if (partners == 0) alone << windowClass + QStringLiteral(" ") + button->objectName() + QStringLiteral(" '") +
                                      button->text() + QStringLiteral("'");
    }
  });
  EXPECT_TRUE(alone.isEmpty()) << alone.join(u'\n').toStdString();
}

// Alt and a letter reaches every visible, enabled control and menu-bar title that carries that letter: two
// of them in one window make the key ambiguous (a "&Close" beside "&Calculate" closed the window with
// the typed values on the second Alt+C), and so does an item's short cut on the same key (Alt+F of "Text
// field" kept "&File" from opening). Within a window each letter belongs to one of them, each title has
// one, the items of each menu hold distinct letters, and Alt+C presses "Calculate" where there is one.
TEST_F(WindowCommandsTest, NoTwoMnemonicsOrShortcutsOfAnyWindowShareTheirKey) {
  QStringList clashes;
  int letters = 0, calculating = 0, popupLetters = 0;
  const auto check = [&](const QString& windowClass, QWidget* window) {
    QHash<QKeySequence, QString> holders;
    auto take = [&](const QString& text, const QString& what) {
      const QKeySequence key = QKeySequence::mnemonic(text);
      if (key.isEmpty()) return;
      const auto found = holders.constFind(key);
      if (found != holders.cend())
        clashes << windowClass + QStringLiteral(": ") + found.value() + QStringLiteral(" / ") + what;
      else
        holders.insert(key, what);
      ++letters;
    };
    QList<QPushButton*> calculate;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
      if (bar->window() != window || !bar->isVisible()) continue;
      for (QAction* item : bar->actions()) {
        if (!item->isVisible() || item->isSeparator()) continue;
        if (QKeySequence::mnemonic(item->text()).isEmpty())
          clashes << windowClass + QStringLiteral(": menu '") + item->text() + QStringLiteral("' has no letter");
        if (item->isEnabled()) take(item->text(), QStringLiteral("menu '") + item->text() + u'\'');
      }
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->window() != window || !widget->isVisible() || !widget->isEnabled()) continue;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        take(button->text(), QStringLiteral("button '") + button->text() + u'\'');
        if (auto* push = qobject_cast<QPushButton*>(button);
            push && QString(push->text()).remove(u'&').trimmed() == QLatin1String("Calculate"))
          calculate << push;
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->buddy()) take(label->text(), QStringLiteral("label '") + label->text() + u'\'');
      } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        take(box->title(), QStringLiteral("group '") + box->title() + u'\'');
      } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
          if (tabs->isTabVisible(i) && tabs->isTabEnabled(i))
            take(tabs->tabText(i), QStringLiteral("tab '") + tabs->tabText(i) + u'\'');
      }
    }
    // Short cuts of items, whatever their state: an item enabled later would clash then.
    QList<QAction*> items = window->actions();
    for (QMenu* menu : Menus(window)) items << menu->actions();
    for (QAction* item : items) {
      if (item->shortcutContext() == Qt::WidgetShortcut) continue;
      for (const QKeySequence& key : item->shortcuts())
        if (holders.contains(key))
          clashes << windowClass + QStringLiteral(": ") + holders.value(key) + QStringLiteral(" / item '") +
                         item->text() + QStringLiteral("' ") + key.toString();
    }
    for (QMenu* menu : Menus(window)) {
      QHash<QKeySequence, QString> inMenu;
      for (QAction* item : menu->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (item->isSeparator() || !item->isVisible() || key.isEmpty()) continue;
        ++popupLetters;
        if (inMenu.contains(key))
          clashes << windowClass + QStringLiteral(": menu '") + menu->title() + QStringLiteral("': '") +
                         inMenu.value(key) + QStringLiteral("' / '") + item->text() + u'\'';
        else
          inMenu.insert(key, item->text());
      }
    }
    // Alt+C presses the first "Calculate" through the window system; the press is undone before its click.
    if (!calculate.isEmpty()) {
      ++calculating;
      QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
      if (!calculate.first()->isDown())
        clashes << windowClass + QStringLiteral(": Alt+C does not press '") + calculate.first()->text() + u'\'';
      for (QPushButton* button : calculate) button->setDown(false);
    }
  };
  const int windows = ForEveryTopicWindow(check);
  EXPECT_EQ(ForEveryConstruction(check), 5);
  EXPECT_GT(windows, 40);
  EXPECT_GT(letters, 5 * windows);   // the windows keep their letters
  EXPECT_GT(popupLetters, 5 * windows);
  EXPECT_GT(calculating, 20);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.size() << " clashes:\n" << clashes.join(u'\n').toStdString();
}

// The main window keeps its menus as built (other code finds the commands by their paths), so its menus
// hold distinct letters by themselves: a shared letter would only move the highlight.
TEST_F(WindowCommandsTest, TheItemsOfEachMainMenuHoldDistinctLetters) {
  ASSERT_TRUE(Form106);
  QStringList clashes;
  int menus = 0;
  for (QMenu* menu : Menus(Form106)) {
    ++menus;
    QHash<QKeySequence, QString> held;
    for (QAction* item : menu->actions()) {
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (item->isSeparator() || key.isEmpty()) continue;
      if (held.contains(key))
        clashes << menu->title() + QStringLiteral(": '") + held.value(key) + QStringLiteral("' / '") + item->text() + u'\'';
      else
        held.insert(key, item->text());
    }
  }
  EXPECT_GT(menus, 10);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

// In the constructions Alt+F opens "&File" (the "Text field" item gave up its Alt+F short cut, which made
// the key ambiguous), and no dialog of an item opens instead.
TEST_F(WindowCommandsTest, AltFOpensTheFileMenuOfTheConstructionExamples) {
  for (const char* sender : {"Beispiel11", "Beispiel21"}) {
    SCOPED_TRACE(sender);
    int shown = 0;
    QMenu* opened = nullptr;
    QString title;
    testing_support::ScopedModalHook hook([&](QWidget* window) {
      if (++shown > 1) return;
      QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
      opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (opened) {
        title = opened->title();
        QTest::keyClick(opened, Qt::Key_Escape);
      }
    });
    RunCommand(QStringLiteral("Beispiel11Click"), QString::fromLatin1(sender));
    EXPECT_EQ(shown, 1);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(title, "&File");
  }
}
}  // namespace
}  // namespace kv
