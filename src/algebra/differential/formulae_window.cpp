/*
 * Shows the formulas saved for differential equations or for nonlinear systems in a list, from
 * which one can be put back into an equation window or some can be deleted. One class serves both
 * kinds; the kind picks captions, print mode and menus. Nothing about the equation window is
 * stored: File and Target look at which window is open each time they are called, so list and
 * destination follow it. Reload fills the list from the file, and UpdateStates then adjusts
 * buttons and menus to whether it holds anything. ShowSavedEquationList opens a list only while a
 * matching equation window exists.
 */
#include "algebra/differential/formulae_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "algebra/differential/direction_field_window.h"
#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/saved_equations.h"
#include "algebra/differential/second_order_window.h"
#include "algebra/equations/nonlinear_formulae_window.h"
#include "algebra/equations/nonlinear_system_window.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "reports/formula_list_report.h"

namespace kv {

// The list for differential equations; its counterpart for nonlinear systems is Form236. Each kind
// has its own pointer, so the two lists can exist side by side.
QPointer<TForm23> Form23;

namespace {

bool Differential(SavedEquationKind kind) { return kind == SavedEquationKind::Differential; }

TopicWindowRow ListRow(SavedEquationKind kind) {
  TopicWindowRow row;
  const bool de = Differential(kind);
  row.windowClass = de ? kFormulaeWindow.ClassName() : kNonlinearFormulaeWindow.ClassName();
  row.objectName = de ? kFormulaeWindow.ObjectName() : kNonlinearFormulaeWindow.ObjectName();
  row.caption = de ? QStringLiteral("Formulae for differential equations")
                   : QStringLiteral("Formulae for non linear equation systems");
  row.statusMoments = 0;
  row.helpContext = kSavedEquationsHelp;
  // Must be the mode that RegisterSavedEquationLists registers for the same kind, since that
  // registration supplies the list widget and title to print.
  row.printMode = quint8(de ? kSavedDifferentialPrintMode : kSavedSystemPrintMode);
  row.closeCaption = QStringLiteral("&Close");
  row.layoutNames = de ? QStringList{QStringLiteral("Groupbox1"), QStringLiteral("Lb_Formeln"), QStringLiteral("Label3")}
                       : QStringList{QStringLiteral("Groupbox1"), QStringLiteral("Label3")};
  return row;
}

// The field of the three that its hidden radio button marks as entered last.
QLineEdit* Marked(const std::array<QLineEdit*, 3>& fields, const std::array<QRadioButton*, 3>& marks) {
  // The first checked button wins, and a missing button is skipped. With only the second one
  // checked, the second field is returned.
  for (std::size_t k = 0; k < 3; ++k)
    if (marks[k] && marks[k]->isChecked()) return fields[k];
  // With no button checked the first field is taken, so the caller still gets a destination.
  return fields[0];
}

}  // namespace

// Builds list, buttons, menus and pop-up for one kind. Button, menu, pop-up and double click all
// lead to the same handlers, so a change to using or deleting belongs in the handler alone.
SavedEquationListWindow::SavedEquationListWindow(SavedEquationKind kind, QWidget* parent)
    : TopicWindowFrame(ListRow(kind), parent), kind_(kind) {
  const bool de = Differential(kind);
  auto* box = new QGroupBox(de ? QStringLiteral("Formulas for differential equations")
                               : QStringLiteral("Formulas for non linear equation systems"),
                            this);
  box->setObjectName(QStringLiteral("Groupbox1"));
  auto* column = new QVBoxLayout(box);
  Lb_Formeln = new QListWidget(box);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  // Several rows can be marked for deletion; using a formula looks at the current row only.
  Lb_Formeln->setSelectionMode(QAbstractItemView::ExtendedSelection);
  column->addWidget(Lb_Formeln, 1);
  Label3 = new QLabel(de ? QStringLiteral("For deletion mark range with Ctrl key")
                         : QStringLiteral("For deletion mark with Ctrl key"),
                      box);
  Label3->setObjectName(QStringLiteral("Label3"));
  column->addWidget(Label3);
  Root()->addWidget(box, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Uebernehmen = NewButton(buttons, "Btn_Uebernehmen", "&Use");
  Btn_Form_Loeschen = NewButton(buttons, "Btn_Form_Loeschen", "&Delete");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });
  connect(Btn_Form_Loeschen, &QPushButton::clicked, this, [this] { Btn_Form_LoeschenClick(); });
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { Btn_UebernehmenClick(); });

  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Cancel"), [this] { Beenden1Click(); });
  // This menu and the print menu are kept in members because UpdateStates disables them while the
  // list is empty.
  formulae_ = AddMenu(QStringLiteral("Lschen1"), de ? QStringLiteral("&Formulae") : QStringLiteral("&Formula"));
  AddItem(formulae_, QStringLiteral("Formelbernehmen1"), QStringLiteral("Use formula"),
          [this] { Btn_UebernehmenClick(); });
  AddItem(formulae_, QStringLiteral("Formellschen1"), QStringLiteral("Delete formula"),
          [this] { Btn_Form_LoeschenClick(); });
  AddItem(formulae_, QStringLiteral("M_Alle"), de ? QStringLiteral("Delete all formulae") : QStringLiteral("Delete all formulas"),
          [this] { M_AlleClick(); });
  print_ = AddPrintMenu();
  AddHelpItem();

  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  QAction* use = popup->addAction(QStringLiteral("Use formula"), this, [this] { Btn_UebernehmenClick(); });
  QAction* remove = popup->addAction(QStringLiteral("Delete formula"), this, [this] { Btn_Form_LoeschenClick(); });
  // Removing the action and adding it again moves it to the end: nonlinear systems get "Delete
  // formula" above "Use formula", differential equations the reverse.
  if (!de) {
    popup->removeAction(use);
    popup->addAction(use);
  }
  (void)remove;
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup->popup(Lb_Formeln->mapToGlobal(at)); });
}

