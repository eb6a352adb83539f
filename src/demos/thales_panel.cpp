#include "demos/thales_panel.h"

namespace kv {

QPointer<TForm254> Form254;

void InstallForm254() { RegisterDemonstrationPanel(QStringLiteral("TForm254"), Form254); }

}  // namespace kv
