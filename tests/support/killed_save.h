// A save killed on its way, as the program is when it is ended by force or the power goes: the save runs in
// a child process that ends by SIGKILL at the start of one step of its whole-file write.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/atomic_write.h"

namespace kv::testing_support {

// True when `save` was killed at `step`; the files it wrote stay as the kill left them.
inline bool KillSaveAt(FileWriteStep step, const std::function<void()>& save) {
  static FileWriteStep killAt = FileWriteStep::Create;
  const pid_t child = ::fork();
  if (child == 0) {
    killAt = step;
    SetFileWriteStepHook([](FileWriteStep at, const QString&) {
      if (at == killAt) ::raise(SIGKILL);
    });
    save();
    ::_exit(0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace kv::testing_support
