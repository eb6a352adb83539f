// Acts on the windows shown modally while it lives, then puts back the hook it replaced.
#pragma once

#include <utility>

#include "core/window_helpers.h"

namespace kv::testing_support {

class ScopedModalHook {
 public:
  explicit ScopedModalHook(ModalShowHook hook) : old_(SetModalShowHook(std::move(hook))) {}
  ~ScopedModalHook() { SetModalShowHook(std::move(old_)); }
  ScopedModalHook(const ScopedModalHook&) = delete;
  ScopedModalHook& operator=(const ScopedModalHook&) = delete;

 private:
  ModalShowHook old_;
};

}  // namespace kv::testing_support
