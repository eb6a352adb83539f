/*
 * Runs topic commands against bindings owned by a fixture and checks the menu and button tables
 * that name those commands. The fixture lends its flag array, a clear counter, a status sink and a
 * modal hook to the command code, and hands the previous ones back in TearDown. A test registers a
 * window class, calls RunCommand and then compares two moments: what the hook copied into seen_
 * while the window was open, and what flags_, status_ and clears_ hold after the call. The layout
 * tests need no fixture, as they read the tables and run nothing.
 */
#include "shell/topic_commands.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <array>
#include <stdexcept>

#include "core/window_helpers.h"
#include "shell/special_commands.h"

namespace kv {
namespace {

// A stand-in topic window.
class TopicProbeWindow : public QWidget {
 public:
  TopicProbeWindow() { setWindowTitle(QStringLiteral("Probe")); }
};

QPointer<TopicProbeWindow> TopicProbeForm;

// SetUp and TearDown walk this list to bind and restore the flags, so a flag left out would not
// reach flags_ and its checks would read an element no command writes.
constexpr std::array kAllFlags = {CommandFlag::TopicGraphMode,          CommandFlag::FunctionPlotMode,
                                  CommandFlag::FunctionTermsHandedOver, CommandFlag::ExampleRunning,
                                  CommandFlag::RecursiveSequence,       CommandFlag::IntegralFunctionForm,
                                  CommandFlag::ConicSectionIndex,       CommandFlag::PieDiagramMode,
                                  CommandFlag::SelfBuildPointsMode,     CommandFlag::WrittenAdditionMode,
                                  CommandFlag::WrittenSubtractionMode};

// What the command had set while its window was open.
struct SeenWhileOpen {
  // Counts up over a whole test, while the other fields are overwritten at each show.
  int shows = 0;
  QString status;
  std::array<quint8, kCommandFlagCount> flags{};
  int clearsBefore = 0;  // ClearAllObjects calls before the window closed
};

class TopicCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // BindCommandFlag returns the pointer bound before, which is kept under the same index for
    // TearDown.
    for (CommandFlag flag : kAllFlags) oldFlags_[Index(flag)] = BindCommandFlag(flag, &flags_[Index(flag)]);
    oldClear_ = BindClearAllObjects([this] { ++clears_; });
    oldSink_ = SetStatusPanelSink([this](const QString& text) {
      status_ = text;
      statusLog_ << text;
    });
    // Takes its copies while the window is being shown, before the command resets anything. The
    // optional throw comes last, so that seen_ is filled in the failure tests too.
    oldHook_ = SetModalShowHook([this](QWidget* window) {
      ++seen_.shows;
      shownWindow_ = window;
      seen_.status = status_;
      seen_.flags = flags_;
      seen_.clearsBefore = clears_;
      if (throwWhileShown_) throw std::runtime_error("failure in the topic window");
    });
  }
  // The bindings point into this fixture or capture it, so they must be withdrawn before it is
  // destroyed; otherwise a later command would write to a dead object. The final delete does
  // nothing when the probe window is already gone.
  void TearDown() override {
    for (const QString& windowClass : registered_) UnregisterTopicWindow(windowClass);
    for (CommandFlag flag : kAllFlags) BindCommandFlag(flag, oldFlags_[Index(flag)]);
    BindClearAllObjects(std::move(oldClear_));
    SetStatusPanelSink(std::move(oldSink_));
    SetModalShowHook(std::move(oldHook_));
    delete TopicProbeForm.data();
  }

  static int Index(CommandFlag flag) { return static_cast<int>(flag); }
  quint8& Flag(CommandFlag flag) { return flags_[Index(flag)]; }
  quint8 SeenFlag(CommandFlag flag) const { return seen_.flags[Index(flag)]; }

  // Every class registered here shares the one TopicProbeForm pointer, so tests tell commands
  // apart by flags and texts, not by the window. The name is noted so that TearDown can unregister
  // it.
  void Register(const QString& windowClass) {
    RegisterTopicWindow(windowClass, TopicProbeForm);
    registered_ << windowClass;
  }

  std::array<quint8, kCommandFlagCount> flags_{};
  std::array<quint8*, kCommandFlagCount> oldFlags_{};
  int clears_ = 0;
  // Lets a test tell a status that was never written from one that was cleared to an empty text.
  QString status_ = QStringLiteral("<untouched>");
  QStringList statusLog_;
  SeenWhileOpen seen_;
  // Compare it with null only: the window has been released by the time RunCommand returns.
  QWidget* shownWindow_ = nullptr;
  bool throwWhileShown_ = false;
  QStringList registered_;