// Finds the file from the open equation window; the first match counts. Form116 and Form224 share
// fordgl.fdd, so a formula saved for one is offered to the other. With no matching window the
// result is empty rather than a bare folder path, and Reload then leaves the list empty.
QString SavedEquationListWindow::File() const {
  QString name;
  if (!Differential(kind_)) {
    if (Form233) name = QStringLiteral("forglsy.fgs");
  } else if (Form116 || Form224) {
    name = QStringLiteral("fordgl.fdd");
  } else if (Form132) {
    name = QStringLiteral("fordgl2.fdd");
  } else if (Form133) {
    name = QStringLiteral("fordgl3.fdd");
  }
  return name.isEmpty() ? QString() : ProgramDir + QStringLiteral("/Files/") + name;
}

// Tests the windows in the same order as File, so the chosen formula goes to a window whose file
// is listed. With Form116 and Form132 both open, fordgl.fdd is shown and Form116 receives the
// text. Windows with three formula fields get it in the field marked by their radio buttons.
QLineEdit* SavedEquationListWindow::Target() const {
  if (!Differential(kind_)) return Form233 ? Marked(Form233->Ed_Formel, Form233->Rb) : nullptr;
  if (Form116) return Form116->Ed_Formel;
  if (Form224) return Form224->Ed_Formel;
  if (Form132) return Form132->Ed_Formel1;
  if (Form133) return Marked(Form133->Ed_Formel, Form133->Rb);
  return nullptr;
}

void SavedEquationListWindow::StartState() { Reload(); }

void SavedEquationListWindow::Reload() {
  // Cleared before the file is known, so old rows vanish even when no equation window is open any
  // more.
  Lb_Formeln->clear();
  const QString file = File();
  if (!file.isEmpty()) Lb_Formeln->addItems(LoadSavedEquations(file));
  UpdateStates();
}

void SavedEquationListWindow::UpdateStates() {
  SetListBoxScrollWidth(false, {Lb_Formeln});
  const bool any = Lb_Formeln->count() > 0;
  SetControlsEnabled({Btn_Form_Loeschen, Btn_Uebernehmen}, {formulae_->menuAction(), print_->menuAction()}, any);
  // NoUpdate makes row 0 current without marking it. "Use" therefore works at once, while "Delete"
  // still finds nothing marked and removes nothing until the user selects a row.
  if (any && Lb_Formeln->currentRow() < 0) Lb_Formeln->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

bool SavedEquationListWindow::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  // Activation refreshes the buttons and menus but does not read the file again; that is left to
  // Reload.
  if (event->type() == QEvent::WindowActivate && Lb_Formeln) UpdateStates();
  return handled;
}

void SavedEquationListWindow::Btn_UebernehmenClick() {
  // Takes the current row, not the selection: with three rows marked, just the current one is
  // handed over.
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  if (Lb_Formeln->count() == 0 || !item) return;
  // The equation window may have been closed meanwhile; then no text is set, and the list closes
  // all the same.
  if (QLineEdit* target = Target()) target->setText(item->text());
  close();
}

void SavedEquationListWindow::Btn_Form_LoeschenClick() {
  QStringList marked;
  // The texts are collected before the question is asked, and they, not row numbers, are what is
  // passed on for removal from the file.
  for (int i = 0; i < Lb_Formeln->count(); ++i)
    if (Lb_Formeln->item(i)->isSelected()) marked << Lb_Formeln->item(i)->text();
  if (marked.isEmpty()) return;
  // One marked formula gets its own question; for more, the count is inserted, so three marked
  // rows ask with "3".
  const int answer = marked.size() == 1
                         ? AskCatalogMessage(73, {}, MsgConfirmation, MbYes | MbNo)
                         : AskCatalogMessage(72, {IntegerText(marked.size())}, MsgConfirmation, MbYes | MbNo);
  if (answer != MrYes) return;
  if (!RemoveSavedEquations(File(), marked)) ShowFileNotSavedMessage(File(), false);
  // Runs after a failed removal too, so the list shows what the file really holds.
  Reload();
}

// Ignores the selection and clears the whole file after one question; any answer but Yes leaves
// everything as it was.
void SavedEquationListWindow::M_AlleClick() {
  if (AskCatalogMessage(150, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  if (!ClearSavedEquations(File())) {
    ShowFileNotSavedMessage(File(), false);
    // When clearing failed, the list is read again instead of being emptied, so formulas still in
    // the file stay visible.
    Reload();
    return;
  }
  Lb_Formeln->clear();
  UpdateStates();
}

void ShowSavedEquationList(SavedEquationKind kind) {
  if (Differential(kind)) {
    // Without one of these windows there would be neither a file to list nor a field to fill, so
    // the list is not opened.
    if (!Form116 && !Form224 && !Form132 && !Form133) return;
    CreateFormOnce(Form23);
    ShowForm(Form23, 1);
  } else {
    if (!Form233) return;
    CreateFormOnce(Form236);
    ShowForm(Form236, 1);
  }
}

void RegisterSavedEquationLists() {
  // The list is looked up through the pointer at each call, not stored, because the window may be
  // closed or created anew after registration; a closed window yields null.
  RegisterSavedFormulaListMode(
      kSavedDifferentialPrintMode, []() -> const QListWidget* { return Form23 ? Form23->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved differential equations"); });
  RegisterSavedFormulaListMode(
      kSavedSystemPrintMode, []() -> const QListWidget* { return Form236 ? Form236->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae"); });
}

}  // namespace kv
