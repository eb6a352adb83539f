// Basic numeric and colour types shared by every module.
#pragma once

#include <QColor>
#include <cstdint>

namespace kv {

// Real values are computed in x87 extended precision.
using Extended = long double;

// A colour number as the settings files store it: red in the lowest byte, then green, then blue.
using TColor = std::int32_t;

inline QColor ToQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& c) {
  return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace kv
