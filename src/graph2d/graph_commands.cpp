/*
 * Handles the graph window's menu, button and scroll bar commands and picks the help page that
 * fits what is open. InstallGraphCommands enters the handlers in the command registry and fills
 * hooks in GraphSteps, so callers reach them by name or through a hook. Two tables built on first
 * use lie beneath: settings dialogs keyed by window class, and help rows sorted by order, of which
 * the last one that holds gives the context. Handlers that open a dialog hide the demonstration
 * panels, run the dialog, repaint and show the panels again. They work on shared globals such as
 * EqualScaling and Form2, and test Form2 again after a step that may have closed the window.
 */
#include "graph2d/graph_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QScrollBar>
#include <utility>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/panel_visibility.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"

namespace kv {

// Optionen1Click clears this before it opens a scaling dialog; a non-zero value afterwards
// suppresses the repaint.
quint8 SettingsCancelled = 0;

namespace {

// ---- Settings dialogs ------------------------------------------------------------------------------

QHash<QString, GraphDialogOpener>& Dialogs() {
  static QHash<QString, GraphDialogOpener> dialogs;
  // The variable exists only for its initialiser, which runs EnrolTable once, after the table
  // itself has been constructed.
  [[maybe_unused]] static const bool enrolled = EnrolTable(dialogs);
  return dialogs;
}

// Keys are stored in lower case, so the lookup ignores case. The result tells only whether an
// opener was found and run, not how the dialog ended.
bool OpenDialog(const QString& windowClass) {
  const GraphDialogOpener open = Dialogs().value(windowClass.toLower());  // a copy: it may re-register
  if (!open) return false;
  open();
  return true;
}

// The measuring menu exists only with equal units.
void UpdateMeasuringMenu() {
  // The click count restarts on every call, even when equal units stay on; measuring itself ends
  // only when they are off. Both happen without a window too, since only the menu items need one.
  MeasureClickCount = 0;
  if (!EqualScaling) {
    if (GraphSteps().EndMeasuring)
      GraphSteps().EndMeasuring();
    else
      MeasuringActive = 0;
  }
  if (!Form2) return;
  for (const char* name : {"M_Messen", "N36"}) {
    if (QAction* item = Form2->Item(name)) item->setVisible(EqualScaling);
  }
}

// ---- Help contexts ---------------------------------------------------------------------------------

GraphHelpRow Row(int order, const QString& name, std::function<bool()> applies,
                 std::function<int()> context) {
  return GraphHelpRow{order, name, std::move(applies), std::move(context)};
}
// The lambda keeps the bare pointer, so windowClass must point to text that outlives the table,
// such as a constant.
GraphHelpRow FormRow(int order, const char* windowClass, int context) {
  return Row(
      order, windowClass, [windowClass] { return TopicFormExists(windowClass); },
      [context] { return context; });
}
// The flag is captured by reference and read at each query, so the row follows later changes. It
// must be a quint8 variable that lives as long as the table; one of another type would bind to a
// temporary.
GraphHelpRow FlagRow(int order, const char* name, const quint8& flag, int context) {
  return Row(
      order, name, [&flag] { return flag != 0; }, [context] { return context; });
}
GraphHelpRow SectionRow(int order, const char* name, int section, int context) {
  return Row(
      order, name, [section] { return ActiveSection == section; }, [context] { return context; });
}
// The row of the demonstrations whose records give their context at this order.
GraphHelpRow DemoRow(int order, const char* name) {
  // The order doubles as the key: a demonstration picks its row through helpRow, so renumbering
  // such a row means changing the records too. The place decides what may override it: with
  // helpRow 57 the LineSlopeMode row at 58 still wins, with helpRow 60 it does not.
  return Row(
      order, name,
      [order] {
        const DemonstrationRecord* record = CurrentDemonstration();
        return record && record->helpRow == order;
      },
      [] {
        const DemonstrationRecord* record = CurrentDemonstration();
        return record ? record->helpContext : 0;
      });

}

// The rows must be listed in ascending order, because AddGraphHelpRow searches for its place on
// that assumption. Names must be unique, as a row added under the same name replaces the old one.
QList<GraphHelpRow> BuiltInHelpRows() {
  QList<GraphHelpRow> rows;
  rows << FormRow(1, kFunctionsWindow.windowClass, 1001) << FormRow(2, kTwoFunctionsWindow.windowClass, 1002) << FormRow(3, kParametricPolarWindow.windowClass, 1003)
       << FormRow(4, kIntegralsWindow.windowClass, 1004) << FormRow(5, kDifferentiationWindow.windowClass, 1005);
  rows << Row(
      6, kParabolaLineWindow.windowClass, [] { return TopicFormExists(kParabolaLineWindow.windowClass); }, [] { return DemonstrationRunning() ? 30000 : 1006; });
  rows << FormRow(7, kPolynomialFunctionsWindow.windowClass, 1007);
  rows << Row(
      8, kSequencesWindow.windowClass, [] { return TopicFormExists(kSequencesWindow.windowClass); },
      [] { return RecursiveSequence ? 30005 : 1008; });
  rows << FormRow(9, kGeneralTriangleWindow.windowClass, 1009) << FormRow(10, kEllipsePolygonWindow.windowClass, 1010)
       << FormRow(11, kCircleAnglesWindow.windowClass, 1011);
  rows << Row(
      12, "affine maps", [] { return TopicFormExists(kAffineMapWindow.windowClass) || TopicFormExists(kAffineMapOperationsWindow.windowClass); },
      [] { return 1012; });
  // The two windows are excluded because they have rows of their own. Without the test, an open
  // general triangle window would get 1009 from row 9 and then lose it to 1013 here.
  rows << Row(
      13, "TriangleGraph",
      [] { return TriangleGraph && !TopicFormExists(kRightTriangleWindow.windowClass) && !TopicFormExists(kGeneralTriangleWindow.windowClass); },
      [] { return 1013; });
  rows << FlagRow(14, "SineCosineGraph", SineCosineGraph, 1015);
  rows << Row(
      15, "quadrilateral graphically",
      [] { return TopicGraphMode && CurrentDemonstrationIs(kDemoQuadrilateralGraphically); },
      [] { return 1014; });
  rows << FormRow(16, kCircleLinePointWindow.windowClass, 1016) << FormRow(17, kEquationsWindow.windowClass, 1017) << FormRow(18, kCramerRuleWindow.windowClass, 1018)
       << FormRow(19, kMeasurementSeriesWindow.windowClass, 1019) << FormRow(20, kBinomialWindow.windowClass, 1020) << FormRow(21, kPoissonWindow.windowClass, 1021)
       << FormRow(22, kHypergeometricWindow.windowClass, 1022) << FormRow(23, kRegressionWindow.windowClass, 1023);
  rows << SectionRow(24, "construction with objects", 42, 1037)
       << SectionRow(25, "construction with auxiliary lines", 43, 1073);
  rows << FormRow(26, kPiecewiseFunctionsWindow.windowClass, 1044) << FormRow(27, kCurveFamiliesWindow.windowClass, 1045) << FormRow(28, kRationalFunctionsWindow.windowClass, 1046)
       << FormRow(29, kNewtonInterpolationWindow.windowClass, 1047) << FormRow(30, kTangentNormalWindow.windowClass, 1048) << FormRow(31, kFourierSeriesWindow.windowClass, 1049)
       << FormRow(32, kUpperLowerSumsWindow.windowClass, 1050) << FormRow(33, kZeroCalculationWindow.windowClass, 1051) << FormRow(34, kRightTriangleWindow.windowClass, 1052)
       << FormRow(35, kCircleSegmentSectorWindow.windowClass, 1053) << FormRow(36, kQuadrilateralWindow.windowClass, 1054) << FormRow(37, kPolygonsWindow.windowClass, 1055);
  rows << SectionRow(38, "cone section", 25, 1056) << SectionRow(39, "pyramid section", 26, 1057);
  // Index 0 gives 1059 and index 1 gives 1058. From index 2 on the row does not hold, so whatever
  // an earlier row gave stays.
  rows << Row(
      40, kMidpointConicWindow.windowClass, [] { return TopicFormExists(kMidpointConicWindow.windowClass) && ConicSectionIndex <= 1; },
      [] { return ConicSectionIndex == 0 ? 1059 : 1058; });
  rows << FormRow(41, kAxisParallelConicWindow.windowClass, 1060) << FormRow(42, kPolynomialEquationWindow.windowClass, 1061) << FormRow(43, kFirstOrderWindow.windowClass, 1062)
       << FormRow(44, kSecondOrderWindow.windowClass, 1063) << FormRow(45, kEquationSystemWindow.windowClass, 1064) << FormRow(46, kMeasuredValuesWindow.windowClass, 1065)
       << FormRow(47, kNormalDistributionWindow.windowClass, 1066) << FormRow(48, kDefinedPairsWindow.windowClass, 1067);
  rows << FlagRow(49, "LinearCombinationMode", LinearCombinationMode, 1068);
  rows << FormRow(50, kDistributionsWindow.windowClass, 5720) << FormRow(51, kSeriesWindow.windowClass, 1082) << FormRow(52, kDirectionFieldWindow.windowClass, 1083)
       << FormRow(53, kIntegrationMethodsWindow.windowClass, 1084) << FormRow(54, kHypothesisTestWindow.windowClass, 1085);
  rows << FlagRow(55, "LawOfGreatNumbersMode", LawOfGreatNumbersMode, 5930)
       << FlagRow(56, "StraightLinesVectorsMode", StraightLinesVectorsMode, 6020);
  rows << DemoRow(57, "demonstrations 1");
  rows << FlagRow(58, "LineSlopeMode", LineSlopeMode, 30037)
       << FlagRow(59, "TangentCotangentMode", TangentCotangentMode, 24200);
  rows << DemoRow(60, "demonstrations 2");
  rows << FormRow(61, kCorrelationWindow.windowClass, 30053);
  rows << DemoRow(62, "demonstrations 3");
  rows << FormRow(63, kPolynomialConditionsWindow.windowClass, 30063);
  rows << DemoRow(64, "demonstrations 4");
  rows << FormRow(65, kTaylorSeriesWindow.windowClass, 1087);
  return rows;
}

QList<GraphHelpRow>& HelpTable() {
  static QList<GraphHelpRow> rows = BuiltInHelpRows();
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

// The main window points the help viewer at the program's help folder when it shows; a graph window
// opened without it (tests, a start without the main window) does the same here.
void EnsureProgramHelp() {
  // A folder that is already set is kept, and the handler for missing pages is then left alone as
  // well.
  if (!HelpFolder().isEmpty()) return;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  SetMissingHelpPageHandler([](int) { ShowCatalogMessage(197); });
}

}  // namespace

// ---- Registries ------------------------------------------------------------------------------------

void RegisterGraphSettingsDialog(const QString& windowClass, GraphDialogOpener open) {
  if (open) {
    Dialogs().insert(windowClass.toLower(), std::move(open));
  } else {
    // An empty opener withdraws the dialog, which also makes the availability tests in
    // InstallGraphCommands fail for the commands that need it.
    Dialogs().remove(windowClass.toLower());
  }
}

bool GraphSettingsDialogRegistered(const QString& windowClass) {
  return Dialogs().contains(windowClass.toLower());
}

const QList<GraphHelpRow>& GraphHelpRows() { return HelpTable(); }

// A row replacing another moves to the place its own order gives, not to the old one. A new row of
// order 12 lands behind "affine maps" and before "TriangleGraph", so it overrides the former when
// both hold.
void AddGraphHelpRow(GraphHelpRow row) {
  QList<GraphHelpRow>& rows = HelpTable();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (rows[i].name.compare(row.name, Qt::CaseInsensitive) == 0) {
      rows.removeAt(i);
      break;
    }
  }
  // The place is sought only after the removal, which shifts the indexes. Going back from the end
  // past greater orders puts the row behind those of equal order.
  qsizetype at = rows.size();
  while (at > 0 && rows[at - 1].order > row.order) --at;
  rows.insert(at, std::move(row));
}

int GraphHelpContext() {
  int context = 0;
  const QList<GraphHelpRow> rows = HelpTable();  // a copy: a row may add rows while it runs
  for (const GraphHelpRow& row : rows) {
    // There is no early exit, since later rows override earlier ones: with the functions window
    // open and LineSlopeMode set, 1001 is replaced by 30037. A row lacking either function is
    // skipped.
    if (row.applies && row.context && row.applies()) context = row.context();
  }
  return context;
}

// ---- Commands --------------------------------------------------------------------------------------

void Optionen1Click() {
  if (!Form2) return;
  // Types 1 and 2 are linear whatever EqualScaling says; types 0 and 3 are linear only with equal
  // units. Type 3 with EqualScaling 0 thus opens the nonlinear dialog, and any other type opens
  // none.
  const bool linear =
      ScalingType == 1 || ScalingType == 2 || ((ScalingType == 0 || ScalingType == 3) && EqualScaling);
  const bool nonLinear = (ScalingType == 0 || ScalingType == 3) && !EqualScaling;
  if (!linear && !nonLinear) return;
  const QString dialog = linear ? kLinearScalingDialog.windowClass : kNonlinearScalingDialog.windowClass;
  // Tested before the panels are hidden, so that they do not flicker for a dialog that cannot
  // open.
  if (!GraphSettingsDialogRegistered(dialog)) return;
  const bool panelsShown = ShowDemoPanels(false);
  // Cleared first, or a cancel left from an earlier dialog would suppress this repaint.
  SettingsCancelled = 0;
  OpenDialog(dialog);
  if (Form2 && !SettingsCancelled) Form2->RepaintGraph();
  if (panelsShown) ShowDemoPanels(true);
  UpdateMeasuringMenu();
}

void M_AufloesClick() {
  if (!Form2) return;
  const int objects = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
  // The message only informs: the switch away from equal units follows in any case. Without an
  // ObjectCount hook the count is taken as 0 and no message appears.
  if (EqualScaling && objects > 0) ShowCatalogMessage(184, {}, MsgInformation);
  if (!Form2) return;
  // Flipped before the rest, because the layout, the drawing size and the measuring menu below all
  // follow the new value.
  EqualScaling = EqualScaling ? 0 : 1;
  Form2->Shape1->setVisible(EqualScaling);
  CompositeOffsetX = EqualScaling ? 20 : 0;
  Form2->Pb_PaintBox1->move(CompositeOffsetX, Form2->Pb_PaintBox1->y());
  // Read after the move, so that the stored rectangle has the new left edge: 20 with equal units,
  // 0 without.
  PaintBox1Rect = Form2->Pb_PaintBox1->geometry();
  if (ConstructionMode) FixedDrawingSize = EqualScaling;
  UpdateMeasuringMenu();
  Form2->Sp_Btn_Zoom_UrsprungClick();
}

void M_FangClick() {
  if (!Form2 || !GraphSettingsDialogRegistered(kPickRangeDialog.windowClass)) return;
  const bool panelsShown = ShowDemoPanels(false);
  OpenDialog(kPickRangeDialog.windowClass);
  // Unlike Optionen1Click, this repaints however the dialog ended.
  if (Form2) Form2->RepaintGraph();
  if (panelsShown) ShowDemoPanels(true);
}

void Hilfe1Click() {
  const int context = GraphHelpContext();
  // Context 0 means that no row supplied a page, so the viewer is not opened.
  if (context == 0) return;
  EnsureProgramHelp();
  OpenHelpContext(context, Form2.data());
}

namespace {
void ProbabilityBarChange(QScrollBar* bar, const char* label) {
  if (!Form2 || !bar) return;
  // A missing label skips only the text; the graph is repainted all the same.
  if (auto* text = Form2->Pan_Bedien->findChild<QLabel*>(label)) text->setText(IntegerText(bar->value()));
  Form2->RepaintGraph();
}
}  // namespace

void ScrollBar100Change() {
  if (Form2) ProbabilityBarChange(Form2->ScrollBar100, "Lbl_Ereignis");
}
void ScrollBar200Change() {
  if (Form2) ProbabilityBarChange(Form2->ScrollBar200, "Lbl_SW");
}

void Scr_PunkteChange(QObject* sender) {
  BracketCountValid = 0;
  if (QWidget* panel = PanelForm(kTangentSecantPanel.windowClass)) {
    auto* tangent = panel->findChild<QAbstractButton*>("Chb_Tang");
    // The null test also matters for the comparison: a null sender would otherwise equal a
    // checkbox that was not found.
    if (tangent && sender == tangent) {
      if (auto* triangle = panel->findChild<QWidget*>("Chb_Dreieck_Tang"))
        triangle->setVisible(tangent->isChecked());
    }
  }
  // The command receives Pb_PaintBox2 as its sender, whichever control started the change.
  if (Form2) RunGraphCommand("Scr_ZyklBewegungChangeChange", Form2->Pb_PaintBox2);
}

void Chb_PktClick() {
  QWidget* panel = PanelForm(kLineSlopePanel.windowClass);
  if (!panel) return;
  // Runs the change command once for each bar, as if both had been moved.
  for (const char* bar : {"Scr_Steig", "Scr_Abschn"}) {
    if (QObject* sender = panel->findChild<QObject*>(bar)) RunGraphCommand("Scr_Faktor_SChange", sender);
  }
  panel = PanelForm(kLineSlopePanel.windowClass);  // the painter may have released the panel
  if (!panel) return;
  auto* label = panel->findChild<QWidget*>("Label92");
  auto* point = panel->findChild<QAbstractButton*>("Chb_Pkt");
  // A missing checkbox counts as unchecked and hides the label.
  if (label) label->setVisible(point && point->isChecked());
}

void InstallGraphCommands() {
  // The settings commands wait for their dialogs, the print button for the print command.
  const auto scalingDialogs = [] {
    // Both dialogs are required, because Optionen1Click chooses between them only at the click.
    return GraphSettingsDialogRegistered(kLinearScalingDialog.windowClass) && GraphSettingsDialogRegistered(kNonlinearScalingDialog.windowClass);
  };
  RegisterGraphCommand("Optionen1Click", [](QObject*) { Optionen1Click(); }, scalingDialogs);
  RegisterGraphCommand("Sp_Btn_EinstellungenClick", [](QObject*) { Optionen1Click(); }, scalingDialogs);
  RegisterGraphCommand("M_AufloesClick", [](QObject*) { M_AufloesClick(); });
  RegisterGraphCommand(
      "M_FangClick", [](QObject*) { M_FangClick(); }, [] { return GraphSettingsDialogRegistered(kPickRangeDialog.windowClass); });
  const auto printing = [] { return GraphCommandAvailable("DruckenmitVorschau1Click"); };
  RegisterGraphCommand(
      "M_DruckenClick", [](QObject* sender) { RunGraphCommand("DruckenmitVorschau1Click", sender); }, printing);
  // The button goes through M_DruckenClick, which passes the same sender on to the print command;
  // both therefore depend on that one command being available.
  RegisterGraphCommand(
      "Sp_Btn_DruckenClick", [](QObject* sender) { RunGraphCommand("M_DruckenClick", sender); }, printing);
  RegisterGraphCommand("ScrollBar100Change", [](QObject*) { ScrollBar100Change(); });
  RegisterGraphCommand("ScrollBar200Change", [](QObject*) { ScrollBar200Change(); });
  RegisterGraphCommand("Scr_PunkteChange", [](QObject* sender) { Scr_PunkteChange(sender); });
  RegisterGraphCommand("Chb_PktClick", [](QObject*) { Chb_PktClick(); });
  GraphSteps().Help = [] { Hilfe1Click(); };
  GraphSteps().UpdateGraphCaption = [] { UpdateGraphCaption(); };
  // The window stands in as sender. It is not the Chb_Tang checkbox, so this route leaves the
  // visibility of Chb_Dreieck_Tang alone.
  GraphSteps().ScrPunkteChange = [] { Scr_PunkteChange(Form2.data()); };
}

}  // namespace kv
