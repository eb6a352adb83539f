// The window "Upper and lower sums" and what it registers with the graph window and the report window.
#include "calculus/upper_lower_sums_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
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
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "calculus/calculus_fields.h"
#include "calculus/integral_quantities.h"
#include "calculus/strip_painter.h"
#include "calculus/strip_sums.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

// Compares the upper and lower strip sums of a typed function with its oriented area, and draws
// the strips in the graph window. Calculate and Graph both check the input fields, then pass the
// formula on in shared state such as CurrentFunctionTerm and RadianMode. Graph also fills
// SlotNumbers, which tells the legend what was drawn. The menu examples fill the same fields and
// run through the same two click handlers. The print, legend and picker rows registered at the end
// reach the window through Form32, which is null while no window exists, so it is tested before
// use.
QStringList SumsResultLines;
QPointer<TForm32> Form32;

namespace {

// The constant exists for the side effect of its initialiser, which adds the clearing of
// SumsResultLines to the state reset. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool unit32ResetRegistered = RegisterStateReset([] { SumsResultLines.clear(); });

const char kSumsRangeMask[] = "#99999,999;1; ";
const char kSumsCountMask[] = "999;1; ";
constexpr int kSumsDefaultCount = 50;

QString SumsFunctionCaption() { return QStringLiteral("Function f(x)"); }

// The strip count of the field; one below 1 or one that does not convert counts as 50.
int SumsStripCountOf(const QLineEdit* edit) {
  // Blanks are stripped first because the masked field may hold them. "12" gives 12, while an
  // empty field, "0" and "-3" give 50, so callers get at least one strip and never divide a range
  // by zero.
  bool ok = false;
  const int n = StripBlanks(edit->text()).toInt(&ok);
  return ok && n >= 1 ? n : kSumsDefaultCount;
}

QListWidget* SumsResultList(QWidget* parent, const char* name) { return NewResultList(parent, name, 120, 130); }

}  // namespace

// The settings of one menu example, filled by position in the M_Beispiel handlers, so the order of
// the fields must not change. "variable" picks the Steps radio button, "display" is the sum button
// to check, "graph" draws after calculating, and "graphText" switches ShowGraphText on.
struct TForm32::Example {
  bool variable = false;
  QRadioButton* display = nullptr;
  QString formula;
  bool graph = false;
  bool graphText = false;
};

TForm32::TForm32(QWidget* parent)
    : CalculusWindowFrame({kUpperLowerSumsWindow.ObjectName(), QStringLiteral("Upper and lower sums"),
                           QStringLiteral(" Upper and Lower Sums"), kSumsHelp},
                          parent) {
  SetFormHelpContext(this, kSumsHelp);
  // The controls come before the menus: BuildMenus attaches the popup to Ed_Oben and calls
  // RefreshLaterItems, which dereferences Rb_Var and Rb_Fix.
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Oben, SumsFunctionCaption()}}); });
}

// The result lines are global and would otherwise outlive the window whose calculation they
// describe.
TForm32::~TForm32() { SumsResultLines.clear(); }

// ---- Controls -------------------------------------------------------------------------------------------

