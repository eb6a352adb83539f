#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "platform/message_box.h"
#include "stochastics/statistics/defined_pairs.h"
#include "stochastics/statistics/measured_values_file.h"
#include "support/failing_disk.h"

namespace kv {
namespace {

class StatisticsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    BuildMessageCatalogue();
    oldHook_ = SetMessageBoxHook([this](const MessageBoxRequest& r) {
      messages_.append(r);
      return int(MrOk);
    });
  }
  void TearDown() override {
    SetMessageBoxHook(oldHook_);
    DecimalComma = oldComma_;
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QByteArray Read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QTemporaryDir dir_;
  QList<MessageBoxRequest> messages_;
  MessageBoxHook oldHook_;
  bool oldComma_ = false;
};

TEST_F(StatisticsFilesTest, MeasuredValuesRoundTripWithDecimalComma) {
  DecimalComma = true;
  const QString path = dir_.filePath("test.mwd");
  ASSERT_TRUE(WriteMeasuredValues(path, {"2,500000"}, {"4,000000"}));
  EXPECT_EQ(Read(path), QByteArray(" 2,500000 4,000000 \r\n"));
  QStringList x{"old"};
  QStringList y{"old"};
  ASSERT_TRUE(ReadMeasuredValues(path, x, y));
  EXPECT_EQ(x, QStringList{"2,500000"});
  EXPECT_EQ(y, QStringList{"4,000000"});
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(StatisticsFilesTest, MeasuredValuesReadInEitherLocale) {
  const struct {
    bool comma;
    QByteArray line;
    QString x, y;
  } cases[] = {{false, " 1,5 2,25 \r\n", "1.5", "2.25"},
               {true, " 1,5 2,25 \r\n", "1,5", "2,25"},
               {true, " 1.5 2.25 \r\n", "1,5", "2,25"},
               {false, " 1.5 2.25\r\n", "1.5", "2.25"},
               {false, " 3 4 5 \r\n\r\n", "3", "4"}};
  for (const auto& c : cases) {
    DecimalComma = c.comma;
    QStringList x;
    QStringList y;
    ASSERT_TRUE(ReadMeasuredValues(Write("a.mwd", c.line), x, y)) << c.line.constData();
    EXPECT_EQ(x, QStringList{c.x});
    EXPECT_EQ(y, QStringList{c.y});
  }
}

TEST_F(StatisticsFilesTest, BadMeasuredValuesFileKeepsTheSeries) {
  QStringList x{"1"};
  QStringList y{"2"};
  EXPECT_FALSE(ReadMeasuredValues(Write("bad.mwd", " 1 2 \r\n 3 a \r\n"), x, y));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].text.contains("Incorrect declaration of measure values !"));
  EXPECT_TRUE(messages_[0].text.contains("Line 2"));
  EXPECT_FALSE(ReadMeasuredValues(dir_.filePath("missing.mwd"), x, y));
  EXPECT_EQ(messages_.size(), 2);
  EXPECT_EQ(x, QStringList{"1"});
  EXPECT_EQ(y, QStringList{"2"});
}

TEST_F(StatisticsFilesTest, FailedWriteKeepsTheOldFile) {
  const QString path = dir_.filePath("old.mwd");
  ASSERT_TRUE(WriteMeasuredValues(path, {"1"}, {"2"}));
  for (const testing_support::DiskFailure failure : testing_support::AllDiskFailures()) {
    SCOPED_TRACE(testing_support::DiskFailureName(failure));
    messages_.clear();
    {
      testing_support::ScopedDiskFailure disk(failure, 7);
      ASSERT_TRUE(disk.Active());
      EXPECT_FALSE(WriteMeasuredValues(path, {"7"}, {"8"}));
    }
    EXPECT_EQ(Read(path), QByteArray(" 1 2 \r\n"));
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].text.contains("could not be written."));
  }
}

QStringList EmptyFields() { return QStringList(kDefinedPairLines, QString()); }

