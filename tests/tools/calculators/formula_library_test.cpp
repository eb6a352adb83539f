/*
 * Tests the formula library: five parallel text files that share a path and differ in their
 * extension, one file for each list. Writing turns the lists into files, and a save that fails
 * must leave all of the old ones in place. Reading comes in several forms: plain reading, reading
 * that creates a missing file, and reading that refuses bad names or values with a message. Other
 * tests cover naming, decimal separators, what an interrupted save leaves behind, the order of
 * constants and the list of recent libraries. The message recorder runs through each test, so a
 * message that should not appear is noticed as well.
 */
#include "tools/calculators/formula_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/decimal_separator.h"
#include "core/text_codec.h"
#include "support/full_disk.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class FormulaLibraryTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The Formulas folder is created here because the tests write into it directly.
    ASSERT_TRUE(QDir().mkpath(Home("Formulas")));
  }
  QString Library(const char* name) const { return Home(QStringLiteral("Formulas/%1.fmv").arg(name)); }
  // Bytes() takes paths relative to the program folder, so the full path of the list's file is
  // first made relative to it.
  QByteArray FileBytes(const QString& path, int list) const { return Bytes(QDir(home_.path()).relativeFilePath(LibraryFilePath(path, list))); }
  // Catches messages from the start of the test. Tests with several cases clear it before each
  // one, so that each list of texts belongs to one case.
  testing_support::MessageRecorder messages_;
};

// The last three characters are replaced whatever they are, with no look for a dot: "mylib" loses
// "lib" and becomes "myfmt". A path therefore needs a proper extension before it is used for a
// library.
TEST_F(FormulaLibraryTest, FilesAreNamedByTheirLastThreeCharacters) {
  EXPECT_EQ(LibraryFilePath("/a/Physik.fmv", kConstantValues), "/a/Physik.fmw");
  EXPECT_EQ(LibraryFilePath("/a/Physik.fmv", kDesignations), "/a/Physik.fmk");
  EXPECT_EQ(LibraryFilePath("/a/mylib", kConstantTexts), "/a/myfmt");
  EXPECT_EQ(LibraryFilePath("/a/x.abc", kFormulaEntries), "/a/x.fmf");
}

TEST_F(FormulaLibraryTest, ExamplesEndAsTheListsShowThem) {
  const FormulaLibraryData physics = PhysicsExample(true);
  EXPECT_EQ(physics.names, QStringList({"ALPHA", "F", "G", "H", "I", "M", "R", "U", "V"}));
  // The argument selects the separator in the example's values and formulas: "9,81" with true, and
  // "^0.5" for the formula below with false.
  EXPECT_EQ(physics.values[2], "9,81");
  EXPECT_EQ(physics.texts[0], QString::fromUtf8("Angle [°]"));
  EXPECT_EQ(physics.formulas.last(), "E = \t1/2*M*V^2");
  EXPECT_EQ(PhysicsExample(false).formulas[2], "V = \t(2*G*H)^0.5");
  const FormulaLibraryData maths = MathematicsExample(false);
  EXPECT_EQ(maths.names, QStringList({"A", "AX", "AY", "AZ", "B", "P", "Q", "X"}));
  EXPECT_EQ(maths.values.last(), "3.35");
  EXPECT_EQ(maths.texts[5], " ");
  EXPECT_EQ(maths.formulas[1], "Y  = \t-P/2+((P/2)^2-Q)^0.5");
  // The part after the equals sign is returned without the tab that separates it in the stored
  // entry.
  EXPECT_EQ(FormulaTextPart(maths.formulas[2]), "SQRT((AX)^2+(AY)^2+(AZ)^2)");
  EXPECT_EQ(maths.designations.last(), "");
}

