// Whether a shown number is right to its last digit against an exact reference, or says it is not certain.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cmath>

namespace kv::testing_support {

inline ::testing::AssertionResult RightToItsDigits(const QString& text, long double exact) {
  if (text == "not certain") return ::testing::AssertionSuccess();
  const QString mantissa = text.section(u'E', 0, 0);
  const int exponent = text.contains(u'E') ? text.section(u'E', 1).toInt() : 0;
  const int decimals = mantissa.contains(u'.') ? int(mantissa.size() - mantissa.indexOf(u'.') - 1) : 0;
  const long double unit = std::pow(10.0L, exponent - decimals);
  if (std::fabs(text.toDouble() - exact) <= 0.5L * unit * (1 + 1e-9L)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text.toStdString() << " against " << double(exact);
}

}  // namespace kv::testing_support
