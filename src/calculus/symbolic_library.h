// The one call behind the symbolic differentiation and Taylor series windows: a command text
// ("diff(F,x)", "int(F,x)", "TAYLOR(F,x,X0,N)") in, one answer in the formula language out. The work is
// done by the helper program kv-symbolic, started per call and ended at the time limit, so that no
// expression hangs a window and a failure of the computer algebra never ends the program.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "calculus/symbolic_text.h"

namespace kv {

struct SymbolicAnswer {
  int result = 0;  // 1 with an answer, 0 without
  QString text;    // the answer: library names (ATAN, SIGN, EXP, LG ...), "." as separator, X
  SymbolicStatus status = SymbolicStatus::NotUnderstood;
};

// Waits for the answer in a local event loop that takes no user input (the windows repaint; the cursor
// shows the hourglass) and stops the helper after `timeLimitMs` (at once for 0). A missing helper
// gives NoHelper and, once per run, the message that says so; a helper that crashes or ends with a
// status other than 0 gives HelperFailed and its message. An answer that is not one formula of the
// language is refused as OutsideLanguage, one the formula check would refuse as too long as TooLong.
SymbolicAnswer SymbolicCalculate(const QString& command, int timeLimitMs = 5000);

// The helper's own answer, whatever backend is set (a test's backend that records the commands hands
// them on to it).
SymbolicAnswer RunSymbolicHelper(const QString& command, int timeLimitMs);

// Answers in place of the helper (window tests); an empty backend puts the helper back. Returns the
// backend it replaces.
using SymbolicBackend = std::function<SymbolicAnswer(const QString& command, int timeLimitMs)>;
SymbolicBackend SetSymbolicBackend(SymbolicBackend backend);

// The helper: $KALVENOR_SYMBOLIC, else kv-symbolic beside the program.
QString SymbolicHelperPath();
// The process id of the helper started last (0 before the first); tests check that it has ended.
qint64 LastSymbolicHelperProcessId();

// The windows' name mapping around the call. Outbound, before it: ARCSIN, ARCCOS, ARCCOT, ARCTAN, SGN and
// LOG become ASIN, ACOS, ACOT, ATAN, SIGN and LG; inbound, on the answer: ASIN, ACOS, ACOT, ATAN, SIGN and
// EXP become ARCSIN, ARCCOS, ARCCOT, ARCTAN, SGN and E^ (LG stays). Only a token that is exactly such a
// name is replaced; tokens are the runs between + - * / ^ ( ) and the ends of the text.
enum class SymbolicNames : quint8 { Outbound, Inbound };
QString MapSymbolicNames(const QString& text, SymbolicNames direction);

inline constexpr char kSymbolicHelperMissingText[] = "The program kv-symbolic is missing: no symbolic results.";
// Shown whenever the helper crashes or ends with a status other than 0; the windows then write nothing.
inline constexpr char kSymbolicHelperFailedText[] = "The program kv-symbolic failed: no symbolic result.";

}  // namespace kv
