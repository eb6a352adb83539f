// The window "Integration methods" and what it registers with the graph window and the report window.
#include "calculus/integration_methods_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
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
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "calculus/calculus_fields.h"
#include "calculus/integral_quantities.h"
#include "calculus/integrals_window.h"
#include "calculus/strip_painter.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/picture_dialog.h"
#include "core/program_dir.h"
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
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

MethodTableTextLists MethodTableTexts;
QPointer<TForm223> Form223;

void MethodTableTextLists::Clear() {
  for (QStringList& l : steps) l.clear();
  for (QStringList& l : values) l.clear();
}

namespace {

[[maybe_unused]] const bool unit223ResetRegistered = RegisterStateReset([] { MethodTableTexts.Clear(); });

const char kMethodsRangeMask[] = "#99999,999;1; ";
constexpr int kCheckRunSteps = 5000;

QString MethodsFunctionCaption() { return QStringLiteral("Function f(x)"); }

const char* const kTableMethodNames[] = {"Rectangular method (Upper sums)", "Rectangular method (Lower sums)",
                                         "Trapezoidal method", "Simpson's method"};

QStringList MethodsListLines(const QListWidget* list) { return ListWidgetLines(list); }

}  // namespace

TForm223::TForm223(QWidget* parent)
    : CalculusWindowFrame({kIntegrationMethodsWindow.ObjectName(), QStringLiteral("Integration methods"),
                           QStringLiteral(" Integration methods"), kMethodsHelp},
                          parent) {
  SetFormHelpContext(this, kMethodsHelp);
  QVBoxLayout* root = Root();
  Pagecontrol1 = new QTabWidget(this);
  Pagecontrol1->setObjectName(QStringLiteral("Pagecontrol1"));
  TabSheet1 = BuildFirstPage();
  TabSheet2 = BuildSecondPage();
  Pagecontrol1->addTab(TabSheet1, QStringLiteral("Integration methods I"));
  Pagecontrol1->addTab(TabSheet2, QStringLiteral("Integration methods II"));
  root->addWidget(Pagecontrol1, 1);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFocusPolicy(Qt::ClickFocus);
  AddButtonRow(QStringLiteral("Image3"),
               {{&Btn_Berechnen, "Btn_Berechnen", "C&alculate", [this] { Btn_BerechnenClick(); }},
                {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(Btn_Graph); }},
                {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}},
               Pan_Unten);

  BuildMenus();
  CalculusKeyRow keys;
  keys.helpKeyPasses = true;
  keys.fieldEvent = [](QObject* watched, QEvent* event) {
    auto* mask = qobject_cast<MaskEdit*>(watched);
    if (!mask) return;
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
    if (event->type() == QEvent::FocusOut) AlignMaskEditTexts({mask});
  };
  keys.entersNext = [this](QObject* w) { return qobject_cast<MaskEdit*>(w) || w == Ed_Oben || w == Ed_Verfahren; };
  keys.wraps = {{Ed_Darst_Bis, Ed_Oben}, {Ed_Verfahren_Bis, Ed_Verfahren}};
  keys.formulaFields = {Ed_Oben, Ed_Verfahren};
  WatchKeys(std::move(keys));
}

TForm223::~TForm223() { MethodTableTexts.Clear(); }

bool TForm223::FirstPage() const { return Pagecontrol1->currentWidget() == TabSheet1; }

// ---- Controls -------------------------------------------------------------------------------------------

