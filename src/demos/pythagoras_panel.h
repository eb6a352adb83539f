// The panel "Theorem of Pythagoras" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm255 : public RadiusPanel {
 public:
  TForm255() : RadiusPanel(kPythagorasPanel.ClassName()) {}
};

extern QPointer<TForm255> Form255;

void InstallForm255();

}  // namespace kv
