// The panel "Angles in a circle": the positions of A to D on the circle and the radius of the angle arcs.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm287 : public DemoPanel {
 public:
  TForm287();
  void Scr_Rad_WinkelkreisChange(QObject* sender) { Forward(sender); }

  QLabel *Label134 = nullptr, *Label139 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  QScrollBar *Scr_A = nullptr, *Scr_B = nullptr, *Scr_C = nullptr, *Scr_d = nullptr,
             *Scr_Rad_Winkelkreis = nullptr;
};

extern QPointer<TForm287> Form287;
void InstallForm287();

}  // namespace kv