void TForm32::BuildControls() {
  // Builds the input panel, the two result lists and the button row, then the keyboard rules. The
  // fields stay empty here; FormCreate gives them masks and start values.
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("f(x) ="), function));
  Ed_Oben = NewUpperCaseEdit(function, QStringLiteral("Ed_Oben"));
  Ed_Oben->setMinimumWidth(360);
  functionRow->addWidget(Ed_Oben, 1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* sums = new QGroupBox(QStringLiteral("Upper and lower sums"), Pan_Oben);
  sums->setObjectName(QStringLiteral("GroupBox2"));
  auto* sumsGrid = new QGridLayout(sums);
  Ed_Darst_Von = NewNumberField(sums, "Ed_Darst_Von");
  Ed_Darst_Bis = NewNumberField(sums, "Ed_Darst_Bis");
  Ed_Anzahl = NewNumberField(sums, "Ed_Anzahl", 60);
  sumsGrid->addWidget(new QLabel(QStringLiteral("Range (interval limits) from x1 ="), sums), 0, 0);
  sumsGrid->addWidget(Ed_Darst_Von, 0, 1);
  sumsGrid->addWidget(new QLabel(QStringLiteral("to x2 ="), sums), 0, 2);
  sumsGrid->addWidget(Ed_Darst_Bis, 0, 3);
  sumsGrid->addWidget(new QLabel(QStringLiteral("Step count:"), sums), 1, 0);
  sumsGrid->addWidget(Ed_Anzahl, 1, 1);
  middle->addWidget(sums);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox3"));
  auto* displayGrid = new QGridLayout(display);
  auto* displayGroup = new QButtonGroup(this);
  // Takes the member pointer by reference so that the new button is stored in the window. The
  // explicit group decides which buttons exclude one another, so choosing Fix or Variable leaves
  // the Display choice alone.
  const auto radio = [](QRadioButton*& r, QWidget* parent, QButtonGroup* group, const char* name,
                            const char* caption) {
    r = new QRadioButton(QString::fromLatin1(caption), parent);
    r->setObjectName(QString::fromLatin1(name));
    group->addButton(r);
  };
  radio(Rb_Oben, display, displayGroup, "Rb_Oben", "Upper sum");
  radio(Rb_Unten, display, displayGroup, "Rb_Unten", "Lower sum");
  radio(Rb_Beide, display, displayGroup, "Rb_Beide", "Upper and lower sum");
  Rb_Oben->setChecked(true);
  Image1 = NewSwatch(display, QStringLiteral("Image1"));
  Image2 = NewSwatch(display, QStringLiteral("Image2"));
  Image3 = NewSwatch(display, QStringLiteral("Image3"));
  int row = 0;
  // The swatches are paired by style number, not by row: FormCreate draws style 2 into Image2
  // beside the upper sum and style 3 into Image3 beside the lower sum, matching the colour indexes
  // 2 and 3 in WriteSumsLegend.
  for (auto [button, image] : {std::pair{Rb_Oben, Image2}, std::pair{Rb_Unten, Image3}, std::pair{Rb_Beide, Image1}}) {
    displayGrid->addWidget(button, row, 0);
    displayGrid->addWidget(image, row, 1);
    ++row;
  }
  middle->addWidget(display);

  auto* steps = new QGroupBox(QStringLiteral("Steps"), Pan_Oben);
  steps->setObjectName(QStringLiteral("GroupBox4"));
  auto* stepsLayout = new QVBoxLayout(steps);
  auto* stepsGroup = new QButtonGroup(this);
  radio(Rb_Fix, steps, stepsGroup, "Rb_Fix", "Fix");
  radio(Rb_Var, steps, stepsGroup, "Rb_Var", "Variable");
  Rb_Fix->setChecked(true);
  stepsLayout->addWidget(Rb_Fix);
  stepsLayout->addWidget(Rb_Var);
  middle->addWidget(steps);
  top->addLayout(middle);

  auto* integration = new QGroupBox(QStringLiteral("Numerical integration"), Pan_Oben);
  integration->setObjectName(QStringLiteral("GroupBox5"));
  auto* integrationGrid = new QGridLayout(integration);
  Ed_Von = NewNumberField(integration, "Ed_Von");
  Ed_Bis = NewNumberField(integration, "Ed_Bis");
  AddFieldPairRow(integrationGrid, 0, "Integration range from x1 =", Ed_Von, "to x2 =", Ed_Bis);
  AddStepCountRow(integrationGrid, 1, integration,
                  {"Iteration steps:", "Lbl_Anz", 40, "Scr_Bar_Int", 250, 20000, 250, 250, 220}, Lbl_Anz, Scr_Bar_Int);
  // The label must follow the bar, because the calculation takes the step count from the bar while
  // the printed report takes it from the label.
  connect(Scr_Bar_Int, &QScrollBar::valueChanged, this, [this](int v) { Lbl_Anz->setText(IntegerText(v)); });
  top->addWidget(integration);
  root->addWidget(Pan_Oben);

  auto* results = new QHBoxLayout;
  auto* sumsResults = new QGroupBox(QStringLiteral("Results - Upper and lower sums"), this);
  sumsResults->setObjectName(QStringLiteral("GroupBox6"));
  auto* sumsResultsLayout = new QVBoxLayout(sumsResults);
  Lb_Oben = SumsResultList(sumsResults, "Lb_Oben");
  {
    // Room for the widest value lines: unbounded sums, and a sum of six digits before the point.
    StripSums unbounded;
    // These sums are made up for measuring and never shown. The second pair is negative so that
    // the minus sign is counted in the width too.
    unbounded.upperUnbounded = unbounded.lowerUnbounded = true;
    StripSums wide;
    wide.upper = -999999.999999L;
    wide.lower = -999999.999999L;
    QStringList lines = StripSumListLines(unbounded).mid(0, 6);
    lines << StripSumListLines(wide).mid(0, 6);
    lines << QStringLiteral(" Mean value M: \t") + QString::fromLatin1(kUnboundedSumText);
    Lb_Oben->setMinimumWidth(ListWidthForLines(Lb_Oben, lines));
  }
  sumsResultsLayout->addWidget(Lb_Oben);
  results->addWidget(sumsResults, 1);
  auto* areaResults = new QGroupBox(QStringLiteral("Results - Numerical integration"), this);
  areaResults->setObjectName(QStringLiteral("GroupBox7"));
  auto* areaResultsLayout = new QVBoxLayout(areaResults);
  Lb_Ausgabe = SumsResultList(areaResults, "Lb_Ausgabe");
  {
    // Room for every line the area can show: divergent, a value of six digits not certain to its digits, and
    // not defined; the values start one column after the label, which passes the first stop.
    const QStringList lines = {OrientedAreaLine(0, IntegralState::Divergent),
                               OrientedAreaLine(-119999.999L, IntegralState::Unsettled),
                               OrientedAreaLines(0, IntegralState::Settled, QStringLiteral(" ")).value(0)};
    // The sample lines stand in the list just while its tab width and minimum width are set, and
    // are cleared before the window can show them.
    Lb_Ausgabe->addItems(lines);
    FitListTabWidth(Lb_Ausgabe, 120);
    Lb_Ausgabe->setMinimumWidth(ListWidthForLines(Lb_Ausgabe, lines));
    Lb_Ausgabe->clear();
  }
  areaResultsLayout->addWidget(Lb_Ausgabe);
  results->addWidget(areaResults, 1);
  root->addLayout(results, 1);

  // The Graph button passes itself as Sender. Its name has neither prefix that Btn_GraphClick
  // tests for, so a click with Variable chosen starts the demonstration.
  AddButtonRow(QStringLiteral("Image4"), {{&Btn_Berechnen, "Btn_Berechnen", "C&alculate", [this] { Btn_BerechnenClick(); }},
                                          {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(Btn_Graph); }},
                                          {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}});

  // The order runs from the formula through the sums range and the count to the integration range;
  // the wrap set below leads from Ed_Bis back to Ed_Oben.
  setTabOrder(Ed_Oben, Ed_Darst_Von);
  setTabOrder(Ed_Darst_Von, Ed_Darst_Bis);
  setTabOrder(Ed_Darst_Bis, Ed_Anzahl);
  setTabOrder(Ed_Anzahl, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  CalculusKeyRow keys;
  keys.helpKeyPasses = true;
  keys.fieldEvent = [this](QObject* watched, QEvent* event) {
    auto* mask = qobject_cast<MaskEdit*>(watched);
    // Ed_Oben is watched as well but has no mask, so it is passed over here.
    if (!mask) return;
    if (event->type() == QEvent::MouseButtonRelease) {
      // LeaveCountField may have narrowed the mask to two digits. Clicking into the field brings
      // back three, so that a count such as 120 can be typed again.
      if (mask == Ed_Anzahl) Ed_Anzahl->SetEditMask(QString::fromLatin1(kSumsCountMask));
      SelectAllMaskEdit(watched);
    }
    if (event->type() == QEvent::FocusOut) {
      if (mask == Ed_Anzahl) {
        LeaveCountField();
      } else {
        // The copy goes one way. Leaving a sums limit overwrites the matching integration limit,
        // even one typed by hand: leaving Ed_Darst_Bis with 2 turns an integration range of -5 to
        // 5 into -5 to 2. To integrate over another range, the user fills in Ed_Von and Ed_Bis
        // last.
        if (mask == Ed_Darst_Von) Ed_Von->SetText(Ed_Darst_Von->Text());
        if (mask == Ed_Darst_Bis) Ed_Bis->SetText(Ed_Darst_Bis->Text());
        AlignMaskEditTexts({mask, Ed_Von, Ed_Bis});
      }
    }
  };
  keys.entersNext = [this](QObject* w) { return qobject_cast<MaskEdit*>(w) || w == Ed_Oben; };
  keys.wraps = {{Ed_Bis, Ed_Oben}};
  keys.formulaFields = {Ed_Oben};
  WatchKeys(std::move(keys));
}

