// The window "Mathematical functions I" and its point inscription dialog.
#include "plotting/functions_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/formula_list.h"
#include "frames/window_parts.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_preset_rows.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"
#include "reports/table_reports.h"

namespace kv {

// Runs a window that plots up to eight functions of x with marks, two labelled points and
// examples, and the small dialog for the point labels. The graph command checks all the input
// first, then writes shared globals (terms, slot numbers, point coordinates, modes) that the graph
// and its legend read, and hands over a clean-up that empties them. Examples fill the same
// controls and go through the same command, then put the display state back. The dialog and the
// window exchange the labels only through PointText1 and PointText2. Controls must be built before
// menus, and both before FormCreate.
std::array<double, 4> PointCoords{};
QString PointText1 = QStringLiteral("P1");
QString PointText2 = QStringLiteral("P2");
// Set after an example with objects; the next graph command then removes those objects and resets
// the flag.
quint8 ClearObjectsBeforePlot = 0;
// Guarded pointers: they turn null when the window is destroyed, which the preset and legend
// callbacks rely on.
QPointer<TForm1> Form1;
QPointer<TForm13> Form13;

namespace {

// The initialiser of this constant does the registering at program start. The values must match
// the initial ones above, or a reset would leave a different state from a fresh start.
[[maybe_unused]] const bool unit1ResetRegistered = RegisterStateReset([] {
  PointCoords = {};
  PointText1 = QStringLiteral("P1");
  PointText2 = QStringLiteral("P2");
  ClearObjectsBeforePlot = 0;
});

constexpr int kHelpContext = 2100;
const char kNumberMask[] = "#99999,999;1; ";
// The position in this list is the field's index everywhere: 0–3 x marks, 4–7 the coordinates of
// P1 and P2, 8–11 y marks. BuildControls, kMarkFields and the graph command count on this order,
// and the names double as object names for NumberEdit.
const char* const kNumberFields[] = {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4", "Ed_P1X",  "Ed_P1Y",
                                     "Ed_P2X",   "Ed_P2Y",   "Ed_Hor1",  "Ed_Hor2",  "Ed_Hor3", "Ed_Hor4"};
// The x marks take the first four number fields, the y marks the last four.
constexpr MathematicalFunctionsWindow::MarkFields kMarkFields = {
    {{0, -1}, {1, -1}, {2, 3}, {8, -1}, {9, -1}, {10, 11}}};
// Indexed by slot number, from 0, to name the faulty field in message 74.
const char* const kFieldNames[] = {"1st function", "2nd function", "3rd function", "4th function",
                                   "5th function", "6th function", "7th function", "8th function"};

QString HideCaption() { return QStringLiteral("Hide form range \"Display\""); }
QString ShowCaption() { return QStringLiteral("Show form range \"Display\""); }

void ClearObjects() {
  // Calling an empty std::function throws, so a step that is not set is skipped.
  const std::function<void()> clear = GraphSteps().ClearAllObjects;
  if (clear) clear();
}

}  // namespace

// The settings of one example. Controls are given by object name, and whatever is not listed is
// cleared, so an example starts from the same state whatever was typed before.
struct TForm1::Example {
  QStringList formulas;
  QStringList checked;                    // check boxes set
  QList<QPair<QString, QString>> fields;  // numeric fields other than "0"
  // RunExample sets this value and then toggles it, so true ends with the group hidden and false
  // with it shown.
  bool displayBefore = true;              // DisplayRangeShown before the toggle
  bool withObjects = false;
};

TForm1::TForm1(QWidget* parent)
    : MathematicalFunctionsWindow(kFunctionsWindow, QStringLiteral("Mathematical functions I"), kHelpContext, parent) {
  // BuildControls creates the layout to which BuildMenus attaches the menu bar, so the order
  // cannot be swapped.
  BuildControls();
  BuildMenus();
  // The list of fields is collected when the guard asks for saving, so it sees the texts of that
  // moment.
  GuardTypedInputs([this] {
    QList<SavedFormulaField> fields;
    for (QLineEdit* slot : formulaEdits_) fields.append({slot, QStringLiteral("Function")});
    return SaveFormulaFields(fields);
  });
}

TForm1::~TForm1() = default;

// Gives null for a name that no number field bears.
MaskEdit* TForm1::NumberEdit(const QString& name) const { return findChild<MaskEdit*>(name); }

// Creates the controls from top to bottom, then links the tab order. The arrays filled on the way
// (formulaEdits_, lineImages_, markBoxes_, numberEdits_) are what the other methods index.
void TForm1::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  // Lb_Formeln is set inside this call, so it can be used only from the next line on.
  NewFormulaListBox(Pan_Oben, [this] { Lb_FormelnDblClick(); })->setFixedWidth(230);
  top->addWidget(Lb_Formeln);

