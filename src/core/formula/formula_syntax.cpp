// Syntax check of typed formulas.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {

namespace {

// InsideFunctionName tries each name at each place, so the order is free and a name may hold
// another, as ARCSIN holds SIN.
constexpr std::array<std::string_view, 25> kFunctionNames = {
    "ABS",    "SGN",    "SQR",    "SQRT",   "LN",     "LD",   "LG",   "LOG",  "SIN",
    "COS",    "TAN",    "COT",    "SEC",    "CSC",    "ARCSIN", "ARCCOS", "ARCTAN", "SINH",
    "COSH",   "TANH",   "COTH",   "ARSINH", "ARCOSH", "ARTANH", "ARCOTH"};

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIn(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Letters that occur in the function names (E is handled on its own).
constexpr std::string_view kNameLetters = "ABCDGHILNOQRST";
// Letters a name, PI or E can begin with.
constexpr std::string_view kFirstLetters = "ACELPST";

// True when position i lies inside an occurrence of a function name that is directly followed by "(".
bool InsideFunctionName(std::string_view s, size_t i) {
  for (std::string_view name : kFunctionNames) {
    for (size_t j = 0; j < name.size(); ++j) {
      // The test j > i keeps the unsigned i - j below from wrapping. For the S at position 3 of
      // ARCSIN(X), SIN gives start 3 and open 6, which is the bracket.
      if (name[j] != s[i] || j > i) continue;
      const size_t start = i - j;
      const size_t open = start + name.size();
      if (open >= s.size()) continue;
      if (s.substr(start, name.size()) == name && s[open] == '(') return true;
    }
  }
  return false;
}

bool IsNameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '.' || c == ','; }

// The most tokens between two brackets, as the evaluator counts them: each number, name, operator and
// leading sign once, and each bracket, with the function named before it, once in the enclosing stretch.
int LongestStretch(std::string_view s) {
  // One count per open bracket, with the whole formula at the bottom. In 2*(X+1)-3 the inner
  // stretch counts 3 and the outer one 5 (2, *, the bracket, -, 3), so the result is 5.
  std::vector<int> stretches{0};
  int longest = 0;
  char previous = '\0';
  for (const char c : s) {
    if (IsOperator(c)) {
      ++stretches.back();
    } else if (c == '(') {
      // A function name was counted at its first letter, so its bracket adds nothing: SIN( is one
      // token.
      if (!IsNameChar(previous)) ++stretches.back();
      stretches.push_back(0);
    } else if (c == ')') {
      longest = std::max(longest, stretches.back());
      // The bottom count stays even at a surplus closing bracket, since back() needs an entry.
      if (stretches.size() > 1) stretches.pop_back();
    } else if (IsNumberChar(c)) {
      if (!IsNumberChar(previous)) ++stretches.back();
    } else if (IsNameChar(c)) {
      if (!IsNameChar(previous)) ++stretches.back();
    }
    previous = c;
  }
  // Stretches still open here, the outermost one among them, have not been compared yet.
  for (const int tokens : stretches) longest = std::max(longest, tokens);
  return longest;
}

// One slot per thread: FormulaSyntaxOk clears it on entry and fills it when the length alone is
// the reason for the refusal.
std::optional<FormulaVariant>& TooLongRefusal() {
  thread_local std::optional<FormulaVariant> refusal;
  return refusal;
}

}  // namespace

// Taking the refusal empties the slot, so a second call returns nothing until another check fills
// it.
std::optional<FormulaVariant> TakeFormulaTooLongRefusal() { return std::exchange(TooLongRefusal(), std::nullopt); }

bool FormulaTooLong(const QString& Formula, FormulaVariant Evaluator) {
  const QByteArray text = Formula.toLatin1();
  return LongestStretch(std::string_view(text.constData(), size_t(text.size()))) > FormulaTokenCapacity(Evaluator);
}

// Compares the totals only, so )( passes here; the running count in FormulaSyntaxOk refuses it.
bool BracketsBalanced(const QString& text) { return text.count(u'(') == text.count(u')'); }