void TForm32::BuildMenus() {
  AddMenuBar();
  // The menu item is passed along because Btn_Form_SpeichernClick derives the form to save under
  // from it.
  const auto save = [this](QObject* item) { Btn_Form_SpeichernClick(item); };
  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen1"),
                                  {QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")},
                                  QStringLiteral("&All formulae"), [this] { Formelholen1Click(); }, save,
                                  [this] { AlleFormeln1Click(); });
  AddFormulaPopup(QString(), QStringLiteral("Formelspeichern2"),
                  {QStringLiteral("Normalform2"), QStringLiteral("Parameterform2"), QStringLiteral("Polarform2")}, {}, save);
  UseFormulaPopup(Ed_Oben, true);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  // The two entries of the third example share one handler that takes the Sender; it tells them
  // apart by object name, so the names here and in M_Beispiel3_GraphClick must agree.
  AddItemRows<TForm32>(examples, {
      {"M_Beispiel1_Graph", "Example Upper sum graphically", &TForm32::M_Beispiel1_GraphClick},
      {"M_Beispiel2_Graph", "Example Lower sum graphically", &TForm32::M_Beispiel2_GraphClick},
      {},
      {"M_Beispiel3_Num", "Example Upper and lower sum numerically", nullptr, &TForm32::M_Beispiel3_GraphClick},
      {"M_Beispiel3_Graph", "Example Upper and lower sum graphically", nullptr, &TForm32::M_Beispiel3_GraphClick},
      {},
      {"M_Beispiel_Var", "Example Steps variable", &TForm32::M_Beispiel_VarClick},
  });

  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));
  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  RefreshLaterItems();
  // What the items depend on may be registered after this window was built, so their state is
  // worked out again each time one of these menus opens.
  for (QMenu* menu : {formula, examples}) connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm32::RefreshLaterItems() {
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  Item(QStringLiteral("Formelholen1"))->setEnabled(FormulaPickerAvailable());
  const bool variable = DemonstrationAvailable(kDemoUpperLowerSums);
  // Falls back to Fix before Variable is disabled; otherwise a disabled button could stay checked
  // and Graph would take the demonstration branch.
  if (!variable && Rb_Var->isChecked()) Rb_Fix->setChecked(true);
  Rb_Var->setEnabled(variable);
  Item(QStringLiteral("M_Beispiel_Var"))->setEnabled(variable);
}

