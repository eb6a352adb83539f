// The window "3D- Surfaces in explicit form" (filled).
#include "surfaces/filled_surface_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/scaling_dialog.h"
#include "graph3d/graph3d_state.h"
#include "platform/mask_edit.h"
#include "surfaces/filled_surface_view.h"

namespace kv {

// Takes a formula and two ranges, checks them and opens the view. Nothing is passed to the view
// directly: it reads the fields of this window by their object names while it is being shown.
// Examples and presets fill the same fields and then go through Btn_GraphClick, so they meet the
// same checks as typed input. A preset's number travels in the global FilledLayoutPreset, which
// the panel reads when it is set up and which must therefore be set before the view opens.
QPointer<TForm348> Form348;
// 0 is no preset, 1 to 4 are the layouts and 5 is the simulation, as in the panel's ApplyPreset.
quint8 FilledLayoutPreset = 0;
// Being global, the saved place outlasts the panel that wrote it.
qint32 PanelSavedLeft = 0, PanelSavedTop = 0;

namespace filled_window_detail {

// Starts from the common settings of formula windows and fills in what is particular to this one.
// The layout names are object names: Groupbox2 and Groupbox3 must match those given in
// BuildControls.
FormulaWindowMember FilledMember() {
  FormulaWindowMember m = NamedFormulaMember(kFilledSurfaceWindow, QStringLiteral("3D- Surfaces in explicit form"));
  m.statusText = QStringLiteral(" 3D- Surfaces in explicit form (filled)");
  m.savedFile = QStringLiteral("Files/forxy.fdd");
  m.exampleFile = QStringLiteral("Examples/forxy.bsb");
  m.printMode = 0;
  m.helpContext = kFilledSurfaceWindowHelp;
  m.listed = ListedAsSurfaceFormula;
  m.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Gb_AlleFormeln", "Lb_Formeln"};
  return m;
}

bool FilledFormulaOk(const QString& formula) { return FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula); }

// Four places before the comma and three after it. There is none for a sign, as the view makes the
// negative half of each range itself.
const QString kFilledRangeMask = QStringLiteral("9999,999;1; ");

}  // namespace filled_window_detail

using namespace filled_window_detail;

// Stops at the first field without a number, so the second is not read when the first fails.
bool FilledRangesValid(MaskEdit* rangeX, MaskEdit* rangeY) {
  for (MaskEdit* field : {rangeX, rangeY})
    if (!ReadFieldNumber(field)) return false;
  return true;
}

void ShowFilledSurfaceView(QWidget* opener) {
  CreateFormOnce(Form349, opener);
  ShowForm(Form349, 1);
}

// The colours are those the panel's swatches start with, in the same order x, y, z. The legend has
// its own swatches, so a colour changed in the panel does not reach it.
QGroupBox* NewCoordinateLegend(QWidget* parent, const QString& name) {
  auto* box = new QGroupBox(QStringLiteral("Coordinates"), parent);
  box->setObjectName(name);
  auto* l = new QGridLayout(box);
  const std::pair<const char*, TColor> rows[] = {{"X-coordinates", clYellow}, {"Y-coordinates", clWhite}, {"Z-coordinates", clFuchsia}};
  for (int i = 0; i < 3; ++i) {
    auto* swatch = new ColourPanel(QStringLiteral("Shape%1").arg(i + 1), box);
    swatch->SetColour(rows[i].second);
    l->addWidget(swatch, i, 0);
    l->addWidget(new QLabel(QString::fromLatin1(rows[i].first), box), i, 1);
  }
  return box;
}

// Only builds the window; the start contents of the fields come from StartState.
TForm348::TForm348(QWidget* parent) : FormulaWindowFrame(FilledMember(), parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputsSavedBy([this] { Formelspeichern1Click(); });
}

void TForm348::BuildControls() {
  QGridLayout* grid = nullptr;
  QWidget* top = NewInputPanel(grid);

  AddFormulaGroup(top, grid, QStringLiteral("Function z = f(x,y)"), QStringLiteral("z = f(x,y) ="), Ed_Formel);

  auto* display = new QGroupBox(QStringLiteral("Display"), top);
  display->setObjectName(QStringLiteral("Groupbox2"));
  auto* dl = new QGridLayout(display);
  Edit3 = new MaskEdit(display);
  // The view looks for these names: Edit3 is the x range and Edit2 the y range, so renaming one
  // needs the same change in Button3Click.
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit2 = new MaskEdit(display);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range X:"), display), 0, 0);
  dl->addWidget(Edit3, 0, 1);
  dl->addWidget(new QLabel(QStringLiteral("Coordinate range Y:"), display), 1, 0);
  dl->addWidget(Edit2, 1, 1);
  grid->addWidget(display, 1, 0);
  grid->addWidget(NewCoordinateLegend(top, QStringLiteral("Groupbox3")), 1, 1);

  PlaceBesideFormulaList(top, QStringLiteral("Displayable functions"));
  Btn_Graph = AddGraphRow([this] { Btn_GraphClick(); });

  NumberFieldRow ranges;
  ranges.fields = {Edit3, Edit2};
  ranges.mask = kFilledRangeMask;
  // A typed 0 becomes 1, since a range from -0 to 0 has no width. A field without a number is left
  // as it is and is refused later by Btn_GraphClick.
  ranges.leave = [](MaskEdit* field) {
    const std::optional<Extended> value = TypedFieldNumber(field);
    if (value && *value == 0) field->SetText(QStringLiteral("1"));
    AlignMaskEditTexts({field});
  };
  // From the y range the way leads back to the formula; for the x range no target is named.
  ranges.next = [this](MaskEdit* field) -> QWidget* { return field == Edit2 ? Ed_Formel : nullptr; };
  AddNumberFields(std::move(ranges));
}

