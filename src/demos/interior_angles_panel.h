// The panel "Interior angles of a triangle" of its demonstration.
#pragma once

#include <QPointer>

#include "demos/radius_panel.h"

namespace kv {

class TForm262 : public RadiusPanel {
 public:
  TForm262() : RadiusPanel(QStringLiteral("TForm262")) {}
};

extern QPointer<TForm262> Form262;

void InstallForm262();

}  // namespace kv
