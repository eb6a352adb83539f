/*
 * Runs the commands that open the graph window and checks the global state they set up, show and
 * take down. A hook on modal shows stands in for the user: while the command is still inside its
 * show, the hook copies the globals into a snapshot and then runs an optional step of the test.
 * Tests therefore compare three moments, namely the values preset before the command, the
 * snapshot, and the globals after it returns. The last tests cover registration, where a command
 * becomes available only under certain conditions, and the binding of command flags to the graph
 * state. The registries are global, so tests that change them also undo the change.
 */
#include "shell/demonstration_commands.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// A stand-in for a conic-section topic window with the controls the demonstrations set.
class ConicInputWindow : public QWidget {
 public:
  // A tab widget makes its first page current and the radio button starts unchecked. Finding
  // TabSheet4 in front and the button checked therefore proves that the command set them.
  ConicInputWindow() {
    auto* layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    for (int i = 1; i <= 5; ++i) {
      auto* page = new QWidget;
      page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
      pages->addTab(page, page->objectName());
    }
    twoPoints = new QRadioButton("Straight line in 2-P-Form", this);
    twoPoints->setObjectName("Rb_Zweipkt");
    layout->addWidget(pages);
    layout->addWidget(twoPoints);
  }
  QTabWidget* pages = nullptr;
  QRadioButton* twoPoints = nullptr;
};

// A QPointer turns null when its window is deleted, which is how the tests see that a command has
// closed the topic window.
QPointer<ConicInputWindow> Form104;

// What a command had set while the graph window was open.
struct Seen {
  // The defaults are what remains if the graph window is never shown, so shown tells a real
  // snapshot from an empty one.
  bool shown = false;
  quint8 demoNumber = 0, demoActive = 0, mouse = 0, topicGraph = 0, functionPlot = 0, showText = 0;
  quint8 section = 0, equal = 0, exampleRunning = 0, handedOver = 0, radians = 0;
  quint8 exampleFile = 0, axesOverride = 0, conic = 0;
  QStringList slotNumbers, terms;
  QString status;
};

class DemonstrationCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  // The base fixture comes first and leaves last, with the global settings opened and closed
  // inside its lifetime. GraphSteps is emptied before the one step counted here is set, so no step
  // from an earlier test can run.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    GraphSteps() = {};
    GraphSteps().ClearAllObjects = [this] { ++clears_; };
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ = text; });
    oldHook_ = SetModalShowHook([this](QWidget* w) {
      // Modal shows of other windows are ignored, so they cannot overwrite the snapshot.
      if (w != Form2.data()) return;
      // The snapshot is taken before the test's own step, so it survives even when that step
      // throws; the failed-show test reads seen_ afterwards.
      Capture();
      if (during_) during_();
    });
  }
  // Runs after failed tests too, so a window that a command left open is deleted here. The hooks
  // go back first because their lambdas capture this fixture, which is about to be destroyed.
  void TearDown() override {
    SetModalShowHook(std::move(oldHook_));
    SetStatusPanelSink(std::move(oldSink_));
    if (Form2) delete Form2.data();
    if (Form104) delete Form104.data();
    UnregisterDemonstrationWindow("TForm104");
    GraphSteps() = {};
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Copies the globals because the command resets many of them once the show returns; reading them
  // later would give the cleaned-up values.
  void Capture() {
    seen_.shown = Form2 != nullptr;
    seen_.demoNumber = DemoNumber;
    seen_.demoActive = DemoActive;
    seen_.mouse = DemoMouseDriven;
    seen_.topicGraph = TopicGraphMode;
    seen_.functionPlot = FunctionPlotMode;
    seen_.showText = ShowGraphText;
    seen_.section = ActiveSection;
    seen_.equal = EqualScaling;
    seen_.exampleRunning = ExampleRunning;
    seen_.handedOver = FunctionTermsHandedOver;
    seen_.radians = RadianMode;
    seen_.exampleFile = ExampleFileIndex;
    seen_.axesOverride = ExampleAxesOverride;
    seen_.conic = ConicSectionIndex;
    seen_.slotNumbers = SlotNumbers;
    seen_.terms = FunctionTerms;
    seen_.status = status_;
  }

  // Clears the old snapshot first, so a second run in the same test cannot pass on values from the
  // first. The ASSERT leaves only this helper: after a failure the calling test goes on, with an
  // empty snapshot.
  void Run(const char* handler, const QString& sender = QString()) {
    seen_ = {};
    ASSERT_TRUE(RunDemonstrationCommand(QString::fromLatin1(handler), sender));
  }

  Seen seen_;
  // A value no command writes, to tell a status that was never set from one that was cleared to an
  // empty string.
  QString status_ = "untouched";
  int clears_ = 0;
  // Stays installed for later runs in the same test until it is replaced. It usually captures
  // locals by reference, so they must outlive the last run.
  std::function<void()> during_;
  testing_support::MessageRecorder messages_;  // the example files are missing from the test folder

 private:
  StatusPanelSink oldSink_;
  ModalShowHook oldHook_;
};

