// The window "Conic sections in axis-parallel position" and its hand-over to the graph window.
#include "geometry/conics/axis_parallel_conic_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numbers>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "geometry/conics/conic_field_reader.h"
#include "geometry/conics/conic_examples.h"
#include "geometry/conics/midpoint_conic_window.h"  // the demonstration points
#include "graph2d/conic_curves.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "platform/mask_edit.h"

namespace kv {

// The QPointer turns null by itself once the window is destroyed, so code that reaches the window
// through it has to test it first.
QPointer<TForm185> Form185;
// Btn_GraphClick sets this to 1 for a hyperbola with the asymptote box ticked; its clean-up and
// ResetAxisParallel put it back to 0.
quint8 AxisParallelShowAsymptotes = 0;

namespace {

// This block outlives the window. CalculateConic fills it, AxisParallelValues lends it out
// read-only, and HandOverAxisParallel passes it on to the painters' variables.
ConicLinesState AxisParallel;

// The start mask has no place for a sign. The two masks below begin with #, which admits one,
// because centres and analysis positions may be negative.
const QString kAxisParallelStartMask = QStringLiteral("99999,999;1; ");
const QString kAxisParallelCentreMask = QStringLiteral("#9999,999;1; ");
const QString kAxisParallelPositionMask = QStringLiteral("#99999,999;1; ");

void ResetAxisParallel() {
  AxisParallel = {};
  AxisParallelShowAsymptotes = 0;
}
// The constant exists for its initialiser: registering during static initialisation means nobody
// has to call ResetAxisParallel by name. Without this line the state would survive a general
// reset.
[[maybe_unused]] const bool axisParallelResetRegistered = RegisterStateReset(ResetAxisParallel);

// The row is built while the constructor's base argument is evaluated, so whether a demonstration
// runs must be settled before the window is created; a later change does not reach these settings.
TopicWindowRow AxisParallelRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kAxisParallelConicWindow, QStringLiteral("Conic sections in axis-parallel position "),
                          QStringLiteral(" Conic sections in axis-parallel position"));
  // A demonstration that uses the window as its calculator writes its own status text.
  row.statusMoments = DemonstrationRunning() ? 0 : kStatusAtCreation;
  // There are three cases: normal use takes the conic entry, the demonstration of this very window
  // takes section 113, and a different demonstration gets -1.
  row.styleSection = !DemonstrationRunning()                           ? kConicEntry
                     : CurrentDemonstrationIs(kDemoAxisParallelConic) ? 113
                                                                      : -1;
  row.helpContext = kAxisParallelConicHelp;
  row.printMode = 47;
  row.report = ReportKind::Rep_2;
  row.closeCaption = QStringLiteral("Cl&ose");
  row.examplesIICaption = QStringLiteral("E&xamples II");
  row.layoutShift = 0;
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  return row;
}

QLabel* AxisParallelLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// The object name is more than a label: the examples find their fields with findChild under
// exactly this name and skip a name they do not find, so a renamed field would silently stay
// unfilled.
MaskEdit* AxisParallelField(QWidget* parent, const char* name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(84);
  return field;
}

}  // namespace

const ConicLinesState& AxisParallelValues() { return AxisParallel; }

// Btn_BerechnenClick calls this after a refused input as well, and the painters then receive the
// values of the preceding calculation again.
void HandOverAxisParallel() {
  ConicTangentsValid = AxisParallel.analysisDefined;
  ConicTangentVertical = AxisParallel.tangentVertical;
  // The normal is perpendicular to the tangent, so a vertical normal and a horizontal tangent are
  // the same case under two names.
  ConicTangentsHorizontal = AxisParallel.normalVertical;
  ConicTangentData = AxisParallel.tangentPath;
  ConicNormalData = AxisParallel.normalPath;
  ConicNormalLevel = AxisParallel.pointLines[0];
  ConicAsymptoteSlopes = {AxisParallel.asymptoteSlope1, AxisParallel.asymptoteSlope2};
  ConicAsymptoteShift = {AxisParallel.asymptoteShiftX, AxisParallel.asymptoteShiftY};
  ConicLineVertical = AxisParallel.verticalLine;
  ConicCutX = AxisParallel.pointsX;
  ConicCutY = AxisParallel.pointsY;
}

