#include "demos/four_points_dialog.h"

#include "core/window_helpers.h"
#include "demos/demo_panel.h"

namespace kv {

QPointer<TForm325> Form325;

TForm325::TForm325() : PointCoordinateDialog(QStringLiteral("TForm325"), 4, Form325Panels()) {}

void InstallForm325() {
  RegisterPointDialog(QStringLiteral("TForm325"), []() -> QDialog* {
    Form325 = new TForm325();
    return Form325.data();
  });
}

}  // namespace kv
