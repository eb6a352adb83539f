#include "demos/demo_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/start_positions.h"
#include "platform/screen_info.h"

namespace kv {

quint8 PointsDialogCancelled = 0;

namespace {

struct PointDialogs {
  QHash<QString, PointDialogFactory> factories;  // by class in lower case
  QHash<QString, QPointer<QDialog>> made;
};

PointDialogs& Dialogs() {
  static PointDialogs dialogs;
  [[maybe_unused]] static const bool enrolled = EnrolTable(dialogs);
  return dialogs;
}

[[maybe_unused]] const bool cancelledResetRegistered = RegisterStateReset([] { PointsDialogCancelled = 0; });

}  // namespace

DemoPanel::DemoPanel(const QString& windowClass, const QString& caption, Kind kind, Route route, QPoint at,
                     QSize client)
    : QWidget(nullptr), windowClass_(windowClass), kind_(kind), route_(route), at_(at) {
  setObjectName(windowClass.mid(1));  // Form254
  setWindowTitle(caption);
  SetFormHelpContext(this, HelpContextSource([] { return GraphHelpContext(); }));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  QPalette colour = Panel1->palette();
  colour.setColor(QPalette::Window, QColor(0xDE, 0xE0, 0xDE));  // colour 14606302
  Panel1->setPalette(colour);
  outer->addWidget(Panel1);
  bsSkinSpeedButton2 = new QPushButton("&Hide", Panel1);
  bsSkinSpeedButton2->setObjectName("bsSkinSpeedButton2");
  bsSkinSpeedButton2->setFocusPolicy(Qt::NoFocus);
  connect(bsSkinSpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  resize(client);
}

QPushButton* DemoPanel::AddPointsButton(const QString& caption, const QString& dialogClass) {
  pointDialog_ = dialogClass;
  bsSkinSpeedButton1 = new QPushButton(caption, Panel1);
  bsSkinSpeedButton1->setObjectName("bsSkinSpeedButton1");
  bsSkinSpeedButton1->setFocusPolicy(Qt::NoFocus);
  bsSkinSpeedButton1->setEnabled(PointDialogRegistered(dialogClass));
  connect(bsSkinSpeedButton1, &QPushButton::clicked, this, [this] { PointsButtonClick(); });
  return bsSkinSpeedButton1;
}

QGridLayout* DemoPanel::Grid() {
  if (!grid_) grid_ = new QGridLayout(Panel1);
  return grid_;
}

QCheckBox* DemoPanel::AddCheck(const char* name, const char* caption, bool checked, int row, int column,
                               std::function<void(QObject*)> changed) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), Panel1);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  Grid()->addWidget(box, row, column);
  if (changed) connect(box, &QCheckBox::clicked, this, [box, changed] { changed(box); });
  return box;
}

QRadioButton* DemoPanel::AddRadio(const char* name, const char* caption, bool checked, int row, int column,
                                  std::function<void(QObject*)> changed) {
  auto* radio = new QRadioButton(QString::fromUtf8(caption), Panel1);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setChecked(checked);
  Grid()->addWidget(radio, row, column);
  if (changed) connect(radio, &QRadioButton::clicked, this, [radio, changed] { changed(radio); });
  return radio;
}

QScrollBar* DemoPanel::AddBar(const char* name, int minimum, int maximum, int position, int row, int column,
                              std::function<void(QObject*)> changed) {
  auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(position);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setMinimumWidth(100);
  Grid()->addWidget(bar, row, column);
  if (changed) connect(bar, &QScrollBar::valueChanged, this, [bar, changed] { changed(bar); });
  return bar;
}

QLabel* DemoPanel::AddLabel(const char* name, const QString& text, int row, int column) {
  auto* label = new QLabel(text, Panel1);
  label->setObjectName(QString::fromLatin1(name));
  Grid()->addWidget(label, row, column);
  return label;
}

