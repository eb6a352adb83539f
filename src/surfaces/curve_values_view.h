// The dialog "Function values" of curves given by terms of one parameter: the space curve x(k), y(k),
// z(k) of the parametric curves window, or the parametric (x(k), y(k)) or polar (r(w)) function of the
// 3D integral window with the radius |y| of its solid of rotation; one row per parameter value, any key
// or the close commands stopping a running calculation.
#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "frames/function_values_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCurveValuesPrintMode = 80;
// The most parameter steps a table may have.
inline constexpr int kCurveValuesLimit = 10000;

// The four columns of the last table (parameter, x, y, and z or radius), for the report.
extern QStringList ValueColumnK, ValueColumnX, ValueColumnY, ValueColumnZ;

// Who opened the dialog: the parametric curves window, or the integral window in parametric or polar
// form.
enum class CurveValuesSource { Curves, IntegralParametric, IntegralPolar };
CurveValuesSource CurrentCurveValuesSource();

// Runs each time the calculation lets messages through, before it does (a test presses a key there).
using CurveValuesPollHook = std::function<void()>;
CurveValuesPollHook SetCurveValuesPollHook(CurveValuesPollHook hook);

class TForm183 : public FunctionValuesFrame {
  Q_OBJECT

 public:
  explicit TForm183(QWidget* parent = nullptr);
  ~TForm183() override;

  CurveValuesSource Source() const { return source_; }

  void Btn_BerechnenClick() override;

  QGroupBox* GroupBox1 = nullptr;
  QLabel* Lbl_X = nullptr;
  QLabel* Lbl_Y = nullptr;
  QLabel* Lbl_Z = nullptr;
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QLineEdit* Ed_Z = nullptr;
  QLabel* Lbl_K = nullptr;
  QLabel* Lbl_XWert = nullptr;
  QLabel* Lbl_YWert = nullptr;
  QLabel* Lbl_ZWert = nullptr;
  QListWidget* Lb_Werte_Param = nullptr;
  QLabel* Lbl_Von = nullptr;
  QLabel* Lbl_Bis = nullptr;
  MaskEdit* Ed_Von_X = nullptr;
  MaskEdit* Ed_Bis_X = nullptr;
  QMenu* PopupPi = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void ApplySourceLayout();

  CurveValuesSource source_ = CurveValuesSource::Curves;
};

extern QPointer<TForm183> Form183;

// Registers the dialog with its openers and its report.
void RegisterCurveValuesDialog();

}  // namespace kv
