// The dialog "Formula library" and its print mode.
#include "plotting/formula_library_dialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/formula/formula_files.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/formula_list.h"
#include "frames/window_parts.h"
#include "platform/help_viewer.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/table_reports.h"

namespace kv {

// A QPointer turns null by itself when the dialog is destroyed, which the print row's fill
// function relies on.
QPointer<TForm113> Form113;

// Only the controls are built here. The caller's mode, the remembered field texts and the list
// contents come from FormCreate, which has to run afterwards.
TForm113::TForm113(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormulaLibraryDialog.ObjectName());
  setWindowTitle(QStringLiteral("Formula library"));
  SetFormHelpContext(this, kFormulaLibraryHelp);
  BuildControls();
}

TForm113::~TForm113() = default;

QAction* TForm113::Item(const QString& name) const { return items_.Find(name); }

void TForm113::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  QMenuBar* menuBar = NewPlotMenuBar(this);
  const auto add = [this](QWidget* menu, const char* name, const char* caption, std::function<void()> run) {
    return items_.Add(menu, QString::fromLatin1(name), QString::fromLatin1(caption), std::move(run));
  };
  add(menuBar, "Beenden1", "&Close", [this] { close(); });
  QMenu* examples = menuBar->addMenu(QStringLiteral("&Examples"));
  add(examples, "BspBib_Laden", "Example - Load formula library", [this] { BspBib_LadenClick(); });
  add(examples, "BspBib_Speichern", "Example - Load and save formula library", [this] { BspBib_SpeichernClick(); });
  QMenu* print = menuBar->addMenu(QStringLiteral("&Print"));
  add(print, "Drucken1", "Print preview", [this] { Drucken1Click(); });
  add(print, "InZwischenablagekopieren1", "Copy to clipboard", [this] { InZwischenablagekopieren1Click(); });
  add(print, "Fensterausdrucken1", "Print window", [this] { Fensterausdrucken1Click(); });
  add(menuBar, "Hilfe1", "&Help", [this] { Hilfe1Click(); });

  auto* library = new QGroupBox(QStringLiteral("Formula library"), this);
  library->setObjectName(QStringLiteral("GroupBox1"));
  auto* libraryLayout = new QVBoxLayout(library);
  Lb_Formeln = new QListWidget(library);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setMinimumSize(360, 260);
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { Lb_FormelnDblClick(); });
  libraryLayout->addWidget(Lb_Formeln);
  auto* count = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("Count of saved formulae:"), library);
  Label1->setObjectName(QStringLiteral("Label1"));
  Lbl_Anz = new QLabel(library);
  Lbl_Anz->setObjectName(QStringLiteral("Lbl_Anz"));
  count->addWidget(Label1);
  count->addWidget(Lbl_Anz);
  count->addStretch(1);
  libraryLayout->addLayout(count);
  root->addWidget(library, 1);

  Gb_Auswahl1 = new QGroupBox(QStringLiteral("Function"), this);
  Gb_Auswahl1->setObjectName(QStringLiteral("Gb_Auswahl1"));
  Gb_Auswahl2 = new QGroupBox(QStringLiteral("Function"), this);
  Gb_Auswahl2->setObjectName(QStringLiteral("Gb_Auswahl2"));
  Rb_Links = new QRadioButton(QStringLiteral("Left"), Gb_Auswahl1);
  Rb_Links->setObjectName(QStringLiteral("Rb_Links"));
  Rb_Rechts = new QRadioButton(QStringLiteral("Right"), Gb_Auswahl1);
  Rb_Rechts->setObjectName(QStringLiteral("Rb_Rechts"));
  // Left is the default side, and Target reads only the state of the right button. Sharing one
  // parent makes the two radios exclude each other.
  Rb_Links->setChecked(true);
  auto* sides = new QVBoxLayout(Gb_Auswahl1);
  sides->addWidget(Rb_Links);
  sides->addWidget(Rb_Rechts);
  // This group starts empty, but it needs a layout now: FormCreate moves the side radios in
  // through Gb_Auswahl2->layout(), which would otherwise be null.
  new QVBoxLayout(Gb_Auswahl2);
  root->addWidget(Gb_Auswahl1);
  root->addWidget(Gb_Auswahl2);

  auto* buttons = new QHBoxLayout;
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image1"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  buttons->addWidget(help);
  buttons->addStretch(1);
  // The button pointer is taken by reference, so the call fills the member itself; the slots and
  // SetListButtons use those members later.
  const auto button = [this, buttons](QPushButton*& b, const char* name, const char* caption, std::function<void()> run) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
    buttons->addWidget(b);
  };
  button(Btn_Form_Loeschen, "Btn_Form_Loeschen", "&Delete", [this] { Btn_Form_LoeschenClick(); });
  button(Btn_Zurueck, "Btn_Zurueck", "&Back", [this] { Btn_ZurueckClick(); });
  button(Btn_Uebernehmen, "Btn_Uebernehmen", "&Use", [this] { Btn_UebernehmenClick(); });
  button(Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { close(); });
  // Back has nothing to undo until a formula has been taken over.
  Btn_Zurueck->setEnabled(false);
  root->addLayout(buttons);
}

