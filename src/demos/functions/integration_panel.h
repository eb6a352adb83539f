// The panel "Integration": whether the integration range is marked and can be dragged, the labels
// and the scaling of the hatching.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

class QSpinBox;

namespace kv {

class TForm323 : public DemoPanel {
 public:
  TForm323();
  // Every control: two draggable range ends while "Mark range" is checked, then the graph redraws.
  void Chb_PunkteClick(QObject* sender);

  QLabel* Label1 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bereich = nullptr, *Chb_NurIntBereich = nullptr;
  QSpinBox* Spin_Aufloes = nullptr;
};

extern QPointer<TForm323> Form323;
void InstallForm323();

}  // namespace kv
