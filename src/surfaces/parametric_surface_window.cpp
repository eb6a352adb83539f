// The window "3D - Surfaces in parametric form".
#include "surfaces/parametric_surface_window.h"

#include <QAction>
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
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/formula_list_report.h"
#include "surfaces/surface_values_view.h"

namespace kv {

// A QPointer turns null by itself once the window is destroyed, which the formula report
// registered at the end relies on when it tests Form201.
QPointer<TForm201> Form201;
// RunExample raises this just for the time it shows the value table, and StartState clears it as
// well.
quint8 ParamValuesExampleRequest = 0;

namespace {

const char* const kComponentNames[] = {"Function x(u,v)", "Function y(u,v)", "Function z(u,v)"};
const QString kRangeMask = QStringLiteral("#9999,999;1; ");

// The list shows the example library's lines with K as well.
bool listingExampleLibrary = false;

// Decides by upper-case letters whether a stored line belongs in this window's list. "2*SIN(U)" is
// listed, a line with W, X or Y never is, and "K*U" appears only while listingExampleLibrary is
// set.
bool ListedAsParamSurfaceFormula(const QString& line) {
  if (HoldsParameterP(line)) return false;
  for (const QChar c : {u'W', u'X', u'Y'})
    if (line.contains(c)) return false;
  return listingExampleLibrary || !line.contains(u'K');
}

// Builds the description that the constructor hands to TermGroupWindow. The print mode has to
// equal the one given to RegisterSavedFormulaListMode, and names such as Groupbox1, Groupbox2 and
// Ed_VonA are repeated in BuildControls, so a rename concerns both places.
FormulaWindowMember ParamSurfaceMember() {
  FormulaWindowMember m =
      NamedFormulaMember(kParametricSurfaceWindow, QStringLiteral("3D - Surfaces in parametric form"));
  m.savedFile = QStringLiteral("Formulas/forpar.fpd");
  m.exampleFile = QStringLiteral("Examples/forparam.bsb");
  m.printMode = kParamSurfaceFormulasPrintMode;
  m.helpContext = kParamSurfaceWindowHelp;
  m.display = {QStringLiteral("FlaechParam"), false, 16777215, 8421440, 32768, 1, 3};
  m.listed = ListedAsParamSurfaceFormula;
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param", "Ed_VonB",
                   "Ed_BisB",   "Ed_VonA",   "Ed_BisA",   "Ed_X",           "Ed_Y",       "Ed_Z",     "StaticText1"};
  return m;
}

// U written as X and V as Y: the letters the formula language evaluates.
QString UVAsXY(const QString& component) {
  // Works character by character: "(3+COS(U))*SIN(V)" becomes "(3+COS(X))*SIN(Y)". The text must
  // hold no X or Y of its own, because afterwards they could not be told from the replaced
  // letters.
  QString t = component;
  t.replace(u'U', u'X');
  t.replace(u'V', u'Y');
  return t;
}

// Callers test this before translating. Without it "X+U" would turn into "X+X" and pass the syntax
// check as a different formula.
bool HoldsXOrY(const QString& text) { return text.contains(u'X') || text.contains(u'Y'); }

// Checks the translated text with X and Y as the only variables named. It does not notice an X or
// Y that was typed, so HoldsXOrY has to come first.
bool UVFormulaOk(const QString& component) {
  return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, UVAsXY(component));
}

// Returns the larger magnitude of the two ends, never a negative number: from -5 to 3 gives 5,
// from 0 to 4 gives 4.
double LargerEndOf(double from, double to) { return std::abs(from) > std::abs(to) ? std::abs(from) : std::abs(to); }

// "E&xamples II": the eight layouts (with the example each runs) and the simulation.
struct ParamPresetEntry {
  DisplayPreset preset;
  // The index passed to RunExample, so it counts from 0: the value 4 stands for the menu item
  // "Example &5".
  int example;
};

