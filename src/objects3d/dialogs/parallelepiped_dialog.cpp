#include "objects3d/dialogs/parallelepiped_dialog.h"

namespace kv {

TForm198::TForm198(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::QUA), parent) {}

}  // namespace kv
