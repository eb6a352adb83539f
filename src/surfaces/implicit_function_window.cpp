// The window "3D - Implicit functions".
#include "surfaces/implicit_function_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/implicit_lattice.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/formula_list_report.h"
#include "surfaces/filled_surface_window.h"

namespace kv {

// Takes a term in X and Y, checks it and publishes it with range and resolution for one of two
// displays. The constructor builds the controls and menus, but StartState supplies the first
// values and the first checked buttons. Btn_GraphClick is the one way to a picture: examples fill
// the same fields and then call it, and presets reach it through an example. RadioButton1 alone
// decides which input group shows and which view opens. PresetLayout links the presets to the
// examples, as it picks the formula that the third lattice example draws.
QPointer<TForm112> Form112;

namespace implicit_window_detail {

// Collected in a function because the constructor passes the result to the base class, before any
// control of this window exists. Nothing here may therefore depend on the window's members.
FormulaWindowMember ImplicitMember() {
  FormulaWindowMember m = NamedFormulaMember(kImplicitFunctionWindow, QStringLiteral("3D - Implicit functions"));
  m.savedFile = QStringLiteral("Files/forxy.fdd");
  m.exampleFile = QStringLiteral("Examples/forxy.bsb");
  m.printMode = kImplicitFormulasPrintMode;
  m.helpContext = kImplicitWindowHelp;
  m.display = {QStringLiteral("Implizit"), false, 16777215, 16744448, 16744448, 1, 3};
  m.listed = ListedAsSurfaceFormula;
  // These are object names, not member names. Groupbox2 to Groupbox5 and Ed_1 have to match the
  // setObjectName and NewCoordinateLegend texts in BuildControls, so a rename must be made in both
  // places.
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5",
                   "Gb_AlleFormeln", "Lb_Formeln", "Ed_Formel", "Ed_1"};
  return m;
}

// Shared by drawing and saving, so both accept the same terms. X and Y are the only variable
// letters passed to the syntax test.
bool ImplicitFormulaOk(const QString& formula) { return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula); }

// Four places before the comma and three after it, with no leading # place such as the curve
// window's masks have. All three range fields use it.
const QString kImplicitRangeMask = QStringLiteral("9999,999;1; ");

// The preset rows of "E&xamples II": 0 to 7 the layouts, 8 the simulation.
std::array<DisplayPreset, 9> MakeImplicitPresets() {
  const TColor white = 16777215;
  std::array<DisplayPreset, 9> r;
  struct Row {
    quint8 layout, scaleText;
    int showValues;  // -1: left alone
    TColor high1, fillHigh, fillLow, frame;
    quint8 frameVisible, showAxes, frameMode;
  };
  // The columns follow the order of Row's fields, and the row number is not the layout number. Row
  // 5, for example, selects layout 4, turns showValues on and gives a white frame with frame mode
  // 2, while rows 2 and 3 both use layout 2 and differ in colours only.
  const Row rows[8] = {
      {6, 1, -1, 16744448, 8421504, 8421504, 0, 1, 0, 3},   {7, 0, -1, 16744448, 255, 255, 0, 1, 0, 3},
      {2, 1, -1, 128, 5194368, 8388608, 0, 1, 0, 3},        {2, 1, -1, 16744448, 8388608, 8388608, 0, 1, 0, 3},
      {3, 0, -1, 16744448, 32768, 32768, 0, 1, 1, 3},       {4, 0, 1, 16744448, 8388608, 8388608, white, 1, 0, 2},
      {5, 0, 1, 16744448, 16711680, 16711680, 0, 1, 1, 3},  {1, 0, -1, 16744448, 16711680, 16711680, 0, 0, 0, 0},
  };
  for (int i = 0; i < 8; ++i) {
    const Row& row = rows[i];
    DisplayPreset& p = r[std::size_t(i)];
    p.presetLayout = row.layout;
    p.showScaleText = row.scaleText;
    // With -1 the member is not assigned and keeps the state a new DisplayPreset has. The test has
    // to come before the cast, as quint8(-1) would be 255.
    if (row.showValues >= 0) p.showValues = quint8(row.showValues);
    p.axisColour = white;
    p.backgroundHigh1 = row.high1;
    p.backgroundHigh2 = 0;
    p.backgroundLow1 = 8388608;
    p.backgroundLow2 = 8388608;
    p.object1 = white;
    // Row 7, the one with layout 1, leaves object2 unassigned; the other seven layouts set it to
    // white.
    if (i != 7) p.object2 = white;
    p.frameFillHigh = row.fillHigh;
    p.frameFillLow = row.fillLow;
    p.frameColour = row.frame;
    p.frameColour2 = 0;
    p.textColour = white;
    p.frameVisible = row.frameVisible;
    p.showMainAxes = 0;
    p.showAxes = row.showAxes;
    p.frameMode = row.frameMode;
  }
  // The loop fills 0 to 7 only; the simulation row comes complete from the shared helper.
  r[8] = SimulationPreset();
  return r;
}

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid. An index outside the table is clamped: -3 gives row 0 and 12 gives row 8.
const DisplayPreset& ImplicitPreset(int index) {
  static const std::array<DisplayPreset, 9> rows = MakeImplicitPresets();
  return rows[std::size_t(std::clamp(index, 0, 8))];
}

}  // namespace implicit_window_detail

