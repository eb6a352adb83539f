// The window "Towers of Hanoi": a tower of 3 to 20 discs moved to the third rod, drawn move by move.
#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"
#include "tools/games/game_window.h"
#include "tools/games/hanoi.h"

namespace kv {

class TForm342 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm342(QWidget* parent = nullptr);

  void FormCreate();
  void Button1Click();  // "St&art"
  void Button2Click();  // "St&op"
  void Btn_FertigClick();
  // One move of the running solution; the move timer calls it every MoveDelay milliseconds.
  void MoveTimerTick();
  void PaintTowers();

  bool Running() const;
  int MoveCounter() const { return moveCounter_; }
  const HanoiRods& Rods() const { return rods_; }
  const QImage& TowerPicture() const { return towerPicture_; }

  QWidget* PaintBox1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;  // delay
  QScrollBar* ScrollBar2 = nullptr;  // discs
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QTimer* MoveTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetUp();
  void MoveTopDisc(const HanoiMove& move);
  void UpdateButtons();

  int discCount_ = 5;
  int moveDelay_ = 50;
  int moveCounter_ = 0;
  HanoiRods rods_;
  QList<HanoiMove> moves_;
  qsizetype nextMove_ = 0;
  QImage towerPicture_;
};

extern QPointer<TForm342> Form342;

}  // namespace kv
