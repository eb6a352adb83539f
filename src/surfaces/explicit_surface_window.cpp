// The window "3D - Surfaces in explicit form" (lattice model).
#include "surfaces/explicit_surface_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/formula_list_report.h"
#include "surfaces/surface_values_view.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed, which is why the formula list
// callback in RegisterSurfaceWindow can test it before using it.
QPointer<TForm110> Form110;
quint8 ValuesExampleRequest = 0;

namespace {

// Collects what the shared formula window frame has to know about this window. The constructor
// passes it to the base class before any control exists, so it may hold only names and constants,
// no widgets.
FormulaWindowMember SurfaceMember() {
  FormulaWindowMember m = NamedFormulaMember(kExplicitSurfaceWindow, QStringLiteral("3D - Surfaces in explicit form"));
  m.statusText = QStringLiteral(" 3D - Surfaces in explicit form (lattice model)");
  m.savedFile = QStringLiteral("Files/forxy.fdd");
  m.exampleFile = QStringLiteral("Examples/forxy.bsb");
  m.printMode = kSurfaceFormulasPrintMode;
  m.helpContext = kSurfaceWindowHelp;
  m.display = {QStringLiteral("Flaech"), true, 16776960, 8421376, 8388608, 0, 3};
  m.listed = ListedAsSurfaceFormula;
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Groupbox5",
                   "Groupbox4", "Ed_Formel", "Ed_1", "Ed_X_Von", "Ed_Y_Von", "Ed_Z_Von", "Ed_X_Bis",
                   "Ed_Y_Bis", "Ed_Z_Bis", "Chb_1", "Chb_2", "Chb_seg"};
  return m;
}

// Accepts formulas in X and Y only. A formula with the parameter p therefore has to pass through
// ParameterPAsX first, as Btn_GraphClick does.
bool SurfaceFormulaOk(const QString& formula) {
  return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula);
}

// Returns void so that a check can show the message and leave its handler in one statement,
// "return Refuse74(...)".
void Refuse74(const char* name) { ShowCatalogMessage(74, {QString::fromLatin1(name), QString()}, MsgError); }

// The preset table of "E&xamples II" (0 to 7 the layouts, 8 simulation, 9 relative rotation) and, as
// row 10, the colours of the two-surface examples.
std::array<DisplayPreset, 11> MakePresetRows() {
  const TColor white = 16777215;
  std::array<DisplayPreset, 11> r;
  // Assigning a DisplayLayoutPreset replaces the whole row, so in each block the single settings
  // must follow the assignment; set earlier, they would be lost.
  r[0] = DisplayLayoutPreset(6, 5194368, 8388608);
  r[0].showScaleText = 0;
  r[0].showValues = 1;
  r[1] = DisplayLayoutPreset(5, 255, 8421504);
  r[1].showScaleText = 1;
  r[1].showValues = 0;
  // Layout 3 takes the example colours and keeps its frame.
  r[2].showValues = 1;
  // This row has no DisplayLayoutPreset underneath. Whatever is not set here keeps the default of
  // DisplayPreset.
  r[2].frameVisible = 1;
  r[2].showMainAxes = 0;
  r[2].showAxes = 0;
  r[2].frameMode = 3;
  r[2].example3D = true;
  r[2].presetGraphRequest = true;
  r[3] = DisplayLayoutPreset(2, 8388863, 8388608, 260079616);
  r[3].showScaleText = 1;
  r[4] = DisplayLayoutPreset(3, 32768, 32768, 255);
  r[4].showScaleText = 0;
  r[4].showAxes = 1;
  r[5] = DisplayLayoutPreset(3, 8388608, 8388608);
  r[5].showScaleText = 0;
  r[5].showValues = 1;
  r[5].frameColour = white;
  r[5].frameMode = 2;
  r[6] = DisplayLayoutPreset(4, 12615680, 16711680, 16744576);
  r[6].showValues = 1;
  r[6].showAxes = 1;
  r[7] = DisplayLayoutPreset(1, 16711680, 16711680);
  r[7].showScaleText = 0;
  // Drops the object2 entry of the row, whatever the layout preset put there; it has to come after
  // the assignment above.
  r[7].object2.reset();
  r[7].frameVisible = 0;
  r[7].frameMode = 0;
  r[8] = SimulationPreset();
  // Carries only the two requests. RunPreset(9) applies this row and then runs preset 0, which
  // supplies the layout and the graph.
  r[9].relRotationRequest = true;
  r[9].simulationRequest = true;
  // Matches row 0 except for the first colour. No menu item leads here; RunTwoSurfaceExample
  // fetches the row directly.
  r[10] = DisplayLayoutPreset(6, 8421376, 8388608);
  r[10].showScaleText = 0;
  r[10].showValues = 1;
  return r;
}

