// The window "Calculation of zeros" and what it registers with the graph window and the report window.
#include "calculus/zero_calculation_window.h"

#include <QAction>
#include <QApplication>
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
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calculus/calculus_fields.h"
#include "calculus/calculus_graph_rows.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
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
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "platform/tab_stop_list.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

std::array<QStringList, 2 * kZeroMethodCount> ZeroIterationTexts;
QPointer<TForm39> Form39;

namespace {

[[maybe_unused]] const bool unit39ResetRegistered = RegisterStateReset([] {
  for (QStringList& list : ZeroIterationTexts) list.clear();
});

// Number, x and y in columns one stop apart: y stands 100 dialog units in, widened for long values.
constexpr int kZeroListTabWidth = 50;

const char kStartMask[] = "#99999,999;1; ";
const char kStepsMask[] = "999;1; ";

QString ZeroExampleText(const char* pointText) {
  QString text = QString::fromLatin1(pointText);
  if (DecimalComma) text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text;
}

void ShowZeroFunctionMessage74(const QString& second) {
  ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), second}, MsgError);
}

}  // namespace

struct TForm39::Example {
  const char* f;
  const char* x1;
  const char* x2;
  ZeroMethod method1, method2;
  bool points1, points2;
};

TForm39::TForm39(QWidget* parent)
    : CalculusWindowFrame({kZeroCalculationWindow.ObjectName(), QStringLiteral("Calculation of zeros"),
                           QStringLiteral(" Calculation of zeros"), kZerosHelp},
                          parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] { return SaveFormulaFields({{Ed_Formel, QStringLiteral("Function f(x)")}}); });
}

