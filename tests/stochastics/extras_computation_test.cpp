// The computations of the interest, calendar and number conversion windows, against closed forms and
// civil-day arithmetic of their own.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <chrono>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "stochastics/extras/calendar_arithmetic.h"
#include "stochastics/extras/interest.h"
#include "stochastics/extras/number_types.h"

namespace kv {
namespace {

using Rows = std::vector<std::pair<int, QString>>;

class ExtrasComputationTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
};

// Days from the first date to the second in the civil calendar, counted by std::chrono.
int CivilDays(unsigned m1, unsigned d1, unsigned m2, unsigned d2, int year = 1999) {
  using namespace std::chrono;
  const sys_days a = year_month_day{std::chrono::year(year), month(m1), day(d1)};
  const sys_days b = year_month_day{std::chrono::year(year), month(m2), day(d2)};
  return int((b - a).count());
}

TEST_F(ExtrasComputationTest, AnnualInterestPeriodsAndTotals) {
  struct Case {
    Rows dates, amounts;
    std::vector<int> days;
    std::vector<QString> interest;
    QString total;
  };
  const Case cases[] = {
      {{{1, "01.01"}}, {{1, "100"}}, {364}, {"10.11"}, "10.11"},
      {{{1, "01.03"}, {2, "05.04"}}, {{1, "100"}, {2, "200"}}, {35, 270}, {"0.97", "15.00"}, "15.97"},
      {{{1, "07.02"}, {2, "29.03"}, {3, "30.04"}, {4, "07.05"}, {5, "09.07"}, {6, "01.10"}, {7, "12.12"}},
       {{1, "100"}, {2, "300"}, {3, "200"}, {4, "440"}, {5, "880"}, {6, "300"}, {7, "50"}},
       {50, 32, 7, 63, 84, 72, 19},
       {},
       "38.94"},
      // the same date twice; rows 1 and 5 with nothing between them
      {{{1, "01.06"}, {2, "01.06"}}, {{1, "100"}, {2, "100"}}, {0, 213}, {"0.00"}, ""},
      {{{1, "01.01"}, {5, "01.07"}}, {{1, "100"}, {5, "100"}}, {181, 183}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dates.front().second.toStdString());
    const AnnualInterestResult r = AnnualInterest(c.dates, c.amounts, "10");
    ASSERT_FALSE(r.Refused()) << r.message;
    ASSERT_EQ(r.periods.size(), c.days.size());
    for (std::size_t k = 0; k < c.days.size(); ++k) {
      EXPECT_EQ(r.periods[k].days, c.days[k]);
      const QDate to = r.periods[k].to;
      EXPECT_EQ(r.periods[k].days, CivilDays(r.periods[k].from.month(), r.periods[k].from.day(), to.month(), to.day()));
      EXPECT_NEAR(double(r.periods[k].interest), r.periods[k].capital * c.days[k] / 360.0 * 0.1, 1e-12);
      if (k < c.interest.size()) {
        EXPECT_EQ(MoneyText(r.periods[k].interest), c.interest[k]);
      }
    }
    if (!c.total.isEmpty()) {
      EXPECT_EQ(MoneyText(r.total), c.total);
    }
  }
  // A negative rate gives negative interest.
  EXPECT_EQ(MoneyText(AnnualInterest({{1, "01.01"}}, {{1, "100"}}, "-10").total), "-10.11");
}

TEST_F(ExtrasComputationTest, AnnualInterestRefusals) {
  struct Case {
    Rows dates, amounts;
    QString rate;
    int message;
    QString arg;
  };
  const Case cases[] = {
      {{{1, "01.03"}}, {{1, "100"}}, "0", 210, ""},
      {{}, {}, "10", 211, ""},
      {{{3, "01.03"}}, {{4, "100"}}, "10", 212, ""},
      {{{1, "01.03"}, {2, "01.04"}}, {{1, "100"}}, "10", 212, ""},
      {{{1, "05.04"}, {2, "01.03"}}, {{1, "100"}, {2, "100"}}, "10", 209, ""},
      {{{1, "29.02"}}, {{1, "100"}}, "10", 116, "date of row 1"},
      {{{1, "1.03"}}, {{1, "100"}}, "10", 116, "date of row 1"},
      {{{1, "01.03"}, {2, "31.04"}}, {{1, "100"}, {2, "5"}}, "10", 116, "date of row 2"},
      {{{2, "01.03"}}, {{2, "."}}, "10", 116, "amount of row 2"},
      {{{1, "01.03"}}, {{1, "100"}}, ".", 116, "interest rate"},
  };
  for (const Case& c : cases) {
    const AnnualInterestResult r = AnnualInterest(c.dates, c.amounts, c.rate);
    EXPECT_EQ(r.message, c.message) << c.arg.toStdString();
    EXPECT_EQ(r.messageArg, c.arg);
    EXPECT_TRUE(r.periods.empty());
  }
}

TEST_F(ExtrasComputationTest, StatementListsEveryPeriod) {
  const AnnualInterestResult r = AnnualInterest({{1, "01.03"}, {2, "05.04"}}, {{1, "100"}, {2, "200"}}, "10");
  const QStringList expected = {"Interest rate: 10%",
                                "",
                                "",
                                "From 01.03 to 05.04 (Sum of days: 35)",
                                "Capital: 100 PDS",
                                "Interest: 0.97 PDS",
                                "",
                                "From 05.04 to 31.12 (Sum of days: 270)",
                                "Capital: 200 PDS",
                                "Interest: 15.00 PDS",
                                "",
                                "",
                                "Interest per year: 15.97 PDS"};
  EXPECT_EQ(AnnualInterestStatement(r, "10"), expected);
}

QStringList Cells(const QString& line) { return line.split(u'\t'); }

TEST_F(ExtrasComputationTest, CompoundInterestAgainstClosedForms) {
  // Example 2: 100 at 5 % over 10 years with a payment of 20.
  CompoundInterestResult r = CompoundInterest(100, 5, 10, 20);
  QStringList lines = CompoundInterestLines(r);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(Cells(lines[0]), QStringList({"Year 1", "105.00", "125.00", "126.00", "85.00", "84.00"}));
  EXPECT_EQ(Cells(lines[9]), QStringList({"Year 10", "162.89", "414.45", "427.03", "-88.67", "-101.25"}));
  for (int i = 1; i <= 10; ++i) {
    const double qi = std::pow(1.05, i), s = (qi - 1) / 0.05;
    EXPECT_NEAR(double(r.years[size_t(i - 1)].increaseAdvance), 100 * qi + 20 * 1.05 * s, 1e-9);
  }
  EXPECT_EQ(MoneyText(*r.principalAdvance), "12.33");
  EXPECT_EQ(MoneyText(*r.principalArrears), "12.95");
  EXPECT_EQ(MoneyText(*r.ratePerYear), "5.00");
  // The principal rate in arrears repays the capital in the last year.
  r = CompoundInterest(100, 5, 10, *r.principalArrears);
  EXPECT_NEAR(double(r.years.back().reductionArrears), 0, 1e-9);

  // Example 1: no payment, every column the final value.
  r = CompoundInterest(100, 10, 15, 0);
  EXPECT_EQ(Cells(CompoundInterestLines(r).back()),
            QStringList({"Year 15", "417.72", "417.72", "417.72", "417.72", "417.72"}));
  EXPECT_EQ(MoneyText(*r.principalAdvance), "11.95");
  EXPECT_EQ(MoneyText(*r.principalArrears), "13.15");

  // 0 %: the payments add up without interest and the capital is shared over the years.
  r = CompoundInterest(100, 0, 10, 20);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(double(r.years[size_t(i - 1)].increaseArrears), 100 + 20 * i);
  EXPECT_EQ(MoneyText(*r.principalArrears), "10.00");
  EXPECT_EQ(MoneyText(*r.principalAdvance), "10.00");

  // No years: no table and no principal rates.
  r = CompoundInterest(100, 5, 0, 20);
  EXPECT_TRUE(r.years.empty());
  EXPECT_FALSE(r.principalArrears);
  EXPECT_FALSE(r.principalAdvance);
  EXPECT_TRUE(r.principalUndefined);  // 0 / 0, no overflow
  // At -100 % the capital is gone after a year: the payment in advance divides by q = 0.
  r = CompoundInterest(1000, -100, 3, 10);
  EXPECT_FALSE(r.principalAdvance);
  EXPECT_TRUE(r.principalUndefined);

  // Beyond the range of the numbers: the years that overflow say so.
  r = CompoundInterest(999999, 9999, 9999, 0);
  lines = CompoundInterestLines(r);
  EXPECT_TRUE(lines.front().startsWith("Year 1\t"));
  EXPECT_EQ(lines.back(), "OVERFLOW");
  EXPECT_FALSE(r.principalArrears);
  EXPECT_FALSE(r.principalUndefined);
}

TEST_F(ExtrasComputationTest, DayInterest) {
  DayInterestResult d = DayInterest(100, 5, 10);
  EXPECT_EQ(MoneyText(d.perDay), "0.14");
  EXPECT_EQ(MoneyText(d.perYear), "5.00");
  d = DayInterest(50, 1, 200);
  EXPECT_EQ(MoneyText(d.perDay), "0.28");
  EXPECT_EQ(MoneyText(d.perYear), "0.50");
  EXPECT_EQ(MoneyText(d.afterYear), "50.50");
}

// Money to the cent with all its digits, an exact half cent rounded up in magnitude. References from
// exact fractions (Python's fractions.Fraction): K = 99999.99 at 10 % with R = 1000 over 100 years,
// 1000 at 5 % over 3 years (1157.625 exactly), half cents of the annual and the day interest.
TEST_F(ExtrasComputationTest, MoneyKeepsEveryCentAndRoundsExactHalfCentsUp) {
  const Extended K = *ExtendedFromText("99999.99");
  CompoundInterestResult r = CompoundInterest(K, 10, 100, 1000);
  QStringList lines = CompoundInterestLines(r);
  ASSERT_EQ(lines.size(), 100);
  EXPECT_EQ(Cells(lines[98]), QStringList({"Year 99", "1252782814.71", "1378051108.70", "1390577938.10",
                                           "1127514520.71", "1114987691.31"}));
  EXPECT_EQ(Cells(lines[99]), QStringList({"Year 100", "1378061096.18", "1515857219.57", "1529636831.91",
                                           "1240264972.78", "1226485360.44"}));
  EXPECT_EQ(MoneyText(*r.principalArrears), "10000.72");
  EXPECT_EQ(MoneyText(*r.principalAdvance), "9091.57");
  EXPECT_EQ(MoneyText(*r.ratePerYear), "10000.00");  // 9999.999

  r = CompoundInterest(1000, 5, 3, 500);
  EXPECT_EQ(Cells(CompoundInterestLines(r).back()),
            QStringList({"Year 3", "1157.63", "2733.88", "2812.69", "-418.63", "-497.44"}));  // ties: 1157.625 ...

  // Beyond 1E12 the cents are not carried: 99999.99 * 1.5^50 = 63762143645189.95 with 12 digits.
  r = CompoundInterest(K, 50, 50, 0);
  EXPECT_EQ(Cells(CompoundInterestLines(r).back())[1], "6.37621436452E13");

  const struct {
    const char* date;
    const char* amount;
    const char* rate;
    const char* interest;
  } annual[] = {{"29.12", "45", "10", "0.03"},      // 0.025
                {"29.12", "45", "10.5", "0.03"},    // 0.02625
                {"13.12", "1", "10", "0.01"},       // 18 days: 0.005
                {"01.01", "99999.99", "10", "10111.11"}};  // 10111.110111...
  for (const auto& c : annual) {
    SCOPED_TRACE(c.amount);
    const AnnualInterestResult a = AnnualInterest({{1, c.date}}, {{1, c.amount}}, c.rate);
    ASSERT_FALSE(a.Refused());
    EXPECT_EQ(MoneyText(a.total), c.interest);
  }

  DayInterestResult d = DayInterest(1000, 4.5L, 1);
  EXPECT_EQ(MoneyText(d.perDay), "0.13");  // 0.125
  EXPECT_EQ(MoneyText(d.perYear), "45.00");
  d = DayInterest(0.5L, 1, 1);
  EXPECT_EQ(MoneyText(d.afterYear), "0.51");  // 0.505
  EXPECT_EQ(MoneyText(d.perYear), "0.01");    // 0.005
  EXPECT_EQ(MoneyText(-0.004L), "0.00");
}

// Cents of large amounts: a fraction of a cent a little below the half rounds down; only a half within
// the roundings of the calculation rounds up (exact fractions: 968434.64 at 8407.76 % after 3 years is
// 596370298516.974977, 188061.98 at 7322.72 % is 76911315462.554648; 1000 at 5 % is 1157.625).
TEST_F(ExtrasComputationTest, LargeAmountsNextToAHalfCent) {
  const struct {
    Extended K, p;
    int years;
    const char* last;
  } cases[] = {{968434.64L, 8407.76L, 3, "596370298516.97"},
               {188061.98L, 7322.72L, 3, "76911315462.55"},
               {1000, 5, 3, "1157.63"},
               {999999.99L, 9999.99L, 6, "1.06151383394E18"}};
  for (const auto& c : cases) {
    const CompoundInterestResult r = CompoundInterest(c.K, c.p, c.years, 0);
    EXPECT_EQ(MoneyText(r.years.back().finalValue), c.last) << c.last;
  }
  EXPECT_EQ(MoneyText(596370298516.974977L), "596370298516.97");
  EXPECT_EQ(MoneyText(-596370298516.975L), "-596370298516.98");
  EXPECT_EQ(MoneyText(0.125L), "0.13");
}

// The day interest to the cent from the exact products of the typed decimals, where the fraction of a cent
// lies a few units of the last place of an extended number from a half (references from exact fractions).
TEST_F(ExtrasComputationTest, DayInterestCentsNextToAHalf) {
  struct Case {
    Extended K, p, days;
    const char *perDay, *perYear, *afterYear;
  };
  const Case cases[] = {
      {998811.11L, 9999.97L, 9997, "2773634642.03", "99880811.36", "100879622.47"},  // ….0349997222
      {991603.03L, 9999.97L, 9989, "2751414708.69", "99160005.52", "100151608.55"},  // ….6949997222
      {999999.99L, 9999.99L, 9999, "2777497194.73", "99999899.00", "100999898.99"},
      {1000, 4.5L, 1, "0.13", "45.00", "1045.00"},                                    // 0.125
      {0.5L, 1, 1, "0.00", "0.01", "0.51"},                                           // 0.005, 0.505
      {0.01L, -0.01L, 1, "0.00", "0.00", "0.01"},
      {100, -9999.99L, 360, "-9999.99", "-9999.99", "-9899.99"},
  };
  for (const Case& c : cases) {
    const DayInterestResult d = DayInterest(c.K, c.p, c.days);
    EXPECT_EQ(d.perDayText, c.perDay) << c.perDay;
    EXPECT_EQ(d.perYearText, c.perYear) << c.perDay;
    EXPECT_EQ(d.afterYearText, c.afterYear) << c.perDay;
  }
}

TEST_F(ExtrasComputationTest, CalendarDates) {
  auto days = [](const char* a, const char* b) {
    return DaysBetween(*ParseDate(QString::fromLatin1(a)), *ParseDate(QString::fromLatin1(b)));
  };
  EXPECT_EQ(days("01.01.2000", "01.03.2000"), 60);
  EXPECT_EQ(days("01.01.1900", "01.03.1900"), 59);
  EXPECT_EQ(days("01.01.0001", "31.12.9999"), 3652058);
  EXPECT_EQ(days("31.12.2005", "01.01.2005"), -364);
  EXPECT_EQ(days("1 .03.2000", "01.03.2000"), 0);
  for (const char* bad : {"29.02.2001", "  .  .    ", "__.__.____", "31.04.2000", "01.01.0000", "01.13.2000",
                          "1.03.2000", "01.03.20"})
    EXPECT_FALSE(ParseDate(QString::fromLatin1(bad))) << bad;
  EXPECT_DOUBLE_EQ(TimeDifference(QTime(8, 0), QTime(9, 30)), 1.5);
  EXPECT_DOUBLE_EQ(TimeDifference(QTime(9, 30), QTime(8, 0)), -1.5);
}

NumberTypeTexts Only(NumberType type, const char* text) {
  NumberTypeTexts t;
  const QString s = QString::fromLatin1(text);
  switch (type) {
    case NumberType::Decimal: t.decimal = s; break;
    case NumberType::Hexadecimal: t.hexadecimal = s; break;
    case NumberType::Binary: t.binary = s; break;
    case NumberType::Octal: t.octal = s; break;
    case NumberType::Roman: t.roman = s; break;
  }
  return t;
}

TEST_F(ExtrasComputationTest, NumberTypeConversions) {
  const NumberTypeTexts zero{"0", "0", "0", "0", ""};
  struct Case {
    NumberType source;
    const char* text;
    NumberTypeTexts expected;
  };
  const Case cases[] = {
      {NumberType::Decimal, "1236", {"1236", "4D4", "10011010100", "2324", "MCCXXXVI"}},
      {NumberType::Decimal, "001236", {"1236", "4D4", "10011010100", "2324", "MCCXXXVI"}},
      {NumberType::Hexadecimal, "1EF", {"495", "1EF", "111101111", "757", "CDXCV"}},
      {NumberType::Hexadecimal, "1ef", {"495", "1EF", "111101111", "757", "CDXCV"}},
      {NumberType::Decimal, "20000", {"20000", "4E20", "100111000100000", "47040", QString(20, u'M')}},
      {NumberType::Decimal, "20001", {"20001", "4E21", "100111000100001", "47041", "---------"}},
      {NumberType::Binary, "111101111", {"495", "1EF", "111101111", "757", "CDXCV"}},
      {NumberType::Octal, "757", {"495", "1EF", "111101111", "757", "CDXCV"}},
      {NumberType::Decimal, "2147483647", {"2147483647", "7FFFFFFF", QString(31, u'1'), "17777777777", "---------"}},
      {NumberType::Decimal, "0", zero},
      {NumberType::Binary, "0", zero},
      {NumberType::Octal, "000", zero},
      {NumberType::Roman, "MCMXCIV", {"1994", "7CA", "11111001010", "3712", "MCMXCIV"}},
      {NumberType::Roman, "IIII", {"4", "4", "100", "4", "IV"}},
      {NumberType::Roman, "MMMMM", {"5000", "1388", "1001110001000", "11610", "MMMMM"}},
  };
  for (const Case& c : cases) {
    const NumberConversion r = ConvertNumber(c.source, Only(c.source, c.text));
    EXPECT_EQ(r.message, 0) << c.text;
    EXPECT_EQ(r.texts, c.expected) << c.text << " -> " << r.texts.decimal.toStdString() << " "
                                   << r.texts.hexadecimal.toStdString() << " " << r.texts.binary.toStdString()
                                   << " " << r.texts.octal.toStdString() << " " << r.texts.roman.toStdString();
  }
  // Digits the notation lacks: message 114, the other positional fields emptied, the Roman one kept.
  const struct {
    NumberType source;
    const char* text;
    const char* what;
  } refused[] = {{NumberType::Octal, "18", "octal number"},
                 {NumberType::Hexadecimal, "G1", "hexadecimal number"},
                 {NumberType::Binary, "102", "binary number"}};
  for (const auto& c : refused) {
    NumberTypeTexts fields{"7", "7", "111", "7", "VII"};
    switch (c.source) {
      case NumberType::Octal: fields.octal = c.text; break;
      case NumberType::Hexadecimal: fields.hexadecimal = c.text; break;
      default: fields.binary = c.text; break;
    }
    const NumberConversion r = ConvertNumber(c.source, fields);
    EXPECT_EQ(r.message, 114);
    EXPECT_EQ(r.messageArg, c.what);
    EXPECT_EQ(r.texts.roman, "VII");
    int empty = int(r.texts.decimal.isEmpty()) + int(r.texts.hexadecimal.isEmpty()) +
                int(r.texts.binary.isEmpty()) + int(r.texts.octal.isEmpty());
    EXPECT_EQ(empty, 3) << c.text;
  }
  // A number beyond 2147483647 is refused and every field stays as typed (it was turned into zeros), also one
  // too long to be read at all (2^64 + 1 read as 0).
  for (const auto& [source, text] : {std::pair{NumberType::Decimal, "3000000000"},
                                     {NumberType::Hexadecimal, "FFFFFFFF"},
                                     {NumberType::Hexadecimal, "100000001"},
                                     {NumberType::Octal, "77777777777"},
                                     {NumberType::Decimal, "18446744073709551617"},
                                     {NumberType::Hexadecimal, "10000000000000001"},
                                     {NumberType::Binary, "1000000000000000000000000000000000000000000000000000000000000000000000"},
                                     {NumberType::Octal, "10000000000000000000000000"}}) {
    const NumberTypeTexts typed = Only(source, text);
    const NumberConversion r = ConvertNumber(source, typed);
    EXPECT_EQ(r.texts, typed) << text;
    EXPECT_EQ(r.refusal, "The number is larger than 2147483647, the largest this conversion takes.") << text;
  }
  // A Roman text with other letters, or a smaller symbol before a larger one outside the six subtractive
  // pairs, is no numeral (VX and IC were read as 15 and 101).
  for (const char* text : {"VX", "IC", "IM", "XD", "ABZ", "VL"}) {
    const NumberConversion r = ConvertNumber(NumberType::Roman, Only(NumberType::Roman, text));
    EXPECT_EQ(r.message, 114) << text;
    EXPECT_EQ(r.messageArg, "Roman number") << text;
    EXPECT_EQ(r.texts.roman, text);
    EXPECT_TRUE(r.texts.decimal.isEmpty()) << text;
  }
  // An empty source changes nothing.
  const NumberTypeTexts kept{"", "1", "1", "1", "I"};
  EXPECT_EQ(ConvertNumber(NumberType::Decimal, kept).texts, kept);
}

}  // namespace
}  // namespace kv
