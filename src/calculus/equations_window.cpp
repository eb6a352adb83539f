// The window "Equations" and what it registers with the graph window and the report window.
#include "calculus/equations_window.h"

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
#include <vector>

#include "calculus/calculus_fields.h"
#include "calculus/calculus_graph_rows.h"
#include "calculus/integral_quantities.h"
#include "calculus/root_scan.h"
#include "calculus/rounding_identity.h"
#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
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
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/formula_picker.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/report_titles.h"
#include "reports/table_reports.h"

namespace kv {

QStringList EquationRootsX;
QStringList EquationRootsY;
QPointer<TForm75> Form75;

namespace {

[[maybe_unused]] const bool unit75ResetRegistered = RegisterStateReset([] {
  EquationRootsX.clear();
  EquationRootsY.clear();
});

const char kRangeMask[] = "#999999,999;1; ";

QString LeftCaption() { return QStringLiteral("Left side of equation"); }
QString RightCaption() { return QStringLiteral("Right side of equation"); }

}  // namespace

struct TForm75::Example {
  QString left, right;
  bool number = false, both = false, rangeMark = false;
  bool graph = false;
  int showText = -1;  // ShowGraphText during the example; -1 leaves it
  bool keepRunning = false;  // ExampleRunning stays set after the graph
};

TForm75::TForm75(QWidget* parent)
    : CalculusWindowFrame({kEquationsWindow.ObjectName(), QStringLiteral("Equations"), QStringLiteral(" Equations"),
                           kEquationsHelp},
                          parent) {
  BuildControls();
  BuildMenus();
  GuardTypedInputs([this] {
    return SaveFormulaFields({{Ed_Gl_Links, QStringLiteral("Formula")}, {Ed_Gl_Rechts, QStringLiteral("Formula")}});
  });
}

void TForm75::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();

  auto* equation = new QGroupBox(QStringLiteral("Equation"), Pan_Oben);
  equation->setObjectName(QStringLiteral("GroupBox1"));
  auto* equationRow = new QHBoxLayout(equation);
  Ed_Gl_Links = NewUpperCaseEdit(equation, QStringLiteral("Ed_Gl_Links"));
  Ed_Gl_Rechts = NewUpperCaseEdit(equation, QStringLiteral("Ed_Gl_Rechts"));
  equationRow->addWidget(Ed_Gl_Links, 1);
  equationRow->addWidget(new QLabel(QStringLiteral("="), equation));
  equationRow->addWidget(Ed_Gl_Rechts, 1);
  for (QLineEdit* side : {Ed_Gl_Links, Ed_Gl_Rechts}) {
    side->setMinimumWidth(230);
    UseFormulaPopup(side);
    connect(side, &QLineEdit::textEdited, this, [this] { equationChanged_ = true; });
  }
  top->addWidget(equation);

  auto* middle = new QHBoxLayout;
  middle->addWidget(NewRangeGroup(Pan_Oben, QStringLiteral("from x ="), QStringLiteral("to x =")));
  middle->addWidget(NewAccuracyGroup(Pan_Oben, QStringLiteral("GroupBox3"), QStringLiteral("Accuracy"), 1));

