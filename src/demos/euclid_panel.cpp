#include "demos/euclid_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm258> Form258;

void InstallForm258() { RegisterDemonstrationPanel(kEuclidPanel.ClassName(), Form258); }

}  // namespace kv
