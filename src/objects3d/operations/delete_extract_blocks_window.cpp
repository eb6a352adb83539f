#include "objects3d/operations/delete_extract_blocks_window.h"

#include <QCloseEvent>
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
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/model/object_deletion3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/operations/selection_rules3d.h"
#include "objects3d/palette/tools_panel.h"
#include "platform/help_viewer.h"

namespace kv {

QPointer<TForm217> Form217;

bool DeleteBlocks3D(const QStringList& names) {
  QStringList keys;
  for (const QString& name : names) keys << BlockMemberKeys3D(name);
  return DeleteObjects3D(keys);
}

void ExtractBlocks3D(const QStringList& names) {
  for (const QString& name : names)
    for (const QString& key : BlockMemberKeys3D(name)) {
      const std::optional<ObjectKey3D> k = ParseKey3D(key);
      if (!k) continue;
      Store3D& store = StoreOf(k->kind);
      quint8* record = store.At(k->index);
      const quint32 tail = Layout3D(store.type).tail;
      WriteField(record, InBlockField(tail), quint8(0));
      WriteShortString(record, BlockNameField(tail), QString());
    }
}

bool NoBlockNameLeft() {
  for (const Store3D& s : ObjectStores3D)
    for (qint32 i = 0; i <= s.last && i < s.Length(); ++i)
      if (!BlockNameOf3D(s.At(i), s.type).isEmpty()) return false;
  return true;
}

namespace {

QPushButton* BlockButton(const char* name, const char* caption, QWidget* parent) {
  QPushButton* b = OperationButton3D(name, QString::fromUtf8(caption), parent);
  b->setFixedSize(110, 25);
  return b;
}

// The palette follows the stores: object and block commands by what exists.
void UpdatePalette() {
  if (!Form186) return;
  if (!ObjectOrder.isEmpty()) Form186->EnableObjectCommands(true);
  Form186->Aktivieren();
}

}  // namespace

TForm217::TForm217(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(kObjects3dDeleteExtractBlocksWindow.ObjectName());
  setWindowTitle(QStringLiteral("Delete blocks"));
  auto* root = new QVBoxLayout(this);
  bsSkinMainMenuBar1 = OperationMenu3D(this, true, [this] { close(); }, [this] { Hilfe1Click(); });
  root->setMenuBar(bsSkinMainMenuBar1);
  GroupBox1 = new QGroupBox(QStringLiteral("Delete blocks"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* listLayout = new QVBoxLayout(GroupBox1);
  ChLb_Objekte = new QListWidget(GroupBox1);
  ChLb_Objekte->setObjectName(QStringLiteral("ChLb_Objekte"));
  ChLb_Objekte->setMinimumSize(300, 169);
  listLayout->addWidget(ChLb_Objekte);
  root->addWidget(GroupBox1, 1);
  auto* bottom = new QHBoxLayout;
  Btn_AlleLoeschen = BlockButton("Btn_AlleLoeschen", "&Delete all", this);
  Btn_AlleLoesen = BlockButton("Btn_AlleLoesen", "&Extract all", this);
  Btn_Loeschen = BlockButton("Btn_Loeschen", "&OK", this);
  Btn_Abbruch = BlockButton("Btn_Abbruch", "C&ancel", this);
  bottom->addStretch(1);
  for (QPushButton* b : {Btn_AlleLoeschen, Btn_AlleLoesen, Btn_Loeschen, Btn_Abbruch}) bottom->addWidget(b);
  bottom->addStretch(1);
  root->addLayout(bottom);
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_AlleLoeschen, &QPushButton::clicked, this, [this] { Btn_AlleLoeschenClick(); });
  connect(Btn_AlleLoesen, &QPushButton::clicked, this, [this] { Btn_AlleLoesenClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { close(); });
  SetFormHelpContext(this, [this] { return HelpContext(); });
}

void TForm217::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "ChLb_Objekte", "ChLb_ObjekteRaum"});
  extract_ = ListChangeMode == 1;
  for (const QString& name : BlockNames3D()) {
    auto* item = new QListWidgetItem(name, ChLb_Objekte);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  if (extract_) {
    setWindowTitle(QStringLiteral("Extract blocks"));
    GroupBox1->setTitle(QStringLiteral("Extract blocks"));
  }
  Btn_AlleLoeschen->setVisible(!extract_);
  Btn_AlleLoesen->setVisible(extract_);
  CentreOnScreen3D(this);
}

void TForm217::CheckAll() {
  for (int i = 0; i < ChLb_Objekte->count(); ++i) ChLb_Objekte->item(i)->setCheckState(Qt::Checked);
}

void TForm217::Btn_LoeschenClick() {
  QStringList names;
  for (int i = 0; i < ChLb_Objekte->count(); ++i)
    if (ChLb_Objekte->item(i)->checkState() == Qt::Checked) names << ChLb_Objekte->item(i)->text();
  if (names.isEmpty()) {
    ShowCatalogMessage(201, {extract_ ? QStringLiteral("extract") : QStringLiteral("delete")});
    return;
  }
  if (extract_)
    ExtractBlocks3D(names);
  else
    DeleteBlocks3D(names);
  UpdatePalette();
  RedrawObjectScene3D();
  close();
}

void TForm217::Btn_AlleLoeschenClick() {
  if (AskCatalogMessage(200, {QStringLiteral("blocks")}, MsgWarning, MbYes | MbNo) != MrYes) return;
  CheckAll();
  Btn_LoeschenClick();
  UpdatePalette();
  if (Form186) Form186->SpeedButton1->setEnabled(true);
  RedrawObjectScene3D();
  close();
}

void TForm217::Btn_AlleLoesenClick() {
  if (!extract_) return;
  CheckAll();
  Btn_LoeschenClick();
}

void TForm217::Hilfe1Click() { OpenHelpContext(HelpContext(), this); }

void TForm217::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm217::closeEvent(QCloseEvent* event) {
  AnalysisMode = 0;
  event->accept();
}

}  // namespace kv