  auto* display = new QGroupBox(QStringLiteral("Display"), Pan_Oben);
  display->setObjectName(QStringLiteral("GroupBox4"));
  auto* displayGrid = new QGridLayout(display);
  Chb_Beide = NewCheckBox(display, "Chb_Beide", "Show both sides of the equation as 1 function", false);
  Chb_Li = NewCheckBox(display, "Chb_Li", "Show left side of the equation as function", true);
  Chb_Re = NewCheckBox(display, "Chb_Re", "Show right side of the equation as function", true);
  Chb_SP = NewCheckBox(display, "Chb_SP", "Mark results", true);
  Chb_Pkt = NewCheckBox(display, "Chb_Pkt", "Number results", false);
  Chb_0 = NewCheckBox(display, "Chb_0", "Mark analysis range", false);
  QLabel** images[] = {&Image1, &Image2, &Image3};
  QCheckBox* curves[] = {Chb_Beide, Chb_Li, Chb_Re};
  for (int i = 0; i < 3; ++i) {
    *images[i] = NewSwatch(display, QStringLiteral("Image%1").arg(i + 1));
    displayGrid->addWidget(curves[i], i, 0);
    displayGrid->addWidget(*images[i], i, 1);
  }
  displayGrid->addWidget(Chb_SP, 0, 2);
  displayGrid->addWidget(Chb_Pkt, 1, 2);
  displayGrid->addWidget(Chb_0, 2, 2);
  LinkPointBoxes(Chb_SP, Chb_Pkt);
  middle->addWidget(display, 1);
  top->addLayout(middle);
  root->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("GroupBox5"));
  auto* resultsLayout = new QVBoxLayout(results);
  Lb_Schnittpunkte = new QListWidget(results);
  Lb_Schnittpunkte->setObjectName(QStringLiteral("Lb_Schnittpunkte"));
  Lb_Schnittpunkte->setMinimumHeight(150);
  resultsLayout->addWidget(Lb_Schnittpunkte);
  root->addWidget(results, 1);

  AddButtonRow(QStringLiteral("Image4"), {{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }},
                                          {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }},
                                          {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}});
  setTabOrder(Ed_Von, Ed_Bis);
  setTabOrder(Ed_Bis, Ed_Gl_Links);
  setTabOrder(Ed_Gl_Links, Ed_Gl_Rechts);
  SetFormHelpContext(this, [this] { return calculating_ ? 0 : kEquationsHelp; });
  CalculusKeyRow keys;
  keys.fieldEvent = [this](QObject* watched, QEvent* event) { RangeFieldEvent(watched, event); };
  keys.entersNext = [this](QObject* w) { return w == Ed_Von || w == Ed_Bis || w == Ed_Gl_Links || w == Ed_Gl_Rechts; };
  keys.wraps = {{Ed_Bis, Ed_Gl_Links}};
  keys.formulaFields = {Ed_Gl_Links, Ed_Gl_Rechts};
  keys.formulaEdited = [this] { equationChanged_ = true; };
  WatchKeys(std::move(keys));
}

void TForm75::BuildMenus() {
  AddMenuBar();
  const auto get = [this] { Formelholen1Click(); };
  const auto save = [this](QObject* item) { Btn_Form_SpeichernClick(item); };
  QMenu* formula = AddFormulaMenu(QStringLiteral("Formelholen1"),
                                  {QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")},
                                  QStringLiteral("&All formulas"), get, save, [this] { AlleFormeln1Click(); });
  AddFormulaPopup(QStringLiteral("P_Formelholen1"), QStringLiteral("P_Formelspeichern1"),
                  {QStringLiteral("P_Normalform1"), QStringLiteral("P_Parameterform1"), QStringLiteral("P_Polarform1")}, get,
                  save);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItemRows<TForm75>(examples, {
      {"Beispiel1numerisch1", "Example &1 numerically", &TForm75::Beispiel1numerisch1Click},
      {"Beispiel2numerisch1", "Example &2 numerically", &TForm75::Beispiel2numerisch1Click},
      {"Beispiel3numerisch1", "Example &3 numerically", &TForm75::Beispiel3numerisch1Click},
      {},
      {"Beispiel1graphisch1", "Example &1 graphically", nullptr, &TForm75::Beispiel1graphisch1Click},
      {"Beispiel2graphisch1", "Example &2 graphically", nullptr, &TForm75::Beispiel2graphisch1Click},
      {"Beispiel3graphisch1", "Example &3 graphically", nullptr, &TForm75::Beispiel3graphisch1Click},
  });
  AddLayoutItems(QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"));

  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); }, [this] { Beenden1Click(); });

  RefreshLaterItems();
  for (QMenu* menu : {formula, PopupMenu1})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

