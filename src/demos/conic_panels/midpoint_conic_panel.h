// The panel "Conic section with midpoint formula": the conic of the demonstration and its preset points
// on the pages of the conic section window.
#pragma once

#include <QPointer>

#include "demos/conic_panels/conic_panel.h"

namespace kv {

class TForm309 : public ConicDemoPanel {
 public:
  TForm309();
  void Rb_EllipseClick(QObject* sender);

 protected:
  void ControlChanged(QObject* sender) override { Rb_EllipseClick(sender); }
};

extern QPointer<TForm309> Form309;
void InstallForm309();

}  // namespace kv
