// The window "Matrices": two square matrices A and B of order 1 to 10, their combination f1·A ± f2·B
// or (f1·A)·(f2·B), transposition, inversion and determinants.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "algebra/algebra_window.h"
#include "algebra/matrix_operations.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm33 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm33(QWidget* parent = nullptr);
  void FormCreate();

  void OrderChanged(int value);
  void Btn_BerechnenClick();
  void Btn_Trans1Click();
  void Btn_Trans2Click();
  // The inversion of the grid the sender belongs to (A, B, or C of the result window); false when
  // nothing was written.
  bool Btn_Invers_1Click(QObject* Sender);
  void ExampleMatrices();
  void ExamplesMenuOpening();
  void LoadMatrix(bool intoB);
  // The save dialog for matrix A or B; true when the matrix was written.
  bool SaveMatrix(bool fromB);
  void Hilfe1Click();

  // det A, det B or det C into its label: "0" for order 1, else FormatResultNumber. A cell that holds no
  // number is refused (ReadGridCell) and the label keeps its text; `quiet` skips the refresh instead,
  // for a click into the grid while the user is still typing.
  void RefreshDeterminant(StringGrid* grid, QLabel* label, bool quiet = false);
  int Order() const;
  // The n × n data cells of a grid, cell (c, r) as entry [r][c]; nothing when a cell was refused.
  std::optional<ExtendedMatrix> ReadGridMatrix(StringGrid* grid) const;
  QLabel* Lbl_EmptyCell = nullptr;

  StringGrid* StGd_Oben = nullptr;   // A
  StringGrid* StGd_Unten = nullptr;  // B
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Lbl_Det_1 = nullptr;
  QLabel* Lbl_Det_2 = nullptr;
  QPushButton* Btn_Trans1 = nullptr;
  QPushButton* Btn_Trans2 = nullptr;
  QPushButton* Btn_Invers_1 = nullptr;
  QPushButton* Btn_Invers_2 = nullptr;
  MaskEdit* Ed_Faktor1 = nullptr;
  MaskEdit* Ed_Faktor2 = nullptr;
  QComboBox* Cb_Operation = nullptr;
  QSpinBox* Sp_Anz_Unbekannt = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image3 = nullptr;
  QFrame* Pan_Oben = nullptr;

  int MatrixOrder = 3;
  bool InverseFailed = false;
  QStringList MatrixFileLines;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetupMatrixGrids();
  void ZeroGrids(const QList<StringGrid*>& grids);
  void AlignBoth();
  void SetOrderAlways(int value);
  void ToggleTransposeCaption(QPushButton* button);
  StringGrid* MatrixGrid(bool b) const;
  // What A or B holds (GridValuesHeld).
  QStringList ShownValues(bool b) const;
  // What the start, an order, an example, a file or the last save put into A or B; values beside it are
  // typed (HoldsTypedValues).
  void KeepShown(bool b);
  bool HoldsTypedValues(bool b) const;
  QString OrderQuestion(bool b, int order) const;
  // Before A or B is emptied or replaced: `why` and "Do you want to save matrix A ?" with the answers of
  // AskToSaveTypedValues when it holds typed values. False keeps it (a save cancelled or failed).
  bool MayEmptyMatrix(bool b, const QString& why);
  // Runs a command of the window on A or B; a matrix with nothing typed stays so.
  void FollowShown(bool b, const std::function<void()>& change);
  bool activated_ = false;
  QStringList kept_[2];
};

extern QPointer<TForm33> Form33;

}  // namespace kv