// The rows are built once, on the first call, and live until the program ends, so callers may keep
// the reference. An index outside the table is pulled to its nearest end: -1 gives row 0 and 12
// gives row 10.
const DisplayPreset& PresetRow(int index) {
  static const std::array<DisplayPreset, 11> rows = MakePresetRows();
  return rows[size_t(std::clamp(index, 0, 10))];
}

}  // namespace

// Both build steps must be done before a click handler or StartState runs: RefreshValuesItem, for
// instance, uses the menu item M_Werte and the check boxes without testing for null.
TForm110::TForm110(QWidget* parent) : FormulaWindowFrame(SurfaceMember(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(); });
}

// Fills a two-column panel group by group, places it beside the formula list and only then
// connects signals and number fields, since those steps need the finished control pointers.
void TForm110::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  GroupBox1 = new QGroupBox(QStringLiteral("Function z = f(x,y)"), top);
  GroupBox1->setObjectName(QStringLiteral("Groupbox1"));
  auto* fl = new QGridLayout(GroupBox1);
  Lbl_Oben = new QLabel(QStringLiteral("z = f(x,y) ="), GroupBox1);
  Lbl_Oben->setObjectName(QStringLiteral("Lbl_Oben"));
  Lbl_Unten = new QLabel(QStringLiteral("z2 = f(x,y) ="), GroupBox1);
  Lbl_Unten->setObjectName(QStringLiteral("Lbl_Unten"));
  Ed_Formel = NewFormulaField(GroupBox1, "Ed_Formel");
  Ed_Formel2 = NewFormulaField(GroupBox1, "Ed_Formel2");
  // These two buttons stay hidden and serve as memory: each is tied to one formula field below,
  // and UseTarget reads them to choose a field. Sharing one parent makes them exclusive, so
  // checking one unchecks the other.
  Rb_1 = new QRadioButton(GroupBox1);
  Rb_1->setObjectName(QStringLiteral("Rb_1"));
  Rb_2 = new QRadioButton(GroupBox1);
  Rb_2->setObjectName(QStringLiteral("Rb_2"));
  Rb_1->hide();
  Rb_2->hide();
  fl->addWidget(Lbl_Oben, 0, 0);
  fl->addWidget(Ed_Formel, 0, 1);
  fl->addWidget(Lbl_Unten, 1, 0);
  fl->addWidget(Ed_Formel2, 1, 1);
  grid->addWidget(GroupBox1, 0, 0, 1, 2);
  WatchFormulaField(Ed_Formel, Rb_1);
  WatchFormulaField(Ed_Formel2, Rb_2);

  const auto numberField = [](QWidget* parent, const char* name) { return NewInputNumberField(parent, name, 100); };
  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox2"));
  auto* dl = new QGridLayout(display);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range:"), display), 0, 0);
  Ed_1 = numberField(display, "Ed_1");
  dl->addWidget(Ed_1, 0, 1);
  Chb_ZweiEb = new QCheckBox(QStringLiteral("Show 2 surfaces"), display);
  Chb_ZweiEb->setObjectName(QStringLiteral("Chb_ZweiEb"));
  dl->addWidget(Chb_ZweiEb, 1, 0, 1, 2);
  AddResolutionChoice(display, dl, 2, 3,
                      {{&Rb_Grob, "Rb_Grob", "Coarse"}, {&Rb_Mittel, "Rb_Mittel", "Medium"},
                       {&Rb_Fein, "Rb_Fein", "Fine"}});
  grid->addWidget(display, 1, 0);

  auto* segment = new QGroupBox(QStringLiteral("Segment"), top);
  segment->setObjectName(QStringLiteral("Groupbox3"));
  auto* sl = new QGridLayout(segment);
  Ed_X_Von = numberField(segment, "Ed_X_Von");
  Ed_X_Bis = numberField(segment, "Ed_X_Bis");
  Ed_Y_Von = numberField(segment, "Ed_Y_Von");
  Ed_Y_Bis = numberField(segment, "Ed_Y_Bis");
  Ed_Z_Von = numberField(segment, "Ed_Z_Von");
  Ed_Z_Bis = numberField(segment, "Ed_Z_Bis");
  const std::pair<const char*, MaskEdit*> bounds[][2] = {
      {{"from x =", Ed_X_Von}, {"to x =", Ed_X_Bis}},
      {{"from y =", Ed_Y_Von}, {"to y =", Ed_Y_Bis}},
      {{"from z =", Ed_Z_Von}, {"to z =", Ed_Z_Bis}},
  };
  // Each bound takes two grid columns, label then field. "to y =" is row 1, col 1, so its label
  // lands in column 2 and its field in column 3.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      sl->addWidget(new QLabel(QString::fromLatin1(bounds[row][col].first), segment), row, 2 * col);
      sl->addWidget(bounds[row][col].second, row, 2 * col + 1);
    }
  Chb_1 = new QCheckBox(QStringLiteral("Mark segment"), segment);
  Chb_1->setObjectName(QStringLiteral("Chb_1"));
  Chb_2 = new QCheckBox(QStringLiteral("Show segment"), segment);
  Chb_2->setObjectName(QStringLiteral("Chb_2"));
  Chb_Seg = new QCheckBox(QStringLiteral("Segment with frame"), segment);
  Chb_Seg->setObjectName(QStringLiteral("Chb_Seg"));
  sl->addWidget(Chb_1, 3, 0, 1, 2);
  sl->addWidget(Chb_2, 3, 2, 1, 2);
  sl->addWidget(Chb_Seg, 4, 0, 1, 4);
  grid->addWidget(segment, 1, 1);

  // The group creates the three fields and stores them through the addresses given. It must come
  // before the field list of signedFields below, which copies the pointers and would otherwise
  // hold nulls.
  grid->addWidget(NewNumberGroup(top, "Groupbox4", QStringLiteral("Function parameter p"), 100,
                                 {{"Parameter from p =", "Ed_Von_Par", &Ed_Von_Par, 0},
                                  {"to p =", "Ed_Bis_Par", &Ed_Bis_Par, 0, 1},
                                  {"Step width:", "Ed_Sw", &Ed_Sw, 1}}),
                  2, 0);

  grid->addWidget(NewRadioColumn(top, "Groupbox5", QStringLiteral("Options"),
                                 {{&RadioButton1, "RadioButton1", "Without parameter"},
                                  {&RadioButton2, "RadioButton2", "With parameter"}}),
                  2, 1);

  PlaceBesideFormulaList(top);
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); }, QStringLiteral("Pan_Unten"));

  // The handlers hang on clicked, which setChecked does not emit. Code that changes one of these
  // boxes or buttons itself must call the matching handler afterwards, or labels, visibility and
  // enabled states stay behind.
  connect(Chb_ZweiEb, &QCheckBox::clicked, this, [this] { Chb_ZweiEbClick(); });
  for (QRadioButton* b : {Rb_Grob, Rb_Mittel, Rb_Fein})
    connect(b, &QRadioButton::clicked, this, [this] { ResolutionClick(); });
  for (QRadioButton* b : {RadioButton1, RadioButton2})
    connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
  connect(Chb_1, &QCheckBox::clicked, this, [this] { Chb_1Click(); });
  connect(Chb_2, &QCheckBox::clicked, this, [this] { Chb_2Click(); });

  NumberFieldRow range;
  range.fields = {Ed_1};
  // Unlike the mask of the signed fields below, this one has no leading #, the place that admits a
  // sign, so the coordinate range is typed without one.
  range.mask = QStringLiteral("9999,999;1; ");
  range.leave = [this](MaskEdit* field) { NumberFieldLeft(field); };
  AddNumberFields(std::move(range));
  NumberFieldRow signedFields;
  signedFields.fields = {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw};
  signedFields.mask = QStringLiteral("#9999,999;1; ");
  signedFields.leave = [this](MaskEdit* field) { NumberFieldLeft(field); };
  // Overrides the field that follows in two places: the last segment bound leads to the formula,
  // and the step width goes back to the start of the parameter group. For the other fields no
  // target is named.
  signedFields.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_Z_Bis) return Ed_Formel;
    if (field == Ed_Sw) return Ed_Von_Par;
    return nullptr;
  };
  AddNumberFields(std::move(signedFields));
}

