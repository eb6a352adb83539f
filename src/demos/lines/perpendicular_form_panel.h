// The panel "Perpendicular form": whether the points and the angle of the perpendicular form are shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm264 : public DemoPanel {
 public:
  TForm264();
  void Chb_PunkteClick(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
};

extern QPointer<TForm264> Form264;
void InstallForm264();

}  // namespace kv
