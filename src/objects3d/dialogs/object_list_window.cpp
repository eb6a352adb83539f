/*
 * Shows the object list in one of three roles: deleting checked objects, changing one object, or
 * analysing one. The constructor builds both lists and all buttons; FormCreate then reads the
 * global modes, picks the role, fills the matching list and hides what the role does not use. Row
 * numbers index keys_, so list and keys must keep the same order. Changing an object lends its
 * index to the store's counter while the modal dialog runs. Closing resets the analysis mode and
 * lets an open analysis window live on.
 */
#include "objects3d/dialogs/object_list_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph3d/viewer_control_window.h"
#include "objects3d/dialogs/numerical_analysis_view.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/dialogs/object_list_rows3d.h"
#include "objects3d/model/object_deletion3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/palette/editor_windows.h"
#include "objects3d/palette/tools_panel.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"

namespace kv {

quint8 HollowCylinderMode = 0;
QString AnalysedObjectKind;
qint32 AnalysedObjectIndex = 0;
QPointer<TForm191> Form191;

namespace {

QPushButton* ListButton3D(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  b->setFixedSize(110, 25);
  return b;
}

// Switches off the palette's commands that need an existing object, once none is left. Without an
// open palette there is nothing to do.
void DisablePaletteObjectCommands() {
  if (!Form186) return;
  for (QPushButton* b : {Form186->Btn_Analyse, Form186->Btn_Aendern, Form186->Btn_Loeschen, Form186->Btn_Op,
                         Form186->Btn_Blockloesen, Form186->Btn_BlockLoeschen, Form186->Btn_BlockOP})
    b->setEnabled(false);
}

}  // namespace

// The window flags give a title but no system close button, so the window is left through its own
// buttons, the menu or Escape. Both lists are still empty afterwards.
TForm191::TForm191(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(kObjectListWindow.ObjectName());
  setWindowTitle(QStringLiteral("Delete objects"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* cancel = bsSkinMainMenuBar1->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("Abbrechen1"));
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken1"));
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  QAction* help = bsSkinMainMenuBar1->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  root->setMenuBar(bsSkinMainMenuBar1);
  connect(cancel, &QAction::triggered, this, [this] { Btn_AbbruchClick(); });
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  connect(printWindow, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });

  auto* panel1 = new QFrame(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFrameShape(QFrame::Panel);
  panel1->setFrameShadow(QFrame::Raised);
  auto* top = new QVBoxLayout(panel1);
  GroupBox1 = new QGroupBox(QStringLiteral("Delete objects"), panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QFont bold = GroupBox1->font();
  bold.setBold(true);
  GroupBox1->setFont(bold);
  auto* lists = new QVBoxLayout(GroupBox1);
  ChLb_Objekte = MakeObjectList3D("ChLb_Objekte", true, GroupBox1);
  Lb_Objekte = MakeObjectList3D("Lb_Objekte", false, GroupBox1);
  lists->addWidget(ChLb_Objekte);
  lists->addWidget(Lb_Objekte);
  top->addWidget(GroupBox1);
  root->addWidget(panel1, 1);

  auto* panel2 = new QFrame(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setFrameShape(QFrame::Panel);
  panel2->setFrameShadow(QFrame::Raised);
  panel2->setFixedHeight(55);
  auto* bottom = new QHBoxLayout(panel2);
  Btn_AlleLoeschen = ListButton3D("Btn_AlleLoeschen", "&Delete all", panel2);
  Btn_Loeschen = ListButton3D("Btn_Loeschen", "&OK", panel2);
  Btn_Eigenschaft = ListButton3D("Btn_Eigenschaft", "&Characteristics", panel2);
  Btn_Abbruch = ListButton3D("Btn_Abbruch", "C&ancel", panel2);
  bottom->addStretch(1);
  for (QPushButton* b : {Btn_AlleLoeschen, Btn_Loeschen, Btn_Eigenschaft, Btn_Abbruch}) {
    bottom->addWidget(b);
    bottom->addStretch(1);
  }
  root->addWidget(panel2);
  connect(Btn_AlleLoeschen, &QPushButton::clicked, this, [this] { Btn_AlleLoeschenClick(); });
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  connect(Btn_Eigenschaft, &QPushButton::clicked, this, [this] { Btn_EigenschaftClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  // Only the plain list answers a double click; in the check list it starts nothing.
  connect(Lb_Objekte, &QListWidget::itemDoubleClicked, this, [this] { Btn_EigenschaftClick(); });
  // The help number is asked for through a function, because the role is settled only later in
  // FormCreate.
  SetFormHelpContext(this, [this] { return HelpContext(); });
}

int TForm191::HelpContext() const {
  switch (role_) {
    case Role::Delete: return 11110;
    case Role::Change: return 11120;
    case Role::Analysis: return 11130;
  }
  return 11110;
}

void TForm191::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Lb_Objekte", "ChLb_Objekte"});
  // ListChangeMode 0 means deleting, whatever AnalysisMode holds; AnalysisMode counts only when
  // ListChangeMode is not 0.
  role_ = ListChangeMode == 0 ? Role::Delete : AnalysisMode ? Role::Analysis : Role::Change;
  // A copy of the keys taken once; the handlers turn a row number back into an object through it.
  keys_ = ListedKeys3D();
  const bool checks = role_ == Role::Delete;
  QListWidget* list = checks ? ChLb_Objekte : Lb_Objekte;
  for (const QString& key : std::as_const(keys_)) {
    // Constructing an item with the list as parent appends it, so row i shows keys_[i].
    auto* item = new QListWidgetItem(key, list);
    item->setData(Qt::UserRole, key);
    if (checks) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // The check state is what makes the style reserve a box in front of the row, where the
      // delegate looks for its rectangle.
      item->setCheckState(Qt::Unchecked);
    }
  }
  ChLb_Objekte->setVisible(checks);
  Btn_AlleLoeschen->setVisible(checks);
  Lb_Objekte->setVisible(!checks);
  Btn_Eigenschaft->setVisible(!checks);
  if (!checks) {
    const QString caption =
        role_ == Role::Analysis ? QStringLiteral("Property analysis") : QStringLiteral("Changing properties of objects");
    setWindowTitle(caption);
    GroupBox1->setTitle(caption);
  }
  // A first row is chosen at once so that Characteristics works without a click beforehand.
  if (list->count() > 0) list->setCurrentRow(0);
  CentreOnScreen3D(this);
}

// Common end of both ways of deleting. The palette is switched off only when no object remains;
// the viewer's Button1 handler runs in either case, then the list closes, since its keys no longer
// match the store.
void TForm191::AfterDeletion(bool noneLeft) {
  if (noneLeft) DisablePaletteObjectCommands();
  if (Form42) Form42->Button1Click(Form42->Button1);
  close();
}

// OK deletes only in the delete role. In the other two it just closes, after enabling the
// palette's change and delete buttons again.
void TForm191::Btn_LoeschenClick() {
  if (role_ != Role::Delete) {
    if (Form186) {
      Form186->Btn_Aendern->setEnabled(true);
      Form186->Btn_Loeschen->setEnabled(true);
    }
    close();
    return;
  }
  QStringList chosen;
  for (int i = 0; i < ChLb_Objekte->count(); ++i)
    if (ChLb_Objekte->item(i)->checkState() == Qt::Checked) chosen << keys_.value(i);
  // With nothing checked the message appears and the window stays open for another try.
  if (chosen.isEmpty()) {
    ShowCatalogMessage(180, {QStringLiteral("delete")});
    return;
  }
  AfterDeletion(DeleteObjects3D(chosen));
}

void TForm191::Btn_AlleLoeschenClick() {
  // Any answer but Yes closes the window too, leaving the objects untouched.
  if (AskCatalogMessage(200, {QStringLiteral("objects")}, MsgWarning, MbYes | MbNo) != MrYes) {
    close();
    return;
  }
  DeleteAllObjects3D();
  AfterDeletion(true);
}

void TForm191::Btn_EigenschaftClick() {
  if (role_ == Role::Delete) return;
  const int row = Lb_Objekte->currentRow();
  // The current row is -1 in an empty list.
  if (row < 0 || row >= keys_.size()) return;
  const std::optional<ObjectKey3D> key = ParseKey3D(keys_[row]);
  if (!key) return;
  if (role_ == Role::Analysis) {
    // Texts have no analysis: their row of the kind table leaves the slot empty.
    if (const auto& analyse = RowOf3D(key->kind).analyse) analyse(key->index);
    return;
  }
  // These globals tell the dialog that it edits and which cylinder mode applies, so they must be
  // set before it opens.
  EditingExistingObject = 1;
  HollowCylinderMode = key->kind == Kind3D::HOH ? 1 : 0;
  Store3D& store = StoreOf(key->kind);
  SavedLastIndex = store.last;
  const qint32 kept = store.last;
  // While editing, the counter holds the edited index instead of the last one. With last = 7 and
  // object 3 chosen, the dialog sees 3 and the counter returns to 7 afterwards.
  store.last = key->index;
  // Must be modal: the call then returns only after the dialog closes. A modeless one would lose
  // the edited index and the edit flag to the next two lines while still open.
  OpenObjectDialog3D(key->kind, this, true);
  store.last = kept;
  EditingExistingObject = 0;
  // The items themselves have not changed, so the view would not repaint on its own; the new
  // values come from the record when the rows are drawn.
  Lb_Objekte->viewport()->update();
}

void TForm191::Btn_AbbruchClick() { close(); }

void TForm191::Hilfe1Click() { OpenHelpContext(HelpContext(), this); }

void TForm191::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm191::closeEvent(QCloseEvent* event) {
  // Reset on every close, so the next opening is an analysis only if the mode is set again.
  AnalysisMode = 0;
  // The analysis window outlives the list: it goes over to the viewer.
  KeepAnalysisOpen();
  event->accept();
}

void InstallObjectList3D() {
  InstallObjectDialogs3D();
  InstallObjectAnalysis3D();
  EditorWindowRow row;
  row.open = [] {
    // Needs the viewer's control window as parent and allows a single list at a time.
    if (!Form42 || Form191) return;
    CreateFormOnce(Form191, Form42.data());
    Form191->setAttribute(Qt::WA_DeleteOnClose);
    ShowForm(Form191, 1);
  };
  // Visibility is tested as well, because a window deleted on close is hidden first and its
  // pointer empties only when the deferred deletion runs.
  row.isOpen = [] { return Form191 && Form191->isVisible(); };
  row.close = [] {
    if (Form191) Form191->close();
  };
  RegisterEditorWindow(kObjectListWindow.ClassName(), std::move(row));
}

}  // namespace kv
