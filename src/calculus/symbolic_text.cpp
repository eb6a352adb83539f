#include "calculus/symbolic_text.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace kv {

namespace {

constexpr std::array<std::pair<const char*, SymbolicStatus>, 9> kStatusNames = {{
    {"Ok", SymbolicStatus::Ok},
    {"NotUnderstood", SymbolicStatus::NotUnderstood},
    {"OutsideLanguage", SymbolicStatus::OutsideLanguage},
    {"NotPolynomial", SymbolicStatus::NotPolynomial},
    {"NoDerivative", SymbolicStatus::NoDerivative},
    {"TooLong", SymbolicStatus::TooLong},
    {"TimeLimit", SymbolicStatus::TimeLimit},
    {"NoHelper", SymbolicStatus::NoHelper},
    {"HelperFailed", SymbolicStatus::HelperFailed},
}};

// The names a formula may call, and the library name each is read as.
constexpr std::array<std::pair<const char*, const char*>, 30> kFunctionNames = {{
    {"ABS", "ABS"},       {"SGN", "SIGN"},      {"SIGN", "SIGN"},     {"SQR", "SQR"},       {"SQRT", "SQRT"},
    {"LN", "LN"},         {"LD", "LD"},         {"LG", "LG"},         {"LOG", "LG"},        {"SIN", "SIN"},
    {"COS", "COS"},       {"TAN", "TAN"},       {"COT", "COT"},       {"SEC", "SEC"},       {"CSC", "CSC"},
    {"ARCSIN", "ASIN"},   {"ASIN", "ASIN"},     {"ARCCOS", "ACOS"},   {"ACOS", "ACOS"},     {"ARCTAN", "ATAN"},
    {"ATAN", "ATAN"},     {"ACOT", "ACOT"},     {"SINH", "SINH"},     {"COSH", "COSH"},     {"TANH", "TANH"},
    {"COTH", "COTH"},     {"ARSINH", "ARSINH"}, {"ARCOSH", "ARCOSH"}, {"ARTANH", "ARTANH"}, {"ARCOTH", "ARCOTH"},
}};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

QString WithoutLeadingZeros(const QString& digits) {
  qsizetype i = 0;
  while (i + 1 < digits.size() && digits[i] == u'0') ++i;
  return digits.mid(i);
}

// ---- Reading ---------------------------------------------------------------------------------------

class FormulaReader {
 public:
  explicit FormulaReader(QStringView text) : s_(text) {}

  std::optional<SymbolicNode> ReadAll() {
    std::optional<SymbolicNode> node = Stretch(0);
    if (!node || pos_ != s_.size()) return std::nullopt;
    return node;
  }

 private:
  // Brackets and signs deeper than this are refused, so that no walk over the tree runs out of stack.
  static constexpr int kMaxDepth = 200;

