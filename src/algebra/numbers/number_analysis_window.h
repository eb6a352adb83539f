// The window "Number analysis": the divisors of two numbers with their sum, product, quotient, G.C.D
// and L.C.M, or the prime factors of one number.
#pragma once

#include <QPointer>
#include <QString>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kNumberAnalysisHelp = 4800;
inline constexpr int kNumberAnalysisPrintMode = 24;

class TForm81 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm81(QWidget* parent = nullptr);

  // "&Calculate" on the page that is shown.
  void Btn_BerechnenClick();
  // The page switch: "&Print" only on page I.
  void PageControl1Change();
  // Examples 1 and 2 on page I, 3 on page II.
  void Example(int example);

  QFrame* Pan_Oben = nullptr;
  QTabWidget* PageControl1 = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  MaskEdit* Ed_Zahl = nullptr;
  QListWidget* Lb_Zahl_1 = nullptr;
  QListWidget* Lb_Zahl_2 = nullptr;
  QLabel* LbL_Teiler1 = nullptr;
  QLabel* LbL_Teiler2 = nullptr;
  QLabel* Lbl_Summe = nullptr;
  QLabel* Lbl_Produkt = nullptr;
  QLabel* Lbl_Quotient = nullptr;
  QLabel* Lbl_ggT = nullptr;
  QLabel* Lbl_kGV = nullptr;
  QLabel* Lbl_Faktoren = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void CalculatePair();
  void CalculateFactors();
  QList<QLabel*> ResultLabels() const;

  QMenu* printMenu_ = nullptr;
};

extern QPointer<TForm81> Form81;

}  // namespace kv
