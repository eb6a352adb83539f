// The window "Equations of 2nd - 4th degree": a·X^4 + b·X^3 + c·X^2 + d·X + e = 0 solved for degree 2,
// 3 or 4, every root listed (complex ones with "j"), and the polynomial drawn in the graph window with
// its real roots marked on the x-axis.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kHigherEquationSection = 29;
inline constexpr int kHigherEquationHelp = 4410;
inline constexpr int kHigherEquationPrintMode = 23;

class TForm107 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm107(QWidget* parent = nullptr);
  ~TForm107() override;

  // "&Calculate"; Calculated() tells whether it listed results.
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  bool Calculated() const { return calculated_; }

  // Examples 1 to 3, numerically or (with the graphical item as sender) with their graph.
  void NumericalExample(int example, bool withGraph = false);
  void GraphicalExample(int example, QObject* Sender);
  // "Example &2 graphically", which the layout items run.
  void Beispiel1mitGraph1Click(QObject* Sender) { GraphicalExample(2, Sender); }

  // Ed_4 (X^4) … Ed_0 (constant).
  QList<MaskEdit*> Fields() const { return {Ed_4, Ed_3, Ed_2, Ed_1, Ed_0}; }
  // The polynomial of the fields as typed ("2*X^3-1*X+3").
  QString PolynomialOfFields() const;

  QFrame* Pan_oben = nullptr;
  MaskEdit* Ed_4 = nullptr;
  MaskEdit* Ed_3 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_0 = nullptr;
  QLabel* Lbl_Gleichung = nullptr;
  QLabel* Lbl_EmptyField = nullptr;
  QListWidget* Lb_Gleichung = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void FocusTopPanel();
  // What the coefficient fields hold, blank for an emptied one or a 0.
  QStringList FieldValues() const;
  // Before an example replaces typed coefficients: the question, true for "Yes" or nothing typed.
  bool MayReplaceTypedValues();
  // The coefficients of example 1 to 3, calculated (and drawn), without the question.
  void FillExample(int example, bool withGraph);

  bool calculated_ = false;
  QStringList keptValues_;  // what the start or the last example put into the fields
};

extern QPointer<TForm107> Form107;

// The graph window's rows of the window (curve, real-root marks, legend block 18), its layout and
// example colour rows and its help and caption form.
void RegisterHigherEquationWindow();

}  // namespace kv