  Rg_Auswahl = new QGroupBox(Pan_Oben);
  Rg_Auswahl->setObjectName(QStringLiteral("Rg_Auswahl"));
  auto* functions = new QGridLayout(Rg_Auswahl);
  slotButtons_ = new QButtonGroup(this);
  auto* line = new QGroupBox(QStringLiteral("Line"), Pan_Oben);
  auto* lineLayout = new QVBoxLayout(line);
  for (int i = 0; i < 8; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("f%1(x) =").arg(i + 1), Rg_Auswahl);
    // The button id is the slot index, so SelectedSlot can index formulaEdits_ directly: f1 has id
    // 0, f8 has id 7.
    slotButtons_->addButton(radio, i);
    functions->addWidget(radio, i, 0);
    QLineEdit* edit = NewFormulaField(Rg_Auswahl, QStringLiteral("Ed_%1").arg(i + 1));
    edit->setMinimumWidth(240);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    functions->addWidget(edit, i, 1);
    formulaEdits_[std::size_t(i)] = edit;
    auto* image = new QLabel(line);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    image->setFixedSize(50, 16);
    lineLayout->addWidget(image);
    lineImages_[std::size_t(i)] = image;
  }
  // One radio is checked from the start; otherwise SelectedSlot would give -1 and loading or
  // saving a formula would do nothing.
  slotButtons_->button(0)->setChecked(true);
  top->addWidget(Rg_Auswahl, 1);
  top->addWidget(line);
  root->addWidget(Pan_Oben);

  GroupBox1 = new QGroupBox(QStringLiteral("Display"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* display = new QGridLayout(GroupBox1);
  auto box = [this](const char* name, const char* caption) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), GroupBox1);
    check->setObjectName(QString::fromLatin1(name));
    return check;
  };
  // The order of the calls is the order of numberEdits_, and with it the Enter and Tab order of
  // the number fields. The event filter passes their events to this window.
  auto field = [this](const char* name) {
    auto* edit = new MaskEdit(GroupBox1);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(72);
    edit->installEventFilter(this);
    numberEdits_ << edit;
    return edit;
  };
  auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), GroupBox1); };
  const char* const markNames[] = {"Chb_Ger1", "Chb_Ger2", "Chb_Ger3", "Chb_Ger4", "Chb_Ger5", "Chb_Ger6"};
  const char* const markCaptions[] = {"Line at x1 =", "Line at x2 =", "Mark range from x1 =",
                                      "Line at y1 =", "Line at y2 =", "Mark range from y1 ="};
  for (int i = 0; i < 6; ++i) markBoxes_[std::size_t(i)] = box(markNames[i], markCaptions[i]);
  MaskEdit* fields[12];
  for (int i = 0; i < 12; ++i) fields[i] = field(kNumberFields[i]);
  // x marks on the left, y marks on the right; each range's end on the row below its start, so the
  // window keeps its width of 768 pixels.
  for (int side = 0; side < 2; ++side) {
    // Side 1 starts at column 4 and field 8. For example side 1, row 2 puts markBoxes_[5] in
    // column 4 and fields[10] (Ed_Hor3) in column 5.
    const int c = side * 4;
    for (int row = 0; row < 3; ++row) {
      display->addWidget(markBoxes_[std::size_t(side * 3 + row)], row, c);
      display->addWidget(fields[side * 8 + row], row, c + 1);
    }
    QLabel* to = label(side == 0 ? "to x2 =" : "to y2 =");
    to->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->addWidget(to, 3, c);
    // The end of the range: fields[3] for x, fields[11] for y.
    display->addWidget(fields[side * 8 + 3], 3, c + 1);
  }
  display->setColumnMinimumWidth(3, 12);
  display->setColumnStretch(3, 1);
  display->setColumnStretch(7, 1);
  Chb_P1 = box("Chb_P1", "Point P1:");
  Chb_P2 = box("Chb_P2", "Point P2:");
  display->addWidget(Chb_P1, 4, 0);
  display->addWidget(fields[4], 4, 1);
  display->addWidget(fields[5], 4, 2);
  display->addWidget(Chb_P2, 4, 4);
  display->addWidget(fields[6], 4, 5);
  display->addWidget(fields[7], 4, 6);
  Chb_Werte = box("Chb_Werte", "Show coordinate values");
  display->addWidget(Chb_Werte, 5, 0, 1, 3);
  BitBtn1 = new QPushButton(QStringLiteral("&Text"), GroupBox1);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  display->addWidget(BitBtn1, 5, 4, 1, 3, Qt::AlignRight);
  root->addWidget(GroupBox1);

  auto* buttons = new QHBoxLayout;
  Image9 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image9"), [this] { Hilfe1Click(); });
  Btn_Graph = AddRowButton(buttons, this, this, QStringLiteral("Btn_Graph"), QStringLiteral("&Graph"),
                           [this] { Btn_DarstellenClick(); });
  Btn_Abbruch =
      AddRowButton(buttons, this, this, QStringLiteral("Btn_Abbruch"), QStringLiteral("&Close"), [this] { close(); });
  root->addLayout(buttons);

  // Enter walks the fields in this order and comes back to the first formula.
  QWidget* previous = formulaEdits_[0];
  for (int i = 1; i < 8; ++i) {
    setTabOrder(previous, formulaEdits_[std::size_t(i)]);
    previous = formulaEdits_[std::size_t(i)];
  }
  // Goes on from the eighth formula. as_const keeps the range loop from detaching the shared list.
  for (MaskEdit* edit : std::as_const(numberEdits_)) {
    setTabOrder(previous, edit);
    previous = edit;
  }
  resize(768, sizeHint().height());
}

