// The window "Tangent - Normal - Secant" and what it registers with the graph window's painter.
#include "plotting/tangent_normal_window.h"

#include <QAction>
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
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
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
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_preset_rows.h"
#include "plotting/plotting_windows.h"
#include "plotting/tangent_normal.h"
#include "reports/table_reports.h"

namespace kv {

// The analysed position of the last graph request. Btn_GraphClick writes it once Calculate has
// accepted the input, and DrawAnalysisMarks reads it for the dashed line, the vertical lines and
// the point "T". Calculate alone does not change it, so the marks belong to the drawn graph and
// not to the text now in Ed_X.
Extended TangentPointX = 0;
Extended TangentDerivativeValue = 0;
// The lines are drawn from these numbers through LineValue, not from the rounded texts in
// FunctionTerms. Two writers share them: Calculate for the fixed lines and DrawMovingTangent for
// the lines at the marker.
Extended TangentSlope = 0, TangentIntercept = 0;
Extended NormalSlope = 0, NormalIntercept = 0;
QString TangentFunctionTerm;
// Rows for the legend when "Show values" is ticked. Calculate empties the list before it checks
// the input, so a refused input leaves no rows of an earlier result.
QStringList TangentResultLines;
// A QPointer turns null by itself when the window is destroyed. The painter, legend and print rows
// registered below are called at times this window does not control, so they test it before they
// reach for a control.
QPointer<TForm55> Form55;

namespace {

// The flag itself is not read; its initialiser runs during static initialisation and registers the
// reset. A new shared Tangent or Normal value should be added to this list, or it would keep its
// old contents after a state reset.
[[maybe_unused]] const bool unit55ResetRegistered = RegisterStateReset([] {
  TangentPointX = TangentDerivativeValue = 0;
  TangentSlope = TangentIntercept = NormalSlope = NormalIntercept = 0;
  TangentFunctionTerm.clear();
  TangentResultLines.clear();
});

const char kTangentMask[] = "#99999,999;1; ";
// One index ties together the saved styles, the legend rows, the vertical lines in
// DrawAnalysisMarks and the preset rows. All of them have to use the same section, or the legend
// keys would show other styles than the lines.
constexpr int kTangentSection = 10;

void ShowFunctionMessage74(const QString& second) {
  ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), second}, MsgError);
}

}  // namespace

// The examples fill this aggregate by position, and leave trailing fields to their defaults: a
// list of five values is a Calculate example that keeps colours and ShowGraphText. Moving or
// inserting a field shifts the values in every Beispiel method.
struct TForm55::Example {
  bool secant = false;
  QString f, x0;
  QStringList checked, unchecked;
  enum Command { Calculate, Graph, Analytical } command = Calculate;
  bool colours = false;
  int showText = -1;  // ShowGraphText during the example; -1 leaves it
};

TForm55::TForm55(QWidget* parent)
    : PlotWindowFrame(kTangentNormalWindow, QStringLiteral("Tangent - Normal - Secant"), kTangentHelp, parent) {
  // The controls have to exist before the menus: BuildMenus ends in RefreshLaterItems, which uses
  // Rb_Analyse, Rb_Tangente and Chb_PunktLauf.
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(x)")}}); });
}

TForm55::~TForm55() = default;

// Finds a box by the object name given in BuildControls, and gives null for an unknown name.
// RunExample uses the result directly, so the names in an Example's lists must match those names
// letter for letter.
QCheckBox* TForm55::Box(const QString& name) const { return findChild<QCheckBox*>(name); }

void TForm55::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // A click focus policy lets this panel take the keyboard focus that the result memo gives up;
  // FocusTopPanel does nothing if the policy is NoFocus.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("Groupbox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("f(x) ="), function));
  Ed_Formel = new QLineEdit(function);
  Ed_Formel->setObjectName(QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(300);
  Ed_Formel->setContextMenuPolicy(Qt::CustomContextMenu);
  // Turns typed text into capitals. setText emits textChanged again, and the nested call ends at
  // once because the text is then equal to its upper case. setText also moves the cursor to the
  // end, hence the saved position: a letter typed in the middle of a formula leaves the cursor
  // where it was.
  connect(Ed_Formel, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = Ed_Formel->cursorPosition();
    Ed_Formel->setText(upper);
    Ed_Formel->setCursorPosition(cursor);
  });
  connect(Ed_Formel, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu is created in BuildMenus, after this connection is made, so the pointer is looked
    // up and tested at the click.
    if (PopupMenu1) PopupMenu1->exec(Ed_Formel->mapToGlobal(at));
  });
  Ed_Formel->installEventFilter(this);
  functionRow->addWidget(Ed_Formel, 1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* options = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  options->setObjectName(QStringLiteral("Groupbox2"));
  auto* optionsGrid = new QGridLayout(options);
  optionsGrid->addWidget(new QLabel(QStringLiteral("Analysis at:"), options), 0, 0, 1, 3);
  optionsGrid->addWidget(new QLabel(QStringLiteral("X"), options), 1, 0);
  optionsGrid->addWidget(new QLabel(QStringLiteral("="), options), 1, 1);
  Ed_X = new MaskEdit(options);
  Ed_X->setObjectName(QStringLiteral("Ed_X"));
  Ed_X->setAccessibleName(QStringLiteral("Analysis at X"));
  Ed_X->setFixedWidth(90);
  Ed_X->installEventFilter(this);
  optionsGrid->addWidget(Ed_X, 1, 2);
  middle->addWidget(options);

  auto* selection = new QGroupBox(QStringLiteral("Selection"), Pan_Oben);
  selection->setObjectName(QStringLiteral("Groupbox3"));
  auto* selectionLayout = new QVBoxLayout(selection);
  auto* modes = new QButtonGroup(this);
  Rb_Tangente = new QRadioButton(QStringLiteral("Tangent / Normal"), selection);
  Rb_Tangente->setObjectName(QStringLiteral("Rb_Tangente"));
  Rb_Analyse = new QRadioButton(QStringLiteral("Tangent / Secant"), selection);
  Rb_Analyse->setObjectName(QStringLiteral("Rb_Analyse"));
  modes->addButton(Rb_Tangente);
  modes->addButton(Rb_Analyse);
  // Checked before the connections are made on purpose of order: Rb_TangenteClick would otherwise
  // run here and touch the display boxes, the memo and the button, which are created further down.
  Rb_Tangente->setChecked(true);
  // Switching modes toggles both radio buttons, one off and one on. Reacting to the "on" signal
  // alone runs one handler per switch, that of the mode just chosen.
  connect(Rb_Tangente, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_TangenteClick();
  });
  connect(Rb_Analyse, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rb_AnalyseClick();
  });
  selectionLayout->addWidget(Rb_Tangente);
  selectionLayout->addWidget(Rb_Analyse);
  middle->addWidget(selection);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("Groupbox4"));
  auto* displayGrid = new QGridLayout(display);
  const auto makeBox = [display](const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), display);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
  };
  Cb_Tangente = makeBox("Cb_Tangente", "Tangent", true);
  Cb_Normale = makeBox("Cb_Normale", "Normal", true);
  Chb_Ableit = makeBox("Chb_Ableit", "1st derivative", false);
  Chb_Pkt = makeBox("Chb_Pkt", "Point at analysis position", true);
  Chb_Stelle_X = makeBox("Chb_Stelle_X", "Mark analysis position", false);
  Chb_Werte = makeBox("Chb_Werte", "Show values", false);
  Chb_PunktLauf = makeBox("Chb_PunktLauf", "Tangent line / Normal line", false);
  connect(Chb_PunktLauf, &QCheckBox::toggled, this, [this] { Chb_PunktLaufClick(); });
  displayGrid->addWidget(new QLabel(QStringLiteral("Function"), display), 0, 0);
  // Row 0 holds the plain label "Function", so its entry is null and just the swatch is added. Row
  // i gets Image(i+1), which FormCreate paints with line style i+1: function 1, tangent 2, normal
  // 3, derivative 4. The legend uses the same numbering, slot number plus 1.
  QWidget* swatchRows[] = {nullptr, Cb_Tangente, Cb_Normale, Chb_Ableit};
  for (int i = 0; i < 4; ++i) {
    if (swatchRows[i]) displayGrid->addWidget(swatchRows[i], i, 0);
    auto* image = new QLabel(display);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    image->setFixedSize(40, 14);
    displayGrid->addWidget(image, i, 1);
    images_[std::size_t(i)] = image;
  }
  int row = 0;
  for (QCheckBox* box : {Chb_Pkt, Chb_Stelle_X, Chb_Werte, Chb_PunktLauf}) displayGrid->addWidget(box, row++, 2);
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox5"));
  auto* resultsLayout = new QVBoxLayout(results);
  Memo = new QPlainTextEdit(results);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setMinimumHeight(170);
  Memo->installEventFilter(this);
  resultsLayout->addWidget(Memo);
  root->addWidget(results, 1);

  Image5 = AddFootRow(root, QStringLiteral("Image5"), [this] { Btn_GraphClick(); }, QStringLiteral("Cl&ose"), {},
                      [this](QHBoxLayout* row) {
                        Btn_Berechnen = AddRowButton(row, this, this, QStringLiteral("Btn_Berechnen"),
                                                     QStringLiteral("&Calculate"), [this] { Btn_OkClick(); });
                      });
  setTabOrder(Ed_Formel, Ed_X);
}

