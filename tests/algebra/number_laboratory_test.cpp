/*
 * Checks the number routines directly, without a window: divisors and factors, fractions, a
 * calculator for bases 2 to 16, number experiments that return lines of text, and tosses of a
 * needle on a lined field. Fixed cases pin exact texts and limits, while larger runs compare a
 * routine with an independent calculation, such as GMP rationals, 64-bit arithmetic or a plain
 * scan. The random generators start from fixed seeds, so a failing trial can be repeated. Where
 * texts contain decimals, the global decimal separator is switched to the point for the test and
 * restored afterwards.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "algebra/numbers/buffon_needle.h"
#include "algebra/numbers/fractions.h"
#include "algebra/numbers/number_analysis.h"
#include "algebra/numbers/number_experiments.h"
#include "algebra/numbers/value_calculator.h"
#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {
namespace {

// Saves the global DecimalComma, sets it to false and puts the old value back, so the order in
// which tests run does not matter. Several suites below use it under alias names.
class PointLocale : public testing::Test {
 protected:
  void SetUp() override {
    old_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = old_; }
  bool old_ = false;
};

// ---- Number analysis ---------------------------------------------------------------------------

using NumberAnalysisTest = PointLocale;

TEST_F(NumberAnalysisTest, PairResults) {
  const NumberPairResult a = AnalyseNumberPair(7, 368);
  EXPECT_EQ(a.divisors1, (std::vector<int>{1, 7}));
  EXPECT_EQ(a.divisors2, (std::vector<int>{1, 2, 4, 8, 16, 23, 46, 92, 184, 368}));
  EXPECT_EQ(a.sum, 375);
  EXPECT_EQ(a.product, 2576);
  // 7 / 368 = 0.019021739..., rounded to 8 decimals. The two numbers share no factor, so the least
  // common multiple equals the product 2576.
  EXPECT_EQ(FixedText(a.quotient, 8, 10), QStringLiteral("0.01902174"));
  EXPECT_EQ(a.gcd, 1);
  EXPECT_EQ(a.lcm, 2576);

  const NumberPairResult b = AnalyseNumberPair(222, 1065);
  EXPECT_EQ(b.divisors1.size(), 8u);
  EXPECT_EQ(b.divisors2.size(), 8u);
  EXPECT_EQ(b.sum, 1287);
  EXPECT_EQ(b.product, 236430);
  EXPECT_EQ(FixedText(b.quotient, 8, 10), QStringLiteral("0.20845070"));
  // 222 = 2*3*37 and 1065 = 3*5*71 share the factor 3, so the multiple is 236430 / 3 = 78810.
  // Three different primes give 2*2*2 = 8 divisors each.
  EXPECT_EQ(b.gcd, 3);
  EXPECT_EQ(b.lcm, 78810);

  const NumberPairResult c = AnalyseNumberPair(9999999, 9999999);
  // The product needs more than 32 bits. 9999999 = 3*3*239*4649 has 3*2*2 = 12 divisors.
  EXPECT_EQ(c.product, 99999980000001LL);
  EXPECT_EQ(c.divisors1.size(), 12u);
  EXPECT_EQ(c.lcm, 9999999);
}

TEST_F(NumberAnalysisTest, DivisorsPairUpAndGcdTimesLcmIsProduct) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    const int n1 = std::uniform_int_distribution<int>(1, 9999999)(random);
    // The second number is drawn from the first one upwards, so the pair is in ascending order.
    const int n2 = std::uniform_int_distribution<int>(n1, 9999999)(random);
    const NumberPairResult r = AnalyseNumberPair(n1, n2);
    for (const auto& [list, n] : {std::pair{&r.divisors1, n1}, std::pair{&r.divisors2, n2}}) {
      const std::size_t k = list->size();
      ASSERT_GT(k, 0u);
      // In a complete ascending list, the divisor at place i and the one at the same place from
      // the end multiply to n: for 368, 2 * 184. A divisor missing without its partner breaks
      // this. The 64-bit product keeps a wrong pair from overflowing.
      for (std::size_t i = 0; i < k; ++i) ASSERT_EQ(std::int64_t((*list)[i]) * (*list)[k - 1 - i], n);
      ASSERT_TRUE(std::is_sorted(list->begin(), list->end()));
    }
    // gcd * lcm = n1 * n2 holds for positive integers, so the three results check one another.
    ASSERT_EQ(r.gcd * r.lcm, r.product);
    ASSERT_EQ(r.gcd, std::gcd(n1, n2));
  }
}

TEST_F(NumberAnalysisTest, FactorTexts) {
  // Repeated factors are written out and not as powers, a prime stands alone, and 1, which has no
  // prime factor, gives the text 1.
  const std::pair<int, const char*> cases[] = {
      {666, "2*3*3*37"}, {8, "2*2*2"}, {37, "37"}, {2, "2"}, {9999999, "3*3*239*4649"}, {1, "1"}, {9, "3*3"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(FactorText(n), QString::fromLatin1(text)) << n;
}

// ---- Fractions ---------------------------------------------------------------------------------

using FractionTest = PointLocale;

TEST_F(FractionTest, ExampleOperations) {
  // Holds the result before and after reduction. For 5/14 + 12/9 the raw form is (5*9 + 12*14) /
  // (14*9) = 213/126, and dividing by 3 gives 71/42.
  struct Case {
    FractionOp op;
    std::int64_t n, d, sn, sd;
    const char* value;
  } cases[] = {{FractionOp::Add, 213, 126, 71, 42, "1.690476"},
               {FractionOp::Subtract, -123, 126, -41, 42, "-0.976190"},
               {FractionOp::Multiply, 60, 126, 10, 21, "0.476190"},
               {FractionOp::Divide, 45, 168, 15, 56, "0.267857"}};
  for (const Case& c : cases) {
    const FractionResult r = FractionOperation(5, 14, c.op, 12, 9);
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.numerator, c.n);
    EXPECT_EQ(r.denominator, c.d);
    EXPECT_EQ(r.shortNumerator, c.sn);
    EXPECT_EQ(r.shortDenominator, c.sd);
    EXPECT_EQ(FixedText(r.value, 6, 8), QString::fromLatin1(c.value));
  }
}

TEST_F(FractionTest, MessagesAndLimits) {
  // Two kinds of zero are told apart. Dividing by the value 0/3 gives message 101 and still counts
  // as carried out; a denominator of 0 gives 109 and does not.
  const FractionResult zero = FractionOperation(1, 2, FractionOp::Divide, 0, 3);
  EXPECT_EQ(zero.message, 101);
  EXPECT_TRUE(zero.carriedOut);
  const FractionResult denominator = FractionOperation(5, 4, FractionOp::Divide, 3, 0);
  EXPECT_EQ(denominator.message, 109);
  EXPECT_FALSE(denominator.carriedOut);
  // The size of the result alone does not decide the refusal: 100000 * 10000 is refused with 157,
  // while the larger 50000 * 50000 is calculated.
  EXPECT_EQ(FractionOperation(100000, 1, FractionOp::Multiply, 10000, 1).message, 157);
  const FractionResult big = FractionOperation(50000, 1, FractionOp::Multiply, 50000, 1);
  EXPECT_EQ(big.message, 0);
  EXPECT_EQ(big.shortNumerator, 2500000000LL);
  EXPECT_EQ(big.shortDenominator, 1);
  // -1/2 + -1/2 reduces to -1/1: the sign belongs in the numerator and the denominator stays
  // positive.
  const FractionResult halves = FractionOperation(-1, 2, FractionOp::Add, -1, 2);
  EXPECT_EQ(halves.shortNumerator, -1);
  EXPECT_EQ(halves.shortDenominator, 1);
  const FractionResult full = FractionOperation(14, 1, FractionOp::Divide, 21, 1);
  EXPECT_EQ(full.shortNumerator, 2);
  EXPECT_EQ(full.shortDenominator, 3);
}

TEST_F(FractionTest, ResultsEqualExactRationals) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> field(-99999, 999999);
  for (int trial = 0; trial < 20000; ++trial) {
    const int zl = field(random), nl = field(random), zr = field(random), nr = field(random);
    // Goes through the four operations in turn; the enumerators must have the values 1 to 4.
    const auto op = FractionOp(1 + trial % 4);
    const FractionResult r = FractionOperation(zl, nl, op, zr, nr);
    // Refused operands are skipped before the GMP values are built, because canonicalize on a zero
    // denominator is a division by zero.
    if (r.message != 0) continue;
    mpq_class a(zl, nl), b(zr, nr);
    // GMP expects operands of rational arithmetic in canonical form, with common factors removed
    // and a positive denominator.
    a.canonicalize();
    b.canonicalize();
    mpq_class expected;
    switch (op) {
      case FractionOp::Add: expected = a + b; break;
      case FractionOp::Subtract: expected = a - b; break;
      case FractionOp::Multiply: expected = a * b; break;
      default: expected = a / b; break;
    }
    expected.canonicalize();
    // Comparing the two parts separately also checks the reduction and the place of the sign,
    // which equal values would not show. Decimal text brings the 64-bit numbers into GMP whatever
    // the width of long.
    ASSERT_EQ(mpz_class(expected.get_num()), mpz_class(std::to_string(r.shortNumerator)));
    ASSERT_EQ(mpz_class(expected.get_den()), mpz_class(std::to_string(r.shortDenominator)));
  }
}

// ---- Value calculator --------------------------------------------------------------------------

void Keys(ValueCalculator& c, const char* keys) {
  // Turns a string into key presses. Since '-' means subtraction, '~' stands for the sign key.
  // Other characters are passed on as digits, even ones the base does not have, so a test can
  // check that the calculator ignores them.
  for (const char* k = keys; *k; ++k) {
    switch (*k) {
      case '+': c.PressOperator(ValueCalculator::Add); break;
      case '-': c.PressOperator(ValueCalculator::Subtract); break;
      case '*': c.PressOperator(ValueCalculator::Multiply); break;
      case '/': c.PressOperator(ValueCalculator::Divide); break;
      case '=': c.Equals(); break;
      case '~': c.PlusMinus(); break;
      default: c.Digit(DigitValue(QChar(QLatin1Char(*k)))); break;
    }
  }
}

TEST(ValueCalculatorTest, ExampleOneInBase16) {
  ValueCalculator c(16);
  // The result of the first "=" becomes the left operand of the multiplication. 1A8 is 256 + 160 +
  // 8 = 424, and 12 * 424 = 5088 is 13E0.
  Keys(c, "7+5=C*1A8=");
  EXPECT_EQ(c.Protocol(), (QStringList{"Base 16:    7 + 5 = C", "Decimal:     7 + 5 = 12", "",
                                       "Base 16:    C * 1A8 = 13E0", "Decimal:     12 * 424 = 5088", ""}));
  EXPECT_EQ(c.Display(), QStringLiteral("13E0"));
}

TEST(ValueCalculatorTest, ExampleTwoInBase2) {
  ValueCalculator c(2);
  // An operator pressed directly after "=" goes on with the result: 9 + 7 = 16, 16 / 2 = 8, 8 - 13
  // = -5, which is -101 in base 2.
  Keys(c, "1001+111=/10=-1101=");
  EXPECT_EQ(c.Display(), QStringLiteral("-101"));
  QStringList decimal;
  // The label with its padding takes 13 characters; cutting it off leaves the bare calculation.
  for (const QString& line : c.Protocol())
    if (line.startsWith(QLatin1String("Decimal"))) decimal << line.mid(13);
  EXPECT_EQ(decimal, (QStringList{"9 + 7 = 16", "16 / 2 = 8", "8 - 13 = -5"}));
}

TEST(ValueCalculatorTest, DecimalEdgeCases) {
  // Division must come out even, so 7/2 is an error. 65536 * 65536 is 2^32, which would wrap to 0
  // in 32 bits. Of two operators in a row the last one counts, so 3+*4 gives 12, and "8+=" without
  // a second operand leaves 8.
  const std::pair<const char*, const char*> cases[] = {
      {"7/2=", "ERROR"},         {"6/3=", "2"},         {"0/5=", "0"},      {"5/0=", "ERROR"},
      {"5000*7000=", "Overflow"}, {"65536*65536=", "Overflow"}, {"3++4=", "7"},     {"3+*4=", "12"},
      {"8+=", "8"},              {"12~+5=", "-7"}};
  for (const auto& [keys, display] : cases) {
    ValueCalculator c(10);
    Keys(c, keys);
    EXPECT_EQ(c.Display(), QString::fromLatin1(display)) << keys;
  }
}

TEST(ValueCalculatorTest, ErrorLocksUntilClear) {
  ValueCalculator c(10);
  Keys(c, "7/2=");
  ASSERT_TRUE(c.ErrorShown());
  // After an error, digits, operators, the sign key and clearing the entry have no effect;
  // ClearAll ends the lock. The failed calculation does not enter the protocol.
  Keys(c, "5+3=~");
  c.ClearEntry();
  EXPECT_EQ(c.Display(), QStringLiteral("ERROR"));
  EXPECT_TRUE(c.Protocol().isEmpty());
  c.ClearAll();
  Keys(c, "5+3=");
  EXPECT_EQ(c.Display(), QStringLiteral("8"));
  // A new base clears the display and the protocol. In base 2 the key 2 is then ignored, so "12"
  // shows 1.
  c.SetBase(2);
  EXPECT_EQ(c.Display(), QStringLiteral("0"));
  EXPECT_TRUE(c.Protocol().isEmpty());
  Keys(c, "12");
  EXPECT_EQ(c.Display(), QStringLiteral("1"));
}

TEST(ValueCalculatorTest, DisplayTakesAtMost25Characters) {
  ValueCalculator c(2);
  // The display is full after 25 presses, and the other 15 must not make it longer.
  for (int i = 0; i < 40; ++i) c.Digit(1);
  EXPECT_EQ(c.Display().size(), 25);
}

TEST(ValueCalculatorTest, MatchesWideArithmeticOnRandomSequences) {
  std::mt19937 random(3);
  for (int base = 2; base <= 16; ++base) {
    for (int trial = 0; trial < 10000; ++trial) {
      ValueCalculator c(base);
      std::int64_t expected = 0;
      bool failed = false;
      const int terms = std::uniform_int_distribution<int>(1, 4)(random);
      int op = 0;
      std::string trace;
      // The loop ends at the first failure, so the reference value is at most one step past
      // kValueLimit and stays far within 64 bits.
      for (int t = 0; t < terms && !failed; ++t) {
        const std::int64_t v = std::uniform_int_distribution<std::int64_t>(0, t == 0 ? 99999 : 999)(random);
        // The number is typed digit by digit in the base under test, so input and output both
        // depend on that base.
        for (const QChar ch : FormatInBase(v, base)) c.Digit(DigitValue(ch));
        trace += std::to_string(v) + " ";
        if (t == 0) {
          expected = v;
        } else {
          // The terms are applied strictly from left to right, without precedence, as the
          // calculator does it: 2 + 3 * 4 counts as 20.
          switch (op) {
            case 1: expected += v; break;
            case 2: expected -= v; break;
            case 3: expected *= v; break;
            default:
              if (v == 0 || expected % v != 0) failed = true;
              else expected /= v;
          }
          // The limit applies to intermediate results too, so a value that goes over it and would
          // come back later still counts as failed.
          if (std::llabs(expected) > kValueLimit) failed = true;
        }
        if (t + 1 < terms) {
          op = std::uniform_int_distribution<int>(1, 4)(random);
          // The enumerators must be numbered 1 to 4 in the order add, subtract, multiply, divide,
          // as in the switch and the trace characters.
          c.PressOperator(ValueCalculator::Operator(op));
          trace += "+-*/"[op - 1];
          trace += " ";
        }
      }
      c.Equals();
      if (failed) {
        ASSERT_TRUE(c.ErrorShown()) << trace << c.Display().toStdString();
      } else {
        ASSERT_FALSE(c.ErrorShown()) << trace;
        ASSERT_EQ(c.Display(), FormatInBase(expected, base)) << trace;
      }
    }
  }
}