  QChar Peek() const { return pos_ < s_.size() ? s_[pos_] : QChar(); }
  bool Eat(char16_t c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

  std::optional<SymbolicNode> Stretch(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const bool negate = Peek() == u'-';
    if (negate || Peek() == u'+') ++pos_;
    std::optional<SymbolicNode> sum = Product(depth, false);
    if (!sum) return std::nullopt;
    if (negate) sum = SymbolicUnary(SymbolicOp::Neg, std::move(*sum));
    while (Peek() == u'+' || Peek() == u'-') {
      const SymbolicOp op = Peek() == u'+' ? SymbolicOp::Add : SymbolicOp::Sub;
      ++pos_;
      std::optional<SymbolicNode> next = Product(depth, true);
      if (!next) return std::nullopt;
      sum = SymbolicBinary(op, std::move(*sum), std::move(*next));
    }
    return sum;
  }

  std::optional<SymbolicNode> Product(int depth, bool afterOperator) {
    std::optional<SymbolicNode> product = Power(depth, afterOperator);
    if (!product) return std::nullopt;
    while (Peek() == u'*' || Peek() == u'/') {
      const SymbolicOp op = Peek() == u'*' ? SymbolicOp::Mul : SymbolicOp::Div;
      ++pos_;
      std::optional<SymbolicNode> next = Power(depth, true);
      if (!next) return std::nullopt;
      product = SymbolicBinary(op, std::move(*product), std::move(*next));
    }
    return product;
  }

  std::optional<SymbolicNode> Power(int depth, bool afterOperator) {
    std::optional<SymbolicNode> power = Operand(depth, afterOperator);
    if (!power) return std::nullopt;
    while (Eat(u'^')) {
      std::optional<SymbolicNode> exponent = Operand(depth, true);
      if (!exponent) return std::nullopt;
      power = SymbolicBinary(SymbolicOp::Pow, std::move(*power), std::move(*exponent));
    }
    return power;
  }

  // After an operator a sign belongs to the operand itself ("2^-1").
  std::optional<SymbolicNode> Operand(int depth, bool afterOperator) {
    const QChar c = Peek();
    const bool signedOperand = afterOperator && (c == u'-' || c == u'+');
    if (signedOperand) ++pos_;
    std::optional<SymbolicNode> operand = Primary(depth + (signedOperand ? 1 : 0));
    if (!operand) return std::nullopt;
    if (signedOperand && c == u'-') return SymbolicUnary(SymbolicOp::Neg, std::move(*operand));
    return operand;
  }

  std::optional<SymbolicNode> Primary(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    std::optional<SymbolicNode> node;
    const QChar c = Peek();
    if (c == u'(') {
      ++pos_;
      node = Stretch(depth + 1);
      if (!node || !Eat(u')')) return std::nullopt;
    } else if (IsDigit(c) || c == u'.') {
      node = Number();
    } else if (IsCapital(c)) {
      const qsizetype start = pos_;
      while (IsCapital(Peek())) ++pos_;
      const QStringView run = s_.mid(start, pos_ - start);
      if (Eat(u'(')) {
        const QString name = SymbolicFunctionName(run);
        if (name.isEmpty()) return std::nullopt;
        std::optional<SymbolicNode> argument = Stretch(depth + 1);
        if (!argument || !Eat(u')')) return std::nullopt;
        node = SymbolicFunction(name, std::move(*argument));
      } else if (run == u"X") {
        node = SymbolicLeaf(SymbolicOp::Variable);
      } else if (run == u"PI") {
        node = SymbolicLeaf(SymbolicOp::Pi);
      } else if (run == u"E") {
        node = SymbolicLeaf(SymbolicOp::E);
      }
    }
    if (!node) return std::nullopt;
    while (Eat(u'!')) {
      if (++depth > kMaxDepth) return std::nullopt;
      node = SymbolicUnary(SymbolicOp::Factorial, std::move(*node));
    }
    return node;
  }

  // Digits with at most one ".": the numerator without the point over a power of ten, trailing zeros
  // of the decimals dropped so that one value is one node ("1.50" as "1.5", ".0" as "0").
  std::optional<SymbolicNode> Number() {
    QString digits;
    int decimals = 0;
    bool point = false;
    while (IsDigit(Peek()) || Peek() == u'.') {
      if (Peek() == u'.') {
        if (point) return std::nullopt;
        point = true;
      } else {
        digits += Peek();
        if (point) ++decimals;
      }
      ++pos_;
    }
    if (digits.isEmpty()) return std::nullopt;
    while (decimals > 0 && digits.endsWith(u'0')) {
      digits.chop(1);
      --decimals;
    }
    if (digits.isEmpty()) digits = QStringLiteral("0");
    return SymbolicNumber(WithoutLeadingZeros(digits), QStringLiteral("1") + QString(decimals, u'0'));
  }

  QStringView s_;
  qsizetype pos_ = 0;
};

// A signed decimal number as a tree.
std::optional<SymbolicNode> ReadPoint(QStringView text) {
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.mid(1);
  if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return IsDigit(c) || c == u'.'; }))
    return std::nullopt;
  std::optional<SymbolicNode> number = ParseSymbolicFormula(text);
  if (!number || number->op != SymbolicOp::Number) return std::nullopt;
  if (negative) return SymbolicUnary(SymbolicOp::Neg, std::move(*number));
  return number;
}