using namespace implicit_window_detail;

// The guard comes last, when the input fields exist, and saves through the same method as the menu
// item. No field is filled and no button checked here; that is left to StartState.
TForm112::TForm112(QWidget* parent) : FormulaWindowFrame(ImplicitMember(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(); });
}

void TForm112::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  Lbl_Oben = AddFormulaGroup(top, grid, QStringLiteral("Implicit function: the region where z = f(x,y) >= 0"),
                             QStringLiteral("z = f(x,y) ="), Ed_Formel);

  auto* type = new QGroupBox(QStringLiteral("Display type"), top);
  // The object names serve lookups by text and differ from the member names in places:
  // Representation is "Groupbox3" and Display is "Groupbox4".
  type->setObjectName(QStringLiteral("Groupbox2"));
  auto* tl = new QVBoxLayout(type);
  auto* typeGroup = new QButtonGroup(this);
  RadioButton1 = new QRadioButton(QStringLiteral("Filled"), type);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Lattice model"), type);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  for (QRadioButton* b : {RadioButton1, RadioButton2}) {
    typeGroup->addButton(b);
    tl->addWidget(b);
    // A change of choice emits toggled from both buttons, so the handler runs twice; it only reads
    // the final state, which makes the repeat harmless. The signal also comes from setChecked,
    // which the examples rely on. Display, Representation and Coordinates are still null at this
    // point, so no button may be checked before BuildControls has finished.
    connect(b, &QRadioButton::toggled, this, [this] { DisplayTypeClick(); });
  }
  grid->addWidget(type, 1, 0);

  // "Representation" and "Display" take the same place; the display type shows one of them.
  Representation = new QGroupBox(QStringLiteral("Representation"), top);
  Representation->setObjectName(QStringLiteral("Groupbox3"));
  auto* rl = new QGridLayout(Representation);
  rl->addWidget(new QLabel(QStringLiteral("Coordinate range:"), Representation), 0, 0);
  Ed_1 = new MaskEdit(Representation);
  Ed_1->setObjectName(QStringLiteral("Ed_1"));
  rl->addWidget(Ed_1, 0, 1);
  AddResolutionChoice(Representation, rl, 1, 2,
                      {{&Rb_1, "Rb_1", "Raw"}, {&Rb_2, "Rb_2", "Middle"}, {&Rb_3, "Rb_3", "Fine"},
                       {&Rb_4, "Rb_4", "Very fine"}});
  Chb_Einfach = new QCheckBox(QStringLiteral("Hatched one-sided"), Representation);
  Chb_Einfach->setObjectName(QStringLiteral("Chb_Einfach"));
  rl->addWidget(Chb_Einfach, 4, 0, 1, 2);

  Display = new QGroupBox(QStringLiteral("Display"), top);
  Display->setObjectName(QStringLiteral("Groupbox4"));
  auto* dl = new QGridLayout(Display);
  // The numbers run against the order on screen: Edit3 holds the X range and Edit2 the Y range.
  // Calls that take both fields name Edit3 first for this reason.
  Edit3 = new MaskEdit(Display);
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit2 = new MaskEdit(Display);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range X:"), Display), 0, 0);
  dl->addWidget(Edit3, 0, 1);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range Y:"), Display), 1, 0);
  dl->addWidget(Edit2, 1, 1);
  // A second set of four buttons, so each display type keeps its own choice. ImplicitResolution is
  // derived from Rb_1 to Rb_4, not from these.
  AddResolutionChoice(Display, dl, 2, 2,
                      {{&RadioButton3, "RadioButton3", "Raw"}, {&RadioButton4, "RadioButton4", "Middle"},
                       {&RadioButton5, "RadioButton5", "Fine"}, {&RadioButton6, "RadioButton6", "Very fine"}});

  grid->addWidget(Representation, 1, 1);
  grid->addWidget(Display, 1, 1);
  Coordinates = NewCoordinateLegend(top, QStringLiteral("Groupbox5"));
  // The window keeps its size whichever display type shows.
  for (QWidget* group : {static_cast<QWidget*>(Representation), static_cast<QWidget*>(Display),
                         static_cast<QWidget*>(Coordinates)}) {
    // sizePolicy() returns a copy, so the changed policy has to be set back on the group to take
    // effect.
    QSizePolicy policy = group->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    group->setSizePolicy(policy);
  }
  grid->addWidget(Coordinates, 2, 0, 1, 2);

  PlaceBesideFormulaList(top);
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); });

  NumberFieldRow lattice;
  lattice.fields = {Ed_1};
  lattice.mask = kImplicitRangeMask;
  // Leaving the field turns a typed 0 into 1, because a coordinate range of 0 would have no
  // extent. A field that yields no number is not replaced, only aligned like the rest.
  lattice.leave = [](MaskEdit* field) {
    const std::optional<Extended> value = TypedFieldNumber(field);
    if (value && *value == 0) field->SetText(QStringLiteral("1"));
    AlignMaskEditTexts({field});
  };
  lattice.next = [this](MaskEdit*) -> QWidget* { return Ed_Formel; };
  AddNumberFields(std::move(lattice));
  AddNumberFields(AligningFieldRow({Edit3, Edit2}, kImplicitRangeMask));
}