QWidget* TForm223::BuildFirstPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet1"));
  auto* layout = new QVBoxLayout(page);

  auto* function = new QGroupBox(QStringLiteral("Function"), page);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("f(x) ="), function));
  Ed_Oben = NewUpperCaseEdit(function, QStringLiteral("Ed_Oben"));
  Ed_Oben->setMinimumWidth(360);
  functionRow->addWidget(Ed_Oben, 1);
  Image1 = new QLabel(function);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(50, 14);
  functionRow->addWidget(Image1);
  layout->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* range = new QGroupBox(QStringLiteral("Range (interval limits)"), page);
  range->setObjectName(QStringLiteral("GroupBox2"));
  auto* rangeGrid = new QGridLayout(range);
  Ed_Darst_Von = NewNumberField(range, "Ed_Darst_Von");
  Ed_Darst_Bis = NewNumberField(range, "Ed_Darst_Bis");
  AddFieldPairRow(rangeGrid, 0, "from x1 =", Ed_Darst_Von, "to x2 =", Ed_Darst_Bis);
  AddStepCountRow(rangeGrid, 1, range, {"Step count:", "Lbl_Anz2", 30, "Scr_Stellen", 2, 100, 10, 10, 200}, Lbl_Anz2,
                  Scr_Stellen);
  connect(Scr_Stellen, &QScrollBar::valueChanged, this, [this] { Scr_StellenChange(); });
  middle->addWidget(range);

  auto* methods = new QGroupBox(QStringLiteral("Methods"), page);
  methods->setObjectName(QStringLiteral("GroupBox3"));
  auto* methodsLayout = new QVBoxLayout(methods);
  auto* methodGroup = new QButtonGroup(this);
  const auto radio = [](QRadioButton*& r, QWidget* parent, QButtonGroup* group, const char* name, const char* caption) {
    r = new QRadioButton(QString::fromLatin1(caption), parent);
    r->setObjectName(QString::fromLatin1(name));
    group->addButton(r);
  };
  radio(Rb_Rechteck, methods, methodGroup, "Rb_Rechteck", "Rectangular method");
  radio(Rb_Trapez, methods, methodGroup, "Rb_Trapez", "Trapezoidal method");
  radio(Rb_Simpson, methods, methodGroup, "Rb_Simpson", "Simpson's method");
  Rb_Rechteck->setChecked(true);
  for (QRadioButton* r : {Rb_Rechteck, Rb_Trapez, Rb_Simpson}) methodsLayout->addWidget(r);
  auto* brush = new QHBoxLayout;
  brush->addWidget(new QLabel(QStringLiteral("Brush color"), methods));
  Image2 = new QLabel(methods);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setFixedSize(50, 14);
  brush->addWidget(Image2);
  methodsLayout->addLayout(brush);
  Chb_Kontrolle = NewCheckBox(methods, "Chb_Kontrolle", "Analysing function", false);
  connect(Chb_Kontrolle, &QCheckBox::clicked, this, [this] { Chb_KontrolleClick(); });
  methodsLayout->addWidget(Chb_Kontrolle);
  middle->addWidget(methods);

  auto* stepsBox = new QGroupBox(QStringLiteral("Steps"), page);
  stepsBox->setObjectName(QStringLiteral("GroupBox4"));
  auto* stepsLayout = new QVBoxLayout(stepsBox);
  auto* stepsGroup = new QButtonGroup(this);
  radio(Rb_Fix, stepsBox, stepsGroup, "Rb_Fix", "Fix");
  radio(Rb_Var, stepsBox, stepsGroup, "Rb_Var", "Variable");
  Rb_Fix->setChecked(true);
  stepsLayout->addWidget(Rb_Fix);
  stepsLayout->addWidget(Rb_Var);
  stepsLayout->addStretch(1);
  middle->addWidget(stepsBox);
  layout->addLayout(middle);

  auto* results = new QGroupBox(QStringLiteral("Results"), page);
  results->setObjectName(QStringLiteral("GroupBox5"));
  auto* resultsLayout = new QVBoxLayout(results);
  Lb_Ausgabe = NewResultList(results, "Lb_Ausgabe", 100, 170);
  resultsLayout->addWidget(Lb_Ausgabe);
  layout->addWidget(results, 1);
  return page;
}

QWidget* TForm223::BuildSecondPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet2"));
  auto* layout = new QVBoxLayout(page);

  auto* function = new QGroupBox(QStringLiteral("Function"), page);
  function->setObjectName(QStringLiteral("GroupBox6"));
  auto* grid = new QGridLayout(function);
  grid->addWidget(new QLabel(QStringLiteral("f(x) ="), function), 0, 0);
  Ed_Verfahren = NewUpperCaseEdit(function, QStringLiteral("Ed_Verfahren"));
  Ed_Verfahren->setMinimumWidth(360);
  grid->addWidget(Ed_Verfahren, 0, 1, 1, 4);
  Ed_Verfahren_Von = NewNumberField(function, "Ed_Verfahren_Von");
  Ed_Verfahren_Bis = NewNumberField(function, "Ed_Verfahren_Bis");
  grid->addWidget(new QLabel(QStringLiteral("Analysis section from x ="), function), 1, 0);
  grid->addWidget(Ed_Verfahren_Von, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("to x ="), function), 1, 2);
  grid->addWidget(Ed_Verfahren_Bis, 1, 3);
  layout->addWidget(function);

  auto* tables = new QHBoxLayout;
  const auto table = [page, tables](QComboBox*& box, QListWidget*& list, const char* boxName, const char* listName,
                                    const char* groupName, const char* caption, int item) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), page);
    group->setObjectName(QString::fromLatin1(groupName));
    auto* v = new QVBoxLayout(group);
    box = new QComboBox(group);
    box->setObjectName(QString::fromLatin1(boxName));
    for (const char* name : kTableMethodNames) box->addItem(QString::fromLatin1(name));
    box->setCurrentIndex(item);
    v->addWidget(box);
    auto* headings = new QHBoxLayout;
    auto* stepsHeading = new QLabel(QStringLiteral("Steps"), group);
    stepsHeading->setFixedWidth(70);
    headings->addWidget(stepsHeading);
    headings->addWidget(new QLabel(QStringLiteral("Value"), group), 1);
    v->addLayout(headings);
    list = NewResultList(group, listName, 70, 200);
    v->addWidget(list, 1);
    tables->addWidget(group, 1);
  };
  table(Cbb_Links, Lb_Links, "Cbb_Links", "Lb_Links", "GroupBox7", "Method 1", 0);
  table(Cbb_Rechts, Lb_Rechts, "Cbb_Rechts", "Lb_Rechts", "GroupBox8", "Method 2", 2);
  layout->addLayout(tables, 1);
  return page;
}

