// The window "Point diagram".
#include "tools/diagrams/point_chart_view.h"

#include <QVBoxLayout>

#include "core/window_keys.h"

namespace kv {

// Sets up a chart window with point series and one added radio group, which gives the selected
// series its point shape.
QPointer<TForm206> Form206;

TForm206::TForm206(QWidget* parent)
    : ChartWindow(kPointChartView.ObjectName(), QStringLiteral("Point diagram"), SeriesKind::Point, 10000, parent) {
  // RadioGroup2Click casts the item index straight to PointerStyle, so the captions must keep the
  // order of that enum.
  RadioGroup2 = new RadioGroupBox(QStringLiteral("RadioGroup2"), QStringLiteral("Point style"),
                                  {QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Triangle  1"),
                                   QStringLiteral("Triangle 2"), QStringLiteral("Cross 1"), QStringLiteral("Cross 2"),
                                   QStringLiteral("Star")},
                                  0, this, 2);
  connect(RadioGroup2, &RadioGroupBox::Clicked, this, [this] { RadioGroup2Click(); });
  Options()->insertWidget(2, RadioGroup2);
}

void TForm206::RadioGroup2Click() {
  if (ChartSeries* s = SelectedSeries()) {
    const int index = RadioGroup2->ItemIndex();
    // A negative index leaves the shape unchanged; Changed() is called either way.
    if (index >= 0) s->pointer = PointerStyle(index);
  }
  Chart1->Changed();
}

}  // namespace kv
