// Sum, product, quotient and remainder of two polynomials; the texts of the legend and the sheet; the
// polynomial files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include "analysis/polynomial_arithmetic.h"
#include "analysis/polynomial_files.h"
#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "support/failing_disk.h"

namespace kv {
namespace polynomial_arithmetic {
namespace {

// Counts every character as one unit, so widths in these tests are plain character counts: "1*X+1"
// measures 5, and a wrap width of 30 means 30 characters.
int Chars(const QString& t) { return int(t.size()); }

// One line per memo: no width limit.
PolynomialArithmetic Calculate(const PolynomialCoeffs& a, const PolynomialCoeffs& b, int width = 100000) {
  return CalculatePolynomials(a, b, Chars, width);
}

// Joins the lines with a bar, so a result that wrapped where one line is expected shows a "|" in
// the comparison and fails instead of passing unnoticed.
QString One(const QStringList& lines) { return lines.join(QLatin1Char('|')); }

// The decimal separator is a global, and nearly all expected texts here are written with a point.
// A test that needs the comma sets it in its own body and leaves the restoring to TearDown.
class PolynomialArithmeticTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalComma = false; }
  // Runs after a failed ASSERT too, so a test that switched to the comma cannot pass it on to the
  // next one.
  void TearDown() override { DecimalComma = kept_; }
  // Initialised while the fixture is constructed, which is before SetUp overwrites the global, so
  // it holds the value from before the test.
  bool kept_ = DecimalComma;
};

using Enabled = std::array<bool, kPolynomialCurveCount>;  // A, B, product, quotient, remainder, sum

// One pair of polynomials with the four texts and the flags expected for it.
struct CaseRow {
  const char* name;
  // The index is the power: {1, 2, 0, 2, -4} is -4*X^4+2*X^3+2*X+1. Powers that are not listed are
  // 0, so {} is the zero polynomial.
  PolynomialCoeffs a, b;
  // Quotient and remainder hold kCalculationNotPossible in the rows whose B is constant or zero,
  // while sum and product are texts in every row, "0" at the least.
  const char *sum, *product, *quotient, *remainder;
  // In these rows a flag is true exactly where its polynomial exists and is not zero; a quotient
  // of "0" and an impossible one both give false.
  Enabled enabled;
  // False only in the row where A and B are both zero; a single nonzero polynomial is enough for
  // the graph.
  bool graph;
};

// The rows go through the cases of the division: deg A above and below deg B, no remainder, and a
// divisor that is constant or zero. In the exact one, X^2-1 over X-1 gives X+1 and remainder 0.
TEST_F(PolynomialArithmeticTest, TheCasesShowTheirResultsAndEnableTheirBoxes) {
  const CaseRow rows[] = {
      {"example 1", {1, 2, 0, 2, -4}, {-2, -5, 4, 3},
       "-4*X^4+5*X^3+4*X^2-3*X-1", "-12*X^7-10*X^6+28*X^5+4*X^4+7*X^3-6*X^2-9*X-2", "-1.33333*X+2.44444",
       "-16.44444*X^2+11.55556*X+5.88889", {true, true, true, true, true, true}, true},
      {"example 2, deg A < deg B", {0, 1, -4, 2}, {1, -3, -2, -1, -3},
       "-3*X^4+1*X^3-6*X^2-2*X+1", "-6*X^7+10*X^6-3*X^5+1*X^4+12*X^3-7*X^2+1*X", "0", "2*X^3-4*X^2+1*X",
       {true, true, true, false, true, true}, true},
      {"exact division", {-1, 0, 1}, {-1, 1}, "1*X^2+1*X-2", "1*X^3-1*X^2-1*X+1", "1*X+1", "0",
       {true, true, true, true, false, true}, true},
      {"B a nonzero constant", {0, 1, 1}, {3}, "1*X^2+1*X+3", "3*X^2+3*X", kCalculationNotPossible,
       kCalculationNotPossible, {true, true, true, false, false, true}, true},
      {"both zero", {}, {}, "0", "0", kCalculationNotPossible, kCalculationNotPossible,
       {false, false, false, false, false, false}, false},
      {"B zero", {0, 2}, {}, "2*X", "0", kCalculationNotPossible, kCalculationNotPossible,
       {true, false, false, false, false, true}, true},
      {"A zero, deg B > 0", {}, {1, 1}, "1*X+1", "0", "0", "0", {false, true, false, false, false, true}, true},
      {"A zero, B constant", {}, {-2}, "-2", "0", kCalculationNotPossible, kCalculationNotPossible,
       {false, true, false, false, false, true}, true},
      {"A = -B", {1, 1}, {-1, -1}, "0", "-1*X^2-2*X-1", "-1", "0", {true, true, true, true, false, false}, true},
  };
  for (const CaseRow& row : rows) {
    // Names the row in a failure; the checks below do not stop the loop, so several rows can fail
    // in one run.
    SCOPED_TRACE(row.name);
    const PolynomialArithmetic r = Calculate(row.a, row.b);
    EXPECT_EQ(One(r.sum), QString::fromLatin1(row.sum));
    EXPECT_EQ(One(r.product), QString::fromLatin1(row.product));
    EXPECT_EQ(One(r.quotient), QString::fromLatin1(row.quotient));
    EXPECT_EQ(One(r.remainder), QString::fromLatin1(row.remainder));
    // Compares all six flags at once, in the order given at Enabled.
    EXPECT_EQ(r.enabled, row.enabled);
    EXPECT_EQ(r.graphEnabled, row.graph);
  }
}

// The quotient is handed over as a list of terms from the highest power down, each with its own
// exponent; in the remainder and the sum the index is the power.
TEST_F(PolynomialArithmeticTest, TheCurvesOfTheQuotientAndRemainderAreHandedOver) {
  PolynomialArithmetic r = Calculate({1, 2, 0, 2, -4}, {-2, -5, 4, 3});
  ASSERT_EQ(r.quotientTermCount, 2);
  // The leading terms divide first: -4*X^4 / 3*X^3 = -4/3*X.
  EXPECT_DOUBLE_EQ(r.quotientCoeffs[0], -4.0 / 3.0);
  EXPECT_EQ(r.quotientExponents[0], 1);
  // Subtracting -4/3*X times B leaves 2 + 16/3 = 22/3 at X^3, and 22/3 / 3 = 22/9.
  EXPECT_NEAR(r.quotientCoeffs[1], 22.0 / 9.0, 1e-12);
  EXPECT_EQ(r.quotientExponents[1], 0);
  // Entries from quotientTermCount on stay zero.
  EXPECT_EQ(r.quotientCoeffs[2], 0);
  // At X^2 the two steps leave 0 - 20/3 - 88/9 = -148/9.
  EXPECT_NEAR(r.remainderCoeffs[2], -148.0 / 9.0, 1e-9);
  EXPECT_NEAR(r.remainderCoeffs[3], 0, 1e-12) << "a residue at most";
  // The exponents are filled for powers above the remainder's degree too.
  EXPECT_EQ(r.remainderExponents[5], 5);
  // The X^3 terms of A and B: 2 + 3.
  EXPECT_EQ(r.sumCoeffs[3], 5);

  // deg A < deg B: the remainder curve is A, the quotient stays zero.
  const PolynomialCoeffs a = {0, 1, -4, 2};
  r = Calculate(a, {1, -3, -2, -1, -3});
  for (std::size_t k = 0; k < 9; ++k) {
    // Compared exactly, because A has to come through without any arithmetic on it.
    EXPECT_EQ(r.remainderCoeffs[k], a[k]);
    EXPECT_EQ(r.remainderExponents[k], double(k));
  }
  EXPECT_EQ(r.quotientCoeffs, (std::array<double, 19>{}));

  // A constant divisor hands over nothing.
  r = Calculate({0, 1, 1}, {3});
  EXPECT_EQ(r.remainderCoeffs, PolynomialCoeffs{});
  EXPECT_EQ(r.quotientCoeffs, (std::array<double, 19>{}));
}

// Degree 8 is the most that nine coefficients can hold. (X^8+1)(2*X^8-1) has -1 + 2 = 1 at X^8,
// and the division gives 1/2 with remainder 1 + 0.5 = 1.5.
TEST_F(PolynomialArithmeticTest, DegreeEightTimesDegreeEightReachesPowerSixteen) {
  const PolynomialArithmetic r = Calculate({1, 0, 0, 0, 0, 0, 0, 0, 1}, {-1, 0, 0, 0, 0, 0, 0, 0, 2});
  EXPECT_EQ(One(r.product), "2*X^16+1*X^8-1");
  EXPECT_EQ(r.productCoeffs[16], 2);
  EXPECT_EQ(r.productCoeffs[8], 1);
  // The array reaches past the highest possible power, and the entry there stays zero.
  EXPECT_EQ(r.productCoeffs[17], 0);
  EXPECT_EQ(One(r.quotient), "0.5");
  EXPECT_EQ(One(r.remainder), "1.5");
}

TEST_F(PolynomialArithmeticTest, ThePartialProductsEnterAsTheyAre) {
  // 0.333 · 0.333 = 0.110889, twice over 0.221778 (the partial products were rounded to their texts
  // first, which made 0.001X · 0.001X the zero polynomial).
  const PolynomialArithmetic r = Calculate({0.333, 0.333}, {0.333, 0.333});
  EXPECT_DOUBLE_EQ(r.productCoeffs[1], 0.221778);
  // Only the text is rounded to five decimals; the coefficient checked above keeps 0.221778.
  EXPECT_EQ(One(r.product), "0.11089*X^2+0.22178*X+0.11089");
  const PolynomialArithmetic small = Calculate({0, 0.001}, {0, 0.001});
  EXPECT_DOUBLE_EQ(small.productCoeffs[2], 1e-6);
  // Five decimals would turn this term into 0, so the text changes to the exponent form.
  EXPECT_EQ(One(small.product), "1E-6*X^2");
  // (X² − 0.01) / (X − 0.1) = X + 0.1: what the division leaves of the constant is its rounding, 0.
  const PolynomialArithmetic division = Calculate({-0.01, 0, 1}, {-0.1, 1});
  EXPECT_EQ(One(division.quotient), "1*X+0.1");
  EXPECT_EQ(One(division.remainder), "0");
  // The binary sum of 0.005 and 0.002 need not be the double nearest to 0.007; the text has to
  // read 0.007 all the same.
  const PolynomialArithmetic sum = Calculate({0.005, 1}, {0.002});
  EXPECT_EQ(One(sum.sum), "1*X+0.007");
}

TEST_F(PolynomialArithmeticTest, QuotientTermsAreWrittenWhole) {
  // 9999.999*X^4 over 0.007*X+9: each quotient coefficient is the one before times -9/0.007, about
  // -1285.7, so four terms grow from 1.4E6 to 3E15.
  const PolynomialArithmetic r = Calculate({0, 0, 0, 0, 9999.999}, {9, 0.007});
  const QString q = One(r.quotient);
  // Each term to the digits the roundings of the typed 0.007 and of the steps leave certain (exact:
  // 1428571.2857142857, -1836734510.2040815, 2361515798833.8193, -3036234598500624.5).
  EXPECT_TRUE(q.startsWith("1428571.28571*X^3-1836734510.2041*X^2+")) << q.toStdString();
  EXPECT_TRUE(q.contains("+2361515798833.8*X-")) << "the third term keeps its power: " << q.toStdString();
  EXPECT_TRUE(q.endsWith("*X-3036234598500600")) << q.toStdString();
  // Four terms, of which the constant has no X; a term that lost its power would change the count.
  EXPECT_EQ(q.count(u'X'), 3);
}

// With all coefficients 1, the coefficient of X^k counts the pairs of powers adding up to k: 1 at
// X^16, 9 at X^8 and 1 again at the constant.
TEST_F(PolynomialArithmeticTest, LongResultsWrapAtTheMemoWidth) {
  // Every term of this product is 6 or 7 characters long.
  const PolynomialArithmetic r = Calculate({1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 30);
  // Fatal, because the second line is read further down.
  ASSERT_GT(r.product.size(), 1);
  for (const QString& line : r.product) EXPECT_LE(line.size(), 30) << line.toStdString();
  EXPECT_TRUE(r.product.first().startsWith("1*X^16+"));
  // Joined without a separator, the lines must give the whole polynomial, so wrapping neither
  // drops nor adds a character.
  EXPECT_EQ(r.product.join(QString()), "1*X^16+2*X^15+3*X^14+4*X^13+5*X^12+6*X^11+7*X^10+8*X^9+9*X^8+8*X^7+7*X^6+"
                                        "6*X^5+5*X^4+4*X^3+3*X^2+2*X+1");
  EXPECT_TRUE(r.product[1].startsWith(u'+')) << "only the first line loses its sign";
}

// The term keeps the digits as typed, "-4.000" included, and loses only the blanks around them. A
// positive number gets a plus, power 1 has no exponent, power 0 has no X, and any zero, "-0" too,
// gives no term.
TEST_F(PolynomialArithmeticTest, TypedTermsFollowTheirSignAndDropZeros) {
  struct Row {
    const char* text;
    int power;
    const char* term;
  } rows[] = {{"   -4.000", 4, "-4.000*X^4"}, {" 2.5", 1, "+2.5*X"}, {"    0.000", 3, ""}, {"-0", 0, ""},
              {"1", 0, "+1"},            {"1x", 2, "+1x*X^2"}};
  // "1x" is no number and still passes through unchanged: this step formats and does not check.
  for (const Row& r : rows)
    EXPECT_EQ(PolynomialTermText(QString::fromLatin1(r.text), r.power), QString::fromLatin1(r.term)) << r.text;
}

TEST_F(PolynomialArithmeticTest, TypedPolynomialsCutDecimalsAndTheLeadingPlus) {
  // Builds the nine texts from X^8 down to the constant and fills the missing high powers with
  // typed zeros, so four arguments start at X^3.
  const auto text = [](std::initializer_list<const char*> fromHighest) {
    QStringList t;
    for (int i = int(fromHighest.size()); i < 9; ++i) t << QStringLiteral("    0.000");
    for (const char* c : fromHighest) t << QString::fromLatin1(c);
    return TypedPolynomialText(t);
  };
  EXPECT_EQ(text({"2.000", "-4.000", "1.000", "0.000"}), "2*X^3-4*X^2+1*X");
  EXPECT_EQ(text({"-4.000", "2.000", "0.000", "2.000", "1.000"}), "-4*X^4+2*X^3+2*X+1");
  // Nine zeros give an empty text here, not the "0" of a calculated result.
  EXPECT_EQ(text({}), "");
  // Typed texts now carry a comma, and the zeros behind it are cut as they are behind a point. The
  // padding keeps its point and must still drop out.
  DecimalComma = true;
  EXPECT_EQ(text({"-1,000", "2,500", "0,000"}), "-1*X^2+2,5*X");
}

// The result has exactly as many lines as the sheet has labels: the memo's lines first, then empty
// ones, and whatever exceeds the labels is left out.
TEST_F(PolynomialArithmeticTest, SheetLinesFillTheFirstLabels) {
  const QStringList memo = {"l1", "l2", "l3", "l4", "l5", "l6", "l7"};
  for (int n = 0; n <= 5; ++n) {
    const QStringList lines = SheetResultLines(memo.mid(0, n), 5);
    // Fatal, because the loop below indexes five lines.
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], i < n ? memo[i] : QString()) << n << " " << i;
  }
  EXPECT_EQ(SheetResultLines(memo.mid(0, 4), 4), memo.mid(0, 4));
  EXPECT_EQ(SheetResultLines(memo, 5), memo.mid(0, 5)) << "a memo of seven lines prints its first five";
  EXPECT_EQ(SheetResultLines(memo, 4), memo.mid(0, 4));
  // Each line loses its outer blanks before joining, and the sixth line is left out.
  EXPECT_EQ(JoinedResultText({" a", "b ", "c", "d", "e", "f"}), "abcde");
}

