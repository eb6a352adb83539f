// The window "Tangram": the tangram field with its levels and figures.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/widget_declarations.h"
#include "tools/games/game_window.h"
#include "tools/games/tangram.h"

namespace kv {

// The playing field: draws the figure outline and the pieces and takes the mouse.
class tTangram : public QWidget {
  Q_OBJECT

 public:
  tTangram(QWidget* owner, const QRect& rect);

  TangramField& Field() { return field_; }
  const TangramField& Field() const { return field_; }
  // Loads a figure list and the pieces list it names (both encoded, below the lists folder); shows the
  // field's message when the pieces list is missing. False when nothing was loaded.
  bool LoadFigures(const QString& path);
  int SelectFigure(int n);
  void ResetPieces();
  void ShowSolution();
  void FlipPiece();
  int CurrentFigure() const { return field_.CurrentFigure(); }
  int SelectedPiece() const { return field_.SelectedPiece(); }
  // The picture of the field as it is drawn.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Draw(QPainter& painter) const;
  TangramField field_;
};

class TForm340 : public GameWindow {
  Q_OBJECT

 public:
  explicit TForm340(QWidget* parent = nullptr);

  void FormCreate();
  void SetUp();
  void RadioGroup1Click();
  void NextBtnClick();
  void PrevBtnClick();
  void RestartBtnClick();
  void SolveBtnClick();

  tTangram* Tangram() const { return tangram_; }

  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* levelButtons_ = nullptr;
  QLabel* Lbl_Fig = nullptr;
  QPushButton* NextBtn = nullptr;
  QPushButton* PrevBtn = nullptr;
  QPushButton* RestartBtn = nullptr;
  QPushButton* SolveBtn = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QWidget* RightPanel = nullptr;
  QWidget* BottomPanel = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowFigureLabel();
  tTangram* tangram_ = nullptr;
  bool setUpDone_ = false;
};

extern QPointer<TForm340> Form340;

}  // namespace kv