TEST_F(DemonstrationCommandsTest, TableHoldsEveryCommandOfTheMainWindowOnce) {
  const QList<DemonstrationCommand>& rows = DemonstrationCommands();
  int demos = 0, modes = 0;
  QSet<QString> handlers;
  QSet<int> numbers;
  for (const DemonstrationCommand& row : rows) {
    SCOPED_TRACE(row.handler.toStdString());
    handlers.insert(row.handler);
    // Compares addresses, so the lookup must return this very row; a second row with the same
    // handler would find the first one and fail.
    EXPECT_EQ(FindDemonstrationCommand(row.handler), &row);
    if (row.mode == GraphMode::Demonstration) {
      ++demos;
      numbers.insert(row.demoNumber);
      EXPECT_TRUE(row.statusText.startsWith(' '));
      EXPECT_FALSE(row.slotNumbers.isEmpty());
      EXPECT_EQ(row.placeholders, row.demoNumber == 60 ? QStringList({"(X)", "(1)"}) : QStringList{"(X)"});
    } else {
      ++modes;
    }
  }
  EXPECT_EQ(demos, 47);  // with the vector addition, the resultant and the two logistic equations
  EXPECT_EQ(modes, 9);
  EXPECT_EQ(handlers.size(), rows.size());
  EXPECT_EQ(numbers.size(), 47);
  EXPECT_EQ(FindDemonstrationCommand("M1Click"), nullptr);

  // 62 menu items and 3 topic buttons reach them, all as commands that open the graph window.
  int items = 0, buttons = 0;
  for (const MenuEntry& entry : MainMenuEntries()) {
    // Counts menu entries and not handlers. The 62 items exceed the 47 + 9 = 56 handlers because
    // some items share one.
    if (entry.separator || !handlers.contains(entry.handler)) continue;
    ++items;
    EXPECT_EQ(entry.kind, CommandKind::Demonstration) << entry.handler.toStdString();
  }
  for (const TopicButton& button : TopicButtons()) buttons += handlers.contains(button.handler);
  EXPECT_EQ(items, 62);
  EXPECT_EQ(buttons, 3);
}

TEST_F(DemonstrationCommandsTest, SectionsAndMouseFlagsOfTheTable) {
  struct Case {
    int n;
    quint8 section;
    quint8 mouse;
  };
  for (const Case& c :
       {Case{1, 53, 1}, Case{22, 74, 0}, Case{38, 34, 0}, Case{40, 36, 0},
        Case{45, 23, kMouseDrivenUnchanged}, Case{46, 24, kMouseDrivenUnchanged}, Case{69, 22, 1}}) {
    SCOPED_TRACE(c.n);
    const DemonstrationCommand* row = nullptr;
    // The mode is compared as well because a number is unique only among the demonstrations, as
    // the table test above checks.
    for (const DemonstrationCommand& r : DemonstrationCommands())
      if (r.mode == GraphMode::Demonstration && r.demoNumber == c.n) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->section, c.section);
    EXPECT_EQ(row->mouseDriven, c.mouse);
  }
}