void TForm110::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  AddItem(Formeln1, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"), [this] { Formelspeichern1Click(); });
  AddDeleteFormulaItems(true);
  M_Werte = AddItem(nullptr, QStringLiteral("M_Werte"), QStringLiteral("&Function values"), [this] { M_WerteClick(); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  // The position in this table is the number given to RunExample, not the digit in the item name:
  // "Beispiel3" stands at position 1 and runs example 1. Moving a row means changing the switch
  // there too.
  const char* exampleItems[][2] = {
      {"Beispiel1", "Example &1 One surface"},
      {"Beispiel3", "Example &2 One surface"},
      {"Beispiel2", "Example &3 One surface"},
      {"Beispiel12Ebenen1", "Example &1 Two surfaces"},
      {"Beispiel2Ebenen1", "Example &2 Two surfaces"},
      {"Beispiel4", "Example 1 &Segment"},
      {"Beispiel51", "Example 2 Seg&ment"},
      {"Beispiel1Funktionsparameter1", "Example 1 Function parameters"},
      {"Beispiel2Funktionsparameter1", "Example 2 Function parameters"},
      {"BeispielFunktionswerte1", "Example &Function values"},
  };
  for (int i = 0; i < 10; ++i) {
    // Splits the list by kind: 0 to 2 one surface, 3 and 4 two surfaces, 5 and 6 segment, 7 and 8
    // function parameter, 9 function values.
    if (i == 3 || i == 5 || i == 7 || i == 9) examples->addSeparator();
    // The index is captured by value because the action fires long after the loop variable is
    // gone.
    AddItem(examples, QString::fromLatin1(exampleItems[i][0]), QString::fromLatin1(exampleItems[i][1]),
            [this, i] { RunExample(i); });
  }
  examples->addSeparator();
  AddExampleLibraryItems(examples);

  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(presets, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), [this] { RunPreset(8); });
  AddItem(presets, QStringLiteral("GraphSimulation1"), QStringLiteral("Graph - &Rel. Rotation"), [this] { RunPreset(9); });
  presets->addSeparator();
  const char* layouts[][2] = {
      {"GraphLayout11", "Graph - Layout &1"}, {"GraphLayout21", "Graph - Layout &2"},
      {"GraphLayout31", "Graph - Layout &3"}, {"GraphLayout41", "Graph - Layout &4"},
      {"GraphLayout51", "Graph - Layout &5"}, {"GraphLayout61", "Graph - Layout 6"},
      {"GraphLayout71", "Graph - Layout &7"}, {"GraphLayout101", "Graph - Layout &8"},
  };
  // Layout numbers in the menu are one higher than the preset rows: "Layout &1" runs row 0 and
  // "Layout &8", named GraphLayout101, runs row 7.
  for (int i = 0; i < 8; ++i)
    AddItem(presets, QString::fromLatin1(layouts[i][0]), QString::fromLatin1(layouts[i][1]), [this, i] { RunPreset(i); });

  AddPrintMenu();
  AddHelpItem();

  BuildSaveFormulaPopup([this] { Formelspeichern1Click(); });
}

void TForm110::StartState() {
  // PresetLayout also selects the formula of example 1 in RunExample, so after this reset that
  // example starts with the first formula of its table.
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  ValuesExampleRequest = 0;
  TwoSurfaces = 0;
  Rb_1->setChecked(true);
  Rb_Mittel->setChecked(true);
  RadioButton1->setChecked(true);
  // Frame on but locked is the starting state; Chb_1Click and Chb_2Click unlock the box once a
  // segment is marked or shown.
  Chb_Seg->setChecked(true);
  Chb_Seg->setEnabled(false);
  Ed_Formel2->hide();
  Lbl_Unten->hide();
  LoadSavedFormulaList();
  Ed_1->SetText(QStringLiteral("5"));
  const std::pair<MaskEdit*, const char*> defaults[] = {{Ed_X_Von, "-2"}, {Ed_X_Bis, "2"}, {Ed_Y_Von, "-2"},
                                                        {Ed_Y_Bis, "2"},  {Ed_Z_Von, "-1"}, {Ed_Z_Bis, "1"},
                                                        {Ed_Von_Par, "-5"}, {Ed_Bis_Par, "5"}, {Ed_Sw, "0,5"}};
  // The defaults are written with a decimal comma, as in "0,5", and go through ExampleNumberText
  // before they reach a field.
  for (const auto& [field, text] : defaults) field->SetText(ExampleNumberText(text));
  AlignMaskEditTextsOrZero({Ed_1, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw});
  // The list can be empty when no formulas are saved; then no row is selected.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
  // Stands at the end because it reads the parameter buttons set above.
  RefreshValuesItem();
}

// Runs for whichever number field is left, and the range is repaired before that field is aligned.
// A range that gives no number is not touched here; Btn_GraphClick reads it again and stops if it
// is still unreadable.
void TForm110::NumberFieldLeft(MaskEdit* field) {
  // Leaving any number field gives a range of 0 the value 1.
  const std::optional<Extended> range = TypedFieldNumber(Ed_1);
  if (range && *range == 0) {
    Ed_1->SetText(QStringLiteral("1"));
    AlignMaskEditTexts({Ed_1});
  }
  AlignMaskEditTexts({field});
}

// Rb_2 can stay checked after the second surface is switched off. Without the test of Chb_ZweiEb a
// formula taken from the list would then go into the hidden Ed_Formel2.
QLineEdit* TForm110::UseTarget() {
  if (Chb_ZweiEb->isChecked() && Rb_2->isChecked()) return Ed_Formel2;
  return Ed_Formel;
}

// Clears the segment boxes without calling their handlers, so only the check marks change and the
// enabled state of Chb_Seg stays as it was.
void TForm110::BeforeExampleLibrary() {
  Ed_1->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_1});
  for (QCheckBox* box : {Chb_1, Chb_2, Chb_Seg}) box->setChecked(false);
}

