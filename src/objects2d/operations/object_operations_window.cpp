// The window "Operations with objects".
#include "objects2d/operations/object_operations_window.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/canvas.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "objects2d/listing/object_list_rows.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"

namespace kv {

// Turns null when the window is destroyed. M_OperationenClick has it filled through
// CreateFormOnce.
QPointer<TForm168> Form168;

namespace unit168_detail {

// Describes one transformation with its two controls, a button and a menu item. Both lead to
// RunOperation with the same map.
struct OperationControl {
  PlaneMap map;
  const char* button;
  const char* caption;
  const char* item;
  const char* itemCaption;
  int row, column;
};
// The constructor walks this table twice, for the menu and for the button grid of two rows and
// four columns. The place in buttons_ and items_ comes from the map value and not from the order
// here.
constexpr OperationControl kOperationControls[kPlaneMapCount] = {
    {PlaneMap::Translation, "Btn_Verschieb", "&Translation", "Verschiebung1", "Translation", 0, 0},
    {PlaneMap::Rotation, "Btn_Drehung", "&Rotation around point", "DrehungumPunkt1", "Rotation around point", 1, 0},
    {PlaneMap::PointReflection, "Btn_PunktSpiegel", "&Point reflection", "Punktspiegelung1", "Point reflection", 0, 1},
    {PlaneMap::LineReflection, "Btn_Ger_Spiegel", "&Line reflection", "Geradenspiegelung1", "Line reflection", 1, 1},
    {PlaneMap::Stretching, "Btn_Streck", "&Stretching", "Streckung1", "Stretching", 0, 2},
    {PlaneMap::Similarity, "Btn_DrehStreck", "Si&milarity transf.", "Drehstreckung1", "Similarity transformation", 1, 2},
    {PlaneMap::ShearX, "Btn_ScherX", "Shearing &x-axis", "ScherungXAchse1", "Shearing x-axis", 0, 3},
    {PlaneMap::ShearY, "Btn_ScherY", "Shearing &y-axis", "ScherungYAchse1", "Shearing y-axis", 1, 3},
};

// The box is painted from 2 to 16 pixels, which leaves a gap of 2 before the description starts at
// 18.
constexpr int kCheckBoxWidth = 18;
// Wider than the 689 pixels of the check list, so long descriptions can be reached by scrolling
// sideways.
constexpr int kRowExtent = 1500;

// Paints a row of the object lists from the key in the same row of Lb_Ident.
class OperationRowDelegate : public QStyledItemDelegate {
 public:
  // The key list is only borrowed and must live as long as the delegate. Here both belong to
  // children of GroupBox1.
  OperationRowDelegate(QListWidget* keys, ListRowVariant variant, bool checks, QObject* parent)
      : QStyledItemDelegate(parent), keys_(keys), variant_(variant), checks_(checks) {}

  // Paints the row into an image first and copies it to the list in one step. The items of the
  // visible lists carry no text, so the description comes from the key at the same row number.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    QImage row(option.rect.size(), QImage::Format_RGB32);
    {
      Canvas canvas(&row);
      canvas.Brush.Color = selected ? FromQColor(option.palette.highlight().color()) : clWhite;
      canvas.FontColor = selected ? clWhite : clBlack;
      const int left = checks_ ? kCheckBoxWidth : 0;
      canvas.FillRect(QRect(0, 0, row.width(), row.height()));
      const QListWidgetItem* key = keys_->item(index.row());
      // Without a key at this row only the background is painted.
      if (key) DescribeObject(canvas, QRect(left, 0, row.width() - left, kListRowHeight), 0, key->text(), variant_);
    }
    painter->drawImage(option.rect.topLeft(), row);
    if (checks_) {
      QStyleOptionButton box;
      box.rect = QRect(option.rect.left() + 2, option.rect.top() + 3, 14, 14);
      // The tick is drawn from the item's own check state, since this paint replaces the drawing
      // of the base class.
      box.state = QStyle::State_Enabled |
                  (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
      QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }
  }
  // A fixed size for each row; neither the item nor its key is asked.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(kRowExtent, kListRowHeight);
  }

 private:
  QListWidget* keys_;
  ListRowVariant variant_;
  bool checks_;
};

bool HiddenOf(const ObjectRecord& record) { return record.ByteAt(record.Layout().hidden) != 0; }

}  // namespace unit168_detail

using namespace unit168_detail;

