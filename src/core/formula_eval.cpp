// Formula evaluation: a formula text is compiled once into a small stack program, kept in a cache of
// recent texts, and run for each pair of values (K, X).
#include <QString>
#include <cmath>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_separator.h"
#include "core/fast_math.h"
#include "core/formula.h"
#include "core/numeric.h"

namespace kv {

// Evaluate clears this at the start of each call. A result of 0 can be a value or a failure, and
// only this flag tells them apart.
bool FormulaError = false;
// Nonzero means radians, 0 degrees. It is read while a program runs, so a cached program follows a
// change of mode.
std::uint8_t RadianMode = 0;
// One more than the opening brackets of the formula evaluated last, whether it was valid or not;
// written only while BracketCountValid is 0.
std::int32_t BracketCount = 0;
std::int32_t BracketCountValid = 0;

namespace {

using fastmath::kPi;

// The order matters: DependsOnAngleMode takes Sin to ArcTan as one range, so a new function must
// be placed inside or outside it accordingly.
enum class Fn : std::uint8_t {
  Abs, Sgn, Sqr, Sqrt, Ln, Ld, Lg, Sin, Cos, Tan, Cot, Sec, Csc, ArcSin, ArcCos, ArcTan,
  Sinh, Cosh, Tanh, Coth, ArSinh, ArCosh, ArTanh, ArCoth
};

struct NamedFunction {
  std::string_view name;
  Fn fn;
};

constexpr NamedFunction kFunctions[] = {
    {"ABS", Fn::Abs},       {"SGN", Fn::Sgn},       {"SQR", Fn::Sqr},       {"SQRT", Fn::Sqrt},
    {"LN", Fn::Ln},         {"LD", Fn::Ld},         {"LG", Fn::Lg},         {"LOG", Fn::Lg},
    {"SIN", Fn::Sin},       {"COS", Fn::Cos},       {"TAN", Fn::Tan},       {"COT", Fn::Cot},
    {"SEC", Fn::Sec},       {"CSC", Fn::Csc},       {"ARCSIN", Fn::ArcSin}, {"ARCCOS", Fn::ArcCos},
    {"ARCTAN", Fn::ArcTan}, {"SINH", Fn::Sinh},     {"COSH", Fn::Cosh},     {"TANH", Fn::Tanh},
    {"COTH", Fn::Coth},     {"ARSINH", Fn::ArSinh}, {"ARCOSH", Fn::ArCosh}, {"ARTANH", Fn::ArTanh},
    {"ARCOTH", Fn::ArCoth}};

bool DependsOnAngleMode(Fn fn) { return fn >= Fn::Sin && fn <= Fn::ArcTan; }

constexpr Extended kError = __builtin_nanl("");

inline bool Finite(Extended v) { return __builtin_isfinite(v); }

// An angle in the current angle mode as radians. In degrees, whole multiples of 90 are reported in
// `quarter` (0 to 3) so that their sine and cosine are exact: TAN(90) is undefined and SIN(180) is 0.
inline Extended AngleInRadians(Extended v, int& quarter) {
  quarter = -1;
  if (RadianMode) return v;
  // The remainder keeps the sign of v: 450 gives 90 and quarter 1, while -90 gives -1, and -1 & 3
  // is quarter 3, the angle 270.
  const Extended d = std::fmod(v, 360.0L);
  if (std::fmod(d, 90.0L) == 0) {
    quarter = static_cast<int>(d / 90.0L) & 3;  // d / 90 is -3 .. 3
    return 0;
  }
  return d * fastmath::kPiOver180;
}

constexpr int kQuarterSin[4] = {0, 1, 0, -1};
constexpr int kQuarterCos[4] = {1, 0, -1, 0};

void AngleSinCos(Extended v, Extended& s, Extended& c) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  if (quarter >= 0) {
    s = kQuarterSin[quarter];
    c = kQuarterCos[quarter];
    return;
  }
  fastmath::SinCos(a, s, c);
}

Extended AngleSin(Extended v) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  return quarter >= 0 ? kQuarterSin[quarter] : fastmath::Sin(a);
}

Extended AngleCos(Extended v) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  return quarter >= 0 ? kQuarterCos[quarter] : fastmath::Cos(a);
}

Extended FromRadians(Extended a) { return RadianMode ? a : a * fastmath::k180OverPi; }