void TForm39::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionRow = new QHBoxLayout(function);
  functionRow->addWidget(new QLabel(QStringLiteral("f(x) ="), function));
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(300);
  UseFormulaPopup(Ed_Formel);
  functionRow->addWidget(Ed_Formel, 1);
  Image1 = NewSwatch(function, QStringLiteral("Image1"));
  functionRow->addWidget(Image1);
  top->addWidget(function);

  auto* middle = new QHBoxLayout;
  auto* values = new QGroupBox(QStringLiteral("Start values"), Pan_Oben);
  values->setObjectName(QStringLiteral("GroupBox2"));
  auto* valuesGrid = new QGridLayout(values);
  const auto number = [values](MaskEdit*& e, const char* name) {
    e = new MaskEdit(values);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(90);
  };
  number(Ed_Von, "Ed_Von");
  number(Ed_Bis, "Ed_Bis");
  number(ED_Anzahl, "ED_Anzahl");
  valuesGrid->addWidget(new QLabel(QStringLiteral("Range from x1 ="), values), 0, 0);
  valuesGrid->addWidget(Ed_Von, 0, 1);
  valuesGrid->addWidget(new QLabel(QStringLiteral("to x2 ="), values), 1, 0);
  valuesGrid->addWidget(Ed_Bis, 1, 1);
  valuesGrid->addWidget(new QLabel(QStringLiteral("Max. iteration steps:"), values), 2, 0);
  valuesGrid->addWidget(ED_Anzahl, 2, 1);
  Chb_Bereich = NewCheckBox(values, "Chb_Bereich", "Mark analysis range", false);
  valuesGrid->addWidget(Chb_Bereich, 3, 0, 1, 2);
  middle->addWidget(values);

  const auto methodBox = [this](QWidget* parent, const char* group, const char* caption, QComboBox*& combo,
                                const char* comboName, QCheckBox*& points, const char* pointsName, QCheckBox*& text,
                                const char* textName, QListWidget*& list, const char* listName) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(group));
    auto* grid = new QGridLayout(box);
    combo = new QComboBox(box);
    combo->setObjectName(QString::fromLatin1(comboName));
    combo->addItems(ZeroMethodCaptions());
    connect(combo, &QComboBox::activated, this, [this] { FocusTopPanel(); });
    points = new QCheckBox(QStringLiteral("Mark points"), box);
    points->setObjectName(QString::fromLatin1(pointsName));
    text = new QCheckBox(QStringLiteral("Sign points"), box);
    text->setObjectName(QString::fromLatin1(textName));
    QCheckBox* p = points;
    QCheckBox* t = text;
    connect(p, &QCheckBox::toggled, this, [t](bool on) {
      if (!on) t->setChecked(false);
    });
    connect(t, &QCheckBox::toggled, this, [p](bool on) {
      if (on) p->setChecked(true);
    });
    list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(listName));
    list->setMinimumSize(300, 220);
    SetListTabWidth(list, kZeroListTabWidth);
    grid->addWidget(combo, 0, 0, 1, 2);
    grid->addWidget(points, 1, 0);
    grid->addWidget(text, 1, 1);
    const QStringList headings = {QStringLiteral("No"), QStringLiteral("x-value"), QStringLiteral("y-value")};
    grid->addWidget(new ListColumnHeadings(list, headings, box), 2, 0, 1, 2);
    grid->addWidget(list, 3, 0, 1, 2);
    return box;
  };
  auto* lists = new QHBoxLayout;
  lists->addWidget(methodBox(this, "GroupBox3", "Method 1:", Cbb_Links, "Cbb_Links", Chb_Pkt_Zeigen1,
                             "Chb_Pkt_Zeigen1", Chb_Pkt_Text1, "Chb_Pkt_Text1", Lb_Links, "Lb_Links"));
  lists->addWidget(methodBox(this, "GroupBox4", "Method 2:", Cbb_Rechts, "Cbb_Rechts", Chb_Pkt_Zeigen2,
                             "Chb_Pkt_Zeigen2", Chb_Pkt_Text2, "Chb_Pkt_Text2", Lb_Rechts, "Lb_Rechts"));
  middle->addStretch(1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);
  root->addLayout(lists, 1);

  AddButtonRow(QStringLiteral("Image2"), {{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                                          {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                                          {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Beenden1Click(); }}});
  setTabOrder(Ed_Formel, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  setTabOrder(Ed_Bis, ED_Anzahl);
  SetFormHelpContext(this, [this] { return calculating_ ? 0 : kZerosHelp; });
  CalculusKeyRow keys;
  keys.restoresCursor = false;
  keys.fieldEvent = [this](QObject* watched, QEvent* event) {
    if (watched != Ed_Von && watched != Ed_Bis && watched != ED_Anzahl) return;
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
    if (event->type() == QEvent::FocusOut) {
      if (watched == ED_Anzahl) ED_AnzahlExit();
      AlignLeftField(watched);
    }
  };
  keys.entersNext = [this](QObject* w) { return w == Ed_Von || w == Ed_Bis || w == ED_Anzahl; };
  keys.wraps = {{ED_Anzahl, Ed_Formel}};
  keys.formulaFields = {Ed_Formel};
  WatchKeys(std::move(keys));
}

void TForm39::BuildMenus() {
  AddMenuBar();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("Fil&e"));
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });

  const auto get = [this] { Formelholen1Click(); };
  const auto save = [this](QObject* item) { M_normal2Click(item); };
  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen1"),
                                  {QStringLiteral("M_normal2"), QStringLiteral("M_Parameterform2"), QStringLiteral("M_Polarform2")},
                                  QStringLiteral("&All formulas"), get, save, [this] { AlleFormeln1Click(); });
  AddFormulaPopup(QStringLiteral("P_Formelholen1"), QStringLiteral("P_Formelspeichern1"),
                  {QStringLiteral("P_normal2"), QStringLiteral("P_Parameterform2"), QStringLiteral("P_Polarform2")}, get, save);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItemRows<TForm39>(examples, {
      {"Bsp1_Num", "Example &1 numerically", &TForm39::Bsp1_NumClick},
      {"Bsp2_Num", "Example &2 numerically", &TForm39::Bsp2_NumClick},
      {"Bsp3_Num", "Example &3 numerically", &TForm39::Bsp3_NumClick},
      {},
      {"Bsp1_Graph", "Example &1 graphically", nullptr, &TForm39::Bsp1_GraphClick},
      {"Bsp2_Graph", "Example &2 graphically", nullptr, &TForm39::Bsp2_GraphClick},
      {"Bsp3_Graph", "Example &3 graphically", nullptr, &TForm39::Bsp3_GraphClick},
  });
  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));

  QMenu* print = AddPrintMenu(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), {});
  QAction* first = print->actions().value(0);
  QAction* method1 = Items().Add(nullptr, QStringLiteral("Verfahren11"), QStringLiteral("Print method &1"),
                                 [this] { Verfahren11Click(); });
  QAction* method2 = Items().Add(nullptr, QStringLiteral("Verfahren21"), QStringLiteral("Print method &2"),
                                 [this] { Verfahren21Click(); });
  print->insertAction(first, method1);
  print->insertAction(first, method2);
  print->insertSeparator(first);
  AddHelpAndClose(Items(), bsSkinMainMenuBar1, [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  RefreshLaterItems();
  for (QMenu* menu : {formula, PopupMenu1})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm39::RefreshLaterItems() {
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  const bool picker = PlottingWindowRegistered(kFormulaLibraryDialog.ClassName());
  Item(QStringLiteral("Formelholen1"))->setEnabled(picker);
  Item(QStringLiteral("P_Formelholen1"))->setEnabled(picker);
}

void TForm39::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"});
  ActiveSection = kZerosSection;
  DrawLineStyleSwatch(Image1, 1);
  SaveSectionStyles();
  for (QStringList& list : ZeroIterationTexts) list.clear();
  // The methods are chosen once, when the window opens; coming back from the graph keeps them.
  Cbb_Links->setCurrentIndex(1);
  Cbb_Rechts->setCurrentIndex(0);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kStartMask));
  Ed_Von->SetText(QStringLiteral("-1"));
  Ed_Bis->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  SetDecimalEditMasks({ED_Anzahl}, QString::fromLatin1(kStepsMask));
  ED_Anzahl->SetText(QStringLiteral("100"));
  AlignMaskEditTextsOrZero({ED_Anzahl});
  RefreshLaterItems();
}

