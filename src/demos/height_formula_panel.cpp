#include "demos/height_formula_panel.h"

namespace kv {

QPointer<TForm257> Form257;

void InstallForm257() { RegisterDemonstrationPanel(QStringLiteral("TForm257"), Form257); }

}  // namespace kv