void DemoPanel::AddBarRow(const BarRow& spec, int row, int column, QLabel*& caption, QScrollBar*& bar, QLabel*& value,
                          const std::function<void(QObject*)>& changed) {
  caption = AddLabel(spec.captionName, QString::fromUtf8(spec.caption), row, column);
  bar = AddBar(spec.barName, spec.minimum, spec.maximum, spec.position, row, column + 1, changed);
  value = AddLabel(spec.valueName, spec.valueText, row, column + 2);
}

void DemoPanel::Forward(QObject* sender) {
  if (!Form2) return;
  if (route_ == Route::Mouse) {
    MausOperation(sender);
  } else {
    Scr_ZyklBewegungChangeChange(sender);
  }
}

void DemoPanel::SpeedButton1Click() {
  if (Form2)
    if (QToolButton* show = Form2->Button(QStringLiteral("Btn_Operationsformular"))) show->setEnabled(true);
  hide();
}

void DemoPanel::PointsClick() {
  if (pointDialog_.isEmpty() || !PointDialogRegistered(pointDialog_)) return;
  QPointer<QDialog>& dialog = Dialogs().made[pointDialog_.toLower()];
  if (!dialog) {
    dialog = Dialogs().factories.value(pointDialog_.toLower())();
    if (!dialog) return;
    if (Form2) dialog->setParent(Form2, dialog->windowFlags() | Qt::Dialog);
  }
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);  // kept for the next click
  ShowForm(dialog, 1);
}

void DemoPanel::Adopt() {
  AdoptPanelWindow(this);
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPoint at = at_;
  if (windowClass_ == kCircleAnglesPanel.ClassName()) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : CurrentScreenSize();
    at = QPoint((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  // Design positions are screen positions; the panel is kept whole on the screen.
  const QSize screen = CurrentScreenSize();
  at.setX(std::max(std::min(at.x(), screen.width() - width()), 0));
  at.setY(std::max(std::min(at.y(), screen.height() - height()), 0));
  move(at);
}

void DemoPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    event->ignore();
    return;
  }
  event->accept();
  if (kind_ == Kind::Mode) {
    if (Form2) Form2->close();
  } else {
    close();
  }
}

void DemoPanel::closeEvent(QCloseEvent* event) {
  if (kind_ == Kind::Demonstration) {
    DemoActive = 0;
    DemoNumber = 0;
  }
  if (forget) forget();
  QWidget::closeEvent(event);
}

void DemoPanel::showEvent(QShowEvent* event) {
  if (Form2)
    if (QToolButton* show = Form2->Button(QStringLiteral("Btn_Operationsformular"))) show->setEnabled(false);
  if (bsSkinSpeedButton1) bsSkinSpeedButton1->setEnabled(PointDialogRegistered(pointDialog_));
  QWidget::showEvent(event);
  // Shown from the graph window's show step, before the graph window itself is on screen: the panel is
  // raised once that has happened, so it floats over it.
  QMetaObject::invokeMethod(this, [this] { raise(); }, Qt::QueuedConnection);
}

QString FixedLabel(double v, int decimals, int digits) { return FixedText(v, decimals, digits); }

void PresetDemoPoints(const QList<QPointF>& points) {
  const int count = std::min<int>(int(points.size()), kDemoPointLimit);
  DemoPointCount = quint8(count);
  for (int k = 0; k < count; ++k) {
    DemoPointX[size_t(k + 1)] = points[k].x();
    DemoPointY[size_t(k + 1)] = points[k].y();
  }
  for (int k = 1; k <= count; ++k)
    DemoPointPixels[size_t(k)] = StartPositionPixel(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
}

void RebuildSlotNumbers(const QStringList& numbers) {
  SlotNumbers.clear();
  SlotNumbers << QStringLiteral("0") << numbers;
}

void RegisterPointDialog(const QString& windowClass, PointDialogFactory create) {
  if (!create) {
    Dialogs().factories.remove(windowClass.toLower());
    return;
  }
  Dialogs().factories.insert(windowClass.toLower(), std::move(create));
}

bool PointDialogRegistered(const QString& windowClass) {
  return !windowClass.isEmpty() && Dialogs().factories.contains(windowClass.toLower());
}

QDialog* PointDialog(const QString& windowClass) { return Dialogs().made.value(windowClass.toLower()).data(); }

}  // namespace kv