// ---- Printing --------------------------------------------------------------------------------------

// The divisions of a digit string by a small number, and its products with one.
QString DivideDigits(const QString& digits, int divisor, int& remainder) {
  QString quotient;
  remainder = 0;
  for (QChar c : digits) {
    const int value = remainder * 10 + (c.unicode() - u'0');
    quotient += QChar(u'0' + value / divisor);
    remainder = value % divisor;
  }
  return WithoutLeadingZeros(quotient.isEmpty() ? QStringLiteral("0") : quotient);
}

QString MultiplyDigits(const QString& digits, int factor) {
  QString product;
  int carry = 0;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    const int value = (digits[i].unicode() - u'0') * factor + carry;
    product.prepend(QChar(u'0' + value % 10));
    carry = value / 10;
  }
  for (; carry > 0; carry /= 10) product.prepend(QChar(u'0' + carry % 10));
  return WithoutLeadingZeros(product.isEmpty() ? QStringLiteral("0") : product);
}

// How often `divisor` divides the digits; `rest` keeps what is left.
int FactorCount(QString& rest, int divisor) {
  int count = 0;
  for (;;) {
    int remainder = 0;
    const QString quotient = DivideDigits(rest, divisor, remainder);
    if (remainder != 0 || rest == u"0") return count;
    rest = quotient;
    ++count;
  }
}

struct NumberText {
  QString text;
  bool fraction = false;  // written as p/q
};

NumberText WriteNumber(const SymbolicNode& n) {
  const QString numerator = WithoutLeadingZeros(n.numerator.isEmpty() ? QStringLiteral("0") : n.numerator);
  const QString denominator = WithoutLeadingZeros(n.denominator.isEmpty() ? QStringLiteral("1") : n.denominator);
  if (denominator == u"1" || numerator == u"0") return {numerator, false};
  QString rest = denominator;
  const int twos = FactorCount(rest, 2);
  const int fives = FactorCount(rest, 5);
  if (rest != u"1") return {numerator + u'/' + denominator, true};
  const int places = std::max(twos, fives);
  QString digits = numerator;
  for (int i = twos; i < places; ++i) digits = MultiplyDigits(digits, 2);
  for (int i = fives; i < places; ++i) digits = MultiplyDigits(digits, 5);
  if (digits.size() <= places) digits = QString(places - digits.size() + 1, u'0') + digits;
  QString whole = digits.left(digits.size() - places);
  QString decimals = digits.right(places);
  while (decimals.endsWith(u'0')) decimals.chop(1);
  return {decimals.isEmpty() ? whole : whole + u'.' + decimals, false};
}

enum Level { kSum = 1, kProduct = 2, kPower = 3, kAtom = 4 };

int LevelOf(const SymbolicNode& n) {
  switch (n.op) {
    case SymbolicOp::Number:
      return WriteNumber(n).fraction ? kProduct : kAtom;
    case SymbolicOp::Add:
    case SymbolicOp::Sub:
      return kSum;
    case SymbolicOp::Mul:
    case SymbolicOp::Div:
    case SymbolicOp::Neg:
      return kProduct;
    case SymbolicOp::Pow:
      return kPower;
    default:
      return kAtom;
  }
}

bool IsExp(const SymbolicNode& n) { return n.op == SymbolicOp::Function && n.name == u"EXP"; }

// An exponent that reads back as one without brackets: a number that is no fraction, X, PI, E, a
// function (but EXP, which the windows write as "E^") or a factorial.
bool BareOperand(const SymbolicNode& n) {
  switch (n.op) {
    case SymbolicOp::Number:
      return !WriteNumber(n).fraction;
    case SymbolicOp::Variable:
    case SymbolicOp::Pi:
    case SymbolicOp::E:
    case SymbolicOp::Factorial:
      return true;
    case SymbolicOp::Function:
      return !IsExp(n);
    default:
      return false;
  }
}

