#include "demos/four_points_dialog.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "demos/demo_panel.h"

namespace kv {

QPointer<TForm325> Form325;

TForm325::TForm325() : PointCoordinateDialog(kFourPointsDialog.ClassName(), 4, Form325Panels()) {}

void InstallForm325() {
  RegisterPointDialog(kFourPointsDialog.ClassName(), []() -> QDialog* {
    Form325 = new TForm325();
    return Form325.data();
  });
}

}  // namespace kv
