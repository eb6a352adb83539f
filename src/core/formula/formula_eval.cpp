// Formula evaluation: a formula text is compiled once into a small stack program, kept in a cache of
// recent texts, and run for each pair of values (K, X).
#include <QString>
#include <cfloat>
#include <climits>
#include <cmath>
#include <charconv>
#include <cstring>
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_separator.h"
#include "core/fast_math.h"
#include "core/formula/formula.h"
#include "core/formula/formula_native.h"
#include "core/numerics/numeric.h"
#include "core/shared_state.h"

namespace kv {

bool FormulaError = false;
std::uint8_t RadianMode = 0;
std::int32_t BracketCount = 0;
std::int32_t BracketCountValid = 0;

namespace {

[[maybe_unused]] const bool radianModeResetRegistered = RegisterStateReset([] { RadianMode = 0; });

using fastmath::kPi;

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

// v - v is 0 for every finite v and NaN otherwise; cheaper than comparing with the largest value.
inline bool Finite(Extended v) { return v - v == 0; }

// Loading and storing an extended value through the x87 unit costs several times a double's, so the
// many-points path moves and tests values in memory by their bytes where it can.
inline bool FiniteBits(const Extended* v) {
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(v) + 8, 2);
  return (signAndExponent & 0x7FFF) != 0x7FFF;
}
inline void CopyLane(Extended* to, const Extended* from) {
  std::memcpy(static_cast<void*>(to), from, sizeof(Extended));
}
inline void CopyLanes(Extended* to, const Extended* from, int n) {
  std::memcpy(static_cast<void*>(to), from, size_t(n) * sizeof(Extended));
}

// An angle in the current angle mode as radians. In degrees, whole multiples of 90 are reported in
// `quarter` (0 to 3) so that their sine and cosine are exact: TAN(90) is undefined and SIN(180) is 0.
[[gnu::always_inline]] inline Extended AngleInRadians(Extended v, int& quarter) {
  quarter = -1;
  if (RadianMode) return v;
  const Extended d = std::fmod(v, 360.0L);
  if (std::fmod(d, 90.0L) == 0) {
    quarter = static_cast<int>(d / 90.0L) & 3;  // d / 90 is -3 .. 3
    return 0;
  }
  return d * fastmath::detail::Joined(fastmath::detail::kPiOver180Pair);
}

constexpr int kQuarterSin[4] = {0, 1, 0, -1};
constexpr int kQuarterCos[4] = {1, 0, -1, 0};

[[gnu::always_inline]] inline void AngleSinCos(Extended v, Extended& s, Extended& c) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  if (quarter >= 0) {
    s = kQuarterSin[quarter];
    c = kQuarterCos[quarter];
    return;
  }
  fastmath::SinCos(a, s, c);
}

[[gnu::always_inline]] inline Extended AngleSin(Extended v) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  return quarter >= 0 ? kQuarterSin[quarter] : fastmath::Sin(a);
}

[[gnu::always_inline]] inline Extended AngleCos(Extended v) {
  int quarter;
  const Extended a = AngleInRadians(v, quarter);
  return quarter >= 0 ? kQuarterCos[quarter] : fastmath::Cos(a);
}

Extended FromRadians(Extended a) {
  return RadianMode ? a : a * fastmath::detail::Joined(fastmath::detail::k180OverPiPair);
}

// One of the 25 functions; NaN stands for a point where the function is undefined. A template per
// function, so that the many-points path runs one loop per function over its points.
template <Fn F>
[[gnu::always_inline]] inline Extended ApplyFn(Extended v) {
  if constexpr (F == Fn::Abs) return std::fabs(v);
  else if constexpr (F == Fn::Sgn) return v < 0 ? -1.0L : (v > 0 ? 1.0L : 0.0L);
  else if constexpr (F == Fn::Sqr) return v * v;
  else if constexpr (F == Fn::Sqrt) return v < 0 ? kError : std::sqrt(v);
  else if constexpr (F == Fn::Ln) return v <= 0 ? kError : fastmath::Log(v);
  else if constexpr (F == Fn::Ld) return v <= 0 ? kError : fastmath::Log(v) * fastmath::detail::Joined(fastmath::detail::kLog2EPair);
  else if constexpr (F == Fn::Lg) return v <= 0 ? kError : fastmath::Log(v) * fastmath::detail::Joined(fastmath::detail::kLog10EPair);
  else if constexpr (F == Fn::Sin) return AngleSin(v);
  else if constexpr (F == Fn::Cos) return AngleCos(v);
  else if constexpr (F == Fn::Tan || F == Fn::Cot || F == Fn::Sec || F == Fn::Csc) {
    if (F == Fn::Tan && v == 0) return 0.0L;
    Extended s, c;
    AngleSinCos(v, s, c);
    if constexpr (F == Fn::Tan) return c == 0 ? kError : s / c;
    else if constexpr (F == Fn::Cot) return s == 0 ? kError : c / s;
    else if constexpr (F == Fn::Sec) return c == 0 ? kError : 1.0L / c;
    else return s == 0 ? kError : 1.0L / s;
  }
  else if constexpr (F == Fn::ArcSin) return (v < -1 || v > 1) ? kError : FromRadians(std::asin(v));
  else if constexpr (F == Fn::ArcCos) return (v < -1 || v > 1) ? kError : FromRadians(std::acos(v));
  else if constexpr (F == Fn::ArcTan) return FromRadians(std::atan(v));
  else if constexpr (F == Fn::Sinh) return std::sinh(v);
  else if constexpr (F == Fn::Cosh) return std::cosh(v);
  else if constexpr (F == Fn::Tanh) return std::tanh(v);
  else if constexpr (F == Fn::Coth) return v == 0 ? kError : 1.0L / std::tanh(v);
  else if constexpr (F == Fn::ArSinh) return std::asinh(v);
  else if constexpr (F == Fn::ArCosh) return v < 1 ? kError : std::acosh(v);
  else if constexpr (F == Fn::ArTanh) return (v <= -1 || v >= 1) ? kError : std::atanh(v);
  else return (v >= -1 && v <= 1) ? kError : std::atanh(1.0L / v);
}

#define KV_EACH_FN(M)                                                                                          \
  M(Abs) M(Sgn) M(Sqr) M(Sqrt) M(Ln) M(Ld) M(Lg) M(Sin) M(Cos) M(Tan) M(Cot) M(Sec) M(Csc) M(ArcSin) M(ArcCos) \
  M(ArcTan) M(Sinh) M(Cosh) M(Tanh) M(Coth) M(ArSinh) M(ArCosh) M(ArTanh) M(ArCoth)

[[gnu::always_inline]] inline Extended ApplyFunction(Fn fn, Extended v) {
  switch (fn) {
#define KV_CASE(F) case Fn::F: return ApplyFn<Fn::F>(v);
    KV_EACH_FN(KV_CASE)
#undef KV_CASE
  }
  return kError;
}

// b^n for a whole n, by repeated squaring.
inline Extended IntegerPower(Extended b, std::int64_t n) {
  const bool negative = n < 0;
  std::uint64_t m = negative ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  Extended result = 1.0L;
  while (m) {
    if (m & 1) result *= b;
    m >>= 1;
    if (m) b *= b;
  }
  return negative ? 1.0L / result : result;
}

// b^n for a whole n as a power step computes it: 0^n is 0 for n > 0, and anything^0 is 1.
inline Extended WholePower(Extended b, std::int32_t n) {
  if (n == 2) return b * b;
  if (n == 0) return 1.0L;
  if (b == 0 && n > 0) return 0.0L;
  // The cubes and fourth powers of polynomials without the loop, with IntegerPower's products.
  if (n == 3) return b * (b * b);
  if (n == 4) {
    const Extended square = b * b;
    return square * square;
  }
  return IntegerPower(b, n);
}

bool IsOdd(Extended whole) { return std::fmod(whole, 2.0L) != 0; }

// b^e. Whole exponents work for every base; a negative base takes a broken exponent only when it is
// the reciprocal of an odd number (an odd root); every other case is undefined.
Extended Power(Extended b, Extended e) {
  if (e == 0) return 1.0L;
  if (b == 0 && e > 0) return 0.0L;
  if (e == std::trunc(e) && std::fabs(e) <= 2147483647.0L) {
    if (std::fabs(e) <= 1024.0L) return IntegerPower(b, static_cast<std::int64_t>(e));
    return std::pow(b, e);
  }
  if (b > 0) return fastmath::Exp(e * fastmath::Log(b));
  if (b == 0 || e >= 1) return kError;
  const Extended r = 1.0L / e;
  const Extended whole = std::trunc(r);
  const Extended frac = r - whole;
  if ((std::fabs(frac) < 0.00001L && IsOdd(whole)) || (std::fabs(frac) > 0.9999L && IsOdd(std::trunc(r - 1.0L))))
    return -fastmath::Exp(e * fastmath::Log(-b));
  return kError;
}

Extended FactorialOf(Extended v) {
  const Extended f = Factorial(false, v);
  return f == 0 ? kError : f;
}

// ---------------------------------------------------------------------------------------------
// Stack program

// The runner keeps the two top values of the stack in registers. The compiler knows the depth at
// every step, so each push comes in three forms (onto an empty stack, onto one value, onto two or
// more: the second value goes to memory) and each binary step in two (leaving one value, or taking
// the new second value back from memory); no step tests the depth.
enum class Op : std::uint8_t {
  LoadC, LoadC1, LoadCN, LoadX, LoadX1, LoadXN, LoadK, LoadK1, LoadKN,
  Neg, Add, AddN, Sub, SubN, Mul, MulN, Div, DivN, Pow, PowN,
  AddC, SubC, MulC, DivC, RSubC, RDivC, PowC, RPowC,
  AddX, SubX, MulX, DivX, RSubX, RDivX, RPowX,
  PowInt, Exp, Func, Fact,
  // Fused steps for frequent shapes: X^n, f(X), b^(n+1/2).
  LoadXPowInt, LoadXPowInt1, LoadXPowIntN, LoadXFunc, LoadXFunc1, LoadXFuncN, PowHalf,
  // A letter of a LetterFormula (n: its index); only the letter runner knows these steps.
  LoadL, LoadL1, LoadLN
};

// The form of a step in the lane code, where the second value has no register: a push onto an empty
// stack keeps its form, the other pushes become the form onto one value, binary steps the plain one.
inline Op LaneOp(Op op) {
  switch (op) {
    case Op::LoadCN: return Op::LoadC1;
    case Op::LoadXN: return Op::LoadX1;
    case Op::LoadKN: return Op::LoadK1;
    case Op::LoadXPowIntN: return Op::LoadXPowInt1;
    case Op::LoadXFuncN: return Op::LoadXFunc1;
    case Op::AddN: return Op::Add;
    case Op::SubN: return Op::Sub;
    case Op::MulN: return Op::Mul;
    case Op::DivN: return Op::Div;
    case Op::PowN: return Op::Pow;
    default: return op;
  }
}

// The one form of a step (LoadC for LoadC1 and LoadCN, Add for AddN).
inline Op BaseOp(Op op) {
  switch (op) {
    case Op::LoadC1: case Op::LoadCN: return Op::LoadC;
    case Op::LoadX1: case Op::LoadXN: return Op::LoadX;
    case Op::LoadK1: case Op::LoadKN: return Op::LoadK;
    case Op::LoadXPowInt1: case Op::LoadXPowIntN: return Op::LoadXPowInt;
    case Op::LoadXFunc1: case Op::LoadXFuncN: return Op::LoadXFunc;
    case Op::AddN: return Op::Add;
    case Op::SubN: return Op::Sub;
    case Op::MulN: return Op::Mul;
    case Op::DivN: return Op::Div;
    case Op::PowN: return Op::Pow;
    default: return op;
  }
}

// The points of one block of the many-points path.
constexpr int kLanesPerBlock = 64;

struct Instr {
  Op op;
  Fn fn = Fn::Abs;
  std::int32_t n = 0;
  Extended c = 0;
  bool split = false;  // c is exactly cHigh + cLow, two doubles that load faster than one extended value
  double cHigh = 0, cLow = 0;
};

// v as the sum of two doubles, where that is exact: the double nearest v and the remainder, which
// has at most eleven significant bits. Loading two doubles and adding them costs a fraction of one
// load of an extended value.
inline bool SplitExtended(Extended v, double& high, double& low) {
  high = static_cast<double>(v);
  low = static_cast<double>(v - static_cast<Extended>(high));
  return std::isfinite(high) && static_cast<Extended>(high) + static_cast<Extended>(low) == v;
}

// A step's constant: from its two doubles where every constant of the program splits (Split).
template <bool Split>
[[gnu::always_inline]] inline Extended ConstantOf(const Instr& in) {
  if constexpr (Split) return static_cast<Extended>(in.cHigh) + static_cast<Extended>(in.cLow);
  else return in.c;
}

struct Program {
  bool valid = false;
  bool blank = false;  // an empty or blank text: its value is 0 without an error
  bool runs[3] = {false, false, false};  // per FormulaVariant: valid, not blank and within its token limit
  bool kernelPairs = false;  // RunTwo runs the sines, cosines and exponentials of two points together
  bool preferLanes = false;  // without machine code, the many-points path still runs block-wise
  bool splitConstants = true;  // every constant of the code splits into two doubles (Instr::split)
  int maxStretchTokens = 0;
  int openBrackets = 0;
  int stackDepth = 0;
  std::vector<Instr> code;
  mutable std::vector<Extended> stack;  // the stack below its two top values
  // Made at the first many-points call (PrepareMany), so that formulas evaluated point by point pay
  // nothing for them. For programs that the many-points path runs one step over a block of points
  // at a time (kLanes values per level): the code in the forms of LaneOp.
  mutable bool manyPrepared = false;
  mutable bool nativeTried = false;     // the machine code below was built, or could not be
  mutable bool anglesMatter = false;    // a step of the code depends on the angle mode
  mutable long long manyPoints = 0;     // points run by the many-points path before nativeTried
  mutable std::vector<Instr> laneCode;
  mutable std::vector<Extended> laneStack;
  // The stretches of laneCode that run as machine code, for degrees [0] and radians [1] (one plan
  // for both where no step depends on the angle mode); empty where no stretch could be built, and
  // until the many-points calls have asked for native::MachineCodeAfterPoints points.
  mutable std::shared_ptr<const struct NativePlan> native[2];
};

