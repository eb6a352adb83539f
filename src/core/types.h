// Basic numeric types shared by every module.
#pragma once

namespace kv {

// Real values are computed in x87 extended precision.
using Extended = long double;

}  // namespace kv