void TForm75::RefreshLaterItems() {
  Item(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
  const bool picker = PlottingWindowRegistered(kFormulaLibraryDialog.ClassName());
  Item(QStringLiteral("Formelholen1"))->setEnabled(picker);
  Item(QStringLiteral("P_Formelholen1"))->setEnabled(picker);
}

void TForm75::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0,
                   {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "Ed_Gl_Links", "Ed_Gl_Rechts",
                    "Ed_Von", "Ed_Bis", "Lb_Schnittpunkte", "Chb_Beide", "Chb_Li", "Chb_Re", "Chb_SP", "Chb_Pkt",
                    "Chb_0"});
  ActiveSection = kEquationsSection;
  SaveSectionStyles();
  DrawLineStyleSwatch(Image1, 1);
  DrawLineStyleSwatch(Image2, 2);
  DrawLineStyleSwatch(Image3, 3);
  EquationRootsX.clear();
  EquationRootsY.clear();
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kRangeMask));
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  calculating_ = false;
  abortRequested_ = false;
  RefreshLaterItems();
}

// ---- Calculate ------------------------------------------------------------------------------------------

bool TForm75::ReadSides(QString& left, QString& right, bool messages) {
  left = Ed_Gl_Links->text().trimmed();
  right = Ed_Gl_Rechts->text().trimmed();
  if (left.isEmpty() && !right.isEmpty()) {
    Ed_Gl_Links->setText(QStringLiteral("0"));
    left = QStringLiteral("0");
  }
  if (right.isEmpty() && !left.isEmpty()) {
    Ed_Gl_Rechts->setText(QStringLiteral("0"));
    right = QStringLiteral("0");
  }
  if (!messages) return true;
  if (left.isEmpty() && right.isEmpty()) {
    ShowCatalogMessage(76, {QString()}, MsgError);
    return false;
  }
  for (const auto& [side, caption] : {std::pair{left, LeftCaption()}, std::pair{right, RightCaption()}}) {
    if (!side.isEmpty() && !FormulaSyntaxOk({QStringLiteral("X")}, side)) {
      ShowCatalogMessage(74, {caption, QString()}, MsgError);
      return false;
    }
  }
  return true;
}

