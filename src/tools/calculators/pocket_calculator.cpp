#include "tools/calculators/pocket_calculator.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "core/decimal_separator.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/numerics/numeric.h"
#include "core/exact_rationals.h"

namespace kv {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;

// The number of a calculator text with either separator; nothing for any other text.
std::optional<Extended> CalculatorTextValue(const QString& text) {
  std::string plain = text.trimmed().toStdString();
  for (char& c : plain)
    if (c == ',') c = '.';
  if (!plain.empty() && plain.back() == '.') plain.pop_back();
  if (plain.empty() || plain.front() == '+') return std::nullopt;
  Extended value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// a + b on the decimals the two values stand for (at most 18 digits each when typed or shown): 1 − 0.99999999999
// is 1E-11, where the difference of their binary values is 1.000000001E-11.
Extended DecimalSum(Extended a, Extended b) {
  if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0) return a + b;
  return ExtendedOfRational(RationalOfExtended(a) + RationalOfExtended(b));
}

// |x − 1| from the decimal x was read from (at most 18 digits, so exact), to the full extended precision.
Extended DistanceFromOne(Extended x) {
  const mpq_class distance = abs(RationalOfExtended(x) - 1);
  return ExtendedOfRational(distance);
}

// ln x for x > 0; near 1 as log1p of x − 1 taken from the decimal, whose digits the binary x has lost
// (LN of 1.00000000001 is 9.99999999995E-12, not 9.99999996E-12).
Extended NaturalLog(Extended x) {
  if (!(x > 0) || !std::isfinite(x) || std::fabs(x - 1) >= 0.5L) return std::log(x);
  return std::log1p(ExtendedOfRational(RationalOfExtended(x) - 1));
}

// (1 + x)·(1 − x) with both factors from the decimal x stands for: the cosine's distance from 1 of an
// arc cosine near 0.
Extended OneMinusSquare(Extended x) {
  if (!std::isfinite(x) || std::fabs(x) > 1) return (1 + x) * (1 - x);
  const mpq_class q = RationalOfExtended(x);
  return ExtendedOfRational(1 + q) * ExtendedOfRational(1 - q);
}

}  // namespace

QString TrimDisplayNumber(const QString& text, QChar separator) {
  if (text.contains(u'E') || !text.contains(separator)) return text;
  qsizetype cut = text.size();
  while (cut > 0 && text[cut - 1] == u'0') --cut;
  if (cut > 0 && text[cut - 1] == separator) --cut;
  const QString result = text.left(cut);
  return result == QLatin1String("-0") ? QStringLiteral("0") : result;
}

QString CalculatorNumberText(Extended x, int decimals, int precision, QChar separator, int smallDigits) {
  QString text = FixedText(x, decimals, precision);
  // A small value whose digits the fixed decimals would cut (1 ÷ 3000000000000 is not 0) is written with
  // its significant digits and an exponent, as it goes on into the next step.
  if (smallDigits > 0 && x != 0 && std::isfinite(x) && std::fabs(x) < 1) {
    const QString significant = ShortText(x, smallDigits);
    if (ExtendedFromText(significant) != ExtendedFromText(text)) text = significant;
  }
  const QChar local = DecimalSeparatorChar();
  if (local != separator) text.replace(local, separator);
  const qsizetype e = text.indexOf(u'E');
  if (e >= 0 && e + 1 < text.size() && text[e + 1].isDigit()) text.insert(e + 1, u'+');
  return text;
}

Extended CalculatorPower(Extended x, Extended y) {
  if (y == 0) return 1;
  if (x == 0 && y > 0) return 0;
  // Beyond a million factors the rounding of a base near 1 grows with each one (1.0000001 ^ 2147483647
  // came out 7.6E-11 too small): such powers go by the logarithm, with the sign of an odd power.
  if (y == std::floor(y) && std::fabs(y) > 1000000 && std::isfinite(x) && x != 0) {
    const Extended magnitude = std::exp(y * NaturalLog(std::fabs(x)));
    return x < 0 && std::fmod(y, Extended(2)) != 0 ? -magnitude : magnitude;
  }
  if (y == std::floor(y) && std::fabs(y) <= 2147483647.0L) {
    auto n = static_cast<long long>(std::fabs(y));
    Extended result = 1;
    Extended base = x;
    while (n != 0) {
      if (n & 1) result *= base;
      base *= base;
      n >>= 1;
    }
    return y < 0 ? 1 / result : result;
  }
  return std::exp(y * NaturalLog(x));
}

PocketCalculator::PocketCalculator(bool commaSeparator) : CommaSeparator(commaSeparator) {}

template <class Step>
void PocketCalculator::Guarded(Step step) {
  try {
    step();
  } catch (const Failure&) {
    EnterErrorState();
  }
}

