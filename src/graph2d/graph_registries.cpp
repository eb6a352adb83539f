/*
 * Holds the tables that steer the graph window, with the functions that search, extend and apply
 * them. Each table is a static built at first use; those that can change also go through
 * EnrolTable once. Rows of the view and panel tables carry conditions that read the shared state
 * when asked. In the view tables a later row that applies overrides an earlier one, so their order
 * is part of the result. A panel is created only when its row wants it and a window has been
 * registered for its class.
 */
#include "graph2d/graph_registries.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_window.h"

#include "graph2d/graph_state.h"
#include "platform/screen_info.h"

namespace kv {

// ---- Topic windows ---------------------------------------------------------------------------------

namespace {

// Makes lookups indifferent to case and outer blanks, so " Bmp1Click " and "BMP1CLICK" meet in one
// entry. The command and panel maps hold keys of this form only; a raw mixed-case name would miss
// them.
QString Key(const QString& name) { return name.trimmed().toUpper(); }

}  // namespace

const QList<OpenerRow>& OpenerTable() {
  static const QList<OpenerRow> rows = {
      {kFunctionsWindow.windowClass, "Mathematical functions I", "menu item \"Get function\""},
      {kTwoFunctionsWindow.windowClass, "Mathematical functions II", "\"Get function\" when OnlyFCurves is set"},
      {kMeasuredValuesWindow.windowClass, "Statistical analysis of measured values", "example view"},
      {kParametricPolarWindow.windowClass, "Functions in parametric and polar form", "check box Chb_Ableit"},
      {kRationalFunctionsWindow.windowClass, "Rational functions", "example view"},
      {kCurveFamiliesWindow.windowClass, "Curve families - Functions with parameters", "derivative flag"},
      {kBinomialWindow.windowClass, "Binomial distribution", "views, \"Non-linear scaling\""},
      {kPoissonWindow.windowClass, "Poisson distribution", "views, \"Non-linear scaling\""},
      {kHypergeometricWindow.windowClass, "Hypergeometric distribution", "views, \"Non-linear scaling\""},
      {kNormalDistributionWindow.windowClass, "Normal distribution", "view"},
      {kUpperLowerSumsWindow.windowClass, "Upper and lower sums", "\"Get function\", example view"},
      {kTangentNormalWindow.windowClass, "Tangent - Normal - Secant", "\"Get function\""},
      {kValueTablesWindow.windowClass, "Value tables", "hides \"Measurement\""},
      {kRightTriangleWindow.windowClass, "Right-angled triangle", "check boxes Chb_W, Chb_S, Chb_Ankreise, Chb_In, Chb_Um, Chb_M"},
      {kGeneralTriangleWindow.windowClass, "General triangle", "check boxes Chb_W, Chb_S, Chb_Ankreise, Chb_In, Chb_Um, Chb_M"},
      {kCircleAnglesWindow.windowClass, "Angles and triangles in a circle", "text command, view, \"Non-linear scaling\""},
      {kPolynomialFunctionsWindow.windowClass, "Polynomial functions", "example view"},
      {kAffineMapWindow.windowClass, "Affine maps", "example view"},
      {kIntegralsWindow.windowClass, "Integrals", "\"Get function\" when PageControl1 shows TabSheet1"},
      {kFourierSeriesWindow.windowClass, "Fourier Series", "text of Ed_Analyse"},
      {kDefinedPairsWindow.windowClass, "Defined pairs", "radio buttons Rb_4, Rb_5"},
      {kHypothesisTestWindow.windowClass, "Hypothesis test", "view, paint box position"},
      {kDirectionFieldWindow.windowClass, "Direction fields of differential equations", "object menus off"},
  };
  return rows;
}

// Asks for each topic window anew, so the list holds for this moment only. It follows the order of
// the opener table.
QStringList OpenTopicForms() {
  QStringList open;
  for (const OpenerRow& row : OpenerTable()) {
    if (TopicFormExists(row.windowClass)) open << row.windowClass;
  }
  return open;
}

// ---- Screen-dependent sizes ------------------------------------------------------------------------

bool InFixedSizeSet(int d) {
  const DemonstrationRecord* record = FindDemonstration(d);
  return record && record->fixedDrawingSize;
}

// A number without a record counts as outside the set; the null test has to come before the field
// is read.
bool InOperationFormSet(int d) {
  const DemonstrationRecord* record = FindDemonstration(d);
  return record && record->operationFormButton;
}

namespace {

bool Is(QSize s, int w, int h) { return s.width() == w && s.height() == h; }

}  // namespace

// Starts at (0, 20) and lets each condition that holds overwrite what the earlier ones left, so
// the order ranks them and the hypothesis test has the last word. With equal scaling and a fixed
// drawing size at 1152 x 864, x usually goes from 20 to 40 and then both offsets become 80; a
// vector topic would turn that into (0, 10).
QPoint CompositeOffsets(const OffsetInput& in) {
  const QSize s = in.screen;
  const bool w1024 = s.width() == 1024;
  const bool s1152 = Is(s, 1152, 864);
  int x = 0;
  int y = 20;
  if (in.equalScaling) x = in.demoNumber == kDemoAdditionSubtraction ? 0 : 20;
  // A width of 1024 is enough whatever the height, while 1152 counts only together with 864.
  if (in.equalScaling && (w1024 || s1152)) {
    x = (in.tangentSecant || in.lawOfGreatNumbers || in.constructionWithAuxLines) ? 20 : 40;
  }
  if (in.equalScaling && in.fixedDrawingSize &&
      (s1152 || Is(s, 1280, 720) || Is(s, 1280, 768) || Is(s, 1360, 768))) {
    x = 80;
    y = 80;
  }
  if (in.equalScaling && in.fixedDrawingSize &&
      (Is(s, 1280, 960) || Is(s, 1280, 1024) || Is(s, 1600, 900) || Is(s, 1600, 1024) || Is(s, 1600, 1200))) {
    x = 120;
    y = 120;
  }
  if (in.sineCosine && (w1024 || s1152)) {
    y = 20;
    x = -10;
  }
  if (in.sectionGraph && w1024) {
    y = 20;
    x = 5;
  }
  if (in.sectionGraph && s1152) {
    y = 20;
    x = 0;
  }
  if (in.vectorTopic) {
    y = 10;
    x = 0;
  }
  // y is 0 on every screen, but x is set for two sizes only. Elsewhere it stays as the conditions
  // above left it, for instance 20 from equal scaling.
  if (in.hypothesisTest) {
    y = 0;
    if (w1024) x = -5;
    if (s1152) x = 0;
  }
  return QPoint(x, y);
}

// The result is a number of twentieths of the drawing width, as PanelRowTop uses it. A size that
// is not listed gets 12, and apart from the width 1024 both dimensions have to match exactly.
int PanelRowFactor(QSize s) {
  if (s.width() == 1024 || Is(s, 1152, 864) || Is(s, 1280, 960) || Is(s, 1600, 1200)) return 13;
  if (Is(s, 1280, 720) || Is(s, 1360, 768) || Is(s, 1600, 900)) return 9;
  if (Is(s, 1280, 768)) return 10;
  if (Is(s, 1280, 1024)) return 14;
  if (Is(s, 1600, 1024)) return 11;
  return 12;
}

// A factor of 13 and a width of 1000 give 13000 / 20 + 1 = 651. In the default rounding mode a
// half goes to the even neighbour: a width of 990 gives 644.5 and so 644.
int PanelRowTop(QSize screen, int drawWidth) {
  return static_cast<int>(
      std::nearbyint(PanelRowFactor(screen) * static_cast<double>(drawWidth) / 20.0 + 1.0));
}

// ---- First views -----------------------------------------------------------------------------------

namespace {

// Takes the left and right edge first, then the lower y edge before the upper one.
ViewEdges V(double xl, double xr, double yu, double yo) { return ViewEdges{xl, xr, yu, yo}; }

// For a view that depends neither on the scaling nor on the view so far. The function keeps its
// own copy of the edges, so the row stays valid after this call.
FirstViewRow Fixed(QString name, std::function<bool()> applies, ViewEdges view) {
  return {std::move(name), std::move(applies), [view](bool, const ViewEdges&) { return view; }};
}

// The order matters twice. In FirstView a later row that applies overrides an earlier one, and
// BuiltInResetViews takes the views of rows 0 and 1 by position, so no row may be put before or
// between these two.
QList<FirstViewRow> BuiltInFirstViews() {
  // The numbers are copied into a list because the elements of an initializer_list do not outlive
  // the call. DemoNumber is read each time the condition is asked, not when the row is built.
  auto demo = [](std::initializer_list<int> numbers) {
    QList<int> list(numbers);
    return [list] { return list.contains(DemoNumber); };
  };
  QList<FirstViewRow> rows;
  rows << FirstViewRow{"distributions",
                       [] {
                         return TopicFormExists(kBinomialWindow.windowClass) || TopicFormExists(kPoissonWindow.windowClass) ||
                                TopicFormExists(kHypergeometricWindow.windowClass) || TopicFormExists(kHypothesisTestWindow.windowClass) ||
                                CurrentDemonstrationHas(&DemonstrationRecord::distributionBars);
                       },
                       [](bool equal, const ViewEdges&) {
                         if (!equal)
                           return CumulativeDistribution ? V(-20, 20, -1.2, 1.2) : V(-20, 20, -1, 1);
                         // Both ranges put y = 0 at 30 percent of the height below the upper edge:
                         // 1.2 of 4 units, and 1 of 10/3 units.
                         return CumulativeDistribution ? V(-20, 20, -2.8, 1.2) : V(-20, 20, -7.0 / 3.0, 1);
                       }};
  rows << FirstViewRow{
      "normal distribution",
      [] { return TopicFormExists(kNormalDistributionWindow.windowClass) || CurrentDemonstrationIs(kDemoNormalDistribution); },
      [](bool equal, const ViewEdges&) { return equal ? V(-20, 20, -2.8, 1.2) : V(-20, 20, -1.2, 1.2); }};
  rows << FirstViewRow{
      "polynomial example", [] { return TopicFormExists(kPolynomialFunctionsWindow.windowClass) && ExampleViewRange; },
      [](bool equal, const ViewEdges&) { return equal ? V(-5, 5, -7, 3) : V(-5, 5, -20, 20); }};
  rows << FirstViewRow{
      "measured values example", [] { return TopicFormExists(kMeasuredValuesWindow.windowClass) && ExampleViewRange; },
      [](bool equal, const ViewEdges&) { return equal ? V(-20, 20, -14, 6) : V(-5, 5, -5, 5); }};
  // The example constructions open on their whole figure, edges on round tenths (the construction
  // window shows the upper left part of its square view).
  rows << Fixed("example file 1", [] { return ExampleFileIndex == 1; }, V(-6, 6, -8.4, 3.6));
  // A square view, like those of the other example files: 15 units from -6 to 9 across and 15 from
  // -12 to 3 upwards.
  rows << Fixed(
      "example files 2 to 5", [] { return ExampleFileIndex >= 2 && ExampleFileIndex <= 5; }, V(-6, 9, -12, 3));
  rows << Fixed("example file 6", [] { return ExampleFileIndex == 6; }, V(-5, 5, -7, 3));
  rows << Fixed(
      "law of great numbers", [] { return LawOfGreatNumbersMode != 0; }, V(0, 500, -1, 1));
  rows << Fixed("demonstration 52", demo({kDemoInterest}), V(0, 20, -8, 12));
  rows << Fixed("demonstration 63", demo({kDemoLogisticI}), V(-0.5, 1.5, -10.0 / 3.0, 5));
  rows << Fixed("demonstration 64", demo({kDemoLogisticII}), V(0, 200, -2.0 / 3.0, 1));
  rows << Fixed("demonstrations 53, 54", demo({kDemoSquareRoots, kDemoDecimalFraction}), V(0, 10, -4, 6));
  rows << Fixed("demonstration 55", demo({kDemoPrimitiveRoot}), V(-2, 2, -2.8, 1.2));
  rows << Fixed(
      "hypothesis test", [] { return HypothesisTestGraph != 0; }, V(0, 1, -100, 100));
  rows << Fixed(
      "affine maps example", [] { return TopicFormExists(kAffineMapWindow.windowClass) && ExampleRunning; }, V(-5, 5, -7, 3));
  rows << Fixed(
      "sums example", [] { return TopicFormExists(kUpperLowerSumsWindow.windowClass) && ExampleViewRange; }, V(-6, 6, -2, 2));
  // Applies to exactly this text in capitals; only blanks at its ends are ignored.
  rows << Fixed(
      "Fourier example",
      [] { return TopicText(kFourierSeriesWindow.windowClass, "Ed_Analyse").trimmed() == "COS(X-(PI+SIN(X)*PI))"; },
      V(-8, 8, -1.5, 1.5));
  rows << Fixed(
      "rational functions example", [] { return TopicFormExists(kRationalFunctionsWindow.windowClass) && ExampleViewRange; },
      V(-7, 7, -5, 5));
  rows << Fixed(
      "angles in a circle", [] { return TopicFormExists(kCircleAnglesWindow.windowClass); }, V(-10, 10, -14, 6));
  rows << Fixed(
      "line slope, tangent - secant", [] { return LineSlopeMode || TangentSecantMode; }, V(-10, 10, -14, 6));
  rows << Fixed("demonstration 37", demo({kDemoAdditionSubtraction}), V(-10, 10, -7, 3));
  return rows;
}

// The changeable list stays within this unnamed namespace; outside it there is a const view and a
// function to append. EnrolTable runs once, after the built-in rows are in place.
QList<FirstViewRow>& FirstViewTable() {
  static QList<FirstViewRow> rows = BuiltInFirstViews();
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

}  // namespace

const QList<FirstViewRow>& FirstViewRows() { return FirstViewTable(); }

// An added row goes to the end and so outranks the built-in rows and those added before it
// whenever its condition holds. A row of the same name is not replaced.
void AddFirstViewRow(FirstViewRow row) { FirstViewTable() << std::move(row); }

// Goes through the whole table and does not stop at the first match. With example file 1 open and
// LineSlopeMode set, the example row gives (-6, 6, -8.4, 3.6) and the later line slope row
// replaces it with (-10, 10, -14, 6). When no row applies, `base` comes back unchanged.
ViewEdges FirstView(const ViewEdges& base, bool equal) {
  ViewEdges view = base;
  for (const FirstViewRow& row : FirstViewRows()) {
    // Calling an empty std::function throws, so both functions of the row are tested before either
    // is used.
    if (row.applies && row.view && row.applies()) view = row.view(equal, view);
  }
  return view;
}

namespace {

// The views a reset returns to. Conditions often match those of the first views, but some edges
// differ, and `current` lets a row keep all or part of the view it receives. Here too a later row
// wins.
QList<FirstViewRow> BuiltInResetViews() {
  QList<FirstViewRow> rows;
  rows << Fixed(
      "section modes", [] { return ConeSectionGraph || PyramidSectionGraph; }, V(-7, 7, -9.8, 4.2));
  // The condition is written out again, but the view function is the one of row 0 of the
  // first-view table, so both tables give the same edges. The call builds that table first if it
  // does not exist yet. The normal distribution takes row 1 in the same way.
  rows << FirstViewRow{"distributions",
                       [] {
                         return TopicFormExists(kBinomialWindow.windowClass) || TopicFormExists(kPoissonWindow.windowClass) ||
                                TopicFormExists(kHypergeometricWindow.windowClass) || TopicFormExists(kHypothesisTestWindow.windowClass) ||
                                CurrentDemonstrationHas(&DemonstrationRecord::distributionBars);
                       },
                       FirstViewTable().at(0).view};
  rows << FirstViewRow{"normal distribution",
                       [] { return TopicFormExists(kNormalDistributionWindow.windowClass) || CurrentDemonstrationIs(kDemoNormalDistribution); },
                       FirstViewTable().at(1).view};
  // Unlike the opening view, which spans 20 x 20 units, this one spans 10 x 10.
  rows << Fixed(
      "angles in a circle", [] { return TopicFormExists(kCircleAnglesWindow.windowClass); }, V(-5, 5, -5.5, 4.5));
  // The width is that of the opening view, the height half of it: 10 units where that one has 20.
  rows << Fixed(
      "line slope, tangent - secant", [] { return LineSlopeMode || TangentSecantMode; }, V(-10, 10, -7, 3));
  rows << Fixed(
      "demonstration 55", [] { return CurrentDemonstrationIs(kDemoPrimitiveRoot); }, V(-2, 2, -2.8, 1.2));
  rows << Fixed(
      "example files 3 to 5", [] { return ExampleFileIndex >= 3 && ExampleFileIndex <= 5; }, V(-6, 9, -12, 3));
  rows << Fixed("example file 6", [] { return ExampleFileIndex == 6; }, V(-5, 5, -7, 3));
  rows << FirstViewRow{
      "measured values example", [] { return TopicFormExists(kMeasuredValuesWindow.windowClass) && ExampleViewRange; },
      [](bool equal, const ViewEdges&) { return equal ? V(-20, 20, -14, 6) : V(-5, 5, -5, 5); }};
  // Sets edges only with `equal`; otherwise it hands on the view it received, whereas the
  // first-view row sets them in both cases.
  rows << FirstViewRow{
      "affine maps example", [] { return TopicFormExists(kAffineMapWindow.windowClass) && ExampleRunning; },
      [](bool equal, const ViewEdges& current) { return equal ? V(-5, 5, -7, 3) : current; }};
  rows << Fixed(
      "law of great numbers", [] { return LawOfGreatNumbersMode != 0; }, V(0, 500, -1, 1));
  rows << FirstViewRow{
      "polynomial example", [] { return TopicFormExists(kPolynomialFunctionsWindow.windowClass) && ExampleViewRange; },
      [](bool equal, const ViewEdges&) { return equal ? V(-5, 5, -7, 3) : V(-5, 5, -20, 20); }};
  rows << Fixed(
      "hypothesis test", [] { return HypothesisTestGraph != 0; }, V(0, 1, -100, 100));
  // The x range comes from the two text fields of the integrals window: "-2" and "3" give XL = -2
  // and XR = 3 while the y edges stay. If an entry is not a number, or the first is not below the
  // second, the view is left as it is, so no empty or reversed range arises here.
  rows << FirstViewRow{
      "integrals", [] { return TopicFormExists(kIntegralsWindow.windowClass); },
      [](bool equal, const ViewEdges& current) {
        if (equal) return current;
        const std::optional<double> from = NumberFromText(TopicText(kIntegralsWindow.windowClass, "Ed_Darst_Von"));
        const std::optional<double> to = NumberFromText(TopicText(kIntegralsWindow.windowClass, "Ed_Darst_Bis"));
        ViewEdges view = current;
        if (from && to && *from < *to) {
          view.XL = *from;
          view.XR = *to;
        }
        return view;
      }};
  return rows;
}

// Being built at first use, it can draw on the first-view table whichever of the two is asked for
// first.
QList<FirstViewRow>& ResetViewTable() {
  static QList<FirstViewRow> rows = BuiltInResetViews();
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QMap<QString, GraphCommand>& GraphCommands() {
  static QMap<QString, GraphCommand> commands;
  [[maybe_unused]] static const bool enrolled = EnrolTable(commands);
  return commands;
}

// Kept apart from the handlers, under the same keys. A command without an entry here has no
// condition attached to it.
QMap<QString, std::function<bool()>>& GraphCommandTests() {
  static QMap<QString, std::function<bool()>> tests;
  [[maybe_unused]] static const bool enrolled = EnrolTable(tests);
  return tests;
}

}  // namespace

const QList<FirstViewRow>& ResetViewRows() { return ResetViewTable(); }

void AddResetViewRow(FirstViewRow row) { ResetViewTable() << std::move(row); }

// Each row gets the view as the rows before it left it, and the window's view is set once at the
// end, so no intermediate view is ever set. With no row applying, the current view is set again.
void ApplyResetViewRows(bool equal) {
  ViewEdges view = CurrentView();
  for (const FirstViewRow& row : ResetViewRows()) {
    if (row.applies && row.view && row.applies()) view = row.view(equal, view);
  }
  SetView(view);
}

// Passes an empty test, which also removes a test that an earlier registration left under this
// name.
void RegisterGraphCommand(const QString& handler, GraphCommand run) { RegisterGraphCommand(handler, run, {}); }

void RegisterGraphCommand(const QString& handler, GraphCommand run, std::function<bool()> available) {
  // An empty `run` takes the command out of the table. Otherwise insert overwrites an entry under
  // the same key, so the last registration counts.
  if (run) {
    GraphCommands().insert(Key(handler), std::move(run));
  } else {
    GraphCommands().remove(Key(handler));
  }
  if (run && available) {
    GraphCommandTests().insert(Key(handler), std::move(available));
  } else {
    GraphCommandTests().remove(Key(handler));
  }
}

bool GraphCommandRegistered(const QString& handler) { return GraphCommands().contains(Key(handler)); }

// A registered command without a test is available; an unregistered one is not. The test runs at
// each call, so the answer can change from one call to the next.
bool GraphCommandAvailable(const QString& handler) {
  if (!GraphCommandRegistered(handler)) return false;
  const auto test = GraphCommandTests().constFind(Key(handler));
  return test == GraphCommandTests().constEnd() || (*test)();
}

// A name without a handler is passed over silently. The availability test is not asked here, so a
// caller that depends on it has to call GraphCommandAvailable first.
void RunGraphCommand(const QString& handler, QObject* sender) {
  auto it = GraphCommands().constFind(Key(handler));
  if (it != GraphCommands().constEnd() && *it) {
    const GraphCommand run = *it;  // the handler may re-register itself
    run(sender);
  }
}

// ---- Floating panels -------------------------------------------------------------------------------

namespace {

// A mode panel belongs to no demonstration, so its number is 0.
PanelRow Mode(QString cls, QString caption, std::function<bool()> condition) {
  return PanelRow{PanelGroup::Mode, 0, std::move(cls), std::move(caption), std::move(condition)};
}

// The panel of demonstration `number` as its record gives it.
PanelRow Demo(int number) {
  // `number` must have a record in the demonstration table, as its fields are read at once, and
  // must fit into a quint8. The condition keeps the number and compares it with the running
  // demonstration when asked.
  const DemonstrationRecord* record = FindDemonstration(number);
  return PanelRow{PanelGroup::Demonstration, static_cast<quint8>(number), record->panelClass,
                  record->panelCaption, [number] { return CurrentDemonstrationIs(number); }};
}

// Complements the panel table: a row there says when a panel is wanted, an entry here how its
// window is created and found.
QMap<QString, PanelWindow>& PanelWindows() {
  static QMap<QString, PanelWindow> windows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

}  // namespace

// The order of the rows is the order in which panels are created, listed and released. Building
// the table only stores the conditions, so it does not matter which mode is active at the first
// call. The list does not change afterwards, which keeps the pointers that FindPanelRow returns
// valid.
const QList<PanelRow>& PanelTable() {
  static const QList<PanelRow> rows = {
      Mode(kObjectsPanel.windowClass, "Objects", [] { return ConstructionMode != 0; }),
      Mode(kTangentCotangentPanel.windowClass, "Tangent - Cotangent", [] { return TangentCotangentMode != 0; }),
      Demo(45),
      Demo(46),
      Mode(kLineSlopePanel.windowClass, "Slope of a straight line", [] { return LineSlopeMode != 0; }),
      Mode(kLineVectorsPanel.windowClass, "Straight line and vectors", [] { return StraightLinesVectorsMode != 0; }),
      Mode(kLinearCombinationPanel.windowClass, "Vectorial linear combination", [] { return LinearCombinationMode != 0; }),
      Mode(kMovingPointPanel.windowClass, "Moving point",
           [] { return (TopicFormExists(kTangentNormalWindow.windowClass) || TopicFormExists(kParametricPolarWindow.windowClass)) && SimulationActive; }),
      Mode(kTangentSecantPanel.windowClass, "Tangent - Secant", [] { return TopicChecked(kTangentNormalWindow.windowClass, "Rb_Analyse"); }),
      Demo(1),
      Demo(2),
      Demo(3),
      Demo(4),
      Demo(5),
      Demo(6),
      Demo(7),
      Demo(8),
      Demo(9),
      Demo(12),
      Demo(20),
      Demo(21),
      Demo(22),
      Demo(23),
      Demo(24),
      Demo(25),
      Demo(62),
      Demo(63),
      Demo(64),
      Demo(65),
      Demo(26),
      Demo(75),
      Demo(28),
      Demo(29),
      Demo(30),
      Demo(31),
      Demo(32),
      Demo(37),
      Demo(36),
      Demo(33),
      Demo(11),
      Demo(13),
      Demo(14),
      Demo(15),
      Demo(16),
      Demo(17),
      Demo(18),
      Demo(19),
      Demo(34),
      Demo(42),
      Demo(38),
      Demo(39),
      Demo(40),
      Demo(41),
      Demo(44),
      Demo(43),
      Demo(27),
      Demo(50),
      Demo(55),
      Demo(56),
      Demo(35),
      Demo(57),
      Demo(58),
      Demo(59),
      Demo(60),
      Demo(61),
      Demo(67),
      Demo(71),
      Demo(72),
      Demo(74),
      Demo(51),
      Demo(52),
      Demo(53),
      Demo(54),
      Demo(47),
      Demo(66),
      Demo(69),
      Demo(70),
      Demo(73),
  };
  return rows;
}

// Both sides go through Key, so case and outer blanks do not matter. An unknown class gives null.
const PanelRow* FindPanelRow(const QString& windowClass) {
  for (const PanelRow& row : PanelTable()) {
    if (Key(row.windowClass) == Key(windowClass)) return &row;
  }
  return nullptr;
}

void RegisterPanelWindow(const QString& windowClass, PanelWindow window) {
  PanelWindows().insert(Key(windowClass), std::move(window));
}

// Removes the entry and leaves an open panel alone. From then on PanelForm does not find that
// panel, and so OpenPanels and ReleasePanels pass it over; a panel that is to be deleted here has
// to be released first.
void UnregisterPanelWindow(const QString& windowClass) { PanelWindows().remove(Key(windowClass)); }

bool PanelWindowRegistered(const QString& windowClass) { return PanelWindows().contains(Key(windowClass)); }

// Null when the class has no entry, when the entry has no `current` function, or when that
// function reports no window. A pointer obtained here must not be kept across ReleasePanels, which
// deletes the panel.
QWidget* PanelForm(const QString& windowClass) {
  auto it = PanelWindows().constFind(Key(windowClass));
  return (it != PanelWindows().constEnd() && it->current) ? it->current() : nullptr;
}

void AdoptPanelWindow(QWidget* panel) {
  if (!panel) return;
  const bool visible = panel->isVisible();
  // Qt hides a widget when its parent changes, which is why the visibility is read before and
  // restored after. As a Qt::Tool window the panel remains a window of its own, but with Form2 as
  // parent it is deleted along with it.
  panel->setParent(Form2 ? static_cast<QWidget*>(Form2.data()) : nullptr, Qt::Tool);
  if (visible) panel->show();
}

namespace {

QSize PanelFrameSize(const QWidget* panel) {
  // expandedTo keeps the result at least as large as the panel itself in both directions.
  if (panel->isVisible()) return panel->frameGeometry().size().expandedTo(panel->size());
  // Before its first show a window has no frame yet; the graph window's stands in. (Creating the panel's
  // native window here would turn every widget of the graph window native.)
  const QMargins margins = Form2 && Form2->windowHandle() ? Form2->windowHandle()->frameMargins() : QMargins();
  // The margins are added on both sides: with 8 left, 30 top, 8 right and 8 bottom, a panel of 300
  // x 200 counts as 316 x 238.
  return panel->size().grownBy(margins);
}

}  // namespace

void PlacePanel(QWidget* panel, QPoint at) {
  if (!panel) return;
  // With a graph window `at` is a position within it; without one it is taken as a screen position
  // already.
  if (Form2) at = Form2->mapToGlobal(at);
  const QRect screen(QPoint(0, 0), CurrentScreenSize());
  const QSize frame = PanelFrameSize(panel);
  // QRect::right() is the last column inside, hence the + 1: on a screen 1280 wide, a frame of 300
  // can start at 980 at most. The maximum is taken last, so a panel wider or higher than the
  // screen starts at its left or top edge.
  at.setX(std::max(std::min(at.x(), screen.right() + 1 - frame.width()), screen.left()));
  at.setY(std::max(std::min(at.y(), screen.bottom() + 1 - frame.height()), screen.top()));
  panel->move(at);
}

QStringList PanelsWanted() {
  QStringList wanted;
  for (const PanelRow& row : PanelTable()) {
    const bool toolbox = row.windowClass == kObjectsPanel.windowClass;
    // The objects panel belongs to constructions and does not need a running demonstration. Every
    // other panel waits for DemoActive, even when its own condition holds.
    if (!toolbox && !DemoActive) continue;
    if (row.condition && row.condition()) wanted << row.windowClass;
  }
  return wanted;
}

QStringList CreateWantedPanels() {
  QStringList created;
  for (const QString& cls : PanelsWanted()) {
    auto it = PanelWindows().constFind(Key(cls));
    // Passes over panels that have no registered window or no way to create one, and those already
    // open, so a repeated call does not make a second copy.
    if (it == PanelWindows().constEnd() || !it->create || PanelForm(cls)) continue;
    it->create();
    // Asked again after the creation, so the list names only panels that really exist now.
    if (PanelForm(cls)) created << cls;
  }
  return created;
}

QList<QWidget*> OpenPanels() {
  QList<QWidget*> open;
  for (const PanelRow& row : PanelTable()) {
    if (QWidget* panel = PanelForm(row.windowClass)) open << panel;
  }
  return open;
}

// Walks the fixed panel table and not the map of windows, so `released` may unregister a window
// without disturbing the loop. It is called after the deletion and therefore gets the class name,
// not the widget.
void ReleasePanels(const std::function<void(const QString&)>& released) {
  for (const PanelRow& row : PanelTable()) {
    QWidget* panel = PanelForm(row.windowClass);
    if (!panel) continue;
    delete panel;  // the panel's guarded variable empties itself
    if (released) released(row.windowClass);
  }
}

// ---- Example object files --------------------------------------------------------------------------

const QList<ExampleFileRow>& ExampleFiles() {
  // The view tables test ExampleFileIndex against the same numbers 1 to 6, so a renumbering here
  // has to be carried over to their conditions.
  static const QList<ExampleFileRow> rows = {
      {1, "Graphics/Example1.obo", "Example1.obo", false},
      {2, "Graphics/Example2.obo", "Example2.obo", false},
      {3, "Graphics/Example3.obo", "Example3.obo", false},
      {4, "Graphics/Example1.obm", "Example1.obm", true},
      {5, "Graphics/Example2.obm", "Example2.obm", true},
      {6, "Graphics/Example3.obm", "Example3.obm", true},
  };
  return rows;
}

// Searches by the number stored in the row, not by position, so 0 or any other number outside the
// table gives null.
const ExampleFileRow* FindExampleFile(int index) {
  for (const ExampleFileRow& row : ExampleFiles()) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

// Row 4 gives "Construction with objects and auxiliary lines [Example1.obm]", row 1 "Construction
// with objects [Example1.obo]".
QString ExampleCaption(const ExampleFileRow& row) {
  return (row.withAuxLines ? QStringLiteral("Construction with objects and auxiliary lines [")
                           : QStringLiteral("Construction with objects [")) +
         row.name + "]";
}

// ---- File dialogs ----------------------------------------------------------------------------------

const QList<FileDialogRow>& GraphFileDialogs() {
  // The order of the label and pattern pairs counts: for SaveDialog1 the save command turns the
  // filter's index into a picture format, so moving a pair changes the format of a file named
  // without an extension.
  static const QList<FileDialogRow> rows = {
      {"OpenDialog1", "Open file", "Bitmap file *.bmp|*.bmp", "", false},
      {"SaveDialog1", "Save file",
       "Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg;*.jpeg|Metafile(*.wmf)|*.wmf", "*.bmp", true},
      {"OpenDialog2", "Open object file", "Object file *.obo|*.obo|Object file *.obm|*.obm", "*.obo", false},
      {"SaveDialog2", "Save object file", "Object file *.obm|*.obm", "*.obm", true},
      {"OpenDialog3", "Open file", "Object block *.blk|*.blk", "", false},
      {"SaveDialog3", "Save block", "Object block *.blk|*.blk", "*.blk", true},
      {"OpenDialog5", "Open WMF file", "WMF file *.wmf|*.wmf", "", false},
      {"SaveDialog5", "Save WMF file", "WMF file *.wmf|*.wmf", "*.wmf", true},
      {"SaveDialog4", "Zeichnung speichern", "Objekt-Zeichnung *.zch|*.zch", "*.zch", true},
      {"OpenDialog4", "Zeichnung laden", "Zeichnung *.zch|*.zch", "*.zch", false},
  };
  return rows;
}

// Compares exactly, unlike the lookups through Key: "savedialog1" finds nothing and gives null,
// which callers have to test.
const FileDialogRow* FindGraphFileDialog(const QString& name) {
  for (const FileDialogRow& row : GraphFileDialogs()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// ---- Steps of later modules ------------------------------------------------------------------------

GraphWindowSteps& GraphSteps() {
  // One instance for the whole program, handed out by reference, so a step set by one caller is
  // seen by all others.
  static GraphWindowSteps steps;
  [[maybe_unused]] static const bool enrolled = EnrolTable(steps);
  return steps;
}

// ---- Demonstrations --------------------------------------------------------------------------------

namespace {

QSet<int>& AvailableDemonstrations() {
  static QSet<int> numbers;
  [[maybe_unused]] static const bool enrolled = EnrolTable(numbers);
  return numbers;
}

}  // namespace

// A demonstration that has a record is still unavailable until its number has been entered in this
// set.
bool DemonstrationAvailable(int number) { return AvailableDemonstrations().contains(number); }

// Repeated calls change nothing further: the set holds a number once, and removing one that is
// absent has no effect.
void SetDemonstrationAvailable(int number, bool available) {
  if (available) {
    AvailableDemonstrations().insert(number);
  } else {
    AvailableDemonstrations().remove(number);
  }
}

}  // namespace kv