void TForm75::Btn_BerechnenClick() {
  if (calculating_) return;
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  QString left, right;
  ReadSides(left, right, false);
  Lb_Schnittpunkte->clear();
  if (left == right && !left.isEmpty()) {  // both empty is message 76 below
    ShowCatalogMessage(99, {}, MsgInformation);
    return;
  }
  if (!ReadSides(left, right, true)) return;
  equationChanged_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EquationRootsX.clear();
  EquationRootsY.clear();
  Lb_Schnittpunkte->clear();
  const QString term = left + QStringLiteral("-(") + right + QStringLiteral(")") + QStringLiteral("+1-1");
  CurrentFunctionTerm = term;
  RadianMode = 1;
  const Extended h = ScanStep();
  RootFunction f = [&term](Extended x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(term, 0, x);
  };
  struct Root {
    Extended x, y, uncertainty;  // y: the left side at x
  };
  std::vector<Root> found;
  RootPlaces places;
  const auto visit = [&](Extended r, Extended fr, bool pole) {
    if (pole) return;
    const QString t = ScanRootText(r);
    if (t == QLatin1String("0") && !(std::fabs(fr) < 1e-7L)) return;
    // The same root found twice, or twice within the rounding of its place; two roots that differ
    // show both, even where their texts agree.
    const Extended uncertainty = ZeroUncertainty(f, r, h);
    if (places.Holds(r, uncertainty)) return;
    places.Add(r, uncertainty);
    BracketCountValid = 0;
    found.push_back({r, EvaluateFormulaPrecise(left, 0, r), uncertainty});
  };
  const QPointer<TForm75> self(this);
  abortRequested_ = false;
  calculating_ = true;
  // Asked before every interval; the pending events run once in 256 (a pass costs more than an interval).
  long long polls = 0;
  const auto poll = [&self, &polls] {
    if (polls++ % 256 == 0) QCoreApplication::processEvents();
    return !self || self->abortRequested_;
  };
  bool completed = false;
  bool identity = false;
  try {
    // An identity: every sign change of the difference is rounding noise, so no single x is a solution.
    const QString difference = left + QStringLiteral("-(") + right + QStringLiteral(")");
    identity = WithinRoundingEverywhere(
        [&difference](Extended x) {
          BracketCountValid = 0;
          return EvaluateFormulaPrecise(difference, 0, x);
        },
        from, to, h);
    completed = identity || ScanZeros(f, from, to, h, visit, poll);
    // Sides whose difference the rounding of the term reads as 0 everywhere: scanned at their own scale.
    if (completed && self && found.empty() && !identity) {
      const QString difference = left + QStringLiteral("-(") + right + QStringLiteral(")");
      const RootFunction g = [&difference](Extended x) {
        BracketCountValid = 0;
        return EvaluateFormulaPrecise(difference, 0, x);
      };
      if (std::optional<RootFunction> scaled = RescaledBelowRounding(g, from, to, h)) {
        f = std::move(*scaled);
        completed = ScanZeros(f, from, to, h, visit, poll);
      }
    }
  } catch (...) {
    if (self) calculating_ = false;
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (!self) return;
  calculating_ = false;
  // A root hidden beside another one is found after it: the list goes by x.
  std::stable_sort(found.begin(), found.end(), [](const Root& a, const Root& b) { return a.x < b.x; });
  QStringList lines;
  for (const Root& root : found) {
    const QString t = ScanRootText(root.x);
    // The rounding of the sides hides the place of a multiple root beyond the shown digits.
    const QString note = root.uncertainty >= kUncertainRootPlace ? QString::fromLatin1(kUnsettledNote) : QString();
    lines << QStringLiteral("x") + IntegerText(lines.size() + 1) + QStringLiteral(" = ") + t + note;
    EquationRootsX << QStringLiteral("  ") + t;
    EquationRootsY << QStringLiteral("  ") + FormatFixed5(root.y);
  }
  if (!completed) {
    Lb_Schnittpunkte->clear();
    Lb_Schnittpunkte->addItem(QStringLiteral("Calculation aborted"));
  } else if (identity) {
    Lb_Schnittpunkte->addItem(QString::fromLatin1(kRoundingIdentityLine));
  } else {
    Lb_Schnittpunkte->addItems(lines);
    if (Lb_Schnittpunkte->count() == 0) Lb_Schnittpunkte->addItem(QStringLiteral("No results"));
  }
  SetListBoxScrollWidth(true, {Lb_Schnittpunkte});
  if (closeAfterCalculation_) close();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm75::Btn_GraphClick() {
  if (calculating_) return;
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  QString left, right;
  if (!ReadSides(left, right, true)) return;
  long double from = 0, to = 0;
  if (!ReadRange(from, to)) return;
  if (equationChanged_) Chb_SP->setChecked(false);
  if (Chb_Beide->isChecked() && !Chb_Li->isChecked() && !Chb_Re->isChecked()) {
    Chb_SP->setChecked(false);
    Chb_Pkt->setChecked(false);
  }
  if (!Chb_Beide->isChecked() && !Chb_Li->isChecked() && !Chb_Re->isChecked()) {
    Chb_Li->setChecked(true);
    Chb_Re->setChecked(true);
    Chb_SP->setChecked(true);
  }
  if (Chb_0->isChecked()) {
    MarkRangeX = 1;
    MarkRangeXFrom = double(from);
    MarkRangeXTo = double(to);
  }
  FunctionTerms.clear();
  SlotNumbers.clear();
  if (Chb_Beide->isChecked()) {
    FunctionTerms << left + QStringLiteral("-(") + right + QStringLiteral(")");
    SlotNumbers << QStringLiteral("0");
  }
  if (Chb_Li->isChecked()) {
    FunctionTerms << left;
    SlotNumbers << QStringLiteral("1");
  }
  if (Chb_Re->isChecked()) {
    FunctionTerms << right;
    SlotNumbers << QStringLiteral("2");
  }
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    SlotNumbers.clear();
  });
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm75::Closing() {
  MarkLineX1 = MarkLineX2 = MarkRangeX = 0;
  EquationRootsX.clear();
  EquationRootsY.clear();
}

void TForm75::Btn_Form_SpeichernClick(QObject* Sender) {
  if (calculating_) return;
  QWidget* focused = focusWidget();
  if (focused != Ed_Gl_Links && focused != Ed_Gl_Rechts) {
    ShowCatalogMessage(142, {}, MsgInformation);
    return;
  }
  const FormulaForm form = SavedFormOf(Sender);
  const QString left = Ed_Gl_Links->text().trimmed(), right = Ed_Gl_Rechts->text().trimmed();
  const auto valid = [](const QString& side) { return FormulaSyntaxOk({QStringLiteral("X")}, side); };
  if (left.isEmpty() && right.isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Formula "), QStringLiteral(".This formula cannot be saved")}, MsgError);
    return;
  }
  const QString focusedSide = focused == Ed_Gl_Links ? left : right;
  if (focusedSide.isEmpty() || !valid(focusedSide)) {
    ShowCatalogMessage(74, {QStringLiteral("Formula"), QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  // Each filled side that is a formula is saved unless the file has it; a duplicate is reported.
  const QString file = SavedFormulaFile();
  for (const QString& side : {left, right}) {
    if (side.isEmpty() || !valid(side)) continue;
    const FormulaSaveResult result = SaveFormulaLine(file, side, form);
    if (result == FormulaSaveResult::Duplicate) ShowCatalogMessage(75, {}, MsgInformation);
    if (result == FormulaSaveResult::WriteFailed) {
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      return;
    }
  }
}

void TForm75::Formelholen1Click() {
  if (!calculating_) ShowPlottingWindow(kFormulaLibraryDialog.ClassName());
}

void TForm75::AlleFormeln1Click() {
  if (!calculating_) ShowPlottingWindow(kSavedFormulaeWindow.ClassName());
}

void TForm75::Drucken1Click() {
  if (!calculating_) PreviewPrintMode(kEquationsPrintMode);
}

// ---- Examples -------------------------------------------------------------------------------------------

void TForm75::RunExample(QObject* Sender, const Example& example) {
  if (calculating_) return;
  if (example.graph) {
    SetExampleColours(Sender);
    ExampleRunning = 1;
    if (example.showText >= 0) ShowGraphText = quint8(example.showText);
  }
  Chb_Pkt->setChecked(example.number);
  if (example.number) Chb_SP->setChecked(true);
  Chb_Beide->setChecked(example.both);
  if (example.graph) Chb_0->setChecked(example.rangeMark);
  Rb_Mittel->setChecked(true);
  Chb_Li->setChecked(true);
  Chb_Re->setChecked(true);
  Ed_Gl_Links->setText(example.left);
  Ed_Gl_Rechts->setText(example.right);
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QString::fromLatin1(kRangeMask));
  Ed_Von->SetText(QStringLiteral("-10"));
  Ed_Bis->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von, Ed_Bis});
  const QPointer<TForm75> self(this);
  Btn_BerechnenClick();
  if (self && example.graph) Btn_GraphClick();
  if (!self) return;
  FocusTopPanel();
  if (example.graph) {
    if (!example.keepRunning) ExampleRunning = 0;
    RestoreSectionStyles();
  }
}

void TForm75::Beispiel1numerisch1Click() { RunExample(nullptr, {QStringLiteral("X^2-3"), QStringLiteral("1")}); }

void TForm75::Beispiel2numerisch1Click() {
  RunExample(nullptr, {QStringLiteral("X^2+2*X"), QStringLiteral("COS(X)"), false, true});
}

void TForm75::Beispiel3numerisch1Click() {
  RunExample(nullptr, {QStringLiteral("SIN(-5*COS(X^3)/3)+SINH(-(X))/10"), QStringLiteral("X/3-SIN(X)^3"), true});
}

void TForm75::Beispiel1graphisch1Click(QObject* Sender) {
  RunExample(Sender, {QStringLiteral("X^2-3"), QStringLiteral("1"), true, false, false, true, -1, true});
}

void TForm75::Beispiel2graphisch1Click(QObject* Sender) {
  RunExample(Sender, {QStringLiteral("X^2+2*X"), QStringLiteral("COS(X)"), false, true, true, true, 1});
}

void TForm75::Beispiel3graphisch1Click(QObject* Sender) {
  RunExample(Sender, {QStringLiteral("SIN(-5*COS(X^3)/3)+SINH(-X)/10"), QStringLiteral("X/3-SIN(X)^3"), true, false,
                      false, true, 1});
}

}  // namespace kv

