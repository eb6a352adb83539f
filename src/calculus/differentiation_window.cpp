// The window "Differentiation" and what it registers with the graph window and the report window.
#include "calculus/differentiation_window.h"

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
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calculus/calculus_fields.h"
#include "calculus/calculus_graph_rows.h"
#include "calculus/scan_progress.h"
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
#include "graph2d/example_presets.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/shown_while_running.h"
#include "plotting/derived_curves.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

// 1 only while one of the two analytical examples runs Btn_AbleitungClick, which then also presses
// Calculate in the symbolic window. The examples set it just before that call and take it back to
// 0 right after, so an ordinary click on Derivatives only hands over the formula.
quint8 DerivativeExampleRunning = 0;
// Becomes null by itself when the window is destroyed. The painter, legend, print and picker
// callbacks at the end of the file are registered independently of any window, so each of them has
// to test it before use.
QPointer<TForm111> Form111;

namespace {

// The bool exists only so that the registration runs during static initialisation; its value is
// not read anywhere.
[[maybe_unused]] const bool unit111ResetRegistered = RegisterStateReset([] { DerivativeExampleRunning = 0; });

// Shared by FormCreate and FillExample, which set it on both range fields before writing any text
// into them.
const char kDifferentiationRangeMask[] = "#99999,999;1; ";

// Turns an example formula, written with decimal points, into the form the user's setting expects:
// with DecimalComma on, "X-0.2*X^2" becomes "X-0,2*X^2". The range texts of the examples are whole
// numbers and need no such step.
QString DifferentiationExampleText(const char* text) {
  QString t = QString::fromLatin1(text);
  if (DecimalComma) t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

void ShowDifferentiationFormulaMessage(const QString& second) {
  ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), second}, MsgError);
}

}  // namespace

// One menu example: formula and range as texts for the input fields. Where number is left at 0, as
// the graphical and analytical examples do, the calculation ends without analysing a point.
struct TForm111::Example {
  const char* formula;
  const char* from;
  const char* to;
  int number = 0;  // the numeric examples' point analysis: 1 a zero, 2 and 3 an extremum
};

TForm111::TForm111(QWidget* parent)
    : CalculusWindowFrame({kDifferentiationWindow.ObjectName(), QStringLiteral("Differentiation"),
                           QStringLiteral(" Differentiation"), kDifferentiationHelp},
                          parent) {
  // Has to come before BuildMenus, which ends in RefreshLaterItems and there enables or disables
  // Btn_Ableitung, and before the input guard, which takes Ed_Formel. The start values of the
  // fields are set later, in FormCreate.
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(x)")}}); });
}