TEST_F(PolynomialArithmeticTest, TheRuleIsTheShortestRowWiderThanTheWiderText) {
  // Two empty texts measure 0, and one dash is already wider than that.
  EXPECT_EQ(DashRule("", "", Chars), "-");
  EXPECT_EQ(DashRule("", "1*X+1", Chars), "------");
  EXPECT_EQ(DashRule("2*X^3", "1", Chars), "------");
  // A dash measures 3 and any other character 2, so a rule made by counting characters would fail:
  // "abcd" measures 8, two dashes give 6 and three give 9.
  const auto twice = [](const QString& t) { return t.count(u'-') * 3 + int(t.size() - t.count(u'-')) * 2; };
  EXPECT_EQ(DashRule("abcd", "", twice), "---") << "8 pixels: three dashes of 3";
}

// ---- Files --------------------------------------------------------------------------------------------

class PolynomialFileTest : public PolynomialArithmeticTest {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // Writes raw bytes, so a test decides line ends and malformed content itself. The file is closed
  // when f goes out of scope, before the test reads it.
  void Write(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    // A failure here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Each test has its own folder, which is removed with the fixture.
  QTemporaryDir dir_;
};

TEST_F(PolynomialFileTest, AFileWrittenWithACommaReadsWithAPoint) {
  DecimalComma = true;
  const QStringList lines = PolynomialFileText({1, 2.5, 0, 0, 0, 0, 0, 0, -9999.999}, {0, 0, 0.125});
  ASSERT_EQ(lines.size(), kPolynomialFileLines);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "2,5");
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[8], "-9999,999");
  EXPECT_EQ(lines[11], "0,125");
  ASSERT_TRUE(WritePolynomialFile(Path("p.pnm"), lines));
  // Switched between writing and reading: the reader has to accept the comma in the file and hand
  // the fields over with the separator now in force.
  DecimalComma = false;
  const PolynomialFileReading reading = ReadPolynomialFile(Path("p.pnm"));
  ASSERT_TRUE(reading.contents);
  EXPECT_EQ(reading.contents->fields[1], "2.5");
  EXPECT_EQ(reading.contents->fields[8], "-9999.999");
  EXPECT_EQ(reading.contents->fields[11], "0.125");
  EXPECT_EQ(reading.lines.size(), 18);
}

