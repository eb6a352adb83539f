// The panel "Polynomials II": the order of the polynomial through the draggable points and their labels.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

class QSpinBox;

namespace kv {

class TForm307 : public DemoPanel {
 public:
  TForm307();
  // Every control: the number of draggable points follows the order, then the graph redraws.
  void Spin_GradChange(QObject* sender);

  QLabel* Label118 = nullptr;
  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr;
  QSpinBox* Spin_Grad = nullptr;
};

extern QPointer<TForm307> Form307;
void InstallForm307();

}  // namespace kv