void TForm55::BuildMenus() {
  bsSkinMainMenuBar1 = NewPlotMenuBar(this);

  QMenu* formula = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Formula"));
  formula->setObjectName(QStringLiteral("Formel1"));
  AddItem(formula, QStringLiteral("Formel2"), QStringLiteral("Get formula"), [this] { Formel2Click(); });
  QMenu* save = formula->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  AddItem(PopupMenu1, QStringLiteral("P_Formel2"), QStringLiteral("Get formula"), [this] { Formel2Click(); });
  QMenu* popSave = PopupMenu1->addMenu(QStringLiteral("Save formula"));
  popSave->setObjectName(QStringLiteral("P_Formelspeichern1"));
  const struct {
    QMenu* menu;
    const char* name;
    const char* caption;
  } saves[] = {{save, "Normalform1", "in current form"},       {save, "Parameterform1", "in parameter form"},
               {save, "Polarform1", "in polar form"},          {popSave, "P_Normalform1", "in current form"},
               {popSave, "P_Parameterform1", "in parametric form"}, {popSave, "P_Polarform1", "in polar form"}};
  // The six entries share one handler, which receives the clicked action and derives the form to
  // save from it. The action is captured by value, as the loop variable is gone when the click
  // comes.
  for (const auto& s : saves) {
    QAction* item = AddItem(s.menu, QString::fromLatin1(s.name), QString::fromLatin1(s.caption), {});
    connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
  }
  formula->addSeparator();
  AddItem(formula, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); });

  bsSkinMainMenuBar1->addAction(AddItem(nullptr, QStringLiteral("Ableitunganalytisch1"),
                                        QStringLiteral("&Analytical determination"),
                                        [this] { Ableitunganalytisch1Click(); }));

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples I"));
  examples->setObjectName(QStringLiteral("BeispieleI1"));
  AddItem(examples, QStringLiteral("Beispiel1"), QStringLiteral("Example &1 numerically"), [this] { Beispiel1Click(); });
  AddItem(examples, QStringLiteral("Beispiel3"), QStringLiteral("Example &2 numerically"), [this] { Beispiel3Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("Beispiel2"), QStringLiteral("Example &1 graphically"),
          [this] { Beispiel2Click(Item(QStringLiteral("Beispiel2"))); });
  AddItem(examples, QStringLiteral("Beispiel4"), QStringLiteral("Example &2 graphically"),
          [this] { Beispiel4Click(Item(QStringLiteral("Beispiel4"))); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielAbleitunganalytisch1"), QStringLiteral("Example Analytical determination"),
          [this] { BeispielAbleitunganalytisch1Click(); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielTangenteSekante1graphisch1"), QStringLiteral("Example 1 T&angent -Secant"),
          [this] { BeispielTangenteSekante1graphisch1Click(); });
  AddItem(examples, QStringLiteral("Beispiel1TangenteSekante1"), QStringLiteral("Example 2 T&angent -Secant"),
          [this] { Beispiel1TangenteSekante1Click(); });

  QMenu* layouts = bsSkinMainMenuBar1->addMenu(QStringLiteral("E&xamples II"));
  layouts->setObjectName(QStringLiteral("BeispieleII1"));
  // The names come out as GraphLayout11 to GraphLayout14 (n = 3 gives GraphLayout13). The same
  // four names are listed in RegisterGraphPresetRows below, so both places have to change
  // together.
  for (int n = 1; n <= 4; ++n) {
    const QString name = QStringLiteral("GraphLayout1%1").arg(n);
    AddItem(layouts, name, QStringLiteral("Graph - Layout &%1").arg(n), [this, name] { GraphLayout11Click(Item(name)); });
  }

  AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); });

  AddHelpAndClose(items_, bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { close(); });

  RefreshLaterItems();
  for (QMenu* menu : {formula, examples, PopupMenu1})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Some entries need a window or demonstration that registers itself elsewhere, possibly after this
