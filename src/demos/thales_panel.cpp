/*
 * Holds the panel's pointer and registers it under its class name.
 */
#include "demos/thales_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm254> Form254;

void InstallForm254() { RegisterDemonstrationPanel(kThalesPanel.ClassName(), Form254); }

}  // namespace kv
