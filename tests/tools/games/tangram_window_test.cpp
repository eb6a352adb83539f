#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/scrambler.h"
#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "tools/games/tangram_window.h"

namespace kv {
namespace {

class TangramWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    if (Form340) delete Form340.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  void Open() {
    CreateFormOnce(Form340);
    Form340->show();
  }
  tTangram* Field() const { return Form340->Tangram(); }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Field(), button, {}, at);
    QTest::mouseRelease(Field(), button, {}, at);
  }
  void MoveTo(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), Field()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Field(), &move);
  }
  // Lays piece `i` where the current figure wants it, with the mouse: pick up, turn, move, drop.
  void Lay(int i) {
    const TangramField& f = Field()->Field();
    Press(f.Pieces()[i].PixelCenter);
    ASSERT_EQ(f.SelectedPiece(), i);
    TangramPiece target = f.HomePieces()[i];
    f.PlaceAsTarget(i, target);
    const int turns = (target.Turn - f.Pieces()[i].Turn + 8) % 8;
    for (int t = 0; t < turns; ++t) Press(f.Pieces()[i].PixelCenter, Qt::RightButton);
    if (f.Figures()[f.CurrentFigure() - 1][i].Flipped > 0) QTest::keyClick(Form340, Qt::Key_F);
    MoveTo(target.PixelCenter);
    ASSERT_EQ(f.Pieces()[i].PixelPoints, target.PixelPoints);
    Press(target.PixelCenter);
  }
  testing_support::MessageRecorder messages_;
};

TEST_F(TangramWindowTest, OpensOnTheFirstMediumFigure) {
  Open();
  EXPECT_EQ(Form340->levelButtons_->checkedId(), 1);
  EXPECT_EQ(Form340->Lbl_Fig->text(), "Figure 1");
  EXPECT_EQ(Field()->width(), 532);
  EXPECT_EQ(Field()->Field().Divider(), 351);
  EXPECT_EQ(Field()->Field().Targets().size(), 7);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The outline is drawn grey in the figure area, the pieces in their colours at home.
  const QImage picture = Field()->Picture();
  EXPECT_EQ(picture.pixelColor(Field()->Field().Targets()[0].PixelCenter), ToQColor(clGray));
  EXPECT_EQ(picture.pixelColor(Field()->Field().Pieces()[0].PixelCenter), ToQColor(clBlue));
}

TEST_F(TangramWindowTest, TheFirstMediumFigureIsLaidUntilYouDidIt) {
  Open();
  for (int i = 0; i < 7; ++i) Lay(i);
  EXPECT_EQ(Field()->Field().PlacedCount(), 7);
  EXPECT_EQ(messages_.Texts(), QStringList({"You did it !"}));
}

TEST_F(TangramWindowTest, ARefusedDropInTheHomeAreaSendsThePieceHome) {
  Open();
  const TangramField& f = Field()->Field();
  const QPoint home = f.Pieces()[3].PixelCenter;
  Press(home);
  MoveTo(home + QPoint(0, -40));
  EXPECT_EQ(f.Pieces()[3].PixelCenter, home + QPoint(0, -36));
  Press(home + QPoint(0, -36));
  EXPECT_EQ(f.SelectedPiece(), -1);
  EXPECT_EQ(f.Pieces()[3].PixelCenter, home);
  // In the figure area, away from the outline, the piece stays in the hand.
  Press(home);
  MoveTo(QPoint(20, 20));
  Press(f.Pieces()[3].PixelCenter);
  EXPECT_EQ(f.SelectedPiece(), 3);
  EXPECT_EQ(f.PlacedCount(), 0);
}

TEST_F(TangramWindowTest, FlipTurnAndFigureSteps) {
  Open();
  const TangramField& f = Field()->Field();
  Press(f.Pieces()[4].PixelCenter, Qt::RightButton);  // picks up and turns at once
  EXPECT_EQ(f.Pieces()[4].Turn, 1);
  const QList<QPoint> before = f.Pieces()[4].Points;
  QTest::keyClick(Form340, Qt::Key_F);
  EXPECT_NE(f.Pieces()[4].Points, before);
  QTest::mouseClick(Form340->PrevBtn, Qt::LeftButton);
  EXPECT_EQ(Form340->Lbl_Fig->text(), QStringLiteral("Figure %1").arg(f.FigureCount()));
  EXPECT_EQ(f.SelectedPiece(), -1);
  QTest::mouseClick(Form340->NextBtn, Qt::LeftButton);
  EXPECT_EQ(Form340->Lbl_Fig->text(), "Figure 1");
  QTest::mouseClick(Form340->SolveBtn, Qt::LeftButton);
  EXPECT_EQ(f.Pieces()[0].PixelPoints, f.Targets()[0].PixelPoints);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  QTest::mouseClick(Form340->RestartBtn, Qt::LeftButton);
  EXPECT_EQ(f.Pieces()[0].PixelPoints, f.HomePieces()[0].PixelPoints);
  Form340->levelButtons_->button(0)->click();
  EXPECT_EQ(Form340->Lbl_Fig->text(), "Figure 1");
  EXPECT_GE(f.FigureCount(), 6);
}

TEST_F(TangramWindowTest, APiecesNameWithAFolderIsNotFound) {
  Put(QStringLiteral("Lists/Mittel.tgr"), EncodeScrambledList({"figures", "../Tang.pvv", "0"}));
  Open();
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts().first().startsWith("File ")) << messages_.Texts().first().toStdString();
  EXPECT_TRUE(messages_.Texts().first().endsWith("Tang.pvv not found !"));
  EXPECT_EQ(Field()->Field().FigureCount(), 0);
  QTest::mouseClick(Form340->NextBtn, Qt::LeftButton);
  EXPECT_EQ(Form340->Lbl_Fig->text(), "Figure 0");
}

}  // namespace
}  // namespace kv
