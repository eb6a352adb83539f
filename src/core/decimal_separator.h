// The locale's decimal separator, decided once at start.
#pragma once

#include <QChar>

namespace kv {

// True when the locale writes numbers with a decimal comma; then "," is the separator, else ".".
extern bool DecimalComma;

inline char DecimalSeparator() { return DecimalComma ? ',' : '.'; }
inline QChar DecimalSeparatorChar() { return QChar(DecimalSeparator()); }

}  // namespace kv
