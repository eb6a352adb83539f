// The long calculations of the topic windows, worked examples and formula fields, on a small window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "frames/topic_window_frame.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"

namespace kv {
namespace {

// Runs a loop of up to 1000 steps in a small topic window and checks what stops it, what is
// refused meanwhile and what is put back afterwards. The fixture builds a fresh window for each
// test; the loop asks the calculation before every step and then calls a hook, through which a
// test injects keys, clicks, events or exceptions from inside the loop. Further tests cover the
// worked example, the hand-over to the graph and the typing rules of formula fields. The window
// pointer, the style sections and the decimal setting are global, so setup and teardown bracket
// each test with a snapshot of the tables.
constexpr int kLoopSection = 20;

TopicWindowRow LoopRow() {
  TopicWindowRow row;
  row.windowClass = QStringLiteral("TFormLoop");
  row.objectName = QStringLiteral("FormLoop");
  row.caption = QStringLiteral("Loop");
  row.styleSection = kLoopSection;
  row.helpContext = 2720;
  // Mode and report must match the sheet that the preview test registers, or its print item would
  // not be enabled.
  row.printMode = 29;
  row.report = ReportKind::Rep_2;
  row.longCalculation = true;
  return row;
}

// A window with one field and a 1000-step calculation; `during` runs after each step.
class LoopWindow : public TopicWindowFrame {
 public:
  LoopWindow() : TopicWindowFrame(LoopRow()) {
    field = new MaskEdit(this);
    field->setObjectName(QStringLiteral("Ed_1"));
    Root()->addWidget(field);
    Root()->addWidget(Btn_Fertig);
    AddCloseItem();
    AddItem(nullptr, QStringLiteral("Beispiel11"), QStringLiteral("Example &1"), [this] { ++examples; });
    AddPrintMenu();
    AddHelpItem();
  }

  // Returns the number of steps that were allowed. Step is asked before the counter rises, so a
  // stop request made in the hook at step 5 makes the sixth Step return false and the result is 5.
  int Run() {
    int steps = 0;
    // Lives exactly as long as the loop: when Run returns or the hook throws, its destruction ends
    // the running state and the wait cursor.
    LongCalculation calculation(*this);
    while (steps < 1000 && calculation.Step()) {
      ++steps;
      // Calling an empty std::function throws, so tests without a hook depend on this check.
      if (during) during(steps);
    }
    return steps;
  }

