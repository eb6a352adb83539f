// The window "Integrals" and what it registers with the graph window and the report window.
#include "calculus/integrals_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calculus/calculus_fields.h"
#include "calculus/integral_quantities.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/scale_frame.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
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

quint8 PrimitiveExampleRunning = 0;
QPointer<TForm108> Form108;

namespace {

[[maybe_unused]] const bool unit108ResetRegistered = RegisterStateReset([] { PrimitiveExampleRunning = 0; });

const char kExplicitMask[] = "#99999,999;1; ";
const char kPolarMask[] = "#99999,99999;1; ";

QString F1Caption() { return QStringLiteral("Function f1(x)"); }
QString F2Caption() { return QStringLiteral("Function f2(x)"); }
QString PolarCaption() { return QStringLiteral("Function f(w)"); }

// The polar formula in the letter K (every W and X), or nothing when it holds a K already.
std::optional<QString> PolarInK(const QString& text) {
  if (text.contains(QLatin1Char('K'))) return std::nullopt;
  QString k = text;
  k.replace(QLatin1Char('W'), QLatin1Char('K')).replace(QLatin1Char('X'), QLatin1Char('K'));
  return k;
}

// The area steps take the walk column by column, so they are present only while the graph window shows
// this window's integral; the other topics keep the fast walk.
void SetAreaSteps(bool on);

}  // namespace

struct TForm108::Example {
  bool variable = false;
  QString f1, f2, from, to, viewFrom, viewTo;
  bool mark = true, only = true;
  bool graph = false;
};

TForm108::TForm108(QWidget* parent)
    : CalculusWindowFrame({kIntegralsWindow.ObjectName(), QStringLiteral("Integrals"), QStringLiteral(" Integration"),
                           kIntegralsHelp},
                          parent) {
  SetFormHelpContext(this, kIntegralsHelp);
  BuildControls();
  BuildMenus();
  const auto polar = [](const QString& f) {
    const std::optional<QString> inK = PolarInK(f);
    return inK && FormulaSyntaxOk({QStringLiteral("K")}, *inK);
  };
  const auto inW = [](const QString& f) {
    QString w = f;
    return w.replace(QLatin1Char('X'), QLatin1Char('W'));
  };
  GuardTypedInputs([this, polar, inW] {
    return SaveFormulaFields({{Ed_Oben, F1Caption()}, {Ed_Unten, F2Caption()}, {Ed_Polar, PolarCaption(), polar, inW}});
  });
}

bool TForm108::ExplicitPage() const { return PageControl1->currentWidget() == TabSheet1; }

// ---- Controls -------------------------------------------------------------------------------------------

namespace {

// The iteration steps from `minimum` to 20000.
StepCountRow IntegralSteps(const char* countName, const char* barName, int minimum) {
  return {"Iteration steps:", countName, 40, barName, minimum, 20000, 250, minimum, 220};
}

QListWidget* IntegralResultList(QWidget* parent, const char* name) { return NewResultList(parent, name, 180, 230); }

}  // namespace

QWidget* TForm108::BuildExplicitPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet1"));
  auto* layout = new QVBoxLayout(page);

  QVBoxLayout* top = NewTopPanel(page);
  auto* functions = new QGroupBox(QStringLiteral("Functions"), Pan_Oben);
  functions->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(functions);
  auto* sides = new QButtonGroup(this);
  Rb_Oben = new QRadioButton(QStringLiteral("f1(x) ="), functions);
  Rb_Oben->setObjectName(QStringLiteral("Rb_Oben"));
  Rb_Unten = new QRadioButton(QStringLiteral("f2(x) ="), functions);
  Rb_Unten->setObjectName(QStringLiteral("Rb_Unten"));
  sides->addButton(Rb_Oben);
  sides->addButton(Rb_Unten);
  Rb_Oben->setChecked(true);
  Ed_Oben = NewUpperCaseEdit(functions, QStringLiteral("Ed_Oben"));
  Ed_Unten = NewUpperCaseEdit(functions, QStringLiteral("Ed_Unten"));
  Image1 = NewSwatch(functions, QStringLiteral("Image1"));
  Image2 = NewSwatch(functions, QStringLiteral("Image2"));
  int row = 0;
  for (auto [radio, edit, image] : {std::tuple{Rb_Oben, Ed_Oben, Image1}, std::tuple{Rb_Unten, Ed_Unten, Image2}}) {
    edit->setMinimumWidth(330);
    grid->addWidget(radio, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(image, row, 2);
    ++row;
  }
  top->addWidget(functions);

  auto* middle = new QHBoxLayout;
  auto* range = new QGroupBox(QStringLiteral("Integration range"), Pan_Oben);
  range->setObjectName(QStringLiteral("GroupBox2"));
  auto* rangeGrid = new QGridLayout(range);
  Ed_Von = NewNumberField(range, "Ed_Von");
  Ed_Bis = NewNumberField(range, "Ed_Bis");
  Ed_Darst_Von = NewNumberField(range, "Ed_Darst_Von");
  Ed_Darst_Bis = NewNumberField(range, "Ed_Darst_Bis");
  AddFieldPairRow(rangeGrid, 0, "from x1 =", Ed_Von, "to x2 =", Ed_Bis);
  AddFieldPairRow(rangeGrid, 1, "Display from x =", Ed_Darst_Von, "to x =", Ed_Darst_Bis);
  AddStepCountRow(rangeGrid, 2, range, IntegralSteps("Lbl_Anz", "Scr_Bar_Int", 250), Lbl_Anz, Scr_Bar_Int);
  connect(Scr_Bar_Int, &QScrollBar::valueChanged, this, [this](int v) { Lbl_Anz->setText(IntegerText(v)); });
  middle->addWidget(range);

  auto* options = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  options->setObjectName(QStringLiteral("GroupBox3"));
  auto* optionsLayout = new QVBoxLayout(options);
  Chb_0 = NewCheckBox(options, "Chb_0", "Mark integration interval", true);
  Chb_NurBereich = NewCheckBox(options, "Chb_NurBereich", "Only plot integration interval", false);
  auto* rangeMode = new QButtonGroup(this);
  RadioButton1 = new QRadioButton(QStringLiteral("Range interval fix"), options);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Range interval variable"), options);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  rangeMode->addButton(RadioButton1);
  rangeMode->addButton(RadioButton2);
  RadioButton1->setChecked(true);
  connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton2Click(); });
  for (QWidget* w : std::initializer_list<QWidget*>{Chb_0, Chb_NurBereich, RadioButton1, RadioButton2})
    optionsLayout->addWidget(w);
  middle->addWidget(options, 1);
  top->addLayout(middle);
  layout->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), page);
  results->setObjectName(QStringLiteral("GroupBox4"));
  auto* resultsLayout = new QVBoxLayout(results);
  Lb_Ausgabe = IntegralResultList(results, "Lb_Ausgabe");
  resultsLayout->addWidget(Lb_Ausgabe);
  layout->addWidget(results, 1);

  for (QLineEdit* edit : {Ed_Oben, Ed_Unten}) edit->setContextMenuPolicy(Qt::CustomContextMenu);
  return page;
}

