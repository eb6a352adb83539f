// The formula engine: syntax check and evaluation of the formulas that users type.
//
// The language: decimal numbers, "+ - * / ^", brackets, 25 function names each followed by "(", the
// constants PI and E, the variables X, Y, K, W and ?, and a postfix factorial "!". "^" binds tighter
// than "*" and "/", these tighter than "+" and "-"; powers are left-associative and a sign before a
// power applies to the whole power ("-X^2" is minus the square of x).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "core/types.h"

namespace kv {

// Set by every domain error or arithmetic failure of the last evaluation; callers test it right after
// each call. An evaluation that fails returns 0.
extern bool FormulaError;
// Non-zero: angles are radians; zero: degrees. The evaluator only reads it.
extern std::uint8_t RadianMode;
// One more than the number of "(" of the formula last counted; kept for the callers that read it.
extern std::int32_t BracketCount;
// Zero makes the next evaluation count the brackets of its formula anew into BracketCount. The count
// no longer decides how much of a formula is evaluated: every bracket is always evaluated.
extern std::int32_t BracketCountValid;

// True when the text holds as many "(" as ")".
bool BracketsBalanced(const QString& text);

// The three evaluators: Standard (EvaluateFormula), Long (EvaluateFormulaLong), Precise
// (EvaluateFormulaPrecise).
enum class FormulaVariant : std::uint8_t { Standard, Long, Precise };

// The most tokens (numbers, names, operators, a leading sign, a bracket with its function) the
// variant's evaluator takes between two brackets: 99, or 4999 for Long.
int FormulaTokenCapacity(FormulaVariant Variant);

// Tests a formula (capital letters, no blanks) against the variable letters the caller allows: each
// entry of AllowedVars equal to "X", "Y", "K", "W" or "?" (any case) enables that letter. An empty
// formula passes; one that is too long for the Evaluator (FormulaTooLong) does not. Reads
// DecimalComma for the separator.
bool FormulaSyntaxOk(const QStringList& AllowedVars, const QString& Formula,
                     FormulaVariant Evaluator = FormulaVariant::Standard);

// The evaluator whose capacity the last FormulaSyntaxOk found exceeded, when that was why it refused the
// formula; forgotten once taken. The message of a formula defined incorrectly (catalogue message 74)
// takes it and says that the formula is too long instead.
std::optional<FormulaVariant> TakeFormulaTooLongRefusal();

// True when some stretch between two brackets of the formula holds more tokens than the Evaluator
// takes; counted as in a formula that FormulaSyntaxOk otherwise accepts.
bool FormulaTooLong(const QString& Formula, FormulaVariant Evaluator = FormulaVariant::Standard);

// The value of a formula for the parameter K and the variable X (Y, W and ? take X's value).
// Each text is compiled once; its compiled form is kept for later calls with the same text.
Extended EvaluateFormula(const QString& Formula, Extended K, Extended X);
// The same with room for 4999 instead of 99 tokens between two brackets (long generated sums).
Extended EvaluateFormulaLong(const QString& Formula, Extended K, Extended X);
// The same value as EvaluateFormula (the engine never rounds between steps).
Extended EvaluateFormulaPrecise(const QString& Formula, Extended K, Extended X);

// How far Value, the formula's value for K and X as EvaluateFormula gives it, can lie from the exact value of
// the formula's text: every step computed once more with the library's extended functions, each carrying a
// bound of its error (its own rounding, and its operands' errors through its derivative, to first order;
// each number of the text carries the rounding of its reading), plus Value's distance from that value. Where
// digits cancel (SQRT(1000001)-1000) the bound is large against the value. Infinite where a step's error
// has no bound (a root near its end point); NaN where the formula is undefined. Leaves FormulaError as it was.
// KError is how far K itself may lie from its exact value (a term computed before).
Extended FormulaErrorBound(const QString& Formula, Extended K, Extended X, Extended Value, Extended KError = 0);
// A bound r of the relative error of the formula's values, as the evaluators give them, for K = X anywhere in
// Lo … Hi (only whole numbers there where Whole): |value - exact value| <= r·|value|. Given only where every
// step is one of the four operations or a whole power, no constant is folded, and no step can cancel digits
// over the range (whole numbers below 2^63 stay exact; operands of opposite signs only where both are exact).
std::optional<Extended> FormulaRelativeErrorBound(const QString& Formula, Extended Lo, Extended Hi, bool Whole);
// FormulaErrorBound at K = X = Parameter[i] for Values[i] (as EvaluateCurveFormulaMany gives them), into
// Bounds[i] (the formula looked up once; by FormulaRelativeErrorBound where it is given).
void CurveFormulaErrorBounds(const QString& Formula, std::span<const Extended> Parameter,
                             std::span<const Extended> Values, std::span<Extended> Bounds);

// The formula for K and every X[i], as the variant's single calls give them: Values[i] is the value
// and Undefined[i] is 0, or Values[i] is 0 and Undefined[i] is 1 where the formula is undefined.
// FormulaError is set when any point is undefined; returns whether none is. The arrays are taken to
// their shortest length. The formula is compiled once; nothing is allocated per point.
bool EvaluateFormulaMany(const QString& Formula, Extended K, std::span<const Extended> X, std::span<Extended> Values,
                         std::span<std::uint8_t> Undefined, FormulaVariant Variant = FormulaVariant::Standard);

// The same with a K of its own for each point: Values[i] is the formula at K = K[i], X = X[i].
bool EvaluateFormulaManyAt(const QString& Formula, std::span<const Extended> K, std::span<const Extended> X,
                           std::span<Extended> Values, std::span<std::uint8_t> Undefined,
                           FormulaVariant Variant = FormulaVariant::Standard);

// The same for a curve term, where K and X both take the parameter: Values[i] is the formula at
// K = X = Parameter[i].
bool EvaluateCurveFormulaMany(const QString& Formula, std::span<const Extended> Parameter, std::span<Extended> Values,
                              std::span<std::uint8_t> Undefined, FormulaVariant Variant = FormulaVariant::Standard);

// What a LetterFormula gave: a value, a point where it is undefined (a root of a negative number, a
// logarithm of a non-positive number, ...) or a value beyond the range of numbers.
enum class LetterStatus : std::uint8_t { Ok, Undefined, Overflow };

// A formula whose one-letter variables each have their own value: Letters lists them ("XYU"), and
// Evaluate takes their values in that order. Other names keep the meaning EvaluateFormula gives
// them; K is 0. The text is compiled once, when the object is made; angles follow RadianMode.
class LetterFormula {
 public:
  LetterFormula() = default;
  LetterFormula(const QString& Text, const QString& Letters);
  // The text is a formula (or blank, which gives 0).
  bool Valid() const;
  // Result is 0 unless Ok; FormulaError is set unless Ok. Values must hold one value per letter.
  LetterStatus Evaluate(std::span<const Extended> Values, Extended& Result) const;

 private:
  std::shared_ptr<const void> program_;  // the compiled text
  int letters_ = 0;
};

// Forgets every compiled formula (tests; a change of DecimalComma is noticed on its own).
void ClearFormulaCache();

}  // namespace kv
