/*
 * Shows a small tool window whose eight buttons start creation commands of the graph window.
 * Captions, command names and button pointers share one index, from 0 to 7, and commands are
 * looked up by name through the graph command registry. The window relies on Form2: without it the
 * buttons do nothing and the toolbox is neither shown nor placed. Hiding keeps the window alive,
 * so a later call shows the same one again.
 */
#include "objects2d/objects_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"

namespace kv {

QPointer<TForm249> Form249;

namespace {

// Same order as ButtonHandlers: index 4 is "Circle", runs "M15Click" and becomes SpeedButton5 in
// the second row, first column. A change in one list has to be made in the other.
const char* const kToolboxCaptions[8] = {"Line",   "Arrow",    "D-Arrow",   "Text",
                                         "Circle", "Triangle", "Rectangle", "Polygon"};

}  // namespace

const QStringList& TForm249::ButtonHandlers() {
  static const QStringList handlers = {"M6Click",  "M25Click", "M26Click", "Textzeile2Click",
                                       "M15Click", "M10Click", "M9Click",  "Polygon3Click"};
  return handlers;
}

TForm249::TForm249(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjectsPanel.objectName);
  setWindowTitle("Objects");
  SetFormHelpContext(this, kObjectToolboxHelpContext);
  setAutoFillBackground(true);
  QPalette panel = palette();
  panel.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));  // colour 14606302
  setPalette(panel);
  auto* layout = new QHBoxLayout(this);
  auto* kinds = new QGroupBox(this);
  auto* grid = new QGridLayout(kinds);
  for (int k = 0; k < 8; ++k) {
    auto* button = new QToolButton(kinds);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(k + 1));
    button->setText(kToolboxCaptions[k]);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(64);
    grid->addWidget(button, k / 4, k % 4);
    connect(button, &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
    SpeedButtons[k] = button;
  }
  layout->addWidget(kinds);
  auto* side = new QGroupBox(this);
  auto* sideLayout = new QHBoxLayout(side);
  bsSkinSpeedButton2 = new QPushButton("&Hide", side);
  bsSkinSpeedButton2->setObjectName("bsSkinSpeedButton2");
  sideLayout->addWidget(bsSkinSpeedButton2);
  connect(bsSkinSpeedButton2, &QPushButton::clicked, this, [this] { bsSkinSpeedButton2Click(); });
  layout->addWidget(side);
  // Only possible after the loop, since it goes through all eight pointers in SpeedButtons.
  UpdateButtons();
  adjustSize();  // placed by its size before it is first shown
}

void TForm249::UpdateButtons() {
  for (int k = 0; k < 8; ++k) SpeedButtons[k]->setEnabled(GraphCommandAvailable(ButtonHandlers()[k]));
}

void TForm249::SpeedButtonClick(int button) {
  if (button < 0 || button >= 8 || !Form2) return;
  RunGraphCommand(ButtonHandlers()[button], SpeedButtons[button]);
}

// Enables the graph window's button again, so that the user can bring the toolbox back.
void TForm249::bsSkinSpeedButton2Click() {
  if (Form2)
    if (QToolButton* show = Form2->Button("Btn_Operationsformular")) show->setEnabled(true);
  hide();
}

void TForm249::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    if (Form2) Form2->close();  // the graph window's own closing steps run
    return;
  }
  QWidget::keyPressEvent(event);
}

// Which commands can run may have changed while the window was hidden, so the buttons are brought
// up to date at each showing.
void TForm249::showEvent(QShowEvent* event) {
  UpdateButtons();
  QWidget::showEvent(event);
}

void ShowObjectToolbox() {
  if (!Form2) return;
  if (!Form249) {
    CreateWantedPanels();
    // Creating the panels need not yield this one, so the pointer is tested again.
    if (!Form249) return;
  }
  PlaceObjectToolbox(Form249);
  Form249->show();
}

// Works from the sizes of both windows, so the toolbox needs its final size beforehand. With a
// graph window 1000 wide, its scroll bar at y 700 and a toolbox of 400 by 100, the point is (610,
// 670). Without a scroll bar the window height takes the place of 700.
void PlaceObjectToolbox(QWidget* toolbox) {
  if (!Form2 || !toolbox) return;
  const int top = Form2->Scb_ScrollBar_Hor ? Form2->Scb_ScrollBar_Hor->y() : Form2->height();
  PlacePanel(toolbox, QPoint(Form2->width() - toolbox->width() + 10, top - toolbox->height() + 70));
}

void InstallObjectToolbox() {
  RegisterPanelWindow(kObjectsPanel.windowClass, Form249);
}

}  // namespace kv
