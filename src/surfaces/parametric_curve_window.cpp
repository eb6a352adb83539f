// The window "3D - Parametric curves".
#include "surfaces/parametric_curve_window.h"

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
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_letters.h"
#include "frames/formula_list.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"
#include "reports/formula_list_report.h"

namespace kv {

// Reads three terms in k, for x, y and z, and hands the curve to the 3D viewer or to a window of
// function values. RadioButton2 switches to terms that also hold a parameter p, which changes
// captions, checks and the listed formulas. Btn_GraphClick and M_WerteClick each validate the
// fields before anything opens; examples and presets only fill the fields and call them. A mode
// change to plain empties the terms, so callers select the mode before they set terms. The values
// window is reached through a registered opener, and its menu items are disabled while there is
// none.
QPointer<TForm118> Form118;
// 1 only while RunExample(7) is running, so an opener called from there can tell the example from
// a click on "Function values".
quint8 CurveValuesExampleRequest = 0;

namespace {

// Three decimals are enough for the range, the p limits and the step width, whose finest example
// value is "0,05".
const QString kParamMask = QStringLiteral("#9999,999;1; ");
// The limits of k need five decimals, since the examples enter multiples of pi such as "-3,14159".
const QString kKMask = QStringLiteral("#9999,99999;1; ");
const char* const kPlainTermNames[] = {"Function x = f(k)", "Function y = f(k)", "Function z = f(k)"};

// The opener is a local static, so it exists at the first call even if that comes during static
// initialisation. The second static makes EnrolTable run exactly once, after the opener has been
// constructed.
CurveValuesOpener& ValuesOpener() {
  static CurveValuesOpener opener;
  [[maybe_unused]] static const bool enrolled = EnrolTable(opener);
  return opener;
}

// The list shows the lines of the plain mode unless the parameter mode is on and no example library
// is shown.
bool listingParameterLines = false;

// Filter for the formula list. A line with a capital W, X or Y belongs to another form and is
// dropped in both modes: "2*COS(K)" is listed in both, "SIN(K*P)" only while listingParameterLines
// is set.
bool ListedAsCurveTerm(const QString& line) {
  for (const QChar c : {u'W', u'X', u'Y'})
    if (line.contains(c)) return false;
  return listingParameterLines || !HoldsParameterP(line);
}

FormulaWindowMember ParamCurveMember() {
  FormulaWindowMember m = NamedFormulaMember(kParametricCurveWindow, QStringLiteral("3D - Parametric curves"));
  m.savedFile = QStringLiteral("Formulas/fornorm.fxx");
  m.exampleFile = QStringLiteral("Examples/fornorm.bsb");
  m.printMode = kParamCurveFormulasPrintMode;
  m.helpContext = kParamCurveWindowHelp;
  m.display = {QStringLiteral("Param"), false, 16777215, 8421440, 32768, 1, 3};
  // The filter reads listingParameterLines when the list is filled, so the flag has to be set
  // before LoadSavedFormulaList is called.
  m.listed = ListedAsCurveTerm;
  // Object names that have to agree with those given in BuildControls, for example "Groupbox1" for
  // the display group and "Ed_Von" for the lower limit of k.
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param", "Groupbox4",
                   "Ed_X",      "Ed_Y",      "Ed_Z",      "Ed_Faktor",      "Ed_Von",     "Ed_Bis",   "StaticText1"};
  return m;
}

// X is admitted beside K because terms with p are tested after ParameterPAsX has put X in the
// place of p.
bool CurveTermOk(const QString& term) { return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, term); }

// The message of a term that failed CurveTermOk: too long for the evaluator, or malformed.
void RefuseCurveTerm(const QString& checked, const QString& name, const QString& tail = {}) {
  // Length is tested first; otherwise an overlong term would be reported as malformed. The tail
  // appears in the second message only.
  if (FormulaTooLong(checked)) return ShowFormulaTooLongMessage(name);
  ShowCatalogMessage(74, {name, tail}, MsgError);
}

