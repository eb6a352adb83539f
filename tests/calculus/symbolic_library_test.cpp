#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <functional>
#include <signal.h>

#include "calculus/symbolic_library.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "support/message_recorder.h"
#include "symbolic_test_support.h"

namespace kv {
namespace {

using Closed = std::function<long double(long double)>;

class SymbolicLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }

  // The answer as the windows show it: mapped inbound, a formula of the language.
  static QString Shown(const SymbolicAnswer& answer) {
    return MapSymbolicNames(answer.text.toUpper().trimmed(), SymbolicNames::Inbound);
  }

  // The shown answer against the closed form at ten points, to 1e-9 relative.
  static ::testing::AssertionResult CloseTo(const QString& command, const Closed& closed, long double from,
                                            long double to) {
    const std::string name = command.toStdString();
    const SymbolicAnswer answer = SymbolicCalculate(command);
    if (answer.status != SymbolicStatus::Ok || answer.result != 1)
      return ::testing::AssertionFailure() << name << " was refused";
    const QString shown = Shown(answer);
    if (!FormulaSyntaxOk({"X"}, shown)) return ::testing::AssertionFailure() << name << " -> " << shown.toStdString();
    for (int i = 0; i < 10; ++i) {
      const long double x = from + (to - from) * i / 9;
      FormulaError = false;
      const long double got = EvaluateFormula(shown, 0, x);
      const long double want = closed(x);
      if (FormulaError || !(std::fabs(got - want) <= 1e-9L * std::max(1.0L, std::fabs(want))))
        return ::testing::AssertionFailure() << name << " -> " << shown.toStdString() << " at " << double(x)
                                             << ": " << double(got) << ", want " << double(want);
    }
    return ::testing::AssertionSuccess();
  }

  testing_support::SymbolicHelperEnvironment helper_;

 private:
  bool oldComma_ = false;
};

TEST_F(SymbolicLibraryTest, DerivativesPrimitivesAndTaylorPolynomialsMatchTheirClosedForms) {
  const long double ln10 = std::log(10.0L);
  EXPECT_TRUE(CloseTo("diff(ATAN(X),x)", [](long double x) { return 1 / (1 + x * x); }, -3, 3));
  EXPECT_TRUE(CloseTo("diff(1/(X^2+1),x)", [](long double x) { return -2 * x / ((1 + x * x) * (1 + x * x)); }, -3, 3));
  EXPECT_TRUE(CloseTo("diff(LG(X)+SIGN(X),x)", [ln10](long double x) { return 1 / (x * ln10); }, 0.1L, 5));
  EXPECT_TRUE(CloseTo("int(COS(X)+X^2-3*SIN(X),x)", [](long double x) { return std::sin(x) + x * x * x / 3 + 3 * std::cos(x); },
                -3, 3));
  const long double c1 = std::cos(1.0L), s1 = std::sin(1.0L);
  EXPECT_TRUE(CloseTo("TAYLOR(SIN(X)*COS(X-1),x,0,6)",
                [=](long double x) {
                  return c1 * x + s1 * x * x - 2 * c1 * std::pow(x, 3) / 3 - s1 * std::pow(x, 4) / 3 +
                         2 * c1 * std::pow(x, 5) / 15 + 2 * s1 * std::pow(x, 6) / 45;
                },
                -2, 2));
  EXPECT_TRUE(CloseTo("TAYLOR(2*SIN(X)^2+(X-1)/8,x,0,6)",
                [](long double x) { return -0.125L + x / 8 + 2 * x * x - 2 * std::pow(x, 4) / 3 + 4 * std::pow(x, 6) / 45; },
                -2, 2));
  const long double coefficients[] = {1.0L / 5, 1.0L / 5, -1.0L / 10, -1.0L / 30, 1.0L / 120, 1.0L / 600, -1.0L / 3600};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_TRUE(CloseTo(QStringLiteral("TAYLOR((SIN(X)+COS(X))/5,x,0,%1)").arg(n),
                  [&](long double x) {
                    long double sum = 0;
                    for (int k = 0; k <= n; ++k) sum += coefficients[k] * std::pow(x, k);
                    return sum;
                  },
                  -2, 2));
  }
  // A negative number's odd root is real, as the language takes it.
  EXPECT_TRUE(CloseTo("diff((-7)^(1/3)*X^2,x)", [](long double x) { return -2 * std::cbrt(7.0L) * x; }, -3, 3));
  EXPECT_TRUE(CloseTo("int(X/(-5)^(1/5),x)", [](long double x) { return -x * x / (2 * std::pow(5.0L, 0.2L)); }, -3, 3));
  EXPECT_TRUE(CloseTo("TAYLOR(ATAN(X),x,1.5,2)",
                [](long double x) {
                  const long double d = x - 1.5L;
                  return std::atan(1.5L) + d / 3.25L - 1.5L * d * d / (3.25L * 3.25L);
                },
                0, 3));
}