// One of the 25 functions; NaN stands for a point where the function is undefined.
Extended ApplyFunction(Fn fn, Extended v) {
  // Operands are finite here, since Make folds only finite constants and Run tests a value before
  // it gets this far.
  switch (fn) {
    case Fn::Abs: return std::fabs(v);
    case Fn::Sgn: return v < 0 ? -1.0L : (v > 0 ? 1.0L : 0.0L);
    case Fn::Sqr: return v * v;
    case Fn::Sqrt: return v < 0 ? kError : std::sqrt(v);
    case Fn::Ln: return v <= 0 ? kError : fastmath::Log(v);
    case Fn::Ld: return v <= 0 ? kError : fastmath::Log(v) * fastmath::kLog2E;
    case Fn::Lg: return v <= 0 ? kError : fastmath::Log(v) * fastmath::kLog10E;
    case Fn::Sin: return AngleSin(v);
    case Fn::Cos: return AngleCos(v);
    case Fn::Tan:
    case Fn::Cot:
    case Fn::Sec:
    case Fn::Csc: {
      if (fn == Fn::Tan && v == 0) return 0.0L;
      Extended s, c;
      AngleSinCos(v, s, c);
      // The tests for 0 can be exact because the quarter tables supply exact zeros in degrees:
      // TAN(90) has s = 1 and c = 0 and is undefined.
      switch (fn) {
        case Fn::Tan: return c == 0 ? kError : s / c;
        case Fn::Cot: return s == 0 ? kError : c / s;
        case Fn::Sec: return c == 0 ? kError : 1.0L / c;
        default: return s == 0 ? kError : 1.0L / s;
      }
    }
    case Fn::ArcSin: return (v < -1 || v > 1) ? kError : FromRadians(std::asin(v));
    case Fn::ArcCos: return (v < -1 || v > 1) ? kError : FromRadians(std::acos(v));
    case Fn::ArcTan: return FromRadians(std::atan(v));
    case Fn::Sinh: return std::sinh(v);
    case Fn::Cosh: return std::cosh(v);
    case Fn::Tanh: return std::tanh(v);
    case Fn::Coth: return v == 0 ? kError : 1.0L / std::tanh(v);
    case Fn::ArSinh: return std::asinh(v);
    case Fn::ArCosh: return v < 1 ? kError : std::acosh(v);
    case Fn::ArTanh: return (v <= -1 || v >= 1) ? kError : std::atanh(v);
    // Computed through the reciprocal: ARCOTH(2) is artanh(0.5). The excluded range keeps 1 / v
    // strictly inside -1 to 1.
    case Fn::ArCoth: return (v >= -1 && v <= 1) ? kError : std::atanh(1.0L / v);
  }
  return kError;
}

// b^n for a whole n, by repeated squaring.
inline Extended IntegerPower(Extended b, std::int64_t n) {
  const bool negative = n < 0;
  std::uint64_t m = negative ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  Extended result = 1.0L;
  // Each set bit of m multiplies in the matching square: for n = 13, binary 1101, the factors are
  // b, b^4 and b^8.
  while (m) {
    if (m & 1) result *= b;
    m >>= 1;
    if (m) b *= b;
  }
  // With a base of 0 this division gives infinity, which the finite tests of Make and Run turn
  // into an undefined result.
  return negative ? 1.0L / result : result;
}

// b^n for a whole n as a power step computes it: 0^n is 0 for n > 0, and anything^0 is 1.
inline Extended WholePower(Extended b, std::int32_t n) {
  if (n == 2) return b * b;
  if (n == 0) return 1.0L;
  if (b == 0 && n > 0) return 0.0L;
  return IntegerPower(b, n);
}

bool IsOdd(Extended whole) { return std::fmod(whole, 2.0L) != 0; }