// ---- Experiments -------------------------------------------------------------------------------

using ExperimentTest = PointLocale;

TEST_F(ExperimentTest, Heron) {
  const QStringList ten = HeronLines(10, 2);
  // Six steps, an empty line and the exact value. The start is 10 / 2 = 5 and the next value is (5
  // + 10 / 5) / 2 = 3.5.
  ASSERT_EQ(ten.size(), 8);
  EXPECT_EQ(ten[0], QStringLiteral("0\t5.0000000000"));
  EXPECT_EQ(ten[1], QStringLiteral("1\t3.5000000000"));
  EXPECT_EQ(ten[2], QStringLiteral("2\t3.1785714286"));
  EXPECT_EQ(ten[5], QStringLiteral("5\t3.1622776602"));
  EXPECT_EQ(ten[6], QString());
  EXPECT_EQ(ten[7], QStringLiteral("Exactly 3.16227766016838"));
  const QStringList hundred = HeronLines(100, 3);
  ASSERT_EQ(hundred.size(), 13);
  EXPECT_TRUE(hundred[10].endsWith(QLatin1String("4.6415888336")));
  // The root of 0 is given without a single step.
  EXPECT_EQ(HeronLines(0, 2), (QStringList{QString(), QStringLiteral("Exactly 0")}));
  for (const auto& [a, k] : {std::pair{2.0, 10}, std::pair{12345.0, 7}, std::pair{0.5, 3}}) {
    const QStringList lines = HeronLines(a, k);
    // The last step is the third line from the end, above the empty line and the exact value.
    const double last = lines[lines.size() - 3].section(QLatin1Char('\t'), 1).toDouble();
    EXPECT_NEAR(last, std::pow(a, 1.0 / k), 1e-6);
  }
  // From A/2 = 0.5 the 500th root of 1 jumps to 2^499/500 = 3.3E+147 and shrinks by 1/500 a step: the
  // list ends unconverged and says so (it ended on 4.6E+60 as if that were the root).
  const QStringList one = HeronLines(1, 500);
  ASSERT_GE(one.size(), 3);
  EXPECT_EQ(one[one.size() - 3], QStringLiteral("Not converged after 100001 steps"));
  EXPECT_EQ(one.last(), QStringLiteral("Exactly 1"));
  const QStringList high = HeronLines(9999999, 1000);  // 1.01624869277 (mpmath), after about 15 000 steps
  EXPECT_NEAR(high[high.size() - 3].section(QLatin1Char('\t'), 1).toDouble(), 1.01624869277, 1e-6);
}

