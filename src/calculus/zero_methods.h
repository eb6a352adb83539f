// The five iteration methods of "Calculation of zeros" (Newton, bisection, regula falsi, secant and
// Brent) on one start interval, each giving the lines its list shows and the texts of its iterates.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/types.h"

namespace kv {

// In the order of the method boxes' items.
enum class ZeroMethod { Newton = 0, Bisection = 1, RegulaFalsi = 2, Secant = 3, Brent = 4 };
inline constexpr int kZeroMethodCount = 5;

// The item texts of the method boxes.
QStringList ZeroMethodCaptions();

// The function of x; it reports an undefined point through FormulaError (or a value that is not finite).
using ZeroFunction = std::function<Extended(Extended x)>;

struct ZeroMethodRun {
  QStringList lines;           // the list's lines: "k" + tab + x text + tab + y text, and notes
  QStringList xTexts, yTexts;  // every listed iterate
};

// The number text of an iterate: six decimals at full precision, in the locale.
QString IterateText(Extended v);
// True for "0.000000" and "-0.000000" (with the locale's separator).
bool ReadsZero(const QString& text);

// Runs `method` from the start values x1 < x2 with at most `maxSteps` steps. Each run goes on until its
// six shown decimals have settled (bisection: until both ends read alike; the others: two steps in a
// row, and the rest their rate predicts, below 5e-8), or lists its note that it stopped without. An end where f is
// undefined gives "Function not defined at x0" (x1) and "Function not defined at x1" (x2), end values
// without a change of sign "No sign change"; neither runs the method. An iterate where f is undefined
// ends the run with "Function not defined at x = …" in its place; a run that settles where the sign
// changes at a pole or a jump, not at a zero, ends with "No zero: f has a pole at x = …" or "No zero: f
// jumps at x = …". A run that stops unsettled shows its last iterate before its closing words, also where
// that iterate's value read as the last listed one's; a last iterate in f's rounding noise shows only its
// certain digits and is followed by "Not certain beyond the digits shown:" and "Sign of f is noise from …
// to …".
ZeroMethodRun RunZeroMethod(ZeroMethod method, const ZeroFunction& f, Extended x1, Extended x2, int maxSteps);

}  // namespace kv