TEST_F(FormulaLibraryTest, EntriesSplitAtTheirFirstEqualsSign) {
  EXPECT_EQ(MakeFormulaEntry("R", "U/I"), "R = \tU/I");
  // The name is returned without the blank before the equals sign. An entry with no equals sign is
  // all name and has an empty formula.
  EXPECT_EQ(FormulaNamePart("C^2 = \tA^2+B^2"), "C^2");
  EXPECT_EQ(FormulaTextPart("C^2 = \tA^2+B^2"), "A^2+B^2");
  EXPECT_EQ(FormulaNamePart("no sign"), "no sign");
  EXPECT_EQ(FormulaTextPart("no sign"), "");
}

TEST_F(FormulaLibraryTest, PhysicsFilesReadAndWrittenAgainAreIdentical) {
  for (const bool comma : {true, false}) {
    // Reading converts decimal separators by this setting, so it has to match the example for the
    // result to compare equal.
    DecimalComma = comma;
    const QString path = Library("Physik");
    const FormulaLibraryData example = PhysicsExample(comma);
    ASSERT_TRUE(WriteLibraryFiles(path, example));
    QList<QByteArray> first;
    for (int list = 0; list < kLibraryListCount; ++list) first << FileBytes(path, list);
    // Each line ends in CR LF, the last one included.
    EXPECT_EQ(first[0], "ALPHA\r\nF\r\nG\r\nH\r\nI\r\nM\r\nR\r\nU\r\nV\r\n");
    FormulaLibraryData read;
    EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
    // Compares the lists, and the copy below compares bytes. Together they show that neither
    // reading nor writing changes anything on the way round.
    EXPECT_EQ(read, example);
    const QString copy = Library("Copy");
    ASSERT_TRUE(WriteLibraryFiles(copy, read));
    for (int list = 0; list < kLibraryListCount; ++list) EXPECT_EQ(FileBytes(copy, list), first[list]) << list;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FormulaLibraryTest, MissingFileIsReportedOnceAndCreatedEmpty) {
  const QString path = Library("Physik");
  ASSERT_TRUE(WriteLibraryFiles(path, PhysicsExample(true)));
  ASSERT_TRUE(QFile::remove(LibraryFilePath(path, kConstantTexts)));
  FormulaLibraryData read;
  // Starts as true to prove that the call resets it: a missing file that could be created is no
  // failure.
  bool failed = true;
  EXPECT_TRUE(ReadLibraryFilesCreatingMissing(path, read, &failed));
  EXPECT_FALSE(failed);
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains(QDir::toNativeSeparators(LibraryFilePath(path, kConstantTexts))));
  EXPECT_EQ(FileBytes(path, kConstantTexts), QByteArray());
  EXPECT_EQ(read.names.size(), 9);
  // The new file is empty, but the list in memory is filled up with empty texts to nine entries,
  // one for each name, so the parallel lists stay equal in length.
  EXPECT_EQ(read.texts, QStringList(9, QString()));
}

TEST_F(FormulaLibraryTest, FileThatCannotBeReadIsNeverReplaced) {
  const QString path = Library("Mathe");
  ASSERT_TRUE(WriteLibraryFiles(path, MathematicsExample(true)));
  // The zero byte makes the file unreadable as text. It is appended as a character because a
  // string literal would end at it.
  const QByteArray damaged = QByteArray("5\r\n10") + '\0' + "\r\n";
  Put("Formulas/Mathe.fmw", damaged);
  // Both ways of reading must refuse: creating applies to missing files only, not to one that
  // exists but can't be read.
  for (const bool creating : {true, false}) {
    messages_.Clear();
    // Filled beforehand with the other example, so the last check proves that a failed read leaves
    // the caller's library untouched, not half replaced.
    FormulaLibraryData read = PhysicsExample(true);
    EXPECT_FALSE(creating ? ReadLibraryFilesCreatingMissing(path, read, nullptr) : ReadLibrary(path, read));
    EXPECT_EQ(messages_.Texts(), QStringList({"File " + QDir::toNativeSeparators(LibraryFilePath(path, kConstantValues)) +
                                              " is missing or defective !"}));
    EXPECT_EQ(Bytes("Formulas/Mathe.fmw"), damaged);
    EXPECT_EQ(read, PhysicsExample(true));
  }
}