// b^e. Whole exponents work for every base; a negative base takes a broken exponent only when it is
// the reciprocal of an odd number (an odd root); every other case is undefined.
Extended Power(Extended b, Extended e) {
  if (e == 0) return 1.0L;
  if (b == 0 && e > 0) return 0.0L;
  if (e == std::trunc(e) && std::fabs(e) <= 2147483647.0L) {
    // Up to 1024 the power is multiplied out; larger whole exponents go to the library. Beyond the
    // 32-bit range an exponent counts as broken, and a negative base is undefined there.
    if (std::fabs(e) <= 1024.0L) return IntegerPower(b, static_cast<std::int64_t>(e));
    return std::pow(b, e);
  }
  if (b > 0) return fastmath::Exp(e * fastmath::Log(b));
  if (b == 0 || e >= 1) return kError;
  const Extended r = 1.0L / e;
  const Extended whole = std::trunc(r);
  const Extended frac = r - whole;
  // The reciprocal may miss the whole number a little on either side, since typed exponents are
  // rounded. For e = 0.333333 it is 3.000003, so whole is 3 and odd, and (-8)^0.333333 is about
  // -2. At 2.999995 whole is 2, and trunc(r - 1) = 1 has the parity of 3. For e = 2/3 it is 1.5,
  // which fits neither.
  if ((std::fabs(frac) < 0.00001L && IsOdd(whole)) || (std::fabs(frac) > 0.9999L && IsOdd(std::trunc(r - 1.0L))))
    return -fastmath::Exp(e * fastmath::Log(-b));
  return kError;
}

Extended FactorialOf(Extended v) {
  const Extended f = Factorial(false, v);
  return f == 0 ? kError : f;
}

// ---------------------------------------------------------------------------------------------
// Syntax tree

struct Node {
  // Add, Sub, Mul and Div must stay together in this order, as EmitBinary uses their distance from
  // Add as a table index.
  enum Kind : std::uint8_t { Const, VarX, VarK, Neg, Add, Sub, Mul, Div, Pow, Func, Fact } kind;
  Fn fn = Fn::Abs;
  bool isE = false;  // the constant E, so that E^y can use the exponential directly
  // Positions in Parser::nodes, -1 for none; unlike pointers they stay valid while the vector
  // grows.
  int a = -1, b = -1;
  Extended value = 0;
};

// Bounds the recursion through brackets. The formula itself is the first level, so 199 nested
// brackets pass and 200 do not.
constexpr int kMaxDepth = 200;
constexpr size_t kMaxFormulaLength = 1000000;

// A recursive descent from loose to tight binding: Stretch, Term, PowerChain, Operand, Primary,
// and through Bracket back to Stretch. Each returns the index of its node, or -1, which the
// callers hand up at once without restoring pos_ or depth_, so a parser serves for one Parse call.
// It only views the text, which must outlive it.
class Parser {
 public:
  Parser(std::string_view text, char sep) : s_(text), other_(sep == '.' ? ',' : '.') {}

  // The root node, or -1 when the text is no formula.
  int Parse() {
    const int root = Stretch();
    if (root < 0) return -1;
    SkipBlanks();
    if (pos_ != s_.size()) return -1;
    return root;
  }

  std::vector<Node> nodes;
  int maxStretchTokens = 0;

