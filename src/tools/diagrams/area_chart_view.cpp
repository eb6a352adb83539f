// The window "Area diagram".
#include "tools/diagrams/area_chart_view.h"

#include <QVBoxLayout>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm207> Form207;

TForm207::TForm207(QWidget* parent)
    : ChartWindow(kAreaChartView.ObjectName(), QStringLiteral("Area diagram"), SeriesKind::Area, 10000, parent) {
  RadioGroup2 = new RadioGroupBox(QStringLiteral("RadioGroup2"), QStringLiteral("Style"),
                                  {QStringLiteral("Behind"), QStringLiteral("Side to side"), QStringLiteral("Stacked")}, 0, this, 2);
  connect(RadioGroup2, &RadioGroupBox::Clicked, this, [this] { RadioGroup2Click(); });
  Options()->insertWidget(2, RadioGroup2);
}

// Set on the first series; the chart applies it to all its area series.
void TForm207::RadioGroup2Click() {
  static const MultiArea modes[] = {MultiArea::None, MultiArea::Stacked, MultiArea::Stacked100};
  const int index = RadioGroup2->ItemIndex();
  if (index >= 0 && index < 3 && !Chart1->Model().series.empty()) Chart1->Model().series.front().multiArea = modes[index];
  Chart1->Changed();
}

}  // namespace kv