TEST_F(FormulaLibraryTest, LibraryWhoseNamesAreNoNamesOrWhoseValuesAreNoNumbersIsRefusedAndKept) {
  DecimalComma = true;
  // The refused names show the rules: capital letters, at most eight, no digits, no duplicates and
  // not the reserved PI. Two values for one name put the blame on the names file, since a name is
  // lacking. The reverse is allowed: the last case has four values for five names and reads the
  // fifth as empty. Its name byte C4 is read as Ä, and its value -12.5 becomes -12,5 because the
  // comma is set.
  const struct {
    QByteArray names;
    QByteArray values;
    int refused;  // the list whose file is reported; -1: read
  } cases[] = {
      {"\x8F\x13\xA7G\x99z\x05\xE3\x7F\xB2\x1C\xD4k\x90\x02\xF1^\xA0" "3\xC8", "30\r\n700\r\n", kConstantNames},
      {"ALPHA\r\nG\r\n", "30\r\nx9.81\r\n", kConstantValues},
      {"ALPHA\r\n", "30\r\n9,81\r\n", kConstantNames},  // a value without a name
      {"alpha\r\n", "30\r\n", kConstantNames},
      {"ALPHABETA\r\n", "30\r\n", kConstantNames},
      {"A1\r\n", "30\r\n", kConstantNames},
      {"PI\r\n", "3\r\n", kConstantNames},
      {"A\r\nA\r\n", "1\r\n2\r\n", kConstantNames},
      {"A\r\n", "-\r\n", kConstantValues},
      {"A\r\n", "9,81 m\r\n", kConstantValues},
      // Values the window wrote: none given, an emptied field, six decimals, the point of the other locale
      // (read with the comma).
      {"A\r\nB\r\nC\r\nD\r\nE\xC4\r\n", "\r\n,\r\n9,810000\r\n-12.5\r\n", -1},
  };
  const QString path = Library("Mine");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.toStdString() + " | " + c.values.toStdString());
    Put("Formulas/Mine.fmv", c.names);
    Put("Formulas/Mine.fmw", c.values);
    // The other three files exist but are empty, so a refusal can only come from the names or the
    // values.
    for (const char* other : {"Formulas/Mine.fmt", "Formulas/Mine.fmf", "Formulas/Mine.fmk"}) Put(other, "");
    messages_.Clear();
    FormulaLibraryData read = MathematicsExample(true);
    EXPECT_EQ(ReadLibrary(path, read), c.refused < 0);
    if (c.refused < 0) {
      EXPECT_TRUE(messages_.Requests().isEmpty());
      EXPECT_EQ(read.names, QStringList({"A", "B", "C", "D", QString::fromUtf8("E\u00C4")}));
      EXPECT_EQ(read.values, QStringList({"", ",", "9,810000", "-12,5", ""}));
      continue;
    }
    EXPECT_EQ(messages_.Texts(),
              QStringList({"File " + QDir::toNativeSeparators(LibraryFilePath(path, c.refused)) + " is missing or defective !"}));
    EXPECT_EQ(read, MathematicsExample(true));
    // A refused library stays on disk byte for byte, so the user's data is not lost by opening it.
    EXPECT_EQ(Bytes("Formulas/Mine.fmv"), c.names);
    EXPECT_EQ(Bytes("Formulas/Mine.fmw"), c.values);
  }
}

// A new name is letters alone; a library also holds the names an earlier dialog took with blanks between
// their letters, and nothing else.
TEST_F(FormulaLibraryTest, NewNamesAreLettersAloneStoredOnesMayHoldBlanksBetween) {
  // Blanks count towards the limit of eight: "A BCDEFGH" has eight letters but nine characters and
  // is refused in both forms. "P I" may be stored, while "PI" is reserved. A name that passes the
  // strict check also passes the loose one.
  const struct {
    const char* name;
    bool fresh;
    bool stored;
  } cases[] = {
      {"ABCDEFGH", true, true}, {"A B", false, true},   {"MAX  V", false, true},  {"P I", false, true},
      {"A B C D", false, true}, {"A BCDEFGH", false, false}, {" A", false, false}, {"A ", false, false},
      {" ", false, false},      {"", false, false},     {"PI", false, false},     {"E", false, false},
      {"A,B", false, false},    {"a b", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsConstantName(c.name), c.fresh) << c.name;
    EXPECT_EQ(IsStoredConstantName(c.name), c.stored) << c.name;
  }
}

