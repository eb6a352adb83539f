// The panel "Euclid's theorem" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm258 : public RadiusPanel {
 public:
  TForm258() : RadiusPanel(kEuclidPanel.ClassName()) {}
};

extern QPointer<TForm258> Form258;

void InstallForm258();

}  // namespace kv
