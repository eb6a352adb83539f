// The window "Settings - Non-linear scaling": the caller's line styles, axis and grid options, brush
// colours and the four independent edges of the graph's view.
#pragma once

#include <QLabel>
#include <QPointer>

#include "graph2d/scaling_dialog.h"

namespace kv {

class TForm123 : public ScalingSettingsDialog {
 public:
  explicit TForm123(QWidget* parent = nullptr);
  void FormCreate();

  MaskEdit* Ed_Li = nullptr;   // XL
  MaskEdit* Ed_Re = nullptr;   // XR
  MaskEdit* Ed_Unt = nullptr;  // YB
  MaskEdit* Ed_Ob = nullptr;   // YT

 protected:
  void FillViewFields() override;
  bool CheckView() override;
  void ApplyView() override;
  int KeyHelpContext() const override { return 1949; }

 private:
  ViewOutcome outcome_;
};

extern QPointer<TForm123> Form123;

}  // namespace kv