// The kernel passes between machine-code stretches.
enum class NativeKernel : std::uint8_t { None, Sin, Cos, Tan, Cot, Sec, Csc, Exp, Ln, Ld, Lg };

struct NativePlan {
  native::Code code{kLanesPerBlock};
  // A run of lane steps in machine code: stretches, each but the last followed by a kernel pass.
  struct Piece {
    int stretch;
    NativeKernel kernel;
  };
  struct Run {
    std::vector<Piece> pieces;
    int end = 0;          // the lane step after the run
    int depthChange = 0;  // of the stack over the run
  };
  // Per step of laneCode: the run that starts there (an index into runs), or -1.
  std::vector<int> runAt;
  std::vector<Run> runs;
  bool testsValues = false;  // the last run ends the program and marks its non-finite values
};

constexpr size_t kMaxFormulaLength = 1000000;
// No variant takes more tokens between two brackets; a longer stretch ends the compile at once.
constexpr int kMaxStretchTokens = 4999;

// ---------------------------------------------------------------------------------------------
// Compiler
//
// One pass from left to right, without recursion: each open bracket is a frame of an explicit
// stack, and each frame keeps the three pending levels of its stretch (sum, product, power chain),
// so chains of any length and brackets nested to any depth compile in time and memory linear in
// the text. Code is emitted as soon as an operation's operands are known; constants and X are kept
// back until an operation needs them, so that the fused steps take them as immediates.

// A compiled operand: a constant or X not yet emitted, or code whose value is on top of the stack.
struct Value {
  enum Kind : std::uint8_t { Const, X, Code } kind = Code;
  bool isE = false;  // the constant E, so that E^y can use the exponential directly
  Extended c = 0;
};

enum class Bin : std::uint8_t { Add, Sub, Mul, Div, Pow };

class Compiler {
 public:
  // Without `fold`, every step stays in the code, also where its operands are constants.
  Compiler(std::string_view text, char sep, Program& p, std::string_view letters = {}, bool fold = true)
      : s_(text), other_(sep == '.' ? ',' : '.'), p_(p), letters_(letters), fold_(fold) {}

  // False when the text is no formula or a stretch holds more than kMaxStretchTokens tokens.
  bool Compile() {
    frames_.emplace_back();
    if (!StartStretch()) return false;
    for (;;) {
      // An operand is expected.
      if (++frames_.back().tokens > kMaxStretchTokens) return false;
      Value v;
      bool opened = false;
      if (!ReadOperand(v, opened)) return false;
      if (opened) continue;  // a bracket was opened: its first operand comes next
      for (;;) {
        CompleteOperand(v);
        // An operator, or the end of the stretch.
        Frame& f = frames_.back();
        const char op = Peek();
        if (op == '^' || op == '*' || op == '/' || op == '+' || op == '-') {
          ++pos_;
          if (++f.tokens > kMaxStretchTokens) return false;
          if (op == '*' || op == '/') {
            FoldPower(f);
            f.productOp = op == '*' ? Bin::Mul : Bin::Div;
          } else if (op == '+' || op == '-') {
            FoldPower(f);
            FoldProduct(f);
            f.sumOp = op == '+' ? Bin::Add : Bin::Sub;
          }
          break;
        }
        FoldPower(f);
        FoldProduct(f);
        if (f.tokens > p_.maxStretchTokens) p_.maxStretchTokens = f.tokens;
        v = f.sum;
        const int fn = f.fn;
        frames_.pop_back();
        if (frames_.empty()) {
          SkipBlanks();
          if (pos_ != s_.size()) return false;
          Materialize(v);
          p_.stackDepth = maxDepth_;
          return true;
        }
        if (Peek() != ')') return false;
        ++pos_;
        if (fn >= 0) v = Function(static_cast<Fn>(fn), v);
        while (pos_ < s_.size() && s_[pos_] == '!') {
          ++pos_;
          v = Factorial(v);
        }
        // v completes the operand of the enclosing stretch.
      }
    }
  }

 private:
  struct Frame {
    int fn = -1;  // the function applied to the bracket's value; -1 for a plain bracket
    int tokens = 0;
    bool negateFirst = false;   // the stretch began with "-"
    bool negateOperand = false; // a sign right after an operator, for the operand being read
    bool hasSum = false, hasProduct = false, hasPower = false;
    Value sum, product, power;
    Bin sumOp = Bin::Add, productOp = Bin::Mul;
  };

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

  // The optional sign that begins a stretch (the whole formula or a bracket's content).
  bool StartStretch() {
    const char c = Peek();
    if (c == '+' || c == '-') {
      frames_.back().negateFirst = c == '-';
      ++pos_;
      ++frames_.back().tokens;
    }
    return true;
  }

  // Reads one operand into v, or opens a bracket (opened; a new frame then reads on). Right after an
  // operator a sign belongs to the operand itself ("2^-1", "X*-3"); before a digit it is the
  // number's own sign.
  bool ReadOperand(Value& v, bool& opened) {
    Frame& f = frames_.back();
    const char c = Peek();
    bool negative = false;
    if (c == '+' || c == '-') {
      ++pos_;
      const char next = pos_ < s_.size() ? s_[pos_] : '\0';
      if (IsDigit(next) || next == '.' || next == ',') {
        negative = c == '-';
      } else {
        f.negateOperand = c == '-';
        const char first = Peek();
        if (first == '(') return OpenBracket(-1, opened);
        if (first == '\0' || EndsRun(first)) return false;
      }
    } else if (c == '(') {
      return OpenBracket(-1, opened);
    } else if (c == '\0' || EndsRun(c)) {
      return false;
    }
    return ReadRun(negative, v, opened);
  }

  bool OpenBracket(int fn, bool& opened) {
    ++pos_;
    Frame inner;
    inner.fn = fn;
    frames_.push_back(inner);
    opened = true;
    return StartStretch();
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
      if (j > first) i = j;
    }
    if (i != t.size()) return 0;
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

  // A run of name or number characters, with an exponent's sign kept inside a number ("2.5E-6"):
  // a number, a constant, a variable, or a function name with its "(" (which opens a bracket).
  bool ReadRun(bool negative, Value& v, bool& opened) {
    const size_t start = pos_;
    while (pos_ < s_.size()) {
      const char ch = s_[pos_];
      if ((ch == '+' || ch == '-') && pos_ > start && (s_[pos_ - 1] == 'E' || s_[pos_ - 1] == 'e') &&
          pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]) && IsDigit(s_[start])) {
        ++pos_;
        continue;
      }
      if (EndsRun(ch)) break;
      ++pos_;
    }
    std::string_view run = s_.substr(start, pos_ - start);
    if (run.empty()) return false;

    if (pos_ < s_.size() && s_[pos_] == '(') {
      if (negative) return false;  // a signed number cannot name a function
      for (const NamedFunction& f : kFunctions)
        if (f.name == run) return OpenBracket(static_cast<int>(f.fn), opened);
      return false;
    }

    int factorials = 0;
    while (!run.empty() && run.back() == '!') {
      run.remove_suffix(1);
      ++factorials;
    }
    if (factorials > 1) return false;

    const int kind = NumberKind(run);
    if (kind == 1) {
      const Extended number = NumberValue(run);
      if (!Finite(number)) return false;
      v = Constant(negative ? -number : number);
      negative = false;
    } else if (kind == 2) {
      return false;
    } else if (factorials) {
      return false;  // only a number or a bracket value has a factorial
    } else if (run.size() == 1 && letters_.find(run[0]) != std::string_view::npos) {
      Push(Instr{Op::LoadL, Fn::Abs, static_cast<std::int32_t>(letters_.find(run[0]))});
      v = Value{Value::Code};
    } else if (run == "K") {
      Push(Instr{Op::LoadK});
      v = Value{Value::Code};
    } else if (run == "PI") {
      v = Constant(kPi);
    } else if (run == "E") {
      v = Constant(fastmath::kE);
      v.isE = true;
    } else {
      v = Value{Value::X};  // X, Y, W, ?, other names and malformed numbers stand for X
    }
    if (factorials) v = Factorial(v);
    if (negative) v = Negate(v);
    return true;
  }

  // An operand is complete: its sign, then the power chain takes it.
  void CompleteOperand(Value v) {
    Frame& f = frames_.back();
    if (f.negateOperand) {
      v = Negate(v);
      f.negateOperand = false;
    }
    if (f.hasPower) {
      f.power = Binary(Bin::Pow, f.power, v);
    } else {
      f.power = v;
      f.hasPower = true;
    }
  }

  void FoldPower(Frame& f) {
    if (!f.hasPower) return;
    if (f.hasProduct) {
      f.product = Binary(f.productOp, f.product, f.power);
    } else {
      f.product = f.power;
      f.hasProduct = true;
    }
    f.hasPower = false;
  }

  void FoldProduct(Frame& f) {
    if (!f.hasProduct) return;
    if (f.hasSum) {
      f.sum = Binary(f.sumOp, f.sum, f.product);
    } else {
      f.sum = f.negateFirst ? Negate(f.product) : f.product;
      f.hasSum = true;
    }
    f.hasProduct = false;
  }

  static Value Constant(Extended c) { return Value{Value::Const, false, c}; }

  // `in` names the push onto an empty stack; its other forms follow it in Op.
  void Push(Instr in) {
    in.op = static_cast<Op>(static_cast<int>(in.op) + std::min(depth_, 2));
    p_.code.push_back(in);
    if (++depth_ > maxDepth_) maxDepth_ = depth_;
  }
  void Unary(Instr in) { p_.code.push_back(in); }
  // `in` names the binary step that leaves one value; its other form follows it.
  void Pop(Instr in) {
    if (depth_ > 2) in.op = static_cast<Op>(static_cast<int>(in.op) + 1);
    p_.code.push_back(in);
    --depth_;
  }

  // Puts a constant or X on the stack.
  void Materialize(Value& v) {
    if (v.kind == Value::Const) Push(Instr{Op::LoadC, Fn::Abs, 0, v.c});
    else if (v.kind == Value::X) Push(Instr{Op::LoadX});
    v = Value{Value::Code};
  }

  Value Negate(Value v) {
    if (v.kind == Value::Const) return Constant(-v.c);
    Materialize(v);
    Unary(Instr{Op::Neg});
    return v;
  }

  // A function's value; a constant argument is folded unless the value depends on the angle mode or
  // is undefined (an undefined constant part stays, so that every evaluation reports it).
  Value Function(Fn fn, Value v) {
    if (fold_ && v.kind == Value::Const && !DependsOnAngleMode(fn)) {
      const Extended r = ApplyFunction(fn, v.c);
      if (Finite(r)) return Constant(r);
    }
    if (v.kind == Value::X) {
      Push(Instr{Op::LoadXFunc, fn});
      return Value{Value::Code};
    }
    Materialize(v);
    Unary(Instr{Op::Func, fn});
    return v;
  }

  Value Factorial(Value v) {
    if (fold_ && v.kind == Value::Const) {
      const Extended r = FactorialOf(v.c);
      if (Finite(r)) return Constant(r);
    }
    Materialize(v);
    Unary(Instr{Op::Fact});
    return v;
  }

  static Extended Fold(Bin op, Extended x, Extended y) {
    switch (op) {
      case Bin::Add: return x + y;
      case Bin::Sub: return x - y;
      case Bin::Mul: return x * y;
      case Bin::Div: return x / y;
      case Bin::Pow: return Power(x, y);
    }
    return kError;
  }

  // a op b; `a` was compiled before `b`, so where both are code, a lies below b on the stack.
  Value Binary(Bin op, Value a, Value b) {
    if (fold_ && a.kind == Value::Const && b.kind == Value::Const) {
      const Extended r = Fold(op, a.c, b.c);
      if (Finite(r)) return Constant(r);
    }
    if (op == Bin::Pow) return PowerOf(a, b);
    static constexpr Op kPlain[] = {Op::Add, Op::Sub, Op::Mul, Op::Div};
    static constexpr Op kWithC[] = {Op::AddC, Op::SubC, Op::MulC, Op::DivC};
    static constexpr Op kWithX[] = {Op::AddX, Op::SubX, Op::MulX, Op::DivX};
    const int k = static_cast<int>(op);
    const bool commutes = op == Bin::Add || op == Bin::Mul;
    if (b.kind == Value::Const) {
      Materialize(a);
      // A division by a power of two is the multiplication by its reciprocal, to the last bit.
      int exponent;
      if (op == Bin::Div && std::fabs(std::frexp(b.c, &exponent)) == 0.5L && std::isnormal(1.0L / b.c)) {
        Unary(Instr{Op::MulC, Fn::Abs, 0, 1.0L / b.c});
        return Value{Value::Code};
      }
      Unary(Instr{kWithC[k], Fn::Abs, 0, b.c});
    } else if (b.kind == Value::X) {
      Materialize(a);
      Unary(Instr{kWithX[k]});
    } else if (a.kind == Value::Const) {
      const Op reversed = commutes ? kWithC[k] : (op == Bin::Sub ? Op::RSubC : Op::RDivC);
      Unary(Instr{reversed, Fn::Abs, 0, a.c});
    } else if (a.kind == Value::X) {
      Unary(Instr{commutes ? kWithX[k] : (op == Bin::Sub ? Op::RSubX : Op::RDivX)});
    } else {
      Pop(Instr{kPlain[k]});
    }
    return Value{Value::Code};
  }

  Value PowerOf(Value a, Value b) {
    if (b.kind == Value::Const) {
      const Extended e = b.c;
      const bool whole = e == std::trunc(e) && std::fabs(e) <= 1024.0L;
      const Extended twice = 2 * e;
      const bool half = !whole && twice == std::trunc(twice) && std::fabs(e) <= 1024.0L;
      if (whole && a.kind == Value::X) {
        Push(Instr{Op::LoadXPowInt, Fn::Abs, static_cast<std::int32_t>(e)});
        return Value{Value::Code};
      }
      Materialize(a);
      if (whole)
        Unary(Instr{Op::PowInt, Fn::Abs, static_cast<std::int32_t>(e)});
      else if (half)
        Unary(Instr{Op::PowHalf, Fn::Abs, static_cast<std::int32_t>(std::floor(e))});
      else
        Unary(Instr{Op::PowC, Fn::Abs, 0, e});
      return a;
    }
    if (a.kind == Value::Const && a.isE) {
      Materialize(b);
      Unary(Instr{Op::Exp});
      return b;
    }
    if (b.kind == Value::X) {
      Materialize(a);
      Materialize(b);
      Pop(Instr{Op::Pow});
    } else if (a.kind == Value::Const) {
      Unary(Instr{Op::RPowC, Fn::Abs, 0, a.c});
    } else if (a.kind == Value::X) {
      Unary(Instr{Op::RPowX});
    } else {
      Pop(Instr{Op::Pow});
    }
    return Value{Value::Code};
  }

  std::string_view s_;
  size_t pos_ = 0;
  char other_;
  Program& p_;
  std::string_view letters_;  // the letters that load their own values, in the order of their values
  std::vector<Frame> frames_;
  int depth_ = 0;
  int maxDepth_ = 0;
  bool fold_ = true;
};

