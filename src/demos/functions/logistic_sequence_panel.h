// The panel "Logistic equation II": the parameter p and the initial value of the sequence.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm313 : public DemoPanel {
 public:
  TForm313();
  // Every bar: the redraw, then the value labels.
  void Scr_Param_RChange(QObject* sender);

  QLabel *Label114 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QScrollBar *Scr_Param_R = nullptr, *Scr_Startwert = nullptr;
};

extern QPointer<TForm313> Form313;
void InstallForm313();

}  // namespace kv
