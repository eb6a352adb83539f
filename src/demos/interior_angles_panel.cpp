#include "demos/interior_angles_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm262> Form262;

void InstallForm262() { RegisterDemonstrationPanel(kInteriorAnglesPanel.ClassName(), Form262); }

}  // namespace kv