// Ties the dialog to the window that opened it: fetches that window's mode, remembers its field
// texts, arranges the side radios and fills the list. The mode must be known before the list is
// read, because it decides which lines are shown.
void TForm113::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox1"});
  if (const std::optional<FormulaPickerCaller> caller = CurrentFormulaPickerCaller(); caller && caller->mode)
    mode_ = caller->mode();
  const bool two = mode_ && mode_->fields.size() >= 2;
  // These copies are what Back restores, so they are taken before Use can write to the fields.
  // They are trimmed, so Back returns the text without outer blanks. Each field entry is tested
  // for null first.
  if (mode_ && !mode_->fields.isEmpty() && mode_->fields[0]) FirstFormula = mode_->fields[0]->text().trimmed();
  if (two && mode_->fields[1]) SecondFormula = mode_->fields[1]->text().trimmed();
  Gb_Auswahl1->setVisible(two);
  Gb_Auswahl2->setVisible(false);
  if (two) {
    Rb_Links->setText(mode_->leftCaption);
    Rb_Rechts->setText(mode_->rightCaption);
    if (mode_->layout == FormulaPickerLayout::Equation) {
      // The equation variant shows the side radios in the second group.
      Gb_Auswahl1->setVisible(false);
      Gb_Auswahl2->setVisible(true);
      // Adding the radios to this layout also makes Gb_Auswahl2 their parent. Both have to move,
      // or they would no longer exclude each other.
      Gb_Auswahl2->layout()->addWidget(Rb_Links);
      Gb_Auswahl2->layout()->addWidget(Rb_Rechts);
    }
    // A mode without a focusedSide function, or one that reports no side, selects Left.
    const std::optional<FormulaPickerSide> side = mode_->focusedSide ? mode_->focusedSide() : std::nullopt;
    (side == FormulaPickerSide::Right ? Rb_Rechts : Rb_Links)->setChecked(true);
  }

  Lb_Formeln->clear();
  const QString file = SavedFormulaFile();
  QStringList lines;
  // The empty file is created only when none exists. A file that is there but could not be read is
  // left alone, so its formulas are not overwritten.
  if (!LoadFormulaTextLines(file, lines) && !QFileInfo::exists(file)) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    SaveTextLines(file, {});
  }
  // Without a mode the list stays empty. Otherwise only lines passing the caller's letter test
  // appear, so the list and its count can be smaller than the saved file.
  if (mode_)
    for (const QString& line : std::as_const(lines))
      if (PassesLetterTest(mode_->listTest, line)) Lb_Formeln->addItem(line);
  ShowCount();
  FormActivate();
}

bool TForm113::event(QEvent* event) {
  // Runs at every activation, so returning from another window selects the first row again. Code
  // that opens a message box therefore cannot count on the current row staying the same.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TForm113::SetListButtons(bool enabled) {
  Btn_Form_Loeschen->setEnabled(enabled);
  Btn_Uebernehmen->setEnabled(enabled);
}

void TForm113::ShowCount() { Lbl_Anz->setText(IntegerText(Lb_Formeln->count())); }

void TForm113::FormActivate() {
  if (Lb_Formeln->count() == 0) {
    SetListButtons(false);
  } else {
    Lb_Formeln->setFocus();
    Lb_Formeln->setCurrentRow(0);
    SetListButtons(true);
  }
  // Visibility of the radios follows the mode's own sideRadios setting, separately from the group
  // boxes that FormCreate shows or hides.
  const bool radios = mode_ && mode_->sideRadios;
  Rb_Links->setVisible(radios);
  Rb_Rechts->setVisible(radios);
}

// Gives the field that Use writes to: the second one when there are two and Right is checked, else
// the first. The result is null without a mode or fields, and an entry may itself hold null, so
// the caller tests it.
QLineEdit* TForm113::Target() const {
  if (!mode_ || mode_->fields.isEmpty()) return nullptr;
  if (mode_->fields.size() >= 2 && Rb_Rechts->isChecked()) return mode_->fields[1].data();
  return mode_->fields[0].data();
}

void TForm113::Btn_UebernehmenClick() {
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  if (!item) return;
  // The formula replaces the whole field text. FirstFormula and SecondFormula are not updated, so
  // after several uses Back still returns to the texts found when the dialog was set up.
  if (QLineEdit* field = Target()) field->setText(item->text());
  Btn_Zurueck->setEnabled(true);
}

void TForm113::Lb_FormelnDblClick() {
  if (!Lb_Formeln->currentItem()) return;
  Btn_UebernehmenClick();
  close();
}