 private:
  static bool IsOperatorChar(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool EndsRun(char c) { return IsOperatorChar(c) || c == '(' || c == ')' || IsBlank(c); }

  void SkipBlanks() {
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
  }
  char Peek() {
    SkipBlanks();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }

  int Add(Node n) {
    nodes.push_back(n);
    return static_cast<int>(nodes.size()) - 1;
  }
  int Constant(Extended v, bool isE = false) {
    Node n{Node::Const};
    n.value = v;
    n.isE = isE;
    return Add(n);
  }
  int Leaf(Node::Kind k) { return Add(Node{k}); }

  // Builds a node, folding it into a constant when its operands are constants and the result is
  // defined (an undefined constant part stays, so that every evaluation reports it).
  int Make(Node::Kind k, int a, int b = -1, Fn fn = Fn::Abs) {
    Node n{k};
    n.a = a;
    n.b = b;
    n.fn = fn;
    const bool constA = nodes[a].kind == Node::Const;
    const bool constB = b < 0 || nodes[b].kind == Node::Const;
    // A function that depends on the angle mode is not folded, because the mode may change while
    // the program stays in the cache.
    if (constA && constB && !(k == Node::Func && DependsOnAngleMode(fn))) {
      const Extended x = nodes[a].value, y = b < 0 ? 0 : nodes[b].value;
      Extended v = kError;
      switch (k) {
        case Node::Neg: v = -x; break;
        case Node::Add: v = x + y; break;
        case Node::Sub: v = x - y; break;
        case Node::Mul: v = x * y; break;
        case Node::Div: v = x / y; break;
        case Node::Pow: v = Power(x, y); break;
        case Node::Func: v = ApplyFunction(fn, x); break;
        case Node::Fact: v = FactorialOf(x); break;
        default: break;
      }
      // For 2*3+X the product becomes the constant 6, while 1/0 stays a division that fails at
      // each run.
      if (Finite(v)) return Constant(v);
    }
    return Add(n);
  }

  // A text between brackets (or the whole formula): an optional sign, then terms joined by + and -.
  int Stretch() {
    if (++depth_ > kMaxDepth) return -1;
    // Counts this stretch alone; a bracket inside it runs its own Stretch with its own count.
    int tokens = 0;
    bool negate = false;
    const char c = Peek();
    if (c == '+' || c == '-') {
      negate = c == '-';
      ++pos_;
      ++tokens;
    }
    int left = Term(tokens);
    if (left < 0) return -1;
    // The sign covers the whole first term, so -2^2 is -4.
    if (negate) left = Make(Node::Neg, left);
    for (;;) {
      const char op = Peek();
      if (op != '+' && op != '-') break;
      ++pos_;
      ++tokens;
      const int right = Term(tokens);
      if (right < 0) return -1;
      left = Make(op == '+' ? Node::Add : Node::Sub, left, right);
    }
    if (tokens > maxStretchTokens) maxStretchTokens = tokens;
    --depth_;
    return left;
  }

  int Term(int& tokens) {
    int left = PowerChain(tokens);
    if (left < 0) return -1;
    for (;;) {
      const char op = Peek();
      if (op != '*' && op != '/') break;
      ++pos_;
      ++tokens;
      const int right = PowerChain(tokens);
      if (right < 0) return -1;
      left = Make(op == '*' ? Node::Mul : Node::Div, left, right);
    }
    return left;
  }

  int PowerChain(int& tokens) {
    int left = Operand(tokens);
    if (left < 0) return -1;
    while (Peek() == '^') {
      ++pos_;
      ++tokens;
      const int right = Operand(tokens);
      if (right < 0) return -1;
      // Powers group from the left: 2^3^2 is (2^3)^2 = 64.
      left = Make(Node::Pow, left, right);
    }
    return left;
  }

  // An operand; right after an operator a sign belongs to the operand itself ("2^-1", "X*-3").
  int Operand(int& tokens) {
    ++tokens;
    const char c = Peek();
    if (c == '+' || c == '-') {
      ++pos_;
      const char next = pos_ < s_.size() ? s_[pos_] : '\0';
      // A signed number becomes one negative constant, so 2^-1 has the exponent -1 and no Neg
      // step. The sign and its operand share one token.
      if (IsDigit(next) || next == '.' || next == ',') return Run(c == '-');
      const int operand = Primary();
      if (operand < 0) return -1;
      return c == '-' ? Make(Node::Neg, operand) : operand;
    }
    return Primary();
  }

  int Primary() {
    const char c = Peek();
    if (c == '(') {
      ++pos_;
      return Bracket(-1);
    }
    if (c == '\0' || EndsRun(c)) return -1;
    return Run(false);
  }

  // The rest of a bracket whose "(" has been read; fn >= 0 applies that function to its value.
  int Bracket(int fn) {
    const int inner = Stretch();
    if (inner < 0 || Peek() != ')') return -1;
    ++pos_;
    int node = fn < 0 ? inner : Make(Node::Func, inner, -1, static_cast<Fn>(fn));
    // Each mark applies to the result so far: (3)!! is 6! = 720.
    while (pos_ < s_.size() && s_[pos_] == '!') {
      ++pos_;
      node = Make(Node::Fact, node);
    }
    return node;
  }

  // A decimal number: digits with at most one separator of either kind, then an optional exponent.
  // Returns 0 when the text is no number, 1 for a number in the locale's notation, 2 for a number
  // with the other separator, 3 for digits with several separators.
  int NumberKind(std::string_view t) const {
    size_t i = 0;
    int digits = 0, separators = 0;
    bool other = false;
    while (i < t.size() && (IsDigit(t[i]) || t[i] == '.' || t[i] == ',')) {
      if (IsDigit(t[i])) ++digits;
      else {
        ++separators;
        if (t[i] == other_) other = true;
      }
      ++i;
    }
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
      size_t j = i + 1;
      if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
      const size_t first = j;
      while (j < t.size() && IsDigit(t[j])) ++j;
      // An E without digits after it is not taken as an exponent, so i stops short of the end and
      // 2E is no number.
      if (j > first) i = j;
    }
    if (i != t.size()) return separators > 1 && i == t.size() ? 3 : 0;
    if (separators > 1) return 3;
    return other ? 2 : 1;
  }

