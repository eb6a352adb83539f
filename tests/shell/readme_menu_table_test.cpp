// The README's table of the main menu says which entries are built: it must match what the started
// program's menus enable.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMap>

#include "core/settings.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

constexpr char kTableStart[] = "<!-- menu table: start -->";
constexpr char kTableEnd[] = "<!-- menu table: end -->";

QString Plain(QString caption) { return caption.remove(u'&'); }

bool StartsACompanionProgram(const MenuEntry& entry) {
  for (const CompanionCommand& c : kCompanionCommands)
    if (entry.handler == QLatin1StringView(c.handler)) return true;
  return false;
}

// The entry's menu item; an item whose caption follows a state ("Show"/"Hide background image") by its name.
QAction* ItemOf(const MenuEntry& entry) {
  if (QAction* action = Form106->MenuItem(entry.path)) return action;
  return entry.sender.isEmpty() ? nullptr : Form106->findChild<QAction*>(entry.sender);
}

// One row per top menu: the entries the running program enables, those it keeps disabled, and those
// that start a companion program, each named by its path below the top menu.
QString MenuTable() {
  QStringList topMenus;
  QMap<QString, QStringList> built, notYet, companions;
  for (const MenuEntry& entry : MainMenuEntries()) {
    if (entry.separator) continue;
    const QString top = Plain(entry.path.first());
    if (!topMenus.contains(top)) topMenus << top;
    QStringList below;
    for (const QString& caption : entry.path.mid(1)) below << Plain(caption).trimmed();
    QAction* action = ItemOf(entry);
    const bool enabled = action && action->isEnabled();
    (StartsACompanionProgram(entry) ? companions : enabled ? built : notYet)[top] << below.join(QStringLiteral(" › "));
  }
  QString table = QStringLiteral("| Menu | Built | Not yet | Starts a companion program |\n|---|---|---|---|\n");
  for (const QString& top : topMenus) {
    const auto cell = [](const QStringList& items) {
      return items.isEmpty() ? QStringLiteral("–") : items.join(QStringLiteral("; "));
    };
    table += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                 .arg(top, cell(built.value(top)), cell(notYet.value(top)), cell(companions.value(top)));
  }
  return table;
}

QString ReadmeTable() {
  QFile file(QStringLiteral(KV_README));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(README.md cannot be read)");
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype start = text.indexOf(QLatin1StringView(kTableStart));
  const qsizetype end = text.indexOf(QLatin1StringView(kTableEnd));
  if (start < 0 || end < start) return QStringLiteral("(no menu table in README.md)");
  const qsizetype from = start + qsizetype(sizeof kTableStart) - 1;
  return text.mid(from, end - from).trimmed() + u'\n';
}

class ReadmeMenuTableTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    delete Form106.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(ReadmeMenuTableTest, TheReadmeSaysWhichEntriesOfEachMenuAreBuilt) {
  ASSERT_TRUE(StartProgram());
  const QString expected = MenuTable();
  EXPECT_EQ(ReadmeTable().toStdString(), expected.toStdString())
      << "Put this table between the menu table marks of README.md:\n" << expected.toStdString();
}

}  // namespace
}  // namespace kv
