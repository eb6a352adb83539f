#include "objects3d/dialogs/rectangle_dialog.h"

namespace kv {

TForm187::TForm187(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::VIE), parent) {}

}  // namespace kv
