// The panel "Cycloid": the radius of the rolling circle, the distance of the tracing point from its
// centre, the rolled angle and what of the figure is shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm266 : public DemoPanel {
 public:
  TForm266();
  QLabel *Label102 = nullptr, *Label105 = nullptr, *Label106 = nullptr;
  QLabel *Label111 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  QCheckBox *Chb_Fuellen = nullptr, *Chb_Punkte = nullptr, *Chb_MP = nullptr, *Chb_Kreiszeigen = nullptr;
  QScrollBar *Scr_Zykl_Radius = nullptr, *Scr_Verschieb = nullptr, *Scr_ZyklBewegung = nullptr;
};

extern QPointer<TForm266> Form266;
void InstallForm266();

}  // namespace kv
