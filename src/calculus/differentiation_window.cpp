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
#include <cmath>
#include <utility>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/formula_list.h"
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
#include "plotting/derived_curves.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

quint8 DerivativeExampleRunning = 0;
QPointer<TForm111> Form111;

namespace {

[[maybe_unused]] const bool unit111ResetRegistered = RegisterStateReset([] { DerivativeExampleRunning = 0; });

const char kDifferentiationRangeMask[] = "#99999,999;1; ";

// Aligns a number field as it is left; one without a digit (emptied, a lone sign) stays as it is, so
// that Calculate reports it instead of reading 0.
void AlignLeftDifferentiationField(QObject* watched) {
  auto* edit = static_cast<MaskEdit*>(watched);
  const QString text = edit->Text();
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) AlignMaskEditTexts({edit});
}

// The range text of the legend: blanks removed, trailing decimal zeros cut.
QString DifferentiationRangeText(const MaskEdit* edit) {
  QString text = StripBlanks(edit->Text());
  if (text.endsWith(DecimalSeparatorChar())) text.chop(1);
  return TrimDecimals(text);
}

QString DifferentiationExampleText(const char* text) {
  QString t = QString::fromLatin1(text);
  if (DecimalComma) t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

void ShowDifferentiationFormulaMessage(const QString& second) {
  ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), second}, MsgError);
}

}  // namespace

struct TForm111::Example {
  const char* formula;
  const char* from;
  const char* to;
  int number = 0;  // the numeric examples' point analysis: 1 a zero, 2 and 3 an extremum
};

TForm111::TForm111(QWidget* parent) : QWidget(parent) {
  setObjectName(kDifferentiationWindow.ObjectName());
  setWindowTitle(QStringLiteral("Differentiation"));
  BuildControls();
  BuildMenus();
}

TForm111::~TForm111() { qApp->removeEventFilter(this); }

QAction* TForm111::Item(const QString& name) const { return items_.Find(name); }