void TForm112::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  AddItem(Formeln1, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"), [this] { Formelspeichern1Click(); });
  AddDeleteFormulaItems(false);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  // The position in the array decides which example runs, not the digit in the object name:
  // "Beispiel3" stands second, is captioned "&2" and calls RunLatticeExample(1).
  const char* lattice[][2] = {{"Beispiel1", "Example &1 Lattice model"},
                              {"Beispiel3", "Example &2 Lattice model"},
                              {"Beispiel2", "Example &3 Lattice model"}};
  for (int i = 0; i < 3; ++i)
    AddItem(examples, QString::fromLatin1(lattice[i][0]), QString::fromLatin1(lattice[i][1]), [this, i] { RunLatticeExample(i); });
  examples->addSeparator();
  const char* filled[][2] = {{"Beispiel4", "Example &1 Filled"}, {"Beispiel5", "Example &2 Filled"}, {"Beispiel6", "Example &3 Filled"}};
  for (int i = 0; i < 3; ++i)
    AddItem(examples, QString::fromLatin1(filled[i][0]), QString::fromLatin1(filled[i][1]), [this, i] { RunFilledExample(i); });
  examples->addSeparator();
  AddExampleLibraryItems(examples);
  BspBib_Speichern->setText(QStringLiteral("Example - Load and save formula library"));

  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(presets, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), [this] { RunPreset(8); });
  presets->addSeparator();
  // Only the position counts here too. "GraphLayout51" is entry 2, so it reads "Graph - Layout &3"
  // and runs preset row 2, which selects layout 2.
  const char* layouts[] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                           "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i)
    AddItem(presets, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1), [this, i] { RunPreset(i); });

  AddPrintMenu();
  AddHelpItem();

  BuildSaveFormulaPopup([this] { Formelspeichern1Click(); });
}

