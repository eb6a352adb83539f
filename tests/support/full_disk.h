// A disk that fills up while it lives: no file of the process grows beyond `bytes`. A write that
// would pass that size writes what fits and then fails (EFBIG), as a write to a full disk does;
// renaming and removing files go on working.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kv::testing_support {

class ScopedFullDisk {
 public:
  explicit ScopedFullDisk(rlim_t bytes) {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead of ending the process
    active_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    active_ = active_ && bytes <= old_.rlim_max && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~ScopedFullDisk() {
    if (active_) setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  ScopedFullDisk(const ScopedFullDisk&) = delete;
  ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

  // False when the limit could not be set; the test then cannot make a write fail this way.
  bool Active() const { return active_; }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace kv::testing_support