 private:
  std::function<void()> oldClear_;
  StatusPanelSink oldSink_;
  ModalShowHook oldHook_;
};

TEST(TopicCommandLayout, MenusInOrderWithTheirShortcuts) {
  EXPECT_EQ(MainMenuCaptions(),
            QStringList({"&File", "&Analysis", "&Geometry", "Alge&bra", "3D-&Mathematics", "&Stochastics",
                         "&Vector algebra", "&Linear Algebra", "&Extras", "&Games", "&Help"}));
  QSet<QString> shortcuts;
  int withShortcut = 0;
  for (const MenuEntry& entry : MainMenuEntries()) {
    // Entries without a shortcut must be skipped, or the second empty text would be reported as
    // used twice.
    if (entry.shortcut.isEmpty()) continue;
    ++withShortcut;
    EXPECT_FALSE(QKeySequence(entry.shortcut, QKeySequence::PortableText).isEmpty())
        << entry.shortcut.toStdString();
    EXPECT_FALSE(shortcuts.contains(entry.shortcut)) << "used twice: " << entry.shortcut.toStdString();
    shortcuts << entry.shortcut;
  }
  // The loop alone would still pass if an entry lost its shortcut; the total catches that.
  EXPECT_EQ(withShortcut, 46);
}

TEST(TopicCommandLayout, SampleEntriesKeepTheirExactCaptions) {
  struct Case {
    const char* path;
    const char* shortcut;
    const char* handler;
  };
  // Paths are compared exactly, including the '&' marks and the trailing blanks in "Slope
  // intersection form " and "&Regression ". Trimming such a caption would make its case count as
  // missing.
  const Case cases[] = {
      {"&File|&Exit", "Alt+X", "Beenden1Click"},
      {"&File|&Show background image", "", "M_HintergrundClick"},
      {"&Analysis|&Sequences of numbers|Recursive number sequences", "", "M14Click"},
      {"&Geometry|&Straight line|Slope intersection form ", "", "Achsabschnittsform1Click"},
      {"&Geometry|Construction with objects and auxiliary lines|Example &3", "", "Konstruktion2Click"},
      {"&Stochastics|&Regression ", "Ctrl+N", "M67Click"},
      {"&Stochastics|&Extras|Calculation of Pi (Monte-Carlo method)", "",
       "BerechnungvonPiMonteCarloMethode1Click"},
      {"&Vector algebra|&Plane - Straight line / Point (3D)|Plane in &Coordinate-Form", "",
       "M_Vektor_Ebene_GeradePunkt_XYClick"},
      {"3D-&Mathematics|3D - Rotation paraboloid", "Ctrl+J", "Rotationsparaboloid1Click"},
      {"&Extras|Interest calculation", "Ctrl+F1", "M91Click"},
      {"&Help|&Content", "F1", "M_Hilfe_InhaltClick"},
  };
  int mismatches = 0;
  for (const Case& c : cases) {
    const QStringList path = QString::fromLatin1(c.path).split(u'|');
    bool found = false;
    // The search goes on after a hit, so if a path occurs twice both entries must have the
    // expected shortcut and handler.
    for (const MenuEntry& entry : MainMenuEntries())
      if (!entry.separator && entry.path == path) {
        found = true;
        if (entry.shortcut != QLatin1String(c.shortcut) || entry.handler != QLatin1String(c.handler)) {
          ++mismatches;
          ADD_FAILURE() << c.path;
        }
      }
    if (!found) {
      ++mismatches;
      ADD_FAILURE() << "missing: " << c.path;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(TopicCommandLayout, FamiliesAddUp) {
  int demonstrationItems = 0;
  QSet<QString> topicHandlers;
  for (const MenuEntry& entry : MainMenuEntries()) {
    if (entry.separator) continue;
    if (entry.kind == CommandKind::Demonstration) ++demonstrationItems;
    if (entry.kind == CommandKind::Topic) topicHandlers << entry.handler + u'/' + entry.sender;
  }
  EXPECT_EQ(demonstrationItems, 63);  // with "Law of great numbers", which opens the graph window

  ASSERT_EQ(TopicButtons().size(), 26);
  int demonstrationButtons = 0;
  for (const TopicButton& button : TopicButtons())
    demonstrationButtons += button.kind == CommandKind::Demonstration;
  EXPECT_EQ(demonstrationButtons, 3);
  EXPECT_EQ(TopicButtons().first().hint, "Mathematical functions I");
  EXPECT_EQ(TopicButtons().last().handler, "SpeedButton24Click");

  // Every row of the table is reached by an item or a button.
  int unreached = 0;
  for (const TopicCommand& command : TopicCommands()) {
    // A row without a sender is reached by any menu entry with its handler, while a row with a
    // sender needs an entry that has both. Buttons are matched by handler alone.
    bool reached = false;
    for (const MenuEntry& entry : MainMenuEntries())
      reached |=
          entry.handler == command.handler && (command.sender.isEmpty() || entry.sender == command.sender);
    for (const TopicButton& button : TopicButtons()) reached |= button.handler == command.handler;
    if (!reached) {
      ++unreached;
      ADD_FAILURE() << command.handler.toStdString();
    }
  }
  EXPECT_EQ(unreached, 0);
}

TEST(TopicCommandLayout, SenderSelectsTheRow) {
  const TopicCommand* recursive = FindTopicCommand("M14Click", "Zahlenfolgenrekursiv1");
  const TopicCommand* plain = FindTopicCommand("M14Click", "Zahlenfolgen1");
  ASSERT_TRUE(recursive && plain);
  EXPECT_NE(recursive, plain);
  // M14Click has two rows. Without a sender the lookup gives the plain row, and a handler that has
  // no row gives null.
  EXPECT_EQ(FindTopicCommand("M14Click"), plain);
  EXPECT_EQ(FindTopicCommand("SatzdesThales1Click"), nullptr);
}

TEST_F(TopicCommandsTest, UnregisteredWindowIsUnavailableAndDoesNothing) {
  EXPECT_FALSE(CommandAvailable("M1Click"));
  // Running an unavailable command must be harmless: no window is shown and the status keeps its
  // initial marker, so not even an empty text was sent.
  RunCommand("M1Click");
  EXPECT_EQ(seen_.shows, 0);
  EXPECT_EQ(status_, "<untouched>");
  Register("TForm1");
  EXPECT_TRUE(CommandAvailable("M1Click"));
  // Class names are matched without regard to case ("Tform242" in the table).
  Register("TForm242");
  EXPECT_TRUE(CommandAvailable("Zahlensysteme1Click"));
}

TEST_F(TopicCommandsTest, VariantAShowsTheWindowAndClearsTheStatus) {
  Register("TForm67");
  // Commands that handle the graph flags write 1 and later 0, so a 5 that is still there while the
  // window is open shows that this one left the flag alone.
  Flag(CommandFlag::TopicGraphMode) = 5;
  RunCommand("M18Click");
  EXPECT_EQ(seen_.shows, 1);
  EXPECT_NE(shownWindow_, nullptr);
  EXPECT_TRUE(TopicProbeForm.isNull());  // closed and released when the modal show ended
  EXPECT_EQ(status_, "");
  EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 5);
  EXPECT_EQ(clears_, 0);
}

TEST_F(TopicCommandsTest, VariantBShowsItsTextWhileOpen) {
  Register("TForm340");
  Register("TForm314");
  RunCommand("Tangram1Click");
  // The leading blank belongs to the expected text.
  EXPECT_EQ(seen_.status, " Tangram");
  EXPECT_EQ(status_, "");
  RunCommand("ArchimedischeKrper3D1Click");
  EXPECT_EQ(seen_.status, "Archimedean solids");
  EXPECT_EQ(status_, "");
}

TEST_F(TopicCommandsTest, VariantCSetsTheGraphFlagsAroundTheWindow) {
  struct Case {
    const char* handler;
    const char* windowClass;
    quint8 plot;
    int clears;
  };
  // Columns three and four are FunctionPlotMode while the window is open and the ClearAllObjects
  // calls made by the end of the command. For M1Click (1, 1) the hook sees both graph flags at 1
  // and no clear yet; afterwards clears_ is 1 and both flags are 0. M3Click differs only in
  // showing its window with FunctionPlotMode at 0.
  const Case cases[] = {{"M1Click", "TForm1", 1, 1},
                        {"M3Click", "TForm20", 0, 1},
                        {"M114Click", "TForm132", 1, 0},
                        {"M101Click", "TForm241", 1, 0},
                        {"TaylorSeries1Click", "TForm240", 1, 1},
                        {"ZusammenhangvonMewerten1Click", "TForm304", 1, 0},
                        {"Binomialverteilung1Click", "TForm26", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    Register(c.windowClass);
    // The counter runs on over the fixture's lifetime, so each case has to start from zero.
    clears_ = 0;
    RunCommand(c.handler);
    EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 1);
    EXPECT_EQ(SeenFlag(CommandFlag::FunctionPlotMode), c.plot);
    EXPECT_EQ(seen_.clearsBefore, 0);
    EXPECT_EQ(clears_, c.clears);
    EXPECT_EQ(Flag(CommandFlag::TopicGraphMode), 0);
    EXPECT_EQ(Flag(CommandFlag::FunctionPlotMode), 0);
    EXPECT_EQ(status_, "");
  }
}

TEST_F(TopicCommandsTest, VariantDStoresItsPresets) {
  for (const char* windowClass :
       {"TForm124", "TForm104", "TForm185", "TForm69", "TForm90", "TForm354", "TForm134", "TForm97"})
    Register(windowClass);

  RunCommand("M14Click", "Zahlenfolgenrekursiv1");
  EXPECT_EQ(SeenFlag(CommandFlag::RecursiveSequence), 1);
  EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 1);
  EXPECT_EQ(Flag(CommandFlag::RecursiveSequence), 0);
  // A leftover 1 is planted so that the plain row passes only if it writes 0 itself instead of
  // relying on the earlier reset.
  Flag(CommandFlag::RecursiveSequence) = 1;
  RunCommand("M14Click", "Zahlenfolgen1");
  EXPECT_EQ(SeenFlag(CommandFlag::RecursiveSequence), 0);

  const std::pair<const char*, quint8> conics[] = {{"M112Click", 1}, {"M111Click", 2}, {"M113Click", 0}};
  for (const auto& [handler, index] : conics) {
    // 9 is none of the expected indexes, so even the expected 0 of M113Click proves that the
    // command wrote the flag.
    Flag(CommandFlag::ConicSectionIndex) = 9;
    RunCommand(handler);
    EXPECT_EQ(SeenFlag(CommandFlag::ConicSectionIndex), index) << handler;
    EXPECT_EQ(SeenFlag(CommandFlag::FunctionPlotMode), 0) << handler;
    EXPECT_EQ(Flag(CommandFlag::ConicSectionIndex), index) << handler;  // presets other than the last stay
  }

  // This flag and ExampleRunning below are set beforehand because the commands are expected to
  // clear them before their window opens.
  Flag(CommandFlag::FunctionTermsHandedOver) = 1;
  RunCommand("M19Click");
  EXPECT_EQ(SeenFlag(CommandFlag::FunctionTermsHandedOver), 0);

  Flag(CommandFlag::ExampleRunning) = 1;
  RunCommand("M37Click");
  EXPECT_EQ(SeenFlag(CommandFlag::ExampleRunning), 0);

  RunCommand("M53Click");
  EXPECT_EQ(SeenFlag(CommandFlag::IntegralFunctionForm), 2);
  EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 0);  // D then A: no graph flags
  RunCommand("M52Click");
  EXPECT_EQ(SeenFlag(CommandFlag::IntegralFunctionForm), 1);

  RunCommand("Writtenaddition1Click");
  EXPECT_EQ(SeenFlag(CommandFlag::WrittenAdditionMode), 1);
  EXPECT_EQ(SeenFlag(CommandFlag::WrittenSubtractionMode), 0);
  // Run straight after the addition command, this also shows that the addition flag does not carry
  // over into the subtraction window.
  RunCommand("Writtensubtraction1Click");
  EXPECT_EQ(SeenFlag(CommandFlag::WrittenAdditionMode), 0);
  EXPECT_EQ(SeenFlag(CommandFlag::WrittenSubtractionMode), 1);

  RunCommand("Tortendiagramm1Click");
  EXPECT_EQ(SeenFlag(CommandFlag::PieDiagramMode), 1);
  RunCommand("SonstigeDiagramme1Click");
  EXPECT_EQ(SeenFlag(CommandFlag::PieDiagramMode), 0);
}

