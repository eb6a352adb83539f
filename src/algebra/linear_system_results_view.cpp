// The dialog "Results linear set of equations".
#include "algebra/linear_system_results_view.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"

namespace kv {

QPointer<TForm16> Form16;

TForm16::TForm16(QWidget* parent)
    : AlgebraWindow(kLinearSystemResultsView.ObjectName(), QStringLiteral("Results linear set of equations"), parent) {
  // The help context is given as a function because the dialog serves different equation windows:
  // the number is looked up from the window open at the time of the call, and is 0 when there is
  // none.
  SetFormHelpContext(this, [] {
    const EquationGridWindow* opener = OpenEquationWindow();
    return opener ? opener->Settings().helpContext : 0;
  });
  auto* root = new QVBoxLayout(this);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* box = new QVBoxLayout(GroupBox1);
  Lb_Varwerte = new QListWidget(GroupBox1);
  Lb_Varwerte->setObjectName(QStringLiteral("Lb_Varwerte"));
  Lb_Varwerte->setMinimumSize(420, 260);
  box->addWidget(Lb_Varwerte);
  top->addWidget(GroupBox1);
  root->addWidget(Pan_Oben, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Btn_Ok = AddRowButton(buttons, this, this, QStringLiteral("Btn_Ok"), QStringLiteral("&Ok"), [this] { close(); });
  root->addLayout(buttons);

  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, root);
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  Drucken2 = AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1, [this] { Drucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
  AdjustFormLayout(this, 0, 20, 3,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Lb_Varwerte"), QStringLiteral("Groupbox3"),
                    QStringLiteral("Groupbox4")});
}

// Adapts the dialog to the equation window that opened it. Printing is enabled only if that window
// says its system fits the page, on the menu, its menu bar entry and each item alike. Without an
// opener printing is off and the title from the constructor stays.
void TForm16::FormCreate() {
  const EquationGridWindow* opener = OpenEquationWindow();
  const bool fits = opener && opener->PrintFits();
  Drucken2->setEnabled(fits);
  Drucken2->menuAction()->setEnabled(fits);
  for (QAction* item : Drucken2->actions()) item->setEnabled(fits);
  if (opener) setWindowTitle(opener->ResultsCaption());
}

void TForm16::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetListBoxScrollWidth(true, {Lb_Varwerte});
}

void TForm16::Hilfe1Click() {
  if (const EquationGridWindow* opener = OpenEquationWindow())
    ShowAlgebraHelp(opener->Settings().helpContext, this);
}

void TForm16::Drucken1Click() {
  const EquationGridWindow* opener = OpenEquationWindow();
  // Tested again although FormCreate sets the menu state, since the opener is looked up anew and
  // is dereferenced below.
  if (!opener || !opener->PrintFits()) return;
  QStringList results;
  for (int i = 0; i < Lb_Varwerte->count(); ++i) results << Lb_Varwerte->item(i)->text();
  CreateFormOnceMode(Form7, kEquationPrintMode);
  // The shared columns must be filled before the preview starts. They combine the opener's input
  // with the result lines taken from the list, and are emptied again once PreviewReport returns.
  FillEquationPrintColumns(opener->PrintInput(results), EquationPrintColumns);
  if (Form7) PreviewReport(Form7, &Form7->Rep2);
  for (QStringList& column : EquationPrintColumns) column.clear();
}

// Entry point for showing results. The form can still exist from an earlier calculation, so its
// list is cleared first; otherwise the new lines would be appended to the old ones. The list is
// filled before the form is shown.
void ShowEquationResults(const QStringList& lines) {
  CreateFormOnce(Form16);
  if (!Form16) return;
  Form16->Lb_Varwerte->clear();
  Form16->Lb_Varwerte->addItems(lines);
  ShowForm(Form16, 1);
}

}  // namespace kv
