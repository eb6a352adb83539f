/*
 * Checks how the cells of matrices and equation systems turn into file lines and back, and which
 * files are refused. Cell text goes through EquationFileLines into plain lines, ReadEquationFile
 * splits such lines into coefficients and constants, and LoadedCellText gives them the form of a
 * cell again. The parameterised tests share the global DecimalComma, which the fixture sets before
 * the test body runs and puts back afterwards. The last test feeds whole files to ReadEquationFile
 * and compares the number of the refused line and the reason given.
 */
#include "algebra/equation_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/decimal_separator.h"
#include "core/text_files.h"

namespace kv {
namespace {

// The parameter is the decimal separator: true runs a test with a comma, false with a point.
class EquationFileTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = GetParam();
  }
  void TearDown() override { DecimalComma = oldComma_; }
  QString Sep() const { return DecimalComma ? QStringLiteral(",") : QStringLiteral("."); }
  bool oldComma_ = false;
};

TEST_P(EquationFileTest, CellsLinesAndLoadedTexts) {
  const QString s = Sep();
  EXPECT_EQ(CellValueLine("     -3" + s + "000000"), QStringLiteral("-3.000000"));
  EXPECT_EQ(CellValueLine(QString()), QString());
  // A blank cell, also one that kept its separator, gives the empty line that Open takes back.
  EXPECT_EQ(CellValueLine("       " + s + "      "), QString());
  EXPECT_EQ(ShownCellNumber("     -3" + s + "500000"), Extended(-3.5));
  EXPECT_EQ(ShownCellNumber("   "), Extended(0));
  EXPECT_EQ(ShownCellNumber("       " + s + "      "), Extended(0));
  // A cell that holds no number shows none.
  for (const QString& text : {QStringLiteral("abc"), "-      " + s + "      ", QStringLiteral("-")})
    EXPECT_FALSE(ShownCellNumber(text)) << text.toStdString();
  // The sign and integer part fill 7 characters, the decimals six places.
  const struct {
    const char* line;
    QString cell;
  } loaded[] = {{"3.5", "      3" + s + "500000"},
                {"-12.25", "    -12" + s + "250000"},
                {"-0.5", "     -0" + s + "500000"},
                {"12345678.5", "12345678" + s + "500000"},
                {"7", "      7" + s + "000000"},
                {"2.", "      2" + s + "000000"},
                {"-3.000000", "     -3" + s + "000000"},
                {"0.1234567", "      0" + s + "1234567"},
                {"1e3", "   1e3"},
                // Beyond 64 bits the integer part still only decides the blanks in front.
                {"1e19", "1e19"},
                {"-1e19", "-1e19"},
                {"12345678901234567890.5", "12345678901234567890" + s + "500000"},
                {"-99999999999999999999", "-99999999999999999999" + s + "000000"},
                // A file line with "," reads in either locale.
                {"1,5", "      1" + s + "500000"},
                {"", QString()}};
  // The blanks follow from the value, not from the length of the text: 1e3 is 1000, four
  // characters, so three blanks precede it and the exponent form stays. Surplus decimals are kept,
  // as the seven of 0.1234567 show.
  for (const auto& row : loaded) EXPECT_EQ(LoadedCellText(QString::fromLatin1(row.line)), row.cell) << row.line;
}

TEST_P(EquationFileTest, OrderTwentyRoundTripThroughAFile) {
  QStringList cells;
  // These cells come without leading blanks, the constants below with them; both must give bare
  // numbers. The integer part runs from -200 to 199.
  for (int i = 0; i < 400; ++i) cells << QStringLiteral("%1").arg(i - 200) + Sep() + "250000";
  QStringList constants;
  for (int i = 0; i < 20; ++i) constants << QStringLiteral("     %1").arg(i) + Sep() + "500000";
  const QStringList lines = EquationFileLines(EquationFileKind::Linear, 20, 20, cells, constants);
  // Two lines for the orders, 20 × 20 = 400 coefficients and 20 constants make 422.
  ASSERT_EQ(lines.size(), 422);
  // The first coefficient follows the two order lines, and the file has a point even when the
  // cells have a comma.
  EXPECT_EQ(lines[2], QStringLiteral("-200.250000"));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("t.lga"));
  ASSERT_TRUE(SaveTextLines(file, lines));
  QStringList read;
  ASSERT_TRUE(LoadTextLinesQuiet(file, read));
  const auto contents = ReadEquationFile(EquationFileKind::Linear, read);
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->columns, 20);
  EXPECT_EQ(contents->rows, 20);
  ASSERT_EQ(contents->coefficients.size(), 400);
  ASSERT_EQ(contents->constants.size(), 20);
  EXPECT_EQ(contents->coefficients[399], QStringLiteral("199.250000"));
  EXPECT_EQ(contents->constants[19], QStringLiteral("19.500000"));
  // Loaded cells saved again give the same lines.
  QStringList again;
  for (const QString& line : contents->coefficients) again << LoadedCellText(line);
  QStringList againConstants;
  for (const QString& line : contents->constants) againConstants << LoadedCellText(line);
  EXPECT_EQ(EquationFileLines(EquationFileKind::Linear, 20, 20, again, againConstants), lines);
}

