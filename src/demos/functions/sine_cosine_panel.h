// The panel "Parameters Sine - Cosine": the parameters a, b, c, d of a·sin(b·x + c) + d and whether
// the sine, the cosine or both are drawn.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm271 : public DemoPanel {
 public:
  TForm271();
  // Every control: the style slots of the drawn curves, the redraw, then the parameter labels.
  void Scr_Param_aChange(QObject* sender);

  QLabel *Label120 = nullptr, *Label122 = nullptr, *Label121 = nullptr, *Label123 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QRadioButton *Rb_Sinus = nullptr, *Rb_CoSinus = nullptr, *Rb_Beide = nullptr;
  QScrollBar *Scr_Param_a = nullptr, *Scr_Param_b = nullptr, *Scr_Param_c = nullptr, *Scr_Param_d = nullptr;
};

extern QPointer<TForm271> Form271;
void InstallForm271();

}  // namespace kv
