// The dialog "Options formula library".
#include "tools/calculators/library_options_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ini_access.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_settings.h"
#include "tools/calculators/formula_library_window.h"

namespace kv {

// Becomes null by itself when the dialog is destroyed.
QPointer<TForm128> Form128;

TForm128::TForm128(QWidget* parent)
    : LibraryDialogFrame(kLibraryOptionsDialog, QStringLiteral("Options formula library"), parent) {
  QVBoxLayout* root = Root();

  auto* heading = new QLabel(QStringLiteral("Show"), this);
  heading->setObjectName(QStringLiteral("StaticText1"));
  root->addWidget(heading);
  Rg_Einstellung = new QGroupBox(this);
  Rg_Einstellung->setObjectName(QStringLiteral("Rg_Einstellung"));
  auto* column = new QVBoxLayout(Rg_Einstellung);
  options_ = new QButtonGroup(this);
  const char* const captions[] = {"Formulae",
                                  "Formulae - Formula texts",
                                  "Formulae - Variables",
                                  "Formulae - Formula texts - Variables",
                                  "Formulae - Formula texts - Variables - Variable values",
                                  "Formulae - Formula texts - Variables - Variable texts",
                                  "Formulae - Variables - Variable values"};
  // The button id is the layout number that is stored and handed to ApplyLayout, so the order of
  // the captions carries meaning: id 2 is "Formulae - Variables". Reordering them would change
  // what a stored number selects.
  for (int n = 0; n < 7; ++n) {
    auto* option = new QRadioButton(QString::fromLatin1(captions[n]), Rg_Einstellung);
    options_->addButton(option, n);
    column->addWidget(option);
  }
  root->addWidget(Rg_Einstellung);

  // The dialog closes even when no option was chosen or the setting could not be written.
  AddButtonRow(Btn_Ok, "Btn_Ok", QStringLiteral("&OK"), Btn_Fertig, [this] {
    Btn_OkClick();
    close();
  });
}

void TForm128::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Rg_Einstellung", "StaticText1"});
  QString text;
  IniReadStr(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), text);
  bool number = false;
  // toInt returns 0 for unreadable text too, so `number` tells a stored "0" from an empty or wrong
  // entry; the latter leaves the selection alone.
  const int n = text.trimmed().toInt(&number);
  if (number) SelectOption(n);
}

int TForm128::SelectedOption() const { return options_->checkedId(); }

// A number without a button, such as 7, finds a null pointer and the selection stays as it was.
void TForm128::SelectOption(int n) {
  if (QAbstractButton* option = options_->button(n)) option->setChecked(true);
}

void TForm128::Btn_OkClick() {
  const int n = SelectedOption();
  if (n < 0) return;
  // Applied before the write, so an open library window shows the new layout even when storing it
  // fails.
  if (Form125) Form125->ApplyLayout(n);
  // A null GlobalIni counts as a failed write; the message then names the default path, as there
  // is no object to ask for its file name.
  if (!GlobalIni || !GlobalIni->WriteString(QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), QString::number(n)))
    ShowSettingsNotSaved({GlobalIni ? GlobalIni->FileName() : DataPath(QStringLiteral("IniFiles/Global.ini"))});
}

}  // namespace kv
