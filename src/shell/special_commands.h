// The main window's special commands: help, printer setup, exit, the companion programs and the
// about box.
//
// "3D - Rotation paraboloid" hands its scene to the 3D viewer, which the program does not have yet;
// its menu item stays disabled and nothing here serves it.
#pragma once

#include <QString>
#include <functional>

#include "core/window_helpers.h"  // the status panel text

class QPageSetupDialog;
class QWidget;

namespace kv {

// Help contexts of the pages in Help/ that belong to the main window and its commands.
inline constexpr int kHelpContentsContext = 1800;
inline constexpr int kHelpMainWindowContext = 1801;
inline constexpr int kHelpMenusContext = 1802;
inline constexpr int kHelpBiographiesContext = 1803;
inline constexpr int kHelpAboutContext = 1804;
inline constexpr int kHelpPrinterSetupContext = 1805;
inline constexpr int kHelpCompanionProgramsContext = 1806;
inline constexpr int kHelpUsingNotesContext = 1807;

// The companion programs' file names.
inline constexpr char kTextEditorProgram[] = "KVText.exe";
inline constexpr char kPaintProgram[] = "KVPaint.exe";
inline constexpr char kTetrisProgram[] = "KVTetris.exe";

// The menu commands that start a companion program (enabled only while it is installed).
struct CompanionCommand {
  const char* handler;
  const char* program;
};
inline constexpr CompanionCommand kCompanionCommands[] = {
    {"M108Click", kTextEditorProgram}, {"M109Click", kPaintProgram}, {"Tetris1Click", kTetrisProgram}};

// Points the help viewer at DataPath("Help/") and lets a context without a page show catalogue
// message 197. Every help command below does it first; the program start may call it once, so that
// windows of other folders reach the same help through platform/help_viewer.h.
void InstallProgramHelp();

// Help > Content, F1 and the Help button: the contents page.
void ShowHelpContents(QWidget* parent);
// The page of a help context, or message 197 when it has none.
void ShowHelpContext(int context, QWidget* parent);
// Help > Search: the help window's keyword search, with nothing typed.
void ShowHelpSearch(QWidget* parent);

// File > Printer setup: the page setup dialog on SharedPrinter(), with "Printer setup " in the status
// panel while it is open and "" afterwards, whether confirmed or cancelled.
void PrinterSetup(QWidget* parent);

// Acts on the printer setup dialog instead of the user, from inside its modal loop: the hook presses
// OK with accept() (the choice goes to the printer) or Cancel with reject(); a dialog left open is
// cancelled. Returns the hook it replaces; an empty hook restores the real dialog.
using PrinterSetupHook = std::function<void(QPageSetupDialog&)>;
PrinterSetupHook SetPrinterSetupHook(PrinterSetupHook hook);

// File > Exit: closes the main window, which ends the program.
void CloseMainWindow(QWidget* mainWindow);

// The folder the companion programs are taken from: QCoreApplication::applicationDirPath() unless a
// test has set another. SetCompanionProgramFolder returns the folder set before ("" for the default).
QString CompanionProgramFolder();
QString SetCompanionProgramFolder(const QString& folder);

// True when an executable of the companion program `name` (or of that name without ".exe") lies in
// CompanionProgramFolder(); its menu item is enabled only then.
bool CompanionProgramInstalled(const QString& name);

// Starts the companion program `name` ("KVText.exe", ...) detached, without arguments and with
// ProgramDir as its working folder, when an executable of that name (or of that name without ".exe")
// lies in CompanionProgramFolder(). Never looks in the current folder or the search path and never
// goes through a shell. Otherwise, or when the start fails, a message says so. Returns whether the
// program was started.
bool StartCompanionProgram(const QString& name, QWidget* parent);

// What starts a found companion program: by default detached, without arguments, in the working
// folder. Tests install one that runs the program to its end. Returns the starter it replaces; an
// empty starter restores the default.
using CompanionStarter = std::function<bool(const QString& program, const QString& workingFolder)>;
CompanionStarter SetCompanionStarter(CompanionStarter starter);

// Help > Info: creates the about box and shows it modally; the status panel is emptied afterwards.
void ShowAboutBox(QWidget* parent);

}  // namespace kv
