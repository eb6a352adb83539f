// The complex calculator, key by key: a real and an imaginary input field, +, − applied while the
// second number is typed, × and ÷ at "=" or the next operator, square and root through the polar
// form, and a memory. After each key the fields, the result line and the value and angle rows can be
// read.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include "core/types.h"

namespace kv {

// The angle of re + j·im in degrees, from 0 up to 360 (0 for 0).
double PolarAngle(double re, double im);

class ComplexCalculator {
 public:
  enum Operator : quint8 { None = 0, Add, Subtract, Multiply, Divide };

  explicit ComplexCalculator(bool commaLocale);

  void Digit(int d);
  void Separator();
  void PlusMinus();
  void ChooseReal() { ChoosePart(true); }
  void ChooseImaginary() { ChoosePart(false); }
  void OperatorKey(Operator op);
  void Equals();
  void Clear();
  void Square();
  void Root();
  void MemoryIn();
  void MemoryAdd();
  void MemoryRecall();

  // What the window shows.
  const QString& RealField() const { return realField_; }
  const QString& ImagField() const { return imagField_; }
  bool RealPartActive() const { return realActive_; }
  const QString& ResultLine() const { return resultLine_; }
  bool ResultLineVisible() const { return resultVisible_; }
  bool RowsVisible() const { return rowsVisible_; }
  const QString& ValueText() const { return valueText_; }
  const QString& AngleText() const { return angleText_; }
  Operator Pending() const { return pending_; }

  Extended ValueRe = 0, ValueIm = 0;
  Extended MemoryRe = 0, MemoryIm = 0;
  Extended ValueModulus = 0, ValueAngle = 0;

 private:
  void ChoosePart(bool real);
  void RunOperatorStep(Operator op);
  bool ApplyMulDiv(Extended a, Extended b);
  void RefreshPolar();
  void ShowZ();
  void ShowError();
  void WriteRows();
  void AppendDigit(int d);
  void DigitSteps(int d, bool append);
  QString& ActiveField() { return realActive_ ? realField_ : imagField_; }
  Extended FieldValue(const QString& field) const;
  QString PartText(Extended v) const;  // T(v) of the result line
  QString FieldText(Extended v) const;  // a memory part as a field shows it
  QChar Separator_() const { return commaLocale_ ? u',' : u'.'; }
  void ResetFields();

  Extended operandRe_ = 0, operandIm_ = 0;
  Extended lastTypedRe_ = 0, lastTypedIm_ = 0;
  Operator pending_ = None;
  bool realActive_ = true;
  bool pointTyped_ = false;
  bool operandStarted_ = false;
  int digitCount_ = 0;
  bool resultLineOn_ = false;
  bool errorPending_ = false;
  bool resultWritten_ = false;
  bool commaLocale_ = false;

  QString realField_ = QStringLiteral("0.");
  QString imagField_ = QStringLiteral("0.");
  QString resultLine_;
  bool resultVisible_ = false;
  bool rowsVisible_ = false;
  QString valueText_;
  QString angleText_;
};

}  // namespace kv
