#include "objects3d/dialogs/circle_dialog.h"

namespace kv {

TForm196::TForm196(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::KRE), parent) {}

}  // namespace kv