QWidget* TForm108::BuildPolarPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet2"));
  auto* layout = new QVBoxLayout(page);
  auto* function = new QGroupBox(QStringLiteral("Function"), page);
  function->setObjectName(QStringLiteral("GroupBox5"));
  auto* row = new QHBoxLayout(function);
  row->addWidget(new QLabel(QStringLiteral("r = f(w) ="), function));
  Ed_Polar = NewUpperCaseEdit(function, QStringLiteral("Ed_Polar"));
  Ed_Polar->setMinimumWidth(330);
  row->addWidget(Ed_Polar, 1);
  layout->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* range = new QGroupBox(QStringLiteral("Integration range"), page);
  range->setObjectName(QStringLiteral("GroupBox6"));
  auto* rangeGrid = new QGridLayout(range);
  Ed_Von_Polar = NewNumberField(range, "Ed_Von_Polar");
  Ed_Bis_Polar = NewNumberField(range, "Ed_Bis_Polar");
  Ed_Darst_Von_Polar = NewNumberField(range, "Ed_Darst_Von_Polar");
  Ed_Darst_Bis_Polar = NewNumberField(range, "Ed_Darst_Bis_Polar");
  AddFieldPairRow(rangeGrid, 0, "from w1 =", Ed_Von_Polar, "to w2 =", Ed_Bis_Polar);
  AddFieldPairRow(rangeGrid, 1, "Display from w =", Ed_Darst_Von_Polar, "to w =", Ed_Darst_Bis_Polar);
  AddStepCountRow(rangeGrid, 2, range, IntegralSteps("Lbl_Polar_Anz", "Scr_bar_Polar", 500), Lbl_Polar_Anz,
                  Scr_bar_Polar);
  connect(Scr_bar_Polar, &QScrollBar::valueChanged, this,
          [this](int v) { Lbl_Polar_Anz->setText(IntegerText(v)); });
  middle->addWidget(range);

  QGroupBox* resolution = NewAccuracyGroup(page, QStringLiteral("GroupBox7"), QStringLiteral("Resolution:"), 1);
  Chb_Linien = NewCheckBox(resolution, "Chb_Linien", "Show integration segments", false);
  resolution->layout()->addWidget(Chb_Linien);
  middle->addWidget(resolution, 1);
  layout->addLayout(middle);

  auto* results = new QGroupBox(QStringLiteral("Results"), page);
  results->setObjectName(QStringLiteral("GroupBox8"));
  auto* resultsLayout = new QVBoxLayout(results);
  Lb_Polar = IntegralResultList(results, "Lb_Polar");
  resultsLayout->addWidget(Lb_Polar);
  layout->addWidget(results, 1);
  return page;
}