TEST_F(DemonstrationCommandsTest, ThalesHandsOverItsStateAndCleansUp) {
  // Equal scaling: set for the scaling types 1 and 3, kept (start-up value) for 0 and 2.
  struct Case {
    quint8 scalingType, equalBefore, equalDuring, equalAfter;
  };
  // Type 3 shows the full cycle: equal scaling is 0 before, 1 while the window is open and 0 again
  // afterwards. Types 0 and 2 just carry the start value through, 0 in one row and 1 in the other.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 1}, Case{2, 1, 1, 1}, Case{3, 0, 1, 0}}) {
    SCOPED_TRACE(c.scalingType);
    ScalingType = c.scalingType;
    EqualScaling = c.equalBefore;
    // Each preset differs from the value expected during the show (1 against 0, 0 against 1, 7
    // against 53), so a command that left one alone would fail.
    ExampleRunning = 1;
    RadianMode = 0;
    ActiveSection = 7;
    clears_ = 0;
    Run("SatzdesThales1Click");
    EXPECT_TRUE(seen_.shown);
    EXPECT_EQ(seen_.demoNumber, 1);
    EXPECT_EQ(seen_.demoActive, 1);
    EXPECT_EQ(seen_.mouse, 1);
    EXPECT_EQ(seen_.topicGraph, 1);
    EXPECT_EQ(seen_.showText, 1);
    EXPECT_EQ(seen_.section, 53);
    EXPECT_EQ(seen_.equal, c.equalDuring);
    EXPECT_EQ(seen_.exampleRunning, 0);
    EXPECT_EQ(seen_.handedOver, 1);
    EXPECT_EQ(seen_.radians, 1);
    EXPECT_EQ(seen_.slotNumbers, QStringList{"0"});
    EXPECT_EQ(seen_.terms, QStringList{"(X)"});
    EXPECT_EQ(seen_.status, " Thales's theorem");

    // The window must be gone when the command returns, and the term lists emptied, or the next
    // command would start with leftovers.
    EXPECT_FALSE(Form2);
    EXPECT_TRUE(SlotNumbers.isEmpty());
    EXPECT_TRUE(FunctionTerms.isEmpty());
    EXPECT_EQ(status_, "");
    EXPECT_GE(clears_, 1);
    EXPECT_EQ(DemoNumber, 0);
    EXPECT_EQ(DemoActive, 0);
    EXPECT_EQ(EqualScaling, c.equalAfter);
    // Kept for the next command that needs them.
    EXPECT_EQ(TopicGraphMode, 1);
    EXPECT_EQ(FunctionTermsHandedOver, 1);
    EXPECT_EQ(RadianMode, 1);
    EXPECT_EQ(ActiveSection, 53);
  }
}

TEST_F(DemonstrationCommandsTest, OnlyTwoDemonstrationsKeepARunningExample) {
  for (const auto& [handler, kept] :
       {std::pair{"AdditionSubtraktion1Click", 1}, std::pair{"Zinsrechnunggraphisch1Click", 1},
        std::pair{"Wurzellupe1Click", 0}, std::pair{"Zykloide1Click", 0}}) {
    SCOPED_TRACE(handler);
    // Set again in each round, since a command that clears the flag would otherwise leave 0 for
    // the next one and hide whether that one keeps it.
    ExampleRunning = 1;
    Run(handler);
    EXPECT_EQ(seen_.exampleRunning, kept);
  }
}

TEST_F(DemonstrationCommandsTest, GraphicalAnalysisOpensWithoutEqualScaling) {
  ScalingType = 1;
  EqualScaling = 1;
  CumulativeDistribution = 1;
  BinomialBarStart = 3;
  // Seen has no fields for these two, so the extra step reads them. They start at values other
  // than the expected -0.5 and 0, so a step that never ran would be noticed.
  double barDuring = 0;
  quint8 cumulativeDuring = 1;
  during_ = [&] {
    barDuring = BinomialBarStart;
    cumulativeDuring = CumulativeDistribution;
  };
  Run("Binomialverteilung2Click");
  EXPECT_EQ(seen_.demoNumber, 38);
  EXPECT_EQ(seen_.section, 34);
  EXPECT_EQ(seen_.mouse, 0);
  // Scaling type 1 gives the Thales demonstration equal scaling; this command turns it off in
  // spite of the type.
  EXPECT_EQ(seen_.equal, 0);
  EXPECT_DOUBLE_EQ(barDuring, -0.5);
  EXPECT_EQ(cumulativeDuring, 0);
  EXPECT_EQ(seen_.status, " Binomial distribution - Graphical analysis");
  // The section is reset here, whereas the Thales demonstration leaves its own section 53 in
  // place.
  EXPECT_EQ(ActiveSection, 0);
}

