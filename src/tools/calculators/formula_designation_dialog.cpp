// The dialog "Formula designation".
#include "tools/calculators/formula_designation_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "tools/calculators/formula_library_window.h"

namespace kv {

QPointer<TForm127> Form127;

TForm127::TForm127(QWidget* parent)
    : LibraryDialogFrame(kFormulaDesignationDialog, QStringLiteral("Formula designation"), parent) {
  QVBoxLayout* root = Root();

  auto* group = new QGroupBox(QStringLiteral("Formula designation"), this);
  group->setObjectName(QStringLiteral("Groupbox1"));
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel(QStringLiteral("Designation:"), group));
  // Designations carry blanks, brackets and units ("Torque [Nm]"), so the field takes any character.
  Ed_Text = new QLineEdit(group);
  Ed_Text->setObjectName(QStringLiteral("Ed_Text"));
  Ed_Text->setMaxLength(36);
  row->addWidget(Ed_Text, 1);
  root->addWidget(group);

  AddButtonRow(Btn_Uebernehmen, "Btn_Uebernehmen", QStringLiteral("&OK"), Btn_Fertig, [this] {
    Btn_OkClick();
    close();
  });
  resize(360, 140);
}

void TForm127::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1"});
  if (!Form125) return;
  const int i = Form125->SelectedFormula();
  if (i >= 0) Ed_Text->setText(Form125->Library().designations[i]);
}

void TForm127::Btn_OkClick() {
  if (Form125) Form125->SetSelectedDesignation(Ed_Text->text());
}

}  // namespace kv