void PocketCalculator::SetTexts(const QString& text) {
  display_ = text;
  exact_ = text;
}

void PocketCalculator::Show(Extended v) {
  if (!std::isfinite(v)) throw Failure{};
  const QChar s = SeparatorChar();
  // Ten digits before an exponent: the twelve places hold "9.999999500E-8", and the last digits of a value
  // near a typed one (LN of 1.0000001) carry the rounding of what was typed.
  display_ = TrimDisplayNumber(CalculatorNumberText(v, 10, 12, s, 10), s);
  exact_ = CalculatorNumberText(v, 18, 18, s, 18);
  valueShown_ = true;
}

Extended PocketCalculator::ExactValue() const {
  const std::optional<Extended> value = CalculatorTextValue(exact_);
  if (!value) throw Failure{};
  return *value;
}

void PocketCalculator::ResetExpression() {
  FreshStart = true;
  PendingOperator = None;
  OperandOperator = None;
  SumValue = TermFactor = PowerBase = 0;
}

void PocketCalculator::ClearSaved() {
  SavedOperator = None;
  SavedSum = SavedFactor = SavedBase = 0;
}

void PocketCalculator::EnterErrorState() {
  SetTexts(QStringLiteral("ERROR"));
  valueShown_ = false;
  ResetExpression();
  OperandValue = BracketValue = 0;
  BracketOpen = false;
  ClearSaved();
}

void PocketCalculator::Activate() {
  SetTexts(QStringLiteral("0"));
  valueShown_ = false;
  ResetExpression();
  SeparatorTyped = false;
  BracketOpen = false;
  ClearSaved();
}

void PocketCalculator::Clear() {
  bracketShown_ = false;
  Activate();
}

int PocketCalculator::EntryCount() const {
  const QChar s = SeparatorChar();
  int count = 0;
  for (const QChar c : display_) {
    if (QStringView(u"+-*/^()!").contains(c))
      count = 0;
    else if (c.isDigit())
      ++count;
    else if (c == s && (s == u'.' || SeparatorTyped))
      ++count;
  }
  return count;
}

void PocketCalculator::Digit(int d) {
  OperandOperator = PendingOperator;
  if (PendingOperator != None) FreshStart = false;
  // A value the calculator showed is not extended by typing: a new number begins.
  if (!OperandPresent || valueShown_) {
    SetTexts(QString());
    valueShown_ = false;
  }
  OperandPresent = true;
  if (FreshStart && display_ == QLatin1String("0")) SetTexts(QString());
  if (IsError()) return;
  if (!EndsWithZeroOperand(display_) && EntryCount() < 12) {
    const QString digit = IntegerText(d);
    if (SeparatorTyped && !display_.contains(SeparatorChar()))
      SetTexts(u'0' + SeparatorChar() + digit);
    else
      SetTexts(display_ + digit);
  }
  SeparatorTyped = false;
}

void PocketCalculator::Separator() {
  if (IsError() && OperandPresent) return;
  if (!OperandPresent || valueShown_) {
    SetTexts(QStringLiteral("0"));
    valueShown_ = false;
  }
  const QChar s = SeparatorChar();
  QString text = display_ + s;
  qsizetype numberStart = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (QStringView(u"+-*/^").contains(text[i])) numberStart = i + 1;
  const bool second = text.mid(numberStart).count(s) > 1;
  const bool afterBracket = text.size() >= 2 && (text[text.size() - 2] == u'(' || text[text.size() - 2] == u')');
  if (second || afterBracket) text.chop(1);
  SetTexts(text);
  SeparatorTyped = true;
}

void PocketCalculator::PlusMinus() {
  Guarded([this] {
    const std::optional<Extended> v = CalculatorTextValue(display_);
    if (!v) throw Failure{};
    if (*v > 0) {
      display_.prepend(u'-');
      exact_.prepend(u'-');
    } else if (*v < 0) {
      display_.remove(0, 1);
      exact_.remove(0, 1);
    } else {
      SetTexts(QStringLiteral("0"));
      valueShown_ = false;
    }
    OperandPresent = true;
  });
}

void PocketCalculator::Pi() {
  Guarded([this] {
    Show(kPi);
    OperandPresent = true;
  });
}

void PocketCalculator::Euler() {
  Guarded([this] {
    Show(std::exp(Extended(1)));
    OperandPresent = true;
  });
}

