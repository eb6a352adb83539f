// Basic numeric and colour types shared by every module.
#pragma once

#include <QColor>
#include <cstdint>
#include <initializer_list>

namespace kv {

// Real values are computed in x87 extended precision.
using Extended = long double;

// A colour number as the settings files store it: red in the lowest byte, then green, then blue.
using TColor = std::int32_t;

// The named colours of the settings files.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline QColor ToQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& c) {
  return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// True when `value` is one of `list` (a set test of small numbers).
inline bool InList(int value, std::initializer_list<int> list) {
  for (int v : list)
    if (v == value) return true;
  return false;
}

}  // namespace kv
