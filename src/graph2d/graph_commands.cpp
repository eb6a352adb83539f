#include "graph2d/graph_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QScrollBar>
#include <utility>

#include "core/display_settings.h"
#include "core/formula.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_window.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/panel_visibility.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"

namespace kv {

quint8 SettingsCancelled = 0;

namespace {

// ---- Settings dialogs ------------------------------------------------------------------------------

QHash<QString, GraphDialogOpener>& Dialogs() {
  static QHash<QString, GraphDialogOpener> dialogs;
  [[maybe_unused]] static const bool enrolled = EnrolTable(dialogs);
  return dialogs;
}

bool OpenDialog(const QString& windowClass) {
  const GraphDialogOpener open = Dialogs().value(windowClass.toLower());  // a copy: it may re-register
  if (!open) return false;
  open();
  return true;
}

// The measuring menu exists only with equal units.
void UpdateMeasuringMenu() {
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
GraphHelpRow FormRow(int order, const char* windowClass, int context) {
  return Row(
      order, windowClass, [windowClass] { return TopicFormExists(windowClass); },
      [context] { return context; });
}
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

QList<GraphHelpRow> BuiltInHelpRows() {
  QList<GraphHelpRow> rows;
  rows << FormRow(1, "TForm1", 1001) << FormRow(2, "TForm10", 1002) << FormRow(3, "TForm20", 1003)
       << FormRow(4, "TForm108", 1004) << FormRow(5, "TForm111", 1005);
  rows << Row(
      6, "TForm80", [] { return TopicFormExists("TForm80"); }, [] { return DemonstrationRunning() ? 30000 : 1006; });
  rows << FormRow(7, "TForm87", 1007);
  rows << Row(
      8, "TForm124", [] { return TopicFormExists("TForm124"); },
      [] { return RecursiveSequence ? 30005 : 1008; });
  rows << FormRow(9, "TForm69", 1009) << FormRow(10, "TForm70", 1010)
       << FormRow(11, "TForm71", 1011);
  rows << Row(
      12, "affine maps", [] { return TopicFormExists("TForm99") || TopicFormExists("TForm100"); },
      [] { return 1012; });
  rows << Row(
      13, "TriangleGraph",
      [] { return TriangleGraph && !TopicFormExists("TForm68") && !TopicFormExists("TForm69"); },
      [] { return 1013; });
  rows << FlagRow(14, "SineCosineGraph", SineCosineGraph, 1015);
  rows << Row(
      15, "quadrilateral graphically",
      [] { return TopicGraphMode && CurrentDemonstrationIs(kDemoQuadrilateralGraphically); },
      [] { return 1014; });
  rows << FormRow(16, "TForm97", 1016) << FormRow(17, "TForm75", 1017) << FormRow(18, "TForm94", 1018)
       << FormRow(19, "TForm179", 1019) << FormRow(20, "TForm26", 1020) << FormRow(21, "TForm28", 1021)
       << FormRow(22, "TForm29", 1022) << FormRow(23, "TForm37", 1023);
  rows << SectionRow(24, "construction with objects", 42, 1037)
       << SectionRow(25, "construction with auxiliary lines", 43, 1073);
  rows << FormRow(26, "TForm117", 1044) << FormRow(27, "TForm25", 1045) << FormRow(28, "TForm22", 1046)
       << FormRow(29, "TForm86", 1047) << FormRow(30, "TForm55", 1048) << FormRow(31, "TForm115", 1049)
       << FormRow(32, "TForm32", 1050) << FormRow(33, "TForm39", 1051) << FormRow(34, "TForm68", 1052)
       << FormRow(35, "TForm76", 1053) << FormRow(36, "TForm74", 1054) << FormRow(37, "TForm96", 1055);
  rows << SectionRow(38, "cone section", 25, 1056) << SectionRow(39, "pyramid section", 26, 1057);
  rows << Row(
      40, "TForm104", [] { return TopicFormExists("TForm104") && ConicSectionIndex <= 1; },
      [] { return ConicSectionIndex == 0 ? 1059 : 1058; });
  rows << FormRow(41, "TForm185", 1060) << FormRow(42, "TForm107", 1061) << FormRow(43, "TForm116", 1062)
       << FormRow(44, "TForm132", 1063) << FormRow(45, "TForm133", 1064) << FormRow(46, "TForm11", 1065)
       << FormRow(47, "TForm30", 1066) << FormRow(48, "TForm129", 1067);
  rows << FlagRow(49, "LinearCombinationMode", LinearCombinationMode, 1068);
  rows << FormRow(50, "TForm91", 5720) << FormRow(51, "TForm222", 1082) << FormRow(52, "TForm224", 1083)
       << FormRow(53, "TForm223", 1084) << FormRow(54, "TForm220", 1085);
  rows << FlagRow(55, "LawOfGreatNumbersMode", LawOfGreatNumbersMode, 5930)
       << FlagRow(56, "StraightLinesVectorsMode", StraightLinesVectorsMode, 6020);
  rows << DemoRow(57, "demonstrations 1");
  rows << FlagRow(58, "LineSlopeMode", LineSlopeMode, 30037)
       << FlagRow(59, "TangentCotangentMode", TangentCotangentMode, 24200);
  rows << DemoRow(60, "demonstrations 2");
  rows << FormRow(61, "TForm304", 30053);
  rows << DemoRow(62, "demonstrations 3");
  rows << FormRow(63, "TForm297", 30063);
  rows << DemoRow(64, "demonstrations 4");
  rows << FormRow(65, "TForm240", 1087);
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
    Dialogs().remove(windowClass.toLower());
  }
}

bool GraphSettingsDialogRegistered(const QString& windowClass) {
  return Dialogs().contains(windowClass.toLower());
}

const QList<GraphHelpRow>& GraphHelpRows() { return HelpTable(); }

void AddGraphHelpRow(GraphHelpRow row) {
  QList<GraphHelpRow>& rows = HelpTable();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (rows[i].name.compare(row.name, Qt::CaseInsensitive) == 0) {
      rows.removeAt(i);
      break;
    }
  }
  qsizetype at = rows.size();
  while (at > 0 && rows[at - 1].order > row.order) --at;
  rows.insert(at, std::move(row));
}

int GraphHelpContext() {
  int context = 0;
  const QList<GraphHelpRow> rows = HelpTable();  // a copy: a row may add rows while it runs
  for (const GraphHelpRow& row : rows) {
    if (row.applies && row.context && row.applies()) context = row.context();
  }
  return context;
}

// ---- Commands --------------------------------------------------------------------------------------

void Optionen1Click() {
  if (!Form2) return;
  const bool linear =
      ScalingType == 1 || ScalingType == 2 || ((ScalingType == 0 || ScalingType == 3) && EqualScaling);
  const bool nonLinear = (ScalingType == 0 || ScalingType == 3) && !EqualScaling;
  if (!linear && !nonLinear) return;
  const QString dialog = linear ? "TForm122" : "TForm123";
  if (!GraphSettingsDialogRegistered(dialog)) return;
  const bool panelsShown = ShowDemoPanels(false);
  SettingsCancelled = 0;
  OpenDialog(dialog);
  if (Form2 && !SettingsCancelled) Form2->RepaintGraph();
  if (panelsShown) ShowDemoPanels(true);
  UpdateMeasuringMenu();
}

void M_AufloesClick() {
  if (!Form2) return;
  const int objects = GraphSteps().ObjectCount ? GraphSteps().ObjectCount() : 0;
  if (EqualScaling && objects > 0) ShowCatalogMessage(184, {}, MsgInformation);
  if (!Form2) return;
  EqualScaling = EqualScaling ? 0 : 1;
  Form2->Shape1->setVisible(EqualScaling);
  CompositeOffsetX = EqualScaling ? 20 : 0;
  Form2->Pb_PaintBox1->move(CompositeOffsetX, Form2->Pb_PaintBox1->y());
  PaintBox1Rect = Form2->Pb_PaintBox1->geometry();
  if (ConstructionMode) FixedDrawingSize = EqualScaling;
  UpdateMeasuringMenu();
  Form2->Sp_Btn_Zoom_UrsprungClick();
}

void M_FangClick() {
  if (!Form2 || !GraphSettingsDialogRegistered("TForm4")) return;
  const bool panelsShown = ShowDemoPanels(false);
  OpenDialog("TForm4");
  if (Form2) Form2->RepaintGraph();
  if (panelsShown) ShowDemoPanels(true);
}

void Hilfe1Click() {
  const int context = GraphHelpContext();
  if (context == 0) return;
  EnsureProgramHelp();
  OpenHelpContext(context, Form2.data());
}

namespace {
void ProbabilityBarChange(QScrollBar* bar, const char* label) {
  if (!Form2 || !bar) return;
  if (auto* text = Form2->Pan_Bedien->findChild<QLabel*>(label)) text->setText(QString::number(bar->value()));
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
  if (QWidget* panel = PanelForm("TForm252")) {
    auto* tangent = panel->findChild<QAbstractButton*>("Chb_Tang");
    if (tangent && sender == tangent) {
      if (auto* triangle = panel->findChild<QWidget*>("Chb_Dreieck_Tang"))
        triangle->setVisible(tangent->isChecked());
    }
  }
  if (Form2) RunGraphCommand("Scr_ZyklBewegungChangeChange", Form2->Pb_PaintBox2);
}

void Chb_PktClick() {
  QWidget* panel = PanelForm("TForm247");
  if (!panel) return;
  for (const char* bar : {"Scr_Steig", "Scr_Abschn"}) {
    if (QObject* sender = panel->findChild<QObject*>(bar)) RunGraphCommand("Scr_Faktor_SChange", sender);
  }
  panel = PanelForm("TForm247");  // the painter may have released the panel
  if (!panel) return;
  auto* label = panel->findChild<QWidget*>("Label92");
  auto* point = panel->findChild<QAbstractButton*>("Chb_Pkt");
  if (label) label->setVisible(point && point->isChecked());
}

void InstallGraphCommands() {
  // The settings commands wait for their dialogs, the print button for the print command.
  const auto scalingDialogs = [] {
    return GraphSettingsDialogRegistered("TForm122") && GraphSettingsDialogRegistered("TForm123");
  };
  RegisterGraphCommand("Optionen1Click", [](QObject*) { Optionen1Click(); }, scalingDialogs);
  RegisterGraphCommand("Sp_Btn_EinstellungenClick", [](QObject*) { Optionen1Click(); }, scalingDialogs);
  RegisterGraphCommand("M_AufloesClick", [](QObject*) { M_AufloesClick(); });
  RegisterGraphCommand(
      "M_FangClick", [](QObject*) { M_FangClick(); }, [] { return GraphSettingsDialogRegistered("TForm4"); });
  const auto printing = [] { return GraphCommandAvailable("DruckenmitVorschau1Click"); };
  RegisterGraphCommand(
      "M_DruckenClick", [](QObject* sender) { RunGraphCommand("DruckenmitVorschau1Click", sender); }, printing);
  RegisterGraphCommand(
      "Sp_Btn_DruckenClick", [](QObject* sender) { RunGraphCommand("M_DruckenClick", sender); }, printing);
  RegisterGraphCommand("ScrollBar100Change", [](QObject*) { ScrollBar100Change(); });
  RegisterGraphCommand("ScrollBar200Change", [](QObject*) { ScrollBar200Change(); });
  RegisterGraphCommand("Scr_PunkteChange", [](QObject* sender) { Scr_PunkteChange(sender); });
  RegisterGraphCommand("Chb_PktClick", [](QObject*) { Chb_PktClick(); });
  GraphSteps().Help = [] { Hilfe1Click(); };
  GraphSteps().UpdateGraphCaption = [] { UpdateGraphCaption(); };
  GraphSteps().ScrPunkteChange = [] { Scr_PunkteChange(Form2.data()); };
}

}  // namespace kv
