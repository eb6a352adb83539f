// The window "Operations with blocks".
#include "objects2d/operations/block_operations_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/model/object_state.h"

namespace kv {

QPointer<TForm219> Form219;

namespace unit219_detail {

// One button of the operation grid: the map it starts, its object name and caption, and its cell.
struct BlockOperationButton {
  PlaneMap map;
  const char* name;
  const char* caption;
  int row, column;
};
// The order of the rows is free, because a button's slot in buttons_ comes from its map value and
// not from its place here. Each map has to appear exactly once, as later loops go through all
// kPlaneMapCount slots.
constexpr BlockOperationButton kBlockOperationButtons[kPlaneMapCount] = {
    {PlaneMap::Translation, "Btn_Verschieb", "&Translation", 0, 0},
    {PlaneMap::Rotation, "Btn_Drehung", "&Rotation around origin", 1, 0},
    {PlaneMap::PointReflection, "Btn_PunktSpiegel", "&Point reflection", 0, 1},
    {PlaneMap::LineReflection, "Btn_Ger_Spiegel", "&Line reflection", 1, 1},
    {PlaneMap::Stretching, "Btn_Streck", "&Stretching", 0, 2},
    {PlaneMap::Similarity, "Btn_DrehStreck", "Si&milarity transformation", 1, 2},
    {PlaneMap::ShearX, "Btn_ScherX", "Shearing &x-axis", 0, 3},
    {PlaneMap::ShearY, "Btn_ScherY", "Shearing &y-axis", 1, 3},
};

}  // namespace unit219_detail

using namespace unit219_detail;

// Builds the empty window. The block list, the snapshot for Cancel and the state of the buttons
// are the work of FormCreate.
TForm219::TForm219(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjects2dBlockOperationsWindow.ObjectName());
  setWindowTitle(QStringLiteral("Operations with blocks"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  bsSkinMainMenuBar1 = BuildManagementMenu(this, [this] { Abbrechen1Click(); }, [] { return kBlockOperationsHelp; }).bar;
  root->setMenuBar(bsSkinMainMenuBar1);

  auto* top = new QFrame(this);
  auto* upper = new QVBoxLayout(top);
  auto* blocks = new QGroupBox(QStringLiteral("Block"), top);
  blocks->setObjectName(QStringLiteral("Groupbox1"));
  auto* blockLayout = new QVBoxLayout(blocks);
  ChLb_Objekte = new QListWidget(blocks);
  ChLb_Objekte->setObjectName(QStringLiteral("ChLb_Objekte"));
  ChLb_Objekte->setFixedSize(625, 161);
  blockLayout->addWidget(ChLb_Objekte);
  // This list and Lb_Ident are never shown; they hold the member keys of the operation started
  // last.
  Lb_Pruef = new QListWidget(blocks);
  Lb_Pruef->setObjectName(QStringLiteral("Lb_Pruef"));
  Lb_Pruef->hide();
  Lb_Ident = new QListWidget(blocks);
  Lb_Ident->setObjectName(QStringLiteral("Lb_Ident"));
  Lb_Ident->hide();
  upper->addWidget(blocks);
  // Fires when a check mark changes, but also for changes made by code, which is why FormCreate
  // blocks the signals while it fills the list.
  connect(ChLb_Objekte, &QListWidget::itemChanged, this, [this] { ChLb_ObjekteClick(); });

  auto* operations = new QGroupBox(QStringLiteral("Operation"), top);
  operations->setObjectName(QStringLiteral("Groupbox2"));
  auto* grid = new QGridLayout(operations);
  for (const BlockOperationButton& b : kBlockOperationButtons) {
    auto* button = new QToolButton(operations);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setText(QString::fromLatin1(b.caption));
    button->setAutoRaise(true);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The lambda keeps its own copy of the map, so it does not depend on the loop variable.
    const PlaneMap map = b.map;
    connect(button, &QToolButton::clicked, this, [this, map] { Btn_VerschiebClick(map); });
    grid->addWidget(button, b.row, b.column);
    // Map values count from 1 and slots from 0: the map with value 1 is in slot 0. The other loops
    // over the buttons use the same shift.
    buttons_[size_t(int(map) - 1)] = button;
  }
  upper->addWidget(operations);
  root->addWidget(top, 1);

  auto* bottom = new QFrame(this);
  auto* lower = new QHBoxLayout(bottom);
  lower->addStretch(1);
  Btn_Ok = AddManagementButton(lower, bottom, this, "Btn_Ok", "&OK", [this] { Btn_OkClick(); });
  Btn_Abbruch = AddManagementButton(lower, bottom, this, "Btn_Abbruch", "C&ancel", [this] { Btn_AbbruchClick(); });
  root->addWidget(bottom);
  resize(660, 364 + 20);
}

void TForm219::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2"});
  // Taken before any operation can run, since Btn_AbbruchClick returns to exactly this state,
  // however many operations were done in between.
  SaveObjectState(snapshot_);
  const QSignalBlocker quiet(ChLb_Objekte);
  for (const QString& name : ListedBlockNames()) {
    auto* item = new QListWidgetItem(name, ChLb_Objekte);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 20));
  }
  // Nothing is checked yet, so only the existence of a transformation window decides here;
  // ChLb_ObjekteClick adds the test on the kinds.
  for (int m = 1; m <= kPlaneMapCount; ++m) buttons_[size_t(m - 1)]->setEnabled(TransformationWindowRegistered(PlaneMap(m)));
}

