// The 3D formula windows of three terms x, y and z chosen by radio buttons: parametric curves, curve
// families and surfaces in parametric form.
#pragma once

#include "frames/formula_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TermGroupWindow : public FormulaWindowFrame {
  Q_OBJECT

 public:
  // The field of term 0, 1 or 2, and the term the radio buttons choose.
  QLineEdit* Term(int index) const { return TermField(index); }
  int SelectedTerm() const { return ChosenTerm(); }

  QLineEdit* UseTarget() override { return Term(SelectedTerm()); }

  QGroupBox* Rg_Param = nullptr;
  QRadioButton* Rg_Items[3] = {};
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QLineEdit* Ed_z = nullptr;

 protected:
  using FormulaWindowFrame::FormulaWindowFrame;

  // The term group Rg_Param with the fields Ed_X, Ed_Y and Ed_z across rows 0 and 1 of `grid`.
  void AddTermGroup(QWidget* top, QGridLayout* grid, const QString& title, const QStringList& items);
};

}  // namespace kv
