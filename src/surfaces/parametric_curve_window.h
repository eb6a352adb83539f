// The window "3D - Parametric curves": a space curve x(k), y(k), z(k) in the 3D viewer, or in its
// second mode a curve with a function parameter p that the viewer's bar steps; with its saved terms
// (shared with the windows of functions of x, of parametric and of polar functions), examples, graph
// presets and the value table of the curve.
#pragma once

#include <QPointer>
#include <functional>

#include "platform/widget_declarations.h"
#include "surfaces/term_group_window.h"

namespace kv {

inline constexpr int kParamCurveWindowHelp = 5120;
inline constexpr int kParamCurveFormulasPrintMode = 95;

// Set while "Example &Function values" opens the value table: the table is calculated at once.
extern quint8 CurveValuesExampleRequest;

// The value table of the curve, which its own module registers; until then "F&unction values" and its
// example stay disabled.
using CurveValuesOpener = std::function<void(QWidget* parent)>;
void RegisterCurveValuesOpener(CurveValuesOpener opener);
bool CurveValuesAvailable();

class TForm118 : public TermGroupWindow {
  Q_OBJECT

 public:
  explicit TForm118(QWidget* parent = nullptr);

  enum class SaveForm { Parametric, Normal, Polar };

  void Btn_GraphClick();
  void RadioButton1Click();
  void Formelspeichern1Click(SaveForm form);
  void M_WerteClick();
  void AlleFormeln1Click();
  // "&Examples I" by their number in the menu: 0 to 3 "Example &1 " … "Example &4", 4 to 6 the examples
  // with function parameter, 7 "Example &Function values"; "E&xamples II": 0 to 7 the layouts, 8 the
  // simulation, 9 the relative rotation.
  void RunExample(int index);
  void RunPreset(int index);
  void ShowCurvesShowcase();

  void BeforeExampleLibrary() override;

  bool ParameterMode() const;

  MaskEdit* Ed_Faktor = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QRadioButton* Rb_4 = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  MaskEdit* Ed_Von_Par = nullptr;
  MaskEdit* Ed_Bis_Par = nullptr;
  MaskEdit* Ed_Sw = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QMenu* PopupPi = nullptr;
  QAction* M_Werte = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void RefreshValuesItems();
  void SelectMode(bool parameter);
  void SetExampleFields(const char* range, const char* from, const char* to);
  void SetTerms(const char* x, const char* y, const char* z);
  void RunGraphExample();
};

extern QPointer<TForm118> Form118;

// Registers the window with the topic lookup, the refill of the formula lists and its formula report.
void RegisterParamCurveWindow();

}  // namespace kv
