/*
 * Supplies the parts that windows for typing, listing and saving formulas are assembled from:
 * input fields and number groups, display presets, menus, and the list box with its saved file and
 * example library. A derived window builds its controls through the helpers, and the list is
 * filled from a file through the member's listed filter. Saving runs through AppendSavedFormula,
 * which writes the file first and then adds the stored line to the list. ExampleListShown tells
 * whether the list shows the example library instead of the saved file, and the popups for saving
 * and deleting depend on it. BuildFormulaList has to run before anything that fills, refreshes or
 * activates the list, because Lb_Formeln is used there without a null test.
 */
#include "frames/formula_window_frame.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/formula/formula_files.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// Copies what differs between windows out of the member and fixes the rest: status text at
// activation, report kind, close caption and layout shift are the same for each window built on
// this frame.
TopicWindowRow FrameRow(const FormulaWindowMember& m) {
  TopicWindowRow row;
  row.windowClass = m.windowClass;
  row.objectName = m.objectName;
  row.caption = m.caption;
  row.statusText = m.statusText;
  row.statusMoments = kStatusAtActivation;
  row.helpContext = m.helpContext;
  row.printMode = m.printMode;
  row.report = ReportKind::Rep_1;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.layoutShift = 20;
  row.layoutNames = m.layoutNames;
  return row;
}

// A snapshot of the texts in list order, so that the box can be cleared afterwards without losing
// them.
QStringList Items(const QListWidget* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->item(i)->text();
  return items;
}

int CountOf(const QString& line, QStringView what) { return int(line.count(what)); }

}  // namespace

// Fills only the names and texts. The files and the listed filter remain for the caller to set;
// with an empty filter the list box shows no line at all. The status text is the caption with a
// blank in front.
FormulaWindowMember NamedFormulaMember(const WindowKey& window, const QString& caption) {
  FormulaWindowMember m;
  m.windowClass = window.ClassName();
  m.objectName = window.ObjectName();
  m.caption = caption;
  m.statusText = QLatin1Char(' ') + caption;
  return m;
}

// Writes each new button through the pointer in its RadioItem, so the caller's variables are valid
// once this returns. The buttons are children of the box, which owns them.
QGroupBox* NewRadioColumn(QWidget* parent, const char* name, const QString& title, std::initializer_list<RadioItem> items) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* column = new QVBoxLayout(box);
  for (const RadioItem& item : items) {
    *item.button = new QRadioButton(QString::fromLatin1(item.caption), box);
    (*item.button)->setObjectName(QString::fromLatin1(item.name));
  }
  for (const RadioItem& item : items) column->addWidget(*item.button);
  return box;
}

// The leave hook realigns just the field it is called for, not the whole row.
NumberFieldRow AligningFieldRow(QList<MaskEdit*> fields, const QString& mask) {
  NumberFieldRow row;
  row.fields = std::move(fields);
  row.mask = mask;
  row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  return row;
}

// Decides whether a line belongs in a list of surface formulas. A P counts as free when the line
// holds more P than PI: "P*SIN(PI*X)" has two P and one PI, so its P is a parameter and the line
// is refused.
bool ListedAsSurfaceFormula(const QString& line) {
  const bool freeP = CountOf(line, u"P") != CountOf(line, u"PI");
  // This has to stand before the loop. The loop runs the same check with P and refuses on success,
  // so a line that passes with P but has no free P would be dropped there.
  if (FormulaSyntaxOk({QStringLiteral("P")}, line) && !freeP) return true;
  for (const char* letter : {"K", "W", "P"}) {
    const QString l = QString::fromLatin1(letter);
    if (FormulaSyntaxOk({l}, line)) return false;
  }
  // The P of PI is no parameter: "SIN(PI*X)*Y", which the surface windows save, is listed again.
  return !line.contains(u'K') && !line.contains(u'W') && !freeP;
}