void TForm348::BuildMenus() {
  AddCloseItem();
  Formeln1 = AddMenu(QStringLiteral("Formeln1"), QStringLiteral("&Formulae"));
  AddItem(Formeln1, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"), [this] { Formelspeichern1Click(); });
  AddDeleteFormulaItems(true);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  // What counts is the position, not the object name: "Example 2" is called Beispiel3 but runs
  // RunExample(1), the second formula there.
  const char* items[][2] = {{"Beispiel1", "Example &1"}, {"Beispiel3", "Example &2"}, {"Beispiel2", "Example &3"}};
  for (int i = 0; i < 3; ++i)
    AddItem(examples, QString::fromLatin1(items[i][0]), QString::fromLatin1(items[i][1]), [this, i] { RunExample(i); });
  examples->addSeparator();
  AddExampleLibraryItems(examples);
  // These texts can only be set after AddExampleLibraryItems.
  BspBib_Laden->setText(QStringLiteral("Load formula library"));
  BspBib_Speichern->setText(QStringLiteral("Load and save formula library"));

  QMenu* presets = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(presets, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), [this] { RunPreset(5); });
  presets->addSeparator();
  // The closing 1 of the object name is added after arg, because "%11" would be read as
  // placeholder 11. Layout 1 is thus named GraphLayout11.
  for (int i = 1; i <= 4; ++i)
    AddItem(presets, QStringLiteral("GraphLayout%1").arg(i) + u'1', QStringLiteral("Graph - Layout &%1").arg(i),
            [this, i] { RunPreset(i); });

  AddPrintMenu();
  AddHelpItem();

  BuildSaveFormulaPopup([this] { Formelspeichern1Click(); });
}

void TForm348::StartState() {
  ExampleListShown = PresetLayout = ExampleScaleText = 0;
  FilledLayoutPreset = 0;
  LoadSavedFormulaList();
  // The mask is set before the text, so that the 3 is entered under it; aligning comes last.
  SetDecimalEditMasks({Edit2, Edit3}, kFilledRangeMask);
  Edit3->SetText(QStringLiteral("3"));
  Edit2->SetText(QStringLiteral("3"));
  AlignMaskEditTextsOrZero({Edit2, Edit3});
  // An empty list has no row to select.
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

QLineEdit* TForm348::UseTarget() { return Ed_Formel; }

void TForm348::Formelspeichern1Click() {
  // The check is handed over as a function, the same one Btn_GraphClick applies before drawing.
  SaveFormula(Ed_Formel->text(), FilledFormulaOk, QStringLiteral("Function z = f(x,y)"));
}

void TForm348::Btn_GraphClick() {
  const QString formula = Ed_Formel->text().trimmed();
  // Blanks alone count as no formula and get the same message as a syntax error.
  if (StripBlanks(formula).isEmpty() || !FilledFormulaOk(formula)) {
    ShowCatalogMessage(74, {QStringLiteral("Function z = f(x,y)"), QString()}, MsgError);
    return;
  }
  // The view reads both ranges when it samples: a field without a number is refused here.
  if (!FilledRangesValid(Edit3, Edit2)) return;
  ShowFilledSurfaceView(this);
}

// Puts both ranges back to 3, replacing what the user had typed, so an example looks the same each
// time.
void TForm348::SetExampleFields(const QString& formula) {
  SetDecimalEditMasks({Edit3, Edit2}, kFilledRangeMask);
  Ed_Formel->setText(formula);
  Edit3->SetText(QStringLiteral("3"));
  Edit2->SetText(QStringLiteral("3"));
  AlignMaskEditTextsOrZero({Edit3, Edit2});
}

// Leaves FilledLayoutPreset alone, so an example opens with the panel's normal start state. An
// index outside 0 to 2 takes the nearest formula.
void TForm348::RunExample(int index) {
  static const char* formulas[] = {"X^2/2+Y^2/2-1", "COS(X-SIN(Y)+SIN(X)^2)", "2*SIN(5*TANH(X^2/10+Y^2/10))+X/2+Y/2"};
  // Stays set until the panel's closeEvent clears it.
  Example3DActive = 1;
  SetExampleFields(QString::fromLatin1(formulas[std::clamp(index, 0, 2)]));
  Btn_GraphClick();
}

void TForm348::RunPreset(int preset) {
  Example3DActive = 1;
  FilledLayoutPreset = quint8(preset);
  // The destructor clears the preset on every way out, also when Btn_GraphClick refuses the input.
  // A later plain Graph command then starts without it.
  struct Reset {
    ~Reset() { FilledLayoutPreset = 0; }
  } reset;
  // Presets 1 to 3 share this formula and differ only in what the panel sets; 4 and 5 bring their
  // own.
  QString formula = QStringLiteral("COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2");
  if (preset == 4) formula = QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))");
  if (preset == 5) formula = QStringLiteral("COS((X^2-Y^2)/5)+(X*Y/5)");
  SetExampleFields(formula);
  Btn_GraphClick();
}

// The class name given here is the one the view and the panel pass to TopicFormExists to recognise
// their opener.
void RegisterFilledSurfaceWindow() { RegisterGraphTopicForm(kFilledSurfaceWindow.ClassName(), Form348); }

}  // namespace kv
