// The dialog "Formula designation".
#include "tools/calculators/formula_designation_dialog.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/help_viewer.h"
#include "tools/calculators/formula_library_window.h"

namespace kv {

QPointer<TForm127> Form127;

TForm127::TForm127(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormulaDesignationDialog.ObjectName());
  setWindowTitle(QStringLiteral("Formula designation"));
  SetFormHelpContext(this, 2830);
  auto* root = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  QAction* cancel = menu->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("Beenden1"));
  connect(cancel, &QAction::triggered, this, [this] { close(); });
  QAction* help = menu->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  connect(help, &QAction::triggered, this, [this] { OpenHelpContext(2830, this); });
  root->setMenuBar(menu);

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

  auto* buttons = new QHBoxLayout;
  Btn_Uebernehmen = new QPushButton(QStringLiteral("&OK"), this);
  Btn_Uebernehmen->setObjectName(QStringLiteral("Btn_Uebernehmen"));
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] {
    Btn_OkClick();
    close();
  });
  Btn_Fertig = new QPushButton(QStringLiteral("&Cancel"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  buttons->addStretch(1);
  buttons->addWidget(Btn_Uebernehmen);
  buttons->addWidget(Btn_Fertig);
  root->addLayout(buttons);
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

void TForm127::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