void TForm111::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("Y = f(x) ="), function));
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(360);
  UseFormulaPopup(Ed_Formel);
  // textEdited reports typing only, not setText, so an example that fills the field leaves the
  // flag alone. Btn_GraphClick reads it to tell whether the points found still belong to the
  // formula shown.
  connect(Ed_Formel, &QLineEdit::textEdited, this, [this] { formulaChanged_ = true; });
  functionRow->addWidget(Ed_Formel, 1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  middle->addWidget(NewRangeGroup(Pan_Oben, QStringLiteral("Analysis range from x1 ="), QStringLiteral("to x2 =")));
  middle->addWidget(NewAccuracyGroup(Pan_Oben, QStringLiteral("GroupBox3"), QStringLiteral("Accuracy:"), 0));

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayGrid = new QGridLayout(display);
  Chb_1 = NewCheckBox(display, "Chb_1", "Points", true);
  Chb_Pkt = NewCheckBox(display, "Chb_Pkt", "Mark points", true);
  Chb_2 = NewCheckBox(display, "Chb_2", "1st derivative", false);
  Chb_3 = NewCheckBox(display, "Chb_3", "2nd derivative", false);
  Chb_4 = NewCheckBox(display, "Chb_4", "3rd derivative", false);
  Chb_Pole = NewCheckBox(display, "Chb_Pole", "Poles", false);
  Chb_Mark = NewCheckBox(display, "Chb_Mark", "Mark analysis range", false);
  Chb_0 = NewCheckBox(display, "Chb_0", "Mark analysis range brushed", false);
  // Pointers to the members, so the loop can both create and assign them. Image1 belongs to the
  // function itself, Image2 to Image5 to the three derivatives and the poles; below, curves[i] and
  // images[i + 1] share row i + 1 for that reason.
  QLabel** images[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
  for (int i = 0; i < 5; ++i) *images[i] = NewSwatch(display, QStringLiteral("Image%1").arg(i + 1));
  auto* functionLabel = new QLabel(QStringLiteral("Function f(x)"), display);
  functionLabel->setObjectName(QStringLiteral("Label2"));
  displayGrid->addWidget(functionLabel, 0, 0);
  QWidget* curves[] = {Chb_2, Chb_3, Chb_4, Chb_Pole};
  displayGrid->addWidget(Image1, 0, 1);
  for (int i = 0; i < 4; ++i) {
    displayGrid->addWidget(curves[i], i + 1, 0);
    displayGrid->addWidget(*images[i + 1], i + 1, 1);
  }
  displayGrid->addWidget(Chb_1, 0, 2);
  displayGrid->addWidget(Chb_Pkt, 1, 2);
  displayGrid->addWidget(Chb_Mark, 2, 2);
  displayGrid->addWidget(Chb_0, 3, 2);
  LinkPointBoxes(Chb_1, Chb_Pkt);
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QHBoxLayout;
  // Builds one result column and stores the new list in the member passed by reference. All three
  // lists report to the same ListClick, which tells them apart by pointer.
  const auto resultList = [this, results](QListWidget*& list, const char* name, const char* caption) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), this);
    auto* layout = new QVBoxLayout(group);
    list = new QListWidget(group);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumSize(230, 140);
    layout->addWidget(list);
    results->addWidget(group, 1);
    QListWidget* l = list;
    connect(list, &QListWidget::itemClicked, this, [this, l] { ListClick(l); });
    // This signal also comes when the program changes the row, for example when ListClick
    // deselects the other two lists. Those do not have the focus, so the test below keeps such
    // changes from starting an analysis of their own.
    connect(list, &QListWidget::currentRowChanged, this, [this, l] {
      // Moved with the keys; a click analyses once it is released.
      if (l->hasFocus() && QApplication::mouseButtons() == Qt::NoButton) ListClick(l);
    });
  };
  resultList(Lb_Nullstellen, "Lb_Nullstellen", "Zeros");
  resultList(Lb_Hochpunkte, "Lb_Hochpunkte", "Extrema");
  resultList(Lb_Wendepunkte, "Lb_Wendepunkte", "Inflection points");
  root->addLayout(results, 1);

  auto* analysis = new QGroupBox(QStringLiteral("Analysis"), this);
  analysis->setObjectName(QStringLiteral("Bevel1"));
  auto* analysisGrid = new QGridLayout(analysis);
  // Each row places a caption at (row, column) and its value label one column to the right, so
  // captions stand in columns 0 and 2 and values in 1 and 3. The labels start hidden; AnalysePoint
  // shows seven of them and a completed calculation shows Lbl_Eigenschaft.
  const struct {
    QLabel** label;
    const char* name;
    const char* caption;
    int row, column;
  } labels[] = {{&Lbl_Eigenschaft, "Lbl_Eigenschaft", "Function character:", 0, 0},
                {&Lbl_Art, "Lbl_Art", "Kind:", 1, 0},
                {&Lbl_Koord, "Lbl_Koord", "Coordinates:", 2, 0},
                {&Lbl_Steig, "Lbl_Steig", "Slope:", 3, 0},
                {&Lbl_Tang, "Lbl_Tang", "Tangent:", 0, 2},
                {&Lbl_MP, "Lbl_MP", "Curvature centre:", 1, 2},
                {&Lbl_Kruemm, "Lbl_Kruemm", "Curvature:", 2, 2},
                {&Lbl_Kruemm_art, "Lbl_Kruemm_art", "Kind of curvature:", 3, 2}};
  for (const auto& l : labels) {
    analysisGrid->addWidget(new QLabel(QString::fromLatin1(l.caption), analysis), l.row, l.column);
    *l.label = new QLabel(analysis);
    (*l.label)->setObjectName(QString::fromLatin1(l.name));
    (*l.label)->setMinimumWidth(200);
    // The value columns keep their width whatever is shown, so the captions never move.
    QSizePolicy fixedPlace(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fixedPlace.setRetainSizeWhenHidden(true);
    (*l.label)->setSizePolicy(fixedPlace);
    (*l.label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (*l.label)->hide();
    analysisGrid->addWidget(*l.label, l.row, l.column + 1);
  }
  // The two value columns share the spare width equally. With the Ignored policy of the labels the
  // length of a text has no influence on that division.
  analysisGrid->setColumnStretch(1, 1);
  analysisGrid->setColumnStretch(3, 1);
  root->addWidget(analysis);

  AddButtonRow(QStringLiteral("Image6"),
               {{&Btn_Ableitung, "Btn_Ableitung", "&Derivatives", [this] { Btn_AbleitungClick(); }},
                {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                {&Btn_Abbruch, "Btn_Abbruch", "&Abort", [this] {
                   // Only sets a flag. The scan sees it at its next poll, before the next
                   // interval, and returns what it has; everything else that belongs to an abort
                   // is done in Btn_BerechnenClick once the scan is back.
                   if (calculating_) abortRequested_ = true;
                 }},
                {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}});
  Btn_Abbruch->hide();
  setTabOrder(Ed_Formel, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  // Evaluated whenever help is asked for, not here, so the context is 0 exactly while a
  // calculation runs.
  SetFormHelpContext(this, [this] { return calculating_ ? 0 : kDifferentiationHelp; });
  CalculusKeyRow keys;
  // The key settings are complete before WatchKeys takes them over by move; afterwards this local
  // object must not be relied on. The wrap from Ed_Bis back to Ed_Formel closes the round through
  // the three input fields.
  keys.fieldEvent = [this](QObject* watched, QEvent* event) { RangeFieldEvent(watched, event); };
  keys.entersNext = [this](QObject* w) { return w == Ed_Von || w == Ed_Bis || w == Ed_Formel; };
  keys.wraps = {{Ed_Bis, Ed_Formel}};
  keys.formulaFields = {Ed_Formel};
  keys.formulaEdited = [this] { formulaChanged_ = true; };
  WatchKeys(std::move(keys));
}

void TForm111::BuildMenus() {
  AddMenuBar();
  // The same two handlers serve the main menu and the popup of the formula field. The save handler
  // receives the chosen item, because the item decides in which form the formula is saved.
  const auto get = [this] { Formelholen2Click(); };
  const auto save = [this](QObject* item) { Btn_Form_SpeichernClick(item); };
  FormulaSaveItems saves{QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")};
  saves.parametricCaption = QStringLiteral("in parameter form");
  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen2"), saves, QStringLiteral("&All formulae"), get, save,
                                  [this] { AlleFormeln1Click(); });
  AddFormulaPopup(QStringLiteral("P_Formelholen2"), QStringLiteral("P_Formelspeichern1"),
                  {QStringLiteral("P_Normalform1"), QStringLiteral("P_Parameterform1"), QStringLiteral("P_Polarform1")}, get,
                  save);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  // The graphical examples use the handler slot that passes the sender on, since RunGraphExample
  // takes the colours from the item clicked; the other examples need no sender.
  AddItemRows<TForm111>(examples, {
      {"Beispiel1numerisch1", "Example &1 numerically", &TForm111::Beispiel1numerisch1Click},
      {"Beispiel2numerisch1", "Example &2 numerically", &TForm111::Beispiel2numerisch1Click},
      {"Beispiel3numerisch1", "Example &3 numerically", &TForm111::Beispiel3numerisch1Click},
      {},
      {"Beispiel1graphisch1", "Example &1 graphically", nullptr, &TForm111::Beispiel1graphisch1Click},
      {"Beispiel2graphisch1", "Example &2 graphically", nullptr, &TForm111::Beispiel2graphisch1Click},
      {"Beispiel3graphisch1", "Example &3 graphically", nullptr, &TForm111::Beispiel3graphisch1Click},
      {},
      {"Beispiel1Ableitung1", "Example 1 Derivative analytically", &TForm111::Beispiel1Ableitung1Click},
      {"Beispiel2Ableitung1", "Example 2 Derivative analytically", &TForm111::Beispiel2Ableitung1Click},
  });
  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));

  QMenu* print = AddPrintMenu(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken1"), {});
  // Null when the print menu has no items yet; Qt then appends in the insert calls below instead
  // of inserting. Otherwise the two items and the separator end up ahead of the items already
  // there, in this order: values, point analysis, separator.
  QAction* first = print->actions().value(0);
  QAction* values =
      Items().Add(nullptr, QStringLiteral("Werte1"), QStringLiteral("Print values"), [this] { Werte1Click(); });
  QAction* point = Items().Add(nullptr, QStringLiteral("Einzelwertanalyse1"),
                               QStringLiteral("Print &individual value analysis"), [this] { Einzelwertanalyse1Click(); });
  print->insertAction(first, values);
  print->insertAction(first, point);
  print->insertSeparator(first);
  AddHelpAndClose(Items(), bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  // Other windows may be registered after this one is built, so the state is taken now and again
  // each time one of these menus is about to open.
  RefreshLaterItems();
  for (QMenu* menu : {formula, PopupMenu1, examples, print})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Enables the commands that lead to other windows or print modes only if these are registered. The
// items are looked up by object name, so the menus must exist first. The point analysis print
// needs no entry here, since RegisterDifferentiationWindow registers its mode itself.
void TForm111::RefreshLaterItems() {
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  const bool picker = PlottingWindowRegistered(kFormulaLibraryDialog.ClassName());
  Item(QStringLiteral("Formelholen2"))->setEnabled(picker);
  Item(QStringLiteral("P_Formelholen2"))->setEnabled(picker);
  Item(QStringLiteral("Werte1"))->setEnabled(FindPrintMode(kDifferentiationValuesPrintMode) != nullptr);
  const bool symbolic = PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName());
  Btn_Ableitung->setEnabled(symbolic);
  Item(QStringLiteral("Beispiel1Ableitung1"))->setEnabled(symbolic);
  Item(QStringLiteral("Beispiel2Ableitung1"))->setEnabled(symbolic);
}

// The labels that describe one chosen point. Lbl_Eigenschaft is left out because it describes the
// whole function: it has to stay when another point is chosen and is cleared separately with each
// new calculation.
QList<QLabel*> TForm111::PointLabels() const {
  return {Lbl_Koord, Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang, Lbl_Art};
}

// Puts the window into its start state: range -5 … 5, no results, no calculation running. It works
// on controls and menu items built by the constructor.
void TForm111::FormCreate() {
  AdjustFormLayout(this, 0, 15, 10, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "Bevel1"});
  DerivativeExampleRunning = 0;
  ActiveSection = kDifferentiationSection;
  // Swatch i shows line style i + 1, so Image5 shows style 5, the one of the pole lines.
  QLabel* images[] = {Image1, Image2, Image3, Image4, Image5};
  for (int i = 0; i < 5; ++i) DrawLineStyleSwatch(images[i], i + 1);
  // RunGraphExample changes the colours for its graph and ends with RestoreSectionStyles, the
  // counterpart of this call.
  SaveSectionStyles();
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kDifferentiationRangeMask));
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  for (QLabel* label : PointLabels()) label->clear();
  Lbl_Eigenschaft->clear();
  DifferentiationAnalysis.Clear();
  DiffZerosPolesX.clear();
  calculating_ = false;
  abortRequested_ = false;
  RefreshLaterItems();
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm111::Btn_BerechnenClick(int example) {
  // The window still takes clicks while the scans run, as Abort needs it to. Without this test a
  // second calculation could start inside the first and replace its lists and results; the other
  // commands test the same flag.
  if (calculating_) return;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  // X is the only variable the formula may contain. This check, like the ones before and after it,
  // comes before any state is touched.
  if (!FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowDifferentiationFormulaMessage(QString());
    return;
  }
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  // Refuses an empty range as well as a reversed one: 2 … 2 fails here just as 5 … -5 does.
  if (!(to > from)) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  // A refused input keeps the analysis shown; a calculation replaces it.
  SetControlsVisible(false, {Lbl_Koord, Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang, Lbl_Art});
  for (QLabel* label : PointLabels()) label->clear();
  Lbl_Eigenschaft->clear();
  // An abort request left from the previous run would otherwise stop this one at its first poll.
  abortRequested_ = false;
  calculating_ = true;
  // An aborted calculation disables the box; a new one makes it available again.
  Chb_1->setEnabled(true);
  for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) list->clear();
  // Shared with the rest of the program, so it is set anew before each evaluation that starts
  // here; AnalysePoint and Btn_GraphClick do the same.
  RadianMode = 1;
  // The scans work on the formula with +1-1 behind it, for example COS(X+1)+1-1, which
  // mathematically has the same value. AnalysePoint and Btn_GraphClick put the plain formula back
  // into this shared term.
  CurrentFunctionTerm = formula + QStringLiteral("+1-1");
  DifferentiationAnalysis.Clear();
  DiffZerosPolesX.clear();
  // Needs exactly one restoreOverrideCursor on each way out, which is why both the catch block and
  // the normal path below call it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // From here on the results belong to the formula in the field; the next keystroke there sets the
  // flag again.
  formulaChanged_ = false;

  // The window can be destroyed while the scans run. The progress callback then answers true,
  // which ends the scans, and no member may be touched afterwards without testing this pointer.
  const QPointer<TForm111> self(this);
  // The Abort button stands beside Calculate while the scans run.
  const ShownWhileRunning abortShown(Btn_Abbruch);
  // The scan asks before every interval; the running scan's list shows the x it has come to.
  ScanProgress progress({Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}, from, to, ScanStep(), ProgressPollMs,
                        [&self] { return !self || self->abortRequested_; });
  DerivativeScanOptions options;
  // Called with 0, 1 and 2 before the scans of f, f' and f'', the same order in which the three
  // lists were given to progress, so the order number also picks the list that shows the running
  // x.
  options.scanStarts = [this, &progress](int order) {
    scanRunning_ = order;
    progress.Starts(order);
  };
  const auto poll = [&progress] { return progress.Poll(); };
  DerivativeScanResult result;
  try {
    result = ScanDerivatives(FormulaFunction(CurrentFunctionTerm), from, to, ScanStep(), options, poll);
  } catch (...) {
    // If calculating_ stayed true after an exception, the commands of this window would go on
    // returning at their first line; the wait cursor would stay as well.
    QApplication::restoreOverrideCursor();
    if (self) calculating_ = false, scanRunning_ = -1;
    throw;
  }
  // Comes before the test of self, since the cursor belongs to the application and has to be
  // restored even if the window is gone.
  QApplication::restoreOverrideCursor();
  if (!self) return;
  calculating_ = false;
  scanRunning_ = -1;
  // Stored after an aborted run too, and then holds only the points found so far. DiffZerosPolesX
  // must be replaced together with the lists, because AnalysePoint uses a list row as an index
  // into it.
  DifferentiationAnalysis = result.points;
  DiffZerosPolesX = result.zerosPolesX;
  // All three lists show the abort text, even one whose scan had finished. ListClick recognises an
  // aborted run by this text in the first row. Unticking and disabling Chb_1 keeps an incomplete
  // set of points from being marked in the graph.
  if (!result.Completed()) {
    for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) {
      list->clear();
      list->addItem(QString::fromLatin1(kCalculationAbortedText));
    }
    Chb_1->setChecked(false);
    Chb_1->setEnabled(false);
    for (QLabel* label : PointLabels()) label->clear();
    Lbl_Eigenschaft->clear();
  } else {
    // During the scans progress wrote its running x into these lists, so they are emptied again
    // before the entries go in.
    for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) list->clear();
    Lb_Nullstellen->addItems(result.zeroEntries);
    Lb_Hochpunkte->addItems(result.extremumEntries);
    Lb_Wendepunkte->addItems(result.inflectionEntries);
    // An empty result still gets a line of text. It can be selected, but has no x behind it;
    // AnalysePoint sees that its point list is empty and leaves the labels blank.
    if (Lb_Nullstellen->count() == 0) Lb_Nullstellen->addItem(QString::fromLatin1(kNoZerosText));
    if (Lb_Hochpunkte->count() == 0) Lb_Hochpunkte->addItem(QString::fromLatin1(kNoExtremaText));
    if (Lb_Wendepunkte->count() == 0) Lb_Wendepunkte->addItem(QString::fromLatin1(kNoInflectionsText));
    Lbl_Eigenschaft->setText(SymmetryText(result.symmetry));
    Lbl_Eigenschaft->show();
  }
  SetListBoxScrollWidth(true, {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte});
  // Closes only now, after calculating_ is back to false and the results are stored. The return
  // keeps the point analysis of an example from running on a closing window.
  if (closeAfterCalculation_) {
    close();
    return;
  }
  if (example == 0 || !result.Completed()) return;
  // Example 1 analyses the second entry of the zeros, examples 2 and 3 the first entry of the
  // extrema.
  QListWidget* list = example == 1 ? Lb_Nullstellen : Lb_Hochpunkte;
  const int index = example == 1 ? 1 : 0;
  // Selecting the row normally starts no analysis, as the list does not have the focus, and
  // ListClick would not know the example number. AnalysePoint is therefore called directly.
  if (index < list->count()) list->setCurrentRow(index);
  AnalysePoint(list, example);
}

