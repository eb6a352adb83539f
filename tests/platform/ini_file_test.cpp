#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/failing_disk.h"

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

// A settings file that is there but cannot be read (no read permission for this user) is never
// written over: the write fails and the file keeps what it holds. The user who cannot read it is made
// in a child process, which gives up root's rights first.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNotWrittenOver) {
  Put("[Keep]\nValue=1\n");
  ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0222), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    IniFile ini(Path());
    const bool written = ini.WriteString("Other", "Key", "2");
    ::_exit(written ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write replaced the file; 3: no other user";
  ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0644), 0);
  EXPECT_EQ(Bytes(), QByteArray("[Keep]\nValue=1\n"));
}

// A file whose owner may not read it counts as unreadable for a privileged process too: its settings
// are not taken, it is never written over, and the failed write says why.
TEST_F(IniFileTest, AFileItsOwnerMayNotReadIsUnreadableEvenForRoot) {
  for (const mode_t mode : {0000, 0200, 0044}) {
    SCOPED_TRACE(mode);
    Put("[Keep]\nValue=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), mode), 0);
    IniFile ini(Path());
    EXPECT_TRUE(ini.Unreadable());
    EXPECT_EQ(ini.ReadString("Keep", "Value", "dflt"), "dflt");
    EXPECT_FALSE(ini.WriteString("Other", "Key", "2"));
    EXPECT_EQ(ini.LastWriteError(), "The file cannot be read, so it is not written over.");
    ini.BeginBatch();
    ini.WriteString("Other", "Key", "2");
    EXPECT_FALSE(ini.EndBatch());
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0644), 0);
    EXPECT_EQ(Bytes(), QByteArray("[Keep]\nValue=1\n"));
    // Readable again: the next look takes it, and a write goes through.
    EXPECT_FALSE(ini.Unreadable());
    EXPECT_EQ(ini.ReadString("Keep", "Value", "dflt"), "1");
    EXPECT_TRUE(ini.WriteString("Other", "Key", "2"));
    EXPECT_EQ(ini.LastWriteError(), "");
  }
}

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

  // A settings file is far smaller than a buffered writer's buffer: the disk fails at the last step.
  for (const testing_support::DiskFailure failure : testing_support::AllDiskFailures()) {
    SCOPED_TRACE(testing_support::DiskFailureName(failure));
    {
      testing_support::ScopedDiskFailure disk(failure, 10);
      ASSERT_TRUE(disk.Active());
      EXPECT_FALSE(ini.WriteString("A", "k", "new"));
      EXPECT_FALSE(ini.WriteBool("B", "b", true));
      // The reason, without the name of the temporary file the write failed on.
      EXPECT_FALSE(ini.LastWriteError().isEmpty());
      EXPECT_FALSE(ini.LastWriteError().contains(dir_.path())) << ini.LastWriteError().toStdString();
    }
    EXPECT_EQ(Bytes(), "[A]\nk=old\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
    EXPECT_FALSE(ini.SectionExists("B"));
  }
  EXPECT_TRUE(ini.WriteString("A", "k", "new"));
  EXPECT_EQ(Bytes(), "[A]\nk=new\n");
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

TEST_F(IniFileTest, ValuesReadBackVerbatimAfterSavesAndANewLoad) {
  const QStringList values = {
      "\"x\"", "\"\"Hello\"\"", "\"", "\"\"", "\"a", "a\"", "\"a\" b \"c\"", " lead", "trail ", "  both  ",
      "\tTab\t", "\" blanks inside quotes \"", " \"q\" ", "a=b", "=", "==x", ";semi", "# hash", "#", "[S]",
      "[", "<<<END", "k=v;#\"", "Error", "", " ", QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac"),
      QString::fromUtf8("\xe2\x80\x9ezitiert\xe2\x80\x9c"), QString(QChar(1)) + "ctrl"};
  {
    IniFile ini(Path());
    // Each write saves the whole file and loads it again, so earlier values pass many saves.
    for (int i = 0; i < values.size(); ++i) ASSERT_TRUE(ini.WriteString("S", QString("k%1").arg(i), values[i]));
  }
  IniFile again(Path());
  ASSERT_EQ(again.Keys("S").size(), values.size());
  for (int i = 0; i < values.size(); ++i) {
    EXPECT_TRUE(again.ValueExists("S", QString("k%1").arg(i))) << i;
    EXPECT_EQ(again.ReadString("S", QString("k%1").arg(i), "<missing>"), values[i]) << i;
  }
}

TEST_F(IniFileTest, ValuesWrittenByHandReadAsBeforeAndKeepReadingSoAfterASave) {
  Put("[S]\nplain=Hello\nquoted=\"Hello\"\ndouble=\"\"Hello\"\"\nblanks=   x y   \nhalf=\"x\nlone=\"\n"
      "empty=\nquotedblanks=\" x \"\n");
  const std::pair<const char*, const char*> expected[] = {
      {"plain", "Hello"}, {"quoted", "Hello"}, {"double", "\"Hello\""}, {"blanks", "x y"},
      {"half", "\"x"},    {"lone", "\""},      {"empty", ""},          {"quotedblanks", " x "}};
  for (const auto& [key, value] : expected) EXPECT_EQ(IniFile(Path()).ReadString("S", key, "<missing>"), value);
  ASSERT_TRUE(IniFile(Path()).WriteString("Other", "k", "1"));
  IniFile again(Path());
  for (const auto& [key, value] : expected) EXPECT_EQ(again.ReadString("S", key, "<missing>"), value) << key;
}

TEST_F(IniFileTest, NamesAreLookedUpAsTheyAreListed) {
  // Windows-1252: "[Grüße]", "Schlüssel=Wert €".
  Put("[Gr\xfc\xdf" "e]\r\nSchl\xfc" "ssel=Wert \x80\r\n[Other]\r\nk=1\r\n");
  const QString section = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e");
  const QString key = QString::fromUtf8("Schl\xc3\xbc" "ssel");
  const QString upper = QString::fromUtf8("GR\xc3\x9c\xc3\x9f" "E");
  for (int pass = 0; pass < 2; ++pass) {
    IniFile ini(Path());
    EXPECT_EQ(ini.Sections(), QStringList({section, "Other"})) << pass;
    EXPECT_TRUE(ini.SectionExists(section));
    EXPECT_TRUE(ini.SectionExists(upper));
    EXPECT_EQ(ini.Keys(upper).value(0), key);
    EXPECT_EQ(ini.ReadString(section, key.toUpper(), ""), QString::fromUtf8("Wert \xe2\x82\xac"));
    // The second pass reads the file as the program saved it: in UTF-8, the section not doubled.
    if (pass == 0) {
      ASSERT_TRUE(ini.WriteString(upper, "Neu", "1"));
    }
  }
  EXPECT_TRUE(Bytes().startsWith("[Gr\xc3\xbc\xc3\x9f" "e]\n"));
  EXPECT_EQ(IniFile(Path()).Keys(section), QStringList({key, "Neu"}));

  // A byte order mark is no part of the first name.
  Put("\xEF\xBB\xBF[Graph]\nSW=3\n");
  IniFile marked(Path());
  EXPECT_EQ(marked.Sections(), QStringList({"Graph"}));
  EXPECT_EQ(marked.ReadString("graph", "SW", ""), "3");
}

TEST_F(IniFileTest, ZeroBytesAreRefusedNotCut) {
  Put("[A]\nk=old\n");
  const QByteArray before = Bytes();
  IniFile ini(Path());
  const QString zero(QChar(0));
  EXPECT_FALSE(ini.WriteString("A", "k", "new" + zero + "tail"));
  EXPECT_FALSE(ini.WriteString("A", "k" + zero + "x", "new"));
  EXPECT_FALSE(ini.WriteString("A" + zero + "x", "k", "new"));
  EXPECT_EQ(ini.ReadString("A", "k", ""), "old");
  EXPECT_EQ(ini.ReadString("A", "k" + zero + "x", "none"), "none");
  EXPECT_EQ(Bytes(), before);

  // A damaged line of a file reads as missing; a damaged section line takes its keys along.
  Put(QByteArray("[S]\nk=a\0b\nj=2\n[T\0]\nx=1\n[U]\ny=2\n", 30));
  IniFile damaged(Path());
  EXPECT_EQ(damaged.Sections(), QStringList({"S", "U"}));
  EXPECT_EQ(damaged.Keys("S"), QStringList({"j"}));
  EXPECT_FALSE(damaged.ValueExists("S", "k"));
  EXPECT_EQ(damaged.ReadString("S", "k", "default"), "default");
  EXPECT_EQ(damaged.ReadString("U", "y", ""), "2");
  EXPECT_FALSE(damaged.ValueExists("S", "x"));
}

TEST_F(IniFileTest, NamesTheFileCannotHoldAreRefused) {
  IniFile ini(Path());
  ASSERT_TRUE(ini.WriteString("A", "k", "1"));
  const QByteArray before = Bytes();
  const std::pair<const char*, const char*> refused[] = {
      {"A", "a=b"}, {"A", ";k"}, {"A", "#k"}, {"A", "[k]"}, {"A", ""}, {"A", "  "}, {"A]", "k"}};
  for (const auto& [section, key] : refused) EXPECT_FALSE(ini.WriteString(section, key, "2")) << section << key;
  EXPECT_EQ(Bytes(), before);
  // Blanks around a name are not part of it, before a save as after.
  ASSERT_TRUE(ini.WriteString(" A ", " k ", "3"));
  EXPECT_EQ(ini.ReadString("A", "k", ""), "3");
  EXPECT_EQ(IniFile(Path()).ReadString(" A", "k ", ""), "3");
  EXPECT_EQ(IniFile(Path()).Keys("A"), QStringList({"k"}));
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

TEST_F(IniFileTest, ASectionLineWithoutItsBracketEndsAtTheLineEnd) {
  struct Case {
    QByteArray file;
    QStringList sections;
    const char* redSection;  // the section that holds Red=1, "-" for none
  };
  const Case cases[] = {
      {"[Colour\nRed=1\n[Graph]\nSW=3\n", {"Colour", "Graph"}, "Colour"},
      {"[Graph]\nSW=3\r\n[ Colour \t\r\nRed=1", {"Graph", "Colour"}, "Colour"},
      {"[Graph]\nSW=3\n[Colour", {"Graph", "Colour"}, "-"},
      {"[Graph]\nSW=3\n[Colour\r[Lost\rRed=1\r", {"Graph", "Colour", "Lost"}, "Lost"},
      {"[ \nRed=1\n[Graph]\nSW=3\n", {"", "Graph"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.constData());
    Put(c.file);
    IniFile ini(Path());
    EXPECT_EQ(ini.Sections(), c.sections);
    EXPECT_EQ(ini.ReadString("Graph", "SW", ""), "3");
    for (const QString& section : c.sections)
      EXPECT_EQ(ini.ValueExists(section, "Red"), section == c.redSection) << qPrintable(section);
    // Saves write the section lines closed, so the file keeps its size from the second save on.
    ASSERT_TRUE(ini.WriteString("Graph", "SW", "4"));
    const QByteArray saved = Bytes();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(IniFile(Path()).WriteString("Graph", "SW", "4"));
    EXPECT_EQ(Bytes(), saved);
    IniFile again(Path());
    EXPECT_EQ(again.Sections(), c.sections);
    EXPECT_EQ(again.ReadString("Graph", "SW", ""), "4");
  }
}

TEST_F(IniFileTest, AnUnnamedSectionWithoutKeysLeavesNoBlankLines) {
  Put("[]\n[Graph]\nSW=3\n");
  ASSERT_TRUE(IniFile(Path()).WriteString("Graph", "SW", "4"));
  EXPECT_EQ(Bytes(), "[Graph]\nSW=4\n");
}

TEST_F(IniFileTest, AByteOrderMarkInsideNamesAndValuesIsKept) {
  const QString mark(QChar(0xFEFF));
  const QByteArray utf8Mark("\xEF\xBB\xBF");
  // A file mark first, then a section, a key and a value that each begin with U+FEFF.
  Put(utf8Mark + "[A]\nk=1\n[" + utf8Mark + "A]\n" + utf8Mark + "k=" + utf8Mark + "v\n");
  IniFile ini(Path());
  EXPECT_EQ(ini.Sections(), QStringList({"A", mark + "A"}));
  EXPECT_EQ(ini.Keys(mark + "A"), QStringList({mark + "k"}));
  EXPECT_EQ(ini.ReadString(mark + "A", mark + "k", ""), mark + "v");
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  ASSERT_TRUE(ini.WriteString("A", "k", "2"));
  IniFile again(Path());
  EXPECT_EQ(again.Sections(), QStringList({"A", mark + "A"}));
  EXPECT_EQ(again.ReadString(mark + "A", mark + "k", ""), mark + "v");

  // The same written through the class, also as the very first key of a file without a section.
  QFile::remove(Path());
  IniFile fresh(Path());
  ASSERT_TRUE(fresh.WriteString("", mark + "first", mark));
  ASSERT_TRUE(fresh.WriteString(mark + "S", mark + "k", mark + "x" + mark));
  IniFile read(Path());
  EXPECT_EQ(read.Keys(""), QStringList({mark + "first"}));
  EXPECT_EQ(read.ReadString("", mark + "first", ""), mark);
  EXPECT_EQ(read.ReadString(mark + "S", mark + "k", ""), mark + "x" + mark);
  EXPECT_FALSE(read.SectionExists("S"));
}

TEST_F(IniFileTest, ASectionLineThatBeginsWithUFeffKeepsItsKeysAndItsLine) {
  const QString mark(QChar(0xFEFF));
  const QByteArray utf8Mark("\xEF\xBB\xBF");
  struct Case {
    QByteArray file;
    QStringList sections;
  };
  // Only the first mark of the file is a byte order mark; a later one begins the section's name.
  const Case cases[] = {
      {"[A]\nk=1\n" + utf8Mark + "[B]\nj=2\n", {"A", mark + "B"}},
      {"[A]\r\nk=1\r\n \t" + utf8Mark + " " + utf8Mark + "[B\r\nj=2", {"A", mark + mark + "B"}},
      {utf8Mark + utf8Mark + "[B]\nj=2\n[A]\nk=1\n", {mark + "B", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.constData());
    Put(c.file);
    for (int save = 0; save < 3; ++save) {
      IniFile ini(Path());
      EXPECT_EQ(ini.Sections(), c.sections);
      EXPECT_EQ(ini.Keys(c.sections.last() == "A" ? c.sections.first() : c.sections.last()), QStringList({"j"}));
      EXPECT_EQ(ini.Keys("A"), QStringList({"k"}));
      ASSERT_TRUE(ini.WriteString("A", "k", QString::number(save)));
    }
    EXPECT_TRUE(Bytes().contains("[" + utf8Mark)) << Bytes().constData();
  }
}

}  // namespace
}  // namespace kv