void TForm39::ED_AnzahlExit() {
  // A count that the mask made another number is left for Calculate to refuse.
  if (!ED_Anzahl->RefusedTyping().isEmpty()) return;
  const std::optional<Extended> n = TypedFieldNumber(ED_Anzahl);
  if (!n || *n == 0) {
    ED_Anzahl->SetText(QStringLiteral("100"));
    AlignMaskEditTexts({ED_Anzahl});
  }
}

int TForm39::MaxSteps() const {
  // Leaving the field has put 100 into an empty one or one holding 0.
  const std::optional<Extended> n = TypedFieldNumber(ED_Anzahl);
  return n && *n >= 1 ? int(std::min<Extended>(*n, 999)) : 100;
}

// ---- Calculate ------------------------------------------------------------------------------------------

void TForm39::Btn_BerechnenClick() {
  if (calculating_) return;
  long double x1 = 0, x2 = 0;
  if (!ReadRange(x1, x2) || RefuseTypedNumber(ED_Anzahl)) return;
  Lb_Links->clear();
  Lb_Rechts->clear();
  runs_ = {};
  const QString formula = Ed_Formel->text().trimmed();
  if (!formula.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowZeroFunctionMessage74(QString());
    return;
  }
  for (QStringList& list : ZeroIterationTexts) list.clear();
  if (formula.isEmpty()) {
    ShowZeroFunctionMessage74(QString());
    return;
  }
  if (x2 <= x1) {
    ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
    return;
  }
  const ZeroFunction f = [&formula](Extended x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(formula, 0, x);
  };
  const QPointer<TForm39> self(this);
  abortRequested_ = false;
  calculating_ = true;
  const std::array<QComboBox*, 2> combos = {Cbb_Links, Cbb_Rechts};
  const std::array<QListWidget*, 2> lists = {Lb_Links, Lb_Rechts};
  for (std::size_t side = 0; side < 2; ++side) {
    QCoreApplication::processEvents();
    if (!self) return;
    if (abortRequested_) {
      lists[side]->addItem(QStringLiteral("Calculation aborted"));
      break;
    }
    const int m = std::clamp(combos[side]->currentIndex(), 0, kZeroMethodCount - 1);
    RadianMode = 1;
    CurrentFunctionTerm = formula;
    lists[side]->clear();
    runs_[side] = RunZeroMethod(ZeroMethod(m), f, x1, x2, MaxSteps());
    lists[side]->addItems(runs_[side].lines);
    FitListTabWidth(lists[side], kZeroListTabWidth);
    ZeroIterationTexts[std::size_t(2 * m)] += runs_[side].xTexts;
    ZeroIterationTexts[std::size_t(2 * m + 1)] += runs_[side].yTexts;
  }
  calculating_ = false;
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm39::Btn_GraphClick() {
  if (calculating_) return;
  BracketCountValid = 0;
  RadianMode = 1;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return;
  }
  if (!FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowZeroFunctionMessage74(QString());
    return;
  }
  long double x1 = 0, x2 = 0;
  if (!ReadRange(x1, x2)) return;
  const bool marks = Chb_Bereich->isChecked();
  MarkLineX1 = MarkLineX2 = marks ? 1 : 0;
  MarkLineX1Value = double(x1);
  MarkLineX2Value = double(x2);
  SlotNumbers = {QStringLiteral("0")};
  FunctionTermsHandedOver = 0;
  const auto cleanUp = [] {
    SlotNumbers.clear();
    MarkLineX1 = MarkLineX2 = 0;
  };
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

void TForm39::Closing() {
  for (QStringList& list : ZeroIterationTexts) list.clear();
}

void TForm39::M_normal2Click(QObject* Sender) {
  if (!calculating_) SaveFormulaOf(Sender, Ed_Formel->text(), QStringLiteral("Function f(x)"));
}

void TForm39::Formelholen1Click() {
  if (!calculating_) ShowPlottingWindow(kFormulaLibraryDialog.ClassName());
}

void TForm39::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm39::Speichern1Click() {
  if (calculating_) return;
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("Files *.txt|*.txt");
  request.folder = DataPath(QStringLiteral("Files"));
  request.fileName = QStringLiteral("*.txt");
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
  QStringList first, second;
  const auto header = [&](const QString& text) {
    first << text;
    second << QStringLiteral(" ");
  };
  header(QStringLiteral("f(x) = ") + Ed_Formel->text().trimmed());
  header(QStringLiteral(" "));
  header(QStringLiteral("Section interval from x = ") + TForm39::RangeText(Ed_Von) + QStringLiteral(" to x = ") +
         TForm39::RangeText(Ed_Bis));
  const std::array<QComboBox*, 2> combos = {Cbb_Links, Cbb_Rechts};
  for (std::size_t side = 0; side < 2; ++side) {
    header(QStringLiteral(" "));
    header(combos[side]->currentText());
    header(QStringLiteral(" "));
    first += runs_[side].xTexts;
    second += runs_[side].yTexts;
  }
  if (!SaveTableColumns(2, name, {first, second})) ShowPlainMessage(FormulaFileWriteFailedText(name), MsgError);
}

void TForm39::Verfahren11Click() {
  if (!calculating_) PreviewPrintMode(kZerosMethod1PrintMode);
}

void TForm39::Verfahren21Click() {
  if (!calculating_) PreviewPrintMode(kZerosMethod2PrintMode);
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm39::RunExample(const Example& example) {
  if (calculating_) return;
  Chb_Bereich->setChecked(true);
  Chb_Pkt_Zeigen1->setChecked(example.points1);
  Chb_Pkt_Zeigen2->setChecked(example.points2);
  Chb_Pkt_Text1->setChecked(false);
  Chb_Pkt_Text2->setChecked(false);
  Ed_Formel->setText(ZeroExampleText(example.f));
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kStartMask));
  Ed_Von->SetText(ZeroExampleText(example.x1));
  Ed_Bis->SetText(ZeroExampleText(example.x2));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  SetDecimalEditMasks({ED_Anzahl}, QString::fromLatin1(kStepsMask));
  ED_Anzahl->SetText(QStringLiteral("100"));
  AlignMaskEditTextsOrZero({ED_Anzahl});
  Cbb_Links->setCurrentIndex(int(example.method1));
  Cbb_Rechts->setCurrentIndex(int(example.method2));
  Btn_BerechnenClick();
  FocusTopPanel();
}

