// The window "Parabola - Straight line": two functions y = a·x² + b·x + c typed in general, normal or
// vertex form, their analysis report, and both drawn in the graph window with their zeros and
// intersection points marked.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "analysis/parabola_analysis.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kParabolaSection = 6;
inline constexpr int kParabolaHelp = 2600;
inline constexpr int kParabolaPrintMode = 7;

// ---- What the window hands to the graph window and the demonstrations --------------------------------

// The result lists of the last calculation; empty while the window is closed.
extern QStringList IntersectionTexts, Function1Texts, Function2Texts;
extern QStringList IntersectionXValues, IntersectionYValues, ZeroXValues, ReserveValues;
// The zeros and intersection points of the last calculation.
extern Extended Function1Zero1, Function1Zero2, Function2Zero1, Function2Zero2;
extern Extended IntersectionX1, IntersectionY1, IntersectionX2, IntersectionY2;
// a1, b1, c1, a2, b2, c2 the graph window draws ("Fall1", "Fall2"), written by "&Graph".
extern std::array<double, 6> ParabolaGraphCoeffs;
// a1 … c2 a demonstration fills before it runs the calculation of the hidden window.
extern std::array<double, 6> DemoParabolaCoeffs;

class TForm80 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm80(QWidget* parent = nullptr);
  ~TForm80() override;

  // "&Calculate"; false when a field held no number (nothing was calculated then).
  bool Btn_BerechnenClick();
  void Btn_GraphClick();
  void Chb_SPClick();
  void Chb_PktClick();
  // The form buttons of function 1 (Rb_1 … Rb_3) and of function 2 (Rb_4 … Rb_6).
  void FormChosen(int function, QuadraticForm form);
  QuadraticForm FormOf(int function) const;

  // The numerical examples 1 to 4, and the graphical ones with their menu item as sender.
  void NumericalExample(int example);
  void GraphicalExample(int example, QObject* Sender);
  void Beispiel4Click(QObject* Sender) { GraphicalExample(2, Sender); }

  // The three fields of function 1 or 2.
  std::array<MaskEdit*, 3> Fields(int function) const;
  QList<MaskEdit*> AllFields() const;
  // a1 … c2 of the last calculation.
  const ParabolaCoefficients& Coefficients() const { return coefficients_; }
  quint8 LastUndefinedFunction() const { return undefinedFunction_; }

  QFrame* Pan_Oben = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  MaskEdit* Ed_A_1 = nullptr;
  MaskEdit* Ed_B_1 = nullptr;
  MaskEdit* Ed_C_1 = nullptr;
  MaskEdit* Ed_A_2 = nullptr;
  MaskEdit* Ed_B_2 = nullptr;
  MaskEdit* Ed_C_2 = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QRadioButton* Rb_4 = nullptr;
  QRadioButton* Rb_5 = nullptr;
  QRadioButton* Rb_6 = nullptr;
  QCheckBox* Chb_SP = nullptr;
  QCheckBox* Chb_NP = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  QGroupBox* BuildFunctionGroup(int function);
  void BuildMenus();
  // The coefficients of both functions from the fields; false (and the message shown) when a field
  // holds no number.
  bool ReadCoefficients(ParabolaCoefficients& into);
  void WriteExampleTexts(int example);
  void FocusTopPanel();

  // Per function: the a field's "*", the other labels of the general form, the vertex-form labels.
  std::array<QLabel*, 2> firstStar_{};
  std::array<QList<QLabel*>, 2> generalLabels_, vertexLabels_;
  ParabolaCoefficients coefficients_{};
  quint8 undefinedFunction_ = 0;
};

extern QPointer<TForm80> Form80;

// The equation of function 1 or 2 as typed in the open window; empty while it is closed. The window
// argument is not used: the texts are those of the window in Form80.
QString ParabolaEquationText(QWidget* Sender = nullptr);
QString ParabolaEquationText2(QWidget* Sender = nullptr);

// Registers the window with the graph window's tables (curve, marks, legend, caption), the report
// window and the example presets.
void RegisterParabolaWindow();

}  // namespace kv