// Listens to textEdited, which Qt emits for typing but not for setText. The setText below
// therefore does not call the handler again, and texts set by the program are not changed here.
void KeepCapitalLetters(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    QString upper = text.toUpper();
    if (!DecimalComma) upper.replace(u',', u'.');
    if (upper != text) {
      // setText moves the cursor to the end; without putting it back, typing in the middle of a
      // formula would jump to the end after each small letter.
      const int at = field->cursorPosition();
      field->setText(upper);
      field->setCursorPosition(at);
    }
  });
}

// Takes literals written with the decimal comma: "0,5" stays as it is when DecimalComma is set and
// becomes "0.5" otherwise.
QString ExampleNumberText(const char* text) {
  QString t = QString::fromLatin1(text);
  if (!DecimalComma) t.replace(u',', u'.');
  return t;
}

// Looks one character ahead: "2*PI" gives false because its P is followed by I, while "PI*P" gives
// true because the last P has nothing after it. The bound is tested before line[i + 1] is read.
bool HoldsParameterP(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == u'P' && (i + 1 >= line.size() || line[i + 1] != u'I')) return true;
  return false;
}

// Replaces the same P that HoldsParameterP finds, so "P*SIN(PI*P)" becomes "X*SIN(PI*X)". One
// letter replaces one letter, so the indices stay valid while the copy is changed.
QString ParameterPAsX(const QString& term) {
  QString copy = term;
  for (qsizetype i = 0; i < copy.size(); ++i)
    if (copy[i] == u'P' && (i + 1 >= copy.size() || copy[i + 1] != u'I')) copy[i] = u'X';
  return copy;
}

MaskEdit* NewInputNumberField(QWidget* parent, const char* name, int maxWidth) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaximumWidth(maxWidth);
  return field;
}

// Lays out label and field pairs. Each logical column takes two grid columns, so an entry with
// column 1 has its label in grid column 2 and its field in grid column 3.
QGroupBox* NewNumberGroup(QWidget* parent, const char* name, const QString& title, int fieldWidth,
                          std::initializer_list<NumberGroupRow> rows) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QGridLayout(group);
  // Creates all fields in list order before they are placed. Qt's default tab order follows the
  // order of creation, so the list order, not the grid position, sets the way through the fields.
  for (const NumberGroupRow& row : rows) *row.field = NewInputNumberField(group, row.name, fieldWidth);
  for (const NumberGroupRow& row : rows) {
    layout->addWidget(new QLabel(QString::fromLatin1(row.label), group), row.row, 2 * row.column);
    layout->addWidget(*row.field, row.row, 2 * row.column + 1);
  }
  return group;
}

// Only the layout number, the two frame fill colours and backgroundHigh1 vary between layouts; the
// other values set here are shared by all of them.
DisplayPreset DisplayLayoutPreset(quint8 layout, TColor fillHigh, TColor fillLow, TColor backgroundHigh) {
  const TColor white = 16777215;
  DisplayPreset p;
  p.presetLayout = layout;
  p.axisColour = white;
  p.backgroundHigh1 = backgroundHigh;
  p.backgroundHigh2 = 0;
  p.backgroundLow1 = 8388608;
  p.backgroundLow2 = 8388608;
  p.object1 = white;
  p.object2 = white;
  p.frameFillHigh = fillHigh;
  p.frameFillLow = fillLow;
  p.frameColour = 0;
  p.frameColour2 = 0;
  p.textColour = white;
  p.frameVisible = 1;
  p.showMainAxes = 0;
  p.showAxes = 0;
  p.frameMode = 3;
  return p;
}

// Sets no colours and no layout number, unlike DisplayLayoutPreset; those members keep what a new
// DisplayPreset holds.
DisplayPreset SimulationPreset() {
  DisplayPreset p;
  p.example3D = true;
  p.showValues = 0;
  p.presetGraphRequest = true;
  p.showMainAxes = 0;
  p.showAxes = 1;
  p.frameMode = 3;
  p.frameVisible = 1;
  p.simulationRequest = true;
  return p;
}

