// The panel "Quadrilateral graphically": diagonals, labels, filling, values and the point dialog.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm246 : public DemoPanel {
 public:
  TForm246();
  void Chb_KoordClick(QObject* sender);
  void SpeedButton2Click();
  void PointsButtonClick() override { SpeedButton2Click(); }

  QLabel *Label1 = nullptr, *Image17 = nullptr, *Image18 = nullptr;
  QCheckBox *Chb_Diag = nullptr, *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Fuell = nullptr,
            *Chb_Werte = nullptr;
};

extern QPointer<TForm246> Form246;
void InstallForm246();

}  // namespace kv
