/*
 * Registers the Pythagoras panel, whose controls all come from RadiusPanel.
 */
#include "demos/pythagoras_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm255> Form255;

void InstallForm255() { RegisterDemonstrationPanel(kPythagorasPanel.ClassName(), Form255); }

}  // namespace kv
