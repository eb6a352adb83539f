#include "demos/archimedes_circles_panel.h"

namespace kv {

QPointer<TForm259> Form259;

void InstallForm259() { RegisterDemonstrationPanel(QStringLiteral("TForm259"), Form259); }

}  // namespace kv