// One popup serves all the fields. The action for a chosen entry is connected here, so addItem
// only has to create the item and return it. The field list is captured by value and may be a
// temporary of the caller.
QMenu* BuildPiPopup(QWidget* window, const QList<MaskEdit*>& fields, const MenuItemMaker& addItem) {
  auto* popup = new QMenu(window);
  popup->setObjectName(QStringLiteral("PopupPi"));
  const char* const piCaptions[] = {"-2*Pi", "-Pi", "0", "Pi", "2*Pi"};
  for (int i = 0; i < 5; ++i) {
    QAction* item = addItem(popup, QStringLiteral("NPi%1").arg(i + 1), QString::fromLatin1(piCaptions[i]));
    QObject::connect(item, &QAction::triggered, window, [window, fields, item] {
      // The entry does not know which field was clicked; it goes by the window's focus widget, and
      // a choice made while none of the fields has the focus changes nothing.
      QWidget* focused = window->focusWidget();
      for (MaskEdit* field : fields)
        if (focused == field) SetPiMultipleValue(field, item);
    });
  }
  for (MaskEdit* edit : fields) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, window, [popup, edit](const QPoint& at) {
      // The focus has to move before the popup opens, because the chosen entry writes to the field
      // that holds it. Without this line a right click could change the field that was edited
      // before.
      edit->setFocus();
      popup->popup(edit->mapToGlobal(at));
    });
  }
  return popup;
}

// The base class is initialised before member_, so FrameRow still reads the complete member before
// it is moved from.
FormulaWindowFrame::FormulaWindowFrame(FormulaWindowMember member, QWidget* parent)
    : TopicWindowFrame(FrameRow(member), parent), member_(std::move(member)) {}

QString FormulaWindowFrame::SavedFile() const { return ProgramDir + u'/' + member_.savedFile; }
QString FormulaWindowFrame::ExampleFile() const { return ProgramDir + u'/' + member_.exampleFile; }

// Returns no value when the field gives no number, so the caller can stop. A zero is replaced by 2
// both in the field and in the result, so the window shows the range that is used; any other
// number, negative ones included, is returned unchanged.
std::optional<double> FormulaWindowFrame::CoordinateRangeOrTwo(MaskEdit* field, const QString& mask) {
  std::optional<double> range = ReadFieldNumber(field);
  if (!range) return std::nullopt;
  if (*range == 0) {
    // The mask is set first and the text after it, so that the 2 is entered under the mask just
    // given; the alignment then works on the final text.
    SetDecimalEditMasks({field}, mask);
    field->SetText(QStringLiteral("2"));
    AlignMaskEditTexts({field});
    range = 2;
  }
  return range;
}

// Overwrites all three entries with the trimmed texts even when it returns false. The check stops
// at the first empty term, so the message appears once however many are missing.
bool FormulaWindowFrame::ReadTerms(std::array<QString, 3>& terms) const {
  for (int i = 0; i < 3; ++i) terms[size_t(i)] = TermField(i)->text().trimmed();
  for (const QString& t : terms)
    if (t.isEmpty()) {
      ShowCatalogMessage(162, {}, MsgError);
      return false;
    }
  return true;
}

void FormulaWindowFrame::HandOverScene(double coordRange, qint32 scene) {
  HandOverDisplaySettings(member_.display, PresetLayout, ExampleScaleText);
  CoordRange = coordRange;
  SceneCode = scene;
}

// Replaces the line edit's own context menu with the window's save popup.
QLineEdit* FormulaWindowFrame::NewFormulaField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(300);
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  KeepCapitalLetters(field);
  connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
    field->setFocus(Qt::MouseFocusReason);
    // PopupMenu1 is looked up at the time of the click, so the popup may be built after the field.
    // While the example library is listed, no save popup opens.
    if (ExampleListShown == 0 && PopupMenu1) PopupMenu1->popup(field->mapToGlobal(at));
  });
  return field;
}

