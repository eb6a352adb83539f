// The window "3D- Surfaces in explicit form" of the filled representation: a formula z = f(x,y) and
// two coordinate ranges, shown by the filled surface view; with its saved formulas, examples and the
// presets of the view's control panel.
#pragma once

#include <QPointer>

#include "frames/formula_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kFilledSurfaceWindowHelp = 27300;

// The preset the view's control panel applies when it is created (0 none, 1 to 4 the layouts, 5 the
// simulation); set only while an "E&xamples II" item runs.
extern quint8 FilledLayoutPreset;
// The control panel's last place on the screen.
extern qint32 PanelSavedLeft, PanelSavedTop;

class TForm348 : public FormulaWindowFrame {
  Q_OBJECT

 public:
  explicit TForm348(QWidget* parent = nullptr);

  void Btn_GraphClick();
  void Formelspeichern1Click();
  // "&Examples I" by number (0 to 2) and "E&xamples II" by preset (1 to 4 the layouts, 5 simulation).
  void RunExample(int index);
  void RunPreset(int preset);

  QLineEdit* UseTarget() override;

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Edit3 = nullptr;
  MaskEdit* Edit2 = nullptr;
  QPushButton* Btn_Graph = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetExampleFields(const QString& formula);
};

extern QPointer<TForm348> Form348;

// Registers the window with the topic lookup.
void RegisterFilledSurfaceWindow();

// The filled surface view of the open opener, created and shown modally.
void ShowFilledSurfaceView(QWidget* opener);

// The two range fields of an opener of the view: false, with the number error shown, when one holds
// no number.
bool FilledRangesValid(MaskEdit* rangeX, MaskEdit* rangeY);

// The coordinate legend of the view's axes: three swatches beside "X-coordinates", "Y-coordinates" and
// "Z-coordinates".
QGroupBox* NewCoordinateLegend(QWidget* parent, const QString& name);

}  // namespace kv
