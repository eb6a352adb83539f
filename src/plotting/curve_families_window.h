// The window "Curve families - Functions with parameters": a function with a parameter p in explicit,
// parametric or polar form, drawn for p from a start to an end value in steps, or handed to the
// parameter demonstration.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_window_frame.h"

namespace kv {

class TForm25 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm25(QWidget* parent = nullptr);
  ~TForm25() override;

  void FormCreate();
  void Btn_GraphClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void PopupMenu1Popup();

  // The six examples; `family` runs the item of "&Examples I", else that of "E&xamples II".
  void Beispiell11Click(QObject* Sender, bool family = true);
  void Beispiel21Click(QObject* Sender, bool family = true);
  void Beispiel31Click(QObject* Sender, bool family = true);
  void Beispiel2Parameterform1Click(QObject* Sender, bool family = true);
  void Beispiel1Parameterform2Click(QObject* Sender, bool family = true);
  void Beispiel2Polarform1Click(QObject* Sender, bool family = true);

  MaskEdit* NumberEdit(const QString& name) const;

  QLineEdit* Ed_Formel = nullptr;
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QLineEdit* Ed_Polar = nullptr;
  QRadioButton* Rb_Normal = nullptr;
  QRadioButton* Rb_Param = nullptr;
  QRadioButton* Rb_Polar = nullptr;
  MaskEdit* Ed_K_Von = nullptr;
  MaskEdit* Ed_K_Bis = nullptr;
  MaskEdit* Ed_Von_Norm = nullptr;
  MaskEdit* Ed_Bis_Norm = nullptr;
  MaskEdit* Ed_SW_Norm = nullptr;
  QLabel* Label11 = nullptr;
  QCheckBox* Chb_Farbig = nullptr;
  QLabel* Image1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QToolButton* Image3 = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  // The layout items show a curve family.
  void BeforeLayoutRun() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(QObject* Sender, const Example& example, bool family);
  void RefreshLaterItems();
  QList<MaskEdit*> NumberEdits() const;

  QWidget* focusedFormula_ = nullptr;  // the formula field "Save formula" takes
};

extern QPointer<TForm25> Form25;

// The picker rows of the window's three modes.
QList<FormulaPickerCallerRow> CurveFamilyPickerCallers();

// Registers the window with the graph window (topic, legend block) and its preset rows.
void RegisterCurveFamilyWindow();

}  // namespace kv