void TForm110::Formelspeichern1Click() {
  const QString formula = (Rb_2->isChecked() ? Ed_Formel2 : Ed_Formel)->text();
  SaveFormula(formula, SurfaceFormulaOk, QStringLiteral("Function z = f(x,y)"));
}

// The value table works on Ed_Formel as a function of x and y alone, so the item is off for two
// surfaces and for a parameter. Any code that changes one of these two choices has to end here.
void TForm110::RefreshValuesItem() {
  M_Werte->setEnabled(!Chb_ZweiEb->isChecked() && !RadioButton2->isChecked());
}

// Two surfaces and a function parameter exclude each other; this handler enforces it from one side
// and RadioButton1Click from the other.
void TForm110::Chb_ZweiEbClick() {
  if (Chb_ZweiEb->isChecked()) {
    Ed_Formel2->show();
    Lbl_Unten->show();
    Lbl_Oben->setText(QStringLiteral("z1 = f(x,y) ="));
    GroupBox1->setTitle(QStringLiteral("Functions z1,z2 = f(x,y)"));
    // setChecked does not emit clicked, so RadioButton1Click does not run and the label "z1 =
    // f(x,y) =" set above survives.
    RadioButton1->setChecked(true);
  } else {
    Ed_Formel2->hide();
    Lbl_Unten->hide();
    Lbl_Oben->setText(QStringLiteral("z = f(x,y) ="));
    GroupBox1->setTitle(QStringLiteral("Function z = f(x,y)"));
    Chb_1->setEnabled(true);
    Chb_2->setEnabled(true);
    for (MaskEdit* f : {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}) f->setEnabled(true);
  }
  RefreshValuesItem();
}

