// The polygon files: the 25-line layout, the whole-file check and the whole write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "geometry/polygon_files.h"
#include "support/full_disk.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

QStringList Lines(const char* seventh = "7", int count = 25, const char* last = "5") {
  QStringList lines;
  for (int i = 1; i <= 24; ++i) lines << (i == 7 ? QString::fromLatin1(seventh) : QStringLiteral("%1.5").arg(i - 12));
  lines << QString::fromLatin1(last) << QStringLiteral("ignored");
  return lines.mid(0, count);
}

class PolygonFilesTest : public testing::Test {
 protected:
  // Some tests switch the global separator to a comma in their last round, which would otherwise
  // reach the next test.
  void TearDown() override { DecimalComma = false; }
  testing_support::MessageRecorder messages_;
};

// The coordinate limits are not symmetric: 999999.5 passes and 1000000 does not, while on the
// negative side -99999.5 passes and -100000 does not. An exponent is refused although "1E3" is a
// number, a leading plus is taken, and a line after the 25th is ignored.
TEST_F(PolygonFilesTest, TheCheckTakesWholeFilesOnly) {
  const struct {
    QStringList lines;
    // Counted from 1. For a short file it is the first line that is absent, so 10 lines give 11
    // and 24 lines give 25.
    int badLine;  // 0: accepted
    int count;
  } cases[] = {
      {Lines(), 0, 5},
      {Lines("7", 26, "5"), 0, 5},
      // The point count takes 3 to 12.
      {Lines("7", 25, "3"), 0, 3},
      {Lines("7", 25, "12"), 0, 12},
      {Lines("7", 25, "2"), 25, 0},
      {Lines("7", 25, "15"), 25, 0},
      {Lines("7", 25, "-2147483648"), 25, 0},
      {Lines("7", 24), 25, 0},
      {Lines("7", 10), 11, 0},
      {Lines("x7"), 7, 0},
      {Lines("-"), 7, 0},
      {Lines("1.2.3"), 7, 0},
      {Lines("999999.5"), 0, 5},
      {Lines("1000000"), 7, 0},
      {Lines("-99999.5"), 0, 5},
      {Lines("-100000"), 7, 0},
      {Lines("1E3"), 7, 0},
      {Lines("+7"), 0, 5},
      {Lines("7", 25, "5.5"), 25, 0},
  };
  for (const auto& c : cases) {
    int bad = 0;
    const auto contents = ParsePolygonLines(c.lines, &bad);
    EXPECT_EQ(contents.has_value(), c.badLine == 0) << c.lines.join('|').toStdString();
    if (contents) {
      EXPECT_EQ(contents->count, c.count);
      // Field n comes from line n + 1, so these two are the first and last coordinate lines.
      EXPECT_EQ(contents->fields[0], "-11.5");
      EXPECT_EQ(contents->fields[23], "12.5");
    } else {
      EXPECT_EQ(bad, c.badLine) << c.lines.join('|').toStdString();
    }
  }
}

TEST_F(PolygonFilesTest, ValuesAreRoundedIntoTheVertexFieldsOrRefused) {
  const struct {
    const char* seventh;
    const char* field;  // nullptr: line 7 refused
  } cases[] = {
      {"5,06382315", "5.064"}, {"5.06382", "5.064"},        {"0.0005", "0"},
      {"0.0015", "0.002"},     {"999999.9994", "999999.999"}, {"999999.9996", nullptr},
      {"-99999.999", "-99999.999"}, {"-99999.9996", nullptr}, {"-0.0004", "0"},
  };
  for (const auto& c : cases) {
    int bad = 0;
    const auto contents = ParsePolygonLines(Lines(c.seventh), &bad);
    ASSERT_EQ(contents.has_value(), c.field != nullptr) << c.seventh;
    if (contents)
      EXPECT_EQ(contents->fields[6], QLatin1StringView(c.field)) << c.seventh;
    else
      EXPECT_EQ(bad, 7) << c.seventh;
  }
}

TEST_F(PolygonFilesTest, EitherSeparatorBecomesTheLocales) {
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    QStringList lines = Lines();
    // One line with each separator, so in both rounds one of them differs from the current setting
    // and has to be converted.
    lines[0] = "1,25";
    lines[1] = "2.75";
    const auto contents = ParsePolygonLines(lines);
    ASSERT_TRUE(contents);
    const QString sep(DecimalSeparatorChar());
    EXPECT_EQ(contents->fields[0], "1" + sep + "25");
    EXPECT_EQ(contents->fields[1], "2" + sep + "75");
  }
}

TEST_F(PolygonFilesTest, WrittenLinesReadBack) {
  std::array<double, 24> values{};
  // Runs from -12.5 at index 0 through 0 at index 10 to 16.25 at index 23, covering both signs and
  // zero.
  for (int i = 0; i < 24; ++i) values[std::size_t(i)] = (i - 10) * 1.25;
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    QTemporaryDir dir;
    const QString name = dir.filePath("p.plg");
    const QStringList lines = PolygonFileText(values, 7);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], comma ? "-12,5" : "-12.5");
    EXPECT_EQ(lines[10], "0");
    EXPECT_EQ(lines[24], "7");
    ASSERT_TRUE(WritePolygonFile(name, lines));
    QStringList read;
    const auto contents = ReadPolygonFile(name, &read);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->count, 7);
    EXPECT_EQ(contents->fields[0], lines[0]);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolygonFilesTest, ABadFileIsNamedAndAMissingOneIsQuiet) {
  QTemporaryDir dir;
  const QString name = dir.filePath("bad.plg");
  ASSERT_TRUE(SaveTextLines(name, Lines("x")));
  EXPECT_FALSE(ReadPolygonFile(name));
  ASSERT_EQ(messages_.Texts().size(), 1);
  // The name follows "The file " directly, so the message gives the file name without its folder.
  EXPECT_TRUE(messages_.Texts()[0].contains("The file bad.plg could not be loaded: line 7 is not valid. Nothing was changed !"));
  messages_.Clear();
  EXPECT_FALSE(ReadPolygonFile(dir.filePath("missing.plg")));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolygonFilesTest, AFailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath("old.plg");
  ASSERT_TRUE(SaveTextLines(name, Lines()));
  {
    testing_support::ScopedFullDisk disk(40);
    // Without a working limit the write would succeed and the test would prove nothing about a
    // failed one.
    ASSERT_TRUE(disk.Active());
    // The content is valid, 24 zeros and the count 3, so the refusal comes from the disk and not
    // from the check.
    EXPECT_FALSE(WritePolygonFile(name, PolygonFileText({}, 3)));
  }
  EXPECT_EQ(messages_.Indices(), QList<int>({187}));
  // Read after the block has ended, so the limit on the disk is gone by now. The old lines must be
  // complete, which rules out a write that empties the file before the new text is stored.
  QStringList kept;
  ASSERT_TRUE(LoadTextLinesQuiet(name, kept));
  EXPECT_EQ(kept, Lines());
}

}  // namespace
}  // namespace kv
