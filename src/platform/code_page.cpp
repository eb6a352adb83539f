/*
 * Converts file bytes to text and back. DecodeText picks the decoder: it strips the mark, asks
 * IsValidUtf8 and falls back to Windows-1252 when that says no. Both 1252 directions read one
 * table, so they stay inverse to each other. Nothing here keeps state between calls.
 */
#include "platform/code_page.h"

#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

// Windows-1252 0x80..0x9F; the undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The 1252 byte of a UTF-16 unit, or -1.
int Byte1252(char16_t u) {
  // Outside 0x80..0x9F a unit up to 0xFF is its own byte. U+20AC is found at index 0 and gives
  // 0x80; U+0080 is not in the table and gives -1.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh1252[i] == u) return 0x80 + i;
  return -1;
}

}  // namespace

QString FromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : char16_t(b));
  }
  return text;
}

QByteArray ToWindows1252(QStringView text, char replacement) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    const int b = Byte1252(u);
    if (b >= 0) {
      bytes.append(static_cast<char>(b));
      continue;
    }
    bytes.append(replacement);
    // Skips the low half of a pair, so U+1F600 (D83D DE00) gives one replacement; a lone surrogate
    // gives one too.
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  return bytes;
}

bool FitsWindows1252(QStringView text) {
  for (QChar c : text)
    if (Byte1252(c.unicode()) < 0) return false;
  return true;
}

QString FromUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

bool IsValidUtf8(QByteArrayView bytes) {
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    // Plain ASCII eight bytes at a time.
    std::uint64_t word;
    // The length test comes first to keep the read inside the bytes. The mask tests the top bit of
    // all eight, so byte order does not matter.
    if (i + 8 <= n && (std::memcpy(&word, bytes.data() + i, 8), (word & 0x8080808080808080ULL) == 0)) {
      i += 8;
      continue;
    }
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int follow;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the first continuation byte
    if (b >= 0xC2 && b <= 0xDF) {
      follow = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      follow = 2;
      if (b == 0xE0) lo = 0xA0;  // overlong
      if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      follow = 3;
      if (b == 0xF0) lo = 0x90;  // overlong
      if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // The last continuation byte sits at i + follow: for E2 82 alone, 0 + 2 >= 2, so it is cut
    // off.
    if (i + follow >= n) return false;
    for (int k = 1; k <= follow; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return false;
    }
    i += follow + 1;
  }
  return true;
}

QString DecodeText(QByteArrayView bytes) {
  // Done before the check, since FromUtf8 would keep the mark and the 1252 fallback would turn it
  // into three characters.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  return IsValidUtf8(bytes) ? FromUtf8(bytes) : FromWindows1252(bytes);
}

}  // namespace kv
