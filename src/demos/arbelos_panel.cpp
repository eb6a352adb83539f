#include "demos/arbelos_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm256> Form256;

void InstallForm256() { RegisterDemonstrationPanel(kArbelosPanel.ClassName(), Form256); }

}  // namespace kv