int TokenLimit(FormulaVariant variant) { return variant == FormulaVariant::Long ? 4999 : 99; }

// The compiled form of a text into p; p stays invalid when the text is no formula.
void CompileInto(const QString& text, Program& p, std::string_view letters = {}, bool fold = true) {
  if (text.size() > qsizetype(kMaxFormulaLength)) return;
  std::string bytes;
  bytes.reserve(size_t(text.size()));
  for (QChar qc : text) {
    if (qc.unicode() > 127) return;  // no formula character lies outside ASCII
    bytes.push_back(char(qc.unicode()));
  }
  if (!Compiler(bytes, DecimalSeparator(), p, letters, fold).Compile()) {
    p.code.clear();
    p.code.shrink_to_fit();
    return;
  }
  p.stack.resize(2 * size_t(std::max(p.stackDepth - 2, 0)) + 2);  // room for RunTwo
  for (Instr& in : p.code) {
    in.split = SplitExtended(in.c, in.cHigh, in.cLow);
    if (!in.split) p.splitConstants = false;
  }
  // The constants as the single calls load them: from two doubles, the sum is the same value, except
  // that -0 comes back as +0.
  if (p.splitConstants)
    for (Instr& in : p.code) in.c = static_cast<Extended>(in.cHigh) + static_cast<Extended>(in.cLow);
  // Without machine code, logarithms, tangents and their kin, and sines and cosines that make up half
  // the steps or more run faster one step over a block of points (their kernels two points at a
  // time); the rest runs two points per decoded step.
  int sinesAndCosines = 0, others = 0, exponentials = 0;
  bool laneKernel = false;
  for (const Instr& in : p.code) {
    const Op op = BaseOp(in.op);
    const bool function = op == Op::Func || op == Op::LoadXFunc;
    if (op == Op::Exp) ++exponentials;
    if (function && (in.fn == Fn::Sin || in.fn == Fn::Cos)) ++sinesAndCosines;
    else ++others;
    if (function && ((in.fn >= Fn::Tan && in.fn <= Fn::Csc) || in.fn == Fn::Ln || in.fn == Fn::Ld || in.fn == Fn::Lg))
      laneKernel = true;
  }
  p.preferLanes = laneKernel || (sinesAndCosines > 0 && sinesAndCosines >= others);
  p.kernelPairs = sinesAndCosines > 0 || exponentials > 0;
  p.valid = true;
}

std::shared_ptr<const Program> Compile(const QString& text) {
  auto p = std::make_shared<Program>();
  p->openBrackets = static_cast<int>(text.count(u'('));
  CompileInto(text, *p);
  p->blank = text.isEmpty() || (p->code.empty() && text.trimmed().isEmpty());
  for (const FormulaVariant v : {FormulaVariant::Standard, FormulaVariant::Long, FormulaVariant::Precise})
    p->runs[int(v)] = p->valid && !p->blank && p->maxStretchTokens <= TokenLimit(v);
  return p;
}

// The steps of the runner, each once: PUSH for the pushes (with their three forms), POP for the
// binary steps (two forms), STEP for the others. In each body T is the top value, S the second, X and
// K the variables, and CHECK(v) leaves the point undefined unless v is finite. An undefined step leaves
// an infinity or NaN, which the arithmetic carries on to the end; only the steps that could turn such
// a value back into a finite one (a division, a power, a function) check their operands first.
#define KV_RUN_STEPS(PUSH, POP, STEP, FPUSH, FSTEP, XSTEP)                                                 \
  PUSH(LoadC, T = CONST)                                                                                   \
  PUSH(LoadX, T = X)                                                                                       \
  PUSH(LoadK, T = K)                                                                                       \
  STEP(Neg, T = -T)                                                                                        \
  POP(Add, T = S + T)                                                                                      \
  POP(Sub, T = S - T)                                                                                      \
  POP(Mul, T = S * T)                                                                                      \
  POP(Div, CHECK(T); T = S / T)                                                                            \
  POP(Pow, CHECK(T); CHECK(S); T = Power(S, T))                                                            \
  STEP(AddC, T += CONST)                                                                                   \
  STEP(SubC, T -= CONST)                                                                                   \
  STEP(MulC, T *= CONST)                                                                                   \
  STEP(DivC, T /= CONST)                                                                                   \
  STEP(RSubC, T = CONST - T)                                                                               \
  STEP(RDivC, CHECK(T); T = CONST / T)                                                                     \
  STEP(AddX, T += X)                                                                                       \
  STEP(SubX, T -= X)                                                                                       \
  STEP(MulX, T *= X)                                                                                       \
  STEP(DivX, T /= X)                                                                                       \
  STEP(RSubX, T = X - T)                                                                                   \
  STEP(RDivX, CHECK(T); T = X / T)                                                                         \
  STEP(RPowX, CHECK(T); CHECK(X); T = Power(X, T))                                                         \
  STEP(RPowC, CHECK(T); T = Power(CONST, T))                                                               \
  STEP(PowInt, CHECK(T); T = WholePower(T, in.n))                                                          \
  PUSH(LoadXPowInt, CHECK(X); T = WholePower(X, in.n))                                                     \
  FPUSH(LoadXFunc, CHECK(X); T = ApplyFunction(in.fn, X))                                                  \
  /* b^(n + 1/2) = b^n * sqrt(b); a negative base has no such power. */                                    \
  STEP(PowHalf, CHECK(T); T = T < 0 ? kError                                                               \
                            : (T == 0 ? (in.n >= 0 ? 0.0L : kError) : WholePower(T, in.n) * std::sqrt(T))) \
  STEP(PowC, CHECK(T); T = Power(T, CONST))                                                                \
  XSTEP(Exp, CHECK(T); T = fastmath::Exp(T))                                                               \
  FSTEP(Func, CHECK(T); T = ApplyFunction(in.fn, T))                                                       \
  STEP(Fact, CHECK(T); T = FactorialOf(T))

#define T t_
#define S s_
#define X x_
#define K k_

// The cases of the one-lane runs below: each step sees the top of the stack as T, the value under it as S,
// and X and K where they lie; a push step moves the top down first, a pop step takes the next value up.
#define KV_LANE                                                                              \
  {                                                                                          \
    [[maybe_unused]] Extended& t_ = top;                                                     \
    [[maybe_unused]] Extended& s_ = second;                                                  \
    [[maybe_unused]] const Extended& x_ = x;                                                 \
    [[maybe_unused]] const Extended& k_ = k;
#define KV_PUSH(OP, BODY)                                             \
  case Op::OP: KV_LANE BODY; } break;                                 \
  case Op::OP##1: second = top; KV_LANE BODY; } break;                \
  case Op::OP##N: st[sp++] = second; second = top; KV_LANE BODY; } break;
#define KV_POP(OP, BODY)                   \
  case Op::OP: KV_LANE BODY; } break;      \
  case Op::OP##N: KV_LANE BODY; } second = st[--sp]; break;
#define KV_STEP(OP, BODY) case Op::OP: KV_LANE BODY; } break;

// Runs a program; false when the formula is undefined at this point.
template <bool Split>
[[gnu::always_inline]] inline bool Run(const Program& p, const Extended& k, const Extended& x, Extended& result) {
  constexpr bool kSplit = Split;
  Extended* st = p.stack.data();
  int sp = 0;
  Extended top = 0, second = 0;
#define CHECK(v) if (!Finite(v)) return false
#define CONST ConstantOf<kSplit>(in)
  for (const Instr& in : p.code) {
    switch (in.op) {
      KV_RUN_STEPS(KV_PUSH, KV_POP, KV_STEP, KV_PUSH, KV_STEP, KV_STEP)
      default: __builtin_unreachable();
    }
  }
#undef CHECK
  if (!Finite(top)) return false;
  result = top;
  return true;
}

// Runs a program of a LetterFormula: Run with the letter steps, which load letters[n]. On failure,
// failed is the value that was no finite number (an infinity for an overflow, NaN for a domain error).
inline bool RunLetters(const Program& p, const Extended* letters, Extended& result, Extended& failed) {
  constexpr bool kSplit = false;
  Extended* st = p.stack.data();
  int sp = 0;
  Extended top = 0, second = 0;
  const Extended k = 0, x = 0;
#define CHECK(v)      \
  if (!Finite(v)) {   \
    failed = v;       \
    return false;     \
  }
  for (const Instr& in : p.code) {
    switch (in.op) {
      KV_RUN_STEPS(KV_PUSH, KV_POP, KV_STEP, KV_PUSH, KV_STEP, KV_STEP)
      KV_PUSH(LoadL, T = letters[in.n])
      default: __builtin_unreachable();
    }
  }
  CHECK(top);
#undef CHECK
  result = top;
  return true;
}
#undef KV_PUSH
#undef KV_POP
#undef KV_STEP
#undef KV_LANE

// SIN or COS (fn) of two values at once, each as ApplyFunction gives it: in radians, where both
// quadrants take the same kernel, it runs on both values in one pair of doubles.
[[gnu::always_inline]] inline void SinCosTwo(Fn fn, Extended& a, Extended& b) {
  using namespace fastmath::detail;
  if (!RadianMode || !(std::fabs(a) <= kTrigLimit) || !(std::fabs(b) <= kTrigLimit)) {
    a = ApplyFunction(fn, a);
    b = ApplyFunction(fn, b);
    return;
  }
  unsigned qa, qb;
  const double ra = ReduceHalfPi(a, qa);
  // Each reduction loads the constants anew rather than keep them, which would cost extended stores.
  asm volatile("" ::: "memory");
  const double rb = ReduceHalfPi(b, qb);
  if (fn == Fn::Cos) ++qa, ++qb;  // cos x = sin(x + pi/2), quadrant by quadrant
  double va, vb;
  if (((qa ^ qb) & 1) == 0) {
    const __m128d r = _mm_set_pd(rb, ra);
    const __m128d v = (qa & 1) ? KernelCos(r) : KernelSin(r);
    va = _mm_cvtsd_f64(v);
    vb = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
  } else {
    va = (qa & 1) ? KernelCos(ra) : KernelSin(ra);
    vb = (qb & 1) ? KernelCos(rb) : KernelSin(rb);
  }
  a = (qa & 2) ? -va : va;
  b = (qb & 2) ? -vb : vb;
}

// e^a and e^b, each as fastmath::Exp gives it, with the kernel on both values in one pair of doubles.
[[gnu::always_inline]] inline void ExpTwo(Extended& a, Extended& b) {
  using namespace fastmath::detail;
  if (!(std::fabs(a) <= 700.0L) || !(std::fabs(b) <= 700.0L)) {
    a = fastmath::Exp(a);
    b = fastmath::Exp(b);
    return;
  }
  int ka, kb;
  const double ra = ReduceExp(a, ka);
  // Each reduction loads the constants anew rather than keep them, which would cost extended stores.
  asm volatile("" ::: "memory");
  const double rb = ReduceExp(b, kb);
  const __m128d e = KernelExp(_mm_set_pd(rb, ra));
  a = static_cast<Extended>(_mm_cvtsd_f64(e) * DoublePowerOfTwo(ka));
  b = static_cast<Extended>(_mm_cvtsd_f64(_mm_unpackhi_pd(e, e)) * DoublePowerOfTwo(kb));
}