TEST_F(SymbolicLibraryTest, AnswersAreWrittenExactlyInTheLanguage) {
  const struct {
    const char* command;
    const char* answer;
  } cases[] = {
      {"diff(0.5*X^3-2*X,x)", "1.5*X^2-2"},
      {"diff(1.5*X^2-2,x)", "3*X"},
      {"diff(ATAN(X),x)", "1/(X^2+1)"},
      {"diff(LG(X)+SIGN(X),x)", "1/(X*LN(10))"},
      {"TAYLOR(SIN(X),x,0,3)", "X-1/6*X^3"},
      {"diff(2^E^X,x)", "2^(X*E)*E*LN(2)"},
  };
  for (const auto& c : cases) {
    const SymbolicAnswer answer = SymbolicCalculate(QString::fromLatin1(c.command));
    EXPECT_EQ(answer.status, SymbolicStatus::Ok) << c.command;
    EXPECT_EQ(answer.text, QString::fromLatin1(c.answer)) << c.command;
  }
  const SymbolicAnswer e = SymbolicCalculate(QStringLiteral("TAYLOR(E^X,x,2,1)"));
  EXPECT_EQ(Shown(e), "E^(2)+E^(2)*(X-2)");
}

TEST_F(SymbolicLibraryTest, WhatTheLanguageCannotWriteIsRefused) {
  const struct {
    const char* command;
    SymbolicStatus status;
  } cases[] = {
      {"int(E^(-X^2),x)", SymbolicStatus::OutsideLanguage},
      {"int(SIN(X)/X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(X!,x)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(-1)*X,x)", SymbolicStatus::OutsideLanguage},
      {"TAYLOR(LN(X),x,0,2)", SymbolicStatus::NotPolynomial},
      {"TAYLOR(1/X,x,0,3)", SymbolicStatus::NotPolynomial},
      {"diff((X+1)^400,x)", SymbolicStatus::TooLong},
  };
  for (const auto& c : cases) {
    const SymbolicAnswer answer = SymbolicCalculate(QString::fromLatin1(c.command));
    EXPECT_EQ(answer.status, c.status) << c.command;
    EXPECT_EQ(answer.result, 0) << c.command;
    EXPECT_TRUE(answer.text.isEmpty()) << c.command;
  }
  // Refused without starting the helper.
  const qint64 before = LastSymbolicHelperProcessId();
  EXPECT_EQ(SymbolicCalculate(QStringLiteral("simplify(X)")).status, SymbolicStatus::NotUnderstood);
  EXPECT_EQ(SymbolicCalculate(QStringLiteral("diff(Y,x)")).status, SymbolicStatus::NotUnderstood);
  EXPECT_EQ(SymbolicCalculate("diff(" + QString(1600, u'X').replace("XX", "X+") + "+X,x)").status,
            SymbolicStatus::TooLong);
  EXPECT_EQ(LastSymbolicHelperProcessId(), before);
}

TEST_F(SymbolicLibraryTest, AFormulaWithoutAValueIsRefusedAndOneUndefinedAtAPointIsNot) {
  const struct {
    const char* command;
    SymbolicStatus status;
  } cases[] = {
      {"diff(X/0,x)", SymbolicStatus::OutsideLanguage},
      {"diff(1/0*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(1/(1-1)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(0)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(TAN(PI/2)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(X/(E^2-E*E),x)", SymbolicStatus::OutsideLanguage},
      {"diff(X/(SIN(X)^2+COS(X)^2-1),x)", SymbolicStatus::OutsideLanguage},
      {"int(X/0,x)", SymbolicStatus::OutsideLanguage},
      {"TAYLOR(1/(1-1)*X,x,1,2)", SymbolicStatus::OutsideLanguage},
      // No real value at any X.
      {"diff(LN(-1-X^2),x)", SymbolicStatus::OutsideLanguage},
      {"int(SQRT(-1-X^2),x)", SymbolicStatus::OutsideLanguage},
      {"TAYLOR(ASIN(X^2+2),x,1,2)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(-E^X),x)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(1-X^2),x)", SymbolicStatus::Ok},
      {"diff(SQRT(X-5000),x)", SymbolicStatus::Ok},
      {"diff(ASIN(X-7.3),x)", SymbolicStatus::Ok},
      {"diff((-1-X^2)^(1/3),x)", SymbolicStatus::Ok},
      {"diff(X/2,x)", SymbolicStatus::Ok},
      {"int(X/2,x)", SymbolicStatus::Ok},
      {"diff(SIN(X)/X,x)", SymbolicStatus::Ok},
      {"TAYLOR(SIN(X)/X,x,1,2)", SymbolicStatus::Ok},
  };
  for (const auto& c : cases) {
    const SymbolicAnswer answer = SymbolicCalculate(QString::fromLatin1(c.command));
    EXPECT_EQ(answer.status, c.status) << c.command << " -> " << answer.text.toStdString();
    EXPECT_EQ(answer.result, c.status == SymbolicStatus::Ok ? 1 : 0) << c.command;
  }
}