// Fine resolution takes away the second formula and the segment inputs; coarse and medium bring
// them back. Labels and title are rebuilt on each call, so repeated calls do no harm.
void TForm110::ResolutionClick() {
  const bool fine = Rb_Fein->isChecked();
  if (!fine) {
    // Chb_ZweiEb is only hidden by the fine branch and keeps its check mark, so going back to
    // coarse or medium restores the two-surface layout from it.
    const bool two = Chb_ZweiEb->isChecked();
    Ed_Formel2->setVisible(two);
    Lbl_Unten->setVisible(two);
    Lbl_Oben->setText(two ? QStringLiteral("z1 = f(x,y) =") : QStringLiteral("z = f(x,y) ="));
    GroupBox1->setTitle(two ? QStringLiteral("Functions z1,z2 = f(x,y)") : QStringLiteral("Function z = f(x,y)"));
    Chb_ZweiEb->show();
  } else {
    Ed_Formel2->hide();
    Lbl_Unten->hide();
    Lbl_Oben->setText(QStringLiteral("z = f(x,y) ="));
    GroupBox1->setTitle(QStringLiteral("Function z = f(x,y)"));
    Chb_Seg->setEnabled(false);
    Chb_2->setChecked(false);
    Chb_ZweiEb->hide();
  }
  Chb_1->setEnabled(!fine);
  Chb_2->setEnabled(!fine);
  for (MaskEdit* f : {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}) f->setEnabled(!fine);
}

// Serves both option buttons and decides by the state of RadioButton2.
void TForm110::RadioButton1Click() {
  if (RadioButton2->isChecked()) {
    if (Chb_ZweiEb->isChecked()) {
      Chb_ZweiEb->setChecked(false);
      // Must run before the label is set below: in its unchecked branch it writes "z = f(x,y) ="
      // into Lbl_Oben and would wipe out the form with p.
      Chb_ZweiEbClick();
    }
    Lbl_Oben->setText(QStringLiteral("z = f(p,x,y) ="));
  } else {
    Lbl_Oben->setText(QStringLiteral("z = f(x,y) ="));
  }
  RefreshValuesItem();
}

// Marking and showing a segment exclude each other. The frame box is first ticked and unlocked,
// then locked again if marking is on, so a marked segment has its frame and the user cannot remove
// it.
void TForm110::Chb_1Click() {
  Chb_Seg->setEnabled(true);
  Chb_Seg->setChecked(true);
  if (Chb_1->isChecked()) {
    Chb_2->setChecked(false);
    Chb_Seg->setEnabled(false);
  }
}

