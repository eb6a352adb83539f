/*
 * Carries out the main window's help, printer, companion program, exit and about commands. Three
 * function-local statics hold what can be replaced from outside: the starter, the printer dialog
 * hook and the companion folder. Their setters hand back the old value so that a caller can
 * restore it. The installed test and the start share FindCompanionProgram, so a menu item and its
 * command agree on what counts as installed.
 */
#include "shell/special_commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QProcess>
#include <QTimer>
#include <utility>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/printer.h"
#include "shell/Info.h"

namespace kv {

namespace {

CompanionStarter& Starter() {
  static CompanionStarter starter;
  // Being static, this enrols the slot once, on first use, after the slot itself has been
  // constructed.
  [[maybe_unused]] static const bool enrolled = EnrolTable(starter);
  return starter;
}

PrinterSetupHook& PrinterHook() {
  static PrinterSetupHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

QString& CompanionFolderOverride() {
  static QString folder;
  [[maybe_unused]] static const bool enrolled = EnrolTable(folder);
  return folder;
}

// A bare file name: no folder part, nothing that leaves the folder.
bool IsPlainFileName(const QString& name) {
  // Example: "KVText.exe" passes, "../KVText.exe" does not. A null character is refused because
  // system calls would end the path there.
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != "." && name != ".." &&
         !name.contains(QChar(0));
}

// Tries the exact name first, then the name without ".exe": "KVText.exe", then "KVText". The name
// ".exe" alone would leave an empty candidate, which is skipped. The folder must be absolute, or
// the result would depend on the current folder.
QString FindCompanionProgram(const QString& name) {
  if (!IsPlainFileName(name)) return QString();
  const QString folder = CompanionProgramFolder();
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return QString();
  QStringList candidates{name};
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) candidates << name.chopped(4);
  for (const QString& candidate : candidates) {
    if (candidate.isEmpty()) continue;
    const QFileInfo info(QDir(folder).filePath(candidate));
    if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
  }
  return QString();
}

}  // namespace

void InstallProgramHelp() {
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  SetMissingHelpPageHandler([](int) { ShowCatalogMessage(197); });
}

void ShowHelpContents(QWidget* parent) { ShowHelpContext(kHelpContentsContext, parent); }

void ShowHelpContext(int context, QWidget* parent) {
  InstallProgramHelp();
  OpenHelpContext(context, parent);
}

void ShowHelpSearch(QWidget* parent) {
  InstallProgramHelp();
  OpenHelpSearch(QString(), parent);
}

PrinterSetupHook SetPrinterSetupHook(PrinterSetupHook hook) {
  PrinterSetupHook old = std::move(PrinterHook());
  PrinterHook() = std::move(hook);
  return old;
}

void PrinterSetup(QWidget* parent) {
  SetStatusPanelText(QStringLiteral("Printer setup "));
  {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    // A copy, so replacing the hook while the dialog is open does not affect this run.
    const PrinterSetupHook hook = PrinterHook();
    // The dialog hands its choice to the printer only when its own exec() returns Accepted, so the
    // hook acts from inside that loop and whatever it leaves open is cancelled.
    if (hook) {
      // The dialog is also the timer's context, so the call is dropped if the dialog is gone and
      // the captured reference is not used after its end.
      QTimer::singleShot(0, &dialog, [&dialog, hook] {
        hook(dialog);
        if (dialog.isVisible()) dialog.reject();
      });
    }
    dialog.exec();
  }
  SetStatusPanelText(QString());
}

void CloseMainWindow(QWidget* mainWindow) {
  if (mainWindow) mainWindow->window()->close();
}

// Without an application object the result is empty, and FindCompanionProgram then finds nothing.
QString CompanionProgramFolder() {
  const QString& folder = CompanionFolderOverride();
  if (!folder.isEmpty()) return folder;
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString SetCompanionProgramFolder(const QString& folder) {
  return std::exchange(CompanionFolderOverride(), folder);
}

bool CompanionProgramInstalled(const QString& name) { return !FindCompanionProgram(name).isEmpty(); }

CompanionStarter SetCompanionStarter(CompanionStarter starter) {
  return std::exchange(Starter(), std::move(starter));
}

bool StartCompanionProgram(const QString& name, QWidget* parent) {
  Q_UNUSED(parent);
  const QString program = FindCompanionProgram(name);
  if (program.isEmpty()) {
    ShowPlainMessage(QStringLiteral("The companion program \"%1\" is not installed.").arg(name), MsgWarning);
    return false;
  }
  // ProgramDir becomes the working folder of the started program, so it has to be filled before
  // the start.
  if (ProgramDir.isEmpty()) InitProgramDir();
  const CompanionStarter& start = Starter();
  // An installed starter replaces startDetached completely, and its false leads to the same error
  // message.
  if (!(start ? start(program, ProgramDir) : QProcess::startDetached(program, {}, ProgramDir))) {
    ShowPlainMessage(QStringLiteral("The companion program \"%1\" could not be started.").arg(name),
                     MsgError);
    return false;
  }
  return true;
}

void ShowAboutBox(QWidget* parent) {
  Q_UNUSED(parent);
  CreateFormOnce(foInfo);
  ShowForm(foInfo, 1);
  SetStatusPanelText(QString());
}

}  // namespace kv
