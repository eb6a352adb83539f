#include "shell/demonstration_commands.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHash>
#include <QScrollBar>
#include <QTabWidget>
#include <utility>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"

namespace kv {

void ResetDemonstrationState() {
  BinomialBarStart = PoissonBarStart = HypergeometricBarStart = 0;
}

namespace {

[[maybe_unused]] const bool demonstrationCommandsResetRegistered = RegisterStateReset(ResetDemonstrationState);

// The demonstration whose record names `handler`, with the style entry of its record, one slot "0" and
// one placeholder "(X)".
DemonstrationCommand Demo(const char* handler, quint8 mouse, const char* status,
                          QStringList slotNumbers = {QStringLiteral("0")}) {
  DemonstrationCommand row;
  row.handler = QString::fromLatin1(handler);
  const DemonstrationRecord* record = FindDemonstrationByHandler(row.handler);
  const quint8 n = record ? static_cast<quint8>(record->number) : quint8(kNoDemonstration);
  row.demoNumber = n;
  row.section = static_cast<quint8>(record ? DemonstrationStyleEntry(*record) : 0);
  row.mouseDriven = mouse;
  row.slotNumbers = std::move(slotNumbers);
  row.statusText = QString::fromLatin1(status);
  row.placeholders = {QStringLiteral("(X)")};
  return row;
}

DemonstrationCommand WithWindow(DemonstrationCommand row, const char* windowClass,
                                HelperSetup setup = HelperSetup::None) {
  row.helperWindow = QString::fromLatin1(windowClass);
  row.helperSetup = setup;
  return row;
}

DemonstrationCommand WithSection(DemonstrationCommand row, quint8 section) {
  row.section = section;
  return row;
}

DemonstrationCommand KeepingExampleRunning(DemonstrationCommand row) {
  row.resetsExampleRunning = false;
  return row;
}

DemonstrationCommand Distribution(DemonstrationCommand row, quint8 section, DistributionBar bar) {
  row.section = section;
  row.bar = bar;
  return row;
}

// Triangle and quadrilateral: mouse flag and text layer as they are, TopicGraphMode off at the end.
DemonstrationCommand FigureWithMouse(DemonstrationCommand row, quint8 section) {
  row.section = section;
  row.mouseDriven = kMouseDrivenUnchanged;
  row.setsShowGraphText = false;
  row.resetsTopicGraphMode = true;
  return row;
}

DemonstrationCommand Conic(DemonstrationCommand row, qint8 index) {
  row.conicSectionIndex = index;
  return row;
}

DemonstrationCommand Mode(const char* handler, GraphMode mode, const char* status = "",
                          QStringList slotNumbers = {}, int section = -1) {
  DemonstrationCommand row;
  row.handler = QString::fromLatin1(handler);
  row.mode = mode;
  row.statusText = QString::fromLatin1(status);
  row.slotNumbers = std::move(slotNumbers);
  row.setsSection = section >= 0;
  row.section = section >= 0 ? static_cast<quint8>(section) : 0;
  row.mouseDriven = kMouseDrivenUnchanged;
  return row;
}

QList<DemonstrationCommand> BuildCommands() {
  using H = HelperSetup;
  using B = DistributionBar;
  const QStringList s01{"0", "1"};
  QList<DemonstrationCommand> rows{
      Demo("SatzdesThales1Click", 1, " Thales's theorem"),
      Demo("SatzdesPythagoras1Click", 1, " Theorem of Pythagoras"),
      Demo("Arbelos1Click", 1, " Arbelos theorem"),
      Demo("Hhensatz1Click", 1, " Height formula"),
      Demo("Kathetensatz1Click", 1, " Euclid's theorem"),
      Demo("ArchimedischeKreise1Click", 1, " Archimedes circles"),
      Demo("HippokratesMndchen1Click", 1, " Lune of Hippocrates"),
      Demo("SoddyKreise1Click", 1, " Soddy-circles"),
      Demo("InnenwinkelamDreieck1Click", 1, " Interior angles of a triangle"),
      Demo("Polygon1Click", 1, " Polygon"),
      Demo("WinkelanParallelen1Click", 1, " Angles and parallels"),
      Demo("Ellipse1Click", 1, " Ellipse"),
      Demo("GeradeinHessescherNormalenform1Click", 1, " Straight line - Perpendicular form"),
      Demo("Zykloide1Click", 0, " Cycloid", s01),
      Demo("Hypozykloide1Click", 0, " Hypocycloid", {"0", "1", "2"}),
      Demo("VektoriellesTeilverhltnis1Click", 1, " Vectorial relation"),
      WithWindow(Demo("QuadratischeFkt1Click", 1, " Parabola - Straight line", s01), kParabolaLineWindow.windowClass),
      Demo("ParameterSinusCosinus1Click", 1, " Parameters Sine-Cosine"),
      Demo("Logarithmusfunktion1Click", 1, " Logarithmic functions"),
      Demo("Achsabschnittsform1Click", 1, " Straight line - Slope intersection form "),
      Demo("PunktRichtungsform1Click", 1, " Straight line - Point slope form"),
      Demo("ZweipunkteForm1Click", 1, " Straight line - Two-Point-Form"),
      Demo("WinkelamKreis1Click", 0, " Angles in a circle"),
      Demo("IrrationaleZahlen1Click", 1, " Irrational numbers"),
      KeepingExampleRunning(Demo("AdditionSubtraktion1Click", 1, " Addition - Subtraction")),
      Distribution(Demo("Binomialverteilung2Click", 0, " Binomial distribution - Graphical analysis"), 34,
                   B::Binomial),
      Distribution(Demo("PoissonVerteilung2Click", 0, " Poisson distribution - Graphical analysis"), 35,
                   B::Poisson),
      Distribution(Demo("HypergeometrischeVerteilung1Click", 0,
                        " Hypergeometric distribution - Graphical analysis"),
                   36, B::Hypergeometric),
      FigureWithMouse(Demo("M32Click", 0, " Triangle"), 23),
      FigureWithMouse(Demo("M33Click", 0, " Quadrilateral", s01), 24),
      WithWindow(Demo("KreisGeradePunkt1Click", 1, " Circle - Straight line - Point", {"0", "3"}),
                 kCircleLinePointWindow.windowClass),
      WithWindow(
          Demo("SchnittzweierGeraden1Click", 1, " Straight line - Intersection of two straight lines"),
          kParabolaLineWindow.windowClass),
      WithWindow(Demo("GeradePunkt1Click", 1, " Straight line - Point"), kParabolaLineWindow.windowClass),
      KeepingExampleRunning(Demo("Zinsrechnunggraphisch1Click", 1, " Interest calculation graphically")),
      Demo("Wurzellupe1Click", 1, " Square roots"),
      Demo("Dezimalbruch1Click", 1, " Decimal fraction"),
      Demo("Einheitskreis1Click", 1, " Complex numbers - Primitive root"),
      Demo("Glockenkurve1Click", 1, " Bell-shaped curve "),
      Demo("GanzrationaleFunktionenII1Click", 1, " Polynomials II"),
      Demo("LogistischeGleichung11Click", 1, " Logistic equation I"),
      Demo("LogistischeGleichung21Click", 0, " Logistic equation II"),
      WithWindow(Conic(Demo("KegelschnitteinMittelpunktlagemitMaus1Click", 1,
                            " Conic sections with midpoint formula - Straight line"),
                       0),
                 kMidpointConicWindow.windowClass, H::EllipseParametricPageTwoPoints),
      WithWindow(Conic(Demo("KegelschnitteinMittelpunktlageGerademitMaus1Click", 1,
                            " Conic sections with midpoint formula"),
                       1),
                 kMidpointConicWindow.windowClass, H::EllipseParametricPageTwoPoints),
      WithWindow(Conic(Demo("KegelschnitteinachsparallelerLagemitMaus1Click", 1,
                            " Conic sections in axis-parallel position"),
                       2),
                 kAxisParallelConicWindow.windowClass, H::EllipseParametricPage),
      WithSection(Demo("BewegungeninderEbene1Click", 1, " Translation in the plane", {"1"}), 22),
      WithSection(Demo("VektoradditioninderEbene1Click", 1, " Vector addition in plane"), 119),
      WithSection(Demo("Resultierende1Click", 1, " Resultant"), 121),

      Mode("M34Click", GraphMode::ConeSection, " Conic section graphically", {"0", "1", "2", "3", "4", "5"},
           25),
      Mode("M35Click", GraphMode::PyramidSection, " Pyramid section graphically", {"0", "1", "2", "3", "4"},
           26),
      Mode("M36Click", GraphMode::SineCosine, " Sine - Cosine graphically"),
      Mode("TangensCotangensgraphisch1Click", GraphMode::TangentCotangent,
           " Tangent - Cotangent graphically"),
      Mode("M70Click", GraphMode::LinearCombination),
      Mode("M118Click", GraphMode::StraightLinesVectors),
      Mode("SteigungeinerGeraden1Click", GraphMode::LineSlope),
      Mode("Beispiel11Click", GraphMode::Construction, "", {"0"}, 42),
      Mode("Konstruktion2Click", GraphMode::ConstructionWithAuxLines, "", {"0"}, 43),
  };
  for (DemonstrationCommand& row : rows)
    if (row.demoNumber == kDemoMidpointConic) row.placeholders << QStringLiteral("(1)");
  return rows;
}

QHash<QString, DemonstrationWindowFactory>& Windows() {
  static QHash<QString, DemonstrationWindowFactory> windows;  // by class name in lower case
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

void ClearObjects() {
  const std::function<void()> clear = GraphSteps().ClearAllObjects;
  if (clear) clear();
}

void EqualScalingFromScalingType() {
  if (ScalingType == 1 || ScalingType == 3) EqualScaling = 1;
}

void EqualScalingOffAtClose() {
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
}

void SetUpHelperWindow(QWidget* window, HelperSetup setup) {
  if (!window || setup == HelperSetup::None) return;
  auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* page = window->findChild<QWidget*>(QStringLiteral("TabSheet4"));
  if (pages && page && pages->indexOf(page) >= 0) pages->setCurrentWidget(page);
  if (setup != HelperSetup::EllipseParametricPageTwoPoints) return;
  if (auto* twoPoints = window->findChild<QAbstractButton*>(QStringLiteral("Rb_Zweipkt")))
    twoPoints->setChecked(true);
}

quint8 ExampleIndexOf(const QString& sender, bool auxLines) {
  static const char* const plain[] = {"Beispiel11", "Beispiel21", "Beispiel31"};
  static const char* const withAux[] = {"Beispiel12", "Beispiel22", "Beispiel32"};
  for (int i = 0; i < 3; ++i)
    if (sender == QLatin1String(auxLines ? withAux[i] : plain[i])) return static_cast<quint8>(i + 1);
  return 0;
}

// One run of a command: the steps before the modal show (the graph window is created at their end)
// and those after it.
class CommandRun {
 public:
  CommandRun(const DemonstrationCommand& command, const QString& sender) : c_(command), sender_(sender) {}

  void Before() {
    switch (c_.mode) {
      case GraphMode::Demonstration:
        return BeforeDemonstration();
      case GraphMode::ConeSection:
      case GraphMode::PyramidSection:
        return BeforeSection();
      case GraphMode::SineCosine:
        return BeforeSineCosine();
      case GraphMode::TangentCotangent:
      case GraphMode::LinearCombination:
      case GraphMode::StraightLinesVectors:
      case GraphMode::LineSlope:
        return BeforeVectorTopic();
      case GraphMode::Construction:
        return BeforeConstruction();
      case GraphMode::ConstructionWithAuxLines:
        return BeforeConstructionWithAuxLines();
    }
  }

  void After() {
    switch (c_.mode) {
      case GraphMode::Demonstration:
        SlotNumbers.clear();
        FunctionTerms.clear();
        SetStatusPanelText(QString());
        ClearObjects();
        if (c_.bar != DistributionBar::None) ActiveSection = 0;
        if (c_.resetsTopicGraphMode) TopicGraphMode = 0;
        ReleaseHelperWindow();
        return;
      case GraphMode::ConeSection:
      case GraphMode::PyramidSection:
        SlotNumbers.clear();
        SectionFlag() = 0;
        EqualScalingOffAtClose();
        SetStatusPanelText(QString());
        ClearObjects();
        TopicGraphMode = FunctionPlotMode = 0;
        return;
      case GraphMode::SineCosine:
        SineCosineGraph = 0;
        EqualScalingOffAtClose();
        SetStatusPanelText(QString());
        ClearObjects();
        return;
      case GraphMode::TangentCotangent:
      case GraphMode::LinearCombination:
      case GraphMode::StraightLinesVectors:
      case GraphMode::LineSlope:
        VectorTopicFlag() = 0;
        ClearObjects();
        SetStatusPanelText(QString());
        return;
      case GraphMode::Construction:
        SetStatusPanelText(QString());
        ClearObjects();
        ExampleFileIndex = 0;
        SlotNumbers.clear();
        AuxLinesVisible = ConstructionMode = 0;
        return;
      case GraphMode::ConstructionWithAuxLines:
        ConstructionWithAuxLines = AuxLinesVisible = 0;
        SlotNumbers.clear();
        ExampleFileIndex = 0;
        SetStatusPanelText(QString());
        TopicGraphMode = FunctionPlotMode = 0;
        return;
    }
  }

  // A command that failed before the graph window closed: the window's close step did not reset the
  // demonstration and example state, so a later opening would inherit them.
  void AfterFailure() {
    try {
      After();
    } catch (...) {
    }
    ReleaseHelperWindow();
    SlotNumbers.clear();
    FunctionTerms.clear();
    DemoActive = DemoNumber = DemoMouseDriven = 0;
    ExampleRunning = ExampleFileIndex = ExampleAxesOverride = 0;
    TopicGraphMode = FunctionPlotMode = 0;
    EqualScalingOffAtClose();
  }

 private:
  void BeforeDemonstration() {
    if (c_.resetsExampleRunning) ExampleRunning = 0;
    DemoActive = 1;
    TopicGraphMode = 1;
    DemoNumber = c_.demoNumber;
    if (c_.conicSectionIndex >= 0) ConicSectionIndex = static_cast<quint8>(c_.conicSectionIndex);
    ActiveSection = c_.section;
    if (c_.mouseDriven != kMouseDrivenUnchanged) DemoMouseDriven = c_.mouseDriven;
    if (c_.setsShowGraphText) ShowGraphText = 1;
    EqualScalingFromScalingType();
    SetStatusPanelText(c_.statusText);
    if (c_.bar != DistributionBar::None) {
      BarStart() = -0.5;
      EqualScaling = 0;
      CumulativeDistribution = 0;
    }
    CreateHelperWindow();
    SlotNumbers = c_.slotNumbers;
    CreateFormOnce(Form2);
    FunctionTermsHandedOver = 1;
    FunctionTerms.clear();
    RadianMode = 1;
    FunctionTerms << c_.placeholders;
  }

  void BeforeSection() {
    ExampleRunning = 0;
    TopicGraphMode = 0;
    FunctionPlotMode = 1;
    SetStatusPanelText(c_.statusText);
    SectionFlag() = 1;
    EqualScalingFromScalingType();
    FunctionTermsHandedOver = 0;
    ActiveSection = c_.section;
    SlotNumbers = c_.slotNumbers;
    CreateFormOnce(Form2);
  }

  void BeforeSineCosine() {
    ExampleRunning = 0;
    SetStatusPanelText(c_.statusText);
    SineCosineGraph = 1;
    EqualScalingFromScalingType();
    FunctionTermsHandedOver = 0;
    CreateFormOnce(Form2);
    if (!Form2) return;
    if (auto* scroll = Form2->findChild<QScrollBar*>(QStringLiteral("Scroll_1"))) scroll->setValue(45);
    if (Form2->Pan_Trigon) Form2->Pan_Trigon->setVisible(true);
  }

  void BeforeVectorTopic() {
    ExampleRunning = 0;
    if (c_.mode == GraphMode::TangentCotangent) {
      VectorTopicFlag() = 1;
      DemoActive = 1;
      SetStatusPanelText(c_.statusText);
      FunctionTermsHandedOver = 0;
    } else {
      DemoActive = 1;
      FunctionTermsHandedOver = 0;
      VectorTopicFlag() = 1;
    }
    EqualScaling = 1;
    CreateFormOnce(Form2);
  }

  void BeforeConstruction() {
    DemoActive = 0;
    TopicGraphMode = 1;
    FunctionPlotMode = 0;
    DemoNumber = kDemoConstruction;
    ExampleFileIndex = 0;
    ExampleAxesOverride = 0;
    if (const quint8 example = ExampleIndexOf(sender_, false)) {
      ExampleFileIndex = example;
      ExampleRunning = 1;
      if (example >= 2) ExampleAxesOverride = 1;
    }
    ActiveSection = c_.section;
    DemoMouseDriven = 0;
    ShowGraphText = 0;
    EqualScalingFromScalingType();
    AuxLinesVisible = 0;
    ConstructionMode = 1;
    SlotNumbers = c_.slotNumbers;
    FunctionTermsHandedOver = 0;
    CreateFormOnce(Form2);
  }

  void BeforeConstructionWithAuxLines() {
    TopicGraphMode = 1;
    FunctionPlotMode = 1;
    ExampleFileIndex = 0;
    ActiveSection = c_.section;
    if (const quint8 example = ExampleIndexOf(sender_, true)) {
      ExampleFileIndex = static_cast<quint8>(example + 3);
      ExampleRunning = 1;
      if (example == 3) ExampleAxesOverride = 1;
    }
    SlotNumbers = c_.slotNumbers;
    EqualScalingFromScalingType();
    FunctionTermsHandedOver = 0;
    ConstructionWithAuxLines = 1;
    AuxLinesVisible = 1;
    CreateFormOnce(Form2);
  }

  void CreateHelperWindow() {
    if (c_.helperWindow.isEmpty()) return;
    const DemonstrationWindowFactory factory = Windows().value(c_.helperWindow.toLower());
    if (!factory) return;
    helper_ = factory();
    SetUpHelperWindow(helper_, c_.helperSetup);
  }

  void ReleaseHelperWindow() {
    if (helper_) delete helper_.data();
  }

  double& BarStart() {
    switch (c_.bar) {
      case DistributionBar::Poisson:
        return PoissonBarStart;
      case DistributionBar::Hypergeometric:
        return HypergeometricBarStart;
      default:
        return BinomialBarStart;
    }
  }

  quint8& SectionFlag() {
    return c_.mode == GraphMode::PyramidSection ? PyramidSectionGraph : ConeSectionGraph;
  }

  quint8& VectorTopicFlag() {
    switch (c_.mode) {
      case GraphMode::LinearCombination:
        return LinearCombinationMode;
      case GraphMode::StraightLinesVectors:
        return StraightLinesVectorsMode;
      case GraphMode::LineSlope:
        return LineSlopeMode;
      default:
        return TangentCotangentMode;
    }
  }

  const DemonstrationCommand& c_;
  const QString sender_;
  QPointer<QWidget> helper_;
};

}  // namespace

const QList<DemonstrationCommand>& DemonstrationCommands() {
  static const QList<DemonstrationCommand> commands = BuildCommands();
  return commands;
}

const DemonstrationCommand* FindDemonstrationCommand(const QString& handler) {
  for (const DemonstrationCommand& command : DemonstrationCommands())
    if (command.handler == handler) return &command;
  return nullptr;
}

void RunDemonstrationCommand(const DemonstrationCommand& command, const QString& sender) {
  CommandRun run(command, sender);
  try {
    run.Before();
    ShowForm(Form2, 1);
  } catch (...) {
    run.AfterFailure();
    throw;
  }
  run.After();
}

bool RunDemonstrationCommand(const QString& handler, const QString& sender) {
  const DemonstrationCommand* command = FindDemonstrationCommand(handler);
  if (!command) return false;
  RunDemonstrationCommand(*command, sender);
  return true;
}

void RegisterDemonstrationWindow(const QString& windowClass, DemonstrationWindowFactory factory) {
  if (!factory) {
    UnregisterDemonstrationWindow(windowClass);
    return;
  }
  Windows().insert(windowClass.toLower(), std::move(factory));
}

void UnregisterDemonstrationWindow(const QString& windowClass) { Windows().remove(windowClass.toLower()); }

void BindGraphWindowState() {
  BindCommandFlag(CommandFlag::TopicGraphMode, &TopicGraphMode);
  BindCommandFlag(CommandFlag::FunctionPlotMode, &FunctionPlotMode);
  BindCommandFlag(CommandFlag::FunctionTermsHandedOver, &FunctionTermsHandedOver);
  BindCommandFlag(CommandFlag::ExampleRunning, &ExampleRunning);
  BindCommandFlag(CommandFlag::ConicSectionIndex, &ConicSectionIndex);
  BindCommandFlag(CommandFlag::RecursiveSequence, &RecursiveSequence);
  BindClearAllObjects(ClearObjects);
}

bool DemonstrationCommandAvailable(int number) {
  if (!DemonstrationAvailable(number)) return false;
  for (const PanelRow& row : PanelTable())
    if (row.group == PanelGroup::Demonstration && row.demoNumber == number)
      return PanelWindowRegistered(row.windowClass);
  return true;
}

void RegisterDemonstrationCommands() {
  for (const DemonstrationCommand& command : DemonstrationCommands()) {
    if (command.mode != GraphMode::Demonstration) continue;
    const QString handler = command.handler;
    const int number = command.demoNumber;
    RegisterCommandHandler(
        handler, [handler](const QString& sender) { RunDemonstrationCommand(handler, sender); },
        [number] { return DemonstrationCommandAvailable(number); });
  }
}

void RegisterConstructionCommands() {
  for (const char* name : {"Beispiel11Click", "Konstruktion2Click"}) {
    const QString handler = QString::fromLatin1(name);
    RegisterCommandHandler(handler,
                           [handler](const QString& sender) { RunDemonstrationCommand(handler, sender); });
  }
}

void RegisterSineCosineCommand() {
  const QString handler = QStringLiteral("M36Click");
  RegisterCommandHandler(handler, [handler](const QString& sender) { RunDemonstrationCommand(handler, sender); });
}

void RegisterVectorModeCommands() {
  const std::pair<const char*, const char*> rows[] = {{"TangensCotangensgraphisch1Click", kTangentCotangentPanel.windowClass},
                                                      {"M118Click", kLineVectorsPanel.windowClass},
                                                      {"M70Click", kLinearCombinationPanel.windowClass},
                                                      {"SteigungeinerGeraden1Click", kLineSlopePanel.windowClass}};
  for (const auto& [name, panel] : rows) {
    const QString handler = QString::fromLatin1(name), windowClass = QString::fromLatin1(panel);
    RegisterCommandHandler(
        handler, [handler](const QString& sender) { RunDemonstrationCommand(handler, sender); },
        [windowClass] { return PanelWindowRegistered(windowClass); });
  }
}

void RegisterSectionCommands() {
  for (const char* name : {"M34Click", "M35Click"}) {
    const QString handler = QString::fromLatin1(name);
    RegisterCommandHandler(handler,
                           [handler](const QString& sender) { RunDemonstrationCommand(handler, sender); });
  }
}

void UnregisterDemonstrationCommands() {
  for (const DemonstrationCommand& command : DemonstrationCommands())
    UnregisterCommandHandler(command.handler);
}

}  // namespace kv
