#include "objects3d/dialogs/sphere_dialog.h"

namespace kv {

TForm192::TForm192(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::KUG), parent) {}

}  // namespace kv
