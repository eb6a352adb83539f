/*
 * Tests the help pages and search, the About box, printer setup, closing the main window and the
 * start of companion programs. The base fixture gathers the status panel's texts in a list; the
 * derived ones add a PDF printer and a temporary install folder. Dialogs are driven by hooks that
 * must be set before the command is called, because the command returns only once its dialog is
 * closed.
 */
#include "shell/special_commands.h"

#include <gtest/gtest.h>

#include "support/modal_hook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <utility>

#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/printer.h"
#include "shell/Info.h"
#include "support/key_events.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

using testing_support::ScopedModalHook;

class SpecialCommandsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The setter hands back the former sink, which TearDown puts in again. The lambda holds
    // `this`, so it must not stay in place once the fixture is gone.
    oldSink_ = SetStatusPanelSink([this](const QString& text) { status_ << text; });
  }
  void TearDown() override {
    // The help window stays open after its command returns. It is deleted here so that the next
    // test starts without one; a test below relies on HelpWindow() being null.
    if (HelpViewer* help = HelpWindow()) delete help;
    SetStatusPanelSink(std::move(oldSink_));
    ProgramFolderTest::TearDown();
  }

  // Texts in the order they were shown. Some tests compare the whole list, others just the last
  // entry.
  QStringList status_;

 private:
  StatusPanelSink oldSink_;
};

TEST_F(SpecialCommandsTest, ContentsOpensTheContentsPage) {
  MessageRecorder recorder;
  ShowHelpContents(nullptr);
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->CurrentContext(), kHelpContentsContext);
  EXPECT_EQ(help->CurrentTitle(), "Contents");
  EXPECT_TRUE(help->Browser()->toPlainText().contains("Kalvenor is a program for learning and teaching"));
  // Canonical paths are compared, so a link or a closing slash in one of the two spellings makes
  // no difference.
  EXPECT_EQ(QFileInfo(help->Folder()).canonicalFilePath(), QFileInfo(Home("Help")).canonicalFilePath());
  EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST_F(SpecialCommandsTest, EveryPageOfThisWindowOpensWithATitle) {
  MessageRecorder recorder;
  const int contexts[] = {kHelpContentsContext,          kHelpMainWindowContext, kHelpMenusContext,
                          kHelpBiographiesContext,       kHelpAboutContext,      kHelpPrinterSetupContext,
                          kHelpCompanionProgramsContext, kHelpUsingNotesContext};
  for (int context : contexts) {
    ShowHelpContext(context, nullptr);
    ASSERT_NE(HelpWindow(), nullptr) << context;
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    // A title starting with "Help page" counts as missing, so each of these pages needs a title of
    // its own.
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith("Help page")) << context;
  }
  EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST_F(SpecialCommandsTest, ShippedPagesLinkOnlyToPagesThatExist) {
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  const QList<HelpPage> pages = ReadHelpIndex(Home("Help"));
  // Keeps the loop below from passing just because the index came back empty or too short.
  ASSERT_GE(pages.size(), 8);
  int broken = 0;
  for (const HelpPage& page : pages) {
    EXPECT_FALSE(page.keywords.isEmpty()) << page.context;
    QFile file(HelpPageFile(Home("Help"), page.context));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (auto it = href.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      // The link's target is turned into a context number and back into a page path, so a link
      // passes only if that path exists in the help folder.
      if (!QFileInfo::exists(HelpPageFile(Home("Help"), HelpContextOfFile(target)))) {
        // Not fatal, so one run lists all broken links with the page each is on.
        ADD_FAILURE() << page.context << " links to " << target.toStdString();
        ++broken;
      }
    }
  }
  EXPECT_EQ(broken, 0);
}

