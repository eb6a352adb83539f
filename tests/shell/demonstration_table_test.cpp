#include "graph2d/demonstration_table.h"

#include <gtest/gtest.h>

#include <QSet>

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

}  // namespace
}  // namespace kv