// Only the values and the formula part of an entry read their points and commas as the locale's
// separator, and are written with the comma.
TEST_F(FormulaLibraryTest, OnlyValuesAndFormulasReadCommasAsPoints) {
  // The same five lines are read as each of the lists, so the table shows which list changes what.
  // A line without an equals sign has no formula part and stays as it is in the formula list.
  const QStringList lines = {"Speed, mean", "V, W = \t(2*G*H)^0,5", "9,81", "V. W = \t0.5*G", "-12.5"};
  for (const bool comma : {true, false}) {
    DecimalComma = comma;
    for (int list = 0; list < kLibraryListCount; ++list) {
      QStringList read = lines;
      ReadAsLibraryList(list, read);
      QStringList expected = lines;
      // In the value list each comma changes, even in lines that look like text, because the list
      // alone decides.
      if (!comma && list == kConstantValues)
        expected = {"Speed. mean", "V. W = \t(2*G*H)^0.5", "9.81", "V. W = \t0.5*G", "-12.5"};
      // Only the text after the equals sign changes here, so the comma in the name "V, W" remains.
      if (!comma && list == kFormulaEntries)
        expected = {"Speed, mean", "V, W = \t(2*G*H)^0.5", "9,81", "V. W = \t0.5*G", "-12.5"};
      if (comma && list == kConstantValues)
        expected = {"Speed, mean", "V, W = \t(2*G*H)^0,5", "9,81", "V, W = \t0,5*G", "-12,5"};
      if (comma && list == kFormulaEntries)
        expected = {"Speed, mean", "V, W = \t(2*G*H)^0,5", "9,81", "V. W = \t0,5*G", "-12.5"};
      EXPECT_EQ(read, expected) << comma << " " << list;
      // The stored form is built from the converted lines and doesn't depend on the setting:
      // values and formulas go to disk with commas, so a library written under one setting can be
      // read under the other.
      QStringList stored = lines;
      if (list == kConstantValues) stored = {"Speed, mean", "V, W = \t(2*G*H)^0,5", "9,81", "V, W = \t0,5*G", "-12,5"};
      if (list == kFormulaEntries) stored = {"Speed, mean", "V, W = \t(2*G*H)^0,5", "9,81", "V. W = \t0,5*G", "-12.5"};
      EXPECT_EQ(StoredLibraryList(list, read), stored) << comma << " " << list;
    }
  }
}

// Only the ending .fmv counts, in either case, and other endings are kept and extended. Without
// the added ending, "Formeln 2.0" would lose its "2.0" when the extension of another list is put
// in place of the last three characters. An empty path stays empty.
TEST_F(FormulaLibraryTest, SavedLibraryNamesEndInFmv) {
  EXPECT_EQ(LibraryPathForSave("/a/Formeln 2.0"), "/a/Formeln 2.0.fmv");
  EXPECT_EQ(LibraryPathForSave("/a/Mine.fmv"), "/a/Mine.fmv");
  EXPECT_EQ(LibraryPathForSave("/a/MINE.FMV"), "/a/MINE.FMV");
  EXPECT_EQ(LibraryPathForSave("/a/Mine.fmk"), "/a/Mine.fmk.fmv");
  EXPECT_EQ(LibraryPathForSave(""), "");
  EXPECT_EQ(LibraryFilePath(LibraryPathForSave("/a/Formeln 2.0"), kDesignations), "/a/Formeln 2.0.fmk");
}