// One row of the preset menu: the display values, and two switches that RunPreset evaluates in its
// callback.
struct CurvePresetEntry {
  DisplayPreset preset;
  bool showcase = false;     // runs ShowCurvesShowcase instead of "Example &2 "
  bool keepScaleText = false;  // turns the scale text on and leaves it on
};

std::array<CurvePresetEntry, 10> MakeCurvePresetRows() {
  const TColor white = 16777215;
  std::array<CurvePresetEntry, 10> r;
  // Assigns the whole preset, so it has to come first in each row; a value set before it would be
  // lost. The statements after a call are that row's deviations from the common layout.
  const auto layout = [](CurvePresetEntry& e, quint8 presetLayout, TColor fillHigh, TColor fillLow) {
    e.preset = DisplayLayoutPreset(presetLayout, fillHigh, fillLow);
  };
  // Row and layout numbers differ: row 0 uses layout 5 and row 6 layout 1, while rows 2 and 3
  // share layout 2.
  layout(r[0], 5, 8421504, 8421504);
  r[0].preset.showScaleText = 1;
  layout(r[1], 6, 255, 255);
  r[1].preset.showScaleText = 1;
  r[1].preset.showValues = 1;
  layout(r[2], 2, 4210816, 8388608);
  r[2].preset.showScaleText = 1;
  r[2].preset.backgroundHigh1 = 8388608;
  r[2].showcase = true;
  layout(r[3], 2, 8404992, 8388608);
  r[3].preset.showScaleText = 1;
  layout(r[4], 3, 32768, 32768);
  r[4].preset.showAxes = 1;
  r[4].keepScaleText = true;
  layout(r[5], 4, 8388608, 8388608);
  r[5].preset.showScaleText = 0;
  r[5].preset.showValues = 1;
  r[5].preset.frameColour = white;
  r[5].preset.frameMode = 2;
  layout(r[6], 1, 12615680, 16711680);
  r[6].preset.showValues = 1;
  r[6].preset.showAxes = 1;
  r[6].keepScaleText = true;
  layout(r[7], 7, 16711680, 16711680);
  r[7].preset.showScaleText = 0;
  // Removes the value that the common layout may have given, so this preset carries no colour for
  // object2.
  r[7].preset.object2.reset();
  r[7].preset.frameVisible = 0;
  r[7].preset.frameMode = 0;
  r[8].preset = SimulationPreset();
  r[8].showcase = true;
  // Row 9 carries no layout, only the three requests. RunPreset pairs it with example 0 instead of
  // example 1.
  r[9].preset.relRotationRequest = true;
  r[9].preset.simulationRequest = true;
  r[9].preset.presetGraphRequest = true;
  return r;
}

// Built once and kept until the program ends, which lets RunPreset hold a reference to the row in
// its callback. The index is clamped to 0 to 9.
const CurvePresetEntry& CurvePresetRow(int index) {
  static const std::array<CurvePresetEntry, 10> rows = MakeCurvePresetRows();
  return rows[std::size_t(std::clamp(index, 0, 9))];
}

}  // namespace

// Replaces any earlier opener, and an empty function takes the feature away again. The menu items
// of an open window follow only at the next RefreshValuesItems.
void RegisterCurveValuesOpener(CurveValuesOpener opener) { ValuesOpener() = std::move(opener); }
bool CurveValuesAvailable() { return bool(ValuesOpener()); }

TForm118::TForm118(QWidget* parent) : TermGroupWindow(ParamCurveMember(), parent) {
  BuildControls();
  BuildMenus();
  // The guard saves in parametric form, the one whose variable is K, as nobody picks a form at
  // that moment.
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(SaveForm::Parametric); });
}

// The radio button is the only store of the mode. listingParameterLines is kept separately,
// because showing an example library turns it off without changing the mode.
bool TForm118::ParameterMode() const { return RadioButton2->isChecked(); }