void TForm223::BuildMenus() {
  AddMenuBar();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("Fil&e"));
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });

  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen1"),
                                  {QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")},
                                  QStringLiteral("&All formulae"), [this] { Formelholen1Click(); },
                                  [this](QObject* item) { Btn_Form_SpeichernClick(item); }, [this] { AlleFormeln1Click(); });

  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  const struct {
    const char* name;
    const char* caption;
  } firstPage[] = {{"M_Beispiel1_Num", "&Example numerically"},
                   {"M_Beispiel1_Graph", "Example &Rectangle method graphically"},
                   {"M_Beispiel2_Graph", "Example &Trapezoid method graphically"},
                   {"M_Beispiel3_Graph", "Example &Simpson's method graphically"}};
  for (const auto& e : firstPage)
    AddSenderItem(examples, QString::fromLatin1(e.name), QString::fromLatin1(e.caption),
                  [this](QObject* item) { M_Beispiel3_GraphClick(item); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel1Variabel1"), QStringLiteral("Example - Variable steps"),
          [this] { Beispiel1Variabel1Click(); });

  QMenu* second = AddMenu(QStringLiteral("BeispielII1"), QStringLiteral("E&xamples II"));
  for (const auto& [name, caption] : {std::pair{"M_Beispiel_N1", "Example numerically"},
                                      std::pair{"M_Beispiel_N2", "Example graphically"}})
    AddSenderItem(second, QString::fromLatin1(name), QString::fromLatin1(caption),
                  [this](QObject* item) { M_Beispiel_NClick(item); });

  AddLayoutItems(QStringLiteral("Exa&mples III"), QStringLiteral("BeispieleIII1"));

  QMenu* print = AddPrintMenu(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), {});
  QAction* first = print->actions().value(0);
  for (const auto& [name, caption, mode] : {std::tuple{"Verfahren11", "Print method &1", 1},
                                            std::tuple{"Verfahren12", "Print method &2", 2}}) {
    QAction* item = Items().Add(nullptr, QString::fromLatin1(name), QString::fromLatin1(caption),
                                [this, mode = mode] { mode == 1 ? Verfahren11Click() : Verfahren12Click(); });
    print->insertAction(first, item);
  }
  print->insertSeparator(first);
  AddHelpAndClose(Items(), bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  RefreshLaterItems();
  for (QMenu* menu : {formula, examples}) connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm223::RefreshLaterItems() {
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  Item(QStringLiteral("Formelholen1"))->setEnabled(FormulaPickerAvailable());
  const bool variable = DemonstrationAvailable(kDemoIntegrationMethods);
  if (!variable && Rb_Var->isChecked()) Rb_Fix->setChecked(true);
  Rb_Var->setEnabled(variable);
  Item(QStringLiteral("Beispiel1Variabel1"))->setEnabled(variable);
}

void TForm223::FormCreate() {
  AdjustFormLayout(this, 1, 20, 0, {});
  MethodTableTexts.Clear();
  ActiveSection = kMethodsSection;
  DrawLineStyleSwatch(Image1, 1);
  SaveSectionStyles();
  QPixmap fill(Image2->size());
  fill.fill(ToQColor(FillColours[kMethodsFillColour]));
  Image2->setPixmap(fill);
  Cbb_Links->setCurrentIndex(0);
  Cbb_Rechts->setCurrentIndex(2);
  Pagecontrol1->setCurrentWidget(TabSheet1);
  notIntegrable_ = false;
  referenceIntegral_ = 0;
  SetMasks();
  Ed_Darst_Von->SetText(QStringLiteral("0"));
  Ed_Darst_Bis->SetText(QStringLiteral("2"));
  Ed_Verfahren_Von->SetText(QStringLiteral("0"));
  Ed_Verfahren_Bis->SetText(QStringLiteral("2"));
  AlignMaskEditTextsOrZero({Ed_Darst_Von, Ed_Darst_Bis, Ed_Verfahren_Von, Ed_Verfahren_Bis});
  calculating_ = abortRequested_ = false;
  RefreshLaterItems();
}

void TForm223::SetMasks() {
  SetDecimalEditMasks({Ed_Darst_Von, Ed_Darst_Bis, Ed_Verfahren_Von, Ed_Verfahren_Bis},
                      QString::fromLatin1(kMethodsRangeMask));
}

void TForm223::Activated() {
  RefreshLaterItems();
  if (!calculating_) abortRequested_ = false;
}

void TForm223::FocusLowerPanel() {
  if (Pan_Unten->isVisible()) Pan_Unten->setFocus();
}

void TForm223::Scr_StellenChange() {
  const int v = Scr_Stellen->value();
  if (v % 2) {
    Scr_Stellen->setValue(v + 1);
    return;
  }
  Lbl_Anz2->setText(IntegerText(v));
}

void TForm223::Chb_KontrolleClick() { Rb_Fix->setChecked(true); }

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm223::Btn_BerechnenClick() {
  if (calculating_) return;
  if (FirstPage())
    CalculateFirstPage();
  else
    CalculateSecondPage();
}

bool TForm223::CheckRun(const QString& formula, double a, double b) {
  SimpsonResult check;
  AreaIntegral reference;
  const auto work = [&](const std::function<bool()>& stopped) {
    check = SimpsonIntegral(formula, a, b, kCheckRunSteps, 4, stopped);
    if (!check.aborted && check.state == IntegralState::Settled)
      reference = MethodsReference(formula, a, b, check.value, stopped);
  };
  if (!RunCalculation(work, RunCalculationStepHook)) return false;
  if (check.aborted || reference.aborted) {
    Lb_Ausgabe->clear();
    Lb_Ausgabe->addItem(QStringLiteral(" Calculation aborted"));
    return false;
  }
  notIntegrable_ = check.undefinedCount > 1 || !check.undefinedNote.isEmpty() || check.signChange || check.negative;
  if (notIntegrable_) {
    Lb_Ausgabe->clear();
    ShowCatalogMessage(214, {}, MsgError);
    return false;
  }
  // The errors' reference to 10 digits where the integral settled to its 4 decimals.
  referenceIntegral_ = std::fabs(check.state == IntegralState::Settled ? reference.oriented : check.value);
  referenceState_ = check.state;
  Lb_Ausgabe->addItems(CheckRunLines(StripBlanks(Ed_Darst_Von->Text()), StripBlanks(Ed_Darst_Bis->Text()),
                                     Scr_Stellen->value(),
                                     check.state == IntegralState::Settled ? reference.oriented : check.value,
                                     check.state));
  return true;
}

void TForm223::AppendMethodLines(const QString& formula, double a, double b) {
  std::optional<MethodValues> values;
  const auto work = [&](const std::function<bool()>& stopped) {
    values = PageOneMethods(formula, a, b, Scr_Stellen->value(), stopped);
  };
  if (!RunCalculation(work, RunCalculationStepHook, false)) return;
  if (!values) {
    Lb_Ausgabe->clear();
    Lb_Ausgabe->addItem(QStringLiteral(" Calculation aborted"));
    return;
  }
  Lb_Ausgabe->addItems(MethodResultLines(*values, referenceIntegral_, referenceState_));
}

std::optional<TForm223::MethodInput> TForm223::ReadMethodInput(const QLineEdit* formula, MaskEdit* from, MaskEdit* to) {
  const QString f = formula->text().trimmed();
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x) ")}, MsgError);
    return std::nullopt;
  }
  const std::optional<double> a = ReadFieldNumber(from);
  if (!a) return std::nullopt;
  const std::optional<double> b = ReadFieldNumber(to);
  if (!b) return std::nullopt;
  if (*a >= *b) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return std::nullopt;
  }
  RadianMode = 1;
  return MethodInput{f, *a, *b};
}

