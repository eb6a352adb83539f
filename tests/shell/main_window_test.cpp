/*
 * Tests the main window from creation to exit, along with the program's start and the shaded title
 * label. MainWindowTest works in a test program folder with a screen of its choosing, creates
 * Form106 directly or through StartProgram, and reads results from the widgets, the recorded
 * messages and the files on disk. Settings files have to be written before the creation, which
 * reads them, and modal hooks set before the call that opens a window. The ProgramStart tests do
 * without the main window, and ShadedLabelTest compares rendered pixels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

#include "calculus/taylor_series_window.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/global_settings_dialog.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "platform/printer.h"
#include "plotting/harmonic_synthesis_window.h"
#include "reports/table_reports.h"
#include "shell/Info.h"
#include "shell/biography_table.h"
#include "shell/main_window.h"
#include "shell/my_label3d.h"
#include "shell/program_start.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/failing_disk.h"
#include "support/full_disk.h"
#include "support/killed_save.h"
#include "support/key_events.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/numbers/bit_byte_window.h"
#include "tools/numbers/logical_connectives_window.h"
#include "tools/numbers/number_logic_commands.h"
#include "tools/numbers/prime_numbers_window.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

// An empty window that tests register under a topic class, so that enabling and opening can be
// checked without the cost of a real topic window.
class ProbeWindow : public QWidget {};
// Registered together with the class name; hooks compare the shown window with it to recognise the
// probe.
QPointer<ProbeWindow> ProbeForm;

// Fixture for tests that need the main window. The screen the program sees comes from screen_, so
// a test changes that member first and creates the window afterwards.
class MainWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The source reads screen_ at each call, so a test can change the member between two creations
    // without setting the source again.
    SetScreenInfoSource([this] { return screen_; });
  }
  void TearDown() override {
    // The hook goes first: it may hold references to locals of a test body that has already ended,
    // and must not run while the windows are deleted.
    SetModalShowHook(nullptr);
    delete Form106.data();
    delete ProbeForm.data();
    ProgramFolderTest::TearDown();
  }

  // Settings files that the start-up keeps (the version record matches).
  void PutGlobalIni(const QByteArray& text) {
    Put("VersionRecord.ini", "[Version]\nVersionUp=4.00\n");
    Put("IniFiles/Global.ini", text);
  }

  // Builds the window without showing it, which is enough for tests of menus, settings and start
  // messages.
  TForm106* Create() {
    CreateFormOnce(Form106);
    return Form106.data();
  }

  // For tests that click, type, grab pixels or ask for visibility. show() alone only requests the
  // window, so the wait lets the platform really put it on the screen.
  TForm106* CreateShown() {
    Create();
    Form106->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form106.data()));
    return Form106.data();
  }

  // The item at `path`; a missing one fails the test and gives a stand-in.
  QAction* Item(const char* path) const {
    // The path is cut at each bar: "&File|&Exit" gives "&File" and "&Exit". The ampersands are
    // part of the captions and have to be written.
    if (QAction* action = Form106->MenuItem(QString::fromUtf8(path).split(u'|'))) return action;
    ADD_FAILURE() << "no item " << path;
    // Static, so that the returned address stays valid after the call and the caller can go on
    // without a null check.
    static QAction missing;
    return &missing;
  }

  // Closing a window may only queue its deletion. Without a running event loop the queue has to be
  // flushed before a test can expect the pointer to be null.
  static void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Width and height come first, pixels per inch last. At 96 the start gives no density warning,
  // and the title positions tested below are worked out from 1024 x 768.
  ScreenInfo screen_{1024, 768, 32, 96};
  MessageRecorder messages_;
};

TEST_F(MainWindowTest, EveryMenuItemWithItsCaptionAndShortcut) {
  Create();
  QStringList tops;
  for (QAction* action : Form106->menuBar()->actions()) tops << action->text();
  EXPECT_EQ(tops, MainMenuCaptions());

  // Differences are counted and reported one by one instead of asserted, so that a single run
  // names them all.
  int problems = 0;
  QHash<QString, int> separators;
  for (const MenuEntry& entry : MainMenuEntries()) {
    if (entry.separator) {
      // The path of a separator entry is the path of the menu that holds it, so the hash ends up
      // with the number of separators per menu.
      ++separators[entry.path.join(u'|')];
      continue;
    }
    // The background item names the state it switches to.
    QStringList path = entry.path;
    if (entry.sender == "M_Hintergrund") path.last() = Form106->M_Hintergrund->text();
    QAction* action = Form106->MenuItem(path);
    if (!action) {
      ++problems;
      ADD_FAILURE() << "missing " << entry.path.join(" > ").toStdString();
      continue;
    }
    // PortableText reads the table's shortcut independently of the system language. An entry with
    // an empty shortcut matches an action that has none.
    if (action->shortcut() != QKeySequence(entry.shortcut, QKeySequence::PortableText)) {
      ++problems;
      ADD_FAILURE() << "shortcut of " << entry.caption().toStdString();
    }
  }
  for (auto it = separators.cbegin(); it != separators.cend(); ++it) {
    QMenu* menu = Form106->TopMenu(it.key().section(u'|', 0, 0));
    // Walks down from the top menu, section 0, by caption. A key with one bar has one submenu
    // below the top, so the loop runs once, with i = 1. A caption that is not found leaves menu
    // null, which ends the walk and fails the assertion after it.
    for (int i = 1; menu && i < it.key().count(u'|') + 1; ++i) {
      const QString caption = it.key().section(u'|', i, i);
      QMenu* sub = nullptr;
      for (QAction* action : menu->actions())
        if (action->menu() && action->text() == caption) sub = action->menu();
      menu = sub;
    }
    ASSERT_NE(menu, nullptr) << it.key().toStdString();
    int count = 0;
    for (QAction* action : menu->actions()) count += action->isSeparator();
    if (count != it.value()) {
      ++problems;
      ADD_FAILURE() << "separators of " << it.key().toStdString();
    }
  }
  EXPECT_EQ(problems, 0);
  // The loop above compares the menu with the program's own table; these two shortcuts are checked
  // against values written out here.
  EXPECT_EQ(Item("&File|&Exit")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  EXPECT_EQ(Item("&Analysis|&Mathematical functions I")->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(MainWindowTest, ItemsOfUnregisteredWindowsAreDisabled) {
  Create();
  // Create alone does not register the topic windows, as StartProgram does, so their items are
  // off, while items that the main window serves itself are on.
  EXPECT_FALSE(Item("&Analysis|&Mathematical functions I")->isEnabled());
  EXPECT_FALSE(Item("&Geometry|Geometric theorems|Thales's theorem")->isEnabled());
  EXPECT_FALSE(Item("3D-&Mathematics|3D - Rotation paraboloid")->isEnabled());
  EXPECT_TRUE(Item("&File|Bi&ographies")->isEnabled());
  EXPECT_TRUE(Form106->M_Hintergrund->isEnabled());
  EXPECT_TRUE(Item("&File|&Printer setup")->isEnabled());
  EXPECT_TRUE(Item("&Help|I&nfo")->isEnabled());
  // Asserted, because the next lines index the first and the last button, 0 and 25.
  ASSERT_EQ(Form106->TopicButtonList.size(), 26);
  EXPECT_FALSE(Form106->TopicButtonList[0]->isEnabled());
  EXPECT_TRUE(Form106->TopicButtonList[25]->isEnabled());
  EXPECT_EQ(Form106->TopicButtonList[25]->toolTip(), "Help");

  // Registered while the window already exists: the menu item and the button have to follow at
  // once, without creating the window again.
  RegisterTopicWindow("TForm1", ProbeForm);
  EXPECT_TRUE(Item("&Analysis|&Mathematical functions I")->isEnabled());
  EXPECT_TRUE(Form106->TopicButtonList[0]->isEnabled());
  UnregisterTopicWindow("TForm1");
  EXPECT_FALSE(Form106->TopicButtonList[0]->isEnabled());
}

// Every menu that can be opened offers at least one enabled item; a menu is enabled exactly then.
void ExpectMenusOpenOntoEnabledItems(QMenu* menu, const QString& path) {
  bool any = false;
  for (QAction* action : menu->actions()) {
    // A separator is an action too, and enabled by default, so counting it would make a menu of
    // disabled items look usable.
    if (action->isSeparator()) continue;
    // A submenu's entry in its parent is its menuAction, the very action the recursive call
    // checks. Its state then counts as one item here, so a single enabled item deep down has to
    // enable the whole chain of menus above it.
    if (action->menu()) ExpectMenusOpenOntoEnabledItems(action->menu(), path + " > " + action->text());
    any = any || action->isEnabled();
  }
  EXPECT_EQ(menu->menuAction()->isEnabled(), any) << path.toStdString();
}

TEST_F(MainWindowTest, AMenuWithoutAnEnabledItemIsDisabledItself) {
  Create();
  const auto expectAll = [] {
    // findChildren also returns the nested menus, so a submenu is checked once on its own and
    // again through its parent, with the longer path in the failure text.
    for (QMenu* menu : Form106->findChildren<QMenu*>()) ExpectMenusOpenOntoEnabledItems(menu, menu->title());
  };
  expectAll();
  EXPECT_TRUE(Form106->TopMenu("&File")->menuAction()->isEnabled());
  EXPECT_FALSE(Item("&Geometry|Geometric theorems")->isEnabled());
  EXPECT_FALSE(Form106->TopMenu("&Geometry")->menuAction()->isEnabled());
  EXPECT_FALSE(Form106->TopMenu("&Games")->menuAction()->isEnabled());

  // A handler or window that registers enables its item and every menu above it.
  RegisterCommandHandler("Kathetensatz1Click", [](const QString&) {});
  RegisterTopicWindow("TForm340", ProbeForm);
  EXPECT_TRUE(Item("&Geometry|Geometric theorems|Euclid's theorem")->isEnabled());
  EXPECT_TRUE(Item("&Geometry|Geometric theorems")->isEnabled());
  EXPECT_TRUE(Form106->TopMenu("&Geometry")->menuAction()->isEnabled());
  EXPECT_TRUE(Form106->TopMenu("&Games")->menuAction()->isEnabled());
  expectAll();

  UnregisterCommandHandler("Kathetensatz1Click");
  EXPECT_FALSE(Item("&Geometry|Geometric theorems")->isEnabled());
  EXPECT_FALSE(Form106->TopMenu("&Geometry")->menuAction()->isEnabled());
  expectAll();
}

TEST_F(MainWindowTest, CompanionProgramItemsAreEnabledOnlyWhileTheProgramIsInstalled) {
  QTemporaryDir install;
  ASSERT_TRUE(install.isValid());
  // The folder is set while still empty, so the window starts with the three items disabled, and
  // &Games with them.
  SetCompanionProgramFolder(install.path());
  CreateShown();
  const char* items[] = {"&File|&Text editor", "&Extras|Pai&nt program", "&Games|T&etris"};
  for (const char* item : items) EXPECT_FALSE(Item(item)->isEnabled()) << item;
  EXPECT_FALSE(Form106->TopMenu("&Games")->menuAction()->isEnabled());

  // Installed while the program runs: right when the user comes back to the window.
  for (const char* name : {"KVText.exe", "KVPaint", "KVTetris.exe"}) {
    QFile program(install.filePath(name));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    // A file written through QFile is not executable by itself, so the right is added as an
    // installed program would have it.
    ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  // Activating a window that is already active changes nothing, so another window takes the focus
  // first. The return to the main window is what makes it look at the folder again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Form106->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form106.data()));
  for (const char* item : items) EXPECT_TRUE(Item(item)->isEnabled()) << item;
  EXPECT_TRUE(Form106->TopMenu("&Games")->menuAction()->isEnabled());

  // Removed again: right when its menu opens.
  ASSERT_TRUE(QFile::remove(install.filePath("KVText.exe")));
  // Emitted by hand, so that the check made on opening the menu runs without a popup on the
  // screen. Tetris stays enabled, since its file is still there.
  emit Form106->TopMenu("&File")->aboutToShow();
  EXPECT_FALSE(Item("&File|&Text editor")->isEnabled());
  EXPECT_TRUE(Item("&Games|T&etris")->isEnabled());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MainWindowTest, MenuItemAndButtonOpenTheRegisteredWindow) {
  CreateShown();
  RegisterTopicWindow("TForm1", ProbeForm);
  QStringList statusWhileOpen;
  int shows = 0;
  SetModalShowHook([&](QWidget* window) {
    // The comparison adds 1 for the probe and 0 for any other window the hook may see.
    shows += window == ProbeForm.data();
    statusWhileOpen << Form106->StatusPanel(1);
  });
  // With a text already in the panel, the empty panel at the end shows that closing a topic window
  // clears it, not that nobody wrote to it.
  Form106->SetStatusPanel(1, "old");
  Item("&Analysis|&Mathematical functions I")->trigger();
  QTest::mouseClick(Form106->TopicButtonList[0], Qt::LeftButton);
  // A window shortcut is delivered only to the active window, and the probe windows have just
  // taken the activation away.
  Form106->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form106.data()));
  QTest::keyClick(Form106.data(), Qt::Key_F3);
  UnregisterTopicWindow("TForm1");
  // One showing each from the menu item, the button and the F3 key.
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(Form106->StatusPanel(1), "");
}

TEST_F(MainWindowTest, HarmonicSynthesisOpensFromTheAnalysisMenuBelowTheFourierSeries) {
  CreateShown();
  RegisterTopicWindow("TForm241", Form241);
  QMenu* analysis = nullptr;
  for (QAction* top : Form106->menuBar()->actions())
    if (top->text() == "&Analysis") analysis = top->menu();
  ASSERT_TRUE(analysis);
  QStringList captions;
  for (QAction* item : analysis->actions()) captions << item->text();
  const qsizetype fourier = captions.indexOf("&Fourier Series");
  ASSERT_GE(fourier, 0);
  // value() gives an empty text past the end, so an item that stands last fails the comparison
  // instead of reading out of range.
  EXPECT_EQ(captions.value(fourier + 1), "Harmonic synthesis");
  QString shownTitle;
  SetModalShowHook([&](QWidget* window) {
    // The cast picks out the expected window type; a different window would leave shownTitle empty
    // and fail the check.
    if (qobject_cast<TForm241*>(window)) shownTitle = window->windowTitle();
  });
  Item("&Analysis|Harmonic synthesis")->trigger();
  UnregisterTopicWindow("TForm241");
  EXPECT_EQ(shownTitle, "Harmonic synthesis");
  // The pointer is null again, so the window was deleted on closing and the next opening starts
  // with a new one.
  EXPECT_FALSE(Form241);
}

TEST_F(MainWindowTest, TaylorSeriesOpensFromTheAnalysisMenuBelowTheHarmonicSynthesis) {
  CreateShown();
  RegisterTopicWindow("TForm240", Form240);
  QMenu* analysis = nullptr;
  for (QAction* top : Form106->menuBar()->actions())
    if (top->text() == "&Analysis") analysis = top->menu();
  ASSERT_TRUE(analysis);
  QStringList captions;
  for (QAction* item : analysis->actions()) captions << item->text();
  const qsizetype synthesis = captions.indexOf("Harmonic synthesis");
  ASSERT_GE(synthesis, 0);
  EXPECT_EQ(captions.value(synthesis + 1), "Taylor series");
  // Triggering a disabled action does nothing, so the hook would never run; asserting here gives
  // the clearer failure.
  ASSERT_TRUE(Item("&Analysis|Taylor series")->isEnabled());
  QString shownTitle;
  SetModalShowHook([&](QWidget* window) {
    if (qobject_cast<TForm240*>(window)) shownTitle = window->windowTitle();
  });
  Item("&Analysis|Taylor series")->trigger();
  UnregisterTopicWindow("TForm240");
  // The window title has a capital S, the menu caption "Taylor series" has not.
  EXPECT_EQ(shownTitle, "Taylor Series");
  EXPECT_FALSE(Form240);
}

TEST_F(MainWindowTest, NumberWindowItemsAreEnabledAndTheBitWindowsChangeTheirValuesAtOnce) {
  CreateShown();
  // Windows are registered and unregistered from the same list, so a window added to it is covered
  // on both sides.
  for (const NumberLogicWindow& window : NumberLogicWindows())
    RegisterTopicWindow(window.windowClass, window.factory);
  QStringList values;
  SetModalShowHook([&](QWidget* window) {
    if (auto* bits = qobject_cast<TForm333*>(window)) {
      // One click on low_[6] has to give 2: with eight bits and the highest at index 0, index 6
      // stands for 2 to the power of 1. The label is read at once, without a further button.
      QTest::mouseClick(bits->low_[6], Qt::LeftButton);
      values << bits->Lbl_ErgGes->text();
    }
    if (auto* connectives = qobject_cast<TForm332*>(window)) {
      QTest::mouseClick(connectives->number1_[7], Qt::LeftButton);
      values << connectives->Lbl_ErgOben->text();
    }
  });
  for (const char* path : {"&Extras|Logical connectives", "&Extras|&Bit - Byte - Integer", "&Extras|&Propositional logic",
                           "Alge&bra|&Prime numbers|Prime numbers", "Alge&bra|&Prime numbers|Sieve of Eratosthenes",
                           "Alge&bra|Fraction - Decimal number - Continued fraction", "Alge&bra|Long arithmetics"})
    EXPECT_TRUE(Item(path)->isEnabled()) << path;
  Item("&Extras|Logical connectives")->trigger();
  Item("&Extras|&Bit - Byte - Integer")->trigger();
  for (const NumberLogicWindow& window : NumberLogicWindows()) UnregisterTopicWindow(window.windowClass);
  // The order follows the two triggers, not the branches of the hook: the connectives window is
  // opened first. Only the text of the bit window begins with a blank.
  EXPECT_EQ(values, QStringList({"= 1", " = 2"}));
  EXPECT_FALSE(Form332);
  EXPECT_FALSE(Form333);
}

TEST_F(MainWindowTest, LongPrimeRunFromTheMenuShowsProgressStopsOnEscapeAndPrints) {
  CreateShown();
  for (const NumberLogicWindow& window : NumberLogicWindows())
    RegisterTopicWindow(window.windowClass, window.factory);
  RegisterNumberLogicCommands();
  QString progress, last, quantity;
  int printedRows = -1;
  // Called from within the calculation. The first tick notes the counter and presses Escape. Later
  // ticks return at once, as progress is then filled, with "<hidden>" if the label was not
  // visible.
  SetPrimeRunTickHook([&](TForm109& form) {
    if (!progress.isEmpty()) return;
    progress = form.Lbl_Count->isVisible() ? form.Lbl_Count->text() : QStringLiteral("<hidden>");
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  SetModalShowHook([&](QWidget* window) {
    auto* primes = qobject_cast<TForm109*>(window);
    if (!primes) return;
    testing_support::ActivateWindow(primes);
    // The run starts and is broken off inside this call, for the next line already reads its last
    // result line.
    testing_support::TypeIntoField(primes->Ed_Bis, QStringLiteral("9999999"), primes->Btn_Berechnen);
    last = primes->ResultLines().value(primes->ResultLines().size() - 1);
    quantity = primes->Lbl_Prim->text();
    // The hook gets the report itself and runs it, so the printed rows are counted from the
    // finished document, page by page.
    testing_support::ScopedPreviewHook preview([&](Report& report) {
      const ReportDocument doc = report.Run();
      printedRows = 0;
      for (const ReportPage& page : doc.pages) printedRows += page.Count("QRLabel2");
    });
    primes->Item(QStringLiteral("Ausdrucken1"))->trigger();
  });
  Item("Alge&bra|&Prime numbers|Prime numbers")->trigger();
  // The tick hook holds references to locals of this test, so it is taken out before they go.
  SetPrimeRunTickHook({});
  for (const NumberLogicWindow& window : NumberLogicWindows()) UnregisterTopicWindow(window.windowClass);
  testing_support::DeletePendingWindows();
  EXPECT_EQ(progress, QString::number(kPrimeProgressStride));
  EXPECT_EQ(last, "Calculation aborted");
  // One printed row per prime found and one more; the result lines themselves end with the text
  // "Calculation aborted", which is no prime.
  EXPECT_EQ(printedRows, quantity.toInt() + 1);
  EXPECT_FALSE(Form109);
}

TEST_F(MainWindowTest, NoMenuStaysHighlightedAfterTheMouseLeft) {
  CreateShown();
  QMenuBar* bar = Form106->menuBar();
  const QPointF at = bar->actionGeometry(bar->actions().at(1)).center();
  // A move without buttons, sent straight to the bar, so the outcome does not depend on where the
  // real pointer is.
  QMouseEvent hover(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &hover);
  // Shows that the hover did highlight the menu; without this the null after leaving would prove
  // nothing.
  EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(bar, &leave);
  EXPECT_EQ(bar->activeAction(), nullptr);
}

TEST_F(MainWindowTest, InfoOpensTheAboutBox) {
  CreateShown();
  QString caption;
  SetModalShowHook([&](QWidget* window) { caption = window->windowTitle(); });
  Item("&Help|I&nfo")->trigger();
  EXPECT_EQ(caption, "Information");
  // The about box is deleted after closing, and the status panel is left empty.
  EXPECT_TRUE(foInfo.isNull());
  EXPECT_EQ(Form106->StatusPanel(1), "");
}

TEST_F(MainWindowTest, ScalingTypeAndMouseZoomSettingsAreTakenAtStart) {
  // Both NOTLIN texts have to give EqualScaling 1, STANDARD and LIN 0. The zoom switch is 1 in one
  // row of each group and 0 in the other, so neither setting can pass by following the other.
  const struct {
    const char* typ;
    const char* zoom;
    quint8 equal;
    bool exact;
  } cases[] = {{"NOTLIN-Y", "1", 1, true}, {"NOTLIN-X", "0", 1, false}, {"STANDARD", "0", 0, false},
               {"LIN", "1", 0, true}};
  for (const auto& c : cases) {
    // The settings are read at the creation, so each case needs a new window. In the first round
    // the pointer is null and the delete does nothing.
    delete Form106.data();
    PutGlobalIni(QByteArray("[Aufloesung]\nTyp=") + c.typ + "\n[Graph]\nZoomexakt=" + c.zoom + "\n");
    Create();
    EXPECT_EQ(EqualScaling, c.equal) << c.typ;
    EXPECT_EQ(MouseZoomExact, c.exact) << c.typ;
    EXPECT_EQ(IniReadBool(GlobalIni, "Graph", "Zoomexakt"), c.exact) << "the start only reads the switch";
  }
}

TEST_F(MainWindowTest, StatusBarAndClock) {
  Create();
  EXPECT_EQ(Form106->StatusPanel(0), " Kalvenor 4.0");
  EXPECT_EQ(Form106->StatusPanel(2), "");
  EXPECT_TRUE(Form106->Timer1->isActive());
  EXPECT_EQ(Form106->Timer1->interval(), 999);
  // The timer's tick, called directly: a test must not depend on how soon the timer fires.
  const QTime before = QTime::currentTime();
  Form106->Timer1Timer();
  const QString text = Form106->StatusPanel(2);
  ASSERT_TRUE(text.startsWith("   ")) << text.toStdString();
  // The tick comes a moment after `before` was read, so the second may have changed. With 14:05:09
  // noted, 14:05:10 and 14:05:11 are accepted too.
  EXPECT_TRUE(text == ClockText(before.addSecs(1)) || text == ClockText(before.addSecs(0)) ||
              text == ClockText(before.addSecs(2)))
      << text.toStdString();
}

TEST(ClockText, ThreeBlanksAndTheLongTimeWithoutZone) {
  const QLocale old;
  // The default locale is global to the process and decides the time format, so it is set for each
  // check and put back at the end.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ClockText(QTime(14, 5, 9)), "   14:05:09");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(ClockText(QTime(9, 0, 1)), "   09:00:01");
  QLocale::setDefault(old);
}

TEST_F(MainWindowTest, EscapeEndsTheProgramWhateverHasTheFocus) {
  CreateShown();
  // The list of names is opened to have a child widget that handles keys itself; Escape has to end
  // the program from there as well.
  Form106->M_BiographienClick();
  Form106->ListBox1->setFocus();
  QTest::keyClick(Form106->ListBox1, Qt::Key_Down);
  EXPECT_TRUE(Form106);
  testing_support::PressHeldEscape(Form106->ListBox1);  // held on from a window closed before
  ProcessDeletes();
  ASSERT_TRUE(Form106);
  QTest::keyClick(Form106->ListBox1, Qt::Key_Escape);
  // The close only queues the deletion, so the pointer turns null after this call at the earliest.
  ProcessDeletes();
  EXPECT_TRUE(Form106.isNull());
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  CreateShown();
  Item("&File|&Exit")->trigger();
  ProcessDeletes();
  EXPECT_TRUE(Form106.isNull());
}

TEST_F(MainWindowTest, BiographiesOpenAndCloseWithCaptionAndStatus) {
  CreateShown();
  QAction* item = Item("&File|Bi&ographies");
  ASSERT_NE(item, nullptr);
  const auto& table = BiographyTable();
  // The list has to hold one row per table entry, because the rows are used below as indexes into
  // the table.
  ASSERT_EQ(Form106->ListBox1->count(), int(table.size()));
  EXPECT_FALSE(Form106->BiographiesOpen());

  item->trigger();
  EXPECT_TRUE(Form106->BiographiesOpen());
  EXPECT_TRUE(Form106->Panel15->isVisible());
  EXPECT_TRUE(Form106->Panel16->isVisible());
  // At least the designed 130 pixels, and wide enough for every name ("Cauchy, Augustin-Louis").
  EXPECT_GE(Form106->Panel16->width(), 130);
  EXPECT_EQ(testing_support::ListLinesCut(Form106->ListBox1), QStringList());
  // A scroll range of 0 means that the content fits and the list cannot be moved sideways.
  EXPECT_EQ(Form106->ListBox1->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(item->text(), "Close B&iographies");
  EXPECT_EQ(Form106->StatusPanel(1), " Biographies");
  EXPECT_EQ(Form106->ListBox1->currentRow(), 0);
  // The page name is joined to the folder without a separator in between, here as in the path
  // removed by the missing page test.
  EXPECT_TRUE(Form106->Viewer->source().toLocalFile().endsWith("HTML/Mathematicians" + table[0].pageFile));

  // Arrow keys load the page of each newly selected entry.
  Form106->ListBox1->setFocus();
  // Two steps down from row 0 end at row 2, whose page has to be the one shown.
  QTest::keyClick(Form106->ListBox1, Qt::Key_Down);
  QTest::keyClick(Form106->ListBox1, Qt::Key_Down);
  EXPECT_TRUE(Form106->Viewer->source().toLocalFile().endsWith(table[2].pageFile));
  EXPECT_FALSE(Form106->Viewer->toPlainText().isEmpty());

  QTest::mouseClick(Form106->SpeedButton25, Qt::LeftButton);
  EXPECT_FALSE(Form106->BiographiesOpen());
  EXPECT_EQ(item->text(), "Bi&ographies");
  // Closing leaves a single blank in the panel, not an empty text as after a topic window.
  EXPECT_EQ(Form106->StatusPanel(1), " ");

  // Reopening starts again with the first entry.
  item->trigger();
  EXPECT_EQ(Form106->ListBox1->currentRow(), 0);
  EXPECT_TRUE(Form106->Viewer->source().toLocalFile().endsWith(table[0].pageFile));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The widest run of blank columns between the letters of `word`, the first word of the list's row `row`.
int WidestGapInFirstWord(QListWidget* list, int row, const QString& word) {
  // The grab shows just the visible part of the list, so the row has to be scrolled into view
  // before its rectangle is taken.
  list->scrollToItem(list->item(row));
  const QRect cell = list->visualItemRect(list->item(row));
  // The picture of the viewport and visualItemRect share the same origin, so the rectangle can be
  // used to address pixels directly.
  const QImage image = list->viewport()->grab().toImage();
  // A column counts as inked when at least one pixel of the row is darker than middle gray; paler
  // edge smoothing is taken as blank.
  const auto inked = [&](int x) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  int x = cell.left();
  while (x <= cell.right() && !inked(x)) ++x;
  // The search begins at the first inked column and ends after the word's own width, so the blank
  // before the next word of the row is not measured.
  const int end = x + QFontMetrics(list->font()).horizontalAdvance(word);
  int widest = 0, run = 0;
  for (; x < end && x <= cell.right(); ++x) {
    if (inked(x)) {
      // A run is counted only when ink follows it. Columns inked, blank, blank, inked, blank give
      // 2; the last blank is dropped because nothing closes it.
      widest = std::max(widest, run);
      run = 0;
    } else {
      ++run;
    }
  }
  return widest;
}

TEST_F(MainWindowTest, TheBoldNamesOfTheBiographiesStandEvenlyApart) {
  CreateShown();
  Item("&File|Bi&ographies")->trigger();
  QListWidget* list = Form106->ListBox1;
  // The spacing is tested for bold text, so the test stops if the list should use another font.
  ASSERT_TRUE(list->font().bold());
  for (const char* word : {"Fermat", "Germain", "Hamilton"}) {
    SCOPED_TRACE(word);
    const QList<QListWidgetItem*> found = list->findItems(QString::fromLatin1(word), Qt::MatchStartsWith);
    // Exactly one match, or the measured row might belong to a different name.
    ASSERT_EQ(found.size(), 1);
    // No gap inside the word that reads as a blank ("Ferm at").
    EXPECT_LE(WidestGapInFirstWord(list, list->row(found[0]), QString::fromLatin1(word)), 2);
  }
}

TEST_F(MainWindowTest, MissingPageStillSetsCaptionAndStatus) {
  CreateShown();
  // Removed after the creation, because the start copies data files that are not in the folder and
  // would bring the page back.
  ASSERT_TRUE(QFile::remove(Home("HTML/Mathematicians" + BiographyTable()[0].pageFile)));
  Item("&File|Bi&ographies")->trigger();
  EXPECT_TRUE(Form106->BiographiesOpen());
  EXPECT_EQ(Item("&File|Close B&iographies")->text(), "Close B&iographies");
  EXPECT_EQ(Form106->StatusPanel(1), " Biographies");
  EXPECT_TRUE(Form106->Viewer->toPlainText().contains("Page missing"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The next entry's page is there and shows.
  Form106->ListBox1->setCurrentRow(1);
  EXPECT_FALSE(Form106->Viewer->toPlainText().contains("Page missing"));
}

TEST_F(MainWindowTest, BiographyPrintsToPdf) {
  CreateShown();
  Form106->M_BiographienClick();
  QPrinter& printer = SharedPrinter();
  const QString pdf = Home("biography.pdf");
  // Output goes to a PDF file, so the test needs no printer. The preview works with this shared
  // object and prints to the same place.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  int previews = 0;
  SetModalShowHook([&](QWidget* window) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
    if (!preview) return;
    ++previews;
    // Prints from within the preview, as its user would; the file is complete when the click below
    // returns.
    if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) widget->print();
  });
  QTest::mouseClick(Form106->Btn_Drucken, Qt::LeftButton);
  // The printer object is shared and outlives the test, so later prints must not land in this
  // file.
  printer.setOutputFileName(QString());
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Form106->findChild<QPrintPreviewDialog*>(), nullptr);
  const QByteArray bytes = Bytes("biography.pdf");
  EXPECT_TRUE(bytes.startsWith("%PDF")) << bytes.left(20).toStdString();
  EXPECT_GT(bytes.size(), 1000);
}

TEST_F(MainWindowTest, BackgroundSwitchFollowsTheSettingAndIsStoredAtOnce) {
  PutGlobalIni("[Image]\nShow=0\n");
  CreateShown();
  EXPECT_FALSE(Form106->BackgroundShown());
  EXPECT_FALSE(Form106->myLabel3d1->isVisible());
  EXPECT_FALSE(Form106->myLabel3d3->isVisible());
  EXPECT_EQ(Form106->M_Hintergrund->text(), "&Show background image");

  // The switch is saved when triggered, not on closing: the file is read below while the window is
  // still open.
  Form106->M_Hintergrund->trigger();
  EXPECT_TRUE(Form106->BackgroundShown());
  EXPECT_TRUE(Form106->myLabel3d2->isVisible());
  EXPECT_EQ(Form106->M_Hintergrund->text(), "&Hide background image");
  EXPECT_TRUE(IniReadBool(GlobalIni, "Image", "Show"));

  Form106->M_Hintergrund->trigger();
  EXPECT_FALSE(Form106->BackgroundShown());
  EXPECT_EQ(Form106->M_Hintergrund->text(), "&Show background image");
  EXPECT_FALSE(IniReadBool(GlobalIni, "Image", "Show"));
}

// A Global.ini the user may not read: the start names it once, the picture switch stays silent (the user
// has been told), the global settings' OK names the reason, and the file keeps what it holds.
TEST_F(MainWindowTest, AnUnreadableGlobalIniIsNamedOnceAtStartAndLeftAsItIs) {
  PutGlobalIni("[Image]\nShow=0\n[Graph]\nXText=Mine\n");
  const QString file = Home("IniFiles/Global.ini");
  // Takes the read permission from the owner as well, so that the start finds a file it cannot
  // open.
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0000), 0);
  ASSERT_TRUE(StartProgram());
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].startsWith("The settings file\n " + file + "\ncannot be read. Its settings are not used"))
      << messages_.Texts()[0].toStdString();
  Form106->M_Hintergrund->trigger();
  EXPECT_EQ(messages_.Texts().size(), 1);
  SetModalShowHook([](QWidget* w) {
    // The settings window is confirmed without a change; its OK still tries to save, and that
    // attempt brings the second message.
    if (w == Form121.data()) testing_support::ClickThroughWindow(Form121->BtnOK);
  });
  RunCommand("Optionen1Click");
  // The start's message carries no catalogue number and is recorded as -1; the failed save reports
  // as 187. The switch in between added none.
  ASSERT_EQ(messages_.Indices(), (QList<int>{-1, 187}));
  EXPECT_TRUE(messages_.Texts()[1].endsWith("\n " + file + " \n Reason: The file cannot be read, so it is not written over."))
      << messages_.Texts()[1].toStdString();
  // Made readable again, so that the contents can be compared.
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
  EXPECT_EQ(Bytes("IniFiles/Global.ini"), "[Image]\nShow=0\n[Graph]\nXText=Mine\n");
}

// The picture switch stores its state at once; a save that fails is told once in the session, with the
// reason, and the switch goes on working.
TEST_F(MainWindowTest, AFailedSaveOfThePictureSwitchIsToldOnce) {
  PutGlobalIni("[Image]\nShow=0\n");
  CreateShown();
  const QByteArray before = Bytes("IniFiles/Global.ini");
  {
    // Saving fails for as long as this object lives. From Show=0 the three triggers give on, off,
    // on, so the picture is shown at the end although nothing could be stored.
    testing_support::ScopedDiskFailure disk(testing_support::DiskFailure::SyncError, before.size());
    Form106->M_Hintergrund->trigger();
    Form106->M_Hintergrund->trigger();
    Form106->M_Hintergrund->trigger();
  }
  EXPECT_TRUE(Form106->BackgroundShown());
  // Three failed saves, one message.
  ASSERT_EQ(messages_.Indices(), QList<int>{187});
  EXPECT_EQ(messages_.Requests()[0].type, MsgError);
  EXPECT_TRUE(messages_.Texts()[0].startsWith(ComposeCatalogMessage(CatalogueTemplate(187), {"saving", "saved"})));
  EXPECT_TRUE(messages_.Texts()[0].endsWith("\n " + Home("IniFiles/Global.ini") + " \n Reason: " +
                                            QString::fromLocal8Bit(std::strerror(EIO))))
      << messages_.Texts()[0].toStdString();
  EXPECT_EQ(Bytes("IniFiles/Global.ini"), before);
  // The disk works again. This fourth switch turns the picture off and adds no message.
  Form106->M_Hintergrund->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>{187});
  EXPECT_FALSE(IniReadBool(GlobalIni, "Image", "Show"));
}

TEST_F(MainWindowTest, StartPictureIsPaintedStretched) {
  // A picture of a single colour, far smaller than the window, makes each painted spot
  // predictable.
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(10, 120, 200));
  QByteArray jpeg;
  {
    // The inner block ends the buffer's life, and with it the writing, before the bytes are used.
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "JPG", 100));
  }
  Put("Lists/WMScreen.jpg", jpeg);
  PutGlobalIni("[Image]\nShow=1\n");
  CreateShown();
  ASSERT_FALSE(Form106->BackgroundBitmap.isNull());
  EXPECT_TRUE(Form106->BackgroundShown());
  const QImage shot = Form106->PaintBox1->grab().toImage();
  // Two pixels in from the lower right corner, where a 40 x 30 picture drawn at its own size would
  // not reach.
  const QColor corner = shot.pixelColor(shot.width() - 2, shot.height() - 2);
  // JPEG is lossy, so the colour is compared with a tolerance of 6.
  EXPECT_NEAR(corner.blue(), 200, 6);
  EXPECT_NEAR(corner.green(), 120, 6);
}

// A JPEG of one colour.
QByteArray OneColourJpeg(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG", 100);
  return jpeg;
}

// The picture read ahead of the creation step is taken only while it is still what the file holds.
TEST_F(MainWindowTest, PreloadedStartPictureIsTheFileAsItIsAtCreation) {
  const QString picture = QStringLiteral("Lists/WMScreen.jpg");
  // The two pictures differ in size, so the size of the loaded bitmap tells which one was taken:
  // 40 x 30 for the first, 24 x 16 for the second.
  const QByteArray first = OneColourJpeg(QSize(40, 30), QColor(10, 120, 200));
  const QByteArray second = OneColourJpeg(QSize(24, 16), QColor(220, 30, 30));
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  struct Case {
    const char* name;
    // Run before and after PreloadStartPicture, to set up what the preload finds and what the
    // creation finds later.
    std::function<void()> beforePreload, afterPreload;
    QSize size;
  };
  const Case cases[] = {
      {"unchanged", [&] { Put(picture, first); }, [] {}, QSize(40, 30)},
      {"replaced after the preload", [&] { Put(picture, first); }, [&] { Put(picture, second); }, QSize(24, 16)},
      {"missing at the preload", [&] { QFile::remove(Home(picture)); }, [&] { Put(picture, second); },
       QSize(24, 16)},
      {"preloaded from another folder",
       [&] {
         // A picture that can be read lies in another program folder, so the preload succeeds
         // there. After the switch back it must not be used, though its path below the folder is
         // the same.
         QDir().mkpath(elsewhere.filePath("Lists"));
         QFile other(elsewhere.filePath(picture));
         ASSERT_TRUE(other.open(QIODevice::WriteOnly));
         other.write(first);
         other.close();
         qputenv("KALVENOR_HOME", elsewhere.path().toUtf8());
       },
       [&] {
         // The folder of Home("x") is the program folder itself, so the variable points back to
         // where it did before.
         qputenv("KALVENOR_HOME", QFileInfo(Home("x")).path().toUtf8());
         Put(picture, second);
       },
       QSize(24, 16)},
  };
  for (const Case& c : cases) {
    c.beforePreload();
    PreloadStartPicture();
    c.afterPreload();
    Create();
    EXPECT_EQ(Form106->BackgroundBitmap.size(), c.size) << c.name;
    // The window is deleted so that the next round goes through the creation again.
    delete Form106.data();
  }
}

TEST_F(MainWindowTest, UnreadableStartPictureIsSilent) {
  Put("Lists/WMScreen.jpg", "not a picture");
  PutGlobalIni("[Image]\nShow=1\n");
  CreateShown();
  // Undecodable contents give a null bitmap, and the titles are shown even so.
  EXPECT_TRUE(Form106->BackgroundBitmap.isNull());
  EXPECT_TRUE(Form106->myLabel3d1->isVisible());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MainWindowTest, TitlesAreCentredBelowTheAnchor) {
  CreateShown();
  // The left edge is centred in the same way: 512 - 204.5 = 307.5 goes to 308.
  EXPECT_EQ(Form106->Image1(), QRect(308, 125, 409, 329));  // 384 - 164.5 = 219.5 goes to 220
  const std::pair<TmyLabel3d*, int> rows[] = {
      {Form106->myLabel3d1, 260}, {Form106->myLabel3d2, 350}, {Form106->myLabel3d3, 410}};
  for (const auto& [label, top] : rows) {
    // Positions are compared in window coordinates, whichever widget the label sits in.
    const QPoint at = label->mapTo(Form106.data(), QPoint(0, 0));
    EXPECT_EQ(at.y(), top) << label->text().toStdString();
    // nearbyint takes halves to the even number by default: a width of 101 gives 461.5 and so 462,
    // a width of 103 gives 460.5 and so 460.
    EXPECT_EQ(at.x(), int(std::nearbyint(512 - label->width() / 2.0))) << label->text().toStdString();
  }
  EXPECT_EQ(Form106->myLabel3d1->text(), "Kalvenor");
  EXPECT_EQ(Form106->myLabel3d1->AStyle3D(), Raised3d);
  EXPECT_EQ(Form106->myLabel3d1->AShadeLeftTop(), 8421504);
  EXPECT_EQ(Form106->myLabel3d2->text(), "4.0");
  EXPECT_EQ(Form106->myLabel3d3->text(), "Mathematics interactive and dynamic");
}

TEST_F(MainWindowTest, HighDpiWarnsOnceBeforeTheWindowShows) {
  screen_.pixelsPerInch = 120;
  Create();
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts().first().startsWith("An error free running of this program is only possible"));
  // The message is already recorded although the window was only created, so the user reads it
  // before the window appears.
  EXPECT_FALSE(Form106->isVisible());
  delete Form106.data();
  messages_.Clear();
  screen_.pixelsPerInch = 96;
  Create();
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Qt's screen scaling keeps the logical resolution at 96 dpi; the screen runs at 96 times the scaling.
TEST_F(MainWindowTest, HighDpiWarningCountsTheScreenScaling) {
  for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    screen_.pixelsPerInch = 96;
    screen_.devicePixelRatio = ratio;
    // The recorder collects over all rounds, so it is emptied before each.
    messages_.Clear();
    Create();
    // 96 x 1.0 = 96 stays silent, while 96 x 1.25 = 120 warns, as a plain 120 does in the test
    // above.
    EXPECT_EQ(messages_.Requests().size(), ratio > 1 ? 1 : 0);
    delete Form106.data();
  }
}

TEST_F(MainWindowTest, CreationStepGivesTheStartValues) {
  // Values that differ from the expected ones, so that the test fails if the creation leaves these
  // globals alone.
  RadianMode = 1;
  BracketCount = 7;
  BracketCountValid = 1;
  Create();
  EXPECT_EQ(RadianMode, 0);
  EXPECT_EQ(BracketCount, 0);
  EXPECT_EQ(BracketCountValid, 0);
  EXPECT_NE(GlobalIni, nullptr);
  // No settings file was put there by the test, so the creation itself has to write one.
  EXPECT_TRUE(QFile::exists(Home("IniFiles/Global.ini")));
}

TEST_F(MainWindowTest, FullDiskAtTheFirstStartSaysSoAndTheNextStartFinishesTheCopy) {
  // Emptied completely, to give the state of a first start, in which the data files have yet to be
  // copied.
  QDir(home_.path()).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(home_.path()));
  const QString picture = Home("Examples/Solitaire.bmp");
  const qint64 shipped = QFileInfo(InstalledDataDir() + "/Examples/Solitaire.bmp").size();
  ASSERT_GT(shipped, 100000);
  {
    // The limit applies to the size of a file. Half the length of the picture makes its copy break
    // off midway, as on a disk that has run full.
    testing_support::ScopedFullDisk full(rlim_t(shipped / 2));
    if (!full.Active()) GTEST_SKIP() << "no file size limit can be set here";
    Create();
  }
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].startsWith("The program's data files could not all be copied into "))
      << messages_.Texts()[0].toStdString();
  EXPECT_EQ(messages_.Requests()[0].type, MsgError);
  // A copy that broke off must not stay under the final name, or the next start would take it for
  // the finished file.
  EXPECT_FALSE(QFileInfo::exists(picture));
  delete Form106.data();
  messages_.Clear();
  Create();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(QFileInfo(picture).size(), shipped);
  // Once the copy is complete, its record is gone.
  EXPECT_FALSE(QFileInfo::exists(DataCopyRecordPath(home_.path())));
}

TEST_F(MainWindowTest, AReadOnlyConfigFolderKeepsTheSettingsOverTwoStartsAndSaysSoAtEach) {
  // Settings of an earlier version, whose record cannot be renewed.
  Put("VersionRecord.ini", "[Version]\nVersionUp=3.20\n");
  Put("IniFiles/Global.ini", "[Image]\nShow=0\n");
  // The folder of the version record is closed to writing, so the old version number stays and
  // each start meets the same situation again.
  testing_support::ScopedReadOnlyFolder readOnly(QFileInfo(VersionRecordPath()).path());
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    messages_.Clear();
    CreateShown();
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].startsWith("The program's version record ")) << messages_.Texts()[0].toStdString();
    // The first start reads Show=0. The switch it then triggers is stored, so the second start has
    // to show the picture.
    EXPECT_EQ(Form106->BackgroundShown(), start == 2);
    if (start == 1) Form106->M_Hintergrund->trigger();  // the user's change, stored at once
    delete Form106.data();
  }
  const IniFile global(Home("IniFiles/Global.ini"));
  // The test wrote only this section; a file renewed to the defaults would hold more than it.
  EXPECT_EQ(global.Sections(), QStringList{"Image"});  // not renewed to the defaults
  EXPECT_EQ(global.ReadString("Image", "Show", ""), "1");
}

TEST_F(MainWindowTest, AKilledSettingsSaveLeavesNothingBesideGlobalIniAfterTheNextStart) {
  Create();
  // The save is broken off at the rename, when the new contents are written beside Global.ini but
  // have not yet taken its place.
  ASSERT_TRUE(testing_support::KillSaveAt(FileWriteStep::Rename,
                                          [] { IniWriteBool(GlobalIni, "Image", "Show", true); }));
  const QDir folder(Home("IniFiles"));
  // Makes sure that a leftover exists, so that its absence further down is the work of the next
  // start.
  ASSERT_EQ(folder.entryList({"Global.ini.kvsave-*"}, QDir::Files).size(), 1);
  const QByteArray global = Bytes("IniFiles/Global.ini");
  delete Form106.data();
  Create();
  EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"Col.ini", "Global.ini", "Graph.ini"}));
  // The contents are those from before the next start: the leftover is removed, not taken over.
  EXPECT_EQ(Bytes("IniFiles/Global.ini"), global);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MainWindowTest, AProgramFolderThatCannotBeCreatedGetsTheMessageOfOneThatCannotBeWritten) {
  // A plain file as the parent makes creating the folder fail with ENOTDIR, whose text the message
  // has to contain.
  Put("file", "a file stands where the folder is to be");
  const QString folder = Home("file/kalvenor");
  qputenv("KALVENOR_HOME", folder.toUtf8());
  Create();
  ASSERT_FALSE(messages_.Requests().isEmpty());
  EXPECT_EQ(messages_.Texts()[0], "The program's data files could not all be copied into " + folder + " (" +
                                      QString::fromLocal8Bit(std::strerror(ENOTDIR)) +
                                      "). The next start copies the missing files again.");
  EXPECT_EQ(messages_.Requests()[0].type, MsgError);
  // Other messages may follow, but the one about copying has to come just once.
  EXPECT_EQ(messages_.Texts().filter("could not all be copied").size(), 1);
}

TEST_F(MainWindowTest, NarrowScreenEndsWithTheMessage) {
  // One pixel too narrow, with height to spare, so the width alone causes the refusal.
  screen_ = {799, 1200, 32, 96};
  EXPECT_FALSE(StartProgram());
  EXPECT_TRUE(Form106.isNull());
  EXPECT_EQ(messages_.Texts(), QStringList({"KALVENOR needs a 800 x 600 pixel resolution or higher !"}));
  EXPECT_EQ(messages_.Requests().first().type, MsgInformation);

  messages_.Clear();
  // A width of exactly 800 is enough. The height of 100 does not stop the start.
  screen_ = {800, 100, 32, 96};
  EXPECT_TRUE(StartProgram());
  EXPECT_TRUE(Form106);
  EXPECT_TRUE(Form106->isMaximized());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(MainWindowTest, GlobalSettingsOpenTheGraphSettingsWindow) {
  ASSERT_TRUE(StartProgram());
  EXPECT_TRUE(CommandAvailable("Optionen1Click"));
  QString caption;
  SetModalShowHook([&](QWidget* w) {
    // Other windows shown on the way are ignored, so the caption is certain to come from the
    // settings window.
    if (w == Form121.data()) caption = w->windowTitle();
  });
  RunCommand("Optionen1Click");
  EXPECT_EQ(caption, "Global settings 2D graph");
  EXPECT_TRUE(Form121.isNull());
}

TEST_F(MainWindowTest, RotationParaboloidOpensTheThreeDViewer) {
  ASSERT_TRUE(StartProgram());
  EXPECT_TRUE(Item("3D-&Mathematics|3D - Rotation paraboloid")->isEnabled());
  // Keeps the picture from moving while it is looked at. The former state is returned and put back
  // after the command.
  const bool timer = SetMotionTimerEnabled(false);
  QString caption, drawing;
  SetModalShowHook([&](QWidget* w) {
    // Handles waiting events first, so that the separate drawing window has its title before it is
    // read below.
    QCoreApplication::processEvents();
    if (w != Form42.data()) return;
    caption = w->windowTitle();
    drawing = Form41 ? Form41->windowTitle() : QString();
  });
  RunCommand("Rotationsparaboloid1Click");
  SetMotionTimerEnabled(timer);
  EXPECT_EQ(caption, "3D-Rotation paraboloid");
  EXPECT_TRUE(drawing.startsWith("3D - Rotation paraboloid -1"));
  // The scene code is a global that keeps its value after both viewer windows are deleted, so it
  // can be checked here.
  EXPECT_EQ(SceneCode, 114);
  EXPECT_TRUE(Form42.isNull());
  EXPECT_TRUE(Form41.isNull());
}

TEST_F(MainWindowTest, RunQuitsAfterTheFirstPaintWhenAsked) {
  // The instance mark lies in this directory, so the test neither meets nor disturbs a program
  // that is already running.
  QTemporaryDir runtime;
  const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  const QByteArray old = qgetenv("KALVENOR_QUIT_AFTER_PAINT");
  qputenv("KALVENOR_QUIT_AFTER_PAINT", "1");
  // Ends the event loop after ten seconds should the program not quit by itself, so that a failure
  // cannot hang the test run.
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, qApp, &QCoreApplication::quit);
  safety.start(10000);
  const int code = RunProgram();
  qputenv("KALVENOR_QUIT_AFTER_PAINT", old);
  qputenv("XDG_RUNTIME_DIR", oldRuntime);
  // A single shot timer is inactive once it has fired, so this tells the program's own end from
  // the emergency one.
  EXPECT_TRUE(safety.isActive());
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Form106.isNull());
}

TEST(ProgramStart, DecimalCommaFromTheLocale) {
  EXPECT_TRUE(LocaleUsesDecimalComma(QLocale(QLocale::German, QLocale::Germany)));
  EXPECT_TRUE(LocaleUsesDecimalComma(QLocale(QLocale::French, QLocale::France)));
  EXPECT_FALSE(LocaleUsesDecimalComma(QLocale(QLocale::English, QLocale::UnitedStates)));
  EXPECT_FALSE(LocaleUsesDecimalComma(QLocale::c()));
}

TEST(ProgramStart, SecondInstanceRunsWithoutTheMark) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  EXPECT_EQ(InstanceMark::LockPath(), runtime.path() + "/Kalvenor.lock");
  {
    // Both marks live in this block. The second is refused while the first is held, and the end of
    // the block releases it for the third.
    InstanceMark first;
    EXPECT_TRUE(first.Held());
    InstanceMark second;
    EXPECT_FALSE(second.Held());
  }
  InstanceMark again;
  EXPECT_TRUE(again.Held());
  qputenv("XDG_RUNTIME_DIR", old);
}

TEST(ProgramStart, MarkFileLeftByAnEndedRunIsTakenAgain) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QFile left(InstanceMark::LockPath());
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  // The file merely exists and nobody holds it. Its presence alone must not count as a running
  // instance.
  left.write("4711\nkalvenor\nsomewhere\n");
  left.close();
  {
    InstanceMark mark;
    EXPECT_TRUE(mark.Held());
  }
  qputenv("XDG_RUNTIME_DIR", old);
}

TEST(ProgramStart, EscapedExceptionIsShownAndDeliveryGoesOn) {
  MessageRecorder messages;
  // The lambdas that throw name their return type, since without a return statement it would be
  // deduced as void.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("boom"); }));
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }));
  EXPECT_TRUE(DeliverGuarded([] { return true; }));
  ASSERT_EQ(messages.Requests().size(), 2);
  EXPECT_EQ(messages.Texts().first(), "boom");
  EXPECT_EQ(messages.Requests().first().type, MsgError);
  // The thrown 42 is no std::exception and has no text of its own, so it is only required that
  // some text is shown.
  EXPECT_FALSE(messages.Texts().last().isEmpty());
}

// The shaded label, drawn on its own.
class ShadedLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Large and bold, so that the strokes and their shades cover enough pixels to be counted.
    label_.setFont(ProgramFont("DejaVu Sans", 24, true));
    QPalette palette = label_.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label_.setPalette(palette);
    label_.setText("H");
    label_.resize(60, 50);
    // An opaque white ground under black text lets the tests tell text, shade and ground apart by
    // exact colour.
    label_.SetTransparent(false);
    label_.SetColor(16777215);
  }
  // Draws the label in its present state into a new image, so that renderings before and after a
  // change can be compared pixel by pixel.
  QImage Render() {
    QImage image(label_.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label_.render(&image);
    return image;
  }
  TmyLabel3d label_;
};

TEST_F(ShadedLabelTest, StartValues) {
  TmyLabel3d fresh;
  EXPECT_EQ(fresh.AStyle3D(), Normal3d);
  // Colours are plain numbers with red in the lowest byte: 255 is red, 65280 green, 16711680 blue.
  // 8421504 is 128 in all three, a middle gray, and 16777215 is white.
  EXPECT_EQ(fresh.AShadeRightBottom(), 8421504);
  EXPECT_EQ(fresh.AShadeLeftTop(), 16777215);
  // Positive offsets go right and down, so 5 and -5 put the shadow to the right and above.
  EXPECT_EQ(fresh.AHShadeOffSet(), 5);
  EXPECT_EQ(fresh.AVShadeOffSet(), -5);
  EXPECT_FALSE(fresh.AShadeLTSet());
  EXPECT_TRUE(fresh.Transparent());
}

TEST_F(ShadedLabelTest, ShadowedDrawsAGrayCopyRightAndUp) {
  const QImage plain = Render();
  label_.SetAStyle3D(Shadowed3d);
  const QImage shaded = Render();
  int shadow = 0, wrong = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      // Starts from the text pixels of the plain picture. Each has to stay black, for the shadow
      // lies under the text.
      if (plain.pixel(x, y) != qRgb(0, 0, 0)) continue;
      if (shaded.pixel(x, y) != qRgb(0, 0, 0)) ++wrong;
      const int sx = x + 5, sy = y - 5;
      // The text pixel (10, 20) throws its shadow on (15, 15). Targets outside the image, or
      // covered by text, cannot show it and are left out.
      if (sx < plain.width() && sy >= 0 && plain.pixel(sx, sy) != qRgb(0, 0, 0)) {
        if (shaded.pixel(sx, sy) == qRgb(128, 128, 128))
          ++shadow;
        else
          ++wrong;
      }
    }
  // Without a minimum, a label that drew no text at all would pass with nothing wrong.
  EXPECT_GT(shadow, 20);
  EXPECT_EQ(wrong, 0);
}

TEST_F(ShadedLabelTest, RaisedAndRecessedSwapTheShades) {
  const QImage plain = Render();
  const auto inText = [&](int x, int y) { return plain.pixel(x, y) == qRgb(0, 0, 0); };
  label_.SetAShadeRightBottom(255);   // red
  label_.SetAShadeLeftTop(16711680);  // blue
  // Counts the shade pixels in the expected colours; a shade pixel in another colour counts -1000.
  const auto score = [&](T3DEffect effect, QRgb aboveLeft, QRgb belowRight) {
    label_.SetAStyle3D(effect);
    const QImage image = Render();
    int hits = 0;
    // The outermost pixels are left out, because the neighbours on both diagonals are read.
    for (int y = 1; y + 1 < plain.height(); ++y)
      for (int x = 1; x + 1 < plain.width(); ++x) {
        if (inText(x, y)) continue;
        // Text to the lower right means the pixel lies on the upper left edge. That is asked
        // first, so it also decides for a pixel squeezed between two strokes. 0 can stand for no
        // shade, since qRgb sets full opacity and never yields 0.
        const QRgb expected = inText(x + 1, y + 1) ? aboveLeft : inText(x - 1, y - 1) ? belowRight : 0;
        if (!expected) continue;
        hits += image.pixel(x, y) == expected ? 1 : -1000;
      }
    return hits;
  };
  EXPECT_GT(score(Raised3d, qRgb(0, 0, 255), qRgb(255, 0, 0)), 20);
  // The same two colours are set, yet the sides are exchanged: red now lies above left and blue
  // below right.
  EXPECT_GT(score(Resit3d, qRgb(255, 0, 0), qRgb(0, 0, 255)), 20);
}

TEST_F(ShadedLabelTest, DisabledDrawsGrayTextOverColouredShades) {
  label_.SetAStyle3D(Raised3d);
  // The lower right shade is gray by default, like disabled text. Red keeps it apart, and the
  // upper left one is white, so the gray pixels counted are those of the text.
  label_.SetAShadeRightBottom(255);
  label_.setEnabled(false);
  const QImage image = Render();
  int gray = 0, black = 0, red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      gray += image.pixel(x, y) == qRgb(128, 128, 128);
      black += image.pixel(x, y) == qRgb(0, 0, 0);
      red += image.pixel(x, y) == qRgb(255, 0, 0);
    }
  EXPECT_GT(gray, 20);
  EXPECT_GT(red, 5);
  EXPECT_EQ(black, 0);
}

TEST_F(ShadedLabelTest, LeftTopHeldWhiteWhileSet) {
  label_.SetAShadeLeftTop(255);
  label_.SetAShadeLTSet(true);
  EXPECT_EQ(label_.AShadeLeftTop(), 16777215);
  // While the switch is on, the new colour is not taken: after switching off, the 255 from the
  // start comes back, not 65280.
  label_.SetAShadeLeftTop(65280);
  EXPECT_EQ(label_.AShadeLeftTop(), 16777215);
  label_.SetAShadeLTSet(false);
  EXPECT_EQ(label_.AShadeLeftTop(), 255);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    // Adds 1 for a paint event and 0 for others. Returning false lets the event go on to the
    // label, which still paints itself.
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

TEST_F(ShadedLabelTest, OnlyChangesRepaintButTheLeftTopSwitchAlwaysDoes) {
  label_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label_));
  PaintCounter counter;
  label_.installEventFilter(&counter);
  const auto paintsAfter = [&](const std::function<void()>& change) {
    // Handles paints that are still waiting before the counter is reset, so they are not charged
    // to the change.
    QCoreApplication::processEvents();
    counter.paints = 0;
    change();
    // A repaint is usually only queued by the change, so it has to be delivered before the counter
    // is read.
    QCoreApplication::processEvents();
    return counter.paints;
  };
  EXPECT_EQ(paintsAfter([&] { label_.SetAShadeRightBottom(label_.AShadeRightBottom()); }), 0);
  // 5 is the start value of this offset, so nothing changes and nothing may be painted.
  EXPECT_EQ(paintsAfter([&] { label_.SetAHShadeOffSet(5); }), 0);
  EXPECT_GT(paintsAfter([&] { label_.SetAShadeRightBottom(255); }), 0);
  // The switch is already off, and setting it to the same value has to repaint all the same.
  EXPECT_GT(paintsAfter([&] { label_.SetAShadeLTSet(false); }), 0);
}

TEST_F(ShadedLabelTest, LeavingRaisesMouseOutOnce) {
  label_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label_));
  int outs = 0;
  QObject* sender = nullptr;
  label_.OnMouseOut = [&](QObject* s) {
    ++outs;
    sender = s;
  };
  // Events are sent to the label directly, so the position of the real pointer has no part in the
  // result.
  const auto move = [&](QPoint pos) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), label_.mapToGlobal(QPointF(pos)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label_, &event);
  };
  // A move inside has to come first: it makes the label follow the mouse, and only then can
  // leaving be noticed.
  move({10, 10});
  EXPECT_TRUE(label_.MouseCaptured());
  move({label_.width(), label_.height()});  // the right and bottom edges still count as inside
  EXPECT_EQ(outs, 0);
  // One pixel left of the edge is outside. The handler runs once, with the label as sender, and
  // the mouse is given up.
  move({-1, 10});
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(sender, &label_);
  EXPECT_FALSE(label_.MouseCaptured());
  // The system's own leave event comes after the label has already reported, and must not report a
  // second time.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&label_, &leave);
  EXPECT_EQ(outs, 1);
}

}  // namespace
}  // namespace kv