// window was built. The state is therefore worked out anew at each call: after building, in
// FormCreate, when the window is activated, when the tangent mode is chosen and before the menus
// concerned open.
void TForm55::RefreshLaterItems() {
  const bool symbolic = PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName());
  Item(QStringLiteral("Ableitunganalytisch1"))->setEnabled(symbolic);
  Item(QStringLiteral("BeispielAbleitunganalytisch1"))->setEnabled(symbolic);
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  const bool picker = FormulaPickerAvailable();
  Item(QStringLiteral("Formel2"))->setEnabled(picker);
  Item(QStringLiteral("P_Formel2"))->setEnabled(picker);
  const bool secant = DemonstrationAvailable(kDemoTangentSecant);
  Item(QStringLiteral("BeispielTangenteSekante1graphisch1"))->setEnabled(secant);
  Item(QStringLiteral("Beispiel1TangenteSekante1"))->setEnabled(secant);
  Rb_Analyse->setEnabled(secant && Rb_Tangente->isEnabled());
  const bool panel = PanelWindowRegistered(kMovingPointPanel.ClassName());
  // Greying the box is not enough, since Btn_GraphClick reads whether it is checked and not
  // whether it is enabled. Unticking it also runs Chb_PunktLaufClick, which gives the three line
  // boxes back.
  if (!panel) Chb_PunktLauf->setChecked(false);
  // The mode is part of the test because this method also runs on activation: in the secant mode
  // the box has to stay disabled, as Rb_AnalyseClick left it.
  Chb_PunktLauf->setEnabled(panel && Rb_Tangente->isChecked());
}

void TForm55::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0,
                   {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox5", "Ed_Formel", "Ed_X", "Memo",
                    "Cb_Normale", "Cb_Tangente"});
  ActiveSection = kTangentSection;
  SaveSectionStyles();
  for (int i = 0; i < 4; ++i) DrawLineStyleSwatch(images_[std::size_t(i)], i + 1);
  TangentResultLines.clear();
  FunctionCourseDemo = 0;
  TangentExampleRunning = 0;
  SetDecimalEditMasks({Ed_X}, QString::fromLatin1(kTangentMask));
  Ed_X->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_X});
  RefreshLaterItems();
}

bool TForm55::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Tangent - Normal - Secant"));
  if (event->type() == QEvent::WindowActivate) RefreshLaterItems();
  return QWidget::event(event);
}

void TForm55::FocusTopPanel() {
  if (Pan_Oben->focusPolicy() != Qt::NoFocus && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// ---- Modes ----------------------------------------------------------------------------------------------

void TForm55::SetModeControlsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{Cb_Tangente, Cb_Normale, Chb_Werte, Chb_Ableit, Chb_Pkt,
                                                    Chb_Stelle_X, Ed_X, Memo, Btn_Berechnen})
    w->setEnabled(enabled);
  QPalette palette = Memo->palette();
  const QColor colour = palette.color(enabled ? QPalette::Base : QPalette::Button);
  for (QWidget* w : std::initializer_list<QWidget*>{Memo, Ed_X}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
  }
  // The loop above has just enabled the tangent, normal and derivative boxes. With the moving
  // lines ticked they must stay off, so the rule of Chb_PunktLaufClick is applied once more.
  if (enabled && Chb_PunktLauf->isChecked()) Chb_PunktLaufClick();
}

void TForm55::Rb_TangenteClick() {
  SetModeControlsEnabled(true);
  RefreshLaterItems();
}

void TForm55::Rb_AnalyseClick() {
  SetModeControlsEnabled(false);
  Chb_PunktLauf->setEnabled(false);
}

// Moving lines and fixed lines exclude each other. Turning the moving lines on unticks and
// disables the three boxes; turning them off enables the boxes again but does not restore their
// ticks, so Tangent and Normal then have to be ticked by hand.
void TForm55::Chb_PunktLaufClick() {
  const bool running = Chb_PunktLauf->isChecked();
  for (QCheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Ableit}) {
    if (running) box->setChecked(false);
    box->setEnabled(!running && Rb_Tangente->isChecked());
  }
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm55::Btn_OkClick() { Calculate(); }