// Acts only when the box is switched on. Switching it off leaves Chb_Seg enabled and as it is.
void TForm110::Chb_2Click() {
  if (Chb_2->isChecked()) {
    Chb_1->setChecked(false);
    Chb_Seg->setEnabled(true);
  }
}

// Checks formulas, parameter, range and segment in this order and leaves at the first failure. The
// scene values (resolution, range, segment bounds, term) are written only after the last check, so
// a refused input leaves those of the previous graph intact.
void TForm110::Btn_GraphClick() {
  BracketCountValid = 0;
  TwoSurfaces = Chb_ZweiEb->isChecked() ? 1 : 0;
  const QString first = Ed_Formel->text().trimmed();
  if (TwoSurfaces) {
    const QString second = Ed_Formel2->text().trimmed();
    if (StripBlanks(first).isEmpty()) return Refuse74("Function z1 = f(x,y)");
    if (StripBlanks(second).isEmpty()) return Refuse74("Function z2 = f(x,y)");
    if (!SurfaceFormulaOk(first)) return Refuse74("Function z1 = f(x,y)");
    if (!SurfaceFormulaOk(second)) return Refuse74("Function z2 = f(x,y)");
  } else {
    if (StripBlanks(first).isEmpty()) return Refuse74("Function z = f(x,y)");
    if (!RadioButton2->isChecked()) {
      if (!SurfaceFormulaOk(first)) return Refuse74("Function z = f(x,y)");
    } else {
      const std::optional<double> s = ReadFieldNumber(Ed_Sw);
      if (!s) return;
      const std::optional<double> pA = ReadFieldNumber(Ed_Von_Par);
      if (!pA) return;
      const std::optional<double> pB = ReadFieldNumber(Ed_Bis_Par);
      if (!pB) return;
      // The viewer steps p by the step width: one of 0 or below would never reach the end.
      if (*s <= 0) return ShowCatalogMessage(84, {}, MsgError);
      // With the defaults -5 to 5 the span is 10, so 0.5 passes and 12 is refused. Equal bounds
      // also end here: their span is 0 and the step is already known to be positive. The next
      // check thus meets only reversed bounds, such as 5 to -5.
      if (*s > std::abs(*pA - *pB)) return ShowCatalogMessage(86, {}, MsgError);
      if (*pB < *pA) return ShowCatalogMessage(85, {QStringLiteral("p"), QStringLiteral("p")}, MsgError);
      // The checker knows only X and Y, so a term such as P*COS(X)-Y^2 is converted for the test.
      // The unconverted text in first is what gets stored further down.
      if (!SurfaceFormulaOk(ParameterPAsX(first))) return Refuse74("Function z = f(p,x,y)");
    }
  }
  const std::optional<double> r = ReadFieldNumber(Ed_1);
  if (!r) return;
  // The order, from and to for each axis in turn, is relied on by the axes table, by the 2 * a
  // indices and by the targets array below. Change all of them together.
  MaskEdit* const segmentFields[6] = {Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis};
  double segment[6];
  for (int i = 0; i < 6; ++i) {
    const std::optional<double> v = ReadFieldNumber(segmentFields[i]);
    if (!v) return;
    segment[i] = *v;
  }
  // The bounds may reach the edge of the coordinate range but not pass it: with range 5, a bound
  // of 5 is accepted and -6 is refused under its axis letter. Without a marked or shown segment
  // this limit does not apply.
  if (Chb_1->isChecked() || Chb_2->isChecked()) {
    static const char* axes[] = {"X", "X", "Y", "Y", "Z", "Z"};
    for (int i = 0; i < 6; ++i)
      if (std::abs(segment[i]) > std::abs(*r))
        return ShowCatalogMessage(136, {QString::fromLatin1(axes[i])}, MsgError);
  }
  static const char* letters[] = {"x", "y", "z"};
  // Applies even with both segment boxes off, since the bounds are stored in any case. The index
  // pairs are 0/1 for x, 2/3 for y and 4/5 for z, and equal bounds are refused as well.
  for (int a = 0; a < 3; ++a)
    if (!(segment[2 * a + 1] > segment[2 * a]))
      return ShowCatalogMessage(85, {QString::fromLatin1(letters[a]), QString::fromLatin1(letters[a])}, MsgError);

  // Coarse is 1, medium 2 and fine 3; medium is also the result if no button is checked.
  SurfaceResolution = Rb_Grob->isChecked() ? 1 : (Rb_Fein->isChecked() ? 3 : 2);
  SurfaceRange = *r;
  double* targets[6] = {&SegmentFromX, &SegmentToX, &SegmentFromY, &SegmentToY, &SegmentFromZ, &SegmentToZ};
  // No bound is stored as exactly 0: a segment from 0 to 2 becomes 0.000001 to 2. The order
  // checked above survives, because the field masks allow three decimals and the smallest positive
  // bound is thus 0.001.
  for (int i = 0; i < 6; ++i) *targets[i] = segment[i] == 0 ? 1e-6 : segment[i];
  SurfaceFunctionTerm = first;
  // The scene has to be complete before the viewer is opened on it, so these two calls stay last
  // and in this order.
  HandOverScene(*r, 101);
  OpenViewer();
}