void TForm223::CalculateFirstPage() {
  // A refused input leaves no result of the input before.
  Lb_Ausgabe->clear();
  const std::optional<MethodInput> input = ReadMethodInput(Ed_Oben, Ed_Darst_Von, Ed_Darst_Bis);
  if (!input) return;
  const QPointer<TForm223> self(this);
  if (!CheckRun(input->formula, input->from, input->to) || !self) return;
  AppendMethodLines(input->formula, input->from, input->to);
  if (self && closeAfterCalculation_) close();
}

void TForm223::CalculateSecondPage() {
  // A refused input leaves no table of the input before.
  MethodTableTexts.Clear();
  Lb_Links->clear();
  Lb_Rechts->clear();
  const std::optional<MethodInput> input = ReadMethodInput(Ed_Verfahren, Ed_Verfahren_Von, Ed_Verfahren_Bis);
  if (!input) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (auto [box, list] : {std::pair{Cbb_Links, Lb_Links}, std::pair{Cbb_Rechts, Lb_Rechts}}) {
    const int index = std::clamp(box->currentIndex(), 0, 3);
    const MethodTable table = MethodTableFor(static_cast<TableMethod>(index), input->formula, input->from, input->to);
    list->addItems(table.lines);
    QStringList& steps = MethodTableTexts.steps[std::size_t(index)];
    QStringList& values = MethodTableTexts.values[std::size_t(index)];
    for (int i = 0; i < table.stepTexts.size() && steps.size() < 10; ++i) {
      steps << table.stepTexts[i];
      values << table.valueTexts[i];
    }
  }
  QApplication::restoreOverrideCursor();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm223::Btn_GraphClick(QObject* Sender) {
  if (Rb_Fix->isChecked()) {
    FixedGraph();
    return;
  }
  const QString name = Sender ? Sender->objectName() : QString();
  if (name.startsWith(QLatin1String("M_Beispiel")) || name.startsWith(QLatin1String("GraphLayout"))) {
    Rb_Fix->setChecked(true);
    return;
  }
  if (!DemonstrationAvailable(kDemoIntegrationMethods)) return;
  Chb_Kontrolle->setChecked(false);
  TopicGraphMode = 1;
  FunctionPlotMode = 1;
  ShowGraphText = 0;
  DemoMouseDriven = 0;
  DemoActive = 1;
  DemoNumber = kDemoIntegrationMethods;
  FixedGraph();
  DemoNumber = 0;
}

void TForm223::GraphSecondPage() {
  // A refused range is named and selected here, not in the integrals window that draws it.
  if (!ReadFieldNumber(Ed_Verfahren_Von) || !ReadFieldNumber(Ed_Verfahren_Bis)) return;
  QPointer<TForm108> integrals;
  CreateFormOnce(Form108);
  integrals = Form108;
  if (!integrals) return;
  integrals->PageControl1->setCurrentWidget(integrals->TabSheet1);
  integrals->RadioButton1->setChecked(true);
  integrals->Ed_Oben->setText(Ed_Verfahren->text().trimmed());
  integrals->Ed_Unten->clear();
  integrals->Ed_Von->SetText(Ed_Verfahren_Von->Text());
  integrals->Ed_Bis->SetText(Ed_Verfahren_Bis->Text());
  integrals->Ed_Darst_Von->SetText(QStringLiteral("-10"));
  integrals->Ed_Darst_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTexts({integrals->Ed_Von, integrals->Ed_Bis, integrals->Ed_Darst_Von, integrals->Ed_Darst_Bis});
  integrals->Btn_GraphClick();
  if (integrals) {
    integrals->close();
    delete integrals.data();
  }
}

void TForm223::FixedGraph() {
  if (calculating_) return;
  if (!FirstPage()) {
    GraphSecondPage();
    return;
  }
  BracketCountValid = 0;
  const QString f = Ed_Oben->text().trimmed();
  if (f.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  const std::optional<double> a = ReadFieldNumber(Ed_Darst_Von);
  if (!a) return;
  const std::optional<double> b = ReadFieldNumber(Ed_Darst_Bis);
  if (!b) return;
  if (*a >= *b) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {MethodsFunctionCaption(), QString()}, MsgError);
    return;
  }
  const bool analysing = Chb_Kontrolle->isChecked();
  const QPointer<TForm223> self(this);
  RadianMode = 1;
  if (!analysing) {
    Lb_Ausgabe->clear();
    if (!CheckRun(f, *a, *b) || !self) return;
  }
  SlotNumbers = {QStringLiteral("0")};
  CreateFormOnce(Form2);  // its creation clears the hand-over term
  FunctionTermsHandedOver = 0;
  CurrentFunctionTerm = f;
  ShowGraphWindowModally([] { SlotNumbers.clear(); });
  if (self && !analysing) AppendMethodLines(f, *a, *b);
}