TEST_F(ExperimentTest, PythagoreanTriples) {
  const auto five = PythagoreanTriples(3, 500);
  ASSERT_EQ(five.size(), 90u);
  EXPECT_EQ(five[0], (std::array<int, 3>{3, 4, 5}));
  EXPECT_EQ(five[1], (std::array<int, 3>{5, 12, 13}));
  EXPECT_EQ(five[2], (std::array<int, 3>{7, 24, 25}));
  EXPECT_EQ(five[3], (std::array<int, 3>{8, 15, 17}));
  // The range bounds the two legs but not the hypotenuse: 629 is listed for 3 to 500. Rows come in
  // order of the smallest side.
  EXPECT_EQ(five.back(), (std::array<int, 3>{429, 460, 629}));
  EXPECT_EQ(PythagoreanTriples(3, 1000).size(), 179u);
  // A range whose end lies before its start gives an empty list.
  EXPECT_TRUE(PythagoreanTriples(10, 5).empty());
  const auto all = PythagoreanTriples(3, 2000);
  // The slower scan serves as the reference, and the equality covers the order as well as the
  // contents.
  EXPECT_EQ(all, PythagoreanTriplesByScan(3, 2000));
  EXPECT_EQ(PythagoreanTriples(20, 700), PythagoreanTriplesByScan(20, 700));
  for (const auto& [a, b, c] : PythagoreanTriples(3, 32767)) {
    ASSERT_EQ(std::int64_t(a) * a + std::int64_t(b) * b, std::int64_t(c) * c);
    // Multiples of a smaller triple, such as 6, 8, 10, must not appear.
    ASSERT_EQ(std::gcd(a, b), 1);
  }
}