std::array<ParamPresetEntry, 9> MakeParamPresetRows() {
  const TColor white = 16777215;
  std::array<ParamPresetEntry, 9> r;
  // The background colour comes first here but last in DisplayLayoutPreset. All three colours
  // share one type, so a swapped pair would compile without complaint.
  const auto layout = [](ParamPresetEntry& e, int example, quint8 presetLayout, TColor bgHigh1, TColor fillHigh,
                          TColor fillLow) {
    e.preset = DisplayLayoutPreset(presetLayout, fillHigh, fillLow, bgHigh1);
    e.example = example;
  };
  layout(r[0], 4, 2, 16744448, 8421504, 8421504);
  // Single settings have to follow the layout call of their row, because that call replaces the
  // whole preset.
  r[0].preset.showScaleText = 1;
  layout(r[1], 4, 2, 16744448, 255, 255);
  r[1].preset.showScaleText = 0;
  layout(r[2], 0, 2, 8421440, 12615680, 8388608);
  r[2].preset.showScaleText = 1;
  layout(r[3], 4, 2, 255, 255, 8388608);
  r[3].preset.showScaleText = 1;
  layout(r[4], 4, 3, 16744448, 32768, 32768);
  r[4].preset.showScaleText = 0;
  r[4].preset.showAxes = 1;
  layout(r[5], 3, 3, 16744448, 8388608, 8388608);
  r[5].preset.showScaleText = 0;
  r[5].preset.showValues = 1;
  r[5].preset.frameColour = white;
  r[5].preset.frameMode = 2;
  // Layout 7 turns the scale text on and leaves it on: the showcase sets it.
  layout(r[6], 3, 4, 16744448, 12615680, 16711680);
  r[6].preset.showValues = 1;
  r[6].preset.showAxes = 1;
  layout(r[7], 3, 1, 16744448, 16711680, 16711680);
  r[7].preset.showScaleText = 0;
  // This row alone empties object2, and it also switches its frame off.
  r[7].preset.object2.reset();
  r[7].preset.frameVisible = 0;
  r[7].preset.frameMode = 0;
  r[8].example = 0;
  r[8].preset = SimulationPreset();
  return r;
}

// An index out of range is clamped rather than refused: -1 gives row 0 and 12 gives row 8. The
// table is built on the first call and lives until the program ends, so callers may keep the
// returned reference.
const ParamPresetEntry& ParamPresetRow(int index) {
  static const std::array<ParamPresetEntry, 9> rows = MakeParamPresetRows();
  return rows[std::size_t(std::clamp(index, 0, 8))];
}

}  // namespace

// The controls are built before the menus and before the guard on typed input. The guard saves
// through the parametric form, which stores just the component chosen at that moment.
TForm201::TForm201(QWidget* parent) : TermGroupWindow(ParamSurfaceMember(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(false); });
}

QLineEdit* TForm201::Component(int index) const { return TermField(index); }

int TForm201::SelectedComponent() const { return ChosenTerm(); }

void TForm201::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  AddTermGroup(top, grid, QStringLiteral("---"), {"x = x(u,v) =", "y = y(u,v) =", "z = z(u,v) ="});

  // The A fields hold the range of u and the B fields that of v. The group fills the four pointers
  // through their addresses, so nothing may use them before this call.
  grid->addWidget(NewNumberGroup(top, "Groupbox1", QStringLiteral("Function parameter u,v"), 100,
                                 {{"Parameter from u =", "Ed_VonA", &Ed_VonA, 0},
                                  {"to u =", "Ed_BisA", &Ed_BisA, 0, 1},
                                  {"Parameter from v =", "Ed_VonB", &Ed_VonB, 1},
                                  {"to v =", "Ed_BisB", &Ed_BisB, 1, 1}}),
                  2, 0);

  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox2"));
  auto* dl = new QGridLayout(display);
  AddResolutionChoice(display, dl, 0, 1,
                      {{&Rb_1, "Rb_1", "Coarse"}, {&Rb_2, "Rb_2", "Medium"}, {&Rb_3, "Rb_3", "Fine"}});
  grid->addWidget(display, 2, 1);
  grid->setRowStretch(3, 1);

  PlaceBesideFormulaList(top, QStringLiteral("Displayable functions"));
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); });

  NumberFieldRow rangeFields = AligningFieldRow({Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB}, kRangeMask);
  // After the upper end of u the next field is Ed_X rather than the lower end of v; for the other
  // fields no special target is named.
  rangeFields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_BisA ? Ed_X : nullptr; };
  AddNumberFields(std::move(rangeFields));
}