TEST_F(SymbolicLibraryTest, AConstantWithoutARealValueIsRefused) {
  const struct {
    const char* command;
    SymbolicStatus status;
  } cases[] = {
      {"diff(ASIN(2)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(-1)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(SQRT(-1)*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(X+ACOS(-3),x)", SymbolicStatus::OutsideLanguage},
      {"diff(SQRT(-1)^2*X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(SIN(X*LG(-2)),x)", SymbolicStatus::OutsideLanguage},
      {"diff(ASIN(2),x)", SymbolicStatus::OutsideLanguage},
      {"diff(LN(-1),x)", SymbolicStatus::OutsideLanguage},
      {"diff(SQRT(-1)+X,x)", SymbolicStatus::OutsideLanguage},
      {"diff(X^2+LN(-1),x)", SymbolicStatus::OutsideLanguage},
      {"diff((-8)^(2/3)*X,x)", SymbolicStatus::OutsideLanguage},
      {"int(LN(-1)*X,x)", SymbolicStatus::OutsideLanguage},
      {"TAYLOR(ASIN(2)*X,x,1,2)", SymbolicStatus::OutsideLanguage},
      {"diff(ASIN(0.5)*X,x)", SymbolicStatus::Ok},
      {"diff(LN(2)*X,x)", SymbolicStatus::Ok},
      {"diff(SQRT(X-1),x)", SymbolicStatus::Ok},
      {"diff(ASIN(X),x)", SymbolicStatus::Ok},
      {"int(SQRT(2)*X,x)", SymbolicStatus::Ok},
      {"diff((-8)^(1/3)+X^2,x)", SymbolicStatus::Ok},  // the odd root is real
      {"diff((-8)^(1/3)*X^2,x)", SymbolicStatus::Ok},
      {"int((-8)^(-1/3)*X,x)", SymbolicStatus::Ok},
      {"diff(LN(-X),x)", SymbolicStatus::Ok},
  };
  for (const auto& c : cases) {
    const SymbolicAnswer answer = SymbolicCalculate(QString::fromLatin1(c.command));
    EXPECT_EQ(answer.status, c.status) << c.command << " -> " << answer.text.toStdString();
    EXPECT_EQ(answer.result, c.status == SymbolicStatus::Ok ? 1 : 0) << c.command;
  }
}

