#include "objects3d/dialogs/ellipse_dialog.h"

namespace kv {

TForm190::TForm190(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::ELL), parent) {}

}  // namespace kv
