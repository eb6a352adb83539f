// The window "Puzzle 15": the sliding-tile puzzle on 2 x 2 to 6 x 6 fields.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "tools/games/game_window.h"
#include "tools/games/slider_board.h"

namespace kv {

// The board: one blue tile per number over the host panel's place.
class TSliderBoard : public QWidget {
  Q_OBJECT

 public:
  TSliderBoard(QWidget* host, int rows, int cols);

  SliderBoardLogic& Logic() { return logic_; }
  const SliderBoardLogic& Logic() const { return logic_; }
  int TileSize() const { return tileSize_; }
  QPushButton* Tile(int number) const { return tiles_.value(number - 1, nullptr); }

  void ResetToGoal();
  void TileClick(int number);
  void SlideTile(int field);
  void BeginFastMode() { fastMode_ = true; }
  void EndFastMode();
  // Puts a tile that is still sliding on its field at once.
  void FinishAnimation();
  bool Animating() const;
  // One step of the slide animation (20 steps a slide); the animation timer calls it.
  void AnimationTick();

  std::function<void(TSliderBoard*)> OnSlide;
  std::function<void()> OnSolved;

 private:
  QPoint FieldPos(int field) const;
  void PlaceTiles();

  SliderBoardLogic logic_;
  int tileSize_;
  bool fastMode_ = false;
  QList<QPushButton*> tiles_;
  QTimer* animation_;
  QPushButton* sliding_ = nullptr;
  QPoint slideStart_;
  QPoint slideTarget_;
  QPoint slideStep_;
  int slideSteps_ = 0;
};

class TForm343 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm343(QWidget* parent = nullptr);

  void FormCreate();
  void SizeGrpClick();
  void PlayBtnClick();  // "&Scramble"
  void StopBtnClick();  // "S&olution"
  void Hilfe1Click();

  TSliderBoard* Board() const { return board_; }

  QGroupBox* SizeGrp = nullptr;
  QButtonGroup* sizeButtons_ = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // "Display"
  QWidget* Panel1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* PlayBtn = nullptr;
  QPushButton* StopBtn = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 private:
  TSliderBoard* board_ = nullptr;
};

extern QPointer<TForm343> Form343;

}  // namespace kv