void PocketCalculator::FoldOperator(Operator op) {
  Guarded([this, op] {
    PendingOperator = op;
    const Extended x = ExactValue();
    OperandValue = x;
    const bool power = op == Power;
    if (FreshStart) {
      SumValue = 0;
      if (power) {
        TermFactor = 1;
        PowerBase = x;
        Show(PowerBase);
      } else {
        TermFactor = x;
        Show(TermFactor);
      }
      OperandPresent = false;
      return;
    }
    if (OperandPresent) {
      switch (OperandOperator) {
        case Subtract:
          TermFactor = power ? -1 : -x;
          if (power) PowerBase = x;
          Show(x);
          break;
        case Multiply:
          if (power) {
            PowerBase = x;
          } else {
            TermFactor *= x;
            Show(TermFactor);
          }
          break;
        case Divide:
          if (power) {
            PowerBase = 1 / x;
            if (!std::isfinite(PowerBase)) throw Failure{};
          } else {
            TermFactor /= x;
            Show(TermFactor);
          }
          break;
        case Power:
          if (power) {
            PowerBase = CalculatorPower(PowerBase, x);
            Show(PowerBase);
          } else {
            TermFactor *= CalculatorPower(PowerBase, x);
            Show(TermFactor);
          }
          break;
        default:  // + (or nothing before the operand)
          TermFactor = power ? 1 : x;
          if (power) PowerBase = x;
          Show(x);
          break;
      }
    }
    FreshStart = false;
    OperandPresent = false;
  });
}

Extended PocketCalculator::Completion(Extended x, bool* shown) {
  Extended sum = SumValue;
  bool folded = true;
  switch (PendingOperator) {
    case Add:
      if (OperandPresent) sum = DecimalSum(sum, x); else folded = false;
      break;
    case Subtract:
      if (OperandPresent) sum = DecimalSum(sum, -x); else folded = false;
      break;
    case Multiply:
      sum = DecimalSum(sum, OperandPresent ? TermFactor * x : TermFactor);
      break;
    case Divide:
      sum = DecimalSum(sum, OperandPresent ? TermFactor / x : TermFactor);
      break;
    case Power:
      sum = DecimalSum(sum, TermFactor * (OperandPresent ? CalculatorPower(PowerBase, x) : PowerBase));
      break;
    default:
      folded = false;
      break;
  }
  if (folded) {
    SumValue = sum;
    Show(sum);
  }
  if (shown) *shown = folded;
  return SumValue;
}

void PocketCalculator::StartTerm(Operator op) {
  Guarded([this, op] {
    Completion(ExactValue(), nullptr);
    ResetExpression();
    PendingOperator = op;
    const Extended x = ExactValue();
    SumValue = x;
    TermFactor = 0;
    Show(x);
    OperandPresent = false;
  });
}

void PocketCalculator::Complete(Key key) {
  bracketShown_ = false;
  if (IsError()) return;
  Guarded([this, key] {
    const Extended x = ExactValue();
    const bool nothingPending = PendingOperator == None;
    const Extended sum = Completion(x, nullptr);
    if (key == Key::Bracket && BracketOpen) BracketValue = nothingPending ? x : sum;
    ResetExpression();
    if (key == Key::Equals) ClearSaved();
  });
}

void PocketCalculator::Equals() { Complete(Key::Equals); }

void PocketCalculator::Enter() { Complete(Key::Enter); }

void PocketCalculator::OpenBracket() {
  if (OperandPresent) {
    BracketOpen = false;
    return;
  }
  SetTexts(QStringLiteral("0"));
  valueShown_ = false;
  bracketShown_ = true;
  BracketOpen = true;
  SavedOperator = PendingOperator;
  SavedSum = SumValue;
  SavedFactor = TermFactor;
  SavedBase = PowerBase;
  ResetExpression();
  SeparatorTyped = false;
}

void PocketCalculator::CloseBracket() {
  if (BracketOpen) {
    Complete(Key::Bracket);
    if (!BracketOpen) return;  // the bracket's content failed
    Guarded([this] {
      const Extended r = BracketValue;
      switch (SavedOperator) {
        case Subtract: SumValue = DecimalSum(SavedSum, -r); break;
        case Multiply: SumValue = DecimalSum(SavedSum, SavedFactor * r); break;
        case Divide: SumValue = DecimalSum(SavedSum, SavedFactor / r); break;
        case Power: SumValue = DecimalSum(SavedSum, SavedFactor * CalculatorPower(SavedBase, r)); break;
        default: SumValue = DecimalSum(SavedSum, r); break;
      }
      Show(SumValue);
      bracketShown_ = false;
    });
  }
  BracketOpen = false;
}

Extended PocketCalculator::AngleIn(Extended x) const { return RadianAngles ? x : x * kPi / 180; }

