// The panel "Height formula" of its demonstration.
#pragma once

#include <QPointer>

#include "demos/radius_panel.h"

namespace kv {

class TForm257 : public RadiusPanel {
 public:
  TForm257() : RadiusPanel(QStringLiteral("TForm257")) {}
};

extern QPointer<TForm257> Form257;

void InstallForm257();

}  // namespace kv
