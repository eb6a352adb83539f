#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

namespace kv {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name = "test.ini") const { return dir_.filePath(name); }
  QByteArray Bytes(const QString& name = "test.ini") const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void Put(const QByteArray& bytes, const QString& name = "test.ini") {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir_;
};

TEST_F(IniFileTest, CreatingDoesNotMakeTheFileTheFirstWriteDoes) {
  IniFile ini(Path());
  EXPECT_FALSE(ini.FileExists());
  EXPECT_EQ(ini.ReadString("Graph", "SW", "dflt"), "dflt");
  ASSERT_TRUE(ini.WriteString("Graph", "SW", "3"));
  EXPECT_TRUE(ini.FileExists());
  EXPECT_EQ(Bytes(), "[Graph]\nSW=3\n");
}

TEST_F(IniFileTest, NamesMatchWithoutCaseAndValuesStayVerbatim) {
  IniFile ini(Path());
  ASSERT_TRUE(ini.WriteString("VektAdd", "KoordInnen", " 12 "));
  ASSERT_TRUE(ini.WriteString("Vektadd", "koordinnen", " 13 "));
  ASSERT_TRUE(ini.WriteString("Graph", "Fontname", "MS Sans Serif"));
  EXPECT_EQ(ini.Sections(), QStringList({"VektAdd", "Graph"}));
  EXPECT_EQ(ini.Keys("VEKTADD"), QStringList({"KoordInnen"}));
  // Read back through a fresh object, so the file itself is what is checked.
  IniFile again(Path());
  EXPECT_EQ(again.ReadString("vektadd", "Koordinnen", ""), " 13 ");
  EXPECT_EQ(again.ReadString("GRAPH", "FONTNAME", ""), "MS Sans Serif");
  EXPECT_TRUE(again.ReadBool("VektAdd", "Koordinnen", false));
}

TEST_F(IniFileTest, ReadBoolFollowsTheIntegerRule) {
  Put("[S]\none=1\nseven= 7 \nzero=0\nneg=-5\nword=abc\nreal=1.0\n");
  IniFile ini(Path());
  EXPECT_TRUE(ini.ReadBool("S", "one", false));
  EXPECT_TRUE(ini.ReadBool("S", "seven", false));
  EXPECT_TRUE(ini.ReadBool("S", "neg", false));  // any integer other than 0
  EXPECT_FALSE(ini.ReadBool("S", "zero", true));
  EXPECT_TRUE(ini.ReadBool("S", "word", true));  // not an integer: the default
  EXPECT_FALSE(ini.ReadBool("S", "real", false));
  EXPECT_TRUE(ini.ReadBool("S", "missing", true));
}

TEST_F(IniFileTest, ChangesMadeByAnotherWriterAreSeen) {
  IniFile first(Path());
  IniFile second(Path());
  ASSERT_TRUE(first.WriteString("A", "k", "1"));
  EXPECT_EQ(second.ReadString("A", "k", ""), "1");
  ASSERT_TRUE(second.WriteString("A", "j", "2"));
  EXPECT_EQ(first.ReadString("A", "j", ""), "2");
  EXPECT_EQ(first.ReadString("A", "k", ""), "1");
}

TEST_F(IniFileTest, LineBreaksInValuesCannotAddKeys) {
  IniFile ini(Path());
  ASSERT_TRUE(ini.WriteString("Formelbibliothek", "Datei 1", "/tmp/a.fmv\n[Graph]\nSW=0"));
  IniFile again(Path());
  EXPECT_FALSE(again.SectionExists("Graph"));
  EXPECT_EQ(again.Sections(), QStringList({"Formelbibliothek"}));
}

TEST_F(IniFileTest, ARefusedWriteKeepsTheOldFileAndReportsFailure) {
  Put("[A]\nk=old\n");
  IniFile ini(Path());
  // A folder in the file's place cannot be replaced by the save.
  IniFile blocked(dir_.filePath("sub"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  EXPECT_FALSE(blocked.WriteString("A", "k", "new"));
  EXPECT_EQ(blocked.ReadString("A", "k", "none"), "none");

  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const bool refused = !ini.WriteString("A", "k", "new");
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (refused) {  // root may write anyway
    EXPECT_EQ(Bytes(), "[A]\nk=old\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
  }
}

TEST_F(IniFileTest, BatchWritesOnceAndFailsWhole) {
  IniFile ini(Path());
  ini.BeginBatch();
  for (int i = 0; i < 100; ++i) ini.WriteString("S", QString("k%1").arg(i), QString::number(i));
  EXPECT_FALSE(ini.FileExists());
  ASSERT_TRUE(ini.EndBatch());
  IniFile again(Path());
  EXPECT_EQ(again.Keys("S").size(), 100);
  EXPECT_EQ(again.ReadString("S", "k99", ""), "99");
}

TEST_F(IniFileTest, GarbageFilesReadWithoutHarm) {
  const QList<QByteArray> garbage = {
      QByteArray("\x00\xff\xfe[S\n=\n[]\n==\nk", 14), QByteArray(5000, '['), QByteArray("[S]\nk=a\0b\nj=2\n", 14),
      QByteArray("[S]\r\nk=\xe4\xf6\r\n")};
  for (const QByteArray& bytes : garbage) {
    Put(bytes);
    IniFile ini(Path());
    (void)ini.Sections();
    (void)ini.ReadString("S", "k", "");
    EXPECT_TRUE(ini.WriteString("S", "x", "1"));
    EXPECT_EQ(IniFile(Path()).ReadString("S", "x", ""), "1");
  }
  // Windows-1252 text written by hand is read as its letters.
  Put("[S]\r\nk=\xe4\xf6\r\n");
  EXPECT_EQ(IniFile(Path()).ReadString("S", "k", ""), QString::fromUtf8("äö"));
}

TEST_F(IniFileTest, HeldReadsSeeOneContentAndWritesKeepOtherWritersChanges) {
  Put("[A]\nk=1\n");
  IniFile held(Path());
  IniFile other(Path());
  {
    const IniReadHold hold(&held);
    ASSERT_TRUE(other.WriteString("A", "k", "2"));
    EXPECT_EQ(held.ReadString("A", "k", ""), "1");
    EXPECT_FALSE(held.ValueExists("B", "j"));
    ASSERT_TRUE(held.WriteString("B", "j", "3"));
    EXPECT_EQ(held.ReadString("A", "k", ""), "2");  // the write started from the file
    ASSERT_TRUE(other.WriteString("A", "k", "4"));
    EXPECT_EQ(held.ReadString("A", "k", ""), "2");
  }
  EXPECT_EQ(held.ReadString("A", "k", ""), "4");
  EXPECT_EQ(IniFile(Path()).ReadString("B", "j", ""), "3");
  const IniReadHold none(nullptr);  // a missing file object is no error
}

}  // namespace
}  // namespace kv
