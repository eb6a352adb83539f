#include "demos/arbelos_panel.h"

namespace kv {

QPointer<TForm256> Form256;

void InstallForm256() { RegisterDemonstrationPanel(QStringLiteral("TForm256"), Form256); }

}  // namespace kv
