// The window "3D - Surfaces in parametric form": three components x(u,v), y(u,v), z(u,v) over ranges of
// u and v at three resolutions, shown as a wire mesh in the 3D viewer; with its saved components (also
// saved as explicit surfaces), examples, graph presets and the value table of one component.
#pragma once

#include <QPointer>

#include "platform/widget_declarations.h"
#include "surfaces/term_group_window.h"

namespace kv {

inline constexpr int kParamSurfaceWindowHelp = 5110;
inline constexpr int kParamSurfaceFormulasPrintMode = 94;

// Set while "Example &Function values" opens the value table: the table is calculated at once.
extern quint8 ParamValuesExampleRequest;

class TForm201 : public TermGroupWindow {
  Q_OBJECT

 public:
  explicit TForm201(QWidget* parent = nullptr);

  void Btn_GraphClick();
  // "in parametric form" (false) or "in explicit form" (true).
  void Formelspeichern1Click(bool explicitForm);
  // The value table of component 1 (x), 2 (y) or 3 (z).
  void M_Werte_XClick(int component);
  // "&Examples I" by their number in the menu (0 "Example &1 " … 5 "Example &6", 6 "Example &Function
  // values"), and "E&xamples II" (0 to 7 the layouts, 8 the simulation).
  void RunExample(int index);
  void RunPreset(int index);

  void BeforeExampleLibrary() override;

  // The component field of item 0, 1 or 2 of Rg_Param.
  QLineEdit* Component(int index) const;
  int SelectedComponent() const;

  MaskEdit* Ed_VonA = nullptr;
  MaskEdit* Ed_BisA = nullptr;
  MaskEdit* Ed_VonB = nullptr;
  MaskEdit* Ed_BisB = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetExample(const char* x, const char* y, const char* z, const char* to = "4");
};

extern QPointer<TForm201> Form201;

// Registers the window with the topic lookup and its formula report.
void RegisterParamSurfaceWindow();

}  // namespace kv
