// kv-symbolic: reads one symbolic command on standard input and writes "OK " and the answer, or "ERR "
// and the status, on standard output. The program runs it once per command, so that a time limit can
// end any computation and a failure of the computer algebra never ends the program.
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "calculus/symbolic_text.h"
#include "giac_bridge.h"

namespace {

// Far above what any command of the windows needs; a runaway expression ends here instead of taking
// the machine's memory.
constexpr rlim_t kMemoryLimit = rlim_t(2) << 30;

QString Error(kv::SymbolicStatus status) { return QStringLiteral("ERR ") + kv::SymbolicStatusName(status); }

QString Answer(const QString& command) {
  using kv::SymbolicStatus;
  if (command.size() > kv::kSymbolicTextLimit) return Error(SymbolicStatus::TooLong);
  const std::optional<kv::SymbolicCommand> parsed = kv::ParseSymbolicCommand(command);
  if (!parsed) return Error(SymbolicStatus::NotUnderstood);
  kv::SymbolicResult result;
  try {
    result = kv::ComputeSymbolic(*parsed);
  } catch (const std::exception&) {
    return Error(SymbolicStatus::OutsideLanguage);
  } catch (...) {
    return Error(SymbolicStatus::OutsideLanguage);
  }
  if (result.status != SymbolicStatus::Ok) return Error(result.status);
  const QString text = kv::PrintSymbolic(result.answer);
  if (text.size() > kv::kSymbolicTextLimit) return Error(SymbolicStatus::TooLong);
  if (parsed->kind == kv::SymbolicCommand::Kind::Taylor) {
    const int degree = kv::SymbolicPolynomialDegree(result.answer);
    if (degree < 0 || degree > parsed->order) return Error(SymbolicStatus::NotPolynomial);
  }
  return QStringLiteral("OK ") + text;
}

}  // namespace

int main() {
  const rlimit memory{kMemoryLimit, kMemoryLimit};
  setrlimit(RLIMIT_AS, &memory);
  // What the computer algebra prints on its own goes to standard error, which the program discards.
  const int answerChannel = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);

  std::string line;
  std::getline(std::cin, line);
  const QByteArray reply = (Answer(QString::fromUtf8(line.data(), qsizetype(line.size())).trimmed()) + u'\n').toUtf8();
  if (answerChannel < 0) return 1;
  qsizetype written = 0;
  while (written < reply.size()) {
    const ssize_t n = write(answerChannel, reply.constData() + written, size_t(reply.size() - written));
    if (n <= 0) return 1;
    written += n;
  }
  return 0;
}