// Puts the window into its start state. It needs the controls from the constructor, and it sets
// the masks before the texts so that the texts are placed under the right mask.
void TForm32::FormCreate() {
  AdjustFormLayout(this, 1, 20, 0, {"Pan_Oben"});
  ActiveSection = kSumsSection;
  // Counterpart of RestoreSectionStyles in GraphLayout11Click. ActiveSection is set first, so that
  // this window's section is the current one when the styles are saved.
  SaveSectionStyles();
  DrawLineStyleSwatch(Image1, 1);
  DrawLineStyleSwatch(Image2, 2);
  DrawLineStyleSwatch(Image3, 3);
  SumsResultLines.clear();
  SetMasks();
  Ed_Darst_Von->SetText(QStringLiteral("0"));
  Ed_Darst_Bis->SetText(QStringLiteral("2"));
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  Ed_Anzahl->SetText(QStringLiteral("4"));
  AlignMaskEditTextsOrZero({Ed_Darst_Von, Ed_Darst_Bis, Ed_Von, Ed_Bis});
  calculating_ = abortRequested_ = false;
  RefreshLaterItems();
}

// Also called by RunExample, where it undoes the two-digit count mask that LeaveCountField can
// leave behind.
void TForm32::SetMasks() {
  SetDecimalEditMasks({Ed_Darst_Von, Ed_Darst_Bis, Ed_Von, Ed_Bis}, QString::fromLatin1(kSumsRangeMask));
  Ed_Anzahl->SetEditMask(QString::fromLatin1(kSumsCountMask));
}