void TForm108::BuildControls() {
  QVBoxLayout* root = Root();
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = BuildExplicitPage();
  TabSheet2 = BuildPolarPage();
  PageControl1->addTab(TabSheet1, QStringLiteral("Functions in explicit form"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Functions in polar form"));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  root->addWidget(PageControl1, 1);

  AddButtonRow(QStringLiteral("Image3"), {{&Btn_Berechnen, "Btn_Berechnen", "C&alculate", [this] { Btn_BerechnenClick(); }},
                                          {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                                          {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}});

  setTabOrder(Ed_Oben, Ed_Unten);
  setTabOrder(Ed_Unten, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  setTabOrder(Ed_Bis, Ed_Darst_Von);
  setTabOrder(Ed_Darst_Von, Ed_Darst_Bis);
  CalculusKeyRow keys;
  keys.helpKeyPasses = true;
  keys.fieldEvent = [this](QObject* watched, QEvent* event) {
    if (auto* mask = qobject_cast<MaskEdit*>(watched)) {
      if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
      if (event->type() == QEvent::FocusOut) AlignMaskEditTexts({mask});
    }
    if (event->type() == QEvent::FocusIn) {
      if (watched == Ed_Oben) Rb_Oben->setChecked(true);
      if (watched == Ed_Unten) Rb_Unten->setChecked(true);
    }
  };
  keys.entersNext = [this](QObject* w) {
    return qobject_cast<MaskEdit*>(w) || w == Ed_Oben || w == Ed_Unten || w == Ed_Polar;
  };
  keys.wraps = {{Ed_Darst_Bis, Ed_Oben}, {Ed_Darst_Bis_Polar, Ed_Polar}};
  keys.formulaFields = {Ed_Oben, Ed_Unten, Ed_Polar};
  WatchKeys(std::move(keys));
}

void TForm108::BuildMenus() {
  AddMenuBar();
  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen1"),
                                  {QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")},
                                  QStringLiteral("&All formulae"), [this] { Formelholen1Click(); },
                                  [this](QObject* item) { Btn_Form_SpeichernClick(item); }, [this] { AlleFormeln1Click(); });
  Items().Keep(QStringLiteral("Formel1"), formula->menuAction());

  QMenu* polarFormula = AddMenu(QStringLiteral("Formel2"), QStringLiteral("&Formula"));
  AddItemRows<TForm108>(polarFormula, {
      {"Formelholen2", "Get formula", &TForm108::Formelholen1Click},
      {"Formelspeichern3", "Save formula", &TForm108::Formelspeichern3Click},
      {"AlleFormeln2", "&All formulas", &TForm108::AlleFormeln1Click},
  });
  Items().Keep(QStringLiteral("Formel2"), polarFormula->menuAction());
  polarFormula->menuAction()->setVisible(false);

  AddItem(nullptr, QStringLiteral("Stammfunktion1"), QStringLiteral("&Primitive"), [this] { Stammfunktion1Click(); });

  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItemRows<TForm108>(examples, {
      {"Beispiel11", "Example &1 explicit numerically", &TForm108::Beispiel11Click},
      {"Beispiel21", "Example &2 explicit numerically", nullptr, &TForm108::Beispiel21Click},
      {"Beispiel31", "Example &3 explicit numerically", nullptr, &TForm108::Beispiel31Click},
      {},
      {"Beispiel1mitGraph1", "Example &1 explicit graphically", nullptr, &TForm108::Beispiel1mitGraph1Click},
  });
  AddSenderItem(examples, QStringLiteral("Beispiel2mitGraph1"), QStringLiteral("Example &2 explicit graphically"),
                [this](QObject* item) {
                  RadioButton1->setChecked(true);
                  SetExampleColours(item);
                  Beispiel21Click(item);
                  RestoreSectionStyles();
                });
  AddItemRows<TForm108>(examples, {
      {"Beispiel3mitGraph1", "Example &3 explicit graphically", nullptr, &TForm108::Beispiel3mitGraph1Click},
      {},
      {"Beispiel4graphisch1", "Example &1 explicit graphically variable", &TForm108::Beispiel4graphisch1Click},
      {"Beispiel5graphisch1", "Example &2 explicit graphically variable", &TForm108::Beispiel5graphisch1Click},
      {},
      {"BeispielStammfunktion1", "Example Primitive", &TForm108::BeispielStammfunktion1Click},
  });

  QMenu* polar = AddMenu(QStringLiteral("BeispieleII1"), QStringLiteral("E&xamples II"));
  AddItem(polar, QStringLiteral("Beispiel1polar1"), QStringLiteral("Example &1 polar numerically"),
          [this] { BeispielPolar1Click(nullptr); });
  AddItem(polar, QStringLiteral("Beispiel2polar1"), QStringLiteral("Example &2 polar numerically"),
          [this] { BeispielPolar2Click(nullptr); });
  polar->addSeparator();
  AddItemRows<TForm108>(polar, {
      {"Beispiel1mitGraph1_polar", "Example &1 polar graphically", nullptr, &TForm108::BeispielPolar1Click},
      {"Beispiel2mitGraph2_polar", "Example &2 polar graphically", nullptr, &TForm108::BeispielPolar2Click},
  });

  AddLayoutItems(QStringLiteral("Exa&mples III"), QStringLiteral("BeispieleIII1"));

  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  PopupPi = new QMenu(this);
  PopupPi->setObjectName(QStringLiteral("PopupPi"));
  const char* multiples[] = {"-2*Pi", "-Pi", "0", "Pi", "2*Pi"};
  for (int i = 0; i < 5; ++i) {
    const QString name = QStringLiteral("NPi%1").arg(i + 1);
    AddSenderItem(PopupPi, name, QString::fromLatin1(multiples[i]), [this](QObject* item) { NPi2Click(item); });
  }
  for (MaskEdit* edit : {Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar, Ed_Darst_Bis_Polar}) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
      edit->setFocus();
      PopupPi->exec(edit->mapToGlobal(at));
    });
  }

  RefreshLaterItems();
  for (QMenu* menu : {formula, polarFormula, examples})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm108::RefreshLaterItems() {
  const bool listing = PlottingWindowRegistered(kSavedFormulaeWindow.ClassName());
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(listing);
  Item(QStringLiteral("AlleFormeln2"))->setEnabled(listing);
  const bool picker = PlottingWindowRegistered(kFormulaLibraryDialog.ClassName());
  Item(QStringLiteral("Formelholen1"))->setEnabled(picker);
  Item(QStringLiteral("Formelholen2"))->setEnabled(picker);
  const bool symbolic = PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName());
  Item(QStringLiteral("Stammfunktion1"))->setEnabled(symbolic);
  Item(QStringLiteral("BeispielStammfunktion1"))->setEnabled(symbolic);
  const bool variable = DemonstrationAvailable(kDemoIntegration);
  if (!variable && RadioButton2->isChecked()) RadioButton1->setChecked(true);
  RadioButton2->setEnabled(variable);
  Item(QStringLiteral("Beispiel4graphisch1"))->setEnabled(variable);
  Item(QStringLiteral("Beispiel5graphisch1"))->setEnabled(variable);
}

void TForm108::FormCreate() {
  AdjustFormLayout(this, 1, 35, 0, {"PageControl1", "TabSheet1", "TabSheet2"});
  PrimitiveExampleRunning = 0;
  ActiveSection = kIntegralsSection;
  SaveSectionStyles();
  DrawLineStyleSwatch(Image1, 1);
  DrawLineStyleSwatch(Image2, 2);
  SetMasks();
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  Ed_Darst_Von->SetText(QStringLiteral("-6"));
  Ed_Darst_Bis->SetText(QStringLiteral("6"));
  for (MaskEdit* e : {Ed_Von_Polar, Ed_Darst_Von_Polar}) e->PlaceText(ShortText(-3.14159));
  for (MaskEdit* e : {Ed_Bis_Polar, Ed_Darst_Bis_Polar}) e->PlaceText(ShortText(3.14159));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis, Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar,
                      Ed_Darst_Bis_Polar});
  PageControl1->setCurrentWidget(TabSheet1);
  calculating_ = abortRequested_ = false;
  RefreshLaterItems();
}