  // The value of a number text; from_chars reads it the same way whatever the process locale says.
  static Extended NumberValue(std::string_view t) {
    std::string copy(t);
    for (char& ch : copy)
      if (ch == ',') ch = '.';
    Extended v = 0;
    const auto [end, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), v);
    if (ec != std::errc() || end != copy.data() + copy.size()) return kError;
    return v;
  }

  // A run of name or number characters, with an exponent's sign kept inside a number ("2.5E-6").
  int Run(bool negative) {
    const size_t start = pos_;
    while (pos_ < s_.size()) {
      const char ch = s_[pos_];
      // The sign belongs to the run only after an E, before a digit and when the run began with a
      // digit: 2E-3 is one number, E-3 is the constant less 3.
      if ((ch == '+' || ch == '-') && pos_ > start && (s_[pos_ - 1] == 'E' || s_[pos_ - 1] == 'e') &&
          pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]) && IsDigit(s_[start])) {
        ++pos_;
        continue;
      }
      if (EndsRun(ch)) break;
      ++pos_;
    }
    std::string_view run = s_.substr(start, pos_ - start);
    if (run.empty()) return -1;

    // Only a function name may stand directly before a bracket; 2(3) and X(3) are refused.
    if (pos_ < s_.size() && s_[pos_] == '(') {
      for (const NamedFunction& f : kFunctions) {
        if (f.name == run) {
          ++pos_;
          const int call = Bracket(static_cast<int>(f.fn));
          if (call < 0) return -1;
          return negative ? Make(Node::Neg, call) : call;
        }
      }
      return -1;
    }

    int factorials = 0;
    while (!run.empty() && run.back() == '!') {
      run.remove_suffix(1);
      ++factorials;
    }
    if (factorials > 1) return -1;

    int node;
    const int kind = NumberKind(run);
    if (kind == 1) {
      Extended v = NumberValue(run);
      if (!Finite(v)) return -1;
      node = Constant(negative ? -v : v);
      // The sign is now part of the constant and must not be applied again at the end.
      negative = false;
    } else if (kind == 2) {
      return -1;
    } else if (factorials) {
      return -1;  // only a number or a bracket value has a factorial
    } else if (run == "K") {
      node = Leaf(Node::VarK);
    } else if (run == "PI") {
      node = Constant(kPi);
    } else if (run == "E") {
      node = Constant(fastmath::kE, true);
    } else {
      node = Leaf(Node::VarX);  // X, Y, W, ?, other names and malformed numbers stand for X
    }
    if (factorials) node = Make(Node::Fact, node);
    return negative ? Make(Node::Neg, node) : node;
  }

  std::string_view s_;
  size_t pos_ = 0;
  int depth_ = 0;
  char other_;
};

// ---------------------------------------------------------------------------------------------
// Stack program

enum class Op : std::uint8_t {
  LoadC, LoadX, LoadK,
  Neg, Add, Sub, Mul, Div, Pow,
  AddC, SubC, MulC, DivC, RSubC, RDivC, PowC,
  AddX, SubX, MulX, DivX,
  PowInt, Exp, Func, Fact,
  // Fused steps for frequent shapes: X^n, c*X, f(X), b^(n+1/2).
  LoadXPowInt, LoadCMulX, LoadXFunc, PowHalf
};

struct Instr {
  Op op;
  Fn fn = Fn::Abs;
  std::int32_t n = 0;
  Extended c = 0;
};

// Compile returns one for any text; when the text is no formula, valid stays false and code empty.
struct Program {
  bool valid = false;
  int maxStretchTokens = 0;
  int openBrackets = 0;
  std::vector<Instr> code;
  // Sized while the code is emitted, so that Run allocates nothing. Run writes to it through a
  // const Program, so two runs of the same program must not overlap.
  mutable std::vector<Extended> stack;
};