// Handlers that need their own item look it up at click time, because the item does not exist yet
// while its handler is being written.
void TForm1::BuildMenus() {
  bsSkinMainMenuBar1 = NewPlotMenuBar(this);

  Formel1 = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Formula"));
  Formel1->setObjectName(QStringLiteral("Formel1"));
  // Refreshes the enabled states each time the menu opens, since the list may have become empty or
  // filled meanwhile.
  connect(Formel1, &QMenu::aboutToShow, this, [this] { Formel1Click(); });
  QMenu* save = Formel1->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  Pop_Speichern = new QMenu(this);
  Pop_Speichern->setObjectName(QStringLiteral("Pop_Speichern"));
  const char* const forms[] = {"in current form", "in parametric form", "in polar form"};
  const char* const names[] = {"Normalform1", "Parameterform1", "Polarform1"};
  // Pass 0 fills the submenu, pass 1 the popup. The prefix "P_" keeps the object names distinct,
  // and FormulaFormOfItem still finds the form: "P_Parameterform1" is parametric, "Normalform1"
  // current.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3; ++i) {
      const QString name = QString::fromLatin1(pass == 0 ? "" : "P_") + QString::fromLatin1(names[i]);
      QAction* item = AddItem(pass == 0 ? save : Pop_Speichern, name, QString::fromLatin1(forms[i]), {});
      connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
      saveItems_ << item;
    }
  }
  AddItem(Formel1, QStringLiteral("Formellschen1"), QStringLiteral("Delete formula"),
          [this] { Formellschen1Click(); });
  Formel1->addSeparator();
  AddItem(Formel1, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); })
      ->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"),
          [this] { Beispiell11Click(Item(QStringLiteral("Beispiell11"))); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"),
          [this] { Beispiel21Click(Item(QStringLiteral("Beispiel21"))); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3"),
          [this] { Beispiel31Click(Item(QStringLiteral("Beispiel31"))); });
  AddItem(examples, QStringLiteral("Beispiel41"), QStringLiteral("Example &4 with marking"),
          [this] { Beispiel41Click(Item(QStringLiteral("Beispiel41"))); });
  // Kept in a member because Beispiel51Click compares its sender with it.
  Beispiel51 = AddItem(examples, QStringLiteral("Beispiel51"), QStringLiteral("Example &5 coordinate values"),
                       [this] { Beispiel51Click(Beispiel51); });
  AddItem(examples, QStringLiteral("Beispiel61"), QStringLiteral("Example &6 with objects"),
          [this] { Beispiel61Click(Item(QStringLiteral("Beispiel61"))); });
  examples->addSeparator();
  for (int n = 1; n <= 4; ++n) {
    // The name is local to the loop, so the handler captures it by value; the one handler tells
    // the four layouts apart by their item.
    const QString name = QStringLiteral("BeispielLayout%1").arg(n);
    AddItem(examples, name, QStringLiteral("Graph - Layout &%1").arg(n),
            [this, name] { BeispielLayout1Click(Item(name)); });
  }

  QMenu* library = bsSkinMainMenuBar1->addMenu(QStringLiteral("Examples I"));
  library->setObjectName(QStringLiteral("BeispieleI1"));
  // This item and the next share one handler, which gets the item as sender to tell loading from
  // loading and saving.
  BspBib_Laden =
      AddItem(library, QStringLiteral("BspBib_Laden"), QStringLiteral("Example - &Load formula library"),
              [this] { BspBib_LadenClick(BspBib_Laden); });
  BspBib_Speichern = AddItem(library, QStringLiteral("BspBib_Speichern"),
                             QStringLiteral("Example - &Load and save formula library"),
                             [this] { BspBib_LadenClick(BspBib_Speichern); });

  AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); });

  QMenu* options = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Optionen1"));
  // A starting caption only: ShowDisplayGroup sets the one that fits the state when FormCreate
  // runs.
  AddItem(options, QStringLiteral("M_Darst"), HideCaption(), [this] { M_DarstClick(); });

  AddHelpAndClose(items_, bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { close(); });

  BuildListPopup(QStringLiteral("Formellschen2"), [this] { Lb_FormelnDblClick(); }, [this] { Formellschen1Click(); });
}

