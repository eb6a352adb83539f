// The panel "Angles and parallels": which angles at the parallels are shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm263 : public DemoPanel {
 public:
  TForm263();
  void RadioButton1Click(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
};

extern QPointer<TForm263> Form263;
void InstallForm263();

}  // namespace kv