void TForm108::SetMasks() {
  SetDecimalEditMasks({Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis}, QString::fromLatin1(kExplicitMask));
  SetDecimalEditMasks({Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar, Ed_Darst_Bis_Polar},
                      QString::fromLatin1(kPolarMask));
}

void TForm108::Activated() {
  RefreshLaterItems();
  if (!calculating_) abortRequested_ = false;
}

void TForm108::PageControl1Change() {
  const bool explicitPage = ExplicitPage();
  Item(QStringLiteral("Formel1"))->setVisible(explicitPage);
  Item(QStringLiteral("Stammfunktion1"))->setVisible(explicitPage);
  Item(QStringLiteral("Formel2"))->setVisible(!explicitPage);
  if (!explicitPage) RadioButton1->setChecked(true);
}

void TForm108::RadioButton2Click() {
  const bool variable = RadioButton2->isChecked();
  if (variable) {
    Chb_NurBereich->setChecked(true);
    Chb_0->setChecked(true);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Chb_NurBereich, Chb_0, Ed_Darst_Von, Ed_Darst_Bis})
    w->setEnabled(!variable);
  for (MaskEdit* e : {Ed_Darst_Von, Ed_Darst_Bis}) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, palette().color(variable ? QPalette::Button : QPalette::Base));
    e->setPalette(p);
  }
}

void TForm108::NPi2Click(QObject* Sender) {
  auto* edit = qobject_cast<MaskEdit*>(focusWidget());
  for (MaskEdit* e : {Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar, Ed_Darst_Bis_Polar})
    if (e == edit) SetPiMultipleValue(e, Sender);
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm108::Btn_BerechnenClick() {
  if (calculating_) return;
  if (ExplicitPage())
    CalculateExplicit();
  else
    CalculatePolar();
}

void TForm108::CalculateExplicit() {
  // A refused field leaves no result of the input before standing beside it.
  Lb_Ausgabe->clear();
  BracketCountValid = 0;
  const QString f1 = Ed_Oben->text().trimmed(), f2 = Ed_Unten->text().trimmed();
  if (f1.isEmpty() && f2.isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgError);
    return;
  }
  const std::optional<double> x1 = ReadFieldNumber(Ed_Von);
  if (!x1) return;
  const std::optional<double> x2 = ReadFieldNumber(Ed_Bis);
  if (!x2) return;
  if (*x2 <= *x1) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  for (const auto& [f, caption] : {std::pair{f1, F1Caption()}, std::pair{f2, F2Caption()}}) {
    if (!f.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
      ShowCatalogMessage(74, {caption, QString()}, MsgError);
      return;
    }
  }
  const bool two = !f1.isEmpty() && !f2.isEmpty();
  FunctionTermsHandedOver = two ? 1 : 0;
  RadianMode = 1;
  CurrentFunctionTerm = f1.isEmpty() ? f2 : f1;
  std::optional<ExplicitIntegrals> r;
  const auto work = [&](const std::function<bool()>& stopped) {
    r = CalculateExplicitIntegrals(f1, f2, *x1, *x2, Scr_Bar_Int->value(), stopped);
  };
  if (!RunCalculation(work, RunCalculationStepHook)) return;
  Lb_Ausgabe->clear();
  if (!r)
    Lb_Ausgabe->addItem(QStringLiteral(" Calculation aborted"));
  else
    // The bounds as read, to the fields' decimals: a field still being edited (Calculate by its Alt key)
    // shows its text unaligned.
    Lb_Ausgabe->addItems(ExplicitResultLines(*r, FixedText(*x1, Ed_Von->DecimalPlaces()),
                                             FixedText(*x2, Ed_Bis->DecimalPlaces())));
  if (closeAfterCalculation_) close();
}

void TForm108::CalculatePolar() {
  Lb_Polar->clear();
  const std::optional<double> w1 = ReadFieldNumber(Ed_Von_Polar);
  if (!w1) return;
  const std::optional<double> w2 = ReadFieldNumber(Ed_Bis_Polar);
  if (!w2) return;
  if (*w2 <= *w1) {
    ShowCatalogMessage(85, {QStringLiteral("w"), QStringLiteral("w")}, MsgError);
    return;
  }
  const QString text = Ed_Polar->text().trimmed();
  std::optional<QString> inK = PolarInK(text);
  QString inX = text;
  inX.replace(QLatin1Char('W'), QLatin1Char('X'));
  if (text.isEmpty() || !inK || !FormulaSyntaxOk({QStringLiteral("X")}, inX)) {
    ShowCatalogMessage(74, {PolarCaption()}, MsgError);
    return;
  }
  BracketCountValid = 0;
  FunctionTermsHandedOver = 0;
  RadianMode = 1;
  CurrentFunctionTerm = text;
  std::optional<PolarIntegrals> r;
  const auto work = [&](const std::function<bool()>& stopped) {
    r = CalculatePolarIntegrals(inX, *w1, *w2, Scr_bar_Polar->value(), stopped);
  };
  if (!RunCalculation(work, RunCalculationStepHook)) return;
  Lb_Polar->clear();
  if (!r)
    Lb_Polar->addItem(QStringLiteral(" Calculation aborted"));
  else
    Lb_Polar->addItems(PolarResultLines(*r, StripBlanks(Ed_Von_Polar->Text()), StripBlanks(Ed_Bis_Polar->Text())));
  if (closeAfterCalculation_) close();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm108::Btn_GraphClick() {
  if (RadioButton2->isChecked()) {
    DemoNumber = kDemoIntegration;
    DemoActive = 1;
    DemoMouseDriven = 0;
    ShowGraphText = 1;
  } else {
    DemoNumber = DemoActive = DemoMouseDriven = 0;
  }
  if (ExplicitPage()) {
    FunctionPlotMode = 1;
    TopicGraphMode = 1;
  } else {
    FunctionPlotMode = 0;
  }
  if (calculating_) return;
  BracketCountValid = 0;
  if (ExplicitPage())
    GraphExplicit();
  else
    GraphPolar();
}

void TForm108::GraphExplicit() {
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  const QString f1 = Ed_Oben->text().trimmed(), f2 = Ed_Unten->text().trimmed();
  if (f1.isEmpty() && f2.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  std::optional<double> values[4];
  MaskEdit* fields[4] = {Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis};
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = ReadFieldNumber(fields[i]))) return;
  const double x1 = *values[0], x2 = *values[1];
  if (x2 <= x1 || *values[3] <= *values[2]) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  for (const auto& [f, caption] : {std::pair{f1, F1Caption()}, std::pair{f2, F2Caption()}}) {
    if (!f.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
      ShowCatalogMessage(74, {caption, QString()}, MsgError);
      return;
    }
  }
  if (f1.contains(QLatin1String("SGN(")) || f2.contains(QLatin1String("SGN("))) Chb_NurBereich->setChecked(false);
  IntegralLowerBound = x1;
  IntegralUpperBound = x2;
  if (Chb_0->isChecked()) {
    MarkLineX1 = MarkLineX2 = 1;
    MarkLineX1Value = x1;
    MarkLineX2Value = x2;
  }
  MarkRangeX = 0;
  IntegralGraphFlag = 1;
  IntegralIntervalOnly = Chb_NurBereich->isChecked() ? 1 : 0;
  IntegralGraph = 1;
  RadianMode = 1;
  if (DemoNumber == kDemoIntegration) EqualScaling = 1;
  if (!f1.isEmpty() && !f2.isEmpty()) {
    FunctionTermsHandedOver = 1;
    FunctionTerms = {f1, f2};
    SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  } else {
    CreateFormOnce(Form2);  // its creation clears the hand-over term
    FunctionTermsHandedOver = 0;
    FunctionTerms.clear();
    SlotNumbers = {QStringLiteral("0")};
    CurrentFunctionTerm = f1.isEmpty() ? f2 : f1;
  }
  SetAreaSteps(true);
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
    IntegralGraph = 0;
    SetAreaSteps(false);
  });
}