// Puts the window in its starting state and needs the finished controls and menus: it sets the
// number fields up, draws the line samples, shows or hides the display group as MFIShowAll says
// and loads the saved formulae.
void TForm1::FormCreate() {
  ClearObjectsBeforePlot = 0;
  SetDecimalEditMasks(numberEdits_, QString::fromLatin1(kNumberMask));
  AlignMaskEditTextsOrZero(numberEdits_);
  // The same section number under which RegisterFunctionsIRows registers this window's presets.
  ActiveSection = 0;
  SaveSectionStyles();
  // Line styles count from 1, slots from 0: the sample beside f1 shows style 1, as its legend row
  // does.
  for (int i = 0; i < 8; ++i) DrawLineStyleSwatch(lineImages_[std::size_t(i)], i + 1);
  exampleLibraryMode_ = 0;
  PointText1 = QStringLiteral("P1");
  PointText2 = QStringLiteral("P2");
  ShowDisplayGroup(MFIShowAll, false);
  Chb_Werte->setEnabled(DemonstrationAvailable(kDemoFunctions));  // the coordinate values are a demonstration
  LoadSavedFormulaList();
}

// Both events are only observed and then go on to the normal handling; without that the window
// would not be activated or painted properly.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Mathematical functions I"));
  return QWidget::event(event);
}

