// The window "Pie diagram".
#include "tools/diagrams/pie_chart_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_keys.h"
#include "platform/screen_info.h"

namespace kv {

// Turns the chart window into a pie with buttons that rotate and stretch it and two check boxes
// for its look. Buttons and boxes change the chart's model and then call Changed(). Pointer moves
// and clicks are both resolved to a slice by PieSliceAt: moving shows the slice's colour in
// Shape1, clicking lets the user pick a new one.
QPointer<TForm204> Form204;

TForm204::TForm204(QWidget* parent)
    : ChartWindow(kPieChartView.ObjectName(), QStringLiteral("Pie diagram"), SeriesKind::Pie, 9000, parent) {
  ChartModel& m = Chart1->Model();
  m.gradientVisible = CurrentScreen().bitsPerPixel >= 15;
  // White needs the dark gradient behind it; below 15 bits per pixel there is no gradient and the
  // title is blue.
  m.title.colour = m.gradientVisible ? QColor(Qt::white) : QColor(Qt::blue);
  // Dark at the top, where the white title stands, fading into the chart's colour.
  m.gradientStart = QColor(0, 0, 128);
  // Copies the colour as it is now, so code that changes the chart's colour later has to set
  // gradientEnd too.
  m.gradientEnd = m.colour;

  auto* stretch = new QGroupBox(QStringLiteral("Rotation - Stretching"), this);
  stretch->setObjectName(QStringLiteral("GroupBox5"));
  auto* stretchLayout = new QVBoxLayout(stretch);
  const auto button = [this, stretch, stretchLayout](const char* name, const char* caption, void (TForm204::*run)()) {
    auto* b = new QPushButton(QString::fromUtf8(caption), stretch);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    stretchLayout->addWidget(b);
    return b;
  };
  // Member names and handler names are shifted against each other: Button4 runs Button3Click,
  // Button3 runs Button2Click and Button2 runs Button144Click.
  Button4 = button("Button4", "&Rotate", &TForm204::Button3Click);
  Button3 = button("Button3", "Stretch in &x-pos.", &TForm204::Button2Click);
  Button2 = button("Button2", "Stretch in &y-pos.", &TForm204::Button144Click);
  CompactChartBox(stretch);
  Options()->insertWidget(2, stretch);

  auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
  effects->setObjectName(QStringLiteral("GroupBox6"));
  auto* effectLayout = new QHBoxLayout(effects);
  CheckBox3 = new QCheckBox(QStringLiteral("Circle"), effects);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox4 = new QCheckBox(QStringLiteral("Fill"), effects);
  CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
  CheckBox3->setChecked(true);
  CheckBox4->setChecked(true);
  effectLayout->addWidget(CheckBox3);
  effectLayout->addWidget(CheckBox4);
  CompactChartBox(effects);
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
  connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
  Options()->insertWidget(3, effects);

  connect(Chart1, &ChartView::PointerMoved, this, [this](QPoint at) { Chart1MouseMove(at); });
  connect(Chart1, &ChartView::Clicked, this, [this](QPoint at, Qt::MouseButton) { PieSeries1Click(at); });
}

void TForm204::Button3Click() {
  // Wraps at a full turn: 355 + 5 gives 0.
  Chart1->Model().pieRotation = (Chart1->Model().pieRotation + 5) % 360;
  Chart1->Changed();
}

void TForm204::Button2Click() {
  // Starts from the radius the chart reports, not from the stored customXRadius.
  Chart1->Model().customXRadius = StepPieRadius(Chart1->XRadius(), stretchStepX_, Chart1->width() / 2);
  Chart1->Changed();
}

void TForm204::Button144Click() {
  Chart1->Model().customYRadius = StepPieRadius(Chart1->YRadius(), stretchStepY_, Chart1->height() / 2);
  Chart1->Changed();
}

void TForm204::CheckBox3Click() {
  // The flag is the reverse of the box: ticked means circled is false.
  Chart1->Model().circled = !CheckBox3->isChecked();
  Chart1->Changed();
}

void TForm204::CheckBox4Click() {
  ChartModel& m = Chart1->Model();
  m.usePatterns = !CheckBox4->isChecked();
  // The white background is set when patterns come on and stays when "Fill" is ticked again.
  if (m.usePatterns) m.circleBackColour = Qt::white;
  Chart1->Changed();
}

void TForm204::Chart1MouseMove(QPoint at) {
  const int slice = PieSliceAt(Chart1->Model(), Chart1->size(), at);
  Shape1->setVisible(slice >= 0);
  if (slice >= 0) Shape1->SetColour(Chart1->Model().series.front().points[std::size_t(slice)].colour);
}

void TForm204::PieSeries1Click(QPoint at) {
  const int slice = PieSliceAt(Chart1->Model(), Chart1->size(), at);
  if (slice < 0) return;
  // Refers into the model while the colour picker is open, so the points must stay in place until
  // it returns. Without a picked colour the slice keeps its own.
  ChartPoint& point = Chart1->Model().series.front().points[std::size_t(slice)];
  if (const std::optional<QColor> colour = PickChartColour(this, point.colour)) point.colour = *colour;
  Chart1->Changed();
}

}  // namespace kv
