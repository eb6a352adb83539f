#include "objects3d/dialogs/pyramid_dialog.h"

namespace kv {

TForm199::TForm199(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::PYR), parent) {}

}  // namespace kv
