// The texts of the symbolic calculations as trees: the commands the windows send ("diff(F,x)",
// "int(F,x)", "TAYLOR(F,x,X0,N)") with their formula F read by the precedence of the formula language,
// and the answers printed back into that language so that the windows' name mapping and upper-casing
// cannot change what they mean. QtCore only: the helper program kv-symbolic uses it too.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace kv {

// How a symbolic calculation ended.
enum class SymbolicStatus : quint8 {
  Ok,
  NotUnderstood,    // another command, or a formula outside the language
  OutsideLanguage,  // the answer needs what the language cannot write (erf, Si, complex values, ...)
  NotPolynomial,    // a Taylor answer that is no polynomial in X of at most the degree asked
  NoDerivative,     // f has no derivative of the Taylor degree asked at the point (the lower ones exist)
  TooLong,          // command or answer longer than kSymbolicTextLimit
  TimeLimit,        // stopped at the time limit
  NoHelper,         // the program kv-symbolic is missing or cannot start
  HelperFailed,     // the helper crashed or ended with a status other than 0
};
// The status's name in the helper's answers ("OutsideLanguage"); nothing for an unknown name.
QString SymbolicStatusName(SymbolicStatus status);
std::optional<SymbolicStatus> SymbolicStatusFromName(QStringView name);

// Commands and answers have at most this many characters (the answer buffer of 1500 bytes).
inline constexpr int kSymbolicTextLimit = 1499;
// The most tokens between two brackets that the formula check lets the standard evaluator take.
inline constexpr int kSymbolicStretchTokens = 99;
// The highest Taylor degree a command may ask.
inline constexpr int kSymbolicTaylorMaxOrder = 20;

enum class SymbolicOp : quint8 {
  Number,     // numerator / denominator, both digit strings; never negative
  Variable,   // X
  Pi,
  E,
  Neg,        // - args[0]
  Add,
  Sub,
  Mul,
  Div,
  Pow,        // args[0] ^ args[1]
  Function,   // name(args[0])
  Factorial,  // args[0]!
};

struct SymbolicNode {
  SymbolicOp op = SymbolicOp::Number;
  // Function: the library name (SIN, ATAN, SIGN, LG, EXP, ...).
  QString name;
  QString numerator = QStringLiteral("0");
  QString denominator = QStringLiteral("1");
  std::vector<SymbolicNode> args;
};
// Written out, not defaulted: the helper's giac part is compiled as C++17.
bool operator==(const SymbolicNode& a, const SymbolicNode& b);
inline bool operator!=(const SymbolicNode& a, const SymbolicNode& b) { return !(a == b); }

SymbolicNode SymbolicNumber(const QString& numerator, const QString& denominator = QStringLiteral("1"));
SymbolicNode SymbolicLeaf(SymbolicOp op);  // Variable, Pi or E
SymbolicNode SymbolicUnary(SymbolicOp op, SymbolicNode a);  // Neg or Factorial
SymbolicNode SymbolicBinary(SymbolicOp op, SymbolicNode a, SymbolicNode b);
SymbolicNode SymbolicFunction(const QString& name, SymbolicNode a);

// The library name a function of the formula language, or of the library's own names, is read as:
// "ARCTAN" and "ATAN" give "ATAN", "SGN" gives "SIGN", "LOG" gives "LG"; empty for another name.
// EXP is no name of the formula language and is not read.
QString SymbolicFunctionName(QStringView name);

// A formula of the formula language in capitals with "." as separator, read with its precedence: "^"
// binds tighter than "*" and "/", these tighter than "+" and "-"; powers are left-associative; a sign
// that begins the formula or a bracket applies to the first product ("-X^2" is minus the square),
// after an operator to the operand; "!" after an operand is its factorial. X is the only variable.
// Nothing for a text that is no such formula or is nested deeper than the helpers can follow.
std::optional<SymbolicNode> ParseSymbolicFormula(QStringView text);

struct SymbolicCommand {
  enum class Kind : quint8 { Derivative, Primitive, Taylor } kind = Kind::Derivative;
  SymbolicNode f;
  SymbolicNode point;  // Taylor: the expansion point (a number, negated when negative)
  int order = 0;       // Taylor: the degree, 0 to kSymbolicTaylorMaxOrder
};
// "diff(F,x)", "int(F,x)" or "TAYLOR(F,x,X0,N)", X0 a decimal number, N a whole number; nothing for
// any other text.
std::optional<SymbolicCommand> ParseSymbolicCommand(QStringView command);

// The tree in the formula language: numbers exact (whole numbers; fractions whose denominator has no
// prime factors but 2 and 5 as decimals with "."; other fractions as p/q), no exponent notation, the
// variable X, functions by their node names. Written are the brackets the precedence needs, and besides
// them every exponent that is not a plain number, X, PI, E, a function other than EXP or a factorial
// ("2^(EXP(X))", so that EXP written as "E^" keeps the meaning), the operand of a chain of "!" but a
// function other than EXP or the number of a single one ("3!", "SIN(X)!!", "(X)!", "(3)!!"), every
// negative factor, base or later operand ("X*(-2)") and every fraction used as a base or divisor.
// No stretch between two brackets holds more than kSymbolicStretchTokens tokens as the formula check
// counts them once the windows have mapped the names: a longer one is split by brackets around operands
// that read back as the same tree.
QString PrintSymbolic(const SymbolicNode& node);

// The degree of the tree as a polynomial in X (an upper bound: terms that cancel are counted), or -1
// when it is none: X only in sums, products, quotients by constants and whole non-negative powers.
// Degrees above 2^20 are given as 2^20.
int SymbolicPolynomialDegree(const SymbolicNode& node);

}  // namespace kv