Extended PocketCalculator::Compute(CalculatorFunction f, Extended x) const {
  // In degrees the angle is first taken modulo 360, which is exact, so that a large angle keeps its
  // digits; a whole multiple of 90 has its exact sine and cosine.
  const Extended angle = RadianAngles ? x : std::fmod(x, Extended(360));
  int quarter = -1;
  if (!RadianAngles) {
    const Extended q = angle / 90;
    if (q == std::floor(q)) quarter = int(std::fmod(q + 4, 4.0L));
  }
  static constexpr int kSin[4] = {0, 1, 0, -1};
  static constexpr int kCos[4] = {1, 0, -1, 0};
  // A value within the rounding of the 18 digits the argument is held with is the rounding of a zero
  // (SIN of PI in radians is 0, not -1.6E-18); a whole argument is exact and keeps its value.
  const auto rounded = [&](Extended v) {
    return x != std::floor(x) && std::fabs(v) <= std::fabs(x) * 5e-18L ? Extended(0) : v;
  };
  const auto sine = [&] { return quarter >= 0 ? Extended(kSin[quarter]) : rounded(std::sin(AngleIn(angle))); };
  const auto cosine = [&] { return quarter >= 0 ? Extended(kCos[quarter]) : rounded(std::cos(AngleIn(angle))); };
  const Extended toAngle = RadianAngles ? 1 : 180 / kPi;
  switch (f) {
    case CalculatorFunction::Square: return x * x;
    case CalculatorFunction::Root: return std::sqrt(x);
    case CalculatorFunction::Invert: return 1 / x;
    case CalculatorFunction::Factorial: {
      if (x != std::floor(x) || x > 1754) throw Failure{};
      const Extended r = Factorial(false, x);
      if (r == 0) throw Failure{};
      return r;
    }
    case CalculatorFunction::TenPower: return CalculatorPower(10, x);
    case CalculatorFunction::ExpPower: return std::exp(x);
    case CalculatorFunction::Sin: return sine();
    case CalculatorFunction::Cos: return cosine();
    case CalculatorFunction::Tan: return sine() / cosine();
    case CalculatorFunction::Cot: return cosine() / sine();
    case CalculatorFunction::ArcSin: return std::atan2(x, std::sqrt(OneMinusSquare(x))) * toAngle;
    case CalculatorFunction::ArcCos: return std::atan2(std::sqrt(OneMinusSquare(x)), x) * toAngle;
    case CalculatorFunction::ArcTan: return std::atan(x) * toAngle;
    case CalculatorFunction::Ln: return NaturalLog(x);
    case CalculatorFunction::Log: return NaturalLog(x) / std::log(Extended(10));
    case CalculatorFunction::Sinh: return std::sinh(x);
    case CalculatorFunction::Cosh: return std::cosh(x);
    case CalculatorFunction::Tanh: return std::tanh(x);
    case CalculatorFunction::ArSinh: return std::asinh(x);
    case CalculatorFunction::ArCosh: {
      // ln(x + √(x² − 1)) without the overflow of x² and without the cancellation of x² − 1 near 1.
      if (!(x >= 1)) throw Failure{};
      const Extended t = x < 2 ? DistanceFromOne(x) : x - 1;
      return x > 1e9L ? std::log(x) + std::log(Extended(2)) : std::log1p(t + std::sqrt(t * (x + 1)));
    }
    case CalculatorFunction::ArTanh:
      if (std::fabs(x) >= 1) throw Failure{};
      if (std::fabs(x) < 0.5L) return std::atanh(x);
      // ½·ln(1 + 2|x| / (1 − |x|)) with 1 − |x| taken from the decimal: near 1 the binary x alone has lost
      // the digits of that distance.
      return std::copysign(std::log1p(2 * std::fabs(x) / DistanceFromOne(std::fabs(x))) / 2, x);
  }
  return x;
}

void PocketCalculator::Function(CalculatorFunction f) {
  Guarded([this, f] {
    const Extended r = Compute(f, ExactValue());
    Show(r);
    OperandPresent = true;
  });
}

void PocketCalculator::MemoryIn() {
  if (IsError()) return;
  if (const std::optional<Extended> v = CalculatorTextValue(exact_)) {
    MemoryValue = *v;
    memoryShown_ = true;
  }
}

void PocketCalculator::MemoryAdd() {
  if (IsError()) return;
  const std::optional<Extended> v = CalculatorTextValue(exact_);
  if (!v || !std::isfinite(MemoryValue + *v)) return;
  MemoryValue = DecimalSum(MemoryValue, *v);
  memoryShown_ = true;
}

void PocketCalculator::MemoryRecall() {
  if (IsError()) return;
  Guarded([this] {
    Show(MemoryValue);
    OperandPresent = true;
    SeparatorTyped = false;
  });
}

void PocketCalculator::MemoryClear() {
  MemoryValue = 0;
  memoryShown_ = false;
}

}  // namespace kv
