// The panel "Arbelos' theorem" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm256 : public RadiusPanel {
 public:
  TForm256() : RadiusPanel(kArbelosPanel.ClassName()) {}
};

extern QPointer<TForm256> Form256;

void InstallForm256();

}  // namespace kv