void TForm113::Btn_ZurueckClick() {
  // Both fields are restored whichever side is checked now, because Use may have written to either
  // of them in turn.
  if (mode_ && !mode_->fields.isEmpty()) {
    if (mode_->fields[0]) mode_->fields[0]->setText(FirstFormula);
    if (mode_->fields.size() >= 2 && mode_->fields[1]) mode_->fields[1]->setText(SecondFormula);
  }
  Btn_Zurueck->setEnabled(false);
}

void TForm113::Btn_Form_LoeschenClick() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  if (!item) return;
  // Item and text are fetched before the question is asked, since the current row may change while
  // the message is open. The row is looked up from the item again at the end.
  const QString formula = item->text();
  if (AskCatalogMessage(10, {QStringLiteral("[ ") + formula + QStringLiteral(" ]")}, MsgConfirmation, MbYes | MbNo) !=
      MrYes)
    return;
  const QString file = SavedFormulaFile();
  // The line as the list read it: a comma locale's line is found by the points it is shown with.
  if (!DeleteFormulaLines(file, {formula})) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // takeItem only detaches the item and hands over ownership, so it has to be deleted here.
  delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
  const bool entries = Lb_Formeln->count() > 0;
  if (entries) {
    Lb_Formeln->setFocus();
    Lb_Formeln->setCurrentRow(0);
  }
  SetListButtons(entries);
  Btn_Zurueck->setEnabled(entries);
  ShowCount();
}

// Replaces the visible rows with the example formulas that suit the caller's mode. The saved file
// is not touched; BspBib_SpeichernClick does that separately.
void TForm113::FillFromExamples() {
  Lb_Formeln->clear();
  QStringList lines;
  LoadFormulaTextLines(ExampleFormulaFile(), lines);  // a missing library shows the reader's message, nothing else
  if (mode_)
    for (const QString& line : std::as_const(lines))
      if (PassesExampleTest(*mode_, line)) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void TForm113::BspBib_LadenClick() {
  // The question is asked only when there are rows to replace.
  if (Lb_Formeln->count() > 0 && AskCatalogMessage(160, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  Item(QStringLiteral("BspBib_Laden"))->setEnabled(false);
  // Delete works on the saved file, while the rows are now examples, so it is switched off; Use
  // stays available.
  Btn_Form_Loeschen->setEnabled(false);
  Btn_Uebernehmen->setEnabled(true);
  // The label speaks of saved formulae, which does not fit a list of examples, so the count is
  // hidden along with it.
  Lbl_Anz->hide();
  Label1->hide();
  FillFromExamples();
}

void TForm113::BspBib_SpeichernClick() {
  // The file is checked besides the list, because the letter test can leave the list empty
  // although the file holds formulas that would be replaced.
  const bool ask = Lb_Formeln->count() > 0 || FormulaFileHasLines(SavedFormulaFile());
  if (ask && AskCatalogMessage(161, {}, MsgWarning, MbYes | MbNo) != MrYes) return;
  FillFromExamples();
  QStringList example;
  // FillFromExamples has already reported an unreadable example library, so this second read is
  // quiet and merely prevents the copy. The copy works from file to file, not from the filtered
  // rows in the list.
  if (LoadTextLinesQuiet(ExampleFormulaFile(), example) &&
      !CopyExampleFormulaList(ExampleFormulaFile(), SavedFormulaFile()))
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFormulaFile()), MsgError);
  SetListButtons(true);
  ShowCount();
}

void TForm113::Drucken1Click() { PreviewPrintMode(kFormulaLibraryPrintMode); }
void TForm113::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }
void TForm113::Fensterausdrucken1Click() { PrintWindowCommand(this); }
void TForm113::Hilfe1Click() { OpenHelpContext(kFormulaLibraryHelp, this); }

void TForm113::keyPressEvent(QKeyEvent* event) {
  // Keys that CloseOnEscape does not take go on to the base class, so normal key handling
  // continues.
  if (!CloseOnEscape(this, event)) QWidget::keyPressEvent(event);
}

void RegisterFormulaPicker() {
  RegisterPlottingWindow(kFormulaLibraryDialog.ClassName(), Form113);
  PrintModeRow print;
  print.mode = kFormulaLibraryPrintMode;
  print.report = ReportKind::Rep_1;
  // Runs when a print is prepared, not at registration, so the dialog may be gone by then; in that
  // case no rows are added. It takes the rows as shown, including loaded examples.
  print.fill = [](TForm21&) {
    if (!Form113) return;
    for (int i = 0; i < Form113->Lb_Formeln->count(); ++i) ReportList1 << Form113->Lb_Formeln->item(i)->text();
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    // The label is looked up by name and may be absent from the form, hence the test before it is
    // changed.
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = QStringLiteral("Formula library");
    }
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                           "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2"}, true);
  };
  print.c1 = ListCell(ReportList1);
  // The row is moved into the registry, so all its members must be set before this call.
  RegisterPrintMode(std::move(print));
}

}  // namespace kv