void TForm111::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("Y = f(x) ="), function));
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(360);
  Ed_Formel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Ed_Formel, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (PopupMenu1) PopupMenu1->exec(Ed_Formel->mapToGlobal(at));
  });
  connect(Ed_Formel, &QLineEdit::textEdited, this, [this] { formulaChanged_ = true; });
  functionRow->addWidget(Ed_Formel, 1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* range = new QGroupBox(QStringLiteral("Analysis range"), Pan_Oben);
  range->setObjectName(QStringLiteral("GroupBox2"));
  auto* rangeGrid = new QGridLayout(range);
  Ed_Von = new MaskEdit(range);
  Ed_Von->setObjectName(QStringLiteral("Ed_Von"));
  Ed_Bis = new MaskEdit(range);
  Ed_Bis->setObjectName(QStringLiteral("Ed_Bis"));
  for (MaskEdit* e : {Ed_Von, Ed_Bis}) e->setFixedWidth(100);
  rangeGrid->addWidget(new QLabel(QStringLiteral("Analysis range from x1 ="), range), 0, 0);
  rangeGrid->addWidget(Ed_Von, 0, 1);
  rangeGrid->addWidget(new QLabel(QStringLiteral("to x2 ="), range), 1, 0);
  rangeGrid->addWidget(Ed_Bis, 1, 1);
  middle->addWidget(range);

  auto* accuracy = new QGroupBox(QStringLiteral("Accuracy:"), Pan_Oben);
  accuracy->setObjectName(QStringLiteral("GroupBox3"));
  auto* accuracyLayout = new QVBoxLayout(accuracy);
  auto* steps = new QButtonGroup(this);
  const auto radio = [&](QRadioButton*& r, const char* name, const char* caption) {
    r = new QRadioButton(QString::fromLatin1(caption), accuracy);
    r->setObjectName(QString::fromLatin1(name));
    steps->addButton(r);
    accuracyLayout->addWidget(r);
  };
  radio(Rb_Grob, "Rb_Grob", "Coarse");
  radio(Rb_Mittel, "Rb_Mittel", "Medium");
  radio(Rb_Fein, "Rb_Fein", "Fine");
  radio(Rb_Sehrfein, "Rb_Sehrfein", "Very fine");
  Rb_Grob->setChecked(true);
  middle->addWidget(accuracy);

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayGrid = new QGridLayout(display);
  const auto box = [display](QCheckBox*& b, const char* name, const char* caption, bool checked) {
    b = new QCheckBox(QString::fromLatin1(caption), display);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
  };
  box(Chb_1, "Chb_1", "Points", true);
  box(Chb_Pkt, "Chb_Pkt", "Mark points", true);
  box(Chb_2, "Chb_2", "1st derivative", false);
  box(Chb_3, "Chb_3", "2nd derivative", false);
  box(Chb_4, "Chb_4", "3rd derivative", false);
  box(Chb_Pole, "Chb_Pole", "Poles", false);
  box(Chb_Mark, "Chb_Mark", "Mark analysis range", false);
  box(Chb_0, "Chb_0", "Mark analysis range brushed", false);
  QLabel** images[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
  for (int i = 0; i < 5; ++i) {
    *images[i] = new QLabel(display);
    (*images[i])->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    (*images[i])->setFixedSize(50, 14);
  }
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
  connect(Chb_1, &QCheckBox::clicked, this, [this] {
    if (!Chb_1->isChecked()) Chb_Pkt->setChecked(false);
  });
  connect(Chb_Pkt, &QCheckBox::clicked, this, [this] {
    if (Chb_Pkt->isChecked()) Chb_1->setChecked(true);
  });
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QHBoxLayout;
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
  analysisGrid->setColumnStretch(1, 1);
  analysisGrid->setColumnStretch(3, 1);
  root->addWidget(analysis);

  auto* buttons = new QHBoxLayout;
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image6"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  buttons->addWidget(help);
  buttons->addStretch(1);
  const auto button = [this, buttons](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  };
  button(Btn_Ableitung, "Btn_Ableitung", "&Derivatives");
  button(Btn_Graph, "Btn_Graph", "&Graph");
  button(Btn_Berechnen, "Btn_Berechnen", "&Calculate");
  button(Btn_Fertig, "Btn_Fertig", "Cl&ose");
  connect(Btn_Ableitung, &QPushButton::clicked, this, [this] { Btn_AbleitungClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });
  root->addLayout(buttons);
  setTabOrder(Ed_Formel, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  SetFormHelpContext(this, [this] { return calculating_ ? 0 : kDifferentiationHelp; });
  qApp->installEventFilter(this);
}

void TForm111::BuildMenus() {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  layout()->setMenuBar(bsSkinMainMenuBar1);

  QMenu* formula = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Formula"));
  formula->setObjectName(QStringLiteral("Formel1"));
  items_.Add(formula, QStringLiteral("Formelholen2"), QStringLiteral("Get formula"), [this] { Formelholen2Click(); });
  QMenu* save = formula->addMenu(QStringLiteral("Save formula"));
  save->setObjectName(QStringLiteral("Formelspeichern1"));
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  items_.Add(PopupMenu1, QStringLiteral("P_Formelholen2"), QStringLiteral("Get formula"),
             [this] { Formelholen2Click(); });
  QMenu* popSave = PopupMenu1->addMenu(QStringLiteral("Save formula"));
  popSave->setObjectName(QStringLiteral("P_Formelspeichern1"));
  const struct {
    QMenu* menu;
    const char* name;
    const char* caption;
  } saves[] = {{save, "Normalform1", "in current form"},         {save, "Parameterform1", "in parameter form"},
               {save, "Polarform1", "in polar form"},            {popSave, "P_Normalform1", "in current form"},
               {popSave, "P_Parameterform1", "in parametric form"}, {popSave, "P_Polarform1", "in polar form"}};
  for (const auto& s : saves) {
    QAction* item = items_.Add(s.menu, QString::fromLatin1(s.name), QString::fromLatin1(s.caption), {});
    connect(item, &QAction::triggered, this, [this, item] { Btn_Form_SpeichernClick(item); });
  }
  formula->addSeparator();
  items_.Add(formula, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), [this] { AlleFormeln1Click(); });

  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  items_.Add(examples, QStringLiteral("Beispiel1numerisch1"), QStringLiteral("Example &1 numerically"),
             [this] { Beispiel1numerisch1Click(); });
  items_.Add(examples, QStringLiteral("Beispiel2numerisch1"), QStringLiteral("Example &2 numerically"),
             [this] { Beispiel2numerisch1Click(); });
  items_.Add(examples, QStringLiteral("Beispiel3numerisch1"), QStringLiteral("Example &3 numerically"),
             [this] { Beispiel3numerisch1Click(); });
  examples->addSeparator();
  items_.Add(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Example &1 graphically"),
             [this] { Beispiel1graphisch1Click(Item(QStringLiteral("Beispiel1graphisch1"))); });
  items_.Add(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Example &2 graphically"),
             [this] { Beispiel2graphisch1Click(Item(QStringLiteral("Beispiel2graphisch1"))); });
  items_.Add(examples, QStringLiteral("Beispiel3graphisch1"), QStringLiteral("Example &3 graphically"),
             [this] { Beispiel3graphisch1Click(Item(QStringLiteral("Beispiel3graphisch1"))); });
  examples->addSeparator();
  items_.Add(examples, QStringLiteral("Beispiel1Ableitung1"), QStringLiteral("Example 1 Derivative analytically"),
             [this] { Beispiel1Ableitung1Click(); });
  items_.Add(examples, QStringLiteral("Beispiel2Ableitung1"), QStringLiteral("Example 2 Derivative analytically"),
             [this] { Beispiel2Ableitung1Click(); });
  AddLayoutMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"),
                [this](QObject* sender) { GraphLayout11Click(sender); });

  QMenu* print = AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken1"), {});
  QAction* first = print->actions().value(0);
  QAction* values = items_.Add(nullptr, QStringLiteral("Werte1"), QStringLiteral("Print values"), [this] { Werte1Click(); });
  QAction* point = items_.Add(nullptr, QStringLiteral("Einzelwertanalyse1"),
                              QStringLiteral("Print &individual value analysis"), [this] { Einzelwertanalyse1Click(); });
  print->insertAction(first, values);
  print->insertAction(first, point);
  print->insertSeparator(first);
  AddHelpAndClose(items_, bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  RefreshLaterItems();
  for (QMenu* menu : {formula, PopupMenu1, examples, print})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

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

QList<QLabel*> TForm111::PointLabels() const {
  return {Lbl_Koord, Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang, Lbl_Art};
}

void TForm111::FormCreate() {
  AdjustFormLayout(this, 0, 15, 10, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "Bevel1"});
  DerivativeExampleRunning = 0;
  ActiveSection = kDifferentiationSection;
  QLabel* images[] = {Image1, Image2, Image3, Image4, Image5};
  for (int i = 0; i < 5; ++i) DrawLineStyleSwatch(images[i], i + 1);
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

bool TForm111::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Differentiation"));
  if (event->type() == QEvent::WindowActivate) RefreshLaterItems();
  return QWidget::event(event);
}

void TForm111::FocusTopPanel() {
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

bool TForm111::ReadRange(long double& from, long double& to) {
  for (auto [edit, value] : {std::pair{Ed_Von, &from}, std::pair{Ed_Bis, &to}}) {
    const std::optional<double> v = ReadFieldNumber(edit);
    if (!v) return false;
    *value = *v;
  }
  return true;
}

Extended TForm111::ScanStep() const {
  if (Rb_Sehrfein->isChecked()) return 0.005L;
  if (Rb_Fein->isChecked()) return 0.01L;
  if (Rb_Mittel->isChecked()) return 0.05L;
  return 0.1L;
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm111::Btn_BerechnenClick(int example) {
  if (calculating_) return;
  SetControlsVisible(false, {Lbl_Koord, Lbl_Kruemm, Lbl_Kruemm_art, Lbl_MP, Lbl_Steig, Lbl_Tang, Lbl_Art});
  for (QLabel* label : PointLabels()) label->clear();
  Lbl_Eigenschaft->clear();
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowDifferentiationFormulaMessage(QString());
    return;
  }
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  if (!(to > from)) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  abortRequested_ = false;
  calculating_ = true;
  Chb_1->setEnabled(true);
  for (QListWidget* list : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) list->clear();
  RadianMode = 1;
  CurrentFunctionTerm = formula + QStringLiteral("+1-1");
  DifferentiationAnalysis.Clear();
  DiffZerosPolesX.clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  formulaChanged_ = false;

  const QPointer<TForm111> self(this);
  DerivativeScanOptions options;
  options.scanStarts = [this](int order) { scanRunning_ = order; };
  const auto poll = [&self] {
    QCoreApplication::processEvents();
    return !self || self->abortRequested_;
  };
  DerivativeScanResult result;
  try {
    result = ScanDerivatives(FormulaFunction(CurrentFunctionTerm), from, to, ScanStep(), options, poll);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    if (self) calculating_ = false, scanRunning_ = -1;
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (!self) return;
  calculating_ = false;
  scanRunning_ = -1;
  DifferentiationAnalysis = result.points;
  DiffZerosPolesX = result.zerosPolesX;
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
    Lb_Nullstellen->addItems(result.zeroEntries);
    Lb_Hochpunkte->addItems(result.extremumEntries);
    Lb_Wendepunkte->addItems(result.inflectionEntries);
    if (Lb_Nullstellen->count() == 0) Lb_Nullstellen->addItem(QString::fromLatin1(kNoZerosText));
    if (Lb_Hochpunkte->count() == 0) Lb_Hochpunkte->addItem(QString::fromLatin1(kNoExtremaText));
    if (Lb_Wendepunkte->count() == 0) Lb_Wendepunkte->addItem(QString::fromLatin1(kNoInflectionsText));
    Lbl_Eigenschaft->setText(SymmetryText(result.symmetry));
    Lbl_Eigenschaft->show();
  }
  SetListBoxScrollWidth(true, {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte});
  if (closeAfterCalculation_) {
    close();
    return;
  }
  if (example == 0 || !result.Completed()) return;
  QListWidget* list = example == 1 ? Lb_Nullstellen : Lb_Hochpunkte;
  const int index = example == 1 ? 1 : 0;
  if (index < list->count()) list->setCurrentRow(index);
  AnalysePoint(list, example);
}

// ---- Point analysis -------------------------------------------------------------------------------------

void TForm111::ListClick(QListWidget* list) {
  if (calculating_) return;
  for (QListWidget* other : {Lb_Nullstellen, Lb_Hochpunkte, Lb_Wendepunkte}) {
    if (other != list) other->setCurrentRow(-1);
  }
  if (list->count() > 0 && list->item(0)->text() == QLatin1String(kCalculationAbortedText)) return;
  AnalysePoint(list, 0);
}

void TForm111::AnalysePoint(QListWidget* list, int example) {
  for (QLabel* label : PointLabels()) {
    label->clear();
    label->show();
  }
  const QString formula = Ed_Formel->text().trimmed();
  CurrentFunctionTerm = formula;
  const QStringList& points = list == Lb_Nullstellen  ? DiffZerosPolesX
                              : list == Lb_Hochpunkte ? DifferentiationAnalysis.extremaX
                                                      : DifferentiationAnalysis.inflectionX;
  const int index = list->currentRow();
  if (points.isEmpty() || index < 0 || index >= points.size() || index >= list->count()) {
    for (QLabel* label : PointLabels()) label->clear();
    return;
  }
  const QString entry = list->item(index)->text();
  const std::optional<double> x = NumberFromText(points[index]);
  if (!x) return;
  const Extended x0 = *x;
  Lbl_Koord->setText(entry.trimmed());
  if (list == Lb_Nullstellen && entry.contains(QLatin1String("Pole"))) {
    Lbl_Art->setText(QStringLiteral("Pole"));
    Lbl_Koord->setText(PoleCoordinateText(x0));
    return;
  }
  RadianMode = 1;
  const PointAnalysis a = AnalysePointOf(FormulaFunction(formula), x0);
  Lbl_Kruemm->setText(a.curvature);
  Lbl_Kruemm_art->setText(a.curvatureKind);
  Lbl_MP->setText(a.centre);
  Lbl_Steig->setText(a.slope);
  Lbl_Tang->setText(a.tangent);
  if (example != 0) {
    // The numeric examples name the kind of the point they chose.
    Lbl_Art->setText(example == 1 ? QStringLiteral("Zero") : example == 2 ? QStringLiteral("Maximum") : QStringLiteral("Minimum"));
  } else if (list == Lb_Hochpunkte) {
    Lbl_Art->setText(entry.contains(QLatin1String("Max")) ? QStringLiteral("Extremum - Maximum")
                                                          : QStringLiteral("Extremum - Minimum"));
  } else {
    Lbl_Art->setText(list == Lb_Wendepunkte ? QStringLiteral("Inflection point") : QStringLiteral("Zero"));
  }
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm111::Btn_GraphClick() {
  if (calculating_) return;
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowDifferentiationFormulaMessage(QString());
    return;
  }
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  if (formulaChanged_) Chb_1->setChecked(false);
  if (Chb_0->isChecked()) {
    MarkRangeX = 1;
    MarkRangeXFrom = double(from);
    MarkRangeXTo = double(to);
  }
  if (Chb_Mark->isChecked()) {
    MarkLineX1 = MarkLineX2 = 1;
    MarkLineX1Value = double(from);
    MarkLineX2Value = double(to);
  }
  SlotNumbers = {QStringLiteral("0")};
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  RadianMode = 1;
  const bool derivatives = Chb_2->isChecked() || Chb_3->isChecked() || Chb_4->isChecked();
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
    if (Chb_Pole->isChecked()) SlotNumbers << QStringLiteral("4");
    FunctionTermsHandedOver = 1;
    ShowGraphWindowModally([] {
      FunctionTerms.clear();
      FunctionTermsHandedOver = 0;
      CurveOperations.clear();
      SlotNumbers.clear();
    });
    return;
  }
  FunctionTermsHandedOver = 0;
  if (Chb_Pole->isChecked() && !DifferentiationAnalysis.polesX.isEmpty()) SlotNumbers << QStringLiteral("4");
  const auto cleanUp = [] { SlotNumbers.clear(); };
  // The graph window clears the current term when it is created, so the term is given after that.
  try {
    CreateFormOnce(Form2);
  } catch (...) {
    cleanUp();
    throw;
  }
  CurrentFunctionTerm = formula;
  ShowGraphWindowModally(cleanUp);
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm111::Btn_AbleitungClick() {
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

void TForm111::Btn_FertigClick() {
  abortRequested_ = true;
  QApplication::restoreOverrideCursor();
  if (!calculating_) close();
}

void TForm111::Beenden1Click() {
  abortRequested_ = true;
  if (calculating_) {
    closeAfterCalculation_ = true;  // closed once the scan has stopped
    return;
  }
  close();
}

void TForm111::closeEvent(QCloseEvent* event) {
  if (calculating_) {
    abortRequested_ = true;
    event->ignore();
    return;
  }
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  DifferentiationAnalysis.Clear();
  DiffZerosPolesX.clear();
  event->accept();
}

void TForm111::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_) return;
  const QString name = Sender ? Sender->objectName() : QString();
  const FormulaForm form = name.contains(QLatin1String("Parameterform"))
                               ? FormulaForm::Parametric
                               : name.contains(QLatin1String("Polarform")) ? FormulaForm::Polar : FormulaForm::Current;
  const QString file = SavedFormulaFile();
  switch (SaveFormulaLine(file, Ed_Formel->text(), form)) {
    case FormulaSaveResult::Invalid:
      ShowDifferentiationFormulaMessage(QStringLiteral(". This formula cannot be saved"));
      break;
    case FormulaSaveResult::Duplicate:
      ShowCatalogMessage(75, {}, MsgInformation);
      break;
    case FormulaSaveResult::WriteFailed:
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      break;
    case FormulaSaveResult::Saved:
      break;
  }
}

void TForm111::Formelholen2Click() {
  if (calculating_) return;
  if (QWidget* picker = CreatePlottingWindow(kFormulaLibraryDialog.ClassName())) ShowForm(picker, 1);
}

void TForm111::AlleFormeln1Click() {
  if (calculating_) return;
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

void TForm111::Werte1Click() {
  if (!calculating_ && FindPrintMode(kDifferentiationValuesPrintMode)) PreviewPrintMode(kDifferentiationValuesPrintMode);
}

void TForm111::Einzelwertanalyse1Click() {
  if (!calculating_) PreviewPrintMode(kDifferentiationPointPrintMode);
}

void TForm111::Hilfe1Click() {
  if (!calculating_) OpenHelpContext(kDifferentiationHelp, this);
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm111::FillExample(const Example& example) {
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
  const QPointer<TForm111> self(this);
  if (example.number == 1) ExampleRunning = 1;
  Btn_BerechnenClick(example.number);
  if (example.number == 1) ExampleRunning = 0;
  Q_UNUSED(Sender);
  if (self) FocusTopPanel();
}

void TForm111::Beispiel1numerisch1Click() { RunExample(nullptr, {"COS(X+1)", "-4", "4", 1}); }
void TForm111::Beispiel2numerisch1Click() { RunExample(nullptr, {"X-0.2*X^2", "-1", "5", 2}); }
void TForm111::Beispiel3numerisch1Click() { RunExample(nullptr, {"SIN(X/2)*3+0.8", "-8", "8", 3}); }

void TForm111::Beispiel1graphisch1Click(QObject* Sender) {
  if (calculating_) return;
  SetExampleColours(Sender);
  ExampleRunning = 1;
  FillExample({"COS(X+1)", "-4", "4"});
  Chb_0->setChecked(true);
  Chb_Pkt->setChecked(false);
  const QPointer<TForm111> self(this);
  Btn_BerechnenClick();
  if (self) {
    Chb_1->setChecked(true);
    for (QCheckBox* b : {Chb_2, Chb_3, Chb_4, Chb_Pole, Chb_Mark}) b->setChecked(false);
    Btn_GraphClick();
  }
  ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusTopPanel();
}

void TForm111::Beispiel2graphisch1Click(QObject* Sender) {
  if (calculating_) return;
  SetExampleColours(Sender);
  ExampleRunning = 1;
  ShowGraphText = 1;
  FillExample({"X-0.2*X^2", "-1", "5"});
  Chb_0->setChecked(false);
  Chb_Pkt->setChecked(true);
  const QPointer<TForm111> self(this);
  Btn_BerechnenClick();
  if (self) {
    Chb_1->setChecked(true);
    Chb_2->setChecked(true);
    for (QCheckBox* b : {Chb_3, Chb_4, Chb_Pole, Chb_Mark}) b->setChecked(false);
    Btn_GraphClick();
  }
  ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusTopPanel();
}

void TForm111::Beispiel3graphisch1Click(QObject* Sender) {
  if (calculating_) return;
  SetExampleColours(Sender);
  ExampleRunning = 1;
  ShowGraphText = 1;
  FillExample({"SIN(X/2)*3+0.8", "-8", "8"});
  Chb_0->setChecked(false);
  Chb_Pkt->setChecked(true);
  const QPointer<TForm111> self(this);
  Btn_BerechnenClick();
  if (self) {
    Chb_1->setChecked(true);
    Chb_2->setChecked(true);
    for (QCheckBox* b : {Chb_3, Chb_4, Chb_Pole}) b->setChecked(false);
    Chb_Mark->setChecked(true);
    Btn_GraphClick();
  }
  ExampleRunning = 0;
  RestoreSectionStyles();
  if (self) FocusTopPanel();
}

void TForm111::Beispiel1Ableitung1Click() {
  if (calculating_) return;
  FillExample({"0.5*X^3-2*X", "-4", "4"});
  DerivativeExampleRunning = 1;
  const QPointer<TForm111> self(this);
  Btn_AbleitungClick();
  DerivativeExampleRunning = 0;
  if (self) FocusTopPanel();
}

void TForm111::Beispiel2Ableitung1Click() {
  if (calculating_) return;
  FillExample({"2*COS(X+1)-SIN(X)^2", "-4", "4"});
  DerivativeExampleRunning = 1;
  const QPointer<TForm111> self(this);
  Btn_AbleitungClick();
  DerivativeExampleRunning = 0;
  if (self) FocusTopPanel();
}

void TForm111::GraphLayout11Click(QObject* Sender) {
  if (calculating_) return;
  RunExamplePreset(Sender);
  RestoreSectionStyles();
}

// ---- Keys -----------------------------------------------------------------------------------------------

bool TForm111::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Ed_Von || watched == Ed_Bis) {
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
    if (event->type() == QEvent::FocusOut) AlignLeftDifferentiationField(watched);
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  abortRequested_ = true;
  QApplication::restoreOverrideCursor();
  if (key->key() == Qt::Key_Escape) {
    if (!calculating_ && !key->isAutoRepeat()) close();
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (watched == Ed_Bis) {
      Ed_Formel->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (watched == Ed_Von || watched == Ed_Formel) {
      focusNextChild();
      return true;
    }
  }
  if (watched == Ed_Formel && !DecimalComma && key->text() == QStringLiteral(",")) {
    Ed_Formel->insert(QStringLiteral("."));
    formulaChanged_ = true;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace kv {

namespace {

// The curve box's height, where the pole lines end.
int DifferentiationBoxHeight() {
  if (Form2 && Form2->Pb_PaintBox2) return Form2->Pb_PaintBox2->height();
  return PaintBox2Rect.height();
}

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

bool& DifferentiationRowsInstalled() {
  static bool installed = false;
  [[maybe_unused]] static const bool enrolled = EnrolTable(installed);
  return installed;
}

void InstallDifferentiationPainter() {
  if (DifferentiationRowsInstalled()) return;
  DifferentiationRowsInstalled() = true;
  PainterSection marks;
  marks.order = 12;
  marks.name = QStringLiteral("differentiation marks");
  marks.condition = [](const PaintCall&) { return !Form111.isNull(); };
  marks.run = [](PaintCall& call) { DrawDifferentiationMarks(call); };
  AddPainterSection(std::move(marks));

  TermWalkSteps& hooks = TermWalkHooks();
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
  print.pageHeader = [](TForm21& form) {
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel124"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = QStringLiteral("Differentiation - Individual value analysis");
    }
    const auto text = [](QLabel* label) { return label ? label->text() : QString(); };
    TForm111* w = Form111.data();
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel129"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") + (w ? w->Ed_Formel->text().trimmed() : QString());
    }
    const struct {
      const char* name;
      const char* prefix;
      QLabel* TForm111::*label;
    } rows[] = {{"QRLabel133", "Coordinates : ", &TForm111::Lbl_Koord},
                {"QRLabel125", "Function property : ", &TForm111::Lbl_Eigenschaft},
                {"QRLabel127", "Curvature : ", &TForm111::Lbl_Kruemm},
                {"QRLabel139", "Kind : ", &TForm111::Lbl_Art},
                {"QRLabel140", "Slope : ", &TForm111::Lbl_Steig},
                {"QRLabel130", "Centre of curvature : ", &TForm111::Lbl_MP},
                {"QRLabel145", "Tangent : ", &TForm111::Lbl_Tang},
                {"QRLabel126", "Type of curvature : ", &TForm111::Lbl_Kruemm_art}};
    QStringList on = {QStringLiteral("QRLabel129")};
    for (const auto& r : rows) {
      form.SetCaption(QString::fromLatin1(r.name), QString::fromLatin1(r.prefix) + (w ? text(w->*r.label) : QString()));
      on << QString::fromLatin1(r.name);
    }
    form.MoveLabel(QStringLiteral("QRLabel133"), 450, 56);
    form.SetLabelsEnabled(on, true);
    QStringList off = {QStringLiteral("QRLabel128"), QStringLiteral("QRLabel131"), QStringLiteral("QRLabel132")};
    for (int n : {141, 142, 143, 144, 146, 147, 148, 149, 150, 134, 135, 136, 137, 151, 152, 153, 154, 155})
      off << QStringLiteral("QRLabel%1").arg(n);
    form.SetLabelsEnabled(off, false);
  };
  return print;
}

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

void RegisterDifferentiationWindow() {
  RegisterGraphTopicForm(kDifferentiationWindow.windowClass, Form111);
  InstallDifferentiationPainter();
  AddMarkingWindow({kDifferentiationWindow.ClassName(), false, {}});
  RegisterPrintMode(PointAnalysisPrintMode());
  RegisterFormulaPickerCaller({kDifferentiationWindow.ClassName(), [] { return static_cast<QWidget*>(Form111.data()); }, 7,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form111) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form111->Ed_Formel};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  RegisterLegendBlock({27, [] { return !Form111.isNull(); }, [](Canvas& canvas) {
                         canvas.FontColor = clBlack;
                         WriteLegendText(canvas, 0,
                                         QStringLiteral("Analysis range : ") + DifferentiationRangeText(Form111->Ed_Von) +
                                             QStringLiteral(" <= x <= ") + DifferentiationRangeText(Form111->Ed_Bis));
                         const QString f = Form111->Ed_Formel->text().trimmed();
                         for (int t = 0; t < SlotNumbers.size(); ++t) {
                           const int s = SlotNumbers[t].toInt();
                           WriteLegendCurveRow(canvas, t + 1, kDifferentiationSection, std::clamp(s, 0, 23) + 1,
                                               DifferentiationLegendText(s, f));
                         }
                       }});

  LayoutWindowRow layout;
  layout.position = 7;
  layout.windowClass = kDifferentiationWindow.ClassName();
  layout.current = [] { return Form111.data(); };
  layout.section = QStringLiteral("UKD");
  layout.sectionIndex = kDifferentiationSection;
  layout.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                  QStringLiteral("GraphLayout41")};
  layout.run = [](int, QObject* sender) {
    if (Form111) Form111->Beispiel3graphisch1Click(sender);
  };
  layout.reloadCount = 5;
  layout.presets = {QStringLiteral("1 Blue, 2 Green · A.LT.F. · ax Blue"),
                    QStringLiteral("1 Green, 2 Red · ASLT.F. · ax Blue · noval"),
                    QStringLiteral("1–3 Blue · A.LTGF. · ax Blue · eq"),
                    QStringLiteral("1 Blue, 2 Black d · -SLTGFI · ax Black")};
  RegisterLayoutWindow(std::move(layout));

  ExampleColourRow colours;
  colours.windowClass = kDifferentiationWindow.ClassName();
  colours.current = [] { return Form111.data(); };
  colours.items = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1"),
                   QStringLiteral("Beispiel3graphisch1")};
  colours.sectionIndex = kDifferentiationSection;
  colours.colours = QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia");
  colours.solidFrom = 1;
  colours.solidTo = 4;
  colours.flags = QStringLiteral("ASL.G..");
  colours.extra = [] {
    TSectionStyle& style = SectionStyles[kDifferentiationSection];
    style.Styles[5] = 1;  // the pole lines dashed
    style.Bold[5] = false;
  };
  RegisterExampleColourRow(std::move(colours));
}

}  // namespace kv