void TForm108::GraphPolar() {
  const QString text = Ed_Polar->text().trimmed();
  if (text.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  std::optional<double> values[4];
  MaskEdit* fields[4] = {Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar, Ed_Darst_Bis_Polar};
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = ReadFieldNumber(fields[i]))) return;
  const double w1 = *values[0], w2 = *values[1], from = *values[2], to = *values[3];
  if ((w1 < from || w2 > to) && AskCatalogMessage(218, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  if (w2 <= w1 || to <= from) {
    ShowCatalogMessage(85, {QStringLiteral("w"), QStringLiteral("w")}, MsgError);
    return;
  }
  const std::optional<QString> inK = PolarInK(text);
  if (!inK || !FormulaSyntaxOk({QStringLiteral("K")}, *inK)) {
    ShowCatalogMessage(74, {PolarCaption()}, MsgError);
    return;
  }
  ParametricTerms = 1;
  FunctionTerms = {QStringLiteral("(") + *inK + QStringLiteral(")"), QString()};
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("1")};
  RadianMode = 1;
  if (ScalingType == 1 || ScalingType == 3 || DemoNumber == kDemoIntegration) EqualScaling = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
    ParametricTerms = 0;
  });
}

// ---- Primitive, formulas, print, help ---------------------------------------------------------------------

void TForm108::Stammfunktion1Click() {
  if (calculating_) return;
  const bool upper = Rb_Oben->isChecked();
  const QString f = (upper ? Ed_Oben : Ed_Unten)->text().trimmed();
  if (f.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, f)) {
    ShowCatalogMessage(74, {upper ? F1Caption() : F2Caption(), QString()}, MsgError);
    return;
  }
  QWidget* symbolic = CreatePlottingWindow(kSymbolicDifferentiationWindow.ClassName());
  if (!symbolic) return;
  if (auto* formula = symbolic->findChild<QLineEdit*>(QStringLiteral("Ed_Formel"))) formula->setText(f);
  ShowForm(symbolic, 1);
}

