// The window "Ellipse - Regular polygon": an ellipse solved from two of its six quantities, or a
// regular polygon from its number of corners and circumradius, and either figure drawn in the graph
// window.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include "geometry/figure_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kEllipsePolygonSection = 17;
inline constexpr int kEllipsePolygonHelp = 3000;
inline constexpr int kEllipsePolygonPrintMode = 15;
inline constexpr int kEllipseFill = 2;
inline constexpr int kRegularPolygonFill = 3;

// The ellipse of the last calculation (they keep their values between calculations).
extern double EllipseSemiAxisA, EllipseSemiAxisB, EllipseLinearEcc, EllipseNumEcc, EllipseHalfParam, EllipseArea,
    EllipsePerimeter;
// 1 from a passed count test (or the start of "&Graph") until a refusal: "&Graph" shows only then.
extern quint8 FigureCalculated;

class TForm70 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm70(QWidget* parent = nullptr);
  ~TForm70() override;

  QList<MaskEdit*> EllipseFields() const;  // a, b, e, eps, A, p (Tags 1 to 6)
  QList<QLabel*> ResultLabels() const;

  void Rb_EllipseClick();
  void Rb_N_EckClick();
  // From "&Graph" the count test is skipped.
  void Btn_EllipseClick(QObject* Sender);
  void Btn_VieleckClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  void ClearFigureResults();
  void Beispiel1Click();
  void Beispiel3Click(QObject* Sender);
  void Beispiel2Ellipsegraphisch1Click(QObject* Sender);
  void Beispiel2Click();
  void Beispiel4Click(QObject* Sender);
  void Beispiel2Vieleckgraphisch1Click(QObject* Sender);

  int CountFilledEllipseFields() const;

  QString ListingTitle() const;
  QStringList ListingEntries() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_Ellipse = nullptr;
  QRadioButton* Rb_N_Eck = nullptr;
  MaskEdit* Ed_Halb_A = nullptr;
  MaskEdit* Ed_Halb_B = nullptr;
  MaskEdit* Ed_Lin_Exz = nullptr;
  MaskEdit* Ed_Num_Exz = nullptr;
  MaskEdit* Ed_Flaeche_Ellipse = nullptr;
  MaskEdit* Ed_HalbParam = nullptr;
  MaskEdit* Ed_Ecken_n = nullptr;
  MaskEdit* Ed_Ru = nullptr;
  QLabel* Lbl_Umfang_Ellipse = nullptr;
  QLabel* Lbl_ri = nullptr;
  QLabel* Lbl_Seite = nullptr;
  QLabel* Lbl_Zentri = nullptr;
  QLabel* Lbl_Flaeche = nullptr;
  QLabel* LbL_Innenwinkelsumme = nullptr;
  QLabel* Lbl_Diag_Zahl = nullptr;
  QLabel* Lbl_Umfang = nullptr;
  QCheckBox* Chb_Color = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Werte_Vieleck = nullptr;
  QCheckBox* Chb_Alles = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QToolButton* Image6 = nullptr;  // the help picture
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Ellipse = nullptr;
  QPushButton* Btn_Vieleck = nullptr;

 protected:
  void StartState() override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ShowEllipseResults();
  void RefuseFigure(int message);
  void StartExample(bool polygon);
  void RunFocusedGraphicalExample(QObject* sender, const std::function<void()>& run);
};

extern QPointer<TForm70> Form70;

// The window's rows with the graph window and the report.
void RegisterEllipsePolygonWindow();

}  // namespace kv
