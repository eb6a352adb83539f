// Passing an extended number on from an x87 register.
#pragma once

#include "core/types.h"

namespace kv {

// The number taken from an x87 register: a call's argument is then stored from there instead of being
// copied in pieces from a spill just written, which waits for the store (a stall as long as the call).
inline Extended InRegister(Extended x) {
#if defined(__x86_64__) || defined(__i386__)
  asm("" : "+t"(x));
#endif
  return x;
}

}  // namespace kv
