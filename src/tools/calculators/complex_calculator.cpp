/*
 * Evaluates the keys of a calculator for complex numbers and prepares the texts it displays. Typed
 * digits collect as text in a real and an imaginary field, while ValueRe and ValueIm hold the
 * running result from which the polar rows and the line "Z = ..." are written. Addition and
 * subtraction update that result with every digit; multiplication and division wait until Equals,
 * a further operator or a memory recall completes them. pending_ holds the open operator, and
 * operandStarted_ and digitCount_ decide whether a digit begins a number or continues one.
 */
#include "tools/calculators/complex_calculator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "tools/calculators/pocket_calculator.h"

namespace kv {

// Angle in degrees from 0 to 360. atan alone covers only -90 to 90, so the left half gets 180
// added and the lower right quarter 360: (-1, -1) gives 45 + 180 = 225, (1, -1) gives -45 + 360 =
// 315. The origin yields 0.
double PolarAngle(double re, double im) {
  constexpr double pi = std::numbers::pi;
  if (re > 0 && im > 0) return std::atan(im / re) * 180 / pi;
  if (re < 0 && im != 0) return (std::atan(im / re) + pi) * 180 / pi;
  if (re > 0 && im < 0) return (std::atan(im / re) + 2 * pi) * 180 / pi;
  if (re == 0 && im > 0) return 90;
  if (re == 0 && im < 0) return 270;
  if (re < 0) return 180;
  return 0;
}

namespace {

// CalculatorNumberText(v, decimals, precision, separator) without its trailing zeros, or, for a small
// value that is not 0 and loses its significant digits there, v with six of them (1.14592E-6).
QString SignificantCalculatorText(Extended v, int decimals, int precision, QChar separator) {
  const QChar local = DecimalSeparatorChar();
  const QString fixed = CalculatorNumberText(v, decimals, precision, local);
  QString text = KeepSignificantDigits(v, fixed, decimals);
  if (text == fixed) return TrimDisplayNumber(CalculatorNumberText(v, decimals, precision, separator), separator);
  if (local != separator) text.replace(local, separator);
  return text;
}

}  // namespace

ComplexCalculator::ComplexCalculator(bool commaLocale) : commaLocale_(commaLocale) {}

// Reads a field in its own notation, which has a point in any locale. An empty text, a lone minus
// sign and a number out of range count as 0.
Extended ComplexCalculator::FieldValue(const QString& field) const {
  std::string plain = field.toStdString();
  if (!plain.empty() && plain.back() == '.') plain.pop_back();
  if (plain.empty() || plain == "-") return 0;
  Extended value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return error == std::errc() ? value : 0;
}

QString ComplexCalculator::PartText(Extended v) const {
  return SignificantCalculatorText(v, 8, 14, Separator_());
}

// 0 becomes "0.", the mark of an untouched field that AppendDigit and PlusMinus test for.
QString ComplexCalculator::FieldText(Extended v) const {
  if (v == 0) return QStringLiteral("0.");
  return TrimDisplayNumber(CalculatorNumberText(v, 8, 14, u'.'), u'.');
}

void ComplexCalculator::ResetFields() {
  realField_ = imagField_ = QStringLiteral("0.");
}

void ComplexCalculator::WriteRows() {
  const QChar s = Separator_();
  valueText_ = SignificantCalculatorText(ValueModulus, 6, 10, s);
  angleText_ = ValueRe == 0 && ValueIm == 0
                   ? QStringLiteral("---")
                   : SignificantCalculatorText(ValueAngle, 3, 10, s) + QStringLiteral(" °");
}

void ComplexCalculator::RefreshPolar() {
  ValueModulus = std::hypot(ValueRe, ValueIm);
  // Scaled by the larger part: parts beyond the range of a double (1E+400) keep their angle.
  const Extended scale = std::max(std::fabs(ValueRe), std::fabs(ValueIm));
  ValueAngle = scale == 0 ? 0 : PolarAngle(double(ValueRe / scale), double(ValueIm / scale));
  WriteRows();
}

void ComplexCalculator::ShowZ() {
  resultLine_ = QStringLiteral("Z = ") + PartText(ValueRe) +
                (ValueIm >= 0 ? QStringLiteral(" + j ") + PartText(ValueIm)
                              : QStringLiteral(" - j ") + PartText(std::fabs(ValueIm)));
  resultVisible_ = true;
  resultWritten_ = true;
}

void ComplexCalculator::ShowError() {
  resultLine_ = QStringLiteral("ERROR");
  resultVisible_ = true;
}

// Without a typed point the mark "0." is dropped, so the digit 5 gives "5"; after the point key it
// is kept and 5 gives "0.5".
void ComplexCalculator::AppendDigit(int d) {
  QString& field = ActiveField();
  const QString digit = IntegerText(d);
  if (pointTyped_) {
    field += field.contains(u'.') ? digit : u'.' + digit;
    return;
  }
  if (field == QLatin1String("0.")) field.clear();
  field += digit;
}

void ComplexCalculator::Digit(int d) { DigitSteps(d, true); }

void ComplexCalculator::DigitSteps(int d, bool append) {
  resultLineOn_ = false;
  rowsVisible_ = true;
  resultVisible_ = false;
  resultWritten_ = true;
  // After Equals the operator is gone but operandStarted_ is still set, so the next digit begins a
  // fresh calculation.
  if (pending_ == None && operandStarted_) Clear();
  QString& field = ActiveField();
  if (field.size() > 15) field.truncate(15);
  Extended& part = realActive_ ? ValueRe : ValueIm;
  if (pending_ == None && !operandStarted_) {
    if (append) AppendDigit(d);
    part = FieldValue(ActiveField());
    RefreshPolar();
    ShowZ();
    return;
  }
  ++digitCount_;
  operandStarted_ = true;
  if (append) {
    if (digitCount_ == 1) ActiveField() = QStringLiteral("0.");
    AppendDigit(d);
  }
  if (pending_ == Multiply || pending_ == Divide) return;
  const Extended typed = FieldValue(ActiveField());
  Extended& operand = realActive_ ? operandRe_ : operandIm_;
  Extended& last = realActive_ ? lastTypedRe_ : lastTypedIm_;
  // Only the change since the last key goes into the result. For 5 + 12 the digit 1 adds 1 and
  // gives 6, then the digit 2 adds 12 - 1 = 11 and gives 17.
  operand = digitCount_ == 1 ? typed : typed - last;
  last = typed;
  part += pending_ == Add ? operand : -operand;
  RefreshPolar();
  resultVisible_ = false;
}

void ComplexCalculator::Separator() {
  pointTyped_ = true;
  if (!ActiveField().contains(u'.')) ActiveField() += u'.';
}

// The sign changes in the field's text, then DigitSteps books the difference without a new digit:
// after 5 + 3 the result 8 changes by -3 - 3 = -6 to 2, which is 5 + (-3).
void ComplexCalculator::PlusMinus() {
  QString& field = ActiveField();
  if (field == QLatin1String("0.")) return;
  const Extended v = FieldValue(field);
  if (v > 0)
    field.prepend(u'-');
  else if (v < 0)
    field.remove(0, 1);
  DigitSteps(0, false);
}

void ComplexCalculator::ChoosePart(bool real) {
  resultLineOn_ = false;
  // Resets the digit count for the other part and keeps the operator. Multiplication and division
  // are left out, as RunOperatorStep would complete them with half an operand.
  if (pending_ == Add || pending_ == Subtract) RunOperatorStep(pending_);
  resultLineOn_ = true;
  realActive_ = real;
  pointTyped_ = false;
  operandStarted_ = false;
}

void ComplexCalculator::OperatorKey(Operator op) {
  resultLineOn_ = true;
  RunOperatorStep(op);
}

void ComplexCalculator::RunOperatorStep(Operator op) {
  // An open product or quotient is completed first, so chains run from left to right: 2 * 3 * 4
  // passes through 6.
  if (pending_ == Multiply || pending_ == Divide) Equals();
  if (resultLineOn_)
    ShowZ();
  else
    resultVisible_ = false;
  resultWritten_ = true;
  if (pending_ != op) {
    ResetFields();
    realActive_ = true;
  }
  pending_ = op;
  if (!realActive_) {
    realActive_ = true;
    ResetFields();
  }
  pointTyped_ = false;
  digitCount_ = 0;
  WriteRows();
  realField_.replace(u',', u'.');
  imagField_.replace(u',', u'.');
  if (errorPending_) {
    Clear();
    ShowError();
    errorPending_ = false;
  }
}

// Takes a + jb as the second operand. Division by 0 or a result that is not finite sets
// errorPending_ and returns false, with the value unchanged. (1 + 2j) / (3 + 4j) gives d = 25, re
// = 11 / 25 = 0.44 and im = 2 / 25 = 0.08.
bool ComplexCalculator::ApplyMulDiv(Extended a, Extended b) {
  const Extended x = ValueRe, y = ValueIm;
  Extended re = 0, im = 0;
  if (pending_ == Divide) {
    const Extended d = a * a + b * b;
    if (d == 0) {
      errorPending_ = true;
      return false;
    }
    re = (x * a + y * b) / d;
    im = (a * y - x * b) / d;
  } else {
    re = x * a - y * b;
    im = x * b + y * a;
  }
  if (!std::isfinite(re) || !std::isfinite(im)) {
    errorPending_ = true;
    return false;
  }
  ValueRe = re;
  ValueIm = im;
  RefreshPolar();
  ShowZ();
  ResetFields();
  return true;
}

void ComplexCalculator::Equals() {
  if (!resultWritten_) return;
  bool ok = true;
  if (pending_ == Add || pending_ == Subtract)
    OperatorKey(pending_);
  else if (pending_ == Multiply || pending_ == Divide)
    ok = ApplyMulDiv(FieldValue(realField_), FieldValue(imagField_));
  pending_ = None;
  ResetFields();
  // Clear also empties the result line, so ERROR has to be written after it.
  if (!ok) {
    Clear();
    ShowError();
    errorPending_ = false;
  }
}

void ComplexCalculator::Clear() {
  ResetFields();
  resultLine_.clear();
  pending_ = None;
  realActive_ = true;
  pointTyped_ = operandStarted_ = false;
  ValueRe = ValueIm = operandRe_ = operandIm_ = lastTypedRe_ = lastTypedIm_ = 0;
  ValueModulus = ValueAngle = 0;
  digitCount_ = 0;
  valueText_.clear();
  angleText_.clear();
  resultWritten_ = true;
}

void ComplexCalculator::Square() {
  resultVisible_ = true;
  resultWritten_ = true;
  ValueModulus = std::hypot(ValueRe, ValueIm);
  // In parts rather than by the angle, whose rounding would leave noise in a part that is 0 and cost the
  // digits of a small one.
  const Extended re = (ValueRe - ValueIm) * (ValueRe + ValueIm), im = 2 * ValueRe * ValueIm;
  if (!std::isfinite(re) || !std::isfinite(im)) {
    Clear();
    return;
  }
  ValueRe = re;
  ValueIm = im;
  ShowZ();
  RefreshPolar();
  ResetFields();
  realActive_ = true;
}

void ComplexCalculator::Root() {
  resultVisible_ = true;
  resultWritten_ = true;
  ValueModulus = std::hypot(ValueRe, ValueIm);
  // The root of half the angle (0° to 180°), from the parts without cancellation: t is the larger part.
  const Extended a = ValueRe, b = ValueIm;
  Extended re = 0, im = 0;
  // Zero is left out because t would be 0 and is a divisor. For 3 - 4j the modulus is 5, t =
  // sqrt((5 + 3) / 2) = 2 and im = -4 / 4 = -1; the sign change below turns 2 - j into -2 + j,
  // whose angle lies between 0° and 180°.
  if (ValueModulus != 0) {
    const Extended t = std::sqrt((ValueModulus + std::fabs(a)) / 2);
    if (a >= 0) {
      re = t;
      im = b / (2 * t);
    } else {
      re = std::fabs(b) / (2 * t);
      im = b < 0 ? -t : t;
    }
    if (im < 0) {
      re = -re;
      im = -im;
    }
  }
  ValueRe = re;
  ValueIm = im;
  ShowZ();
  RefreshPolar();
  ResetFields();
  realActive_ = true;
}

void ComplexCalculator::MemoryIn() {
  MemoryRe = FieldValue(realField_);
  MemoryIm = FieldValue(imagField_);
}

void ComplexCalculator::MemoryAdd() {
  MemoryRe += FieldValue(realField_);
  MemoryIm += FieldValue(imagField_);
}

// Without an open operator the memory replaces the number; otherwise it serves as the second
// operand and completes the operation at once.
void ComplexCalculator::MemoryRecall() {
  resultWritten_ = true;
  if (pending_ == None) {
    Clear();
    realField_ = FieldText(MemoryRe);
    imagField_ = FieldText(MemoryIm);
    ValueRe = MemoryRe;
    ValueIm = MemoryIm;
    RefreshPolar();
    ShowZ();
    realActive_ = true;
    return;
  }
  realField_ = FieldText(MemoryRe);
  imagField_ = FieldText(MemoryIm);
  bool ok = true;
  if (pending_ == Add) {
    ValueRe += MemoryRe;
    ValueIm += MemoryIm;
  } else if (pending_ == Subtract) {
    ValueRe -= MemoryRe;
    ValueIm -= MemoryIm;
  } else {
    // ApplyMulDiv reads pending_, so the operator is cleared only afterwards.
    ok = ApplyMulDiv(MemoryRe, MemoryIm);
  }
  pending_ = None;
  realActive_ = true;
  if (!ok) {
    Clear();
    ShowError();
    errorPending_ = false;
    return;
  }
  RefreshPolar();
  ShowZ();
}

}  // namespace kv
