// The dialog "Definition of variables".
#include "tools/calculators/variable_definition_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "tools/calculators/formula_library_window.h"

namespace kv {

// Collects the name, value and text of a constant and hands them to the library window Form125.
// DefineNewVariable picks the mode and must be set before FormCreate: with 1 a new constant is
// entered, with 0 the name is locked and the selected constant is changed. The first showing fills
// the fields through FormActivate. Btn_UebernehmenClick checks them, passes them on and closes; a
// refused entry leaves the dialog open.
QPointer<TForm126> Form126;

TForm126::TForm126(QWidget* parent)
    : LibraryDialogFrame(kVariableDefinitionDialog, QStringLiteral("Definition of variables"), parent) {
  QVBoxLayout* root = Root();

  auto* group = new QGroupBox(QStringLiteral("Variable"), this);
  group->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(group);
  Ed_Bez = new MaskEdit(group);
  Ed_Bez->setObjectName(QStringLiteral("Ed_Bez"));
  // Eight letter places; > turns the letters into capitals, which the exact comparison with E and
  // PI later counts on.
  Ed_Bez->SetEditMask(QStringLiteral(">llllllll;0; "));
  Ed_Wert = new MaskEdit(group);
  Ed_Wert->setObjectName(QStringLiteral("Ed_Wert"));
  Ed_Text = new QLineEdit(group);
  Ed_Text->setObjectName(QStringLiteral("Ed_Text"));
  grid->addWidget(new QLabel(QStringLiteral("Designation:"), group), 0, 0);
  grid->addWidget(Ed_Bez, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Value:"), group), 1, 0);
  grid->addWidget(Ed_Wert, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Text:"), group), 2, 0);
  grid->addWidget(Ed_Text, 2, 1);
  root->addWidget(group);
  for (QWidget* w : {static_cast<QWidget*>(Ed_Bez), static_cast<QWidget*>(Ed_Wert), static_cast<QWidget*>(Ed_Text)})
    w->installEventFilter(this);

  AddButtonRow(Btn_Uebernehmen, "Btn_Uebernehmen", QStringLiteral("&Use"), Btn_Fertig,
               [this] { Btn_UebernehmenClick(); });
  resize(330, 190);
}

void TForm126::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1"});
  if (DefineNewVariable == 0) {
    // The name of a constant being changed is shown, not edited.
    Ed_Bez->setFrame(false);
    Ed_Bez->setReadOnly(true);
    // Keeps Tab and the mouse from focusing the locked name; eventFilter leaves it out of the
    // Enter cycle as well.
    Ed_Bez->setFocusPolicy(Qt::NoFocus);
    QFont font = Ed_Bez->font();
    font.setBold(true);
    font.setPointSize(10);
    Ed_Bez->setFont(font);
    Ed_Bez->setStyleSheet(QStringLiteral("QLineEdit { color: maroon; background: #DEDFDE; }"));
  }
}

void TForm126::FormActivate() {
  SetDecimalEditMasks({Ed_Wert}, QStringLiteral("#9999999,999999;1; "));
  if (DefineNewVariable == 1) {
    AlignMaskEditTextsOrZero({Ed_Wert});
    Ed_Bez->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (Form125) {
    const int i = Form125->SelectedConstant();
    const FormulaLibraryData& library = Form125->Library();
    // A negative index means that nothing is selected, and the fields stay as they are. The three
    // lists run in parallel and share this index.
    if (i >= 0) {
      Ed_Bez->SetText(library.names[i].trimmed());
      Ed_Wert->SetText(library.values[i].trimmed());
      Ed_Text->setText(library.texts[i].trimmed());
    }
  }
  AlignMaskEditTextsOrZero({Ed_Wert});
  Ed_Wert->setFocus(Qt::OtherFocusReason);
}

void TForm126::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Show events also come when a minimised window is restored; filling the fields again would wipe
  // out what was typed.
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

void TForm126::Btn_UebernehmenClick() {
  const QString name = Ed_Bez->Text().trimmed();
  // Checked in both modes, so these two names can be neither defined nor changed here.
  if (name == QLatin1String("E") || name == QLatin1String("PI")) {
    ShowCatalogMessage(149, {QString()}, MsgError);
    return;
  }
  if (!Form125) return;
  AlignMaskEditTexts({Ed_Wert});
  if (DefineNewVariable == 1) {
    if (Form125->Library().names.contains(name)) {
      ShowCatalogMessage(152, {name}, MsgInformation);
      return;
    }
    if (name.isEmpty()) {
      Ed_Bez->setFocus(Qt::OtherFocusReason);
      return;
    }
    // The mask leaves a blank between letters ("MAX V"), which no library takes as a new name.
    if (!IsConstantName(name)) {
      ShowPlainMessage(ConstantNameRuleText(name), MsgError);
      FocusRefusedField(Ed_Bez);
      return;
    }
  }
  // A value that cannot be read stops here, before the library is touched.
  if (!ReadFieldExtended(Ed_Wert)) return;
  const QString value = StripBlanks(Ed_Wert->Text());
  if (DefineNewVariable == 1) {
    Form125->DefineConstant(name, value, Ed_Text->text());
  } else {
    // The name is not passed on: a change affects the value and text of the selected constant.
    Form125->ChangeSelectedConstant(value, Ed_Text->text().trimmed());
  }
  close();
}

// Enter walks from name to value to text and back to the first editable field. Returning true
// consumes the key, so the dialog does not act on Enter itself; the other cases go on to normal
// handling.
bool TForm126::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Ed_Bez)
        Ed_Wert->setFocus(Qt::TabFocusReason);
      else if (watched == Ed_Wert)
        Ed_Text->setFocus(Qt::TabFocusReason);
      else
        (DefineNewVariable == 1 ? Ed_Bez : Ed_Wert)->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut && watched == Ed_Wert) AlignMaskEditTexts({Ed_Wert});
  // Done on release, because the line edit places its cursor on the press, which would undo a
  // selection made then.
  if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv
