#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/fifteen_puzzle_window.h"

namespace kv {
namespace {

class PuzzleWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CreateFormOnce(Form343);
    Form343->show();
  }
  void TearDown() override {
    if (Form343) delete Form343.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  TSliderBoard* Board() const { return Form343->Board(); }
  void Click(int tile) {
    QTest::mouseClick(Board()->Tile(tile), Qt::LeftButton);
    Board()->FinishAnimation();
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(PuzzleWindowTest, OpensWithFourByFourInOrder) {
  EXPECT_EQ(Board()->Logic().Size(), 4);
  EXPECT_EQ(Board()->TileSize(), 76);
  EXPECT_EQ(Board()->Tile(15)->pos(), QPoint(2 * 76, 3 * 76));
  EXPECT_EQ(Form343->Label2->text(), "0");
}

TEST_F(PuzzleWindowTest, AClickInGoalOrderReportsSolvedWithoutMoving) {
  Click(1);
  EXPECT_EQ(messages_.Indices(), QList<int>({235}));
  EXPECT_TRUE(messages_.Texts().first().contains("Successfully solved ! "));
  EXPECT_EQ(Board()->Tile(1)->pos(), QPoint(0, 0));
}

TEST_F(PuzzleWindowTest, SlidesAreAnimatedAndCounted) {
  QTest::mouseClick(Board()->Tile(15), Qt::LeftButton);
  EXPECT_TRUE(Board()->Animating());
  for (int i = 0; i < 20; ++i) Board()->AnimationTick();
  EXPECT_FALSE(Board()->Animating());
  EXPECT_EQ(Board()->Tile(15)->pos(), QPoint(3 * 76, 3 * 76));
  EXPECT_EQ(Form343->Label2->text(), "1");
  Click(1);  // not next to the empty field
  EXPECT_EQ(Form343->Label2->text(), "1");
  Click(15);  // back: in order again
  EXPECT_EQ(messages_.Indices(), QList<int>({235}));
  EXPECT_EQ(Board()->Logic().SlideCount(), 0);
  EXPECT_EQ(Form343->Label2->text(), "2");  // the label keeps the last count shown
}

TEST_F(PuzzleWindowTest, ScrambleAndSolution) {
  QTest::mouseClick(Form343->PlayBtn, Qt::LeftButton);
  EXPECT_EQ(Form343->Label2->text(), "0");
  EXPECT_FALSE(Board()->Logic().IsSolved());
  EXPECT_TRUE(Form343->SizeGrp->isEnabled());
  const int blank = Board()->Logic().BlankField();
  for (int field = 0; field < 16; ++field) {
    const int tile = Board()->Logic().TileLayout()[field];
    if (tile) {
      EXPECT_EQ(Board()->Tile(tile)->pos(), QPoint(field % 4 * 76, field / 4 * 76));
    }
  }
  const int neighbour = blank % 4 > 0 ? blank - 1 : blank + 1;
  Click(Board()->Logic().TileLayout()[neighbour]);
  EXPECT_EQ(Form343->Label2->text(), "1");
  QTest::mouseClick(Form343->StopBtn, Qt::LeftButton);
  EXPECT_TRUE(Board()->Logic().IsSolved());
  EXPECT_EQ(Form343->Label2->text(), "0");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PuzzleWindowTest, TheFieldsChooseTheBoard) {
  Form343->sizeButtons_->button(0)->click();
  EXPECT_EQ(Board()->Logic().Size(), 2);
  EXPECT_EQ(Board()->TileSize(), 152);
  EXPECT_EQ(Board()->Tile(3)->pos(), QPoint(0, 152));
  EXPECT_EQ(Board()->Tile(4), nullptr);
  Form343->sizeButtons_->button(4)->click();
  EXPECT_EQ(Board()->TileSize(), 50);
}

}  // namespace
}  // namespace kv
