// The window "3D - Curve families of parametric curves".
#include "surfaces/curve_family_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <array>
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
#include "graph3d/curve_families.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"

namespace kv {

QPointer<TForm221> Form221;

namespace {

const QString kFamilyRangeMask = QStringLiteral("#9999,999;1; ");
const QString kFamilyKMask = QStringLiteral("#9999,99999;1; ");
const QString kFamilyPMask = QStringLiteral("#999,999;1; ");
const char* const kFamilyTermNames[] = {"Function x = f(k)", "Function y = f(k)", "Function z = f(k)"};

bool ListedAsFamilyTerm(const QString& line) {
  for (const QChar c : {u'W', u'X', u'Y'})
    if (line.contains(c)) return false;
  return true;
}

FormulaWindowMember CurveFamilyMember() {
  FormulaWindowMember m =
      NamedFormulaMember(kCurveFamilyWindow, QStringLiteral("3D - Curve families of parametric curves"));
  m.savedFile = QStringLiteral("Formulas/fornorm.fxx");
  m.exampleFile = QStringLiteral("Examples/fornorm.bsb");
  m.printMode = 0;
  m.helpContext = kCurveFamilyWindowHelp;
  // The display section and example colours of the parametric curves window.
  m.display = {QStringLiteral("Param"), false, 16777215, 8421440, 32768, 1, 3};
  m.listed = ListedAsFamilyTerm;
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln", "Rg_Param", "Ed_Von",
                   "Ed_Bis",    "Ed_X",      "Ed_Y",      "Ed_Z",           "StaticText1", "Ed_Faktor"};
  return m;
}

bool FamilyTermOk(const QString& term) {
  return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("K")}, ParameterPAsX(term));
}

struct FamilyPresetEntry {
  DisplayPreset preset;
  int example = 1;             // the example the preset runs, by its place in the menu
  bool keepScaleText = false;  // turns the scale text on and leaves it on
};

std::array<FamilyPresetEntry, 9> MakeFamilyPresetRows() {
  const TColor white = 16777215;
  std::array<FamilyPresetEntry, 9> r;
  const auto layout = [](FamilyPresetEntry& e, quint8 presetLayout, TColor fillHigh, TColor fillLow, int example) {
    e.preset = DisplayLayoutPreset(presetLayout, fillHigh, fillLow);
    e.example = example;
  };
  layout(r[0], 5, 5194368, 8388608, 1);
  r[0].preset.showScaleText = 1;
  r[0].preset.backgroundHigh1 = 32768;
  layout(r[1], 6, 255, 255, 1);
  r[1].preset.showScaleText = 1;
  r[1].preset.showValues = 1;
  layout(r[2], 2, 8421504, 8388608, 0);
  r[2].preset.showScaleText = 1;
  r[2].preset.backgroundHigh1 = 8421504;
  layout(r[3], 2, 8421376, 8388608, 0);
  r[3].preset.showScaleText = 1;
  layout(r[4], 3, 12615808, 32768, 0);
  r[4].preset.showScaleText = 0;
  r[4].preset.backgroundHigh1 = 12615808;
  r[4].preset.showAxes = 1;
  layout(r[5], 4, 8388608, 8388608, 1);
  r[5].preset.showScaleText = 0;
  r[5].preset.showValues = 1;
  r[5].preset.frameColour = white;
  r[5].preset.frameMode = 2;
  layout(r[6], 1, 12615680, 16711680, 2);
  r[6].preset.showValues = 1;
  r[6].preset.showAxes = 1;
  r[6].keepScaleText = true;
  layout(r[7], 1, 16711680, 16711680, 2);
  r[7].preset.showScaleText = 0;
  r[7].preset.object2.reset();
  r[7].preset.frameVisible = 0;
  r[7].preset.frameMode = 0;
  r[8].preset = SimulationPreset();
  r[8].example = 2;
  return r;
}

const FamilyPresetEntry& FamilyPresetRow(int index) {
  static const std::array<FamilyPresetEntry, 9> rows = MakeFamilyPresetRows();
  return rows[std::size_t(std::clamp(index, 0, 8))];
}

struct FamilyExample {
  bool fine;
  const char* range;
  const char* pFrom;
  const char* pTo;
  const char* pStep;
  const char* kFrom;
  const char* kTo;
  const char* x;
  const char* y;
  const char* z;
};