// Walks the tree with operands before their operation and picks fused steps where an operand is a
// constant or X. It follows the stack depth that Run will reach, so each step that adds a value
// must go through Push and each that removes one through Binary.
class Emitter {
 public:
  Emitter(const std::vector<Node>& nodes, Program& p) : nodes_(nodes), p_(p) {}

  void Emit(int i) {
    const Node& n = nodes_[i];
    switch (n.kind) {
      case Node::Const: Push(Instr{Op::LoadC, Fn::Abs, 0, n.value}); return;
      case Node::VarX: Push(Instr{Op::LoadX}); return;
      case Node::VarK: Push(Instr{Op::LoadK}); return;
      case Node::Neg: Emit(n.a); Unary(Instr{Op::Neg}); return;
      case Node::Func:
        if (IsX(n.a)) {
          Push(Instr{Op::LoadXFunc, n.fn});
          return;
        }
        Emit(n.a);
        Unary(Instr{Op::Func, n.fn});
        return;
      case Node::Fact: Emit(n.a); Unary(Instr{Op::Fact}); return;
      case Node::Pow: EmitPower(n); return;
      default: EmitBinary(n); return;
    }
  }

 private:
  bool IsConst(int i) const { return nodes_[i].kind == Node::Const; }
  bool IsX(int i) const { return nodes_[i].kind == Node::VarX; }

  void Push(Instr in) {
    p_.code.push_back(in);
    if (++depth_ > maxDepth_) maxDepth_ = depth_;
    p_.stack.resize(size_t(maxDepth_) + 1);
  }
  void Unary(Instr in) { p_.code.push_back(in); }
  void Binary(Instr in) {
    p_.code.push_back(in);
    --depth_;
  }

  void EmitBinary(const Node& n) {
    static constexpr Op kPlain[] = {Op::Add, Op::Sub, Op::Mul, Op::Div};
    static constexpr Op kWithC[] = {Op::AddC, Op::SubC, Op::MulC, Op::DivC};
    static constexpr Op kWithX[] = {Op::AddX, Op::SubX, Op::MulX, Op::DivX};
    const int k = n.kind - Node::Add;
    const bool commutes = n.kind == Node::Add || n.kind == Node::Mul;
    if (IsConst(n.b)) {
      Emit(n.a);
      Unary(Instr{kWithC[k], Fn::Abs, 0, nodes_[n.b].value});
    } else if (IsX(n.b)) {
      Emit(n.a);
      Unary(Instr{kWithX[k]});
    } else if (IsConst(n.a) && n.kind == Node::Mul && IsX(n.b)) {
      Push(Instr{Op::LoadCMulX, Fn::Abs, 0, nodes_[n.a].value});
    } else if (IsConst(n.a)) {
      Emit(n.b);
      // The constant stands on the left, so for - and / the reversed steps are needed: 5-SIN(X)
      // becomes LoadXFunc, RSubC 5.
      const Op op = commutes ? kWithC[k] : (n.kind == Node::Sub ? Op::RSubC : Op::RDivC);
      Unary(Instr{op, Fn::Abs, 0, nodes_[n.a].value});
    } else {
      // The left operand goes first, because Run takes it from the stack and finds the right one
      // in top.
      Emit(n.a);
      Emit(n.b);
      Binary(Instr{kPlain[k]});
    }
  }

  void EmitPower(const Node& n) {
    if (IsConst(n.b)) {
      const Extended e = nodes_[n.b].value;
      const bool whole = e == std::trunc(e) && std::fabs(e) <= 1024.0L;
      const Extended twice = 2 * e;
      // Doubling finds the halves: e = 2.5 gives 5, so PowHalf gets n = 2 and computes b^2 *
      // sqrt(b). For -0.5 the floor is -1, and b^-1 * sqrt(b) is the same power.
      const bool half = !whole && twice == std::trunc(twice) && std::fabs(e) <= 1024.0L;
      if (whole && IsX(n.a)) {
        Push(Instr{Op::LoadXPowInt, Fn::Abs, static_cast<std::int32_t>(e)});
        return;
      }
      Emit(n.a);
      if (whole)
        Unary(Instr{Op::PowInt, Fn::Abs, static_cast<std::int32_t>(e)});
      else if (half)
        Unary(Instr{Op::PowHalf, Fn::Abs, static_cast<std::int32_t>(std::floor(e))});
      else
        Unary(Instr{Op::PowC, Fn::Abs, 0, e});
      return;
    }
    // Holds only for E itself, in brackets or not; a folded constant, as in (2*E)^X, has lost the
    // mark and goes through Pow.
    if (IsConst(n.a) && nodes_[n.a].isE) {
      Emit(n.b);
      Unary(Instr{Op::Exp});
      return;
    }
    Emit(n.a);
    Emit(n.b);
    Binary(Instr{Op::Pow});
  }