// Creates the list box and its popup but loads no lines. The popup's entries are adjusted each
// time it is about to show, since the list may have changed in between.
void FormulaWindowFrame::BuildFormulaList(QWidget* parent) {
  Gb_AlleFormeln = new QGroupBox(QStringLiteral("Available functions"), parent);
  Gb_AlleFormeln->setObjectName(QStringLiteral("Gb_AlleFormeln"));
  auto* layout = new QVBoxLayout(Gb_AlleFormeln);
  Lb_Formeln = new QListWidget(Gb_AlleFormeln);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Double-click to use formula"));
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  Lb_Formeln->setMinimumWidth(260);
  layout->addWidget(Lb_Formeln);
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [this] { UseFormula(); });
  Pop_Loeschen = new QMenu(this);
  Pop_Loeschen->setObjectName(QStringLiteral("Pop_Loeschen"));
  AddItem(Pop_Loeschen, QStringLiteral("Formelverwenden1"), QStringLiteral("Use formula"), [this] { UseFormula(); });
  Pop_Loeschen->addSeparator()->setObjectName(QStringLiteral("N_Pop1"));
  AddItem(Pop_Loeschen, QStringLiteral("Formellschen2"), QStringLiteral("Delete formula"), [this] { DeleteFormula(); });
  connect(Pop_Loeschen, &QMenu::aboutToShow, this, [this] { RefreshListPopup(); });
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop_Loeschen->popup(Lb_Formeln->viewport()->mapToGlobal(at)); });
}

void FormulaWindowFrame::AddExampleLibraryItems(QMenu* menu) {
  BspBib_Laden = AddItem(menu, QStringLiteral("BspBib_Laden"), QStringLiteral("Example - Load formula library"),
                         [this] { LoadExampleLibrary(false); });
  BspBib_Speichern = AddItem(menu, QStringLiteral("BspBib_Speichern"),
                             QStringLiteral("Example - Load and save formula library"), [this] { LoadExampleLibrary(true); });
}

