// The panel "Point slope form": the slope of the line through A and which labels are shown.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm274 : public DemoPanel {
 public:
  TForm274();
  // Every control: the graph window redraws, then the slope label follows the bar.
  void Scr_SteigungChange(QObject* sender);

  QLabel *Label120 = nullptr, *Label1 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
  QScrollBar* Scr_Steigung = nullptr;
};

extern QPointer<TForm274> Form274;
void InstallForm274();

}  // namespace kv