// ---- Graph rows -----------------------------------------------------------------------------------------

namespace kv {

namespace {

int RoundEquationPixel(Extended v) { return int(std::nearbyint(v)); }

// The red circles at the solutions, numbered "S 1", "S 2", ... when "Number results" is checked; a
// solution beyond ±10000 is not marked but keeps its number.
void DrawEquationSolutions() {
  if (!Form75 || !Form75->Chb_SP->isChecked()) return;
  Canvas& c = GraphCanvas();
  const TColor kept = c.Pen.Color;
  c.Pen.Color = clRed;
  c.Brush.Style = GdiBrushStyle::Clear;
  const int count = int(std::min(EquationRootsX.size(), EquationRootsY.size()));
  for (int i = 0; i < count; ++i) {
    const std::optional<double> x = NumberFromText(EquationRootsX[i]);
    const std::optional<double> y = NumberFromText(EquationRootsY[i]);
    if (!x || !y || !(std::fabs(*x) < 10000) || !(std::fabs(*y) < 10000)) continue;
    const int left = RoundEquationPixel(*x / ScaleX + OriginX) + 1 - 3;
    const int base = RoundEquationPixel(OriginY - *y / ScaleY) + ScreenOffsetY + 3;
    c.Ellipse(left, base, left + 5, base - 5);
    if (Form75->Chb_Pkt->isChecked()) {
      c.Font.setBold(true);
      c.FontColor = clRed;
      c.TransparentText = true;
      c.TextOut(left, base, QStringLiteral("S ") + IntegerText(i + 1));
      c.Font.setBold(false);
      c.FontColor = clBlack;
    }
  }
  c.Pen.Color = kept;
}

void InstallEquationPainter() {
  if (!FirstRowsInstall(kEquationsWindow.ClassName())) return;
  PainterSection marks;
  marks.order = 11;
  marks.name = QStringLiteral("equation solutions");
  marks.condition = [](const PaintCall&) { return !Form75.isNull(); };
  marks.run = [](PaintCall&) { DrawEquationSolutions(); };
  AddPainterSection(std::move(marks));
}

PrintModeRow EquationsPrintMode() {
  PrintModeRow print;
  print.mode = kEquationsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form75) return;
    const QString left = Form75->Ed_Gl_Links->text().trimmed(), right = Form75->Ed_Gl_Rechts->text().trimmed();
    if (left.isEmpty() || right.isEmpty()) return;
    for (int i = 0; i < Form75->Lb_Schnittpunkte->count(); ++i)
      ReportList1 << QStringLiteral("X") + IntegerText(i + 1) + QStringLiteral(": ") +
                         Form75->Lb_Schnittpunkte->item(i)->text();
    const QString range = AnalysisRangeText(Form75->Ed_Von, Form75->Ed_Bis);
    QStringList head;
    if (left.size() + right.size() > 49)
      head = {QStringLiteral("Equation: ") + left + QStringLiteral(" = "), right, QString(), range, QString(),
              QStringLiteral("Results:")};
    else
      head = {QStringLiteral("Equation: ") + left + QStringLiteral(" = ") + right, QString(), range, QString(),
              QStringLiteral("Results:")};
    ReportList1 = head + ReportList1;
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    SetCentredReportTitle(form, "QRLabel1", QStringLiteral("Results of equations"), 80);
    form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel10", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                           "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                          false);
    form.SetLabelsEnabled({"QRLabel2"}, true);
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

}  // namespace

