// The conversions of the fraction window in exact integer arithmetic: periodic and terminating decimal
// numbers to fractions in lowest terms, fractions and decimal numbers to continued fractions, and
// continued fractions back to a decimal number and a fraction.
#pragma once

#include <QChar>
#include <QString>

namespace kv {

// A decimal number turned into a fraction: whole part w (the text before the separator; "-" for a
// negative zero such as -0, "0" for 00), the fraction p/q of the digits after it and that fraction reduced.
struct DecimalFraction {
  int message = 0;  // 230 or 231 when the input is refused
  QString whole;
  QString p, q;
  QString reducedP, reducedQ;
};

// The non-periodic part ("0,15") and the period ("557"): q = 10^(m+k) - 10^m and p = the digits with
// the period minus the digits alone, for m digits after the separator and k digits of period. More
// than 8 digits together give message 231.
DecimalFraction PeriodToFraction(const QString& nonPeriodic, const QString& period, QChar separator);

// A terminating decimal number ("2,2415"): p = the digits after the separator, q = 10^k.
DecimalFraction DecimalToFraction(const QString& decimal, QChar separator);

struct ContinuedFraction {
  int message = 0;  // 230 when the input is refused
  QString quotients;  // the partial quotients joined by ";"; "0" for the value 0
  QString value;      // fraction input only: the decimal value, 12 significant digits, 10 decimals (a
                      // small value that those would cut: 12 significant digits with an exponent)
};

// numerator / denominator, both whole numbers; an empty field or a zero denominator gives 230.
ContinuedFraction FractionToContinued(const QString& numerator, const QString& denominator);

// A decimal number as typed (sign, digits, the separator, an exponent "E").
ContinuedFraction DecimalToContinued(const QString& decimal, QChar separator);

struct ContinuedValue {
  int message = 0;  // 230 when refused; an empty text is neither refused nor computed
  bool empty = false;
  QString decimal;  // 12 significant digits, 8 decimals, or with an exponent as the value above
  QString p, q;
};

// The value of "a0;a1;…;an" (whole numbers; empty pieces are dropped; a lone "7" is 7/1).
ContinuedValue ContinuedToDecimal(const QString& text);

}  // namespace kv
