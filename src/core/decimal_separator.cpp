#include "core/decimal_separator.h"

namespace kv {

bool DecimalComma = false;

}  // namespace kv
