/*
 * Tests saved formula lines by the letters they contain, in part together with the syntax check,
 * to decide which of them a window offers.
 */
#include "frames/formula_letters.h"

#include "core/formula/formula.h"

namespace kv {

// "PI*X" passes, while "P*X" and a P at the very end fail.
bool WithoutBareP(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == u'P' && (i + 1 >= line.size() || line[i + 1] != u'I')) return false;
  return true;
}

// Case-sensitive; an empty `letters` lets every line pass.
bool WithoutLetters(const QString& line, const QString& letters) {
  for (const QChar c : letters)
    if (line.contains(c)) return false;
  return true;
}

bool PassesLetterTest(const FormulaLetterTest& test, const QString& line) {
  return (!test.noBareP || WithoutBareP(line)) && WithoutLetters(line, test.without);
}

bool SynthesisExampleLine(const QString& line) {
  if (FormulaSyntaxOk({"P"}, line) && WithoutBareP(line)) return true;
  // This second way shuts out PI too, as its P is among the forbidden letters.
  return !FormulaSyntaxOk({"P"}, line) && !FormulaSyntaxOk({"Y"}, line) && !FormulaSyntaxOk({"W"}, line) &&
         WithoutLetters(line, QStringLiteral("PYW"));
}

}  // namespace kv