// Refills the list from the saved file through the listed filter and selects the first line shown.
// The file may hold more lines than the list, because those of other windows are skipped.
void FormulaWindowFrame::LoadSavedFormulaList() {
  Lb_Formeln->clear();
  QStringList lines;
  // A saved file that exists but cannot be read stays as it is; only a missing one is created, empty.
  if (!LoadFormulaTextLines(SavedFile(), lines) && !QFileInfo::exists(SavedFile())) {
    // The folder may be missing as well as the file, so it is created before the empty file is
    // written into it.
    QDir().mkpath(QFileInfo(SavedFile()).absolutePath());
    SaveTextLines(SavedFile(), {});
  }
  for (const QString& line : std::as_const(lines))
    if (member_.listed && member_.listed(line)) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// The formula is trimmed before the checks, and valid is called without a test for an empty
// function, so callers must pass a real one. The name goes into the message when the formula is
// refused.
void FormulaWindowFrame::SaveFormula(const QString& formula, const std::function<bool(const QString&)>& valid,
                                     const QString& name) {
  const QString text = formula.trimmed();
  // A formula the window's own list would not show again is not saved into it either.
  if (text.isEmpty() || !valid(text) || (member_.listed && !member_.listed(text))) {
    ShowCatalogMessage(74, {name, QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  AppendSavedFormula(text);
}

// Connects saving with the guard for typed inputs: the guard is told whether the save really kept
// the formula. The flag is cleared before each attempt, so a success from an earlier save cannot
// count for one that was refused.
void FormulaWindowFrame::GuardTypedInputsSavedBy(std::function<void()> save) {
  GuardTypedInputs([this, save = std::move(save)] {
    formulaKept_ = false;
    save();
    return formulaKept_;
  });
}

// Passes neither a check nor a conversion, so callers must have validated and converted the
// formula already. The list gets the line as it was stored, which can differ from the typed text,
// for example in its separators.
void FormulaWindowFrame::AppendSavedFormula(const QString& formula,
                                            const std::function<bool(const QString&)>& listed) {
  QString line;
  const FormulaSaveResult result = AppendUniqueFormula(SavedFile(), formula, {}, {}, &line);
  if (result == FormulaSaveResult::WriteFailed) {
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    return;
  }
  // Set before the test for Saved because a duplicate counts as kept too: the file already holds
  // that line. It gets no second entry in the list.
  formulaKept_ = true;
  if (result != FormulaSaveResult::Saved) return;
  if (!listed || listed(line)) Lb_Formeln->addItem(line);
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(Lb_Formeln->count() - 1);
}

// Goes through the parametric form, where X becomes K, and then exchanges K for the wanted letter:
// "2*X+PI" with P turns into "2*K+PI" and then "2*P+PI". A K already in the term is exchanged as
// well.
void FormulaWindowFrame::SaveTermWithVariable(const QString& term, QChar variable) {
  QString text = FormulaInForm(term, FormulaForm::Parametric);
  if (variable != u'K') text.replace(u'K', variable);
  // The member's own filter is not used here; the new line is added to the list only when it holds
  // neither X nor W.
  AppendSavedFormula(text, [](const QString& line) { return !line.contains(u'X') && !line.contains(u'W'); });
}

// Builds three rows of radio button and formula field and records them in termItems_ and
// termFields_, on which ChosenTerm and TermField rely. The button ids are the row numbers 0 to 2.
// A title missing from items gives a button without text.
QGroupBox* FormulaWindowFrame::AddTermChoice(QWidget* top, QGridLayout* grid, const QString& title,
                                             const QStringList& items, const std::array<const char*, 3>& fields,
                                             QRadioButton* (&radios)[3], const std::array<QLineEdit**, 3>& terms) {
  auto* heading = new QLabel(QStringLiteral("Functions"), top);
  heading->setObjectName(QStringLiteral("StaticText1"));
  grid->addWidget(heading, 0, 0, 1, 2);
  auto* box = new QGroupBox(title, top);
  box->setObjectName(QStringLiteral("Rg_Param"));
  auto* rl = new QGridLayout(box);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    radios[i] = termItems_[i] = new QRadioButton(items.value(i), box);
    group->addButton(radios[i], i);
    QLineEdit* term = *terms[std::size_t(i)] = termFields_[i] = NewFormulaField(box, fields[std::size_t(i)]);
    // With the click flag set, a mouse press in the field selects its radio button even when the
    // field already has the focus and no FocusIn follows.
    WatchFormulaField(term, radios[i], true);
    rl->addWidget(radios[i], i, 0);
    rl->addWidget(term, i, 1);
  }
  grid->addWidget(box, 1, 0, 1, 2);
  return box;
}

// Any index other than 1 or 2 falls back to the first field, including the -1 that a button group
// reports when nothing is checked.
QLineEdit* FormulaWindowFrame::TermField(int index) const { return termFields_[index == 1 || index == 2 ? index : 0]; }

QWidget* FormulaWindowFrame::NewInputPanel(QGridLayout*& grid) {
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("Pan_Oben"));
  grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);
  return top;
}

// The number passed to save is the position in the menu: 0 parametric, 1 normal, 2 polar. The
// popup of BuildTermFormSavePopup uses the same numbers, but there 0 stands for the current form.
void FormulaWindowFrame::AddTermFormSaveMenu(QMenu* formulae, const std::function<void(int form)>& save) {
  QMenu* menu = formulae->addMenu(QStringLiteral("Save formula"));
  menu->setObjectName(QStringLiteral("Formelspeichern1"));
  AddItem(menu, QStringLiteral("inparametrischerForm1"), QStringLiteral("in parametric form"), [save] { save(0); });
  AddItem(menu, QStringLiteral("inNormalform1"), QStringLiteral("in normal form"), [save] { save(1); });
  AddItem(menu, QStringLiteral("inPolarform1"), QStringLiteral("in polar form"), [save] { save(2); });
}

// Stores the menu in PopupMenu1, the one that the fields made by NewFormulaField open on a right
// click.
void FormulaWindowFrame::BuildTermFormSavePopup(const std::function<void(int form)>& save) {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("Pop_Speichern"));
  QMenu* menu = PopupMenu1->addMenu(QStringLiteral("Save formula"));
  menu->setObjectName(QStringLiteral("Formelspeichern2"));
  AddItem(menu, QStringLiteral("inaktuellerForm2"), QStringLiteral("in current form"), [save] { save(0); });
  AddItem(menu, QStringLiteral("inNormalform2"), QStringLiteral("in normal form"), [save] { save(1); });
  AddItem(menu, QStringLiteral("inPolarform2"), QStringLiteral("in polar form"), [save] { save(2); });
}

