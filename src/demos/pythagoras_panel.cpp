#include "demos/pythagoras_panel.h"

namespace kv {

QPointer<TForm255> Form255;

void InstallForm255() { RegisterDemonstrationPanel(QStringLiteral("TForm255"), Form255); }

}  // namespace kv