// ---- Point analysis -------------------------------------------------------------------------------------

void TForm111::ListClick(QListWidget* list) {
  // Keeps one selection across the three lists, so the labels below belong to the row that is
  // highlighted.
  if (calculating_) return;
  for (QListWidget* other : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) {
    if (other != list) other->setCurrentRow(-1);
  }
  if (list->count() > 0 && list->item(0)->text() == QLatin1String(kCalculationAbortedText)) return;
  AnalysePoint(list, 0);
}

// Row i of a list and element i of its x list describe the same point; the x is taken from there
// and not parsed out of the entry's text. A change to the order or number of entries in one must
// be made in the other too.
void TForm111::AnalysePoint(QListWidget* list, int example) {
  for (QLabel* label : PointLabels()) {
    label->clear();
    label->show();
  }
  const QString formula = Ed_Formel->text().trimmed();
  // Replaces the term with +1-1 that the calculation left behind.
  CurrentFunctionTerm = formula;
  // The zeros use DiffZerosPolesX because their list also holds the poles, in the same order; with
  // an x list of zeros alone, rows behind a pole would be off by one.
  const QStringList& points = list == Lb_Nullstellen  ? DiffZerosPolesX
                              : list == Lb_Hochpunkte ? DifferentiationAnalysis.extremaX
                                                      : DifferentiationAnalysis.inflectionX;
  const int index = list->currentRow();
  // Covers no selection (row -1) and the text line of an empty result, where row 0 is selected but
  // points is empty.
  if (points.isEmpty() || index < 0 || index >= points.size() || index >= list->count()) {
    for (QLabel* label : PointLabels()) label->clear();
    return;
  }
  const QString entry = list->item(index)->text();
  const std::optional<double> x = NumberFromText(points[index]);
  if (!x) return;
  const Extended x0 = *x;
  Lbl_Koord->setText(entry.trimmed());
  // f has no value at a pole, so no difference quotients are formed. Only kind and coordinate are
  // filled, the coordinate as the bare x in place of the whole entry; the other labels stay empty.
  if (list == Lb_Nullstellen && entry.contains(QLatin1String("Pole"))) {
    Lbl_Art->setText(QStringLiteral("Pole"));
    Lbl_Koord->setText(PoleCoordinateText(x0));
    return;
  }
  // The position error passed below grows with the place: the 15 listed digits contribute
  // 1e-15·|x0|, so 1e-12 at x0 = 1000, on top of the scan tolerance. Within it the slope at an
  // extremum reads 0.
  RadianMode = 1;
  // The point is a scan's result, found to its tolerance and listed with 15 digits.
  const PointAnalysis a = AnalysePointOf(FormulaFunction(formula), x0, kScanTolerance + 1e-15L * std::fabs(x0),
                                         FormulaValueErrorBound(formula));
  Lbl_Kruemm->setText(a.curvature);
  Lbl_Kruemm_art->setText(a.curvatureKind);
  Lbl_MP->setText(a.centre);
  Lbl_Steig->setText(a.slope);
  Lbl_Tang->setText(a.tangent);
  if (example != 0) {
    // The numeric examples name the kind of the point they chose.
    Lbl_Art->setText(example == 1 ? QStringLiteral("Zero") : example == 2 ? QStringLiteral("Maximum") : QStringLiteral("Minimum"));
  } else if (list == Lb_Hochpunkte) {
    // The x lists do not record the kind of an extremum, so it is read from the entry, which
    // begins with Max or Min.
    Lbl_Art->setText(entry.contains(QLatin1String("Max")) ? QStringLiteral("Extremum - Maximum")
                                                          : QStringLiteral("Extremum - Minimum"));
  } else {
    Lbl_Art->setText(list == Lb_Wendepunkte ? QStringLiteral("Inflection point") : QStringLiteral("Zero"));
  }
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm111::Btn_GraphClick() {
  // Passes the curves to the graph window through shared variables. With a derivative ticked it
  // fills the parallel lists FunctionTerms and CurveOperations; without one it sets only
  // CurrentFunctionTerm. Both ways need a reset afterwards, or the next graph would inherit these
  // settings.
  if (calculating_) return;
  // Cleared before the input is checked, so a refused input leaves no mark of an earlier graph
  // behind.
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowDifferentiationFormulaMessage(QString());
    return;
  }
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  // The points found belong to the formula of the last calculation; after an edit they would be
  // marked on the wrong curve.
  if (formulaChanged_) Chb_1->setChecked(false);
  if (Chb_0->isChecked()) {
    MarkRangeX = 1;
    MarkRangeXFrom = double(from);
    MarkRangeXTo = double(to);
  }
  // Two separate lines at the ends of the range, independent of the brushed area above; both can
  // be on together.
  if (Chb_Mark->isChecked()) {
    MarkLineX1 = MarkLineX2 = 1;
    MarkLineX1Value = double(from);
    MarkLineX2Value = double(to);
  }
  // Slot 0 is the function itself, 1 to 3 are its derivatives and 4 the poles, as
  // DifferentiationLegendText names them.
  SlotNumbers = {QStringLiteral("0")};
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  RadianMode = 1;
  const bool derivatives = Chb_2->isChecked() || Chb_3->isChecked() || Chb_4->isChecked();
  // Term 0 is f with operation 0; each ticked derivative adds the same formula with its own
  // operation. With the 1st and 3rd ticked, FunctionTerms holds f three times, CurveOperations 0,
  // 1, 9 and SlotNumbers 0, 1, 3. DifferentiationOrder turns the 9 into order 3.
  if (derivatives) {
    FunctionTerms = {formula};
    CurveOperations = {QStringLiteral("0")};
    const struct {
      QCheckBox* box;
      const char* operation;
      const char* slot;
    } curves[] = {{Chb_2, "1", "1"}, {Chb_3, "2", "2"}, {Chb_4, "9", "3"}};
    for (const auto& c : curves) {
      if (!c.box->isChecked()) continue;
      FunctionTerms << formula;
      CurveOperations << QString::fromLatin1(c.operation);
      SlotNumbers << QString::fromLatin1(c.slot);
    }
    // The poles get a slot but no term: they are drawn as marks, not as a curve, so SlotNumbers
    // may be one longer than FunctionTerms.
    if (Chb_Pole->isChecked()) SlotNumbers << QStringLiteral("4");
    FunctionTermsHandedOver = 1;
    // The reset captures nothing and touches shared variables only, so it does not depend on this
    // window still existing.
    ShowGraphWindowModally([] {
      FunctionTerms.clear();
      FunctionTermsHandedOver = 0;
      CurveOperations.clear();
      SlotNumbers.clear();
    });
    return;
  }
  // Tells DifferentiationOrder that no operations were handed over, so the single curve is drawn
  // as the function itself.
  FunctionTermsHandedOver = 0;
  if (Chb_Pole->isChecked() && !DifferentiationAnalysis.polesX.isEmpty()) SlotNumbers << QStringLiteral("4");
  const auto cleanUp = [] { SlotNumbers.clear(); };
  // The graph window clears the current term when it is created, so the term is given after that.
  try {
    CreateFormOnce(Form2);
  } catch (...) {
    // If the graph window cannot be created, nothing else would clear the slots set above.
    cleanUp();
    throw;
  }
  CurrentFunctionTerm = formula;
  ShowGraphWindowModally(cleanUp);
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm111::Btn_AbleitungClick() {
  // The symbolic window is known here only by its class name, and its controls by their object
  // names; a control not found is skipped. The formula has to be in its field before Calculate is
  // pressed there.
  if (calculating_ || !PlottingWindowRegistered(kSymbolicDifferentiationWindow.ClassName())) return;
  const QString formula = Ed_Formel->text().trimmed();
  QWidget* symbolic = CreatePlottingWindow(kSymbolicDifferentiationWindow.ClassName());
  if (!symbolic) return;
  if (auto* field = symbolic->findChild<QLineEdit*>(QStringLiteral("Ed_Formel"))) field->setText(formula);
  if (DerivativeExampleRunning) {
    if (auto* calculate = symbolic->findChild<QPushButton*>(QStringLiteral("Btn_Berechnen"))) calculate->click();
  }
  ShowForm(symbolic, 1);
}

// Takes the marks and points out of the shared state, so a graph drawn later for another purpose
// does not show this window's range.
void TForm111::Closing() {
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  DifferentiationAnalysis.Clear();
  DiffZerosPolesX.clear();
}

void TForm111::Btn_Form_SpeichernClick(QObject* Sender) {
  if (!calculating_) SaveFormulaOf(Sender, Ed_Formel->text(), QStringLiteral("Function f(x)"));
}

void TForm111::Formelholen2Click() {
  if (!calculating_) ShowPlottingWindow(kFormulaLibraryDialog.ClassName());
}

void TForm111::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm111::Werte1Click() {
  // Tests the mode again, since the menu item's state is only as recent as the last refresh.
  if (!calculating_ && FindPrintMode(kDifferentiationValuesPrintMode)) PreviewPrintMode(kDifferentiationValuesPrintMode);
}

void TForm111::Einzelwertanalyse1Click() {
  if (!calculating_) PreviewPrintMode(kDifferentiationPointPrintMode);
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm111::FillExample(const Example& example) {
  // Sets the inputs without marking the formula as edited. The accuracy choice is set too, so an
  // example gives the same result whatever the user had chosen before.
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kDifferentiationRangeMask));
  Ed_Formel->setText(DifferentiationExampleText(example.formula));
  Ed_Von->SetText(QString::fromLatin1(example.from));
  Ed_Bis->SetText(QString::fromLatin1(example.to));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  Rb_Grob->setChecked(true);
}