void TForm32::Activated() {
  RefreshLaterItems();
  // While a calculation runs, a pending abort request must survive the window being activated
  // again; without the test, switching windows would cancel the abort.
  if (!calculating_) abortRequested_ = false;
}

void TForm32::LeaveCountField() {
  // A count that the mask made another number is left for the calculation to refuse.
  if (!Ed_Anzahl->RefusedTyping().isEmpty()) return;
  // An empty or unreadable count becomes 50 under the present mask. A typed 0 becomes 50 as well,
  // but under a two-digit mask. Other counts stay as typed.
  const QString typed = StripBlanks(Ed_Anzahl->Text());
  bool ok = false;
  const int n = typed.toInt(&ok);
  if (typed.isEmpty() || !ok) {
    Ed_Anzahl->PlaceText(IntegerText(kSumsDefaultCount));
  } else if (n == 0) {
    // The mask is changed before the text is placed, so that 50 fills both digit places. The
    // three-digit mask returns with the next click into the field or with SetMasks.
    Ed_Anzahl->SetEditMask(QStringLiteral("99;1; "));
    Ed_Anzahl->PlaceText(IntegerText(kSumsDefaultCount));
  }
  AlignMaskEditTexts({Ed_Anzahl});
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm32::Btn_BerechnenClick() {
  // A second start while a calculation is running would clear the lists and overwrite the shared
  // formula under it.
  if (calculating_) return;
  // A refused input leaves no result of the input before.
  Lb_Ausgabe->clear();
  Lb_Oben->clear();
  SumsResultLines.clear();
  BracketCountValid = 0;
  const QString f = Ed_Oben->text().trimmed();
  if (f.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  // X is the one variable name passed to the check, so the formula is tested as a function of X.
  if (!FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {SumsFunctionCaption(), QString()}, MsgError);
    return;
  }
  // The sums range first: leaving it copies it into the integration range.
  std::optional<double> values[4];
  // The order of this array is relied on below: 0 and 1 are the sums range, 2 and 3 the
  // integration range. The loop leaves at the first field without a number, so the values can be
  // dereferenced after it.
  MaskEdit* fields[4] = {Ed_Darst_Von, Ed_Darst_Bis, Ed_Von, Ed_Bis};
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = ReadFieldNumber(fields[i]))) return;
  if (RefuseTypedNumber(Ed_Anzahl)) return;
  // Both ranges must run strictly upwards: from 2 to 2 is refused just like from 5 to -5. A strip
  // width of zero or less therefore never reaches the sums.
  if (*values[3] <= *values[2] || *values[1] <= *values[0]) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  FunctionTermsHandedOver = 0;
  RadianMode = 1;
  CurrentFunctionTerm = f;
  SimpsonResult area;
  Extended areaError = -1;
  // The lambda captures by reference and writes its result into "area", which is read once
  // RunCalculation has returned. The "stopped" callback is passed down so that the integration can
  // end early.
  const auto work = [&](const std::function<bool()>& stopped) {
    area = OrientedArea(f, *values[2], *values[3], Scr_Bar_Int->value(), areaError, stopped);
  };
  if (!RunCalculation(work, RunCalculationStepHook)) return;
  // An aborted integration skips the strip sums too, so Lb_Oben and SumsResultLines stay empty
  // instead of showing half a result.
  if (area.aborted) {
    Lb_Ausgabe->addItem(QStringLiteral(" Calculation aborted"));
  } else {
    Lb_Ausgabe->addItems(OrientedAreaLines(area.value, area.state, area.undefinedNote, areaError));
    // The strip sums are worked out after RunCalculation and get no stop callback, so an abort
    // cannot interrupt them.
    const StripSums sums = UpperLowerSums(f, *values[0], *values[1], SumsStripCountOf(Ed_Anzahl));
    Lb_Oben->addItems(StripSumListLines(sums));
    SumsResultLines = StripSumResultTexts(sums);
  }
  // Carries out a close that was put off during the calculation. It comes last because the lists
  // are still being filled above.
  if (closeAfterCalculation_) close();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm32::Btn_GraphClick(QObject* Sender) {
  // Fix draws the strips directly. Variable sets up the demonstration state first and then draws
  // through the same FixedGraph.
  if (Rb_Fix->isChecked()) {
    FixedGraph();
    return;
  }
  const QString name = Sender ? Sender->objectName() : QString();
  // With Variable checked, an example or layout item as Sender just switches back to Fix and draws
  // nothing. RunExample therefore passes a null Sender for the variable example, which gives an
  // empty name and gets past this test.
  if (name.startsWith(QLatin1String("M_Beispiel")) || name.startsWith(QLatin1String("GraphLayout"))) {
    Rb_Fix->setChecked(true);
    return;
  }
  if (!DemonstrationAvailable(kDemoUpperLowerSums)) return;
  // The count is stored before the graph opens because the demonstration takes its strip count
  // from this shared value, not from the field.
  SumStepCount = SumsStripCountOf(Ed_Anzahl);
  TopicGraphMode = 1;
  FunctionPlotMode = 1;
  ShowGraphText = 0;
  DemoMouseDriven = 0;
  DemoActive = 1;
  DemoNumber = kDemoUpperLowerSums;
  FixedGraph();
  // DemoNumber is reset even when FixedGraph turned the input down, so the next fixed graph is not
  // taken for a demonstration.
  DemoNumber = 0;
}

