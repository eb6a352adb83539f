// The scientific pocket calculator, key by key: immediate execution with ^ before × and ÷ before + and
// −, one bracket level, function keys in degrees or radians, π, e and a memory. After each key the
// display text, the exact text behind it and the two indicators can be read.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include "core/types.h"

namespace kv {

// Cuts the zeros after the last decimal of a fixed-notation number text, and `separator` too when no
// decimal is left; a text with "E" or without `separator` stays. "-0" becomes "0".
QString TrimDisplayNumber(const QString& text, QChar separator);

// `x` rounded to `precision` significant digits in fixed notation with `decimals` decimals and
// `separator`; beyond the significant digits' range it is mantissa, "E" and the signed exponent, and so is
// a value below 1 whose digits the decimals would cut when `smallDigits` is given (3.333333333E-13 with
// 10 of them).
QString CalculatorNumberText(Extended x, int decimals, int precision, QChar separator, int smallDigits = 0);

enum class CalculatorFunction {
  Square,
  Root,
  Invert,
  Factorial,
  TenPower,
  ExpPower,
  Sin,
  Cos,
  Tan,
  Cot,
  ArcSin,
  ArcCos,
  ArcTan,
  Ln,
  Log,
  Sinh,
  Cosh,
  Tanh,
  ArSinh,
  ArCosh,
  ArTanh,
};

class PocketCalculator {
 public:
  // Operators: 0 none, 1 +, 2 −, 3 ×, 4 ÷, 5 ^.
  enum Operator : quint8 { None = 0, Add, Subtract, Multiply, Divide, Power };

  explicit PocketCalculator(bool commaSeparator);

  // The window becomes active: both texts "0", the expression reset as by C (indicators, memory and
  // OperandPresent stay).
  void Activate();

  void Digit(int d);
  void Separator();
  void PlusMinus();
  void Pi();
  void Euler();
  void Times() { FoldOperator(Multiply); }
  void Divided() { FoldOperator(Divide); }
  void ToThePower() { FoldOperator(Power); }
  void Plus() { StartTerm(Add); }
  void Minus() { StartTerm(Subtract); }
  void Equals();
  // Enter: as "=", keeping the part saved before an open bracket.
  void Enter();
  void OpenBracket();
  void CloseBracket();
  void Function(CalculatorFunction f);
  void MemoryIn();
  void MemoryAdd();
  void MemoryRecall();
  void MemoryClear();
  void Clear();  // "C" and "CE"

  void SetRadians(bool radians) { RadianAngles = radians; }

  const QString& Display() const { return display_; }
  const QString& Exact() const { return exact_; }
  bool BracketShown() const { return bracketShown_; }
  bool MemoryShown() const { return memoryShown_; }
  QChar SeparatorChar() const { return CommaSeparator ? u',' : u'.'; }

  // The fields of the calculation.
  Extended SumValue = 0;
  Extended TermFactor = 0;
  Extended PowerBase = 0;
  Extended OperandValue = 0;
  Extended MemoryValue = 0;
  Extended BracketValue = 0;
  Extended SavedSum = 0;
  Extended SavedFactor = 0;
  Extended SavedBase = 0;
  quint8 SavedOperator = None;
  quint8 PendingOperator = None;
  quint8 OperandOperator = None;
  bool OperandPresent = false;
  bool FreshStart = false;
  bool BracketOpen = false;
  bool SeparatorTyped = false;
  bool RadianAngles = false;
  bool CommaSeparator = false;

 private:
  enum class Key { Equals, Enter, Bracket };
  struct Failure {};

  void FoldOperator(Operator op);
  void StartTerm(Operator op);
  void Complete(Key key);
  // The completion step: folds what is pending into SumValue and shows it; returns SumValue.
  Extended Completion(Extended x, bool* shown);
  void ResetExpression();
  void ClearSaved();
  void EnterErrorState();
  void Show(Extended v);
  void SetTexts(const QString& text);
  Extended ExactValue() const;  // throws Failure when the exact text is no number
  Extended AngleIn(Extended x) const;
  Extended Compute(CalculatorFunction f, Extended x) const;
  int EntryCount() const;
  bool IsError() const { return display_ == QLatin1String("ERROR"); }
  template <class Step>
  void Guarded(Step step);

  QString display_ = QStringLiteral("0");
  QString exact_ = QStringLiteral("0");
  bool bracketShown_ = false;
  bool memoryShown_ = false;
  // The display holds a value the calculator put there, not typed characters.
  bool valueShown_ = false;
};

// x to the power y as the calculator computes it: y = 0 gives 1, base 0 with y > 0 gives 0, a whole
// y up to 1000000 in magnitude by repeated multiplication, any other y as exp(y · ln x) (for a whole y
// of a negative base with the sign of its parity), ln x near 1 taken from the decimal x stands for.
Extended CalculatorPower(Extended x, Extended y);

}  // namespace kv