// Writes a tree and counts the tokens of each stretch as the formula check counts them once the windows
// have mapped the names: every number, name, operator and leading sign once, a bracket (with the function
// before it) once in the enclosing stretch, EXP as the three tokens of "E^(". Each writing function
// returns the tokens the node adds to the stretch it stands in.
class Printer {
 public:
  explicit Printer(bool split) : split_(split) {}

  QString out;

  // A node where the language starts a stretch (`atStart`: the formula's or a bracket's beginning)
  // or behind an operator.
  int Node(const SymbolicNode& n, bool atStart) {
    switch (n.op) {
      case SymbolicOp::Number: {
        const NumberText number = WriteNumber(n);
        out += number.text;
        return number.fraction ? 3 : 1;
      }
      case SymbolicOp::Variable:
        out += u'X';
        return 1;
      case SymbolicOp::Pi:
        out += QStringLiteral("PI");
        return 1;
      case SymbolicOp::E:
        out += u'E';
        return 1;
      case SymbolicOp::Function:
        out += n.name;
        Bracketed(n.args[0]);
        return IsExp(n) ? 3 : 1;
      case SymbolicOp::Factorial: {
        // The evaluator takes "!" after a bracket, a function's value or a number ("3!"), several only
        // after a bracket or a function ("(3)!!"); a chain is written with one bracket, so that it is no
        // deeper than the reader counts it.
        int count = 0;
        const SymbolicNode* operand = &n;
        for (; operand->op == SymbolicOp::Factorial; operand = &operand->args[0]) ++count;
        const bool bare = (operand->op == SymbolicOp::Function && !IsExp(*operand)) ||
                          (count == 1 && operand->op == SymbolicOp::Number && !WriteNumber(*operand).fraction);
        const int tokens = bare ? Node(*operand, false) : Bracketed(*operand);
        out += QString(count, u'!');
        return tokens;
      }
      case SymbolicOp::Neg: {
        out += u'-';
        const qsizetype start = out.size();
        int tokens = Child(n.args[0], kProduct, false);
        if (TooMany(1 + tokens)) tokens = Wrap(start);
        return 1 + tokens;
      }
      case SymbolicOp::Add:
      case SymbolicOp::Sub: {
        const SymbolicNode& b = n.args[1];
        // One sign is folded into the operator; a doubled one stays as written, so reading it back
        // gives the same text.
        const bool negated = b.op == SymbolicOp::Neg && b.args[0].op != SymbolicOp::Neg;
        return Pair(n.args[0], kSum, atStart, (n.op == SymbolicOp::Add) != negated ? u'+' : u'-',
                    negated ? b.args[0] : b, kProduct);
      }
      case SymbolicOp::Mul:
        return Pair(n.args[0], kProduct, atStart, u'*', n.args[1], kProduct);
      case SymbolicOp::Div:
        return Pair(n.args[0], kProduct, atStart, u'/', n.args[1], kPower);
      case SymbolicOp::Pow:
        return Pair(n.args[0], kPower, atStart, u'^', n.args[1], kAtom);
    }
    return 0;
  }

 private:
  bool TooMany(int tokens) const { return split_ && tokens > kSymbolicStretchTokens; }

  // Brackets around what was written from `start` on, which the reader then takes as the same operand:
  // one token in the stretch.
  int Wrap(qsizetype start) {
    out.insert(start, u'(');
    out += u')';
    return 1;
  }

  int Bracketed(const SymbolicNode& n) {
    out += u'(';
    Node(n, true);
    out += u')';
    return 1;
  }

  // Two operands and their operator; when the stretch would hold too many tokens, the larger operand is
  // bracketed, and the other as well when that is not enough.
  int Pair(const SymbolicNode& a, int minimumA, bool atStart, QChar op, const SymbolicNode& b, int minimumB) {
    const qsizetype startA = out.size();
    int left = Child(a, minimumA, atStart);
    const qsizetype opAt = out.size();
    out += op;
    qsizetype startB = out.size();
    int right = minimumB == kAtom ? Exponent(b) : Child(b, minimumB, false);
    if (TooMany(left + 1 + right) && left >= right) {
      out.insert(opAt, u')');
      out.insert(startA, u'(');
      startB += 2;
      left = 1;
    }
    if (TooMany(left + 1 + right)) right = Wrap(startB);
    if (TooMany(left + 1 + right)) {
      out.insert(opAt, u')');
      out.insert(startA, u'(');
      left = 1;
    }
    return left + 1 + right;
  }

