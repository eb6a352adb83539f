/*
 * Sends diff, int and TAYLOR commands through SymbolicCalculate to the helper program and checks
 * the status, result flag and text that come back. The fixture names the helper in the environment
 * and sets the global switches of formula evaluation before a test body runs. Many answers are
 * judged by value: the text is mapped to the formula language, checked for syntax, evaluated at
 * several points and held against a closed form, a coefficient table or a centred difference, so
 * the order of terms does not matter there. Other tests compare exact text or status, or replace
 * the helper through its environment variable.
 */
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

// CloseTo returns an AssertionResult instead of asserting by itself, so a failed EXPECT_TRUE
// prints the command, the shown formula and the point where it went wrong, and the test goes on to
// its next command.
class SymbolicLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // DecimalComma is a global that other tests share, so its value is kept for TearDown. The
    // commands and expected texts here write 0.5 with a point. RadianMode is set anew for each
    // test because rules such as SIN(X)' = COS(X) hold only for angles in radians.
    oldComma_ = DecimalComma;
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }

  // The answer as the windows show it: mapped inbound, a formula of the language.
  static QString Shown(const SymbolicAnswer& answer) {
    // An answer may carry a lower-case x, while the syntax check is given X as the variable, so
    // the text is raised to upper case before its names are mapped: exp(x) becomes EXP(X) and then
    // E^(X).
    return MapSymbolicNames(answer.text.toUpper().trimmed(), SymbolicNames::Inbound);
  }

  // The shown answer against the closed form at ten points, to 1e-9 relative.
  static ::testing::AssertionResult CloseTo(const QString& command, const Closed& closed, long double from,
                                            long double to) {
    const std::string name = command.toStdString();
    const SymbolicAnswer answer = SymbolicCalculate(command);
    // The flag is tested along with the status, since an answer that can be used has both Ok and
    // 1.
    if (answer.status != SymbolicStatus::Ok || answer.result != 1)
      return ::testing::AssertionFailure() << name << " was refused";
    const QString shown = Shown(answer);
    // Syntax comes before any evaluation, so that an unreadable answer is reported with its text
    // and not as a wrong number.
    if (!FormulaSyntaxOk({"X"}, shown)) return ::testing::AssertionFailure() << name << " -> " << shown.toStdString();
    for (int i = 0; i < 10; ++i) {
      // Dividing by 9 puts the ten points on both ends and evenly between them. From -3 to 3 the
      // step is 2/3, so the points nearest the middle are -1/3 and 1/3, and 0 itself is not tried.
      // The product is long double before the division, so i / 9 is never an integer quotient.
      const long double x = from + (to - from) * i / 9;
      // The error flag is global. Clearing it before the evaluation ties the check below to this
      // point alone.
      FormulaError = false;
      const long double got = EvaluateFormula(shown, 0, x);
      const long double want = closed(x);
      // The comparison is written as a negated <= so that a NaN on either side fails; a plain >
      // would let it pass. The bound is absolute up to 1 and relative above it: a wanted 0 allows
      // 1e-9, a wanted 1000 allows 1e-6.
      if (FormulaError || !(std::fabs(got - want) <= 1e-9L * std::max(1.0L, std::fabs(want))))
        return ::testing::AssertionFailure() << name << " -> " << shown.toStdString() << " at " << double(x)
                                             << ": " << double(got) << ", want " << double(want);
    }
    return ::testing::AssertionSuccess();
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the variable is in place
  // for the whole test. A test that changes the variable has to put it back itself before this
  // destructor runs.
  testing_support::SymbolicHelperEnvironment helper_;

 private:
  bool oldComma_ = false;
};

