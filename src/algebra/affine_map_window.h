// The window "Affine maps": a figure of up to twelve points, a map x' = A·x + b typed or taken from
// eleven standard maps, the list of every point with its image, the graph and the figure files.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm99 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm99(QWidget* parent = nullptr);
  void FormCreate();

  // Applies the standard map of list row `row` and calculates.
  void Lb_Trans_artClick(int row);
  // Calculate; false when a field is no number or a point repeats (AffineCalculationOk then false).
  bool Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_MehrfachClick();
  void Btn_LoeschenClick();
  void NumericExample(int number);
  void GraphicalExample(QObject* Sender, int number);
  void MultipleExample(int number);
  // The save dialog for the figure's points; true when the file was written.
  bool Speichern1Click();
  void ffnen1Click();
  void Drucken1Click();
  void Hilfe1Click();
  void Chb_KonturClick();
  void Sp_PunktezahlChange();

  // The 24 point fields (x of A..L, then y of A..L), the six map fields a11, a12, a21, a22, b1, b2, and all 30.
  QList<MaskEdit*> PointEdits() const;
  QList<MaskEdit*> MapEdits() const;
  QList<MaskEdit*> NumberEdits() const;
  bool RotationMode() const { return rotationMode_; }

  QFrame* Pan_oben = nullptr;
  QSpinBox* Sp_Punktezahl = nullptr;
  std::array<MaskEdit*, 12> Ed_X{};
  std::array<MaskEdit*, 12> Ed_Y{};
  MaskEdit* Ed_Matrix_A1 = nullptr;
  MaskEdit* Ed_Matrix_B1 = nullptr;
  MaskEdit* Ed_Matrix_A2 = nullptr;
  MaskEdit* Ed_Matrix_B2 = nullptr;
  MaskEdit* Ed_Vektor_C1 = nullptr;
  MaskEdit* Ed_Vektor_C2 = nullptr;
  std::array<QLabel*, 4> RotationLabels{};  // LbL_Li_Ob, LbL_Re_Ob, LbL_Li_Un, LbL_Re_Un
  QListWidget* Lb_Trans_art = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QCheckBox* Chb_Hilfslinie = nullptr;
  QCheckBox* Chb_Punkt = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QCheckBox* Chb_Kontur = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QPushButton* Btn_Mehrfach = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image5 = nullptr;
  QStringList AffineFileLines;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the point fields hold, blank for a field without a digit.
  QStringList PointValues() const;
  // Before an example, Open or Close replaces typed points: message 144 ("Yes" opens the save dialog).
  // False keeps them (the save cancelled or failed).
  bool MayReplacePoints();
  // The points and map of numeric example 1 to 3, without the question.
  void FillExample(int number);
  QStringList keptPoints_;  // what the start, an example, a file or the last save put there
  bool panelFocusPending_ = false;  // the top panel takes the focus at the activation after showing
  void BuildControls();
  void BuildMenus();
  void SetFieldTexts(const QList<std::pair<MaskEdit*, QString>>& texts);
  void SetPointCount(int count);
  bool rotationMode_ = false;
};

extern QPointer<TForm99> Form99;

}  // namespace kv
