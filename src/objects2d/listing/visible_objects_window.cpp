#include "objects2d/listing/visible_objects_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "graph2d/graph_state.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/listing/object_list_rows.h"
#include "objects2d/listing/object_row_delegate.h"
#include "objects2d/model/object_deletion.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/help_viewer.h"

namespace kv {

QPointer<TForm157> Form157;

namespace {

constexpr int kListingRowExtent = 1500;

QListWidget* ListingRowList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(ListRowFont());
  list->setUniformItemSizes(true);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  list->setMinimumSize(729, 193);
  return list;
}

}  // namespace

TForm157::TForm157(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Listing of all visible objects");
  SetFormHelpContext(this, [this] { return HelpContext(); });
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName("bsSkinMainMenuBar1");
  QAction* cancel = bsSkinMainMenuBar1->addAction("&Cancel");
  cancel->setObjectName("Beenden1");
  connect(cancel, &QAction::triggered, this, [this] { Beenden1Click(); });
  QMenu* print = bsSkinMainMenuBar1->addMenu("&Print");
  QAction* copy = print->addAction("Copy to clipboard");
  copy->setObjectName("InZwischenablagekopieren1");
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* window = print->addAction("Print window");
  window->setObjectName("Fensterausdrucken1");
  connect(window, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  QAction* help = bsSkinMainMenuBar1->addAction("&Help");
  help->setObjectName("Hilfe1");
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });
  root->setMenuBar(bsSkinMainMenuBar1);

  Lb_Ident = new QListWidget(this);
  Lb_Ident->setObjectName("Lb_Ident");
  Lb_Ident->hide();
  Lb_Objekte = ListingRowList(this, "Lb_Objekte");
  Lb_Objekte->setItemDelegate(new ObjectRowDelegate(Lb_Ident, ListRowVariant::C, kListingRowExtent, Lb_Objekte));
  ChLb_Objekte = ListingRowList(this, "ChLb_Objekte");
  ChLb_Objekte->setItemDelegate(new ObjectRowDelegate(Lb_Ident, ListRowVariant::D, kListingRowExtent, ChLb_Objekte));
  root->addWidget(Lb_Objekte);
  root->addWidget(ChLb_Objekte);

  GroupBox2 = new QGroupBox("Declarations", this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setStyleSheet("QGroupBox { color: navy; font-weight: bold; }");
  auto* legend = new QHBoxLayout(GroupBox2);
  Lbl_Urobjekt = new QLabel("U : Origin object", GroupBox2);
  Lbl_Urobjekt->setObjectName("Lbl_Urobjekt");
  Lbl_Ausblend = new QLabel("a : hidden", GroupBox2);
  Lbl_Ausblend->setObjectName("Lbl_Ausblend");
  Lbl_Ausblend->hide();
  legend->addWidget(Lbl_Urobjekt);
  legend->addWidget(Lbl_Ausblend);
  legend->addStretch(1);
  root->addWidget(GroupBox2);

  auto* buttons = new QHBoxLayout;
  auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(110, 25);
    buttons->addWidget(b);
    return b;
  };
  buttons->addStretch(1);
  Btn_Ok = button("Btn_Ok", "&OK");
  Btn_Eigenschaft = button("Btn_Eigenschaft", "&Properties");
  Btn_Loeschen = button("Btn_Loeschen", "&Delete");
  Btn_Abbruch = button("Btn_Abbruch", "C&ancel");
  buttons->addStretch(1);
  root->addLayout(buttons);

  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  connect(Btn_Eigenschaft, &QPushButton::clicked, this, [this] { Btn_EigenschaftClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  for (QListWidget* list : {Lb_Objekte, ChLb_Objekte})
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0 && row < Lb_Ident->count()) Lb_Ident->setCurrentRow(row);
      UpdatePropertiesButton();
    });
  connect(Lb_Objekte, &QListWidget::itemDoubleClicked, this, [this] {
    if (PropertiesMode) Btn_EigenschaftClick();
  });
}

TForm157::~TForm157() = default;

void TForm157::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox2", "ChLb_Objekte", "Lb_Objekte"});
  SaveObjectState(snapshot_);
  const bool properties = PropertiesMode != 0;
  Lb_Objekte->setVisible(properties);
  ChLb_Objekte->setVisible(!properties);
  Btn_Eigenschaft->setVisible(properties);
  Btn_Loeschen->setVisible(ListDeleteMode != 0);
  if (ListHideMode)
    setWindowTitle("Hide objects");
  else if (ListShowMode)
    setWindowTitle("Fade in objects");
  else if (ListDeleteMode)
    setWindowTitle("Deletion of objects");
  const bool legend = ListDeleteMode || AuxLinesVisible;
  GroupBox2->setVisible(legend);
  Lbl_Urobjekt->setVisible(AuxLinesVisible != 0);
  Lbl_Ausblend->setVisible(ListDeleteMode != 0);
  if (!legend)
    for (QListWidget* list : {Lb_Objekte, ChLb_Objekte}) list->setMinimumHeight(235);
  FillForMode();
  UpdatePropertiesButton();
}