// Runs a program for two points at once, each step decoded once for both; false when either point
// is undefined (the caller then runs each point on its own). The stack below the registers holds
// the two points' values side by side.
template <bool KernelPairs>
[[gnu::always_inline]] inline bool RunTwo(const Program& p, const Extended& k0, const Extended& k1,
                                          const Extended& x0, const Extended& x1, Extended& result0,
                                          Extended& result1) {
  constexpr bool kSplit = true;
  Extended* st = p.stack.data();
  int sp = 0;
  Extended top0 = 0, second0 = 0, top1 = 0, second1 = 0;
#define KV_LANE_OF(TOP, SECOND, XV, KV, BODY)                                                \
  {                                                                                          \
    [[maybe_unused]] Extended& t_ = TOP;                                                     \
    [[maybe_unused]] Extended& s_ = SECOND;                                                  \
    [[maybe_unused]] const Extended& x_ = XV;                                                \
    [[maybe_unused]] const Extended& k_ = KV;                                                \
    BODY;                                                                                    \
  }
#define KV_LANES(BODY) KV_LANE_OF(top0, second0, x0, k0, BODY) KV_LANE_OF(top1, second1, x1, k1, BODY)
#define CHECK(v) if (!Finite(v)) return false
#define KV_PUSH(OP, BODY)                                                                     \
  case Op::OP: KV_LANES(BODY) break;                                                          \
  case Op::OP##1: second0 = top0; second1 = top1; KV_LANES(BODY) break;                       \
  case Op::OP##N:                                                                             \
    st[2 * sp] = second0; st[2 * sp + 1] = second1; ++sp;                                    \
    second0 = top0; second1 = top1; KV_LANES(BODY) break;
#define KV_POP(OP, BODY)                                                                      \
  case Op::OP: KV_LANES(BODY) break;                                                          \
  case Op::OP##N: KV_LANES(BODY) --sp; second0 = st[2 * sp]; second1 = st[2 * sp + 1]; break;
#define KV_STEP(OP, BODY) case Op::OP: KV_LANES(BODY) break;
  // The functions take both points at once, so that the sine and cosine kernels run two points wide.
#define KV_FUNCTION_TWO(A, B)                                                                           \
  if (KernelPairs && (in.fn == Fn::Sin || in.fn == Fn::Cos)) SinCosTwo(in.fn, A, B);                    \
  else A = ApplyFunction(in.fn, A), B = ApplyFunction(in.fn, B);
#define KV_FPUSH(OP, BODY)                                                                              \
  case Op::OP: CHECK(x0); CHECK(x1); top0 = x0; top1 = x1; KV_FUNCTION_TWO(top0, top1) break;          \
  case Op::OP##1:                                                                                       \
    CHECK(x0); CHECK(x1); second0 = top0; second1 = top1;                                               \
    top0 = x0; top1 = x1; KV_FUNCTION_TWO(top0, top1) break;                                            \
  case Op::OP##N:                                                                                       \
    CHECK(x0); CHECK(x1); st[2 * sp] = second0; st[2 * sp + 1] = second1; ++sp;                        \
    second0 = top0; second1 = top1; top0 = x0; top1 = x1; KV_FUNCTION_TWO(top0, top1) break;
#define KV_FSTEP(OP, BODY) case Op::OP: CHECK(top0); CHECK(top1); KV_FUNCTION_TWO(top0, top1) break;
#define KV_XSTEP(OP, BODY)                                                                              \
  case Op::OP:                                                                                          \
    if (!KernelPairs) { KV_LANES(BODY) break; }                                                         \
    CHECK(top0); CHECK(top1); ExpTwo(top0, top1); break;
  for (const Instr& in : p.code) {
    switch (in.op) {
      KV_RUN_STEPS(KV_PUSH, KV_POP, KV_STEP, KV_FPUSH, KV_FSTEP, KV_XSTEP)
      default: __builtin_unreachable();
    }
  }
#undef KV_PUSH
#undef KV_POP
#undef KV_STEP
#undef KV_FPUSH
#undef KV_FSTEP
#undef KV_XSTEP
#undef KV_FUNCTION_TWO
#undef KV_LANES
#undef KV_LANE_OF
#undef CHECK
  if (!Finite(top0) || !Finite(top1)) return false;
  result0 = top0;
  result1 = top1;
  return true;
}

#undef T
#undef S
#undef CONST
#undef X
#undef K
#undef KV_RUN_STEPS

// Runs a program's lane code for up to kLanes points at once, one step over all points before the
// next step, so each step is decoded once per block and the function kernels run two points at a
// time. The arithmetic of every point is that of Run, step by step; bad[i] is set where Run would
// have stopped.
constexpr int kLanes = kLanesPerBlock;
static_assert(sizeof(Extended) == 16, "the machine code steps through values 16 bytes apart");

// out[i] = fn(in[i]) over the points, one loop per function; a non-finite operand marks the point.
// A trigonometric function from the sine and cosine of its angle, as ApplyFn computes it.
template <Fn F>
inline Extended FromSinCos(Extended s, Extended c) {
  if constexpr (F == Fn::Sin) return s;
  else if constexpr (F == Fn::Cos) return c;
  else if constexpr (F == Fn::Tan) return c == 0 ? kError : s / c;
  else if constexpr (F == Fn::Cot) return s == 0 ? kError : c / s;
  else if constexpr (F == Fn::Sec) return c == 0 ? kError : 1.0L / c;
  else return s == 0 ? kError : 1.0L / s;
}

// A trigonometric function over the points: every reduction first, then the polynomial kernels two
// points at a time, then the quadrants. The values are those of ApplyFn.
template <Fn F>
void TrigLanes(const Extended* in, Extended* out, std::uint8_t* bad, int n) {
  alignas(16) double r[kLanes], s[kLanes], c[kLanes];
  unsigned q[kLanes];  // 4: the point is done (a whole quarter in degrees, a huge argument, or bad)
  const bool radians = RadianMode;
  for (int i = 0; i < n; ++i) {
    const Extended v = in[i];
    // The common case first: a finite angle in radians within the kernels' range (TAN(0) aside).
    if (radians && std::fabs(v) <= fastmath::detail::kTrigLimit && (F != Fn::Tan || v != 0)) {
      r[i] = fastmath::detail::ReduceHalfPi(v, q[i]);
      continue;
    }
    r[i] = 0;
    q[i] = 4;
    if (!Finite(v)) {
      bad[i] |= 1;
      continue;
    }
    if (F == Fn::Tan && v == 0) {
      out[i] = 0.0L;
      continue;
    }
    int quarter;
    const Extended a = AngleInRadians(v, quarter);
    if (quarter >= 0) {
      out[i] = FromSinCos<F>(kQuarterSin[quarter], kQuarterCos[quarter]);
    } else if (!(std::fabs(a) <= fastmath::detail::kTrigLimit)) {
      // fastmath's own way for such arguments
      if constexpr (F == Fn::Sin) out[i] = std::sin(a);
      else if constexpr (F == Fn::Cos) out[i] = std::cos(a);
      else out[i] = FromSinCos<F>(std::sin(a), std::cos(a));
    } else {
      r[i] = fastmath::detail::ReduceHalfPi(a, q[i]);
    }
  }
  if (n & 1) r[n] = 0;
  fastmath::KernelSinCosLanes(r, s, c, (n + 1) & ~1);
  for (int i = 0; i < n; ++i) {
    Extended sv, cv;
    switch (q[i]) {
      case 0: sv = s[i]; cv = c[i]; break;
      case 1: sv = c[i]; cv = -s[i]; break;
      case 2: sv = -s[i]; cv = -c[i]; break;
      case 3: sv = -c[i]; cv = s[i]; break;
      default: continue;
    }
    out[i] = FromSinCos<F>(sv, cv);
  }
}

// ln, ld or lg over the points: every reduction first, then the kernel two points at a time. The
// values are those of ApplyFn.
template <Fn F>
void LogLanes(const Extended* in, Extended* out, std::uint8_t* bad, int n) {
  alignas(16) double f[kLanes], lnm[kLanes];
  int e[kLanes];
  bool pending[kLanes];
  for (int i = 0; i < n; ++i) {
    const Extended v = in[i];
    // The common case first: ReduceLog takes only positive finite values within its range.
    if (fastmath::detail::ReduceLog(v, f[i], e[i])) {
      pending[i] = true;
      continue;
    }
    f[i] = 0;
    pending[i] = false;
    if (!Finite(v)) bad[i] |= 1;
    else if (v <= 0) out[i] = kError;
    else out[i] = ApplyFn<F>(v);
  }
  if (n & 1) f[n] = 0;
  fastmath::KernelLog1pLanes(f, lnm, (n + 1) & ~1);
  for (int i = 0; i < n; ++i) {
    if (!pending[i]) continue;
    const Extended ln = fastmath::detail::FinishLog(lnm[i], e[i]);
    if constexpr (F == Fn::Ln) out[i] = ln;
    else if constexpr (F == Fn::Ld) out[i] = ln * fastmath::detail::Joined(fastmath::detail::kLog2EPair);
    else out[i] = ln * fastmath::detail::Joined(fastmath::detail::kLog10EPair);
  }
}

// e^v over the points: every reduction first, then the kernel two points at a time, then the
// scaling. The values are those of fastmath::Exp.
void ExpLanes(Extended* values, std::uint8_t* bad, int n) {
  using namespace fastmath::detail;
  alignas(16) double r[kLanes], e[kLanes];
  int scale[kLanes];  // the power of two; INT_MIN: the point is done
  for (int i = 0; i < n; ++i) {
    const Extended v = values[i];
    if (std::fabs(v) <= 700.0L) {
      r[i] = ReduceExp(v, scale[i]);
      continue;
    }
    r[i] = 0;
    scale[i] = INT_MIN;
    if (!Finite(v)) bad[i] |= 1;
    else values[i] = std::exp(v);
  }
  if (n & 1) r[n] = 0;
  for (int i = 0; i < n; i += 2) _mm_store_pd(e + i, KernelExp(_mm_load_pd(r + i)));
  for (int i = 0; i < n; ++i)
    if (scale[i] != INT_MIN) values[i] = static_cast<Extended>(e[i] * DoublePowerOfTwo(scale[i]));
}