QStringList TForm219::BlockRows() const {
  QStringList rows;
  for (int i = 0; i < ChLb_Objekte->count(); ++i) rows << ChLb_Objekte->item(i)->text();
  return rows;
}

// Gives the names in list order. Everything that depends on the selection reads the check marks
// afresh through this method, so no second record of them has to be kept in step.
QStringList TForm219::CheckedBlocks() const {
  QStringList names;
  for (int i = 0; i < ChLb_Objekte->count(); ++i)
    if (ChLb_Objekte->item(i)->checkState() == Qt::Checked) names << ChLb_Objekte->item(i)->text();
  return names;
}

// Intersects the maps allowed for every member of the checked blocks: masks 0111 and 0101 leave
// 0101, so one object of an unsuitable kind disables a map for the whole selection. A key with an
// unknown kind code restricts nothing, and with nothing checked all maps stay allowed. Translation
// is exempt from the mask and needs only its registered window.
void TForm219::ChLb_ObjekteClick() {
  quint8 allowed = kAllMaps;
  for (const QString& key : BlockMemberKeys(CheckedBlocks())) {
    Kind kind;
    if (KindOfCode(KeyKindCode(key), &kind)) allowed &= AllowedMaps(kind);
  }
  for (int m = 1; m <= kPlaneMapCount; ++m) {
    const PlaneMap map = PlaneMap(m);
    const bool suits = map == PlaneMap::Translation || MapAllowed(allowed, map);
    buttons_[size_t(m - 1)]->setEnabled(suits && TransformationWindowRegistered(map));
  }
}

// Applies one map to all members of the checked blocks. The selection is passed to the
// transformation window through shared variables, so they have to be filled before it opens. With
// no block checked the user gets a message and nothing else happens.
void TForm219::Btn_VerschiebClick(PlaneMap map) {
  Lb_Pruef->clear();
  Lb_Ident->clear();
  const QStringList checked = CheckedBlocks();
  if (checked.isEmpty()) {
    ShowCatalogMessage(207, {}, MsgInformation);
    return;
  }
  const QStringList keys = BlockMemberKeys(checked);
  Lb_Pruef->addItems(keys);
  Lb_Ident->addItems(keys);
  if (keys.isEmpty()) return;  // every checked block lost its objects: nothing to map
  Lb_Ident->setCurrentRow(0);
  SelectedKinds.clear();
  SelectedIndices.clear();
  const QString first = Lb_Ident->currentItem()->text();
  CurrentKind = KeyKindCode(first);
  // The index is the part of the key after the hyphen: a key ending in "-12" gives 12. The first
  // key also serves as the current object, while the loop below collects all keys, including this
  // one.
  CurrentIndex = first.mid(first.indexOf(u'-') + 1).toInt();
  for (const QString& key : keys) {
    SelectedKinds << KeyKindCode(key);
    SelectedIndices << key.mid(key.indexOf(u'-') + 1);
  }
  SetNewIndexFromKind(SelectedKinds);
  // Reset before the window opens, so that a value left by an earlier transformation does not
  // count as a change.
  TransformationDone = 0;
  OpenTransformationWindow(map);
  // Stays true once any operation was carried out, even if a later one is abandoned.
  changed_ = changed_ || TransformationDone;
  // Emptied again so that the selection does not reach beyond this operation.
  SelectedKinds.clear();
  SelectedIndices.clear();
}

// Shared way out of OK, the menu item and Escape. The transformations have already changed the
// objects, so keeping them takes no more than reporting the change, and only if there was one.
void TForm219::CloseKeeping() {
  if (changed_) ObjectsChanged = 1;
  close();
}

void TForm219::Btn_OkClick() { CloseKeeping(); }

// The only way out that undoes the operations. ObjectsChanged is left as it was, since the objects
// are back in their state from the opening of the window.
void TForm219::Btn_AbbruchClick() {
  RestoreObjectState(snapshot_);
  close();
}

void TForm219::Abbrechen1Click() { CloseKeeping(); }

// Escape keeps the operations done so far, as OK does; it does not act as Cancel.
void TForm219::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CloseKeeping();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