TEST_F(FormulaLibraryTest, DiskFullWhileAnyFileIsWrittenKeepsTheWholeOldLibrary) {
  const QString path = Library("Mathe");
  const FormulaLibraryData old = MathematicsExample(true);
  ASSERT_TRUE(WriteLibraryFiles(path, old));
  QList<QByteArray> oldBytes;
  for (int list = 0; list < kLibraryListCount; ++list) oldBytes << FileBytes(path, list);
  // The folder listing is compared after each failed save, so a temporary file left behind would
  // show up.
  const QStringList folder = QDir(Home("Formulas")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  // List k of the new library is one line of 10 (k + 1) letters, so its file is the first to pass 10 k + 5 bytes.
  FormulaLibraryData fresh;
  // With its line end, list k takes 10 (k + 1) + 2 bytes: 12, 22, 32, 42 and 52. At full = 2 the
  // limit is 25, so the first two files fit and the third fails, which moves the failure through
  // the files one after another.
  for (int list = 0; list < kLibraryListCount; ++list) fresh.List(list) = {QString(10 * (list + 1), u'A')};
  for (int full = 0; full < kLibraryListCount; ++full) {
    SCOPED_TRACE(LibraryExtension(full).toStdString());
    bool written = true;
    {
      // The limit holds only inside this block. It must be lifted before the files are compared,
      // and the result is kept outside for the check.
      testing_support::ScopedFullDisk disk{rlim_t(10 * full + 5)};
      ASSERT_TRUE(disk.Active());
      written = WriteLibraryFiles(path, fresh);
    }
    EXPECT_FALSE(written);
    for (int list = 0; list < kLibraryListCount; ++list) EXPECT_EQ(FileBytes(path, list), oldBytes[list]) << list;
    EXPECT_EQ(QDir(Home("Formulas")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folder);
    FormulaLibraryData read;
    EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
    EXPECT_EQ(read, old);
  }
  // The same library is written without a limit, which proves that the disk limit alone caused the
  // failures. ReadLibraryFiles also takes its ten-letter name, which ReadLibrary would refuse.
  ASSERT_TRUE(WriteLibraryFiles(path, fresh));
  FormulaLibraryData read;
  EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
  EXPECT_EQ(read, fresh);
  // A failed write reports through its return value only. Telling the user is left to the caller.
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FormulaLibraryTest, FirstEntriesThatBeginWithUFeffReadBack) {
  // U+FEFF at the start of a file is also the byte order mark, so a reader that strips it could
  // eat the first character of an entry. The cases include an entry that is nothing but the mark
  // and one that starts with two.
  const QString mark(QChar(0xFEFF));
  FormulaLibraryData library;
  library.names = {mark + "A", "B"};
  library.values = {mark, "2"};
  library.texts = {mark + mark + "Length", ""};
  library.formulas = {mark + MakeFormulaEntry("Y", "A*B")};
  library.designations = {mark + "Area"};
  const QString path = Library("Marks");
  ASSERT_TRUE(WriteLibraryFiles(path, library));
  // The file begins with the mark twice: the first belongs to the file and is dropped on reading,
  // the second belongs to the entry and must stay.
  EXPECT_TRUE(FileBytes(path, kConstantNames).startsWith("\xEF\xBB\xBF\xEF\xBB\xBF" "A\r\n"));
  FormulaLibraryData read;
  EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
  EXPECT_EQ(read, library);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(FormulaLibraryTest, LeftoversOfAnInterruptedSaveAreClearedByTheNextOpenOrSave) {
  const QString path = Library("Lib");
  const FormulaLibraryData old = MathematicsExample(true), fresh = PhysicsExample(true);
  // Gives a path relative to the program folder. Without a tail it is the library's own file for
  // that list.
  const auto file = [](int list, const char* tail = "") {
    return QStringLiteral("Formulas/Lib.") + LibraryExtension(list) + QLatin1String(tail);
  };
  // Content is encoded directly, so the state of an interrupted save can be laid out file by file
  // without running a save.
  const auto bytes = [](const FormulaLibraryData& library, int list) { return EncodeTextLines(library.List(list)); };
  // What a save leaves when it is killed: ".new<n>" copies of the new files, ".old<n>" the old files set aside.
  struct Leftover {
    int list;
    const char* tail;
    char content;  // 'o' the old file, 'n' the new one, 'p' the first half of the new one, '-' the file goes
  };
  struct Case {
    const char* when;
    // True where the new files were already in place, at least in part. The leftovers then put the
    // old contents back where the save had not yet arrived.
    bool newLibrary;  // the library before the leftovers are made
    std::vector<Leftover> leftovers;
    bool opensNew;
  };
  // While ".new" copies remain, the save was not finished and the old library comes back as a
  // whole, even where some files are new already. When only ".old" files stand beside a complete
  // set, the new library is valid and they are just removed. An ".old" file whose own file is gone
  // is put back.
  const Case cases[] = {
      {"while writing the new files", false, {{0, ".new0", 'n'}, {1, ".new0", 'p'}}, false},
      {"between the renames",
       true,
       {{0, ".old0", 'o'}, {1, ".old0", 'o'}, {1, "", '-'}, {1, ".new0", 'n'}, {2, "", 'o'}, {2, ".new0", 'n'},
        {3, "", 'o'}, {3, ".new1", 'n'}, {4, "", 'o'}, {4, ".new0", 'n'}},
       false},
      {"while the old files were removed", true, {{2, ".old0", 'o'}, {4, ".old3", 'o'}}, true},
      {"with an old file left alone in place of its file", false, {{3, "", '-'}, {3, ".old1", 'o'}}, false},
  };
  // Names that are no save's leftovers of this library.
  const QStringList others = {"Formulas/Lib.fmv.new",   "Formulas/Lib.fmv.new01", "Formulas/Lib.fmv.new1000",
                              "Formulas/Lib.fmv.newx0", "Formulas/Lib.fmw.old0x", "Formulas/Other.fmv.new0",
                              "Formulas/Lib.fmx.new0",  "Formulas/Lib.fmv.new0.old0"};
  for (const Case& c : cases) {
    for (const bool save : {false, true}) {
      SCOPED_TRACE(std::string(c.when) + (save ? ", then saved" : ", then opened"));
      messages_.Clear();
      // Each case starts from an empty folder, because the listing at the end is compared in full.
      ASSERT_TRUE(QDir(Home("Formulas")).removeRecursively());
      ASSERT_TRUE(QDir().mkpath(Home("Formulas")));
      ASSERT_TRUE(WriteLibraryFiles(path, c.newLibrary ? fresh : old));
      for (const Leftover& l : c.leftovers) {
        if (l.content == '-') {
          ASSERT_TRUE(QFile::remove(Home(file(l.list))));
          continue;
        }
        const QByteArray content = l.content == 'o' ? bytes(old, l.list) : bytes(fresh, l.list);
        Put(file(l.list, l.tail), l.content == 'p' ? content.left(content.size() / 2) : content);
      }
      // Each file holds its own name as content, so a change or a mix-up shows in the last check
      // as well as a removal. Leading zeros, a number of four digits, another ending or another
      // library's name exclude a file from clearing.
      for (const QString& other : others) Put(other, other.toUtf8());
      // A folder and a symbolic link carry names that fit the pattern. Neither is a file left by a
      // save, so both must survive, and the expected listing includes them.
      ASSERT_TRUE(QDir().mkpath(Home(file(kFormulaEntries, ".new2"))));
      ASSERT_TRUE(QFile::link(Home(others[0]), Home(file(kDesignations, ".old1"))));

      FormulaLibraryData read;
      if (save) {
        // Saving does the clearing itself: no read comes before it here.
        ASSERT_TRUE(WriteLibraryFiles(path, fresh));
        EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
        EXPECT_EQ(read, fresh);
      } else {
        ReadLibraryFilesCreatingMissing(path, read, nullptr);
        EXPECT_EQ(read, c.opensNew ? fresh : old);
      }
      // Restoring happens before the files are read, so even a case whose file is gone raises no
      // message about a missing file.
      EXPECT_TRUE(messages_.Requests().isEmpty());
      QStringList expected = others;
      for (int list = 0; list < kLibraryListCount; ++list) expected << file(list);
      expected << file(kFormulaEntries, ".new2") << file(kDesignations, ".old1");
      // Cuts off "Formulas/", which has nine characters, since the folder listing gives bare
      // names.
      for (QString& name : expected) name = name.mid(9);
      expected.sort();
      // QDir::System also lists a link whose target is gone, so a broken link would not pass for a
      // removed one.
      EXPECT_EQ(QDir(Home("Formulas")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
                expected);
      for (const QString& other : others) EXPECT_EQ(Bytes(other), other.toUtf8());
    }
  }
}

TEST_F(FormulaLibraryTest, LibraryInAFolderNamedLikeAPlaceholderIsWritten) {
  // Chained calls of QString::arg would take "%1" and "%2" in the folder name for placeholders and
  // write to a wrong path.
  const QString path = Home("Formulas/%1 and %2/Lib.fmv");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  ASSERT_TRUE(WriteLibraryFiles(path, PhysicsExample(true)));
  FormulaLibraryData read;
  EXPECT_TRUE(ReadLibraryFiles(path, read).isEmpty());
  EXPECT_EQ(read, PhysicsExample(true));
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), kLibraryListCount);
}

TEST_F(FormulaLibraryTest, ConstantsKeepTheirNameOrder) {
  FormulaLibraryData library = PhysicsExample(true);
  // The position found is returned, and the name, value and text all go in there, so the three
  // lists stay parallel.
  EXPECT_EQ(library.InsertConstant("BETA", "45,000000", "Angle 2"), 1);
  EXPECT_EQ(library.names.mid(0, 3), QStringList({"ALPHA", "BETA", "F"}));
  EXPECT_EQ(library.values.mid(0, 3), QStringList({"30", "45,000000", "700"}));
  EXPECT_EQ(library.texts[1], "Angle 2");
  // Order ignores case: "am" falls between ALPHA and BETA, while by character code it would come
  // after all the capitals.
  EXPECT_EQ(library.InsertConstant("am", "1", ""), 1);
  library.RemoveConstant(1);
  EXPECT_EQ(library.names[1], "BETA");

  FormulaLibraryData uneven;
  uneven.names = {"B", "A", "C"};
  uneven.values = {"2", "1"};
  uneven.formulas = {"Y = \tA"};
  // Missing entries are filled with empty texts and the constants are sorted by name, each taking
  // its value along: B 2, A 1 and C without a value become A 1, B 2, C empty. Designations are
  // filled up to the number of formulas.
  uneven.Repair();
  EXPECT_EQ(uneven.names, QStringList({"A", "B", "C"}));
  EXPECT_EQ(uneven.values, QStringList({"1", "2", ""}));
  EXPECT_EQ(uneven.texts, QStringList({"", "", ""}));
  EXPECT_EQ(uneven.designations, QStringList({""}));
}

// Four places are kept. A known path moves to the front instead of appearing twice, and it is
// matched without regard to case: "B" replaces "b" in the new spelling. An unknown path pushes out
// the last one, and unused places hold empty texts.
TEST_F(FormulaLibraryTest, RecentListOrder) {
  const struct {
    const char* pushed;
    RecentLibraries after;
  } cases[] = {
      {"a", {"a", "b", "c", "d"}},
      {"B", {"B", "a", "c", "d"}},
      {"c", {"c", "a", "b", "d"}},
      {"d", {"d", "a", "b", "c"}},
      {"e", {"e", "a", "b", "c"}},
  };
  for (const auto& c : cases) {
    RecentLibraries recent = {"a", "b", "c", "d"};
    PushRecentFile(recent, c.pushed);
    EXPECT_EQ(recent, c.after) << c.pushed;
  }
  RecentLibraries fresh;
  PushRecentFile(fresh, "x");
  EXPECT_EQ(fresh, (RecentLibraries{"x", "", "", ""}));
}

}  // namespace
}  // namespace kv
