// The panel "Archimedes' circles" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm259 : public RadiusPanel {
 public:
  TForm259() : RadiusPanel(kArchimedesCirclesPanel.ClassName()) {}
};

extern QPointer<TForm259> Form259;

void InstallForm259();

}  // namespace kv