void TForm157::Fill(const QStringList& keys) {
  for (QListWidget* list : {Lb_Ident, Lb_Objekte, ChLb_Objekte}) list->clear();
  for (const QString& key : keys) {
    Lb_Ident->addItem(key);
    Lb_Objekte->addItem(QString());
    auto* line = new QListWidgetItem(QString(), ChLb_Objekte);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
  }
}

void TForm157::FillForMode() {
  if (ListDeleteMode) {
    Fill(DeletionList());
    if (!AuxLinesVisible) SelectLine(0);
    return;
  }
  QStringList keys;
  for (const QString& key : ObjectList) {
    Kind kind;
    qint32 index;
    if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) continue;
    const ObjectRecord& r = Objects(kind)[size_t(index)];
    const bool hidden = r.ByteAt(r.Layout().hidden) != 0;
    if (hidden == (ListShowMode != 0)) keys << key;
  }
  Fill(keys);
  SelectLine(0);
}

void TForm157::SelectLine(int row) {
  if (row < 0 || row >= Lb_Ident->count()) return;
  Lb_Ident->setCurrentRow(row);
  Lb_Objekte->setCurrentRow(row);
  ChLb_Objekte->setCurrentRow(row);
}

QStringList TForm157::Keys() const {
  QStringList keys;
  for (int i = 0; i < Lb_Ident->count(); ++i) keys << Lb_Ident->item(i)->text();
  return keys;
}

QStringList TForm157::CheckedKeys() const {
  QStringList keys;
  for (int i = 0; i < ChLb_Objekte->count() && i < Lb_Ident->count(); ++i)
    if (ChLb_Objekte->item(i)->checkState() == Qt::Checked) keys << Lb_Ident->item(i)->text();
  return keys;
}

void TForm157::UpdatePropertiesButton() {
  Kind kind;
  qint32 index;
  const QListWidgetItem* current = Lb_Ident->currentItem();
  Btn_Eigenschaft->setEnabled(current && ParseObjectKey(current->text(), &kind, &index) &&
                              ObjectDialogRegistered(kind));
}

void TForm157::Btn_OkClick() {
  TrimSnapshots();
  if (ListHideMode || ListShowMode) {
    const QStringList checked = CheckedKeys();
    if (checked.isEmpty()) {
      ShowCatalogMessage(180, {ListHideMode ? QStringLiteral("hide") : QStringLiteral("show")});
      return;
    }
    for (const QString& key : checked) {
      Kind kind;
      qint32 index;
      if (!ParseObjectKey(key, &kind, &index)) continue;
      if (ListHideMode)
        HideListedObject(kind, index);
      else
        ShowListedObject(kind, index);
    }
  }
  close();
}

void TForm157::Btn_AbbruchClick() {
  DialogCancelled = 1;
  RestoreObjectState(snapshot_);
  close();
}

void TForm157::Beenden1Click() { Btn_AbbruchClick(); }

void TForm157::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // The changes made stay, so the caller must take them in as after OK.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm157::Btn_EigenschaftClick() {
  if (!PropertiesMode || !Lb_Ident->currentItem()) return;
  Kind kind;
  qint32 index;
  if (!ParseObjectKey(Lb_Ident->currentItem()->text(), &kind, &index) || !Store(kind).Used(index)) return;
  if (!ObjectDialogRegistered(kind)) return;
  const quint8 cancelled = DialogCancelled;
  OpenObjectDialogForEdit(Lb_Ident->currentItem()->text(), EditCaller::Listing);
  // A Cancel inside the object dialog is not the listing's.
  DialogCancelled = cancelled;
  Lb_Objekte->viewport()->update();
}

void TForm157::Btn_LoeschenClick() {
  const QStringList checked = CheckedKeys();
  if (checked.isEmpty()) {
    ShowCatalogMessage(180, {QStringLiteral("delete")});
    return;
  }
  DeleteObjects(checked);
  if (ObjectList.isEmpty()) Btn_Loeschen->setEnabled(false);
  Fill(DeletionList());
  if (!AuxLinesVisible) SelectLine(0);
}

int TForm157::HelpContext() const {
  if (ListHideMode) return 1961;
  if (ListShowMode) return 1962;
  if (PropertiesMode) return 1963;
  return AuxLinesVisible ? 1971 : 1969;
}

void TForm157::Hilfe1Click() { OpenHelpContext(HelpContext(), this); }

void RunObjectListing() {
  CreateFormOnce(Form157);
  ShowForm(Form157, 1);
}

void InstallObjectListing() {
  RegisterPropertiesListingWindow([]() -> QWidget* {
    CreateFormOnce(Form157);
    return Form157.data();
  });
}

}  // namespace kv