void TForm118::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  AddTermGroup(top, grid, {}, {});

  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox1"));
  auto* dl = new QGridLayout(display);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range:"), display), 0, 0);
  Ed_Faktor = NewInputNumberField(display, "Ed_Faktor", 110);
  dl->addWidget(Ed_Faktor, 0, 1);
  AddResolutionChoice(display, dl, 1, 2,
                      {{&Rb_1, "Rb_1", "Coarse"}, {&Rb_2, "Rb_2", "Medium"}, {&Rb_3, "Rb_3", "Fine"},
                       {&Rb_4, "Rb_4", "Very fine"}});
  grid->addWidget(display, 2, 0);

  grid->addWidget(NewNumberGroup(top, "Groupbox2", QStringLiteral("Parameter k"), 110,
                                 {{"Parameter from k =", "Ed_Von", &Ed_Von, 0}, {"to k =", "Ed_Bis", &Ed_Bis, 1}}),
                  2, 1);

  grid->addWidget(NewRadioColumn(top, "Groupbox3", QStringLiteral("Options"),
                                 {{&RadioButton1, "RadioButton1", "Without function parameter"},
                                  {&RadioButton2, "RadioButton2", "With function parameter"}}),
                  3, 0);

  grid->addWidget(NewNumberGroup(top, "Groupbox4", QStringLiteral("Function parameter p"), 110,
                                 {{"Parameter from p =", "Ed_Von_Par", &Ed_Von_Par, 0},
                                  {"to p =", "Ed_Bis_Par", &Ed_Bis_Par, 1},
                                  {"Step width:", "Ed_Sw", &Ed_Sw, 2}}),
                  3, 1);
  grid->setRowStretch(4, 1);

  PlaceBesideFormulaList(top, QStringLiteral("Displayable functions"));
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); });
  // clicked comes from the user's click and not from setChecked, so code that changes the mode
  // must go through SelectMode. It also comes when the chosen button is clicked again, which
  // reloads the list and, in plain mode, empties the terms.
  for (QRadioButton* b : {RadioButton1, RadioButton2})
    connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });

  PopupPi = NewPiPopup({Ed_Von, Ed_Bis});

  // The limits of k form a row of their own because they need the mask with five decimals.
  AddNumberFields(AligningFieldRow({Ed_Von, Ed_Bis}, kKMask));
  NumberFieldRow others = AligningFieldRow({Ed_Faktor, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, kParamMask);
  // Ed_Sw is the last number field, so the way leads from it back to the first term; for the other
  // fields the function returns null.
  others.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Sw ? Ed_X : nullptr; };
  AddNumberFields(std::move(others));
}

