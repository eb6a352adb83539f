// The panel "Parabola - Straight line": whether two parabolas, a parabola and a line or two lines are
// shown and how the lines are given, the two stretch factors or slopes, and the labels and markers.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm295 : public DemoPanel {
 public:
  TForm295();
  // Every control: a radio button sets the layout of the captions and bars, then the graph redraws.
  void Scr_Parab_Streck_xChange(QObject* sender);

  QLabel *Label118 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bez = nullptr;
  QRadioButton *Rb_Parabeln = nullptr, *Rb_Par_Ger = nullptr, *Rb_Geraden = nullptr, *Rb_Par_Ger_2P = nullptr,
               *Rb_Gerade_2P = nullptr;
  QScrollBar *Scr_Parab_Streck = nullptr, *Scr_Parab_Streck2 = nullptr;
};

extern QPointer<TForm295> Form295;
void InstallForm295();

}  // namespace kv
