#include "demos/euclid_panel.h"

namespace kv {

QPointer<TForm258> Form258;

void InstallForm258() { RegisterDemonstrationPanel(QStringLiteral("TForm258"), Form258); }

}  // namespace kv
