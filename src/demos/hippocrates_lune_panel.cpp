#include "demos/hippocrates_lune_panel.h"

namespace kv {

QPointer<TForm260> Form260;

void InstallForm260() { RegisterDemonstrationPanel(QStringLiteral("TForm260"), Form260); }

}  // namespace kv