// The base must be finished first, since BuildOwnControls places its widgets into GroupBox2,
// PageControl1 and other parts of the base. The overrides of this class cannot be reached from the
// base constructor either, because virtual calls there stop at the base.
TForm185::TForm185(QWidget* parent) : ConicWindowBase(AxisParallelRow(), parent) {
  BuildOwnControls();
  BuildMenus();
}

TForm185::~TForm185() = default;

void TForm185::BuildOwnControls() {
  // Entry 0 is a filler, because the sheets are numbered from 1.
  static const char* const captions[] = {"",
                                         "Hyperbola (explicit form)",
                                         "Ellipse (explicit form)",
                                         "Hyperbola (parameter form)",
                                         "Ellipse (parameter form)",
                                         "Parabola (explicit form)",
                                         "Parabola (parameter form)"};
  // The tab is looked up through its sheet widget, so a caption stays with its sheet even if the
  // tabs stand in an order other than the sheet numbers.
  for (int sheet = 1; sheet <= 6; ++sheet)
    PageControl1->setTabText(PageControl1->indexOf(TabSheets[size_t(sheet)]), QString::fromLatin1(captions[sheet]));

  // The centre's fields and the brackets of the equation.
  Ed_C = AxisParallelField(GroupBox2, "Ed_C");
  Ed_D = AxisParallelField(GroupBox2, "Ed_D");
  // The fields sit in the middle of an equation without a caption of their own, so a screen reader
  // needs these names.
  Ed_C->setAccessibleName(QStringLiteral("centre x"));
  Ed_D->setAccessibleName(QStringLiteral("centre y"));
  // The four bracket labels start empty because their text depends on the page: LayoutEquation
  // makes Lbl_Klamm1 an opening bracket on the explicit pages and a plus sign on the parametric
  // ones.
  Lbl_Klamm1 = AxisParallelLabel(GroupBox2, "Lbl_Klamm1");
  Lbl_Klamm2 = AxisParallelLabel(GroupBox2, "Lbl_Klamm2");
  Lbl_Klamm3 = AxisParallelLabel(GroupBox2, "Lbl_Klamm3");
  Lbl_Klamm4 = AxisParallelLabel(GroupBox2, "Lbl_Klamm4");
  Lbl_Minus1 = AxisParallelLabel(GroupBox2, "Lbl_Minus1", QStringLiteral("-"));
  Lbl_Minus2 = AxisParallelLabel(GroupBox2, "Lbl_Minus2", QStringLiteral("-"));
  AddEquationWidgets({Ed_C, Ed_D, Lbl_Klamm1, Lbl_Klamm2, Lbl_Klamm3, Lbl_Klamm4, Lbl_Minus1, Lbl_Minus2});
  // The fraction bars reach over the bracket terms.
  QPixmap bar(150, 2);
  bar.fill(Qt::black);
  Image4->setPixmap(bar);
  Image16->setPixmap(bar);

  // The analysis position.
  GroupBox1 = new QGroupBox(QStringLiteral("Analysis position"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* position = new QHBoxLayout(GroupBox1);
  auto* label2 = new QLabel(QStringLiteral("X ="), GroupBox1);
  label2->setObjectName(QStringLiteral("Label2"));
  Ed_P1X = AxisParallelField(GroupBox1, "Ed_P1X");
  position->addWidget(label2);
  position->addWidget(Ed_P1X);
  position->addStretch(1);
  auto* column = new QVBoxLayout;
  column->addWidget(GroupBox1);
  // The stretch takes up the spare height, which keeps the group box at the top of its column
  // instead of letting it grow with the row.
  column->addStretch(1);
  TopRow()->insertLayout(1, column);

  GroupBox3->setTitle(QStringLiteral("Results"));
  NameLabel(QStringLiteral("Label44"))->setText(QStringLiteral("Radius of curvature ") + QChar(0x03c1) + u':');
  NameLabel(QStringLiteral("Label45"))->setText(QStringLiteral("Centre of curv. Cc:"));
  Chb_Sub->setText(QStringLiteral("Show subnormal / - tangent"));
  // No straight line here; the second swatch stands beside "Show values".
  Chb_Gerade->setChecked(false);
  Chb_Gerade->hide();
  Chb_Punkte->setChecked(false);
  Chb_Punkte->hide();
  // If the group's layout is not a grid, the cast gives null and the swatch simply stays where the
  // base put it.
  if (auto* display = qobject_cast<QGridLayout*>(GroupBox4->layout())) {
    display->removeWidget(Image2);
    display->addWidget(Image2, 4, 1);
  }

  // Tab order and the fields' behaviour.
  const QList<MaskEdit*> order = {Ed_C, Ed_A, Ed_D, Ed_B, Ed_Zahl, Ed_P1X};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // The fields are registered in three rows because a row carries one mask for all its fields. The
  // conic fields get the unsigned start mask here; ConicMask names the masks for the individual
  // pages.
  NumberFieldRow conic;
  conic.fields = ConicFields();
  conic.mask = kAxisParallelStartMask;
  conic.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(conic));
  NumberFieldRow centre;
  centre.fields = CentreFields();
  centre.mask = kAxisParallelCentreMask;
  centre.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(centre));
  NumberFieldRow analysis;
  analysis.fields = {Ed_P1X};
  analysis.mask = kAxisParallelPositionMask;
  analysis.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(analysis));
}