TEST_F(ExperimentTest, PiDigits) {
  const QStringList hundred = PiDigitRows(100);
  ASSERT_EQ(hundred.size(), 2);
  // The rows together hold one character less than asked for, counting the point: 50 + 49 = 99 for
  // 100, and "3.1" for 4. A request for 3 gives nothing.
  EXPECT_EQ(hundred[0], QStringLiteral("3.141592653589793238462643383279502884197169399375"));
  EXPECT_EQ(hundred[1].size(), 49);
  EXPECT_EQ(PiDigitRows(4), QStringList{QStringLiteral("3.1")});
  EXPECT_TRUE(PiDigitRows(3).isEmpty());
  const char* reference =
      "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214"
      "808651328230664709384460955058223172535940812848111745028410270193852110555964462294895493038196442881097"
      "566593344612847564823378678316527120190914564856692346034861045432664821339360726024914127372458700660631"
      "558817488152092096282925409171536436789259036001133053054882046652138414695194151160943305727036575959195"
      "309218611738193261179310511854807446237996274956735188575272489122793818301194912983367336244065664308602"
      "139494639522473719070217986094370277053921717629317675238467481846766940513200056812714526356082778577134"
      "275778960917363717872146844090122495343014654958537105079227968925892354201995611212902196086403441815981"
      "362977477130996051870721134999999837297804995105973173281609631859502445945534690830264252230825334468503"
      "526193118817101000313783875288658753320838142061717766914730359825349042875546873115956286388235378759375"
      "195778185778053217122680661300192787661119590921642019898";
  const QString joined = PiDigitRows(1002).join(QString());
  EXPECT_EQ(joined, QString::fromLatin1(reference).left(1001));
  bool stopped = false;
  int calls = 0;
  // The callback returns false on its fifth call. The calculation then has to set the flag and
  // return no rows, not a partial result.
  EXPECT_TRUE(PiDigitRows(10000, [&calls] { return ++calls < 5; }, &stopped).isEmpty());
  EXPECT_TRUE(stopped);
}