// Gives nullopt when an input is refused, and x0 in every other case, even if f has no value or no
// slope there. Btn_GraphClick relies on that difference: it stops on nullopt, while for 1/X at 0
// it still draws the curve, without tangent and normal. Success is thus told by the term texts and
// normalDefined_, not by the return value.
std::optional<double> TForm55::Calculate() {
  // A refused input leaves no result of the input before standing beside it.
  TangentResultLines.clear();
  Memo->clear();
  normalDefined_ = 0;
  tangentTermText_.clear();
  normalTermText_.clear();
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x) ")}, MsgError);
    return std::nullopt;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    // A formula with a syntax error locks the Graph button until a later Calculate finds the
    // syntax correct. An empty formula returned earlier and leaves the button as it was.
    Btn_Graph->setEnabled(false);
    ShowFunctionMessage74(QString());
    return std::nullopt;
  }
  Btn_Graph->setEnabled(true);
  RadianMode = 1;
  CurrentFunctionTerm = formula;
  const std::optional<double> x0 = ReadFieldNumber(Ed_X);
  if (!x0) return std::nullopt;
  const QString xText = StripBlanks(Ed_X->Text());
  // Set provisionally; it is taken back below for an outcome other than Calculated and for a
  // result without a normal. The two vertical flags are cleared first because LineValue and
  // DrawAnalysisMarks read them, and they would otherwise still describe the previous position.
  normalDefined_ = 1;
  verticalTangent_ = false;
  verticalNormal_ = false;
  TangentDerivativeValue = 0;
  const TangentCalculation r = CalculateTangent(formula, *x0, xText);
  TangentDerivativeValue = r.derivative;
  // Written before the outcome is tested, because the explanation of a missing tangent ("not
  // defined", the two slopes at a kink) also arrives as memo lines. An ArithmeticFailure brings no
  // lines, so the memo stays empty.
  for (const QString& line : r.memoLines) Memo->appendPlainText(line);
  if (r.outcome != TangentOutcome::Calculated) {
    // Graph then hands over no line of an earlier calculation.
    normalDefined_ = 0;
    tangentTermText_.clear();
    normalTermText_.clear();
    return x0;
  }
  // Reached with a usable result alone. After a failure the four globals keep their former
  // numbers, which does no harm to the graph: with an empty tangent text and normalDefined_ at 0,
  // Btn_GraphClick hands over no slot that would read them.
  TangentSlope = r.tangentSlope;
  TangentIntercept = r.tangentIntercept;
  NormalSlope = r.normalSlope;
  NormalIntercept = r.normalIntercept;
  tangentTermText_ = r.tangentTerm;
  normalTermText_ = r.normalTerm;
  verticalTangent_ = r.verticalTangent;
  verticalNormal_ = r.verticalNormal;
  // The vertical tangent has no formula of X: its slot stays, and the analysis marks draw the line.
  if (verticalTangent_) tangentTermText_ = r.tangentEquation;
  TangentResultLines = r.resultLines;
  if (!r.normalDefined) normalDefined_ = 0;
  return x0;
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm55::Btn_GraphClick() {
  // The demonstration state is cleared before the checks and switched on again after Calculate has
  // accepted the input, so a refused formula or position leaves DemoActive at 0.
  DemoActive = 0;
  DemoNumber = 0;
  const bool secant = Rb_Analyse->isChecked();
  if (secant) {
    DemoNumber = kDemoTangentSecant;
    TangentSecantMode = 1;
    // The secant demonstration draws its own lines. With every box unticked, the hand-over below
    // contains the function's slot 0 and nothing else.
    for (QCheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Werte, Chb_Ableit, Chb_PunktLauf, Chb_Pkt, Chb_Stelle_X})
      box->setChecked(false);
  } else {
    TangentSecantMode = 0;
  }
  // An example run through RunExample shows fixed lines, so a moving-lines box the user had ticked
  // is switched off instead of starting the simulation.
  if (ExampleRunning) {
    SimulationActive = 0;
    Chb_PunktLauf->setChecked(false);
  } else {
    SimulationActive = Chb_PunktLauf->isChecked() ? 1 : 0;
  }
  const QString formula = Ed_Formel->text().trimmed();
  // Tested here although Calculate tests it too: the empty formula gets message 76 on this path,
  // while Calculate would show message 74.
  if (formula.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowFunctionMessage74(QString());
    return;
  }
  // Calculated anew for each graph, so a formula or position edited since the last Calculate is
  // not drawn with the old lines.
  const std::optional<double> x0 = Calculate();
  if (!x0) return;  // Calculate showed the message

  if (SimulationActive) {
    DemoActive = 1;
    for (QCheckBox* box : {Cb_Tangente, Cb_Normale, Chb_Ableit}) box->setChecked(false);
    if (GraphSteps().ClearAllObjects) GraphSteps().ClearAllObjects();
  }
  if (secant) DemoActive = 1;
  TangentPointX = *x0;
  TangentFunctionTerm = formula;
  // Works as a pair with cleanUp, which clears EqualScaling for types 0 and 3. Type 1 therefore
  // keeps equal scaling after the graph closes, type 3 has it just while the graph is shown, type
  // 0 ends without it, and type 2 is not touched by either step.
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;

  // Three parallel lists: the same index means the same curve, so each branch must append to all
  // three. The numbers are 0 for f, 1 for the tangent, 2 for the normal and 3 for the derivative.
  // With Tangent unticked and the other two ticked, SlotNumbers is 0, 2, 3: the normal is the
  // second curve, yet keeps its own style and legend text.
  FunctionTerms = {formula};
  CurveOperations = {QStringLiteral("0")};
  SlotNumbers = {QStringLiteral("0")};
  // For a vertical tangent the text is "X = ..." and not a formula of X. It is handed over all the
  // same to reserve the slot: LineValue reports no value for it, and DrawAnalysisMarks draws the
  // line because it finds slot "1".
  if (Cb_Tangente->isChecked() && !tangentTermText_.isEmpty()) {
    FunctionTerms << tangentTermText_;
    CurveOperations << QStringLiteral("1");
    SlotNumbers << QStringLiteral("1");
  }
  if (!normalDefined_) {
    Cb_Normale->setChecked(false);
  } else if (Cb_Normale->isChecked()) {
    FunctionTerms << normalTermText_;
    CurveOperations << QStringLiteral("2");
    SlotNumbers << QStringLiteral("2");
  }
  // The term is f itself, not a derived formula. The operation "3" makes the StartTerm hook below
  // set CurveDerivativeOrder to 1 for this curve.
  if (Chb_Ableit->isChecked()) {
    FunctionTerms << formula;
    CurveOperations << QStringLiteral("3");
    SlotNumbers << QStringLiteral("3");
  }
  // Opens the period in which TangentDrawing() is true. The lists and this flag have to stay as
  // they are until ShowForm returns, since the painter hooks look them up on each paint.
  FunctionTermsHandedOver = 1;
  RadianMode = 1;

  // Runs after a normal return and also when creating or showing the graph throws. Without it on
  // both paths, TangentDrawing() would stay true and the tangent rows would go on claiming terms
  // of a later graph.
  const auto cleanUp = [this] {
    FunctionTerms.clear();
    CurveOperations.clear();
    SlotNumbers.clear();
    if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
    normalDefined_ = 0;
    FunctionTermsHandedOver = 0;
    CurveDerivativeOrder = 0;
  };
  try {
    CreateFormOnce(Form2);
    ShowForm(Form2, 1);
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm55::RunExample(QObject* Sender, const Example& example) {
  // Marks the fixed tangent graphs; the secant examples draw a graph too but do not count here, so
  // they neither set ExampleRunning nor restore the styles.
  const bool graphical = example.command == Example::Graph && !example.secant;
  if (graphical) ExampleRunning = 1;
  if (example.colours) SetExampleColours(Sender);
  if (example.showText >= 0) ShowGraphText = quint8(example.showText);
  (example.secant ? Rb_Analyse : Rb_Tangente)->setChecked(true);
  Ed_Formel->setText(example.f);
  SetDecimalEditMasks({Ed_X}, QString::fromLatin1(kTangentMask));
  Ed_X->SetText(example.x0);
  AlignMaskEditTextsOrZero({Ed_X});
  // Applied after the radio button, whose handler may change the boxes. Boxes named in neither
  // list stay as the user left them: the first numerical example, for instance, does not touch
  // "1st derivative".
  for (const QString& name : example.checked) Box(name)->setChecked(true);
  for (const QString& name : example.unchecked) Box(name)->setChecked(false);
  switch (example.command) {
    case Example::Calculate:
      Btn_OkClick();
      break;
    case Example::Graph:
      Btn_GraphClick();
      break;
    case Example::Analytical:
      Ableitunganalytisch1Click();
      break;
  }
  FocusTopPanel();
  // Btn_GraphClick has returned by now, so the graph has been shown with the example's colours
  // before the section's own styles come back.
  if (graphical) {
    ExampleRunning = 0;
    RestoreSectionStyles();
  }
}

void TForm55::Beispiel1Click() {
  // Values to check a change against: at x0 = 1 the function value is 0.841471 and the slope
  // 0.540302. The tangent's intercept is 0.841471 - 0.540302 = 0.301169, the normal's slope
  // -1/0.540302 = -1.850816 and its intercept 0.841471 + 1.850816 = 2.692287.
  RunExample(nullptr, {false, QStringLiteral("SIN(X)"), QStringLiteral("1"), {"Cb_Tangente", "Cb_Normale"}, {}});
}

void TForm55::Beispiel3Click() {
  // The position is entered as text, so it has to carry the decimal separator that is set in the
  // program.
  RunExample(nullptr, {false, QStringLiteral("-X^2+1"), DecimalComma ? QStringLiteral("-0,1") : QStringLiteral("-0.1"),
                       {"Cb_Tangente", "Cb_Normale"}, {}});
}

void TForm55::Beispiel2Click(QObject* Sender) {
  RunExample(Sender, {false, QStringLiteral("SIN(X)"), QStringLiteral("1"), {"Cb_Tangente", "Cb_Normale"},
                      {"Chb_Ableit", "Chb_Stelle_X"}, Example::Graph, true, 0});
}

void TForm55::Beispiel4Click(QObject* Sender) {
  // Uses all four curves, and is also what the graph layouts run. At x0 = 1 the value is 0.5 and
  // the slope 1.5, so the tangent has intercept 0.5 - 1.5 = -1, and the normal has slope -0.666667
  // and intercept 1.166667.
  RunExample(Sender, {false, QStringLiteral("X^3/2"), QStringLiteral("1"),
                      {"Cb_Tangente", "Cb_Normale", "Chb_Ableit", "Chb_Stelle_X"}, {}, Example::Graph, true, 1});
}

void TForm55::BeispielAbleitunganalytisch1Click() {
  // Tested before RunExample, which would otherwise replace the user's formula and position
  // although no window can open.
  if (!PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName())) return;
  TangentExampleRunning = 1;
  RunExample(nullptr, {false, DecimalComma ? QStringLiteral("0,5*X^3-2*X") : QStringLiteral("0.5*X^3-2*X"),
                       QStringLiteral("2"), {}, {}, Example::Analytical});
  TangentExampleRunning = 0;
}