// Repeats the input checks of Btn_BerechnenClick, since Graph can be used without calculating
// first. It leaves the result lists as they are.
void TForm32::FixedGraph() {
  if (calculating_) return;
  BracketCountValid = 0;
  const QString f = Ed_Oben->text().trimmed();
  if (f.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  // The sums range first: leaving it copies it into the integration range.
  std::optional<double> values[4];
  MaskEdit* fields[4] = {Ed_Darst_Von, Ed_Darst_Bis, Ed_Von, Ed_Bis};
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = ReadFieldNumber(fields[i]))) return;
  if (RefuseTypedNumber(Ed_Anzahl)) return;
  if (*values[3] <= *values[2] || *values[1] <= *values[0]) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {SumsFunctionCaption(), QString()}, MsgError);
    return;
  }
  // Slot 0 is the function, 1 the upper sums, 2 the lower sums. Upper sum gives 0, 1; Lower sum
  // gives 0, 2; both give 0, 1, 2. The legend relies on these numbers.
  SlotNumbers = {QStringLiteral("0")};
  if (Rb_Oben->isChecked() || Rb_Beide->isChecked()) SlotNumbers << QStringLiteral("1");
  if (Rb_Unten->isChecked() || Rb_Beide->isChecked()) SlotNumbers << QStringLiteral("2");
  RadianMode = 1;
  CreateFormOnce(Form2);  // its creation clears the hand-over term
  FunctionTermsHandedOver = 0;
  CurrentFunctionTerm = f;
  ShowGraphWindowModally([] { SlotNumbers.clear(); });
}

// ---- Formulas, print, help ------------------------------------------------------------------------------

void TForm32::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_) return;
  const QString f = Ed_Oben->text().trimmed();
  // An empty formula and a faulty one get the same message, and nothing is written to the file.
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {SumsFunctionCaption(), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  const FormulaForm form = SavedFormOf(Sender);
  const QString file = SavedFormulaFile();
  ReportFormulaSave(SaveFormulaLine(file, f, form), file);
}

void TForm32::Formelholen1Click() {
  if (!calculating_ && FormulaPickerAvailable()) OpenFormulaPicker();
}

void TForm32::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm32::Drucken1Click() {
  if (!calculating_) PreviewPrintMode(kSumsPrintMode);
}

