#include "objects2d/analysis/object_groups_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <array>

#include "core/canvas.h"
#include "core/messages.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/analysis_windows.h"
#include "objects2d/analysis/group_properties_dialog.h"
#include "objects2d/analysis/group_state.h"
#include "objects2d/analysis/kind_items.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/listing/object_list_rows.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_visibility_commands.h"

namespace kv {

QPointer<TForm159> Form159;

namespace {

constexpr int k159ClientWidth = 436, k159ClientHeight = 277;
constexpr int k159ListLeft = 17, k159ListTop = 8, k159ListWidth = 401, k159ListHeight = 193;
constexpr int k159ButtonTop = 248;

// Paints each item from the kind code at the same row of the hidden list.
class KindItemDelegate : public QStyledItemDelegate {
 public:
  KindItemDelegate(QListWidget* codes, bool checkList, QObject* parent)
      : QStyledItemDelegate(parent), codes_(codes), checkList_(checkList) {}

  // No wider than the list, which then never scrolls sideways.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, kListRowHeight}; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    QStyledItemDelegate::paint(painter, base, index);
    int left = option.rect.left();
    if (checkList_) {
      const QWidget* widget = option.widget;
      if (const QStyle* style = widget ? widget->style() : nullptr)
        left = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &base, widget).right() + 2;
    }
    const bool selected = option.state & QStyle::State_Selected;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      Canvas canvas(&image);
      canvas.Font = option.font;
      canvas.Brush.Color = FromQColor(option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
      canvas.Brush.Style = GdiBrushStyle::Solid;
      canvas.FontColor = FromQColor(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
      const QRect item(left - option.rect.left(), 0, option.rect.right() - left + 1, option.rect.height());
      const QListWidgetItem* code = codes_->item(index.row());
      DrawObjectKindItem(canvas, item, -option.rect.left(), code ? code->text() : QString(), checkList_);
    }
    painter->drawImage(option.rect.topLeft(), image);
  }

 private:
  QListWidget* codes_;
  bool checkList_;
};

QListWidget* GroupKindList(QWidget* parent, const char* name, QListWidget* codes, bool checkList) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(ListRowFont());
  list->setUniformItemSizes(true);
  list->setGeometry(k159ListLeft, k159ListTop, k159ListWidth, k159ListHeight);
  list->setItemDelegate(new KindItemDelegate(codes, checkList, list));
  return list;
}

QPushButton* ListingButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, k159ButtonTop, width, 25);
  return b;
}

ObjectRecord* GroupListedObject(const QString& key, Kind* kind) {
  qint32 index;
  if (!ParseObjectKey(key, kind, &index) || !Store(*kind).Used(index)) return nullptr;
  return &Objects(*kind)[size_t(index)];
}

}  // namespace

GroupListingMode CurrentGroupListingMode() {
  if (GroupDeleteMode) return GroupListingMode::Delete;
  if (GroupPropertiesMode) return GroupListingMode::Properties;
  return ListHideMode ? GroupListingMode::Hide : GroupListingMode::Show;
}

TForm159::TForm159(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjectGroupsWindow.ObjectName());
  setWindowTitle(QStringLiteral("Listing of all created object groups"));
  const ManagementMenu menu = BuildManagementMenu(
      this, [this] { Beenden1Click(); }, [this] { return HelpPage(); });
  bsSkinMainMenuBar1 = menu.bar;
  bsSkinMainMenuBar1->setGeometry(0, 0, k159ClientWidth, 20);
  SetFormHelpContext(this, kGroupListingHelpContext);

  Lb_Index = new QListWidget(this);
  Lb_Index->setObjectName(QStringLiteral("Lb_Index"));
  Lb_Index->hide();
  Lb_Art = GroupKindList(this, "Lb_Art", Lb_Index, false);
  ChLB_Art = GroupKindList(this, "ChLB_Art", Lb_Index, true);
  Btn_Ok = ListingButton(this, "Btn_Ok", "&OK", 89, 110);
  Btn_Eigenschaft = ListingButton(this, "Btn_Eigenschaft", "&Properties of groups", 134, 169);
  Btn_Eigenschaft->hide();
  Btn_Abbruch = ListingButton(this, "Btn_Abbruch", "&Cancel", 231, 110);
  setFixedSize(k159ClientWidth, k159ClientHeight);

  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Eigenschaft, &QPushButton::clicked, this, [this] { Btn_EigenschaftClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  for (QListWidget* list : {Lb_Art, ChLB_Art})
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0 && row < Lb_Index->count()) Lb_Index->setCurrentRow(row);
    });
  connect(Lb_Art, &QListWidget::itemDoubleClicked, this, [this] { Btn_EigenschaftClick(); });
}

