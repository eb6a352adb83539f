#include "core/ini_access.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "core/messages.h"
#include "core/shared_state.h"
#include "support/failing_disk.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"

namespace kv {
namespace {

TEST(IniAccess, ReadStrTurnsMissingEmptyAndErrorIntoEmpty) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath("a.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[S]\nerr=Error\nerr2=error\nempty=\npadded=\" 12 \"\n");
  f.close();
  IniFile ini(dir.filePath("a.ini"));
  const struct {
    const char* key;
    const char* value;
  } cases[] = {{"err", ""}, {"err2", "error"}, {"empty", ""}, {"padded", " 12 "}, {"missing", ""}};
  for (const auto& c : cases) {
    QString value = "before";
    IniReadStr(&ini, "s", c.key, value);
    EXPECT_EQ(value, c.value) << c.key;
  }
  QString value = "before";
  IniReadStr(nullptr, "S", "padded", value);
  EXPECT_EQ(value, "before");
}

TEST(IniAccess, ReadBoolIsTrueOnlyForPositiveIntegers) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  IniFile ini(dir.filePath("b.ini"));
  const struct {
    const char* text;
    bool value;
  } cases[] = {{"1", true},      {" 7 ", true},  {"3", true},   {"0", false},  {"-1", false}, {"-5", false},
               {"", false},      {"1,5", false}, {"1.0", false}, {"abc", false}, {"Fehler", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ini.WriteString("S", "k", c.text));
    EXPECT_EQ(IniReadBool(&ini, "S", "k"), c.value) << c.text;
  }
  EXPECT_FALSE(IniReadBool(&ini, "S", "missing"));
  EXPECT_FALSE(IniReadBool(nullptr, "S", "k"));
}

TEST(IniAccess, WritesNeverFailTowardsTheCaller) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("blocked.ini"));
  IniFile blocked(dir.filePath("blocked.ini"));
  testing_support::MessageRecorder messages;
  IniWriteStr(&blocked, "S", "k", "v");
  IniWriteBool(&blocked, "S", "k", true);
  IniWriteStr(nullptr, "S", "k", "v");
  QString value;
  IniReadStr(&blocked, "S", "k", value);
  EXPECT_EQ(value, "");
  IniFile ini(dir.filePath("c.ini"));
  IniWriteBool(&ini, "S", "b", true);
  EXPECT_EQ(ini.ReadString("S", "b", ""), "1");
}

// A write outside a dialog's OK that fails is told once per file in a session: message 187 with the file
// and the reason; a file already told of stays silent, another file is told of on its own.
TEST(IniAccess, AFailedWriteIsToldOncePerFileInASession) {
  ResetSharedState();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  IniFile first(dir.filePath("first.ini")), second(dir.filePath("second.ini"));
  testing_support::MessageRecorder messages;
  {
    testing_support::ScopedDiskFailure disk(testing_support::DiskFailure::WriteError, 10);
    IniWriteBool(&first, "Image", "Show", true);
    IniWriteStr(&first, "Anfasser", "Art", "KR");
    ASSERT_EQ(messages.Indices(), QList<int>{187});
    EXPECT_TRUE(messages.Texts()[0].startsWith(ComposeCatalogMessage(CatalogueTemplate(187), {"saving", "saved"})));
    EXPECT_TRUE(messages.Texts()[0].contains("\n " + QDir::toNativeSeparators(first.FileName()) + " \n Reason: " +
                                             QString::fromLocal8Bit(std::strerror(EIO))))
        << messages.Texts()[0].toStdString();
    IniWriteStr(&second, "S", "k", "v");
    ASSERT_EQ(messages.Indices(), (QList<int>{187, 187}));
    EXPECT_TRUE(messages.Texts()[1].contains(QDir::toNativeSeparators(second.FileName())));
  }
  // Writes that succeed say nothing; the next session tells a failure again.
  IniWriteStr(&first, "S", "k", "v");
  EXPECT_EQ(messages.Indices().size(), 2);
  ResetSharedState();
  {
    testing_support::ScopedDiskFailure disk(testing_support::DiskFailure::SyncError, 10);
    IniWriteStr(&first, "S", "k", "w");
  }
  EXPECT_EQ(messages.Indices().size(), 3);
  EXPECT_EQ(first.ReadString("S", "k", ""), "v");
}

TEST(IniAccess, StrToIntOrZero) {
  bool ok = false;
  EXPECT_EQ(StrToIntOrZero("", &ok), 0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIntOrZero(" \t ", &ok), 0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIntOrZero(" -12 ", &ok), -12);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIntOrZero("12a", &ok), 0);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace kv