void RegisterEquationsWindow() {
  RegisterGraphTopicForm(kEquationsWindow.windowClass, Form75);
  InstallEquationPainter();
  AddMarkingWindow({kEquationsWindow.ClassName(), false, {}});
  RegisterPrintMode(EquationsPrintMode());
  RegisterFormulaPickerCaller({kEquationsWindow.ClassName(), [] { return static_cast<QWidget*>(Form75.data()); }, 4,
                               []() -> std::optional<FormulaPickerMode> {
                                 if (!Form75) return std::nullopt;
                                 FormulaPickerMode mode;
                                 mode.fields = {Form75->Ed_Gl_Links, Form75->Ed_Gl_Rechts};
                                 mode.listTest = {true, QStringLiteral("KWY")};
                                 mode.layout = FormulaPickerLayout::Equation;
                                 mode.leftCaption = LeftCaption();
                                 mode.rightCaption = RightCaption();
                                 mode.sideRadios = true;
                                 mode.focusedSide = []() -> std::optional<FormulaPickerSide> {
                                   if (!Form75) return std::nullopt;
                                   const QWidget* focused = Form75->focusWidget();
                                   if (focused == Form75->Ed_Gl_Rechts) return FormulaPickerSide::Right;
                                   if (focused == Form75->Ed_Gl_Links) return FormulaPickerSide::Left;
                                   return std::nullopt;
                                 };
                                 return mode;
                               }});

  RegisterLegendBlock({29, [] { return !Form75.isNull(); }, [](Canvas& canvas) {
                         const QString l = Form75->Ed_Gl_Links->text().trimmed();
                         const QString r = Form75->Ed_Gl_Rechts->text().trimmed();
                         WriteRangeLegend(canvas, Form75->Ed_Von, Form75->Ed_Bis, kEquationsSection, [&](int s) {
                           QString text;
                           if (s == 0) text = QStringLiteral("f(x) = ") + l + QStringLiteral("-(") + r + QStringLiteral(")");
                           if (s == 1) text = QStringLiteral("f(x) = ") + l;
                           if (s == 2) text = QStringLiteral("f(x) = ") + r;
                           return text;
                         });
                       }});

  GraphPresetRows rows;
  rows.position = 34;
  rows.section = kEquationsSection;
  rows.run = [](int, QObject* sender) {
    if (Form75) Form75->Beispiel3graphisch1Click(sender);
  };
  rows.reloadCount = 3;
  rows.presets = {QStringLiteral("1 Blue, 2 Fuchsia · ..LT.F. · ax Blue"),
                  QStringLiteral("1 Green, 2 Red · ASLT.F. · ax Blue · noval"),
                  QStringLiteral("1–3 Blue · A.LTGF. · ax Blue · eq"),
                  QStringLiteral("1 Blue, 2 Black · -SLT.FI · ax Black")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1"),
                       QStringLiteral("Beispiel3graphisch1")};
  rows.colours = QStringLiteral("1 Purple, 2 Blue, 3 Green");
  rows.solidTo = 3;
  RegisterGraphPresetRows(kEquationsWindow, OpenForm(Form75), rows);
}

}  // namespace kv
