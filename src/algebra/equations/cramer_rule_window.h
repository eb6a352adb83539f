// The window "Cramer's rule": two linear equations in X and Y solved by determinants, the solution or
// the kind of failure, both equations as straight lines, and the lines with their intersection drawn
// in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "algebra/equations/cramer_rule.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCramerSection = 31;
inline constexpr int kCramerHelp = 4500;
inline constexpr int kCramerPrintMode = 10;

class TForm94 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm94(QWidget* parent = nullptr);

  // "&Calculate"; false when a field held no number (nothing changed then).
  bool Btn_BerechnenClick();
  void Btn_GraphClick();

  // Examples 1 and 2, numerically or (with the graphical item or a layout item as sender) with their graph.
  void NumericalExample(int example);
  void GraphicalExample(int example, QObject* Sender);
  // "Example &1 graphically", which the layout items run.
  void Beispiel2Click(QObject* Sender) { GraphicalExample(1, Sender); }

  // Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2.
  QList<MaskEdit*> Fields() const { return {Ed_A_1, Ed_B_1, Ed_C_1, Ed_A_2, Ed_B_2, Ed_C_2}; }
  // The result labels in the order of CramerResult::matrix, then Lbl_Erg1 … Lbl_Erg3, Lbl_Loesung,
  // Lbl_Gleichung1, Lbl_Gleichung2.
  QList<QLabel*> ResultLabels() const;
  // The two graph terms of the last "&Graph", line 1 first.
  const CramerResult& LastResult() const { return result_; }

  QFrame* Pan_Oben = nullptr;
  MaskEdit* Ed_A_1 = nullptr;
  MaskEdit* Ed_B_1 = nullptr;
  MaskEdit* Ed_C_1 = nullptr;
  MaskEdit* Ed_A_2 = nullptr;
  MaskEdit* Ed_B_2 = nullptr;
  MaskEdit* Ed_C_2 = nullptr;
  QCheckBox* Chb_Punkt = nullptr;
  QLabel* Lbl_EmptyField = nullptr;
  QLabel* Image7 = nullptr;
  QLabel* Image8 = nullptr;
  QLabel *Lbl_a11 = nullptr, *Lbl_a21 = nullptr, *Lbl_a12 = nullptr, *Lbl_a22 = nullptr;
  QLabel *Lbl_b1 = nullptr, *Lbl_b2 = nullptr, *Lbl_a12_re = nullptr, *Lbl_a22_re = nullptr;
  QLabel *Lbl_a11_re = nullptr, *Lbl_a21_re = nullptr, *Lbl_b1_re = nullptr, *Lbl_b2_re = nullptr;
  QLabel *Lbl_Erg1 = nullptr, *Lbl_Erg2 = nullptr, *Lbl_Erg3 = nullptr;
  QLabel* Lbl_Loesung = nullptr;
  QLabel* Lbl_Gleichung1 = nullptr;
  QLabel* Lbl_Gleichung2 = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void FocusTopPanel();
  // What the coefficient fields hold, blank for an emptied one or a 0.
  QStringList FieldValues() const;
  // Before an example replaces typed coefficients: the question, true for "Yes" or nothing typed.
  bool MayReplaceTypedValues();
  // The coefficients of example 1 or 2, calculated, without the question.
  void FillExample(int example);

  CramerResult result_;
  QStringList keptValues_;  // what the start or the last example put into the fields
};

extern QPointer<TForm94> Form94;

// The graph window's rows of the window (lines, solution mark, vertical lines, legend block 31, caption),
// its layout and example colour rows.
void RegisterCramerWindow();

}  // namespace kv
