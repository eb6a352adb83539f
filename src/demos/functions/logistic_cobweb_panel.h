// The panel "Logistic equation I": the number of iteration steps of the cobweb.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm312 : public DemoPanel {
 public:
  TForm312();
  // Every control: the redraw, then the step label.
  void Scr_Param_RChange(QObject* sender);

  QLabel *Label114 = nullptr, *Label1 = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QScrollBar* Scr_Param_R = nullptr;
};

extern QPointer<TForm312> Form312;
void InstallForm312();

}  // namespace kv