// Tests the formula before the table dialog is created or shown. The blank test comes first, so an
// empty text does not reach the syntax check.
void TForm110::M_WerteClick() {
  const QString formula = Ed_Formel->text().trimmed();
  if (StripBlanks(formula).isEmpty() || !SurfaceFormulaOk(formula)) return Refuse74("Function z = f(x,y)");
  CreateFormOnce(Form182, this);
  ShowForm(Form182, 1);
}

// Brings the window to a known state from which the examples deviate, so their own changes must
// come after this call. With one argument the second formula is emptied. The parameter fields are
// not touched.
void TForm110::SetExampleInputs(const QString& formula, const QString& formula2) {
  RadioButton1->setChecked(true);
  Rb_Mittel->setChecked(true);
  for (QCheckBox* box : {Chb_ZweiEb, Chb_1, Chb_2, Chb_Seg}) box->setChecked(false);
  TwoSurfaces = 0;
  Ed_Formel->setText(formula);
  Ed_Formel2->setText(formula2);
  Ed_1->SetText(QStringLiteral("5"));
  const std::pair<MaskEdit*, const char*> bounds[] = {{Ed_X_Von, "-2"}, {Ed_X_Bis, "2"}, {Ed_Y_Von, "-2"},
                                                      {Ed_Y_Bis, "2"},  {Ed_Z_Von, "-1"}, {Ed_Z_Bis, "1"}};
  for (const auto& [field, text] : bounds) field->SetText(QString::fromLatin1(text));
  // The boxes and buttons above were set silently, so their handlers are called by hand to bring
  // labels, visibility and enabled states into line.
  Chb_ZweiEbClick();
  ResolutionClick();
  RadioButton1Click();
}

// Final step of the graph examples: renews the masks and aligns the texts the example has just
// written, then draws through Btn_GraphClick, so examples pass the same checks as typed input.
void TForm110::RunGraphExample(bool scaleText) {
  const QList<MaskEdit*> fields = {Ed_1, Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis};
  SetDecimalEditMasks({Ed_1}, QStringLiteral("9999,999;1; "));
  SetDecimalEditMasks({Ed_X_Von, Ed_X_Bis, Ed_Y_Von, Ed_Y_Bis, Ed_Z_Von, Ed_Z_Bis}, QStringLiteral("#9999,999;1; "));
  AlignMaskEditTextsOrZero(fields);
  Example3DActive = 1;
  if (scaleText) ExampleScaleText = 1;
  // ExampleScaleText is meant for this one graph. The destructor clears it on every way out of the
  // function, also when scaleText was false.
  struct Reset {
    quint8& flag;
    ~Reset() { flag = 0; }
  } reset{ExampleScaleText};
  Btn_GraphClick();
}

// SetExampleInputs switches the second surface off, so the box is ticked again after it and the
// handler called to show the second formula. The graph is handed to RunDisplayPreset as a
// callback, together with the colours.
void TForm110::RunTwoSurfaceExample(const QString& first, const QString& second) {
  SetExampleInputs(first, second);
  Chb_ZweiEb->setChecked(true);
  Chb_ZweiEbClick();
  TwoSurfaces = 1;
  const DisplayPreset& colours = PresetRow(10);
  RunDisplayPreset(colours, HighColour, PresetLayout, [this] { RunGraphExample(false); });
}