void TForm111::RunExample(QObject* Sender, const Example& example) {
  if (calculating_) return;
  FillExample(example);
  // The calculation may outlive the window, so only the shared ExampleRunning and the caller's
  // example are used after it until this pointer has been tested.
  const QPointer<TForm111> self(this);
  if (example.number == 1) ExampleRunning = 1;
  Btn_BerechnenClick(example.number);
  if (example.number == 1) ExampleRunning = 0;
  Q_UNUSED(Sender);
  if (self) FocusTopPanel();
}

// Zeros lie at -1 ± π/2 and every π further, within the range near -2.571, 0.571 and 3.712. The
// second entry of the list is analysed.
void TForm111::Beispiel1numerisch1Click() { RunExample(nullptr, {"COS(X+1)", "-4", "4", 1}); }
// The derivative 1 - 0.4x is 0 at x = 2.5, where f is 1.25; being the only extremum, it is the
// first entry, shown as Maximum.
void TForm111::Beispiel2numerisch1Click() { RunExample(nullptr, {"X-0.2*X^2", "-1", "5", 2}); }
// Within the range the extrema lie at x = -π with y = -2.2 and at x = π with y = 3.8. The first
// entry is taken and named Minimum, which relies on the list running from left to right.
void TForm111::Beispiel3numerisch1Click() { RunExample(nullptr, {"SIN(X/2)*3+0.8", "-8", "8", 3}); }