TEST_F(PolynomialFileTest, AShortOrMalformedFileIsRefusedWhole) {
  // Seventeen valid lines, so the eighteenth alone decides: it is absent, no number, or above
  // 99999.999 in the refused files.
  QByteArray lines17;
  for (int i = 0; i < 17; ++i) lines17 += "1\r\n";
  Write("short.pnm", lines17);
  Write("abc.pnm", lines17 + "abc\r\n");
  Write("big.pnm", lines17 + "123456\r\n");
  Write("good.pnm", lines17 + "1E-2\r\nextra\r\n");
  for (const char* name : {"short.pnm", "abc.pnm", "big.pnm"}) {
    const PolynomialFileReading reading = ReadPolynomialFile(Path(name));
    EXPECT_FALSE(reading.contents) << name;
    EXPECT_EQ(reading.problem, PolynomialFileProblem::NotPolynomials) << name;
    // The full path goes in, but the message names the file without its folder.
    EXPECT_EQ(PolynomialFileMessage(reading.problem, Path(name)),
              QStringLiteral("File %1 is no polynomial file of 18 coefficients from -9999.999 to 99999.999. "
                             "Nothing was changed !")
                  .arg(name));
  }
  const PolynomialFileReading good = ReadPolynomialFile(Path("good.pnm"));
  ASSERT_TRUE(good.contents) << "lines after the 18th are ignored";
  // The field holds the number written plainly, not the "1E-2" of the file.
  EXPECT_EQ(good.contents->fields[17], "0.01");
  // This file was never written, which is reported as a different problem from unsuitable content.
  const PolynomialFileReading missing = ReadPolynomialFile(Path("none.pnm"));
  EXPECT_EQ(missing.problem, PolynomialFileProblem::Unreadable);
  EXPECT_TRUE(PolynomialFileMessage(missing.problem, Path("none.pnm")).startsWith("File none.pnm could not be read"));
}

TEST_F(PolynomialFileTest, AFailedWriteKeepsTheOldFile) {
  const QString file = dir_.filePath("old.pnm");
  // The old content is saved before the disk failure is switched on.
  ASSERT_TRUE(SaveTextLines(file, {"old"}));
  bool written = false;
  {
    // The failure lasts only for this block, so the reading below finds a working disk.
    testing_support::ScopedDiskFailure disk(testing_support::DiskFailure::SyncError, 0);
    written = WritePolynomialFile(file, PolynomialFileText({1}, {2}));
  }
  EXPECT_FALSE(written);
  QStringList lines;
  // Reads the file back, since the return value alone would not show whether the old lines
  // survived.
  ASSERT_TRUE(LoadTextLinesQuiet(file, lines));
  EXPECT_EQ(lines, QStringList{"old"});
}

}  // namespace
}  // namespace polynomial_arithmetic
}  // namespace kv