void TForm108::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_) return;
  QWidget* focused = focusWidget();
  if (focused != Ed_Oben && focused != Ed_Unten) {
    ShowCatalogMessage(142, {}, MsgInformation);
    return;
  }
  const FormulaForm form = SavedFormOf(Sender);
  const auto valid = [](const QString& f) { return !f.isEmpty() && FormulaSyntaxOk({QStringLiteral("X")}, f); };
  const QString own = static_cast<QLineEdit*>(focused)->text().trimmed();
  if (!valid(own)) {
    ShowCatalogMessage(74, {focused == Ed_Oben ? F1Caption() : F2Caption(), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
    return;
  }
  const QString file = SavedFormulaFile();
  for (QLineEdit* field : {Ed_Oben, Ed_Unten}) {
    const QString f = field->text().trimmed();
    if (!valid(f)) continue;
    const FormulaSaveResult result = SaveFormulaLine(file, f, form);
    if (result == FormulaSaveResult::Duplicate && field == focused) ShowCatalogMessage(75, {}, MsgInformation);
    if (result == FormulaSaveResult::WriteFailed) {
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      return;
    }
  }
}

void TForm108::Formelspeichern3Click() {
  if (calculating_) return;
  const QString text = Ed_Polar->text().trimmed();
  const std::optional<QString> inK = PolarInK(text);
  if (text.isEmpty() || !inK || !FormulaSyntaxOk({QStringLiteral("K")}, *inK)) {
    ShowCatalogMessage(74, {PolarCaption(), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  const QString file = SavedFormulaFile();
  const FormulaSaveResult result = SaveFormulaLine(
      file, text, [](const QString&) { return true; },
      [](const QString& f) {
        QString w = f;
        return w.replace(QLatin1Char('X'), QLatin1Char('W'));
      });
  ReportFormulaSave(result, file);
}

void TForm108::Formelholen1Click() {
  if (!calculating_) ShowPlottingWindow(kFormulaLibraryDialog.ClassName());
}

void TForm108::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm108::Drucken1Click() {
  if (!calculating_) PreviewPrintMode(kIntegralsPrintMode);
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm108::RunExplicitExample(const Example& example, QObject* Sender) {
  (example.variable ? RadioButton2 : RadioButton1)->setChecked(true);
  ExampleRunning = 1;
  if (calculating_) return;
  PageControl1->setCurrentWidget(TabSheet1);
  SetMasks();
  Ed_Oben->setText(example.f1);
  Ed_Unten->setText(example.f2);
  Ed_Von->SetText(example.from);
  Ed_Bis->SetText(example.to);
  Ed_Darst_Von->SetText(example.viewFrom);
  Ed_Darst_Bis->SetText(example.viewTo);
  if (!example.variable) {
    Chb_0->setChecked(example.mark);
    Chb_NurBereich->setChecked(example.only);
  }
  Scr_Bar_Int->setValue(250);
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis});
  const QPointer<TForm108> self(this);
  Btn_BerechnenClick();
  if (self && example.graph) Btn_GraphClick();
  if (!self) return;
  ExampleRunning = 0;
  Q_UNUSED(Sender);
  FocusTopPanel();
}

namespace {

QString Example2Upper() { return DecimalComma ? QStringLiteral("COS(X-X^2)+1,4") : QStringLiteral("COS(X-X^2)+1.4"); }

}  // namespace

void TForm108::Beispiel11Click() {
  RunExplicitExample({false, "3*SIN(X)", "", "-3", "3", "-4", "4", true, true, false}, nullptr);
}

void TForm108::Beispiel21Click(QObject* Sender) {
  const bool graph = Sender && Sender->objectName() == QLatin1String("Beispiel2mitGraph1");
  RunExplicitExample({false, Example2Upper(), "2*E^SIN(X)-2", "-5", "5", "-6", "6", true, false, graph}, Sender);
}

void TForm108::Beispiel31Click(QObject* Sender) {
  const bool graph = Sender && Sender->objectName() == QLatin1String("Beispiel3mitGraph1");
  RunExplicitExample({false, "COS(X^2)+SIN(X-PI)", "", "-3", "3", "-4", "4", true, true, graph}, Sender);
}

void TForm108::Beispiel1mitGraph1Click(QObject* Sender) {
  RadioButton1->setChecked(true);
  SetExampleColours(Sender);
  RunExplicitExample({false, "3*SIN(X)", "", "-3", "3", "-4", "4", true, true, true}, Sender);
  RestoreSectionStyles();
}

void TForm108::Beispiel3mitGraph1Click(QObject* Sender) {
  RadioButton1->setChecked(true);
  SetExampleColours(Sender);
  ExampleRunning = 1;
  ShowGraphText = 1;
  Beispiel31Click(Sender);
  ExampleRunning = 0;
  ShowGraphText = 0;
  RestoreSectionStyles();
}

void TForm108::Beispiel4graphisch1Click() {
  if (!DemonstrationAvailable(kDemoIntegration)) return;
  RunExplicitExample({true, "3*SIN(X)+X", "", "-3", "3", "-4", "4", true, true, true}, nullptr);
}

void TForm108::Beispiel5graphisch1Click() {
  if (!DemonstrationAvailable(kDemoIntegration)) return;
  RunExplicitExample({true, "X^2/5", "2", "-5", "5", "-6", "6", true, false, true}, nullptr);
}

void TForm108::RunPolarExample(int number, bool graph) {
  if (calculating_) return;
  ExampleRunning = 1;
  PageControl1->setCurrentWidget(TabSheet2);
  Chb_Linien->setChecked(false);
  SetMasks();
  Ed_Polar->setText(number == 1 ? QStringLiteral("2*(1+COS(W))") : QStringLiteral("15*SIN(W-1)*COS(1-W)"));
  Ed_Von_Polar->PlaceText(ShortText(number == 1 ? -1 : -3.14159));
  Ed_Bis_Polar->PlaceText(ShortText(3.14159));
  Ed_Darst_Von_Polar->PlaceText(ShortText(-3.14159));
  Ed_Darst_Bis_Polar->PlaceText(ShortText(3.14159));
  Scr_bar_Polar->setValue(500);
  AlignMaskEditTextsOrZero({Ed_Von_Polar, Ed_Bis_Polar, Ed_Darst_Von_Polar, Ed_Darst_Bis_Polar});
  const QPointer<TForm108> self(this);
  Btn_BerechnenClick();
  if (self && graph) Btn_GraphClick();
  if (self) ExampleRunning = 0;
}

void TForm108::BeispielPolar1Click(QObject* Sender) {
  RadioButton1->setChecked(true);
  SetExampleColours(Sender);
  RunPolarExample(1, Sender != nullptr);
  RestoreSectionStyles();
}

void TForm108::BeispielPolar2Click(QObject* Sender) {
  RadioButton1->setChecked(true);
  SetExampleColours(Sender);
  RunPolarExample(2, Sender != nullptr);
  RestoreSectionStyles();
}

void TForm108::BeispielStammfunktion1Click() {
  if (calculating_ || !PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName())) return;
  PageControl1->setCurrentWidget(TabSheet1);
  PrimitiveExampleRunning = 1;
  Chb_0->setChecked(true);
  Chb_NurBereich->setChecked(true);
  SetMasks();
  Ed_Oben->setText(QStringLiteral("COS(X)+X^2-3*SIN(X)"));
  Ed_Unten->clear();
  Ed_Von->SetText(QStringLiteral("-3"));
  Ed_Bis->SetText(QStringLiteral("3"));
  Ed_Darst_Von->SetText(QStringLiteral("-4"));
  Ed_Darst_Bis->SetText(QStringLiteral("4"));
  Scr_Bar_Int->setValue(250);
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis, Ed_Darst_Von, Ed_Darst_Bis});
  Rb_Oben->setChecked(true);
  const QPointer<TForm108> self(this);
  Btn_BerechnenClick();
  if (self) Stammfunktion1Click();
  PrimitiveExampleRunning = 0;
  if (self) FocusTopPanel();
}

void TForm108::RunIntegralLayoutExample() {
  ExampleRunning = 1;
  if (calculating_) return;
  RunExplicitExample({false, Example2Upper(), "2*E^SIN(X)-2", "-5", "5", "-6", "6", false, true, true}, nullptr);
  ExampleRunning = 0;
}