template <Fn F>
void FunctionLanesOf(const Extended* in, Extended* out, std::uint8_t* bad, int n) {
  if constexpr (F >= Fn::Sin && F <= Fn::Csc) {
    TrigLanes<F>(in, out, bad, n);
    return;
  }
  if constexpr (F == Fn::Ln || F == Fn::Ld || F == Fn::Lg) {
    LogLanes<F>(in, out, bad, n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    if (!Finite(in[i])) bad[i] |= 1;
    else out[i] = ApplyFn<F>(in[i]);
  }
}

void FunctionLanes(Fn fn, const Extended* in, Extended* out, std::uint8_t* bad, int n) {
  switch (fn) {
#define KV_CASE(F) case Fn::F: FunctionLanesOf<Fn::F>(in, out, bad, n); return;
    KV_EACH_FN(KV_CASE)
#undef KV_CASE
  }
}

// The steps that RunSegment takes: plain arithmetic, with no call into a function kernel.
inline bool CheapFunction(Fn fn) { return fn == Fn::Abs || fn == Fn::Sgn || fn == Fn::Sqr || fn == Fn::Sqrt; }

inline bool InSegment(const Instr& in) {
  switch (in.op) {
    case Op::Pow: case Op::RPowC: case Op::RPowX: case Op::PowC: case Op::Exp: case Op::Fact:
      return false;
    case Op::Func: case Op::LoadXFunc: case Op::LoadXFunc1:
      return CheapFunction(in.fn);
    default:
      return true;
  }
}

// One of the functions CheapFunction names.
inline Extended CheapFunctionOf(Fn fn, Extended v) {
  switch (fn) {
    case Fn::Abs: return ApplyFn<Fn::Abs>(v);
    case Fn::Sgn: return ApplyFn<Fn::Sgn>(v);
    case Fn::Sqr: return ApplyFn<Fn::Sqr>(v);
    default: return ApplyFn<Fn::Sqrt>(v);
  }
}

// Runs the arithmetic steps [first, last) point by point with the top of the stack in a register,
// since storing an extended value costs more than the step itself. Each point's arithmetic is that
// of the step-by-step loops of RunLanes; the stack keeps their layout (kLanes values per level).
void RunSegment(const Instr* first, const Instr* last, Extended* stack, int sp0, const Extended* k, int kStride,
                const Extended* x, int n, Extended* top, std::uint8_t* bad) {
  // A segment that starts on the empty stack has no top value to take.
  const Op op0 = first->op;
  const bool fresh = op0 == Op::LoadC || op0 == Op::LoadX || op0 == Op::LoadK || op0 == Op::LoadXPowInt ||
                     op0 == Op::LoadXFunc;
  for (int i = 0; i < n; ++i) {
    Extended t = fresh ? 0.0L : top[i];
    Extended* st = stack + i;
    int sp = sp0;
    bool b = false;
    const Extended xi = x[i];
    for (const Instr* in = first; in != last; ++in) {
      switch (in->op) {
        case Op::LoadC: ++sp; t = in->c; break;
        case Op::LoadX: ++sp; t = xi; break;
        case Op::LoadK: ++sp; t = k[i * kStride]; break;
        case Op::LoadC1: st[size_t(sp++) * kLanes] = t; t = in->c; break;
        case Op::LoadX1: st[size_t(sp++) * kLanes] = t; t = xi; break;
        case Op::LoadK1: st[size_t(sp++) * kLanes] = t; t = k[i * kStride]; break;
        case Op::Neg: t = -t; break;
        case Op::Add: t = st[size_t(--sp) * kLanes] + t; break;
        case Op::Sub: t = st[size_t(--sp) * kLanes] - t; break;
        case Op::Mul: t = st[size_t(--sp) * kLanes] * t; break;
        case Op::Div: b |= !Finite(t); t = st[size_t(--sp) * kLanes] / t; break;
        case Op::AddC: t += in->c; break;
        case Op::SubC: t -= in->c; break;
        case Op::MulC: t *= in->c; break;
        case Op::DivC: t /= in->c; break;
        case Op::RSubC: t = in->c - t; break;
        case Op::RDivC: b |= !Finite(t); t = in->c / t; break;
        case Op::AddX: t += xi; break;
        case Op::SubX: t -= xi; break;
        case Op::MulX: t *= xi; break;
        case Op::DivX: t /= xi; break;
        case Op::RSubX: t = xi - t; break;
        case Op::RDivX: b |= !Finite(t); t = xi / t; break;
        case Op::PowInt:
          if (!Finite(t)) b = true;
          else t = WholePower(t, in->n);
          break;
        case Op::LoadXPowInt: case Op::LoadXPowInt1:
          if (in->op == Op::LoadXPowInt1) st[size_t(sp) * kLanes] = t;
          ++sp;
          if (!Finite(xi)) b = true;
          else t = WholePower(xi, in->n);
          break;
        case Op::PowHalf:
          if (!Finite(t)) b = true;
          else t = t < 0 ? kError : (t == 0 ? (in->n >= 0 ? 0.0L : kError) : WholePower(t, in->n) * std::sqrt(t));
          break;
        case Op::Func:
          if (!Finite(t)) b = true;
          else t = CheapFunctionOf(in->fn, t);
          break;
        case Op::LoadXFunc: case Op::LoadXFunc1:
          if (in->op == Op::LoadXFunc1) st[size_t(sp) * kLanes] = t;
          ++sp;
          if (!Finite(xi)) b = true;
          else t = CheapFunctionOf(in->fn, xi);
          break;
        default: __builtin_unreachable();
      }
    }
    top[i] = t;
    bad[i] |= b;
  }
}

// The change of the stack depth by one step.
inline int StackChange(Op op) {
  switch (op) {
    case Op::LoadC: case Op::LoadX: case Op::LoadK: case Op::LoadXPowInt: case Op::LoadXFunc:
    case Op::LoadC1: case Op::LoadX1: case Op::LoadK1: case Op::LoadXPowInt1: case Op::LoadXFunc1: return 1;
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Pow: return -1;
    default: return 0;
  }
}

// The machine-code form of a lane step (up to three steps; 0 where it has none). `kernel` names the
// kernel pass that a step's reduction leaves its value to. Angles only in radians.
int NativeStepsOf(const Instr& in, bool radians, native::StepOf* out, NativeKernel& kernel) {
  using native::Step;
  out[0].n = in.n;
  out[0].c = in.c;
  Step& s = out[0].step;
  kernel = NativeKernel::None;
  auto function = [&](bool fromX) {
    static constexpr Step kOfX[] = {Step::LoadXAbs, Step::LoadXSqr, Step::LoadXSqrt};
    static constexpr Step kOfT[] = {Step::Abs, Step::Sqr, Step::Sqrt};
    const int cheap = in.fn == Fn::Abs ? 0 : in.fn == Fn::Sqr ? 1 : in.fn == Fn::Sqrt ? 2 : -1;
    if (cheap >= 0) {
      s = fromX ? kOfX[cheap] : kOfT[cheap];
      return 1;
    }
    if (in.fn == Fn::Ln || in.fn == Fn::Ld || in.fn == Fn::Lg) {
      kernel = in.fn == Fn::Ln ? NativeKernel::Ln : in.fn == Fn::Ld ? NativeKernel::Ld : NativeKernel::Lg;
      int count = 0;
      if (fromX) out[count++].step = Step::LoadX;
      out[count++].step = Step::ReduceLog;
      return count;
    }
    if (!radians || in.fn < Fn::Sin || in.fn > Fn::Csc) return 0;
    static constexpr NativeKernel kKernels[] = {NativeKernel::Sin, NativeKernel::Cos, NativeKernel::Tan,
                                                NativeKernel::Cot, NativeKernel::Sec, NativeKernel::Csc};
    kernel = kKernels[int(in.fn) - int(Fn::Sin)];
    int count = 0;
    if (fromX) out[count++].step = Step::LoadX;  // a non-finite X is redone by the single-point runner
    if (in.fn == Fn::Tan) out[count++].step = Step::RedoAtZero;
    out[count++].step = Step::ReduceTrig;
    return count;
  };
  switch (in.op) {
    case Op::LoadC: case Op::LoadC1: s = Step::LoadC; return 1;
    case Op::LoadX: case Op::LoadX1: s = Step::LoadX; return 1;
    case Op::LoadK: case Op::LoadK1: s = Step::LoadK; return 1;
    case Op::Neg: s = Step::Neg; return 1;
    case Op::Add: s = Step::Add; return 1;
    case Op::Sub: s = Step::Sub; return 1;
    case Op::Mul: s = Step::Mul; return 1;
    case Op::Div: s = Step::Div; return 1;
    case Op::AddC: s = Step::AddC; return 1;
    case Op::SubC: s = Step::SubC; return 1;
    case Op::MulC: s = Step::MulC; return 1;
    case Op::DivC: s = Step::DivC; return 1;
    case Op::RSubC: s = Step::RSubC; return 1;
    case Op::RDivC: s = Step::RDivC; return 1;
    case Op::AddX: s = Step::AddX; return 1;
    case Op::SubX: s = Step::SubX; return 1;
    case Op::MulX: s = Step::MulX; return 1;
    case Op::DivX: s = Step::DivX; return 1;
    case Op::RSubX: s = Step::RSubX; return 1;
    case Op::RDivX: s = Step::RDivX; return 1;
    case Op::PowInt: s = Step::PowInt; return 1;
    case Op::LoadXPowInt: case Op::LoadXPowInt1: s = Step::LoadXPowInt; return 1;
    case Op::PowHalf: s = Step::PowHalf; return 1;
    case Op::Exp: s = Step::ReduceExp; kernel = NativeKernel::Exp; return 1;
    case Op::Func: return function(false);
    case Op::LoadXFunc: case Op::LoadXFunc1: return function(true);
    default: return 0;
  }
}

// The runs of lane steps with machine-code forms, each as long as it goes, built for one angle mode.
std::shared_ptr<const NativePlan> BuildNativePlan(const Program& p, bool radians) {
  auto plan = std::make_shared<NativePlan>();
  const size_t size = p.laneCode.size();
  plan->runAt.assign(size, -1);
  std::vector<native::StepOf> steps;
  native::StepOf forms[3];
  NativeKernel kernel;
  int sp = 0;
  for (size_t j = 0; j < size;) {
    size_t e = j;
    while (e < size && NativeStepsOf(p.laneCode[e], radians, forms, kernel) > 0) ++e;
    if (e == j) {
      sp += StackChange(p.laneCode[j++].op);
      continue;
    }
    NativePlan::Run run;
    bool ok = true;
    int depth = sp, pieceDepth = sp;
    steps.clear();
    auto piece = [&](NativeKernel k) {
      const bool last = k == NativeKernel::None && e == size;
      const int stretch = plan->code.Add(steps, pieceDepth, last);
      ok &= stretch >= 0;
      run.pieces.push_back({stretch, k});
    };
    for (size_t i = j; i < e; ++i) {
      const int count = NativeStepsOf(p.laneCode[i], radians, forms, kernel);
      steps.insert(steps.end(), forms, forms + count);
      depth += StackChange(p.laneCode[i].op);
      if (kernel == NativeKernel::None) continue;
      // The reduction takes the argument off; the next stretch pushes the kernel's value.
      --depth;
      piece(kernel);
      native::StepOf load{native::Step::LoadKernel};
      switch (kernel) {
        case NativeKernel::Tan: case NativeKernel::Cot: case NativeKernel::Sec: case NativeKernel::Csc:
          load.step = native::Step::LoadQuotient;
          break;
        case NativeKernel::Ln: case NativeKernel::Ld: case NativeKernel::Lg:
          load.step = native::Step::LoadLog;
          load.n = int(kernel) - int(NativeKernel::Ln);
          break;
        default:
          break;
      }
      steps.assign(1, load);
      pieceDepth = depth++;
    }
    piece(NativeKernel::None);
    if (ok) {
      plan->testsValues = e == size;
      run.end = int(e);
      run.depthChange = depth - sp;
      plan->runAt[j] = int(plan->runs.size());
      plan->runs.push_back(std::move(run));
    }
    sp = depth;
    j = e;
  }
  if (plan->runs.empty() || !plan->code.Finish()) return nullptr;
  return plan;
}

// The lane code of a program, once, and its machine code once its many-points calls have asked for
// native::MachineCodeAfterPoints points (`count` is this call's). Where machine code is built, every
// formula runs block-wise.
void PrepareMany(const Program& p, size_t count) {
  if (!p.manyPrepared) {
    p.manyPrepared = true;
    p.laneCode = p.code;
    for (Instr& in : p.laneCode) in.op = LaneOp(in.op);
    for (const Instr& in : p.laneCode)
      if ((BaseOp(in.op) == Op::Func || BaseOp(in.op) == Op::LoadXFunc) && DependsOnAngleMode(in.fn))
        p.anglesMatter = true;
  }
  if (p.nativeTried) return;
  p.manyPoints += static_cast<long long>(count);
  if (p.manyPoints <= native::MachineCodeAfterPoints) return;
  p.nativeTried = true;
  p.native[0] = BuildNativePlan(p, false);
  p.native[1] = p.anglesMatter ? BuildNativePlan(p, true) : p.native[0];
  if (!p.native[0] && !p.native[1] && !p.preferLanes) {
    p.laneCode.clear();
    p.laneCode.shrink_to_fit();
  }
}

// Whether the many-points path runs the program block-wise (RunLanes) rather than in RunMany.
bool RunsInLanes(const Program& p) { return p.native[0] || p.native[1] || p.preferLanes; }

// The kernel between two machine-code stretches over the block's kernel room (see KernelRoom;
// kLanes entries each): each value as fastmath's Sin, Cos, SinCos, Exp or Log makes it from the
// reduction. The points to be redone carry meaningless reductions, bounded here.
template <NativeKernel kernel>
void KernelPassOf(double* room, int n) {
  using namespace fastmath::detail;
  double* r = room;
  double* value = room + kLanes;
  const double* wholes = room + 2 * kLanes;
  if (n & 1) r[n] = 0;
  const int even = (n + 1) & ~1;
  auto whole = [&](int i) {  // a 32-bit integer at the start of each entry
    std::int32_t w;
    std::memcpy(&w, wholes + i, 4);
    return w;
  };
  if constexpr (kernel == NativeKernel::Ln || kernel == NativeKernel::Ld || kernel == NativeKernel::Lg) {
    fastmath::KernelLog1pLanes(r, value, even);
    return;
  }
  if constexpr (kernel == NativeKernel::Exp) {
    for (int i = 0; i < even; i += 2) _mm_store_pd(value + i, KernelExp(_mm_load_pd(r + i)));
    for (int i = 0; i < n; ++i)
      value[i] *= DoublePowerOfTwo(std::clamp(whole(i), -1022, 1022));
    return;
  }
  if constexpr (kernel == NativeKernel::Sin || kernel == NativeKernel::Cos) {
    // Each point needs one of the two polynomials; a pair whose quadrants agree in it (nearly all,
    // for the points of a curve) computes that one alone.
    const unsigned shift = kernel == NativeKernel::Cos ? 1 : 0;  // cos x = sin(x + pi/2)
    if (n & 1) std::memcpy(static_cast<void*>(room + 2 * kLanes + n), wholes + n - 1, 4);
    for (int i = 0; i < even; i += 2) {
      const unsigned qa = (static_cast<unsigned>(whole(i)) + shift) & 3u;
      const unsigned qb = (static_cast<unsigned>(whole(i + 1)) + shift) & 3u;
      const __m128d v = _mm_load_pd(r + i);
      __m128d sc;
      if (((qa ^ qb) & 1) == 0) {
        sc = (qa & 1) ? KernelCos(v) : KernelSin(v);
      } else {
        const __m128d sv = KernelSin(v), cv = KernelCos(v);
        sc = (qa & 1) ? _mm_move_sd(sv, cv) : _mm_move_sd(cv, sv);  // lane a from qa's, lane b from qb's
      }
      const __m128d signs = _mm_castsi128_pd(_mm_set_epi64x(std::int64_t(std::uint64_t(qb & 2) << 62),
                                                            std::int64_t(std::uint64_t(qa & 2) << 62)));
      _mm_store_pd(value + i, _mm_xor_pd(sc, signs));
    }
    return;
  }
  alignas(16) double s[kLanes], c[kLanes];
  fastmath::KernelSinCosLanes(r, s, c, even);
  // The quotients of the tangent's kin from the sine and cosine of the quadrant, as SinCos forms them.
  double* denominator = room + 3 * kLanes;
  for (int i = 0; i < n; ++i) {
    double sine, cosine;
    switch (static_cast<unsigned>(whole(i)) & 3u) {
      case 0: sine = s[i]; cosine = c[i]; break;
      case 1: sine = c[i]; cosine = -s[i]; break;
      case 2: sine = -s[i]; cosine = -c[i]; break;
      default: sine = -c[i]; cosine = s[i]; break;
    }
    if constexpr (kernel == NativeKernel::Tan) value[i] = sine, denominator[i] = cosine;
    else if constexpr (kernel == NativeKernel::Cot) value[i] = cosine, denominator[i] = sine;
    else if constexpr (kernel == NativeKernel::Sec) value[i] = 1, denominator[i] = cosine;
    else value[i] = 1, denominator[i] = sine;
  }
}

void KernelPass(NativeKernel kernel, double* room, int n) {
  switch (kernel) {
    case NativeKernel::Sin: KernelPassOf<NativeKernel::Sin>(room, n); return;
    case NativeKernel::Cos: KernelPassOf<NativeKernel::Cos>(room, n); return;
    case NativeKernel::Tan: KernelPassOf<NativeKernel::Tan>(room, n); return;
    case NativeKernel::Cot: KernelPassOf<NativeKernel::Cot>(room, n); return;
    case NativeKernel::Sec: KernelPassOf<NativeKernel::Sec>(room, n); return;
    case NativeKernel::Csc: KernelPassOf<NativeKernel::Csc>(room, n); return;
    case NativeKernel::Exp: KernelPassOf<NativeKernel::Exp>(room, n); return;
    case NativeKernel::Ln: case NativeKernel::Ld: case NativeKernel::Lg:
      KernelPassOf<NativeKernel::Ln>(room, n);
      return;
    case NativeKernel::None: return;
  }
}

// K is k[0] for every point (kStride 0) or k[i] (kStride 1). Returns whether any point is undefined.
bool RunLanes(const Program& p, const Extended* k, int kStride, const Extended* x, int n, Extended* out,
              std::uint8_t* bad) {
  const NativePlan* plan = p.native[RadianMode ? 1 : 0].get();
  if (p.laneStack.size() < size_t(p.stackDepth + 1) * kLanes) p.laneStack.resize(size_t(p.stackDepth + 1) * kLanes);
  Extended* stack = p.laneStack.data();
  Extended* top = out;
  int sp = 0;
  std::memset(bad, 0, size_t(n));
  std::memset(static_cast<void*>(out), 0, size_t(n) * sizeof(Extended));
  auto below = [&]() { return stack + size_t(sp) * kLanes; };
#define KV_LANES for (int i = 0; i < n; ++i)
  const Instr* const code = p.laneCode.data();
  const size_t size = p.laneCode.size();
  alignas(16) double room[native::KernelRoom::kArrays * kLanes];
  for (size_t j = 0; j < size;) {
    if (plan && plan->runAt[j] >= 0) {
      const NativePlan::Run& run = plan->runs[size_t(plan->runAt[j])];
      const native::Args args{x, top, bad, stack, k, std::intptr_t(kStride) * 16, n, room};
      for (const NativePlan::Piece& piece : run.pieces) {
        plan->code.Run(piece.stretch, args);
        if (piece.kernel != NativeKernel::None) KernelPass(piece.kernel, room, n);
      }
      sp += run.depthChange;
      j = size_t(run.end);
      continue;
    }
    if (InSegment(code[j])) {
      size_t e = j + 1;
      while (e < size && InSegment(code[e]) && !(plan && plan->runAt[e] >= 0)) ++e;
      if (e - j >= 2) {
        RunSegment(code + j, code + e, stack, sp, k, kStride, x, n, top, bad);
        for (; j < e; ++j) sp += StackChange(code[j].op);
        continue;
      }
    }
    const Instr& in = code[j++];
    switch (in.op) {
      case Op::LoadC: ++sp; KV_LANES top[i] = in.c; break;
      case Op::LoadX: ++sp; CopyLanes(top, x, n); break;
      case Op::LoadK: ++sp; KV_LANES CopyLane(top + i, k + i * kStride); break;
      case Op::LoadC1: { CopyLanes(below(), top, n); ++sp; KV_LANES top[i] = in.c; break; }
      case Op::LoadX1: { CopyLanes(below(), top, n); ++sp; CopyLanes(top, x, n); break; }
      case Op::LoadK1: { CopyLanes(below(), top, n); ++sp; KV_LANES CopyLane(top + i, k + i * kStride); break; }
      case Op::Neg: KV_LANES top[i] = -top[i]; break;
      case Op::Add: { --sp; const Extended* s = below(); KV_LANES top[i] = s[i] + top[i]; break; }
      case Op::Sub: { --sp; const Extended* s = below(); KV_LANES top[i] = s[i] - top[i]; break; }
      case Op::Mul: { --sp; const Extended* s = below(); KV_LANES top[i] = s[i] * top[i]; break; }
      case Op::Div: {
        --sp;
        const Extended* s = below();
        KV_LANES {
          bad[i] |= !Finite(top[i]);
          top[i] = s[i] / top[i];
        }
        break;
      }
      case Op::AddC: KV_LANES top[i] += in.c; break;
      case Op::SubC: KV_LANES top[i] -= in.c; break;
      case Op::MulC: KV_LANES top[i] *= in.c; break;
      case Op::DivC: KV_LANES top[i] /= in.c; break;
      case Op::RSubC: KV_LANES top[i] = in.c - top[i]; break;
      case Op::RDivC:
        KV_LANES {
          bad[i] |= !Finite(top[i]);
          top[i] = in.c / top[i];
        }
        break;
      case Op::AddX: KV_LANES top[i] += x[i]; break;
      case Op::SubX: KV_LANES top[i] -= x[i]; break;
      case Op::MulX: KV_LANES top[i] *= x[i]; break;
      case Op::DivX: KV_LANES top[i] /= x[i]; break;
      case Op::RSubX: KV_LANES top[i] = x[i] - top[i]; break;
      case Op::RDivX:
        KV_LANES {
          bad[i] |= !Finite(top[i]);
          top[i] = x[i] / top[i];
        }
        break;
      case Op::RPowX:
        KV_LANES {
          if (!Finite(top[i]) || !Finite(x[i])) bad[i] |= 1;
          else top[i] = Power(x[i], top[i]);
        }
        break;
      case Op::RPowC:
        KV_LANES {
          if (!Finite(top[i])) bad[i] |= 1;
          else top[i] = Power(in.c, top[i]);
        }
        break;
      case Op::PowInt:
        KV_LANES {
          if (!Finite(top[i])) bad[i] |= 1;
          else top[i] = WholePower(top[i], in.n);
        }
        break;
      case Op::LoadXPowInt: case Op::LoadXPowInt1:
        if (in.op == Op::LoadXPowInt1) CopyLanes(below(), top, n);
        ++sp;
        KV_LANES {
          if (!Finite(x[i])) bad[i] |= 1;
          else top[i] = WholePower(x[i], in.n);
        }
        break;
      case Op::LoadXFunc: case Op::LoadXFunc1:
        if (in.op == Op::LoadXFunc1) CopyLanes(below(), top, n);
        ++sp;
        FunctionLanes(in.fn, x, top, bad, n);
        break;
      case Op::PowHalf:
        KV_LANES {
          const Extended t = top[i];
          if (!Finite(t)) bad[i] |= 1;
          else top[i] = t < 0 ? kError : (t == 0 ? (in.n >= 0 ? 0.0L : kError) : WholePower(t, in.n) * std::sqrt(t));
        }
        break;
      case Op::Pow: {
        --sp;
        const Extended* s = below();
        KV_LANES {
          if (!Finite(top[i]) || !Finite(s[i])) bad[i] |= 1;
          else top[i] = Power(s[i], top[i]);
        }
        break;
      }
      case Op::PowC:
        KV_LANES {
          if (!Finite(top[i])) bad[i] |= 1;
          else top[i] = Power(top[i], in.c);
        }
        break;
      case Op::Exp:
        ExpLanes(top, bad, n);
        break;
      case Op::Func:
        FunctionLanes(in.fn, top, top, bad, n);
        break;
      case Op::Fact:
        KV_LANES {
          if (!Finite(top[i])) bad[i] |= 1;
          else top[i] = FactorialOf(top[i]);
        }
        break;
      default: __builtin_unreachable();  // the lane code holds one form per step
    }
  }
#undef KV_LANES
#undef KV_LANE_OF
  // The points the machine code leaves to the single-point runner, then the undefined points end
  // with the value 0, as the single calls give it.
  bool any = false;
  auto finish = [&](int i) {
    if (!bad[i]) return;
    if (bad[i] & native::kRedo) {
      Extended v;
      const Extended& ki = k[i * kStride];
      const bool ok = p.splitConstants ? Run<true>(p, ki, x[i], v) : Run<false>(p, ki, x[i], v);
      top[i] = ok ? v : 0.0L;
      bad[i] = !ok;
      any |= !ok;
      return;
    }
    std::memset(static_cast<void*>(top + i), 0, sizeof(Extended));
    any = true;
  };
  // Where the machine code ends the program, it has tested the values already, and the marks are
  // read eight at a time.
  int i = 0;
  if (plan && plan->testsValues) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t marks;
      std::memcpy(&marks, bad + i, 8);
      if (marks)
        for (int j = i; j < i + 8; ++j) finish(j);
    }
  } else {
    for (int j = 0; j < n; ++j) bad[j] |= !FiniteBits(top + j);
  }
  for (; i < n; ++i) finish(i);
  return any;
}

