// The panel "Conic sections with midpoint formula - Straight line": the conic, the straight line by two
// points or by a point and a slope, and the preset points on the pages of the conic section window.
#pragma once

#include <QPointer>

#include "demos/conic_panels/conic_panel.h"

class QFrame;

namespace kv {

class TForm308 : public ConicDemoPanel {
 public:
  TForm308();
  void Chb_PunkteClick(QObject* sender);

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QRadioButton* Rb_Parabel_Vert = nullptr;
  QFrame* Panel2 = nullptr;
  QRadioButton *Rb_2P = nullptr, *Rb_PR = nullptr;
  QScrollBar* Scr_Steigung = nullptr;

 protected:
  void ControlChanged(QObject* sender) override { Chb_PunkteClick(sender); }
};

extern QPointer<TForm308> Form308;
void InstallForm308();

}  // namespace kv