TEST_F(SymbolicLibraryTest, DerivativesPrimitivesAndTaylorPolynomialsMatchTheirClosedForms) {
  const long double ln10 = std::log(10.0L);
  EXPECT_TRUE(CloseTo("diff(ATAN(X),x)", [](long double x) { return 1 / (1 + x * x); }, -3, 3));
  EXPECT_TRUE(CloseTo("diff(1/(X^2+1),x)", [](long double x) { return -2 * x / ((1 + x * x) * (1 + x * x)); }, -3, 3));
  // The range starts at 0.1 because LG has no value at 0 or below and SIGN jumps at 0. On positive
  // X SIGN is constant and adds nothing to the derivative.
  EXPECT_TRUE(CloseTo("diff(LG(X)+SIGN(X),x)", [ln10](long double x) { return 1 / (x * ln10); }, 0.1L, 5));
  // A primitive is fixed only up to a constant, but this comparison also fixes the constant: the
  // wanted form is 3 at X = 0, and an answer shifted by any visible amount fails.
  EXPECT_TRUE(CloseTo("int(COS(X)+X^2-3*SIN(X),x)", [](long double x) { return std::sin(x) + x * x * x / 3 + 3 * std::cos(x); },
                -3, 3));
  // SIN(X)*COS(X-1) equals (SIN(2*X-1)+SIN(1))/2. Expanding SIN(2*X-1) leaves cos 1 on the odd
  // powers and sin 1 on the even ones; the X^6 term, for example, is 64/720/2 = 2/45 times sin 1.
  const long double c1 = std::cos(1.0L), s1 = std::sin(1.0L);
  EXPECT_TRUE(CloseTo("TAYLOR(SIN(X)*COS(X-1),x,0,6)",
                [=](long double x) {
                  return c1 * x + s1 * x * x - 2 * c1 * std::pow(x, 3) / 3 - s1 * std::pow(x, 4) / 3 +
                         2 * c1 * std::pow(x, 5) / 15 + 2 * s1 * std::pow(x, 6) / 45;
                },
                -2, 2));
  // Here 2*SIN(X)^2 is 1-COS(2*X), which gives 2*X^2 - 2*X^4/3 + 4*X^6/45, and (X-1)/8 adds the
  // constant -0.125 and the linear term.
  EXPECT_TRUE(CloseTo("TAYLOR(2*SIN(X)^2+(X-1)/8,x,0,6)",
                [](long double x) { return -0.125L + x / 8 + 2 * x * x - 2 * std::pow(x, 4) / 3 + 4 * std::pow(x, 6) / 45; },
                -2, 2));
  // These are the coefficients of sine and cosine, 1/k! with signs + + - - + + -, divided by 5.
  // None is 0, so an answer cut one degree short or carried one too far differs visibly at X = 2,
  // where even the X^6 term is 64/3600, about 0.018.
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
  // The odd root of -5 is -(5^0.2), about -1.38, which is where the minus sign of the closed form
  // comes from.
  EXPECT_TRUE(CloseTo("int(X/(-5)^(1/5),x)", [](long double x) { return -x * x / (2 * std::pow(5.0L, 0.2L)); }, -3, 3));
  EXPECT_TRUE(CloseTo("TAYLOR(ATAN(X),x,1.5,2)",
                [](long double x) {
                  // At 1.5 the term 1+X^2 is 3.25. The first derivative is 1/3.25 and the second
                  // is -3/3.25^2, which halved gives the factor -1.5/3.25^2 of the square term.
                  const long double d = x - 1.5L;
                  return std::atan(1.5L) + d / 3.25L - 1.5L * d * d / (3.25L * 3.25L);
                },
                0, 3));
}

