// Tests of the line scrambler and of the encoded list files.
#include "core/scrambler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "file_test_support.h"

namespace kv {
namespace {

using testing_support::Lines;
using testing_support::S;

// Positions wrap around, so callers may pass sums beyond the alphabet's end, but not negative
// values: a remainder keeps the sign in C++.
char At(int position) { return static_cast<char>(ScrambleAlphabet[position % ScrambleAlphabetSize]); }

// Bytes 0..255 in a fixed scattered order.
QByteArray MixedBytes(int length, unsigned seed) {
  QByteArray bytes;
  for (int i = 0; i < length; ++i) {
    // The byte is taken from the middle bits, since the low bits of such a generator repeat after
    // short periods.
    seed = seed * 1103515245u + 12345u;
    bytes.append(static_cast<char>(seed >> 16));
  }
  return bytes;
}

TEST(Scrambler, ConstantsHaveTheirShape) {
  QSet<unsigned char> seen;
  for (unsigned char c : ScrambleAlphabet) {
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
    seen.insert(c);
  }
  // A repeated character would make the set smaller; it would have two positions, and shifting
  // back could not tell which one was meant.
  EXPECT_EQ(seen.size(), ScrambleAlphabetSize);
  for (int c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(seen.contains(static_cast<unsigned char>(c))) << c;

  const size_t lengths[] = {9, 9, 17};
  for (int k = 0; k < 3; ++k) {
    // The length matters as much as the digits, because it is mixed into every shift.
    EXPECT_EQ(ScrambleKeys[k].size(), lengths[k]);
    EXPECT_EQ(ScrambleKeys[k].find_first_not_of("0123456789"), std::string_view::npos);
  }
  EXPECT_EQ(DefaultScrambleKey.size(), 9u);
  EXPECT_EQ(DefaultScrambleKey.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
            std::string_view::npos);
}

TEST(Scrambler, CharactersShiftCyclicallyOverTheAlphabet) {
  for (int p = 0; p < ScrambleAlphabetSize; ++p) EXPECT_EQ(ScrambleAlphabetIndex(At(p)), p);
  EXPECT_EQ(ScrambleAlphabetIndex('\t'), -1);
  EXPECT_EQ(ScrambleAlphabetIndex('\xF7'), -1);

  EXPECT_EQ(ShiftCharForward(1, At(150)), At(0));
  EXPECT_EQ(ShiftCharBack(1, At(0)), At(150));
  EXPECT_EQ(ShiftCharForward(151, At(7)), At(7));
  // Shifts larger than the alphabet go round: 7 + 255 = 262, and 262 - 151 = 111.
  EXPECT_EQ(ShiftCharForward(255, At(7)), At(7 + 255));
  // 7 - 255 is -248; two rounds of 151 bring it to 54, a position that At can take.
  EXPECT_EQ(ShiftCharBack(255, At(7)), At(7 + 2 * 151 - 255));
  for (char outside : {'\t', '\r', '\n', '\0', '\xF7'}) {
    EXPECT_EQ(ShiftCharForward(40, outside), outside);
    EXPECT_EQ(ShiftCharBack(40, outside), outside);
  }
  // Goes through all 256 shifts for each character, so no value of a shift byte can lose
  // information.
  for (int shift = 0; shift < 256; ++shift)
    for (int p = 0; p < ScrambleAlphabetSize; ++p)
      ASSERT_EQ(ShiftCharBack(quint8(shift), ShiftCharForward(quint8(shift), At(p))), At(p)) << shift;
}

TEST(Scrambler, ShiftsFollowTheKeyBackwardsDividedByThePosition) {
  // Key "98" covers three characters as "9898": shifts (56 / 1) ^ 2, (57 / 2) ^ 2 and 0 ^ 2.
  const QByteArray text("a+Z");
  // The key is read from position 2 back to position 1. '8' is 56 and 56 ^ 2 = 58; '9' is 57, 57 /
  // 2 = 28 in whole numbers, and 28 ^ 2 = 30; the last character has no key byte left, so 0 ^ 2 =
  // 2.
  QByteArray expected;
  expected.append(ShiftCharForward(58, 'a'));
  expected.append(ShiftCharForward(30, '+'));
  expected.append(ShiftCharForward(2, 'Z'));
  EXPECT_EQ(ScrambleText('v', text, "98"), expected);
  EXPECT_EQ(ScrambleWithKey(text, "98"), expected);
  EXPECT_EQ(UnscrambleWithKey(expected, "98"), text);
  // Mode 'v' encodes and mode 'e' takes the same shifts back.
  EXPECT_EQ(ScrambleText('e', expected, "98"), text);
}

// The key byte of the last character counts as 0, and 0 ^ length is the length: no shift for the
// empty key, 9 and 11 for the other two.
TEST(Scrambler, TheLastCharacterIsShiftedByTheKeyLengthAlone) {
  const QByteArray text("Dichte von Eisen");
  EXPECT_EQ(ScrambleText('v', text, "").back(), text.back());
  EXPECT_EQ(ScrambleText('v', text, "m7qk2x9tw").back(), ShiftCharForward(9, text.back()));
  EXPECT_EQ(ScrambleText('v', text, "12345678901").back(), ShiftCharForward(11, text.back()));
}

TEST(Scrambler, AnEmptyKeyUsesTheDefaultKeyWithLengthZero) {
  const QByteArray text("Dichte von Eisen");
  const QByteArray byEmpty = ScrambleText('v', text, "");
  const QByteArray byDefault = ScrambleText('v', text, QByteArray(DefaultScrambleKey.data(), 9));
  EXPECT_NE(byEmpty, text);
  EXPECT_NE(byEmpty, byDefault);
  // The first shift comes from the key's position n - 1: (c / 1) ^ 0 for the empty key, (c / 1) ^ 9 for
  // the default key given explicitly.
  const auto c = static_cast<quint8>(QByteArray(DefaultScrambleKey.data(), 9).repeated(2)[text.size() - 2]);
  // The text has 16 bytes, so c is byte 14, counted from zero, of the doubled key of 18 bytes,
  // which is byte 5 of the key itself.
  EXPECT_EQ(byEmpty[0], ShiftCharForward(c, text[0]));
  EXPECT_EQ(byDefault[0], ShiftCharForward(quint8(c ^ 9), text[0]));
  EXPECT_EQ(ScrambleText('e', byEmpty, ""), text);
}

TEST(Scrambler, EveryLineComesBackWhateverItsLength) {
  const QByteArray keys[] = {"", QByteArray(DefaultScrambleKey.data(), 9), "7", "x"};
  // Every length up to 300 is tried, then every 37th up to 596. Keys are far shorter than most of
  // these lines and have to be repeated, and positions pass 255, the largest value of a byte.
  for (int length = 0; length <= 600; length += (length < 300 ? 1 : 37)) {
    const QByteArray line = MixedBytes(length, unsigned(length));
    for (const QByteArray& key : keys) {
      const QByteArray encoded = ScrambleText('v', line, key);
      ASSERT_EQ(encoded.size(), line.size());
      ASSERT_EQ(ScrambleText('e', encoded, key), line) << length;
    }
    for (quint8 k = 0; k < 3; ++k) ASSERT_EQ(DecodeLine(EncodeLine(line, k), k), line) << length;
  }
}

TEST(Scrambler, OnlyAlphabetCharactersChange) {
  const QByteArray line = MixedBytes(400, 99u) + "\tend";
  const QByteArray encoded = EncodeLine(line, 1);
  ASSERT_EQ(encoded.size(), line.size());
  int changed = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const bool inAlphabet = ScrambleAlphabetIndex(line[i]) >= 0;
    // An encoded character must stay inside the alphabet and any other outside it, because the
    // decoder decides by the same test which bytes to shift back.
    EXPECT_EQ(ScrambleAlphabetIndex(encoded[i]) >= 0, inAlphabet) << i;
    if (!inAlphabet) {
      EXPECT_EQ(encoded[i], line[i]) << i;
    }
    if (encoded[i] != line[i]) ++changed;
  }
  // A shift of 0 or 151 leaves a character as it is, so a changed count equal to all alphabet
  // characters cannot be expected.
  EXPECT_GT(changed, 100);
}

// The modes are case-sensitive and the key indices end at 2; anything else gives an empty text
// instead of the input.
TEST(Scrambler, UnknownModesAndKeyIndicesGiveTheEmptyText) {
  EXPECT_EQ(ScrambleText('x', "abc", "1"), QByteArray());
  EXPECT_EQ(ScrambleText('V', "abc", "1"), QByteArray());
  EXPECT_EQ(EncodeLine("abc", 3), QByteArray());
  EXPECT_EQ(DecodeLine("abc", 255), QByteArray());
  // An empty line also encodes to nothing, so an empty result alone does not tell a caller that
  // the key index was wrong.
  EXPECT_EQ(EncodeLine("", 1), QByteArray());
}

// The shipped encoded files depend on the keys and the alphabet staying as they are.
TEST(Scrambler, ShippedFormStaysFixed) {
  EXPECT_EQ(EncodeLine("Eisen;7,874;g/cm3", 1).toHex().toStdString(), "61f569676ed14bc95ec024dad871c45646");
  EXPECT_EQ(EncodeLine("Kupfer", 0).toHex().toStdString(), "2ee17730d2c3");
  EXPECT_EQ(EncodeLine("Kupfer", 2).toHex().toStdString(), "e8e8707bd46f");
}

class ScramblerFilesTest : public testing_support::TempFilesTest {
 protected:
  // A file of encoded lines, each line given as its plain bytes.
  QString WriteEncoded(const QString& name, const QList<QByteArray>& plain) {
    QByteArray bytes;
    // Key 1 and CR LF are the form that SaveScrambledLines writes, as the first test below checks.
    for (const QByteArray& line : plain) bytes += EncodeLine(line, 1) + "\r\n";
    return Write(name, bytes);
  }
};

TEST_F(ScramblerFilesTest, SavedLinesAreEncodedOneByOneAndReadBack) {
  // An empty line, a tab outside the alphabet, non-ASCII letters and a line of 301 characters each
  // have to survive the way to the file and back.
  const QStringList lines = {"Eisen 7,874 g/cm3", "", "Größe\tMaß", QString(300, u'x') + "!"};
  ASSERT_TRUE(SaveScrambledLines(Path("m.lst"), lines));
  const QByteArray bytes = Read("m.lst");
  EXPECT_EQ(bytes, EncodeScrambledList(lines));
  EXPECT_FALSE(bytes.contains("Eisen"));
  // Four lines give four line ends: the last line is closed too, and the empty one keeps its
  // place.
  EXPECT_EQ(bytes.count("\r\n"), 4);
  EXPECT_TRUE(bytes.startsWith(EncodeLine("Eisen 7,874 g/cm3", 1) + "\r\n"));

  // The readers replace what the list holds; a remaining "old" would show that they append.
  QStringList back = {"old"};
  ASSERT_TRUE(LoadScrambledLines(Path("m.lst"), back));
  EXPECT_EQ(back, lines);
  EXPECT_EQ(DecodeScrambledList(bytes), lines);
}

TEST_F(ScramblerFilesTest, LinesThatBeginWithUFeffReadBack) {
  // At the start of a text this character can be taken for a byte order mark and dropped. Here it
  // belongs to the line, whether it comes first, last, twice or alone.
  const QString mark(QChar(0xFEFF));
  const QStringList lines = {mark + "Eisen", "Kupfer", mark, mark + mark + "Blei", "Zinn" + mark};
  EXPECT_EQ(DecodeScrambledList(EncodeScrambledList(lines)), lines);
  ASSERT_TRUE(SaveScrambledLines(Path("m.lst"), lines));
  QStringList back;
  ASSERT_TRUE(LoadScrambledLines(Path("m.lst"), back));
  EXPECT_EQ(back, lines);
}

TEST_F(ScramblerFilesTest, CommasBecomePointsUnlessTheLocaleUsesTheComma) {
  WriteEncoded("m.lst", {"Eisen 7,874", "1,5,2"});
  QStringList lines;
  ASSERT_TRUE(LoadScrambledLines(Path("m.lst"), lines));
  EXPECT_EQ(S(lines), (Lines{"Eisen 7,874", "1,5,2"}));
  // With this off, every comma turns into a point, even in "1,5,2", which is no number.
  DecimalComma = false;
  ASSERT_TRUE(LoadScrambledLinesQuiet(Path("m.lst"), lines));
  EXPECT_EQ(S(lines), (Lines{"Eisen 7.874", "1.5.2"}));
}

TEST_F(ScramblerFilesTest, DecodedLinesMayBeWindows1252AndFilesMayUseLf) {
  // The literal is split because "\xDFe" would be read as one longer hex escape. The first line is
  // not valid UTF-8 and is read as Windows-1252, the second is valid UTF-8, so the choice falls
  // line by line. The last line has no line end.
  Write("m.lst", EncodeLine("Gr\xF6\xDF" "e", 1) + "\n" + EncodeLine("Ma\xC3\x9F", 1));
  QStringList lines;
  ASSERT_TRUE(LoadScrambledLines(Path("m.lst"), lines));
  EXPECT_EQ(S(lines), (Lines{"Größe", "Maß"}));
}

TEST_F(ScramblerFilesTest, MissingFilesAreReportedOnlyByTheLoudReader) {
  const QString path = Path("Lists/Material.lst");
  QStringList lines = {"old"};
  EXPECT_FALSE(LoadScrambledLines(path, lines));
  EXPECT_TRUE(lines.isEmpty());
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_EQ(Messages()[0], "File " + QDir::toNativeSeparators(path) + " is missing or defective !");

  lines = {"old"};
  EXPECT_FALSE(LoadScrambledLinesQuiet(path, lines));
  EXPECT_TRUE(lines.isEmpty());
  lines = {"old"};
  EXPECT_FALSE(LoadScrambledSection(path, lines, 1));
  EXPECT_TRUE(lines.isEmpty());
  // Still the one message of the first call: neither the quiet reader nor the section reader has
  // added any.
  EXPECT_EQ(Messages().size(), 1);

  // The length is given because the bytes begin with a zero, at which a plain literal would end.
  Write("bin.lst", QByteArray("\0\1\2", 3));
  EXPECT_FALSE(LoadScrambledLinesQuiet(Path("bin.lst"), lines));
  // Saving does not create the missing folder; it fails.
  EXPECT_FALSE(SaveScrambledLines(Path("Lists/new.lst"), {"a"}));
}

TEST_F(ScramblerFilesTest, SectionRunsFromItsHeaderToTheNextHeader) {
  // "intro" stands before the first header and belongs to no section. A section's result includes
  // its header line.
  WriteEncoded("t.lst", {"intro", "[1] Square", "a1", "[2] Swan", "b1", "b2", "[3] Cat", "c1"});
  const struct {
    qint32 section;
    Lines lines;
  } cases[] = {
      {2, {"[2] Swan", "b1", "b2"}},
      {1, {"[1] Square", "a1"}},
      {3, {"[3] Cat", "c1"}},
      {4, {}},
      {0, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    QStringList lines = {"old"};
    // True says that the file could be read, not that the section exists: sections 4, 0 and -1
    // give true with an empty list.
    EXPECT_TRUE(LoadScrambledSection(Path("t.lst"), lines, c.section));
    EXPECT_EQ(S(lines), c.lines);
  }
}

TEST_F(ScramblerFilesTest, SectionHeadersMatchTheirWholeNumber) {
  // "[10]" comes before "[1]", so a search for the mere beginning "[1" would stop at the wrong
  // header.
  WriteEncoded("t.lst", {"[10]", "j", "[1]", "a,1", "[12]", "l", "[3]", "c"});
  const struct {
    qint32 section;
    Lines lines;
  } cases[] = {
      {1, {"[1]", "a,1"}},
      {10, {"[10]", "j"}},
      {12, {"[12]", "l"}},
      {2, {}},
  };
  // The section reader leaves commas alone even with this setting: "a,1" is expected back
  // unchanged, unlike in LoadScrambledLinesQuiet.
  DecimalComma = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    QStringList lines;
    EXPECT_TRUE(LoadScrambledSection(Path("t.lst"), lines, c.section));
    EXPECT_EQ(S(lines), c.lines);
  }
}

}  // namespace
}  // namespace kv