void TForm55::BeispielTangenteSekante1graphisch1Click() {
  if (!DemonstrationAvailable(kDemoTangentSecant)) return;
  TangentExampleRunning = 1;
  RunExample(nullptr, {true, QStringLiteral("SIN(X)"), QStringLiteral("1"), {}, {}, Example::Graph, false, 1});
  TangentExampleRunning = 0;
}

void TForm55::Beispiel1TangenteSekante1Click() {
  if (!DemonstrationAvailable(kDemoTangentSecant)) return;
  RunExample(nullptr, {true, QStringLiteral("TAN(SIN(X-COS(X)))"), QStringLiteral("1"), {}, {}, Example::Graph, false, 1});
}

void TForm55::BeforeLayoutRun() { Rb_Tangente->setChecked(true); }

// ---- Formulas, later windows -----------------------------------------------------------------------------

void TForm55::Btn_Form_SpeichernClick(QObject* Sender) {
  const QString file = SavedFormulaFile();
  const FormulaSaveResult result = SaveFormulaLine(file, Ed_Formel->text(), FormulaFormOfItem(Sender));
  if (result == FormulaSaveResult::Invalid)
    ShowFunctionMessage74(QStringLiteral(". This formula cannot be saved"));
  else
    ReportFormulaSave(result, file);
}

void TForm55::Formel2Click() { OpenFormulaPicker(); }

void TForm55::Ableitunganalytisch1Click() {
  QWidget* symbolic = CreatePlottingWindow(kSymbolicDifferentiationWindow.ClassName());
  if (!symbolic) return;
  // The formula is passed through the other window's field, found by object name, so this file
  // needs no type of that window. If the field is not there, the window opens without the formula.
  if (auto* formula = symbolic->findChild<QLineEdit*>(QStringLiteral("Ed_Formel")))
    formula->setText(Ed_Formel->text().trimmed());
  ShowForm(symbolic, 1);
}

void TForm55::Drucken1Click() { PreviewPrintMode(kTangentPrintMode); }
// ---- Keys and events ------------------------------------------------------------------------------------

bool TForm55::eventFilter(QObject* watched, QEvent* event) {
  // The memo hands the focus on to the top panel as soon as it gets it. Returning false lets the
  // memo still process its own focus event.
  if (watched == Memo && event->type() == QEvent::FocusIn) {
    FocusTopPanel();
    return false;
  }
  if (watched != Ed_Formel && watched != Ed_X) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Enter moves between the two input fields instead of starting a calculation. Returning true
      // consumes the key, so no other handler sees it.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        (watched == Ed_Formel ? static_cast<QWidget*>(Ed_X) : Ed_Formel)->setFocus(Qt::TabFocusReason);
        return true;
      }
      if (watched == Ed_Formel && TypedCommaAsPoint(Ed_Formel, event)) return true;
      break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
      if (watched == Ed_X) NumberFieldMouseAndFocus(Ed_X, event);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm55::closeEvent(QCloseEvent* event) {
  SimulationActive = 0;
  TangentResultLines.clear();
  event->accept();
}

// ---- Painter rows ---------------------------------------------------------------------------------------