TEST_F(ExperimentTest, Leibniz) {
  const QStringList lines = LeibnizLines();
  ASSERT_EQ(lines.size(), 999 + 2);
  // The first row is 4 - 4/3 = 2.6666666667, which is 0.4749259869 below pi. Row 998 carries
  // 1996000 = 998 * 2000.
  EXPECT_EQ(lines[0], QStringLiteral("0\t2.6666666667\tError =  -0.4749259869"));
  EXPECT_TRUE(lines[998].startsWith(QLatin1String("1996000\t")));
  EXPECT_EQ(lines.last(), QStringLiteral("Exactly: 3.14059265383979"));
}

TEST_F(ExperimentTest, CollatzAndRandom) {
  const QStringList hundred = CollatzLines(100);
  // The start value itself is not listed: row 1 is already 100 / 2 = 50. For the same reason a
  // start at 1 gives no rows.
  ASSERT_EQ(hundred.size(), 25);
  EXPECT_EQ(hundred.first(), QStringLiteral("1\t50"));
  EXPECT_EQ(hundred.last(), QStringLiteral("25\t1"));
  EXPECT_TRUE(CollatzLines(1).isEmpty());
  const QStringList big = CollatzLines(8400511);
  std::int64_t peak = 0;
  for (const QString& line : big) peak = std::max<std::int64_t>(peak, line.section(QLatin1Char('\t'), 1).toLongLong());
  // The sequence climbs far beyond 32 bits before it falls, so both the calculation and the
  // parsing here need 64-bit integers.
  EXPECT_EQ(peak, 159424614880LL);

  std::mt19937 g(5);
  const QStringList unit = RandomLines(1, 100, 0, g);
  ASSERT_EQ(unit.size(), 100);
  for (const QString& line : unit) {
    const double v = line.section(QLatin1Char('\t'), 1).toDouble();
    ASSERT_TRUE(v >= 0 && v < 1) << line.toStdString();
  }
  EXPECT_TRUE(unit[41].startsWith(QLatin1String("42\t0.")));
  // The upper limit is excluded, so 7 gives the values 0 to 6. A limit of 0 is accepted as well
  // and gives rows of 0, as the last check shows.
  const QStringList range = RandomLines(2, 1000, 7, g);
  for (const QString& line : range) {
    const int v = line.section(QLatin1Char('\t'), 1).toInt();
    ASSERT_TRUE(v >= 0 && v < 7);
  }
  EXPECT_EQ(RandomLines(2, 3, 0, g), (QStringList{"1\t0", "2\t0", "3\t0"}));
}