void TForm1::FormActivate() {
  // Asked again on each activation, as the demonstration may have been registered since
  // FormCreate.
  Chb_Werte->setEnabled(DemonstrationAvailable(kDemoFunctions));
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

// isVisibleTo ignores whether the window itself is open; isVisible would be false for a window not
// yet shown.
bool TForm1::DisplayGroupShown() const { return GroupBox1->isVisibleTo(this); }

void TForm1::ShowDisplayGroup(bool shown, bool) {
  Item(QStringLiteral("M_Darst"))->setText(shown ? HideCaption() : ShowCaption());
  GroupBox1->setVisible(shown);
  // The layout must take in the shown or hidden group first, or sizeHint would still give the old
  // height.
  layout()->activate();
  resize(768, sizeHint().height());
}

void TForm1::M_DarstClick() { ToggleDisplayGroup(true); }

void TForm1::ToggleDisplayGroup(bool storeSetting) {
  // The setting is stored only for a click of the user; a toggle while an example runs leaves the
  // stored choice alone.
  FlipDisplayGroup(MFIShowAll, "MFI", storeSetting && !ExampleRunning);
  if (MFIShowAll) return;
  // With the group hidden, a ticked point could not be seen or unticked, yet the next graph would
  // still draw it; so both are switched off.
  Chb_P1->setChecked(false);
  Chb_P2->setChecked(false);
}

// Gives -1 when no radio is checked, which callers test before indexing.
int TForm1::SelectedSlot() const { return slotButtons_->checkedId(); }

void TForm1::SetSelectedSlot(int index) {
  // An index outside 0–7 has no button and changes nothing.
  if (QAbstractButton* button = slotButtons_->button(index)) button->setChecked(true);
}

// ---- Graph command -----------------------------------------------------------------------------------

void TForm1::Btn_DarstellenClick() {
  // Must come before the flag is reset below; it removes the objects left by an example.
  if (ClearObjectsBeforePlot) ClearObjects();
  BracketCountValid = 0;
  ClearObjectsBeforePlot = 0;

  QStringList terms, slotTexts;
  for (int i = 0; i < 8; ++i) {
    const QString text = formulaEdits_[std::size_t(i)]->text().trimmed();
    // Empty fields are left out, and both lists grow together. With only f1 and f3 filled,
    // slotTexts is "0", "2", so a term keeps its own number and style although it moves up in the
    // list.
    if (text.isEmpty()) continue;
    terms << text;
    slotTexts << QString::number(i);
  }
  if (terms.isEmpty()) {
    ShowCatalogMessage(133, {QString()}, MsgError);
    return;
  }
  for (qsizetype k = 0; k < terms.size(); ++k) {
    if (FormulaSyntaxOk({QStringLiteral("X")}, terms[k])) continue;
    // The place in `terms` is not the field: with f1 and f3 filled, an error at k = 1 reads slot 2
    // and names "3rd function".
    ShowCatalogMessage(74, {QString::fromLatin1(kFieldNames[slotTexts[k].toInt()]), QString()}, MsgError);
    return;
  }

  // Every number is read before any state is written, so a field that is no number leaves it all.
  QList<std::optional<double>> numbers(12);
  // Stores the number at its field index; a field never read stays without a value, which the code
  // below takes as "not asked for".
  const auto read = [&](int field) {
    numbers[field] = ReadFieldNumber(NumberEdit(QString::fromLatin1(kNumberFields[field])));
    return numbers[field].has_value();
  };
  const QList<QPair<QCheckBox*, QList<int>>> points = {{Chb_P1, {4, 5}}, {Chb_P2, {6, 7}}};
  for (const auto& [check, fields] : points) {
    // Only ticked points are read, so unreadable text in an unticked one does not stop the graph.
    if (!check->isChecked()) continue;
    for (int f : fields)
      if (!read(f)) return;
  }
  if (!ReadMarkNumbers(kMarkFields, numbers)) return;

  // The plain graph's values; the coordinate display below overrides them when it is ticked and
  // available.
  DemoNumber = 0;
  FunctionPlotMode = 1;
  DemoMouseDriven = 0;
  ShowGraphText = 0;
  if (Chb_Werte->isChecked() && DemonstrationAvailable(kDemoFunctions)) {
    DemoNumber = kDemoFunctions;
    FunctionPlotMode = 1;
    DemoMouseDriven = 1;
    ShowGraphText = 1;
  }
  // Fields 4–7 go to PointCoords 0–3, so Ed_P2X (6) lands at 2. An unticked point keeps its
  // earlier coordinates.
  for (int f = 4; f < 8; ++f)
    if (numbers[f]) PointCoords[std::size_t(f - 4)] = *numbers[f];
  HandOverMarks(kMarkFields, numbers);
  // Parallel to FunctionTerms: the legend finds the field of curve t at SlotNumbers[t].
  SlotNumbers = slotTexts;
  FunctionTerms = terms;
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  FunctionTermsHandedOver = 1;
  RadianMode = 1;

  // Captures nothing and touches globals only, so it does not depend on this window still being
  // there. Leftover terms would otherwise count as handed over to a later graph.
  const auto cleanUp = [] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    SlotNumbers.clear();
    DemoNumber = 0;
    FunctionPlotMode = 0;
    DemoMouseDriven = 0;
    ShowGraphText = 0;
  };
  ShowGraphWindowModally(cleanUp);
}

