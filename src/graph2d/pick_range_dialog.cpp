/*
 * Lets the user choose the mouse pick range from one of two radio groups, one for triangle graphs
 * and one for the others. The constructor builds both; FormCreate then shows the one
 * TrianglePickRange() selects and checks the item stored in GlobalIni. Group() asks
 * TrianglePickRange() again on every call, so its answer must not change while the window is open,
 * or reading and selecting would go to the hidden group.
 */
#include "graph2d/pick_range_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ini_access.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_settings.h"
#include "graph2d/graph_state.h"
#include "platform/help_viewer.h"

namespace kv {

QPointer<TForm4> Form4;

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Mouse - Pick range");
  // The lambda reads helpContext_ when it is called, so it can return the value FormCreate sets
  // later.
  SetFormHelpContext(this, [this] { return helpContext_; });
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("bsSkinMainMenuBar1");
  QAction* cancel = menu->addAction("&Cancel");
  cancel->setObjectName("Beenden1");
  connect(cancel, &QAction::triggered, this, &QWidget::close);
  QAction* help = menu->addAction("&Help");
  help->setObjectName("Hilfe1");
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });
  root->setMenuBar(menu);

  // Fills the member pointers through references and gives both groups the same structure; button
  // ids are the positions in the text list.
  auto group = [this, root](QLabel*& title, QGroupBox*& box, QButtonGroup*& items, const char* titleName,
                            const char* name, const char* caption, const QStringList& texts, int columns) {
    title = new QLabel("Mouse pick range", this);
    title->setObjectName(QString::fromLatin1(titleName));
    box = new QGroupBox(QString::fromLatin1(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    items = new QButtonGroup(this);
    // Rounds up: four texts in two columns need 2 rows, three in one column need 3.
    const int rows = int((texts.size() + columns - 1) / columns);
    for (int i = 0; i < texts.size(); ++i) {
      auto* item = new QRadioButton(texts[i], box);
      item->setObjectName(QStringLiteral("%1_Item%2").arg(QString::fromLatin1(name)).arg(i));
      items->addButton(item, i);
      // Fills column by column: "Fine" and "Medium" stand on the left, "Coarse" and "Very coarse"
      // on the right.
      grid->addWidget(item, i % rows, i / rows);
    }
    root->addWidget(title);
    root->addWidget(box);
  };
  group(Stat_1, Rg_Fang, triangleItems_, "Stat_1", "Rg_Fang", "--", {"Fine", "Medium", "Coarse", "Very coarse"}, 2);
  group(Stat_2, Rg_Fang_Schnitt, generalItems_, "Stat_2", "Rg_Fang_Schnitt", "-", {"Fine", "Medium", "Coarse"}, 1);

  auto* buttons = new QHBoxLayout;
  BtnOK = new QPushButton("&Ok", this);
  BtnOK->setObjectName("BtnOK");
  Btn_Abbruch = new QPushButton("&Cancel", this);
  Btn_Abbruch->setObjectName("Btn_Abbruch");
  buttons->addWidget(BtnOK);
  buttons->addWidget(Btn_Abbruch);
  root->addLayout(buttons);
  connect(BtnOK, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, &QWidget::close);
}

void TForm4::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Rg_Fang_Schnitt", "Rg_Fang", "Stat_1", "Stat_2"});
  if (TriangleGraph) helpContext_ = 3700;
  // Comes second so that 3800 wins when both flags are set. With neither set the context stays 0
  // and Hilfe1Click does nothing.
  if (TrianglePickMode) helpContext_ = 3800;
  const bool triangle = TrianglePickRange();
  Rg_Fang->setVisible(triangle);
  Stat_1->setVisible(triangle);
  Rg_Fang_Schnitt->setVisible(!triangle);
  Stat_2->setVisible(!triangle);
  QString stored;
  IniReadStr(GlobalIni, "Graph", PickRangeKey(), stored);
  // The stored number is not the item itself; PickRangeItem translates it for the group now shown.
  SetItemIndex(PickRangeItem(StrToIntOrZero(stored)));
}

QButtonGroup* TForm4::Group() const { return TrianglePickRange() ? triangleItems_ : generalItems_; }

int TForm4::ItemIndex() const { return Group()->checkedId(); }

void TForm4::SetItemIndex(int item) {
  QButtonGroup* group = Group();
  if (QAbstractButton* button = group->button(item)) {
    button->setChecked(true);
  } else if (QAbstractButton* checked = group->checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for a moment. Item 3 in the general group, which ends at 2, thus clears the selection, and
    // ItemIndex() returns -1.
    group->setExclusive(false);
    checked->setChecked(false);
    group->setExclusive(true);
  }
}

void TForm4::Btn_OkClick() {
  // The only place where this window stores the choice; Cancel and Escape just close it.
  StorePickRange(ItemIndex());
  close();
}

void TForm4::Hilfe1Click() {
  if (helpContext_ != 0) OpenHelpContext(helpContext_, this);
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
