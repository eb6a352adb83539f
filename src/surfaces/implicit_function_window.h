// The window "3D - Implicit functions": the region f(x,y) >= 0 of a function of X and Y, shown as a
// lattice model in the 3D viewer or as a flat patch in the filled surface view; with its saved
// formulas, examples and graph presets.
#pragma once

#include <QPointer>

#include "frames/formula_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kImplicitWindowHelp = 5210;
inline constexpr int kImplicitFormulasPrintMode = 96;

class TForm112 : public FormulaWindowFrame {
  Q_OBJECT

 public:
  explicit TForm112(QWidget* parent = nullptr);

  void Btn_GraphClick();
  void Formelspeichern1Click();
  // "Filled" or "Lattice model" chosen: the group of its inputs shows.
  void DisplayTypeClick();
  // The lattice examples (0 to 2: "Example &1" … "&3 Lattice model") and the filled ones (0 to 2).
  void RunLatticeExample(int index);
  void RunFilledExample(int index);
  // The presets of "E&xamples II": 0 to 7 "Graph - Layout &1" … "&8", 8 "Graph - &Simulation".
  void RunPreset(int index);

  QLineEdit* UseTarget() override;

  QLabel* Lbl_Oben = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Filled"
  QRadioButton* RadioButton2 = nullptr;  // "Lattice model"
  QGroupBox* Representation = nullptr;
  QGroupBox* Display = nullptr;
  QGroupBox* Coordinates = nullptr;
  MaskEdit* Ed_1 = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QRadioButton* Rb_4 = nullptr;
  QCheckBox* Chb_Einfach = nullptr;
  MaskEdit* Edit3 = nullptr;
  MaskEdit* Edit2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
};

extern QPointer<TForm112> Form112;

// Registers the window with the topic lookup and its formula report.
void RegisterImplicitFunctionWindow();

}  // namespace kv