// Needs Formeln1 to exist. Whether all formulae can be listed is asked anew each time the menu
// opens, so available must stay callable as long as the window lives.
void FormulaWindowFrame::AddDeleteAndAllFormulaeItems(std::function<bool()> available, std::function<void()> showAll) {
  AddItem(Formeln1, QStringLiteral("Formellschen1"), QStringLiteral("Delete formula"), [this] { DeleteFormula(); });
  Formeln1->addSeparator();
  AddItem(Formeln1, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), std::move(showAll));
  connect(Formeln1, &QMenu::aboutToShow, this, [this, available = std::move(available)] {
    RefreshFormulaMenu();
    Item(QStringLiteral("AlleFormeln1"))->setEnabled(available());
  });
}

void FormulaWindowFrame::AddDeleteFormulaItems(bool all) {
  AddItem(Formeln1, QStringLiteral("Formellschen1"), QStringLiteral("Delete formula"), [this] { DeleteFormula(); });
  if (all)
    AddItem(Formeln1, QStringLiteral("AlleFormelnlschen1"), QStringLiteral("Delete all formulae"),
            [this] { DeleteAllFormulae(); });
  connect(Formeln1, &QMenu::aboutToShow, this, [this] { RefreshFormulaMenu(); });
}

// The row numbers given to run are 0 to 7 for the layouts, 8 for the simulation and 9 for the
// relative rotation. The captions count from one, so "Layout 1" calls run(0).
QMenu* FormulaWindowFrame::AddLayoutPresetMenu(const std::function<void(int row)>& run, bool relativeRotation) {
  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(presets, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), [run] { run(8); });
  if (relativeRotation)
    AddItem(presets, QStringLiteral("GraphRelRotation1"), QStringLiteral("Graph - &Rel. Rotation"), [run] { run(9); });
  presets->addSeparator();
  for (int i = 0; i < 8; ++i)
    AddItem(presets, QStringLiteral("GraphLayout%1").arg(i + 1), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [run, i] { run(i); });
  return presets;
}

// Gives 0 when nothing is checked, and also before AddTermChoice has filled the buttons, which the
// null test allows for.
int FormulaWindowFrame::ChosenTerm() const {
  for (int i = 0; i < 3; ++i)
    if (termItems_[i] && termItems_[i]->isChecked()) return i;
  return 0;
}

void FormulaWindowFrame::WatchFormulaField(QLineEdit* field, QRadioButton* chosen, bool byClick) {
  field->installEventFilter(this);
  watched_.append({field, chosen, byClick});
}

// Handles watched formula fields before they see the event: entering a field selects its radio
// button, and Return or Enter moves on to the next field. Events that are not consumed go on to
// the base class.
bool FormulaWindowFrame::eventFilter(QObject* watched, QEvent* event) {
  for (const WatchedField& w : std::as_const(watched_)) {
    if (watched != w.field) continue;
    if (w.chosen && (event->type() == QEvent::FocusIn || (w.byClick && event->type() == QEvent::MouseButtonPress)))
      w.chosen->setChecked(true);
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QWidget* next = NextInTabOrder(static_cast<QWidget*>(watched))) next->setFocus(Qt::TabFocusReason);
        // Consumes the key even when there is no next field, so the line edit never sees it and
        // cannot emit returnPressed.
        return true;
      }
    }
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

// The inputs take the extra width when the window grows. The title can only be changed after
// BuildFormulaList, which creates the group box.
void FormulaWindowFrame::PlaceBesideFormulaList(QWidget* inputs, const QString& listTitle) {
  auto* body = new QHBoxLayout;
  body->addWidget(inputs, 1);
  BuildFormulaList(this);
  if (!listTitle.isEmpty()) Gb_AlleFormeln->setTitle(listTitle);
  body->addWidget(Gb_AlleFormeln);
  Root()->addLayout(body, 1);
}