// Decides from the key alone whether an object may appear in the list. Texts, the kinds GPE and
// GTE, hidden objects and members of a block are left out.
bool OfferedForOperations(const QString& key) {
  Kind kind;
  qint32 index;
  // The tests build on each other: the index is valid only after parsing, and the record may be
  // read only if its place is in use.
  if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) return false;
  if (kind == Kind::TEE || kind == Kind::TME || kind == Kind::GPE || kind == Kind::GTE) return false;
  const ObjectRecord& record = Objects(kind)[size_t(index)];
  if (HiddenOf(record) || IsInBlock(record)) return false;
  // These four kinds are offered only while AuxLinesVisible is off.
  const bool axisParallel = kind == Kind::GHE || kind == Kind::GVE || kind == Kind::BHO || kind == Kind::BVE;
  return !(axisParallel && AuxLinesVisible);
}

// Builds the menu, the lists and the buttons; FormCreate fills them. Three lists work together:
// the hidden Lb_Ident holds the keys, and the other two show the same rows through a delegate.
// Ticks decide which transformations are enabled, and RunOperation hands the ticked objects to the
// transformation window.
TForm168::TForm168(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjects2dObjectOperationsWindow.ObjectName());
  setWindowTitle(QStringLiteral("Operations with objects"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  // Leaving through the menu ends in Btn_AbbruchClick, so it undoes the work, while Escape keeps
  // it.
  bsSkinMainMenuBar1 = BuildManagementMenu(
                           this, [this] { Beenden1Click(); }, [] { return kObjectOperationsHelp; },
                           [this](QMenuBar* bar) {
                             QMenu* operations = bar->addMenu(QStringLiteral("&Operations"));
                             operations->setObjectName(QStringLiteral("Operationen1"));
                             for (const OperationControl& c : kOperationControls) {
                               QAction* item = operations->addAction(QString::fromLatin1(c.itemCaption));
                               item->setObjectName(QString::fromLatin1(c.item));
                               const PlaneMap map = c.map;
                               connect(item, &QAction::triggered, this, [this, map] { RunOperation(map); });
                               // Map values start at 1 and array places at 0, so value 1 goes to
                               // place 0. SetButtons relies on every place being filled.
                               items_[size_t(int(map) - 1)] = item;
                             }
                           })
                           .bar;
  root->setMenuBar(bsSkinMainMenuBar1);

  auto* top = new QFrame(this);
  top->setObjectName(QStringLiteral("Pan_Oben"));
  auto* upper = new QVBoxLayout(top);
  GroupBox1 = new QGroupBox(QStringLiteral("Object"), top);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* objects = new QVBoxLayout(GroupBox1);
  // Created before the two visible lists, because their delegates take it as the source of the
  // keys.
  Lb_Ident = new QListWidget(GroupBox1);
  Lb_Ident->setObjectName(QStringLiteral("Lb_Ident"));
  Lb_Ident->hide();
  Lb_Objekte = new QListWidget(GroupBox1);
  Lb_Objekte->setObjectName(QStringLiteral("Lb_Objekte"));
  Lb_Objekte->setItemDelegate(new OperationRowDelegate(Lb_Ident, ListRowVariant::A, false, Lb_Objekte));
  Lb_Objekte->hide();  // covered by the check list
  CheckLb_Objekte = new QListWidget(GroupBox1);
  CheckLb_Objekte->setObjectName(QStringLiteral("CheckLb_Objekte"));
  CheckLb_Objekte->setItemDelegate(new OperationRowDelegate(Lb_Ident, ListRowVariant::B, true, CheckLb_Objekte));
  CheckLb_Objekte->setFixedSize(689, 225);
  CheckLb_Objekte->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  objects->addWidget(CheckLb_Objekte);
  upper->addWidget(GroupBox1);
  connect(CheckLb_Objekte, &QListWidget::itemClicked, this, [this] { Lb_ObjekteClick(); });
  // itemChanged also fires when the program sets a tick. settingChecks_ keeps those changes from
  // recalculating the buttons row by row.
  connect(CheckLb_Objekte, &QListWidget::itemChanged, this, [this] {
    if (!settingChecks_) CheckLb_ObjekteClickCheck();
  });

  GroupBox2 = new QGroupBox(QStringLiteral("Operation"), top);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(GroupBox2);
  for (const OperationControl& c : kOperationControls) {
    auto* button = new QToolButton(GroupBox2);
    button->setObjectName(QString::fromLatin1(c.button));
    button->setText(QString::fromLatin1(c.caption));
    button->setAutoRaise(true);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setFixedHeight(25);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const PlaneMap map = c.map;
    connect(button, &QToolButton::clicked, this, [this, map] { RunOperation(map); });
    grid->addWidget(button, c.row, c.column);
    buttons_[size_t(int(map) - 1)] = button;
  }
  upper->addWidget(GroupBox2);
  root->addWidget(top, 1);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  auto* lower = new QHBoxLayout(bottom);
  BitBtn1 = AddManagementButton(lower, bottom, this, "BitBtn1", "Select all objects", [this] { BitBtn1Click(); });
  lower->addStretch(1);
  Btn_Ok = AddManagementButton(lower, bottom, this, "Btn_Ok", "&OK", [this] { Btn_OkClick(); });
  Btn_Abbruch = AddManagementButton(lower, bottom, this, "Btn_Abbruch", "C&ancel", [this] { Btn_AbbruchClick(); });
  root->addWidget(bottom);
  resize(725, 434 + 20);
}

// Takes the saved state first, before any operation can change an object. After that all
// registered maps are offered, the list is filled, and the buttons are narrowed to the first row.
void TForm168::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox1", "GroupBox2", "Lb_Objekte", "CheckLb_Objekte"});
  // Btn_AbbruchClick needs this key list to restore the construction, so it must stay unchanged
  // while the window is open.
  SaveObjectStateWithUndo(savedKeyList_);
  SetButtons(kAllMaps);
  FillOperationList();
  Lb_ObjekteClick();
}