TEST_F(SpecialCommandsTest, AContextWithoutAPageShowsMessage197) {
  MessageRecorder recorder;
  ShowHelpContext(999999, nullptr);  // no page has this context
  EXPECT_EQ(recorder.Indices(), QList<int>{197});
  ASSERT_EQ(recorder.Texts().size(), 1);
  EXPECT_TRUE(recorder.Texts()[0].contains("Help is under preparation"));
  EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(SpecialCommandsTest, SearchOpensEmptyAndFindsPagesByKeyword) {
  ShowHelpSearch(nullptr);
  HelpViewer* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->SidePanel()->currentIndex(), 1);
  EXPECT_TRUE(help->SearchEdit()->text().isEmpty());

  const struct {
    const char* keyword;
    int context;
  } cases[] = {
      {"printer", kHelpPrinterSetupContext},  {"tetris", kHelpCompanionProgramsContext},
      {"96 dpi", kHelpUsingNotesContext},     {"mathematicians", kHelpBiographiesContext},
      {"status bar", kHelpMainWindowContext}, {"info", kHelpAboutContext},
      {"shortcuts", kHelpMenusContext},
  };
  for (const auto& c : cases) {
    // keyClicks adds to the text already there, so the previous keyword has to go first.
    help->SearchEdit()->clear();
    QTest::keyClicks(help->SearchEdit(), c.keyword);
    // Return on an empty list could leave the page of the previous case showing, so the test stops
    // here instead.
    ASSERT_GT(help->SearchResults()->count(), 0) << c.keyword;
    // Return is sent to the edit field with no row picked, so the expected page must be the one
    // that opens by itself.
    QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
    EXPECT_EQ(help->CurrentContext(), c.context) << c.keyword;
  }
}

TEST_F(SpecialCommandsTest, AboutBoxShowsNameAndVersionAndClosesWithEscape) {
  // Counts the openings: if the hook did not run, none of its checks would, and the test would
  // pass without them.
  int shown = 0;
  ScopedModalHook hook([&](QWidget* form) {
    ++shown;
    ASSERT_EQ(form, foInfo.data());
    EXPECT_EQ(form->windowTitle(), "Information");
    EXPECT_EQ(form->width(), 418);
    EXPECT_EQ(foInfo->lblApp->text(), "Kalvenor");
    EXPECT_EQ(foInfo->Label2->text(), "Version 4.0");
    EXPECT_EQ(foInfo->Btn_Berechnen->text(), "&OK");
    EXPECT_EQ(foInfo->Panel4->size(), QSize(393, 73));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_FALSE(status_.isEmpty());
    EXPECT_EQ(status_.last(), "  Info");
    // The list is overwritten with a foreign text, so the "  Info" found after the grab can only
    // come from the repaint.
    status_ = QStringList{"text of another command"};
    form->grab();  // painted again, as when uncovered
    EXPECT_EQ(status_.last(), "  Info");
    foInfo->lblApp->setText("changed");  // must not survive into the next opening
    // An Escape that is still held down from before must leave the box open; the fresh key press
    // after it closes it.
    testing_support::PressHeldEscape(form);
    ASSERT_TRUE(form->isVisible());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
  });
  ShowAboutBox(nullptr);
  EXPECT_EQ(shown, 1);
  // The form is gone after closing, so the next opening builds a new one and the changed label
  // cannot return.
  EXPECT_TRUE(foInfo.isNull());
  ASSERT_FALSE(status_.isEmpty());
  EXPECT_EQ(status_.last(), "");

  // Takes over for the second opening, which is closed by the button instead of by Escape.
  SetModalShowHook([&](QWidget*) {
    ++shown;
    EXPECT_EQ(foInfo->lblApp->text(), "Kalvenor");
    QTest::mouseClick(foInfo->Btn_Berechnen, Qt::LeftButton);
    EXPECT_FALSE(foInfo->isVisible());
  });
  ShowAboutBox(nullptr);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(foInfo.isNull());
}

TEST_F(SpecialCommandsTest, AboutBoxPassesOtherKeys) {
  ScopedModalHook hook([](QWidget* form) {
    QTest::keyClick(form, Qt::Key_A);
    EXPECT_TRUE(form->isVisible());
  });
  ShowAboutBox(nullptr);
  EXPECT_TRUE(foInfo.isNull());  // the hook's end closes it
}

