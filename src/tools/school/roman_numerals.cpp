/*
 * Converts numerals in both directions with two tables of the same thirteen symbol groups, ordered
 * differently for writing and reading. RomanToArabic accepts any text without complaint, so
 * well-formedness is decided separately: RomanNumberValid applies a set of letter rules and then
 * converts there and back, while RomanOrderValid looks only at neighbouring letters.
 */
#include "tools/school/roman_numerals.h"

#include <array>

namespace kv {

namespace {

struct SymbolGroup {
  const char* symbol;
  int value;
};

// The values must fall from entry to entry, because ArabicToRoman takes as many of each group as
// fit before it moves on. With 9 and 4 as groups of their own, 9 becomes IX and not VIIII.
constexpr std::array<SymbolGroup, 13> kRomanSymbols = {{{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400},
                                                        {"C", 100}, {"XC", 90}, {"L", 50}, {"XL", 40},
                                                        {"X", 10}, {"IX", 9}, {"V", 5}, {"IV", 4},
                                                        {"I", 1}}};
// Each two-letter group before the single letter it begins or ends with.
constexpr std::array<SymbolGroup, 13> kRomanParseSymbols = {{{"CM", 900}, {"M", 1000}, {"CD", 400}, {"D", 500},
                                                             {"XC", 90}, {"C", 100}, {"XL", 40}, {"L", 50},
                                                             {"IX", 9}, {"X", 10}, {"IV", 4}, {"V", 5},
                                                             {"I", 1}}};

// The letters that may not follow `c` anywhere later in the numeral.
QString NeverLater(QChar c) {
  switch (c.unicode()) {
    // V and X are left out because IV and IX are legal; likewise X leaves out L and C for XL and
    // XC.
    case 'I': return QStringLiteral("LDCM");
    case 'V': return QStringLiteral("XLDCM");
    case 'X': return QStringLiteral("DM");
    case 'L': case 'D': return QStringLiteral("M");
    default: return QString();
  }
}

// The letters that may directly follow `c`; every letter for C and M.
QString AllowedNext(QChar c) {
  switch (c.unicode()) {
    case 'I': return QStringLiteral("IVX");
    case 'V': return QStringLiteral("I");
    case 'X': return QStringLiteral("IVXLCD");
    case 'L': return QStringLiteral("IVX");
    case 'D': return QStringLiteral("IVXLC");
    default: return QStringLiteral("IVXLCDM");
  }
}

// The value of a single letter; 0 for a character that is no Roman letter.
int LetterValue(QChar c) {
  // The test for an end after the first character skips the two-letter groups, so C finds 100 and
  // not CM.
  for (const SymbolGroup& g : kRomanSymbols)
    if (g.symbol[1] == '\0' && QChar(QLatin1Char(g.symbol[0])) == c) return g.value;
  return 0;
}

}  // namespace

QString ArabicToRoman(int n) {
  QString numeral;
  for (const SymbolGroup& g : kRomanSymbols) {
    // 1994 takes M, CM, XC and IV, leaving 994, 94, 4 and 0. For zero or a negative n no group
    // fits and the text stays empty.
    while (n >= g.value) {
      numeral += QLatin1String(g.symbol);
      n -= g.value;
    }
  }
  return numeral;
}

int RomanToArabic(const QString& numeral) {
  QString rest = numeral;
  int sum = 0;
  for (const SymbolGroup& g : kRomanParseSymbols) {
    const QLatin1String symbol(g.symbol);
    for (qsizetype at = rest.indexOf(symbol); at >= 0; at = rest.indexOf(symbol)) {
      sum += g.value;
      rest.remove(at, symbol.size());
    }
  }
  return sum;
}

bool RomanNumberValid(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (!QStringLiteral("IVXLCDM").contains(c)) return false;
  for (const char* four : {"IIII", "XXXX", "CCCC", "MMMM"})
    if (t.contains(QLatin1String(four))) return false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QString never = NeverLater(t[i]);
    for (qsizetype j = i + 1; j < t.size(); ++j)
      if (never.contains(t[j])) return false;
  }
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    const QChar c = t[i], next = t[i + 1];
    // A letter that occurred anywhere earlier may no longer stand before a larger one: in XXC the
    // second X is a repeat followed by C, so the text is refused.
    const bool repeated = t.left(i).contains(c);
    if (!repeated) continue;
    if (c == u'I' && QStringLiteral("VXLCDM").contains(next)) return false;
    if (c == u'X' && QStringLiteral("LCDM").contains(next)) return false;
    if (c == u'C' && QStringLiteral("DM").contains(next)) return false;
  }
  for (const QChar once : {QChar(u'D'), QChar(u'L'), QChar(u'V')})
    if (t.count(once) > 1) return false;
  for (qsizetype i = 0; i + 1 < t.size(); ++i)
    if (!AllowedNext(t[i]).contains(t[i + 1])) return false;
  // The rules above still let IXI, IXV or CMC pass, which no one writes for 10, 14 or 1000.
  return ArabicToRoman(RomanToArabic(t)) == t;
}

bool RomanOrderValid(const QString& numeral) {
  // Repeats are not looked at, and empty text passes because the loop never runs. The text is not
  // trimmed, so a blank counts as a foreign character and fails.
  for (qsizetype i = 0; i < numeral.size(); ++i) {
    const int here = LetterValue(numeral[i]);
    if (here == 0) return false;
    if (i + 1 < numeral.size()) {
      const int next = LetterValue(numeral[i + 1]);
      // A subtractive pair starts with 1, 10 or 100 and steps up by a factor of 5 or 10: XC is 10
      // before 100 and passes, XD is 10 before 500 and fails.
      const bool pair = (here == 1 || here == 10 || here == 100) && (next == 5 * here || next == 10 * here);
      if (here < next && !pair) return false;
    }
  }
  return true;
}

}  // namespace kv
