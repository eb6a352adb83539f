/*
 * Builds LetterFormula objects from a text and a string of letters and checks that Evaluate gives
 * each letter its own value. Evaluate returns a status, writes the result through its last
 * argument and leaves FormulaError set unless the status is Ok. EvaluateFormula, in contrast, uses
 * the value of X for Y as well, and the last test checks that both can work on the same text.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <vector>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

class LetterFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    oldRadian_ = RadianMode;
    DecimalComma = false;
    RadianMode = 1;
  }
  // Both settings are globals, so the values found before the test are put back for whatever runs
  // next in the process.
  void TearDown() override {
    DecimalComma = oldComma_;
    RadianMode = oldRadian_;
  }
  bool oldComma_ = false;
  std::uint8_t oldRadian_ = 1;
};

TEST_F(LetterFormulaTest, EachLetterHasItsOwnValue) {
  const struct {
    const char* text;
    const char* letters;
    // Matched to letters by position: with "XYU" and {0, 1, 3}, U is 3 and Y is 1, so U*COS(Y-U)
    // is 3 * cos(-2).
    std::vector<Extended> values;
    Extended expected;
  } cases[] = {
      {"-0.4*X^2+0.4*Y", "XY", {2, 3}, -0.4L * 4 + 0.4L * 3},
      {"U*COS(Y-U)", "XYU", {0, 1, 3}, 3 * std::cos(-2.0L)},
      {"X+2*U+3*V+4*W", "XUVW", {1, 10, 100, 1000}, 1 + 20 + 300 + 4000},
      {"SIN(X*2+0.2*Y)", "XY", {-1, 2}, std::sin(-2 + 0.4L)},
      {"Y-X", "XY", {0.00005L, 1E-9L}, 1E-9L - 0.00005L},  // tiny values stay exact
      {"1/X", "XY", {0.00005L, 0}, 20000},
      {"W^2", "XUVW", {0, 0, 0, -3}, 9},
      {"", "XY", {1, 2}, 0},
  };
  for (const auto& c : cases) {
    const LetterFormula f(QString::fromLatin1(c.text), QString::fromLatin1(c.letters));
    EXPECT_TRUE(f.Valid()) << c.text;
    Extended r = -1;
    EXPECT_EQ(f.Evaluate(c.values, r), LetterStatus::Ok) << c.text;
    // The tolerance grows with the result: about 1E-12 near zero and 4.3E-9 at 4321. If Y-X took
    // 1E-9 as zero, it would be off by a thousand times the tolerance.
    EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.expected), 1E-12 * (1 + std::fabs(double(c.expected))))
        << c.text;
    EXPECT_FALSE(FormulaError);
  }
}

TEST_F(LetterFormulaTest, TellsDomainErrorsFromOverflows) {
  const struct {
    const char* text;
    Extended x;
    // The extended range ends near 1.19E4932. Y*Y*Y at 1E2000 still holds 1E4000 after the first
    // product and overflows only at 1E6000.
    LetterStatus status;
  } cases[] = {
      {"LN(-1-X^2)", 0, LetterStatus::Undefined},
      {"SQRT(X)", -1, LetterStatus::Undefined},
      {"Y^2", 1E3000L, LetterStatus::Overflow},
      {"Y*Y*Y", 1E2000L, LetterStatus::Overflow},
      {"X*X", 1E4000L, LetterStatus::Overflow},
  };
  for (const auto& c : cases) {
    const LetterFormula f(QString::fromLatin1(c.text), "XY");
    const Extended values[] = {c.x, c.x};
    Extended r = -1;
    EXPECT_EQ(f.Evaluate(values, r), c.status) << c.text;
    // The start value of -1 shows that a failed call writes 0 and does not leave the result
    // untouched.
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(FormulaError);
  }
}

TEST_F(LetterFormulaTest, MalformedTextsAndShortValueListsAreRefused) {
  const LetterFormula bad("X+", "XY");
  EXPECT_FALSE(bad.Valid());
  Extended r = 5;
  const Extended two[] = {1, 2};
  EXPECT_EQ(bad.Evaluate(two, r), LetterStatus::Undefined);
  const LetterFormula three("X+Y+U", "XYU");
  // Three letters with two values are refused, not read past the end of the list.
  EXPECT_EQ(three.Evaluate(two, r), LetterStatus::Undefined);
  EXPECT_EQ(LetterFormula().Evaluate(two, r), LetterStatus::Undefined);
}

TEST_F(LetterFormulaTest, PlainEvaluationIsUnchanged) {
  // The same text through the shared cache still takes Y for X.
  EXPECT_EQ(EvaluateFormula("X+Y", 0, 2), 4);
  const LetterFormula f("X+Y", "XY");
  const Extended values[] = {2, 5};
  Extended r = 0;
  ASSERT_EQ(f.Evaluate(values, r), LetterStatus::Ok);
  EXPECT_EQ(r, 7);
  // Asked again after f has run on the same text: 4 and not 7 shows that the letters of f do not
  // leak into the plain evaluation.
  EXPECT_EQ(EvaluateFormula("X+Y", 0, 2), 4);
}

}  // namespace
}  // namespace kv
