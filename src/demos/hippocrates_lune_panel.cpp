#include "demos/hippocrates_lune_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm260> Form260;

void InstallForm260() { RegisterDemonstrationPanel(kHippocratesLunePanel.ClassName(), Form260); }

}  // namespace kv