// ---- Buffon's needle ---------------------------------------------------------------------------

TEST(BuffonNeedleTest, FieldLinesAndCounts) {
  NeedleField field;
  field.Reset(16);
  // A setting of 16 gives 17 lines, 19 pixels apart: row 19 is black and row 20 white again. The
  // left edge is red.
  EXPECT_EQ(field.LineSpacing(), 19);
  EXPECT_EQ(field.LineCount(), 17);
  EXPECT_EQ(field.CountsText(), QStringLiteral("Tosses: 0   Crosses: 0"));
  // Without a crossing there is nothing to divide by, so the estimate stays empty.
  EXPECT_TRUE(field.EstimateText().isEmpty());
  EXPECT_EQ(field.Picture().pixelColor(5, 19), QColor(Qt::black));
  EXPECT_EQ(field.Picture().pixelColor(5, 20), QColor(Qt::white));
  EXPECT_EQ(field.Picture().pixelColor(0, 100), QColor(Qt::red));
}

TEST(BuffonNeedleTest, MillionTossesEstimatePi) {
  NeedleField field;
  std::mt19937 g(12345);
  for (int i = 0; i < 1000000; ++i) field.Toss(g, false);
  // A needle as long as the line spacing crosses a line with probability 2/pi, so pi is about 2 *
  // tosses / crossings. With a million tosses the standard error is about 0.0024, and the
  // tolerance of 0.01 is some four times that.
  const double estimate = 2.0 * double(field.Tosses()) / double(field.Crosses());
  EXPECT_NEAR(estimate, M_PI, 0.01);
  EXPECT_EQ(field.EstimateText().size(), 8);
}