// Runs a program for every point, each as the single call runs it; K is k[0] for every point
// (kStride 0) or k[i] (kStride 1). Returns whether any point is undefined.
template <bool KernelPairs>
bool RunMany(const Program& p, const Extended* k, int kStride, const Extended* x, size_t n, Extended* out,
             std::uint8_t* bad) {
  bool any = false;
  size_t i = 0;
  for (; i + 1 < n; i += 2) {
    const size_t ki = i * size_t(kStride);
    if (RunTwo<KernelPairs>(p, k[ki], k[ki + size_t(kStride)], x[i], x[i + 1], out[i], out[i + 1])) {
      bad[i] = bad[i + 1] = 0;
      continue;
    }
    for (size_t j = i; j < i + 2; ++j) {
      Extended v;
      const bool ok = Run<true>(p, k[j * size_t(kStride)], x[j], v);
      out[j] = ok ? v : 0.0L;
      bad[j] = !ok;
      any |= !ok;
    }
  }
  for (; i < n; ++i) {
    Extended v;
    const bool ok = Run<true>(p, k[i * size_t(kStride)], x[i], v);
    out[i] = ok ? v : 0.0L;
    bad[i] = !ok;
    any |= !ok;
  }
  return any;
}

// Recently compiled formulas; the entry used last is tried first, by the address of its text: the
// entry shares the caller's buffer, which therefore cannot change while it is kept.
class FormulaCache {
 public:
  const Program& Get(const QString& text) {
    if (text.data_ptr().data() == lastText_ && text.size() == lastSize_ && DecimalComma == lastComma_)
      return *lastProgram_;
    return Find(text, DecimalComma);
  }

  void Clear() {
    entries_.clear();
    last_ = -1;
    lastSize_ = -1;
  }

 private:
  [[gnu::noinline]] const Program& Find(const QString& text, bool comma) {
    ++clock_;
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.comma == comma && e.text == text) {
        e.text = text;  // share the caller's buffer, so the next call is recognised by its address
        e.lastUse = clock_;
        last_ = int(i);
        return Remember();
      }
    }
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
    return Remember();
  }

  const Program& Remember() {
    const Entry& e = entries_[size_t(last_)];
    lastText_ = e.text.data_ptr().data();
    lastSize_ = e.text.size();
    lastComma_ = e.comma;
    lastProgram_ = e.program.get();
    return *e.program;
  }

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
  const char16_t* lastText_ = nullptr;
  qsizetype lastSize_ = -1;
  bool lastComma_ = false;
  const Program* lastProgram_ = nullptr;
};

// Constant-initialized, so that no call tests a guard.
constinit FormulaCache formulaCache;

inline FormulaCache& Cache() { return formulaCache; }

// The compiled form of the formula for one call, with BracketCount kept for its readers.
[[gnu::always_inline]] inline const Program& Prepare(const QString& formula) {
  const Program& p = Cache().Get(formula);
  if (BracketCountValid == 0) BracketCount = p.openBrackets + 1;
  return p;
}

Extended Evaluate(const QString& formula, Extended k, Extended x, FormulaVariant variant) {
  FormulaError = false;
  const Program& p = Prepare(formula);
  Extended result;
  if (p.runs[int(variant)] &&
      (p.splitConstants ? Run<true>(p, k, x, result) : Run<false>(p, k, x, result)))
    return result;
  FormulaError = !p.blank;
  return 0;
}

}  // namespace

int FormulaTokenCapacity(FormulaVariant Variant) { return TokenLimit(Variant); }

Extended EvaluateFormula(const QString& Formula, Extended K, Extended X) {
  return Evaluate(Formula, K, X, FormulaVariant::Standard);
}

Extended EvaluateFormulaLong(const QString& Formula, Extended K, Extended X) {
  return Evaluate(Formula, K, X, FormulaVariant::Long);
}

Extended EvaluateFormulaPrecise(const QString& Formula, Extended K, Extended X) {
  return Evaluate(Formula, K, X, FormulaVariant::Precise);
}

LetterFormula::LetterFormula(const QString& text, const QString& letters) {
  auto p = std::make_shared<Program>();
  std::string names;
  for (QChar c : letters)
    if (c.unicode() < 128) names.push_back(char(c.unicode()));
  letters_ = int(names.size());
  p->openBrackets = static_cast<int>(text.count(u'('));
  CompileInto(text, *p, names);
  p->blank = text.isEmpty() || (p->code.empty() && text.trimmed().isEmpty());
  program_ = std::move(p);
}

bool LetterFormula::Valid() const {
  const auto* p = static_cast<const Program*>(program_.get());
  return p && (p->valid || p->blank);
}

LetterStatus LetterFormula::Evaluate(std::span<const Extended> values, Extended& result) const {
  result = 0;
  FormulaError = true;
  const auto* p = static_cast<const Program*>(program_.get());
  if (!p || int(values.size()) < letters_) return LetterStatus::Undefined;
  if (p->blank) {
    FormulaError = false;
    return LetterStatus::Ok;
  }
  if (!p->valid) return LetterStatus::Undefined;
  Extended failed = 0;
  if (!RunLetters(*p, values.data(), result, failed)) {
    result = 0;
    return std::isinf(failed) ? LetterStatus::Overflow : LetterStatus::Undefined;
  }
  FormulaError = false;
  return LetterStatus::Ok;
}

namespace {

// K is Ks[0] for every point (kStride 0) or Ks[i] (kStride 1).
bool EvaluateMany(const QString& formula, const Extended* ks, int kStride, std::span<const Extended> xs,
                  std::span<Extended> values, std::span<std::uint8_t> undefined, FormulaVariant variant) {
  const size_t count = std::min({xs.size(), values.size(), undefined.size()});
  FormulaError = false;
  const Program* p = &Prepare(formula);
  if (!p->runs[int(variant)]) {
    std::fill_n(values.begin(), count, 0.0L);
    std::fill_n(undefined.begin(), count, std::uint8_t(p->blank ? 0 : 1));
    FormulaError = !p->blank && count > 0;
    return !FormulaError;
  }
  PrepareMany(*p, count);
  bool any = false;
  const bool lanes = RunsInLanes(*p);
  if (!p->splitConstants && !lanes) {
    // Constants beyond the double range, which RunTwo does not load: point by point.
    for (size_t i = 0; i < count; ++i) {
      const Extended k = ks[i * size_t(kStride)];
      Extended v;
      const bool ok = Run<false>(*p, k, xs[i], v);
      values[i] = ok ? v : 0.0L;
      undefined[i] = !ok;
      any |= !ok;
    }
  } else if (!lanes) {
    any = p->kernelPairs ? RunMany<true>(*p, ks, kStride, xs.data(), count, values.data(), undefined.data())
                         : RunMany<false>(*p, ks, kStride, xs.data(), count, values.data(), undefined.data());
  } else {
    for (size_t start = 0; start < count; start += kLanes) {
      const int n = int(std::min<size_t>(kLanes, count - start));
      Extended* out = values.data() + start;
      std::uint8_t* bad = undefined.data() + start;
      any |= RunLanes(*p, ks + start * size_t(kStride), kStride, xs.data() + start, n, out, bad);
    }
  }
  FormulaError = any;
  return !any;
}

}  // namespace

bool EvaluateFormulaMany(const QString& Formula, Extended K, std::span<const Extended> X, std::span<Extended> Values,
                         std::span<std::uint8_t> Undefined, FormulaVariant Variant) {
  return EvaluateMany(Formula, &K, 0, X, Values, Undefined, Variant);
}

bool EvaluateFormulaManyAt(const QString& Formula, std::span<const Extended> K, std::span<const Extended> X,
                           std::span<Extended> Values, std::span<std::uint8_t> Undefined, FormulaVariant Variant) {
  return EvaluateMany(Formula, K.data(), 1, X.first(std::min(K.size(), X.size())), Values, Undefined, Variant);
}

