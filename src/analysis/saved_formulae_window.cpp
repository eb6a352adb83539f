// The window "Listing of all saved formulae".
#include "analysis/saved_formulae_window.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "platform/message_box.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"

namespace kv {

// Turns null by itself when the window is destroyed, so the list provider registered at the end of
// the file can test it before reaching for the list.
QPointer<TForm14> Form14;

namespace {

TopicWindowRow FormulaListingRow() {
  TopicWindowRow row;
  row.windowClass = kSavedFormulaeWindow.ClassName();
  row.objectName = kSavedFormulaeWindow.ObjectName();
  row.caption = QStringLiteral("Listing of all saved formulae");
  row.statusMoments = 0;
  row.helpContext = kFormulaListingHelp;
  row.printMode = kFormulaListingPrintMode;
  row.layoutNames = {QStringLiteral("GroupBox1")};
  return row;
}

}  // namespace

TForm14::TForm14(QWidget* parent) : TopicWindowFrame(FormulaListingRow(), parent) {
  BuildControls();
  BuildMenus();
  // Fixed only after controls and menus exist, because the size hint depends on them. A hint of
  // 500 by 300 gives a window of 500 by 420.
  setFixedSize(sizeHint().expandedTo(QSize(460, 420)));
}

TForm14::~TForm14() = default;

void TForm14::BuildControls() {
  Label3 = new QLabel(QStringLiteral("Mark with Ctrl key"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Root()->addWidget(Label3);

  Lb_Formeln = new QListWidget(this);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  Root()->addWidget(Lb_Formeln, 1);

  Pop_Speichern = new QMenu(this);
  Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
  // Runs the same command as the button, so it deletes every marked row and not just the one under
  // the mouse. UpdateListCommands finds the item again by the name given here.
  AddItem(Pop_Speichern, QStringLiteral("M_Normal2"), QStringLiteral("Delete formula"), [this] { Btn_BereichClick(); });
  // The list reports the position in the coordinates of its viewport, so the viewport has to map
  // it to the screen.
  connect(Lb_Formeln, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop_Speichern->popup(Lb_Formeln->viewport()->mapToGlobal(at)); });

  auto* bottom = new QHBoxLayout;
  GroupBox1 = new QGroupBox(QStringLiteral("Count"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* countLayout = new QHBoxLayout(GroupBox1);
  Lbl_Anzahl = new QLabel(QStringLiteral("0"), GroupBox1);
  Lbl_Anzahl->setObjectName(QStringLiteral("Lbl_Anzahl"));
  countLayout->addWidget(Lbl_Anzahl);
  bottom->addWidget(GroupBox1);
  bottom->addStretch(1);
  Btn_Form_Loeschen = new QPushButton(QStringLiteral("&Delete all"), this);
  Btn_Form_Loeschen->setObjectName(QStringLiteral("Btn_Form_Loeschen"));
  Btn_Bereich = new QPushButton(QStringLiteral("Delete &range"), this);
  Btn_Bereich->setObjectName(QStringLiteral("Btn_Bereich"));
  bottom->addWidget(Btn_Form_Loeschen);
  bottom->addWidget(Btn_Bereich);
  bottom->addWidget(Btn_Fertig);
  Root()->addLayout(bottom);
  connect(Btn_Form_Loeschen, &QPushButton::clicked, this, [this] { Btn_Form_LoeschenClick(); });
  connect(Btn_Bereich, &QPushButton::clicked, this, [this] { Btn_BereichClick(); });
}

void TForm14::BuildMenus() {
  AddCloseItem();
  M_Loeschen = AddMenu(QStringLiteral("M_Loeschen"), QStringLiteral("&Delete"));
  AddItem(M_Loeschen, QStringLiteral("M_Bereich"), QStringLiteral("Delete marked formulae"),
          [this] { Btn_BereichClick(); });
  AddItem(M_Loeschen, QStringLiteral("M_Alle"), QStringLiteral("Delete all formulae"),
          [this] { Btn_Form_LoeschenClick(); });
  Drucken12 = AddPrintMenu();
  AddHelpItem();
}

void TForm14::StartState() {
  ShowLines(LoadAllFormulas(SavedFormulaFile()));
  UpdateListCommands();
}

bool TForm14::event(QEvent* event) {
  // Each activation refreshes the commands and puts the focus back on the list. The file is not
  // read again here, and the event still goes on to the frame.
  if (event->type() == QEvent::WindowActivate) UpdateListCommands();
  return TopicWindowFrame::event(event);
}

// Replaces all rows and takes the count from the list itself. The commands are not touched, so
// callers follow up with UpdateListCommands.
void TForm14::ShowLines(const QStringList& lines) {
  Lb_Formeln->clear();
  Lb_Formeln->addItems(lines);
  Lbl_Anzahl->setText(IntegerText(Lb_Formeln->count()));
}

void TForm14::UpdateListCommands() {
  const bool entries = Lb_Formeln->count() > 0;
  if (entries && Lb_Formeln->isVisible()) Lb_Formeln->setFocus();
  // The names must match those given to AddItem in BuildControls and BuildMenus. The Delete menu
  // is switched as a whole together with its items, and the popup item separately since it belongs
  // to another menu.
  QList<QAction*> items = {M_Loeschen->menuAction(), Item(QStringLiteral("M_Bereich")), Item(QStringLiteral("M_Alle")),
                           Item(QStringLiteral("M_Normal2"))};
  if (Drucken12) items << Drucken12->menuAction();
  SetControlsEnabled({Btn_Bereich, Btn_Form_Loeschen}, items, entries);
}

void TForm14::Btn_Form_LoeschenClick() {
  if (AskCatalogMessage(71, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  const QString file = SavedFormulaFile();
  if (QFileInfo::exists(file)) {
    // One whole write: the old lines stay when it fails.
    if (!EmptyFormulaFile(file)) {
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      UpdateListCommands();
      return;
    }
    ShowLines({});
    EmptyFormulaLists();
  }
  UpdateListCommands();
}

void TForm14::Btn_BereichClick() {
  // The marked rows are collected as texts before the question, since their number selects it: one
  // row asks message 73, three rows ask message 72 with "3" filled in.
  QStringList marked;
  for (int row = 0; row < Lb_Formeln->count(); ++row)
    if (Lb_Formeln->item(row)->isSelected()) marked << Lb_Formeln->item(row)->text();
  if (marked.isEmpty()) return;
  const int answer = marked.size() == 1
                         ? AskCatalogMessage(73, {}, MsgConfirmation, MbYes | MbNo)
                         : AskCatalogMessage(72, {IntegerText(marked.size())}, MsgConfirmation, MbYes | MbNo);
  if (answer != MrYes) return;
  const QString file = SavedFormulaFile();
  // Rows are handed over by their text, not by their position. After a failure the list and its
  // marks stay, so the command can be repeated.
  if (!DeleteFormulaLines(file, marked)) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // Reads the file again instead of removing rows, so the list shows what is stored now. The
  // commands come last because the list may have become empty.
  ShowLines(LoadAllFormulas(file));
  RefillFormulaLists(file);
  UpdateListCommands();
}

void RegisterFormulaListingWindow() {
  RegisterPlottingWindow(kSavedFormulaeWindow.ClassName(), Form14);
  // Both functions run when the report asks for them, not at registration, so the window need not
  // exist yet; without it the list is null.
  RegisterSavedFormulaListMode(
      kFormulaListingPrintMode, []() -> const QListWidget* { return Form14 ? Form14->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae"); });
}

}  // namespace kv