  // Besides the brackets the precedence needs, every exponent but a bare operand is bracketed
  // ("2^(EXP(X))", so that EXP written as "E^" keeps the meaning).
  int Exponent(const SymbolicNode& n) { return BareOperand(n) ? Node(n, false) : Bracketed(n); }

  // A sign stands bare only where a stretch begins and the operand is no power's base.
  int Child(const SymbolicNode& n, int minimum, bool atStart) {
    const bool bracket = n.op == SymbolicOp::Neg ? !(atStart && minimum <= kProduct) : LevelOf(n) < minimum;
    return bracket ? Bracketed(n) : Node(n, atStart);
  }

  bool split_;
};

QString PrintTree(const SymbolicNode& node, bool split) {
  Printer printer(split);
  printer.Node(node, true);
  return printer.out;
}

bool IsWholeNumber(const SymbolicNode& n) {
  return n.op == SymbolicOp::Number && WithoutLeadingZeros(n.denominator) == u"1";
}

}  // namespace

QString SymbolicStatusName(SymbolicStatus status) {
  for (const auto& [name, value] : kStatusNames)
    if (value == status) return QString::fromLatin1(name);
  return QString();
}

std::optional<SymbolicStatus> SymbolicStatusFromName(QStringView name) {
  for (const auto& [text, value] : kStatusNames)
    if (name == QLatin1String(text)) return value;
  return std::nullopt;
}

bool operator==(const SymbolicNode& a, const SymbolicNode& b) {
  return a.op == b.op && a.name == b.name && a.numerator == b.numerator && a.denominator == b.denominator &&
         a.args == b.args;
}

SymbolicNode SymbolicNumber(const QString& numerator, const QString& denominator) {
  SymbolicNode n;
  n.op = SymbolicOp::Number;
  n.numerator = numerator;
  n.denominator = denominator;
  return n;
}

SymbolicNode SymbolicLeaf(SymbolicOp op) {
  SymbolicNode n;
  n.op = op;
  return n;
}

SymbolicNode SymbolicUnary(SymbolicOp op, SymbolicNode a) {
  SymbolicNode n;
  n.op = op;
  n.args.push_back(std::move(a));
  return n;
}

SymbolicNode SymbolicBinary(SymbolicOp op, SymbolicNode a, SymbolicNode b) {
  SymbolicNode n;
  n.op = op;
  n.args.push_back(std::move(a));
  n.args.push_back(std::move(b));
  return n;
}

SymbolicNode SymbolicFunction(const QString& name, SymbolicNode a) {
  SymbolicNode n = SymbolicUnary(SymbolicOp::Function, std::move(a));
  n.name = name;
  return n;
}

QString SymbolicFunctionName(QStringView name) {
  for (const auto& [typed, library] : kFunctionNames)
    if (name == QLatin1String(typed)) return QString::fromLatin1(library);
  return QString();
}

std::optional<SymbolicNode> ParseSymbolicFormula(QStringView text) {
  if (text.size() > kSymbolicTextLimit) return std::nullopt;
  return FormulaReader(text).ReadAll();
}