// ---- Examples ----------------------------------------------------------------------------------------

void TForm1::RunExample(QObject* Sender, const Example& example) {
  // Clears objects of an earlier graph before the flags for this example's own objects are set.
  ClearObjects();
  ExampleWithObjects = example.withObjects ? 1 : 0;
  if (example.withObjects) ExampleObjectFileNo = 1;
  SetExampleColours(Sender);
  // Set before the controls change and reset after the toggle, so that nothing in between counts
  // as a choice of the user.
  ExampleRunning = 1;

  // Each box is set either way, so ticks of the user that are not part of the example go away.
  for (QCheckBox* check : markBoxes_) check->setChecked(example.checked.contains(check->objectName()));
  for (QCheckBox* check : {Chb_P1, Chb_P2}) check->setChecked(example.checked.contains(check->objectName()));
  Chb_Werte->setChecked(example.checked.contains(Chb_Werte->objectName()) && DemonstrationAvailable(kDemoFunctions));
  SetSelectedSlot(0);
  for (QLineEdit* edit : formulaEdits_) edit->clear();
  FillNumberFields(numberEdits_, QString::fromLatin1(kNumberMask), example.fields);
  // The bound of 8 keeps a longer list from running past the formula fields.
  for (qsizetype i = 0; i < example.formulas.size() && i < 8; ++i)
    formulaEdits_[std::size_t(i)]->setText(example.formulas[i]);

  // All that the graph reads must be set by here; the lines below only put state back.
  Btn_DarstellenClick();

  // Overwrites the present state, so the toggle ends the same way whether the group was open or
  // not.
  MFIShowAll = example.displayBefore;
  ToggleDisplayGroup(false);
  FocusTopPanel();
  ExampleRunning = 0;
  if (example.withObjects) {
    // Has to follow the graph command, which resets this flag itself; set earlier, it would also
    // clear the objects of this very example.
    ClearObjectsBeforePlot = 1;
    ExampleWithObjects = 0;
    ExampleObjectFileNo = 0;
  }
  RestoreSectionStyles();
}

// The braces follow the order of Example: formulas, ticked boxes, number fields, displayBefore,
// withObjects.
void TForm1::Beispiell11Click(QObject* Sender) { RunExample(Sender, {{"2*SIN(X-1)"}, {}, {}, true, false}); }

void TForm1::Beispiel21Click(QObject* Sender) {
  RunExample(Sender,
             {{"2*X^2/10-COS(X-1)^2", "2*COS(-5*SIN(X/7+PI))", "TANH(X)+2*SIN(X/2)"}, {}, {}, true, false});
}

void TForm1::Beispiel31Click(QObject* Sender) {
  RunExample(Sender, {{"(X-3)^2/10", "X/5+1", "-X^2/10"}, {}, {}, true, false});
}

void TForm1::Beispiel41Click(QObject* Sender) {
  // The label is shared state and outlasts the example, until the dialog, FormCreate or a reset
  // writes it again.
  PointText1 = QStringLiteral("Analysis point");
  // Draws P1 at (2, 2.5) and lines at x = -6 and x = 6. The coordinate is written with the
  // separator in force, as a typed number would be. displayBefore is false, so the group ends open
  // and the tick of P1 survives the toggle.
  RunExample(
      Sender,
      {{"SINH(X^2)", "2+X^3", "-2*X", "2", "2*COS(X)+SIN(X)^2"},
       {"Chb_P1", "Chb_Ger1", "Chb_Ger2"},
       {{"Ed_Vert1", "-6"}, {"Ed_Vert2", "6"}, {"Ed_P1X", "2"}, {"Ed_P1Y", DecimalComma ? "2,5" : "2.5"}},
       false,
       false});
}

void TForm1::Beispiel51Click(QObject* Sender) {
  QStringList checked;
  // Only the menu item shows the coordinate values; started from the preset rows with another
  // sender, the same curves come without them.
  if (Sender && Sender == Beispiel51) checked << QStringLiteral("Chb_Werte");
  RunExample(Sender, {{"2*COS(2+COS(X)*SIN(X))-3", "3*ARSINH(COS(X)^3)", "2*COS(-5*SIN(X/7+PI))"},
                      checked,
                      {},
                      false,
                      false});
}