// Adds one row to each of the three lists, which keeps their row numbers equal. The delegates and
// the button logic depend on that.
void TForm168::AppendRow(const QString& key) {
  Lb_Ident->addItem(key);
  Lb_Objekte->addItem(QString());
  auto* row = new QListWidgetItem(QString(), CheckLb_Objekte);
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
  row->setCheckState(Qt::Unchecked);
}

// Rebuilds the three lists from ObjectList. Rows keep the order of that list, but a row number is
// not a position in it, because objects that are not offered are skipped.
void TForm168::FillOperationList() {
  // Clearing and ticking would otherwise send signals while the lists have different lengths.
  const QSignalBlocker quiet(CheckLb_Objekte);
  CheckLb_Objekte->clear();
  Lb_Objekte->clear();
  Lb_Ident->clear();
  // With both modes off the lists stay empty.
  if (PropertiesMode || ListHideMode)
    for (const QString& key : std::as_const(ObjectList))
      if (OfferedForOperations(key)) AppendRow(key);
  if (Lb_Ident->count() > 0) {
    Lb_Ident->setCurrentRow(0);
    Lb_Objekte->setCurrentRow(0);
    CheckLb_Objekte->setCurrentRow(0);
  }
}

QStringList TForm168::Keys() const {
  QStringList keys;
  for (int i = 0; i < Lb_Ident->count(); ++i) keys << Lb_Ident->item(i)->text();
  return keys;
}

// Returns row numbers in ascending order. They are valid only until the list is filled again.
QList<int> TForm168::CheckedRows() const {
  QList<int> rows;
  for (int i = 0; i < CheckLb_Objekte->count(); ++i)
    if (CheckLb_Objekte->item(i)->checkState() == Qt::Checked) rows << i;
  return rows;
}

// A button needs both a registered window and permission from the mask; a menu item needs only the
// registered window.
void TForm168::SetButtons(quint8 allowed) {
  for (int m = 1; m <= kPlaneMapCount; ++m) {
    const PlaneMap map = PlaneMap(m);
    buttons_[size_t(m - 1)]->setEnabled(MapAllowed(allowed, map) && TransformationWindowRegistered(map));
    items_[size_t(m - 1)]->setEnabled(TransformationWindowRegistered(map));
  }
}

void TForm168::Lb_ObjekteClick() {
  // As soon as something is ticked, the ticked rows decide the buttons and the current row no
  // longer counts.
  if (!CheckedRows().isEmpty()) return;
  const int row = CheckLb_Objekte->currentRow();
  if (row < 0 || row >= Lb_Ident->count()) {
    SetButtons(kAllMaps);  // the registered windows are offered even with an empty list
    return;
  }
  Lb_Ident->setCurrentRow(row);
  Kind kind;
  // A key whose kind is not recognised puts no limit on the buttons.
  SetButtons(KindOfCode(KeyKindCode(Lb_Ident->item(row)->text()), &kind) ? AllowedMaps(kind) : kAllMaps);
}