constexpr FamilyExample kFamilyExamples[] = {
    {true, "1", "-3", "3", "1", "-3,14159", "12,56637", "SIN(K)^3", "COS(K)^3", "SIN(P+K)"},
    {false, "3", "-3", "3", "1", "-3,14159", "3,14159", "2*COS(K)-COS(P*K)", "2*SIN(K)-SIN(P*K)", "P"},
    {false, "3", "-2", "2", "0,5", "-3,14159", "3,14159", "3*COS(K)", "2*SIN(P+K)", "SIN(2*K+P)-P"},
    {false, "4", "-3", "3", "1", "-3,14159", "3,14159", "COS(K)+SIN(5*K)", "P*COS(-3*K)", "3*SIN(K)-SIN(3*K)"},
};

}  // namespace

TForm221::TForm221(QWidget* parent) : TermGroupWindow(CurveFamilyMember(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(SaveForm::Current); });
}

void TForm221::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  AddTermGroup(top, grid, {}, {"x = f(p,k) =", "y = f(p,k) =", "z = f(p,k) ="});

  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox1"));
  auto* dl = new QGridLayout(display);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range:"), display), 0, 0);
  Ed_Faktor = NewInputNumberField(display, "Ed_Faktor", 110);
  dl->addWidget(Ed_Faktor, 0, 1);
  AddResolutionChoice(display, dl, 1, 2, {{&Rb_1, "Rb_1", "Normal"}, {&Rb_2, "Rb_2", "Fine"}});
  grid->addWidget(display, 2, 0);

  grid->addWidget(NewNumberGroup(top, "Groupbox2", QStringLiteral("Function parameter k"), 110,
                                 {{"Function parameter from k =", "Ed_Von", &Ed_Von, 0}, {"to k =", "Ed_Bis", &Ed_Bis, 1}}),
                  2, 1);
  grid->addWidget(NewNumberGroup(top, "Groupbox3", QStringLiteral("Parameter"), 110,
                                 {{"Parameter p from", "Ed_Von_Norm", &Ed_Von_Norm, 0},
                                  {"to", "Ed_Bis_Norm", &Ed_Bis_Norm, 0, 1},
                                  {"with step width:", "Ed_SW", &Ed_SW, 1}}),
                  3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  Ed_Von_Norm->setAccessibleName(QStringLiteral("Parameter p from"));
  Ed_Bis_Norm->setAccessibleName(QStringLiteral("Parameter p to"));

  PlaceBesideFormulaList(top, QStringLiteral("Displayable functions"));
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); });
  PopupPi = NewPiPopup({Ed_Von, Ed_Bis});

  NumberFieldRow rangeAndK = AligningFieldRow({Ed_Faktor, Ed_Von, Ed_Bis});
  rangeAndK.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Bis ? Ed_X : nullptr; };
  AddNumberFields(std::move(rangeAndK));
  // The p fields have no Enter handling of their own.
  NumberFieldRow pFields = AligningFieldRow({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW});
  pFields.consumeEnter = false;
  AddNumberFields(std::move(pFields));
}

void TForm221::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  const auto save = [this](int form) { Formelspeichern1Click(SaveForm(form)); };
  AddTermFormSaveMenu(Formeln1, save);
  AddDeleteAndAllFormulaeItems([] { return PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()); },
                               [this] { AlleFormeln1Click(); });

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  const char* exampleItems[][2] = {
      {"Beispiel1", "Example &1 "},
      {"Beispiel3", "Example &2 "},
      {"Beispiel2", "Example &3"},
      {"Beispiel4", "Example &4"},
  };
  for (int i = 0; i < 4; ++i)
    AddItem(examples, QString::fromLatin1(exampleItems[i][0]), QString::fromLatin1(exampleItems[i][1]),
            [this, i] { RunExample(i); });
  examples->addSeparator();
  AddExampleLibraryItems(examples);

  AddLayoutPresetMenu([this](int row) { RunPreset(row); });

  AddPrintMenu();
  AddHelpItem();

  BuildTermFormSavePopup(save);
}

void TForm221::StartState() {
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  Rb_1->setChecked(true);
  Rg_Items[0]->setChecked(true);
  SetDecimalEditMasks({Ed_Faktor}, kFamilyRangeMask);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kFamilyKMask);
  SetDecimalEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW}, kFamilyPMask);
  Ed_Faktor->SetText(QStringLiteral("3"));
  Ed_Von->SetText(ExampleNumberText("-3,14159"));
  Ed_Bis->SetText(ExampleNumberText("3,14159"));
  Ed_Von_Norm->SetText(QStringLiteral("-3"));
  Ed_Bis_Norm->SetText(QStringLiteral("3"));
  Ed_SW->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Faktor, Ed_Von, Ed_Bis, Ed_Von_Norm, Ed_Bis_Norm, Ed_SW});
  LoadSavedFormulaList();
}

