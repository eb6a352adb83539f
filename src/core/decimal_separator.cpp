/*
 * Holds one shared flag, false at start and after a state reset; while false, every comma in given
 * lines becomes a point.
 */
#include "core/decimal_separator.h"

#include "core/shared_state.h"

namespace kv {

bool DecimalComma = false;

namespace {
[[maybe_unused]] const bool decimalCommaResetRegistered = RegisterStateReset([] { DecimalComma = false; });
}  // namespace

void PointsForCommas(QStringList& lines) {
  if (DecimalComma) return;
  for (QString& line : lines) line.replace(u',', u'.');
}

}  // namespace kv