// ---- Closing --------------------------------------------------------------------------------------------

void TForm108::Closing() { MarkLineX1 = MarkLineX2 = MarkRangeX = 0; }

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace {

// The values of term 0 at the columns of the two-function walk, for the shading of term 1.
struct AreaColumns {
  std::vector<Extended> values;
  std::vector<std::uint8_t> undefined;
};
AreaColumns& IntegralAreaColumns() {
  static AreaColumns columns;
  return columns;
}

bool IntegralWindowOpen() { return !Form108.isNull(); }

bool InIntegralInterval(Extended x) { return IntegralLowerBound <= x && x <= IntegralUpperBound; }

// The pixel row to which the shading runs.
Extended ShadingAxisRow(bool twoFunctions) {
  if (FrameBottomY + 5 < std::nearbyint(OriginY + 5)) return FrameBottomY + 5;
  if (twoFunctions) return OriginY + 4;
  return EqualScaling ? OriginY + 5 : OriginY + 4;
}

Extended PaintBox1Height() { return PaintBox1Rect.height() > 0 ? PaintBox1Rect.height() : DrawHeight + 10; }

// The shading pen: the fill colour, combined with the background by AND.
void ShadingPen(Canvas& c) {
  if (!IntegralGraphFlag) return;
  c.Pen.Color = GraphObjectColor;
  c.Pen.Mode = PenMode::Mask;
}

bool SingleArea(PaintCall&, TermState& s) {
  if (!IntegralGraph || !IntegralWindowOpen() || !InIntegralInterval(s.x)) return false;
  Canvas& c = GraphCanvas();
  const CanvasPen kept = c.Pen;
  if (BracketCountValid == 0) MovetoLn(s.column, s.row);
  if (FunctionTermsHandedOver) return false;
  ShadingPen(c);
  bool onlyMove = s.undefined;
  if (s.dotMode) {
    ++s.dotCounter1;
    onlyMove = s.undefined || s.dotCounter1 == 0;
  }
  if (onlyMove) {
    c.Pen = kept;
    MovetoLn(s.column, s.row);
    ++BracketCountValid;
    return true;
  }
  LinetoLn(s.column, ShadingAxisRow(false));
  c.Pen = kept;
  MovetoLn(s.column, s.row);
  return false;
}

bool BetweenArea(PaintCall& call, TermState& s) {
  if (!IntegralGraph || !IntegralWindowOpen() || !FunctionTermsHandedOver || call.term != 1 ||
      !InIntegralInterval(s.x))
    return false;
  const AreaColumns& columns = IntegralAreaColumns();
  const std::size_t k = std::size_t(std::max(BracketCountValid - 1, 0));
  if (k >= columns.values.size()) return false;
  Canvas& c = GraphCanvas();
  const CanvasPen kept = c.Pen;
  if (PenUp) {
    MovetoLn(s.column, s.row);
    PenUp = 0;
  }
  if (s.dotMode && s.dotCounter1++ == 0) {
    MovetoLn(s.column, s.row);
    return false;
  }
  const Extended axis = ShadingAxisRow(true);
  const Extended value0 = columns.values[k];
  const Extended row0 = std::clamp((Extended(OriginTopY) - value0) / ScaleY + 5, Extended(0), PaintBox1Height());
  if (columns.undefined[k]) {
    if (!s.undefined) {
      ShadingPen(c);
      LinetoLn(s.column, axis);
    }
  } else if (s.undefined) {
    MovetoLn(s.column, row0);
    ShadingPen(c);
    if (value0 <= 0) {
      MovetoLn(s.column, row0 - 1);
      LinetoLn(s.column, axis);
    }
    if (value0 >= 0) {
      MovetoLn(s.column, row0 + 1);
      LinetoLn(s.column, axis);
    }
  } else {
    ShadingPen(c);
    LinetoLn(s.column, row0);
  }
  c.Pen = kept;
  MovetoLn(s.column, s.row);
  return false;
}

void RecordIntegralValue(const TermState& s) {
  AreaColumns& columns = IntegralAreaColumns();
  if (BracketCountValid == 0) {
    columns.values.clear();
    columns.undefined.clear();
  }
  columns.values.push_back(s.y);
  columns.undefined.push_back(s.undefined ? 1 : 0);
}

bool IntegralPreviousZero(const TermState&) {
  const AreaColumns& columns = IntegralAreaColumns();
  const std::size_t k = std::size_t(std::max(BracketCountValid, 0));
  return k >= 1 && k - 1 < columns.values.size() && columns.values[k - 1] == 0;
}

void SetAreaSteps(bool on) {
  TermWalkSteps& hooks = TermWalkHooks();
  if (on) {
    hooks.SingleArea = SingleArea;
    hooks.BetweenArea = BetweenArea;
  } else {
    hooks.SingleArea = nullptr;
    hooks.BetweenArea = nullptr;
  }
}

void InstallIntegralPainter() {
  if (!FirstRowsInstall(kIntegralsWindow.ClassName())) return;
  TermWalkSteps& hooks = TermWalkHooks();
  hooks.Integral = [] {
    TermWalkSteps::IntegralWindow w;
    w.lower = IntegralLowerBound;
    w.upper = IntegralUpperBound;
    w.graphShown = IntegralGraphFlag != 0;
    w.onlyInterval = IntegralIntervalOnly != 0;
    return w;
  };
  hooks.RecordIntegralValue = RecordIntegralValue;
  hooks.IntegralPreviousZero = IntegralPreviousZero;
}

QString TrimmedNumber(const MaskEdit* edit) { return TrimDecimals(StripBlanks(edit->Text())); }

PrintModeRow IntegralsPrintMode() {
  PrintModeRow print;
  print.mode = kIntegralsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form108) return;
    const auto lines = ListWidgetLines;
    if (Form108->ExplicitPage()) {
      const QString f1 = Form108->Ed_Oben->text().trimmed(), f2 = Form108->Ed_Unten->text().trimmed();
      if (f1.isEmpty() && f2.isEmpty()) return;
      ReportList1 = lines(Form108->Lb_Ausgabe);
      if (!f1.isEmpty() && !f2.isEmpty())
        ReportList1 = QStringList{QStringLiteral(" f1(x) = ") + f1, QStringLiteral(" f2(x) = ") + f2, QString()} + ReportList1;
      else
        ReportList1 = QStringList{QString(), QStringLiteral(" f(x) = ") + (f1.isEmpty() ? f2 : f1), QString()} + ReportList1;
    } else {
      const QString f = Form108->Ed_Polar->text().trimmed();
      if (f.isEmpty()) return;
      ReportList1 = QStringList{QString(), QStringLiteral(" f(x) = ") + f, QString()} + lines(Form108->Lb_Polar);
    }
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) { SetResultListReportHeader(form, QStringLiteral("Integrals")); };
  print.c1 = TabRemovedCell(ReportList1);
  return print;
}