// Checks the characters first, then both ends and the separators, then each character against its
// neighbours, and the length last. An empty text is accepted.
bool FormulaSyntaxOk(const QStringList& AllowedVars, const QString& Formula, FormulaVariant Evaluator) {
  TooLongRefusal().reset();
  bool allowX = false, allowY = false, allowK = false, allowW = false, allowQ = false;
  for (const QString& v : AllowedVars) {
    const QString u = v.toUpper();
    if (u == u"X") allowX = true;
    else if (u == u"Y") allowY = true;
    else if (u == u"K") allowK = true;
    else if (u == u"W") allowW = true;
    else if (u == u"?") allowQ = true;
  }
  const char sep = DecimalSeparator();
  auto enabled = [&](char c) {
    return (c == 'X' && allowX) || (c == 'Y' && allowY) || (c == 'K' && allowK) || (c == 'W' && allowW) ||
           (c == '?' && allowQ);
  };

  std::string text;
  text.reserve(size_t(Formula.size()));
  for (QChar qc : Formula) {
    const char16_t u = qc.unicode();
    if (u > 127) return false;
    const char c = char(u);
    if (!(IsDigit(c) || IsOperator(c) || c == '(' || c == ')' || IsIn(c, "ABCDEGHILNOPQRST") || c == sep ||
          enabled(c)))
      return false;
    text.push_back(c);
  }
  if (text.empty()) return true;
  if (!BracketsBalanced(Formula)) return false;
  const std::string_view s(text);
  const size_t n = s.size();
  if (s[0] == '*' || s[0] == '/' || s[0] == '^') return false;

  const char last = s[n - 1];
  if (IsOperator(last) || last == '(' || last == sep || last == 'P' || IsIn(last, "ABCDGHLNOQRST")) return false;
  if (last == 'I' && !(n >= 2 && s[n - 2] == 'P')) return false;

  // A number holds at most one separator.
  int separatorsInNumber = 0;
  for (size_t i = 0; i < n; ++i) {
    if (s[i] == sep) {
      if (++separatorsInNumber > 1) return false;
    } else if (!IsDigit(s[i])) {
      separatorsInNumber = 0;
    }
  }

  auto followedByOperatorOrClose = [&](size_t i) { return i + 1 == n || IsOperator(s[i + 1]) || s[i + 1] == ')'; };
  auto startsOperand = [&](char c) {
    return IsDigit(c) || IsIn(c, kFirstLetters) || c == 'X' || c == 'Y' || c == 'K' || c == '?';
  };

  int opened = 0, closed = 0;
  for (size_t i = 0; i < n; ++i) {
    const char c = s[i];
    if (c == '(') ++opened;
    if (c == ')') ++closed;
    if (closed > opened) return false;
    const bool isLast = i + 1 == n;
    const char next = isLast ? '\0' : s[i + 1];

    // A digit needs an operator before a letter or bracket, so 2X and 2(X) are refused, and so is
    // the exponent form 2E5.
    if (IsDigit(c) && !isLast && !(IsDigit(next) || next == sep || IsOperator(next) || next == ')')) return false;
    if (IsIn(c, kNameLetters) && !InsideFunctionName(s, i)) {
      const bool endOfPi = c == 'I' && i >= 1 && s[i - 1] == 'P' && followedByOperatorOrClose(i);
      if (!endOfPi) return false;
    }
    if (c == 'P' && next != 'I') return false;
    if (c == 'E' && !followedByOperatorOrClose(i)) {
      // An E that is not the constant can only belong to SEC(, the one function name with that
      // letter.
      const bool ofSec = i >= 1 && s[i - 1] == 'S' && i + 2 < n && s[i + 1] == 'C' && s[i + 2] == '(';
      if (!ofSec) return false;
    }
    if ((c == 'X' || c == 'Y' || c == 'K' || c == '?') && enabled(c) && !followedByOperatorOrClose(i)) return false;
    // No sign may follow an operator: 2*-3 is refused and 2*(-3) accepted.
    if (IsOperator(c) && !(!isLast && (startsOperand(next) || next == '('))) return false;
    if (c == sep && !(!isLast && IsDigit(next))) return false;
    if (c == '(' && !(!isLast && (next == '(' || next == '+' || next == '-' || startsOperand(next)))) return false;
    if (c == ')') {
      if (!followedByOperatorOrClose(i)) return false;
      const char before = i == 0 ? '\0' : s[i - 1];
      if (!(IsDigit(before) || IsIn(before, ")XYKEI?"))) return false;
    }
  }
  if (LongestStretch(s) <= FormulaTokenCapacity(Evaluator)) return true;
  // Reached only when all the other checks have passed, so the slot never blames the length for
  // another error.
  TooLongRefusal() = Evaluator;
  return false;
}

}  // namespace kv