// Every degree's polynomial against sympy's coefficients of (X - x0)^0 ... (X - x0)^6 (series(f, x, x0, 7)),
// for names the window once refused (SQRT, SQR, SEC, CSC, LD), real odd roots of negative numbers and the
// library functions at ordinary points.
TEST_F(SymbolicLibraryTest, TaylorPolynomialsHaveSympysCoefficients) {
  const struct {
    const char* f;
    long double x0;
    // The same number as x0, as text for the command. The two must agree, because the answer is
    // expanded about this text and the wanted polynomial about x0.
    const char* point;
    // Near a singular point the radius is small so that the terms stay moderate. For SQRT(X) at
    // 0.001 the sixth term at the edge is about 6.5e14 * 1.6e-20 = 1e-5, which is still far above
    // the tolerance, so a wrong coefficient shows.
    long double radius;  // the points compared lie within x0 -/+ radius
    long double c[7];
  } cases[] = {
      {"SQRT(X)", 2, "2", 2,
       {1.41421356237309504880L, 0.353553390593273762200L, -0.0441941738241592202751L, 0.0110485434560398050688L,
        -0.00345266983001243908399L, 0.00120843444050435367940L, -0.000453162915189132629773L}},
      {"SQRT(X)", 0.001L, "0.001", 0.0005L,
       {0.0316227766016837933200L, 15.8113883008418966600L, -3952.84707521047416500L, 1976423.53760523708250L,
        -1235264711.00327317656L, 864685297702.291223593L, -648513973276718.417695L}},
      {"SQR(X)", 2, "2", 2, {4, 4, 1, 0, 0, 0, 0}},
      // A root of 0 at the point that is smooth there: X^2*SQRT(1+X^2).
      {"SQRT(X^4+X^6)", 0, "0", 0.5L, {0, 0, 1, 0, 0.5L, 0, -0.125L}},
      {"SEC(X)", 0, "0", 1, {1, 0, 0.5L, 0, 0.208333333333333333333L, 0, 0.0847222222222222222222L}},
      {"CSC(X)", 1, "1", 0.5L,
       {1.18839510577812121626L, -0.763059722232629496167L, 1.08415256605153344636L, -0.950479597952156196595L,
        1.02119658286591042091L, -0.989486200642571325360L, 1.00478456947647925093L}},
      {"LD(X)", 2, "2", 1.5L,
       {1, 0.721347520444481703680L, -0.180336880111120425920L, 0.0601122933703734753067L,
        -0.0225421100138900532400L, 0.00901684400555602129600L, -0.00375701833564834220667L}},
      {"ABS(X)", 2, "2", 1.5L, {2, 1, 0, 0, 0, 0, 0}},
      {"ABS(X)", -2, "-2", 1.5L, {2, -1, 0, 0, 0, 0, 0}},
      {"SIGN(X)", -1, "-1", 0.5L, {-1, 0, 0, 0, 0, 0, 0}},
      {"X*ABS(X)", -1, "-1", 0.5L, {-1, 2, -1, 0, 0, 0, 0}},
      {"X^(1/3)", 8, "8", 4,
       {2, 0.0833333333333333333333L, -0.00347222222222222222222L, 0.000241126543209876543210L,
        -0.0000200938786008230452675L, 0.00000184193887174211248285L, -1.79077390308260935833e-7L}},
      {"X^(1/3)", -8, "-8", 4,
       {-2, 0.0833333333333333333333L, 0.00347222222222222222222L, 0.000241126543209876543210L,
        0.0000200938786008230452675L, 0.00000184193887174211248285L, 1.79077390308260935833e-7L}},
      {"(X-10)^(1/5)*X", -22, "-22", 8,
       {44, -2.275L, 0.00906250000000000000000L, 0.0000917968750000000000000L, 0.00000151977539062500000000L,
        3.06015014648437500000e-8L, 6.84928894042968750000e-10L}},
      {"LN(X)", 2, "2", 1.5L,
       {0.693147180559945309417L, 0.5L, -0.125L, 0.0416666666666666666667L, -0.015625L, 0.00625L,
        -0.00260416666666666666667L}},
      {"ATAN(X)", 1, "1", 1,
       {0.785398163397448309616L, 0.5L, -0.25L, 0.0833333333333333333333L, 0, -0.025L, 0.0208333333333333333333L}},
      {"SINH(X)", 1, "1", 2,
       {1.17520119364380145688L, 1.54308063481524377848L, 0.587600596821900728441L, 0.257180105802540629746L,
        0.0489667164018250607034L, 0.0128590052901270314873L, 0.00163222388006083535678L}},
  };
  for (const auto& c : cases) {
    for (int n = 1; n <= 6; ++n) {
      // The closure copies this pointer and not the seven numbers; that holds because the table
      // lives until the end of the test.
      const auto* k = c.c;
      const long double x0 = c.x0;
      const Closed polynomial = [k, x0, n](long double x) {
        long double sum = 0;
        // Horner's scheme from the highest kept power down. For SQR(X) about 2 with n = 2 and X =
        // 3 the sum runs 1, 5, 9, which is 3^2; with n = 1 it stops at 8, the tangent's value.
        for (int j = n; j >= 0; --j) sum = sum * (x - x0) + k[j];
        return sum;
      };
      // The two-string arg fills %1 and %2 together, and the second arg then fills %3. Both sides
      // are polynomials, so the compared range does not depend on where the series itself
      // converges. Around -22 it runs from -30 to -14, so X-10 stays negative under the fifth
      // root.
      EXPECT_TRUE(CloseTo(QStringLiteral("TAYLOR(%1,x,%2,%3)").arg(c.f, c.point).arg(n), polynomial, x0 - c.radius,
                          x0 + c.radius));
    }
  }
}

