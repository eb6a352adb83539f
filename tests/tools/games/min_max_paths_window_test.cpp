#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/min_max_paths_window.h"

namespace kv {
namespace {

class MinMaxWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CreateFormOnce(Form344);
    Form344->show();
  }
  void TearDown() override {
    if (Form344) delete Form344.data();
    testing_support::DeletePendingWindows();
    SetMinMaxDraw({});
    ProgramFolderTest::TearDown();
  }
  void Calculate() { QTest::mouseClick(Form344->Btn_Berechnen, Qt::LeftButton); }
  testing_support::MessageRecorder messages_;
};

TEST_F(MinMaxWindowTest, OpensWithThirteenByThirteen) {
  EXPECT_EQ(Form344->GridSize(), 13);
  EXPECT_EQ(Form344->Label9->text(), "Number of grids: 13");
  EXPECT_EQ(Form344->StringGrid1->geometry(), QRect(33, 35, 300, 305));
  EXPECT_EQ(Form344->CellText(0, 6), "S");
  EXPECT_EQ(Form344->CellText(12, 6), "E");
  EXPECT_EQ(Form344->CellText(0, 0), "");
  EXPECT_EQ(Form344->CellText(1, 6).size(), 2);
  EXPECT_FALSE(Form344->animatebtn->isVisibleTo(Form344));
  QStringList results;
  for (const QLabel* label : Form344->findChildren<QLabel*>())
    if (label->text().endsWith(u':')) results << label->text();
  EXPECT_TRUE(results.contains("Max. path:") && results.contains("Min. path:")) << results.join(", ").toStdString();
}

TEST_F(MinMaxWindowTest, EverySizeWalksAllItsPaths) {
  struct Case {
    int slider;
    int grid;
    const char* paths;
  };
  for (const Case& c : {Case{4, 5, "19"}, Case{5, 7, "141"}, Case{6, 9, "1107"}, Case{7, 11, "8953"},
                        Case{8, 13, "73789"}}) {
    Form344->speedbar->setValue(c.slider == 8 ? 7 : 8);
    Form344->speedbar->setValue(c.slider);
    EXPECT_EQ(Form344->GridSize(), c.grid);
    EXPECT_EQ(Form344->Label9->text(), QStringLiteral("Number of grids: %1").arg(c.grid));
    Calculate();
    EXPECT_EQ(Form344->Label1->text(), c.paths);
    EXPECT_FALSE(Form344->Searching());
  }
}

TEST_F(MinMaxWindowTest, EqualSumsShowTheFirstPathAsBoth) {
  SetMinMaxDraw([] { return 5; });
  Form344->speedbar->setValue(4);
  Calculate();
  EXPECT_EQ(Form344->Label3->text(), " 5 5 5 (Sum = 15)");
  EXPECT_EQ(Form344->Label4->text(), " 5 5 5 (Sum = 15)");
}

// The longest paths, on the largest board with every cell 24, each stand on one line in full.
TEST_F(MinMaxWindowTest, ThePathsOfTheLargestBoardStayOnOneLine) {
  SetMinMaxDraw([] { return 24; });
  Form344->speedbar->setValue(Form344->speedbar->maximum());
  ASSERT_EQ(Form344->GridSize(), 15);
  Calculate();
  Form344->layout()->activate();
  for (QLabel* path : {Form344->Label3, Form344->Label4}) {
    SCOPED_TRACE(path->objectName().toStdString());
    EXPECT_TRUE(path->text().endsWith(" 24 (Sum = 312)")) << path->text().toStdString();
    EXPECT_GE(path->width(), path->fontMetrics().horizontalAdvance(path->text())) << "no wrapping";
    EXPECT_TRUE(path->parentWidget()->rect().contains(path->geometry()));
  }
}

TEST_F(MinMaxWindowTest, ShowPathsAnimatesUntilStop) {
  Form344->speedbar->setValue(4);
  QTest::mouseClick(Form344->CheckBox1, Qt::LeftButton, {}, QPoint(8, Form344->CheckBox1->height() / 2));
  EXPECT_TRUE(Form344->AnimatePaths());
  EXPECT_TRUE(Form344->animatebtn->isVisibleTo(Form344));
  EXPECT_EQ(Form344->animatebtn->text(), "Stop");
  Calculate();
  EXPECT_TRUE(Form344->AnimationTimer->isActive());
  EXPECT_EQ(Form344->AnimationTimer->interval(), 50);
  EXPECT_FALSE(Form344->Btn_Berechnen->isEnabled());
  Form344->AnimationTick();
  Form344->AnimationTick();
  EXPECT_TRUE(Form344->CellBlue(0, 2));  // S, entered
  EXPECT_TRUE(Form344->CellBlue(1, 1));  // the row above comes first
  QTest::mouseClick(Form344->animatebtn, Qt::LeftButton);
  EXPECT_FALSE(Form344->AnimatePaths());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form344->Searching());
  EXPECT_EQ(Form344->Label1->text(), "19");
  EXPECT_FALSE(Form344->CellBlue(0, 2));
}

TEST_F(MinMaxWindowTest, AnAnimatedRunToTheEndTurnsTheAnimationOff) {
  Form344->speedbar->setValue(4);
  QTest::mouseClick(Form344->CheckBox1, Qt::LeftButton, {}, QPoint(8, Form344->CheckBox1->height() / 2));
  Calculate();
  for (int i = 0; i < 1000 && Form344->Searching(); ++i) Form344->AnimationTick();
  EXPECT_FALSE(Form344->Searching());
  EXPECT_EQ(Form344->Label1->text(), "19");
  EXPECT_FALSE(Form344->AnimatePaths());
}

TEST_F(MinMaxWindowTest, MovingTheSizeBarClearsShowPathsWithItsControls) {
  QWindow* window = Form344->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, Form344->CheckBox1->mapTo(Form344, QPoint(8, Form344->CheckBox1->height() / 2)));
  ASSERT_TRUE(Form344->CheckBox1->isChecked());
  ASSERT_TRUE(Form344->animatebtn->isVisibleTo(Form344));
  Form344->speedbar->setFocus();
  QTest::keyClick(window, Qt::Key_Left);
  EXPECT_EQ(Form344->GridSize(), 11);
  EXPECT_FALSE(Form344->CheckBox1->isChecked());
  EXPECT_FALSE(Form344->AnimatePaths());
  for (QWidget* w : std::initializer_list<QWidget*>{Form344->animatebtn, Form344->DelayLabel, Form344->ScrollBar1})
    EXPECT_FALSE(w->isVisibleTo(Form344)) << w->metaObject()->className();
  // A calculation then runs to its end at once, without animation.
  Calculate();
  EXPECT_FALSE(Form344->Searching());
  EXPECT_EQ(Form344->Label1->text(), "8953");
}

TEST_F(MinMaxWindowTest, ClosingDuringASearchStopsItFirst) {
  QMetaObject::invokeMethod(Form344.data(), "close", Qt::QueuedConnection);
  Calculate();
  EXPECT_LT(Form344->Label1->text().toInt(), 73789);
  EXPECT_FALSE(Form344->Searching());
  QCoreApplication::processEvents();
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form344);
}

}  // namespace
}  // namespace kv