void TForm201::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  QMenu* save = Formeln1->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  AddItem(save, QStringLiteral("inparametrischerForm1"), QStringLiteral("in parametric form"),
          [this] { Formelspeichern1Click(false); });
  AddItem(save, QStringLiteral("inexpliziterForm1"), QStringLiteral("in explicit form"),
          [this] { Formelspeichern1Click(true); });
  AddDeleteFormulaItems(true);

  QMenu* values = AddMenu(QStringLiteral("M_Werte"), QStringLiteral("F&unction values"));
  const char* valueItems[][2] = {{"M_Werte_X", "Function values x(u,v)"},
                                 {"M_Werte_Y", "Function values y(u,v)"},
                                 {"M_Werte_Z", "Function values z(u,v)"}};
  // M_Werte_XClick counts components from 1, hence i + 1. The index is captured by value because
  // the loop variable is gone when the item is clicked.
  for (int i = 0; i < 3; ++i)
    AddItem(values, QString::fromLatin1(valueItems[i][0]), QString::fromLatin1(valueItems[i][1]),
            [this, i] { M_Werte_XClick(i + 1); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  // The position in this table chooses the example, not the object name: "Beispiel3" stands second
  // and runs index 1.
  const char* exampleItems[][2] = {
      {"Beispiel1", "Example &1 "}, {"Beispiel3", "Example &2 "}, {"Beispiel2", "Example &3"},
      {"Beispiel4", "Example &4"},  {"Beispiel51", "Example &5"}, {"Beispiel61", "Example &6"},
      {"BeispielFunktionswerte1", "Example &Function values"},
  };
  for (int i = 0; i < 7; ++i) {
    if (i == 6) examples->addSeparator();
    AddItem(examples, QString::fromLatin1(exampleItems[i][0]), QString::fromLatin1(exampleItems[i][1]),
            [this, i] { RunExample(i); });
  }
  examples->addSeparator();
  AddExampleLibraryItems(examples);

  AddLayoutPresetMenu([this](int row) { RunPreset(row); });

  AddPrintMenu();
  AddHelpItem();

  // Offers the two save commands again in a popup menu. They call the same method as the main
  // menu, but carry object names ending in 2.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("Pop_Speichern"));
  QMenu* popupSave = PopupMenu1->addMenu(QStringLiteral("Save formula"));
  popupSave->setObjectName(QStringLiteral("Formelspeichern2"));
  AddItem(popupSave, QStringLiteral("inparametrischerForm2"), QStringLiteral("in parametric form"),
          [this] { Formelspeichern1Click(false); });
  AddItem(popupSave, QStringLiteral("inexpliziterForm2"), QStringLiteral("in explicit form"),
          [this] { Formelspeichern1Click(true); });
}

void TForm201::StartState() {
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  // Zero means that no component has been chosen for the value table yet; M_Werte_XClick sets 1 to
  // 3.
  SurfaceValueComponent = 0;
  ParamValuesExampleRequest = 0;
  // Has to be cleared before the saved list is loaded below, since the list filter reads it and
  // would otherwise let lines with K through.
  listingExampleLibrary = false;
  Rb_1->setChecked(true);
  Rg_Items[0]->setChecked(true);
  // The masks are set before the texts, and the alignment follows once all four texts are in
  // place. SetExample keeps the same order.
  SetDecimalEditMasks({Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB}, kRangeMask);
  Ed_VonA->SetText(QStringLiteral("0"));
  Ed_BisA->SetText(QStringLiteral("4"));
  Ed_VonB->SetText(QStringLiteral("0"));
  Ed_BisB->SetText(QStringLiteral("4"));
  AlignMaskEditTextsOrZero({Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB});
  LoadSavedFormulaList();
}

// The flag stays set until StartState clears it.
void TForm201::BeforeExampleLibrary() { listingExampleLibrary = true; }

// Checks everything before it writes the shared terms and ranges, so refused input leaves those of
// the previous surface in place. The order is empty terms, foreign X or Y, the four numbers, the
// order of the ends, then syntax; the first failure ends the call.
void TForm201::Btn_GraphClick() {
  BracketCountValid = 0;
  QString terms[3];
  for (int i = 0; i < 3; ++i) terms[i] = Component(i)->text().trimmed();
  const auto refuse = [](int i) { ShowCatalogMessage(74, {QString::fromLatin1(kComponentNames[i]), QString()}, MsgError); };
  for (int i = 0; i < 3; ++i)
    if (terms[i].isEmpty()) return refuse(i);
  for (int i = 0; i < 3; ++i)
    if (HoldsXOrY(terms[i])) return refuse(i);
  const std::optional<double> uFrom = ReadFieldNumber(Ed_VonA);
  if (!uFrom) return;
  const std::optional<double> uTo = ReadFieldNumber(Ed_BisA);
  if (!uTo) return;
  const std::optional<double> vFrom = ReadFieldNumber(Ed_VonB);
  if (!vFrom) return;
  const std::optional<double> vTo = ReadFieldNumber(Ed_BisB);
  if (!vTo) return;
  // The lower end must be strictly smaller, so a range from 4 to 4 is refused too.
  if (!(*uFrom < *uTo)) return ShowCatalogMessage(85, {QStringLiteral("u"), QStringLiteral("u")}, MsgError);
  if (!(*vFrom < *vTo)) return ShowCatalogMessage(85, {QStringLiteral("v"), QStringLiteral("v")}, MsgError);
  for (int i = 0; i < 3; ++i)
    if (!UVFormulaOk(terms[i])) return refuse(i);

  // The shared terms are stored in X and Y, while the fields on screen keep U and V.
  ParamSurfaceTermX = UVAsXY(terms[0]);
  ParamSurfaceTermY = UVAsXY(terms[1]);
  ParamSurfaceTermZ = UVAsXY(terms[2]);
  // Only the larger magnitude of each range is passed on. With u from -5 to 3 and v from 0 to 4
  // the ranges are 5 and 4, and the extent and the value given to HandOverScene are both 5.
  ParamSurfaceRangeU = LargerEndOf(*uFrom, *uTo);
  ParamSurfaceRangeV = LargerEndOf(*vFrom, *vTo);
  ParamSurfaceExtent = std::max(ParamSurfaceRangeU, ParamSurfaceRangeV);
  HandOverScene(ParamSurfaceRangeU > ParamSurfaceRangeV ? ParamSurfaceRangeU : ParamSurfaceRangeV, 306);
  OpenViewer();
}

// Saves the one component selected in the term group, not all three. Both forms pass the same
// checks first, and the order matters: the syntax check is reached only by text that is not empty
// and holds no X or Y.
void TForm201::Formelspeichern1Click(bool explicitForm) {
  const int c = SelectedComponent();
  const QString text = Component(c)->text().trimmed();
  if (text.isEmpty() || HoldsXOrY(text) || !UVFormulaOk(text)) {
    ShowCatalogMessage(74, {QString::fromLatin1(kComponentNames[c]), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
    return;
  }
  // The explicit form goes to another file in translated letters: "U*V" is stored as "X*Y". Only a
  // failed write is reported; the other results of AppendUniqueFormula pass silently.
  if (explicitForm) {
    const QString file = ProgramDir + QStringLiteral("/Files/forxy.fdd");
    if (AppendUniqueFormula(file, UVAsXY(text), {}, {}) == FormulaSaveResult::WriteFailed)
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // Stored untranslated, in U and V. The check passed along accepts everything because the text
  // has already been tested above.
  SaveFormula(text, [](const QString&) { return true; }, QString::fromLatin1(kComponentNames[c]));
}

void TForm201::M_Werte_XClick(int component) {
  // A component outside 1 to 3 is clamped, so 0 opens the table of x. The shared value is set
  // before the table is shown, and it is kept even if the term is then refused.
  SurfaceValueComponent = quint8(std::clamp(component, 1, 3));
  const int c = SurfaceValueComponent - 1;
  const QString text = Component(c)->text().trimmed();
  if (text.isEmpty() || HoldsXOrY(text))
    return ShowCatalogMessage(74, {QString::fromLatin1(kComponentNames[c]), QString()}, MsgError);
  CreateFormOnce(Form182, this);
  ShowForm(Form182, 1);
}

// A null term leaves its field as it is. Both ranges start at 0 and share the upper end, which is
// written with a comma, as in "3,14", and goes through ExampleNumberText.
void TForm201::SetExample(const char* x, const char* y, const char* z, const char* to) {
  Rb_1->setChecked(true);
  SetDecimalEditMasks({Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB}, kRangeMask);
  Ed_VonA->SetText(QStringLiteral("0"));
  Ed_BisA->SetText(ExampleNumberText(to));
  Ed_VonB->SetText(QStringLiteral("0"));
  Ed_BisB->SetText(ExampleNumberText(to));
  if (x) Ed_X->setText(QString::fromLatin1(x));
  if (y) Ed_Y->setText(QString::fromLatin1(y));
  if (z) Ed_z->setText(QString::fromLatin1(z));
  AlignMaskEditTextsOrZero({Ed_VonA, Ed_BisA, Ed_VonB, Ed_BisB});
}

void TForm201::RunExample(int index) {
  // The last row is a sphere of radius 3: the squares of its three terms add up to 9 for any u and
  // v.
  static const char* const components[6][3] = {
      {"(3+COS(U))*COS(V)", "(3+COS(U))*SIN(V)", "2*SIN(U)"},
      {"U+2*COS(SIN(U)-V)", "2*SIN(V)*COS(U)", "3*U"},
      {"U-2*COS(V)", "2*SIN(V)", "3*U"},
      {"2*SIN(U)", "V-SIN(U)", "2*COS(U)+SIN(V)"},
      {"2*SIN(U)", "(3+COS(V))*COS(V)", "2*COS(U)+SIN(V)"},
      {"3*COS(U)*SIN(V)", "3*SIN(U)*SIN(V)", "3*COS(V)"},
  };
  if (index == 6) {
    // Only x is replaced, as the table shows a single component; y and z keep what the user typed.
    SetExample("2*SIN(U)", nullptr, nullptr);
    ParamValuesExampleRequest = 1;
    // The destructor clears the request on every way out, an exception included, so a table opened
    // later from the menu does not inherit it.
    struct Reset {
      ~Reset() { ParamValuesExampleRequest = 0; }
    } reset;
    SurfaceValueComponent = 1;
    CreateFormOnce(Form182, this);
    ShowForm(Form182, 1);
    return;
  }
  // Index 6 has been dealt with above, so this keeps the access within the six rows of the table.
  if (index < 0 || index > 5) return;
  // This flag remains set after the call, whereas ExampleScaleText is put back to 0 when the
  // method ends.
  Example3DActive = 1;
  ExampleScaleText = 1;
  struct Reset {
    quint8& flag;
    ~Reset() { flag = 0; }
  } reset{ExampleScaleText};
  const auto& c = components[index];
  // Only the sphere uses 3,14, close to half a turn, as the end of u and v; the other examples run
  // from 0 to 4.
  SetExample(c[0], c[1], c[2], index == 5 ? "3,14" : "4");
  Btn_GraphClick();
}

// Index 2, for instance, takes the third row and runs example 0. The callback may hold the entry
// by reference because the table behind it is static.
void TForm201::RunPreset(int index) {
  const ParamPresetEntry& entry = ParamPresetRow(index);
  RunDisplayPreset(entry.preset, HighColour, PresetLayout, [this, index, &entry] {
    // Set before the example runs, so that the surface is drawn with the scale text already on.
    if (index == 6) ShowScaleText = 1;
    RunExample(entry.example);
  });
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterParamSurfaceWindow() {
  RegisterGraphTopicForm(kParametricSurfaceWindow.ClassName(), Form201);
  // The list is looked up at each call, not at registration, when the window need not exist yet;
  // without a window the report gets null.
  RegisterSavedFormulaListMode(
      kParamSurfaceFormulasPrintMode, []() -> const QListWidget* { return Form201 ? Form201->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae in parametric form"); });
}

}  // namespace kv
