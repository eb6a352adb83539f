// The dialog "Function values" of the explicit-surface window: z = f(x,y) tabulated over a rectangular
// grid, one line per point with both coordinates and the value or "not defined"; any key or the close
// commands stop a running calculation.
#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "frames/function_values_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSurfaceValuesPrintMode = 79;
// The most grid intervals a table may have.
inline constexpr int kSurfaceValuesLimit = 10000;

// The columns of the last table, for the report.
extern QStringList ValueListX, ValueListY, ValueListZ;

// Runs each time the calculation lets messages through, before it does (a test presses a key there).
using SurfaceValuesPollHook = std::function<void()>;
SurfaceValuesPollHook SetSurfaceValuesPollHook(SurfaceValuesPollHook hook);

class TForm182 : public FunctionValuesFrame {
  Q_OBJECT

 public:
  explicit TForm182(QWidget* parent = nullptr);
  ~TForm182() override;

  void Btn_BerechnenClick() override;

  QGroupBox* GroupBox1 = nullptr;
  QLabel* Lbl_Oben = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  QLabel* Lbl_VonX = nullptr;
  QLabel* Lbl_BisX = nullptr;
  QLabel* Lbl_VonY = nullptr;
  QLabel* Lbl_BisY = nullptr;
  MaskEdit* Ed_Von_X = nullptr;
  MaskEdit* Ed_Bis_X = nullptr;
  MaskEdit* Ed_Von_Y = nullptr;
  MaskEdit* Ed_Bis_Y = nullptr;
  QLabel* Lbl_Links = nullptr;
  QLabel* Lbl_Mitte = nullptr;
  QLabel* Lbl_Rechts = nullptr;
  QListWidget* Lb_Werte = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
};

extern QPointer<TForm182> Form182;

// Registers the dialog's report.
void RegisterSurfaceValuesDialog();

}  // namespace kv