void TForm118::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  // The shared menu and popup builders report the chosen form as an int, which is cast back to
  // SaveForm here. Both get the same function, so they save alike.
  const auto save = [this](int form) { Formelspeichern1Click(SaveForm(form)); };
  AddTermFormSaveMenu(Formeln1, save);
  AddDeleteAndAllFormulaeItems([] { return PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()); },
                               [this] { AlleFormeln1Click(); });
  M_Werte = AddItem(nullptr, QStringLiteral("M_Werte"), QStringLiteral("F&unction values"), [this] { M_WerteClick(); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  const char* exampleItems[][2] = {
      {"Beispiel1", "Example &1 "},
      {"Beispiel3", "Example &2 "},
      {"Beispiel2", "Example &3"},
      {"Beispiel4", "Example &4"},
      {"Beispiel_Par1", "Example 1 F&unction parameter"},
      {"Beispiel_Par2", "Example 2 F&unction parameter"},
      {"Beispiel_Par3", "Example 3 F&unction parameter"},
      {"BeispielFunktionswerte1", "Example &Function values"},
  };
  // The position is the index passed to RunExample, so reordering the table changes what the items
  // do. Separators stand before 4, the first example with p, and before 7, the function values.
  for (int i = 0; i < 8; ++i) {
    if (i == 4 || i == 7) examples->addSeparator();
    AddItem(examples, QString::fromLatin1(exampleItems[i][0]), QString::fromLatin1(exampleItems[i][1]),
            [this, i] { RunExample(i); });
  }
  examples->addSeparator();
  AddExampleLibraryItems(examples);

  AddLayoutPresetMenu([this](int row) { RunPreset(row); }, true);

  AddPrintMenu();
  AddHelpItem();

  BuildTermFormSavePopup(save);
}

void TForm118::StartState() {
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  CurveValuesExampleRequest = 0;
  listingParameterLines = false;
  // setChecked emits no clicked signal, so RadioButton1Click does not run here. The captions, the
  // list and the menu items it would set are handled by the lines below.
  RadioButton1->setChecked(true);
  Rb_2->setChecked(true);
  SetDecimalEditMasks({Ed_Faktor, Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, kParamMask);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kKMask);
  Ed_Faktor->SetText(QStringLiteral("3"));
  Ed_Von->SetText(ExampleNumberText("-3,14159"));
  Ed_Bis->SetText(ExampleNumberText("3,14159"));
  Ed_Von_Par->SetText(QStringLiteral("-5"));
  Ed_Bis_Par->SetText(QStringLiteral("5"));
  Ed_Sw->SetText(ExampleNumberText("0,5"));
  AlignMaskEditTextsOrZero({Ed_Faktor, Ed_Von, Ed_Bis, Ed_Von_Par, Ed_Bis_Par, Ed_Sw});
  const char* items[] = {"x = f(k) =", "y = f(k) =", "z = f(k) ="};
  for (int i = 0; i < 3; ++i) Rg_Items[i]->setText(QString::fromLatin1(items[i]));
  Rg_Items[0]->setChecked(true);
  LoadSavedFormulaList();
  RefreshValuesItems();
}

// An example library is shown without lines holding p, even in parameter mode. The next
// RadioButton1Click brings the flag back in line with the mode.
void TForm118::BeforeExampleLibrary() { listingParameterLines = false; }

// The menu item depends on the mode as well, since M_WerteClick checks plain terms. The example
// does not, because it switches to plain mode itself.
void TForm118::RefreshValuesItems() {
  const bool available = CurveValuesAvailable();
  M_Werte->setEnabled(available && !ParameterMode());
  Item(QStringLiteral("BeispielFunktionswerte1"))->setEnabled(available);
}

// Serves both radio buttons and reads the new mode from them. Going to plain mode empties the
// terms, as they may hold p; going to parameter mode keeps them, since a term in k alone is still
// valid there.
void TForm118::RadioButton1Click() {
  const bool parameter = ParameterMode();
  Lb_Formeln->clear();
  if (!parameter)
    for (int i = 0; i < 3; ++i) Term(i)->clear();
  const char* plain[] = {"x = f(k) =", "y = f(k) =", "z = f(k) ="};
  const char* withP[] = {"x = f(p,k) =", "y = f(p,k) =", "z = f(p,k) ="};
  for (int i = 0; i < 3; ++i) Rg_Items[i]->setText(QString::fromLatin1(parameter ? withP[i] : plain[i]));
  Rg_Items[0]->setChecked(true);
  RefreshValuesItems();
  // Has to precede the reload, whose filter reads this flag.
  listingParameterLines = parameter;
  LoadSavedFormulaList();
}

// Mode change from code. setChecked alone would leave the captions, the terms and the list in the
// old mode, so the click handler is called explicitly.
void TForm118::SelectMode(bool parameter) {
  (parameter ? RadioButton2 : RadioButton1)->setChecked(true);
  RadioButton1Click();
}

// Every field and term is checked before the first shared curve value is written, and each failure
// returns at once. The viewer opens last, when resolution, range and limits are all in place.
void TForm118::Btn_GraphClick() {
  BracketCountValid = 0;
  const std::optional<double> range = CoordinateRangeOrTwo(Ed_Faktor, kParamMask);
  if (!range) return;
  std::array<QString, 3> terms;
  if (!ReadTerms(terms)) return;
  const std::optional<double> kFrom = ReadFieldNumber(Ed_Von);
  if (!kFrom) return;
  const std::optional<double> kTo = ReadFieldNumber(Ed_Bis);
  if (!kTo) return;
  if (!ParameterMode()) {
    for (int i = 0; i < 3; ++i)
      if (!CurveTermOk(terms[i])) return RefuseCurveTerm(terms[i], QString::fromLatin1(kPlainTermNames[i]));
    // Equal limits are refused too: from 3 to 3 is no interval for k.
    if (!(*kFrom < *kTo)) return ShowCatalogMessage(85, {QStringLiteral("k"), QStringLiteral("k")}, MsgError);
  } else {
    const std::optional<double> step = ReadFieldNumber(Ed_Sw);
    if (!step) return;
    const std::optional<double> pFrom = ReadFieldNumber(Ed_Von_Par);
    if (!pFrom) return;
    const std::optional<double> pTo = ReadFieldNumber(Ed_Bis_Par);
    if (!pTo) return;
    // The viewer steps p by the step width: one of 0 or below would never reach the end.
    if (*step <= 0) return ShowCatalogMessage(84, {}, MsgError);
    // The absolute width lets reversed limits pass this test and get their own message below: from
    // 5 to -5 with step 0,5 compares 0,5 with 10. Equal limits have the width 0, so any positive
    // step is refused here, which is why the next line needs only ">".
    if (*step > std::abs(*pFrom - *pTo)) return ShowCatalogMessage(86, {}, MsgError);
    if (*pFrom > *pTo) return ShowCatalogMessage(85, {QStringLiteral("p"), QStringLiteral("p")}, MsgError);
    // The terms are tested with X in place of p; the fields themselves keep the p.
    for (const QString& t : terms)
      if (!CurveTermOk(ParameterPAsX(t))) return RefuseCurveTerm(ParameterPAsX(t), QStringLiteral("Function f(p,k)"));
  }
  // "Medium" is the fallback: 2 stands for Rb_2 and also for no button checked.
  CurveResolution = Rb_1->isChecked() ? 1 : Rb_3->isChecked() ? 3 : Rb_4->isChecked() ? 4 : 2;
  ParamCurveRange = *range;
  // The limits of k are passed on as text, not as the numbers just checked. The 11 places of the
  // mask fit into the 12 characters kept.
  ParamCurveFromText = StripBlanks(Ed_Von->Text()).left(12);
  ParamCurveToText = StripBlanks(Ed_Bis->Text()).left(12);
  HandOverScene(*range, 102);
  OpenViewer();
}

// Saves only the term whose radio button is selected. In parameter mode a copy with X for p is
// checked, but the term is passed on for saving as typed.
void TForm118::Formelspeichern1Click(SaveForm form) {
  const int i = SelectedTerm();
  const QString term = Term(i)->text().trimmed();
  const bool parameter = ParameterMode();
  const QString checked = parameter ? ParameterPAsX(term) : term;
  if (term.isEmpty() || !CurveTermOk(checked)) {
    const QString name = parameter ? QStringLiteral("Function f(p,k)") : QString::fromLatin1(kPlainTermNames[i]);
    const QString tail = parameter && i == 1 ? QStringLiteral(". This formula cannot be saved")
                                             : QStringLiteral(". This formula cannot be saved");
    RefuseCurveTerm(checked, name, tail);
    return;
  }
  // The chosen form decides the letter: X for normal, W for polar, K otherwise. ListedAsCurveTerm
  // drops lines with W or X, so a term stored with one of those does not appear in this window's
  // list.
  SaveTermWithVariable(term, form == SaveForm::Normal ? u'X' : form == SaveForm::Polar ? u'W' : u'K');
}

void TForm118::M_WerteClick() {
  for (int i = 0; i < 3; ++i)
    if (Term(i)->text().trimmed().isEmpty())
      return ShowCatalogMessage(74, {QString::fromLatin1(kPlainTermNames[0]), QString()}, MsgError);
  // Tested without ParameterPAsX, as the function values are meant for terms in k alone.
  for (int i = 0; i < 3; ++i)
    if (const QString term = Term(i)->text().trimmed(); !CurveTermOk(term))
      return RefuseCurveTerm(term, QString::fromLatin1(kPlainTermNames[i]));
  const std::optional<double> kFrom = ReadFieldNumber(Ed_Von);
  if (!kFrom) return;
  const std::optional<double> kTo = ReadFieldNumber(Ed_Bis);
  if (!kTo) return;
  if (!(*kFrom < *kTo)) return ShowCatalogMessage(85, {QStringLiteral("k"), QStringLiteral("k")}, MsgError);
  // The opener gets the window and no values, so the fields must be valid by now. Without a
  // registered opener the click ends here with nothing opened.
  if (const CurveValuesOpener& open = ValuesOpener()) open(this);
}

void TForm118::AlleFormeln1Click() {
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

// The texts are written with a decimal comma and pass through ExampleNumberText. The masks are set
// again first, so the fields are in a known format before the texts go in.
void TForm118::SetExampleFields(const char* range, const char* from, const char* to) {
  SetDecimalEditMasks({Ed_Faktor}, kParamMask);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kKMask);
  Ed_Faktor->SetText(ExampleNumberText(range));
  Ed_Von->SetText(ExampleNumberText(from));
  Ed_Bis->SetText(ExampleNumberText(to));
  AlignMaskEditTextsOrZero({Ed_Faktor, Ed_Von, Ed_Bis});
}

void TForm118::SetTerms(const char* x, const char* y, const char* z) {
  Ed_X->setText(QString::fromLatin1(x));
  Ed_Y->setText(QString::fromLatin1(y));
  Ed_z->setText(QString::fromLatin1(z));
}

// ExampleScaleText is 1 only during Btn_GraphClick; the destructor clears it even if the drawing
// is refused.
void TForm118::RunGraphExample() {
  ExampleScaleText = 1;
  struct Reset {
    quint8& flag;
    ~Reset() { flag = 0; }
  } reset{ExampleScaleText};
  Btn_GraphClick();
}

void TForm118::RunExample(int index) {
  // The values example opens no viewer, so it is finished here, before Example3DActive is set.
  if (index == 7) {
    if (!CurveValuesAvailable()) return;
    CurveValuesExampleRequest = 1;
    struct Reset {
      ~Reset() { CurveValuesExampleRequest = 0; }
    } reset;
    // Plain mode first: selecting it empties the terms, so after SetTerms it would wipe the
    // example.
    SelectMode(false);
    SetExampleFields("5", "-3,14159", "12,56637");
    SetTerms("2*COS(K)", "2*SIN(K)", "K/3");
    M_WerteClick();
    return;
  }
  if (index < 0 || index > 6) return;
  Example3DActive = 1;
  const bool parameter = index >= 4;
  SelectMode(parameter && index == 4);
  Rb_2->setChecked(true);
  // Example 0 runs k up to 12,56639, about two turns, so that its helix with z = K/3 climbs
  // further; the others cover one turn from -pi to pi.
  SetExampleFields("5", "-3,14159", index == 0 ? "12,56639" : "3,14159");
  switch (index) {
    case 0: SetTerms("2*COS(K)", "2*SIN(K)", "K/3"); break;
    case 1:
    case 5:
    case 6: {
      static const char* const byLayout[8][3] = {
          {"3*SIN(K)-SIN(3*K)", "3*SIN(K-2*COS(K)^2)", "4*SIN(K+1)^2-2"},
          {"3*SIN(K-2*COS(K)^2)", "3*SIN(K)-SIN(3*K)", "3*COS(K)-COS(7*K)"},
          {"3*SIN(K)-SIN(3*K)", "3*SIN(K)-SIN(5*K)", "2*COS(K)-COS(7*K)"},
          {"1", "3*COS(3*K)", "3*SIN(K)-SIN(3*K)"},
          {"3*SIN(K)-SIN(3*K)", "3*SIN(K)-SIN(5*K)", "2*COS(K)-COS(7*K)"},
          {"2*COS(K+1)+SIN(3*K)", "3*SIN(K)-SIN(6*K)", "5*COS(K)*SIN(K)"},
          {"0", "4*SIN(K)^3", "4*COS(K)^3"},
          {"K*SIN(K)", "4*SIN(3*K)*COS(K/2)", "4*COS(K)*COS(3*K)"},
      };
      // Example 1 changes with the layout: PresetLayout 6 draws "0", "4*SIN(K)^3", "4*COS(K)^3", a
      // curve in the plane x = 0. Values above 7 use row 0.
      const auto& t = byLayout[PresetLayout <= 7 ? PresetLayout : 0];
      SetTerms(t[0], t[1], t[2]);
      break;
    }
    case 2: SetTerms("(1+SIN(K))*2", "(COS(3*K)-SIN(K)^3)*2", "(SIN(3*K)-COS(K)^3)*2"); break;
    case 3: SetTerms("2*(COS(K)-COS(5*K))", "K*(1+SIN(K^2/2))", "4*COS(-3*K)"); break;
    default: break;
  }
  if (parameter) {
    // Selecting parameter mode keeps the terms but changes captions and list. Example 4 is already
    // in this mode from the call above.
    if (index != 4) SelectMode(true);
    static const char* const p[3][6] = {
        {"-5", "5", "0,05", "2*COS(K)+SIN(3*K)", "3*SIN(K-P)-SIN(6*K-P)", "5*COS(P-K*P)*SIN(K)"},
        {"-5", "5", "0,5", "0", "4*SIN(K+P)^3", "4*COS(K)^3"},
        {"-10", "10", "0,05", "SIN(K*P)", "(4*SIN(K)-SIN(P*K))", "(4*COS(K)+COS(P*K))"},
    };
    // Examples 4 to 6 map to rows 0 to 2. Example 5 takes row 1: p from -5 to 5 in steps of 0,5,
    // which makes 20 steps and passes the step checks of Btn_GraphClick. Its terms replace those
    // set in the switch.
    const auto& row = p[index - 4];
    SetDecimalEditMasks({Ed_Von_Par, Ed_Bis_Par, Ed_Sw}, kParamMask);
    Ed_Von_Par->SetText(ExampleNumberText(row[0]));
    Ed_Bis_Par->SetText(ExampleNumberText(row[1]));
    Ed_Sw->SetText(ExampleNumberText(row[2]));
    AlignMaskEditTextsOrZero({Ed_Von_Par, Ed_Bis_Par, Ed_Sw});
    SetTerms(row[3], row[4], row[5]);
  }
  RunGraphExample();
}

// A fixed curve that does not depend on PresetLayout, used by preset rows 2 and 8. It neither
// selects a mode nor sets ExampleScaleText.
void TForm118::ShowCurvesShowcase() {
  Example3DActive = 1;
  Rb_2->setChecked(true);
  SetExampleFields("5", "-3,14159", "3,14159");
  SetTerms("SIN(K*3)*3", "3*SIN(K)-SIN(10*K)", "3*COS(K)-COS(10*K)");
  Btn_GraphClick();
}

void TForm118::RunPreset(int index) {
  const CurvePresetEntry& entry = CurvePresetRow(index);
  // The simulation needs plain mode before the preset starts, because ShowCurvesShowcase leaves
  // the mode alone.
  if (index == 8) SelectMode(false);
  // The reference to the row may be captured because the table is static. The order of the tests
  // matters: row 9 is asked for by index first, then the showcase rows, and all others draw
  // example 1.
  RunDisplayPreset(entry.preset, HighColour, PresetLayout, [this, index, &entry] {
    if (entry.keepScaleText) ShowScaleText = 1;
    if (index == 9)
      RunExample(0);
    else if (entry.showcase)
      ShowCurvesShowcase();
    else
      RunExample(1);
  });
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterParamCurveWindow() {
  RegisterGraphTopicForm(kParametricCurveWindow.ClassName(), Form118);
  // The mode is read each time the test is requested. If the window does not exist, the answer is
  // the one for plain mode.
  RegisterFormulaListRefill(kParametricCurveWindow.ClassName(), []() -> FormulaLetterTest {
    return Form118 && Form118->ParameterMode() ? FormulaLetterTest{false, QStringLiteral("WXY")}
                                               : FormulaLetterTest{true, QStringLiteral("WXY")};
  });
  RegisterSavedFormulaListMode(
      kParamCurveFormulasPrintMode, []() -> const QListWidget* { return Form118 ? Form118->Lb_Formeln : nullptr; },
      [] { return QStringLiteral("Saved formulae in parametric form"); });
}

}  // namespace kv
