// The window "Chinese Solitaire": peg solitaire on the 33-hole board, with a search that solves it.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/widget_declarations.h"
#include "tools/games/game_window.h"
#include "tools/games/peg_board.h"

namespace kv {

class TForm345 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm345(QWidget* parent = nullptr);
  ~TForm345() override;

  void FormCreate();
  void SetUpBoard();
  void BoardgrpClick();
  void SolveBtnClick();  // "&Auto-solve", "Stop" while a search or replay runs
  void ResetBtnClick();  // "&New start"
  void ShowProgress();
  // One step of the replay; the replay timer calls it.
  void ReplayTick();

  // The user's drag from one board cell to another (columns and rows 0 to 6).
  void DragStart(QPoint cell);
  bool DragAccepted(QPoint cell) const;
  void DragDrop(QPoint cell);

  int SolverState() const { return solverState_; }
  PegBoard& Board() { return *board_; }
  const QImage& Picture() const { return picture_; }
  int CellWidth() const { return 42; }
  // The board image as drawn.
  const QImage& BoardImage() const { return image_; }
  QWidget* Hopper() const { return hopper_; }

  QWidget* Image1 = nullptr;
  QGroupBox* Boardgrp = nullptr;
  QButtonGroup* boardButtons_ = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* SolveBtn = nullptr;
  QPushButton* ResetBtn = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QTimer* ReplayTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class AfterStop { Nothing, NewStart, NewBoard, Close };
  void RunSolver();
  void PaintBoard();
  void DrawCell(int column, int row);
  void StartReplay();
  void EndReplay(bool stopped);
  void RequestStop(AfterStop after);
  QPoint CellOrigin(QPoint cell) const { return cell * CellWidth(); }

  std::unique_ptr<PegBoard> board_;
  int solverState_ = 0;
  int animationDelay_ = 50;
  QPoint dragStartCell_{-1, -1};
  QImage picture_;
  QImage image_;
  AfterStop afterStop_ = AfterStop::Nothing;
  // The replay: its jumps, the one shown, and the step of its hop (0 before the first, 13 the pause).
  std::vector<PegJump> replay_;
  std::size_t replayIndex_ = 0;
  int replayStep_ = -1;
  QWidget* hopper_ = nullptr;
};

extern QPointer<TForm345> Form345;

}  // namespace kv