TEST_F(DemonstrationCommandsTest, TriangleKeepsItsFlagsAndLeavesTopicMode) {
  // Presets that the command must leave alone. The Thales demonstration sets the text flag to 1,
  // so a 0 during the show proves that this one does not touch it.
  DemoMouseDriven = 1;
  ShowGraphText = 0;
  Run("M32Click");
  EXPECT_EQ(seen_.mouse, 1);
  EXPECT_EQ(seen_.showText, 0);
  EXPECT_EQ(seen_.section, 23);
  EXPECT_EQ(seen_.topicGraph, 1);
  EXPECT_EQ(TopicGraphMode, 0);
}

TEST_F(DemonstrationCommandsTest, ConicDemonstrationUsesItsTopicWindowWhileOpen) {
  // Form104 is still null at this point. Registration ties the class name to the pointer, and the
  // command fills it for the length of the show and leaves it null again.
  RegisterDemonstrationWindow("TForm104", Form104);
  bool windowOpen = false, hidden = false, pageSet = false, twoPoints = false;
  during_ = [&] {
    windowOpen = Form104 != nullptr;
    // The same step runs in the second half of the test, where no topic window exists, so it must
    // stop before reaching through the pointer.
    if (!Form104) return;
    hidden = !Form104->isVisible();
    pageSet = Form104->pages->currentWidget()->objectName() == "TabSheet4";
    twoPoints = Form104->twoPoints->isChecked();
  };
  Run("KegelschnitteinMittelpunktlageGerademitMaus1Click");
  EXPECT_EQ(seen_.demoNumber, 60);
  EXPECT_EQ(seen_.conic, 1);
  EXPECT_EQ(seen_.terms, QStringList({"(X)", "(1)"}));
  EXPECT_EQ(seen_.status, " Conic sections with midpoint formula");
  EXPECT_TRUE(windowOpen);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(pageSet);
  EXPECT_TRUE(twoPoints);
  EXPECT_FALSE(Form104);

  // Without its topic window registered the demonstration still runs.
  UnregisterDemonstrationWindow("TForm104");
  // windowOpen is still true from the first run, and the step has to set it to false during this
  // one. The conic index is 0 here against 1 for the variant with the straight line.
  Run("KegelschnitteinMittelpunktlagemitMaus1Click");
  EXPECT_TRUE(seen_.shown);
  EXPECT_EQ(seen_.conic, 0);
  EXPECT_FALSE(windowOpen);
}

