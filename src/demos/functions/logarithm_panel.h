// The panel "Logarithmic functions": the base and the parameters of log_base(a·x) + b.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm272 : public DemoPanel {
 public:
  TForm272();
  // Every bar: the redraw, then the value labels.
  void Scr_Param_Log_aChange(QObject* sender);

  QLabel *Label124 = nullptr, *Label125 = nullptr, *Label126 = nullptr;
  QLabel *Label127 = nullptr, *Label128 = nullptr, *Label129 = nullptr;
  QScrollBar *Scr_Param_Log_a = nullptr, *Scr_Param_Log_b = nullptr, *Scr_Param_Log_c = nullptr;
};

extern QPointer<TForm272> Form272;
void InstallForm272();

}  // namespace kv
