/*
 * Turns one command text into one SymbolicAnswer, normally with the help of a separate process.
 * SymbolicCalculate passes the command to the backend that is set, else to RunSymbolicHelper,
 * which checks it, starts the helper, writes the command to its input and waits in a local event
 * loop until the process ends or the time is up. The output goes through ReadReply, which lets
 * only formulas of the language pass. Answers keep the library's names, so callers apply
 * MapSymbolicNames before and after the call. Backend, message flag and last process id are shared
 * by all calls.
 */
#include "calculus/symbolic_library.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <utility>

#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/shared_state.h"
#include "platform/busy_cursor.h"

namespace kv {

namespace {

// Starting the helper takes a few milliseconds; a start that takes longer has failed.
constexpr int kStartWaitMs = 10000;

SymbolicBackend& Backend() {
  static SymbolicBackend backend;
  [[maybe_unused]] static const bool enrolled = EnrolTable(backend);
  return backend;
}

bool missingReported = false;
qint64 lastHelperId = 0;

[[maybe_unused]] const bool symbolicResetRegistered = RegisterStateReset([] { missingReported = false; });

SymbolicAnswer Failure(SymbolicStatus status) { return {0, QString(), status}; }

SymbolicAnswer NoHelper() {
  if (!missingReported) {
    // Set before the message, so that a call made while it is open would not show it again.
    missingReported = true;
    ShowPlainMessage(QString::fromLatin1(kSymbolicHelperMissingText), MsgError);
  }
  return Failure(SymbolicStatus::NoHelper);
}

// Unlike a missing helper, reported at every failure: the next call may succeed.
SymbolicAnswer HelperFailed() {
  ShowPlainMessage(QString::fromLatin1(kSymbolicHelperFailedText), MsgError);
  return Failure(SymbolicStatus::HelperFailed);
}

// The answer as the windows show it: upper-cased, its names mapped inbound.
QString ShownAnswer(const QString& text) { return MapSymbolicNames(text.toUpper(), SymbolicNames::Inbound); }

// One formula of the language once the windows have upper-cased it and mapped its names inbound.
bool InLanguage(const QString& text) {
  // Tested in the shown form because the reader knows no EXP: EXP(X) is refused as it stands,
  // E^(X) is accepted.
  return !text.isEmpty() && text.size() <= kSymbolicTextLimit && ParseSymbolicFormula(ShownAnswer(text)).has_value();
}

// "OK <answer>" or "ERR <status>"; anything else, and an answer that is no formula of the language, is refused.
SymbolicAnswer ReadReply(const QByteArray& output) {
  const QString reply = QString::fromUtf8(output).trimmed();
  if (reply.startsWith(QLatin1String("OK "))) {
    const QString text = reply.mid(3).trimmed();
    if (!InLanguage(text)) return Failure(SymbolicStatus::OutsideLanguage);
    // An answer the evaluator cannot take (a stretch between two brackets too long) is of no use.
    if (FormulaTooLong(ShownAnswer(text))) return Failure(SymbolicStatus::TooLong);
    return {1, text, SymbolicStatus::Ok};
  }
  if (reply.startsWith(QLatin1String("ERR "))) {
    const std::optional<SymbolicStatus> status = SymbolicStatusFromName(reply.mid(4).trimmed());
    if (status == SymbolicStatus::HelperFailed) return HelperFailed();
    if (status && *status != SymbolicStatus::Ok) return Failure(*status);
  }
  return Failure(SymbolicStatus::OutsideLanguage);
}

}  // namespace

SymbolicAnswer RunSymbolicHelper(const QString& command, int timeLimitMs) {
  // The length is tested first, since the command parser refuses a long text too and the status
  // would then be NotUnderstood instead of TooLong. Both tests precede the start, so a bad command
  // costs no process.
  if (command.size() > kSymbolicTextLimit) return Failure(SymbolicStatus::TooLong);
  if (!ParseSymbolicCommand(command)) return Failure(SymbolicStatus::NotUnderstood);
  const QString path = SymbolicHelperPath();
  const QFileInfo helper(path);
  if (!helper.isFile() || !helper.isExecutable()) return NoHelper();

  const BusyCursor cursor;
  QProcess process;
  process.setProgram(path);
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(kStartWaitMs)) return NoHelper();
  lastHelperId = process.processId();
  process.write((command + u'\n').toUtf8());
  // Gives the helper its end of file once the pending text is written; one that reads to the end
  // would otherwise wait.
  process.closeWriteChannel();

  // A limit of 0 or less counts as expired: the loop is skipped and a helper still running is
  // killed below.
  bool timedOut = timeLimitMs <= 0;
  if (!timedOut && process.state() != QProcess::NotRunning) {
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    limit.start(timeLimitMs);
    // Without user input no click can start a second calculation or close the window during the
    // wait.
    if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // A helper that has ended by the time the timer fires is not discarded; its reply is still read.
  if (timedOut && process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(kStartWaitMs);
    return Failure(SymbolicStatus::TimeLimit);
  }
  if (process.state() != QProcess::NotRunning) process.waitForFinished(kStartWaitMs);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return HelperFailed();
  return ReadReply(process.readAllStandardOutput());
}

SymbolicAnswer SymbolicCalculate(const QString& command, int timeLimitMs) {
  // Works on a copy, so a backend may call SetSymbolicBackend without destroying the function that
  // is running.
  if (const SymbolicBackend backend = Backend()) return backend(command, timeLimitMs);
  return RunSymbolicHelper(command, timeLimitMs);
}

SymbolicBackend SetSymbolicBackend(SymbolicBackend backend) { return std::exchange(Backend(), std::move(backend)); }

QString SymbolicHelperPath() {
  const QString configured = qEnvironmentVariable("KALVENOR_SYMBOLIC");
  if (!configured.isEmpty()) return configured;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/kv-symbolic");
}

qint64 LastSymbolicHelperProcessId() { return lastHelperId; }

QString MapSymbolicNames(const QString& text, SymbolicNames direction) {
  static const std::pair<const char*, const char*> kOutbound[] = {{"ARCSIN", "ASIN"}, {"ARCCOS", "ACOS"},
                                                                  {"ARCCOT", "ACOT"}, {"ARCTAN", "ATAN"},
                                                                  {"SGN", "SIGN"},    {"LOG", "LG"}};
  static const std::pair<const char*, const char*> kInbound[] = {{"ASIN", "ARCSIN"}, {"ACOS", "ARCCOS"},
                                                                 {"ACOT", "ARCCOT"}, {"ATAN", "ARCTAN"},
                                                                 {"SIGN", "SGN"},    {"EXP", "E^"}};
  // Both tables need the same number of entries: only then do the two arrays have one type that
  // the loop can run over.
  const auto& pairs = direction == SymbolicNames::Outbound ? kOutbound : kInbound;
  const auto separates = [](QChar c) { return QStringView(u"+-*/^()").contains(c); };
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    bool replaced = false;
    // Names are tried only at the start of a token and must fill it: ARCSIN(X) becomes ASIN(X),
    // while ARCSINH(X) stays because H is no separator. Replacements go to `out` and are not
    // scanned again, so the order of the pairs does not matter.
    if (i == 0 || separates(text[i - 1])) {
      for (const auto& [from, to] : pairs) {
        const QLatin1String name(from);
        const qsizetype end = i + name.size();
        if (QStringView(text).mid(i).startsWith(name) && (end == text.size() || separates(text[end]))) {
          out += QLatin1String(to);
          i = end;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace kv