// Runs a layout preset with fixed strips. Variable and a leftover demonstration number are
// switched off first, and the section styles are restored last so that the preset's colours do not
// stay behind as the user's own.
void TForm32::GraphLayout11Click(QObject* Sender) {
  if (calculating_) return;
  Inputs().RunReplacing([this, Sender] {
    Rb_Fix->setChecked(true);
    DemoNumber = 0;
    RunExamplePreset(Sender);
    RestoreSectionStyles();
  });
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm32::RunExample(const Example& example, QObject* Sender) {
  // Fills in the fields, calculates and, if asked, draws. Examples replace whatever the user had
  // entered, and they use the ordinary click handlers, so the same checks apply.
  if (calculating_) return;
  (example.variable ? Rb_Var : Rb_Fix)->setChecked(true);
  example.display->setChecked(true);
  if (!example.variable) DemoNumber = 0;
  // These flags mark the run as an example for the calculation and the graph, and are taken back
  // at the end. They must be set before either handler is called.
  ExampleViewRange = 1;
  ExampleRunning = 1;
  if (example.graphText) ShowGraphText = 1;
  SetMasks();
  Ed_Oben->setText(example.formula);
  // The code writes both ranges itself, because the copy from the sums range to the integration
  // range happens on leaving a field. With 50 strips over -5 to 5, each strip is 10 / 50 = 0.2
  // wide.
  for (MaskEdit* e : {Ed_Darst_Von, Ed_Von}) e->SetText(QStringLiteral("-5"));
  for (MaskEdit* e : {Ed_Darst_Bis, Ed_Bis}) e->SetText(QStringLiteral("5"));
  Ed_Anzahl->PlaceText(IntegerText(kSumsDefaultCount));
  Scr_Bar_Int->setValue(250);
  AlignMaskEditTextsOrZero({Ed_Darst_Von, Ed_Darst_Bis, Ed_Von, Ed_Bis, Ed_Anzahl});
  // The window may be closed and deleted during the calculation or while the graph is open. The
  // guarded pointer then becomes null, and no member is touched afterwards.
  const QPointer<TForm32> self(this);
  Btn_BerechnenClick();
  if (self && example.graph) Btn_GraphClick(example.variable ? nullptr : Sender);
  if (!self) return;
  ExampleViewRange = 0;
  ExampleRunning = 0;
  FocusTopPanel();
}

void TForm32::M_Beispiel1_GraphClick() {
  RunExample({false, Rb_Oben, QStringLiteral("SIN(X)"), true, true}, Item(QStringLiteral("M_Beispiel1_Graph")));
}

void TForm32::M_Beispiel2_GraphClick() {
  RunExample({false, Rb_Unten, QStringLiteral("X*SIN(X-1)^3/2"), true, true}, Item(QStringLiteral("M_Beispiel2_Graph")));
}

void TForm32::M_Beispiel3_GraphClick(QObject* Sender) {
  // Any other Sender, including null, calculates without drawing.
  const bool graph = Sender && Sender->objectName() == QLatin1String("M_Beispiel3_Graph");
  RunExample({false, Rb_Beide, QStringLiteral("SIN(X)*X"), graph, false}, Sender);
}

void TForm32::M_Beispiel_VarClick() {
  // Checked before RunExample, which would otherwise check Rb_Var although the demonstration is
  // not there.
  if (!DemonstrationAvailable(kDemoUpperLowerSums)) return;
  RunExample({true, Rb_Beide, QStringLiteral("SIN(X)*X"), true, false}, Item(QStringLiteral("M_Beispiel_Var")));
}

// ---- Closing --------------------------------------------------------------------------------------------

void TForm32::Closing() { SumsResultLines.clear(); }

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace {

QString SumsTrimmed(const QLineEdit* edit) { return TrimDecimals(edit->text().trimmed()); }

// Builds the print row. "fill" composes the whole report in ReportList1, and the row count and the
// cell text are then read from that list, so it has to run before them. The results are taken from
// the lists on screen, so the report shows what the window shows.
PrintModeRow SumsPrintMode() {
  PrintModeRow print;
  print.mode = kSumsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    // Without the window there is nothing to read, and ReportList1 keeps its former content.
    if (!Form32) return;
    ReportList1 = QStringList{QString(), QStringLiteral("f(x) = ") + Form32->Ed_Oben->text().trimmed(), QString()};
    ReportList1 << QStringLiteral("Integration from x1 = ") + Form32->Ed_Darst_Von->Text().trimmed() +
                       QStringLiteral(" to x2 = ") + Form32->Ed_Darst_Bis->Text().trimmed();
    ReportList1 << QString() << QStringLiteral("Upper and lower sums:")
                << QStringLiteral(" Step count n = ") + Form32->Ed_Anzahl->Text().trimmed() << QString();
    ReportList1 << ListWidgetLines(Form32->Lb_Oben);
    ReportList1 << QString() << QStringLiteral("Numerical integration:")
                << QStringLiteral(" Step count n = ") + Form32->Lbl_Anz->text() << QString();
    ReportList1 << ListWidgetLines(Form32->Lb_Ausgabe);
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    SetResultListReportHeader(form, QStringLiteral("Integrals - Upper and lower sums"));
  };
  print.c1 = TabRemovedCell(ReportList1);
  return print;
}

// Writes one legend line per drawn slot, then the range and the step count. It dereferences Form32
// without a test and relies on the condition of its legend block in RegisterSumsWindow.
void WriteSumsLegend(Canvas& canvas) {
  const TSectionStyle& style = SectionStyles[std::size_t(kSumsSection)];
  for (int t = 0; t < SlotNumbers.size(); ++t) {
    bool ok = false;
    const int s = SlotNumbers[t].trimmed().toInt(&ok);
    // An entry that is not 0, 1 or 2 is passed over, and its line stays blank, because the line
    // number is the position in SlotNumbers.
    if (!ok || s < 0 || s > 2) continue;
    canvas.Pen = SlotPen(kSumsSection, SlotNumbers[t]);
    canvas.FontColor = canvas.Pen.Color;
    if (s == 0) {
      DrawLegendLineKey(canvas, t);
      WriteLegendText(canvas, t, QStringLiteral("f(x) = ") + Form32->Ed_Oben->text().trimmed());
    } else {
      DrawLegendSmallSquareKey(canvas, t, style.Colours[std::size_t(s) + 1]);
      WriteLegendText(canvas, t, s == 1 ? QStringLiteral("Upper sums") : QStringLiteral("Lower sums"));
    }
  }
  const int c = int(SlotNumbers.size());
  // Undoes the width and font colour that the last slot's pen left on the canvas.
  canvas.Pen.Width = 1;
  canvas.FontColor = clBlack;
  WriteLegendText(canvas, c,
                  QStringLiteral("Integration range: ") + SumsTrimmed(Form32->Ed_Darst_Von) + QStringLiteral(" <= x <= ") +
                      SumsTrimmed(Form32->Ed_Darst_Bis));
  WriteLegendText(canvas, c + 1, QStringLiteral("Step count: ") + SumsTrimmed(Form32->Ed_Anzahl));
}

}  // namespace