// Where a higher derivative has a kink at the point, the degrees below it are given and the degree of the
// missing derivative is NoDerivative (sympy's one-sided derivatives at 0: X*ABS(X) and X^2*SGN(X) have
// second derivatives -2 and 2, ABS(X)^3 and SQRT(X^6+X^8) = ABS(X)^3*SQRT(1+X^2) third derivatives -6 and
// 6, X^2*SQRT(X) a third of +oo from the right; giac's own series of the root is X^3+X^5/2, one side's).
TEST_F(SymbolicLibraryTest, ATaylorDegreeBeyondAMissingDerivativeIsNoDerivative) {
  const struct {
    const char* f;
    // The lowest degree that must be refused. Higher degrees are refused too, since they would
    // need the same derivative.
    int missing;
  } cases[] = {{"X*ABS(X)", 2},    {"X^2*SIGN(X)", 2}, {"ABS(X)^3", 3},
               {"X^2*SQRT(X)", 3}, {"ABS(X)", 1},      {"SQRT(X^6+X^8)", 3}};
  for (const auto& c : cases) {
    for (int n = 1; n <= 4; ++n) {
      const QString command = QStringLiteral("TAYLOR(%1,x,0,%2)").arg(c.f).arg(n);
      if (n < c.missing) {
        // Below the missing degree the derivatives at 0 are 0, so the right answer is the zero
        // polynomial: X*ABS(X) gives 0 for degree 1 and NoDerivative for 2, 3 and 4. ABS(X) never
        // gets here, because its very first degree is missing.
        EXPECT_TRUE(CloseTo(command, [](long double) { return 0.0L; }, -1, 1));
      } else {
        EXPECT_EQ(SymbolicCalculate(command).status, SymbolicStatus::NoDerivative) << command.toStdString();
      }
    }
  }
}

TEST_F(SymbolicLibraryTest, AnswersAreWrittenExactlyInTheLanguage) {
  // The exact text matters here: decimals stay decimals, 1/6 stays a fraction and products have a
  // fixed order. In the last case 2^E^X is grouped from the left as (2^E)^X, which is 2^(X*E), so
  // its derivative brings the factor E*LN(2).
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
  // Compared as shown, since the inbound mapping writes EXP(2) as E^(2). Degree 1 is the tangent
  // at X = 2, whose value and slope are both e^2.
  const SymbolicAnswer e = SymbolicCalculate(QStringLiteral("TAYLOR(E^X,x,2,1)"));
  EXPECT_EQ(Shown(e), "E^(2)+E^(2)*(X-2)");
}

TEST_F(SymbolicLibraryTest, WhatTheLanguageCannotWriteIsRefused) {
  // The statuses tell the reasons apart. E^(-X^2) and SIN(X)/X have no elementary primitive, the
  // derivative of a factorial needs functions beyond the elementary ones, and LN(-1) is not real.
  // LN(X) and 1/X have no Taylor polynomial at 0, since they have no value there.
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
    // A refusal must leave the flag at 0 and the text empty, so that no part of an answer can be
    // shown by mistake.
    EXPECT_EQ(answer.result, 0) << c.command;
    EXPECT_TRUE(answer.text.isEmpty()) << c.command;
  }
  // Refused without starting the helper.
  const qint64 before = LastSymbolicHelperProcessId();
  EXPECT_EQ(SymbolicCalculate(QStringLiteral("simplify(X)")).status, SymbolicStatus::NotUnderstood);
  EXPECT_EQ(SymbolicCalculate(QStringLiteral("diff(Y,x)")).status, SymbolicStatus::NotUnderstood);
  // Replacing each of the 800 pairs XX by X+ makes a sum of 1600 characters, 1610 with the rest of
  // the command. It has to be reported as TooLong, not as NotUnderstood.
  EXPECT_EQ(SymbolicCalculate("diff(" + QString(1600, u'X').replace("XX", "X+") + "+X,x)").status,
            SymbolicStatus::TooLong);
  // The cases in the loop may have left an id behind, so the test compares with the earlier value
  // and does not expect 0.
  EXPECT_EQ(LastSymbolicHelperProcessId(), before);
}

