// The panel "Piecewise defined functions": the range the parameter steps through, and the marks of the
// pieces' ends.
#pragma once

#include <QPointer>

#include "demos/functions/range_step_panel.h"

namespace kv {

// The range of the parameter: PiecewiseParamStart + position × PiecewiseParamStep.
extern double PiecewiseParamStep, PiecewiseParamStart, PiecewiseParamEnd;

class TForm322 : public RangeStepPanel {
 public:
  TForm322();

  QCheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Bereich = nullptr;

 protected:
  // The two ends of every piece can be dragged while "Mark range" is checked.
  void BeforeRedraw() override;
};

extern QPointer<TForm322> Form322;
void InstallForm322();

}  // namespace kv