// Connects the window to the graph, print, picker and layout registries. The callbacks look Form32
// up when they are called, so registering does not need an open window.
void RegisterSumsWindow() {
  RegisterGraphTopicForm(kUpperLowerSumsWindow.windowClass, Form32);
  InstallStripPainter();
  RegisterPrintMode(SumsPrintMode());
  // The legend is left out during a demonstration, and the null test here is what allows
  // WriteSumsLegend to use Form32 directly.
  RegisterLegendBlock({22, [] { return !DemonstrationRunning() && !Form32.isNull(); }, WriteSumsLegend});
  RegisterFormulaPickerCaller({kUpperLowerSumsWindow.ClassName(), [] { return static_cast<QWidget*>(Form32.data()); }, 9,
                               []() -> std::optional<FormulaPickerMode> {
                                 // No window means no picker mode; otherwise the picked formula
                                 // has Ed_Oben as its target field.
                                 if (!Form32) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form32->Ed_Oben};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  GraphPresetRows rows;
  rows.position = 18;
  rows.section = kSumsSection;
  // The preset number is ignored: the layouts share the third example. Passing its graph item as
  // Sender makes M_Beispiel3_GraphClick draw and not just calculate.
  rows.run = [](int, QObject*) {
    if (Form32) Form32->M_Beispiel3_GraphClick(Form32->Item(QStringLiteral("M_Beispiel3_Graph")));
  };
  rows.reloadCount = 3;
  rows.presets = {QStringLiteral("1 Red, 2 Green, 3 Red · ASLT.F. · ax Blue"),
                  QStringLiteral("1 Black b, 2 Yellow, 3 Blue · A.LT.F. · ax Blue · noval"),
                  QStringLiteral("1–3 Blue · A.LTGF. · ax Blue · eq"),
                  QStringLiteral("1 Black, 2 Yellow, 3 Purple · ASLT.FI · ax Black")};
  RegisterLayoutWindow(GraphLayoutRow(kUpperLowerSumsWindow, OpenForm(Form32), rows));
}

}  // namespace kv
