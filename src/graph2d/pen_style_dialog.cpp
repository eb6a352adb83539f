/*
 * Builds a window of four radio buttons, each beside a drawn sample line, and writes the chosen
 * style to GraphGridPenStyle. Button ids are item numbers 0 to 3; kPenStyleOfItem leads from item
 * to style, PenStyleItem from style back to item. FormCreate belongs after the constructor, since
 * it selects one of the buttons built there. Of the window's handlers only BtnOKClick writes the
 * setting, so Cancel and Escape close without storing anything.
 */
#include "graph2d/pen_style_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "graph2d/graph_settings.h"
#include "platform/gdi_canvas.h"

namespace kv {

QPointer<TForm8> Form8;

QPixmap PenStyleSample(int penStyle) {
  QPixmap picture(65, 15);
  picture.fill(Qt::white);
  // Any other number gets the blank white picture, so the cast below sees only 0 to 3.
  if (penStyle < 0 || penStyle > 3) return picture;
  QPainter p(&picture);
  p.setPen(MakeGdiPen(Qt::black, 1, GdiPenStyle(penStyle)));
  GdiLine(p, 4, 7, 61, 7);
  return picture;
}

TForm8::TForm8(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Pen style");
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("bsSkinMainMenuBar1");
  QAction* cancel = menu->addAction("&Cancel");
  cancel->setObjectName("Abbrechen1");
  connect(cancel, &QAction::triggered, this, &QWidget::close);
  root->setMenuBar(menu);
  Rg = new QGroupBox("Pen style", this);
  Rg->setObjectName("Rg");
  auto* grid = new QGridLayout(Rg);
  items_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(IntegerText(i + 1), Rg);
    item->setObjectName(QStringLiteral("Rg_Item%1").arg(i));
    // The explicit id makes checkedId() return the item number; the button with id 0 carries the
    // caption 1.
    items_->addButton(item, i);
    auto* panel = new QLabel(Rg);
    panel->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    panel->setPixmap(PenStyleSample(kPenStyleOfItem[std::size_t(i)]));
    grid->addWidget(item, i, 0);
    grid->addWidget(panel, i, 1);
  }
  root->addWidget(Rg);
  auto* buttons = new QHBoxLayout;
  BtnOK = new QPushButton("&Use", this);
  BtnOK->setObjectName("BtnOK");
  Btn_Abbruch = new QPushButton("&Cancel", this);
  Btn_Abbruch->setObjectName("Btn_Abbruch");
  buttons->addWidget(BtnOK);
  buttons->addWidget(Btn_Abbruch);
  root->addLayout(buttons);
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, &QWidget::close);
}

void TForm8::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Rg", "Panel1", "Panel2", "Panel3", "Panel4"});
  SetItemIndex(PenStyleItem(GraphGridPenStyle));
}

int TForm8::ItemIndex() const { return items_->checkedId(); }

void TForm8::SetItemIndex(int item) {
  // An item without a button leaves the selection as it is.
  if (QAbstractButton* button = items_->button(item)) button->setChecked(true);
}

void TForm8::BtnOKClick() {
  const int item = ItemIndex();
  // With no button checked ItemIndex() is -1, which must not become an array index.
  if (item >= 0 && item < 4) GraphGridPenStyle = kPenStyleOfItem[std::size_t(item)];
}

void TForm8::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
