// The window "Delete blocks" / "Extract blocks".
#include "objects2d/operations/delete_extract_blocks_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "objects2d/listing/object_window_frame.h"
#include "objects2d/model/block_operations.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

namespace kv {

// FormCreate reads this once into extract_, so the caller has to set it before that. A later
// change does not affect a window that is already set up.
quint8 BlockExtractMode = 0;
// The pointer turns null by itself when the window is destroyed, so test it before use.
QPointer<TForm54> Form54;

namespace unit54_detail {
// The initialiser runs once at program start and registers the reset. A state reset then puts the
// window back into delete mode.
[[maybe_unused]] const bool unit54Reset = RegisterStateReset([] { BlockExtractMode = 0; });

// Collects the ticked rows from top to bottom. For ChLb_Objekte each text is a block name as
// ListedBlockNames returned it, so the result can go straight to ExtractBlocks or DeleteBlocks.
QStringList CheckedTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) texts << list->item(i)->text();
  return texts;
}

void CheckAll(QListWidget* list) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
}

}  // namespace unit54_detail

using namespace unit54_detail;

// Builds the window in its delete form, because the mode is not known yet. FormCreate fills the
// list and switches the titles and buttons when the mode is extraction.
TForm54::TForm54(QWidget* parent) : QWidget(parent) {
  setObjectName(kObjects2dDeleteExtractBlocksWindow.ObjectName());
  setWindowTitle(QStringLiteral("Delete blocks"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  // The help topic is chosen when the menu item is used, not here. It therefore follows the value
  // that FormCreate gives extract_ later.
  bsSkinMainMenuBar1 = BuildManagementMenu(this, [this] { Btn_AbbruchClick(); }, [this] {
                         return extract_ ? kExtractBlocksHelp : kDeleteBlocksHelp;
                       }).bar;
  root->setMenuBar(bsSkinMainMenuBar1);

  auto* panel1 = new QFrame(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* upper = new QVBoxLayout(panel1);
  GroupBox1 = new QGroupBox(QStringLiteral("Delete blocks"), panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QFont bold = GroupBox1->font();
  bold.setBold(true);
  GroupBox1->setFont(bold);
  auto* box = new QVBoxLayout(GroupBox1);
  ChLb_Objekte = new QListWidget(GroupBox1);
  ChLb_Objekte->setObjectName(QStringLiteral("ChLb_Objekte"));
  ChLb_Objekte->setFont(bold);
  ChLb_Objekte->setFixedSize(481, 149);
  box->addWidget(ChLb_Objekte);
  // This list stays hidden and outside the layout. Btn_LoeschenClick fills it with the keys of the
  // members that are about to be deleted.
  ChLb_ObjekteBlock = new QListWidget(GroupBox1);
  ChLb_ObjekteBlock->setObjectName(QStringLiteral("ChLb_ObjekteBlock"));
  ChLb_ObjekteBlock->hide();
  upper->addWidget(GroupBox1);
  root->addWidget(panel1, 1);

  auto* panel2 = new QFrame(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto* lower = new QHBoxLayout(panel2);
  Btn_AlleLoeschen =
      AddManagementButton(lower, panel2, this, "Btn_AlleLoeschen", "&Delete all", [this] { Btn_AlleLoeschenClick(); });
  Btn_AlleLoesen =
      AddManagementButton(lower, panel2, this, "Btn_AlleLoesen", "&Extract all", [this] { Btn_AlleLoesenClick(); });
  lower->addStretch(1);
  Btn_Loeschen = AddManagementButton(lower, panel2, this, "Btn_Loeschen", "&OK", [this] { Btn_LoeschenClick(); });
  Btn_Abbruch = AddManagementButton(lower, panel2, this, "Btn_Abbruch", "C&ancel", [this] { Btn_AbbruchClick(); });
  root->addWidget(panel2);
  resize(517, 272 + 20);
}

void TForm54::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox1", "ChLb_Objekte", "ChLb_ObjekteBlock"});
  // Any value other than 1 means deletion. The rest of the window asks extract_ and not the
  // global.
  extract_ = BlockExtractMode == 1;
  for (const QString& name : ListedBlockNames()) {
    auto* item = new QListWidgetItem(name, ChLb_Objekte);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 20));
  }
  if (extract_) {
    setWindowTitle(QStringLiteral("Extract blocks"));
    GroupBox1->setTitle(QStringLiteral("Extract blocks"));
    Btn_AlleLoeschen->hide();
    Btn_AlleLoesen->show();
  } else {
    Btn_AlleLoesen->hide();
  }
}

// Carries out the chosen mode for the ticked blocks. The two "all" buttons also end here after
// ticking every row, so both ways share the same path.
void TForm54::Btn_LoeschenClick() {
  const QStringList checked = CheckedTexts(ChLb_Objekte);
  // With nothing ticked the user gets a message and the window stays open. The construction is not
  // touched and ObjectsChanged keeps its value.
  if (checked.isEmpty()) {
    ShowCatalogMessage(201, {extract_ ? QStringLiteral("to extract") : QStringLiteral("to delete")}, MsgInformation);
    return;
  }
  if (extract_) {
    ExtractBlocks(checked);
  } else {
    ChLb_ObjekteBlock->clear();
    // The member keys are collected before DeleteBlocks runs, while the blocks still have their
    // members.
    for (const QString& key : BlockMemberKeys(checked)) {
      auto* item = new QListWidgetItem(key, ChLb_ObjekteBlock);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Checked);
    }
    DeleteBlocks(checked);
  }
  ObjectsChanged = 1;
  close();
}

void TForm54::Btn_AbbruchClick() { close(); }

void TForm54::Btn_AlleLoeschenClick() {
  if (extract_) return;
  // Any answer other than Yes leaves the ticks and the blocks as they were.
  if (AskCatalogMessage(200, {QStringLiteral("blocks")}, MsgWarning, MbYes | MbNo) != MrYes) return;
  CheckAll(ChLb_Objekte);
  Btn_LoeschenClick();
  close();
}

// Works only in extract mode and asks no question first, unlike Btn_AlleLoeschenClick.
void TForm54::Btn_AlleLoesenClick() {
  if (!extract_) return;
  CheckAll(ChLb_Objekte);
  Btn_LoeschenClick();
}

void TForm54::Hilfe1Click() { OpenHelpContext(extract_ ? kExtractBlocksHelp : kDeleteBlocksHelp, this); }

void TForm54::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window like Cancel and changes nothing. Other keys go on to the base class.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