// ---- Save, formulas, print, help ------------------------------------------------------------------------

void TForm223::Speichern1Click() {
  if (calculating_) return;
  // Save writes the results of the page shown; a page without results has nothing to write.
  const bool firstPage = FirstPage();
  if (firstPage ? Lb_Ausgabe->count() == 0 : Lb_Links->count() == 0 && Lb_Rechts->count() == 0) {
    ShowPlainMessage(QStringLiteral("There are no results on this page to save yet: Calculate makes them."),
                     MsgInformation);
    return;
  }
  const FileDialogRow row{QStringLiteral("SaveDialog1"), QStringLiteral("Save file"), QStringLiteral("Files *.txt|*.txt"),
                          QStringLiteral("*.txt"), true};
  int filter = 1;
  const QString name = RunGraphFileDialog(row, DataPath(QStringLiteral("Files")), &filter);  // ends in .txt
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  if (firstPage) {
    SaveFirstPage(name);
    return;
  }
  const int left = std::clamp(Cbb_Links->currentIndex(), 0, 3), right = std::clamp(Cbb_Rechts->currentIndex(), 0, 3);
  QStringList first, second;
  first << QStringLiteral("f(x) = ") + Ed_Verfahren->text().trimmed() << QStringLiteral(" ")
        << QStringLiteral("Analysis section from x = ") + StripBlanks(Ed_Verfahren_Von->Text()) +
               QStringLiteral(" to x = ") + StripBlanks(Ed_Verfahren_Bis->Text())
        << QStringLiteral(" ");
  second << QStringLiteral(" ") << QString() << QStringLiteral(" ") << QString();
  for (auto [box, index] : {std::pair{Cbb_Links, left}, std::pair{Cbb_Rechts, right}}) {
    first << box->currentText() << QStringLiteral(" ");
    second << QStringLiteral(" ") << QString();
    first << MethodTableTexts.steps[std::size_t(index)];
    second << MethodTableTexts.values[std::size_t(index)];
    if (box == Cbb_Links) {
      first << QStringLiteral(" ");
      second << QString();
    }
  }
  if (!SaveTableColumns(2, name, {first, second})) ShowPlainMessage(FormulaFileWriteFailedText(name), MsgError);
}