class PrinterSetupTest : public SpecialCommandsTest {
 protected:
  void SetUp() override {
    SpecialCommandsTest::SetUp();
    QPrinter& printer = SharedPrinter();
    oldOrientation_ = printer.pageLayout().orientation();
    // The printer is shared by the program, so it is set to write a PDF into the test folder and
    // to start in portrait. With a known start, landscape is a real change in both tests below.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Home("setup.pdf"));
    printer.setPageOrientation(QPageLayout::Portrait);
  }
  void TearDown() override {
    // A test's hook may hold references to its local variables, so it is removed before anything
    // else can call it.
    SetPrinterSetupHook(nullptr);
    SharedPrinter().setPageOrientation(oldOrientation_);
    SpecialCommandsTest::TearDown();
  }
  QPageLayout::Orientation oldOrientation_ = QPageLayout::Portrait;
};

TEST_F(PrinterSetupTest, CancelChangesNothingAndClearsTheStatus) {
  int calls = 0;
  SetPrinterSetupHook([&](QPageSetupDialog& dialog) {
    ++calls;
    EXPECT_EQ(dialog.printer(), &SharedPrinter());
    // While the dialog is open just the first text has arrived; the empty one follows when it
    // closes.
    EXPECT_EQ(status_, QStringList{"Printer setup "});
    QRadioButton* landscape = dialog.findChild<QRadioButton*>("landscape");
    ASSERT_NE(landscape, nullptr);
    // Landscape is chosen before the dialog is rejected, so that cancelling has a change to throw
    // away.
    landscape->click();
    dialog.reject();
  });
  PrinterSetup(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(status_, (QStringList{"Printer setup ", ""}));
}

TEST_F(PrinterSetupTest, ConfirmedChoiceHoldsForThePrinter) {
  SetPrinterSetupHook([](QPageSetupDialog& dialog) {
    QRadioButton* landscape = dialog.findChild<QRadioButton*>("landscape");
    ASSERT_NE(landscape, nullptr);
    landscape->click();
    dialog.accept();
  });
  PrinterSetup(nullptr);
  EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(status_, (QStringList{"Printer setup ", ""}));
}

TEST_F(SpecialCommandsTest, ExitClosesTheMainWindow) {
  QMainWindow main;
  auto* inner = new QLabel("x");
  main.setCentralWidget(inner);
  main.show();
  ASSERT_TRUE(main.isVisible());
  // The command gets a widget inside the window, not the window itself, and has to find the window
  // from it. The label belongs to `main` once it is the central widget.
  CloseMainWindow(inner);
  EXPECT_FALSE(main.isVisible());
  CloseMainWindow(nullptr);  // nothing to close
  EXPECT_FALSE(main.isVisible());
}

class CompanionProgramTest : public SpecialCommandsTest {
 protected:
  void SetUp() override {
    SpecialCommandsTest::SetUp();
    ASSERT_TRUE(install_.isValid());
    // The setter returns the folder used before, which TearDown gives back.
    oldFolder_ = SetCompanionProgramFolder(install_.path());
    // The program runs to its end before the start returns, so its marker is there to read.
    oldStarter_ = SetCompanionStarter([](const QString& program, const QString& workingFolder) {
      QProcess process;
      process.setWorkingDirectory(workingFolder);
      process.start(program, {});
      // waitForFinished gives false if the program did not start or is still running after its
      // default 30 seconds. A crash or an exit code other than 0 counts as a failed start too.
      return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
             process.exitCode() == 0;
    });
  }
  void TearDown() override {
    SetCompanionStarter(std::move(oldStarter_));
    SetCompanionProgramFolder(oldFolder_);
    SpecialCommandsTest::TearDown();
  }

  // A program that writes its working folder into `marker`, a file of the temporary install folder.
  void MakeProgram(const QString& name, const QString& marker, bool executable = true) {
    QFile file(install_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes its working folder with `pwd -P`, which resolves links, so the text can be
    // compared with a canonical path. The single quotes keep the marker's path in one piece,
    // provided it contains no single quote itself.
    file.write("#!/bin/sh\npwd -P > '" + install_.filePath(marker).toUtf8() + "'\n");
    // Closed before the program is started, so that the whole script is on the disk by then.
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    ASSERT_TRUE(file.setPermissions(permissions));
  }

  // The text the program wrote into its marker, "" when it wrote none.
  QString Marker(const QString& marker) {
    QFile file(install_.filePath(marker));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
  }

  QTemporaryDir install_;
  QString oldFolder_;
  CompanionStarter oldStarter_;
};

TEST_F(CompanionProgramTest, MissingProgramIsReported) {
  MessageRecorder recorder;
  EXPECT_EQ(CompanionProgramFolder(), install_.path());
  EXPECT_FALSE(StartCompanionProgram(kTextEditorProgram, nullptr));
  ASSERT_EQ(recorder.Texts().size(), 1);
  EXPECT_TRUE(recorder.Texts()[0].contains("\"KVText.exe\" is not installed"));
}

TEST_F(CompanionProgramTest, StartsFromTheInstallFolderInTheProgramFolder) {
  MessageRecorder recorder;
  // A failed ASSERT inside MakeProgram leaves only that helper; this wrapper makes the test stop
  // as well.
  ASSERT_NO_FATAL_FAILURE(MakeProgram("KVPaint.exe", "paint.txt"));
  ASSERT_NO_FATAL_FAILURE(MakeProgram("KVTetris", "tetris.txt"));  // the Linux name without ".exe"
  EXPECT_TRUE(StartCompanionProgram(kPaintProgram, nullptr));
  EXPECT_TRUE(StartCompanionProgram(kTetrisProgram, nullptr));
  const QString home = QFileInfo(ProgramDir).canonicalFilePath();
  EXPECT_EQ(Marker("paint.txt"), home);
  EXPECT_EQ(Marker("tetris.txt"), home);
  EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST_F(CompanionProgramTest, NameIsNeverReadByAShell) {
  MessageRecorder recorder;
  // If a shell read this name, it would run `touch pwned` and take what follows the semicolon as a
  // second command.
  const QString name = "KV$(touch pwned);x.exe";
  ASSERT_NO_FATAL_FAILURE(MakeProgram(name, "odd.txt"));
  EXPECT_TRUE(StartCompanionProgram(name, nullptr));
  // Shows that the program with the odd name really ran, so the missing "pwned" files below do not
  // come from a failed start.
  EXPECT_FALSE(Marker("odd.txt").isEmpty());
  // A stray command could have put its file in the install folder, the program folder or the
  // test's current folder, so all three are looked at.
  EXPECT_FALSE(QFileInfo::exists(install_.filePath("pwned")));
  EXPECT_FALSE(QFileInfo::exists(QDir(ProgramDir).filePath("pwned")));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("pwned")));
}

TEST_F(CompanionProgramTest, RefusesWhatIsNotAPlainExecutableOfTheFolder) {
  MessageRecorder recorder;
  ASSERT_NO_FATAL_FAILURE(MakeProgram("KVText.exe", "text.txt", false));
  // Folders normally carry the execute permission, so a check of that permission alone would
  // accept this one.
  QDir(install_.path()).mkdir("KVChess.exe");
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  QFile::copy(install_.filePath("KVText.exe"), outside.filePath("KVFract.exe"));
  // The copy outside is made executable, which leaves its place as the reason for refusing it.
  QFile::setPermissions(outside.filePath("KVFract.exe"), QFile::ReadOwner | QFile::ExeOwner);

  // The third name climbs out of the install folder into the neighbouring temporary one, and the
  // fourth gives the same file by its full path.
  const QString names[] = {"KVText.exe",
                           "KVChess.exe",
                           "../" + QFileInfo(outside.path()).fileName() + "/KVFract.exe",
                           outside.filePath("KVFract.exe"),
                           "",
                           ".exe",
                           ".."};
  for (const QString& name : names) EXPECT_FALSE(StartCompanionProgram(name, nullptr)) << name.toStdString();
  // One message for each refused name, seven in all, so no refusal passes silently or is reported
  // twice.
  EXPECT_EQ(recorder.Requests().size(), int(std::size(names)));
  for (const MessageBoxRequest& request : recorder.Requests())
    EXPECT_TRUE(request.text.contains("is not installed")) << request.text.toStdString();
}

}  // namespace
}  // namespace kv
