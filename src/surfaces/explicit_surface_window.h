// The window "3D - Surfaces in explicit form": one or two surfaces z = f(x,y), or one with a parameter
// p, over a coordinate range at three resolutions, optionally marked or cut to a segment box, shown as
// a lattice model in the 3D viewer; with its saved formulas, examples, graph presets and value table.
#pragma once

#include <QPointer>

#include "frames/formula_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSurfaceWindowHelp = 5100;
inline constexpr int kSurfaceFormulasPrintMode = 93;

// Set while "Example &Function values" opens the value table: the table is calculated at once.
extern quint8 ValuesExampleRequest;

class TForm110 : public FormulaWindowFrame {
  Q_OBJECT

 public:
  explicit TForm110(QWidget* parent = nullptr);

  void Btn_GraphClick();
  void M_WerteClick();
  void Formelspeichern1Click();
  void Chb_ZweiEbClick();
  void ResolutionClick();
  void RadioButton1Click();
  void Chb_1Click();
  void Chb_2Click();
  // The examples of "&Examples I" by their number in the menu (0 "Example &1 One surface" … 9 "Example
  // &Function values"), and the presets of "E&xamples II" (0 to 7 the layouts, 8 simulation, 9 relative
  // rotation).
  void RunExample(int index);
  void RunPreset(int index);

  QLineEdit* UseTarget() override;
  void BeforeExampleLibrary() override;

  QLineEdit* Ed_Formel = nullptr;
  QLineEdit* Ed_Formel2 = nullptr;
  QLabel* Lbl_Oben = nullptr;
  QLabel* Lbl_Unten = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  MaskEdit* Ed_1 = nullptr;
  QCheckBox* Chb_ZweiEb = nullptr;
  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  MaskEdit* Ed_X_Von = nullptr;
  MaskEdit* Ed_X_Bis = nullptr;
  MaskEdit* Ed_Y_Von = nullptr;
  MaskEdit* Ed_Y_Bis = nullptr;
  MaskEdit* Ed_Z_Von = nullptr;
  MaskEdit* Ed_Z_Bis = nullptr;
  QCheckBox* Chb_1 = nullptr;
  QCheckBox* Chb_2 = nullptr;
  QCheckBox* Chb_Seg = nullptr;
  MaskEdit* Ed_Von_Par = nullptr;
  MaskEdit* Ed_Bis_Par = nullptr;
  MaskEdit* Ed_Sw = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QAction* M_Werte = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void NumberFieldLeft(MaskEdit* field);
  void SetExampleInputs(const QString& formula, const QString& formula2 = {});
  void RunGraphExample(bool scaleText);
  void RunTwoSurfaceExample(const QString& first, const QString& second);
  void RefreshValuesItem();
};

extern QPointer<TForm110> Form110;

// Registers the window with the topic lookup and its formula report.
void RegisterSurfaceWindow();

}  // namespace kv
