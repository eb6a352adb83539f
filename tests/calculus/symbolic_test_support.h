// What the symbolic tests share: the real helper program, found as CTest names it or as the build
// put it, and the formula language's evaluation of the answers.
#pragma once

#include <QByteArray>
#include <QString>

namespace kv::testing_support {

// Points KALVENOR_SYMBOLIC at the built helper while it lives, unless the environment names one.
class SymbolicHelperEnvironment {
 public:
  SymbolicHelperEnvironment() : old_(qgetenv("KALVENOR_SYMBOLIC")), had_(qEnvironmentVariableIsSet("KALVENOR_SYMBOLIC")) {
#ifdef KV_SYMBOLIC_HELPER
    if (old_.isEmpty()) qputenv("KALVENOR_SYMBOLIC", KV_SYMBOLIC_HELPER);
#endif
  }
  ~SymbolicHelperEnvironment() {
    if (had_) {
      qputenv("KALVENOR_SYMBOLIC", old_);
    } else {
      qunsetenv("KALVENOR_SYMBOLIC");
    }
  }
  SymbolicHelperEnvironment(const SymbolicHelperEnvironment&) = delete;
  SymbolicHelperEnvironment& operator=(const SymbolicHelperEnvironment&) = delete;

 private:
  QByteArray old_;
  bool had_;
};

}  // namespace kv::testing_support