TEST_F(DemonstrationCommandsTest, ConicSectionGraphMode) {
  ScalingType = 3;
  EqualScaling = 0;
  // Both flags start at 1 so that the zeros seen during the show prove the command cleared them; a
  // demonstration such as Thales sets both to 1.
  TopicGraphMode = 1;
  FunctionTermsHandedOver = 1;
  quint8 flagDuring = 0;
  during_ = [&] { flagDuring = ConeSectionGraph; };
  Run("M34Click");
  EXPECT_EQ(flagDuring, 1);
  EXPECT_EQ(seen_.topicGraph, 0);
  EXPECT_EQ(seen_.functionPlot, 1);
  EXPECT_EQ(seen_.handedOver, 0);
  EXPECT_EQ(seen_.section, 25);
  EXPECT_EQ(seen_.equal, 1);
  EXPECT_EQ(seen_.slotNumbers, QStringList({"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(seen_.status, " Conic section graphically");
  EXPECT_EQ(ConeSectionGraph, 0);
  EXPECT_EQ(EqualScaling, 0);
  EXPECT_EQ(TopicGraphMode, 0);
  EXPECT_EQ(FunctionPlotMode, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(status_, "");
}

TEST_F(DemonstrationCommandsTest, SineCosineSetsItsScrollBarBeforeTheShow) {
  ActiveSection = 9;
  // A scroll bar at its default range cannot have the value -1, so it marks a bar that was not
  // found. Reading inside the show proves the 45 is set beforehand.
  int scroll = -1;
  quint8 flagDuring = 0;
  during_ = [&] {
    flagDuring = SineCosineGraph;
    if (auto* bar = Form2->findChild<QScrollBar*>("Scroll_1")) scroll = bar->value();
  };
  Run("M36Click");
  EXPECT_EQ(flagDuring, 1);
  EXPECT_EQ(scroll, 45);
  EXPECT_EQ(seen_.section, 9);
  EXPECT_EQ(seen_.status, " Sine - Cosine graphically");
  EXPECT_EQ(SineCosineGraph, 0);
}

TEST_F(DemonstrationCommandsTest, VectorTopicsForceEqualScalingAndShowNoStatus) {
  // Type 0 leaves equal scaling at 0 for Thales, so the 1 seen below comes from the command
  // itself.
  ScalingType = 0;
  EqualScaling = 0;
  quint8 flagDuring = 0;
  during_ = [&] { flagDuring = LinearCombinationMode; };
  Run("M70Click");
  EXPECT_EQ(flagDuring, 1);
  EXPECT_EQ(seen_.demoActive, 1);
  EXPECT_EQ(seen_.equal, 1);
  // No status is written before the show, but the cleanup still clears the panel, so the text goes
  // from "untouched" straight to empty.
  EXPECT_EQ(seen_.status, "untouched");
  EXPECT_EQ(LinearCombinationMode, 0);
  EXPECT_EQ(status_, "");
}

TEST_F(DemonstrationCommandsTest, ConstructionExamplesBySender) {
  // The sender's name picks the example, since several items share a handler. Beispiel21 on
  // Beispiel11Click gives file 2, a running example and the axes override, while TopicButton12 on
  // the same handler opens an empty construction with file 0. Files 1 to 3 belong to the first
  // handler, 4 to 6 to the second.
  struct Case {
    const char* handler;
    const char* sender;
    quint8 file, running, axes;
  };
  for (const Case& c :
       {Case{"Beispiel11Click", "Konstruktion1", 0, 0, 0}, Case{"Beispiel11Click", "TopicButton12", 0, 0, 0},
        Case{"Beispiel11Click", "Beispiel11", 1, 1, 0}, Case{"Beispiel11Click", "Beispiel21", 2, 1, 1},
        Case{"Beispiel11Click", "Beispiel31", 3, 1, 1}, Case{"Konstruktion2Click", "Konstruktion2", 0, 0, 0},
        Case{"Konstruktion2Click", "Beispiel12", 4, 1, 0}, Case{"Konstruktion2Click", "Beispiel22", 5, 1, 0},
        Case{"Konstruktion2Click", "Beispiel32", 6, 1, 1}}) {
    SCOPED_TRACE(c.sender);
    ExampleRunning = ExampleAxesOverride = 0;
    quint8 construction = 0, aux = 0;
    during_ = [&] {
      construction = ConstructionMode;
      aux = ConstructionWithAuxLines;
    };
    Run(c.handler, c.sender);
    // The handler, not the sender, decides between the two modes: section 42 with
    // ConstructionMode, or section 43 with auxiliary lines and the function plot flag.
    const bool withAux = QLatin1String(c.handler) == QLatin1String("Konstruktion2Click");
    EXPECT_EQ(seen_.exampleFile, c.file);
    EXPECT_EQ(seen_.exampleRunning, c.running);
    EXPECT_EQ(seen_.axesOverride, c.axes);
    EXPECT_EQ(seen_.section, withAux ? 43 : 42);
    EXPECT_EQ(seen_.topicGraph, 1);
    EXPECT_EQ(seen_.functionPlot, withAux ? 1 : 0);
    EXPECT_EQ(seen_.slotNumbers, QStringList{"0"});
    EXPECT_EQ(construction, withAux ? 0 : 1);
    EXPECT_EQ(aux, withAux ? 1 : 0);
    if (!withAux) {
      EXPECT_EQ(seen_.demoNumber, 48);
      EXPECT_EQ(seen_.demoActive, 0);  // no demonstration panel
    }
    EXPECT_EQ(ExampleFileIndex, 0);
    EXPECT_EQ(ConstructionMode, 0);
    EXPECT_EQ(ConstructionWithAuxLines, 0);
    EXPECT_EQ(AuxLinesVisible, 0);
    EXPECT_TRUE(SlotNumbers.isEmpty());
  }
}

TEST_F(DemonstrationCommandsTest, FailedShowStillResetsTheFlags) {
  RegisterDemonstrationWindow("TForm104", Form104);
  ScalingType = 3;
  // Thrown from inside the show, so the exception passes through the command on its way out, and
  // the checks below cover the cleanup on that path.
  during_ = [] { throw std::runtime_error("show failed"); };
  seen_ = {};
  EXPECT_THROW(RunDemonstrationCommand("KegelschnitteinMittelpunktlagemitMaus1Click", QString()),
               std::runtime_error);
  EXPECT_EQ(seen_.demoActive, 1);
  EXPECT_EQ(DemoActive, 0);
  EXPECT_EQ(DemoNumber, 0);
  EXPECT_EQ(TopicGraphMode, 0);
  EXPECT_EQ(EqualScaling, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(status_, "");
  EXPECT_FALSE(Form104);

  for (const char* handler : {"M34Click", "TangensCotangensgraphisch1Click", "Beispiel11Click"}) {
    SCOPED_TRACE(handler);
    // A failed show may leave the graph window behind. Deleting it also nulls Form2, so the next
    // command starts without a window.
    if (Form2) delete Form2.data();
    EXPECT_THROW(RunDemonstrationCommand(handler, "Beispiel21"), std::runtime_error);
    // The flags are unsigned and are added as int, so the sum is 0 only if each of them is 0. The
    // sender Beispiel21 matters to Beispiel11Click, which then has example values to reset.
    EXPECT_EQ(ConeSectionGraph + TangentCotangentMode + ConstructionMode + AuxLinesVisible, 0);
    EXPECT_EQ(DemoActive + DemoNumber + TopicGraphMode + FunctionPlotMode, 0);
    EXPECT_EQ(ExampleFileIndex + ExampleAxesOverride + ExampleRunning, 0);
  }
}

TEST_F(DemonstrationCommandsTest, RegistrationEnablesEachDemonstrationOnceItIsAvailable) {
  for (const DemonstrationCommand& row : DemonstrationCommands())
    ASSERT_FALSE(CommandAvailable(row.handler)) << row.handler.toStdString();
  RegisterDemonstrationCommands();
  auto availableNow = [] {
    QStringList available;
    for (const DemonstrationCommand& row : DemonstrationCommands())
      if (CommandAvailable(row.handler)) available << row.handler;
    return available;
  };
  // Registering the commands is not enough: none is available until its demonstration is marked as
  // available.
  EXPECT_EQ(availableNow(), QStringList());
  SetDemonstrationAvailable(23, true);
  EXPECT_EQ(availableNow(), QStringList()) << "its panel TForm267 is not registered";
  // Only the fact of registration counts here, so the panel's functions do nothing and return no
  // widget.
  RegisterPanelWindow("TForm267", PanelWindow{[] {}, []() -> QWidget* { return nullptr; }});
  SetDemonstrationAvailable(68, true);  // no panel of its own
  // Number 68 is available too but adds no handler to the list, as no row in the table runs it.
  EXPECT_EQ(availableNow(), QStringList({"Hypozykloide1Click"}));
  seen_ = {};
  RunCommand("Hypozykloide1Click", "TopicButton13");
  // Undone before the last check, which needs the command unregistered. The test's opening
  // assertion also relies on nothing being left registered by others.
  UnregisterDemonstrationCommands();
  UnregisterPanelWindow("TForm267");
  SetDemonstrationAvailable(23, false);
  SetDemonstrationAvailable(68, false);
  EXPECT_EQ(seen_.demoNumber, 23);
  EXPECT_EQ(seen_.slotNumbers, QStringList({"0", "1", "2"}));
  EXPECT_FALSE(CommandAvailable("Hypozykloide1Click"));
}

TEST_F(DemonstrationCommandsTest, DemonstrationAvailabilityTakesThePanelIntoAccount) {
  struct Case {
    int number;
    bool drawn, panelRegistered, available;
  };
  // A demonstration needs a painter and, if it has a panel, that panel registered. Number 1 passes
  // only with both; number 68 has no panel and passes with the painter alone.
  const Case cases[] = {{1, false, true, false}, {1, true, false, false}, {1, true, true, true},
                        {68, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    SetDemonstrationAvailable(c.number, c.drawn);
    if (c.panelRegistered) RegisterPanelWindow("TForm254", PanelWindow{[] {}, []() -> QWidget* { return nullptr; }});
    EXPECT_EQ(DemonstrationCommandAvailable(c.number), c.available);
    UnregisterPanelWindow("TForm254");
    SetDemonstrationAvailable(c.number, false);
  }
}

TEST_F(DemonstrationCommandsTest, TheSineCosineRegistrationEnablesOnlyItsCommand) {
  // No demonstration is marked available in this test, so the command becomes available by its
  // registration alone.
  RegisterSineCosineCommand();
  QStringList available;
  for (const DemonstrationCommand& row : DemonstrationCommands())
    if (CommandAvailable(row.handler)) available << row.handler;
  UnregisterDemonstrationCommands();
  EXPECT_EQ(available, QStringList({"M36Click"}));
}

TEST_F(DemonstrationCommandsTest, TheSectionRegistrationEnablesOnlyItsTwoCommands) {
  RegisterSectionCommands();
  QStringList available;
  for (const DemonstrationCommand& row : DemonstrationCommands())
    if (CommandAvailable(row.handler)) available << row.handler;
  seen_ = {};
  // Goes through the general command runner instead of the demonstration entry point, so it also
  // proves that the registered function is the right one.
  RunCommand("M35Click", "M35");
  UnregisterDemonstrationCommands();
  EXPECT_EQ(available, QStringList({"M34Click", "M35Click"}));
  EXPECT_EQ(seen_.section, 26);
  EXPECT_EQ(seen_.status, " Pyramid section graphically");
}

TEST_F(DemonstrationCommandsTest, BindsTheCommandFlagsToTheGraphState) {
  struct Case {
    CommandFlag flag;
    quint8* variable;
  };
  const Case cases[] = {{CommandFlag::TopicGraphMode, &TopicGraphMode},
                        {CommandFlag::FunctionPlotMode, &FunctionPlotMode},
                        {CommandFlag::FunctionTermsHandedOver, &FunctionTermsHandedOver},
                        {CommandFlag::ExampleRunning, &ExampleRunning},
                        {CommandFlag::ConicSectionIndex, &ConicSectionIndex},
                        {CommandFlag::RecursiveSequence, &RecursiveSequence}};
  QList<quint8*> before;
  // Binding returns the previous pointer, so binding null both reads the current one and removes
  // it. The loop after BindGraphWindowState swaps the saved pointers back and compares what that
  // call had installed.
  for (const Case& c : cases) before << BindCommandFlag(c.flag, nullptr);
  const std::function<void()> clearBefore = BindClearAllObjects({});
  BindGraphWindowState();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(BindCommandFlag(cases[i].flag, before[i]), cases[i].variable);
  const std::function<void()> bound = BindClearAllObjects(clearBefore);
  ASSERT_TRUE(bound);
  clears_ = 0;
  // The bound function must reach the step the fixture put into GraphSteps, which counts its calls
  // in clears_.
  bound();
  EXPECT_EQ(clears_, 1);
}

}  // namespace
}  // namespace kv
