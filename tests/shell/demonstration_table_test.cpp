#include "graph2d/demonstration_table.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "core/col_ini_table.h"
#include "demos/demo_modules.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "shell/demonstration_commands.h"
#include "shell/topic_commands.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class DemonstrationTableTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallDemonstrations();
  }
};

// The demonstration commands the main menu reaches, by handler.
QList<const DemonstrationCommand*> MenuDemonstrations() {
  QList<const DemonstrationCommand*> commands;
  QSet<QString> seen;
  for (const MenuEntry& entry : MainMenuEntries()) {
    const DemonstrationCommand* command = FindDemonstrationCommand(entry.handler);
    if (!command || command->mode != GraphMode::Demonstration || seen.contains(entry.handler.toLower())) continue;
    seen << entry.handler.toLower();
    commands << command;
  }
  return commands;
}

TEST_F(DemonstrationTableTest, NumbersAndHandlersAreUniqueAndFoundAgain) {
  QSet<int> numbers;
  QSet<QString> handlers;
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    SCOPED_TRACE(record.number);
    EXPECT_GE(record.number, 1);
    EXPECT_FALSE(numbers.contains(record.number));
    numbers << record.number;
    EXPECT_EQ(FindDemonstration(record.number), &record);
    if (record.handler.isEmpty()) continue;
    EXPECT_FALSE(handlers.contains(record.handler.toLower()));
    handlers << record.handler.toLower();
    EXPECT_EQ(FindDemonstrationByHandler(record.handler.toUpper()), &record);
  }
  EXPECT_EQ(FindDemonstration(kNoDemonstration), nullptr);
  EXPECT_EQ(FindDemonstrationByHandler(QString()), nullptr);
  DemoNumber = 0;
  EXPECT_FALSE(DemonstrationRunning());
  EXPECT_EQ(CurrentDemonstration(), nullptr);
  EXPECT_FALSE(CurrentDemonstrationHas(&DemonstrationRecord::fixedDrawingSize));
  DemoNumber = 1;
  EXPECT_TRUE(DemonstrationRunning());
  EXPECT_EQ(CurrentDemonstration(), FindDemonstration(1));
  EXPECT_TRUE(CurrentDemonstrationHas(&DemonstrationRecord::fixedDrawingSize));
}

TEST_F(DemonstrationTableTest, EveryMenuDemonstrationHasOneCompleteRecord) {
  const QList<const DemonstrationCommand*> commands = MenuDemonstrations();
  ASSERT_FALSE(commands.isEmpty());
  QSet<int> numbers;
  for (const DemonstrationCommand* command : commands) {
    SCOPED_TRACE(command->handler.toStdString());
    const DemonstrationRecord* record = FindDemonstrationByHandler(command->handler);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->number, command->demoNumber);
    EXPECT_FALSE(numbers.contains(record->number)) << "two menu items run demonstration " << record->number;
    numbers << record->number;
    EXPECT_FALSE(record->caption.isEmpty());
    // A demonstration that works with a topic window takes the help of that window's row.
    if (command->helperWindow.isEmpty()) {
      EXPECT_NE(record->helpContext, 0);
    }
    if (record->helpContext != 0) {
      EXPECT_TRUE(InList(record->helpRow, {57, 60, 62, 64})) << record->helpRow;
    }
    ASSERT_FALSE(record->panelClass.isEmpty());
    EXPECT_FALSE(record->panelCaption.isEmpty());
    const PanelRow* panel = FindPanelRow(record->panelClass);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->demoNumber, record->number);
    EXPECT_TRUE(PanelWindowRegistered(record->panelClass));
    EXPECT_TRUE(DemonstrationAvailable(record->number)) << "no painter drawing demonstration " << record->number;
  }
  // And every record that names a handler is on the menus.
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    if (record.handler.isEmpty()) continue;
    EXPECT_TRUE(numbers.contains(record.number)) << record.handler.toStdString() << " is on no menu";
  }
}

TEST_F(DemonstrationTableTest, PainterPlacesAreUniqueWithinAPass) {
  QSet<QPair<int, int>> places;
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    if (record.painterPass == DemonstrationPass::None || record.painterOrder < 0) continue;
    const QPair<int, int> place{int(record.painterPass), record.painterOrder};
    EXPECT_FALSE(places.contains(place)) << record.number;
    places << place;
  }
}

// The name of Col.ini's section for style entry `entry`; empty past the sections.
QString ColSectionName(int entry) {
  for (const ColSectionDef& def : ColSectionDefs())
    if (def.entry == entry) return QString::fromLatin1(def.name);
  return QString();
}

TEST_F(DemonstrationTableTest, EveryCommandDrawsWithTheStyleSectionOfItsRecord) {
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    if (!record.styleSection.isEmpty()) {
      EXPECT_FALSE(ColSectionName(DemonstrationStyleEntry(record)).isEmpty()) << record.number;
    }
  }
  // The commands that draw with the section of a topic window instead of their own.
  const QHash<int, QString> topicSections = {{38, "U26"}, {39, "U28"}, {40, "U29"},
                                             {45, "UD"},  {46, "UV"},  {69, "U96"}};
  int commands = 0;
  for (const DemonstrationCommand& command : DemonstrationCommands()) {
    if (command.mode != GraphMode::Demonstration) continue;
    ++commands;
    SCOPED_TRACE(int(command.demoNumber));
    const DemonstrationRecord* record = FindDemonstration(command.demoNumber);
    ASSERT_NE(record, nullptr);
    const QString section = ColSectionName(command.section);
    if (topicSections.contains(record->number)) {
      EXPECT_EQ(section, topicSections.value(record->number));
      continue;
    }
    EXPECT_EQ(command.section, DemonstrationStyleEntry(*record));
    // Never the section of another demonstration.
    const QString own = record->styleSection.isEmpty() ? QStringLiteral("BF%1").arg(record->number) : record->styleSection;
    if (section.startsWith(QStringLiteral("BF"))) {
      EXPECT_EQ(section, own);
    }
  }
  EXPECT_EQ(commands, 47);
  struct Case {
    int number;
    int entry;
  };
  for (const Case& c : {Case{1, 53}, Case{36, 88}, Case{62, 114}, Case{63, kUnsavedStyleEntry},
                        Case{64, kUnsavedStyleEntry}, Case{65, 115}, Case{73, 119}, Case{75, 121}})
    EXPECT_EQ(DemonstrationStyleEntry(*FindDemonstration(c.number)), c.entry) << c.number;
}

}  // namespace
}  // namespace kv
