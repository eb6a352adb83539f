// The window "Checker board": checkers between the user and the computer.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/widget_declarations.h"
#include "tools/games/checkers.h"
#include "tools/games/game_window.h"

namespace kv {

// The computer's random choices (a whole number from 0 to n - 1); tests replace it.
CheckerRandom SetCheckerRandom(CheckerRandom random);

// The picture of a piece kind: 47 x 47 pixels on black.
QImage CheckerPicture(CheckerPiece kind);

class TForm346 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm346(QWidget* parent = nullptr);

  void FormCreate();
  void NewGame();
  // One turn evaluation: the user's side, or the computer's move when ComputerTurn is set.
  void UpdateGame();
  void Timer1Timer();
  // The next step of the computer's animated move; its pause timer calls it.
  void AnimationStep();
  void DrawBoard();

  // The user's drag on the board image, in its pixels.
  void BoardMouseDown(QPoint at);
  void BoardDragOver(QPoint at);
  void BoardEndDrag(QPoint at);

  static QPoint MouseToSquare(QPoint at) { return QPoint(at.x() / 47, at.y() / 47); }
  CheckerBoard& Board() { return board_; }
  bool ComputerTurn() const { return computerTurn_; }
  bool PendingPass() const { return pendingPass_; }
  bool ComputerMoving() const { return animating_; }
  bool Dragging() const { return dragging_; }
  const QList<CheckerMove>& MoveList() const { return moves_; }
  const QList<CheckerMove>& JumpList() const { return jumps_; }
  const QImage& BoardImage() const { return image_; }

  QWidget* CheckerBoardImage = nullptr;
  QLabel* StaticText1 = nullptr;
  QRadioButton* rbtnEasy = nullptr;
  QRadioButton* rbtnHard = nullptr;
  QPushButton* SolveBtn = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* PauseTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Phase { None, Shown, Back, Continue };
  void ComputerSide();
  void BeginAniMove(const CheckerMove& move);
  void EndComputerTurn();
  void DrawSquare(QPainter& painter, int c, int r);

  CheckerBoard board_;
  QList<CheckerMove> moves_;
  QList<CheckerMove> jumps_;
  bool computerTurn_ = false;
  bool pendingPass_ = false;
  int tickCount_ = 0;
  bool easyLevel_ = false;
  QPoint pickedSquare_{-1, -1};
  QPoint dropSquare_{0, 0};
  QPoint grabOffset_;
  QPoint dragPosition_;
  QPoint pressPoint_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool animating_ = false;
  Phase phase_ = Phase::None;
  CheckerMove current_;
  QImage image_;
};

extern QPointer<TForm346> Form346;

}  // namespace kv
