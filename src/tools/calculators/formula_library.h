// A library of self-defined constants and formulas: its five parallel lists, the five text files it
// is kept in, the recent-library list and the two example libraries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

// The five lists in file order.
enum LibraryList : int { kConstantNames = 0, kConstantValues, kConstantTexts, kFormulaEntries, kDesignations };
inline constexpr int kLibraryListCount = 5;

// The extension of each list's file ("fmv", "fmw", "fmt", "fmf", "fmk").
QString LibraryExtension(int list);

// The file of one list: the library path with its last three characters replaced by the list's
// extension, whatever they are.
QString LibraryFilePath(const QString& path, int list);

// The constants (names, values, texts at one index each; names ascending regardless of letter case)
// and the formulas (entries with their designations at one index each, in the order saved).
struct FormulaLibraryData {
  QStringList names;
  QStringList values;
  QStringList texts;
  QStringList formulas;
  QStringList designations;

  QStringList& List(int list);
  const QStringList& List(int list) const;
  void Clear();

  // Pads the shorter constant lists with empty entries to the longest, the same for the two formula
  // lists, and puts the constants in name order, each keeping its value and text.
  void Repair();

  // The index of the name (exact comparison), -1 when it is none.
  int ConstantIndex(const QString& name) const;
  // Inserts the constant where its name sorts and returns that index.
  int InsertConstant(const QString& name, const QString& value, const QString& text);
  void RemoveConstant(int index);
  void AppendFormula(const QString& entry, const QString& designation);
  void RemoveFormula(int index);

  bool operator==(const FormulaLibraryData&) const = default;
};

// A formula entry: name part, " = ", a tab, the formula ("R = \tU/I").
QString MakeFormulaEntry(const QString& name, const QString& formula);
// The text before the entry's first "=" and the text after it, both trimmed (the tab goes with it).
QString FormulaNamePart(const QString& entry);
QString FormulaTextPart(const QString& entry);

// A constant name as the variable dialog takes it: one to eight letters, in capitals, neither E nor PI.
bool IsConstantName(const QString& name);
// What the variable dialog says of a designation it refuses for IsConstantName.
QString ConstantNameRuleText(const QString& name);
// A name a library may hold: a constant name, or one that an earlier variable dialog took with blanks
// between its letters ("MAX V", eight characters at most, neither E nor PI), which formulas use as it
// stands.
bool IsStoredConstantName(const QString& name);
// A constant's value as a library stores it: a number, or nothing (blanks, or the separator alone) where
// none was given.
bool IsStoredConstantValue(const QString& value);
// The list that keeps the lists from being a library: the names list when a name is no stored constant
// name (IsStoredConstantName) or is given twice, the values list when a value is none (IsStoredConstantValue); -1
// when there is none.
int LibraryDefect(const FormulaLibraryData& library);

// The files hold the values and the formulas (the part after the entry's first "=") with the decimal
// comma whatever the locale, as core/formula_files.h writes formula texts; the library holds them with
// the locale's separator. Texts, designations and names keep their points and commas.
// The lines of a list's file as the library holds them: the values' and formulas' points and commas the
// locale's separator, so that a library either locale wrote opens and computes in the other.
void ReadAsLibraryList(int list, QStringList& lines);
// The lines of a list as its file holds them: the values' and formulas' points commas.
QStringList StoredLibraryList(int list, const QStringList& lines);
// A text as one entry of a list file holds it: every line break ("\r\n", "\r", "\n") a blank and no zero
// character, so that a text pasted with a line break does not become two entries.
QString LibraryEntryText(const QString& text);
// A typed or pasted formula as the library holds it and reads it back: its points and commas the locale's
// separator.
QString StoredFormulaText(const QString& formula);

// Reads the lists of the library `path`, each as ReadAsLibraryList takes it (a file that cannot be read
// is reported by the message of LoadTextLines and reads as an empty list). Returns the lists that could
// not be read.
QList<int> ReadLibraryFiles(const QString& path, FormulaLibraryData& library);

// Reads the library `path` whole for the library window: every file as ReadLibraryFiles reads it, the
// lists repaired (Repair) and checked (LibraryDefect). True when it is a library; `library` then holds it.
// Otherwise the file message of the file at fault is shown ("File PATH is missing or defective !") and
// `library` and the files are left as they were. A missing names file fails the reading; another
// missing file is reported and reads as an empty list.
bool ReadLibrary(const QString& path, FormulaLibraryData& library);

// ReadLibrary for the library the library window opens with: every file is read, and each one that is
// missing is reported and created empty. `createFailed` tells whether creating one failed.
bool ReadLibraryFilesCreatingMissing(const QString& path, FormulaLibraryData& library, bool* createFailed);

// Writes the given lists (all five when `lists` is empty) as the files of `path`: all of them, or none,
// the old files then staying as they were. False when any of them could not be written.
bool WriteLibraryFiles(const QString& path, const FormulaLibraryData& library, const QList<int>& lists = {});

// The library a save dialog's answer names: a path that does not end in ".fmv" (in any case) gets it,
// so that "Formeln 2.0" is "Formeln 2.0.fmv" and its files are found by Open, not "Formeln fmv".
QString LibraryPathForSave(const QString& chosen);

// The four most recent libraries, entry 0 the most recent; an unused entry is empty.
using RecentLibraries = std::array<QString, 4>;
// Puts `path` at the head; a path already among the first three moves up, any other pushes the last
// one out. Paths are compared regardless of letter case.
void PushRecentFile(RecentLibraries& recent, const QString& path);

// The example libraries, numbers written with the locale's separator when `comma`.
FormulaLibraryData PhysicsExample(bool comma);
FormulaLibraryData MathematicsExample(bool comma);

}  // namespace kv