std::optional<SymbolicCommand> ParseSymbolicCommand(QStringView command) {
  if (command.size() > kSymbolicTextLimit) return std::nullopt;
  SymbolicCommand c;
  const auto between = [&command](QStringView head, QStringView tail) -> std::optional<QStringView> {
    if (command.size() < head.size() + tail.size() || !command.startsWith(head) || !command.endsWith(tail))
      return std::nullopt;
    return command.mid(head.size(), command.size() - head.size() - tail.size());
  };
  std::optional<QStringView> formula;
  if ((formula = between(u"diff(", u",x)"))) {
    c.kind = SymbolicCommand::Kind::Derivative;
  } else if ((formula = between(u"int(", u",x)"))) {
    c.kind = SymbolicCommand::Kind::Primitive;
  } else if (const std::optional<QStringView> inner = between(u"TAYLOR(", u")")) {
    const QList<QStringView> parts = inner->split(u',');
    if (parts.size() != 4 || parts[1] != u"x") return std::nullopt;
    const QStringView order = parts[3];
    if (order.isEmpty() || order.size() > 2 || !std::all_of(order.begin(), order.end(), IsDigit)) return std::nullopt;
    c.order = order.toInt();
    if (c.order > kSymbolicTaylorMaxOrder) return std::nullopt;
    std::optional<SymbolicNode> point = ReadPoint(parts[2]);
    if (!point) return std::nullopt;
    c.kind = SymbolicCommand::Kind::Taylor;
    c.point = std::move(*point);
    formula = parts[0];
  } else {
    return std::nullopt;
  }
  std::optional<SymbolicNode> f = ParseSymbolicFormula(*formula);
  if (!f) return std::nullopt;
  c.f = std::move(*f);
  return c;
}

QString PrintSymbolic(const SymbolicNode& node) {
  // The brackets that split long stretches are chosen on the tree read back from the text with only the
  // brackets the precedence needs, so that a text and the text it prints into are split the same way.
  const QString plain = PrintTree(node, false);
  // A text beyond the limit is refused as too long; far beyond it, it is not split either.
  if (plain.size() > kSymbolicTextLimit) return plain.size() > 4 * kSymbolicTextLimit ? plain : PrintTree(node, true);
  const std::optional<SymbolicNode> read = ParseSymbolicFormula(plain);
  // A text the reader does not take (one with EXP, which only the computer algebra writes) is split on
  // its own tree.
  if (!read) return PrintTree(node, true);
  const QString split = PrintTree(*read, true);
  // Brackets nested deeper than the reader follows would make the text unreadable: then it stays as it is.
  if (split.size() <= kSymbolicTextLimit && !ParseSymbolicFormula(split)) return plain;
  return split;
}

int SymbolicPolynomialDegree(const SymbolicNode& n) {
  // Degrees beyond any the windows ask stay at this bound, so that towers of powers cannot overflow.
  static constexpr qint64 kHighest = 1 << 20;
  const auto bounded = [](qint64 d) { return int(std::min(d, kHighest)); };
  const auto degree = [](const SymbolicNode& child) { return SymbolicPolynomialDegree(child); };
  switch (n.op) {
    case SymbolicOp::Number:
    case SymbolicOp::Pi:
    case SymbolicOp::E:
      return 0;
    case SymbolicOp::Variable:
      return 1;
    case SymbolicOp::Function:
    case SymbolicOp::Factorial:
      return degree(n.args[0]) == 0 ? 0 : -1;
    case SymbolicOp::Neg:
      return degree(n.args[0]);
    case SymbolicOp::Add:
    case SymbolicOp::Sub: {
      const int a = degree(n.args[0]), b = degree(n.args[1]);
      return a < 0 || b < 0 ? -1 : std::max(a, b);
    }
    case SymbolicOp::Mul: {
      const int a = degree(n.args[0]), b = degree(n.args[1]);
      return a < 0 || b < 0 ? -1 : bounded(qint64(a) + b);
    }
    case SymbolicOp::Div:
      return degree(n.args[1]) == 0 ? degree(n.args[0]) : -1;
    case SymbolicOp::Pow: {
      const int base = degree(n.args[0]);
      if (base == 0) return degree(n.args[1]) == 0 ? 0 : -1;
      const SymbolicNode& e = n.args[1];
      if (base < 0 || !IsWholeNumber(e) || e.numerator.size() > 4) return -1;
      return bounded(qint64(base) * WithoutLeadingZeros(e.numerator).toInt());
    }
  }
  return -1;
}

}  // namespace kv
