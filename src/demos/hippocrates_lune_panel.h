// The panel "Lune of Hippocrates" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm260 : public RadiusPanel {
 public:
  TForm260() : RadiusPanel(kHippocratesLunePanel.ClassName()) {}
};

extern QPointer<TForm260> Form260;

void InstallForm260();

}  // namespace kv