// The stretch keeps the graph button at the left and pushes the help picture and the close button
// to the right edge. Btn_Fertig must exist already; it is only placed here.
QPushButton* FormulaWindowFrame::AddGraphRow(std::function<void()> graph, const QString& rowName) {
  auto* row = new QHBoxLayout;
  if (!rowName.isEmpty()) row->setObjectName(rowName);
  auto* button = new QPushButton(QStringLiteral("&Graph"), this);
  button->setObjectName(QStringLiteral("Btn_Graph"));
  row->addWidget(button);
  row->addStretch(1);
  row->addWidget(NewHelpPicture(this, QStringLiteral("Image3")));
  row->addWidget(Btn_Fertig);
  Root()->addLayout(row);
  connect(button, &QPushButton::clicked, this, std::move(graph));
  return button;
}

// The heading stands in the given row and the buttons fill the rows below it from left to right.
void FormulaWindowFrame::AddResolutionChoice(QGroupBox* box, QGridLayout* grid, int row, int columns,
                                             std::initializer_list<RadioItem> items) {
  grid->addWidget(new QLabel(QStringLiteral("Resolution:"), box), row, 0);
  auto* group = new QButtonGroup(this);
  int i = 0;
  for (const RadioItem& item : items) {
    auto* button = new QRadioButton(QString::fromLatin1(item.caption), box);
    button->setObjectName(QString::fromLatin1(item.name));
    group->addButton(button);
    // With row 3 and two columns, items 0 and 1 land in row 4 and item 2 in row 5, column 0.
    // columns must not be zero, since it is the divisor.
    grid->addWidget(button, row + 1 + i / columns, i % columns);
    *item.button = button;
    ++i;
  }
}

void FormulaWindowFrame::BuildSaveFormulaPopup(std::function<void()> save) {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  AddItem(PopupMenu1, QStringLiteral("Formelspeichern2"), QStringLiteral("Save formula"), std::move(save));
}

QLabel* FormulaWindowFrame::AddFormulaGroup(QWidget* top, QGridLayout* grid, const QString& title,
                                            const QString& caption, QLineEdit*& field) {
  auto* function = new QGroupBox(title, top);
  function->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QHBoxLayout(function);
  auto* label = new QLabel(caption, function);
  label->setObjectName(QStringLiteral("Lbl_Oben"));
  field = NewFormulaField(function, "Ed_Formel");
  WatchFormulaField(field);
  fl->addWidget(label);
  fl->addWidget(field, 1);
  grid->addWidget(function, 0, 0, 1, 2);
  return label;
}

// The items get an empty action because BuildPiPopup connects the real one itself.
QMenu* FormulaWindowFrame::NewPiPopup(const QList<MaskEdit*>& fields) {
  return BuildPiPopup(this, fields, [this](QMenu* menu, const QString& name, const QString& caption) {
    return AddItem(menu, name, caption, {});
  });
}

