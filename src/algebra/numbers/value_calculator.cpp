#include "algebra/numbers/value_calculator.h"

#include <algorithm>
#include <cstdlib>

#include "core/number_text.h"

namespace kv {

namespace {

constexpr std::int64_t kOverflowMark = 32000000;

const char* CalculatorOperatorText(int k) {
  switch (k) {
    case ValueCalculator::Add: return " + ";
    case ValueCalculator::Subtract: return " - ";
    case ValueCalculator::Multiply: return " * ";
    default: return " / ";
  }
}

}  // namespace

int DigitValue(QChar c) {
  const char16_t u = c.toUpper().unicode();
  if (u >= u'0' && u <= u'9') return int(u - u'0');
  if (u >= u'A' && u <= u'F') return int(u - u'A') + 10;
  return -1;
}

std::int64_t ParseInBase(const QString& text, int base) {
  QString t = text;
  const bool negative = t.contains(QLatin1Char('-'));
  if (negative) t.remove(0, 1);
  std::int64_t v = 0;
  for (const QChar c : t) {
    const int d = DigitValue(c);
    if (d < 0) continue;
    v = v * base + d;
    if (v >= kOverflowMark) {
      v = kOverflowMark;
      break;
    }
  }
  return negative ? -v : v;
}

QString FormatInBase(std::int64_t v, int base) {
  if (v == 0) return QStringLiteral("0");
  static const char digits[] = "0123456789ABCDEF";
  std::uint64_t m = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
  QString text;
  while (m > 0) {
    text.prepend(QLatin1Char(digits[m % std::uint64_t(base)]));
    m /= std::uint64_t(base);
  }
  if (v < 0) text.prepend(QLatin1Char('-'));
  return text;
}

void ValueCalculator::SetBase(int base) {
  if (base < 2 || base > 16) return;
  ClearAll();
  base_ = base;
}

void ValueCalculator::ClearAll() {
  accumulator_ = operand_ = 0;
  pendingOperator_ = lastOperator_ = entryPhase_ = 0;
  clearOnDigit_ = true;
  resetOnDigit_ = false;
  firstOperand_ = true;
  errorLock_ = false;
  display_ = QStringLiteral("0");
  protocol_.clear();
}

void ValueCalculator::ClearEntry() {
  if (errorLock_) return;
  clearOnDigit_ = true;
  display_ = QStringLiteral("0");
}

void ValueCalculator::Digit(int value) {
  if (value < 0 || value >= base_) return;
  // The length limit holds for the entry being typed, not for a result the digit replaces.
  if (display_.size() > 24 && !resetOnDigit_ && pendingOperator_ == 0 && !clearOnDigit_) return;
  if (entryPhase_ == 1) entryPhase_ = 2;
  digitEntered_ = true;
  if (errorLock_) return;
  if (resetOnDigit_) {
    display_ = QStringLiteral("0");
    resetOnDigit_ = false;
  }
  if (pendingOperator_ != 0) display_ = QStringLiteral("0");
  // A lone 0 is replaced, so no number gets a leading zero; a 0 typed on it is still an entry (0 / 5).
  if (clearOnDigit_ || display_ == u"0") display_.clear();
  pendingOperator_ = 0;
  display_ += FormatInBase(value, 16);
  clearOnDigit_ = false;
}

void ValueCalculator::PlusMinus() {
  if (errorLock_) return;
  if (!display_.contains(QLatin1Char('-')))
    display_.prepend(QLatin1Char('-'));
  else
    display_.remove(0, 1);
}

void ValueCalculator::PressOperator(Operator k) {
  if (errorLock_) return;
  if (!digitEntered_) {
    lastOperator_ = k;
    return;
  }
  Equals(true);
  if (errorLock_ || pendingOperator_ == k) return;
  entryPhase_ = 1;
  pendingOperator_ = k;
  ApplyOperator();
  digitEntered_ = false;
}

void ValueCalculator::ApplyOperator() {
  operand_ = ParseInBase(display_, base_);
  if (pendingOperator_ == Add) {
    display_ = FormatInBase(accumulator_ + operand_, base_);
    accumulator_ += operand_;
  } else if (firstOperand_) {
    accumulator_ = operand_;
    firstOperand_ = false;
  }
  lastOperator_ = pendingOperator_;
  clearOnDigit_ = true;
}

void ValueCalculator::ResetStep() {
  firstOperand_ = true;
  pendingOperator_ = 0;
  lastOperator_ = 0;
  resetOnDigit_ = true;
  clearOnDigit_ = true;
}

void ValueCalculator::ShowError(const char* word) {
  errorLock_ = true;
  display_ = QString::fromLatin1(word);
}

void ValueCalculator::Log(std::int64_t left, const char* op, std::int64_t right, std::int64_t result) {
  protocol_ << QStringLiteral("Base %1:    ").arg(base_) + FormatInBase(left, base_) + QLatin1String(op) +
                   FormatInBase(right, base_) + QStringLiteral(" = ") + display_
            << QStringLiteral("Decimal:     ") + IntegerText(left) + QLatin1String(op) + IntegerText(right) +
                   QStringLiteral(" = ") + IntegerText(result)
            << QString();
}

void ValueCalculator::Equals(bool completion) {
  if (errorLock_) return;
  operand_ = ParseInBase(display_, base_);
  if (std::llabs(operand_) >= kOverflowMark) {
    ShowError("Overflow");
    return;
  }
  if (!completion && entryPhase_ != 2) {
    display_ = FormatInBase(operand_, base_);
    ResetStep();
    return;
  }
  const std::int64_t left = accumulator_;
  if (lastOperator_ >= Add && lastOperator_ <= Multiply) {
    const std::int64_t r = lastOperator_ == Add        ? left + operand_
                           : lastOperator_ == Subtract ? left - operand_
                                                       : left * operand_;
    display_ = FormatInBase(r, base_);
    accumulator_ = r;
    if (std::llabs(operand_) > kValueLimit || std::llabs(r) > kValueLimit) {
      ShowError("Overflow");
      return;
    }
    Log(left, CalculatorOperatorText(lastOperator_), operand_, r);
  } else if (lastOperator_ == Divide) {
    if (std::llabs(operand_) > kValueLimit || std::llabs(left) > kValueLimit) {
      ShowError("Overflow");
      return;
    }
    if (operand_ == 0 || left % operand_ != 0) {
      ShowError("ERROR");
      return;
    }
    const std::int64_t r = left / operand_;
    display_ = FormatInBase(r, base_);
    Log(left, CalculatorOperatorText(Divide), operand_, r);
  }
  accumulator_ = 0;
  ResetStep();
}

}  // namespace kv
