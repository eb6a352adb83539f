// The saved formula list of the function windows: the file of saved formulas that many topic windows
// share, the example library delivered with the program, the filter that picks the lines a window of
// explicit functions can use, and saving, deleting and replacing lines.
//
// Messages: the readers show the message of LoadTextLines for a file that cannot be read; everything
// else reports through its result and the window shows the message.
//
// The files hold their formulas with the decimal comma whatever the locale; the readers give them, and
// the lines handed back, with the locale's separator (core/formula_files.h).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "frames/formula_letters.h"

class QListWidget;

namespace kv {

// "Formulas/fornorm.fxx" and "Examples/fornorm.bsb" below the program folder.
QString SavedFormulaFile();
QString ExampleFormulaFile();

// A line a window of explicit functions shows: no "K", "W" or "Y" in it, and every "P" directly
// followed by "I".
bool ShownAsExplicitFormula(const QString& line);
QStringList ExplicitFormulas(const QStringList& lines);

// The lines of a list file for the list box, filtered. A file that cannot be read shows the reader's
// message and gives no line; when it does not exist, an empty file of that name is created (a file
// that exists but cannot be read is left as it is).
QStringList LoadFormulaListFile(const QString& fileName);

// True when the file holds a line with something other than blanks.
bool FormulaFileHasLines(const QString& fileName);

// How a formula of x is stored: as it is, as a parametric formula (every X becomes K) or as a polar
// formula (every X becomes W).
enum class FormulaForm { Current, Parametric, Polar };
QString FormulaInForm(const QString& formula, FormulaForm form);

enum class FormulaSaveResult {
  Saved,
  Invalid,    // empty or not a formula of x
  Duplicate,  // an equal line is in the file already
  WriteFailed,
};

// Appends the trimmed formula in the given form as a new line of the file, as the readers take it back:
// its separators the locale's, a line break as a blank. `stored` gets the line (also for a duplicate). The
// file is written whole with the separator it holds; one that does not exist yet is created with the line
// alone.
FormulaSaveResult SaveFormulaLine(const QString& fileName, const QString& formula, FormulaForm form,
                                  QString* stored = nullptr);
// The same for any window: `valid` checks the trimmed formula (empty: any non-empty one is taken) and
// `convert` makes the line that is stored from it (empty: the formula as it is).
FormulaSaveResult SaveFormulaLine(const QString& fileName, const QString& formula,
                                  const std::function<bool(const QString&)>& valid,
                                  const std::function<QString(const QString&)>& convert, QString* stored = nullptr);

// Rewrites the saved file with every line of the example library, unfiltered. False, with the saved
// file unchanged, when the library cannot be read, or the saved file exists but cannot be read or
// cannot be written.
bool CopyExampleFormulaList(const QString& exampleFile, const QString& savedFile);

// The message for a list file that could not be written.
QString FormulaFileWriteFailedText(const QString& fileName);

// ---- The protocol of the windows that list and save formulas ---------------------------------------

// Every "P" of the line belongs to PI.
bool FormulaPiRuleOk(const QString& line);

// Fills `box` with the lines of the file that keep the PI rule (when the test asks for it) and hold
// none of the test's letters. A missing file is created empty; an unreadable one shows the reader's
// message and leaves the box empty.
void LoadFilteredFormulas(const QString& fileName, const FormulaLetterTest& test, QListWidget* box);
// Every line of the file, unfiltered, read as LoadFilteredFormulas reads it.
QStringList LoadAllFormulas(const QString& fileName);

// SaveFormulaLine that shows message 75 on a duplicate; the other results go back to the caller.
FormulaSaveResult AppendUniqueFormula(const QString& fileName, const QString& formula,
                                      const std::function<bool(const QString&)>& valid,
                                      const std::function<QString(const QString&)>& convert,
                                      QString* stored = nullptr);

// Removes, for each text, the first line equal to it regardless of letter case, and writes the file
// once, whole. False, with the file unchanged, when it cannot be read or written.
bool DeleteFormulaLines(const QString& fileName, const QStringList& texts);
// Writes the file empty in one write. False, with the file unchanged, when that fails.
bool EmptyFormulaFile(const QString& fileName);

// The windows whose formula list box "Lb_Formeln" shows lines of the saved file: after a deletion in
// the listing of all formulae each open one is emptied or refilled with its current letter test. The
// window is looked up as a graph topic form by its class; an empty test unregisters.
void RegisterFormulaListRefill(const QString& windowClass, std::function<FormulaLetterTest()> currentTest);
void RefillFormulaLists(const QString& fileName);
void EmptyFormulaLists();

}  // namespace kv