void TForm1::Beispiel61Click(QObject* Sender) {
  // The last value asks for the objects, so the graph command after this one clears them first.
  RunExample(Sender, {{"2*SIN(X+2)", "2*SIN(X)"}, {}, {}, false, true});
}

// Serves all four layout items; the sender selects the preset, and the section's styles are
// restored afterwards.
void TForm1::BeispielLayout1Click(QObject* Sender) {
  RunExamplePreset(Sender);
  RestoreSectionStyles();
}

// Can run before the window exists: the callbacks look Form1 up when they are called and do
// nothing, or are not used, while it is null.
void RegisterFunctionsIRows() {
  RegisterGraphPresetRows(kFunctionsWindow, [] { return Form1.data(); },
                          {.position = 1,
                           .section = 0,
                           .run = [](int, QObject* sender) { if (Form1) Form1->Beispiel51Click(sender); },
                           .reloadCount = 8,
                           .presets = {QStringLiteral("1 Red b, 2 Blue, 3–4 Green · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Red b, 2 Blue, 3–4 Green · ASLT.F. · ax Blue · noval"),
                                       QStringLiteral("1–24 Blue · A.LTGF. · ax Blue · eq"),
                                       QStringLiteral("1 Red b, 2 Blue, 3–4 Green · ASLT.FI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21"),
                                            QStringLiteral("Beispiel31"), QStringLiteral("Beispiel41"),
                                            QStringLiteral("Beispiel51"), QStringLiteral("Beispiel61")},
                           .colours =
                               QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia, 6 Lime, 7 Gray, 8 Aqua"),
                           .solidTo = 8},
                          {QStringLiteral("BeispielLayout1"), QStringLiteral("BeispielLayout2"),
                           QStringLiteral("BeispielLayout3"), QStringLiteral("BeispielLayout4")});

  // One row per handed-over curve, named after its field.
  RegisterLegendBlock({30, [] { return !Form1.isNull(); }, [](Canvas& canvas) {
                         for (int t = 0; t < SlotNumbers.size(); ++t) {
                           // The clamp keeps the index inside the eight fields even for a text
                           // that is no valid slot.
                           const int s = std::clamp(SlotNumbers[t].toInt(), 0, 7);
                           // t is the row and s the field: with f1 and f3 drawn, row 1 reads
                           // "f3(x) =" in style 3. The formula comes from the field as it stands
                           // now, not from the terms handed over.
                           WriteLegendCurveRow(canvas, t, 0, s + 1,
                                               QStringLiteral("f%1(x) = ").arg(s + 1) +
                                                   Form1->FormulaEdit(s)->text().trimmed());
                         }
                       }});
}

// ---- Saved formula list ------------------------------------------------------------------------------

QList<QLineEdit*> TForm1::FormulaFields() const { return {formulaEdits_.begin(), formulaEdits_.end()}; }

void TForm1::Lb_FormelnDblClick() {
  if (Lb_Formeln->count() == 0) return;
  const QListWidgetItem* item = Lb_Formeln->currentItem();
  const int slot = SelectedSlot();
  // A list may have rows but no current one, and then there is nothing to copy.
  if (!item || slot < 0) return;
  // Replaces the whole text of the selected function.
  formulaEdits_[std::size_t(slot)]->setText(item->text());
}

