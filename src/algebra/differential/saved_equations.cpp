#include "algebra/differential/saved_equations.h"

#include "core/formula/formula_files.h"
#include "core/text_files.h"

namespace kv {

QStringList LoadSavedEquations(const QString& file) {
  QStringList lines;
  if (!LoadFormulaTextLines(file, lines, false)) return {};
  return lines;
}

bool RemoveSavedEquations(const QString& file, const QStringList& marked) {
  QStringList lines;
  if (!LoadFormulaTextLines(file, lines, false)) return false;
  for (const QString& line : marked) {
    const qsizetype at = lines.indexOf(FormulaTextInLocale(line));
    if (at >= 0) lines.removeAt(at);
  }
  return SaveFormulaTextLines(file, lines);
}

bool ClearSavedEquations(const QString& file) { return SaveTextLines(file, {}); }

}  // namespace kv
