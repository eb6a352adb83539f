// The panel "Soddy circles": labels, coordinates and the filling of the circles.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm261 : public DemoPanel {
 public:
  TForm261();
  void Chb_PunkteClick(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Fuellen = nullptr;
};

extern QPointer<TForm261> Form261;
void InstallForm261();

}  // namespace kv