void WriteIntegralLegend(Canvas& canvas) {
  if (Form108->ExplicitPage()) {
    canvas.FontColor = clBlack;
    WriteLegendText(canvas, 0,
                    QStringLiteral("Integration range: ") + TrimmedNumber(Form108->Ed_Von) +
                        QStringLiteral(" <= x <= ") + TrimmedNumber(Form108->Ed_Bis));
    const auto row = [&canvas](int r, int entry, const QString& text) {
      canvas.Pen.Width = 1;
      canvas.Pen.Style = GdiPenStyle::Solid;
      canvas.Pen.Color = SectionStyles[std::size_t(kIntegralsSection)].Colours[std::size_t(entry)];
      canvas.FontColor = canvas.Pen.Color;
      DrawLegendLineKey(canvas, r);
      WriteLegendText(canvas, r, text);
    };
    const QString upper = Form108->Ed_Oben->text().trimmed(), lower = Form108->Ed_Unten->text().trimmed();
    if (FunctionTermsHandedOver) {
      row(1, 1, QStringLiteral("f1(x) = ") + upper);
      row(2, 2, QStringLiteral("f2(x) = ") + lower);
    } else {
      if (!upper.isEmpty()) row(1, 1, QStringLiteral("f(x) = ") + upper);
      if (!lower.isEmpty()) row(1, 2, QStringLiteral("f(x) = ") + lower);
    }
    return;
  }
  canvas.FontColor = clBlack;
  WriteLegendText(canvas, 0,
                  QStringLiteral("Integration range: ") + TrimmedNumber(Form108->Ed_Von_Polar) +
                      QStringLiteral(" <= w <= ") + TrimmedNumber(Form108->Ed_Bis_Polar));
  if (SlotNumbers.size() < 2) return;
  canvas.Pen = SlotPen(2, SlotNumbers[1]);
  canvas.FontColor = canvas.Pen.Color;
  DrawLegendLineKey(canvas, 1);
  WriteLegendText(canvas, 1, QStringLiteral("r = f(w) = ") + Form108->Ed_Polar->text().trimmed());
}

}  // namespace

void RegisterIntegralsWindow() {
  RegisterGraphTopicForm(kIntegralsWindow.windowClass, Form108);
  InstallIntegralPainter();
  AddMarkingWindow({kIntegralsWindow.ClassName(), false, [] { return !DemonstrationRunning(); }});
  RegisterPrintMode(IntegralsPrintMode());
  RegisterLegendBlock({25, [] { return !DemonstrationRunning() && IntegralWindowOpen(); }, WriteIntegralLegend});
  RegisterFormulaPickerCaller({kIntegralsWindow.ClassName(), [] { return static_cast<QWidget*>(Form108.data()); }, 3,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form108) return std::nullopt;
                                 FormulaPickerMode mode;
                                 if (!Form108->ExplicitPage()) {
                                   mode.fields = {Form108->Ed_Polar};
                                   mode.listTest = {true, QStringLiteral("KXY")};
                                   return mode;
                                 }
                                 mode.fields = {Form108->Ed_Oben, Form108->Ed_Unten};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 mode.layout = FormulaPickerLayout::TwoFields;
                                 mode.leftCaption = F1Caption();
                                 mode.rightCaption = F2Caption();
                                 mode.sideRadios = true;
                                 mode.focusedSide = []() -> std::optional<FormulaPickerSide> {
                                   if (!Form108) return std::nullopt;
                                   const QWidget* focused = Form108->focusWidget();
                                   if (focused == Form108->Ed_Unten) return FormulaPickerSide::Right;
                                   if (focused == Form108->Ed_Oben) return FormulaPickerSide::Left;
                                   return std::nullopt;
                                 };
                                 return mode;
                               }});

  GraphPresetRows rows;
  rows.position = 6;
  rows.section = kIntegralsSection;
  rows.run = [](int n, QObject*) {
    if (!Form108) return;
    if (n == 4)
      Form108->RunIntegralLayoutExample();
    else
      Form108->Beispiel21Click(Form108->Item(QStringLiteral("Beispiel2mitGraph1")));
  };
  rows.reloadCount = 2;
  rows.fillKeys = {{QStringLiteral("Fill"), 46}};
  rows.extraReload = [] { GraphObjectColor = FillColours[46]; };
  rows.presets = {QStringLiteral("1 Red · ..LT.F. · ax Blue"), QStringLiteral("1 Green · ASLT.FI · ax Black"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"), QStringLiteral("1 Blue · ...T... · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1mitGraph1"), QStringLiteral("Beispiel2mitGraph1"),
                       QStringLiteral("Beispiel3mitGraph1"), QStringLiteral("Beispiel4graphisch1"),
                       QStringLiteral("Beispiel1mitGraph1_polar"), QStringLiteral("Beispiel2mitGraph2_polar")};
  rows.colours = QStringLiteral("1 Black, 2 Blue");
  rows.solidTo = 2;
  rows.colourExtra = [] { FillColours[46] = GraphObjectColor = 12632256; };
  RegisterGraphPresetRows(kIntegralsWindow, OpenForm(Form108), rows);
}

}  // namespace kv
