// The panel "Height formula" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm257 : public RadiusPanel {
 public:
  TForm257() : RadiusPanel(kHeightFormulaPanel.ClassName()) {}
};

extern QPointer<TForm257> Form257;

void InstallForm257();

}  // namespace kv
