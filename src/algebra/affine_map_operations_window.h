// The window "Operations with affine maps": two maps T1 and T2 per step, their product T1·T2 applied to
// the figure of "Affine maps" again and again, up to ten steps, listed, drawn and printed.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "algebra/algebra_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm100 : public AlgebraWindow {
  Q_OBJECT

 public:
  explicit TForm100(QWidget* parent = nullptr);
  void FormCreate();

  void Btn_TransClick();
  void Button1Click();  // "&back"
  void Button2Click();  // "&forward"
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  void NumericExample(int number);
  void GraphicalExample(QObject* Sender, int number);
  void PrintProtocol(quint8 mode);
  void Hilfe1Click();
  void Chb_KonturClick();

  // T1's fields a11, a12, b1, a21, a22, b2, then T2's.
  QList<MaskEdit*> T1Edits() const;
  QList<MaskEdit*> T2Edits() const;

  QFrame* Pan_Oben = nullptr;
  MaskEdit* Ed_Matrix_A1_Un = nullptr;
  MaskEdit* Ed_Matrix_B1_Un = nullptr;
  MaskEdit* Ed_Vektor_C1_Un = nullptr;
  MaskEdit* Ed_Matrix_A2_Un = nullptr;
  MaskEdit* Ed_Matrix_B2_Un = nullptr;
  MaskEdit* Ed_Vektor_C2_Un = nullptr;
  MaskEdit* Ed_Matrix_A1_Ob = nullptr;
  MaskEdit* Ed_Matrix_B1_Ob = nullptr;
  MaskEdit* Ed_Vektor_C1_Ob = nullptr;
  MaskEdit* Ed_Matrix_A2_Ob = nullptr;
  MaskEdit* Ed_Matrix_B2_Ob = nullptr;
  MaskEdit* Ed_Vektor_C2_Ob = nullptr;
  QListWidget* Lb_Verknuepf = nullptr;
  QListWidget* Lb_Koord = nullptr;
  QLabel* Lbl_Trans_Nr = nullptr;
  QLabel* Lbl_Temp = nullptr;
  QPushButton* Btn_Zurueck = nullptr;
  QPushButton* Btn_Vor = nullptr;
  QCheckBox* Chb_Hilfslinie = nullptr;
  QCheckBox* Chb_Punkt = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QCheckBox* Chb_Kontur = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Trans = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image9 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetMaps(const QList<double>& t1, const QList<double>& t2);
};

extern QPointer<TForm100> Form100;

}  // namespace kv
