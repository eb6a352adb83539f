// The panel "Circle-Straight line-Point": which of circle, second circle, line and point are shown, the
// radii or the slope, and the labels.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm296 : public DemoPanel {
 public:
  TForm296();
  // Every control: the radio buttons set the layout, the style slots and the preset points, then the
  // graph window redraws.
  void Scr_Radius_1Change(QObject* sender);

  QLabel *Label118 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bez = nullptr, *Chb_Chord = nullptr,
            *Chb_Fuellen = nullptr;
  QRadioButton *Rb_Kreis_Punkt = nullptr, *Rb_Kreis_Kreis = nullptr, *Rb_Kreis_Ger_Punkte = nullptr,
               *Rb_Kreis_Gerade = nullptr, *Rb_Alles = nullptr;
  QScrollBar *Scr_Radius_1 = nullptr, *Scr_Radius_2 = nullptr;
};

extern QPointer<TForm296> Form296;
void InstallForm296();

}  // namespace kv