TEST_F(TopicCommandsTest, SelfBuildButtonKeepsTheLastMode) {
  Register("TForm3");
  // M60Click must not write the mode itself. It first sees the initial 0, then the 1 left behind
  // by Punkte1Click, and finally the 0 written by Linien1Click. A preset or a reset in M60Click
  // would break this sequence.
  RunCommand("M60Click");
  EXPECT_EQ(SeenFlag(CommandFlag::SelfBuildPointsMode), 0);
  RunCommand("Punkte1Click");
  RunCommand("M60Click");
  EXPECT_EQ(SeenFlag(CommandFlag::SelfBuildPointsMode), 1);
  RunCommand("Linien1Click");
  RunCommand("M60Click");
  EXPECT_EQ(SeenFlag(CommandFlag::SelfBuildPointsMode), 0);
}

TEST_F(TopicCommandsTest, BinomialButtonLeavesTheGraphFlagsAlone) {
  Register("TForm26");
  // The menu command Binomialverteilung1Click opens the same window class but sets both graph
  // flags to 1 and then 0, and clears the objects. The button must do none of this, so the 7s have
  // to survive both the show and the return.
  Flag(CommandFlag::TopicGraphMode) = 7;
  Flag(CommandFlag::FunctionPlotMode) = 7;
  RunCommand("SpeedButton28Click");
  EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 7);
  EXPECT_EQ(Flag(CommandFlag::TopicGraphMode), 7);
  EXPECT_EQ(Flag(CommandFlag::FunctionPlotMode), 7);
  EXPECT_EQ(clears_, 0);
}