void TForm110::RunExample(int index) {
  switch (index) {
    case 0:
      SetExampleInputs(QStringLiteral("X^2/2+Y^2/2-1"));
      return RunGraphExample(true);
    case 1: {
      // Each layout preset gets its own formula: PresetLayout 2 takes the third entry. There are
      // seven entries, so a value above 6 falls back to the first.
      static const char* byLayout[] = {
          "(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2", "(6*COS((X^2+Y^2)/2)/(X^2+Y^2))-0,5+Y/2",
          "SIN(ABS(X)+ABS(Y))+Y/2",                    "SIN(ABS(COS(X))+2*ABS(Y/3))+Y/2",
          "(-SIN(X/2)*SIN(Y/2))+Y/2",                  "COS(2+ABS(X^2/5)+2*ABS(Y^2/5)/2)+Y/2",
          "(5*SIN((X^2+Y^2)/5)/(X^2+Y^2))+Y/2",
      };
      // The conversion is needed for the whole table because the second formula contains the
      // decimal "0,5".
      SetExampleInputs(ExampleNumberText(byLayout[PresetLayout <= 6 ? PresetLayout : 0]));
      // Comes after SetExampleInputs, which has just set this bound to -1.
      Ed_Z_Von->SetText(ExampleNumberText("-0,5"));
      return RunGraphExample(true);
    }
    case 2:
      SetExampleInputs(QStringLiteral("(12*COS((X^2+Y^2)/4)/(3+X^2+Y^2))+Y/3"));
      return RunGraphExample(true);
    // A formula without variables is allowed: "-3" is the horizontal plane z = -3, while the first
    // surface passes through z = 1 at the origin.
    case 3: return RunTwoSurfaceExample(QStringLiteral("(-SIN(X/2)*SIN(Y/2))+Y/2+1"), QStringLiteral("-3"));
    case 4:
      return RunTwoSurfaceExample(QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+(X/2)^2+(Y/2)^2"),
                                  QStringLiteral("COS((X^2-Y^2)/5)+(X*Y/5)"));
    case 5:
    // Both segments fit the range of 5 set by SetExampleInputs. Example 5 runs y from -3 to 5 and
    // so just touches the limit; raising that bound alone would make Btn_GraphClick refuse it.
    case 6: {
      const bool first = index == 5;
      SetExampleInputs(first ? QStringLiteral("(12*COS((X^2+Y^2)/4)/(3+X^2+Y^2))")
                             : QStringLiteral("(2*SIN((X^2+Y^2)/2)/(X^2+Y^2))+Y/2"));
      Ed_X_Von->SetText(first ? QStringLiteral("-2") : QStringLiteral("-3"));
      Ed_X_Bis->SetText(QStringLiteral("3"));
      Ed_Y_Von->SetText(QStringLiteral("-3"));
      Ed_Y_Bis->SetText(first ? QStringLiteral("5") : QStringLiteral("3"));
      Ed_Z_Von->SetText(QStringLiteral("-2"));
      Ed_Z_Bis->SetText(QStringLiteral("2"));
      Chb_2->setChecked(true);
      Chb_2Click();
      // SetExampleInputs cleared the frame box, and Chb_2Click only unlocks it, so it is ticked
      // here.
      Chb_Seg->setChecked(true);
      return RunGraphExample(false);
    }
    case 7:
    case 8:
      // The bounds and step of p are whatever the parameter fields hold at this moment; from the
      // start state that is -5 to 5 in steps of 0.5.
      SetExampleInputs(index == 7 ? QStringLiteral("P*COS(X)-Y^2") : QStringLiteral("P*COS(Y/4+P/10*SIN(X))"));
      RadioButton2->setChecked(true);
      RadioButton1Click();
      return RunGraphExample(true);
    case 9: {
      SetExampleInputs(QStringLiteral("X^2+Y^2-1"));
      Ed_1->SetText(QStringLiteral("3"));
      AlignMaskEditTextsOrZero({Ed_1});
      ValuesExampleRequest = 1;
      // Takes the request back when the block is left, even if M_WerteClick refuses the formula,
      // so that a later opening from the menu is not treated as the example.
      struct Reset {
        ~Reset() { ValuesExampleRequest = 0; }
      } reset;
      M_WerteClick();
      return;
    }
    default: return;
  }
}

// Layouts and simulation draw example 1, whose formula depends on PresetLayout. Relative rotation
// first applies its own row, then calls this method again with 0, so it ends in the same example
// with the first layout.
void TForm110::RunPreset(int index) {
  if (index == 9) {
    RunDisplayPreset(PresetRow(9), HighColour, PresetLayout, [this] { RunPreset(0); });
    return;
  }
  RunDisplayPreset(PresetRow(index), HighColour, PresetLayout, [this, index] {
    if (index == 2 || index == 8) {
      Rb_Mittel->setChecked(true);
      Chb_ZweiEb->setChecked(false);
    }
    RunExample(1);
  });
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterSurfaceWindow() {
  RegisterGraphTopicForm(kExplicitSurfaceWindow.ClassName(), Form110);
  // The callback looks Form110 up each time the report asks, so it follows a window that is closed
  // or created anew, and it yields null while there is none.
  RegisterSavedFormulaListMode(
      kSurfaceFormulasPrintMode, []() -> const QListWidget* { return Form110 ? Form110->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae in explicit form"); });
}

}  // namespace kv