// Enables only the maps that every ticked object permits. When the last tick is removed it leaves
// the buttons alone, and the click handler sets them for the current row.
void TForm168::CheckLb_ObjekteClickCheck() {
  const QList<int> rows = CheckedRows();
  if (rows.isEmpty()) return;
  quint8 allowed = kAllMaps;
  for (int row : rows) {
    Kind kind;
    // Each kind can only take maps away: masks 0b0111 and 0b0101 together leave 0b0101.
    if (KindOfCode(KeyKindCode(Lb_Ident->item(row)->text()), &kind)) allowed &= AllowedMaps(kind);
  }
  SetButtons(allowed);
}

void TForm168::BitBtn1Click() {
  // The flag is raised around the loop, so the change handler does not run for each row.
  settingChecks_ = true;
  for (int i = 0; i < CheckLb_Objekte->count(); ++i) CheckLb_Objekte->item(i)->setCheckState(Qt::Checked);
  settingChecks_ = false;
}

// Passes the ticked objects to the transformation window through shared lists and a current
// object. Afterwards it clears the lists, rebuilds the rows and sets the ticks again.
void TForm168::RunOperation(PlaneMap map) {
  const QList<int> rows = CheckedRows();
  // Nothing ticked gives a message naming the transformation, and no shared state is touched.
  if (rows.isEmpty()) {
    ShowCatalogMessage(179, {TransformationWord(map)}, MsgInformation);
    return;
  }
  SelectedKinds.clear();
  SelectedIndices.clear();
  const auto useKey = [](const QString& key) {
    // The index is the text after the first hyphen: "KRE-12" gives 12.
    CurrentKind = KeyKindCode(key);
    CurrentIndex = key.mid(key.indexOf(u'-') + 1).toInt();
  };
  // The current row supplies the current object first. If exactly one row is ticked, that row
  // overrides it below.
  if (QListWidgetItem* selected = Lb_Ident->currentItem()) useKey(selected->text());
  for (int row : rows) {
    const QString key = Lb_Ident->item(row)->text();
    // The two lists run in parallel: entry n of one belongs to entry n of the other.
    SelectedKinds << KeyKindCode(key);
    SelectedIndices << key.mid(key.indexOf(u'-') + 1);
  }
  if (rows.size() == 1) useKey(Lb_Ident->item(rows[0])->text());
  SetNewIndexFromKind(SelectedKinds);
  OpenTransformationWindow(map);
  SelectedKinds.clear();
  SelectedIndices.clear();
  // The transformation may have changed which objects exist or are offered, so the rows are built
  // anew.
  FillOperationList();
  settingChecks_ = true;
  // Ticks return by row number and not by key. If rows 0 and 5 were ticked and only four rows
  // remain, just row 0 is ticked again.
  for (int row : rows)
    if (row < CheckLb_Objekte->count()) CheckLb_Objekte->item(row)->setCheckState(Qt::Checked);
  settingChecks_ = false;
}

// Keeps the results: the live objects of every kind are copied into that kind's snapshot, and the
// construction is marked as changed.
void TForm168::Btn_OkClick() {
  for (KindStore& store : ObjectStores) {
    // Copies up to one place beyond high, limited to the places that exist. With high 5 and ten
    // objects, seven are copied, places 0 to 6; with only three objects, three. The sum is done in
    // 64 bits so that it cannot overflow.
    const size_t count = size_t(std::clamp<qint64>(qint64(store.high) + 2, 0, qint64(store.objects.size())));
    store.snapshot.assign(store.objects.begin(), store.objects.begin() + qsizetype(count));
  }
  ObjectsChanged = 1;
  close();
}

void TForm168::Btn_AbbruchClick() {
  // Restores the state that FormCreate saved, which takes back every operation done in this window
  // and not just the last.
  RestoreObjectStateFromUndoPoint(savedKeyList_);
  // M_OperationenClick reads this and then neither enables undo nor refreshes the picture.
  DialogCancelled = 1;
  close();
}

void TForm168::Beenden1Click() { Btn_AbbruchClick(); }

void TForm168::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_OkClick();  // the results stay, and the graph window takes them as confirmed
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
