// The window "Settings - Linear scaling": the caller's line styles, axis and grid options, brush
// colours and the graph's view with equal units on both axes, given by three numbers.
#pragma once

#include <QLabel>
#include <QPointer>

#include "graph2d/scaling_dialog.h"

namespace kv {

class TForm122 : public ScalingSettingsDialog {
 public:
  explicit TForm122(QWidget* parent = nullptr);
  void FormCreate();

  QLabel* Lbl_Re = nullptr;
  QLabel* Lbl_Li = nullptr;
  QLabel* Lbl_Par = nullptr;
  MaskEdit* Ed_Re = nullptr;
  MaskEdit* Ed_Li = nullptr;
  MaskEdit* Ed_Par = nullptr;

 protected:
  void FillViewFields() override;
  bool CheckView() override;
  void ApplyView() override;
  int KeyHelpContext() const override { return 1940; }

 private:
  ViewOutcome outcome_;
};

extern QPointer<TForm122> Form122;

}  // namespace kv
