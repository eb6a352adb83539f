// Formulas written with the constants of a formula library: the constant scan that marks each
// occurrence of a constant with "?", the syntax check of the marked text and the calculation with
// the constants' values.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/types.h"

namespace kv {

// True when a token starts at `pos` of `text`: at its start or right after one of + - * / ^ ( ).
bool IsFormulaTokenStart(const QString& text, qsizetype pos);
// True when the token at `pos` is never a constant: Euler's number E or PI standing alone, or a
// function name directly followed by "(".
bool TokenPassedOver(const QString& text, qsizetype pos);

// Replaces the first whole token of `formula` that equals one of `names` (exact comparison) by "?".
QString MarkConstantOccurrence(const QString& formula, const QStringList& names);

struct ConstantScan {
  QString marked;       // the formula with its constant occurrences replaced by "?"
  QList<int> constant;  // per marker, in order: the index of its constant in the names list
};
// Marks the constant occurrences of `formula` (trimmed) from the left, up to the first name that is
// no constant; the names that follow keep their letters.
ConstantScan ScanFormulaConstants(const QString& formula, const QStringList& names);

// A constant's value text, with a point or a comma as its separator; nothing when it is no number.
std::optional<Extended> ConstantValue(const QString& text);

enum class FormulaOutcome {
  Value,            // computed
  NotCalculable,    // empty or holding "?"
  SyntaxError,      // the marked formula fails the syntax check (a name that is no constant), or a
                    // constant's value is empty or no number
  EvaluationError,  // a domain error or overflow of the evaluator
};

struct FormulaCalculation {
  FormulaOutcome outcome = FormulaOutcome::NotCalculable;
  Extended value = 0;
  Extended error = 0;  // how far value can lie from the formula's exact value (FormulaErrorBound)
};

// Computes `formula` with the constants `names` and `values` (parallel lists), angles in radians when
// `radians`. Each constant enters at its full value.
FormulaCalculation CalculateLibraryFormula(const QString& formula, const QStringList& names, const QStringList& values,
                                           bool radians);

// What the result field shows. A stored formula (selected or edited) that cannot be computed shows
// " Constant not defined"; a typed one "Error in formula !" or " Error in formula !" and asks for
// message 151 through `formulaMessage`. `resultName` goes before " = " and the value, which shows the digits
// its error leaves certain (up to 15), or its first digit and " (not certain)" where none is.
QString FormulaResultText(const FormulaCalculation& calculation, const QString& resultName, bool storedFormula,
                          bool* formulaMessage);

// The check before a formula is saved: not empty, no "?", and the marked text passes the syntax check.
bool FormulaMayBeSaved(const QString& formula, const QStringList& names);

}  // namespace kv
