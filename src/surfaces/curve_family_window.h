// The window "3D - Curve families of parametric curves": up to 20 space curves x(p,k), y(p,k), z(p,k),
// one for each value of the family parameter p from a first to a last value in a given step, drawn
// together in the 3D viewer; with the saved terms shared with the parametric curves window, examples
// and graph presets.
#pragma once

#include <QPointer>

#include "platform/widget_declarations.h"
#include "surfaces/term_group_window.h"

namespace kv {

inline constexpr int kCurveFamilyWindowHelp = 5130;

class TForm221 : public TermGroupWindow {
  Q_OBJECT

 public:
  explicit TForm221(QWidget* parent = nullptr);

  enum class SaveForm { Current, Normal, Polar };

  void Btn_GraphClick();
  void Formelspeichern1Click(SaveForm form);
  void AlleFormeln1Click();
  // "Example &1 " … "Example &4" by their place in the menu (0 to 3).
  void RunExample(int index);
  // 0 to 7 "Graph - Layout &1" … "&8", 8 "Graph - &Simulation".
  void RunPreset(int index);

  MaskEdit* Ed_Faktor = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  MaskEdit* Ed_Von_Norm = nullptr;
  MaskEdit* Ed_Bis_Norm = nullptr;
  MaskEdit* Ed_SW = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QMenu* PopupPi = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
};

extern QPointer<TForm221> Form221;

// Registers the window with the topic lookup and the refill of the formula lists.
void RegisterSpaceCurveFamilyWindow();

}  // namespace kv
