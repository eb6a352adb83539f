// The panel "Theorem of Pythagoras" of its demonstration.
#pragma once

#include <QPointer>

#include "demos/radius_panel.h"

namespace kv {

class TForm255 : public RadiusPanel {
 public:
  TForm255() : RadiusPanel(QStringLiteral("TForm255")) {}
};

extern QPointer<TForm255> Form255;

void InstallForm255();

}  // namespace kv
