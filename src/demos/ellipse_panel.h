// The panel "Ellipse": what the ellipse shows.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm280 : public DemoPanel {
 public:
  TForm280();
  void Chb_PunkteClick(QObject* sender) { Forward(sender); }

  QCheckBox *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Fuellen = nullptr, *Chb_Brenn = nullptr,
            *Chb_Seiten = nullptr;
};

extern QPointer<TForm280> Form280;
void InstallForm280();

}  // namespace kv