TEST_F(StatisticsFilesTest, PairFileWritesFortyLinesAndReadsThemBack) {
  QStringList fields = EmptyFields();
  fields[0] = " 1.500";
  fields[1] = "-2.000 ";
  const QString path = dir_.filePath("p.paa");
  ASSERT_TRUE(WritePairFile(path, fields));
  QStringList lines;
  ASSERT_TRUE(LoadTextLinesQuiet(path, lines));
  ASSERT_EQ(lines.size(), 40);
  EXPECT_EQ(lines[0], "1.500");
  EXPECT_EQ(lines[1], "-2.000");
  EXPECT_EQ(lines.count(" "), 38);
  const auto read = ReadPairFile(path);
  ASSERT_TRUE(read);
  QStringList expected = EmptyFields();
  expected[0] = "1.5";
  expected[1] = "-2";
  EXPECT_EQ(*read, expected);
}

TEST_F(StatisticsFilesTest, PairFileShortOrBad) {
  const auto shortFile = ReadPairFile(Write("s.paa", "1\r\n2\r\n \r\n4\r\n"));
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->size(), 40);
  EXPECT_EQ((*shortFile)[3], "4");
  EXPECT_EQ((*shortFile)[2], QString());
  EXPECT_FALSE(ReadPairFile(Write("b.paa", "1\r\nabc\r\n")));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0].catalogueIndex, 116);
  EXPECT_FALSE(ReadPairFile(dir_.filePath("none.paa")));
  EXPECT_EQ(messages_.size(), 2);
}

TEST_F(StatisticsFilesTest, CollectPairsChecks) {
  QStringList fields = EmptyFields();
  EXPECT_FALSE(CollectPairs(fields));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0].catalogueIndex, 163);

  fields[4] = "3";  // X3 without Y3
  EXPECT_FALSE(CollectPairs(fields));
  EXPECT_EQ(messages_.last().catalogueIndex, 164);

  fields = EmptyFields();
  fields[2] = " 1.5";
  fields[3] = "2 ";
  fields[12] = "-4";
  fields[13] = "6";
  const auto pairs = CollectPairs(fields);
  ASSERT_TRUE(pairs);
  EXPECT_EQ(pairs->numbers, (QStringList{"2", "7"}));
  EXPECT_EQ(pairs->xTexts, (QStringList{"1.5", "-4"}));
  EXPECT_EQ(pairs->yTexts, (QStringList{"2", "6"}));
  EXPECT_DOUBLE_EQ(pairs->meanY, 4);
  EXPECT_EQ(messages_.size(), 2);
}

TEST_F(StatisticsFilesTest, CollectPairsMeansOfTheExamples) {
  const struct {
    std::vector<std::pair<const char*, const char*>> pairs;
    double mean;
  } examples[] = {{{{"4", "4"}, {"3.5", "8"}, {"5", "9.5"}, {"2", "-5"}, {"6", "4"}}, 4.1},
                  {{{"12", "4"}, {"6.5", "7"}, {"4", "10.5"}, {"12", "-7"}, {"-6", "-3"}}, 2.3},
                  {{{"1", "4"}, {"5.5", "6"}, {"5", "8.5"}, {"9", "-7"}, {"4", "6"}}, 3.5}};
  for (const auto& e : examples) {
    QStringList fields = EmptyFields();
    for (size_t i = 0; i < e.pairs.size(); ++i) {
      fields[2 * i] = e.pairs[i].first;
      fields[2 * i + 1] = e.pairs[i].second;
    }
    const auto pairs = CollectPairs(fields);
    ASSERT_TRUE(pairs);
    EXPECT_NEAR(pairs->meanY, e.mean, 1e-12);
  }
}

TEST_F(StatisticsFilesTest, CollectPairsRefusesAFieldThatIsNoNumber) {
  QStringList fields = EmptyFields();
  fields[0] = "1";
  fields[1] = "3";
  fields[2] = "2";
  fields[3] = "1-2";
  int refused = -1;
  EXPECT_FALSE(CollectPairs(fields, &refused));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0].text, "Y2: '1-2' is not a valid floating point value");
  EXPECT_EQ(refused, 3);
}

}  // namespace
}  // namespace kv