bool EvaluateCurveFormulaMany(const QString& Formula, std::span<const Extended> Parameter, std::span<Extended> Values,
                              std::span<std::uint8_t> Undefined, FormulaVariant Variant) {
  return EvaluateMany(Formula, Parameter.data(), 1, Parameter, Values, Undefined, Variant);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Error bound of one value
//
// The formula compiled without folding runs once more on values that carry a bound of their error,
// each step with the library's extended functions: the step's own rounding adds its units of the last
// place, and each operand's error enters through the step's derivative (first order).

// One rounding of the extended arithmetic, and the few units of the last place of the library's functions.
constexpr Extended kStepRounding = LDBL_EPSILON / 2;
constexpr Extended kLibraryRounding = 4 * LDBL_EPSILON;
constexpr Extended kUnbounded = __builtin_infl();

struct Bounded {
  Extended v = 0;
  Extended e = 0;  // |v - exact value| is at most e
};

// |d| * e, where an exact operand (e = 0) adds nothing even at an infinite derivative.
inline Extended Spread(Extended d, Extended e) { return e == 0 ? 0 : std::fabs(d) * e; }

inline Bounded Rounded(Extended r, Extended e, Extended rounding = kStepRounding) {
  return {r, e + rounding * std::fabs(r)};
}

// A number of the text carries the rounding of its reading, except where it has few binary digits: a whole
// number of up to 64 bits, or one of at most 48 significant bits (0.5, 2.25), which a decimal that has no
// exact binary value reaches by chance once in 65536 times.
Bounded ConstantBound(Extended c) {
  int exponent;
  const Extended mantissa = std::ldexp(std::frexp(c, &exponent), 48);
  const bool exact = (c == std::trunc(c) && std::fabs(c) < 18446744073709551616.0L) || mantissa == std::trunc(mantissa);
  return {c, exact ? 0 : kStepRounding * std::fabs(c)};
}

// a·b - r exactly for r the rounded product (Dekker's product of halves: the library's fused multiply-add on
// extended numbers is slow), where the halves can neither overflow nor underflow.
inline Extended ProductResidual(Extended a, Extended b, Extended r) {
  constexpr Extended kSplit = 4294967297.0L;  // 2^32 + 1
  constexpr Extended kSafe = 1E2000L;
  const Extended fa = std::fabs(a), fb = std::fabs(b), fr = std::fabs(r);
  if (fa == 0 || fb == 0) return 0;
  if (!(fa < kSafe && fb < kSafe && fa > 1 / kSafe && fb > 1 / kSafe && fr > 1 / kSafe)) return std::fma(a, b, -r);
  const Extended ta = kSplit * a, tb = kSplit * b;
  const Extended ah = ta - (ta - a), al = a - ah;
  const Extended bh = tb - (tb - b), bl = b - bh;
  return ((ah * bh - r) + ah * bl + al * bh) + al * bl;
}

// The four operations and the root add their own rounding error exactly (the sum's by Knuth's two-sum, the
// others from the exact residual that a fused multiply-add gives), so that an exact step adds nothing.
Bounded Sum(Bounded a, Bounded b, bool subtract) {
  const Extended y = subtract ? -b.v : b.v;
  const Extended r = a.v + y;
  const Extended back = r - a.v;
  const Extended rounding = (a.v - (r - back)) + (y - back);
  return {r, a.e + b.e + std::fabs(rounding)};
}
Bounded Product(Bounded a, Bounded b) {
  const Extended r = a.v * b.v;
  return {r, Spread(b.v, a.e) + Spread(a.v, b.e) + a.e * b.e + std::fabs(ProductResidual(a.v, b.v, r))};
}
Bounded Quotient(Bounded a, Bounded b) {
  if (b.v == 0) return {kError, 0};
  const Extended r = a.v / b.v;
  if (b.e >= std::fabs(b.v)) return {r, kUnbounded};  // the divisor may be 0
  const Extended rounding = std::fabs((a.v - r * b.v - ProductResidual(r, b.v, r * b.v)) / b.v) * (1 + kStepRounding);
  return {r, (a.e + Spread(r, b.e)) / (std::fabs(b.v) - b.e) + rounding};
}

// b^n for a whole n by IntegerPower's products.
Bounded WholePowerBound(Bounded b, std::int64_t n) {
  if (n == 0) return {1.0L, 0};
  if (b.v == 0 && n > 0) return {0.0L, b.e == 0 ? 0 : std::pow(b.e, Extended(n))};
  if (b.e > 0 && b.e >= std::fabs(b.v)) {
    const Extended r = IntegerPower(b.v, n);
    return {r, n > 0 ? std::pow(std::fabs(b.v) + b.e, Extended(n)) : kUnbounded};
  }
  std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
  Bounded result{1.0L, 0};
  while (m) {
    if (m & 1) result = Product(result, b);
    m >>= 1;
    if (m) b = Product(b, b);
  }
  return n < 0 ? Quotient({1.0L, 0}, result) : result;
}

// b^x as Power takes it, with the library's power for a broken exponent.
Bounded PowerBound(Bounded b, Bounded x) {
  if (x.e == 0 && x.v == std::trunc(x.v) && std::fabs(x.v) <= 1024.0L)
    return WholePowerBound(b, static_cast<std::int64_t>(x.v));
  Extended r;
  if (x.v == 0) r = 1.0L;
  else if (b.v == 0 && x.v > 0) r = 0.0L;
  else if (x.v == std::trunc(x.v) && std::fabs(x.v) <= 2147483647.0L) r = std::pow(b.v, x.v);
  else if (b.v > 0) r = std::pow(b.v, x.v);
  else if (!Finite(Power(b.v, x.v))) return {kError, 0};
  else r = -std::pow(-b.v, x.v);  // an odd root of a negative base
  if (!Finite(r)) return {r, 0};
  Extended e = 0;
  if (b.e > 0) {
    if (b.v == 0 || b.e >= std::fabs(b.v)) e = x.v > 0 ? std::pow(std::fabs(b.v) + b.e, x.v) : kUnbounded;
    else e = Spread(x.v * r / b.v, b.e);
  }
  // A negative base takes the exponent's error as its odd root does.
  if (x.e > 0 && b.v != 0) e += Spread(r * std::log(std::fabs(b.v)), x.e);
  return Rounded(r, e, kLibraryRounding);
}

// A function of a value in the current angle mode, with its error in radians.
struct BoundedAngle {
  Extended a;  // radians
  Extended e;
  int quarter;  // AngleInRadians's quarter: sine and cosine exact there
};

BoundedAngle AngleBound(Bounded v) {
  BoundedAngle angle{};
  angle.a = AngleInRadians(v.v, angle.quarter);
  if (RadianMode) {
    angle.e = v.e;
  } else {
    const Extended perDegree = fastmath::detail::Joined(fastmath::detail::kPiOver180Pair);
    angle.e = v.e * perDegree + (angle.quarter >= 0 ? 0 : 2 * kStepRounding * std::fabs(angle.a));
  }
  return angle;
}

Bounded FromRadiansBound(Bounded r) { return RadianMode ? r : Rounded(FromRadians(r.v), r.e * 57.3L); }

Bounded FunctionBound(Fn fn, Bounded u) {
  const Extended v = u.v, e = u.e;
  const auto library = [](Extended r, Extended spread) { return Rounded(r, spread, kLibraryRounding); };
  switch (fn) {
    case Fn::Abs: return {std::fabs(v), e};
    case Fn::Sgn: {
      const Extended r = v < 0 ? -1.0L : (v > 0 ? 1.0L : 0.0L);
      return {r, e > 0 && e >= std::fabs(v) ? 2.0L : 0.0L};
    }
    case Fn::Sqr: return Product(u, u);
    case Fn::Sqrt: {
      if (v < 0) return {kError, 0};
      const Extended r = std::sqrt(v);
      const Extended rounding = r == 0 ? 0 : std::fabs(v - r * r - ProductResidual(r, r, r * r)) / r;
      return {r, rounding + (e == 0 ? 0 : (v == 0 ? std::sqrt(e) : e / (r + std::sqrt(std::max<Extended>(v - e, 0)))))};
    }
    case Fn::Ln: case Fn::Ld: case Fn::Lg: {
      if (v <= 0) return {kError, 0};
      const Extended scale = fn == Fn::Ln ? 1.0L : (fn == Fn::Ld ? 1.0L / std::log(2.0L) : 1.0L / std::log(10.0L));
      const Extended r = std::log(v) * scale;
      if (e >= v) return {r, kUnbounded};
      return library(r, scale * e / (v - e));
    }
    case Fn::Sin: case Fn::Cos: case Fn::Tan: case Fn::Cot: case Fn::Sec: case Fn::Csc: {
      const BoundedAngle angle = AngleBound(u);
      Extended s, c;
      if (angle.quarter >= 0) {
        s = kQuarterSin[angle.quarter];
        c = kQuarterCos[angle.quarter];
      } else {
        s = std::sin(angle.a);
        c = std::cos(angle.a);
      }
      const Extended rounding = angle.quarter >= 0 ? 0 : kLibraryRounding;
      const Extended ea = angle.e;
      if (fn == Fn::Sin) return Rounded(s, Spread(c, ea) + ea * ea / 2, rounding);
      if (fn == Fn::Cos) return Rounded(c, Spread(s, ea) + ea * ea / 2, rounding);
      if (fn == Fn::Tan && v == 0) return {0, ea};
      const Extended d = fn == Fn::Tan || fn == Fn::Sec ? c : s;
      if (d == 0) return {kError, 0};
      const Extended r = fn == Fn::Tan ? s / c : (fn == Fn::Cot ? c / s : 1.0L / d);
      // Each derivative is at most 1/d² in size (tan' = 1/cos², sec' = sin/cos², ...), d not reaching 0.
      if (ea >= std::fabs(d)) return {r, kUnbounded};
      const Extended near = std::fabs(d) - ea;
      return Rounded(r, Spread(1.0L / (near * near), ea), 2 * rounding + kStepRounding);
    }
    case Fn::ArcSin: case Fn::ArcCos: {
      if (v < -1 || v > 1) return {kError, 0};
      const Extended r = fn == Fn::ArcSin ? std::asin(v) : std::acos(v);
      const Extended room = 1 - std::fabs(v);
      // Near ±1 the arc grows as the root of the distance to it.
      const Extended spread =
          e == 0 ? 0 : (e >= room ? 1.6L * std::sqrt(2 * (e + room)) : e / std::sqrt((room - e) * (2 - room + e)));
      return FromRadiansBound(library(r, spread));
    }
    case Fn::ArcTan: return FromRadiansBound(library(std::atan(v), Spread(1.0L / (1 + v * v), e)));
    case Fn::Sinh: return library(std::sinh(v), Spread(std::cosh(std::fabs(v) + e), e));
    case Fn::Cosh: return library(std::cosh(v), Spread(std::sinh(std::fabs(v) + e), e));
    case Fn::Tanh: {
      const Extended t = std::tanh(v);
      return library(t, Spread(1 - t * t, e));
    }
    case Fn::Coth: {
      if (v == 0) return {kError, 0};
      const Extended r = 1.0L / std::tanh(v);
      if (e >= std::fabs(v)) return {r, kUnbounded};
      const Extended s = std::sinh(std::fabs(v) - e);
      return library(r, Spread(1.0L / (s * s), e));
    }
    case Fn::ArSinh: return library(std::asinh(v), Spread(1.0L / std::sqrt(1 + v * v), e));
    case Fn::ArCosh: {
      if (v < 1) return {kError, 0};
      const Extended r = std::acosh(v);
      const Extended room = v - 1;
      const Extended spread = e == 0 ? 0 : (e >= room ? std::sqrt(2 * (e + room)) : e / std::sqrt((room - e) * (v + 1 - e)));
      return library(r, spread);
    }
    case Fn::ArTanh: case Fn::ArCoth: {
      const bool inside = fn == Fn::ArTanh;
      if (inside ? (v <= -1 || v >= 1) : (v >= -1 && v <= 1)) return {kError, 0};
      const Extended r = inside ? std::atanh(v) : std::atanh(1.0L / v);
      const Extended room = std::fabs(1 - std::fabs(v));
      if (e >= room) return {r, kUnbounded};
      const Extended near = std::fabs(v) + (inside ? e : -e);
      return library(r, Spread(1.0L / std::fabs(1 - near * near), e));
    }
  }
  return {kError, 0};
}

Bounded FactorialBound(Bounded u) {
  const Extended r = FactorialOf(u.v);
  if (!Finite(r)) return {r, 0};
  const Extended factors = std::max<Extended>(std::ceil(u.v), 1);
  // d/dx of x·(x-1)·... is the product times the sum of the factors' reciprocals, about ln x + 1 of them.
  return Rounded(r, Spread(r * (std::log(factors) + 1), u.e), factors * kStepRounding);
}

// b^(n + 1/2) as PowHalf takes it.
Bounded HalfPowerBound(Bounded b, std::int32_t n) {
  if (b.v < 0) return {kError, 0};
  if (b.v == 0) return n >= 0 ? Bounded{0, b.e == 0 ? 0 : std::pow(b.e, Extended(n) + 0.5L)} : Bounded{kError, 0};
  return PowerBound(b, {Extended(n) + 0.5L, 0});
}

// Runs a program compiled without folding on bounded values; false where the formula is undefined.
bool RunBounded(const Program& p, Extended k, Extended x, Extended kError, Bounded& result) {
  static std::vector<Bounded> st;  // kept, so that rows of a table allocate nothing
  st.clear();
  st.reserve(size_t(p.stackDepth) + 1);
  const auto top = []() -> Bounded& { return st.back(); };
  const auto pop = [] {
    const Bounded b = st.back();
    st.pop_back();
    return b;
  };
  const Bounded bx{x, 0}, bk{k, kError};
  for (const Instr& in : p.code) {
    const auto c = [&in] { return ConstantBound(in.c); };
    switch (BaseOp(in.op)) {
      case Op::LoadC: st.push_back(c()); break;
      case Op::LoadX: st.push_back(bx); break;
      case Op::LoadK: st.push_back(bk); break;
      case Op::LoadXPowInt: st.push_back(WholePowerBound(bx, in.n)); break;
      case Op::LoadXFunc: st.push_back(FunctionBound(in.fn, bx)); break;
      case Op::Neg: top().v = -top().v; break;
      case Op::Add: { const Bounded b = pop(); top() = Sum(top(), b, false); break; }
      case Op::Sub: { const Bounded b = pop(); top() = Sum(top(), b, true); break; }
      case Op::Mul: { const Bounded b = pop(); top() = Product(top(), b); break; }
      case Op::Div: { const Bounded b = pop(); top() = Quotient(top(), b); break; }
      case Op::Pow: { const Bounded b = pop(); top() = PowerBound(top(), b); break; }
      case Op::AddC: top() = Sum(top(), c(), false); break;
      case Op::SubC: top() = Sum(top(), c(), true); break;
      case Op::MulC: top() = Product(top(), c()); break;
      case Op::DivC: top() = Quotient(top(), c()); break;
      case Op::RSubC: top() = Sum(c(), top(), true); break;
      case Op::RDivC: top() = Quotient(c(), top()); break;
      case Op::PowC: top() = PowerBound(top(), c()); break;
      case Op::RPowC: top() = PowerBound(c(), top()); break;
      case Op::AddX: top() = Sum(top(), bx, false); break;
      case Op::SubX: top() = Sum(top(), bx, true); break;
      case Op::MulX: top() = Product(top(), bx); break;
      case Op::DivX: top() = Quotient(top(), bx); break;
      case Op::RSubX: top() = Sum(bx, top(), true); break;
      case Op::RDivX: top() = Quotient(bx, top()); break;
      case Op::RPowX: top() = PowerBound(bx, top()); break;
      case Op::PowInt: top() = WholePowerBound(top(), in.n); break;
      case Op::PowHalf: top() = HalfPowerBound(top(), in.n); break;
      case Op::Exp: {
        const Extended r = std::exp(top().v);
        top() = Rounded(r, Spread(r, top().e) * (top().e < 1 ? 1 + top().e : kUnbounded), kLibraryRounding);
        break;
      }
      case Op::Func: top() = FunctionBound(in.fn, top()); break;
      case Op::Fact: top() = FactorialBound(top()); break;
      default: return false;
    }
    if (!Finite(st.back().v)) return false;
  }
  if (st.size() != 1) return false;
  result = st.back();
  return true;
}

}  // namespace