namespace {

constexpr Extended kDegrees = 180.0L / 3.14159265358979323846264338327950288L;
// The moving lines keep their own colours, apart from the curve's and the red marker's; their legend
// keys show the same.
constexpr TColor kMovingTangentColour = clBlue;
constexpr TColor kMovingNormalColour = clGreen;

// True just while Btn_GraphClick has its lists handed over. A graph opened from elsewhere, with
// this window merely existing, is not affected by the curve source or the StartTerm hook.
bool TangentDrawing() { return Form55 && FunctionTermsHandedOver; }

// An index outside the list gives an empty text, which matches none of the operations, so such a
// term is left to the other curve sources.
QString TermOperationOf(int term) {
  return term >= 0 && term < CurveOperations.size() ? CurveOperations[term].trimmed() : QString();
}

bool LineOperation(const QString& op) { return op == QLatin1String("1") || op == QLatin1String("2"); }

// The value of the tangent or normal at x, in full precision. For SIN(X) at 1, the tangent at x =
// 2 is 0.540302 * 2 + 0.301169 = 1.381773. A vertical line has no value at any x and gives false,
// as does a result that is not finite; DrawAnalysisMarks draws the vertical ones.
bool LineValue(const QString& op, Extended x, Extended& y) {
  if (op == QLatin1String("1") && Form55 && Form55->VerticalTangent()) return false;
  if (op == QLatin1String("2") && Form55 && Form55->VerticalNormal()) return false;
  y = op == QLatin1String("1") ? TangentSlope * x + TangentIntercept : NormalSlope * x + NormalIntercept;
  return std::isfinite(y);
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// The value has to fit an int, so far-off coordinates must be sorted out before the call.
int Round(Extended v) { return int(std::nearbyint(v)); }

// The dashed line at x0 and the point "T" of the analysis position.
void DrawAnalysisMarks() {
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  if (Form55->Chb_Stelle_X->isChecked()) {
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = GdiPenStyle::Dash;
    // ScaleX is the width of one pixel in units of x. With ScaleX = 0.02 and OriginX = 300, the
    // position 1 falls on column 1 / 0.02 + 300 = 350.
    const Extended column = Round(TangentPointX / ScaleX + OriginX);
    const int height = PaintBox2Rect.height() > 0 ? PaintBox2Rect.height() : DrawHeight + 5;
    MovetoLn(column, 5);
    LinetoLn(column, height);
    c.Pen.Style = GdiPenStyle::Solid;
  }
  // The vertical tangent is drawn if its slot was handed over, which means the Tangent box was
  // ticked when the graph was requested. Style 2 is slot number 1 plus 1, the same as in the
  // legend.
  const qsizetype tangentSlot = SlotNumbers.indexOf(QStringLiteral("1"));
  if (Form55->VerticalTangent() && tangentSlot >= 0 && TangentSecantMode == 0) {
    SetLegendSlotStyle(c, kTangentSection, 2, true);
    const Extended column = Round(TangentPointX / ScaleX + OriginX);
    const int height = PaintBox2Rect.height() > 0 ? PaintBox2Rect.height() : DrawHeight + 5;
    MovetoLn(column, 5);
    LinetoLn(column, height);
    c.Pen.Width = 1;
  }
  // The same for the normal of a horizontal tangent, such as X^2 at 0, with style 3. normalTerm
  // holds a very steep line in that case, but LineValue suppresses it, so the line is not drawn
  // twice.
  const qsizetype normalSlot = SlotNumbers.indexOf(QStringLiteral("2"));
  if (Form55->VerticalNormal() && normalSlot >= 0 && TangentSecantMode == 0) {
    SetLegendSlotStyle(c, kTangentSection, 3, true);
    const Extended column = Round(TangentPointX / ScaleX + OriginX);
    const int height = PaintBox2Rect.height() > 0 ? PaintBox2Rect.height() : DrawHeight + 5;
    MovetoLn(column, 5);
    LinetoLn(column, height);
    c.Pen.Width = 1;
  }
  if (Form55->Chb_Pkt->isChecked()) {
    c.Pen.Color = clRed;
    c.Brush.Style = GdiBrushStyle::Clear;
    // This evaluation is a side question in the middle of painting. The error flag is saved and
    // put back, so an f undefined at x0 does not look like an error of the curve being drawn.
    const bool errorBefore = FormulaError;
    const Extended y = EvaluateFormula(Form55->Ed_Formel->text().trimmed(), 0, TangentPointX);
    const bool undefined = FormulaError || !std::isfinite(y);
    FormulaError = errorBefore;
    if (!undefined) {
      const Extended sx = TangentPointX / ScaleX + OriginX;
      const Extended sy = OriginY - y / ScaleY;
      // Near a pole y / ScaleY can be far beyond the range of an int, and converting it in Round
      // would be undefined behaviour. The test therefore has to come before the rounding; a point
      // that far out is simply not marked.
      if (std::fabs(sx) < kPixelLimit && std::fabs(sy) < kPixelLimit) {
        // The offsets centre a five-pixel circle on the point: for sx = 100 the box runs from 98
        // to 103, and vertically from 2 above to 3 below the point's row.
        const int left = Round(sx) + 1 - 3;
        const int base = Round(sy) + ScreenOffsetY + 3;
        c.Ellipse(left, base, left + 5, base - 5);
        c.Font.setBold(true);
        c.FontColor = clRed;
        c.TransparentText = true;
        c.TextOut(left + 8, base - 8, QStringLiteral("T"));
        c.Font.setBold(false);
        c.FontColor = clBlack;
      }
    }
  }
  c.Pen.Color = kept;
}

// The moving tangent's slope: three decimals, fewer where its error (through cancellation) reaches them,
// and a small slope with the significant digits its error leaves (-0.000333, not 0.000).
QString MovingSlopeText(const DerivativeEstimate& d) {
  // Twice the error decides the decimals: an error of 0.003 gives -log10(0.006) = 2.2, so two
  // decimals are shown, and an error of 0.2 leaves none. An error that is not finite also leaves
  // none.
  int decimals = 3;
  if (d.error > 5e-4L) decimals = std::isfinite(d.error) ? std::clamp(int(std::floor(-std::log10(2 * d.error))), 0, 3) : 0;
  if (KeepsFourSignificantDigits(d.value, decimals) || !(std::fabs(d.value) > 2 * d.error)) return FixedText(d.value, decimals);
  // An error of 0 would divide by zero in the next line, so a few units of rounding are assumed as
  // the least; that allows the full six digits. For a slope of -0.000333 with error 1e-9 the ratio
  // is 166500, whose logarithm 5.2 gives five significant digits.
  const Extended error = std::max(d.error, 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(d.value));
  return ShortText(d.value, std::clamp(int(std::floor(std::log10(std::fabs(d.value) / (2 * error)))), 1, 6));
}

// The moving tangent and normal at the marker's column, with their small legend.
void DrawMovingTangent(Canvas& c, Extended column) {
  const QString f = Form55->Ed_Formel->text().trimmed();
  CurrentFunctionTerm = f;
  BracketCountValid = 0;
  // Cleared for each marker position, so a column where f has no slope leaves zeros behind and not
  // the lines of the column before.
  TangentDerivativeValue = TangentSlope = TangentIntercept = NormalSlope = NormalIntercept = 0;
  const Extended x0 = column * ScaleX + ViewXL;
  const bool errorBefore = FormulaError;
  // The slope from both sides, as the window's calculation takes it: no line at a kink.
  const SlopeEstimate slope = FormulaSlope(f, x0);
  // FormulaSlope leaves the flag cleared, so the state found on entry is put back for the painter
  // around this call.
  FormulaError = errorBefore;
  const Extended y0 = slope.y, m = slope.slope.value;
  Extended t = 0, n = 0;
  const auto verticalLine = [&c](TColor colour, Extended x) {
    c.Pen.Color = colour;
    const int column = Round(x / ScaleX + OriginX);
    c.MoveTo(column, Round(OriginY - ViewYO / ScaleY + ScreenOffsetY));
    c.LineTo(column, Round(OriginY - ViewYU / ScaleY + ScreenOffsetY));
  };
  // An infinite slope has its own branch, since no line y = m x + b describes it: the tangent is
  // the line at x0 and the normal the horizontal through y0. The angle n keeps its initial 0.
  if (slope.kind == SlopeKind::Vertical) {
    t = 90;
    NormalIntercept = y0;
    verticalLine(kMovingTangentColour, x0);
    DrawClippedLine(c, kMovingNormalColour, 0, 1, 0, y0, x0, y0);
  } else if (SlopeWithCertainDigits(slope) && std::isfinite(y0) && std::isfinite(m)) {
    TangentDerivativeValue = m;
    TangentSlope = m;
    TangentIntercept = y0 - m * x0;
    t = std::atan(m) * kDegrees;
    // A slope of exactly 0 cannot be divided by and takes the steep substitute, whose angle shows
    // as 90.000. Slopes up to kNormalSlopeLimit draw the normal as a vertical line: 0.0001 still
    // does, while 0.00011 draws a line of slope about -9091.
    const Extended q = m != 0 ? -1.0L / m : kVerticalNormalSlope;
    NormalSlope = q;
    NormalIntercept = y0 - q * x0;
    n = std::atan(q) * kDegrees;
    DrawClippedLine(c, kMovingTangentColour, 0, 1, TangentSlope, TangentIntercept, x0, y0);
    if (std::fabs(m) > kNormalSlopeLimit)
      DrawClippedLine(c, kMovingNormalColour, 0, 1, NormalSlope, NormalIntercept, x0, y0);
    else
      verticalLine(kMovingNormalColour, x0);
  }
  c.Brush.Style = GdiBrushStyle::Clear;
  c.TransparentText = true;
  c.Font.setBold(true);
  c.FontColor = clBlack;
  c.Pen.Color = clBlack;
  c.TextOut(20, 20, QStringLiteral("f(x) = ") + f);
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Color = kMovingTangentColour;
  c.MoveTo(20, 45);
  c.LineTo(50, 45);
  c.TextOut(60, 40, QStringLiteral("Tangent"));
  c.Pen.Color = kMovingNormalColour;
  c.MoveTo(20, 65);
  c.LineTo(50, 65);
  c.TextOut(60, 60, QStringLiteral("Normal"));
  c.TextOut(20, 90, QStringLiteral("x = ") + FixedText(x0, 6, 12));
  // The value with the decimals its evaluation vouches for: digits that cancel leave fewer.
  c.TextOut(20, 110, QStringLiteral("y = ") + (slope.kind == SlopeKind::Undefined
                                                   ? QStringLiteral("not defined")
                                                   : CertainFixedText(y0, FormulaErrorBound(f, 0, x0, y0), 6, 12)));
  // The test for certain digits comes first because an Uncertain slope can pass it. A slope of 1
  // with error 0.02 passes (20 * 0.02 = 0.4) and shows as 1.0; with error 0.1 the limit is 2, so
  // the text is "not certain".
  const QString slopeText = SlopeWithCertainDigits(slope)         ? MovingSlopeText(slope.slope)
                            : slope.kind == SlopeKind::Vertical  ? QStringLiteral("infinite")
                            : slope.kind == SlopeKind::Uncertain ? QStringLiteral("not certain")
                                                                 : QStringLiteral("not defined");
  c.TextOut(20, 130, QString::fromUtf8("f\u00b4(x) = ") + slopeText);
  c.TextOut(20, 160, QString::fromUtf8("\u03b1"));
  c.TextOut(20, 180, QString::fromUtf8("\u03b2"));
  // At a kink t and n still hold their initial 0, which would read as a horizontal line. A dash is
  // shown instead.
  const bool lines = SlopeWithCertainDigits(slope) || slope.kind == SlopeKind::Vertical;
  c.TextOut(28, 160, QStringLiteral("t = ") + (lines ? FixedText(t, 3) + QString::fromUtf8(" \u00b0") : QStringLiteral("-")));
  c.TextOut(28, 180, QStringLiteral("n = ") + (lines ? FixedText(n, 3) + QString::fromUtf8(" \u00b0") : QStringLiteral("-")));
  c.Font.setBold(false);
}

// Rebuilds the picture for each marker position. Marker and lines go onto the cleared object
// layer, which is then combined with a copy of the finished graph. ContentLayer is just read here,
// so the old marker need not be erased and the curves need not be calculated again.
void DrawMovingMarker(Extended column, Extended row) {
  EndGraphCanvases();
  ClearLayer(ObjectLayer, GraphBackColor);
  {
    Canvas c(&ObjectLayer);
    c.Font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
    c.Pen = CanvasPen{};
    c.Brush.Color = clRed;
    c.Brush.Style = GdiBrushStyle::Solid;
    const int x = Round(column), y = Round(row);
    c.Ellipse(x + 3, y - 3, x - 3, y + 3);
    if (Form55) DrawMovingTangent(c, column);
    // Drawing on the layer is ended before the layer serves as a source for the combination below.
    c.End();
  }
  // The order counts: the copy of the graph overwrites SavedLayer, so the objects have to be
  // combined with it afterwards, and the composite takes its part last.
  CopyLayer(SavedLayer, QPoint(-45, 4), ContentLayer, QPoint(0, 0), LayerSize(ContentLayer));
  AndLayer(SavedLayer, QPoint(0, 0), ObjectLayer, QPoint(0, 0), LayerSize(ObjectLayer));
  CopyLayer(CompositeLayer, QPoint(PaintBox2Rect.left() - CompositeOffsetX, PaintBox2Rect.top() - 48), SavedLayer,
            QPoint(0, 0), PaintBox2Rect.size());
  ShowCompositeOnSurface(4);
  ShowPaintBoxSurfaceNow();
}

void InstallTangentPainter() {
  // The hooks below wrap those installed before them. A second installation would wrap this file's
  // own hooks and add its curve source and painter section twice.
  if (!FirstRowsInstall(kTangentNormalWindow.ClassName())) return;
  CurveSource source;
  source.name = QStringLiteral("Tangent");
  source.applies = [](const PaintCall& call) { return TangentDrawing() && LineOperation(TermOperationOf(call.term)); };
  source.value = [](PaintCall& call, TermState& s) {
    s.undefined = !LineValue(TermOperationOf(call.term), s.x, s.y);
    return true;
  };
  source.valueAt = [](const PaintCall& call, Extended x, Extended& y) {
    return LineValue(TermOperationOf(call.term), x, y);
  };
  AddCurveSource(std::move(source));

  TermWalkSteps& hooks = TermWalkHooks();
  // The earlier hook is copied into the capture before the assignment replaces it, and is still
  // called first. The order of derivative is set for each term, also back to 0, or the curves
  // after the derivative would be differentiated as well.
  hooks.StartTerm = [previous = hooks.StartTerm](PaintCall& call) {
    if (previous) previous(call);
    if (!TangentDrawing()) return;
    CurveDerivativeOrder = TermOperationOf(call.term) == QLatin1String("3") ? 1 : 0;
  };
  // Unlike StartTerm this hook replaces the earlier one while the tangent window exists. Without
  // the window the earlier hook draws; if there is none, DrawMovingMarker shows the bare marker.
  hooks.MovingMarker = [previous = hooks.MovingMarker](Extended column, Extended row) {
    if (previous && !Form55) {
      previous(column, row);
      return;
    }
    DrawMovingMarker(column, row);
  };

  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("tangent analysis position");
  // DrawAnalysisMarks uses Form55 without testing it, so this condition is what protects it when
  // the window does not exist.
  marks.condition = [](const PaintCall&) { return !Form55.isNull(); };
  marks.run = [](PaintCall&) { DrawAnalysisMarks(); };
  AddPainterSection(std::move(marks));
}

}  // namespace

// Registers rows that may be called long before or after the window exists. The callbacks
// therefore look Form55 up when they run and do not capture the window.
void RegisterTangentWindow() {
  RegisterGraphTopicForm(kTangentNormalWindow.windowClass, Form55);
  InstallTangentPainter();
  RegisterFormulaPickerCaller({kTangentNormalWindow.ClassName(), [] { return Form55.data(); }, 6,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form55) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form55->Ed_Formel};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  PrintModeRow print;
  print.mode = kTangentPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form55) return;
    const QString memo = Form55->Memo->toPlainText();
    if (!memo.isEmpty()) ReportList1 = memo.split(QLatin1Char('\n'));
    // Both lines are inserted at the top, so they end up in reverse order: the formula first, then
    // the blank line, then the memo's text.
    ReportList1.insert(0, QString());
    ReportList1.insert(0, QStringLiteral(" f(x) = ") + Form55->Ed_Formel->text());
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 50;
    if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
      label->alignToBand = true;
      label->alignment = ReportAlignment::Center;
      label->caption = QStringLiteral("Tangent - Normal - Secant");
    }
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                           "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2"}, true);
  };
  print.c1 = ListCell(ReportList1);
  RegisterPrintMode(std::move(print));

  // Each layout redraws the second graphical example, which has all four curves; the callback
  // ignores the layout number and passes the sender on, from which the example takes its colours.
  RegisterGraphPresetRows(kTangentNormalWindow, [] { return Form55.data(); },
                          {.position = 16,
                           .section = kTangentSection,
                           .run = [](int, QObject* sender) { if (Form55) Form55->Beispiel4Click(sender); },
                           .reloadCount = 4,
                           .presets = {QStringLiteral("1 Red, 2 Purple, 3 Green, 4 Black · ASLT.F. · ax Blue"),
                                       QStringLiteral("1 Green, 2 Purple, 3 Green, 4 Black · A.LT.F. · ax Blue · noval"),
                                       QStringLiteral("1–4 Blue · A.LTGF. · ax Blue"),
                                       QStringLiteral("1 Blue b, 2 Green, 3 Red, 4 Black b · ASLT.FI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiel2"), QStringLiteral("Beispiel4"),
                                            QStringLiteral("M_Verlauf")},
                           .colours = QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple"),
                           .solidTo = 4},
                          {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout12"),
                           QStringLiteral("GraphLayout13"), QStringLiteral("GraphLayout14")});

  // Applies to fixed lines alone: the moving lines write their own small legend in
  // DrawMovingTangent, and the secant mode is excluded. The first function also guards the second,
  // which uses Form55 untested.
  RegisterLegendBlock({11,
                       [] { return Form55 && TangentSecantMode == 0 && !Form55->Chb_PunktLauf->isChecked(); },
                       [](Canvas& canvas) {
                         canvas.FontColor = clBlack;
                         WriteLegendText(canvas, 0,
                                         QStringLiteral("Analysis point x = ") +
                                             TrimDecimals(StripBlanks(Form55->Ed_X->Text())));
                         const QString f = Form55->Ed_Formel->text().trimmed();
                         for (int t = 0; t < SlotNumbers.size(); ++t) {
                           const int s = SlotNumbers[t].toInt();
                           QString text;
                           if (s == 0) text = QStringLiteral("f(x) = ") + f;
                           if (s == 1) text = QStringLiteral("Tangent");
                           if (s == 2) text = QStringLiteral("Normal");
                           if (s == 3) text = QStringLiteral("1st derivative of f(x) = ") + f;
                           WriteLegendCurveRow(canvas, t + 1, kTangentSection, std::clamp(s, 0, 23) + 1, text);
                         }
                         if (!Form55->Chb_Werte->isChecked()) return;
                         canvas.FontColor = clBlack;
                         // The values follow the curve rows. Row 0 is the analysis point, so with
                         // three curves in rows 1 to 3 the six lines of a full result take rows 4
                         // to 9.
                         for (int i = 0; i < TangentResultLines.size(); ++i)
                           WriteLegendText(canvas, int(SlotNumbers.size()) + 1 + i, TangentResultLines[i]);
                       }});
}

}  // namespace kv
