// The panel "Straight line - Point": the line by a point and a slope or by two points, and which
// labels and whether the perpendicular to the free point are shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm298 : public DemoPanel {
 public:
  TForm298();
  // Every control: the radio buttons switch the layout, then the graph window redraws.
  void Scr_Parab_StreckChange(QObject* sender);

  QLabel *Label118 = nullptr, *Label1 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Hilfslinie = nullptr;
  QRadioButton *Rb_Geraden = nullptr, *Rb_Gerade_2P = nullptr;
  QScrollBar* Scr_Parab_Streck = nullptr;
};

extern QPointer<TForm298> Form298;
void InstallForm298();

}  // namespace kv
