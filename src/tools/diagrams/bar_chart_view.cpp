// The window "Bar diagrams".
#include "tools/diagrams/bar_chart_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/window_keys.h"

namespace kv {

// Adds two option boxes to the common chart window: the bar style, kept per series, and the bar
// position, which holds for the whole chart. Clicks write into Chart1's model and then call
// Changed for a repaint. SeriesChosen runs the other way and sets the style box from the selected
// series.
QPointer<TForm203> Form203;

namespace {

// The position in this list is cast to BarStyle and back, so the order must be that of the enum.
const QStringList kBarStyleItems = {QStringLiteral("Rectangle"), QStringLiteral("Pyramid 1"), QStringLiteral("Pyramid 2"),
                                    QStringLiteral("Cylinder"),  QStringLiteral("Ellipse"),   QStringLiteral("Arrow"),
                                    QStringLiteral("Gradient")};

}  // namespace

TForm203::TForm203(QWidget* parent)
    : ChartWindow(kBarChartView.ObjectName(), QStringLiteral("Bar diagrams"), SeriesKind::Bar, 10000, parent) {
  RadioGroup2 = new RadioGroupBox(QStringLiteral("RadioGroup2"), QStringLiteral("Bar style"), kBarStyleItems, 0, this, 2);
  connect(RadioGroup2, &RadioGroupBox::Clicked, this, [this] { RadioGroup2Click(); });
  Options()->insertWidget(2, RadioGroup2);
  auto* position = new QGroupBox(QStringLiteral("Bar position"), this);
  position->setObjectName(QStringLiteral("GroupBox5"));
  auto* layout = new QGridLayout(position);
  RadioButton2 = new QRadioButton(QStringLiteral("Side to side"), position);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton3 = new QRadioButton(QStringLiteral("Stacked"), position);
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  RadioButton4 = new QRadioButton(QStringLiteral("Stacked 100%"), position);
  RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
  // setChecked does not emit clicked, so this preset leaves the model alone.
  RadioButton2->setChecked(true);
  layout->addWidget(RadioButton2, 0, 0);
  layout->addWidget(RadioButton3, 1, 0);
  layout->addWidget(RadioButton4, 0, 1);
  CompactChartBox(position);
  layout->setVerticalSpacing(0);
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
  connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
  connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
  // Position 3 puts this box right after the style box, which went in at 2.
  Options()->insertWidget(3, position);
}

void TForm203::RadioGroup2Click() {
  if (ChartSeries* s = SelectedSeries()) {
    const int index = RadioGroup2->ItemIndex();
    // A negative index stands for no choice and must not be cast to the enum.
    if (index >= 0) s->barStyle = BarStyle(index);
  }
  Chart1->Changed();
}

void TForm203::SeriesChosen() {
  // Without a selected series the box keeps its last choice.
  if (const ChartSeries* s = SelectedSeries()) RadioGroup2->SetItemIndex(int(s->barStyle));
}

// The mode is set on the first series; the chart applies it to all its bar series.
void TForm203::RadioButton2Click() {
  // front() needs at least one series; an empty chart is just repainted.
  if (!Chart1->Model().series.empty()) Chart1->Model().series.front().multiBar = MultiBar::Side;
  Chart1->Changed();
}

void TForm203::RadioButton3Click() {
  if (!Chart1->Model().series.empty()) Chart1->Model().series.front().multiBar = MultiBar::Stacked;
  Chart1->Changed();
}

void TForm203::RadioButton4Click() {
  if (!Chart1->Model().series.empty()) Chart1->Model().series.front().multiBar = MultiBar::Stacked100;
  Chart1->Changed();
}

}  // namespace kv