void TForm111::RunGraphExample(QObject* Sender, const Example& example, bool withText,
                               const std::array<bool, 6>& curves) {
  if (calculating_) return;
  // The colours are changed for this graph only; RestoreSectionStyles at the end undoes it, even
  // if the window is gone by then, because the styles are shared.
  SetExampleColours(Sender);
  ExampleRunning = 1;
  if (withText) ShowGraphText = 1;
  FillExample(example);
  // Without text the analysis range is brushed and the points carry no labels; with text it is the
  // other way round.
  Chb_0->setChecked(!withText);
  Chb_Pkt->setChecked(withText);
  const QPointer<TForm111> self(this);
  // Runs with example 0, so no point is analysed. It has to precede the graph, which marks the
  // points found here and would otherwise show those of the previous formula.
  Btn_BerechnenClick();
  if (self) {
    // The order of the boxes fixes the meaning of curves: points, 1st, 2nd and 3rd derivative,
    // poles, range lines. {true, true, false, false, false, true} thus gives points, the 1st
    // derivative and the two range lines.
    QCheckBox* const boxes[] = {Chb_1, Chb_2, Chb_3, Chb_4, Chb_Pole, Chb_Mark};
    for (std::size_t i = 0; i < curves.size(); ++i) boxes[i]->setChecked(curves[i]);
    Btn_GraphClick();
  }
  ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusTopPanel();
}