void TForm159::FormCreate() {
  // 1
  AdjustFormLayout(this, 0, 20, 0, {QStringLiteral("ChLB_Art"), QStringLiteral("LB_Art")});
  mode_ = CurrentGroupListingMode();
  switch (mode_) {
    case GroupListingMode::Hide:
    case GroupListingMode::Show: {
      // 2
      const bool hide = mode_ == GroupListingMode::Hide;
      setWindowTitle(hide ? QStringLiteral("Hide all objects of a group") : QStringLiteral("Show all objects of a group"));
      std::array<int, kKindCount> counts{};
      for (const QString& key : std::as_const(ObjectList)) {
        Kind kind;
        const ObjectRecord* r = GroupListedObject(key, &kind);
        if (r && (r->ByteAt(r->Layout().hidden) == 0) == hide) ++counts[size_t(KindIndex(kind))];
      }
      for (Kind kind : GroupListOrder())
        if (counts[size_t(KindIndex(kind))] > 0) AddKind(KindCode(kind), true, true);
      Lb_Art->hide();
      break;
    }
    case GroupListingMode::Delete:
      // 3
      Lb_Art->hide();
      setWindowTitle(QStringLiteral("Deletion of object groups"));
      SaveObjectState(snapshot_);
      snapshotTaken_ = true;
      FillKindLists();
      break;
    case GroupListingMode::Properties:
      // 4
      Lb_Art->show();
      ChLB_Art->hide();
      Btn_Eigenschaft->show();
      setWindowTitle(QStringLiteral("Change group properties"));
      Btn_Ok->move(7, Btn_Ok->y());
      Btn_Eigenschaft->move(134, Btn_Eigenschaft->y());
      Btn_Abbruch->move(316, Btn_Abbruch->y());
      SaveObjectState(snapshot_);
      snapshotTaken_ = true;
      FillKindLists();
      break;
  }
  // 5
  SelectFirst();
}

