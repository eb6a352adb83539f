// The window "Min-Max-Paths": every path through a diamond of random numbers, with the largest and the
// smallest sum.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/widget_declarations.h"
#include "tools/games/game_window.h"
#include "tools/games/min_max_paths.h"

namespace kv {

// Draws random numbers for a new field (1 to 24); tests replace it.
using MinMaxDraw = std::function<int()>;
MinMaxDraw SetMinMaxDraw(MinMaxDraw draw);

class TForm344 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm344(QWidget* parent = nullptr);
  ~TForm344() override;

  void FormCreate();
  void NewField();
  void Btn_BerechnenClick();  // "&Calculate"
  void BitBtn1Click();        // "& New random board"
  void SpeedbarChange();
  void animatebtnClick();
  void ShowPaths();
  void ClearResults();
  // One visit of an animated search; the animation timer calls it.
  void AnimationTick();

  bool Searching() const { return walk_ != nullptr; }
  bool AnimatePaths() const { return animatePaths_; }
  int GridSize() const { return field_.gridSize; }
  const MinMaxField& Field() const { return field_; }
  // The grid cell's text as drawn ("S", "E", two digits or empty) and whether it is drawn blue.
  QString CellText(int column, int row) const;
  bool CellBlue(int column, int row) const;

  QWidget* StringGrid1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* animatebtn = nullptr;
  QLabel* DelayLabel = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QLabel* Label9 = nullptr;
  QSlider* speedbar = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QTimer* AnimationTimer = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Visit(const MinMaxWalk::Visit& visit);
  void RunRest();
  void FinishSearch();
  void SetSearching(bool searching);

  MinMaxField field_;
  std::unique_ptr<MinMaxWalk> walk_;
  QList<bool> blue_;
  bool animatePaths_ = false;
  int labelPeriod_ = 1000;
  bool stopRequested_ = false;
  bool closeAfterSearch_ = false;
  bool runningLoop_ = false;
};

extern QPointer<TForm344> Form344;

}  // namespace kv
