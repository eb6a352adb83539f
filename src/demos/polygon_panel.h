// The panel "Polygon": the count of edges, the radius and what the regular polygon shows.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm279 : public DemoPanel {
 public:
  TForm279();
  // Every control: the graph window redraws, then the count and radius labels follow the bars.
  void Scr_EckenChange(QObject* sender);

  QLabel *Label143 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QCheckBox *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Fuellen = nullptr, *Chb_Kreise = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QScrollBar *Scr_Ecken = nullptr, *Scr_Radius = nullptr;
};

extern QPointer<TForm279> Form279;
void InstallForm279();

}  // namespace kv
