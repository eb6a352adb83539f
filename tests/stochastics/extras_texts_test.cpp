// The ciphers, the term list lines and the material list lines of the extras windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/program_dir.h"
#include "core/scrambler.h"
#include "core/text_codec.h"
#include "reports/print_modes.h"
#include "stochastics/extras/ciphers.h"
#include "stochastics/extras/material_constants.h"
#include "stochastics/extras/term_list.h"

namespace kv {
namespace {

struct CipherCase {
  const char* name;
  QString (*encrypt)(const QString&, QChar);
  QString (*decrypt)(const QString&, QChar);
  QChar key;
  QString plain;
  QString encrypted;
  QString decrypted;  // what decrypting the encrypted line gives
};

TEST(Ciphers, CaesarTable) {
  const CipherCase cases[] = {
      {"letters A", CaesarLettersEncrypt, CaesarLettersDecrypt, u'A', "abc, 1!", "ABC, 1!", "ABC, 1!"},
      {"letters Z", CaesarLettersEncrypt, CaesarLettersDecrypt, u'Z', "ABC", "ZAB", "ABC"},
      {"letters D", CaesarLettersEncrypt, CaesarLettersDecrypt, u'D', "THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE",
       "WKLV WHAW ZDV HQFUBSWHG ZLWK FDHVDU-FRGH", "THIS TEXT WAS ENCRYPTED WITH CAESAR-CODE"},
      {"letters keep accents", CaesarLettersEncrypt, CaesarLettersDecrypt, u'C', QString::fromUtf8("xü é9"),
       QString::fromUtf8("Zü é9"), QString::fromUtf8("Xü é9")},
      {"codes D", CaesarAsciiEncrypt, CaesarAsciiDecrypt, u'D', "a b!", "D#E$", "A B!"},
      {"codes A", CaesarAsciiEncrypt, CaesarAsciiDecrypt, u'A', "x~", "X~", "X~"},
  };
  for (const CipherCase& c : cases) {
    EXPECT_EQ(c.encrypt(c.plain, c.key), c.encrypted) << c.name;
    EXPECT_EQ(c.decrypt(c.encrypted, c.key), c.decrypted) << c.name;
  }
}

TEST(Ciphers, CaesarOnCodesStaysPrintableAndRoundTrips) {
  const QString line = QString::fromUtf8("Grüße ~ \u00FF\u20AC\tend");
  for (QChar key : {u'B', u'D', u'K', u'Z'}) {
    const QString encrypted = CaesarAsciiEncrypt(line, key);
    for (qsizetype i = 0; i < encrypted.size(); ++i) {
      const ushort code = encrypted[i].unicode();
      if (line[i] == u'\t' || line[i] == QChar(0x20AC)) {
        EXPECT_EQ(encrypted[i], line[i]);  // a control character and a code above 255 stay
      } else {
        EXPECT_GE(code, 32) << i;
        EXPECT_LE(code, 255) << i;
      }
    }
    EXPECT_EQ(CaesarAsciiDecrypt(encrypted, key), UpperCaseLetters(line)) << key.toLatin1();
  }
  // Codes below 231 move by plain addition, the last ones wrap to the blank.
  EXPECT_EQ(CaesarAsciiEncrypt(QString(QChar(230)), u'Z'), QString(QChar(255)));
  EXPECT_EQ(CaesarAsciiEncrypt(QString(QChar(252)), u'K'), QString(QChar(38)));
}

TEST(Ciphers, VigenereSkipsWhatIsNoLetterAndStartsEachLineAgain) {
  EXPECT_EQ(VigenereEncrypt("THIS TEXT", "QUARK"), "JBIJ DURT");
  EXPECT_EQ(VigenereEncrypt("THISTEXT", "quark"), "JBIJDURT");
  EXPECT_EQ(VigenereDecrypt("JBIJ DURT", "QUARK"), "THIS TEXT");
  EXPECT_EQ(VigenereEncrypt("this, text.", "QUARK"), "JBIJ, DURT.");
  const QString example = "THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE";
  EXPECT_EQ(VigenereDecrypt(VigenereEncrypt(example, "QUARK"), "QUARK"), example);
  EXPECT_EQ(VigenereEncrypt("AAAA", "AB"), "ABAB");
  EXPECT_EQ(VigenereEncrypt("ab", ""), "AB");
}

TEST(TermList, LinesSplitAtTheFirstRunOfThreeBlanks) {
  const std::pair<QString, std::optional<QString>> cases[] = {
      {"angle   Winkel", QString("angle\tWinkel")},
      {"angle  Winkel", std::nullopt},
      {"a   b   c", QString("a\tb   c")},
      {"  right angle      rechter Winkel  ", QString("right angle\trechter Winkel")},
      {"", std::nullopt},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(ParseTermLine(line), expected) << line.toStdString();
  EXPECT_EQ(TermListLines({"angle   Winkel", "sum   Summe", "x y", "area   Fläche"}),
            QStringList({"sum\tSumme", QString::fromUtf8("area\tFläche")}));
}

TEST(MaterialList, QuantitiesAndUnits) {
  ASSERT_EQ(MaterialQuantities().size(), kMaterialQuantityCount);
  QStringList sorted = MaterialQuantities();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, MaterialQuantities());
  EXPECT_EQ(MaterialQuantities()[9], "Density");
  EXPECT_EQ(MaterialUnitLabel(9), "in [kg/m^3]");
  EXPECT_EQ(MaterialUnitLabel(8), "in %");
  EXPECT_EQ(MaterialUnitLabel(4), QString::fromUtf8("in [°C]"));
  int without = 0;
  for (int i = 0; i < kMaterialQuantityCount; ++i) without += MaterialUnitLabel(i).isEmpty();
  EXPECT_EQ(without, 8);
}

TEST(MaterialList, HeadersMatchTheirWholeNumber) {
  EXPECT_EQ(MaterialSectionNumber("[1]"), 1);
  EXPECT_EQ(MaterialSectionNumber("[12]"), 12);
  EXPECT_EQ(MaterialSectionNumber("[x"), 0);
  EXPECT_EQ(MaterialSectionNumber("Iron"), 0);
  const QStringList lines = {"[1]", "Air", "343", "[12]", "Water", "1002", "Oil", "[2]"};
  const std::vector<MaterialSection> sections = MaterialSections(lines);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[1].number, 12);
  EXPECT_EQ(sections[1].header, 3);
  EXPECT_EQ(sections[1].end, 7);
  EXPECT_EQ(MaterialEntries(lines.mid(3, 4)), QStringList({"Water\t1002"}));  // "Oil" has no value
}

TEST(MaterialList, AddPutsTheEntryLastIntoItsSection) {
  QStringList lines = {"[1]", "Air", "343", "[10]", "Water", "998.2", "[11]", "Argon", "1.66", "[12]"};
  AddMaterialEntry(lines, 1, " Iron ", " 5120 ");
  AddMaterialEntry(lines, 10, "Iron", "7874");
  AddMaterialEntry(lines, 12, "Water", "1002");
  AddMaterialEntry(lines, 32, "Caesium", "2.14");
  EXPECT_EQ(lines, QStringList({"[1]", "Air", "343", "Iron", "5120", "[10]", "Water", "998.2", "Iron", "7874",
                                "[11]", "Argon", "1.66", "[12]", "Water", "1002", "[32]", "Caesium", "2.14"}));
}

TEST(MaterialList, DeleteRemovesTheFirstMatchingPairOfItsSection) {
  QStringList lines = {"[1]", "Test", "2", "[2]", "Test", "1", "Test", "1", "A", "1", "Test", "B"};
  EXPECT_TRUE(DeleteMaterialEntry(lines, 2, "Test", "1"));
  EXPECT_EQ(lines, QStringList({"[1]", "Test", "2", "[2]", "Test", "1", "A", "1", "Test", "B"}));
  EXPECT_FALSE(DeleteMaterialEntry(lines, 2, "Test", "2"));  // only in section 1
  EXPECT_FALSE(DeleteMaterialEntry(lines, 2, "1", "Test"));  // a value line is no designation
  EXPECT_FALSE(DeleteMaterialEntry(lines, 5, "Test", "1"));
  EXPECT_TRUE(DeleteMaterialEntry(lines, 1, "Test", "2"));
  EXPECT_EQ(lines.first(2), QStringList({"[1]", "[2]"}));
}

TEST(MaterialList, AddGoesAfterTheLastWholeEntryAndDeleteFindsIt) {
  // Each list ends its section with a designation that has no value line.
  const QStringList cases[] = {
      {"[1]", "Air", "343", "Oil", "[2]", "Gold", "3240"},
      {"[1]", "Oil", "[2]"},
      {"[2]", "Gold", "3240", "[1]", "Air", "343", "Oil"},
      {"[1]", "Oil"},
  };
  // Section 1 of such a list, from its header to "Oil".
  const auto first = [](const QStringList& lines) {
    const qsizetype header = lines.indexOf("[1]");
    return MaterialEntries(lines.mid(header, lines.indexOf("Oil") - header + 1));
  };
  for (const QStringList& original : cases) {
    SCOPED_TRACE(original.join(u' ').toStdString());
    QStringList lines = original;
    AddMaterialEntry(lines, 1, "Iron", "7874");
    ASSERT_EQ(lines.size(), original.size() + 2);
    EXPECT_EQ(lines[lines.indexOf("Oil") - 2], "Iron");
    EXPECT_EQ(first(lines), first(original) + QStringList{"Iron\t7874"});
    EXPECT_TRUE(DeleteMaterialEntry(lines, 1, "Iron", "7874"));
    EXPECT_EQ(lines, original);
  }
}

TEST(MaterialList, DeleteFindsAnEntryWhoseStoredDesignationHoldsATab) {
  const QStringList original = {"[1]", "Air", "343", "Steel\tcast", "5000", "Cast \tiron", "7000"};
  const QStringList shown = MaterialEntries(original);
  ASSERT_EQ(shown, QStringList({"Air\t343", "Steel\tcast\t5000", "Cast \tiron\t7000"}));
  for (int entry = 1; entry <= 2; ++entry) {
    QStringList lines = original;
    const QStringList parts = TabCut(shown[entry], 2);
    EXPECT_TRUE(DeleteMaterialEntry(lines, 1, parts[0], parts[1])) << entry;
    EXPECT_EQ(MaterialEntries(lines), QStringList(shown).mid(0, 1) + shown.mid(3 - entry, 1)) << entry;
  }
}

TEST(MaterialList, EntriesThatWouldBreakTheFileAreRefused) {
  EXPECT_EQ(MaterialEntryRefusal("Iron", "7874"), 0);
  EXPECT_EQ(MaterialEntryRefusal("  ", "7874"), 229);
  EXPECT_EQ(MaterialEntryRefusal("Iron", " "), 229);
  EXPECT_EQ(MaterialEntryRefusal("[x", "1"), 116);
  EXPECT_EQ(MaterialEntryRefusal("a\tb", "1"), 116);
  EXPECT_EQ(MaterialEntryRefusal("a", "1\t2"), 116);
  // A value line "[5]" would start a section, a zero character makes the whole file unreadable.
  EXPECT_EQ(MaterialEntryRefusal("a", "[5]"), 116);
  EXPECT_EQ(MaterialEntryRefusal(QStringLiteral("Ir") + QChar(0) + "on", "1"), 116);
  EXPECT_EQ(MaterialEntryRefusal("a", QStringLiteral("7") + QChar(0)), 116);
}

// ---- The shipped lists --------------------------------------------------------------------------------

QStringList ListSource(const char* name) {
  QStringList lines;
  EXPECT_TRUE(ReadTextFile(QStringLiteral(KV_LIST_SOURCES "/") + QString::fromLatin1(name), lines)) << name;
  return lines;
}

QStringList ShippedList(const char* name) {
  QByteArray bytes;
  EXPECT_TRUE(ReadTextFileBytes(InstalledDataDir() + QStringLiteral("/Lists/") + QString::fromLatin1(name), bytes))
      << name;
  return DecodeScrambledList(bytes);
}

TEST(ShippedReferenceLists, TheShippedFilesAreTheEncodedSources) {
  for (const char* name : {"Matconst.emm", "English.ems", "German.ems"}) {
    QByteArray bytes;
    ASSERT_TRUE(ReadTextFileBytes(InstalledDataDir() + QStringLiteral("/Lists/") + QString::fromLatin1(name), bytes));
    EXPECT_EQ(DecodeScrambledList(bytes), ListSource(name)) << name;
    EXPECT_EQ(EncodeScrambledList(DecodeScrambledList(bytes)), bytes) << name;
  }
}

TEST(ShippedReferenceLists, EveryQuantityHasItsSectionOfNumbers) {
  const QStringList lines = ShippedList("Matconst.emm");
  const std::vector<MaterialSection> sections = MaterialSections(lines);
  ASSERT_EQ(sections.size(), std::size_t(kMaterialQuantityCount));
  ASSERT_EQ(sections.front().header, 0);
  for (int n = 1; n <= kMaterialQuantityCount; ++n) {
    const MaterialSection& s = sections[std::size_t(n - 1)];
    EXPECT_EQ(s.number, n);
    EXPECT_EQ(lines[s.header], QStringLiteral("[%1] ").arg(n) + MaterialQuantities()[n - 1]);
    const qsizetype body = s.end - s.header - 1;
    EXPECT_EQ(body % 2, 0) << n;
    EXPECT_GE(body / 2, 8) << n;
    EXPECT_LE(body / 2, 12) << n;
    for (qsizetype i = s.header + 2; i < s.end; i += 2) {
      bool number = false;
      lines[i].toDouble(&number);
      EXPECT_TRUE(number) << n << " " << lines[i].toStdString();
      EXPECT_FALSE(lines[i - 1].contains(u',') || lines[i - 1].startsWith(u'[')) << lines[i - 1].toStdString();
    }
  }
  // Spot values against their sources, at 20 degrees Celsius where it matters.
  const auto value = [&](int section, const char* material) {
    const QStringList entries = MaterialEntries(lines.mid(sections[std::size_t(section - 1)].header,
                                                          sections[std::size_t(section - 1)].end -
                                                              sections[std::size_t(section - 1)].header));
    for (const QString& e : entries)
      if (e.section(u'\t', 0, 0) == QLatin1String(material)) return e.section(u'\t', 1);
    return QString();
  };
  EXPECT_EQ(value(10, "Water"), "998.2");
  EXPECT_EQ(value(15, "Iron"), "1538");
  EXPECT_EQ(value(1, "Air"), "343");
}

TEST(ShippedReferenceLists, TheGermanListIsTheEnglishOneReversedAndSorted) {
  const QStringList english = ShippedList("English.ems");
  const QStringList german = ShippedList("German.ems");
  ASSERT_EQ(english.size(), german.size());
  EXPECT_FALSE(ParseTermLine(english.first()));
  EXPECT_GE(english.size() - 1, 300);
  QStringList reversed;
  for (const QString& line : TermListLines(english)) {
    EXPECT_EQ(line.count(u'\t'), 1) << line.toStdString();
    EXPECT_FALSE(line.contains(u',')) << line.toStdString();
    reversed << line.section(u'\t', 1) + u'\t' + line.section(u'\t', 0, 0);
  }
  std::sort(reversed.begin(), reversed.end(), [](const QString& a, const QString& b) {
    const QString ka = GlossarySortKey(a.section(u'\t', 0, 0)) + u'\t' + GlossarySortKey(a.section(u'\t', 1));
    const QString kb = GlossarySortKey(b.section(u'\t', 0, 0)) + u'\t' + GlossarySortKey(b.section(u'\t', 1));
    return ka < kb;
  });
  EXPECT_EQ(TermListLines(german), reversed);
}

}  // namespace
}  // namespace kv
