// Random formulas of the evaluator's language, for tests that compare ways of evaluating them.
#pragma once

#include <QString>
#include <array>
#include <random>

namespace kv::testing_support {

class FormulaGenerator {
 public:
  explicit FormulaGenerator(unsigned seed) : random_(seed) {}

  // A formula of at most about `budget` operands: numbers, X, K, PI, E, functions, brackets, the five
  // operators, signs after operators and factorials of numbers and brackets.
  QString Next(int budget = 12) {
    budget_ = budget;
    return Stretch(0);
  }

  // A value of x for the formulas: mostly ordinary, sometimes 0, whole, negative or large.
  long double NextX() {
    switch (Pick(8)) {
      case 0: return 0;
      case 1: return Pick(7) - 3;
      case 2: return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
      default: return std::uniform_real_distribution<double>(-10, 10)(random_);
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QString Stretch(int depth) {
    QString s = Pick(6) == 0 ? QStringLiteral("-") : QString();
    s += Term(depth);
    while (budget_ > 0 && Pick(3) == 0) s += QLatin1Char(Pick(2) ? '+' : '-') + Term(depth);
    return s;
  }
  QString Term(int depth) {
    QString s = Chain(depth);
    while (budget_ > 0 && Pick(3) == 0) s += QLatin1Char(Pick(2) ? '*' : '/') + Chain(depth);
    return s;
  }
  QString Chain(int depth) {
    QString s = Operand(depth);
    if (budget_ > 0 && Pick(5) == 0) s += QLatin1Char('^') + Operand(depth);
    return s;
  }
  QString Operand(int depth) {
    --budget_;
    QString sign;
    if (Pick(8) == 0) sign = QLatin1Char(Pick(2) ? '-' : '+');
    static const std::array<const char*, 25> kNames = {
        "ABS",  "SGN",  "SQR",  "SQRT", "LN",     "LD",     "LG",     "LOG",    "SIN",
        "COS",  "TAN",  "COT",  "SEC",  "CSC",    "ARCSIN", "ARCCOS", "ARCTAN", "SINH",
        "COSH", "TANH", "COTH", "ARSINH", "ARCOSH", "ARTANH", "ARCOTH"};
    const int kind = depth > 6 || budget_ <= 0 ? Pick(4) : Pick(7);
    switch (kind) {
      case 0: return sign + Number();
      case 1: return sign + QStringLiteral("X");
      case 2: {
        static const std::array<const char*, 4> kLeaves = {"K", "PI", "E", "X"};
        return sign + QLatin1String(kLeaves[size_t(Pick(4))]);
      }
      case 3: return sign + Number() + (Pick(6) == 0 ? QStringLiteral("!") : QString());
      case 4:
      case 5: return sign + QLatin1String(kNames[size_t(Pick(25))]) + u'(' + Stretch(depth + 1) + u')';
      default:
        return sign + u'(' + Stretch(depth + 1) + u')' + (Pick(10) == 0 ? QStringLiteral("!") : QString());
    }
  }
  QString Number() {
    switch (Pick(5)) {
      case 0: return QString::number(Pick(10));
      case 1: return QString::number(Pick(100) / 10.0, 'f', 1);
      case 2: return QString::number(Pick(1000) / 100.0, 'f', 2);
      default: return QString::number(Pick(13));
    }
  }

  std::mt19937 random_;
  int budget_ = 0;
};

}  // namespace kv::testing_support