// The masks are set before the texts and the alignment follows them, since it works on the
// finished texts. PresetLayout goes back to 0, so the third lattice example starts with the first
// formula of its table.
void TForm112::StartState() {
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  LoadSavedFormulaList();
  SetDecimalEditMasks({Ed_1, Edit2, Edit3}, kImplicitRangeMask);
  Ed_1->SetText(QStringLiteral("5"));
  Edit3->SetText(QStringLiteral("3"));
  Edit2->SetText(QStringLiteral("3"));
  AlignMaskEditTextsOrZero({Ed_1, Edit2, Edit3});
  Rb_2->setChecked(true);
  RadioButton4->setChecked(true);
  RadioButton1->setChecked(true);
  // Called directly because setChecked emits no toggled signal if RadioButton1 was already
  // checked, and the groups must match the choice in either case.
  DisplayTypeClick();
  // The saved list may be empty; row 0 is selected only if there is one.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

QLineEdit* TForm112::UseTarget() { return Ed_Formel; }

void TForm112::DisplayTypeClick() {
  const bool filled = RadioButton1->isChecked();
  Display->setVisible(filled);
  Coordinates->setVisible(filled);
  Representation->setVisible(!filled);
}

void TForm112::Formelspeichern1Click() {
  SaveFormula(Ed_Formel->text(), ImplicitFormulaOk, QStringLiteral("Function z = f(x,y)"));
}

// All checks come first and leave at the first failure, so a refused input leaves the implicit
// scene values and the function terms as they were. Both views open only after everything has been
// published.
void TForm112::Btn_GraphClick() {
  BracketCountValid = 0;
  const QString formula = Ed_Formel->text().trimmed();
  if (StripBlanks(formula).isEmpty() || !ImplicitFormulaOk(formula)) {
    ShowCatalogMessage(74, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgError);
    return;
  }
  // Read for both display types, as ImplicitRange and HandOverScene take it. With "Filled" chosen
  // the field is hidden but must still hold a number.
  const std::optional<double> range = ReadFieldNumber(Ed_1);
  if (!range) return;
  const bool filled = RadioButton1->isChecked();
  // The filled view reads its two ranges when it samples: a field without a number is refused here.
  if (filled && !FilledRangesValid(Edit3, Edit2)) return;
  ImplicitOneSided = Chb_Einfach->isChecked() ? 1 : 0;
  // The last case is the fallback: 4 stands for Rb_4 and also for no button checked.
  ImplicitResolution = Rb_1->isChecked() ? 1 : Rb_2->isChecked() ? 2 : Rb_3->isChecked() ? 3 : 4;
  ImplicitRange = *range;
  CurrentFunctionTerm = formula;
  ImplicitFunctionTerm = formula;
  HandOverScene(*range, kImplicitFunctionScene);
  if (filled)
    ShowFilledSurfaceView(this);
  else
    OpenViewer();
}

// Index 0 and 1 have fixed formulas; any other index takes the one that PresetLayout selects.
// PresetLayout 4, for instance, gives "(X^2+Y^2)-2", and a value above 7 falls back to entry 0.
void TForm112::RunLatticeExample(int index) {
  static const char* byLayout[] = {"SIN(SIN(X+Y)^2+COS(X-Y))",   "(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))",
                                   "ABS(X)+ABS(Y)-3",            "2*SIN(ABS(X)+ABS(Y))",
                                   "(X^2+Y^2)-2",                "LOG(SIN(2*X)+2*Y^2)",
                                   "ABS(X-Y)+SIN(X+Y)",          "2*SIN(X+ABS(Y))"};
  QString formula;
  if (index == 0) formula = QStringLiteral("X^2+Y^2-1");
  else if (index == 1) formula = QStringLiteral("LOG(SIN(2*X)+2*Y^2)");
  else formula = QString::fromLatin1(byLayout[PresetLayout <= 7 ? PresetLayout : 0]);
  RadioButton2->setChecked(true);
  Example3DActive = 1;
  ExampleScaleText = 1;
  // ExampleScaleText may be 1 only while this example is drawn. The destructor clears it on every
  // way out, including an early return inside Btn_GraphClick.
  struct Reset {
    quint8& flag;
    ~Reset() { flag = 0; }
  } reset{ExampleScaleText};
  SetDecimalEditMasks({Ed_1}, kImplicitRangeMask);
  Chb_Einfach->setChecked(false);
  Rb_2->setChecked(true);
  Ed_Formel->setText(formula);
  Ed_1->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_1});
  Btn_GraphClick();
}

// Sets the formula and the two ranges of the filled view. Ed_1 is not touched, so the range that
// Btn_GraphClick reads from it is the one last entered or set by a lattice example.
void TForm112::RunFilledExample(int index) {
  static const char* formulas[] = {"X^2/2+Y^2/2-1", "2*SIN(5*TANH(X^2/10+Y^2/10))+X/2+Y/2", "COS(X-SIN(Y)+SIN(X)^2)"};
  RadioButton1->setChecked(true);
  SetDecimalEditMasks({Edit3, Edit2}, kImplicitRangeMask);
  Ed_Formel->setText(QString::fromLatin1(formulas[std::clamp(index, 0, 2)]));
  Edit3->SetText(QStringLiteral("3"));
  Edit2->SetText(QStringLiteral("3"));
  AlignMaskEditTextsOrZero({Edit3, Edit2});
  Btn_GraphClick();
}

// The callback runs lattice example 2 because its formula depends on PresetLayout, so presets with
// different layouts also show different functions.
void TForm112::RunPreset(int index) {
  RunDisplayPreset(ImplicitPreset(index), HighColour, PresetLayout, [this] {
    RadioButton2->setChecked(true);
    RunLatticeExample(2);
  });
}

void RegisterImplicitFunctionWindow() {
  RegisterGraphTopicForm(kImplicitFunctionWindow.ClassName(), Form112);
  // Form112 is looked up at each call, not at registration: as a QPointer it becomes null when the
  // window is destroyed, and the report then gets no list.
  RegisterSavedFormulaListMode(
      kImplicitFormulasPrintMode, []() -> const QListWidget* { return Form112 ? Form112->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae in explicit form"); });
}

}  // namespace kv
