#include "demos/interior_angles_panel.h"

namespace kv {

QPointer<TForm262> Form262;

void InstallForm262() { RegisterDemonstrationPanel(QStringLiteral("TForm262"), Form262); }

}  // namespace kv
