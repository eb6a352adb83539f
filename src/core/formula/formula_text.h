// Small text operations on formulas: letters replaced by number texts before evaluation, and the
// text tests of the calculator, the polynomial windows and the formula library.
#pragma once

#include <QString>

namespace kv {

// Replaces the first stand-alone occurrence of the one-letter Name by "(" + Value + ")"; a value in
// exponent form with a negative exponent ("1.5E-12") is replaced by "0".
QString SubstituteVariableOnce(const QString& Name, const QString& Formula, const QString& Value);
// As SubstituteVariableOnce, but a zero value becomes 0.00001 (in the locale's notation).
QString SubstituteVariableNonZero(const QString& Name, const QString& Formula, const QString& Value);
// Replaces every occurrence of the one-letter Name, whatever its neighbours.
QString SubstituteAllOneLetter(const QString& Name, const QString& Formula, const QString& Value);
// Replaces every occurrence of the two-letter Name (such as "PI"), whatever its neighbours.
QString SubstituteAllTwoLetter(const QString& Name, const QString& Formula, const QString& Value);

// An empty text for a zero term of a polynomial ("+0*X^3", "-0"), else the term unchanged.
QString DropZeroTerm(const QString& Term);
// True when a calculator input ends with a zero operand ("5*0", "(0", "0").
bool EndsWithZeroOperand(const QString& Text);
// True when Name occurs in Formula as a whole operand.
bool FormulaUsesName(const QString& Name, const QString& Formula);

}  // namespace kv
