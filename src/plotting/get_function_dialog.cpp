// The dialog "Functions" of the graph window's "Get function".
#include "plotting/get_function_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/types.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/topic_window_frame.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "plotting/tangent_normal_window.h"

namespace kv {

// A QPointer, so it turns null by itself once the dialog is destroyed; code that keeps a copy of
// the plain pointer loses that protection.
QPointer<TForm328> Form328;

namespace {

// The width is the same for all callers; only the height changes, depending on how many rows of
// slot buttons the caller needs.
constexpr int kDialogWidth = 302;
constexpr int kFullHeight = 412;      // with both rows of slot buttons
constexpr int kOneRowHeight = 393;    // "Integrals" with two functions: f1 and f2
constexpr int kNoButtonsHeight = 362;

// Looks up a line edit in another topic window by class name and object name. The result is
// treated as possibly null, which is why Trimmed, HoldsText and SetText all accept a null pointer.
QLineEdit* Field(const char* windowClass, const QString& name) {
  return TopicControl<QLineEdit>(QString::fromLatin1(windowClass), name);
}
// Slots count from 0 and the object names from 1: slot 0 is "Ed_1", slot 7 is "Ed_8".
QLineEdit* FunctionsIField(int slot) { return Field(kFunctionsWindow.windowClass, QStringLiteral("Ed_%1").arg(slot + 1)); }

QString Trimmed(const QLineEdit* edit) { return edit ? edit->text().trimmed() : QString(); }
bool HoldsText(const QLineEdit* edit) { return !Trimmed(edit).isEmpty(); }
void SetText(QLineEdit* edit, const QString& text) {
  if (edit) edit->setText(text);
}
// An index outside FunctionTerms is ignored, so callers may name a fixed entry without first
// checking how many terms were handed over. The list is never extended here.
void SetTerm(int index, const QString& text) {
  if (index >= 0 && index < FunctionTerms.size()) FunctionTerms[index] = text;
}
// An index past the end gives an empty string, so restoring from a short backup clears the target
// instead of failing. The index must not be negative.
QString Saved(const QStringList& saved, int index) { return index < saved.size() ? saved[index] : QString(); }

// The slot a hand-over entry carries ("0" to "23"), -1 when it is not a number.
int SlotOfEntry(int entry) {
  // Guards the list access: an entry without a counterpart in SlotNumbers counts as "no slot".
  if (entry < 0 || entry >= SlotNumbers.size()) return -1;
  bool ok = false;
  const int slot = SlotNumbers[entry].trimmed().toInt(&ok);
  // Blanks around the number are tolerated, so " 3 " gives 3 and "f3" gives -1. The range is not
  // limited here; a caller that indexes eight slots has to test for 0 to 7 itself.
  return ok ? slot : -1;
}

// Both steps are optional: the caption step runs only if it has been registered, and the repaint
// only while the graph window exists.
void RedrawGraph() {
  if (GraphSteps().UpdateGraphCaption) GraphSteps().UpdateGraphCaption();
  if (Form2) Form2->RepaintGraph();
}

}  // namespace

// The order of the tests is the precedence: if several of these windows exist at once, the first
// match decides which fields and terms the dialog works on. The integrals window is split further
// by FunctionTermsHandedOver, since two handed-over terms need slot buttons and a single one does
// not.
FunctionsCaller CurrentFunctionsCaller() {
  if (TopicFormExists(kFunctionsWindow.ClassName())) return FunctionsCaller::FunctionsI;
  if (TopicFormExists(kTwoFunctionsWindow.ClassName())) return FunctionsCaller::FunctionsII;
  if (TopicFormExists(kUpperLowerSumsWindow.ClassName())) return FunctionsCaller::Sums;
  if (TopicFormExists(kTangentNormalWindow.ClassName())) return FunctionsCaller::Tangent;
  if (TopicFormExists(kIntegralsWindow.ClassName()))
    return FunctionTermsHandedOver ? FunctionsCaller::IntegralsTwo : FunctionsCaller::IntegralsOne;
  return FunctionsCaller::None;
}

// Builds only what is the same for every caller. Everything that depends on the calling window
// waits for FormCreate.
TForm328::TForm328(QWidget* parent) : QWidget(parent) {
  setObjectName(kGetFunctionDialog.ObjectName());
  setWindowTitle(QStringLiteral("Functions"));
  // CustomizeWindowHint with nothing but the title hint leaves the title bar without a close
  // button, so the user leaves through Ok, Cancel or Escape.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  BuildControls();
  // The graph window's help page for the topic it shows.
  SetFormHelpContext(this, [] { return GraphHelpContext(); });
}

void TForm328::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 8, 8, 8);
  root->setSpacing(6);
  const auto frame = [this](const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
  };

  Bevel1 = frame("Bevel1");
  auto* listLayout = new QVBoxLayout(Bevel1);
  listLayout->setContentsMargins(6, 6, 6, 6);
  Lb_Formeln = new QListWidget(Bevel1);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Double-click to take a formula"));
  Lb_Formeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  listLayout->addWidget(Lb_Formeln);
  root->addWidget(Bevel1, 1);

  Bevel2 = frame("Bevel2");
  auto* grid = new QGridLayout(Bevel2);
  grid->setContentsMargins(6, 4, 6, 4);
  // All eight buttons start explicitly hidden; otherwise showing the dialog would reveal them too.
  // From here on "not hidden" means "this slot is in use", and CheckedSlot and Apply rely on that.
  // Four go in a row: k = 5, the button f6(x), lands in row 1, column 1.
  for (int k = 0; k < 8; ++k) {
    auto* button = new QRadioButton(QStringLiteral("f%1(x)").arg(k + 1), Bevel2);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(k + 1));
    button->hide();
    radioButtons_[std::size_t(k)] = button;
    grid->addWidget(button, k / 4, k % 4);
  }
  root->addWidget(Bevel2);

  Bevel3 = frame("Bevel3");
  auto* editRow = new QHBoxLayout(Bevel3);
  editRow->setContentsMargins(6, 6, 6, 6);
  Label1 = new QLabel(QStringLiteral("f(x) ="), Bevel3);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit1 = NewUpperCaseEdit(Bevel3, QStringLiteral("Edit1"));
  // A default that remains only if SetStartText finds no term to put in its place.
  Edit1->setText(QStringLiteral("SIN(X)"));
  editRow->addWidget(Label1);
  editRow->addWidget(Edit1, 1);
  root->addWidget(Bevel3);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Panel1"));
  auto* buttons = new QHBoxLayout(bottom);
  buttons->setContentsMargins(0, 4, 0, 0);
  BtnOK = new QPushButton(QStringLiteral("&Ok"), bottom);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  Btn_Abbruch = new QPushButton(QStringLiteral("&Cancel"), bottom);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  for (QPushButton* b : {BtnOK, Btn_Abbruch}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  root->addWidget(bottom);

  connect(Lb_Formeln, &QListWidget::itemClicked, this, [this] { Lb_FormelnClick(); });
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { Lb_FormelnDblClick(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  // Escape closes the dialog from any of its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  setFixedSize(kDialogWidth, kFullHeight);
}

// The order matters. caller_ steers every later step, and TakeBackup sets tangentBackup_, which
// SetStartText reads. It is meant to run once per dialog, because FillFormulaList appends to the
// list without emptying it.
void TForm328::FormCreate() {
  caller_ = CurrentFunctionsCaller();
  originalTerms_.clear();
  switch (caller_) {
    case FunctionsCaller::FunctionsII:
    case FunctionsCaller::Sums:
    case FunctionsCaller::Tangent:
    case FunctionsCaller::IntegralsOne:
    case FunctionsCaller::None:
      Bevel2->hide();
      setFixedSize(kDialogWidth, kNoButtonsHeight);
      break;
    case FunctionsCaller::IntegralsTwo:
      setFixedSize(kDialogWidth, kOneRowHeight);
      break;
    case FunctionsCaller::FunctionsI:
      break;
  }
  TakeBackup();
  if (caller_ == FunctionsCaller::FunctionsI) ShowSlotButtons();
  FillFormulaList();
  SetStartText();
}

// Saves the texts of the calling window's fields, not the handed-over terms, for Btn_AbbruchClick
// to write back. What an index in originalTerms_ means depends on caller_, so a change to one
// branch here needs the matching change there.
void TForm328::TakeBackup() {
  switch (caller_) {
    case FunctionsCaller::FunctionsI:
      // All eight fields are saved, empty ones too, so that the index in the backup equals the
      // slot number.
      for (int slot = 0; slot < 8; ++slot) originalTerms_ << Trimmed(FunctionsIField(slot));
      break;
    case FunctionsCaller::FunctionsII:
      // One field feeds every term, so its text is saved once per term: with three terms there are
      // three equal entries, and Cancel can copy entry by entry.
      for (qsizetype i = 0; i < FunctionTerms.size(); ++i) originalTerms_ << Trimmed(Field(kTwoFunctionsWindow.windowClass, "Ed_1"));
      break;
    case FunctionsCaller::Sums:
      originalTerms_ << Trimmed(Field(kUpperLowerSumsWindow.windowClass, "Ed_Oben"));
      break;
    case FunctionsCaller::Tangent:
      // During a simulation nothing is saved, and the flag then also keeps the start text, Apply
      // and Cancel away from the tangent window. Otherwise four copies are stored, because Cancel
      // reads entry 0 and entry 3.
      tangentBackup_ = !SimulationActive;
      if (tangentBackup_)
        for (int i = 0; i < 4; ++i) originalTerms_ << Trimmed(Field(kTangentNormalWindow.windowClass, "Ed_Formel"));
      break;
    case FunctionsCaller::IntegralsOne:
      // Only filled fields are saved. If "Ed_Oben" is empty, entry 0 holds the text of "Ed_Unten".
      for (const char* name : {"Ed_Oben", "Ed_Unten"})
        if (QLineEdit* edit = Field(kIntegralsWindow.windowClass, name); HoldsText(edit)) originalTerms_ << Trimmed(edit);
      break;
    case FunctionsCaller::IntegralsTwo:
      // This caller always has exactly two functions, so its buttons are shown here and
      // ShowSlotButtons is not used.
      radioButtons_[0]->show();
      radioButtons_[1]->show();
      radioButtons_[0]->setChecked(true);
      originalTerms_ << Trimmed(Field(kIntegralsWindow.windowClass, "Ed_Oben")) << Trimmed(Field(kIntegralsWindow.windowClass, "Ed_Unten"));
      break;
    case FunctionsCaller::None:
      break;
  }
}

// Reveals one button per handed-over slot. With the entries "2" and "5", f3(x) and f6(x) appear
// and f3(x) is checked.
void TForm328::ShowSlotButtons() {
  for (const QString& entry : SlotNumbers) {
    bool ok = false;
    const int slot = entry.trimmed().toInt(&ok);
    // Slot numbers can run past 7, but only the first eight have a button and a formula field.
    if (!ok || slot < 0 || slot > 7) continue;
    QRadioButton* button = radioButtons_[std::size_t(slot)];
    QPalette palette = button->palette();
    // The label takes the colour stored for its function; the colour list is offset by one, so
    // slot 0 uses entry 1.
    palette.setColor(QPalette::WindowText, ToQColor(SectionStyles[0].Colours[std::size_t(slot + 1)]));
    button->setPalette(palette);
    button->show();
  }
  // Checks the lowest slot in use. The test is isHidden and not isVisible, because the dialog
  // itself is not on screen yet and isVisible would be false for every button.
  for (QRadioButton* button : radioButtons_)
    if (!button->isHidden()) {
      button->setChecked(true);
      break;
    }
}

void TForm328::FillFormulaList() {
  // Blank lines are dropped, but the others are listed untrimmed; the click handlers trim the text
  // before passing it on.
  for (const QString& line : LoadFormulaListFile(SavedFormulaFile()))
    if (!line.trimmed().isEmpty()) Lb_Formeln->addItem(line);
  // Selecting the first row from code does not emit itemClicked, so opening the dialog changes no
  // field.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
  SetListBoxScrollWidth(true, {Lb_Formeln});
}

// Callers with a term list start with its first entry, the single-function callers with
// CurrentFunctionTerm. With an empty list, or for a tangent window during a simulation, the edit
// keeps its default.
void TForm328::SetStartText() {
  switch (caller_) {
    case FunctionsCaller::FunctionsI:
    case FunctionsCaller::FunctionsII:
    case FunctionsCaller::IntegralsTwo:
      if (!FunctionTerms.isEmpty()) Edit1->setText(FunctionTerms[0]);
      break;
    case FunctionsCaller::Tangent:
      if (tangentBackup_ && !FunctionTerms.isEmpty()) Edit1->setText(FunctionTerms[0]);
      break;
    case FunctionsCaller::Sums:
    case FunctionsCaller::IntegralsOne:
      Edit1->setText(CurrentFunctionTerm);
      break;
    case FunctionsCaller::None:
      break;
  }
}

bool TForm328::SelectedFormula(QString& text) const {
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  // The current item can be unselected, so both are required. On false, text is left untouched.
  if (!item || !item->isSelected()) return false;
  text = item->text();
  return true;
}

// Hidden buttons do not count, so the result is a slot in use or -1, which callers must test
// before indexing.
int TForm328::CheckedSlot() const {
  for (int k = 0; k < 8; ++k)
    if (!radioButtons_[std::size_t(k)]->isHidden() && radioButtons_[std::size_t(k)]->isChecked()) return k;
  return -1;
}

// Needs a backup from opening time and no simulation running now, so a simulation started while
// the dialog is open also blocks the change.
bool TForm328::TangentServed() const { return tangentBackup_ && !SimulationActive; }

// Runs the tangent window's own Ok handler so that its results follow the new term; without that
// window nothing happens.
void TForm328::RecalculateTangent() {
  if (Form55) Form55->Btn_OkClick();
}

// A single click is the light form of taking a formula: it fills the edit and the calling window's
// field but, except for the tangent caller, leaves the handed-over terms alone until Ok or a
// double-click.
void TForm328::Lb_FormelnClick() {
  QString text;
  if (!SelectedFormula(text)) return;
  Edit1->setText(text);
  ApplyToFields(text.trimmed());
}

void TForm328::ApplyToFields(const QString& t) {
  switch (caller_) {
    case FunctionsCaller::FunctionsI:
      if (const int slot = CheckedSlot(); slot >= 0) SetText(FunctionsIField(slot), t);
      break;
    case FunctionsCaller::FunctionsII:
      SetText(Field(kTwoFunctionsWindow.windowClass, "Ed_1"), t);
      break;
    case FunctionsCaller::Sums:
      SetText(Field(kUpperLowerSumsWindow.windowClass, "Ed_Oben"), t);
      break;
    case FunctionsCaller::Tangent:
      // The picture is the window's own: the hand-over follows at once.
      Apply(t);
      break;
    case FunctionsCaller::IntegralsOne:
      // An empty field stays empty: which of the two is filled tells which one carries the single
      // function.
      for (const char* name : {"Ed_Oben", "Ed_Unten"})
        if (QLineEdit* edit = Field(kIntegralsWindow.windowClass, name); HoldsText(edit)) edit->setText(t);
      break;
    case FunctionsCaller::IntegralsTwo:
      if (radioButtons_[0]->isChecked()) SetText(Field(kIntegralsWindow.windowClass, "Ed_Oben"), t);
      if (radioButtons_[1]->isChecked()) SetText(Field(kIntegralsWindow.windowClass, "Ed_Unten"), t);
      break;
    case FunctionsCaller::None:
      break;
  }
}

// Writes the formula both to the handed-over terms that the graph uses and to the calling window's
// field, so that the two agree. It does not repaint the graph window; Lb_FormelnDblClick does that
// afterwards.
void TForm328::Apply(const QString& t) {
  switch (caller_) {
    case FunctionsCaller::FunctionsI: {
      const int slot = CheckedSlot();
      if (slot < 0) break;
      // FunctionTerms has no gaps for unused slots, so the index is the number of shown buttons
      // before the checked one. With f1, f3 and f6 shown and f6 checked, slots 0 and 2 are counted
      // and the index is 2. This requires the terms to be in ascending slot order.
      int index = 0;
      for (int k = 0; k < slot; ++k) index += !radioButtons_[std::size_t(k)]->isHidden();
      SetTerm(index, t);
      SetText(FunctionsIField(slot), t);
      break;
    }
    case FunctionsCaller::FunctionsII:
      // All terms of this window come from the same formula, so every entry is replaced.
      for (QString& term : FunctionTerms) term = t;
      SetText(Field(kTwoFunctionsWindow.windowClass, "Ed_1"), t);
      break;
    case FunctionsCaller::Sums:
      CurrentFunctionTerm = t;
      SetText(Field(kUpperLowerSumsWindow.windowClass, "Ed_Oben"), t);
      break;
    case FunctionsCaller::Tangent:
      if (!TangentServed()) break;
      // The tangent window's term is held in several places; all of them, and the field, must be
      // set before RecalculateTangent runs.
      TangentFunctionTerm = t;
      CurrentFunctionTerm = t;
      SetTerm(0, t);
      if (FunctionTerms.size() > 3) SetTerm(3, t);
      SetText(Field(kTangentNormalWindow.windowClass, "Ed_Formel"), t);
      RecalculateTangent();
      break;
    case FunctionsCaller::IntegralsOne:
      CurrentFunctionTerm = t;
      for (const char* name : {"Ed_Oben", "Ed_Unten"})
        if (QLineEdit* edit = Field(kIntegralsWindow.windowClass, name); HoldsText(edit)) edit->setText(t);
      break;
    case FunctionsCaller::IntegralsTwo:
      if (radioButtons_[0]->isChecked()) {
        SetTerm(0, t);
        SetText(Field(kIntegralsWindow.windowClass, "Ed_Oben"), t);
      } else if (radioButtons_[1]->isChecked()) {
        SetTerm(1, t);
        SetText(Field(kIntegralsWindow.windowClass, "Ed_Unten"), t);
      }
      break;
    case FunctionsCaller::None:
      break;
  }
}

// The dialog stays open, so several formulas can be tried in the graph one after another. The
// backup is not touched, and Cancel still returns to the texts from opening time.
void TForm328::Lb_FormelnDblClick() {
  QString text;
  if (!SelectedFormula(text)) return;
  Apply(text.trimmed());
  RedrawGraph();
}

void TForm328::BtnOKClick() {
  const QString t = Edit1->text().trimmed();
  // The empty text is caught first so that it gets its own message. After either message the
  // dialog stays open and Apply has not run.
  if (t.isEmpty()) {
    ShowCatalogMessage(133, {}, MsgError);
    return;
  }
  // X is the only variable name passed to the check.
  if (!FormulaSyntaxOk({QStringLiteral("X")}, t)) {
    ShowCatalogMessage(74, {QStringLiteral("Function"), QString()}, MsgError);
    return;
  }
  Apply(t);
  close();
}

// Writes the backup to the same fields and terms that Apply changes, then closes. Saved supplies
// an empty text where the backup has no entry.
void TForm328::Btn_AbbruchClick() {
  const QStringList& saved = originalTerms_;
  switch (caller_) {
    case FunctionsCaller::FunctionsI:
      for (int slot = 0; slot < 8; ++slot) SetText(FunctionsIField(slot), Saved(saved, slot));
      // Terms are matched to the backup through their slot: if SlotNumbers holds "1" and "4",
      // FunctionTerms[1] gets saved entry 4. Entries without a slot from 0 to 7 keep their term.
      for (int e = 0; e < FunctionTerms.size(); ++e)
        if (const int slot = SlotOfEntry(e); slot >= 0 && slot < 8) FunctionTerms[e] = Saved(saved, slot);
      break;
    case FunctionsCaller::FunctionsII:
      if (!saved.isEmpty()) SetText(Field(kTwoFunctionsWindow.windowClass, "Ed_1"), saved[0]);
      for (int e = 0; e < FunctionTerms.size() && e < saved.size(); ++e) FunctionTerms[e] = saved[e];
      break;
    case FunctionsCaller::Sums:
      SetText(Field(kUpperLowerSumsWindow.windowClass, "Ed_Oben"), Saved(saved, 0));
      CurrentFunctionTerm = Saved(saved, 0);
      break;
    case FunctionsCaller::Tangent:
      // Without a backup there is nothing to restore, and writing would replace the terms with
      // empty texts.
      if (!tangentBackup_) break;
      TangentFunctionTerm = Saved(saved, 0);
      CurrentFunctionTerm = Saved(saved, 0);
      SetTerm(0, Saved(saved, 0));
      if (FunctionTerms.size() > 3) SetTerm(3, Saved(saved, 3));
      SetText(Field(kTangentNormalWindow.windowClass, "Ed_Formel"), Saved(saved, 0));
      RecalculateTangent();
      break;
    case FunctionsCaller::IntegralsOne:
      for (const char* name : {"Ed_Oben", "Ed_Unten"})
        if (QLineEdit* edit = Field(kIntegralsWindow.windowClass, name); HoldsText(edit)) edit->setText(Saved(saved, 0));
      CurrentFunctionTerm = Saved(saved, 0);
      break;
    case FunctionsCaller::IntegralsTwo:
      SetText(Field(kIntegralsWindow.windowClass, "Ed_Oben"), Saved(saved, 0));
      SetTerm(0, Saved(saved, 0));
      SetText(Field(kIntegralsWindow.windowClass, "Ed_Unten"), Saved(saved, 1));
      SetTerm(1, Saved(saved, 1));
      break;
    case FunctionsCaller::None:
      break;
  }
  close();
}

// Sees the events of the controls that existed when BuildControls installed it; a control added
// later needs its own installEventFilter call. Returning true for Escape keeps the key from
// reaching the control.
bool TForm328::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // Choosing a formula with the keys counts as a click on it, once the list has moved its selection.
  if (event->type() == QEvent::KeyRelease && watched == Lb_Formeln) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        Lb_FormelnClick();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Covers Escape when the dialog itself has the focus, since the event filter is installed only on
// its child controls.
void TForm328::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm328::showEvent(QShowEvent* event) {
  // Centres on the first show only, so a dialog the user has moved keeps its place when shown
  // again. The frame is used so that the title bar counts, and the available area leaves out the
  // taskbar.
  if (!centred_) {
    centred_ = true;
    if (const QScreen* s = screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(s->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QWidget::showEvent(event);
}

// Passes the graph window as parent if there is one. The result is read back from Form328, so
// callers get the same object that the global pointer tracks.
QWidget* CreateFunctionsWindow() {
  if (Form2)
    CreateFormOnce(Form328, Form2.data());
  else
    CreateFormOnce(Form328);
  return Form328.data();
}

}  // namespace kv
