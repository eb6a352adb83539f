// The panel "Bell-shaped curve ": the parameters a and b of b·e^(−(a·x)²) and whether its maximum
// and inflection points are marked.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm306 : public DemoPanel {
 public:
  TForm306();
  // Every control: the redraw, then the value labels.
  void Scr_AChange(QObject* sender);

  QLabel *Label118 = nullptr, *Label1 = nullptr, *Label3 = nullptr, *Label2 = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QScrollBar *Scr_A = nullptr, *Scr_B = nullptr;
};

extern QPointer<TForm306> Form306;
void InstallForm306();

}  // namespace kv