void TForm221::Btn_GraphClick() {
  BracketCountValid = 0;
  const std::optional<double> range = CoordinateRangeOrTwo(Ed_Faktor, kFamilyRangeMask);
  if (!range) return;
  std::array<QString, 3> terms;
  if (!ReadTerms(terms)) return;
  for (int i = 0; i < 3; ++i)
    if (!FamilyTermOk(terms[i]))
      return ShowCatalogMessage(74, {QString::fromLatin1(kFamilyTermNames[i]), QString()}, MsgError);
  const std::optional<double> pFrom = ReadFieldNumber(Ed_Von_Norm);
  if (!pFrom) return;
  const std::optional<double> pTo = ReadFieldNumber(Ed_Bis_Norm);
  if (!pTo) return;
  const std::optional<double> pStep = ReadFieldNumber(Ed_SW);
  if (!pStep) return;
  // A range whose start lies above its end would draw nothing: it is refused with a message.
  if (*pFrom > *pTo) return ShowCatalogMessage(85, {QStringLiteral("p"), QStringLiteral("p")}, MsgError);
  if (CurveFamilyValues(*pFrom, *pTo, *pStep).tooMany) return ShowCatalogMessage(208, {}, MsgError);
  const std::optional<double> kFrom = ReadFieldNumber(Ed_Von);
  if (!kFrom) return;
  const std::optional<double> kTo = ReadFieldNumber(Ed_Bis);
  if (!kTo) return;
  if (!(*kFrom < *kTo)) return ShowCatalogMessage(85, {QStringLiteral("k"), QStringLiteral("k")}, MsgError);
  CurveResolution = Rb_2->isChecked() ? 2 : 1;
  CurveFamilyRange = *range;
  CurveFamilyFromText = StripBlanks(Ed_Von->Text()).left(12);
  CurveFamilyToText = StripBlanks(Ed_Bis->Text()).left(12);
  HandOverScene(*range, 102);
  OpenViewer();
}

void TForm221::Formelspeichern1Click(SaveForm form) {
  const int i = SelectedTerm();
  const QString term = Term(i)->text().trimmed();
  if (term.isEmpty() || !FamilyTermOk(term)) {
    const char* const names[] = {"Function x = f(p,k)", "Function y = f(k)", "Function z = f(k)"};
    ShowCatalogMessage(74, {QString::fromLatin1(names[i]), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
    return;
  }
  SaveTermWithVariable(term, form == SaveForm::Normal ? u'X' : form == SaveForm::Polar ? u'W' : u'K');
}

void TForm221::AlleFormeln1Click() {
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

void TForm221::RunExample(int index) {
  if (index < 0 || index > 3) return;
  const FamilyExample& e = kFamilyExamples[index];
  Example3DActive = 1;
  ExampleScaleText = 1;
  struct Reset {
    quint8& flag;
    ~Reset() { flag = 0; }
  } reset{ExampleScaleText};
  (e.fine ? Rb_2 : Rb_1)->setChecked(true);
  SetDecimalEditMasks({Ed_Faktor}, kFamilyRangeMask);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, kFamilyKMask);
  SetDecimalEditMasks({Ed_Von_Norm, Ed_Bis_Norm, Ed_SW}, kFamilyPMask);
  Ed_Faktor->SetText(ExampleNumberText(e.range));
  Ed_Von_Norm->SetText(ExampleNumberText(e.pFrom));
  Ed_Bis_Norm->SetText(ExampleNumberText(e.pTo));
  Ed_SW->SetText(ExampleNumberText(e.pStep));
  Ed_Von->SetText(ExampleNumberText(e.kFrom));
  Ed_Bis->SetText(ExampleNumberText(e.kTo));
  AlignMaskEditTextsOrZero({Ed_Faktor, Ed_Von, Ed_Bis, Ed_Von_Norm, Ed_Bis_Norm, Ed_SW});
  Ed_X->setText(QString::fromLatin1(e.x));
  Ed_Y->setText(QString::fromLatin1(e.y));
  Ed_z->setText(QString::fromLatin1(e.z));
  Btn_GraphClick();
}

void TForm221::RunPreset(int index) {
  const FamilyPresetEntry& entry = FamilyPresetRow(index);
  RunDisplayPreset(entry.preset, HighColour, PresetLayout, [this, &entry] {
    if (entry.keepScaleText) ShowScaleText = 1;
    RunExample(entry.example);
  });
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterSpaceCurveFamilyWindow() {
  RegisterGraphTopicForm(kCurveFamilyWindow.ClassName(), Form221);
  RegisterFormulaListRefill(kCurveFamilyWindow.ClassName(),
                            []() -> FormulaLetterTest { return FormulaLetterTest{false, QStringLiteral("WXY")}; });
}

}  // namespace kv
