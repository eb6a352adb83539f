#include "objects3d/dialogs/cone_dialog.h"

namespace kv {

TForm197::TForm197(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::KEG), parent) {}

}  // namespace kv