TEST_F(TopicCommandsTest, IntersectingLinesClearsTheObjectsWithoutGraphFlags) {
  Register("TForm95");
  RunCommand("M26Click");
  EXPECT_EQ(SeenFlag(CommandFlag::TopicGraphMode), 0);
  // Clearing the objects is therefore independent of the graph flags: this command does it without
  // setting TopicGraphMode.
  EXPECT_EQ(clears_, 1);
}

TEST_F(TopicCommandsTest, FailureResetsTheFlagsItSet) {
  Register("TForm124");
  throwWhileShown_ = true;
  // The exception has to pass through RunCommand to the caller. On the way out the flags and the
  // status are reset, but ClearAllObjects is not called, although the same step follows a normal
  // close for other commands.
  EXPECT_THROW(RunCommand("M14Click", "Zahlenfolgenrekursiv1"), std::runtime_error);
  EXPECT_EQ(SeenFlag(CommandFlag::RecursiveSequence), 1);
  EXPECT_EQ(Flag(CommandFlag::TopicGraphMode), 0);
  EXPECT_EQ(Flag(CommandFlag::FunctionPlotMode), 0);
  EXPECT_EQ(Flag(CommandFlag::RecursiveSequence), 0);
  EXPECT_EQ(status_, "");
  EXPECT_EQ(clears_, 0);

  // A window that cannot even be created.
  throwWhileShown_ = false;
  // Here the factory throws, so the modal hook is not reached and seen_ keeps the values of the
  // first run.
  RegisterTopicWindow("TForm340", []() -> QWidget* { throw std::runtime_error("no window"); });
  // Register() was bypassed to pass a factory, so the name has to be noted by hand for TearDown.
  registered_ << "TForm340";
  EXPECT_THROW(RunCommand("Tangram1Click"), std::runtime_error);
  EXPECT_EQ(status_, "");
}

