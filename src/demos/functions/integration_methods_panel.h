// The panel "Integration methods": the method and the even number of steps of the strips.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm294 : public DemoPanel {
 public:
  TForm294();
  // Every control: an odd step count becomes the even one below it, then the graph redraws.
  void Scr_StellenChange(QObject* sender);

  QLabel *Label157 = nullptr, *Label1 = nullptr;
  QRadioButton *Rb_Trapez = nullptr, *Rb_Simpson = nullptr, *Rb_Rechteck = nullptr;
  QScrollBar* Scr_Stellen = nullptr;
};

extern QPointer<TForm294> Form294;
void InstallForm294();

}  // namespace kv
