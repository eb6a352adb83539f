// The panel "Slope intersection form ": whether the points of the line through the two axis points are marked.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm273 : public DemoPanel {
 public:
  TForm273();
  void Chb_PunkteClick(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
};

extern QPointer<TForm273> Form273;
void InstallForm273();

}  // namespace kv
