/*
 * Reads, filters and changes the text files that hold one formula per line, and refills the list
 * boxes that show them. Loading goes through a letter filter or returns all lines; saving checks,
 * converts and compares a formula before it writes the whole file anew. Changing a file does not
 * update an open window: RefillFormulaLists does that for the windows enrolled with
 * RegisterFormulaListRefill.
 */
#include "frames/formula_list.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <utility>

#include "core/formula/formula.h"
#include "core/formula/formula_files.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "platform/atomic_write.h"

namespace kv {

namespace {

bool CreateEmptyFormulaFile(const QString& fileName) {
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  return SaveTextLines(fileName, {});
}

// currentTest is a function because a window's letter filter may differ from one refill to the
// next.
struct RefillRow {
  QString windowClass;
  std::function<FormulaLetterTest()> currentTest;
};

// Being local to the function, the table is constructed at its first use, so a registration during
// static initialisation finds it ready.
QList<RefillRow>& RefillRows() {
  static QList<RefillRow> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QListWidget* OpenFormulaList(const QString& windowClass) {
  return TopicControl<QListWidget>(windowClass, QStringLiteral("Lb_Formeln"));
}

}  // namespace

QString SavedFormulaFile() { return DataPath(QStringLiteral("Formulas/fornorm.fxx")); }
QString ExampleFormulaFile() { return DataPath(QStringLiteral("Examples/fornorm.bsb")); }

// "X^2+PI" is shown; "K^2" and "W^2", as FormulaInForm writes them, are hidden, and so is a P
// without a following I.
bool ShownAsExplicitFormula(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'K' || c == u'W' || c == u'Y') return false;
    if (c == u'P' && (i + 1 >= line.size() || line[i + 1] != u'I')) return false;
  }
  return true;
}

QStringList ExplicitFormulas(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines)
    if (ShownAsExplicitFormula(line)) shown << line;
  return shown;
}

// A missing file is created empty, along with its folder. One that exists but cannot be read is
// left untouched and gives an empty list.
QStringList LoadFormulaListFile(const QString& fileName) {
  QStringList lines;
  if (LoadFormulaTextLines(fileName, lines)) return ExplicitFormulas(lines);
  if (!QFileInfo::exists(fileName)) CreateEmptyFormulaFile(fileName);
  return {};
}

// A file that cannot be read counts as having no lines, and so does one with nothing but blank
// lines.
bool FormulaFileHasLines(const QString& fileName) {
  QStringList lines;
  if (!LoadTextLinesQuiet(fileName, lines)) return false;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty()) return true;
  return false;
}

// "X^2" becomes "K^2" in parametric and "W^2" in polar form.
QString FormulaInForm(const QString& formula, FormulaForm form) {
  QString text = formula;
  switch (form) {
    case FormulaForm::Current:
      break;
    case FormulaForm::Parametric:
      text.replace(u'X', u'K');
      break;
    case FormulaForm::Polar:
      text.replace(u'X', u'W');
      break;
  }
  return text;
}

// The syntax is checked in X, before the conversion exchanges that letter.
FormulaSaveResult SaveFormulaLine(const QString& fileName, const QString& formula, FormulaForm form,
                                  QString* stored) {
  return SaveFormulaLine(
      fileName, formula, [](const QString& f) { return FormulaSyntaxOk({QStringLiteral("X")}, f); },
      [form](const QString& f) { return FormulaInForm(f, form); }, stored);
}

// An empty `valid` accepts any text that is not blank, and an empty `convert` leaves it as it is.
// Neither the duplicate nor a failed write is shown to the user here; the caller has to do that.
FormulaSaveResult SaveFormulaLine(const QString& fileName, const QString& formula,
                                  const std::function<bool(const QString&)>& valid,
                                  const std::function<QString(const QString&)>& convert, QString* stored) {
  const QString trimmed = formula.trimmed();
  if (trimmed.isEmpty() || (valid && !valid(trimmed))) return FormulaSaveResult::Invalid;
  // The line as the readers take it back, so that it is found again as stored (separators, line breaks).
  const QString line = FormulaTextInLocale(SplitTextLines(convert ? convert(trimmed) : trimmed).join(u' '));
  // The conversion may have left nothing, and a blank line must not get into the file.
  if (line.trimmed().isEmpty()) return FormulaSaveResult::Invalid;
  // Set from here on whatever the outcome, so a caller can find the line in its list after a
  // duplicate too; after Invalid it is unchanged.
  if (stored) *stored = line;
  QStringList lines;
  if (!LoadFormulaTextLines(fileName, lines, false)) {
    // A file that exists but cannot be read must not be overwritten with the single new line, as
    // its formulas would be lost.
    if (QFileInfo::exists(fileName)) return FormulaSaveResult::WriteFailed;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    return SaveFormulaTextLines(fileName, {line}) ? FormulaSaveResult::Saved : FormulaSaveResult::WriteFailed;
  }
  // Compares exactly, so lines that differ in case are both kept.
  if (lines.contains(line)) return FormulaSaveResult::Duplicate;
  // Written whole, so that the lines an older version wrote with the other separator get the one the file holds.
  return SaveFormulaTextLines(fileName, lines << line) ? FormulaSaveResult::Saved : FormulaSaveResult::WriteFailed;
}

