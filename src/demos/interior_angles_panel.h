// The panel "Interior angles of a triangle" of its demonstration.
#pragma once

#include <QPointer>

#include "core/window_keys.h"
#include "demos/radius_panel.h"

namespace kv {

class TForm262 : public RadiusPanel {
 public:
  TForm262() : RadiusPanel(kInteriorAnglesPanel.ClassName()) {}
};

extern QPointer<TForm262> Form262;

void InstallForm262();

}  // namespace kv
