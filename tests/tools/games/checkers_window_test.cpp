#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/checkers_window.h"

namespace kv {
namespace {

using P = CheckerPiece;

class CheckerWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetCheckerRandom([](int) { return 0; });
    CreateFormOnce(Form346);
    Form346->show();
  }
  void TearDown() override {
    if (Form346) delete Form346.data();
    testing_support::DeletePendingWindows();
    SetCheckerRandom({});
    ProgramFolderTest::TearDown();
  }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), Form346->CheckerBoardImage->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(Form346->CheckerBoardImage, &e);
  }
  // Drags the piece on one square to another with the mouse.
  void Drag(QPoint from, QPoint to) {
    const auto centre = [](QPoint s) { return s * 47 + QPoint(23, 23); };
    Send(QEvent::MouseButtonPress, centre(from), Qt::LeftButton);
    Send(QEvent::MouseMove, centre(from) + QPoint(10, -10), Qt::LeftButton);
    Send(QEvent::MouseMove, centre(to), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, centre(to), Qt::NoButton);
  }
  // The computer's turn from the next tick to its end.
  void ComputerAnswers() {
    Form346->Timer1Timer();
    for (int i = 0; i < 50 && Form346->ComputerMoving(); ++i) Form346->AnimationStep();
  }
  void Position(std::initializer_list<std::tuple<int, int, P>> pieces) {
    Form346->Board().Clear();
    for (const auto& [c, r, p] : pieces) Form346->Board().Set(c, r, p);
    Form346->UpdateGame();
    Form346->DrawBoard();
  }
  QString State() const { return Form346->StaticText1->text(); }
  testing_support::MessageRecorder messages_;
};