void TForm111::Beispiel1graphisch1Click(QObject* Sender) {
  RunGraphExample(Sender, {"COS(X+1)", "-4", "4"}, false, {true, false, false, false, false, false});
}
void TForm111::Beispiel2graphisch1Click(QObject* Sender) {
  RunGraphExample(Sender, {"X-0.2*X^2", "-1", "5"}, true, {true, true, false, false, false, false});
}
// Also run by the graph presets of this window, which pass their own sender for the colours.
void TForm111::Beispiel3graphisch1Click(QObject* Sender) {
  RunGraphExample(Sender, {"SIN(X/2)*3+0.8", "-8", "8"}, true, {true, true, false, false, false, true});
}

// Symbolic example with a result easy to verify by hand: the derivative of 0.5x³ - 2x is 1.5x² -
// 2.
void TForm111::Beispiel1Ableitung1Click() {
  if (calculating_) return;
  FillExample({"0.5*X^3-2*X", "-4", "4"});
  DerivativeExampleRunning = 1;
  const QPointer<TForm111> self(this);
  Btn_AbleitungClick();
  DerivativeExampleRunning = 0;
  if (self) FocusTopPanel();
}

// Exercises the chain rule: the derivative is -2·sin(x+1) - 2·sin(x)·cos(x).
void TForm111::Beispiel2Ableitung1Click() {
  if (calculating_) return;
  FillExample({"2*COS(X+1)-SIN(X)^2", "-4", "4"});
  DerivativeExampleRunning = 1;
  const QPointer<TForm111> self(this);
  Btn_AbleitungClick();
  DerivativeExampleRunning = 0;
  if (self) FocusTopPanel();
}

}  // namespace kv

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace kv {

namespace {

// The curve box's height, where the pole lines end.
int DifferentiationBoxHeight() {
  // Falls back to the stored rectangle when there is no graph window or it has no such box.
  if (Form2 && Form2->Pb_PaintBox2) return Form2->Pb_PaintBox2->height();
  return PaintBox2Rect.height();
}

// Reads the boxes at the moment of drawing, so a redraw follows their current state. Pole lines
// need both Points and Poles ticked, and are limited to the call for term 0 so that further curves
// do not draw them over again.
void DrawDifferentiationMarks(const PaintCall& call) {
  if (!Form111) return;
  AnalysisMarkOptions options;
  options.points = Form111->Chb_1->isChecked();
  options.labels = Form111->Chb_Pkt->isChecked();
  options.maximumOnZero = QStringLiteral("Z/Max");
  options.poles = Form111->Chb_1->isChecked() && Form111->Chb_Pole->isChecked() && call.term == 0;
  options.polePen = SlotPen(kDifferentiationSection, QStringLiteral("4"));
  options.height = DifferentiationBoxHeight();
  DrawAnalysisPointMarks(GraphCanvas(), Form111->DifferentiationAnalysis, options);
}

// The derivative order the term walk forms for term i: the handed-over operation "1", "2" or "9"
// (the third derivative here), else none.
quint8 DifferentiationOrder(int term) {
  // Order 0 means the plain function. It also covers a graph of one curve, where CurveOperations
  // was not filled, and a term index beyond the list.
  if (!FunctionTermsHandedOver || term < 0 || term >= CurveOperations.size()) return 0;
  switch (CurveOperationOf(CurveOperations[term])) {
    case CurveOperation::FirstDerivative:
      return 1;
    case CurveOperation::SecondDerivative:
      return 2;
    case CurveOperation::PrimitiveF:
      return 3;
    default:
      return 0;
  }
}

void InstallDifferentiationPainter() {
  // A second pass would add the marks section twice and chain the hooks below onto themselves.
  if (!FirstRowsInstall(kDifferentiationWindow.ClassName())) return;
  PainterSection marks;
  marks.order = 12;
  marks.name = QStringLiteral("differentiation marks");
  marks.condition = [](const PaintCall&) { return !Form111.isNull(); };
  marks.run = [](PaintCall& call) { DrawDifferentiationMarks(call); };
  AddPainterSection(std::move(marks));

  TermWalkSteps& hooks = TermWalkHooks();
  // The capture copies the hook installed so far before the new one replaces it, so hooks of other
  // windows keep running. This one sets the order after them, and therefore decides it while the
  // window is open.
  hooks.StartTerm = [previous = hooks.StartTerm](PaintCall& call) {
    if (previous) previous(call);
    if (Form111) CurveDerivativeOrder = DifferentiationOrder(call.term);
  };
  hooks.FreeLists = [previous = hooks.FreeLists](PaintCall& call) {
    if (previous) previous(call);
    if (Form111) CurveDerivativeOrder = 0;  // the next window's curves start as functions
  };
}

PrintModeRow PointAnalysisPrintMode() {
  PrintModeRow print;
  print.mode = kDifferentiationPointPrintMode;
  print.report = ReportKind::Rep_3;
  // Runs when the page is made, so it prints what the labels show at that moment. Without a window
  // the captions keep their prefixes alone; the same happens to values left empty, such as the
  // slope at a pole.
  print.pageHeader = [](TForm21& form) {
    SetCentredReportTitle(form, "QRLabel124", QStringLiteral("Differentiation - Individual value analysis"));
    const auto text = [](QLabel* label) { return label ? label->text() : QString(); };
    TForm111* w = Form111.data();
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel129"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") + (w ? w->Ed_Formel->text().trimmed() : QString());
    }
    // Pointers to members let the table be written without a window; the label is looked up only
    // once w is known not to be null.
    const struct {
      const char* name;
      const char* prefix;
      QLabel* TForm111::*label;
    } rows[] = {{"QRLabel133", "Coordinates: ", &TForm111::Lbl_Koord},
                {"QRLabel125", "Function property: ", &TForm111::Lbl_Eigenschaft},
                {"QRLabel127", "Curvature: ", &TForm111::Lbl_Kruemm},
                {"QRLabel139", "Kind: ", &TForm111::Lbl_Art},
                {"QRLabel140", "Slope: ", &TForm111::Lbl_Steig},
                {"QRLabel130", "Centre of curvature: ", &TForm111::Lbl_MP},
                {"QRLabel145", "Tangent: ", &TForm111::Lbl_Tang},
                {"QRLabel126", "Type of curvature: ", &TForm111::Lbl_Kruemm_art}};
    // Collects every label filled below, so that exactly these are switched on; a new row in the
    // table needs no second entry here.
    QStringList on = {QStringLiteral("QRLabel129")};
    for (const auto& r : rows) {
      form.SetCaption(QString::fromLatin1(r.name), QString::fromLatin1(r.prefix) + (w ? text(w->*r.label) : QString()));
      on << QString::fromLatin1(r.name);
    }
    form.MoveLabel(QStringLiteral("QRLabel133"), 450, 56);
    form.SetLabelsEnabled(on, true);
    // Labels this page does not fill, switched off by name; the loop adds the numbered ones, 141
    // giving QRLabel141.
    QStringList off = {QStringLiteral("QRLabel128"), QStringLiteral("QRLabel131"), QStringLiteral("QRLabel132")};
    for (int n : {141, 142, 143, 144, 146, 147, 148, 149, 150, 134, 135, 136, 137, 151, 152, 153, 154, 155})
      off << QStringLiteral("QRLabel%1").arg(n);
    form.SetLabelsEnabled(off, false);
  };
  return print;
}