TEST_P(EquationFileTest, MatrixOfOrderTwoSavesItsEntries) {
  const QString s = Sep();
  const QStringList lines = EquationFileLines(EquationFileKind::Matrix, 2, 2,
                                              {"      1" + s + "500000", "     -2" + s + "000000",
                                               "      0" + s + "000000", "      3" + s + "000000"},
                                              {});
  EXPECT_EQ(lines, (QStringList{"2", "2", "1.500000", "-2.000000", "0.000000", "3.000000"}));
  const auto contents = ReadEquationFile(EquationFileKind::Matrix, lines);
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->coefficients.size(), 4);
  EXPECT_TRUE(contents->constants.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, EquationFileTest, ::testing::Values(false, true));

struct BadFile {
  EquationFileKind kind;
  QStringList lines;
  // Counted from 1; for a file that ends too early it is the number of the first line that is
  // absent.
  int badLine;
};

TEST(EquationFileCheck, WholeFileIsCheckedBeforeAnythingLoads) {
  // Columns, rows, four coefficients and two constants: eight lines in all.
  const QStringList good = {"2", "2", "1", "2", "3", "4", "5", "6"};
  QStringList letter = good;
  letter[5] = "4x";
  QStringList emptyValue = good;
  emptyValue[4].clear();
  // Some expected numbers follow from the length: a linear file of order 2 needs 2 + 4 + 2 = 8
  // lines, so seven lines give 8 and a ninth gives 9. Two columns by three rows need 2 + 6 + 3 =
  // 11, so ten lines give 11.
  const std::vector<BadFile> bad = {
      {EquationFileKind::Linear, {}, 1},
      {EquationFileKind::Linear, {"2.5", "2", "1", "2", "3", "4", "5", "6"}, 1},
      {EquationFileKind::Linear, {"2", "x"}, 2},
      {EquationFileKind::Linear, letter, 6},
      {EquationFileKind::Linear, good.mid(0, 7), 8},
      {EquationFileKind::Linear, good + QStringList{"7"}, 9},
      {EquationFileKind::Linear, {"0", "0"}, 1},
      {EquationFileKind::Overdetermined, {"2", "3", "1", "2", "3", "4", "5", "6", "7", "8"}, 11},
      // Values no cell takes: beyond -999999.999999 to 9999999.999999.
      {EquationFileKind::Linear, {"2", "2", "1", "1e300", "3", "4", "5", "6"}, 4},
      {EquationFileKind::Linear, {"2", "2", "1", "2", "3", "4", "5", "10000000"}, 8},
      {EquationFileKind::Matrix, {"2", "2", "-1000000", "2", "3", "4"}, 3},
  };
  for (const BadFile& b : bad) {
    // Starts at 0 for each file, so a number left by the previous one cannot pass.
    int line = 0;
    EXPECT_FALSE(ReadEquationFile(b.kind, b.lines, &line)) << b.lines.join(u'|').toStdString();
    EXPECT_EQ(line, b.badLine) << b.lines.join(u'|').toStdString();
  }
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Linear, good));
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Matrix, {"1", "1", "9999999.999999"}));
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Matrix, {"1", "1", "-999999.999999"}));
  // The orders a window takes.
  int line = 0;
  QString why;
  // The limits are inclusive: 3 to 10 refuses order 2, while 2 to 2 below accepts it.
  EXPECT_FALSE(ReadEquationFile(EquationFileKind::Linear, good, &line, {3, 10}, &why));
  EXPECT_EQ(line, 1);
  EXPECT_EQ(why, "this window takes 3 to 10");
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Linear, good, &line, {2, 2}));
  const QStringList wide = {"3", "2", "1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Overdetermined, wide));
  EXPECT_FALSE(ReadEquationFile(EquationFileKind::Overdetermined, wide, &line, {2, 20, 2, 20, true}, &why));
  EXPECT_EQ(line, 2);
  EXPECT_EQ(why, "this window takes 3 to 20");
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Linear, emptyValue));
  QStringList comma = good;
  comma[2] = "1,5";
  EXPECT_TRUE(ReadEquationFile(EquationFileKind::Linear, comma));
  const auto over = ReadEquationFile(EquationFileKind::Overdetermined,
                                     {"2", "3", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  ASSERT_TRUE(over);
  EXPECT_EQ(over->columns, 2);
  EXPECT_EQ(over->rows, 3);
  EXPECT_EQ(over->constants, (QStringList{"7", "8", "9"}));
  // Order 2 takes 8 coefficient and 4 constant lines here, twice the 4 and 2 of a real system, and
  // the row count comes back doubled as 4.
  const auto complex =
      ReadEquationFile(EquationFileKind::Complex, QStringList{"2", "2"} + QStringList(8 + 4, "1"));
  ASSERT_TRUE(complex);
  EXPECT_EQ(complex->rows, 4);
  EXPECT_EQ(complex->constants.size(), 4);
}

}  // namespace
}  // namespace kv