  MaskEdit* field = nullptr;
  int examples = 0;
  std::function<void(int)> during;
};

// Becomes null by itself when the window is deleted, which is how the tests recognise a closed
// window.
QPointer<LoopWindow> Loop;

class LongCalculationTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    // Taken before the window exists, so changes made by the window or by a test are covered by
    // the restore in TearDown.
    tables_ = SaveTables();
    Loop = new LoopWindow;
    AdoptNewForm(Loop);
    Loop->FormCreate();
    Loop->show();
    QApplication::setActiveWindow(Loop);
    Loop->field->setFocus();
  }
  // Undoes SetUp in reverse: the windows go first, while tables and settings still stand. A test
  // may have closed its window already, hence the null checks.
  void TearDown() override {
    if (Loop) delete Loop.data();
    if (Form2) delete Form2.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  // The key is queued, not delivered at once, so it reaches the field only when events are
  // processed. Qt takes ownership of the posted event and deletes it.
  static void PostKey(Qt::Key key) {
    QCoreApplication::postEvent(Loop->field, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  }
  // Pending deletions are carried out first, because the pointer turns null only when the window
  // object is really gone.
  static bool Closed() {
    testing_support::DeletePendingWindows();
    return Loop.isNull();
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST_F(LongCalculationTest, AKeyStopsTheLoopBeforeItsNextStep) {
  // Starts with a shape other than the expected one, so the test fails if the hook never sees the
  // wait cursor.
  Qt::CursorShape during = Qt::BlankCursor;
  Loop->during = [&](int step) {
    if (step == 1) during = QApplication::overrideCursor()->shape();
    if (step == 5) PostKey(Qt::Key_A);
  };
  EXPECT_EQ(Loop->Run(), 5);
  EXPECT_EQ(during, Qt::WaitCursor);
  EXPECT_FALSE(Loop->CalculationRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // A new loop starts without the old request.
  Loop->during = {};
  EXPECT_EQ(Loop->Run(), 1000);
}

TEST_F(LongCalculationTest, EscapeStopsTheLoopAndASecondEscapeCloses) {
  Loop->during = [](int step) {
    if (step == 3) PostKey(Qt::Key_Escape);
  };
  EXPECT_EQ(Loop->Run(), 3);
  EXPECT_FALSE(Closed());
  // No loop is left to stop, so the same key now closes the window.
  QTest::keyClick(Loop->field, Qt::Key_Escape);
  EXPECT_TRUE(Closed());
}

TEST_F(LongCalculationTest, ClosingDuringTheLoopOnlyStopsIt) {
  const std::function<void()> ways[] = {[] { Loop->Item(QStringLiteral("Beenden1"))->trigger(); },
                                        [] { Loop->Btn_Fertig->click(); }, [] { Loop->close(); }};
  for (const auto& close : ways) {
    Loop->during = [&close](int step) {
      if (step == 7) close();
    };
    EXPECT_EQ(Loop->Run(), 7);
    // Must be an ASSERT: the next round uses the window again.
    ASSERT_FALSE(Closed());
  }
  Loop->Btn_Fertig->click();
  EXPECT_TRUE(Closed());
}

TEST_F(LongCalculationTest, HelpPreviewAndGuardedItemsReturnWhileRunning) {
  SetHelpFolder(Home("Help/"));
  PrintModeRow sheet;
  sheet.mode = 29;
  sheet.report = ReportKind::Rep_2;
  const ScopedPrintMode mode(sheet);
  int previews = 0;
  testing_support::ScopedPreviewHook hook([&previews](Report&) { ++previews; });
  // The print menu looks for its sheet when it opens.
  Q_EMIT Loop->findChild<QMenu*>(QStringLiteral("Drucken2"))->aboutToShow();
  // Shows that the item is enabled, so the zero previews below come from the running calculation
  // and not from a disabled item.
  ASSERT_TRUE(Loop->Item(QStringLiteral("Drucken1"))->isEnabled());
  Loop->during = [](int step) {
    if (step != 2) return;
    for (const char* item : {"Hilfe1", "Drucken1", "Beispiel11"})
      if (QAction* action = Loop->Item(QString::fromLatin1(item))) action->trigger();
  };
  // All 1000 steps run: the refused items do not count as stop requests either.
  EXPECT_EQ(Loop->Run(), 1000);
  EXPECT_EQ(HelpWindow(), nullptr);
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(Form21.data(), nullptr);
  EXPECT_EQ(Loop->examples, 0);
  Loop->Item(QStringLiteral("Beispiel11"))->trigger();
  EXPECT_EQ(Loop->examples, 1);
  // Once the loop has ended, the same items work.
  Loop->Item(QStringLiteral("Drucken1"))->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(previews, 1);
  int guarded = 0;
  // RunGuarded returns a callable; the last pair of brackets calls it at once.
  Loop->RunGuarded([&guarded] { ++guarded; })();
  EXPECT_EQ(guarded, 1);
}

TEST_F(LongCalculationTest, AThrowingStepClearsTheFlagAndTheCursor) {
  Loop->during = [](int step) {
    if (step == 4) throw std::runtime_error("step");
  };
  EXPECT_THROW(Loop->Run(), std::runtime_error);
  EXPECT_FALSE(Loop->CalculationRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LongCalculationTest, AWorkedExampleRestoresTheSection) {
  // A copy, not a reference, since the fill step changes the live section.
  const TSectionStyle stored = SectionStyles[kLoopSection];
  QStringList steps;
  auto run = [&](bool throws) {
    Loop->RunWorkedExample(
        Loop->Item(QStringLiteral("Beispiel11")),
        [&] {
          steps << QStringLiteral("fill");
          SectionStyles[kLoopSection].Bold[1] = !stored.Bold[1];
        },
        [&] {
          steps << QStringLiteral("calculate");
          if (throws) throw std::runtime_error("calculate");
        },
        [&] { steps << QStringLiteral("graph %1 %2").arg(ExampleRunning).arg(ShowGraphText); });
  };
  // Cleared first, so the second 1 in "graph 1 1" can only have been set by the example itself.
  ShowGraphText = 0;
  run(false);
  EXPECT_EQ(steps, QStringList({"fill", "calculate", "graph 1 1"}));
  EXPECT_EQ(SectionStyles[kLoopSection], stored);
  EXPECT_EQ(ExampleRunning, 0);
  // The exception skips the graph step, yet the section and ExampleRunning must come back all the
  // same.
  EXPECT_THROW(run(true), std::runtime_error);
  EXPECT_EQ(SectionStyles[kLoopSection], stored);
  EXPECT_EQ(ExampleRunning, 0);
  // Nothing while a calculation runs.
  steps.clear();
  Loop->during = [&](int step) {
    if (step == 1) run(false);
  };
  Loop->Run();
  EXPECT_TRUE(steps.isEmpty());
}

TEST_F(LongCalculationTest, ActivationClearsTheStopRequestOnlyWhileIdle) {
  // A key sets the request even with no loop running; activating the idle window drops it again.
  QTest::keyClick(Loop->field, Qt::Key_A);
  ASSERT_TRUE(Loop->StopRequested());
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(Loop, &activate);
  EXPECT_FALSE(Loop->StopRequested());
  // A message box closing inside a loop activates the window again: the request stands.
  Loop->during = [&activate](int step) {
    if (step != 2) return;
    Loop->RequestStop();
    QCoreApplication::sendEvent(Loop, &activate);
  };
  // The request from step 2 survives the activation, so the third Step is refused.
  EXPECT_EQ(Loop->Run(), 2);
}

TEST_F(LongCalculationTest, TheGraphHandOverClearsItsFlagsAfterTheGraph) {
  QStringList steps;
  testing_support::ScopedModalHook hook([&steps](QWidget* w) {
    // Form2 is read when the hook runs, because the graph window may not exist yet when the hook
    // is set.
    if (w == Form2.data()) steps << QStringLiteral("graph");
  });
  HandOverToGraph([&] { steps << QStringLiteral("rule"); }, [&] { steps << QStringLiteral("fill"); },
                  [&] { steps << QStringLiteral("clear"); });
  EXPECT_EQ(steps, QStringList({"rule", "fill", "graph", "clear"}));
  steps.clear();
  // The rule may be empty. When fill throws, no graph is shown, but clear still runs.
  EXPECT_THROW(HandOverToGraph({}, [] { throw std::runtime_error("fill"); }, [&] { steps << QStringLiteral("clear"); }),
               std::runtime_error);
  EXPECT_EQ(steps, QStringList({"clear"}));
  testing_support::DeletePendingWindows();
}

TEST_F(LongCalculationTest, AFormulaFieldWritesCapitalsAndThePoint) {
  QLineEdit* formula = NewFormulaEdit(Loop, QStringLiteral("Ed_Formel"));
  QTest::keyClicks(formula, QStringLiteral("x,5"));
  EXPECT_EQ(formula->text(), QStringLiteral("X.5"));
  // Changed after the field was made: the next typed comma must already follow the new setting.
  DecimalComma = true;
  formula->clear();
  QTest::keyClicks(formula, QStringLiteral("x,5"));
  EXPECT_EQ(formula->text(), QStringLiteral("X,5"));
  QLineEdit* upper = NewUpperCaseEdit(Loop, QStringLiteral("Ed_Upper"));
  DecimalComma = false;
  // This field only capitalises: the comma stays although the point is the separator.
  QTest::keyClicks(upper, QStringLiteral("sin(x),"));
  EXPECT_EQ(upper->text(), QStringLiteral("SIN(X),"));
}

}  // namespace
}  // namespace kv
