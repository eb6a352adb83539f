// The panel "Archimedes' circles" of its demonstration.
#pragma once

#include <QPointer>

#include "demos/radius_panel.h"

namespace kv {

class TForm259 : public RadiusPanel {
 public:
  TForm259() : RadiusPanel(QStringLiteral("TForm259")) {}
};

extern QPointer<TForm259> Form259;

void InstallForm259();

}  // namespace kv