  const std::vector<Node>& nodes_;
  Program& p_;
  int depth_ = 0;
  int maxDepth_ = 0;
};

std::shared_ptr<const Program> Compile(const QString& text) {
  auto p = std::make_shared<Program>();
  // Counted before the checks below, because BracketCount is reported for invalid formulas too.
  p->openBrackets = static_cast<int>(text.count(u'('));
  if (text.size() > qsizetype(kMaxFormulaLength)) return p;
  std::string bytes;
  bytes.reserve(size_t(text.size()));
  for (QChar qc : text) {
    if (qc.unicode() > 127) return p;  // no formula character lies outside ASCII
    bytes.push_back(char(qc.unicode()));
  }
  // The separator in force now is built into the program, which is why the cache keeps the
  // notation with each text. The parser views bytes, which must live until Parse returns.
  Parser parser(bytes, DecimalSeparator());
  const int root = parser.Parse();
  if (root < 0) return p;
  Emitter(parser.nodes, *p).Emit(root);
  p->maxStretchTokens = parser.maxStretchTokens;
  p->valid = true;
  return p;
}

// Runs a program; false when the formula is undefined at this point. An undefined step leaves an
// infinity or NaN, which the arithmetic carries on to the end; only the steps that could turn such a
// value back into a finite one (a division, a power, a function) test their operands first.
bool Run(const Program& p, Extended k, Extended x, Extended& result) {
  // The top lives in a local variable and the stack holds what is below it, so the first push
  // stores a meaningless 0. For SIN(X)-COS(X), the second step saves the sine in st[1], and Sub
  // takes it from there.
  Extended* st = p.stack.data();
  int sp = 0;
  Extended top = 0;
  for (const Instr& in : p.code) {
    switch (in.op) {
      case Op::LoadC: st[sp++] = top; top = in.c; break;
      case Op::LoadX: st[sp++] = top; top = x; break;
      case Op::LoadK: st[sp++] = top; top = k; break;
      case Op::Neg: top = -top; break;
      case Op::Add: top = st[--sp] + top; break;
      case Op::Sub: top = st[--sp] - top; break;
      case Op::Mul: top = st[--sp] * top; break;
      case Op::Div:
        // An infinite denominator would give 0 and hide the undefined step; a bad numerator needs
        // no test, as it stays infinite or NaN.
        if (!Finite(top)) return false;
        top = st[--sp] / top;
        break;
      case Op::AddC: top += in.c; break;
      case Op::SubC: top -= in.c; break;
      case Op::MulC: top *= in.c; break;
      case Op::DivC: top /= in.c; break;
      case Op::RSubC: top = in.c - top; break;
      case Op::RDivC:
        // In 1/(1/X) with X = 0 the inner quotient is infinite, and 1 over it would come out as 0.
        if (!Finite(top)) return false;
        top = in.c / top;
        break;
      case Op::AddX: top += x; break;
      case Op::SubX: top -= x; break;
      case Op::MulX: top *= x; break;
      case Op::DivX: top /= x; break;
      case Op::PowInt:
        // A power of 0 would turn an infinity or NaN into 1, and a negative one an infinity into
        // 0.
        if (!Finite(top)) return false;
        top = WholePower(top, in.n);
        break;
      case Op::LoadXPowInt:
        st[sp++] = top;
        if (!Finite(x)) return false;
        top = WholePower(x, in.n);
        break;
      case Op::LoadCMulX: st[sp++] = top; top = in.c * x; break;
      case Op::LoadXFunc:
        st[sp++] = top;
        if (!Finite(x)) return false;
        top = ApplyFunction(in.fn, x);
        break;
      case Op::PowHalf:
        // b^(n + 1/2) = b^n * sqrt(b); a negative base has no such power.
        if (!Finite(top)) return false;
        // At 0 the power is 0 for n >= 0, as in 0^2.5, and undefined for a negative n, as in
        // 0^-0.5.
        top = top < 0 ? kError : (top == 0 ? (in.n >= 0 ? 0.0L : kError) : WholePower(top, in.n) * std::sqrt(top));
        break;
      case Op::Pow:
        --sp;
        // Power returns 1 for an exponent of 0 whatever the base, so a bad base must be caught
        // before it.
        if (!Finite(top) || !Finite(st[sp])) return false;
        top = Power(st[sp], top);
        break;
      case Op::PowC:
        if (!Finite(top)) return false;
        top = Power(top, in.c);
        break;
      case Op::Exp:
        if (!Finite(top)) return false;
        top = fastmath::Exp(top);
        break;
      case Op::Func:
        if (!Finite(top)) return false;
        top = ApplyFunction(in.fn, top);
        break;
      case Op::Fact:
        if (!Finite(top)) return false;
        top = FactorialOf(top);
        break;
    }
  }
  // Catches the infinities and NaNs carried here by the steps without a test. The caller's result
  // is written only on success.
  if (!Finite(top)) return false;
  result = top;
  return true;
}

