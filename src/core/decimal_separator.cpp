#include "core/decimal_separator.h"

namespace kv {

bool DecimalComma = false;

void PointsForCommas(QStringList& lines) {
  if (DecimalComma) return;
  for (QString& line : lines) line.replace(u',', u'.');
}

}  // namespace kv
