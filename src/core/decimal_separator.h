// The locale's decimal separator, decided once at start.
#pragma once

#include <QChar>
#include <QStringList>

namespace kv {

// True when the locale writes numbers with a decimal comma; then "," is the separator, else ".".
extern bool DecimalComma;

inline char DecimalSeparator() { return DecimalComma ? ',' : '.'; }
inline QChar DecimalSeparatorChar() { return QChar(DecimalSeparator()); }

// Lines read from a data file write decimal commas; without the comma locale they become points.
void PointsForCommas(QStringList& lines);

}  // namespace kv
