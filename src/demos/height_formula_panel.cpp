#include "demos/height_formula_panel.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm257> Form257;

void InstallForm257() { RegisterDemonstrationPanel(kHeightFormulaPanel.ClassName(), Form257); }

}  // namespace kv
