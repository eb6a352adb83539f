// The panel "Thales's theorem" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm254 : public RadiusPanel {
 public:
  TForm254() : RadiusPanel(kThalesPanel.ClassName()) {}
};

extern QPointer<TForm254> Form254;

void InstallForm254();

}  // namespace kv