void TForm185::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  // The list holds twelve entries, and the loop counts from 1 because RunConicExample expects
  // example numbers, not indexes.
  const QList<ConicExampleItem> items = ConicExampleItems(true);
  for (int n = 1; n <= items.size(); ++n) {
    const QString name = items[n - 1].name;
    // The handler keeps its own copies of n and name, since the list is gone by the time of a
    // click. It asks for the menu item only then, because the item does not exist yet while its
    // handler is being written.
    AddItem(examples, name, items[n - 1].caption, [this, n, name] { RunConicExample(*this, n, Item(name)); });
    // The line separates the numerical examples 1 to 6 from the graphical ones, 7 to 12.
    if (n == 6) examples->addSeparator();
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

// With zahl set the mask is for Ed_Zahl, otherwise for A and B. Among the Ed_Zahl masks only the
// explicit parabola's admits a sign: there (Y - D)² = 2 * p * (X - C) opens to the left for a
// negative p. A and B go without a sign on the explicit hyperbola and ellipse, where they are the
// denominators.
QString TForm185::ConicMask(int sheet, bool zahl) const {
  const bool parametric = ParametricSheet(sheet);
  if (KindOfSheet(sheet) == ConicKind::Parabola) {
    if (zahl) return parametric ? QStringLiteral("9999,999;1; ") : QStringLiteral("#9999,999;1; ");
    return parametric ? QStringLiteral("#9999,999;1; ") : QStringLiteral("#99999,999;1; ");
  }
  if (zahl) return QStringLiteral("9999,999;1; ");
  return parametric ? QStringLiteral("#9999,999;1; ") : QStringLiteral("99999,999;1; ");
}

// The parametric parabola writes K^2 without a factor, so its direction needs the two buttons. The
// explicit parabola needs none, as the sign of its parameter already decides.
QList<int> TForm185::OrientationButtons(int sheet) const {
  return sheet == kParabolaParametricSheet ? QList<int>{1, 2} : QList<int>{};
}

void TForm185::ResetPageFields(int sheet) {
  ConicWindowBase::ResetPageFields(sheet);
  const bool parabolaExplicit = sheet == kParabolaExplicitSheet;
  // The explicit parabola allows one more digit before the decimal separator than the other pages.
  // The mask is set before the zeros so that they are entered and aligned under the mask that
  // stays.
  SetDecimalEditMasks(CentreFields(), parabolaExplicit ? QStringLiteral("#99999,999;1; ") : kAxisParallelCentreMask);
  for (MaskEdit* field : CentreFields()) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(CentreFields());
}

// The pages share one set of labels with changing texts. Each case must therefore write every
// changeable label it places, or the text of the previous page would remain; the two minus labels
// are constant and are left alone.
void TForm185::LayoutEquation() {
  const int sheet = Sheet();
  const QString square(QChar(0x00b2));
  using Cell = EquationCell;
  const Qt::Alignment centred = Qt::AlignHCenter;
  switch (sheet) {
    case kHyperbolaExplicitSheet:
    case kEllipseExplicitSheet:
      Lbl_Klamm1->setText(QStringLiteral("("));
      Lbl_X->setText(QStringLiteral("X"));
      Lbl_Klamm2->setText(QStringLiteral(")") + square);
      Lbl_Klamm3->setText(QStringLiteral("("));
      Lbl_Y->setText(QStringLiteral("Y"));
      Lbl_Klamm4->setText(QStringLiteral(")") + square);
      Lbl_Add->setText(sheet == kHyperbolaExplicitSheet ? QStringLiteral("-") : QStringLiteral("+"));
      Lbl_Gleich->setText(QStringLiteral("="));
      // A cell gives row, column and, where needed, column span and alignment. Columns 0 to 4 hold
      // the first fraction, 5 the sign between, 6 to 10 the second, 11 the equals sign and 12 the
      // right-hand side; the bars and denominators span the five columns of their fraction.
      SetEquationCells({Cell{Lbl_Klamm1, 0, 0}, Cell{Lbl_X, 0, 1}, Cell{Lbl_Minus1, 0, 2}, Cell{Ed_C, 0, 3},
                        Cell{Lbl_Klamm2, 0, 4}, Cell{Lbl_Klamm3, 0, 6}, Cell{Lbl_Y, 0, 7}, Cell{Lbl_Minus2, 0, 8},
                        Cell{Ed_D, 0, 9}, Cell{Lbl_Klamm4, 0, 10}, Cell{Image4, 1, 0, 5, centred},
                        Cell{Lbl_Add, 1, 5}, Cell{Image16, 1, 6, 5, centred}, Cell{Lbl_Gleich, 1, 11},
                        Cell{Ed_Zahl, 1, 12}, Cell{Ed_A, 2, 0, 5, centred}, Cell{Ed_B, 2, 6, 5, centred}});
      return;
    case kParabolaExplicitSheet:
      Lbl_Klamm1->setText(QStringLiteral("("));
      Lbl_Y->setText(QStringLiteral("Y"));
      Lbl_Klamm2->setText(QStringLiteral(")") + square);
      Lbl_Gleich->setText(QStringLiteral("= 2 *"));
      Lbl_Klamm3->setText(QStringLiteral("* (X"));
      Lbl_Klamm4->setText(QStringLiteral(")"));
      // Here the vertical coordinate comes first, so Lbl_Minus1 belongs to D and Lbl_Minus2 to C,
      // the reverse of the fractions. With D = 1, p = 3 and C = -0.5 the line reads (Y - 1)² = 2 *
      // 3 * (X - -0.5), whose vertex is (-0.5, 1).
      SetEquationCells({Cell{Lbl_Klamm1, 0, 0}, Cell{Lbl_Y, 0, 1}, Cell{Lbl_Minus1, 0, 2}, Cell{Ed_D, 0, 3},
                        Cell{Lbl_Klamm2, 0, 4}, Cell{Lbl_Gleich, 0, 5}, Cell{Ed_Zahl, 0, 6}, Cell{Lbl_Klamm3, 0, 7},
                        Cell{Lbl_Minus2, 0, 8}, Cell{Ed_C, 0, 9}, Cell{Lbl_Klamm4, 0, 10}});
      return;
    case kParabolaParametricSheet:
      // The text depends on the orientation as well as the page, so the equation has to be laid
      // out again when the other direction is chosen.
      Lbl_X->setText(Orientation() == 2 ? QStringLiteral("X = -K^2") : QStringLiteral("X = K^2"));
      Lbl_Y->setText(QStringLiteral("Y = "));
      Lbl_X2->setText(QStringLiteral("*K"));
      Lbl_Klamm1->setText(QStringLiteral("+"));
      Lbl_Klamm2->setText(QStringLiteral("+"));
      Lbl_X->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Lbl_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Lbl_X spans three columns so that the plus sign and C stand exactly above the plus sign
      // and D of the second row.
      SetEquationCells({Cell{Lbl_X, 0, 0, 3}, Cell{Lbl_Klamm1, 0, 3}, Cell{Ed_C, 0, 4}, Cell{Lbl_Y, 1, 0},
                        Cell{Ed_B, 1, 1}, Cell{Lbl_X2, 1, 2}, Cell{Lbl_Klamm2, 1, 3}, Cell{Ed_D, 1, 4}});
      return;
    // Both remaining parametric pages end here. The hyperbola needs +/- because COSH(K) is at
    // least 1, so a single sign would give just one of its two branches.
    default: {
      const bool hyperbola = sheet == kHyperbolaParametricSheet;
      Lbl_X->setText(hyperbola ? QStringLiteral("X = +/-") : QStringLiteral("X = "));
      Lbl_Y->setText(QStringLiteral("Y = "));
      Lbl_X2->setText(hyperbola ? QStringLiteral("* COSH(K)") : QStringLiteral("* COS(K)"));
      Lbl_Y2->setText(hyperbola ? QStringLiteral("* SINH(K)") : QStringLiteral("* SIN(K)"));
      Lbl_Klamm1->setText(QStringLiteral("+"));
      Lbl_Klamm2->setText(QStringLiteral("+"));
      Lbl_X->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Lbl_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      SetEquationCells({Cell{Lbl_X, 0, 0}, Cell{Ed_A, 0, 1}, Cell{Lbl_X2, 0, 2}, Cell{Lbl_Klamm1, 0, 3},
                        Cell{Ed_C, 0, 4}, Cell{Lbl_Y, 1, 0}, Cell{Ed_B, 1, 1}, Cell{Lbl_Y2, 1, 2},
                        Cell{Lbl_Klamm2, 1, 3}, Cell{Ed_D, 1, 4}});
      return;
    }
  }
}

void TForm185::StartState() {
  SetDecimalEditMasks(ConicFields(), kAxisParallelStartMask);
  SetDecimalEditMasks(CentreFields(), kAxisParallelCentreMask);
  SetDecimalEditMasks({Ed_P1X}, kAxisParallelPositionMask);
  const QList<MaskEdit*> fields = ConicFields() + CentreFields() + QList<MaskEdit*>{Ed_P1X};
  for (MaskEdit* field : fields) field->SetText(QStringLiteral("0"));
  AlignMaskEditTextsOrZero(fields);
  ConicWindowBase::StartState();
  // Of the stored results just these flags and the point lists are cleared; other values, such as
  // the half axes, keep what the last calculation left.
  AxisParallel.verticalLine = AxisParallel.tangentVertical = 0;
  // The point lists live with the window.
  AxisParallel.pointsX.clear();
  AxisParallel.pointsY.clear();
  // The painters' lists are emptied too, since they would otherwise hold the points of an earlier
  // window until the next hand-over.
  ConicCutX.clear();
  ConicCutY.clear();
  // ApplyResult can hide labels, so the result labels are brought back before the first
  // calculation.
  for (const char* value : {"Label36", "Label37", "Label38", "Label39", "Label40", "Label41", "Label42", "Label43",
                            "Label44", "Label45", "Lbl_Punkt1", "Lbl_Punkt2"})
    NameLabel(QString::fromLatin1(value))->show();
  LayoutPage();
  // Every page's tab stays in sight.
  const int tabs = PageControl1->tabBar()->sizeHint().width() + layout()->contentsMargins().left() +
                   layout()->contentsMargins().right();
  // The size is fixed only after LayoutPage, because the hint depends on the equation shown. The
  // width is at least 750 or what the tab bar and margins need, whichever is larger: tabs needing
  // 780 would give at least 780.
  setFixedSize(sizeHint().expandedTo(QSize(std::max(750, tabs), 519)));
}

std::optional<ConicInput> TForm185::CalculationInput() {
  ConicInput in;
  in.mode = 1;
  in.axisParallel = true;
  in.sheet = Sheet();
  in.orientation = Orientation();
  // While a demonstration runs, the input also carries its number, its points and whether its
  // panel has the parabola ticked; otherwise in.demo keeps its defaults.
  if (DemonstrationRunning()) {
    in.demo.number = DemoNumber;
    ConicDemoPoints(in.demo.x, in.demo.y);
    in.demo.parabola = TopicChecked(kAxisParallelConicPanel.ClassName(), QStringLiteral("Rb_Parabel"));
  }
  if (!ReadConicFields(in)) return std::nullopt;
  return in;
}

bool TForm185::ReadConicFields(ConicInput& in) {
  using F = ConicFieldValues;
  // Each pair ties a member of ConicFieldValues to the widget it is read from, so a new input
  // needs a pair here besides its member.
  const std::initializer_list<std::pair<ConicField, MaskEdit*>> fields = {
      {&F::a, Ed_A}, {&F::b, Ed_B}, {&F::zahl, Ed_Zahl}, {&F::p1x, Ed_P1X}, {&F::c, Ed_C}, {&F::d, Ed_D}};
  if (!ReadNeededConicFields(in, fields, Ed_P1X)) return false;
  // The copy is taken only after a successful read, so a refusal leaves the last good numbers in
  // place.
  readFields_ = in.fields;
  return true;
}

// The writes are applied in their given order, so the later of two writes to one label wins. A
// text write does not touch visibility, and a write for an unknown label is skipped.
void TForm185::ApplyResult(const ConicResult& result) {
  for (const ConicLabelWrite& w : result.writes) {
    QLabel* label = ValueLabel(w.label);
    if (!label) continue;
    if (w.kind == ConicLabelWrite::Text)
      label->setText(w.text);
    else
      label->setVisible(w.kind == ConicLabelWrite::Show);
  }
}

void TForm185::Btn_BerechnenClick() {
  const std::optional<ConicInput> input = CalculationInput();
  if (!input) {
    // The refused field has its message and the focus; the shown values stay.
    AxisParallel.inputRejected = 1;
    HandOverAxisParallel();
    return;
  }
  // The calculation stores its numbers in AxisParallel and returns what the labels should show.
  // Both are passed on before a message appears, so labels and painters are already up to date
  // while it is open.
  const ConicResult result = CalculateConic(*input, AxisParallel);
  ApplyResult(result);
  HandOverAxisParallel();
  // A demonstration running the window as its calculator sees no message.
  if (DemonstrationRunning()) return;
  if (result.message) ShowCatalogMessage(result.message, {result.messageArg}, MsgError);
}

void TForm185::Btn_GraphClick(QObject*) {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
  const int sheet = Sheet();
  const bool hyperbola = sheet == kHyperbolaExplicitSheet || sheet == kHyperbolaParametricSheet;
  AxisParallelShowAsymptotes = hyperbola && Chb_Asypmptoten->isChecked() ? 1 : 0;
  ConicAsymptotesShown = AxisParallelShowAsymptotes;
  // Calculating again makes the graph follow what the fields hold now, even if they were edited
  // after the last calculation. A refused field ends the step before the graph settings below are
  // made.
  Btn_BerechnenClick();
  if (AxisParallel.inputRejected) return;
  ConicSectionGraph = 0;
  ParametricTerms = 1;
  // One full turn from -pi to pi closes an ellipse traced by COS(K) and SIN(K).
  ParamRangeFrom = -std::numbers::pi;
  ParamRangeTo = std::numbers::pi;
  ParamRangeInPi = 2;
  ConicGraphInput terms;
  terms.mode = 1;
  terms.sheet = sheet;
  terms.orientation = Orientation();
  // The half axes come from the calculation, since on the explicit pages the fields hold
  // denominators: A = 2, B = 1 and a right-hand side of 0.5 mean half axes of 1 and about 0.71.
  terms.halfA = AxisParallel.halfAxisA;
  terms.halfB = AxisParallel.halfAxisB;
  terms.opensAlongY = AxisParallel.opensAlongY != 0;
  terms.p = readFields_.zahl;
  terms.tText = Ed_B->Text();
  terms.axisParallel = true;
  // readFields_ is current here because the calculation above has just read it; the centre's typed
  // text travels alongside the numbers.
  terms.c = readFields_.c;
  terms.d = readFields_.d;
  terms.cText = Ed_C->Text();
  terms.dText = Ed_D->Text();
  FunctionTerms = ConicGraphTerms(terms);
  RadianMode = 1;
  SlotNumbers = QStringList{QStringLiteral("0")};
  if (Chb_Asypmptoten->isChecked()) SlotNumbers << QStringLiteral("2");
  // These variables are shared with other windows that draw graphs, so they must not keep this
  // conic's terms. The parameter range, RadianMode and EqualScaling are not restored.
  const auto cleanUp = [] {
    SlotNumbers.clear();
    ConicSectionGraph = 0;
    ParametricTerms = 0;
    AxisParallelShowAsymptotes = 0;
    ConicAsymptotesShown = 0;
    FunctionTerms.clear();
  };
  try {
    // If creating the graph window throws, the shared settings are cleared before the exception
    // travels on; on the normal path ShowGraphWindowModally receives the same clean-up.
    CreateFormOnce(Form2);
  } catch (...) {
    cleanUp();
    throw;
  }
  ShowGraphWindowModally(cleanUp);
}

void RegisterAxisParallelConicWindow() { RegisterGraphTopicForm(kAxisParallelConicWindow.ClassName(), Form185); }

}  // namespace kv
