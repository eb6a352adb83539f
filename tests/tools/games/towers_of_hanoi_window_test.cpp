#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "core/window_helpers.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/towers_of_hanoi_window.h"
#include "tools/tools_commands.h"

namespace kv {
namespace {

class HanoiWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CreateFormOnce(Form342);
    Form342->show();
  }
  void TearDown() override {
    if (Form342) delete Form342.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  void RunToEnd() {
    while (Form342->Running()) Form342->MoveTimerTick();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(HanoiWindowTest, OpensWithTheTowerOnTheFirstRodAndNoMove) {
  EXPECT_EQ(Form342->Rods().discs[0], QList<int>({1, 2, 3, 4, 5}));
  EXPECT_FALSE(Form342->Running());
  EXPECT_EQ(Form342->ListBox1->count(), 0);
  EXPECT_EQ(Form342->Label4->text(), "5");
  EXPECT_EQ(Form342->Label5->text(), "50ms");
}

TEST_F(HanoiWindowTest, ThreeDiscsAreSolvedInSevenMoves) {
  Form342->ScrollBar2->setValue(3);
  QTest::mouseClick(Form342->Button1, Qt::LeftButton);
  EXPECT_TRUE(Form342->Running());
  EXPECT_FALSE(Form342->Button1->isEnabled());
  EXPECT_EQ(Form342->MoveTimer->interval(), 50);
  RunToEnd();
  EXPECT_EQ(Form342->Label3->text(), "Number of moves: 7");
  ASSERT_EQ(Form342->ListBox1->count(), 7);
  EXPECT_EQ(Form342->ListBox1->item(0)->text(), "1. move: from 1 to 3");
  EXPECT_EQ(Form342->ListBox1->item(6)->text(), "7. move: from 1 to 3");
  EXPECT_EQ(Form342->Rods().discs[2], QList<int>({1, 2, 3}));
  EXPECT_TRUE(Form342->Button1->isEnabled());
}

TEST_F(HanoiWindowTest, FiveDiscsDrawThirtyOneMovesAndStopEndsThem) {
  QTest::mouseClick(Form342->Button1, Qt::LeftButton);
  Form342->MoveTimerTick();
  EXPECT_EQ(Form342->ListBox2->item(0)->text(), "From field\t[1 - 5 ]");
  EXPECT_EQ(Form342->ListBox2->item(1)->text(), "to field\t[3 - 1 ]");
  EXPECT_EQ(Form342->ListBox2->item(2)->text(), "");
  // The top disc (place 5, grey) is drawn at the bottom of rod 3.
  const QRect disc = HanoiDiscRect(3, 1, 5, 5);
  EXPECT_EQ(Form342->TowerPicture().pixelColor(disc.left() + 3, disc.center().y()), ToQColor(clGray));
  QTest::mouseClick(Form342->Button2, Qt::LeftButton);
  EXPECT_FALSE(Form342->Running());
  EXPECT_EQ(Form342->ListBox1->count(), 1);
  QTest::mouseClick(Form342->Button1, Qt::LeftButton);
  EXPECT_EQ(Form342->ListBox1->count(), 0);
  RunToEnd();
  EXPECT_EQ(Form342->ListBox1->count(), 31);
  EXPECT_EQ(Form342->Label3->text(), "Number of moves: 31");
}

TEST_F(HanoiWindowTest, TheMenuCommandOpensTheWindow) {
  delete Form342.data();
  RegisterToolsCommands([](const QString& windowClass, std::function<QWidget*()> factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  EXPECT_TRUE(CommandAvailable("TrmevonHanoi1Click"));
  bool shown = false;
  testing_support::ScopedModalHook hook([&shown](QWidget* w) { shown = w == Form342.data(); });
  RunCommand("TrmevonHanoi1Click");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Form342);
}

}  // namespace
}  // namespace kv