// Replaces the saved list as a whole instead of adding to it. A saved file that does not exist yet
// is no obstacle.
bool CopyExampleFormulaList(const QString& exampleFile, const QString& savedFile) {
  QStringList lines, saved;
  if (!LoadTextLinesQuiet(exampleFile, lines)) return false;
  // Formulas that could not be read are not replaced unseen.
  if (!LoadTextLinesQuiet(savedFile, saved) && QFileInfo::exists(savedFile)) return false;
  QDir().mkpath(QFileInfo(savedFile).absolutePath());
  return SaveFormulaTextLines(savedFile, lines);
}

QString FormulaFileWriteFailedText(const QString& fileName) {
  QString text = QStringLiteral("File ") + QDir::toNativeSeparators(fileName) + QStringLiteral(" could not be written !");
  // Why, when the last write of this file said (a full disk, a folder without write permission).
  const QString reason = LastWriteFailureReason(fileName);
  if (!reason.isEmpty()) text += QStringLiteral(" Reason: ") + reason;
  return text;
}

bool FormulaPiRuleOk(const QString& line) { return WithoutBareP(line); }

// Handles missing and unreadable files as LoadFormulaListFile does, but returns the lines
// unfiltered.
QStringList LoadAllFormulas(const QString& fileName) {
  QStringList lines;
  if (LoadFormulaTextLines(fileName, lines)) return lines;
  if (!QFileInfo::exists(fileName)) CreateEmptyFormulaFile(fileName);
  return {};
}

// The box is cleared before loading, so it ends up empty rather than outdated when the file cannot
// be read.
void LoadFilteredFormulas(const QString& fileName, const FormulaLetterTest& test, QListWidget* box) {
  if (!box) return;
  box->clear();
  for (const QString& line : LoadAllFormulas(fileName))
    if ((!test.noBareP || FormulaPiRuleOk(line)) && WithoutLetters(line, test.without)) box->addItem(line);
}

// Reports the duplicate alone; Invalid and WriteFailed are left for the caller to show.
FormulaSaveResult AppendUniqueFormula(const QString& fileName, const QString& formula,
                                      const std::function<bool(const QString&)>& valid,
                                      const std::function<QString(const QString&)>& convert, QString* stored) {
  const FormulaSaveResult result = SaveFormulaLine(fileName, formula, valid, convert, stored);
  if (result == FormulaSaveResult::Duplicate) ShowCatalogMessage(75, {}, MsgInformation);
  return result;
}

// Each text removes at most its first match, ignoring case, so a text given twice removes two
// equal lines. Texts without a match are skipped, and the result tells only whether the file could
// be read and written.
bool DeleteFormulaLines(const QString& fileName, const QStringList& texts) {
  QStringList lines;
  if (!LoadFormulaTextLines(fileName, lines, false)) return false;
  for (const QString& text : texts) {
    // The text is brought to the same decimal separator as the loaded lines, or it would not match
    // them.
    const QString wanted = FormulaTextInLocale(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (lines[i].compare(wanted, Qt::CaseInsensitive) == 0) {
        lines.removeAt(i);
        break;
      }
    }
  }
  return SaveFormulaTextLines(fileName, lines);
}

bool EmptyFormulaFile(const QString& fileName) { return SaveTextLines(fileName, {}); }

// A window class has one row at most: an earlier one is removed first, ignoring case. An empty
// currentTest therefore just ends the registration.
void RegisterFormulaListRefill(const QString& windowClass, std::function<FormulaLetterTest()> currentTest) {
  QList<RefillRow>& rows = RefillRows();
  rows.removeIf(
      [&windowClass](const RefillRow& r) { return r.windowClass.compare(windowClass, Qt::CaseInsensitive) == 0; });
  if (currentTest) rows.append({windowClass, std::move(currentTest)});
}

// Windows whose list box is not found are passed over. The file is read again for each box, with
// the filter its window asks for at that moment.
void RefillFormulaLists(const QString& fileName) {
  for (const RefillRow& row : RefillRows())
    if (QListWidget* box = OpenFormulaList(row.windowClass)) LoadFilteredFormulas(fileName, row.currentTest(), box);
}

// Clears the boxes only; the file is emptied by EmptyFormulaFile.
void EmptyFormulaLists() {
  for (const RefillRow& row : RefillRows())
    if (QListWidget* box = OpenFormulaList(row.windowClass)) box->clear();
}

}  // namespace kv