namespace {

// The program of a formula compiled without folding, and whether the program the evaluator runs (folded)
// has the same steps: then the evaluator's values are those of these steps.
struct BoundCompiled {
  QString text;
  char separator = 0;
  Program program;
  bool unfolded = false;
};

const BoundCompiled& BoundCompiledOf(const QString& Formula) {
  // The last texts compiled without folding, for the rows of a table of up to three formulas.
  static BoundCompiled compiled[4];
  static int next = 0;
  BoundCompiled* found = nullptr;
  for (BoundCompiled& c : compiled)
    if (!c.text.isNull() && c.text == Formula && c.separator == DecimalSeparator()) found = &c;
  if (!found) {
    found = &compiled[next];
    next = (next + 1) % 4;
    found->program = Program();
    CompileInto(Formula, found->program, {}, false);
    Program folded;
    CompileInto(Formula, folded);
    found->unfolded = folded.valid && found->program.valid && folded.code.size() == found->program.code.size() &&
                      std::equal(folded.code.begin(), folded.code.end(), found->program.code.begin(),
                                 [](const Instr& a, const Instr& b) {
                                   return a.op == b.op && a.fn == b.fn && a.n == b.n &&
                                          (a.c == b.c || (std::isnan(a.c) && std::isnan(b.c)));
                                 });
    found->text = Formula;
    found->separator = DecimalSeparator();
  }
  return *found;
}

const Program& BoundProgram(const QString& Formula) { return BoundCompiledOf(Formula).program; }

Extended BoundOf(const Program& p, Extended K, Extended X, Extended Value, Extended KError) {
  Bounded b;
  const bool ok = p.valid && !p.code.empty() && Finite(Value) && RunBounded(p, K, X, KError, b);
  if (!ok) return kError;
  const Extended bound = b.e + std::fabs(Value - b.v);
  return std::isnan(bound) ? kUnbounded : bound;
}

// A bound of the relative error of a program's value over a range of its variable, where every step is one
// of the four operations (or a whole power of them) and none can cancel digits: the steps run on ranges
// of values with a bound of each one's relative error. Whole numbers stay exact while they are below
// 2^63; a sum of operands of one sign keeps the larger relative error; operands of opposite signs are taken
// only where both are exact (the sum's own rounding is then its only error).
struct RangeValue {
  Extended lo = 0, hi = 0;  // holds both the computed and the exact values
  Extended r = 0;           // |computed - exact| <= r * |exact|
  bool whole = false;       // exact whole numbers
  Extended least = 0;       // the smallest magnitude of a value that is not 0
};

constexpr Extended kWholeLimit = 9223372036854775807.0L;  // 2^63
constexpr Extended kRangeLimit = 1E4000L;

inline Extended Largest(const RangeValue& a) { return std::max(std::fabs(a.lo), std::fabs(a.hi)); }

// Widens each end of the range by the relative error of its values and the rounding of the end itself.
inline RangeValue Widened(RangeValue a) {
  if (a.whole) return a;
  const Extended w = a.r + 4 * LDBL_EPSILON;
  a.lo -= std::fabs(a.lo) * w;
  a.hi += std::fabs(a.hi) * w;
  return a;
}

inline bool InRange(const RangeValue& a) {
  return Largest(a) < kRangeLimit && (a.whole || a.lo > 0 || a.hi < 0 || a.least > 1 / kRangeLimit);
}

RangeValue RangeConstant(Extended c) {
  const Bounded b = ConstantBound(c);
  RangeValue v{c, c, b.e == 0 ? 0 : kStepRounding, false, c == 0 ? LDBL_MAX : std::fabs(c)};
  v.whole = b.e == 0 && c == std::trunc(c) && std::fabs(c) < kWholeLimit;
  return v.r == 0 ? v : Widened(v);
}

RangeValue RangeNeg(RangeValue a) {
  std::swap(a.lo, a.hi);
  a.lo = -a.lo;
  a.hi = -a.hi;
  return a;
}

std::optional<RangeValue> RangeSum(const RangeValue& a, RangeValue b, bool subtract) {
  if (subtract) b = RangeNeg(b);
  RangeValue s{a.lo + b.lo, a.hi + b.hi};
  if (a.whole && b.whole && Largest(s) < kWholeLimit) {
    s.whole = true;
    s.least = 1;
    return s;
  }
  // Operands of opposite signs may cancel; their values are bounded one by one.
  const bool oneSign = (a.lo >= 0 && b.lo >= 0) || (a.hi <= 0 && b.hi <= 0);
  if (!oneSign && (a.r > 0 || b.r > 0)) return std::nullopt;
  const Extended within = std::max(a.r, b.r);
  s.r = within + kStepRounding * (1 + within);
  s = Widened(s);
  s.least = s.lo > 0 || s.hi < 0 ? std::min(std::fabs(s.lo), std::fabs(s.hi)) : (oneSign ? std::min(a.least, b.least) : 0);
  return s;
}

std::optional<RangeValue> RangeProduct(const RangeValue& a, const RangeValue& b) {
  const Extended c[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  RangeValue p{*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
  p.least = a.least * b.least;
  if (a.whole && b.whole && Largest(p) < kWholeLimit) {
    p.whole = true;
    p.least = 1;
    return p;
  }
  p.r = a.r + b.r + a.r * b.r + kStepRounding * (1 + a.r) * (1 + b.r);
  p = Widened(p);
  return p;
}

std::optional<RangeValue> RangeQuotient(const RangeValue& a, const RangeValue& b) {
  if (!(b.lo > 0 || b.hi < 0) || !(b.r < 1e-3L)) return std::nullopt;
  const Extended c[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
  RangeValue q{*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
  q.least = a.least / Largest(b);
  const Extended within = (1 + a.r) / (1 - b.r) - 1;
  q.r = within * (1 + 4 * LDBL_EPSILON) + kStepRounding * (1 + within);
  return Widened(q);
}

// b^n as WholePower multiplies it out.
std::optional<RangeValue> RangePower(RangeValue b, std::int32_t n) {
  if (n == 0) return RangeConstant(1);
  std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-std::int64_t(n)) : static_cast<std::uint64_t>(n);
  std::optional<RangeValue> result;
  while (m) {
    if (m & 1) {
      result = result ? RangeProduct(*result, b) : b;
      if (!result || !InRange(*result)) return std::nullopt;
    }
    m >>= 1;
    if (m) {
      const std::optional<RangeValue> square = RangeProduct(b, b);
      if (!square || !InRange(*square)) return std::nullopt;
      b = *square;
    }
  }
  return n < 0 ? RangeQuotient(RangeConstant(1), *result) : result;
}

// The relative error bound of the program's values for K = X within x (exact values); none where a step
// is not one of those above or may cancel.
std::optional<Extended> RangeRelativeError(const Program& p, const RangeValue& x) {
  static std::vector<RangeValue> st;  // kept, so that a block of a table allocates nothing
  st.clear();
  st.reserve(std::size_t(p.stackDepth) + 1);
  for (const Instr& in : p.code) {
    std::optional<RangeValue> r;
    const auto pop = [] {
      const RangeValue v = st.back();
      st.pop_back();
      return v;
    };
    switch (BaseOp(in.op)) {
      case Op::LoadC: st.push_back(RangeConstant(in.c)); continue;
      case Op::LoadX: case Op::LoadK: st.push_back(x); continue;
      case Op::LoadXPowInt: r = RangePower(x, in.n); if (r) st.push_back(*r); break;
      case Op::Neg: st.back() = RangeNeg(st.back()); continue;
      case Op::Add: case Op::Sub: { const RangeValue b = pop(); r = RangeSum(st.back(), b, BaseOp(in.op) == Op::Sub); break; }
      case Op::Mul: { const RangeValue b = pop(); r = RangeProduct(st.back(), b); break; }
      case Op::Div: { const RangeValue b = pop(); r = RangeQuotient(st.back(), b); break; }
      case Op::AddC: case Op::SubC: r = RangeSum(st.back(), RangeConstant(in.c), in.op == Op::SubC); break;
      case Op::MulC: r = RangeProduct(st.back(), RangeConstant(in.c)); break;
      case Op::DivC: r = RangeQuotient(st.back(), RangeConstant(in.c)); break;
      case Op::RSubC: r = RangeSum(RangeConstant(in.c), st.back(), true); break;
      case Op::RDivC: r = RangeQuotient(RangeConstant(in.c), st.back()); break;
      case Op::AddX: case Op::SubX: r = RangeSum(st.back(), x, in.op == Op::SubX); break;
      case Op::MulX: r = RangeProduct(st.back(), x); break;
      case Op::DivX: r = RangeQuotient(st.back(), x); break;
      case Op::RSubX: r = RangeSum(x, st.back(), true); break;
      case Op::RDivX: r = RangeQuotient(x, st.back()); break;
      case Op::PowInt: r = RangePower(st.back(), in.n); break;
      default: return std::nullopt;
    }
    if (!r || !InRange(*r) || !(r->r < 1e-6L)) return std::nullopt;
    if (BaseOp(in.op) != Op::LoadXPowInt) st.back() = *r;
  }
  if (st.size() != 1) return std::nullopt;
  return st.back().r;
}

}  // namespace

Extended FormulaErrorBound(const QString& Formula, Extended K, Extended X, Extended Value, Extended KError) {
  if (Formula.trimmed().isEmpty()) return 0;
  const bool error = FormulaError;
  const Extended bound = BoundOf(BoundProgram(Formula), K, X, Value, KError);
  FormulaError = error;
  return bound;
}

std::optional<Extended> FormulaRelativeErrorBound(const QString& Formula, Extended Lo, Extended Hi, bool Whole) {
  if (Formula.trimmed().isEmpty() || !(Lo <= Hi) || !(std::fabs(Lo) < kRangeLimit && std::fabs(Hi) < kRangeLimit))
    return std::nullopt;
  const BoundCompiled& compiled = BoundCompiledOf(Formula);
  if (!compiled.unfolded || !compiled.program.valid) return std::nullopt;
  RangeValue x{Lo, Hi, 0, Whole && std::max(std::fabs(Lo), std::fabs(Hi)) < kWholeLimit, 0};
  x.least = x.whole ? 1 : (Lo > 0 || Hi < 0 ? std::min(std::fabs(Lo), std::fabs(Hi)) : 0);
  if (Lo == 0 && Hi == 0) x.least = LDBL_MAX;
  const std::optional<Extended> r = RangeRelativeError(compiled.program, x);
  if (!r) return std::nullopt;
  return *r / (1 - *r) * (1 + 4 * LDBL_EPSILON);
}

void CurveFormulaErrorBounds(const QString& Formula, std::span<const Extended> Parameter,
                             std::span<const Extended> Values, std::span<Extended> Bounds) {
  const std::size_t n = std::min({Parameter.size(), Values.size(), Bounds.size()});
  if (Formula.trimmed().isEmpty()) {
    std::fill_n(Bounds.begin(), n, Extended(0));
    return;
  }
  const bool error = FormulaError;
  // Steps that cannot cancel bound every value by one relative error, without a run per value.
  if (n > 0) {
    Extended lo = Parameter[0], hi = Parameter[0];
    bool whole = true;
    for (std::size_t i = 0; i < n; ++i) {
      const Extended t = Parameter[i];
      lo = std::min(lo, t);
      hi = std::max(hi, t);
      whole &= std::fabs(t) < kWholeLimit / 2 && fastmath::detail::NearestWhole(t) == t;  // NearestWhole: below 2^62
    }
    if (const std::optional<Extended> r = FormulaRelativeErrorBound(Formula, lo, hi, whole)) {
      for (std::size_t i = 0; i < n; ++i) Bounds[i] = *r * std::fabs(Values[i]);
      FormulaError = error;
      return;
    }
  }
  const Program& p = BoundProgram(Formula);
  for (std::size_t i = 0; i < n; ++i) Bounds[i] = BoundOf(p, Parameter[i], Parameter[i], Values[i], 0);
  FormulaError = error;
}

void ClearFormulaCache() { Cache().Clear(); }

#undef KV_EACH_FN

}  // namespace kv
