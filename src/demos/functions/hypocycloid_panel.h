// The panel "Hypocycloid": the radii of the fixed and the rolling circle, the distance of the tracing
// point from the rolling centre, the rolled angle and what of the figure is shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm267 : public DemoPanel {
 public:
  TForm267();
  QLabel *Label102 = nullptr, *Label4 = nullptr, *Label105 = nullptr, *Label106 = nullptr;
  QLabel *Label111 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Fuellen = nullptr, *Chb_MP = nullptr, *Chb_Kreiszeigen = nullptr;
  QScrollBar *Scr_Zykl_Radius = nullptr, *Scr_Rad_innen = nullptr, *Scr_Verschieb = nullptr,
             *Scr_ZyklBewegung = nullptr;
};

extern QPointer<TForm267> Form267;
void InstallForm267();

}  // namespace kv
