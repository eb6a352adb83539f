// The panel "Two point form": whether the two points of the line are marked.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm275 : public DemoPanel {
 public:
  TForm275();
  void Chb_PunkteClick(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
};

extern QPointer<TForm275> Form275;
void InstallForm275();

}  // namespace kv