void TForm159::AddKind(const QString& code, bool plainList, bool checkList) {
  Lb_Index->addItem(code);
  if (plainList) Lb_Art->addItem(QString());
  if (checkList) {
    auto* item = new QListWidgetItem(QString(), ChLB_Art);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void TForm159::FillKindLists() {
  const bool properties = mode_ == GroupListingMode::Properties;
  for (QListWidget* list : {Lb_Index, Lb_Art, ChLB_Art}) list->clear();
  for (Kind kind : GroupListOrder())
    if (High(kind) >= 0) AddKind(KindCode(kind), properties, !properties);
  SelectFirst();
}

void TForm159::SelectFirst() {
  for (QListWidget* list : {Lb_Index, Lb_Art, ChLB_Art})
    if (list->count() > 0) list->setCurrentRow(0);
}

QListWidget* TForm159::VisibleList() const { return mode_ == GroupListingMode::Properties ? Lb_Art : ChLB_Art; }

QStringList TForm159::KindCodes() const {
  QStringList codes;
  for (int i = 0; i < Lb_Index->count(); ++i) codes << Lb_Index->item(i)->text();
  return codes;
}

QStringList TForm159::CheckedKindCodes() const {
  QStringList codes;
  for (int i = 0; i < ChLB_Art->count() && i < Lb_Index->count(); ++i)
    if (ChLB_Art->item(i)->checkState() == Qt::Checked) codes << Lb_Index->item(i)->text();
  return codes;
}

void TForm159::HideOrShowChecked(const QStringList& codes) {
  const quint8 hidden = mode_ == GroupListingMode::Hide ? 1 : 0;
  for (const QString& code : codes) {
    for (const QString& key : std::as_const(ObjectList)) {
      if (KeyKindCode(key) != code) continue;
      Kind kind;
      ObjectRecord* r = GroupListedObject(key, &kind);
      if (!r) continue;
      r->SetByteAt(r->Layout().hidden, hidden);
      if (IsRelationLineKind(kind)) r->SetByteAt(r->Layout().showAuxLines, hidden ? 0 : 1);
    }
  }
}

void TForm159::DeleteChecked(const QStringList& codes) {
  ObjectsChanged = 1;
  for (const QString& code : codes) {
    Kind kind;
    if (!KindOfCode(code, &kind)) continue;
    KindStore& store = Store(kind);
    store.high = -1;
    store.objects.clear();
    store.snapshot.clear();
  }
  QStringList kept;
  for (const QString& key : std::as_const(ObjectList))
    if (!codes.contains(KeyKindCode(key))) kept << key;
  ObjectList = kept;
}

void TForm159::Btn_OkClick() {
  if (mode_ != GroupListingMode::Properties) {
    const QStringList checked = CheckedKindCodes();
    if (checked.isEmpty()) {
      const char* word = mode_ == GroupListingMode::Hide ? "hide" : mode_ == GroupListingMode::Show ? "show" : "delete";
      ShowCatalogMessage(181, {QString::fromLatin1(word)});
      return;
    }
    if (mode_ == GroupListingMode::Delete) {
      if (AskCatalogMessage(200, {QStringLiteral("objects of the chosen groups")}, MsgConfirmation, MbYes | MbNo) != MrYes)
        return;
      DeleteChecked(checked);
    } else {
      HideOrShowChecked(checked);
    }
  }
  finished_ = true;
  close();
}

void TForm159::Btn_EigenschaftClick() {
  if (mode_ != GroupListingMode::Properties) return;
  const QListWidgetItem* current = Lb_Index->currentItem();
  Kind kind;
  if (!current || !KindOfCode(current->text().left(3), &kind)) return;
  GroupPropertiesCancelled = 0;
  GroupKindCode = current->text().left(3);
  RunGroupProperties(this);
  if (GroupPropertiesCancelled == 1) return;
  KindStore& store = Store(kind);
  for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i)
    ApplyGroupStyle(store.objects[size_t(i)], kind, GroupStyleColumn::Group);
}

void TForm159::Cancel() {
  DialogCancelled = 1;
  if (snapshotTaken_) RestoreObjectState(snapshot_);
  finished_ = true;
}

void TForm159::Btn_AbbruchClick() {
  Cancel();
  close();
}

void TForm159::Beenden1Click() { Btn_AbbruchClick(); }

int TForm159::HelpPage() const {
  switch (mode_) {
    case GroupListingMode::Hide: return 1965;
    case GroupListingMode::Show: return 1966;
    case GroupListingMode::Delete: return 1967;
    case GroupListingMode::Properties: return 1968;
  }
  return 1965;
}

void TForm159::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Btn_AbbruchClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm159::closeEvent(QCloseEvent* event) {
  // Closed by the window system rather than by a button: as Cancel.
  if (!finished_) Cancel();
  QWidget::closeEvent(event);
}

void RunGroupListing() {
  CreateOverOpener(Form159, Form2.data());
  ShowForm(Form159, 1);
}

void InstallGroupWindows() {
  RegisterObjectManagementWindow(kObjectGroupsWindow.ClassName(), RunGroupListing);
  RegisterObjectManagementWindow(kPropertyAnalysisWindow.ClassName(), RunPropertyAnalysis);
}

}  // namespace kv
