// The two panels that step a parameter through a typed range ("Function parameters" and "Piecewise
// defined functions"): the fields of the start, the end and the step width, and the scroll bar whose
// position counts the steps from the start.
#pragma once

#include "demos/demo_panel.h"
#include "platform/widget_declarations.h"

namespace kv {

// How often `step` is added to `start` until the sum is no longer below `end`; 0 when start ≥ end.
int RangeStepCount(double start, double end, double step);

// The globals a panel keeps its range in.
struct RangeGlobals {
  double& step;
  double& start;
  double& end;
};

class RangeStepPanel : public DemoPanel {
 public:
  // `keepsPosition`: the scroll bar keeps its position until a range field is edited.
  RangeStepPanel(const QString& windowClass, const QString& caption, QPoint at, QSize client, RangeGlobals globals,
                 bool keepsPosition, const char* endCaption, const char* parameterCaption);
  // The fields lose the focus as the panel goes: their leave handler must not run on a panel half gone.
  ~RangeStepPanel() override;

  // The mouse enters the scroll bar: the range anew, and the start in the value label.
  void ScrollBar1Enter();
  // The scroll bar moved (and the check boxes of the piecewise panel): refused with message 86 when the
  // step is wider than the range, else the graph redraws.
  void ScrollBar1Change(QObject* sender);
  // Leaving a field aligns its text; a step width of 0 becomes 1.
  void Ed_VonExit(MaskEdit* field);
  // The range from the three fields into the globals and the scroll bar's range. False, with the error
  // shown and nothing changed, when a field holds no number.
  bool RecalculateRange();

  MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *Ed_SW = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  bool RangeFieldsChanged = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // What the piecewise panel does before the redraw.
  virtual void BeforeRedraw() {}

 private:
  QList<MaskEdit*> Fields() const { return {Ed_Von, Ed_Bis, Ed_SW}; }
  RangeGlobals globals_;
  bool keepsPosition_;
};

}  // namespace kv