// Recently compiled formulas; the entry used last is tried first.
class FormulaCache {
 public:
  // The reference holds until the next Get that compiles a new text, or Clear, since either may
  // release the program.
  const Program& Get(const QString& text) {
    const bool comma = DecimalComma;
    if (last_ >= 0) {
      const Entry& e = entries_[size_t(last_)];
      // The same address and length mean the same text: the entry shares the buffer, so it is not
      // freed, and Qt copies a shared string before changing it. Neither clock_ nor lastUse moves
      // here, as this entry already has the newest stamp.
      if (e.comma == comma && e.text.constData() == text.constData() && e.text.size() == text.size())
        return *e.program;
    }
    ++clock_;
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.comma == comma && e.text == text) {
        e.text = text;  // share the caller's buffer, so the next call is recognised by its address
        e.lastUse = clock_;
        last_ = int(i);
        return *e.program;
      }
    }
    // Invalid texts are kept as well, so a faulty formula evaluated at many points is parsed once.
    Entry fresh{text, comma, Compile(text), clock_};
    if (entries_.size() < kCapacity) {
      entries_.push_back(std::move(fresh));
      last_ = int(entries_.size()) - 1;
    } else {
      size_t oldest = 0;
      for (size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].lastUse < entries_[oldest].lastUse) oldest = i;
      entries_[oldest] = std::move(fresh);
      last_ = int(oldest);
    }
    return *entries_[size_t(last_)].program;
  }

  void Clear() {
    entries_.clear();
    last_ = -1;
  }

 private:
  struct Entry {
    QString text;
    bool comma;
    std::shared_ptr<const Program> program;
    std::uint64_t lastUse;
  };
  static constexpr size_t kCapacity = 64;

  std::vector<Entry> entries_;
  int last_ = -1;
  std::uint64_t clock_ = 0;
};

FormulaCache& Cache() {
  static FormulaCache cache;
  return cache;
}

Extended Evaluate(const QString& formula, Extended k, Extended x, int tokenLimit) {
  FormulaError = false;
  const Program& p = Cache().Get(formula);
  if (BracketCountValid == 0) BracketCount = p.openBrackets + 1;
  // An empty or blank text is 0 without an error. The test of code spares formulas that compiled
  // the trimming.
  if (formula.isEmpty() || (p.code.empty() && formula.trimmed().isEmpty())) return 0;
  Extended result;
  // The length is tested here and not in Compile, so that one cached program serves callers with
  // different limits.
  if (!p.valid || p.maxStretchTokens > tokenLimit || !Run(p, k, x, result)) {
    FormulaError = true;
    return 0;
  }
  return result;
}

}  // namespace

Extended EvaluateFormula(const QString& Formula, Extended K, Extended X) { return Evaluate(Formula, K, X, 99); }

Extended EvaluateFormulaLong(const QString& Formula, Extended K, Extended X) {
  // Only the limit differs: a stretch of up to 4999 tokens in place of 99.
  return Evaluate(Formula, K, X, 4999);
}

Extended EvaluateFormulaPrecise(const QString& Formula, Extended K, Extended X) {
  return Evaluate(Formula, K, X, 99);
}

void ClearFormulaCache() { Cache().Clear(); }

}  // namespace kv
