#include "objects3d/dialogs/line_dialog.h"

namespace kv {

TForm189::TForm189(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::STR), parent) {}

}  // namespace kv
