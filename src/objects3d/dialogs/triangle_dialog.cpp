#include "objects3d/dialogs/triangle_dialog.h"

namespace kv {

TForm194::TForm194(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::DRE), parent) {}

}  // namespace kv
