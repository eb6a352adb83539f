#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/chinese_solitaire_window.h"

namespace kv {
namespace {

class SolitaireWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    if (Form345) delete Form345.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  void Open() {
    CreateFormOnce(Form345);
    Form345->show();
  }
  // A drag with the mouse on the board image from one cell to another.
  void Drag(QPoint from, QPoint to) {
    const auto centre = [](QPoint cell) { return cell * 42 + QPoint(21, 21); };
    QTest::mousePress(Form345->Image1, Qt::LeftButton, {}, centre(from));
    QTest::mouseMove(Form345->Image1, centre(to));
    QTest::mouseRelease(Form345->Image1, Qt::LeftButton, {}, centre(to));
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < Form345->ListBox1->count(); ++i) lines << Form345->ListBox1->item(i)->text();
    return lines;
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(SolitaireWindowTest, CrossIsSolvedListedAndReplayed) {
  Open();
  EXPECT_EQ(Form345->Board().PegCount(), 6);
  QTest::mouseClick(Form345->SolveBtn, Qt::LeftButton);
  EXPECT_EQ(Form345->Label1->text(), "Tried moves: 17");
  EXPECT_EQ(Lines(), QStringList({"Move 0 from (4,3) to (6,3)", "Move 1 from (4,5) to (4,3)",
                                  "Move 2 from (3,3) to (5,3)", "Move 3 from (6,3) to (4,3)",
                                  "Move 4 from (4,2) to (4,4)"}));
  // The replay starts from the pattern and hops each peg in 12 steps.
  EXPECT_EQ(Form345->SolverState(), 2);
  EXPECT_EQ(Form345->SolveBtn->text(), "Stop");
  EXPECT_EQ(Form345->Board().PegCount(), 6);
  EXPECT_EQ(Form345->ReplayTimer->interval(), 1000);
  Form345->ReplayTick();  // the first hop begins
  ASSERT_NE(Form345->Hopper(), nullptr);
  const QPoint start = Form345->Hopper()->pos();
  EXPECT_EQ(start, QPoint(3 * 42 + 4, 2 * 42 + 4));
  for (int step = 0; step < 4; ++step) Form345->ReplayTick();
  EXPECT_EQ(Form345->Hopper()->pos(), start + QPoint(4 * 7, -4 * 5));  // sideways and up
  for (int step = 4; step < 12; ++step) Form345->ReplayTick();
  EXPECT_EQ(Form345->Hopper(), nullptr);
  EXPECT_EQ(Form345->ReplayTimer->interval(), 4 * 50);
  for (int i = 0; i < 100 && Form345->SolverState() == 2; ++i) Form345->ReplayTick();
  EXPECT_EQ(Form345->SolverState(), 0);
  EXPECT_EQ(Form345->Board().PegCount(), 1);
  EXPECT_EQ(Form345->Board().Cell(5, 5), kPegStone);
  EXPECT_EQ(Form345->SolveBtn->text(), "Solve");
}

TEST_F(SolitaireWindowTest, RefusedDragsChangeNothing) {
  Open();
  struct Case {
    QPoint from, to;
  };
  for (const Case& c : {Case{{3, 0}, {3, 2}},    // from an empty hole
                        Case{{3, 3}, {3, 1}},    // onto a peg
                        Case{{2, 2}, {0, 2}},    // over an empty hole
                        Case{{3, 1}, {1, 1}},    // onto a cell without a hole
                        Case{{3, 2}, {0, 2}}}) {  // three cells away
    Drag(c.from, c.to);
    EXPECT_EQ(Form345->Board().PegCount(), 6);
  }
  EXPECT_EQ(Form345->ListBox1->count(), 0);
}

TEST_F(SolitaireWindowTest, TheUsersJumpsUpToTheEndMessage) {
  Open();
  Drag({3, 2}, {5, 2});
  EXPECT_EQ(Lines(), QStringList({"Move 0 from (4,3) to (6,3)"}));
  const QImage image = Form345->BoardImage();
  EXPECT_EQ(image.pixelColor(5 * 42 + 21, 2 * 42 + 21), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(4 * 42 + 21, 2 * 42 + 21), QColor(Qt::black));
  Drag({3, 4}, {3, 2});
  Drag({2, 2}, {4, 2});
  Drag({5, 2}, {3, 2});
  EXPECT_TRUE(messages_.Requests().isEmpty());
  Drag({3, 1}, {3, 3});
  EXPECT_EQ(messages_.Indices(), QList<int>({236}));
  EXPECT_TRUE(messages_.Texts().first().contains("you have 1 stone left back.")) << messages_.Texts().first().toStdString();
  EXPECT_TRUE(messages_.Texts().first().contains("Congratulations !"));
  // From one peg "Auto-solve" starts again from the pattern.
  QTest::mouseClick(Form345->SolveBtn, Qt::LeftButton);
  EXPECT_EQ(Form345->Label1->text(), "Tried moves: 17");
}

TEST_F(SolitaireWindowTest, StopEndsALongSearch) {
  Open();
  Form345->boardButtons_->button(4)->click();  // "Diamond" needs millions of jumps
  EXPECT_EQ(Form345->Board().PegCount(), 24);
  // The click reaches the search at its first look at the events.
  QMetaObject::invokeMethod(Form345->SolveBtn, "click", Qt::QueuedConnection);
  QTest::mouseClick(Form345->SolveBtn, Qt::LeftButton);
  EXPECT_EQ(Form345->SolverState(), 0);
  EXPECT_EQ(Lines(), QStringList({"No solution found"}));
  EXPECT_EQ(Form345->Label1->text(), "Tried moves: 0");
  EXPECT_EQ(Form345->Board().PegCount(), 24);
}

TEST_F(SolitaireWindowTest, DragsAreRefusedWhileTheReplayRuns) {
  Open();
  QTest::mouseClick(Form345->SolveBtn, Qt::LeftButton);
  ASSERT_EQ(Form345->SolverState(), 2);
  Drag({3, 2}, {5, 2});
  EXPECT_EQ(Form345->Board().PegCount(), 6);
  QTest::mouseClick(Form345->ResetBtn, Qt::LeftButton);
  EXPECT_EQ(Form345->SolverState(), 0);
  EXPECT_FALSE(Form345->ReplayTimer->isActive());
  EXPECT_EQ(Form345->ListBox1->count(), 0);
}

TEST_F(SolitaireWindowTest, WithoutTheTextureTheBoardIsDrawnPlain) {
  ASSERT_TRUE(QFile::remove(Home("Examples/Solitaire.bmp")));
  Open();
  EXPECT_TRUE(Form345->Picture().isNull());
  EXPECT_EQ(Form345->BoardImage().pixelColor(1, 1), Form345->palette().color(QPalette::Button));
  EXPECT_EQ(Form345->BoardImage().pixelColor(3 * 42 + 21, 42 + 21), QColor(Qt::red));
}

}  // namespace
}  // namespace kv