void TForm223::SaveFirstPage(const QString& name) {
  // The function, then the result lines with their texts, values and errors in three columns.
  QList<QStringList> columns(3);
  const auto row = [&columns](const QStringList& cells) {
    for (qsizetype c = 0; c < columns.size(); ++c) columns[c] << cells.value(c);
  };
  row({QStringLiteral("f(x) = ") + Ed_Oben->text().trimmed()});
  row({QStringLiteral(" ")});
  for (const QString& line : MethodsListLines(Lb_Ausgabe)) row(line.split(u'\t'));
  if (!SaveTableColumns(3, name, columns)) ShowPlainMessage(FormulaFileWriteFailedText(name), MsgError);
}

void TForm223::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_) return;
  const QString f = (FirstPage() ? Ed_Oben : Ed_Verfahren)->text().trimmed();
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {MethodsFunctionCaption(), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  const FormulaForm form = SavedFormOf(Sender);
  const QString file = SavedFormulaFile();
  ReportFormulaSave(SaveFormulaLine(file, f, form), file);
}

void TForm223::Formelholen1Click() {
  if (!calculating_ && FormulaPickerAvailable()) OpenFormulaPicker();
}

void TForm223::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm223::Verfahren11Click() {
  if (!calculating_) PreviewPrintMode(kMethodsPrintMode1);
}

void TForm223::Verfahren12Click() {
  if (!calculating_) PreviewPrintMode(kMethodsPrintMode2);
}

void TForm223::GraphLayout11Click(QObject* Sender) {
  if (calculating_) return;
  Rb_Fix->setChecked(true);
  DemoNumber = 0;
  RunExamplePreset(Sender);
  RestoreSectionStyles();
}

// ---- Examples -------------------------------------------------------------------------------------------

namespace {

QString MethodsExampleFormula() { return QStringLiteral("(COS(X)-(X/10)^2)/3+3"); }

}  // namespace