TEST_F(SymbolicLibraryTest, TheTimeLimitEndsTheHelper) {
  const SymbolicAnswer answer = SymbolicCalculate(QStringLiteral("diff(SIN(X),x)"), 0);
  EXPECT_EQ(answer.status, SymbolicStatus::TimeLimit);
  EXPECT_EQ(answer.result, 0);
  const qint64 pid = LastSymbolicHelperProcessId();
  ASSERT_GT(pid, 0);
  errno = 0;
  EXPECT_EQ(::kill(pid_t(pid), 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(SymbolicLibraryTest, AMissingHelperIsReportedOncePerRun) {
  testing_support::MessageRecorder messages;
  const QByteArray old = qgetenv("KALVENOR_SYMBOLIC");
  qputenv("KALVENOR_SYMBOLIC", "/nonexistent/kv-symbolic");
  const SymbolicAnswer first = SymbolicCalculate(QStringLiteral("diff(X,x)"));
  const SymbolicAnswer second = SymbolicCalculate(QStringLiteral("diff(X,x)"));
  qputenv("KALVENOR_SYMBOLIC", old);
  EXPECT_EQ(first.status, SymbolicStatus::NoHelper);
  EXPECT_EQ(second.status, SymbolicStatus::NoHelper);
  EXPECT_EQ(messages.Texts(), QStringList({kSymbolicHelperMissingText}));
}

TEST_F(SymbolicLibraryTest, BrokenHelpersGiveNoAnswer) {
  const struct {
    const char* name;
    const char* body;
    SymbolicStatus status;
  } cases[] = {
      {"good answer", R"(printf 'OK 2*x\n')", SymbolicStatus::Ok},
      {"two lines", R"(printf 'OK 2*X\nX\n')", SymbolicStatus::OutsideLanguage},
      {"NUL", R"(printf 'OK 2*X\000+1\n')", SymbolicStatus::OutsideLanguage},
      {"no formula", R"(printf 'OK 2*X+\n')", SymbolicStatus::OutsideLanguage},
      {"exit 3 after a good answer", R"(printf 'OK 2*X\n'; exit 3)", SymbolicStatus::HelperFailed},
      {"killed by a signal", R"(printf 'OK 2*X\n'; kill -KILL $$)", SymbolicStatus::HelperFailed},
      {"abort", R"(printf 'OK 2*X\n'; kill -ABRT $$)", SymbolicStatus::HelperFailed},
      {"says it failed", R"(printf 'ERR HelperFailed\n')", SymbolicStatus::HelperFailed},
  };
  for (const auto& c : cases) {
    testing_support::MessageRecorder messages;
    const testing_support::FakeSymbolicHelper helper(c.body);
    const SymbolicAnswer answer = SymbolicCalculate(QStringLiteral("diff(X^2,x)"));
    EXPECT_EQ(answer.status, c.status) << c.name;
    const bool ok = c.status == SymbolicStatus::Ok;
    EXPECT_EQ(answer.result, ok ? 1 : 0) << c.name;
    EXPECT_EQ(answer.text, ok ? "2*x" : "") << c.name;
    const QStringList failed{kSymbolicHelperFailedText};
    EXPECT_EQ(messages.Texts(), c.status == SymbolicStatus::HelperFailed ? failed : QStringList()) << c.name;
  }
}

TEST_F(SymbolicLibraryTest, EveryFunctionOfTheLanguageDifferentiatesToItsCentredDifference) {
  // 60 formulas over the 25 functions; X stays inside every domain on 0.2 .. 0.9.
  const char* const formulas[] = {
      "ABS(X-2)*X",        "SGN(X)*X^2",          "SQR(X)+SQR(SIN(X))", "SQRT(X)",
      "SQRT(1+X^2)",       "LN(X)",               "LN(1+X^2)",          "LD(X)",
      "LD(X^3+1)",         "LG(X)",               "LOG(X^2+3)",         "SIN(X)",
      "SIN(X^2)*X",        "COS(X)",              "COS(2*X+1)^3",       "TAN(X)",
      "TAN(X/2)^2",        "COT(X)",              "COT(X+1)*X",         "SEC(X)",
      "SEC(X)^2",          "CSC(X)",              "CSC(2*X)",           "ARCSIN(X)",
      "ARCSIN(X/2)^2",     "ARCCOS(X)",           "ARCCOS(X^2)",        "ARCTAN(X)",
      "ARCTAN(1/X)",       "SINH(X)",             "SINH(X)^2-COSH(X)",  "COSH(X)",
      "COSH(1/X)",         "TANH(X)",             "TANH(X)^3",          "COTH(X)",
      "COTH(X+1)",         "ARSINH(X)",           "ARSINH(X^2)",        "ARCOSH(X+1)",
      "ARCOSH(1/X)",       "ARTANH(X)",           "ARTANH(X/2)",        "ARCOTH(X+1)",
      "ARCOTH(1/X)",       "E^X",                 "E^(-X^2)",           "2^X",
      "X^X",               "X^(1/3)",             "(X^2+1)/(X-2)",      "1/(1+X^2)^2",
      "X^3-2*X+1",         "SIN(X)*COS(X)",       "LN(SIN(X))",         "E^(SIN(X))*COS(X)",
      "ABS(SIN(X))",       "ARCTAN(X)/X",         "SQRT(LN(X+2))",      "PI*X^2+E",
  };
  static_assert(std::size(formulas) == 60);
  for (const char* f : formulas) {
    const QString formula = QString::fromLatin1(f);
    const SymbolicAnswer answer =
        SymbolicCalculate("diff(" + MapSymbolicNames(formula, SymbolicNames::Outbound) + ",x)");
    ASSERT_EQ(answer.status, SymbolicStatus::Ok) << f;
    const QString shown = Shown(answer);
    ASSERT_TRUE(FormulaSyntaxOk({"X"}, shown)) << f << " -> " << shown.toStdString();
    for (long double x : {0.25L, 0.5L, 0.85L}) {
      const long double h = 1e-5L;
      const long double difference =
          (EvaluateFormula(formula, 0, x + h) - EvaluateFormula(formula, 0, x - h)) / (2 * h);
      FormulaError = false;
      const long double derivative = EvaluateFormula(shown, 0, x);
      EXPECT_FALSE(FormulaError) << f << " -> " << shown.toStdString();
      EXPECT_NEAR(double(derivative), double(difference), 1e-6 * std::max(1.0L, std::fabs(difference)))
          << f << " -> " << shown.toStdString() << " at " << double(x);
    }
  }
}

}  // namespace
}  // namespace kv
