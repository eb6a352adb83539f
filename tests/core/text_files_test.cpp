// Tests of the text list, column list and value table files and of number text parsing.
#include "core/text_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "file_test_support.h"

namespace kv {
namespace {

using testing_support::Lines;
using testing_support::S;

// Adds an overload to the imported S for lists of columns. The inner call passes a QStringList, so
// it picks testing_support::S and does not recurse.
std::vector<Lines> S(const QList<QStringList>& lists) {
  std::vector<Lines> out;
  for (const QStringList& l : lists) out.push_back(S(l));
  return out;
}

using TextFilesTest = testing_support::TempFilesTest;

TEST_F(TextFilesTest, MissingFileEmptiesTheListAndIsReportedWithItsPathAsItIs) {
  const QString path = Path("Lists/Formulas.txt");
  QStringList lines = {"old"};
  EXPECT_FALSE(LoadTextLines(path, lines));
  EXPECT_TRUE(lines.isEmpty());
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_EQ(Messages()[0].toStdString(), "File " + QDir::toNativeSeparators(path).toStdString() + " is missing or defective !");

  // The quiet variant empties the list in the same way but adds no message, so the count stays at
  // 1.
  lines = {"old"};
  EXPECT_FALSE(LoadTextLinesQuiet(path, lines));
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_EQ(Messages().size(), 1);
}

// The encoding is chosen for the file as a whole: bytes that are not valid UTF-8 throughout are
// read as Windows-1252. In the last row the final C3 lacks its second byte, so even the complete
// pair C3 B6 turns into two characters. Literals are split before "e" because the hex escape would
// otherwise take that letter in as another digit.
TEST_F(TextFilesTest, ReadsEveryLineEndAndBothEncodings) {
  const struct {
    const char* what;
    QByteArray bytes;
    Lines lines;
  } cases[] = {
      {"CRLF", "a\r\nb\r\n", {"a", "b"}},
      {"LF without a final line end", "a\nb", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"CR then CRLF is an empty line", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines and blanks kept", "\r\n  x  \r\n\r\n", {"", "  x  ", ""}},
      {"empty file", "", {}},
      {"UTF-8", "Gr\xC3\xB6\xC3\x9F" "e\r\n", {"Größe"}},
      {"UTF-8 with byte order mark", "\xEF\xBB\xBFMa\xC3\x9F", {"Maß"}},
      {"Windows-1252", "Gr\xF6\xDF" "e\r\n", {"Größe"}},
      {"1252 upper half incl. 0x80-0x9F", "\x80\x84\x93\x94\x8A\x9F\xA7", {"€„“”ŠŸ§"}},
      {"cut-off UTF-8 is not UTF-8", "Gr\xC3\xB6\xC3", {"GrÃ¶Ã"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList lines = {"old"};
    EXPECT_TRUE(LoadTextLines(Write("t.txt", c.bytes), lines));
    EXPECT_EQ(S(lines), c.lines);
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// The conversion does not look for numbers: with DecimalComma false each comma in the file is
// replaced, so even "x,y" becomes "x.y".
TEST_F(TextFilesTest, CommasBecomePointsUnlessTheLocaleUsesTheComma) {
  const QString path = Write("t.txt", "1,5 2,25\r\nx,y\r\n");
  QStringList lines;
  DecimalComma = true;
  EXPECT_TRUE(LoadTextLines(path, lines));
  EXPECT_EQ(S(lines), (Lines{"1,5 2,25", "x,y"}));
  DecimalComma = false;
  EXPECT_TRUE(LoadTextLinesQuiet(path, lines));
  EXPECT_EQ(S(lines), (Lines{"1.5 2.25", "x.y"}));
}

TEST_F(TextFilesTest, WhatIsNoTextFileIsRefusedAndLeftAlone) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  // The length is given because the text holds a null byte; without it QByteArray would stop after
  // "ab" and the file would pass as text.
  Write("binary.dat", QByteArray("ab\0cd\r\n", 7));
  {
    // The enclosing block destroys the QFile, which closes it before the loop uses the path again.
    // The resize puts the file exactly one byte above the limit.
    QFile huge(Path("huge.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(MaxTextFileSize + 1));
  }
  for (const char* name : {"folder", "binary.dat", "huge.txt"}) {
    SCOPED_TRACE(name);
    const QString path = Path(name);
    const qint64 size = QFileInfo(path).size();
    recorder_->Clear();
    QStringList lines = {"old"};
    EXPECT_FALSE(LoadTextLines(path, lines));
    EXPECT_TRUE(lines.isEmpty());
    // On failure the two readers differ: LoadTextLines empties its list, while LoadColumnLists
    // leaves the caller's columns as they were.
    QList<QStringList> columns = {{"old"}, {}};
    EXPECT_FALSE(LoadColumnLists(path, columns));
    EXPECT_EQ(S(columns), (std::vector<Lines>{{"old"}, {}}));
    // One message comes from each of the two readers. The count is taken before the append and
    // delete calls, so it says nothing about their messages.
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_FALSE(AppendTextLines(path, {"new"}));
    EXPECT_FALSE(DeleteLineFromFile(path, "ab"));
    EXPECT_EQ(QFileInfo(path).size(), size);
  }
}

TEST_F(TextFilesTest, SaveTextLinesWritesUtf8WithCrlfAndReadsBack) {
  const QStringList lines = {"f(x) = x^2", "", "  Größe  "};
  ASSERT_TRUE(SaveTextLines(Path("t.txt"), lines));
  EXPECT_EQ(Read("t.txt"), QByteArray("f(x) = x^2\r\n\r\n  Gr\xC3\xB6\xC3\x9F" "e  \r\n"));
  QStringList back;
  EXPECT_TRUE(LoadTextLines(Path("t.txt"), back));
  EXPECT_EQ(back, lines);

  // An empty list gives a file of zero bytes, not a lone line end, which would read back as one
  // empty line.
  ASSERT_TRUE(SaveTextLines(Path("t.txt"), {}));
  EXPECT_EQ(Read("t.txt"), QByteArray());
}

// Failure shows in the return value. A missing parent folder is not created, and a folder at the
// target path is not replaced by a file.
TEST_F(TextFilesTest, FailedWritesAreReported) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  EXPECT_FALSE(SaveTextLines(Path("missing/t.txt"), {"a"}));
  EXPECT_FALSE(SaveTextLines(Path("folder"), {"a"}));
  EXPECT_FALSE(SaveTextLines(QString(), {"a"}));
  EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
  EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

// One blank before the first entry and one after the last belong to the line format; each other
// blank separates two entries. In "  x " the first blank is the opening one and the second ends an
// empty entry, so "x" lands in the second column.
TEST_F(TextFilesTest, ColumnLinesSplitAtEveryBlank) {
  const struct {
    const char* what;
    QByteArray line;
    std::vector<Lines> columns;
  } cases[] = {
      {"two entries", " 1.5 2.25 ", {{"1.5"}, {"2.25"}, {}}},
      {"two blanks in a row give an empty entry", "  x ", {{""}, {"x"}, {}}},
      {"entries beyond the lists are dropped", " a b c d ", {{"a"}, {"b"}, {"c"}}},
      {"an empty line adds nothing", "", {{}, {}, {}}},
      {"only blanks count as separators", " a\tb c ", {{"a\tb"}, {"c"}, {}}},
      {"missing last blank keeps the last entry", " 1.5 2.25", {{"1.5"}, {"2.25"}, {}}},
      {"missing first blank keeps the first entry", "1.5 2.25 ", {{"1.5"}, {"2.25"}, {}}},
      {"lines of any length", " " + QByteArray(300, 'x') + " y ", {{std::string(300, 'x')}, {"y"}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The number of lists passed in sets how many columns are kept: with three lists, the "d" of "
    // a b c d " has nowhere to go.
    QList<QStringList> columns(3);
    EXPECT_TRUE(LoadColumnLists(Write("c.txt", c.line + "\r\n"), columns));
    EXPECT_EQ(S(columns), c.columns);
  }
}

TEST_F(TextFilesTest, ColumnReadingAppendsConvertsCommasAndReportsMissingFiles) {
  DecimalComma = false;
  QList<QStringList> columns = {{"old"}, {"old"}};
  EXPECT_TRUE(LoadColumnLists(Write("c.txt", " 1,5 2 \r\n 3 4,25 \n"), columns));
  EXPECT_EQ(S(columns), (std::vector<Lines>{{"old", "1.5", "3"}, {"old", "2", "4.25"}}));

  const QString missing = Path("Lists/Werte.txt");
  // A missing file must not disturb what was read before: each column still holds "old" and the
  // two rows from the first call.
  EXPECT_FALSE(LoadColumnLists(missing, columns));
  EXPECT_EQ(columns.size(), 2);
  EXPECT_EQ(columns[0].size(), 3);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_EQ(Messages()[0], "The file " + QDir::toNativeSeparators(missing) + " is damaged or missing !");
}

// Builds lists of two entries each, where the letter names the row and the number the column.
// Columns(2) is {a0, b0}, {a1, b1}, so the first line of a file written from it holds a0 and a1.
QList<QStringList> Columns(int count) {
  QList<QStringList> lists;
  for (int c = 0; c < count; ++c) lists.append({QString("a%1").arg(c), QString("b%1").arg(c)});
  return lists;
}

TEST_F(TextFilesTest, ColumnWritersWriteTwoColumnsOrTheirOwnCount) {
  using Writer = std::function<bool(const QString&, const QList<QStringList>&)>;
  // Exactly two lists give two columns with either the 6 or the 3 writer; otherwise the writer
  // puts out its own number of columns and ignores further lists, as the row with seven shows.
  const struct {
    const char* what;
    Writer write;
    int lists;
    QByteArray bytes;
  } cases[] = {
      {"6 with two lists", SaveColumnLists6, 2, " a0 a1 \r\n b0 b1 \r\n"},
      {"6 with six lists", SaveColumnLists6, 6, " a0 a1 a2 a3 a4 a5 \r\n b0 b1 b2 b3 b4 b5 \r\n"},
      {"6 with seven lists", SaveColumnLists6, 7, " a0 a1 a2 a3 a4 a5 \r\n b0 b1 b2 b3 b4 b5 \r\n"},
      {"3 with two lists", SaveColumnLists3, 2, " a0 a1 \r\n b0 b1 \r\n"},
      {"3 with three lists", SaveColumnLists3, 3, " a0 a1 a2 \r\n b0 b1 b2 \r\n"},
      {"4 with four lists", SaveColumnLists4, 4, " a0 a1 a2 a3 \r\n b0 b1 b2 b3 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.write(Path("c.txt"), Columns(c.lists)));
    EXPECT_EQ(Read("c.txt"), c.bytes);
  }
}

TEST_F(TextFilesTest, ColumnWritersRefuseTooFewListsOrEntriesAndKeepTheOldFile) {
  Write("c.txt", "old\r\n");
  QList<QStringList> shortList = Columns(4);
  // The fourth column now has one entry where the others have two, so the second row could not be
  // completed. The writer has to notice this before it touches the file, as the old bytes must
  // remain.
  shortList[3].removeLast();
  EXPECT_FALSE(SaveColumnLists6(Path("c.txt"), Columns(3)));
  EXPECT_FALSE(SaveColumnLists3(Path("c.txt"), Columns(1)));
  EXPECT_FALSE(SaveColumnLists4(Path("c.txt"), shortList));
  EXPECT_FALSE(SaveColumnLists4(Path("c.txt"), {}));
  EXPECT_EQ(Read("c.txt"), QByteArray("old\r\n"));
}

TEST_F(TextFilesTest, ColumnFilesReadBackWhatWasWritten) {
  // The third row starts with an empty entry and is written as "  7 c ", whose doubled blank
  // brings the empty entry back on reading. The comparison needs DecimalComma to be true, since
  // with false "1,5" would come back as "1.5".
  const QList<QStringList> lists = {{"1,5", "Größe", ""}, {"-2", "x^2", "7"}, {"a", "b", "c"}};
  ASSERT_TRUE(SaveColumnLists3(Path("c.txt"), lists));
  QList<QStringList> back(3);
  ASSERT_TRUE(LoadColumnLists(Path("c.txt"), back));
  EXPECT_EQ(S(back), S(lists));
}

// The first argument is the number of columns to write, and lists beyond it are ignored. Unlike
// the column list files, a line here has no closing blank, and 13 blanks follow each of these
// two-character entries except the last.
TEST_F(TextFilesTest, SaveTableColumnsWritesValueTables) {
  const QByteArray gap(13, ' ');
  ASSERT_TRUE(SaveTableColumns(1, Path("v.txt"), Columns(3)));
  EXPECT_EQ(Read("v.txt"), QByteArray(" a0\r\n b0\r\n"));
  ASSERT_TRUE(SaveTableColumns(2, Path("v.txt"), Columns(2)));
  EXPECT_EQ(Read("v.txt"), " a0" + gap + "a1\r\n b0" + gap + "b1\r\n");
  ASSERT_TRUE(SaveTableColumns(3, Path("v.txt"), Columns(3)));
  EXPECT_EQ(Read("v.txt"), " a0" + gap + "a1" + gap + "a2\r\n b0" + gap + "b1" + gap + "b2\r\n");

  // Column counts outside 1 to 3, or fewer lists than columns asked for, are refused, and the
  // three-column table from the last good save stays in place.
  EXPECT_FALSE(SaveTableColumns(0, Path("v.txt"), Columns(3)));
  EXPECT_FALSE(SaveTableColumns(4, Path("v.txt"), Columns(4)));
  EXPECT_FALSE(SaveTableColumns(3, Path("v.txt"), Columns(2)));
  EXPECT_EQ(Read("v.txt"), " a0" + gap + "a1" + gap + "a2\r\n b0" + gap + "b1" + gap + "b2\r\n");
}

TEST_F(TextFilesTest, AppendTextLinesAddsLinesAtTheEnd) {
  Write("a.txt", "a\r\nb\r\n");
  ASSERT_TRUE(AppendTextLines(Path("a.txt"), {"c", "Größe"}));
  EXPECT_EQ(Read("a.txt"), QByteArray("a\r\nb\r\nc\r\nGr\xC3\xB6\xC3\x9F" "e\r\n"));

  // An empty file has no open last line to finish, so no line end may be put before the first
  // appended line.
  Write("e.txt", "");
  ASSERT_TRUE(AppendTextLines(Path("e.txt"), {"c"}));
  EXPECT_EQ(Read("e.txt"), QByteArray("c\r\n"));
}

TEST_F(TextFilesTest, AppendTextLinesKeepsTheLastLineAndOneEncoding) {
  QStringList lines;
  // The last line has no line end. The append has to supply one first, or "b" and "c" would run
  // together as "bc".
  Write("open.txt", "a\nb");
  ASSERT_TRUE(AppendTextLines(Path("open.txt"), {"c"}));
  ASSERT_TRUE(LoadTextLines(Path("open.txt"), lines));
  EXPECT_EQ(S(lines), (Lines{"a", "b", "c"}));

  // The append has to convert the old text to UTF-8 as well. If UTF-8 bytes were just added behind
  // the F6 byte, the file would still be invalid UTF-8, would be read as Windows-1252, and "Maß"
  // would come back as "MaÃŸ".
  Write("1252.txt", "Gr\xF6\xDF" "e\r\n");
  ASSERT_TRUE(AppendTextLines(Path("1252.txt"), {"Maß"}));
  EXPECT_TRUE(IsValidUtf8(Read("1252.txt")));
  ASSERT_TRUE(LoadTextLines(Path("1252.txt"), lines));
  EXPECT_EQ(S(lines), (Lines{"Größe", "Maß"}));
}

TEST_F(TextFilesTest, AppendedLinesReadBackAsWrittenWhateverMarkTheFileBegins) {
  // As the first character of a file, U+FEFF has the same bytes as the byte order mark, and the
  // reader drops one such mark. A first line that itself begins with U+FEFF therefore survives
  // only if the file has a further mark in front of it.
  const QString mark(QChar(0xFEFF));
  struct Case {
    QByteArray file;
    QStringList appended;
    QStringList read;  // every line after the append
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFGr\xF6\xDF" "e\r\n", {"Maß"}, {"Größe", "Maß"}},  // a mark before Windows-1252 text
      {"\xEF\xBB\xBF\xE4", {mark + "x"}, {"ä", mark + "x"}},
      {"\xEF\xBB\xBF", {"c"}, {"c"}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a", {"b"}, {mark + "a", "b"}},  // U+FEFF that begins the first line
      {"", {mark + "c", "d"}, {mark + "c", "d"}},
      {"\xEF\xBB\xBF", {mark + "c"}, {mark + "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toHex().constData());
    Write("list.txt", c.file);
    ASSERT_TRUE(AppendTextLines(Path("list.txt"), c.appended));
    EXPECT_TRUE(IsValidUtf8(Read("list.txt")));
    QStringList lines;
    ASSERT_TRUE(LoadTextLines(Path("list.txt"), lines));
    EXPECT_EQ(lines, c.read);
  }
  QStringList lines;
  // SaveTextLines has to keep the same rule as the append: the first line's own U+FEFF must not be
  // taken for the file's mark.
  ASSERT_TRUE(SaveTextLines(Path("saved.txt"), {mark + "first", "second"}));
  ASSERT_TRUE(LoadTextLines(Path("saved.txt"), lines));
  EXPECT_EQ(lines, QStringList({mark + "first", "second"}));
}

TEST_F(TextFilesTest, AppendTextLinesDoesNotCreateAMissingFile) {
  EXPECT_FALSE(AppendTextLines(Path("none.txt"), {"c"}));
  EXPECT_FALSE(QFileInfo::exists(Path("none.txt")));
}

TEST_F(TextFilesTest, DeleteLineFromFileRemovesTheFirstMatchRegardlessOfCase) {
  DecimalComma = false;
  Write("d.txt", "Sin(x)\r\n1,5\r\nSIN(X)\r\n");
  ASSERT_TRUE(DeleteLineFromFile(Path("d.txt"), "sin(x)"));
  // "1,5" keeps its comma although DecimalComma is false, so the delete must write back the file's
  // own text and not the converted lines that LoadTextLines would give.
  EXPECT_EQ(Read("d.txt"), QByteArray("1,5\r\nSIN(X)\r\n"));

  // A text that matches no line counts as success and leaves the file as it was; only the missing
  // file further down gives false.
  ASSERT_TRUE(DeleteLineFromFile(Path("d.txt"), "cos(x)"));
  EXPECT_EQ(Read("d.txt"), QByteArray("1,5\r\nSIN(X)\r\n"));

  EXPECT_FALSE(DeleteLineFromFile(Path("none.txt"), "x"));
  EXPECT_FALSE(QFileInfo::exists(Path("none.txt")));
}

// Blanks are dropped even inside the number, comma and point both serve as the decimal sign, and
// one may stand last. Text that is not a number as a whole gives 0, as does an overflow such as
// "1e99999", so a caller cannot tell bad input from a real zero.
TEST(TextFilesNumbers, TextToFloatReadsTypedNumbers) {
  const struct {
    const char* text;
    Extended value;
  } cases[] = {
      {" 1 234,5 ", 1234.5L}, {"3.", 3}, {"3,", 3}, {"-", 0}, {" + ", 0}, {"1,5,3", 0}, {"", 0},
      {"0,1", 0.1L}, {"-2.5e3", -2500}, {"+4", 4}, {".5", 0.5L}, {"1.5,", 1.5L}, {"1e", 0},
      {"abc", 0}, {"1.5x", 0}, {"--1", 0}, {"1e99999", 0}, {"inf", 0}, {"nan", 0}, {"0x10", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToFloat(QString::fromUtf8(c.text)), c.value);
  }
}

// Blanks go first, and then a sign that is left alone is dropped: " - " becomes "-" and then
// empty, while "- -" becomes "--" and stays. A tab is not a blank here, so "\t-" is unchanged.
TEST(TextFilesNumbers, StripBlanksRemovesBlanksAndLoneSigns) {
  const struct {
    const char* text;
    const char* stripped;
  } cases[] = {
      {" - ", ""}, {"+", ""}, {" -5 ", "-5"}, {"1 2 3", "123"}, {"- -", "--"}, {"\t-", "\t-"},
      {"a\tb", "a\tb"}, {"", ""}, {"   ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripBlanks(c.text).toStdString(), c.stripped);
  }
}

TEST(TextFilesNumbers, BlanksGivesTheCountOfBlanks) {
  EXPECT_EQ(Blanks(0), QString());
  EXPECT_EQ(Blanks(3).toStdString(), "   ");
  EXPECT_EQ(Blanks(65535).size(), 65535);
  EXPECT_EQ(Blanks(65535).count(u' '), 65535);
}

// Windows-1252 leaves a few bytes such as 0x81 unassigned. They too must map to a character of
// their own that converts back, or text read from a file could change when written again.
TEST(TextCodec, EveryWindows1252ByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromWindows1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0x9F], QChar(0x0178));
  EXPECT_EQ(text[0xE4], QChar(0x00E4));
  EXPECT_EQ(ToWindows1252(text), all);
  EXPECT_TRUE(FitsWindows1252(text));
}

// The replacement counts characters, not QChars: the emoji takes up two QChars but yields a single
// '?' or '_'.
TEST(TextCodec, CharactersWithoutA1252ByteAreReplacedOnce) {
  const QString text = QString::fromUtf8("€Ωa\xF0\x9F\x98\x80z");  // the emoji is a surrogate pair
  EXPECT_EQ(ToWindows1252(text), QByteArray("\x80?a?z"));
  EXPECT_EQ(ToWindows1252(text, '_'), QByteArray("\x80_a_z"));
  EXPECT_FALSE(FitsWindows1252(text));
}

// The refused rows each break one rule: C0 AF spells '/' in two bytes instead of one, ED A0 80
// would be U+D800, and F4 90 80 80 would be U+110000. In the last row E4 announces a three-byte
// sequence, but the 'n' after it is no continuation byte.
TEST(TextCodec, Utf8IsCheckedStrictly) {
  const struct {
    QByteArray bytes;
    bool valid;
  } cases[] = {
      {"", true}, {"plain", true}, {"\xC3\xA4", true}, {"\xEF\xBF\xBF", true}, {"\xF0\x9F\x98\x80", true},
      {"\xC0\xAF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"a\xC3", false},             // cut off
      {"\x80", false},              // continuation byte alone
      {"\xE4ndern", false},         // Windows-1252
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
  }
}

}  // namespace
}  // namespace kv