void TForm223::M_Beispiel3_GraphClick(QObject* Sender) {
  if (calculating_) return;
  const QString name = Sender ? Sender->objectName() : QString();
  Rb_Fix->setChecked(true);
  DemoNumber = 0;
  SetExampleColours(Sender);
  ExampleRunning = 1;
  ShowGraphText = 1;
  ExampleViewRange = 1;
  Chb_Kontrolle->setChecked(false);
  Pagecontrol1->setCurrentWidget(TabSheet1);
  if (name == QLatin1String("M_Beispiel2_Graph"))
    Rb_Trapez->setChecked(true);
  else if (name == QLatin1String("M_Beispiel3_Graph"))
    Rb_Simpson->setChecked(true);
  else
    Rb_Rechteck->setChecked(true);
  SetMasks();
  Ed_Oben->setText(MethodsExampleFormula());
  if (name == QLatin1String("M_Beispiel1_Num")) Ed_Oben->setText(QStringLiteral("X^2/100"));
  Ed_Darst_Von->SetText(QStringLiteral("0"));
  Ed_Darst_Bis->SetText(QStringLiteral("20"));
  AlignMaskEditTextsOrZero({Ed_Darst_Von, Ed_Darst_Bis});
  Scr_Stellen->setValue(10);
  const QPointer<TForm223> self(this);
  if (name == QLatin1String("M_Beispiel1_Num"))
    Btn_BerechnenClick();
  else
    Btn_GraphClick(Sender);
  ExampleViewRange = ShowGraphText = ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusLowerPanel();
}

void TForm223::Beispiel1Variabel1Click() {
  if (calculating_ || !DemonstrationAvailable(kDemoIntegrationMethods)) return;
  Rb_Var->setChecked(true);
  SetExampleColours(Item(QStringLiteral("Beispiel1Variabel1")));
  ExampleRunning = 1;
  ShowGraphText = 1;
  ExampleViewRange = 1;
  Chb_Kontrolle->setChecked(false);
  Pagecontrol1->setCurrentWidget(TabSheet1);
  Rb_Rechteck->setChecked(true);
  SetMasks();
  Ed_Oben->setText(MethodsExampleFormula());
  Ed_Darst_Von->SetText(QStringLiteral("0"));
  Ed_Darst_Bis->SetText(QStringLiteral("20"));
  AlignMaskEditTextsOrZero({Ed_Darst_Von, Ed_Darst_Bis});
  Scr_Stellen->setValue(10);
  const QPointer<TForm223> self(this);
  Btn_GraphClick(nullptr);
  ExampleViewRange = ShowGraphText = ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusLowerPanel();
}

void TForm223::M_Beispiel_NClick(QObject* Sender) {
  if (calculating_) return;
  Rb_Fix->setChecked(true);
  SetExampleColours(Sender);
  ExampleRunning = 1;
  Pagecontrol1->setCurrentWidget(TabSheet2);
  SetMasks();
  Ed_Verfahren->setText(QStringLiteral("COS(X)-X^2"));
  Ed_Verfahren_Von->SetText(QStringLiteral("0"));
  Ed_Verfahren_Bis->SetText(QStringLiteral("2"));
  AlignMaskEditTextsOrZero({Ed_Verfahren_Von, Ed_Verfahren_Bis});
  const QPointer<TForm223> self(this);
  if (Sender && Sender->objectName() == QLatin1String("M_Beispiel_N2"))
    Btn_GraphClick(Sender);
  else
    Btn_BerechnenClick();
  ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusLowerPanel();
}

// ---- Closing --------------------------------------------------------------------------------------------