TEST_F(CheckerWindowTest, StartPosition) {
  EXPECT_EQ(Form346->Board().Count(true), 12);
  EXPECT_EQ(Form346->Board().Count(false), 12);
  EXPECT_EQ(State(), "Your Turn !");
  EXPECT_TRUE(Form346->Timer1->isActive());
  EXPECT_EQ(Form346->Timer1->interval(), 1000);
  EXPECT_TRUE(Form346->rbtnHard->isChecked());
  // Magenta men below, red men above, on black squares.
  const QImage image = Form346->BoardImage();
  EXPECT_EQ(image.pixelColor(0 * 47 + 23, 5 * 47 + 23), QColor(255, 0, 255));
  EXPECT_EQ(image.pixelColor(1 * 47 + 23, 0 * 47 + 23), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(1 * 47 + 2, 4 * 47 + 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(0 * 47 + 2, 4 * 47 + 2), QColor(Qt::white));
}

TEST_F(CheckerWindowTest, AMoveWithTheMouseAndTheComputersAnswer) {
  Drag({2, 5}, {3, 4});
  EXPECT_EQ(Form346->Board().At(3, 4), P::PlayerMan);
  EXPECT_EQ(Form346->Board().At(2, 5), P::None);
  EXPECT_TRUE(Form346->ComputerTurn());
  Form346->Timer1Timer();
  EXPECT_EQ(State(), "I think ...");
  EXPECT_TRUE(Form346->ComputerMoving());
  EXPECT_FALSE(Form346->Timer1->isActive());
  EXPECT_FALSE(Form346->SolveBtn->isEnabled());
  EXPECT_EQ(Form346->PauseTimer->interval(), 400);
  // A press during the computer's move starts no drag.
  Drag({4, 5}, {5, 4});
  EXPECT_EQ(Form346->Board().At(4, 5), P::PlayerMan);
  Form346->AnimationStep();
  Form346->AnimationStep();
  EXPECT_FALSE(Form346->ComputerMoving());
  EXPECT_EQ(State(), "Your Turn !");
  EXPECT_TRUE(Form346->Timer1->isActive());
  EXPECT_EQ(Form346->Board().Count(true), 12);
  int onRow3 = 0;
  for (int c = 0; c < 8; ++c) onRow3 += IsComputerPiece(Form346->Board().At(c, 3));
  EXPECT_EQ(onRow3, 1);
}

TEST_F(CheckerWindowTest, ACaptureIsEnforced) {
  Position({{2, 5, P::PlayerMan}, {6, 5, P::PlayerMan}, {3, 4, P::ComputerMan}, {1, 0, P::ComputerMan}});
  EXPECT_EQ(State(), "You have to make a jump !");
  Drag({6, 5}, {7, 4});  // a simple move is refused
  EXPECT_EQ(Form346->Board().At(6, 5), P::PlayerMan);
  EXPECT_FALSE(Form346->ComputerTurn());
  Drag({2, 5}, {4, 3});
  EXPECT_EQ(Form346->Board().At(4, 3), P::PlayerMan);
  EXPECT_EQ(Form346->Board().At(3, 4), P::None);
  EXPECT_TRUE(Form346->ComputerTurn());
}

TEST_F(CheckerWindowTest, AContinuedCaptureOrTheTurnPassesOnTheThirdTick) {
  Position({{0, 7, P::PlayerMan}, {1, 6, P::ComputerMan}, {3, 4, P::ComputerMan}, {7, 0, P::ComputerMan}});
  Drag({0, 7}, {2, 5});
  EXPECT_FALSE(Form346->ComputerTurn());
  EXPECT_TRUE(Form346->PendingPass());
  ASSERT_EQ(Form346->JumpList().size(), 1);
  Form346->Timer1Timer();
  Form346->Timer1Timer();
  EXPECT_FALSE(Form346->ComputerTurn());
  Form346->Timer1Timer();  // the third tick: the computer moves
  EXPECT_TRUE(Form346->ComputerMoving());
}

TEST_F(CheckerWindowTest, TheUserContinuesWithTheSamePiece) {
  Position({{0, 7, P::PlayerMan}, {1, 6, P::ComputerMan}, {3, 4, P::ComputerMan}, {7, 0, P::ComputerMan}});
  Drag({0, 7}, {2, 5});
  Drag({2, 5}, {4, 3});
  EXPECT_EQ(Form346->Board().Count(true), 1);
  EXPECT_TRUE(Form346->ComputerTurn());
}

TEST_F(CheckerWindowTest, AUsersManCrownedByACaptureEndsTheTurn) {
  // As a man it has no capture from row 0; as the king it is shown as, it would have one.
  Position({{5, 2, P::PlayerMan}, {4, 1, P::ComputerMan}, {2, 1, P::ComputerMan}});
  Drag({5, 2}, {3, 0});
  EXPECT_EQ(Form346->Board().At(3, 0), P::PlayerKing);
  EXPECT_EQ(Form346->Board().At(2, 1), P::ComputerMan);
  EXPECT_TRUE(Form346->ComputerTurn());
  EXPECT_FALSE(Form346->PendingPass());
}

TEST_F(CheckerWindowTest, TheComputerCapturesOnAndIsCrowned) {
  // A computer man takes (5,6) landing on row 7, is crowned and takes (3,6) backwards.
  Position({{6, 5, P::ComputerMan}, {7, 4, P::ComputerMan}, {5, 6, P::PlayerMan}, {3, 6, P::PlayerMan},
            {1, 2, P::PlayerMan}});
  Drag({1, 2}, {2, 1});
  Form346->Timer1Timer();
  Form346->AnimationStep();
  Form346->AnimationStep();
  EXPECT_EQ(Form346->Board().At(4, 7), P::ComputerKing);
  EXPECT_EQ(Form346->PauseTimer->interval(), 500);
  ComputerAnswers();
  EXPECT_EQ(Form346->Board().At(2, 5), P::ComputerKing);
  EXPECT_EQ(Form346->Board().Count(false), 1);
}

TEST_F(CheckerWindowTest, TheFourEndTexts) {
  struct Case {
    bool easy;
    bool computerStuck;
    const char* text;
  };
  for (const Case& c : {Case{false, true, "Very good !"}, Case{true, true, "You got lucky, now try level hard"},
                        Case{false, false, "Good game but you lost!"},
                        Case{true, false, "You lost at level Easy...Moron!"}}) {
    messages_.Clear();
    (c.easy ? Form346->rbtnEasy : Form346->rbtnHard)->click();
    if (c.computerStuck) {
      Position({{0, 5, P::ComputerMan}, {1, 6, P::PlayerMan}, {2, 7, P::PlayerMan}, {5, 6, P::PlayerMan}});
      Drag({5, 6}, {6, 5});
      ComputerAnswers();
    } else {
      Position({{1, 0, P::PlayerMan}, {0, 1, P::ComputerMan}, {2, 1, P::ComputerMan}});
    }
    ASSERT_FALSE(messages_.Texts().isEmpty()) << c.text;
    EXPECT_EQ(messages_.Texts().last(), c.text);
  }
}

}  // namespace
}  // namespace kv