TEST(BuffonNeedleTest, DrawnNeedleCrossesItsLineWhenCounted) {
  // Each needle drawn alone on a field of one line through its middle at y = 100.
  std::mt19937 g(99);
  int disagreements = 0;
  for (int i = 0; i < 2000; ++i) {
    const NeedleToss t = TossNeedle(g);
    const double spacing = 40;
    // The offset is a fraction of the spacing, and the sine turns half the needle's length into
    // its vertical reach. Offset 0.25 puts the middle at 110; sine 1 reaches 90 to 130 and
    // crosses, sine 0.4 reaches 102 to 118 and does not.
    const double cy = 100 + std::lround(spacing * t.offset);
    const double hy = std::lround(spacing * 0.5 * t.sine);
    const bool drawnCrosses = cy - hy <= 100 && cy + hy >= 100;
    if (drawnCrosses != t.crosses) ++disagreements;
  }
  EXPECT_LT(disagreements, 2000 / 20);  // only where rounding decides
}

TEST(BuffonNeedleTest, DrawnNeedlesCrossTheirLinesWhenCounted) {
  std::mt19937 g(4242);
  // An untouched field is the reference picture: pixels that differ from it belong to the needle.
  const NeedleField fresh;
  int drawn = 0, disagreements = 0;
  for (int i = 0; i < 400; ++i) {
    NeedleField field;
    const NeedleToss t = field.Toss(g, true);
    // The bounds start reversed, so the first changed pixel sets both, and a bottom of -1
    // afterwards means that no pixel changed.
    int top = 1 << 30, bottom = -1;
    bool onLine = false, atEdge = false;
    const QImage& picture = field.Picture();
    for (int y = 0; y < picture.height(); ++y) {
      // Reading a scan line as QRgb needs a picture with 32 bits per pixel.
      const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      const auto* before = reinterpret_cast<const QRgb*>(fresh.Picture().constScanLine(y));
      if (std::equal(row, row + picture.width(), before)) continue;
      for (int x = 0; x < picture.width(); ++x)
        if (row[x] != before[x]) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          // Lines lie on the rows that are multiples of the spacing, so a changed pixel on such a
          // row means that the drawn needle touches a line.
          onLine = onLine || y % field.LineSpacing() == 0;
          atEdge = atEdge || x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
        }
    }
    if (bottom < 0 || atEdge) continue;  // outside the field or cut by its edge
    ++drawn;
    // A needle is no longer than the spacing; the extra pixel allows for rounding at its ends.
    EXPECT_LE(bottom - top, field.LineSpacing() + 1);
    if (onLine != t.crosses) ++disagreements;
  }
  // Makes sure that enough needles remain after the skipped ones for the rate of disagreement to
  // mean something.
  EXPECT_GT(drawn, 300);
  EXPECT_LT(disagreements, drawn / 10);  // only where rounding decides
}

}  // namespace
}  // namespace kv
