// The panel "Intersection of two straight lines": how the two lines are given (two slopes, a slope and
// two points, or four points), their slopes and which labels and markers are shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm253 : public DemoPanel {
 public:
  TForm253();
  // Every control: the radio buttons switch the layout, then the graph window redraws.
  void Scr_Parab_StreckChange(QObject* sender);

  QLabel *Label118 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bez = nullptr;
  QRadioButton *Rb_Geraden = nullptr, *Rb_Gerade_2P = nullptr, *Rb_ZweiPunkt_Steig = nullptr;
  QScrollBar *Scr_Parab_Streck = nullptr, *Scr_Parab_Streck2 = nullptr;
};

extern QPointer<TForm253> Form253;
void InstallForm253();

}  // namespace kv