// Takes the slot numbers that Btn_GraphClick puts into SlotNumbers: slot 2 with COS(X+1) gives
// "2nd derivative of f(x) = COS(X+1)". Other numbers give an empty text.
QString DifferentiationLegendText(int s, const QString& f) {
  switch (s) {
    case 0:
      return QStringLiteral("f(x) = ") + f;
    case 1:
      return QStringLiteral("1st derivative of f(x) = ") + f;
    case 2:
      return QStringLiteral("2nd derivative of f(x) = ") + f;
    case 3:
      return QStringLiteral("3rd derivative of f(x) = ") + f;
    case 4:
      return QStringLiteral("Pole(s)");
    default:
      return QString();
  }
}

}  // namespace

// Makes the window known to the graph, print, picker and legend registries. The callbacks look up
// Form111 when they are called, so this can run before any window exists.
void RegisterDifferentiationWindow() {
  RegisterGraphTopicForm(kDifferentiationWindow.windowClass, Form111);
  InstallDifferentiationPainter();
  AddMarkingWindow({kDifferentiationWindow.ClassName(), false, {}});
  RegisterPrintMode(PointAnalysisPrintMode());
  RegisterFormulaPickerCaller({kDifferentiationWindow.ClassName(), [] { return static_cast<QWidget*>(Form111.data()); }, 7,
                               []() -> std::optional<FormulaPickerMode> {
                                 // Without an open window there is no field to receive a formula,
                                 // so the picker gets no mode.
                                 if (!Form111) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form111->Ed_Formel};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  // The condition is what lets the drawing function use Form111 without a test of its own; the two
  // must stay together.
  RegisterLegendBlock({27, [] { return !Form111.isNull(); }, [](Canvas& canvas) {
                         const QString f = Form111->Ed_Formel->text().trimmed();
                         WriteRangeLegend(canvas, Form111->Ed_Von, Form111->Ed_Bis, kDifferentiationSection,
                                          [&f](int s) { return DifferentiationLegendText(s, f); });
                       }});

  GraphPresetRows rows;
  rows.position = 7;
  rows.iniSection = QStringLiteral("UKD");
  rows.section = kDifferentiationSection;
  // The presets are shown on the third graphical example; without an open window choosing one does
  // nothing here.
  rows.run = [](int, QObject* sender) {
    if (Form111) Form111->Beispiel3graphisch1Click(sender);
  };
  rows.reloadCount = 5;
  rows.presets = {QStringLiteral("1 Blue, 2 Green · A.LT.F. · ax Blue"),
                  QStringLiteral("1 Green, 2 Red · ASLT.F. · ax Blue · noval"),
                  QStringLiteral("1–3 Blue · A.LTGF. · ax Blue · eq"),
                  QStringLiteral("1 Blue, 2 Black d · -SLTGFI · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1"),
                       QStringLiteral("Beispiel3graphisch1")};
  rows.colours = QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia");
  // Ends at 4 so that style 5, the pole lines, is left to colourExtra, which makes it dashed and
  // thin.
  rows.solidTo = 4;
  rows.colourExtra = [] {
    TSectionStyle& style = SectionStyles[kDifferentiationSection];
    style.Styles[5] = 1;  // the pole lines dashed
    style.Bold[5] = false;
  };
  RegisterGraphPresetRows(kDifferentiationWindow, OpenForm(Form111), rows);
}

}  // namespace kv
