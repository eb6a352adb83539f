// The dialog "Function values" of the 3D integrals window: the radius of the solid of revolution at the
// positions of an interval, or the local circle values at one position by angle.
#pragma once

#include <QPointer>
#include <QStringList>

#include "analysis/rotation_values.h"
#include "frames/function_values_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kFunctionValuesPrintMode = 78;

// The columns of the last table, for its report: positions or angles, radius or y-values, z-values.
extern RowTexts<RotationRow> ValueTablePositions;
extern RowTexts<RotationRow> ValueTableValues;
extern RowTexts<RotationRow> ValueTableZValues;

// What the dialog runs each time its calculation lets messages through, before it does (a test presses
// a key there). Returns the hook it replaces.
using FunctionValuesPollHook = std::function<void()>;
FunctionValuesPollHook SetFunctionValuesPollHook(FunctionValuesPollHook hook);

class TForm181 : public FunctionValuesFrame {
  Q_OBJECT

 public:
  explicit TForm181(QWidget* parent = nullptr);
  ~TForm181() override;

  RotationValueKind Kind() const { return kind_; }
  bool Busy() const { return CalculationRunning(); }

  void Btn_BerechnenClick() override;

  QGroupBox* Groupbox1 = nullptr;  // "Function"
  QLineEdit* Ed_Formel = nullptr;
  QGroupBox* Groupbox2 = nullptr;  // "Analysis section"
  QLabel* Lbl_Von = nullptr;
  QLabel* Lbl_Bis = nullptr;
  QLabel* Lbl_Phi1 = nullptr;
  QLabel* Lbl_Phi2 = nullptr;
  QLabel* Lbl_Phi_Oben = nullptr;
  QLabel* Lbl_Klammer = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QLabel* Lbl_SW = nullptr;
  QGroupBox* Groupbox3 = nullptr;  // "Values at position"
  MaskEdit* Ed_X = nullptr;
  QGroupBox* Groupbox4 = nullptr;  // "Results"
  QLabel* Lbl_Links = nullptr;
  QLabel* Lbl_Mitte = nullptr;
  QLabel* Lbl_Rechts = nullptr;
  QListWidget* Lb_Werte = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Lbl_Rad = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();

  RotationValueKind kind_ = RotationValueKind::Radius;
};

extern QPointer<TForm181> Form181;

// Registers the dialog's report.
void RegisterFunctionValuesDialog();

}  // namespace kv