void TForm39::RunGraphExample(QObject* Sender, const Example& example, bool showText) {
  if (calculating_) return;
  ExampleRunning = 1;
  SetExampleColours(Sender);
  if (showText) ShowGraphText = 1;
  const QPointer<TForm39> self(this);
  RunExample(example);
  if (self) Btn_GraphClick();
  RestoreSectionStyles();
  if (showText) ExampleRunning = 0;
}

void TForm39::Bsp1_NumClick() {
  RunExample({"X^2-2", "-2", "-0.5", ZeroMethod::Brent, ZeroMethod::Bisection, true, false});
}
void TForm39::Bsp2_NumClick() {
  RunExample({"3*SIN(X)-0.3", "-1", "1", ZeroMethod::Newton, ZeroMethod::RegulaFalsi, true, false});
}
void TForm39::Bsp3_NumClick() {
  RunExample({"2+LN(0.1*X)-1", "0.5", "6", ZeroMethod::Secant, ZeroMethod::Bisection, false, true});
}
void TForm39::Bsp1_GraphClick(QObject* Sender) {
  RunGraphExample(Sender, {"X^2-2", "-2", "-0.5", ZeroMethod::Brent, ZeroMethod::Bisection, true, false}, false);
}
void TForm39::Bsp2_GraphClick(QObject* Sender) {
  RunGraphExample(Sender, {"3*SIN(X)-0.3", "-1", "1", ZeroMethod::Newton, ZeroMethod::RegulaFalsi, true, false},
                  true);
}
void TForm39::Bsp3_GraphClick(QObject* Sender) {
  RunGraphExample(Sender, {"2+LN(0.1*X)-1", "0.5", "6", ZeroMethod::Secant, ZeroMethod::Bisection, false, true},
                  true);
}

}  // namespace kv

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace kv {

namespace {

constexpr std::array<TColor, kZeroMethodCount> kMethodColours = {clPurple, clBlue, clRed, clGreen, clBlack};

int RoundZeroPixel(Extended v) { return int(std::nearbyint(v)); }

// Circles of 6 pixels at the iterates of each method whose "Mark points" is checked, in the method's
// colour, numbered when its "Sign points" is checked.
void DrawIterationPoints() {
  if (!Form39) return;
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  c.Brush.Style = GdiBrushStyle::Clear;
  c.TransparentText = true;
  c.Font.setBold(true);
  const int left = Form39->Cbb_Links->currentIndex(), right = Form39->Cbb_Rechts->currentIndex();
  const bool marks1 = Form39->Chb_Pkt_Zeigen1->isChecked(), marks2 = Form39->Chb_Pkt_Zeigen2->isChecked();
  const bool text1 = Form39->Chb_Pkt_Text1->isChecked(), text2 = Form39->Chb_Pkt_Text2->isChecked();
  for (int m = 0; m < kZeroMethodCount; ++m) {
    if (!((left == m && marks1) || (right == m && marks2))) continue;
    c.Pen.Color = kMethodColours[std::size_t(m)];
    c.FontColor = kMethodColours[std::size_t(m)];
    const QStringList& xs = ZeroIterationTexts[std::size_t(2 * m)];
    const QStringList& ys = ZeroIterationTexts[std::size_t(2 * m + 1)];
    const int count = int(std::min(xs.size(), ys.size()));
    for (int i = 0; i < count; ++i) {
      const std::optional<double> x = NumberFromText(xs[i]), y = NumberFromText(ys[i]);
      if (!x || !y) continue;
      const Extended sx = *x / ScaleX + OriginX, sy = OriginY - *y / ScaleY;
      if (!(std::fabs(sx) < kPixelLimit && std::fabs(sy) < kPixelLimit)) continue;
      const int l = RoundZeroPixel(sx) - 3;
      const int base = RoundZeroPixel(sy) + ScreenOffsetY + 3;
      c.Ellipse(l, base, l + 6, base - 6);
      // Chosen on both sides, the method's points are stored twice: the first half is numbered.
      const bool numbered = left == m && right == m ? (i < count / 2 && (text1 || text2))
                                                    : (text1 && left == m) || (text2 && right == m);
      if (numbered) c.TextOut(l, base, IntegerText(i + 1));
    }
    c.FontColor = clBlack;
  }
  c.Font.setBold(false);
  c.Pen.Color = kept;
}

void InstallZeroPainter() {
  if (!FirstRowsInstall(kZeroCalculationWindow.ClassName())) return;
  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("zero iteration points");
  marks.condition = [](const PaintCall&) { return !Form39.isNull(); };
  marks.run = [](PaintCall&) { DrawIterationPoints(); };
  AddPainterSection(std::move(marks));
}

PrintModeRow ZerosPrintMode(int mode) {
  PrintModeRow print;
  print.mode = mode;
  print.report = ReportKind::Rep_1;
  const bool first = mode == kZerosMethod1PrintMode;
  print.fill = [first](TForm21&) {
    if (!Form39) return;
    const QListWidget* list = first ? Form39->Lb_Links : Form39->Lb_Rechts;
    // The number and x share the first column, x in the same place whatever the number's digits (the cell's
    // font is fixed-pitch); a note goes whole into the second.
    qsizetype numberWidth = 1;
    for (int i = 0; i < list->count(); ++i) numberWidth = std::max(numberWidth, TabCut(list->item(i)->text(), 3).value(0).size());
    const qsizetype xColumn = std::max<qsizetype>(11, numberWidth + 1);
    for (int i = 0; i < list->count(); ++i) {
      const QString line = list->item(i)->text();
      ReportList1 << line;
      const QStringList parts = TabCut(line, 3);
      const bool numbered = !parts.value(1).isEmpty();
      ReportList2 << (numbered ? parts.value(0).leftJustified(xColumn) + parts.value(1) : QString());
      ReportList3 << parts.value(2);
    }
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [first](TForm21& form) {
    SetCentredReportTitle(form, "QRLabel1", QStringLiteral("Zeros"), 145);
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel31"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("f(x) = ") + (Form39 ? Form39->Ed_Formel->text().trimmed() : QString());
    }
    const struct {
      const char* name;
      const char* caption;
      int left;
    } headings[] = {{"QRLabel6", "No.", 8}, {"QRLabel7", "X-value", 115}, {"QRLabel8", "Y-value", 314}};
    for (const auto& h : headings) {
      form.SetCaption(QString::fromLatin1(h.name), QString::fromLatin1(h.caption));
      form.MoveLabel(QString::fromLatin1(h.name), h.left, 118);
    }
    const QComboBox* method = Form39 ? (first ? Form39->Cbb_Links : Form39->Cbb_Rechts) : nullptr;
    form.SetCaption(QStringLiteral("QRLabel34"), QStringLiteral("Method: ") + (method ? method->currentText() : QString()));
    if (ReportItem* range = form.Label(QStringLiteral("QRLabel157"))) {
      range->left = 8;
      range->top = 85;
      range->font.setPointSize(10);
      range->caption = QStringLiteral("Range from x = ") + (Form39 ? TForm39::RangeText(Form39->Ed_Von) : QString()) +
                       QStringLiteral(" to x = ") + (Form39 ? TForm39::RangeText(Form39->Ed_Bis) : QString());
    }
    if (ReportItem* cell = form.Label(QStringLiteral("QRLabel5"))) cell->left = 306;
    form.SetLabelsEnabled({"QRLabel5", "QRLabel7", "QRLabel8", "QRLabel31", "QRLabel34", "QRLabel157"}, true);
    form.SetLabelsEnabled({"QRLabel4", "QRLabel9", "QRLabel10", "QRLabel32", "QRLabel33", "QRLabel35"}, false);
  };
  print.c1 = ListCell(ReportList2);
  print.c3 = ListCell(ReportList3);
  return print;
}

}  // namespace

void RegisterZerosWindow() {
  RegisterGraphTopicForm(kZeroCalculationWindow.windowClass, Form39);
  InstallZeroPainter();
  AddMarkingWindow({kZeroCalculationWindow.ClassName(), false, {}});
  RegisterPrintMode(ZerosPrintMode(kZerosMethod1PrintMode));
  RegisterPrintMode(ZerosPrintMode(kZerosMethod2PrintMode));
  RegisterFormulaPickerCaller({kZeroCalculationWindow.ClassName(), [] { return static_cast<QWidget*>(Form39.data()); }, 10,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form39) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form39->Ed_Formel};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 return mode;
                               }});

  RegisterLegendBlock({19, [] { return !Form39.isNull(); }, [](Canvas& canvas) {
                         // Black, not the colour the canvas kept from the last method row of the paint before.
                         canvas.FontColor = clBlack;
                         WriteLegendText(canvas, 0, AnalysisRangeText(Form39->Ed_Von, Form39->Ed_Bis));
                         const int slot = SlotNumbers.isEmpty() ? 0 : std::clamp(SlotNumbers[0].toInt(), 0, 23);
                         WriteLegendCurveRow(canvas, 1, kZerosSection, slot + 1,
                                             QStringLiteral("f(x) = ") + Form39->Ed_Formel->text().trimmed());
                         static const char* const texts[] = {"Newton method", "Bisection method", "Regula falsi",
                                                             "Secant method", "Brent method"};
                         int row = 2;
                         for (auto [marks, combo] : {std::pair{Form39->Chb_Pkt_Zeigen1, Form39->Cbb_Links},
                                                     std::pair{Form39->Chb_Pkt_Zeigen2, Form39->Cbb_Rechts}}) {
                           if (!marks->isChecked()) continue;
                           const int m = combo->currentIndex();
                           if (m >= 0 && m < kZeroMethodCount) {
                             canvas.FontColor = kMethodColours[std::size_t(m)];
                             canvas.Pen.Color = kMethodColours[std::size_t(m)];
                             DrawLegendMethodKey(canvas, row);
                             WriteLegendText(canvas, row, QString::fromLatin1(texts[m]));
                           }
                           ++row;
                         }
                       }});

  GraphPresetRows rows;
  rows.position = 19;
  rows.section = kZerosSection;
  rows.run = [](int, QObject* sender) {
    if (Form39) Form39->Bsp2_GraphClick(sender);
  };
  rows.reloadCount = 1;
  rows.presets = {QStringLiteral("1 Red · ASLT.F. · ax Blue"), QStringLiteral("1 Black · A.LT.F. · ax Blue · noval"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · eq"), QStringLiteral("1 Blue · ASLT.FI · ax Black")};
  rows.exampleItems = {QStringLiteral("Bsp1_Graph"), QStringLiteral("Bsp2_Graph"), QStringLiteral("Bsp3_Graph")};
  rows.colours = QStringLiteral("1 Blue");
  rows.solidTo = 1;
  RegisterGraphPresetRows(kZeroCalculationWindow, OpenForm(Form39), rows);
}

}  // namespace kv
