// The line scrambler of the shipped data lists and the encoded list files.
#include "core/scrambler.h"

#include <QDir>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/text_codec.h"

namespace kv {

// The header's extern declarations, included above, give these constants external linkage;
// constexpr alone would keep them private to one translation unit.
constexpr std::array<std::string_view, 3> ScrambleKeys = {"418093572", "730629184", "29475016384720591"};

constexpr std::string_view DefaultScrambleKey = "m7qk2x9tw";

// An entry's position is what gets shifted, so the order counts as much as the values. A list
// shorter than ScrambleAlphabetSize would still compile, its tail filled with zero bytes.
constexpr std::array<unsigned char, ScrambleAlphabetSize> ScrambleAlphabet = {
    0xE5, 0x20, 0xCA, 0x6F, 0xE9, 0x42, 0xCC, 0x75, 0xF9, 0x56, 0x3F, 0x2D, 0xD5, 0x34, 0xEC, 0xE2,
    0x77, 0xE8, 0x4E, 0xC2, 0x35, 0x7D, 0xFB, 0x73, 0xE1, 0x24, 0xFF, 0x65, 0x55, 0x2E, 0xD2, 0x67,
    0x45, 0x39, 0x6B, 0xDB, 0x58, 0x3C, 0x3B, 0xD1, 0x63, 0xC7, 0x7A, 0x4D, 0xD8, 0x40, 0x33, 0x2F,
    0x69, 0x5A, 0xC4, 0xDA, 0x7E, 0x5C, 0xD4, 0x46, 0xF8, 0x71, 0x51, 0xF1, 0xD9, 0x36, 0xE3, 0xEB,
    0x57, 0x4A, 0x4C, 0xF3, 0x76, 0xF5, 0x5D, 0x7C, 0xCF, 0x25, 0xC8, 0x74, 0x78, 0xE0, 0x4F, 0xD3,
    0x27, 0x5B, 0xEF, 0x43, 0x3E, 0x6E, 0xFC, 0xCE, 0x61, 0xE7, 0xF6, 0x49, 0x66, 0x2C, 0x53, 0xC1,
    0x3D, 0x30, 0x21, 0xDC, 0x38, 0x48, 0x26, 0x41, 0x68, 0x6A, 0xE4, 0x54, 0xC9, 0xD6, 0x44, 0x23,
    0x22, 0x5F, 0xED, 0x5E, 0x79, 0x32, 0x37, 0x29, 0xDF, 0x3A, 0x50, 0x7B, 0x52, 0x59, 0xF4, 0x60,
    0x64, 0xF2, 0x2A, 0xC0, 0x4B, 0x2B, 0xEE, 0x31, 0x47, 0x72, 0xCB, 0x62, 0x70, 0xC5, 0xFA, 0xE6,
    0xC6, 0x6C, 0xC3, 0x28, 0xEA, 0xCD, 0x6D,
};

namespace {

// The inverse of ScrambleAlphabet, built at compile time: byte value to position, -1 for a byte
// outside it. A byte listed twice would keep its last position and no longer decode correctly.
constexpr std::array<qint16, 256> kAlphabetIndex = [] {
  std::array<qint16, 256> index{};
  for (auto& i : index) i = -1;
  for (int p = 0; p < ScrambleAlphabetSize; ++p) index[ScrambleAlphabet[p]] = static_cast<qint16>(p);
  return index;
}();

// Counted from 0, so it picks "730629184".
constexpr int kListKey = 1;

QByteArrayView View(std::string_view s) { return QByteArrayView(s.data(), qsizetype(s.size())); }

// Both public loaders end here and differ in `report` alone. Commas are converted after decoding,
// since the scrambled bytes may hold commas of their own.
bool LoadScrambledLines(const QString& fileName, QStringList& lines, bool report) {
  lines.clear();
  QByteArray bytes;
  if (!ReadTextFileBytes(fileName, bytes)) {
    if (report) ShowPlainMessage("File " + QDir::toNativeSeparators(fileName) + " is missing or defective !");
    return false;
  }
  lines = DecodeScrambledList(bytes);
  PointsForCommas(lines);
  return true;
}

// The digits right after a leading "[", or an empty text when the line is no section header.
QStringView HeaderNumber(const QString& line) {
  // "[12]" gives "12" and "[x]" gives an empty text; the closing bracket is not checked.
  if (!line.startsWith(u'[')) return {};
  qsizetype end = 1;
  while (end < line.size() && line[end] >= u'0' && line[end] <= u'9') ++end;
  // The result points into `line` and must not outlive it.
  return QStringView(line).sliced(1, end - 1);
}

}  // namespace

// Each shift depends on the position and on the length of the whole text, so a piece cut from an
// encoded text cannot be decoded by itself.
QByteArray ScrambleText(char mode, QByteArrayView text, QByteArrayView key) {
  if (mode != 'v' && mode != 'e') return {};
  const qsizetype n = text.size();
  if (n == 0) return {};
  const QByteArrayView k = key.isEmpty() ? View(DefaultScrambleKey) : key;
  // Taken from the caller's key: with an empty one it is 0, although the default key's characters
  // are used. The remainder keeps the exclusive-or below within one byte.
  const unsigned keyLength = unsigned(key.size() % 256);
  QByteArray out(n, Qt::Uninitialized);
  for (qsizetype i = 1; i <= n; ++i) {
    // The key repeated to cover the text, read backwards from position n - 1 (counted from 1).
    const unsigned c = i == n ? 0 : static_cast<unsigned char>(k[(n - i - 1) % k.size()]);
    // With key "730629184" and three characters the shifts are 51/1 ^ 9 = 58, 55/2 ^ 9 = 18 and 0
    // ^ 9 = 9. The last position takes no key character.
    const auto shift = static_cast<quint8>((c / unsigned(i)) ^ keyLength);
    out[i - 1] = mode == 'v' ? ShiftCharForward(shift, text[i - 1]) : ShiftCharBack(shift, text[i - 1]);
  }
  return out;
}

QByteArray ScrambleWithKey(QByteArrayView text, QByteArrayView key) { return ScrambleText('v', text, key); }

QByteArray UnscrambleWithKey(QByteArrayView text, QByteArrayView key) {
  return ScrambleText('e', text, key);
}

QByteArray EncodeLine(QByteArrayView text, quint8 keyIndex) {
  if (keyIndex >= ScrambleKeys.size()) return {};
  return ScrambleText('v', text, View(ScrambleKeys[keyIndex]));
}

QByteArray DecodeLine(QByteArrayView text, quint8 keyIndex) {
  if (keyIndex >= ScrambleKeys.size()) return {};
  return ScrambleText('e', text, View(ScrambleKeys[keyIndex]));
}

// The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
qint32 ScrambleAlphabetIndex(char c) { return kAlphabetIndex[static_cast<unsigned char>(c)]; }

char ShiftCharForward(quint8 shift, char c) {
  const int p = ScrambleAlphabetIndex(c);
  if (p < 0) return c;
  return static_cast<char>(ScrambleAlphabet[(p + shift) % ScrambleAlphabetSize]);
}

// The shift is reduced first because it can reach 255, and adding the size once would then leave a
// negative index. Position 8 back by 9 gives 150.
char ShiftCharBack(quint8 shift, char c) {
  const int p = ScrambleAlphabetIndex(c);
  if (p < 0) return c;
  const int back = shift % ScrambleAlphabetSize;
  return static_cast<char>(ScrambleAlphabet[(p - back + ScrambleAlphabetSize) % ScrambleAlphabetSize]);
}

// Each entry is scrambled by itself and the CRLF is added plain, so the reader can find the lines
// before decoding. An entry must hold no line end, which would pass through unscrambled.
QByteArray EncodeScrambledList(const QStringList& entries) {
  QByteArray bytes;
  for (const QString& entry : entries) {
    QByteArray plain = entry.toUtf8();
    // The reader drops one byte order mark from each decoded line, so a line that begins with U+FEFF gets one.
    if (plain.startsWith("\xEF\xBB\xBF")) plain.prepend("\xEF\xBB\xBF");
    bytes += EncodeLine(plain, kListKey);
    bytes += "\r\n";
  }
  return bytes;
}

QStringList DecodeScrambledList(QByteArrayView fileBytes) {
  QStringList lines;
  for (const QByteArray& line : SplitByteLines(fileBytes))
    lines.append(DecodeText(DecodeLine(line, kListKey)));
  return lines;
}

bool LoadScrambledLines(const QString& fileName, QStringList& lines) {
  return LoadScrambledLines(fileName, lines, true);
}

bool LoadScrambledLinesQuiet(const QString& fileName, QStringList& lines) {
  return LoadScrambledLines(fileName, lines, false);
}

// Numbers are compared as text, so "[07]" does not open section 7. Unlike the loaders above, this
// one leaves commas as they are.
bool LoadScrambledSection(const QString& fileName, QStringList& lines, qint32 section) {
  lines.clear();
  QByteArray bytes;
  if (!ReadTextFileBytes(fileName, bytes)) return false;
  const QString wanted = QString::number(section);
  bool collecting = false;
  for (const QString& line : DecodeScrambledList(bytes)) {
    const QStringView number = HeaderNumber(line);
    if (!number.isEmpty()) {
      // A repeated header with the wanted number does not end the section.
      if (collecting && number != wanted) break;
      if (number == wanted) collecting = true;
    }
    if (collecting) lines.append(line);
  }
  return true;
}

bool SaveScrambledLines(const QString& fileName, const QStringList& lines) {
  return WriteFileAtomically(fileName, EncodeScrambledList(lines));
}

}  // namespace kv
