// The window "Horizontal bar diagram".
#include "tools/diagrams/horizontal_bar_chart_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/window_keys.h"

namespace kv {

// Sets up a chart window whose series are horizontal bars and adds controls for bar shape,
// stacking and bar width. Each control writes its value into the chart's model and then calls
// Changed() on the chart. The shape goes to the selected series alone, while stacking and width go
// to all series.
QPointer<TForm209> Form209;

TForm209::TForm209(QWidget* parent)
    : ChartWindow(kHorizontalBarChartView.ObjectName(), QStringLiteral("Horizontal bar diagram"), SeriesKind::HorizBar, 10000, parent) {
  // RadioGroup2Click casts the item index straight to BarStyle, so these captions have to stay in
  // the order of that enum.
  RadioGroup2 = new RadioGroupBox(QStringLiteral("RadioGroup2"), QStringLiteral("Kind"),
                                  {QStringLiteral("Rectangle"), QStringLiteral("Pyramid 1"), QStringLiteral("Pyramid 2"),
                                   QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                                   QStringLiteral("Gradient")},
                                  0, this, 2);
  connect(RadioGroup2, &RadioGroupBox::Clicked, this, [this] { RadioGroup2Click(); });
  Options()->insertWidget(2, RadioGroup2);
  RadioGroup3 = new RadioGroupBox(QStringLiteral("RadioGroup3"), QStringLiteral("Style"),
                                  {QStringLiteral("Behind"), QStringLiteral("Side by side"), QStringLiteral("Stacked"),
                                   QStringLiteral("Stacked 100%")},
                                  0, this, 2);
  connect(RadioGroup3, &RadioGroupBox::Clicked, this, [this] { RadioGroup3Click(); });
  Options()->insertWidget(3, RadioGroup3);
  SpinEdit1 = new QSpinBox(OptionsBox());
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(5, 100);
  // Set before the connect below, so the 60 is only displayed here and SpinEdit1Change does not
  // write it to the series.
  SpinEdit1->setValue(60);
  // The width changes through the spin buttons only.
  SpinEdit1->findChild<QLineEdit*>()->setReadOnly(true);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
  // With another kind of layout the cast gives null, and the spin box stays unplaced and without
  // its label.
  if (auto* grid = qobject_cast<QGridLayout*>(OptionsBox()->layout())) {
    grid->addWidget(new QLabel(QStringLiteral("Bar width:"), OptionsBox()), 2, 0);
    grid->addWidget(SpinEdit1, 2, 1, 1, 2);
  }
}

void TForm209::RadioGroup2Click() {
  if (ChartSeries* s = SelectedSeries()) {
    const int index = RadioGroup2->ItemIndex();
    if (index >= 0) s->barStyle = BarStyle(index);
  }
  Chart1->Changed();
}

void TForm209::RadioGroup3Click() {
  // Runs parallel to the captions of RadioGroup3: item 2, "Stacked", gives MultiBar::Stacked. An
  // index outside 0 to 3 leaves the series as they are.
  static const MultiBar modes[] = {MultiBar::None, MultiBar::Side, MultiBar::Stacked, MultiBar::Stacked100};
  const int index = RadioGroup3->ItemIndex();
  if (index >= 0 && index < 4)
    for (ChartSeries& s : Chart1->Model().series) s.multiBar = modes[index];
  Chart1->Changed();
}

void TForm209::SpinEdit1Change() {
  for (ChartSeries& s : Chart1->Model().series) s.barWidthPercent = SpinEdit1->value();
  Chart1->Changed();
}

}  // namespace kv