void TForm223::Closing() { MethodTableTexts.Clear(); }

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace {

QString MethodsTrimmed(const QLineEdit* edit) { return TrimDecimals(edit->text().trimmed()); }

PrintModeRow MethodsPrintMode(int mode) {
  PrintModeRow print;
  print.mode = mode;
  print.report = ReportKind::Rep_1;
  print.fill = [mode](TForm21&) {
    if (!Form223) return;
    for (const QString& line : MethodsListLines(mode == kMethodsPrintMode1 ? Form223->Lb_Links : Form223->Lb_Rechts)) {
      ReportList1 << line;
      const QStringList parts = TabCut(line, 2);
      ReportList2 << parts.value(0);
      ReportList3 << parts.value(1);
    }
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [mode](TForm21& form) {
    SetCentredReportTitle(form, "QRLabel1", QStringLiteral("Integration methods"), 145);
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel31"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") + (Form223 ? Form223->Ed_Verfahren->text().trimmed() : QString());
    }
    if (ReportItem* steps = form.Label(QStringLiteral("QRLabel6"))) {
      steps->caption = QStringLiteral("Step count");
      steps->left = 8;
      steps->top = 118;
    }
    if (ReportItem* value = form.Label(QStringLiteral("QRLabel7"))) {
      value->caption = QStringLiteral("Value");
      value->left = 215;
      value->top = 118;
    }
    if (ReportItem* method = form.Label(QStringLiteral("QRLabel34"))) {
      method->left = 400;
      const QComboBox* box = Form223 ? (mode == kMethodsPrintMode1 ? Form223->Cbb_Links : Form223->Cbb_Rechts) : nullptr;
      method->caption = QStringLiteral("Method: ") + (box ? box->currentText() : QString());
    }
    if (ReportItem* range = form.Label(QStringLiteral("QRLabel157"))) {
      range->left = 8;
      range->top = 85;
      range->font.setPointSize(10);
      range->caption = Form223 ? QStringLiteral("Range from x = ") + MethodsTrimmed(Form223->Ed_Verfahren_Von) +
                                     QStringLiteral(" to x = ") + MethodsTrimmed(Form223->Ed_Verfahren_Bis)
                               : QString();
    }
    if (ReportItem* cell = form.Label(QStringLiteral("QRLabel5"))) cell->left = 200;
    form.SetLabelsEnabled({"QRLabel5", "QRLabel7", "QRLabel31", "QRLabel34", "QRLabel157"}, true);
    form.SetLabelsEnabled({"QRLabel4", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel35"},
                          false);
  };
  print.c1 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  return print;
}

void WriteMethodsLegend(Canvas& canvas) {
  const bool analysing = Form223->Chb_Kontrolle->isChecked();
  if (!analysing) {
    const TColor fill = FillColours[kMethodsFillColour];
    canvas.FontColor = fill;
    DrawLegendSmallSquareKey(canvas, 0, fill);
    const QString method = Form223->Rb_Rechteck->isChecked() ? QStringLiteral("Rectangular method")
                           : Form223->Rb_Trapez->isChecked() ? QStringLiteral("Trapezoidal method")
                           : Form223->Rb_Simpson->isChecked() ? QStringLiteral("Simpson method")
                                                              : QString();
    if (!method.isEmpty()) canvas.TextOut(kLegendTextX, LegendTextY(0), method);
  }
  canvas.Pen = SlotPen(kMethodsSection, SlotNumbers.value(0));
  canvas.FontColor = canvas.Pen.Color;
  const int r = analysing ? 0 : 1;
  DrawLegendLineKey(canvas, r);
  WriteLegendText(canvas, r, QStringLiteral("f(x) = ") + Form223->Ed_Oben->text().trimmed());
  if (analysing) return;
  canvas.Pen.Width = 1;
  canvas.FontColor = clBlack;
  WriteLegendText(canvas, r + 1,
                  QStringLiteral("Integration range: ") + MethodsTrimmed(Form223->Ed_Darst_Von) +
                      QStringLiteral(" <= x <= ") + MethodsTrimmed(Form223->Ed_Darst_Bis));
  WriteLegendText(canvas, r + 2, QStringLiteral("Step count: ") + IntegerText(Form223->Scr_Stellen->value()));
}

}  // namespace

void RegisterMethodsWindow() {
  RegisterGraphTopicForm(kIntegrationMethodsWindow.windowClass, Form223);
  InstallStripPainter();
  RegisterPrintMode(MethodsPrintMode(kMethodsPrintMode1));
  RegisterPrintMode(MethodsPrintMode(kMethodsPrintMode2));
  RegisterLegendBlock({23, [] { return !DemonstrationRunning() && Form223 && Form223->FirstPage(); }, WriteMethodsLegend});
  RegisterFormulaPickerCaller({kIntegrationMethodsWindow.ClassName(), [] { return static_cast<QWidget*>(Form223.data()); }, 8,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form223) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form223->FirstPage() ? Form223->Ed_Oben : Form223->Ed_Verfahren};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  GraphPresetRows rows;
  rows.position = 17;
  rows.section = kMethodsSection;
  rows.run = [](int, QObject*) {
    if (Form223) Form223->M_Beispiel3_GraphClick(Form223->Item(QStringLiteral("M_Beispiel3_Graph")));
  };
  rows.reloadCount = 1;
  rows.fillKeys = {{QStringLiteral("Fill"), kMethodsFillColour}};
  rows.presets = {QStringLiteral("1 Red · ASLT... · ax Blue · F35 Yellow"),
                  QStringLiteral("1 Black · A.LT... · ax Blue · F35 Red · noval"),
                  QStringLiteral("1 Blue · A.LTG.. · ax Blue · eq"),
                  QStringLiteral("1 Blue · ASLT..I · ax Black · F35 Blue")};
  rows.exampleItems = {QStringLiteral("M_Beispiel1_Graph"), QStringLiteral("M_Beispiel2_Graph"),
                       QStringLiteral("M_Beispiel3_Graph")};
  rows.colours = QStringLiteral("1 Blue");
  rows.solidTo = 1;
  RegisterGraphPresetRows(kIntegrationMethodsWindow, OpenForm(Form223), rows);
}

}  // namespace kv