// Deletes the current line after a confirmation; the list width and the selection are refreshed
// whatever the answer.
void FormulaWindowFrame::DeleteFormula() {
  if (QListWidgetItem* item = Lb_Formeln->currentItem()) {
    const QString entry = item->text();
    if (AskCatalogMessage(10, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")}, MsgConfirmation, MbYes | MbNo) ==
        MrYes) {
      // A file that is missing has nothing to delete; the item goes anyway.
      DeleteFormulaLines(SavedFile(), {entry});
      // takeItem hands the item over to the caller, so it has to be deleted here. The text was
      // copied beforehand, as item is no longer valid after this.
      delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
    }
  }
  SetListBoxScrollWidth(true, {Lb_Formeln});
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// Removes the lines shown in the list, not the whole file: lines hidden by the listed filter stay
// saved for the other windows.
void FormulaWindowFrame::DeleteAllFormulae() {
  if (AskCatalogMessage(71, {}, MsgConfirmation, MbYes | MbNo) == MrYes) {
    const QStringList listed = Items(Lb_Formeln);
    // The list is cleared when it has nothing to delete, when the deletion worked, or when the
    // file does not exist. It keeps its lines only when an existing file could not be changed.
    if (!listed.isEmpty() && !DeleteFormulaLines(SavedFile(), listed) && QFileInfo::exists(SavedFile())) {
      ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    } else {
      Lb_Formeln->clear();
    }
  }
  SetListBoxScrollWidth(true, {Lb_Formeln});
}

// Does nothing without a selected line or without a target field. The text replaces the whole
// content of the field.
void FormulaWindowFrame::UseFormula() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  QLineEdit* target = UseTarget();
  if (item && target) target->setText(item->text());
}

// Shows the example library through the same filter as the saved list, but leaves the saved file
// and ExampleListShown alone; LoadExampleLibrary sets the flag.
void FormulaWindowFrame::FillExampleFormulaList() {
  Lb_Formeln->clear();
  QStringList lines;
  if (!LoadFormulaTextLines(ExampleFile(), lines)) {
    // Never over an example file that exists: only a missing one is written anew, empty.
    if (!QFileInfo::exists(ExampleFile())) SaveTextLines(ExampleFile(), {});
    lines.clear();
  }
  for (const QString& line : std::as_const(lines))
    if (member_.listed && member_.listed(line)) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// Replaces the saved file with the whole library, unfiltered, so lines for other windows are
// installed too. A library without lines ends this silently, before anything is written.
bool FormulaWindowFrame::InstallExampleFormulaFile() {
  // An example library without formulas never replaces the saved ones.
  if (!FormulaFileHasLines(ExampleFile())) return false;
  if (!CopyExampleFormulaList(ExampleFile(), SavedFile())) {
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFile()), MsgError);
    return false;
  }
  return true;
}

// Loads the library either for viewing only or together with replacing the saved file. With an
// empty list it acts at once; otherwise it asks first, with a different message for each case.
void FormulaWindowFrame::LoadExampleLibrary(bool andSave) {
  // Runs before any question is asked, so its effect remains even when the user answers no.
  BeforeExampleLibrary();
  // Viewing only: the list no longer matches the saved file, so the formula menu is switched off,
  // and the flag keeps the popups from saving or deleting.
  const auto show = [this] {
    FillExampleFormulaList();
    ExampleListShown = 1;
    if (Formeln1) Formeln1->menuAction()->setEnabled(false);
    if (BspBib_Laden) BspBib_Laden->setEnabled(false);
  };
  // Installing: the saved file is to hold the library's lines, so the list counts as the saved one
  // again and the formula menu is switched back on.
  const auto install = [this] {
    FillExampleFormulaList();
    ExampleListShown = 0;
    InstallExampleFormulaFile();
    if (Formeln1) Formeln1->menuAction()->setEnabled(true);
  };
  if (Lb_Formeln->count() == 0) {
    if (andSave)
      install();
    else
      show();
    return;
  }
  if (!andSave) {
    if (AskCatalogMessage(160, {}, MsgConfirmation, MbYes | MbNo) == MrYes) show();
    return;
  }
  if (AskCatalogMessage(161, {}, MsgWarning, MbYes | MbNo) == MrYes) install();
}

void FormulaWindowFrame::RefreshFormulaMenu() {
  // Not each window adds this entry, hence the test for null.
  if (QAction* del = Item(QStringLiteral("Formellschen1"))) del->setEnabled(Lb_Formeln->count() > 0);
}

void FormulaWindowFrame::RefreshListPopup() {
  const bool filled = Lb_Formeln->count() > 0;
  if (ExampleListShown == 0) Item(QStringLiteral("Formelverwenden1"))->setVisible(filled);
  // Deleting is offered only for lines of the saved list; the separator is hidden together with
  // the delete entry so that no loose line remains in the popup.
  const bool editable = filled && ExampleListShown == 0;
  for (QAction* a : Pop_Loeschen->actions())
    if (a->isSeparator()) a->setVisible(editable);
  Item(QStringLiteral("Formellschen2"))->setVisible(editable);
}

void FormulaWindowFrame::FormActivate() { SetListBoxScrollWidth(true, {Lb_Formeln}); }

// Each activation of the window measures the list's scroll width anew, before the base class
// handles the event.
bool FormulaWindowFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

}  // namespace kv