void TForm1::Btn_Form_SpeichernClick(QObject* Sender) {
  const int slot = SelectedSlot();
  if (slot < 0) return;
  const QString file = SavedFormulaFile();
  // Receives the formula as it was stored in the chosen form, which can differ from the text of
  // the field.
  QString line;
  const FormulaSaveResult result =
      SaveFormulaLine(file, formulaEdits_[std::size_t(slot)]->text(), FormulaFormOfItem(Sender), &line);
  // Handled before ReportFormulaSave, which stays silent for an invalid formula.
  if (result == FormulaSaveResult::Invalid) {
    ShowCatalogMessage(74, {QStringLiteral("Function"), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  // After a duplicate or a failed write the list stays as it is, so it does not show a line that
  // was not saved.
  if (!ReportFormulaSave(result, file)) return;
  // Lines with a capital K or W go to the file but are not listed here.
  if (!line.contains(u'K') && !line.contains(u'W')) Lb_Formeln->addItem(line);
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(Lb_Formeln->count() - 1);
}

void TForm1::Btn_Form_LoeschenClick() { DeleteSelectedFormula(); }

void TForm1::Formellschen1Click() {
  Btn_Form_LoeschenClick();
  // Deleting can leave no current row; choosing the first lets the next delete or load work
  // without a click in the list.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void TForm1::Formel1Click() {
  // With an empty list there is nothing to delete.
  Item(QStringLiteral("Formellschen1"))->setEnabled(Lb_Formeln->count() > 0);
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
}

// ---- Print, help, points -----------------------------------------------------------------------------

void TForm1::Drucken1Click() { PreviewPrintMode(kFormulasIPrintMode); }


void TForm1::BitBtn1Click() {
  // The dialog is kept in the global Form13 and made only when there is none yet.
  CreateFormOnce(Form13);
  ShowForm(Form13, 1);
}

// ---- Keys and events ---------------------------------------------------------------------------------

QList<QWidget*> TForm1::FocusRing(QWidget*) const {
  // Same order as the tab order set in BuildControls; a change there has to be made here too.
  QList<QWidget*> chain;
  for (QLineEdit* edit : formulaEdits_) chain << edit;
  for (MaskEdit* edit : std::as_const(numberEdits_)) chain << edit;
  return chain;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; the focus then stays where it was.
  if (!event->spontaneous()) formulaEdits_[0]->setFocus(Qt::OtherFocusReason);  // typing starts in f1(x)
}

void TForm1::closeEvent(QCloseEvent* event) {
  // These flags are global and outlast the window, so they are put back for the next graph.
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  SimulationActive = 0;
  event->accept();
}

// ---- Point inscription -------------------------------------------------------------------------------

TForm13::TForm13(QWidget* parent) : QWidget(parent) {
  // Builds the dialog in code. Its two fields start with the default labels, which FormCreate
  // replaces by the present ones.
  setObjectName(kPointInscriptionDialog.ObjectName());
  setWindowTitle(QStringLiteral("Point  inscription"));
  auto* grid = new QGridLayout(this);
  auto* label1 = new QLabel(QStringLiteral("Text point 1:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Text point 2:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  Edit1 = new QLineEdit(QStringLiteral("P1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Limits typing to the length that Btn_OkClick stores, so no visible text is cut off on OK.
  Edit1->setMaxLength(kPointTextLength);
  Edit2 = new QLineEdit(QStringLiteral("P2"), this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setMaxLength(kPointTextLength);
  grid->addWidget(label1, 0, 0);
  grid->addWidget(Edit1, 1, 0, 1, 2);
  grid->addWidget(label2, 2, 0);
  grid->addWidget(Edit2, 3, 0, 1, 2);
  Btn_Ok = new QPushButton(QStringLiteral("&OK"), this);
  Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
  Btn_Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
  grid->addWidget(Btn_Ok, 4, 0);
  grid->addWidget(Btn_Cancel, 4, 1);
  // The texts must be taken over before closing. Both the Cancel button and the menu item only
  // close, so the labels stay as they were.
  connect(Btn_Ok, &QPushButton::clicked, this, [this] {
    Btn_OkClick();
    close();
  });
  connect(Btn_Cancel, &QPushButton::clicked, this, [this] { close(); });
  auto* menu = new QMenuBar(this);
  QAction* cancel = menu->addAction(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("Beenden1"));
  connect(cancel, &QAction::triggered, this, [this] { close(); });
  // As the layout's menu bar it gets its own space above the grid instead of covering the first
  // row.
  grid->setMenuBar(menu);
  resize(254, 155);
}

void TForm13::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Edit1", "Edit2", "Label1", "Label2"});
  // Loads the labels in force, including one set by an example, so OK without a change keeps them.
  Edit1->setText(PointText1);
  Edit2->setText(PointText2);
}

// The labels take effect with the next drawing that reads them; an emptied field stores an empty
// label.
void TForm13::Btn_OkClick() {
  PointText1 = Edit1->text().left(kPointTextLength);
  PointText2 = Edit2->text().left(kPointTextLength);
}

void TForm13::keyPressEvent(QKeyEvent* event) {
  // Keys other than the closing one go on to the normal handling.
  if (!CloseOnEscape(this, event)) QWidget::keyPressEvent(event);
}

}  // namespace kv
