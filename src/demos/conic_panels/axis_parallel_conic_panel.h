// The panel "Conic sections in axis-parallel position": the conic of the demonstration and its preset
// points on the pages of the axis-parallel conic section window.
#pragma once

#include <QPointer>

#include "demos/conic_panels/conic_panel.h"

namespace kv {

class TForm310 : public ConicDemoPanel {
 public:
  TForm310();
  void Rb_EllipseClick(QObject* sender);

 protected:
  void ControlChanged(QObject* sender) override { Rb_EllipseClick(sender); }
};

extern QPointer<TForm310> Form310;
void InstallForm310();

}  // namespace kv