TEST_F(TopicCommandsTest, OtherHandlersRunWithTheirSender) {
  QStringList calls;
  int changes = 0;
  // The listener fires once for registering and once for unregistering, which gives the 2 expected
  // below; running a command does not count as a change.
  const auto oldListener = SetCommandRegistryListener([&] { ++changes; });
  EXPECT_FALSE(CommandAvailable("Beispiel11Click", "Beispiel21"));
  RegisterCommandHandler("Beispiel11Click", [&](const QString& sender) { calls << sender; });
  EXPECT_TRUE(CommandAvailable("Beispiel11Click", "Beispiel21"));
  RunCommand("Beispiel11Click", "Beispiel21");
  RunCommand("Beispiel11Click", "TopicButton12");
  UnregisterCommandHandler("Beispiel11Click");
  // After unregistering, the call is ignored, so "Beispiel31" must not appear in calls.
  RunCommand("Beispiel11Click", "Beispiel31");
  // The listener refers to the local counter, so the old one must be back before this test
  // returns.
  SetCommandRegistryListener(oldListener);
  EXPECT_EQ(calls, QStringList({"Beispiel21", "TopicButton12"}));
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(CommandAvailable("Beispiel11Click"));
}

TEST_F(TopicCommandsTest, AHandlerWithAConditionIsAvailableWhileItHolds) {
  bool installed = false;
  int runs = 0;
  // The condition is asked again at each CommandAvailable call, so changing the local variable
  // takes effect without registering anew. Both lambdas refer to locals, which is why the handler
  // must be unregistered before the test ends.
  RegisterCommandHandler("Tetris1Click", [&](const QString&) { ++runs; }, [&] { return installed; });
  EXPECT_FALSE(CommandAvailable("Tetris1Click"));
  installed = true;
  EXPECT_TRUE(CommandAvailable("Tetris1Click"));
  // A condition that stops holding after the items were set: the handler runs and reports it.
  installed = false;
  RunCommand("Tetris1Click");
  EXPECT_EQ(runs, 1);
  UnregisterCommandHandler("Tetris1Click");
  // The condition would hold again, but without a handler it no longer counts.
  installed = true;
  EXPECT_FALSE(CommandAvailable("Tetris1Click"));
}

}  // namespace
}  // namespace kv
