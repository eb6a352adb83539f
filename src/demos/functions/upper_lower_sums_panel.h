// The panel "Upper and lower sums": which sums are drawn and the number of strips, handed on to the
// "Upper and lower sums" window, which recomputes them.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm293 : public DemoPanel {
 public:
  TForm293();
  // Every control: the style slots of the sums, the strip count into the sums window and its
  // calculation, then the redraw.
  void Scr_SummenChange(QObject* sender);

  QLabel *Label157 = nullptr, *Label1 = nullptr;
  QRadioButton *Rb_Untersumme = nullptr, *Rb_Beidesummen = nullptr, *Rb_Obersumme = nullptr;
  QScrollBar* Scr_Summen = nullptr;

 protected:
  // The sums window gets its own strip count back and recomputes before the panel goes.
  void closeEvent(QCloseEvent* event) override;
};

extern QPointer<TForm293> Form293;
void InstallForm293();

}  // namespace kv
