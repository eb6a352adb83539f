#include "demos/archimedes_circles_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm259> Form259;

void InstallForm259() { RegisterDemonstrationPanel(kArchimedesCirclesPanel.ClassName(), Form259); }

}  // namespace kv