TEST_F(SymbolicLibraryTest, AFormulaWithoutAValueIsRefusedAndOneUndefinedAtAPointIsNot) {
  // The line runs between a formula with no value at any X and one that only has gaps. E^2-E*E and
  // SIN(X)^2+COS(X)^2-1 are 0 without looking so, and dividing by them is refused like X/0.
  // SIN(X)/X lacks a value only at 0 and passes. A narrow or distant domain counts as well:
  // ASIN(X-7.3) is real only from 6.3 to 8.3, SQRT(X-5000) only from 5000 on.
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
  // A constant part without a real value spoils the formula even where calculus would drop or
  // repair it: the derivative of LN(-1) would be 0 and SQRT(-1)^2 would be -1 in complex numbers,
  // yet both are refused. (-8)^(1/3) is taken as -2, while (-8)^(2/3) is refused. LN(-X) depends
  // on X and is real for negative X, so it passes.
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
  // The second argument is the time limit. With 0 even this easy derivative has to run out of
  // time.
  const SymbolicAnswer answer = SymbolicCalculate(QStringLiteral("diff(SIN(X),x)"), 0);
  EXPECT_EQ(answer.status, SymbolicStatus::TimeLimit);
  EXPECT_EQ(answer.result, 0);
  const qint64 pid = LastSymbolicHelperProcessId();
  // An id of 0 or below would make kill address a process group instead of one process, so the
  // test stops here without one.
  ASSERT_GT(pid, 0);
  // Cleared so that the ESRCH read below can only stem from the kill that follows.
  errno = 0;
  // Signal 0 delivers nothing and only asks whether the process exists. An ended child that nobody
  // has waited for would still be found, so ESRCH shows that the helper was both ended and reaped.
  EXPECT_EQ(::kill(pid_t(pid), 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(SymbolicLibraryTest, AMissingHelperIsReportedOncePerRun) {
  testing_support::MessageRecorder messages;
  const QByteArray old = qgetenv("KALVENOR_SYMBOLIC");
  qputenv("KALVENOR_SYMBOLIC", "/nonexistent/kv-symbolic");
  const SymbolicAnswer first = SymbolicCalculate(QStringLiteral("diff(X,x)"));
  const SymbolicAnswer second = SymbolicCalculate(QStringLiteral("diff(X,x)"));
  // Put back before the first expectation, so that the checks cannot leave the variable on the
  // missing path.
  qputenv("KALVENOR_SYMBOLIC", old);
  EXPECT_EQ(first.status, SymbolicStatus::NoHelper);
  EXPECT_EQ(second.status, SymbolicStatus::NoHelper);
  // Both calls report NoHelper to their caller, but the two together may leave just one message.
  EXPECT_EQ(messages.Texts(), QStringList({kSymbolicHelperMissingText}));
}

TEST_F(SymbolicLibraryTest, BrokenHelpersGiveNoAnswer) {
  const struct {
    const char* name;
    // Shell code that the fake helper runs after reading the command. The raw strings hand \n and
    // \000 unchanged to the shell's printf, which turns them into a line end and a NUL byte.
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
    // Declared inside the loop so that its destructor restores the variable and removes the
    // script's directory before the next case writes its own.
    const testing_support::FakeSymbolicHelper helper(c.body);
    const SymbolicAnswer answer = SymbolicCalculate(QStringLiteral("diff(X^2,x)"));
    EXPECT_EQ(answer.status, c.status) << c.name;
    const bool ok = c.status == SymbolicStatus::Ok;
    EXPECT_EQ(answer.result, ok ? 1 : 0) << c.name;
    // The text is passed on as the helper wrote it, with its small x; raising the case is left to
    // whoever shows it. A correct line counts for nothing if the helper then exits with 3 or dies
    // by a signal.
    EXPECT_EQ(answer.text, ok ? "2*x" : "") << c.name;
    const QStringList failed{kSymbolicHelperFailedText};
    // Only a failed helper is reported to the user; a reply that is merely no formula changes the
    // status and stays silent. Each of the four failing cases has a fresh recorder and expects the
    // text again, unlike the missing helper, which is reported once.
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
    // The formulas are in the window's spelling, so they are mapped first, for example ARCTAN to
    // ATAN. The difference below still evaluates the unmapped formula, which makes it independent
    // of the helper and of the mapping.
    const SymbolicAnswer answer =
        SymbolicCalculate("diff(" + MapSymbolicNames(formula, SymbolicNames::Outbound) + ",x)");
    ASSERT_EQ(answer.status, SymbolicStatus::Ok) << f;
    const QString shown = Shown(answer);
    ASSERT_TRUE(FormulaSyntaxOk({"X"}, shown)) << f << " -> " << shown.toStdString();
    // The kink of ABS(X-2) and the jump of SGN(X) lie outside these points and their neighbours,
    // and 1/X stays above 1 as ARCOSH(1/X) and ARCOTH(1/X) need.
    for (long double x : {0.25L, 0.5L, 0.85L}) {
      // The centred difference is off by about h^2/6 times the third derivative, some 2e-11 times
      // it here. A much smaller h would lose digits in the subtraction instead; the tolerance of
      // 1e-6 leaves room for both.
      const long double h = 1e-5L;
      const long double difference =
          (EvaluateFormula(formula, 0, x + h) - EvaluateFormula(formula, 0, x - h)) / (2 * h);
      // Cleared after the two evaluations of the difference, so that the flag speaks for the
      // derivative only.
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
